// The program's run-time state: the open company and year, the paths and connections of their
// files, the company's particulars, the logged-in user and the values one window hands to the
// next. One object, so a test can reset all of it at once (resetGlobals).
//
// Booleans kept as int follow the program's convention: -1 true, 0 false.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

struct Globals
{
    // Fixed values and paths, set by SubMainZntCor11::InitGlobals.
    QString strDataPath;   // data folder; every data-file path is built from it
    QString strSysDb;      // system database VMSYSDB.MDB
    QString strWorkDb;     // work database DataWork.mdb
    QString strSettingsDb; // provisioning list Settings.mdb, in the program folder
    QString strSet1Db;     // settings catalogue VMDATSet1.mdb
    QString strEngnDat;    // engine data name written into posting links
    QDate dtLockFrom;      // data-lock period; 1 Jan 1900 each means no lock
    QDate dtLockTo;
    QString strSttsId = QStringLiteral("1"); // status id of live rows
    QString strSrNoCap;
    QString strOtherNoCap;
    int intSalFormOpen = 0; // open-window flags of the menu dispatch
    int intPurFormOpen = 0;
    int intSOFormOpen = 0;
    int intPOFormOpen = 0;
    int intDCFormOpen = 0;

    // Set when the main window loads.
    int intLocId = 1;    // written into every LocId column
    int intFirstRun = 0; // -1 while the first company is being created
    QSqlDatabase cnSys;  // system database
    QSqlDatabase cnSet1; // settings catalogue

    // Open company and year, set when a year is chosen.
    int intCompId = 0; // NewId of the open company; 0 = none
    int intYearId = 0; // OldId of the open year; 0 = none
    QDate dtYearFrom;  // first day of the open year
    QDate dtYearTo;    // last day of the open year
    QString strMasterDb, strSetDb, strSecDb, strFrmtDb, strYearDb;
    QSqlDatabase cnMaster, cnYear, cnSet, cnWork, cnFrmt;
    QSqlDatabase cnSec; // users and rights, opened by the login form
    QString strLocFldr; // folder of text print files; empty = the program folder
    int intBillCopies = 0;
    int intTaxPickUp = 0; // 1 product master, 2 latest purchase, 3 rate inclusive of tax

    // The masters, year and work files are reached by second names in some windows; they are
    // the same connections.
    QSqlDatabase& cnMaster2() { return cnMaster; }
    QSqlDatabase& cnYear2() { return cnYear; }
    QSqlDatabase& cnWork2() { return cnWork; }

    // Company particulars, loaded by SubMainZntCor11::LoadCompanyInfo.
    QString strCompName, strCompAdd1, strCompAdd2, strCompCity, strCompPin, strCompState;
    QString strCompPhone, strCompFax, strCompEmail, strCompURL;
    QString strCompAddExt, strCompPhone2; // printed in the address lines; always empty
    QString strCompECCNo, strCompExRegNo, strCompExDiv, strCompExRange, strCompExComm;
    QString strCompCSTNo, strCompSSTNo;
    QString strCompAdd1R, strCompAdd2R, strCompCityR, strCompPinR; // registered office

    // Logged-in user.
    int intUserId = 0;     // -1 the superuser su, 0 nobody, else UserMst.UserId
    int intLoggedIn = 0;   // -1 after a login
    int intNoEditPass = 0; // 1 = edits and deletes do not ask the edit/delete password

    // Menu dispatch.
    int intFormsOpen = 0; // -1 when the open-window check found other windows

    // Handed from one window to the next.
    long lngSrchPrdId = 0;
    QVariant varLastDocDate; // date of the last entered document; may be empty
};

// The one state object of the process.
Globals& g();

// Puts every global back to its start value (closes no connection).
void resetGlobals();

// Forgets the open company and year: their ids, dates, file paths and connections (closes none),
// settings read with them and the company's particulars; what the program and the login hold stays.
void clearOpenYear();
