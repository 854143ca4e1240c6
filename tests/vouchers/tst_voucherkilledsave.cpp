// Voucher saves killed with kill -9 in the middle, as a PC that loses power: once the year file is
// read again, each receipt is there whole (its head, its line and its number) or not at all.
#include "TestData.h"
#include "TestMain.h"
#include "VoucherFixture.h"
#include "VoucherSave.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

using namespace VoucherFixture;

namespace {

constexpr char kVoucherKilledFolder[] = "ZENTAVO_KILLED_VOUCHERS_DIR";

} // namespace

class TstVoucherKilledSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savesKilled();
    // The saving PC of the test above; skipped when run on its own.
    void saverChild();
};

void TstVoucherKilledSave::savesKilled()
{
    TestDb t;
    const Files f = make(t);
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    int lastCount = 0;
    for (int kill = 0; kill < 6; ++kill) {
        const QString started = folder + QStringLiteral("/started");
        QFile::remove(started);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kVoucherKilledFolder), folder);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"tst_voucherkilledsave", "saverChild"});
        // The child marks its first save with a file: it is killed only while it saves.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started) || child.state() == QProcess::NotRunning, 30000);
        QVERIFY2(child.state() == QProcess::Running, child.readAll().left(1500).constData());
        QThread::msleep(2 + 7 * kill);
        child.kill();
        QVERIFY(child.waitForFinished(20000));

        // Every head has its one line of the same amount, and no number is there twice.
        QCOMPARE(TestData::rowsText(f.year,
                                    "select count(*) from File1 f1 where (select count(*) from File2 f2 "
                                    "where f2.File1Id = f1.File1Id and f2.Amt = f1.DocAmt) <> 1"),
                 QString("0"));
        QCOMPARE(TestData::rowsText(f.year, "select count(*) from File2 where File1Id not in (select File1Id "
                                            "from File1)"),
                 QString("0"));
        QCOMPARE(TestData::rowsText(f.year, "select count(*) - count(distinct DocNo) from File1"),
                 QString("0"));
        const int saved = db::scalar(f.year, "select count(*) from File1").toInt();
        QVERIFY(saved >= lastCount);
        lastCount = saved;
    }
    QVERIFY2(lastCount > 0, "the child never saved");
    qInfo("%d receipts saved by the killed children", lastCount);
}

void TstVoucherKilledSave::saverChild()
{
    const QString folder = qEnvironmentVariable(kVoucherKilledFolder);
    if (folder.isEmpty())
        QSKIP("the child of savesKilled");
    db::setBusyTimeoutMs(5000);
    Files f;
    f.year = db::open(folder + QStringLiteral("/T1_2.sdb"));
    f.master = db::open(folder + QStringLiteral("/M1.sdb"));
    f.settings = db::open(folder + QStringLiteral("/X1.sdb"));
    // Saves until it is killed; a child left behind by a failed test stops on its own.
    QElapsedTimer running;
    running.start();
    for (int n = 0; n < 2000 && running.elapsed() < 30000; ++n) {
        const Vouchers::SaveResult r = Vouchers::save(f.connections(), context(), Vouchers::receipt(),
                                                      voucher(kCashBox, {{kInterest, 10.25}}), {}, {});
        if (r.outcome != Vouchers::Outcome::Saved)
            return;
        if (n == 0) {
            QFile started(folder + QStringLiteral("/started"));
            if (!started.open(QIODevice::WriteOnly))
                return;
        }
    }
}

ZENTAVO_TEST_GUILESS_MAIN(TstVoucherKilledSave)
#include "tst_voucherkilledsave.moc"
