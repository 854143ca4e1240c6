// The rows the journal, debit-note and credit-note registers and the expense and income summaries
// write into the register work table, on the register fixture year.
#include "Globals.h"
#include "RegisterBuild.h"
#include "RegisterFixture.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QTest>

namespace {

// "SrNo|File1Id|DocDate|DocNo|Particuler|DocRmk|Dr|Cr|Op", one text per row, amounts with two decimals.
QStringList registerBuildTexts(const QList<RegisterBuild::Row>& rows)
{
    // A null serial is written as "-", so a summary row without a serial can't be mistaken for a
    // voucher row numbered 0.
    QStringList out;
    for (const RegisterBuild::Row& r : rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(r.srNo.isNull() ? QStringLiteral("-") : r.srNo.toString())
                   .arg(r.file1Id)
                   .arg(r.docDate, r.docNo, r.particuler, r.docRmk)
                   .arg(r.drAmt, 0, 'f', 2)
                   .arg(r.crAmt, 0, 'f', 2)
                   .arg(r.opAmt, 0, 'f', 2);
    return out;
}

int registerBuildCount(const QSqlDatabase& work)
{
    // The count has no run id in its condition, so a zero means that no run at all has rows in the
    // table the connection sees under this name.
    return db::scalar(work, "select count(*) from JVTempReg").toInt();
}

} // namespace

// Each test makes its own TestDb and fixture, so it may delete or renumber vouchers without
// touching the next test. What the tests do share is the program's global state, which init()
// resets before each test and each data row.
class TstRegisterBuild : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void voucherRows_data();
    void voucherRows();
    void emptyPeriodWritesNothing();
    void missingLineWritesNothing();
    void newRunReplacesOnlyItsOwnRows();
    void rowsBesideAnotherReportsLocalRows_data();
    void rowsBesideAnotherReportsLocalRows();
    void wideIdsCopiedUnchanged();
    void summaryRows_data();
    void summaryRows();
    void summaryOfPaymentsOnly();
};

void TstRegisterBuild::voucherRows_data()
{
    // The book travels through the data table as an int and is cast back to Book at the call.
    QTest::addColumn<int>("book");
    QTest::addColumn<QStringList>("rows");
    // Only the first row of a voucher carries its date and number. The rows under it leave both
    // empty but repeat the serial, the File1Id and the remark. Here 100.00 on the debit side is
    // balanced by 60.00 + 40.00 on the credit side.
    QTest::newRow("journal: debit 100, credit lines 60 and 40, one serial")
        << int(RegisterBuild::Book::Journal)
        << QStringList{"1|9|2008-04-18|J/1|Rent|Rent shared|100.00|0.00|0.00",
                       "1|9|||Ramesh Traders|Rent shared|0.00|60.00|0.00",
                       "1|9|||Suresh & Co|Rent shared|0.00|40.00|0.00"};
    QTest::newRow("debit note") << int(RegisterBuild::Book::DebitNote)
                                << QStringList{
                                       "1|10|2008-04-22|D/1|Ramesh Traders|Rate difference|150.00|0.00|0.00",
                                       "1|10|||Commission Received|Rate difference|0.00|150.00|0.00"};
    QTest::newRow("credit note: a credit voucher puts its lines on the debit side")
        << int(RegisterBuild::Book::CreditNote)
        << QStringList{"1|11|2008-04-23|K/1|Suresh & Co||0.00|80.00|0.00",
                       "1|11|||Commission Received||80.00|0.00|0.00"};
}

void TstRegisterBuild::voucherRows()
{
    QFETCH(int, book);
    QFETCH(QStringList, rows);
    TestDb t;
    RegisterFixture fx(t);
    ReportRuns::Run run({"JVTempReg"});
    // The result counts vouchers, not rows: the journal case returns 1 although it writes three
    // rows.
    QCOMPARE(RegisterBuild::buildVouchers(run, RegisterBuild::Book(book), RegisterFixture::april(), fx.files),
             1);
    // The texts are compared as an ordered list, so a voucher's own row has to come back before
    // the rows of its lines.
    QCOMPARE(registerBuildTexts(RegisterBuild::readRows(fx.files.work, run.id(fx.files.work))), rows);
}

void TstRegisterBuild::emptyPeriodWritesNothing()
{
    TestDb t;
    RegisterFixture fx(t);
    ReportRuns::Run run({"JVTempReg"});
    // Starting from the April period keeps its company and year, so only the dates can be the
    // reason that nothing is found.
    RegisterBuild::Period may = RegisterFixture::april();
    may.from = QDate(2008, 5, 1);
    may.to = QDate(2008, 5, 31);
    QCOMPARE(RegisterBuild::buildVouchers(run, RegisterBuild::Book::Journal, may, fx.files), 0);
    QCOMPARE(registerBuildCount(fx.files.work), 0);
    // Another company's or year's vouchers are never read.
    RegisterBuild::Period other = RegisterFixture::april();
    other.yearId = 2;
    QCOMPARE(RegisterBuild::buildVouchers(run, RegisterBuild::Book::Journal, other, fx.files), 0);
}

