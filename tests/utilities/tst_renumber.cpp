// Renumbering: a prefix's series numbered again by date from the start number, merged with the
// new prefix's series when that exists; the document's own voucher and stock entry and the
// bill-wise rows follow it, another module's links and other years stay; no start number changes
// nothing; a failure rolls the whole run back; each voucher kind of a list runs from the start
// number.
#include "FrmReNumVchr.h"
#include "MsgRecorder.h"
#include "Renumber.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/DataFiles.h"
#include "db/Query.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Qt Test runs each private slot as a test of its own and pairs a slot with its _data twin by
// name. The class holds no members: each test builds a fresh TestDb and YearEndFixture, so one
// test's renumbering can't reach another's rows.
class TstRenumber : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void documentsMergeByDate();
    void noStartNumber_data();
    void noStartNumber();
    void failureChangesNothing();
    void voucherKindsEachFromStart();
    void windowListsAndRenumbers();
};

namespace {

// Reads a table back as one string of key:prefix/number parts in key order, so a single compare
// shows which row got which number; document 1 as A/1 reads "1:A/1". In SQLite a null prefix or
// number makes its part null and group_concat leaves it out, so such a row would be missing from
// the string.
QString numbers(const QSqlDatabase& cn, const QString& table, const QString& key,
                const QString& prefix = "DocPref")
{
    return db::scalar(cn, QStringLiteral("SELECT group_concat(k, ';') FROM (SELECT %2 || ':' || %3 || '/' || "
                                         "DocNo AS k FROM %1 ORDER BY %2)")
                              .arg(table, key, prefix))
        .toString();
}

// Sales invoices (kind 7): A/2 of 15 Apr and A/1 of 10 May, B/1 of 1 May; a cash memo A/9 (kind 5);
// A/1 of another year. A/1 has its voucher, stock entry and bill-wise rows; a patti link (module
// 26) with the same id names another stock entry.
void renumberSales(YearEndFixture& f)
{
    TestData::Year y(f.open.year);
    y.document(TestData::Doc(7, "A", 2).id(2).date("2008-04-15").party(100));
    y.document(TestData::Doc(7, "B", 1).id(3).date("2008-05-01").party(100));
    y.document(TestData::Doc(7, "A", 1).id(1).date("2008-05-10").party(100));
    y.document(TestData::Doc(5, "A", 9).id(4).date("2008-04-20").party(100));
    // Same kind, prefix and number as document 1 but under other year keys: a run matching without
    // the year would renumber this one too.
    TestData::Year(f.open.year, 1, 7).document(TestData::Doc(7, "A", 1).id(5).date("2008-04-02").party(100));
    y.posting(
        TestData::Posting(7, "A", 1, "2008-05-10").id(10).account(100, 4, "1", 50).line(102, 10, "2", 50));
    y.stockVoucher(20, 7, "A", 1, "2008-05-10", 100, {TestData::Line(10, 1)});
    y.stockVoucher(21, 26, "P", 4, "2008-05-10", 100, {TestData::Line(10, 1)});
    // All three links start from transaction id 1, so only the module number tells the invoice's
    // own (2) from the foreign one (26). Engine 1 points at a File1 row, engine 2 at an SF1 row.
    const auto link = [&](qint64 key, int module, int engine, qint64 target) {
        y.row("MdlsDefM", "MdlDefMId", key,
              {{"MdlId", module}, {"MdlFrTrnId", 1}, {"EngnId", engine}, {"EngnFrTrnId", target}});
    };
    link(1, 2, 1, 10);
    link(2, 2, 2, 20);
    link(3, 26, 2, 21);
    // Bill-wise rows name their document by kind, prefix and number, not by its id, so a
    // renumbered document loses them unless they are rewritten with it.
    y.row("AgA1", "AgA1Id", 1,
          {{"NewId", 1}, {"OldId", 2}, {"DocId", 7}, {"DocPref", "A"}, {"DocNo", 1}, {"ActId", 100}});
    y.row("AgA1", "AgA1Id", 2,
          {{"NewId", 1}, {"OldId", 2}, {"DocId", 7}, {"DocPref", "B"}, {"DocNo", 1}, {"ActId", 100}});
    y.row("AgA1", "AgA1Id", 3,
          {{"NewId", 1}, {"OldId", 2}, {"DocId", 7}, {"DocPref", "A"}, {"DocNo", 2}, {"ActId", 100}});
    // Lower case with a trailing space, yet still a row of A/1: the match on the prefix has to
    // ignore both.
    y.row("AgA2", "AgA2Id", 1,
          {{"NewId", 1}, {"OldId", 2}, {"DocId", 7}, {"DocPref", "a "}, {"DocNo", 1}, {"ActId", 100}});
}

// Adds kind 300 under the type code PMNT, so that a lookup by type code has to find a kind that
// exists only as a catalogue row.
QSqlDatabase renumberCatalogue(TestDb& t)
{
    QSqlDatabase cn = t.make(QStringLiteral("VMDATSet1.mdb"), db::FileKind::Catalogue);
    db::exec(cn, "INSERT INTO DocIdDef (DocId, DocType, DocName) VALUES (300, 'PMNT', 'Cash Payment')");
    return cn;
}

} // namespace

