// The purchase save between processes, as two PCs sharing a data folder: a process killed with
// kill -9 in the middle of its saves leaves every purchase whole (lines, stock journal, batch
// movements, voucher with its tax lines, links) or absent, and two processes saving purchases of
// one series at once never store one number twice (a save meeting the other's lock says so and is
// repeated, as the user would).
#include "DocumentNumbers.h"
#include "ProcessRounds.h"
#include "PurchaseKind.h"
#include "PurchaseSaveFixture.h"
#include "SaverChild.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace PurchaseSaveFixture;

namespace {

constexpr char kPurchaseProcessFolder[] = "ZENTAVO_PURCHASE_SAVE_DIR";
constexpr int kProcessLines = 12;
constexpr int kPurchasesPerRacer = 10;

// A purchase of many lines, so that a kill lands inside a save: every line in a batch, the lines'
// tax in two classes, each on its own account.
PurchaseSave::Document processPurchase()
{
    PurchaseSave::Document doc = manyLinePurchase(
        kProcessLines, [](int i) { return purchaseSaveLine(i, i % 2 ? kSaveRice : kSaveWheat, i, 10); });
    double net = 0;
    for (int i = 1; i <= kProcessLines; ++i)
        net += i * 10 + 1;
    doc.footer.net = net;
    return doc;
}

PurchaseSaveFiles processFiles(const QString& folder)
{
    PurchaseSaveFiles f;
    f.master = db::open(folder + "/M1.sdb");
    f.settings = db::open(folder + "/X1.sdb");
    f.year = db::open(folder + "/T1_2.sdb");
    return f;
}

int processCount(const QSqlDatabase& year, const char* table)
{
    return purchaseSaveCount(year, table);
}

} // namespace

class TstPurchaseSaveProcess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedSaveLeavesWholePurchaseOrNothing();
    void twoProcessesNeverShareANumber();
    // The children of the two tests above; skipped when run on their own.
    void killedSaverChild();
    void racingSaverChild();
};

void TstPurchaseSaveProcess::killedSaveLeavesWholePurchaseOrNothing()
{
    TestDb t;
    purchaseSaveFiles(t, "disc+tax");
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    int lastCount = 0;
    for (int kill = 0; kill < ProcessRounds::rounds(12); ++kill) {
        QProcess* child = SaverChild::start("tst_purchasesaveprocess", "killedSaverChild",
                                            kPurchaseProcessFolder, folder, this);
        QVERIFY2(SaverChild::killWhileSaving(child), "the child did not start saving or did not end");
        delete child;

        const QSqlDatabase year = db::open(t.path("T1_2.sdb"));
        const int purchases = processCount(year, "SP");
        QVERIFY(purchases >= lastCount);
        lastCount = purchases;
        // Every purchase has all its lines, stock lines and batch movements, its voucher of the
        // purchase line and two tax lines, and both links.
        QCOMPARE(processCount(year, "SPDet"), purchases * kProcessLines);
        QCOMPARE(processCount(year, "SF1"), purchases);
        QCOMPARE(processCount(year, "SF2"), purchases * kProcessLines);
        QCOMPARE(processCount(year, "PrdEntDet"), purchases * kProcessLines);
        QCOMPARE(processCount(year, "File1"), purchases);
        QCOMPARE(processCount(year, "File2"), purchases * 3);
        QCOMPARE(processCount(year, "MdlsDefM"), 2 * purchases);
        QCOMPARE(db::scalar(
                     year, "select count(*) from (select SpId from SPDet group by SpId having count(*) <> ?)",
                     {kProcessLines})
                     .toInt(),
                 0);
        QCOMPARE(db::scalar(year, "select count(*) from File1 f1 where f1.DocAmt <> (select sum(Amt) from "
                                  "File2 f2 where f2.File1Id = f1.File1Id)")
                     .toInt(),
                 0);
        db::closeAll();
    }
    QVERIFY2(lastCount > 0, "the child never saved");
}

void TstPurchaseSaveProcess::twoProcessesNeverShareANumber()
{
    TestDb t;
    purchaseSaveFiles(t, "disc+tax");
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    QProcess* a = SaverChild::start("tst_purchasesaveprocess", "racingSaverChild", kPurchaseProcessFolder,
                                    folder, this);
    QProcess* b = SaverChild::start("tst_purchasesaveprocess", "racingSaverChild", kPurchaseProcessFolder,
                                    folder, this);
    QVERIFY(a->waitForFinished(120000));
    QVERIFY(b->waitForFinished(120000));
    const QString said = QString::fromLatin1(a->readAllStandardOutput() + b->readAllStandardOutput());
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);
    QCOMPARE(said.count(QStringLiteral("saved 10")), 2);

    const QSqlDatabase year = db::open(t.path("T1_2.sdb"));
    QCOMPARE(processCount(year, "SP"), 2 * kPurchasesPerRacer);
    QCOMPARE(db::scalar(year, "select count(distinct DocNo) from SP").toInt(), 2 * kPurchasesPerRacer);
    QCOMPARE(db::scalar(year, "select max(DocNo) from SP").toInt(), 2 * kPurchasesPerRacer);
    QCOMPARE(db::scalar(year, "select count(distinct DocNo) from File1").toInt(), 2 * kPurchasesPerRacer);
    QCOMPARE(processCount(year, "SPDet"), 2 * kPurchasesPerRacer * kProcessLines);
}

void TstPurchaseSaveProcess::killedSaverChild()
{
    const QString folder = SaverChild::folder(kPurchaseProcessFolder);
    if (folder.isEmpty())
        QSKIP("the child of killedSaveLeavesWholePurchaseOrNothing");
    db::setBusyTimeoutMs(5000);
    const PurchaseSaveFiles f = processFiles(folder);
    for (int n = 0;; ++n) {
        PurchaseSave::Document doc = processPurchase();
        doc.header.docNo = 1;
        purchaseSaveRun(f, doc);
        if (n == 0)
            SaverChild::say("saving");
    }
}

void TstPurchaseSaveProcess::racingSaverChild()
{
    const QString folder = SaverChild::folder(kPurchaseProcessFolder);
    if (folder.isEmpty())
        QSKIP("the child of twoProcessesNeverShareANumber");
    const PurchaseSaveFiles f = processFiles(folder);
    const Entry::DocumentKind kind = Purchase::documentKind(Purchase::kPurchase);
    // As a window does: the next number read before the save, typed into the purchase.
    QVERIFY(SaverChild::race(kPurchasesPerRacer, [&] {
        PurchaseSave::Document doc = processPurchase();
        doc.header.docNo = Entry::nextNumber(f.year, kind, 1, 2, QStringLiteral("PB"));
        const PurchaseSave::Result r = PurchaseSave::save(f.connections(), doc, purchaseSaveContext(), {});
        return r.outcome == PurchaseSave::Outcome::Saved ? QString() : r.refusal.text;
    }));
}

ZENTAVO_TEST_GUILESS_MAIN(TstPurchaseSaveProcess)
#include "tst_purchasesaveprocess.moc"
