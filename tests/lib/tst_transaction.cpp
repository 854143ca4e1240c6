// The transaction guard: commit, rollback on scope exit, nesting, and a file another
// connection holds (another PC, in real use).
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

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
};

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

ZENTAVO_TEST_GUILESS_MAIN(TstTransaction)
#include "tst_transaction.moc"
