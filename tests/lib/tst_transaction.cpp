// The transaction guard: commit, rollback on scope exit, nesting, and a file another
// connection holds (another PC, in real use).
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/ReadLock.h"
#include "db/Transaction.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

qint64 count(const QSqlDatabase& cn, const QString& table)
{
    return db::scalar(cn, "SELECT COUNT(*) FROM " + table).toLongLong();
}

// A second, independent connection to the same file, as another workstation would have.
class OtherPc
{
public:
    explicit OtherPc(const QString& path)
    {
        QSqlDatabase cn = QSqlDatabase::addDatabase("QSQLITE", name());
        cn.setDatabaseName(path);
        cn.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        QVERIFY(cn.open());
    }
    ~OtherPc()
    {
        {
            QSqlDatabase cn = QSqlDatabase::database(name(), false);
            cn.close();
        }
        QSqlDatabase::removeDatabase(name());
    }
    bool run(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name(), false));
        return q.exec(sql);
    }
    // Starts a read transaction and keeps the file's shared lock, as a PC printing a report does.
    bool holdReadLock(const QString& table)
    {
        QSqlQuery q(QSqlDatabase::database(name(), false));
        return q.exec("BEGIN") && q.exec("SELECT COUNT(*) FROM " + table) && q.next();
    }

private:
    static QString name() { return "other-pc"; }
};

} // namespace

class TstTransaction : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { db::setBusyTimeoutMs(100); }
    void commitKeepsRows();
    void scopeExitRollsBack();
    void exceptionRollsBack();
    void nestedGuardIsASavepoint();
    void lockedFileFailsFastWithCollision();
    void saveOverTwoFilesLeavesBothUnchanged();
    void attachedFileCommitsWithTheSave();
    void attachedFileRollsBackWithTheSave();
    void readerOfTheOtherFileRefusesTheWholeSave();
    void buildReadsOneStateOfTheFile();
    void attachedFileCannotStartASaveOfItsOwn();
    void killedSavesLeaveBothFilesAgreeing();
    void killedSaverChild();
};

namespace {

// The folder of the kill test's files, handed to the child that saves until it is killed.
constexpr const char* kKillDirVariable = "ZT_KILLED_SAVER_DIR";

QString tableValue(const QSqlDatabase& cn)
{
    return db::scalar(cn, "SELECT group_concat(V) FROM T").toString();
}

} // namespace

void TstTransaction::commitKeepsRows()
{
    TestDb t;
    QSqlDatabase cn = t.plain("y.db", {"CREATE TABLE T (A)"});
    {
        db::Transaction tx(cn);
        db::exec(cn, "INSERT INTO T VALUES (?)", {1});
        tx.commit();
    }
    QCOMPARE(count(cn, "T"), 1);
    QCOMPARE(db::Transaction::depth(cn), 0);
}

void TstTransaction::scopeExitRollsBack()
{
    TestDb t;
    QSqlDatabase cn = t.plain("y.db", {"CREATE TABLE T (A)"});
    {
        db::Transaction tx(cn);
        db::exec(cn, "INSERT INTO T VALUES (?)", {1});
    }
    QCOMPARE(count(cn, "T"), 0);
    QCOMPARE(db::Transaction::depth(cn), 0);
}

void TstTransaction::exceptionRollsBack()
{
    TestDb t;
    QSqlDatabase cn = t.plain("y.db", {"CREATE TABLE T (A)"});
    try {
        db::Transaction tx(cn);
        db::exec(cn, "INSERT INTO T VALUES (?)", {1});
        db::exec(cn, "INSERT INTO Missing VALUES (?)", {1});
        tx.commit();
        QFAIL("the failed statement must throw");
    } catch (const db::DbError& e) {
        QVERIFY(e.statement().contains("Missing"));
    }
    QCOMPARE(count(cn, "T"), 0);
}

void TstTransaction::nestedGuardIsASavepoint()
{
    TestDb t;
    QSqlDatabase cn = t.plain("y.db", {"CREATE TABLE T (A)"});
    {
        db::Transaction outer(cn);
        db::exec(cn, "INSERT INTO T VALUES (1)");
        {
            db::Transaction inner(cn);
            QVERIFY(inner.isNested());
            QCOMPARE(db::Transaction::depth(cn), 2);
            db::exec(cn, "INSERT INTO T VALUES (2)");
        } // inner rolled back alone
        {
            db::Transaction inner(cn);
            db::exec(cn, "INSERT INTO T VALUES (3)");
            inner.commit();
        }
        outer.commit();
    }
    QCOMPARE(db::scalar(cn, "SELECT group_concat(A) FROM T").toString(), QString("1,3"));
}

