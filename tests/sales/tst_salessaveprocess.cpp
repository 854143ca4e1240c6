// The sales save between processes, as two PCs sharing a data folder: a process killed in the middle
// of its saves leaves every bill whole or absent, and two processes saving bills of one series at
// once never give one number twice (a save that meets the other's lock says so and may be repeated).
#include "DocumentNumbers.h"
#include "SalesBillProfileFixture.h"
#include "SalesKind.h"
#include "SalesSaveFixture.h"
#include "SalesSaveStore.h"
#include "SaverChild.h"
#include "StaleRuns.h"
#include "TestData.h"
#include "TestMain.h"
#include "TwoInOneProfiles.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <functional>

using namespace SalesSaveFixture;

namespace {

constexpr char kFolderVariable[] = "ZENTAVO_SALES_SAVE_DIR";
constexpr int kLinesPerBill = 12;
constexpr int kBillsPerRacer = 15;
constexpr int kReturnLines = 3;

// Pairs whose bill names a return that is not there, whose return no bill names (or two), rows of a pair
// without their header, vouchers without their document or not balanced, links without their document.
QString brokenPairs(const QSqlDatabase& year)
{
    return TestData::rowsText(
        year,
        "select (select count(*) from SP b where b.DocId = 7 and b.LinkId <> 0 and not exists (select 1 from "
        "SP r where r.SPId = "
        "b.LinkId and r.DocId = 11)) + (select count(*) from SP r where r.DocId = 11 and (select count(*) "
        "from SP b where b.LinkId = r.SPId and b.DocId = 7) <> 1) + (select count(*) from SPDet where SpId "
        "not in (select SPId from SP)) + (select count(*) from MdlsDefM where MdlFrTrnId not in (select SPId "
        "from SP)) + (select count(*) from File1 where File1Id not in (select EngnFrTrnId from MdlsDefM "
        "where "
        "EngnId = 1)) + (select count(*) from SF1 where SF1Id not in (select EngnFrTrnId from MdlsDefM where "
        "EngnId = 2)) + (select count(*) from File2 where File1Id not in (select File1Id from File1)) + "
        "(select count(*) from SF2 where SF1Id not in (select SF1Id from SF1)) + (select count(*) from File1 "
        "f1 where f1.DocAmt <> (select sum(Amt) from File2 f2 where f2.File1Id = f1.File1Id))");
}

// A pair of the two-in-one form under the prefix: its bill of lines lines, its return of
// returnLines (none: an edit drops a saved return).
QString savePairOf(const Files& f, const QString& prefix, int lines, int returnLines, qint64 id = 0,
                   const StaleEdit::Loaded& loaded = {})
{
    const Entry::Profile p = Sales::twoInOneProfile(Sales::TwoInOne::Full);
    qint64 returnId = 0;
    StaleEdit::Loaded returnLoaded;
    if (id > 0) {
        returnId = db::scalar(f.year,
                              "select r.SPId from SP b join SP r on r.SPId = b.LinkId where b.SPId = ? "
                              "and r.DocId = 11",
                              {id})
                       .toLongLong();
        if (returnId > 0)
            returnLoaded = StaleEdit::read(f.year, StaleEdit::kSalesTables, returnId);
    }
    const Entry::PairResult r = SalesBillProfileFixture::savePair(
        f, SalesBillProfileFixture::document(p, prefix, 1, lines, 2, id, loaded),
        SalesBillProfileFixture::document(*p.attached, prefix, 1, returnLines, 1, returnId, returnLoaded));
    return r.outcome == Entry::Outcome::Saved ? QString() : r.refusal.text;
}

// A bill of many lines, so that a kill lands inside a save.
SalesSave::Document processBill()
{
    SalesSave::Document doc = invoice();
    for (int i = 1; i <= kLinesPerBill; ++i)
        doc.lines << line(i, i % 2 ? kProduct : kOtherProduct, i, 10);
    double gross = 0;
    for (int i = 1; i <= kLinesPerBill; ++i)
        gross += i * 10;
    doc.footer.gross = gross;
    doc.footer.net = gross;
    return doc;
}

Files processFiles(const QString& folder)
{
    Files f;
    f.master = db::open(folder + "/M1.sdb");
    f.settings = db::open(folder + "/X1.sdb");
    f.year = db::open(folder + "/T1_2.sdb");
    return f;
}

QProcess* startChild(const QString& folder, const char* slot, QObject* parent)
{
    return SaverChild::start("tst_salessaveprocess", slot, kFolderVariable, folder, parent);
}

// A child saving into a fresh year folder (`slot`) killed `kills` times in the middle of its
// saves. After each kill, `whole` checks that the year holds whole documents only (a failure
// recorded) and counts them; that count never falls, and the child saved at least once.
void killedSaves(QObject* parent, const char* slot, int kills,
                 const std::function<void(const QSqlDatabase& year, int& saved)>& whole)
{
    TestDb t;
    make(t);
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    int lastCount = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess* child = startChild(folder, slot, parent);
        QVERIFY2(SaverChild::killWhileSaving(child), "the child did not start saving or did not end");
        delete child;

        const QSqlDatabase year = db::open(t.path("T1_2.sdb"));
        int saved = 0;
        whole(year, saved);
        db::closeAll();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(saved >= lastCount);
        lastCount = saved;
    }
    QVERIFY2(lastCount > 0, "the child never saved");
}

} // namespace

