// Stock vouchers saved by several processes on one data folder, as PCs sharing it: an edit or a
// delete after another PC deleted the voucher (its key taken by a voucher of the other kind) or
// edited it refuses and leaves the other PC's work as it is; a save killed with kill -9 leaves
// every voucher whole or absent; PCs adding, editing and deleting at random lose nothing and bring
// nothing deleted back.
#include "ProcessRounds.h"
#include "SaverChild.h"
#include "StaleRuns.h"
#include "StockFixture.h"
#include "StockVoucherStore.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// Plays several PCs with this one test program: the parent tests have otherPcChild or
// killedSaverChild run as separate processes on the fixture's folder, where they open the same
// year and master files on connections of their own. The children tell the parent how far they are
// through SaverChild::say. Afterwards the parent reads the tables through its own connection and
// compares them with what should be left. One test follows fixed steps, one kills savers in
// mid-work and one mixes random work.
constexpr char kStockProcessesTest[] = "tst_stockvoucherprocesses";
// Given to SaverChild::start by the parent and to SaverChild::folder by the child; both must use
// the same name for the child to find its folder.
constexpr char kStockKilledFolder[] = "ZENTAVO_STOCK_KILLED_DIR";
// Used both for the vouchers the killed child saves and for the check of them, so the two can not
// drift apart.
constexpr int kStockProcessLines = 12;

struct StockProcessFiles
{
    QSqlDatabase year;
    QSqlDatabase master;
    // The third connection is a default-made, invalid QSqlDatabase; these saves and deletes are
    // given only the year and master files.
    Entry::Connections connections() const { return {year, master, QSqlDatabase()}; }
};

StockProcessFiles stockProcessFiles(const QString& folder)
{
    return {db::open(folder + QStringLiteral("/T1_2.sdb")), db::open(folder + QStringLiteral("/M1.sdb"))};
}

Entry::Context stockProcessContext()
{
    Entry::Context c;
    c.companyId = 1;
    c.yearId = 2;
    c.yearFrom = QDate(2023, 4, 1);
    c.yearTo = QDate(2024, 3, 31);
    return c;
}

// A voucher of lines lines, Bolt and Nut by turns, qty of each.
StockVoucherStore::Voucher stockProcessVoucher(const QString& prefix, int lines, int qty)
{
    StockVoucherStore::Voucher v;
    v.identity.prefix = prefix;
    // Each voucher asks for number 1, but the save settles it: the second new voucher with prefix
    // S is stored as S 2, and an edit of it that still says 1 leaves it S 2.
    v.identity.docNo = 1;
    v.identity.date = QDate(2023, 6, 15);
    for (int i = 0; i < lines; ++i) {
        QStringList cells(9);
        // Product and unit change together: Bolt is 1 with unit 901, Nut is 3 with unit 902. Three
        // lines give Bolt, Nut, Bolt.
        const bool bolt = i % 2 == 0;
        cells[StockVoucher::Col::Code] = bolt ? QStringLiteral("B1") : QStringLiteral("N1");
        cells[StockVoucher::Col::Name] = bolt ? QStringLiteral("Bolt") : QStringLiteral("Nut");
        cells[StockVoucher::Col::Qty] = QString::number(qty);
        cells[StockVoucher::Col::Rate] = QStringLiteral("10.00");
        cells[StockVoucher::Col::PrdId] = bolt ? QStringLiteral("1") : QStringLiteral("3");
        cells[StockVoucher::Col::UnitId] = bolt ? QStringLiteral("901") : QStringLiteral("902");
        v.lines << cells;
    }
    return v;
}

Entry::DocumentKind stockProcessKind(const StockProcessFiles& f, int docId)
{
    return StockVoucher::documentKind(StockVoucher::variant(docId), f.master);
}

QString stockProcessSave(const StockProcessFiles& f, int docId, const StockVoucherStore::Voucher& v)
{
    const Entry::SaveResult r =
        StockVoucherStore::save(f.connections(), stockProcessContext(), stockProcessKind(f, docId), v);
    // An empty string means saved; otherwise it is the refusal's text, which the tests can compare
    // directly.
    return r.outcome == Entry::Outcome::Saved ? QString() : r.refusal.text;
}

