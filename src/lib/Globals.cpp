#include "Globals.h"

Globals& g()
{
    static Globals state;
    return state;
}

void resetGlobals()
{
    g() = Globals();
}

void clearOpenYear()
{
    const Globals fresh;
    Globals& s = g();
    s.intCompId = fresh.intCompId;
    s.intYearId = fresh.intYearId;
    s.dtYearFrom = fresh.dtYearFrom;
    s.dtYearTo = fresh.dtYearTo;
    s.strMasterDb = fresh.strMasterDb;
    s.strSetDb = fresh.strSetDb;
    s.strSecDb = fresh.strSecDb;
    s.strFrmtDb = fresh.strFrmtDb;
    s.strYearDb = fresh.strYearDb;
    s.cnMaster = fresh.cnMaster;
    s.cnYear = fresh.cnYear;
    s.cnSet = fresh.cnSet;
    s.cnFrmt = fresh.cnFrmt;
    s.cnSec = fresh.cnSec;
    s.strLocFldr = fresh.strLocFldr;
    s.intBillCopies = fresh.intBillCopies;
    s.intTaxPickUp = fresh.intTaxPickUp;
    for (QString* particular :
         {&s.strCompName,    &s.strCompAdd1,   &s.strCompAdd2,  &s.strCompCity,    &s.strCompPin,
          &s.strCompState,   &s.strCompPhone,  &s.strCompFax,   &s.strCompEmail,   &s.strCompURL,
          &s.strCompAddExt,  &s.strCompPhone2, &s.strCompECCNo, &s.strCompExRegNo, &s.strCompExDiv,
          &s.strCompExRange, &s.strCompExComm, &s.strCompCSTNo, &s.strCompSSTNo,   &s.strCompAdd1R,
          &s.strCompAdd2R,   &s.strCompCityR,  &s.strCompPinR})
        particular->clear();
}
