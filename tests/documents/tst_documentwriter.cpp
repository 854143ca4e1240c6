// The document writer on a small year file: numbers of a series, the accounts voucher's lines
// found again by kind on a re-save, a voucher that does not balance, the stock journal rewritten,
// and the links that tell a document's own voucher from its commission voucher.
#include "DocumentWriter.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "VoucherWriter.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QTest>

namespace {

// Two different days, so that the date on a stored line tells which save wrote it.
const QDate kDay(2024, 5, 10);
const QDate kToday(2024, 5, 12);

// A sale that debits account 100 with the full amount and credits account 2 with the sales. A
// rounding of 0.90 makes it 1000.90 against 1000.00 and 0.90. The rounding must not be negative:
// it would lower the debit with no line to match it.
VoucherWriter::AccountsVoucher saleVoucher(double round)
{
    VoucherWriter::AccountsVoucher v;
    v.docPref = QStringLiteral("A");
    v.docNo = 5;
    v.companyId = 1;
    v.yearId = 2;
    v.date = kDay;
    v.docId = 7;
    v.grpId = 4;
    v.actId = 100;
    v.effect = VoucherWriter::kDebit;
    const double sales = 1000.0;
    v.amount = sales + round;
    v.lines << VoucherWriter::PostingLine{QString(), 2, 6, VoucherWriter::kCredit, sales, {}};
    // Without a rounding there is no line for it at all, which lets a re-save with 0 show what
    // happens to a line that has lost its purpose.
    if (round > 0)
        v.lines << VoucherWriter::PostingLine{QStringLiteral("17"), 26, 8, VoucherWriter::kCredit, round, {}};
    return v;
}

// The lines of one voucher as text, one entry per line, joined by semicolons. They are sorted by
// ChqNo, the text that tells the kinds of line apart, so the sales line with its empty text comes
// before "17" whatever the order of writing. The amount is printed with two decimals so that it
// compares as plain text.
QString writerLines(const QSqlDatabase& cn, qint64 file1Id)
{
    QStringList out;
    QSqlQuery q =
        db::exec(cn,
                 "select coalesce(ChqNo, ''), ActId, ActEffect, printf('%.2f', Amt), ChqDate from File2 "
                 "where File1Id = ? order by ChqNo",
                 {file1Id});
    while (q.next())
        out << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString(), q.value(4).toString());
    return out.join(u';');
}

} // namespace

// Each test makes its own year file, so the keys expected start from 1 and no test depends on
// another having run.
class TstDocumentWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numberOfASeries_data();
    void numberOfASeries();
    void voucherLinesFollowTheirKinds();
    void unbalancedVoucherIsRefused();
    void stockVoucherRewritten();
    void linksTellCommissionApart();
    void emptyTextStoredAsEmpty();
};

// A typed number that is free is kept, even when it leaves a gap. A taken one is replaced by the
// largest number of the series plus one, not by the next free one.
void TstDocumentWriter::numberOfASeries_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<qint64>("typed");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<qint64>("expected");

    // Stored: "a" 1 and 4 of kind 7, "A " 9 a deleted bill (207), "B" 2 of kind 7.
    QTest::newRow("free number kept, gap and all") << "A" << qint64(6) << QList<int>{7, 207} << qint64(6);
    // 4 is taken by the stored "a" 4. The answer is 10 and not 5, because the deleted bill "A " 9
    // also belongs to this series.
    QTest::newRow("taken in another case and blanks")
        << " a " << qint64(4) << QList<int>{7, 207} << qint64(10);
    QTest::newRow("taken by a deleted bill") << "A" << qint64(9) << QList<int>{7, 207} << qint64(10);
    // With kind 207 left out of the series, the deleted bill no longer holds number 9.
    QTest::newRow("deleted bill not of the series") << "A" << qint64(9) << QList<int>{7} << qint64(9);
    QTest::newRow("other prefix") << "B" << qint64(2) << QList<int>{7, 207} << qint64(3);
    QTest::newRow("empty series") << "C" << qint64(5) << QList<int>{7} << qint64(5);
    QTest::newRow("other kind does not count") << "A" << qint64(1) << QList<int>{11} << qint64(1);
}

void TstDocumentWriter::numberOfASeries()
{
    QFETCH(QString, prefix);
    QFETCH(qint64, typed);
    QFETCH(QList<int>, kinds);
    QFETCH(qint64, expected);
    TestDb t;
    QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Year(year)
        .document(TestData::Doc(7, "a", 1).id(1))
        .document(TestData::Doc(7, "a", 4).id(2))
        .document(TestData::Doc(207, "A ", 9).id(3))
        .document(TestData::Doc(7, "B", 2).id(4));
    // The kinds listed decide which stored documents count, so the same four documents serve every
    // row.
    const DocumentWriter::NumberSeries series{QStringLiteral("SP"), 1, 2, kinds, prefix};
    QCOMPARE(DocumentWriter::freeNumber(year, series, typed), expected);
}