QString stockProcessRows(const QSqlDatabase& year)
{
    // Headings first, then the quantity of each voucher. After the two saves of editAfterOtherPc
    // this reads "1|S|1|82;2|S|2|82;1|4;2|4": one line of 4 and two lines of 2.
    return TestData::rowsText(year, "select SF1Id, DocPrefix, DocNo, DocId from SF1 order by SF1Id") + u';' +
           TestData::rowsText(year, "select SF1Id, sum(Qty) from SF2 group by SF1Id order by SF1Id");
}

// Vouchers with other than their lines, lines without a voucher, numbers twice in a kind.
QString stockProcessBroken(const QSqlDatabase& year, int lines)
{
    // Adds three counts, none of which can be negative, so "0" means that all three are 0. A
    // number is compared together with its kind and prefix, as in "82S/1", so the same number in
    // another kind is no duplicate. The check holds only where the vouchers all have the same
    // number of lines.
    return TestData::rowsText(
        year,
        QStringLiteral("select (select count(*) from SF1 where (select count(*) from SF2 where "
                       "SF2.SF1Id = SF1.SF1Id) <> %1) + (select count(*) from SF2 where SF1Id not in "
                       "(select SF1Id from SF1)) + (select count(*) - count(distinct DocId || DocPrefix "
                       "|| '/' || DocNo) from SF1)")
            .arg(lines));
}

} // namespace

class TstStockVoucherProcesses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editAfterOtherPc_data();
    void editAfterOtherPc();
    void killedSavesLeaveWholeVouchers();
    void mixedRunsLoseNothing();
    // The other PCs of the tests above; skipped when run on their own.
    void otherPcChild();
    // The parent tests name both children in strings, so renaming one of these slots means
    // changing those strings too.
    void killedSaverChild();
};

void TstStockVoucherProcesses::editAfterOtherPc_data()
{
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<bool>("shown"); // false: the edit's mark is not read
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("left");
    const QString deleted = QString(StaleEdit::kDeletedByOther);
    const QString collision = QString(db::kCollisionMessage);
    // Voucher 1 is untouched, and key 2 now belongs to the excess voucher X 1 with its one line of
    // 12.
    const QString excess = QStringLiteral("1|S|1|82;2|X|1|83;1|4;2|12");
    QTest::newRow("deleted") << QStringList{"delete"} << true << false << deleted << "1|S|1|82;1|4";
    // The deleted voucher had the highest key, so the next new one gets 2 again. An edit that went
    // by the key alone would write over the excess voucher.
    QTest::newRow("deleted, an excess voucher takes the key")
        << QStringList{"delete", "newExcess"} << true << false << deleted << excess;
    // Even without a mark to compare, the edit must notice that key 2 is no longer a shortage
    // voucher.
    QTest::newRow("deleted, an excess voucher takes the key, no mark")
        << QStringList{"delete", "newExcess"} << false << false << deleted << excess;
    QTest::newRow("deleted, an excess voucher takes the key, then deleted here")
        << QStringList{"delete", "newExcess"} << true << true << deleted << excess;
    // The other PC's edit stays: two lines of 8 make 16.
    const QString edited = QStringLiteral("1|S|1|82;2|S|2|82;1|4;2|16");
    QTest::newRow("edited by another PC") << QStringList{"edit"} << true << false << collision << edited;
    QTest::newRow("edited by another PC, then deleted here")
        << QStringList{"edit"} << true << true << collision << edited;
}

