// Signed account and group balances and the side totals of a range, month or year.
#include "Globals.h"
#include "LibActBal01.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace {

const QDate kBalanceYearFrom(2023, 4, 1);

// Company 1, year 2. Account 30 (group 7): opening credit 500 only. Account 31 (group 7): opening
// debit 1000; 10 May a sale debits it 250 (File1); 10 May a receipt credits it 400 (File2);
// 2 Jun a journal debits it 75.50 (File2). A row of another year (OldId 3) never counts.
QSqlDatabase fixture(TestDb& t)
{
    QSqlDatabase cn = t.make("T1_2.sdb", db::FileKind::Year);
    // Opening amounts are signed, debit positive and credit negative. The rows of the other year
    // carry large amounts, so one counted by mistake spoils every total it enters.
    db::exec(cn, "insert into OpBal (OpBalId, NewId, OldId, ActId, ActGrpId, OpAmt) values "
                 "(1, 1, 2, 30, 7, -500), (2, 1, 2, 31, 7, 1000), (3, 1, 3, 31, 7, 99999)");
    // ActEffect '1' debits the account and '2' credits it. The receipt and the journal name
    // accounts 1 and 50 here, in groups 3 and 4; their other side, on account 31, is in File2.
    db::exec(
        cn,
        "insert into File1 (File1Id, NewId, OldId, DocId, DocDate, GrpId, ActId, ActEffect, DocAmt) values "
        "(1, 1, 2, 7, '2023-05-10', 7, 31, '1', 250), (2, 1, 2, 67, '2023-05-10', 3, 1, '1', 400), "
        "(3, 1, 2, 69, '2023-06-02', 4, 50, '2', 75.5), (4, 1, 3, 7, '2023-05-10', 7, 31, '1', 7777)");
    // These rows are given no date, company or year of their own; those come from the File1 row
    // named by File1Id. Row 3 belongs to document 4 of the other year, so only that link keeps its
    // 8888 out.
    db::exec(cn, "insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt) values "
                 "(1, 2, 7, 31, '2', 400), (2, 3, 7, 31, '1', 75.5), (3, 4, 7, 31, '1', 8888)");
    return cn;
}

} // namespace

class TstBalances : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        resetGlobals();
        g().intCompId = 1;
        g().intYearId = 2;
        g().dtYearFrom = kBalanceYearFrom;
        g().dtYearTo = QDate(2024, 3, 31);
    }
    void signedBalance_data();
    void signedBalance();
    void sideTotals_data();
    void sideTotals();
    void errorPropagates();
};

void TstBalances::signedBalance_data()
{
    QTest::addColumn<qint64>("account");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("expected");
    QTest::newRow("opening credit only, OP") << qint64(30) << QDate(2023, 9, 1) << "OP" << -500.0;
    QTest::newRow("opening credit only, CL") << qint64(30) << kBalanceYearFrom << "CL" << -500.0;
    QTest::newRow("posting on the date not in OP") << qint64(31) << QDate(2023, 5, 10) << "OP" << 1000.0;
    // Opening 1000 + 250 - 400 = 850. OP stops before the date and so gives 1000 in the row above.
    // The kind is read whatever its case.
    QTest::newRow("posting on the date in CL") << qint64(31) << QDate(2023, 5, 10) << "cl" << 850.0;
    QTest::newRow("later CL") << qint64(31) << QDate(2023, 6, 2) << "CL" << 925.5;
    // With no kind the date is ignored: 850 + 75.50 = 925.50, although the date is the year's
    // first day.
    QTest::newRow("empty kind: whole year") << qint64(31) << kBalanceYearFrom << "" << 925.5;
    QTest::newRow("nothing at all") << qint64(99) << kBalanceYearFrom << "CL" << 0.0;
}

void TstBalances::signedBalance()
{
    QFETCH(qint64, account);
    QFETCH(QDate, date);
    QFETCH(QString, kind);
    QFETCH(double, expected);
    TestDb t;
    QSqlDatabase cn = fixture(t);
    QCOMPARE(LibActBal01::GetAccountBalance(account, date, kind, cn, 1, 2), expected);
}

void TstBalances::sideTotals_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("account31");
    QTest::addColumn<double>("group7");
    // The opening counts only when the range starts on the year's first day: 1000 + 250 + 75.50 =
    // 1325.50, and 325.50 when it starts a day later.
    QTest::newRow("DR year, from first day")
        << kBalanceYearFrom << QDate(2024, 3, 31) << "DR" << 1 << 1325.5 << 1325.5;
    // A group adds up its accounts' sides without netting them: the 400 of account 31 and the
    // opening credit 500 of account 30 make 900.
    QTest::newRow("CR year, from first day")
        << kBalanceYearFrom << QDate(2024, 3, 31) << " cr " << 1 << 400.0 << 900.0;
    QTest::newRow("DR later from date: no opening")
        << QDate(2023, 4, 2) << QDate(2024, 3, 31) << "dr" << 1 << 325.5 << 325.5;
    QTest::newRow("range ends inclusive")
        << QDate(2023, 5, 10) << QDate(2023, 5, 10) << "DR" << 1 << 250.0 << 250.0;
    // Mode 2 takes the month of the from date, so a to date before it does no harm.
    QTest::newRow("month of May whatever the to date")
        << QDate(2023, 5, 20) << QDate(2023, 4, 1) << "CR" << 2 << 400.0 << 400.0;
    // Mode 0 ignores both dates and leaves the opening out: 250 + 75.50 = 325.50.
    QTest::newRow("whole year, other mode")
        << QDate(2023, 6, 1) << QDate(2023, 6, 1) << "DR" << 0 << 325.5 << 325.5;
    QTest::newRow("unknown side") << kBalanceYearFrom << QDate(2024, 3, 31) << "XX" << 1 << 0.0 << 0.0;
}

void TstBalances::sideTotals()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, side);
    QFETCH(int, mode);
    QFETCH(double, account31);
    QFETCH(double, group7);
    TestDb t;
    QSqlDatabase cn = fixture(t);
    QCOMPARE(LibActBal01::GetAccountBalanceDrCr(31, from, to, side, cn, 1, 2, mode), account31);
    QCOMPARE(LibActBal01::GetGroupBalanceDrCr(7, from, to, side, cn, 1, 2, mode), group7);
}

void TstBalances::errorPropagates()
{
    TestDb t;
    QSqlDatabase cn = fixture(t);
    // 925.50 of account 31 less 500 of account 30. Checked before the table is dropped, it shows
    // that the fixture can be read, so the exception below comes from the missing File2 and no
    // partial balance is returned.
    QCOMPARE(LibActBal01::GetGroupBalance(7, QDate(2023, 6, 2), "CL", cn, 1, 2), 425.5);
    db::exec(cn, "drop table File2");
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             LibActBal01::GetAccountBalance(31, kBalanceYearFrom, "CL", cn, 1, 2));
}

ZENTAVO_TEST_GUILESS_MAIN(TstBalances)
#include "tst_balances.moc"
