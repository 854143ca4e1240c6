// Two PCs saving tickets for one table at the same moment: this program starts itself twice as
// the second process (the test function stationSaves, told where the files are by the
// environment), each saving tickets with the number it proposes, and no number is stored twice.
#include "KotStore.h"
#include "RestaurantFixture.h"
#include "TestMain.h"
#include "db/DbError.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

const char* const kStationFolder = "ZENTAVO_KOT_STATION_FOLDER";
constexpr int kTicketsPerStation = 25;

} // namespace

class TstKotConcurrency : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void twoStationsNeverShareANumber();
    void stationSaves();
};

void TstKotConcurrency::twoStationsNeverShareANumber()
{
    RestaurantFixture f;
    f.tables();
    f.menu();
    db::close(f.t.path("T1_2.sdb"));
    db::close(f.t.path("M1.sdb"));
    QList<QProcess*> stations;
    for (int i = 0; i < 2; ++i) {
        auto* p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kStationFolder), f.t.path(QString()));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {"tst_kotconcurrency", "stationSaves"});
        stations << p;
    }
    for (QProcess* p : stations) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
    }
    const QSqlDatabase year = db::open(f.t.path("T1_2.sdb"));
    QCOMPARE(f.count(year, "KOT1"), 2 * kTicketsPerStation);
    QCOMPARE(db::scalar(year, "select count(distinct KotNo) from KOT1 where TblId1 = 103").toInt(),
             2 * kTicketsPerStation);
    QCOMPARE(f.count(year, "TblTrn"), 1);
}

void TstKotConcurrency::stationSaves()
{
    const QString folder = qEnvironmentVariable(kStationFolder);
    if (folder.isEmpty())
        QSKIP("the second process of twoStationsNeverShareANumber");
    const QSqlDatabase year = db::open(folder + QStringLiteral("/T1_2.sdb"));
    const QSqlDatabase masters = db::open(folder + QStringLiteral("/M1.sdb"));
    int saved = 0;
    for (int attempt = 0; saved < kTicketsPerStation && attempt < 400; ++attempt) {
        KotStore::Ticket t;
        t.kotNo = KotStore::nextKotNo(year, 1, 2); // proposed before the save, as the window does
        t.date = QDate(2023, 6, 10);
        t.time = QStringLiteral("19:40");
        t.mainTblId = 103;
        t.lines = {{1, 1, 60}};
        try {
            if (KotStore::save(year, masters, t, 1, 2, QDateTime::currentDateTime()).refusal.ok())
                ++saved;
        } catch (const db::DbError&) {
            // The other station holds the file: save again, as the operator would.
        }
    }
    QCOMPARE(saved, kTicketsPerStation);
}

ZENTAVO_TEST_MAIN(TstKotConcurrency)
#include "tst_kotconcurrency.moc"
