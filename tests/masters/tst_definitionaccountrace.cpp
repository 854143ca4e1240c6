// A posting definition saved on one PC while another deletes the accounts it names, as two
// processes on one data folder: the account delete looks for definitions naming the account under
// its lock, and the definition's save looks for its accounts under the same locks, so whichever
// commits first decides. However the saves and deletes fall, no definition is left naming an account
// that is gone: each account is either kept, with the definition that names it, or deleted, its
// definition refused.
#include "AccountFixture.h"
#include "AccountInUse.h"
#include "AccountStore.h"
#include "PostingDefinitions.h"
#include "SaverChild.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

namespace {

constexpr char kRaceFolder[] = "ZENTAVO_DEFINITION_RACE_DIR";
constexpr int kRounds = 40;
constexpr qint64 kFirstAccount = 1001;
const QDate kRaceYear(2024, 4, 1);

// The index of the discount among the kinds of amount a definition names.
int raceDiscountKind()
{
    const QList<PostingDefs::AmountKind>& kinds = PostingDefs::amountKinds();
    for (int i = 0; i < kinds.size(); ++i)
        if (kinds.at(i).valType == 1)
            return i;
    return -1;
}

// One try after another, as the operator presses the button again after the collision message,
// until the try says what became of it.
template <typename Try> auto raceAgainAfterCollision(Try attempt)
{
    // The operator's pause before the button, so that neither PC runs through its list before the
    // other has begun.
    QThread::msleep(QRandomGenerator::global()->bounded(5, 15));
    for (;;) {
        try {
            return attempt();
        } catch (const db::CollisionError&) {
            QThread::msleep(QRandomGenerator::global()->bounded(1, 10));
        }
    }
}

} // namespace

class TstDefinitionAccountRace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noDefinitionNamesADeletedAccount();
    void deletingChild();
    void definingChild();
};