void TstRenumber::documentsMergeByDate()
{
    TestDb t;
    YearEndFixture f(t);
    renumberSales(f);
    // The prefix is passed as "a" while the documents hold "A". Each kind counts for itself: kind
    // 7 goes by date, 15 April 1, 1 May 2, 10 May 3, and the kind 5 memo of 20 April gets 1
    // instead of falling between them.
    const Renumber::Result r = Renumber::run(f.open, {Renumber::Store::Documents, {5, 7}, "a", "B", "1"});
    QVERIFY2(r.done, qPrintable(r.error));
    QCOMPARE(r.count, 4);
    QCOMPARE(numbers(f.open.year, "SP", "SPId"), "1:B/3;2:B/1;3:B/2;4:B/1;5:A/1");
    QCOMPARE(numbers(f.open.year, "File1", "File1Id"), "10:B/3");
    QCOMPARE(numbers(f.open.year, "SF1", "SF1Id", "DocPrefix"), "20:B/3;21:P/4");
    // B/1 gives its number to A/2 and takes 2: each row follows its own document.
    QCOMPARE(numbers(f.open.year, "AgA1", "AgA1Id"), "1:B/3;2:B/2;3:B/1");
    QCOMPARE(numbers(f.open.year, "AgA2", "AgA2Id"), "1:B/3");
}

// Both texts have to end in the same refusal; each row runs the test once, on its own new
// database.
void TstRenumber::noStartNumber_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("empty") << "";
    QTest::newRow("zero") << "0";
}

void TstRenumber::noStartNumber()
{
    QFETCH(QString, start);
    TestDb t;
    YearEndFixture f(t);
    renumberSales(f);
    const Renumber::Result r = Renumber::run(f.open, {Renumber::Store::Documents, {7}, "A", "B", start});
    // A missing start number is reported by its own flag, so a caller can tell it from a run that
    // failed with an error text.
    QVERIFY(r.noStart);
    QVERIFY(!r.done);
    QCOMPARE(numbers(f.open.year, "SP", "SPId"), "1:A/1;2:A/2;3:B/1;4:A/9;5:A/1");
}

