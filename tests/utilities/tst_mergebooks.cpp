// A whole merge run of two small companies' books: the log lines of every step, then the merged
// year's trial balance and stock are the sums of the two companies' (opening figures added), a
// second run changes nothing, and a run counts every invoice it merges, telling its progress
// row by row; a kind that fails is rolled back and ends the run, the kinds before it kept.
#include "Globals.h"
#include "LibRG.h"
#include "MergeFixture.h"
#include "MergeRun.h"
#include "StepsSeen.h"
#include "TestData.h"
#include "TestMain.h"
#include "TrialBuild.h"
#include "db/Query.h"

#include <QMap>
#include <QTest>

class TstMergeBooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void booksAddUp();
    void twelveInvoices();
    void runStopsAtAFailingKind();
};

namespace {

// The source: Ravi owes 250 at the start; 12 Kg of rice in stock; the sale of the fixture; rice
// bought from Mohan for 80; Ravi pays 50 into the bank.
void mergeBooksSource(MergeFixture& f)
{
    f.sourceSale();
    TestData::Year y(f.p.sourceYear, 9, 5);
    y.openingBalance(31, 250);
    y.row(
        "OpStk", "OpStkId", 0,
        {{"NewId", 9}, {"OldId", 5}, {"DocId", 85}, {"PrdId", 10}, {"Qty", 12}, {"UnitId", 1}, {"Rate", 4}});
    y.document(TestData::Doc(8, "P", 1)
                   .date("2026-06-01")
                   .party(32)
                   .set("UpStk", "1")
                   .line(TestData::Line(10, 20).rate(4).unit(1)));
    const qint64 spId = y.lastId();
    y.posting(TestData::Posting(8, "P", 1, "2026-06-01").account(32, 5, "2", 80).line(3, 7, "1", 80));
    y.row("MdlsDefM", "MdlDefMId", 0,
          {{"MdlId", 2}, {"MdlFrTrnId", spId}, {"EngnId", 1}, {"EngnFrTrnId", y.lastId()}});
    y.stockVoucher(0, 8, "P", 1, "2026-06-01", 32, {TestData::Line(10, 20).rate(4).unit(1)});
    y.posting(TestData::Posting(67, "R", 1, "2026-07-01").account(33, 3, "1", 50).line(31, 4, "2", 50));
}

// The open company: Ravi owes 1000 at the start; 5 Kg of rice in stock; 1 Kg sold to Gopal.
void mergeBooksDest(MergeFixture& f)
{
    TestData::Year y(f.p.cn.cnYear);
    y.openingBalance(31, 4, 1000).billWiseItem(31, -1, "", 0, "2026-04-01", 1000);
    y.row("OpStk", "OpStkId", 0,
          {{"NewId", 1}, {"OldId", 2}, {"DocId", 85}, {"PrdId", 5}, {"Qty", 5}, {"UnitId", 1}, {"Rate", 4}});
    y.document(
        TestData::Doc(7, "B", 1).date("2026-05-05").party(40).line(TestData::Line(5, 1).rate(5).unit(1)));
    y.posting(TestData::Posting(7, "B", 1, "2026-05-05").account(40, 4, "1", 5).line(2, 6, "2", 5));
    y.stockVoucher(0, 7, "B", 1, "2026-05-05", 40, {TestData::Line(5, 1).rate(5).unit(1)});
}

QString mergeBooksTrial(const QSqlDatabase& year, int companyId, int yearId)
{
    const QHash<qint64, double> h = TrialBuild::closingBalances(year, QDate(2027, 3, 31), companyId, yearId);
    QMap<qint64, double> sorted;
    for (auto it = h.begin(); it != h.end(); ++it)
        sorted.insert(it.key(), it.value());
    QStringList out;
    for (auto it = sorted.begin(); it != sorted.end(); ++it)
        out << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    return out.join(u' ');
}

double mergeBooksStock(const MergeFixture& f, const QSqlDatabase& year, qint64 prdId, int companyId,
                       int yearId)
{
    return LibRG::GetProductStock(f.p.ctx.yearFrom, f.p.ctx.yearTo, prdId, year, "CL", companyId, yearId);
}

const QStringList kMergeBooksLog{"Account Groups Merged : 0",
                                 "Accounts Merged : 3",
                                 "Terms Merged : 0",
                                 "Units Merged : 0",
                                 "Product Fields Merged : 0",
                                 "Product Main Groups Merged : 0",
                                 "Product Sub Groups Merged : 0",
                                 "Product Part1 Merged : 0",
                                 "Product Part2 Merged : 0",
                                 "Product Part3 Merged : 0",
                                 "Product Part4 Merged : 0",
                                 "Product Part5 Merged : 0",
                                 "Products Merged : 1",
                                 "",
                                 "Delivery Challan Merged : 0",
                                 "GRN Merged : 0",
                                 "Sales Invoice Merged : 1",
                                 "Sales Return Merged : 0",
                                 "Purchase Voucher Merged : 1",
                                 "Purchase Return Merged : 0",
                                 "Opening Balance Merged : 0",
                                 "Opening Stock Merged : 0",
                                 "Quotation entries Merged : 0",
                                 "",
                                 "Accounts",
                                 "Cash Deposit Merged : 0",
                                 "Cash Withdrawal Merged : 0",
                                 "Receipt Voucher Merged : 1",
                                 "Payment Voucher Merged : 0",
                                 "JV Merged : 0",
                                 "Debit Note Voucher Merged : 0",
                                 "Credit Note Merged : 0"};

} // namespace

