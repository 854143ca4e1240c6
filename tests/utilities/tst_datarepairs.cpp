// The database update's repairs and posting checks: a preview lists what would change and changes
// nothing; the run makes those changes, each repair in its own transaction; links are told apart
// by module and resolved in their own module's table.
#include "DataRepairs.h"
#include "PostingChecks.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"

#include <QTest>

namespace {

using TestData::Row;

QString datarepairsText(const QSqlDatabase& cn, const QString& sql)
{
    return db::scalar(cn, sql).toString();
}

int datarepairsCount(const QSqlDatabase& cn, const QString& sql)
{
    return db::scalar(cn, sql).toInt();
}

// A posting link of a document (module and id) to a voucher (engine 1) or stock entry (engine 2).
void link(TestData::Year& y, qint64 id, int module, qint64 document, int engine, qint64 posting)
{
    y.row("MdlsDefM", "MdlDefMId", id,
          {{"MdlId", module}, {"MdlFrTrnId", document}, {"EngnId", engine}, {"EngnFrTrnId", posting}});
}

TestData::Posting voucher(int docId, qint64 id, const QString& date)
{
    return TestData::Posting(docId, "", id, date).id(id).account(100, 4, "1", 10).line(2, 6, "2", 10);
}

QStringList linesOf(const QList<YearEnd::StepReport>& reports, const QString& title)
{
    for (const YearEnd::StepReport& r : reports)
        if (r.title == title)
            return r.lines;
    return {QStringLiteral("no step ") + title};
}

} // namespace

class TstDataRepairs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void previewThenRepair();
    void postingChecks();
};

void TstDataRepairs::previewThenRepair()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Year y(f.open.year);
    // A bill with a prefix of three blanks and one with a real prefix.
    y.document(TestData::Doc(1, "   ", 1).id(1).date("2008-05-01").party(100).line(TestData::Line(10, 1)));
    y.document(TestData::Doc(1, "A ", 2).id(2).date("2008-05-02").party(100).line(TestData::Line(10, 1)));
    // A cash memo that lost its lines, its stock entry holding two.
    y.document(TestData::Doc(5, "", 7).id(3).date("2008-06-01").party(100));
    y.stockVoucher(30, 5, "", 7, "2008-06-01", 100,
                   {TestData::Line(10, 2).rate(40).unit(1), TestData::Line(11, 3).rate(25).unit(1)});
    link(y, 1, 2, 3, 2, 30);
    // A cash memo without lines whose stock entry is empty: it goes with its voucher.
    y.document(TestData::Doc(5, "", 8).id(4).date("2008-06-02").party(100));
    y.posting(voucher(5, 40, "2008-06-02"));
    link(y, 2, 2, 4, 1, 40);
    // Vouchers on the edges of the year (1 Apr 2008 to 31 Mar 2009).
    y.posting(voucher(69, 41, "2008-03-31"));
    y.posting(voucher(69, 42, "2008-04-01"));
    y.posting(voucher(69, 43, "2009-03-31"));
    y.posting(voucher(69, 44, "2009-04-01"));
    // Opening stock of a product that is gone.
    y.row("OpStk", "OpStkId", 1, {{"NewId", 1}, {"OldId", 2}, {"PrdId", 99}, {"Qty", 5}});
    y.row("OpStk", "OpStkId", 2, {{"NewId", 1}, {"OldId", 2}, {"PrdId", 10}, {"Qty", 6}});
    db::exec(f.open.masters, "DELETE FROM ActMst WHERE ActId = 30");

    const QString state =
        "SELECT (SELECT group_concat(DocPref, '|') FROM SP) || ';' || "
        "(SELECT COUNT(*) FROM SPDet) || ';' || (SELECT group_concat(File1Id) FROM File1) || ';' || "
        "(SELECT COUNT(*) FROM OpStk) || ';' || (SELECT COUNT(*) FROM MdlsDefM)";
    const QString before = datarepairsText(f.open.year, state);

    const QList<YearEnd::StepReport> preview = DataRepairs::run(f.open, DataRepairs::Mode::Preview);
    QVERIFY(DataRepairs::anythingToDo(preview));
    QCOMPARE(datarepairsText(f.open.year, state), before);
    QVERIFY(!db::exists(f.open.masters, "SELECT 1 FROM ActMst WHERE ActId = 30"));

    const QList<YearEnd::StepReport> done = DataRepairs::run(f.open, DataRepairs::Mode::Apply);
    for (const char* title : {"Prefixes made of blanks", "Opening stock of products that are gone",
                              "Vouchers dated outside the year", "Standard accounts and product fields",
                              "Cash memos without lines"})
        QCOMPARE(linesOf(done, title), linesOf(preview, title));
    QCOMPARE(linesOf(done, "Prefixes made of blanks"),
             QStringList{"SP.DocPref: 1 prefixes of blanks made empty."});
    QCOMPARE(linesOf(done, "Opening stock of products that are gone"),
             QStringList{"Opening stock of product 99, quantity 5: the product is gone; removed."});
    QCOMPARE(linesOf(done, "Vouchers dated outside the year"),
             (QStringList{"Voucher of kind 69, number 41 of 2008-03-31: dated outside the year; removed.",
                          "Voucher of kind 69, number 44 of 2009-04-01: dated outside the year; removed."}));
    QCOMPARE(linesOf(done, "Standard accounts and product fields"),
             (QStringList{"Account 30 \"Patti Account\" added.", "Account \"PLA - SH&SE Cess\" added."}));
    QCOMPARE(
        linesOf(done, "Cash memos without lines"),
        (QStringList{"Cash memo 7 of 2008-06-01: 2 lines rebuilt from its stock entry, without discount or "
                     "tax; check its figures.",
                     "Cash memo 8 of 2008-06-02: no lines and no stock lines; removed with its postings."}));

    QCOMPARE(datarepairsText(f.open.year, "SELECT group_concat(SPId || ':' || DocPref, '|') FROM SP"),
             QString("1:|2:A |3:"));
    QCOMPARE(datarepairsText(f.open.year,
                             "SELECT group_concat(SrNo || ' ' || PrdId || ' ' || Qty || ' ' || Rate || "
                             "' ' || Disc1Rate || ' ' || Disc2Rate, '|') FROM (SELECT * FROM SPDet "
                             "WHERE SpId = 3 ORDER BY SrNo)"),
             QString("1 10 2.0 40.0 0.0 0.0|2 11 3.0 25.0 0.0 0.0"));
    QCOMPARE(datarepairsText(f.open.year,
                             "SELECT group_concat(File1Id) FROM (SELECT File1Id FROM File1 ORDER BY 1)"),
             QString("42,43"));
    QCOMPARE(datarepairsCount(f.open.year, "SELECT COUNT(*) FROM File2 WHERE File1Id IN (40, 41, 44)"), 0);
    QCOMPARE(datarepairsText(f.open.year, "SELECT group_concat(MdlDefMId) FROM MdlsDefM"), QString("1"));
    QCOMPARE(datarepairsText(f.open.year, "SELECT group_concat(PrdId) FROM OpStk"), QString("10"));
    QCOMPARE(
        datarepairsText(f.open.masters, "SELECT ActName || ' ' || ActGrpId FROM ActMst WHERE ActId = 30"),
        QString("Patti Account 7"));

    // Once repaired, a second look finds nothing.
    QVERIFY(!DataRepairs::anythingToDo(DataRepairs::run(f.open, DataRepairs::Mode::Preview)));
}