void TstRenumber::failureChangesNothing()
{
    TestDb t;
    YearEndFixture f(t);
    renumberSales(f);
    // The last document's bill-wise row cannot be written: the documents before it were.
    db::exec(f.open.year, "CREATE TRIGGER renumber_refused BEFORE UPDATE ON AgA1 WHEN OLD.AgA1Id = 1 "
                          "BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    const Renumber::Result r = Renumber::run(f.open, {Renumber::Store::Documents, {7}, "A", "B", "1"});
    QVERIFY(!r.done);
    QVERIFY2(r.error.contains("row refused"), qPrintable(r.error));
    QCOMPARE(numbers(f.open.year, "SP", "SPId"), "1:A/1;2:A/2;3:B/1;4:A/9;5:A/1");
    QCOMPARE(numbers(f.open.year, "File1", "File1Id"), "10:A/1");
    QCOMPARE(numbers(f.open.year, "AgA1", "AgA1Id"), "1:A/1;2:B/1;3:A/2");
}

void TstRenumber::voucherKindsEachFromStart()
{
    TestDb t;
    YearEndFixture f(t);
    const QSqlDatabase catalogue = renumberCatalogue(t);
    // The first voucher kind of the list carries type codes, and docIds turns them into document
    // ids: 68 and the added 300, but not 69.
    const QList<int> ids =
        Renumber::docIds(catalogue, Renumber::kinds(Renumber::Store::Vouchers).at(0).codes);
    QCOMPARE(ids, QList<int>({68, 300}));
    TestData::Year y(f.open.year);
    y.posting(TestData::Posting(68, "P", 7, "2008-06-02").id(1).account(103, 3, "2", 5).line(101, 5, "1", 5));
    y.posting(TestData::Posting(68, "P", 3, "2008-06-01").id(2).account(103, 3, "2", 5).line(101, 5, "1", 5));
    y.posting(
        TestData::Posting(300, "P", 4, "2008-06-01").id(3).account(103, 3, "2", 5).line(101, 5, "1", 5));
    y.posting(TestData::Posting(69, "P", 1, "2008-06-01").id(4).account(103, 3, "2", 5).line(101, 5, "1", 5));
    y.row("AgA2", "AgA2Id", 1,
          {{"NewId", 1}, {"OldId", 2}, {"DocId", 68}, {"DocPref", "P"}, {"DocNo", 7}, {"ActId", 101}});
    QCOMPARE(Renumber::prefixes(f.open, Renumber::Store::Vouchers, ids), QStringList({"P"}));

    // The new prefix is stored with its spaces. Within kind 68 the voucher of 1 June gets 100 and
    // that of 2 June 101; kind 300 starts at 100 again, and kind 69, not in ids, keeps P/1.
    const Renumber::Result r = Renumber::run(f.open, {Renumber::Store::Vouchers, ids, "P", " c ", "100"});
    QVERIFY2(r.done, qPrintable(r.error));
    QCOMPARE(numbers(f.open.year, "File1", "File1Id"), "1: c /101;2: c /100;3: c /100;4:P/1");
    QCOMPARE(numbers(f.open.year, "AgA2", "AgA2Id"), "1: c /101");
}

void TstRenumber::windowListsAndRenumbers()
{
    TestDb t;
    YearEndFixture f(t);
    renumberSales(f);
    MsgRecorder msgs;
    FrmReNumVchr w(f.open, renumberCatalogue(t));
    // The window lives on the stack, so a close that deleted it would free memory the test does
    // not own through new.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(!w.cmdReNum->isEnabled());
    w.cmdShowSp->click();
    // Prefix A appears once although kinds 5 and 7 both use it.
    QCOMPARE(w.lstPref->count(), 2);
    QCOMPARE(w.lstPref->currentItem()->text(), "A");
    w.txtNewPref->setText("B");
    w.txtDocNo->setText("0");
    w.cmdReNum->click();
    QCOMPARE(msgs.last().text, "Enter Number To Start From.");
    QCOMPARE(numbers(f.open.year, "SP", "SPId"), "1:A/1;2:A/2;3:B/1;4:A/9;5:A/1");
    w.txtDocNo->setText("1");
    // A click on a disabled button does nothing in Qt, so the messages also show that listing the
    // prefixes enabled this one.
    w.cmdReNum->click();
    QCOMPARE(msgs.last().text, "Vouchers Renumbered.");
    QCOMPARE(numbers(f.open.year, "SP", "SPId"), "1:B/3;2:B/1;3:B/2;4:B/1;5:A/1");
    // A has merged into B and leaves the list, though the other year's document 5 still carries
    // it: the list covers the open year only.
    QCOMPARE(w.lstPref->count(), 1);
}

// The Q_OBJECT class is declared in this .cpp, so its moc output has to be included here, after
// the declaration.
ZENTAVO_TEST_MAIN(TstRenumber)
#include "tst_renumber.moc"
