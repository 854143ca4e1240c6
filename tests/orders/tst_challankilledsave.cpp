// Goods received note saves killed with kill -9 in the middle, as a PC that loses power: once the
// year file is read again, each note is there whole (its header, both lines, its stock journal
// with both lines and its one link) or not at all, and no number is there twice.
#include "ChallanFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace {

constexpr char kChallanKilledFolder[] = "ZENTAVO_KILLED_CHALLANS_DIR";

} // namespace

class TstChallanKilledSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savesKilled();
    // The saving PC of the test above; skipped when run on its own.
    void saverChild();
};

void TstChallanKilledSave::savesKilled()
{
    TestDb t;
    const ChallanFixture::Files f = ChallanFixture::make(t);
    const QString folder = QFileInfo(t.path("T1_2.sdb")).absolutePath();
    int lastCount = 0;
    for (int kill = 0; kill < 5; ++kill) {
        const QString started = folder + QStringLiteral("/started");
        QFile::remove(started);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChallanKilledFolder), folder);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"tst_challankilledsave", "saverChild"});
        // The child marks its first save with a file: it is killed only while it saves.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started) || child.state() == QProcess::NotRunning, 30000);
        QVERIFY2(child.state() == QProcess::Running, child.readAll().left(1500).constData());
        QThread::msleep(2 + 7 * kill);
        child.kill();
        QVERIFY(child.waitForFinished(20000));

        // Every header has its two lines, one link to a journal of two lines; nothing else.
        QCOMPARE(
            TestData::rowsText(
                f.year,
                "select count(*) from SP where (select count(*) from SPDet d where d.SpId = SP.SPId) <> 2 "
                "or (select count(*) from MdlsDefM m join SF1 s on s.SF1Id = m.EngnFrTrnId where "
                "m.MdlFrTrnId = SP.SPId and m.EngnId = 2 and (select count(*) from SF2 where SF2.SF1Id = "
                "s.SF1Id) = 2) <> 1"),
            QString("0"));
        QCOMPARE(TestData::rowsText(f.year,
                                    "select (select count(*) from SPDet where SpId not in (select SPId "
                                    "from SP)) + (select count(*) from SF1) - (select count(*) from SP) + "
                                    "(select count(*) from MdlsDefM) - (select count(*) from SP) + "
                                    "(select count(*) from SF2 where SF1Id not in (select SF1Id from "
                                    "SF1))"),
                 QString("0"));
        QCOMPARE(TestData::rowsText(f.year, "select count(*) - count(distinct DocNo) from SP"), QString("0"));
        const int saved = db::scalar(f.year, "select count(*) from SP").toInt();
        QVERIFY(saved >= lastCount);
        lastCount = saved;
    }
    QVERIFY2(lastCount > 0, "the child never saved");
    qInfo("%d notes saved by the killed children", lastCount);
}

void TstChallanKilledSave::saverChild()
{
    const QString folder = qEnvironmentVariable(kChallanKilledFolder);
    if (folder.isEmpty())
        QSKIP("the child of savesKilled");
    db::setBusyTimeoutMs(5000);
    ChallanFixture::Files f;
    f.year = db::open(folder + QStringLiteral("/T1_2.sdb"));
    f.master = db::open(folder + QStringLiteral("/M1.sdb"));
    const Entry::DocumentKind kind = Orders::documentKind(Orders::kGoodsReceived);
    // Saves until it is killed; a child left behind by a failed test stops on its own.
    QElapsedTimer running;
    running.start();
    for (int n = 0; n < 2000 && running.elapsed() < 30000; ++n) {
        const Entry::SaveResult r = ChallanStore::save(
            f.connections(), ChallanFixture::context(), kind,
            ChallanFixture::challan(Orders::kGoodsReceived, "G", 1, ChallanFixture::threeLines().mid(0, 2)));
        if (r.outcome != Entry::Outcome::Saved)
            return;
        if (n == 0) {
            QFile started(folder + QStringLiteral("/started"));
            if (!started.open(QIODevice::WriteOnly))
                return;
        }
    }
}

ZENTAVO_TEST_GUILESS_MAIN(TstChallanKilledSave)
#include "tst_challankilledsave.moc"