// Saves one voucher three times under the same id: with a rounding, without it and with it again.
// A line is matched to its stored row by its kind, so each save shows which rows are kept, removed
// or added.
void TstDocumentWriter::voucherLinesFollowTheirKinds()
{
    TestDb t;
    QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    qint64 id = 0;
    {
        db::Transaction tx(year);
        id = VoucherWriter::writeAccountsVoucher(year, 0, saleVoucher(0.90), kDay);
        tx.commit();
    }
    QCOMPARE(id, qint64(1));
    QCOMPARE(writerLines(year, id), QString("|2|2|1000.00|2024-05-10;17|26|2|0.90|2024-05-10"));

    // A re-save with the rounding gone: the sales line is rewritten in place (its date stays), the
    // stale rounding line goes, and the voucher still balances.
    const qint64 salesLine = db::scalar(year, "select File2Id from File2 where ChqNo = ''").toLongLong();
    {
        db::Transaction tx(year);
        QCOMPARE(VoucherWriter::writeAccountsVoucher(year, id, saleVoucher(0), kToday), id);
        tx.commit();
    }
    QCOMPARE(writerLines(year, id), QString("|2|2|1000.00|2024-05-10"));
    QCOMPARE(db::scalar(year, "select File2Id from File2 where ChqNo = ''").toLongLong(), salesLine);
    // The header has to follow the lines: its amount falls from 1000.90 to 1000.00.
    QCOMPARE(db::scalar(year, "select DocAmt from File1 where File1Id = ?", {id}).toDouble(), 1000.0);

    // The rounding comes back: added, dated today.
    {
        db::Transaction tx(year);
        VoucherWriter::writeAccountsVoucher(year, id, saleVoucher(0.10), kToday);
        tx.commit();
    }
    // The sales line still has the day of the first save, while the rounding line, which had been
    // removed, counts as new and gets today's date.
    QCOMPARE(writerLines(year, id), QString("|2|2|1000.00|2024-05-10;17|26|2|0.10|2024-05-12"));
    QCOMPARE(db::scalar(year, "select count(*) from File1").toInt(), 1);

    // A voucher id that names no row (rolled back earlier) gets a fresh key.
    {
        db::Transaction tx(year);
        // File1 holds only id 1 at this point, so the voucher asked for as 40 is stored as 2.
        QCOMPARE(VoucherWriter::writeAccountsVoucher(year, 40, saleVoucher(0), kToday), qint64(2));
        tx.commit();
    }
}

void TstDocumentWriter::unbalancedVoucherIsRefused()
{
    TestDb t;
    QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    VoucherWriter::AccountsVoucher v = saleVoucher(0.90);
    v.lines.removeLast(); // the rounding line lost: 1000.90 Dr against 1000.00 Cr
    // 100090 paise of debit less 100000 of credit leaves 90. The difference is counted in whole
    // paise, so no binary fraction can upset the comparison.
    QCOMPARE(VoucherWriter::imbalancePaise(v), qint64(90));
    {
        db::Transaction tx(year);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, VoucherWriter::writeAccountsVoucher(year, 0, v, kDay));
        // A header without lines balances as well, and is refused all the same.
        v.lines.clear();
        v.amount = 0;
        QCOMPARE(VoucherWriter::imbalancePaise(v), qint64(0));
        // The imbalance is 0 here, so the balance check alone would let this voucher through; the
        // missing lines need a check of their own.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, VoucherWriter::writeAccountsVoucher(year, 0, v, kDay));
    }
    // The block above ends without a commit, and neither table has a row after it.
    QCOMPARE(db::scalar(year, "select count(*) from File1").toInt(), 0);
    QCOMPARE(db::scalar(year, "select count(*) from File2").toInt(), 0);
}

// Unlike the accounts voucher, whose lines are updated in place, a stock voucher keeps its header
// id while its lines are deleted and written anew. Callers must therefore take the line ids from
// the latest result.
void TstDocumentWriter::stockVoucherRewritten()
{
    TestDb t;
    QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    VoucherWriter::StockVoucher v{QStringLiteral("A"), 5, 1, 2, 1, 7, kDay, 100, {}};
    // The first value is the serial number and the second the product: this writes 4 of product 10
    // at 12.5 and 1.5 of product 11 at 20.
    v.lines << VoucherWriter::StockLine{1, 10, 4, 1, 12.5} << VoucherWriter::StockLine{2, 11, 1.5, 1, 20};
    db::Transaction tx(year);
    const VoucherWriter::StockWritten first = VoucherWriter::writeStockVoucher(year, 0, v);
    QCOMPARE(first.sf1Id, qint64(1));
    QCOMPARE(first.sf2Ids, (QList<qint64>{1, 2}));
    QCOMPARE(
        db::scalar(
            year,
            "select group_concat(SF2Id || ':' || SrNo || ':' || PrdId || ':' || Qty || ':' || Rate, ' ') "
            "from SF2")
            .toString(),
        QString("1:1:10:4.0:12.5 2:2:11:1.5:20.0"));
    // The line that remains had id 2 after the first save. It comes back with id 1, so an id kept
    // from before would no longer find it.
    v.lines.removeFirst();
    const VoucherWriter::StockWritten again = VoucherWriter::writeStockVoucher(year, first.sf1Id, v);
    QCOMPARE(again.sf1Id, first.sf1Id);
    QCOMPARE(again.sf2Ids, (QList<qint64>{1})); // the old lines went first: largest plus one
    QCOMPARE(db::scalar(year, "select group_concat(PrdId || ':' || Qty) from SF2").toString(),
             QString("11:1.5"));
    VoucherWriter::removeStockVoucher(year, first.sf1Id);
    // Counts cannot be negative, so a sum of 0 means that the header and the lines are both gone.
    QCOMPARE(db::scalar(year, "select count(*) from SF1").toInt() +
                 db::scalar(year, "select count(*) from SF2").toInt(),
             0);
    tx.commit();
}