void TstMergeBooks::booksAddUp()
{
    TestDb t;
    MergeFixture f(t);
    mergeBooksSource(f);
    mergeBooksDest(f);
    QCOMPARE(mergeBooksTrial(f.p.sourceYear, 9, 5), QStringLiteral("2:-94.5 3:80 31:294.5 32:-80 33:50"));
    QCOMPARE(mergeBooksTrial(f.p.cn.cnYear, 1, 2), QStringLiteral("2:-5 31:1000 40:5"));
    QCOMPARE(mergeBooksStock(f, f.p.sourceYear, 10, 9, 5), 22.0);
    QCOMPARE(mergeBooksStock(f, f.p.cn.cnYear, 5, 1, 2), 4.0);

    const MergeRun::Choice all{true, false, MergeTransactions::allKinds()};
    const MergeRun::Outcome out = MergeRun::run(f.p.masters, all, nullptr, &f.p);
    QVERIFY(!out.failed);
    QCOMPARE(out.lines, kMergeBooksLog);
    // Mohan, the bank and the rent came in as 41, 42 and 43; wheat as product 6.
    QCOMPARE(mergeBooksTrial(f.p.cn.cnYear, 1, 2),
             QStringLiteral("2:-99.5 3:80 31:1294.5 40:5 41:-80 42:50"));
    QCOMPARE(mergeBooksStock(f, f.p.cn.cnYear, 5, 1, 2), 26.0);
    QCOMPARE(mergeBooksStock(f, f.p.cn.cnYear, 6, 1, 2), -2.0);
    // The source is only read.
    QCOMPARE(mergeBooksTrial(f.p.sourceYear, 9, 5), QStringLiteral("2:-94.5 3:80 31:294.5 32:-80 33:50"));
    // Ravi's items make up what he owes: the opening 1250, the sale, less the receipt on account.
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear,
                                "SELECT DocId, ActEffect, DocAmt FROM AgA1 WHERE ActId = 31 ORDER BY "
                                "AgA1Id"),
             QStringLiteral("-1|1|1250;7|1|94.5;67|2|50"));

    // A second run adds nothing (the name with a quote is found again); the opening figures are
    // kept, as chosen.
    f.p.opening = MergeYear::Opening::Skip;
    const MergeRun::Outcome again = MergeRun::run(f.p.masters, all, nullptr, &f.p);
    QStringList none = kMergeBooksLog;
    none.replace(1, "Accounts Merged : 0");
    none.replace(12, "Products Merged : 0");
    none.replace(16, "Sales Invoice Merged : 0");
    none.replace(18, "Purchase Voucher Merged : 0");
    none.replace(27, "Receipt Voucher Merged : 0");
    // Each document and voucher the second run found is named as not merged, under its kind.
    const QStringList notMerged{"Sales Invoice: 1 not merged, its number already in this year: A/1.",
                                "Purchase Voucher: 1 not merged, its number already in this year: P/1.",
                                "Receipt Voucher: 1 not merged, its number already in this year: R/1."};
    none.insert(28, notMerged[2]);
    none.insert(19, notMerged[1]);
    none.insert(17, notMerged[0]);
    QCOMPARE(again.lines, none);
    QCOMPARE(again.notMerged, notMerged);
    QCOMPARE(mergeBooksTrial(f.p.cn.cnYear, 1, 2),
             QStringLiteral("2:-99.5 3:80 31:1294.5 40:5 41:-80 42:50"));
    QCOMPARE(mergeBooksStock(f, f.p.cn.cnYear, 5, 1, 2), 26.0);
}

void TstMergeBooks::twelveInvoices()
{
    TestDb t;
    MergeFixture f(t);
    for (int n = 1; n <= 12; ++n)
        TestData::Year(f.p.sourceYear, 9, 5)
            .document(
                TestData::Doc(7, "S", n).date("2026-09-01").party(31).line(TestData::Line(10, n).rate(2)));
    StepsSeen progress;
    const MergeRun::Outcome out =
        MergeRun::run(f.p.masters, {false, false, {MergeTransactions::Kind::Sale}}, &progress, &f.p);
    QCOMPARE(out.lines, QStringList({"Sales Invoice Merged : 12", "", "Accounts"}));
    // The kind's rows as they are merged.
    QCOMPARE(progress.steps, QStringList{"0/0"} + StepsSeen::everyStep(12));
    // 2 + 4 + ... + 24 on Ravi's account.
    QCOMPARE(mergeBooksTrial(f.p.cn.cnYear, 1, 2), QStringLiteral("2:-156 31:156"));
}

void TstMergeBooks::runStopsAtAFailingKind()
{
    TestDb t;
    MergeFixture f(t);
    mergeBooksSource(f);
    db::exec(f.p.cn.cnYear, "CREATE TRIGGER merge_books_fails BEFORE INSERT ON SF1 WHEN NEW.DocId = 8 BEGIN "
                            "SELECT RAISE(ABORT, 'disk full'); END");
    const MergeRun::Outcome out =
        MergeRun::run(f.p.masters, {false, false, MergeTransactions::allKinds()}, nullptr, &f.p);
    QVERIFY(out.failed);
    QCOMPARE(out.lines.mid(2),
             QStringList({"Sales Invoice Merged : 1", "Sales Return Merged : 0",
                          "(Purchase Voucher) disk full 1811 - nothing of this step was merged"}));
    // The sale stays; nothing of the purchase, nor of the kinds after it.
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear, "SELECT DocId FROM SP"), QStringLiteral("7"));
    QCOMPARE(TestData::rowsText(f.p.cn.cnYear, "SELECT DocId FROM File1"), QStringLiteral("7"));
    QCOMPARE(db::scalar(f.p.cn.cnYear, "SELECT count(*) FROM OpBal").toInt(), 0);
}

ZENTAVO_TEST_MAIN(TstMergeBooks)
#include "tst_mergebooks.moc"
