// The purchase save between processes, as two PCs sharing a data folder: a process killed with
// kill -9 in the middle of its saves leaves every purchase whole (lines, stock journal, batch
// movements, voucher with its tax lines, links) or absent, and two processes saving purchases of
// one series at once never store one number twice (a save meeting the other's lock says so and is
// repeated, as the user would). The purchase forms a company may choose (the purchase, its return,
// the purchase by the supplier's bill) do the same through the entry window's save, and PCs adding,
// editing and deleting their vouchers at random lose none and bring none back.
#include "DocumentDelete.h"
#include "DocumentNumbers.h"
#include "ProfileDocuments.h"
#include "PurchaseKind.h"
#include "PurchaseSaveFixture.h"
#include "PurchaseVariants.h"
#include "SaveContext.h"
#include "SaverChild.h"
#include "StaleRuns.h"
#include "TestData.h"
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

// The purchase forms' profiles the runs take in turn: the purchase, its return, the supplier's bill.
Entry::Profile processVariant(int docId)
{
    return docId == 12    ? Purchase::returnProfile()
           : docId == 150 ? Purchase::billProfile()
                          : Purchase::purchaseProfile();
}

// A voucher of the form under the prefix (the bill number of the supplier's bill, whose prefix the
// save makes of it), saved as the form's Save does; the refusal's text, empty when saved.
QString processVariantSave(const PurchaseSaveFiles& f, int docId, const QString& prefix, int lines,
                           qint64 id = 0, const StaleEdit::Loaded& loaded = {})
{
    const Entry::Profile p = processVariant(docId);
    Entry::ProfileDocument doc = ProfileDocuments::document(p, prefix, 1, QDate(2024, 5, 10), kSaveSupplier,
                                                            {lines, 2, kSaveRice, kSaveWheat}, id, loaded);
    if (docId == 150)
        doc.boxValues = {prefix};
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::Connections cn = f.connections();
    const Entry::Context ctx = SaveContext::yearTwo();
    const Entry::SaveResult r = Entry::save(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, doc), {});
    return r.outcome == Entry::Outcome::Saved ? QString() : r.refusal.text;
}

// The books' purchase account, which the forms post to.
void processPurchaseAccount(const QSqlDatabase& master)
{
    if (!db::exists(master, "select 1 from ActMst where ActId = 3"))
        TestData::Masters(master).account(3, "Purchase Account", 7);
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
    void killedVariantSaveLeavesWholeVoucherOrNothing();
    void variantMixedRunsLoseNothing();
    void killedVariantSaverChild();
    void variantOtherPcChild();
};

