/*
 * Copies the session's globals into a new Context at each call; today is read from the machine's
 * clock at that moment.
 */
#include "SessionContext.h"

#include "Globals.h"

namespace Entry {

Context sessionContext()
{
    const Globals& s = g();
    Context c;
    c.companyId = s.intCompId;
    c.yearId = s.intYearId;
    c.locId = s.intLocId;
    c.userId = s.intUserId;
    c.sttsId = s.strSttsId;
    c.engnDat = s.strEngnDat;
    c.yearFrom = s.dtYearFrom;
    c.yearTo = s.dtYearTo;
    c.today = QDate::currentDate();
    return c;
}

} // namespace Entry
