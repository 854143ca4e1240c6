// The excise purchase saved by another process that is killed (kill -9) in the middle of its
// saves: every voucher stays whole (lines, stock journal, RG23D receipts, voucher with its charge
// lines, links) or absent, and its entries are never left without their receipts.
#include "ExcisePurchase.h"
#include "ExcisePurchaseFixture.h"
#include "SaverChild.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace ExcisePurchaseFixture;

namespace {

constexpr char kExciseProcessFolder[] = "ZENTAVO_EXCISE_SAVE_DIR";
constexpr int kExciseProcessLines = 12;

int exciseProcessCount(const QSqlDatabase& year, const char* table)
{
    return db::scalar(year, QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt();
}

} // namespace

class TstExcisePurchaseProcess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedSaveLeavesWholeVoucherOrNothing()
    {
        TestDb t;
        files(t, {"disc", "vat"});
        db::closeAll();
        const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
        int lastCount = 0;
        for (int kill = 0; kill < 8; ++kill) {
            QProcess* child = SaverChild::start("tst_excisepurchaseprocess", "killedSaverChild",
                                                kExciseProcessFolder, folder, this);
            QVERIFY2(SaverChild::killWhileSaving(child), "the child did not start saving or did not end");
            delete child;
            const QSqlDatabase year = db::open(t.path("T1_2.sdb"));
            const int vouchers = exciseProcessCount(year, "SP");
            QVERIFY(vouchers >= lastCount);
            lastCount = vouchers;
            QCOMPARE(exciseProcessCount(year, "SPDet"), vouchers * kExciseProcessLines);
            QCOMPARE(exciseProcessCount(year, "SF2"), vouchers * kExciseProcessLines);
            QCOMPARE(exciseProcessCount(year, "PrdEntDet"), vouchers * kExciseProcessLines);
            QCOMPARE(exciseProcessCount(year, "File1"), vouchers);
            QCOMPARE(exciseProcessCount(year, "File2"), vouchers * 3);
            QCOMPARE(exciseProcessCount(year, "MdlsDefM"), 2 * vouchers);
            // An entry exists only with a receipt that made it.
            QCOMPARE(db::scalar(year,
                                "select count(*) from PrdEnt e where not exists (select 1 from PrdEntDet d "
                                "where d.PrdEntId = e.PrdEntId)")
                         .toInt(),
                     0);
            db::closeAll();
        }
        QVERIFY2(lastCount > 0, "the child never saved");
    }

    // The child of the test above; skipped when run on its own.
    void killedSaverChild()
    {
        const QString folder = SaverChild::folder(kExciseProcessFolder);
        if (folder.isEmpty())
            QSKIP("the child of killedSaveLeavesWholeVoucherOrNothing");
        db::setBusyTimeoutMs(5000);
        Files f;
        f.master = db::open(folder + "/M1.sdb");
        f.settings = db::open(folder + "/X1.sdb");
        f.year = db::open(folder + "/T1_2.sdb");
        for (int n = 0;; ++n) {
            QList<QStringList> lines;
            // Each voucher's lines open entries of their own.
            for (int i = 1; i <= kExciseProcessLines; ++i)
                lines << line(i, i % 2 ? kRice : kWheat, i, 10, QStringLiteral("E%1-%2").arg(n).arg(i),
                              QStringLiteral("P"));
            save(f, voucher(ExcisePurchase::kPurchase, QStringLiteral("EX"), 1, lines, {10, 0, 4}));
            if (n == 0)
                SaverChild::say("saving");
        }
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstExcisePurchaseProcess)
#include "tst_excisepurchaseprocess.moc"