void TstPurchaseSaveProcess::killedSaveLeavesWholePurchaseOrNothing()
{
    TestDb t;
    purchaseSaveFiles(t, "disc+tax");
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    int lastCount = 0;
    for (int kill = 0; kill < 12; ++kill) {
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

// The purchase forms' vouchers saved in turn by a process killed with kill -9 in the middle of its
// saves: every voucher is whole (lines, stock journal, voucher balanced, links) or absent.
void TstPurchaseSaveProcess::killedVariantSaveLeavesWholeVoucherOrNothing()
{
    TestDb t;
    processPurchaseAccount(purchaseSaveFiles(t, "disc+tax").master);
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    int lastCount = 0;
    for (int kill = 0; kill < 4; ++kill) {
        QProcess* child = SaverChild::start("tst_purchasesaveprocess", "killedVariantSaverChild",
                                            kPurchaseProcessFolder, folder, this);
        QVERIFY2(SaverChild::killWhileSaving(child), "the child did not start saving or did not end");
        delete child;
        const QSqlDatabase year = db::open(t.path("T1_2.sdb"));
        const int vouchers = processCount(year, "SP");
        QVERIFY(vouchers >= lastCount);
        lastCount = vouchers;
        QCOMPARE(processCount(year, "SPDet"), vouchers * kProcessLines);
        QCOMPARE(processCount(year, "SF1"), vouchers);
        QCOMPARE(processCount(year, "SF2"), vouchers * kProcessLines);
        QCOMPARE(processCount(year, "File1"), vouchers);
        QCOMPARE(processCount(year, "MdlsDefM"), 2 * vouchers);
        QCOMPARE(db::scalar(year, "select count(*) from File1 f1 where f1.DocAmt <> (select sum(Amt) from "
                                  "File2 f2 where f2.File1Id = f1.File1Id)")
                     .toInt(),
                 0);
        db::closeAll();
    }
    QVERIFY2(lastCount > 0, "the child never saved");
}

// Four PCs adding, editing and deleting purchases and purchase returns of the forms at random on one
// folder: every voucher made and not deleted is left once, whole; none deleted comes back.
void TstPurchaseSaveProcess::variantMixedRunsLoseNothing()
{
    TestDb t;
    processPurchaseAccount(purchaseSaveFiles(t, "disc+tax").master);
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    const StaleRuns::Outcome o = StaleRuns::run("tst_purchasesaveprocess", "variantOtherPcChild", folder, 4);
    QVERIFY2(o.failure.isEmpty(), qPrintable(o.failure));
    QVERIFY(!o.left.isEmpty() && o.deleted > 0);
    const QSqlDatabase year = db::open(t.path("T1_2.sdb"));
    const QStringList stored = StaleRuns::storedPrefixes(year, StaleEdit::kSalesTables);
    QCOMPARE(int(QSet<QString>(stored.cbegin(), stored.cend()).size()), int(stored.size())); // none twice
    QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()), o.left);
    QCOMPARE(db::scalar(year,
                        "select (select count(*) from SPDet where SpId not in (select SPId from SP)) + "
                        "(select count(*) from MdlsDefM where MdlFrTrnId not in (select SPId from SP)) + "
                        "(select count(*) from File2 where File1Id not in (select File1Id from File1))")
                 .toInt(),
             0);
    db::closeAll();
}

void TstPurchaseSaveProcess::killedVariantSaverChild()
{
    const QString folder = SaverChild::folder(kPurchaseProcessFolder);
    if (folder.isEmpty())
        QSKIP("the child of killedVariantSaveLeavesWholeVoucherOrNothing");
    db::setBusyTimeoutMs(5000);
    const PurchaseSaveFiles f = processFiles(folder);
    for (int n = 0;; ++n) {
        const int docId = QList<int>{8, 12, 150}.at(n % 3);
        processVariantSave(f, docId, QStringLiteral("K%1").arg(n), kProcessLines);
        if (n == 0)
            SaverChild::say("saving");
    }
}

void TstPurchaseSaveProcess::variantOtherPcChild()
{
    const QString folder = StaleRuns::folder();
    if (folder.isEmpty())
        QSKIP("the other PC of variantMixedRunsLoseNothing");
    db::setBusyTimeoutMs(200);
    const PurchaseSaveFiles f = processFiles(folder);
    const auto kindOf = [&](qint64 id) {
        return db::scalar(f.year, "select DocId from SP where SPId = ?", {id}).toInt();
    };
    StaleRuns::Kind kind;
    kind.year = f.year;
    kind.tables = StaleEdit::kSalesTables;
    kind.saveNew = [&](const QString& prefix) {
        return processVariantSave(f, qHash(prefix) % 2 ? 12 : 8, prefix, 2);
    };
    kind.edit = [&](qint64 id, const StaleEdit::Loaded& loaded, int step) {
        const int docId = kindOf(id);
        return processVariantSave(f, docId > 0 ? docId : 8, loaded.prefix, 1 + step % 3, id, loaded);
    };
    kind.remove = [&](qint64 id, const StaleEdit::Loaded& loaded) {
        const Entry::DocumentKind k = Entry::documentKind(processVariant(kindOf(id)));
        return Entry::remove(f.connections(), SaveContext::yearTwo(), k, id, loaded).refusal.text;
    };
    QVERIFY(StaleRuns::mix(kind, 30));
    SaverChild::say("done");
}

ZENTAVO_TEST_GUILESS_MAIN(TstPurchaseSaveProcess)
#include "tst_purchasesaveprocess.moc"
