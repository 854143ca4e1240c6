#include "StatementFixture.h"

#include "Globals.h"
#include "db/Query.h"

StatementFixture::StatementFixture(TestDb& t)
{
    files.masters = t.make("M1.sdb", db::FileKind::Masters);
    files.year = t.make("T1_2.sdb", db::FileKind::Year);
    files.work = t.make("DataWork.mdb", db::FileKind::Work);
    files.settings = t.make("X1.sdb", db::FileKind::Settings);
    db::exec(files.masters, "delete from ActMst");
    db::exec(files.masters, "delete from ActGrpMst");
    db::exec(files.masters,
             "insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpType, ActGrpExt, NewId) values "
             "(1, 'Capital Account', 'LIAB', '0', 1), (2, 'Cash-in-hand', 'CASH', '0', 1), "
             "(6, 'Sales Accounts', 'SALE', '0', 1), (7, 'Purchase Accounts', 'PURC', '0', 1), "
             "(9, 'Direct Expenses', 'EXPN', '1', 1), (10, 'Indirect Expenses', 'EXPN', '0', 1), "
             "(12, 'Indirect Incomes', 'INCO', '0', 1)");
    db::exec(
        files.masters,
        "insert into ActMst (ActId, ActName, ActGrpId, NewId) values "
        "(50, 'Anil', 1, 1), (51, 'Binod', 1, 1), (1, 'Cash', 2, 1), (14, 'Opening Stock Value', 0, 1), "
        "(13, 'Opening balance difference', 0, 1), (3, 'Purchase Account', 7, 1), (40, 'Freight', 9, 1), "
        "(2, 'Sales Account', 6, 1), (41, 'Rent', 10, 1), (42, 'Commission received', 12, 1)");
    db::exec(files.masters, "insert into ActExt (ActExtId, ActId, CapShare) values (1, 50, 60), (2, 51, 40)");
    db::exec(files.year, "insert into OpBal (OpBalId, NewId, OldId, ActId, ActGrpId, OpAmt) values "
                         "(1, 1, 2, 50, 1, -6000), (2, 1, 2, 51, 1, -4000), (3, 1, 2, 1, 2, 9000), "
                         "(4, 1, 2, 14, 0, 1000)");
    voucher(1, "2023-04-10", 3, "2", 5000);
    voucher(2, "2023-05-10", 40, "2", 200);
    voucher(3, "2023-06-10", 2, "1", 8000);
    voucher(4, "2023-07-10", 41, "2", 1500);
    voucher(5, "2023-08-10", 42, "1", 300);
}

void StatementFixture::voucher(int id, const QString& date, qint64 actId, const QString& cashSide,
                               double amount) const
{
    db::exec(
        files.year,
        "insert into File1 (File1Id, DocPref, DocNo, NewId, OldId, DocDate, DocId, GrpId, ActId, ActEffect, "
        "DocAmt) values (?, 'V/', ?, 1, 2, ?, 64, 2, 1, ?, ?)",
        {id, id, date, cashSide, amount});
    db::exec(files.year, "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (?, ?, ?, ?, ?)",
             {id, id, actId, cashSide == "1" ? "2" : "1", amount});
}

void StatementFixture::open() const
{
    g().intCompId = 1;
    g().intYearId = 2;
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
    g().cnYear = files.year;
    g().cnMaster = files.masters;
    g().cnWork = files.work;
    g().cnSet = files.settings;
}

StatementBuild::Period StatementFixture::year()
{
    return StatementBuild::Period{QDate(2023, 4, 1), QDate(2024, 3, 31), QDate(2023, 4, 1), 1, 2};
}