void TstDataRepairs::postingChecks()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Year y(f.open.year);
    // An invoice with its stock entry, voucher and both links.
    y.document(TestData::Doc(7, "", 1).id(1).date("2008-05-01").party(100).line(TestData::Line(10, 1)));
    y.stockVoucher(10, 7, "", 1, "2008-05-01", 100, {TestData::Line(10, 1)});
    y.posting(voucher(7, 20, "2008-05-01"));
    link(y, 1, 2, 1, 2, 10);
    link(y, 2, 2, 1, 1, 20);
    // A second voucher linked to the same invoice: a duplicate, it goes with its link.
    y.posting(voucher(7, 21, "2008-05-01"));
    link(y, 3, 2, 1, 1, 21);
    // A stock entry whose document is gone, and one linked to nothing.
    y.stockVoucher(11, 7, "", 2, "2008-05-02", 100, {TestData::Line(11, 1)});
    link(y, 4, 2, 500, 2, 11);
    y.stockVoucher(12, 7, "", 3, "2008-05-03", 100, {TestData::Line(12, 1)});
    // A patti (module 26) whose id equals the invoice's: its voucher is no duplicate and its
    // document is found in the patti table.
    y.row("Patti1", "Patti1Id", 1, {{"NewId", 1}, {"OldId", 2}, {"DocId", 220}, {"DocNo", 1}});
    y.posting(voucher(7, 22, "2008-05-04"));
    link(y, 5, 26, 1, 1, 22);
    // A voucher of a kind typed directly (a journal) without a link is never touched.
    y.posting(voucher(69, 23, "2008-05-05"));

    using PostingChecks::Check;
    QCOMPARE(
        PostingChecks::run(f.open, Check::StockOfMissingDocuments).lines,
        QStringList{"Stock entry of kind 7, number 2 of 2008-05-02: its document (module 2, id 500) is gone; "
                    "removed."});
    QCOMPARE(PostingChecks::run(f.open, Check::AccountsOfMissingDocuments).lines,
             QStringList{QString(PostingChecks::kNothingToChange)});
    QCOMPARE(
        PostingChecks::run(f.open, Check::StockWithoutDocuments).lines,
        QStringList{"Stock entry of kind 7, number 3 of 2008-05-03: no document is linked to it; removed."});
    QCOMPARE(PostingChecks::run(f.open, Check::AccountsWithoutDocuments).lines,
             QStringList{QString(PostingChecks::kNothingToChange)});
    QCOMPARE(PostingChecks::run(f.open, Check::DuplicateLinks).lines,
             QStringList{"Link 3 of module 2, document 1, to the voucher 21: removed with its posting."});

    QCOMPARE(
        datarepairsText(f.open.year, "SELECT group_concat(SF1Id) FROM (SELECT SF1Id FROM SF1 ORDER BY 1)"),
        QString("10"));
    QCOMPARE(datarepairsCount(f.open.year, "SELECT COUNT(*) FROM SF2 WHERE SF1Id IN (11, 12)"), 0);
    QCOMPARE(datarepairsText(f.open.year,
                             "SELECT group_concat(File1Id) FROM (SELECT File1Id FROM File1 ORDER BY 1)"),
             QString("20,22,23"));
    QCOMPARE(datarepairsText(f.open.year,
                             "SELECT group_concat(MdlDefMId) FROM (SELECT MdlDefMId FROM MdlsDefM "
                             "ORDER BY 1)"),
             QString("1,2,5"));
    // A second run finds nothing more.
    for (Check check : PostingChecks::kAllChecks)
        QCOMPARE(PostingChecks::run(f.open, check).lines,
                 QStringList{QString(PostingChecks::kNothingToChange)});
}

ZENTAVO_TEST_MAIN(TstDataRepairs)
#include "tst_datarepairs.moc"