void TstTransaction::lockedFileFailsFastWithCollision()
{
    TestDb t;
    QSqlDatabase cn = t.plain("y.db", {"CREATE TABLE T (A)"});
    OtherPc other(t.path("y.db"));
    QVERIFY(other.run("BEGIN IMMEDIATE"));
    QVERIFY(other.run("INSERT INTO T VALUES (99)"));

    QElapsedTimer clock;
    clock.start();
    try {
        db::Transaction tx(cn);
        QFAIL("the guard must not start on a file another connection is writing");
    } catch (const db::CollisionError& e) {
        QCOMPARE(e.description(), db::kCollisionMessage);
    }
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(db::Transaction::depth(cn), 0);

    QVERIFY(other.run("ROLLBACK"));
    db::Transaction again(cn); // the user may save again once the other PC is done
    again.commit();
}

void TstTransaction::saveOverTwoFilesLeavesBothUnchanged()
{
    TestDb t;
    QSqlDatabase masters = t.plain("m.db", {"CREATE TABLE ActMst (ActId)"});
    QSqlDatabase year = t.plain("y.db", {"CREATE TABLE File1 (File1Id)"});
    OtherPc other(t.path("y.db"));
    QVERIFY(other.run("BEGIN IMMEDIATE"));

    bool collided = false;
    try {
        db::Transaction txMasters(masters);
        db::exec(masters, "INSERT INTO ActMst VALUES (1)");
        db::Transaction txYear(year);
        db::exec(year, "INSERT INTO File1 VALUES (1)");
        txMasters.commit();
        txYear.commit();
    } catch (const db::CollisionError&) {
        collided = true;
    }
    QVERIFY(collided);
    QVERIFY(other.run("ROLLBACK"));
    QCOMPARE(count(masters, "ActMst"), 0);
    QCOMPARE(count(year, "File1"), 0);
}

void TstTransaction::attachedFileCommitsWithTheSave()
{
    TestDb t;
    QSqlDatabase masters = t.plain("m.db", {"CREATE TABLE ActMst (ActId)"});
    QSqlDatabase year = t.plain("y.db", {"CREATE TABLE File1 (File1Id)"});
    {
        db::Transaction tx(masters, {year});
        QCOMPARE(tx.schema(masters), QString("main"));
        QVERIFY(tx.hasTable(year, "File1"));
        QVERIFY(!tx.hasTable(year, "ActMst"));
        db::exec(masters, "INSERT INTO ActMst VALUES (1)");
        db::exec(masters, "INSERT INTO " + tx.table(year, "File1") + " VALUES (?)", {7});
        {
            db::Transaction inner(masters, {year}); // a routine of the save joins it
            db::exec(masters, "INSERT INTO " + inner.table(year, "File1") + " VALUES (8)");
            inner.commit();
        }
        tx.commit();
    }
    QCOMPARE(count(masters, "ActMst"), 1);
    QCOMPARE(db::scalar(year, "SELECT group_concat(File1Id) FROM File1").toString(), QString("7,8"));
    // The attachment ends with the save: the year's own connection saves on its own again.
    db::Transaction own(year);
    db::exec(year, "INSERT INTO File1 VALUES (9)");
    own.commit();
    QCOMPARE(count(year, "File1"), 3);
}

void TstTransaction::attachedFileRollsBackWithTheSave()
{
    TestDb t;
    QSqlDatabase masters = t.plain("m.db", {"CREATE TABLE ActMst (ActId)"});
    QSqlDatabase year = t.plain("y.db", {"CREATE TABLE File1 (File1Id)"});
    try {
        db::Transaction tx(masters, {year});
        db::exec(masters, "INSERT INTO ActMst VALUES (1)");
        db::exec(masters, "INSERT INTO " + tx.table(year, "File1") + " VALUES (1)");
        db::exec(masters, "INSERT INTO " + tx.table(year, "Missing") + " VALUES (1)");
        tx.commit();
        QFAIL("the failed statement must throw");
    } catch (const db::DbError& e) {
        QVERIFY(e.statement().contains("Missing"));
    }
    QCOMPARE(count(masters, "ActMst"), 0);
    QCOMPARE(count(year, "File1"), 0);
    QCOMPARE(db::Transaction::depth(masters), 0);
}

void TstTransaction::buildReadsOneStateOfTheFile()
{
    TestDb t;
    QSqlDatabase year = t.plain("y.db", {"CREATE TABLE File1 (File1Id)", "INSERT INTO File1 VALUES (1)"});
    OtherPc other(t.path("y.db"));
    {
        const db::ReadLock state(year);
        QVERIFY(state.holds());
        QCOMPARE(count(year, "File1"), 1);
        // Another PC's save cannot land between two reads of the build.
        QVERIFY(!other.run("INSERT INTO File1 VALUES (2)"));
        QCOMPARE(count(year, "File1"), 1);
    }
    QVERIFY(other.run("INSERT INTO File1 VALUES (2)"));
    QCOMPARE(count(year, "File1"), 2);

    // Inside its owner's transaction the file is held already: the reads see what it wrote, and
    // its commit keeps it.
    {
        db::Transaction tx(year);
        db::exec(year, "INSERT INTO File1 VALUES (3)");
        {
            const db::ReadLock state(year);
            QVERIFY(!state.holds());
            QCOMPARE(count(year, "File1"), 3);
        }
        tx.commit();
    }
    QCOMPARE(count(year, "File1"), 3);
}

