// A second document kind built from the kind value alone (three grid columns with their stored
// columns, a stock journal and one accounts rule on the purchase side) and taken through the
// shared runs: a new document numbered past a kind it shares its series with, its lines, stock
// journal, voucher and links; read back cell for cell; edited under its stored number; deleted
// with everything it posted, or kept under another kind; and a save of a document another PC
// deleted refused.
#include "DocumentDelete.h"
#include "DocumentKind.h"
#include "DocumentLoad.h"
#include "DocumentNumbers.h"
#include "DocumentSave.h"
#include "DocumentSeries.h"
#include "SaveContext.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QSqlQuery>

#include <QTest>

#include <limits>

namespace {

constexpr qint64 kSupplier = 100;
constexpr qint64 kPurchaseAccount = 3;
constexpr int kKind = 91;        // the kind under test
constexpr int kSharingKind = 92; // a kind whose documents share its numbers

// Columns: 0 serial, 1 product key, 2 quantity (3 places, trimmed), 3 rate (2 places), 4 remark.
Entry::DocumentKind receiptKind()
{
    using namespace Documents;
    Entry::DocumentKind kind;
    kind.docId = kKind;
    kind.caption = QStringLiteral("Goods Receipt");
    kind.sharing = {kSharingKind};
    auto column = [](int number, const char* caption, EditorKind editor, CellRule rule, int decimals,
                     const char* stored) {
        Entry::ItemColumn c;
        c.grid = Documents::column(caption, 80, editor, rule);
        c.grid.number = number;
        c.grid.decimals = decimals;
        c.stored = QString::fromLatin1(stored);
        return c;
    };
    kind.columns = {column(0, "Sr", EditorKind::None, CellRule::Serial, 0, ""),
                    column(1, "Product", EditorKind::Number, CellRule::Whole, 0, "PrdId"),
                    column(2, "Qty", EditorKind::Amount, CellRule::Trimmed, 3, "Qty"),
                    column(3, "Rate", EditorKind::Amount, CellRule::Fixed, 2, "Rate"),
                    column(4, "Remark", EditorKind::Text, CellRule::Plain, 0, "PrdExt3")};
    kind.fixedStored = {{QStringLiteral("UnitId"), 1}};
    kind.stockColumns = {0, 1, 2, 0, 3};
    kind.posting.stock = true;
    kind.posting.accounts = true;
    kind.posting.side = Entry::Side::Purchase;
    kind.posting.definitionKind = kKind;
    return kind;
}

struct KindFiles
{
    QSqlDatabase master, settings, year;
    Entry::Connections connections() const { return {year, master, settings}; }
};

KindFiles kindFiles(TestDb& t)
{
    KindFiles f;
    f.master = t.make("M1.sdb", db::FileKind::Masters);
    f.settings = t.make("X1.sdb", db::FileKind::Settings);
    f.year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Masters(f.master)
        .account(kSupplier, "Sharma Suppliers", 4)
        .product(10, "Rice")
        .product(11, "Wheat");
    // Number 1 of the series is taken by the sharing kind.
    TestData::Year(f.year).document(TestData::Doc(kSharingKind, "G", 1).date("2024-05-01").party(kSupplier));
    return f;
}

Entry::SaveRequest receipt(qint64 id, const QList<QStringList>& lines, double net)
{
    Entry::SaveRequest r;
    r.id = id;
    r.identity = {QStringLiteral("G"), 1, QDate(2024, 5, 10), QDate(2024, 5, 10)};
    r.party = {kSupplier, 4};
    r.partyId = kSupplier;
    r.mainAccount = {kPurchaseAccount, 9};
    r.charges.net = net;
    r.narration = QStringLiteral("Received at the godown");
    r.lines = lines;
    return r;
}

int count(const QSqlDatabase& cn, const QString& table)
{
    return db::scalar(cn, QStringLiteral("select count(*) from ") + table).toInt();
}

} // namespace

using TestData::rowsText;