void TstRegisterBuild::missingLineWritesNothing()
{
    TestDb t;
    RegisterFixture fx(t);
    // A second journal voucher of the period whose lines are lost.
    TestData::Year(fx.files.year, 1, 1)
        .posting(
            TestData::Posting(64, "J/", 2, "2008-04-26").id(20).account(5, 0, "1", 75).set("SttsId", "1"));
    ReportRuns::Run run({"JVTempReg"});
    try {
        RegisterBuild::buildVouchers(run, RegisterBuild::Book::Journal, RegisterFixture::april(), fx.files);
        // QFAIL returns from the test, so the checks below run only when the build threw.
        QFAIL("a voucher without lines was built");
    } catch (const RegisterBuild::MissingLines& e) {
        // The exception names the header whose lines are missing, here id 20 and not J/1, which
        // has id 9 and all its lines.
        QCOMPARE(e.file1Id(), qint64(20));
        QCOMPARE(QString::fromStdString(e.what()), QString("Missing records in File2"));
    }
    // Neither the voucher before it nor any other row stays; no transaction is left open.
    QCOMPARE(registerBuildCount(fx.files.work), 0);
    db::exec(fx.files.work, "insert into JVTempReg (RunId) values (999)");
    QCOMPARE(registerBuildCount(fx.files.work), 1);
}

void TstRegisterBuild::newRunReplacesOnlyItsOwnRows()
{
    TestDb t;
    RegisterFixture fx(t);
    ReportRuns::Run other({"JVTempReg"});
    RegisterBuild::buildVouchers(other, RegisterBuild::Book::DebitNote, RegisterFixture::april(), fx.files);
    ReportRuns::Run run({"JVTempReg"});
    RegisterBuild::buildVouchers(run, RegisterBuild::Book::Journal, RegisterFixture::april(), fx.files);
    // The second build under the same run must take the place of the first one's rows. If it added
    // to them, the next check would find 6 rows instead of 3.
    RegisterBuild::buildVouchers(run, RegisterBuild::Book::Journal, RegisterFixture::april(), fx.files);
    QCOMPARE(RegisterBuild::readRows(fx.files.work, run.id(fx.files.work)).size(), 3);
    QCOMPARE(RegisterBuild::readRows(fx.files.work, other.id(fx.files.work)).size(), 2);
    // Ending the journal run takes its 3 rows away and leaves the 2 debit-note rows, because the
    // other run is still open.
    run.end();
    QCOMPARE(registerBuildCount(fx.files.work), 2);
}

void TstRegisterBuild::rowsBesideAnotherReportsLocalRows_data()
{
    // Both orders are tried because the local copy can come into being before or after the
    // register writes its rows on the same connection.
    QTest::addColumn<bool>("registerFirst");
    QTest::newRow("the other report's local rows written after the register") << true;
    QTest::newRow("the other report's local rows written before the register") << false;
}

// A report that keeps its rows in a local copy of the register table (the day book) and a register
// built on the same connection: the register's rows stay readable under its run id while the other
// run lives and after it ends (and its local table is dropped).
void TstRegisterBuild::rowsBesideAnotherReportsLocalRows()
{
    QFETCH(bool, registerFirst);
    TestDb t;
    RegisterFixture fx(t);
    ReportRuns::Run run({"JVTempReg"});
    ReportRuns::Run other({"JVTempReg"});
    // The switch to local rows and the insert share one transaction and are committed together.
    // The single inserted row is what the other run is expected to read back below.
    const auto otherRows = [&] {
        db::Transaction tx(fx.files.work);
        ReportRuns::keepRowsLocal(fx.files.work, "JVTempReg", other.id(fx.files.work));
        db::exec(fx.files.work, "insert into JVTempReg (RunId, SrNo) values (?, 1)",
                 {other.id(fx.files.work)});
        tx.commit();
    };
    if (!registerFirst)
        otherRows();
    RegisterBuild::buildVouchers(run, RegisterBuild::Book::Journal, RegisterFixture::april(), fx.files);
    if (registerFirst)
        otherRows();
    QCOMPARE(RegisterBuild::readRows(fx.files.work, run.id(fx.files.work)).size(), 3);
    QCOMPARE(RegisterBuild::readRows(fx.files.work, other.id(fx.files.work)).size(), 1);
    // The other run ends first on purpose: the register's 3 rows must still be found once the
    // local table is gone. Only after the register's own run ends does the table count as empty.
    other.end();
    QCOMPARE(RegisterBuild::readRows(fx.files.work, run.id(fx.files.work)).size(), 3);
    run.end();
    QCOMPARE(registerBuildCount(fx.files.work), 0);
}