void TstStockVoucherProcesses::editAfterOtherPc()
{
    QFETCH(QStringList, others);
    QFETCH(bool, shown);
    QFETCH(bool, remove);
    QFETCH(QString, refusal);
    QFETCH(QString, left);
    StockFixture fixture;
    const StockProcessFiles f{fixture.year, fixture.m};
    // Voucher 1 takes no part in what follows; it is there to show that nothing else is touched.
    QCOMPARE(stockProcessSave(f, 82, stockProcessVoucher("S", 1, 4)), QString()); // S 1, 1 line of 4
    QCOMPARE(stockProcessSave(f, 82, stockProcessVoucher("S", 2, 2)), QString());
    // This PC opens the second voucher (S 2, 2 lines of 2).
    StockVoucherStore::Voucher edit = stockProcessVoucher("S", 3, 9);
    // The fixture starts without stock vouchers, so the second one saved has key 2; the child's
    // actions count on the same key.
    edit.id = 2;
    // The mark has to be read before the other PC acts. Read later, it would describe the changed
    // voucher and the edit would not be stale.
    if (shown)
        edit.loaded = StaleEdit::read(f.year, stockProcessKind(f, 82).store.staleTables(), 2);
    const QString folder = QFileInfo(fixture.t.path("T1_2.sdb")).absolutePath();
    // The actions run one after the other, each to its end. A check that fails in the child
    // returns before "done" is said, so it shows up here as well.
    for (const QString& action : others)
        QCOMPARE(StaleRuns::runOnce(kStockProcessesTest, "otherPcChild", folder, action),
                 QStringLiteral("done"));

    if (remove) {
        const Entry::DeleteResult r = StockVoucherStore::remove(f.connections(), stockProcessContext(),
                                                                stockProcessKind(f, 82), 2, edit.loaded);
        QVERIFY(!r.deleted);
        QCOMPARE(r.refusal.text, refusal);
    } else {
        const QString refused = stockProcessSave(f, 82, edit);
        // A save's refusal is compared only by its beginning, whereas the text of a refused delete
        // must match in full.
        QVERIFY2(refused.startsWith(refusal), qPrintable(refused));
    }
    // Refusing is not enough: the rows must also be just as the other PC left them.
    QCOMPARE(stockProcessRows(f.year), left);
}

void TstStockVoucherProcesses::killedSavesLeaveWholeVouchers()
{
    StockFixture fixture;
    const QString folder = QFileInfo(fixture.t.path("T1_2.sdb")).absolutePath();
    int lastCount = 0;
    for (int kill = 0; kill < ProcessRounds::rounds(8); ++kill) {
        QProcess* child =
            SaverChild::start(kStockProcessesTest, "killedSaverChild", kStockKilledFolder, folder, this);
        QVERIFY2(SaverChild::killWhileSaving(child), "the child did not start saving or did not end");
        // The child belongs to this test object, so without the delete the ended processes would
        // pile up until the object goes.
        delete child;
        // A voucher cut off in mid-save would show as one with other than 12 lines, or as lines
        // without a voucher.
        QCOMPARE(stockProcessBroken(fixture.year, kStockProcessLines), QStringLiteral("0"));
        const int saved = fixture.count(fixture.year, "SF1");
        // Vouchers saved in earlier rounds must survive later kills. The count may stay the same
        // if a child is killed before it has added one.
        QVERIFY(saved >= lastCount);
        lastCount = saved;
    }
    // Without a single voucher saved, the checks above would pass on empty tables.
    QVERIFY2(lastCount > 0, "the child never saved");
}

void TstStockVoucherProcesses::mixedRunsLoseNothing()
{
    StockFixture fixture;
    const QString folder = QFileInfo(fixture.t.path("T1_2.sdb")).absolutePath();
    const StaleRuns::Outcome o = StaleRuns::run(kStockProcessesTest, "otherPcChild", folder, 4);
    QVERIFY2(o.failure.isEmpty(), qPrintable(o.failure));
    // Some vouchers must be left and some deleted, or the comparison below could not show both
    // losses and returns.
    QVERIFY(!o.left.isEmpty() && o.deleted > 0);
    qInfo("%d kept, %d deleted", int(o.left.size()), o.deleted);
    const QStringList stored = StaleRuns::storedPrefixes(
        fixture.year, stockProcessKind({fixture.year, fixture.m}, 82).store.staleTables());
    // Comes before the comparison of sets, which would hide a prefix stored twice.
    QCOMPARE(int(QSet<QString>(stored.cbegin(), stored.cend()).size()), int(stored.size())); // none twice
    // Equal sets rule out both faults: a prefix missing from the file is lost work, and one too
    // many is a deleted voucher come back.
    QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()), o.left);
    // The mixed runs save and edit vouchers of 3 lines, hence 3 here and not kStockProcessLines.
    QCOMPARE(stockProcessBroken(fixture.year, 3), QStringLiteral("0"));
}