class TstDocumentKind : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saveLoadEditDelete();
    void savedOverDeletedDocumentRefused();
    void loadNotesLinesAndDeleteKeepsUnderAnotherKind();
    void keyReusedByAnotherDocumentRefused();
    void namedMastersHeldUntilTheCommit();
    void figuresOutOfRangeRefused_data();
    void figuresOutOfRangeRefused();
    void kindWithoutPostingLeavesOtherTablesLinks();
    void sourcesLinkedOnlyOfTheirKinds();
    void nextNumbers_data();
    void nextNumbers();
    void typedNumbers_data();
    void typedNumbers();
    void seriesWalk();
    void seriesOpening_data();
    void seriesOpening();
};

void TstDocumentKind::saveLoadEditDelete()
{
    TestDb t;
    const KindFiles f = kindFiles(t);
    const Entry::DocumentKind kind = receiptKind();
    const QList<QStringList> lines{{"1", "10", "4", "25.00", "first bags"}, {"2", "11", "1.5", "50.00", ""}};

    // A new document: the typed number 1 is the sharing kind's, so it is saved as 2.
    const Entry::SaveResult saved =
        Entry::save(f.connections(), SaveContext::yearTwo(), kind, receipt(0, lines, 175.00), {});
    QVERIFY2(saved.outcome == Entry::Outcome::Saved, qPrintable(saved.refusal.text));
    const qint64 id = saved.written.id;
    QCOMPARE(id, qint64(2));
    QCOMPARE(saved.written.identity.docNo, qint64(2));
    QCOMPARE(rowsText(f.year,
                      "select DocPref, DocNo, DocId, DocDate, Act1Id, Act2Id, DocRmk from SP where SPId = ?",
                      {id}),
             QString("G|2|91|2024-05-10|100|3|Received at the godown"));
    QCOMPARE(
        rowsText(f.year,
                 "select SrNo, PrdId, Qty, Rate, PrdExt3, UnitId from SPDet where SpId = ? order by SrNo",
                 {id}),
        QString("1|10|4|25|first bags|1;2|11|1.5|50||1"));
    // The stock journal and the voucher on the purchase side: the supplier credited, the
    // purchase account debited; both linked to the document.
    QCOMPARE(rowsText(f.year, "select DocPrefix, DocNo, DocId, PartyId from SF1", {}), QString("G|2|91|100"));
    QCOMPARE(rowsText(f.year, "select SrNo, PrdId, Qty, Rate from SF2 order by SrNo", {}),
             QString("1|10|4|25;2|11|1.5|50"));
    QCOMPARE(rowsText(f.year, "select DocNo, DocId, ActId, ActEffect, DocAmt from File1", {}),
             QString("2|91|100|2|175"));
    QCOMPARE(rowsText(f.year, "select coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2", {}),
             QString("|3|1|175"));
    QCOMPARE(rowsText(f.year, "select MdlId, MdlFrTrnId, EngnId from MdlsDefM order by EngnId", {}),
             QString("2|2|1;2|2|2"));

    // Read back as the grid shows it.
    const Entry::Loaded loaded = Entry::load(f.year, kind, id);
    QVERIFY(loaded.header.found);
    QCOMPARE(loaded.header.identity.docNo, qint64(2));
    QCOMPARE(loaded.header.party, kSupplier);
    QCOMPARE(loaded.mainAccount, kPurchaseAccount);
    QCOMPARE(loaded.lines.size(), 2);
    QCOMPARE(loaded.lines[0].join(u'|'), QString("|10|4|25.00|first bags"));
    QCOMPARE(loaded.lines[1].join(u'|'), QString("|11|1.5|50.00|"));

    // An edit with a typed number of 7 keeps the stored number; lines and postings are rewritten.
    Entry::SaveRequest edit = receipt(id, {{"1", "10", "6", "25.00", "more bags"}}, 150.00);
    edit.identity.docNo = 7;
    const Entry::SaveResult edited = Entry::save(f.connections(), SaveContext::yearTwo(), kind, edit, {});
    QVERIFY2(edited.outcome == Entry::Outcome::Saved, qPrintable(edited.refusal.text));
    QCOMPARE(edited.written.identity.docNo, qint64(2));
    QCOMPARE(rowsText(f.year, "select SrNo, PrdId, Qty, PrdExt3 from SPDet where SpId = ?", {id}),
             QString("1|10|6|more bags"));
    QCOMPARE(rowsText(f.year, "select SrNo, PrdId, Qty from SF2", {}), QString("1|10|6"));
    QCOMPARE(rowsText(f.year, "select DocNo, DocAmt from File1", {}), QString("2|150"));
    QCOMPARE(rowsText(f.year, "select coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2", {}),
             QString("|3|1|150"));

    // The delete takes everything the document posted, and leaves the sharing kind's document.
    const Entry::DeleteResult gone = Entry::remove(f.connections(), SaveContext::yearTwo(), kind, id);
    QVERIFY2(gone.deleted, qPrintable(gone.refusal.text));
    QCOMPARE(rowsText(f.year, "select SPId, DocId from SP", {}), QString("1|92"));
    for (const char* table : {"SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "AgA1"})
        QVERIFY2(count(f.year, table) == 0, table);
}

// A family reads the header's row and notes each stored line as it is read; a kind that keeps
// its deleted documents removes what they posted and keeps header and lines under the other kind,
// which the kind's load no longer reads as one of its own.
void TstDocumentKind::loadNotesLinesAndDeleteKeepsUnderAnotherKind()
{
    TestDb t;
    const KindFiles f = kindFiles(t);
    Entry::DocumentKind kind = receiptKind();
    const QList<QStringList> lines{{"1", "10", "4", "25.00", "first bags"}, {"2", "11", "1.5", "50.00", ""}};
    const qint64 id =
        Entry::save(f.connections(), SaveContext::yearTwo(), kind, receipt(0, lines, 175.00), {}).written.id;
    QStringList noted;
    const Entry::Loaded loaded =
        Entry::load(f.year, kind, id, {}, [&noted](const QSqlRecord& line, QStringList& cells) {
            noted << line.value(QStringLiteral("UnitId")).toString();
            cells << QStringLiteral("kept");
        });
    QCOMPARE(loaded.record.value(QStringLiteral("DocRmk")).toString(), QString("Received at the godown"));
    QCOMPARE(loaded.record.value(QStringLiteral("DocNo")).toLongLong(), qint64(2));
    QCOMPARE(noted, QStringList({"1", "1"}));
    QCOMPARE(loaded.lines[1].join(u'|'), QString("|11|1.5|50.00||kept"));

    kind.keptDeletedAs = 93;
    QVERIFY(Entry::remove(f.connections(), SaveContext::yearTwo(), kind, id).deleted);
    QCOMPARE(rowsText(f.year, "select SPId, DocId, DocNo from SP order by SPId", {}),
             QString("1|92|1;2|93|2"));
    QCOMPARE(count(f.year, "SPDet"), 2);
    for (const char* table : {"SF1", "SF2", "File1", "File2", "MdlsDefM", "AgA1"})
        QVERIFY2(count(f.year, table) == 0, table);
    QVERIFY(!Entry::load(f.year, kind, id).header.found);
}

void TstDocumentKind::savedOverDeletedDocumentRefused()
{
    TestDb t;
    const KindFiles f = kindFiles(t);
    const Entry::DocumentKind kind = receiptKind();
    const QList<QStringList> lines{{"1", "10", "2", "10.00", ""}};
    const Entry::SaveResult saved =
        Entry::save(f.connections(), SaveContext::yearTwo(), kind, receipt(0, lines, 20.00), {});
    QCOMPARE(int(saved.outcome), int(Entry::Outcome::Saved));
    QVERIFY(Entry::remove(f.connections(), SaveContext::yearTwo(), kind, saved.written.id).deleted);

    const Entry::SaveResult again = Entry::save(f.connections(), SaveContext::yearTwo(), kind,
                                                receipt(saved.written.id, lines, 20.00), {});
    QCOMPARE(int(again.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(again.refusal.text, QString("Can't save. Somebody else has deleted this record."));
    QCOMPARE(count(f.year, "SP"), 1); // the sharing kind's only
    QCOMPARE(count(f.year, "File1"), 0);
}

// Another PC deleting a product the document names: before the save it refuses the save, naming
// the product; during the save its delete waits for the commit (here, with no waiting allowed, it
// fails busy), so no saved line ever points at a deleted product.
void TstDocumentKind::namedMastersHeldUntilTheCommit()
{
    TestDb t;
    const KindFiles f = kindFiles(t);
    const Entry::DocumentKind kind = receiptKind();
    const QList<QStringList> lines{{"1", "10", "2", "10.00", ""}};
    QSqlDatabase otherPc =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kind-other-pc"));
    otherPc.setDatabaseName(t.path("M1.sdb"));
    QVERIFY(otherPc.open());
    QSqlQuery(otherPc).exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    auto deleteProduct = [&](qint64 id) {
        QSqlQuery q(otherPc);
        q.prepare(QStringLiteral("delete from PrdMst where PrdId = ?"));
        q.addBindValue(id);
        return q.exec();
    };

    Entry::SaveRequest r = receipt(0, lines, 20.00);
    r.references = {
        ReferenceCheck::account(QStringLiteral("party"), QStringLiteral("Sharma Suppliers"), kSupplier),
        ReferenceCheck::product(QStringLiteral("product on line 1"), QStringLiteral("Rice"), 10)};
    bool deletedDuringTheSave = true;
    r.afterAccounts = [&](const Entry::Written&) { deletedDuringTheSave = deleteProduct(10); };
    const Entry::SaveResult saved = Entry::save(f.connections(), SaveContext::yearTwo(), kind, r, {});
    QCOMPARE(int(saved.outcome), int(Entry::Outcome::Saved));
    QVERIFY(!deletedDuringTheSave);
    QCOMPARE(rowsText(f.master, "select count(*) from PrdMst where PrdId = 10", {}), QString("1"));

    // After the commit the lock is gone; the next save of a document naming the product is refused.
    QVERIFY(deleteProduct(10));
    r.afterAccounts = nullptr;
    const Entry::SaveResult refused = Entry::save(f.connections(), SaveContext::yearTwo(), kind, r, {});
    QCOMPARE(int(refused.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(refused.refusal.text,
             QString("Can't save. Somebody else has deleted the product on line 1 'Rice'. "
                     "Please choose another and save again."));
    QCOMPARE(count(f.year, "SP"), 2); // the sharing kind's and the first save's
    otherPc.close();
    otherPc = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("kind-other-pc"));
}

// A figure past the program's range or not finite (a huge quantity times a huge rate) is refused
// before anything is written, naming where it is: a line's quantity or rate, a charge, the family's
// own figure.
void TstDocumentKind::figuresOutOfRangeRefused_data()
{
    QTest::addColumn<QString>("qty");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("footer");
    QTest::addColumn<QString>("where");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("quantity") << "1000000000000000" << 20.0 << 0.0 << "line 1 (1e+15)";
    QTest::newRow("net not finite") << "2" << inf << 0.0 << "the footer (too large)";
    QTest::newRow("family's figure") << "2" << 20.0 << -1e13 << "the footer (-10000000000000)";
}

void TstDocumentKind::figuresOutOfRangeRefused()
{
    QFETCH(QString, qty);
    QFETCH(double, net);
    QFETCH(double, footer);
    QFETCH(QString, where);
    TestDb t;
    const KindFiles f = kindFiles(t);
    Entry::SaveRequest r = receipt(0, {{"1", "10", qty, "10.00", ""}}, net);
    r.figures << AmountRange::Figure{QStringLiteral("the footer"), footer};
    const Entry::SaveResult saved =
        Entry::save(f.connections(), SaveContext::yearTwo(), receiptKind(), r, {});
    QCOMPARE(int(saved.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(saved.refusal.text,
             QString("A figure of %1 is outside what this program can keep: amounts, rates "
                     "and quantities may be at most 999999999999.99. Please correct it; "
                     "nothing was saved.")
                 .arg(where));
    QCOMPARE(count(f.year, "SP"), 1); // the sharing kind's only
    for (const char* table : {"SPDet", "SF1", "SF2", "File1", "File2"})
        QVERIFY2(count(f.year, table) == 0, table);
}

void TstDocumentKind::keyReusedByAnotherDocumentRefused()
{
    TestDb t;
    const KindFiles f = kindFiles(t);
    const Entry::DocumentKind kind = receiptKind();
    const QList<QStringList> lines{{"1", "10", "2", "10.00", ""}};
    const Entry::SaveResult first =
        Entry::save(f.connections(), SaveContext::yearTwo(), kind, receipt(0, lines, 20.00), {});
    const qint64 id = first.written.id;
    // The window loaded the first document; another PC deletes it and saves a new one (G 5),
    // which takes the freed key.
    const StaleEdit::Loaded loaded = StaleEdit::read(f.year, kind.store.staleTables(), id);
    QVERIFY(Entry::remove(f.connections(), SaveContext::yearTwo(), kind, id).deleted);
    Entry::SaveRequest otherReceipt = receipt(0, {{"1", "11", "5", "8.00", ""}}, 40.00);
    otherReceipt.identity.docNo = 5;
    const Entry::SaveResult other =
        Entry::save(f.connections(), SaveContext::yearTwo(), kind, otherReceipt, {});
    QCOMPARE(other.written.id, id);

    // Neither the edit nor the delete of the loaded document touches the other one.
    Entry::SaveRequest edit = receipt(id, lines, 20.00);
    edit.loaded = loaded;
    const Entry::SaveResult refused = Entry::save(f.connections(), SaveContext::yearTwo(), kind, edit, {});
    QCOMPARE(int(refused.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(refused.refusal.text, QString("Can't save. Somebody else has deleted this record."));
    const Entry::DeleteResult kept = Entry::remove(f.connections(), SaveContext::yearTwo(), kind, id, loaded);
    QVERIFY(!kept.deleted);
    QCOMPARE(kept.refusal.text, QString("Can't save. Somebody else has deleted this record."));
    QCOMPARE(rowsText(f.year, "select PrdId, Qty from SPDet where SpId = ?", {id}), QString("11|5"));
    QCOMPARE(rowsText(f.year, "select DocAmt from File1", {}), QString("40"));
}

void TstDocumentKind::kindWithoutPostingLeavesOtherTablesLinks()
{
    TestDb t;
    const KindFiles f = kindFiles(t);
    // A receipt saved as SP key 2, with its vouchers linked under that key.
    const Entry::DocumentKind kind = receiptKind();
    const QList<QStringList> lines{{"1", "10", "2", "10.00", ""}};
    QCOMPARE(
        Entry::save(f.connections(), SaveContext::yearTwo(), kind, receipt(0, lines, 20.00), {}).written.id,
        qint64(2));
    // An order kind (SPOrd, posting nothing) whose document has the same key 2, saved new and
    // then edited.
    Entry::DocumentKind order = receiptKind();
    order.docId = 94;
    order.sharing.clear();
    order.posting = {};
    order.store.header = QStringLiteral("SPOrd");
    order.store.headerKey = QStringLiteral("SPOrdId");
    order.store.lines = QStringLiteral("SPOrdDet");
    order.store.lineKey = QStringLiteral("SpOrdDetId");
    order.store.lineHeaderKey = QStringLiteral("SpOrdId");
    TestData::Year(f.year).order(TestData::Doc(94, "O", 1));
    const Entry::SaveResult saved =
        Entry::save(f.connections(), SaveContext::yearTwo(), order, receipt(0, lines, 20.00), {});
    QCOMPARE(saved.written.id, qint64(2));
    const Entry::SaveResult edited = Entry::save(f.connections(), SaveContext::yearTwo(), order,
                                                 receipt(2, {{"1", "11", "3", "9.00", ""}}, 27.00), {});
    QCOMPARE(int(edited.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(rowsText(f.year, "select PrdId, Qty from SPOrdDet where SpOrdId = 2", {}), QString("11|3"));
    // The receipt's vouchers and links are untouched.
    QCOMPARE(rowsText(f.year, "select DocNo, DocAmt from File1", {}), QString("2|20"));
    QCOMPARE(count(f.year, "SF1"), 1);
    QCOMPARE(count(f.year, "MdlsDefM"), 2);
}

// A picked source another PC removed meanwhile may have left its key to a document of another
// kind, whose LinkId means something else: a bill's names its return, which must stay named.
void TstDocumentKind::sourcesLinkedOnlyOfTheirKinds()
{
    TestDb t;
    const KindFiles f = kindFiles(t);
    TestData::Year(f.year)
        .document(TestData::Doc(10, "C", 1).id(21).date("2024-05-02").party(kSupplier))
        .document(TestData::Doc(7, "B", 1).id(22).date("2024-05-02").party(kSupplier).set("LinkId", 23));
    Entry::linkSources(f.year, {21, 22, 0}, 30, {10, 171});
    QCOMPARE(TestData::rowsText(f.year, "select SPId, LinkId from SP where SPId in (21, 22) order by SPId"),
             QString("21|30;22|23"));
    Entry::linkLineSources(f.year, {{"x", "22"}, {"y", "21"}}, 1, 31, {9});
    QCOMPARE(TestData::rowsText(f.year, "select SPId, LinkId from SP where SPId in (21, 22) order by SPId"),
             QString("21|30;22|23"));
}

void TstDocumentKind::nextNumbers_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<qint64>("next");
    // G 1 (the sharing kind), G 4 (the kind), " g " 6 (the kind, another year does not count),
    // a NULL prefix 3 and an empty one 2, a document of another kind 9.
    QTest::newRow("prefix, shared numbers counted") << "G" << qint64(5);
    QTest::newRow("typed with blanks and in lower case") << " g" << qint64(5);
    QTest::newRow("no prefix: a missing one counts as empty") << "" << qint64(4);
    QTest::newRow("a prefix nobody used") << "Z" << qint64(1);
}

void TstDocumentKind::nextNumbers()
{
    QFETCH(QString, prefix);
    QFETCH(qint64, next);
    TestDb t;
    const KindFiles f = kindFiles(t);
    TestData::Year(f.year)
        .document(TestData::Doc(kKind, "G", 4))
        .document(TestData::Doc(kKind, "", 2))
        .document(TestData::Doc(kKind, "", 3).set("DocPref", QVariant()))
        .document(TestData::Doc(93, "G", 9));
    TestData::Year(f.year, 1, 3).document(TestData::Doc(kKind, " g ", 6));
    QCOMPARE(Entry::nextNumber(f.year, receiptKind(), 1, 2, prefix), next);
}

void TstDocumentKind::typedNumbers_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<int>("state");
    QTest::addColumn<qint64>("key");
    // The kind's G 4 (key 20) and G 5 (key 21, no lines), the sharing kind's G 2 (key 23), another
    // kind's G 9.
    QTest::newRow("a saved document, prefix typed in lower case") << " g " << qint64(4) << 1 << qint64(20);
    QTest::newRow("held by the sharing kind") << "G" << qint64(2) << 2 << qint64(0);
    QTest::newRow("a header without lines is free") << "G" << qint64(5) << 0 << qint64(0);
    QTest::newRow("another kind's number is free") << "G" << qint64(9) << 0 << qint64(0);
    QTest::newRow("another prefix") << "H" << qint64(4) << 0 << qint64(0);
}

void TstDocumentKind::typedNumbers()
{
    QFETCH(QString, prefix);
    QFETCH(qint64, number);
    QFETCH(int, state);
    QFETCH(qint64, key);
    TestDb t;
    const KindFiles f = kindFiles(t);
    TestData::Year(f.year)
        .document(TestData::Doc(kKind, "G", 4).id(20).line(TestData::Line(10, 1)))
        .document(TestData::Doc(kKind, "G", 5).id(21))
        .document(TestData::Doc(93, "G", 9).id(22).line(TestData::Line(10, 1)))
        .document(TestData::Doc(kSharingKind, "G", 2).id(23).line(TestData::Line(11, 1)));
    qint64 found = 0;
    QCOMPARE(int(Entry::numberState(f.year, receiptKind(), 1, 2, prefix, number, &found)), state);
    QCOMPARE(found, key);
}

void TstDocumentKind::seriesWalk()
{
    TestDb t;
    const KindFiles f = kindFiles(t);
    // Entered in the order 30, 31, 33 (numbers 7, 3, 8); 32 is the sharing kind's, 34 of prefix H.
    TestData::Year(f.year)
        .document(TestData::Doc(kKind, "G", 7).id(30).date("2024-05-02"))
        .document(TestData::Doc(kKind, "G", 3).id(31).date("2024-05-04"))
        .document(TestData::Doc(kSharingKind, "G", 5).id(32).date("2024-05-05"))
        .document(TestData::Doc(kKind, "G", 8).id(33).date("2024-05-03"))
        .document(TestData::Doc(kKind, "H", 1).id(34).date("2024-05-01"));
    const Entry::DocumentKind kind = receiptKind();
    QCOMPARE(Entry::latestPrefix(f.year, kind, 1, 2), QStringLiteral("G"));
    const Entry::Series rows = Entry::readSeries(f.year, kind, 1, 2, QStringLiteral("g"));
    QCOMPARE(rows.keys, (QList<qint64>{30, 31, 33}));
    QCOMPARE(rows.numbers, (QList<qint64>{7, 3, 8}));
    QCOMPARE(Entry::readSeries(f.year, kind, 1, 2, QString()).keys, (QList<qint64>{30, 31, 33, 34}));

    // Opened at the number shown (3): one step on; then to the end, where it stays and says so.
    Entry::Series series;
    QStringList walked;
    auto press = [&](Entry::Direction d, qint64 shown) {
        const Entry::Step s = Entry::step(series, d, shown, series.open ? Entry::Series{} : rows);
        walked << QString::number(s.key) + QLatin1Char(':') + s.message;
    };
    press(Entry::Direction::Next, 3);
    press(Entry::Direction::Next, 0);
    press(Entry::Direction::Previous, 0);
    press(Entry::Direction::Previous, 0);
    press(Entry::Direction::Previous, 0);
    QCOMPARE(walked.join(QLatin1Char(';')),
             QStringLiteral("33:;33:Last Bill of the series;31:;30:;30:First Bill of the series"));

    // An empty series opens nothing.
    Entry::Series none;
    const Entry::Step empty = Entry::step(none, Entry::Direction::Next, 0, Entry::Series{});
    QCOMPARE(empty.key, qint64(0));
    QCOMPARE(empty.message, QStringLiteral("No records"));
    QVERIFY(!none.open);
}

void TstDocumentKind::seriesOpening_data()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<bool>("stayAtEnd");
    QTest::addColumn<qint64>("key");
    // The series entered as 30, 31, 33 with the numbers 7, 3, 8.
    QTest::newRow("on from the middle") << true << qint64(3) << true << qint64(33);
    QTest::newRow("back from the middle") << false << qint64(3) << true << qint64(30);
    QTest::newRow("on from the last: stays") << true << qint64(8) << true << qint64(33);
    QTest::newRow("on from the last: to the first") << true << qint64(8) << false << qint64(30);
    QTest::newRow("back from the first: stays") << false << qint64(7) << true << qint64(30);
    QTest::newRow("back from the first: to the first") << false << qint64(7) << false << qint64(30);
    QTest::newRow("a number not in the series") << true << qint64(99) << true << qint64(30);
    QTest::newRow("no number, back") << false << qint64(0) << true << qint64(30);
}

// The first press never says anything: it opens the series at the number shown and moves one step,
// or at an end stays there or goes to the first document, as the window chooses.
void TstDocumentKind::seriesOpening()
{
    QFETCH(bool, next);
    QFETCH(qint64, shown);
    QFETCH(bool, stayAtEnd);
    QFETCH(qint64, key);
    Entry::Series rows;
    rows.keys = {30, 31, 33};
    rows.numbers = {7, 3, 8};
    Entry::Series series;
    const Entry::Step s =
        Entry::step(series, next ? Entry::Direction::Next : Entry::Direction::Previous, shown, rows,
                    stayAtEnd ? Entry::Opening::StayAtEnd : Entry::Opening::WrapToFirst);
    QCOMPARE(s.key, key);
    QCOMPARE(s.message, QString());
    QVERIFY(s.edge == Entry::Step::Edge::None);
    QVERIFY(series.open);
}

ZENTAVO_TEST_GUILESS_MAIN(TstDocumentKind)
#include "tst_documentkind.moc"