void TstTransaction::readerOfTheOtherFileRefusesTheWholeSave()
{
    TestDb t;
    QSqlDatabase masters = t.plain("m.db", {"CREATE TABLE ActMst (ActId)"});
    QSqlDatabase year = t.plain("y.db", {"CREATE TABLE File1 (File1Id)"});
    OtherPc other(t.path("y.db"));
    QVERIFY(other.holdReadLock("File1"));

    // Both files start their write; the commit cannot write the year file while it is read, so it
    // writes neither.
    try {
        db::Transaction tx(masters, {year});
        db::exec(masters, "INSERT INTO ActMst VALUES (1)");
        db::exec(masters, "INSERT INTO " + tx.table(year, "File1") + " VALUES (1)");
        tx.commit();
        QFAIL("the commit must fail while the year file is read");
    } catch (const db::CollisionError& e) {
        QCOMPARE(e.description(), db::kCollisionMessage);
    }
    QVERIFY(other.run("ROLLBACK"));
    QCOMPARE(count(masters, "ActMst"), 0);
    QCOMPARE(count(year, "File1"), 0);

    // A writer on the other file stops the save before anything is written.
    QVERIFY(other.run("BEGIN IMMEDIATE"));
    QVERIFY_THROWS_EXCEPTION(db::CollisionError, db::Transaction(masters, {year}));
    QVERIFY(other.run("ROLLBACK"));
    db::Transaction again(masters, {year});
    again.commit();
}

void TstTransaction::attachedFileCannotStartASaveOfItsOwn()
{
    TestDb t;
    QSqlDatabase masters = t.plain("m.db", {"CREATE TABLE ActMst (ActId)"});
    QSqlDatabase year = t.plain("y.db", {"CREATE TABLE File1 (File1Id)"});
    {
        db::Transaction tx(masters, {year});
        // The year's own connection would wait on the lock its own process holds.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Transaction{year});
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Transaction(masters, {t.plain("z.db")}));
    }
    {
        db::Transaction yearOwn(year);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Transaction(masters, {year}));
    }
    QCOMPARE(db::Transaction::depth(masters), 0);
}

// The child saves the two files together, again and again, until it is killed; after every kill
// both files must hold the same count. 50 kills at random points of the saves.
void TstTransaction::killedSavesLeaveBothFilesAgreeing()
{
    TestDb t;
    t.plain("m.db", {"CREATE TABLE T (V)", "INSERT INTO T VALUES (0)"});
    t.plain("y.db", {"CREATE TABLE T (V)", "INSERT INTO T VALUES (0)"});
    db::closeAll();
    const QString folder = QFileInfo(t.path("m.db")).absolutePath();
    int lastValue = 0;
    for (int kill = 0; kill < 50; ++kill) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kKillDirVariable, folder);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"tst_transaction", "killedSaverChild"});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("saving")) {
            QVERIFY2(child.waitForReadyRead(20000), "the child did not start saving");
            said += child.readAllStandardOutput();
        }
        // The tests' files are not synced, so a save of the two files takes well under a
        // millisecond: a kill within the next 20 lands at a random point of one of many saves.
        QThread::msleep(QRandomGenerator::global()->bounded(1, 20));
        child.kill(); // SIGKILL
        QVERIFY(child.waitForFinished(20000));

        QString m;
        QString y;
        {
            m = tableValue(db::open(t.path("m.db")));
            y = tableValue(db::open(t.path("y.db")));
        }
        db::closeAll();
        QCOMPARE(y, m);
        QVERIFY(m.toInt() >= lastValue);
        lastValue = m.toInt();
    }
    QVERIFY2(lastValue > 0, "the child never saved");
}

void TstTransaction::killedSaverChild()
{
    const QString folder = qEnvironmentVariable(kKillDirVariable);
    if (folder.isEmpty())
        QSKIP("the child of killedSavesLeaveBothFilesAgreeing");
    db::setBusyTimeoutMs(5000);
    const QSqlDatabase masters = db::open(folder + "/m.db");
    const QSqlDatabase year = db::open(folder + "/y.db");
    for (int n = 0;; ++n) {
        db::Transaction tx(masters, {year});
        db::exec(masters, "UPDATE T SET V = V + 1");
        db::exec(masters, "UPDATE " + tx.table(year, "T") + " SET V = V + 1");
        tx.commit();
        if (n == 0) {
            fputs("saving\n", stdout);
            fflush(stdout);
        }
    }
}

ZENTAVO_TEST_GUILESS_MAIN(TstTransaction)
#include "tst_transaction.moc"
