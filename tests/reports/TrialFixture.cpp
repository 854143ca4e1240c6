#include "TrialFixture.h"

#include "Globals.h"
#include "db/Query.h"

TrialFixture::TrialFixture(TestDb& t)
{
    files.masters = t.make("M1.sdb", db::FileKind::Masters);
    files.year = t.make("T1_2.sdb", db::FileKind::Year);
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    // The fixture's own groups and accounts, in place of those a new masters file starts with.
    db::exec(files.masters, "delete from ActMst");
    db::exec(files.masters, "delete from ActGrpMst");
    db::exec(files.masters,
             "insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpCode, ActGrpType, NewId) values "
             "(2, 'Cash-in-hand', 'CH', 'CASH', 1), (4, 'Sundry Debtors', 'SD', 'ASST', 1), "
             "(6, 'Sales Accounts', 'SA', 'SALE', 1), (8, 'Duties & Taxes', 'DT', 'LIAB', 1), "
             "(9, 'Empty group', 'EG', 'ASST', 1)");
    db::exec(files.masters, "insert into ActMst (ActId, ActName, ActGrpId, NewId) values "
                            "(1, 'Cash', 2, 1), (10, 'Ramesh Traders', 4, 1), (11, 'Zeta Stores', 4, 1), "
                            "(12, 'Anand Agencies', 4, 1), (20, 'Sales', 6, 1), (21, 'VAT Output', 8, 1), "
                            "(13, 'Opening balance difference', 0, 1)");
    db::exec(files.year, "insert into OpBal (OpBalId, NewId, OldId, ActId, ActGrpId, OpAmt) values "
                         "(1, 1, 2, 1, 2, 2000), (2, 1, 2, 10, 4, 5000), (3, 1, 2, 13, 0, -7000)");
    db::exec(
        files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocDate, DocId, GrpId, ActId, ActEffect, "
        "DocAmt) values "
        "(1, 'S/', 1, 1, 2, '2023-05-10', 7, 4, 10, '1', 11250), "
        "(2, 'S/', 2, 1, 2, '2023-05-12', 7, 4, 11, '1', 1000), "
        "(3, 'R/', 1, 1, 2, '2023-06-15', 67, 2, 1, '1', 8000), "
        "(4, 'R/', 2, 1, 2, '2023-06-15', 67, 2, 1, '1', 1000), "
        "(5, 'R/', 3, 1, 2, '2023-07-20', 67, 2, 1, '1', 300), "
        "(6, 'S/', 3, 1, 2, '2024-03-01', 7, 4, 10, '1', 500), "
        "(7, 'S/', 9, 1, 3, '2023-05-10', 7, 4, 10, '1', 7777)");
    db::exec(files.year, "insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt) values "
                         "(1, 1, 6, 20, '2', 10000), (2, 1, 8, 21, '2', 1250), (3, 2, 6, 20, '2', 1000), "
                         "(4, 3, 4, 10, '2', 8000), (5, 4, 4, 11, '2', 1000), (6, 5, 4, 12, '2', 300), "
                         "(7, 6, 6, 20, '2', 500), (8, 7, 6, 20, '2', 7777)");
}

void TrialFixture::open() const
{
    g().intCompId = 1;
    g().intYearId = 2;
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
    g().cnYear = files.year;
    g().cnMaster = files.masters;
    g().cnWork = files.work;
}
