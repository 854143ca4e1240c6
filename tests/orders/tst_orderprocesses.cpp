// Sales and purchase orders saved by several processes on one data folder, as PCs sharing it: an
// edit or a delete after another PC deleted the order (its key taken by an order of the other
// kind) or edited it refuses and leaves the other PC's work as it is; a save killed with kill -9
// leaves every order whole or absent; PCs adding, editing and deleting at random lose nothing and
// bring nothing deleted back.
#include "ChallanFixture.h"
#include "OrderStore.h"
#include "ProcessRounds.h"
#include "SaverChild.h"
#include "StaleRuns.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace ChallanFixture;

namespace {

// Goes with a slot's name to the helpers that start a child process, so it has to match the name
// of this test program.
constexpr char kOrderProcessesTest[] = "tst_orderprocesses";
// The parent hands the folder over under this name and killedSaverChild reads it back under the
// same one. An empty answer tells the child slot that it was not started by the parent.
constexpr char kOrderKilledFolder[] = "ZENTAVO_ORDER_KILLED_DIR";
constexpr int kOrderKilledRounds = 4; // the three lines over again: 12 lines an order

// Opens the files that the parent's fixture made, under the same names, so that a child works
// through connections of its own as another PC would.
Files orderProcessFiles(const QString& folder)
{
    Files f;
    f.year = db::open(folder + QStringLiteral("/T1_2.sdb"));
    f.master = db::open(folder + QStringLiteral("/M1.sdb"));
    return f;
}

Entry::Context orderProcessContext()
{
    Entry::Context c = context();
    c.userId = -1; // the superuser
    return c;
}

OrderStore::Order orderProcessOrder(int docId, const QString& prefix, qint64 number,
                                    const QList<LineFigures>& lines)
{
    OrderStore::Order o = challan(docId, prefix, number, lines);
    o.partyId = docId == Orders::kPurchaseOrder ? kSupplier : kCustomer;
    o.gross = o.net;
    return o;
}

// Gives an empty string for a saved order and the refusal's text otherwise, which lets callers
// check success and message in one comparison.
QString orderProcessSave(const Files& f, int docId, const OrderStore::Order& o)
{
    const Entry::SaveResult r =
        OrderStore::save(f.connections(), orderProcessContext(), Orders::documentKind(docId), o);
    return r.outcome == Entry::Outcome::Saved ? QString() : r.refusal.text;
}

// Headers come first, then the quantity of each order: "1|S|1|3;1|6.5" is sales order S 1 with key
// 1 and 2 + 1.5 + 3 = 6.5 pieces. An order that has no lines is missing from the second part.
QString orderProcessRows(const QSqlDatabase& year)
{
    return TestData::rowsText(year, "select SPOrdId, DocPref, DocNo, DocId from SPOrd order by SPOrdId") +
           u';' +
           TestData::rowsText(year,
                              "select SPOrdId, sum(Qty) from SPOrdDet group by SPOrdId order by SPOrdId");
}

// Orders without lines (or, given lines, with other than lines), lines without an order, numbers
// twice in a kind.
QString orderProcessBroken(const QSqlDatabase& year, int lines)
{
    // Counts the lines of the header row at hand. It is completed below to " <> 12" when 12 lines
    // are expected, or to " = 0" when just the presence of lines matters.
    const QString count = QStringLiteral("(select count(*) from SPOrdDet d where d.SPOrdId = SPOrd.SPOrdId)");
    // The three counts are added up, so "0" means that none of the faults occurs, while another
    // number does not tell which one it was.
    return TestData::rowsText(
        year, QStringLiteral("select (select count(*) from SPOrd where %1) + (select count(*) from SPOrdDet "
                             "where SPOrdId not in (select SPOrdId from SPOrd)) + (select count(*) - "
                             "count(distinct DocId || DocPref || '/' || DocNo) from SPOrd)")
                  .arg(count + (lines > 0 ? QStringLiteral(" <> ") + QString::number(lines)
                                          : QStringLiteral(" = 0"))));
}

} // namespace

// The parent slots prepare a data folder and start this same program again as the other PCs,
// naming one of the two child slots. A child finds its folder through the helper that started it,
// opens the files itself and reports by a spoken word. What the parent then checks is the database
// the processes left behind, not what they said about their saves.
class TstOrderProcesses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void editAfterOtherPc_data();
    void editAfterOtherPc();
    void killedSavesLeaveWholeOrders();
    void mixedRunsLoseNothing();
    // The other PCs of the tests above; skipped when run on their own.
    void otherPcChild();
    void killedSaverChild();
};

