/*
 * Fills the shared Globals with connections to files made in the TestDb, then with the identity
 * and dates of the year.
 */
#include "OpenYear.h"

#include "Globals.h"
#include "db/Query.h"

void openYear(TestDb& db, const OpenYear& year)
{
    Globals& s = g();
    s.cnMaster = db.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    s.cnSet = db.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
    s.cnYear = db.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
    // With system false, cnSys is not assigned here and keeps its earlier value.
    if (year.system) {
        s.cnSys = db.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
        db::exec(s.cnSys, "insert into NewMst (NewId, NewName, NewRes1, NewRes2) values (1, 'A', ?, ?)",
                 {year.newRes1, year.newRes2});
    }
    s.intCompId = 1;
    s.intYearId = 2;
    s.intUserId = 1;
    s.intNoEditPass = 1;
    // Matches the base name of the year file made above.
    s.strEngnDat = QStringLiteral("T1_2");
    s.dtYearFrom = QDate(2024, 4, 1);
    s.dtYearTo = QDate(2025, 3, 31);
    s.varLastDocDate = year.lastDocDate;
}
