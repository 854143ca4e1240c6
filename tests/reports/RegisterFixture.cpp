/*
 * Writes a year of cash, bank, journal and note vouchers with fixed ids, and connects the
 * program's Globals to it. The constructor returns early when TestDb restores the files, otherwise
 * it fills them by SQL and keeps them. It leaves Globals alone, so a test of code that reads them
 * calls useInProgram(), which passes this fixture's files to useYear(). april() limits a register
 * to the first month.
 */
#include "RegisterFixture.h"

#include "Globals.h"
#include "db/Query.h"

RegisterFixture::RegisterFixture(TestDb& t)
{
    // Built by the process's first case, written back for the others.
    const bool built = t.restoreOrMake(QStringLiteral("reports RegisterFixture"),
                                       {{"M1.sdb", db::FileKind::Masters, &files.masters},
                                        {"T1_1.sdb", db::FileKind::Year, &files.year},
                                        {"DataWork.mdb", db::FileKind::Work, &files.work}});
    if (built)
        return;
    // The inserts below give their own ids, so the starting accounts and groups go first to leave
    // no clash and no extra names.
    db::exec(files.masters, "delete from ActMst");
    db::exec(files.masters, "delete from ActGrpMst");
    db::exec(files.masters, "insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpType, NewId) values "
                            "(201, 'Cash-in-hand', 'CASH', 1), (202, 'Bank Accounts', 'BANK', 1), "
                            "(203, 'Indirect Expenses', 'EXPN', 1), (204, 'Indirect Incomes', 'INCO', 1), "
                            "(205, 'Sundry Debtors', 'SDRS', 1)");
    // Two accounts are named Cash: 1 under NewId 1 and 9 under NewId 2, so the name alone does not
    // identify an account.
    db::exec(
        files.masters,
        "insert into ActMst (ActId, ActName, ActGrpId, NewId) values "
        "(1, 'Cash', 201, 1), (2, 'State Bank', 202, 1), (3, 'Canara Bank', 202, 1), (4, 'Freight', 203, 1), "
        "(5, 'Rent', 203, 1), (6, 'Commission Received', 204, 1), (7, 'Ramesh Traders', 205, 1), "
        "(8, 'Suresh & Co', 205, 1), (9, 'Cash', 201, 2)");
    db::exec(files.year, "insert into OpBal (OpBalId, NewId, OldId, ActId, ActGrpId, OpAmt) values "
                         "(1, 1, 1, 1, 201, 10000), (2, 1, 1, 5, 203, 200)");
    // Three rows should stay out of an April register of company 1: id 3 is dated in May, id 4 has
    // status "2" and id 12 has NewId 2. Id 13 falls on the last day of the month. With the opening
    // 10000, Cash ends April at 10000 + 5000 - 300 - 2000 + 500 = 13200.
    db::exec(
        files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, SttsId, DocDate, DocId, ActId, ActEffect, "
        "DocAmt, DocRmk, ChqNo, DrawnBank, File1Ext) values "
        "(1, 'R/', 1, 1, 1, '1', '2008-04-05', 67, 1, '1', 5000, 'Cash received', '', 0, ''), "
        "(2, 'R/', 2, 1, 1, '1', '2008-04-12', 15, 2, '1', 2500, '', '456789', 3, '2'), "
        "(3, 'R/', 3, 1, 1, '1', '2008-05-02', 67, 1, '1', 700, '', '', 0, ''), "
        "(4, 'R/', 4, 1, 1, '2', '2008-04-20', 67, 1, '1', 999, '', '', 0, ''), "
        "(5, 'P/', 1, 1, 1, '1', '2008-04-15', 68, 1, '2', 300, 'Lorry hire', '', 0, ''), "
        "(6, 'P/', 2, 1, 1, '1', '2008-04-25', 16, 2, '2', 1000, '', '000123', 0, ''), "
        "(7, 'C/', 1, 1, 1, '1', '2008-04-10', 62, 2, '1', 2000, 'Paid in', '', 0, ''), "
        "(8, 'W/', 1, 1, 1, '1', '2008-04-28', 63, 2, '2', 500, '', '', 0, ''), "
        "(9, 'J/', 1, 1, 1, '1', '2008-04-18', 69, 5, '1', 100, 'Rent shared', '', 0, ''), "
        "(10, 'D/', 1, 1, 1, '1', '2008-04-22', 70, 7, '1', 150, 'Rate difference', '', 0, ''), "
        "(11, 'K/', 1, 1, 1, '1', '2008-04-23', 71, 8, '2', 80, '', '', 0, ''), "
        "(12, 'R/', 9, 2, 1, '1', '2008-04-07', 67, 9, '1', 777, '', '', 0, ''), "
        "(13, 'R/', 5, 1, 1, '1', '2008-04-30', 15, 2, '1', 1200, '', '111222', 3, '1')");
    // Lines carry the side opposite to their header and the same total; voucher 9 splits its 100
    // into 60 and 40. From there File2Id runs one ahead of File1Id. These rows hold no company,
    // status or date, which come from File1 through File1Id.
    db::exec(files.year,
             "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values "
             "(1, 1, 7, '2', 5000), (2, 2, 8, '2', 2500), (3, 3, 6, '2', 700), (4, 4, 7, '2', 999), "
             "(5, 5, 4, '1', 300), (6, 6, 5, '1', 1000), (7, 7, 1, '2', 2000), (8, 8, 1, '1', 500), "
             "(9, 9, 7, '2', 60), (10, 9, 8, '2', 40), (11, 10, 6, '2', 150), (12, 11, 6, '1', 80), "
             "(13, 12, 7, '2', 777), (14, 13, 7, '2', 1200)");
    t.keep(QStringLiteral("reports RegisterFixture"));
}

void RegisterFixture::useInProgram(TestDb& t) const
{
    useYear(t, files.masters, files.year, files.work);
}

// The connections come from the caller but the paths are built from fixed names in t, so both must
// mean the same three files. The status "1" set here is the one R/4 lacks.
void RegisterFixture::useYear(TestDb& t, const QSqlDatabase& masters, const QSqlDatabase& year,
                              const QSqlDatabase& work)
{
    Globals& gl = g();
    gl.intCompId = 1;
    gl.intYearId = 1;
    gl.strSttsId = QStringLiteral("1");
    gl.dtYearFrom = QDate(2008, 4, 1);
    gl.dtYearTo = QDate(2009, 3, 31);
    gl.strCompName = QStringLiteral("Velmora Traders");
    gl.strCompCity = QStringLiteral("Pune");
    gl.strMasterDb = t.path("M1.sdb");
    gl.strYearDb = t.path("T1_1.sdb");
    gl.strWorkDb = t.path("DataWork.mdb");
    gl.cnMaster = masters;
    gl.cnYear = year;
    gl.cnWork = work;
}

// The period starts on the first day of the year, so nothing is posted before it and the opening
// balances are those of OpBal.
RegisterBuild::Period RegisterFixture::april()
{
    RegisterBuild::Period p;
    p.from = QDate(2008, 4, 1);
    p.to = QDate(2008, 4, 30);
    p.companyId = 1;
    p.yearId = 1;
    return p;
}