void TstOrderProcesses::editAfterOtherPc_data()
{
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<bool>("shown"); // false: the edit's mark is not read
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("left");
    const QString deleted = QString(StaleEdit::kDeletedByOther);
    const QString collision = QString(db::kCollisionMessage);
    // The purchase order X 1 has got key 2, the one set free by the delete, and holds Nut and
    // Washer: 1.5 + 3 = 4.5.
    const QString purchase = QStringLiteral("1|S|1|3;2|X|1|4;1|6.5;2|4.5");
    QTest::newRow("deleted") << QStringList{"delete"} << true << false << deleted << "1|S|1|3;1|6.5";
    QTest::newRow("deleted, a purchase order takes the key")
        << QStringList{"delete", "newPurchase"} << true << false << deleted << purchase;
    // Without the mark the edit knows no more than key 2, which exists again, so the refusal has
    // to come from the order's kind or identity and not from a missing row.
    QTest::newRow("deleted, a purchase order takes the key, no mark")
        << QStringList{"delete", "newPurchase"} << false << false << deleted << purchase;
    QTest::newRow("deleted, a purchase order takes the key, then deleted here")
        << QStringList{"delete", "newPurchase"} << true << true << deleted << purchase;
    const QString edited = QStringLiteral("1|S|1|3;2|S|2|3;1|6.5;2|6.5");
    QTest::newRow("edited by another PC") << QStringList{"edit"} << true << false << collision << edited;
    QTest::newRow("edited by another PC, then deleted here")
        << QStringList{"edit"} << true << true << collision << edited;
}

void TstOrderProcesses::editAfterOtherPc()
{
    QFETCH(QStringList, others);
    QFETCH(bool, shown);
    QFETCH(bool, remove);
    QFETCH(QString, refusal);
    QFETCH(QString, left);
    TestDb t;
    const Files f = make(t);
    const int so = Orders::kSalesOrder;
    QCOMPARE(orderProcessSave(f, so, orderProcessOrder(so, "S", 1, threeLines())), QString());
    // This order gets the highest key, 2. Once it is deleted the next order saved takes 2 again,
    // which is what the purchase order rows depend on.
    QCOMPARE(orderProcessSave(f, so, orderProcessOrder(so, "S", 2, threeLines().mid(0, 1))), QString());
    // This PC opens the second order (S 2, Bolt 2).
    OrderStore::Order edit = orderProcessOrder(so, "S", 2, threeLines().mid(2));
    edit.id = 2;
    // The mark has to be read before the other PCs run; read afterwards it would describe their
    // work and the edit would not be stale.
    if (shown)
        edit.loaded = StaleEdit::read(f.year, StaleEdit::kOrderTables, 2);
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    // Each child is run to its end before the next one starts, so "newPurchase" finds the key
    // already free.
    for (const QString& action : others)
        QCOMPARE(StaleRuns::runOnce(kOrderProcessesTest, "otherPcChild", folder, action),
                 QStringLiteral("done"));

    if (remove) {
        const Entry::DeleteResult r = OrderStore::remove(f.connections(), orderProcessContext(),
                                                         Orders::documentKind(so), 2, edit.loaded);
        QVERIFY(!r.deleted);
        // Only the start is compared, since a message may go on after the fixed text, as the
        // collision message does with an Id.
        QVERIFY2(r.refusal.text.startsWith(refusal), qPrintable(r.refusal.text));
    } else {
        const QString refused = orderProcessSave(f, so, edit);
        QVERIFY2(refused.startsWith(refusal), qPrintable(refused));
    }
    QCOMPARE(orderProcessRows(f.year), left);
}

// The rounds share one database, so orders pile up from kill to kill. After each kill every order
// must have its 3 x 4 = 12 lines, and the number of orders may not fall, which would mean that a
// finished save was lost.
void TstOrderProcesses::killedSavesLeaveWholeOrders()
{
    TestDb t;
    const Files f = make(t);
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    int lastCount = 0;
    for (int kill = 0; kill < ProcessRounds::rounds(8); ++kill) {
        QProcess* child =
            SaverChild::start(kOrderProcessesTest, "killedSaverChild", kOrderKilledFolder, folder, this);
        QVERIFY2(SaverChild::killWhileSaving(child), "the child did not start saving or did not end");
        delete child;
        QCOMPARE(orderProcessBroken(f.year, 3 * kOrderKilledRounds), QStringLiteral("0"));
        const int saved = db::scalar(f.year, "select count(*) from SPOrd").toInt();
        QVERIFY(saved >= lastCount);
        lastCount = saved;
    }
    QVERIFY2(lastCount > 0, "the child never saved");
}