// An empty text is stored as "" by every way of writing a row; a value without a type (no date)
// stays NULL.
void TstDocumentWriter::emptyTextStoredAsEmpty()
{
    TestDb t;
    QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    // QString() is a null string, which Qt would bind as NULL if it were passed on as it is. The
    // QVariant without a type is the contrast: it has to stay NULL.
    const DocumentWriter::Row row{{QStringLiteral("BillNo"), QString()},
                                  {QStringLiteral("LRNo"), QString()},
                                  {QStringLiteral("DocRmk"), QString()},
                                  {QStringLiteral("DcDate"), QVariant()}};
    DocumentWriter::insertRow(year, QStringLiteral("SP"), QStringLiteral("SPId"), 1, row);
    DocumentWriter::insertRows(year, QStringLiteral("SP"), QStringLiteral("SPId"), 2, {row});
    // Row 3 starts with a text in BillNo, so the update below has to replace a value with the
    // empty text and not merely leave an empty column alone.
    DocumentWriter::insertRow(year, QStringLiteral("SP"), QStringLiteral("SPId"), 3,
                              {{QStringLiteral("BillNo"), QStringLiteral("B")}});
    QVERIFY(DocumentWriter::updateRow(year, QStringLiteral("SP"), QStringLiteral("SPId"), 3, row));
    // coalesce() spells a NULL as 'null', which keeps it apart from an empty text. Each row then
    // reads ",,,null": three empty texts and a missing date. The inner query puts the rows in key
    // order.
    const QString stored =
        db::scalar(year,
                   "select group_concat(coalesce(BillNo, 'null') || ',' || coalesce(LRNo, 'null') || ',' "
                   "|| coalesce(DocRmk, 'null') || ',' || coalesce(DcDate, 'null'), ';') from "
                   "(select * from SP order by SPId)")
            .toString();
    QCOMPARE(stored, QString(",,,null;,,,null;,,,null"));
}

// One document can have two accounts links that differ only in the voucher they name. What tells
// them apart is the DocId of that voucher in File1: 69 for the commission voucher, 7 for the
// document's own.
void TstDocumentWriter::linksTellCommissionApart()
{
    TestDb t;
    QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
    db::execBatch(year, "insert into File1 (File1Id, DocId) values (?, ?)", {{7, 69}, {8, 7}});
    db::Transaction tx(year);
    // The commission link is written first, so a look-up that simply took the first accounts link
    // would return the wrong one below.
    const qint64 commission =
        DocumentWriter::writeLink(year, 0, {2, kDay, 50, DocumentWriter::AccountsEngine, "", 7});
    const qint64 own =
        DocumentWriter::writeLink(year, 0, {2, kDay, 50, DocumentWriter::AccountsEngine, "", 8});
    // The stock link starts with voucher 0 and gets its voucher, 3, in the rewrite further down.
    const qint64 stock =
        DocumentWriter::writeLink(year, 0, {2, kDay, 50, DocumentWriter::StockEngine, "", 0});
    // Without a kind the look-up passes over the commission voucher; naming 69 asks for exactly
    // that one.
    QCOMPARE(DocumentWriter::findLink(year, 2, 50, DocumentWriter::AccountsEngine), own);
    QCOMPARE(DocumentWriter::findLink(year, 2, 50, DocumentWriter::AccountsEngine, 69), commission);
    QCOMPARE(DocumentWriter::findLink(year, 2, 50, DocumentWriter::StockEngine), stock);
    QCOMPARE(DocumentWriter::linkedVoucher(year, own), qint64(8));
    // No link was written for document 51, and the look-up answers 0 instead of failing.
    QCOMPARE(DocumentWriter::findLink(year, 2, 51, DocumentWriter::StockEngine), qint64(0));
    // Rewriting a link keeps its id.
    QCOMPARE(DocumentWriter::writeLink(year, stock, {2, kDay, 50, DocumentWriter::StockEngine, "", 3}),
             stock);
    QCOMPARE(DocumentWriter::linkedVoucher(year, stock), qint64(3));
    tx.commit();
}

ZENTAVO_TEST_GUILESS_MAIN(TstDocumentWriter)
#include "tst_documentwriter.moc"