class TstSalesSaveProcess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedSaveLeavesWholeBillOrNothing();
    void twoProcessesNeverShareANumber();
    void killedProfileSaveLeavesWholeBillOrNothing();
    void killedPairSaveLeavesWholePairs();
    void pairsMixedRunsLoseNothing();
    void pairEditAfterReplace();
    // The children of the tests above; skipped when run on their own.
    void killedSaverChild();
    void killedProfileSaverChild();
    void racingSaverChild();
    void killedPairSaverChild();
    void pairsOtherPcChild();
};

void TstSalesSaveProcess::killedSaveLeavesWholeBillOrNothing()
{
    killedSaves(this, "killedSaverChild", 20, [](const QSqlDatabase& year, int& bills) {
        bills = count(year, "SP");
        // Every bill has all its lines, its stock journal, its voucher and both links.
        QCOMPARE(count(year, "SPDet"), bills * kLinesPerBill);
        QCOMPARE(count(year, "SF2"), bills * kLinesPerBill);
        QCOMPARE(count(year, "SF1"), bills);
        QCOMPARE(count(year, "File1"), bills);
        QCOMPARE(count(year, "MdlsDefM"), 2 * bills);
        QCOMPARE(db::scalar(
                     year, "select count(*) from (select SpId from SPDet group by SpId having count(*) <> ?)",
                     {kLinesPerBill})
                     .toInt(),
                 0);
    });
}

void TstSalesSaveProcess::twoProcessesNeverShareANumber()
{
    TestDb t;
    make(t);
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    QProcess* a = startChild(folder, "racingSaverChild", this);
    QProcess* b = startChild(folder, "racingSaverChild", this);
    QVERIFY(a->waitForFinished(120000));
    QVERIFY(b->waitForFinished(120000));
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);
    const QString outA = QString::fromLatin1(a->readAllStandardOutput());
    const QString outB = QString::fromLatin1(b->readAllStandardOutput());
    QVERIFY2(outA.contains("saved") && outB.contains("saved"), qPrintable(outA + outB));

    const QSqlDatabase year = db::open(t.path("T1_2.sdb"));
    QCOMPARE(count(year, "SP"), 2 * kBillsPerRacer);
    QCOMPARE(db::scalar(year, "select count(distinct DocNo) from SP").toInt(), 2 * kBillsPerRacer);
    QCOMPARE(db::scalar(year, "select max(DocNo) from SP").toInt(), 2 * kBillsPerRacer);
    QCOMPARE(count(year, "SPDet"), 2 * kBillsPerRacer * kLinesPerBill);
}