void TstOrderProcesses::mixedRunsLoseNothing()
{
    TestDb t;
    const Files f = make(t);
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    const StaleRuns::Outcome o = StaleRuns::run(kOrderProcessesTest, "otherPcChild", folder, 4);
    QVERIFY2(o.failure.isEmpty(), qPrintable(o.failure));
    // Without this a run in which nothing was kept or nothing deleted would pass the comparisons
    // below while proving little.
    QVERIFY(!o.left.isEmpty() && o.deleted > 0);
    qInfo("%d kept, %d deleted", int(o.left.size()), o.deleted);
    const QStringList stored = StaleRuns::storedPrefixes(f.year, StaleEdit::kOrderTables);
    // Sizes are compared first because the set comparison below would hide a prefix that is stored
    // twice.
    QCOMPARE(int(QSet<QString>(stored.cbegin(), stored.cend()).size()), int(stored.size())); // none twice
    QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()), o.left);
    // The edits leave orders of one to three lines, so no fixed count can be asked for, just that
    // no order is without lines.
    QCOMPARE(orderProcessBroken(f.year, 0), QStringLiteral("0"));
}

void TstOrderProcesses::otherPcChild()
{
    const QString folder = StaleRuns::folder();
    if (folder.isEmpty())
        QSKIP("the other PC of the tests of this class");
    const QString action = StaleRuns::action();
    // The mixed runs wait briefly, so PCs that meet can be refused and not just queued. The single
    // actions have to succeed and may wait longer.
    db::setBusyTimeoutMs(action == QLatin1String("mix") ? 200 : 5000);
    const Files f = orderProcessFiles(folder);
    const int so = Orders::kSalesOrder;
    if (action == QLatin1String("mix")) {
        StaleRuns::Kind kind;
        kind.year = f.year;
        kind.tables = StaleEdit::kOrderTables;
        kind.saveNew = [&](const QString& prefix) {
            return orderProcessSave(f, so, orderProcessOrder(so, prefix, 1, threeLines()));
        };
        // Step 0, 1, 2 writes one, two, three lines and then starts over, so successive edits
        // change the size of the order. Prefix and number are those read with the mark.
        kind.edit = [&](qint64 id, const StaleEdit::Loaded& loaded, int step) {
            OrderStore::Order o =
                orderProcessOrder(so, loaded.prefix, loaded.number, threeLines().mid(0, 1 + step % 3));
            o.id = id;
            o.loaded = loaded;
            return orderProcessSave(f, so, o);
        };
        kind.remove = [&](qint64 id, const StaleEdit::Loaded& loaded) {
            return OrderStore::remove(f.connections(), orderProcessContext(), Orders::documentKind(so), id,
                                      loaded)
                .refusal.text;
        };
        QVERIFY(StaleRuns::mix(kind, 60));
    } else if (action == QLatin1String("delete")) {
        const Entry::DeleteResult r =
            OrderStore::remove(f.connections(), orderProcessContext(), Orders::documentKind(so), 2,
                               StaleEdit::read(f.year, StaleEdit::kOrderTables, 2));
        QVERIFY2(r.deleted, qPrintable(r.refusal.text));
    } else if (action == QLatin1String("newPurchase")) {
        const int po = Orders::kPurchaseOrder;
        QCOMPARE(orderProcessSave(f, po, orderProcessOrder(po, "X", 1, threeLines().mid(1))), QString());
    } else if (action == QLatin1String("edit")) {
        // Replaces the single line of order 2 by three, which takes its quantity from 2 to 6.5 in
        // the expected rows.
        OrderStore::Order o = orderProcessOrder(so, "S", 2, threeLines());
        o.id = 2;
        o.loaded = StaleEdit::read(f.year, StaleEdit::kOrderTables, 2);
        QCOMPARE(orderProcessSave(f, so, o), QString());
    }
    // Reached only when no check above has returned early, so the parent's comparison with "done"
    // also covers the child's own checks.
    SaverChild::say("done");
}

void TstOrderProcesses::killedSaverChild()
{
    const QString folder = SaverChild::folder(kOrderKilledFolder);
    if (folder.isEmpty())
        QSKIP("the child of killedSavesLeaveWholeOrders");
    db::setBusyTimeoutMs(5000);
    const Files f = orderProcessFiles(folder);
    QList<LineFigures> lines;
    for (int i = 0; i < kOrderKilledRounds; ++i)
        lines << threeLines();
    // There is no way out of this loop but the parent's kill. The kinds alternate, and each takes
    // the next number of its own kind.
    for (int n = 0;; ++n) {
        const int docId = n % 2 ? Orders::kPurchaseOrder : Orders::kSalesOrder;
        const qint64 number =
            db::scalar(f.year, "select coalesce(max(DocNo), 0) + 1 from SPOrd where DocId = ?", {docId})
                .toLongLong();
        orderProcessSave(f, docId, orderProcessOrder(docId, QStringLiteral("K"), number, lines));
        // Spoken after the first save has come back, so that the kill falls on a child that is
        // already in its run of saves.
        if (n == 0)
            SaverChild::say("saving");
    }
}

ZENTAVO_TEST_GUILESS_MAIN(TstOrderProcesses)
#include "tst_orderprocesses.moc"