void TstStockVoucherProcesses::otherPcChild()
{
    const QString folder = StaleRuns::folder();
    if (folder.isEmpty())
        QSKIP("the other PC of the tests of this class");
    const QString action = StaleRuns::action();
    // In the mix a locked file is waited for only briefly, 200 ms; the single actions get 5
    // seconds, as the parent counts on each of them succeeding.
    db::setBusyTimeoutMs(action == QLatin1String("mix") ? 200 : 5000);
    const StockProcessFiles f = stockProcessFiles(folder);
    const Entry::DocumentKind shortage = stockProcessKind(f, 82);
    const StaleEdit::Tables tables = shortage.store.staleTables();
    if (action == QLatin1String("mix")) {
        StaleRuns::Kind kind;
        kind.year = f.year;
        kind.tables = tables;
        // The prefix is what tells the vouchers apart afterwards, so it is stored just as the mix
        // hands it over.
        kind.saveNew = [&](const QString& prefix) {
            return stockProcessSave(f, 82, stockProcessVoucher(prefix, 3, 1));
        };
        kind.edit = [&](qint64 id, const StaleEdit::Loaded& loaded, int step) {
            // An edit keeps the prefix and the 3 lines and changes only the quantity, from 1 to 9:
            // step 10 gives 2.
            StockVoucherStore::Voucher v = stockProcessVoucher(loaded.prefix, 3, 1 + step % 9);
            v.id = id;
            v.loaded = loaded;
            return stockProcessSave(f, 82, v);
        };
        kind.remove = [&](qint64 id, const StaleEdit::Loaded& loaded) {
            return StockVoucherStore::remove(f.connections(), stockProcessContext(), shortage, id, loaded)
                .refusal.text;
        };
        QVERIFY(StaleRuns::mix(kind, 60));
    } else if (action == QLatin1String("delete")) {
        // The mark is read just before the delete, so this PC's own work is not stale and must
        // succeed.
        const Entry::DeleteResult r = StockVoucherStore::remove(
            f.connections(), stockProcessContext(), shortage, 2, StaleEdit::read(f.year, tables, 2));
        QVERIFY2(r.deleted, qPrintable(r.refusal.text));
    } else if (action == QLatin1String("newExcess")) {
        // One line of 12, the "2|12" that the parent expects to find.
        QCOMPARE(stockProcessSave(f, 83, stockProcessVoucher("X", 1, 12)), QString());
    } else if (action == QLatin1String("edit")) {
        // Same prefix and number of lines as before with quantity 8, so the voucher's total goes
        // from 4 to 16.
        StockVoucherStore::Voucher v = stockProcessVoucher("S", 2, 8);
        v.id = 2;
        v.loaded = StaleEdit::read(f.year, tables, 2);
        QCOMPARE(stockProcessSave(f, 82, v), QString());
    }
    SaverChild::say("done");
}

void TstStockVoucherProcesses::killedSaverChild()
{
    const QString folder = SaverChild::folder(kStockKilledFolder);
    if (folder.isEmpty())
        QSKIP("the child of killedSavesLeaveWholeVouchers");
    db::setBusyTimeoutMs(5000);
    const StockProcessFiles f = stockProcessFiles(folder);
    // Has no end of its own: the process runs until the parent kills it.
    for (int n = 0;; ++n) {
        // Shortage and excess take turns, with quantities from 1 to 5. The result is not looked
        // at, so a refused save just leads on to the next one.
        stockProcessSave(f, 82 + n % 2,
                         stockProcessVoucher(QStringLiteral("K"), kStockProcessLines, 1 + n % 5));
        // Said only after the first save has returned, so a kill that waits for this word falls
        // among the later saves.
        if (n == 0)
            SaverChild::say("saving");
    }
}

ZENTAVO_TEST_GUILESS_MAIN(TstStockVoucherProcesses)
#include "tst_stockvoucherprocesses.moc"