// The sales bill form's profile saves as the main window does: a kill -9 in the middle of its saves
// leaves every bill whole (lines, stock journal, voucher, links) or absent.
void TstSalesSaveProcess::killedProfileSaveLeavesWholeBillOrNothing()
{
    killedSaves(this, "killedProfileSaverChild", 12, [](const QSqlDatabase& year, int& bills) {
        bills = count(year, "SP");
        QCOMPARE(count(year, "SPDet"), bills * kLinesPerBill);
        QCOMPARE(count(year, "SF2"), bills * kLinesPerBill);
        QCOMPARE(count(year, "SF1"), bills);
        QCOMPARE(count(year, "File1"), bills);
        QCOMPARE(count(year, "MdlsDefM"), 2 * bills);
        QCOMPARE(db::scalar(year, "select count(*) from File1 f1 where f1.DocAmt <> (select sum(Amt) from "
                                  "File2 f2 where f2.File1Id = f1.File1Id)")
                     .toInt(),
                 0);
    });
}

void TstSalesSaveProcess::killedProfileSaverChild()
{
    const QString folder = SaverChild::folder(kFolderVariable);
    if (folder.isEmpty())
        QSKIP("the child of killedProfileSaveLeavesWholeBillOrNothing");
    db::setBusyTimeoutMs(5000);
    const Files f = processFiles(folder);
    for (int n = 0;; ++n) {
        SalesBillProfileFixture::save(f, SalesBillProfileFixture::bill(1, kLinesPerBill, 3));
        if (n == 0)
            SaverChild::say("saving");
    }
}

void TstSalesSaveProcess::killedSaverChild()
{
    const QString folder = SaverChild::folder(kFolderVariable);
    if (folder.isEmpty())
        QSKIP("the child of killedSaveLeavesWholeBillOrNothing");
    db::setBusyTimeoutMs(5000);
    const Files f = processFiles(folder);
    for (int n = 0;; ++n) {
        SalesSave::Document doc = processBill();
        doc.header.docNo = 1;
        SalesSaveStore::save(f.connections(), doc, context(), {});
        if (n == 0)
            SaverChild::say("saving");
    }
}

void TstSalesSaveProcess::racingSaverChild()
{
    const QString folder = SaverChild::folder(kFolderVariable);
    if (folder.isEmpty())
        QSKIP("the child of twoProcessesNeverShareANumber");
    const Files f = processFiles(folder);
    // As a window does: the next number read before the save, typed into the bill.
    QVERIFY(SaverChild::race(kBillsPerRacer, [&] {
        SalesSave::Document doc = processBill();
        doc.header.docNo = Entry::nextNumber(f.year, Sales::documentKind(Sales::kSalesInvoice), 1, 2, "A");
        const SalesSaveStore::Result r = SalesSaveStore::save(f.connections(), doc, context(), {});
        return r.outcome == SalesSaveStore::Outcome::Saved ? QString() : r.refusal.text;
    }));
}

// The two-in-one form's bill and return saved in one transaction: a kill -9 in the middle of its
// saves leaves every pair whole (both documents with their lines, stock, vouchers and links, the
// bill naming its return) or absent.
void TstSalesSaveProcess::killedPairSaveLeavesWholePairs()
{
    killedSaves(this, "killedPairSaverChild", 8, [](const QSqlDatabase& year, int& bills) {
        bills = db::scalar(year, "select count(*) from SP where DocId = 7").toInt();
        QCOMPARE(count(year, "SP"), 2 * bills);
        QCOMPARE(count(year, "SPDet"), bills * (kLinesPerBill + kReturnLines));
        QCOMPARE(count(year, "File1"), 2 * bills);
        QCOMPARE(count(year, "MdlsDefM"), 4 * bills);
        QCOMPARE(brokenPairs(year), QStringLiteral("0"));
    });
}

// Four PCs adding, editing (the return emptied, or given again) and deleting two-in-one pairs at
// random on one folder: every pair made and not deleted is left once, whole; none deleted comes back.
void TstSalesSaveProcess::pairsMixedRunsLoseNothing()
{
    TestDb t;
    make(t);
    db::closeAll();
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    const StaleRuns::Outcome o = StaleRuns::run("tst_salessaveprocess", "pairsOtherPcChild", folder, 4);
    QVERIFY2(o.failure.isEmpty(), qPrintable(o.failure));
    QVERIFY(!o.left.isEmpty() && o.deleted > 0);
    const QSqlDatabase year = db::open(t.path("T1_2.sdb"));
    QSqlQuery q = db::exec(year, "select DocPref from SP where DocId = 7");
    QStringList stored;
    while (q.next())
        stored << q.value(0).toString();
    QCOMPARE(int(QSet<QString>(stored.cbegin(), stored.cend()).size()), int(stored.size())); // none twice
    QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()), o.left);
    QCOMPARE(brokenPairs(year), QStringLiteral("0"));
    db::closeAll();
}