void TstDefinitionAccountRace::noDefinitionNamesADeletedAccount()
{
    AccountFixture f;
    f.addYear(1, kRaceYear, QStringLiteral("Y1_1.sdb"));
    for (int i = 0; i < kRounds; ++i)
        f.addAccount(kFirstAccount + i, QStringLiteral("Discount %1").arg(i), 10);
    const QString folder = QFileInfo(f.files.path(QStringLiteral("M1.sdb"))).absolutePath();
    db::closeAll();
    // The deletes go through the accounts from the first, the saves from the last: they cross, each
    // side ahead on half of them and meeting the other in the middle.
    QProcess* deleting =
        SaverChild::start("tst_definitionaccountrace", "deletingChild", kRaceFolder, folder, this);
    QProcess* defining =
        SaverChild::start("tst_definitionaccountrace", "definingChild", kRaceFolder, folder, this);
    QVERIFY(SaverChild::goTogether({deleting, defining}));
    QVERIFY(deleting->waitForFinished(60000));
    QVERIFY(defining->waitForFinished(60000));
    // What each said at its end, its first line of output.
    const auto said = [](QProcess* child) {
        return QString::fromLatin1(child->readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    };
    const QString deleted = said(deleting);
    const QString defined = said(defining);
    QCOMPARE(deleting->exitCode(), 0);
    QCOMPARE(defining->exitCode(), 0);

    const QSqlDatabase masters = db::open(folder + QStringLiteral("/M1.sdb"));
    const QSqlDatabase settings = db::open(folder + QStringLiteral("/X1.sdb"));
    QSet<qint64> left;
    QSqlQuery accounts = db::exec(masters, "SELECT ActId FROM ActMst WHERE ActId >= ?", {kFirstAccount});
    while (accounts.next())
        left << accounts.value(0).toLongLong();
    QSet<qint64> named;
    QSqlQuery lines = db::exec(settings, "SELECT ValActId FROM TaxSet2");
    while (lines.next())
        named << lines.value(0).toLongLong();
    QCOMPARE(named - left, QSet<qint64>());
    // Every account kept is named by its definition: nothing else kept it.
    QCOMPARE(left, named);
    // Each child's count agrees with what was left.
    const qsizetype kept = left.size();
    QCOMPARE(deleted, QStringLiteral("deleted %1, kept %2").arg(kRounds - kept).arg(kept));
    QCOMPARE(defined, QStringLiteral("saved %1, refused %2").arg(kept).arg(kRounds - kept));
    db::closeAll();
}

void TstDefinitionAccountRace::deletingChild()
{
    const QString folder = SaverChild::folder(kRaceFolder);
    if (folder.isEmpty())
        QSKIP("the child of noDefinitionNamesADeletedAccount");
    const QSqlDatabase sys = db::open(folder + QStringLiteral("/VMSYSDB.MDB"));
    const QSqlDatabase masters = db::open(folder + QStringLiteral("/M1.sdb"));
    const QSqlDatabase settings = db::open(folder + QStringLiteral("/X1.sdb"));
    // The window's look before "Are you sure?", once, before the race: the files it reads are open.
    QVERIFY(!AccountInUse::check(kFirstAccount, 1, sys, masters, settings, folder).inUse);
    QVERIFY(SaverChild::waitForGo());
    int deleted = 0;
    int kept = 0;
    for (int i = 0; i < kRounds; ++i) {
        const qint64 id = kFirstAccount + i;
        // The account master's delete: looked at again under its lock, as its window does.
        const AccountStore::Removal r = raceAgainAfterCollision([&] {
            return AccountStore::remove(masters, id, [&](AccountInUse::Hold& hold) {
                return AccountInUse::check(id, 1, sys, masters, settings, folder, &hold);
            });
        });
        QVERIFY2(r.removed || r.use.inUse, qPrintable(QString::number(id)));
        ++(r.removed ? deleted : kept);
    }
    std::printf("deleted %d, kept %d\n", deleted, kept);
    std::fflush(stdout);
}

void TstDefinitionAccountRace::definingChild()
{
    const QString folder = SaverChild::folder(kRaceFolder);
    if (folder.isEmpty())
        QSKIP("the child of noDefinitionNamesADeletedAccount");
    const QSqlDatabase masters = db::open(folder + QStringLiteral("/M1.sdb"));
    const QSqlDatabase settings = db::open(folder + QStringLiteral("/X1.sdb"));
    const int discount = raceDiscountKind();
    QVERIFY(discount >= 0);
    // The window's lists, read before the race.
    QCOMPARE(db::scalar(masters, "SELECT COUNT(*) FROM ActMst WHERE ActId >= ?", {kFirstAccount}).toInt(),
             kRounds);
    QVERIFY(!PostingDefs::findOnDay(settings, 1, 1, 7, kRaceYear));
    QVERIFY(SaverChild::waitForGo());
    int saved = 0;
    int refused = 0;
    for (int i = kRounds - 1; i >= 0; --i) {
        // The definition window's Save of the sales invoice's definition of its day, the account
        // chosen for the discount from the list the window read before the other PC's delete.
        PostingDefs::Accounts accounts(PostingDefs::amountKinds().size(), 0);
        accounts[discount] = kFirstAccount + i;
        const PostingDefs::Saved s = raceAgainAfterCollision(
            [&] { return PostingDefs::save(settings, masters, 1, 1, 7, kRaceYear.addDays(i), accounts); });
        if (s.refusal) {
            QVERIFY2(
                s.refusal.text.startsWith(QLatin1String("Can't save. Somebody else has deleted the account")),
                qPrintable(s.refusal.text));
            ++refused;
        } else {
            ++saved;
        }
    }
    std::printf("saved %d, refused %d\n", saved, refused);
    std::fflush(stdout);
}

ZENTAVO_TEST_MAIN(TstDefinitionAccountRace)
#include "tst_definitionaccountrace.moc"
