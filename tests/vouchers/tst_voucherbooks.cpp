// A bank receipt saved through the voucher save, read back by the account books: the party's and
// the bank's ledger, the day book and the closing balances the trial balance is built from.
#include "BillWiseReport.h"
#include "DayBookBuild.h"
#include "LedgerBuild.h"
#include "TestData.h"
#include "TestMain.h"
#include "TrialBuild.h"
#include "VoucherFixture.h"
#include "VoucherSave.h"
#include "db/Query.h"

#include <QTest>

using namespace VoucherFixture;

// Each test makes its own databases through VoucherBooksFiles, checks that the save went through
// and only then reads a report, so no test leans on rows another one left behind. The same
// receipt, 650 + 49.50 + 400 = 1,099.50, feeds all of them.
class TstVoucherBooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this slot with ledgers() by the _data suffix and runs that test once for each
    // row; renaming one without the other breaks the pair.
    void ledgers_data();
    void ledgers();
    void dayBook();
    void closingBalances();
    void billWise();
};

namespace {

// The company files with a work file, after the receipt: Ravi 650.00, interest 49.50, Mohan
// 400.00 into the State Bank, cheque 004512 of 8-Jun-2024 drawn on Canara Bank.
struct VoucherBooksFiles
{
    // f is declared before books and so is filled first, which the body needs to copy its
    // databases into books. Each test declares its TestDb ahead of this object, so the TestDb is
    // destroyed last.
    explicit VoucherBooksFiles(TestDb& t) : f(make(t))
    {
        // The reports get the same master, year and settings databases that the save below writes
        // through, so what they read is what was posted.
        books.masters = f.master;
        books.year = f.year;
        books.settings = f.settings;
        books.work = t.make("DataWork.mdb", db::FileKind::Work);
        books.catalogue = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
        // The order of these lines matters: the bank's ledger and the day book are expected to
        // list Ravi, the interest and Mohan in this order.
        Vouchers::Voucher v = voucher(kStateBank, {{kRavi, 650}, {kInterest, 49.5}, {kMohan, 400}});
        v.chqNo = QStringLiteral("004512");
        v.chqDate = QDate(2024, 6, 8);
        v.drawnBank = kCanara;
        v.narration = QStringLiteral("Bills S/1 and S/2");
        // The outcome is kept as a flag because a failing QVERIFY in here would only return from
        // the constructor and let the test run on. The tests check the flag themselves.
        saved =
            Vouchers::save(f.connections(), context(), Vouchers::receipt(), v, {}, [](BillWise::Proposal& p) {
                // Answers the bill-wise step without a dialog: the proposal is filled
                // automatically and reported as saved. For Ravi's 650 that gives 500 to S/1 and
                // 150 to S/2, which billWise() reads back.
                BillWise::autoAdjust(p);
                return BillWise::Outcome::Saved;
            }).outcome == Vouchers::Outcome::Saved;
    }
    Files f;
    LedgerBuild::Files books;
    bool saved = false;
};

// Builds one account's ledger for the whole year in the work file and returns a text line per row:
// date, number, type, particulars, narration, cheque, bank, inner amount, debit, credit and
// balance. An invalid date prints as nothing, which is why the detail lines under the bank's entry
// start with empty fields.
QStringList voucherBooksLedger(const LedgerBuild::Files& files, qint64 actId)
{
    LedgerBuild::Session s;
    LedgerBuild::Options o;
    o.from = QDate(2024, 4, 1);
    o.to = QDate(2025, 3, 31);
    o.actId = actId;
    o.companyId = 1;
    o.yearId = 2;
    // The run number picks out the rows this build wrote when they are read back from ActLedg.
    const qint64 run = LedgerBuild::build(s, o, files);
    QStringList out;
    const LedgerBuild::Rows rows = LedgerBuild::readRows(files.work, "ActLedg", run);
    for (const LedgerBuild::Row& r : rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
                   .arg(r.docDate.toString(Qt::ISODate), rows.docNo(r), rows.docType(r), rows.particulars(r),
                        rows.narration(r), rows.chNo(r), rows.chBank(r))
                   .arg(r.innerCol)
                   .arg(r.drAmt)
                   .arg(r.crAmt)
                   .arg(r.balAmt);
    return out;
}

// Prefix and number are printed together, so S and 1 become S1. A bill with no adjusting document
// shows 0 for that document's number, an empty date and type, and 0.00 adjusted.
QStringList voucherBooksBills(const QSqlDatabase& work, qint64 runId)
{
    QStringList out;
    for (const BillWiseReport::Row& r : BillWiseReport::readRows(work, runId))
        out << QStringLiteral("%1%2|%3|%4|%5|%6%7|%8|%9|%10")
                   .arg(r.docPref)
                   .arg(r.docNo)
                   .arg(r.docDate.toString(Qt::ISODate))
                   .arg(r.docAmt, 0, 'f', 2)
                   .arg(r.balAmt, 0, 'f', 2)
                   .arg(r.docPrefA)
                   .arg(r.docNoA)
                   .arg(r.docDateA.toString(Qt::ISODate), r.docTypeA)
                   .arg(r.adjAmt, 0, 'f', 2);
    return out;
}

} // namespace

void TstVoucherBooks::ledgers_data()
{
    QTest::addColumn<qint64>("actId");
    QTest::addColumn<QStringList>("rows");
    // Even an account with nothing brought forward starts with this row, dated the first day of
    // the range and with zero in all four amount columns.
    const QString opening = QStringLiteral("2024-04-01|||Opening Balance||||0|0|0|0");
    // A line's ledger names the header account; its balance stands on the credit side (minus).
    QTest::newRow("party") << kRavi
                           << QStringList{opening, "2024-06-10|R1|RCPT|State Bank|Bills S/1 and S/2|004512|"
                                                   "Canara Bank|0|0|650|-650"};
    QTest::newRow("income") << kInterest
                            << QStringList{opening, "2024-06-10|R1|RCPT|State Bank|Bills S/1 and S/2|004512|"
                                                    "Canara Bank|0|0|49.5|-49.5"};
    // The bank's own book: one debit of the whole receipt, its lines beneath it in grid order.
    QTest::newRow("bank") << kStateBank
                          << QStringList{
                                 opening,
                                 "2024-06-10|R1|RCPT|(As per following detail)|Bills S/1 and S/2|004512|"
                                 "Canara Bank|0|1099.5|0|1099.5",
                                 "|||Ravi Traders||||650|0|0|0", "|||Interest Received||||49.5|0|0|0",
                                 "|||Mohan Stores||||400|0|0|0"};
}

void TstVoucherBooks::ledgers()
{
    QFETCH(qint64, actId);
    QFETCH(QStringList, rows);
    TestDb t;
    VoucherBooksFiles fx(t);
    // Checked first, so that a refused save is reported as such and not as a ledger with rows
    // missing.
    QVERIFY(fx.saved);
    QCOMPARE(voucherBooksLedger(fx.books, actId), rows);
}

void TstVoucherBooks::dayBook()
{
    TestDb t;
    VoucherBooksFiles fx(t);
    QVERIFY(fx.saved);
    ReportRuns::Run run({"JVTempReg"});
    DayBookBuild::Options o;
    o.from = QDate(2024, 6, 1);
    o.to = QDate(2024, 6, 30);
    o.companyId = 1;
    o.yearId = 2;
    const DayBookBuild::Result r = DayBookBuild::build(run, o, fx.books);
    // Vouchers are counted, not rows: the receipt writes four rows below, and they share serial
    // number 1.
    QCOMPARE(r.vouchers, 1);
    // Sorting by the table's own id keeps the order of writing: the bank's debit first, then the
    // credits that add up to it.
    QCOMPARE(TestData::rowsText(fx.books.work,
                                QStringLiteral("select SrNo, DocDate, DocNo, Particuler, DocRmk, "
                                               "DrAmt, CrAmt from JVTempReg where RunId = ? "
                                               "order by JVTempRegId"),
                                {r.runId}),
             QString("1|2024-06-10|R1|State Bank|Bills S/1 and S/2|1099.5|0;"
                     "1|2024-06-10|R1|Ravi Traders|Bills S/1 and S/2|0|650;"
                     "1|2024-06-10|R1|Interest Received|Bills S/1 and S/2|0|49.5;"
                     "1|2024-06-10|R1|Mohan Stores|Bills S/1 and S/2|0|400"));
}

void TstVoucherBooks::closingBalances()
{
    TestDb t;
    VoucherBooksFiles fx(t);
    QVERIFY(fx.saved);
    const QHash<qint64, double> b = TrialBuild::closingBalances(fx.books.year, QDate(2025, 3, 31), 1, 2);
    // Debits plus, credits minus; the receipt balances to nothing.
    QCOMPARE(b.size(), 4);
    // QHash::value() returns 0 for a missing key, so an account left out would fail here against
    // its figure. Together: 1,099.50 - 650 - 400 - 49.50 = 0.
    QCOMPARE(b.value(kStateBank), 1099.5);
    QCOMPARE(b.value(kRavi), -650.0);
    QCOMPARE(b.value(kMohan), -400.0);
    QCOMPARE(b.value(kInterest), -49.5);
}

void TstVoucherBooks::billWise()
{
    TestDb t;
    VoucherBooksFiles fx(t);
    QVERIFY(fx.saved);
    BillWiseReport::Scope scope;
    scope.companyId = 1;
    scope.yearId = 2;
    scope.asOn = QDate(2024, 6, 30);
    ReportRuns::Run pending({"TmpBW"});
    BillWiseReport::PendingOptions o;
    o.scope = scope;
    o.actId = kRavi;
    // Ravi's 650.00 settled S/1 in full and 150.00 of S/2: S/2 alone stays open, for 150.00.
    QCOMPARE(BillWiseReport::buildPending(pending, o, fx.books), 1);
    // An open bill has no adjusting document in its row, hence the 0 and the empty fields after
    // the balance.
    QCOMPARE(voucherBooksBills(fx.books.work, pending.id(fx.books.work)),
             QStringList{"S2|2024-05-20|300.00|150.00|0|||0.00"});
    // A second run on the same work table: reading by this run's own id keeps the pending row
    // above out of the result.
    ReportRuns::Run adjusted({"TmpBW"});
    // One row per adjustment, 500 + 150 = 650. The balance column shows what is left of the bill:
    // 500 - 500 = 0 and 300 - 150 = 150.
    QCOMPARE(BillWiseReport::buildAdjusted(adjusted, scope, kRavi, fx.books), 2);
    QCOMPARE(voucherBooksBills(fx.books.work, adjusted.id(fx.books.work)),
             (QStringList{"S1|2024-05-02|500.00|0.00|R1|2024-06-10|RVWP|500.00",
                          "S2|2024-05-20|300.00|150.00|R1|2024-06-10|RVWP|150.00"}));
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here, after the declaration.
ZENTAVO_TEST_MAIN(TstVoucherBooks)
#include "tst_voucherbooks.moc"