void TstRegisterBuild::wideIdsCopiedUnchanged()
{
    TestDb t;
    RegisterFixture fx(t);
    // 3000000000 is above 2147483647, the largest signed 32-bit number, so an id squeezed through
    // an int on its way would come out changed. Lines and header get the same new id, or the
    // voucher would lose its lines and the build would throw MissingLines.
    db::exec(fx.files.year, "update File2 set File1Id = 3000000000 where File1Id = 9");
    db::exec(fx.files.year, "update File1 set File1Id = 3000000000 where File1Id = 9");
    ReportRuns::Run run({"JVTempReg"});
    QCOMPARE(
        RegisterBuild::buildVouchers(run, RegisterBuild::Book::Journal, RegisterFixture::april(), fx.files),
        1);
    const QList<RegisterBuild::Row> rows = RegisterBuild::readRows(fx.files.work, run.id(fx.files.work));
    // The size is checked first, since the loop below would pass on an empty list without
    // comparing anything.
    QCOMPARE(rows.size(), 3);
    for (const RegisterBuild::Row& r : rows)
        QCOMPARE(r.file1Id, qint64(3000000000));
}

// Summary rows have no serial, date, number or remark, and the File1Id field holds the account's
// id: 4 for Freight, 5 for Rent, 6 for Commission Received.
void TstRegisterBuild::summaryRows_data()
{
    QTest::addColumn<int>("summary");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("rows");
    // Rent: opening 200; the rent payment 1000 is a line, the journal's 100 the voucher's own.
    QTest::newRow("expenses of April")
        << int(RegisterBuild::Summary::Expense) << QDate(2008, 4, 1) << QDate(2008, 4, 30)
        << QStringList{"-|4|||Freight||300.00|0.00|0.00", "-|5|||Rent||1100.00|0.00|200.00"};
    // An account without postings in the period still gets a row for its opening. Rent opens with
    // 200 + 1100 = 1300, Freight with 0 + 300 = 300.
    QTest::newRow("expenses of May: April in the opening")
        << int(RegisterBuild::Summary::Expense) << QDate(2008, 5, 1) << QDate(2008, 5, 31)
        << QStringList{"-|4|||Freight||0.00|0.00|300.00", "-|5|||Rent||0.00|0.00|1300.00"};
    QTest::newRow("income of April: the debit note credits, the credit note debits")
        << int(RegisterBuild::Summary::Income) << QDate(2008, 4, 1) << QDate(2008, 4, 30)
        << QStringList{"-|6|||Commission Received||80.00|150.00|0.00"};
    // The opening is one signed figure, debit less credit: April's 80 - 150 gives -70. May's own
    // 700 stays in the credit column and isn't netted against it.
    QTest::newRow("income of May: a credit opening")
        << int(RegisterBuild::Summary::Income) << QDate(2008, 5, 1) << QDate(2008, 5, 31)
        << QStringList{"-|6|||Commission Received||0.00|700.00|-70.00"};
}

void TstRegisterBuild::summaryRows()
{
    QFETCH(int, summary);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, rows);
    TestDb t;
    RegisterFixture fx(t);
    ReportRuns::Run run({"JVTempReg"});
    RegisterBuild::Period p = RegisterFixture::april();
    p.from = from;
    p.to = to;
    // Here the result is the number of rows, one for each account, unlike buildVouchers(), which
    // counts vouchers.
    QCOMPARE(RegisterBuild::buildSummary(run, RegisterBuild::Summary(summary), p, fx.files),
             int(rows.size()));
    QCOMPARE(registerBuildTexts(RegisterBuild::readRows(fx.files.work, run.id(fx.files.work))), rows);
}

void TstRegisterBuild::summaryOfPaymentsOnly()
{
    // A year whose only expense postings are a freight payment of 300 and a rent payment of 1000:
    // each lands once, on the debit side of its own account.
    TestDb t;
    RegisterFixture fx(t);
    // Lines and headers are deleted by the same condition, so no header is left without its lines.
    db::exec(fx.files.year, "delete from File2 where File1Id not in (5, 6)");
    db::exec(fx.files.year, "delete from File1 where File1Id not in (5, 6)");
    // Without opening balances Rent starts at 0 instead of 200, and with the journal voucher gone
    // too its debit is 1000.00 instead of April's 1100.00.
    db::exec(fx.files.year, "delete from OpBal");
    ReportRuns::Run run({"JVTempReg"});
    RegisterBuild::Period year = RegisterFixture::april();
    year.to = QDate(2009, 3, 31);
    QCOMPARE(RegisterBuild::buildSummary(run, RegisterBuild::Summary::Expense, year, fx.files), 2);
    QCOMPARE(registerBuildTexts(RegisterBuild::readRows(fx.files.work, run.id(fx.files.work))),
             (QStringList{"-|4|||Freight||300.00|0.00|0.00", "-|5|||Rent||1000.00|0.00|0.00"}));
    // The cash and bank accounts the payments came from are not expense accounts.
    QVERIFY(RegisterBuild::hasAccounts(fx.files.masters, 1, RegisterBuild::Summary::Expense));
    // The same question asked with 2 instead of 1 is answered with no, so the answer depends on
    // that id and not on the kind of summary alone.
    QVERIFY(!RegisterBuild::hasAccounts(fx.files.masters, 2, RegisterBuild::Summary::Expense));
}

ZENTAVO_TEST_MAIN(TstRegisterBuild)
#include "tst_registerbuild.moc"
