// A read kept while its file's stamp holds: given again while nothing changed, read again after a
// commit by this connection or another, a change of schema, another key, the connection opened
// again; never kept inside a transaction, whose rollback would bring back what was read.
#include "TestDb.h"
#include "TestMain.h"
#include "db/FileStamp.h"
#include "db/Query.h"

#include <QSqlQuery>

// Drives db::StampedCache over small database files, with a loader that counts its own runs, so a
// check sees both the value returned and whether the database was read for it. The data-driven
// test fills the cache, makes the one change its row names, then asks twice more. The other two
// tests cover a rollback and a loader that throws. The cache and the counter are local to a test
// function, so a kept value cannot pass from one row or test to the next.
class TstFileStamp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readAgainOnlyAfterAChange_data();
    void readAgainOnlyAfterAChange();
    void nothingKeptInsideATransaction();
    void aFailedReadKeepsNothing();
};

namespace {

// A second, independent connection to the same file, as another PC has.
class FileStampOtherPc
{
public:
    // The connection name is fixed, so two of these objects must not live at once: addDatabase()
    // with a name already in use replaces the earlier connection.
    explicit FileStampOtherPc(const QString& path)
    {
        QSqlDatabase cn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        cn.setDatabaseName(path);
        cn.open();
    }
    ~FileStampOtherPc()
    {
        {
            // The handle sits in a block of its own because removeDatabase() must not run while a
            // QSqlDatabase copy of that connection still exists. Passing false keeps database()
            // from opening the connection just to close it.
            QSqlDatabase cn = QSqlDatabase::database(name(), false);
            cn.close();
        }
        QSqlDatabase::removeDatabase(name());
    }
    // Returned by value, so a caller must let the copy go before this object is destroyed. The
    // tests use it as a temporary within one statement.
    QSqlDatabase cn() const { return QSqlDatabase::database(name(), false); }

private:
    static QString name() { return QStringLiteral("file-stamp-other-pc"); }
};

} // namespace

void TstFileStamp::readAgainOnlyAfterAChange_data()
{
    QTest::addColumn<QString>("change");
    // Total loader runs by the end of the test, the first fill included. "own commit" expects 2:
    // one run before the INSERT and one after it, when the table holds two rows.
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("rows");
    QTest::newRow("nothing") << "nothing" << 1 << 1;
    QTest::newRow("another file's commit") << "another file" << 1 << 1;
    // A write that changed no row still committed: read again, as after any commit.
    QTest::newRow("a write that changed no row") << "no row" << 2 << 1;
    QTest::newRow("this connection's commit") << "own commit" << 2 << 2;
    QTest::newRow("another connection's commit") << "other commit" << 2 << 2;
    // The new table leaves T alone, so the count stays 1 while the read is still made again.
    QTest::newRow("a change of schema") << "schema" << 2 << 1;
    QTest::newRow("another key") << "key" << 2 << 1;
    QTest::newRow("opened again after another's commit") << "reopened" << 2 << 2;
    QTest::newRow("kept reads forgotten") << "forgotten" << 2 << 1;
}

void TstFileStamp::readAgainOnlyAfterAChange()
{
    QFETCH(QString, change);
    QFETCH(int, reads);
    QFETCH(int, rows);
    TestDb t;
    QSqlDatabase cn = t.plain("m.db", {"CREATE TABLE T (A)", "INSERT INTO T VALUES (1)"});
    QSqlDatabase other = t.plain("y.db", {"CREATE TABLE U (A)"});
    int read = 0;
    db::StampedCache<int, int> cache;
    // Captures cn by reference, so after the "reopened" change it reads through the same handle.
    const auto count = [&] {
        ++read;
        return db::scalar(cn, "SELECT COUNT(*) FROM T").toInt();
    };
    // The second call must not run the loader. Without this check, a cache that keeps nothing
    // would still pass the rows that expect two reads.
    QCOMPARE(cache.get(cn, 1, count), 1);
    QCOMPARE(cache.get(cn, 1, count), 1);
    QCOMPARE(read, 1);
    int key = 1;
    if (change == "another file") {
        db::exec(other, "INSERT INTO U VALUES (1)");
    } else if (change == "no row") {
        db::exec(cn, "UPDATE T SET A = 2 WHERE A = 5");
    } else if (change == "own commit") {
        db::exec(cn, "INSERT INTO T VALUES (2)");
    } else if (change == "other commit") {
        FileStampOtherPc pc(t.path("m.db"));
        QVERIFY(QSqlQuery(pc.cn()).exec("INSERT INTO T VALUES (2)"));
    } else if (change == "schema") {
        db::exec(cn, "CREATE TABLE V (B)");
    } else if (change == "key") {
        key = 2;
    } else if (change == "forgotten") {
        db::forgetKeptReads();
    } else if (change == "reopened") {
        // The INSERT comes while cn is closed, so the value kept from before the close must not be
        // given once it is open again. The inner block ends the other connection before cn opens.
        cn.close();
        {
            FileStampOtherPc pc(t.path("m.db"));
            QVERIFY(QSqlQuery(pc.cn()).exec("INSERT INTO T VALUES (2)"));
        }
        QVERIFY(cn.open());
    }
    QCOMPARE(cache.get(cn, key, count), rows);
    QCOMPARE(read, reads);
    // The new read is kept in its turn.
    QCOMPARE(cache.get(cn, key, count), rows);
    QCOMPARE(read, reads);
}

// Inside the transaction both calls run the loader and see the uncommitted row, giving 2 twice and
// read = 2. After the rollback one more run gives 1, which is kept, so read ends at 3.
void TstFileStamp::nothingKeptInsideATransaction()
{
    TestDb t;
    QSqlDatabase cn = t.plain("m.db", {"CREATE TABLE T (A)", "INSERT INTO T VALUES (1)"});
    int read = 0;
    db::StampedCache<int, int> cache;
    const auto count = [&] {
        ++read;
        return db::scalar(cn, "SELECT COUNT(*) FROM T").toInt();
    };
    QVERIFY(cn.transaction());
    db::exec(cn, "INSERT INTO T VALUES (2)");
    QCOMPARE(cache.get(cn, 1, count), 2);
    QCOMPARE(cache.get(cn, 1, count), 2);
    QCOMPARE(read, 2);
    QVERIFY(cn.rollback());
    QCOMPARE(cache.get(cn, 1, count), 1);
    QCOMPARE(cache.get(cn, 1, count), 1);
    QCOMPARE(read, 3);
}

// The first loader counts itself and then throws, and the exception has to reach the caller. The
// next call for the same key runs its loader and returns 2; a further run would return 3, so the
// second 2 shows the value was kept.
void TstFileStamp::aFailedReadKeepsNothing()
{
    TestDb t;
    QSqlDatabase cn = t.plain("m.db", {"CREATE TABLE T (A)"});
    db::StampedCache<int, int> cache;
    int read = 0;
    // The return type is written out because a lambda that only throws would be deduced as
    // returning void, which does not fit a cache of int.
    QVERIFY_THROWS_EXCEPTION(int, cache.get(cn, 1, [&]() -> int {
        ++read;
        throw 7;
    }));
    QCOMPARE(cache.get(cn, 1, [&] { return ++read; }), 2);
    QCOMPARE(cache.get(cn, 1, [&] { return ++read; }), 2);
    QCOMPARE(read, 2);
}

ZENTAVO_TEST_GUILESS_MAIN(TstFileStamp)
#include "tst_filestamp.moc"