// A pair shown on this PC, deleted by another that then saves a new pair under the freed keys and
// numbers: this PC's edit and delete say the pair was deleted, and leave the new one as it is.
void TstSalesSaveProcess::pairEditAfterReplace()
{
    TestDb t;
    Files f = make(t);
    QCOMPARE(savePairOf(f, QStringLiteral("S"), 1, 1), QString());
    const qint64 billId = db::scalar(f.year, "select SPId from SP where DocId = 7").toLongLong();
    const StaleEdit::Loaded shown = StaleEdit::read(f.year, StaleEdit::kSalesTables, billId);
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    QCOMPARE(StaleRuns::runOnce("tst_salessaveprocess", "pairsOtherPcChild", folder, "replace"),
             QStringLiteral("done"));
    const QString pairs = "select SPId, DocId, DocPref, DocNo, (select count(*) from SPDet d where d.SpId = "
                          "SP.SPId) from SP order by SPId";
    const QString replaced = TestData::rowsText(f.year, pairs);
    QCOMPARE(savePairOf(f, QStringLiteral("S"), 3, 1, billId, shown), QString(StaleEdit::kDeletedByOther));
    QCOMPARE(SalesBillProfileFixture::removePair(f, billId, shown).refusal.text,
             QString(StaleEdit::kDeletedByOther));
    QCOMPARE(TestData::rowsText(f.year, pairs), replaced);
    QCOMPARE(db::scalar(f.year, "select sum(DocNo) from SP").toInt(), 2); // each of the pair number 1
    QCOMPARE(brokenPairs(f.year), QStringLiteral("0"));
    f = {};
    db::closeAll();
}

void TstSalesSaveProcess::killedPairSaverChild()
{
    const QString folder = SaverChild::folder(kFolderVariable);
    if (folder.isEmpty())
        QSKIP("the child of killedPairSaveLeavesWholePairs");
    db::setBusyTimeoutMs(5000);
    const Files f = processFiles(folder);
    for (int n = 0;; ++n) {
        savePairOf(f, QStringLiteral("K"), kLinesPerBill, kReturnLines);
        if (n == 0)
            SaverChild::say("saving");
    }
}

void TstSalesSaveProcess::pairsOtherPcChild()
{
    const QString folder = StaleRuns::folder();
    if (folder.isEmpty())
        QSKIP("the other PC of pairsMixedRunsLoseNothing and pairEditAfterReplace");
    db::setBusyTimeoutMs(200);
    const Files f = processFiles(folder);
    StaleRuns::Kind kind;
    kind.year = f.year;
    kind.tables = StaleEdit::kSalesTables;
    kind.pick = QStringLiteral("DocId = 7");
    kind.saveNew = [&](const QString& prefix) { return savePairOf(f, prefix, 2, 1); };
    kind.edit = [&](qint64 id, const StaleEdit::Loaded& loaded, int step) {
        return savePairOf(f, loaded.prefix, 1 + step % 3, step % 3, id, loaded);
    };
    kind.remove = [&](qint64 id, const StaleEdit::Loaded& loaded) {
        return SalesBillProfileFixture::removePair(f, id, loaded).refusal.text;
    };
    if (StaleRuns::action() == QLatin1String("replace"))
        QCOMPARE(
            StaleRuns::replace(kind, db::scalar(f.year, "select SPId from SP where DocId = 7").toLongLong()),
            QString());
    else
        QVERIFY(StaleRuns::mix(kind, 60));
    SaverChild::say("done");
}

ZENTAVO_TEST_GUILESS_MAIN(TstSalesSaveProcess)
#include "tst_salessaveprocess.moc"
