// Rows added with the next id, and found again by their key.
#include "KeyedRows.h"
#include "TestDb.h"
#include "TestMain.h"

// Checks, on tables made fresh for each test, that an added row gets the largest id plus one and
// that a search by key columns adds a row only when none matches. The ids expected follow from the
// rows each test puts in first.
class TstKeyedRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addTakesLargestPlusOne();
    void findOrAddFindsBeforeAdding();
};

void TstKeyedRows::addTakesLargestPlusOne()
{
    TestDb t;
    QSqlDatabase cn =
        t.plain("x.db", {"CREATE TABLE DocSet (DocSetId INTEGER PRIMARY KEY, NewId, DocId, Set1)"});
    QCOMPARE(KeyedRows::add(cn, "DocSet", "DocSetId", {"NewId", "DocId", "Set1"}, {1, 7, "0"}, "test"), 1);
    // Leaves a gap: with ids 1 and 41 the next must be 42, which neither the count of rows nor the
    // last id handed out would give.
    db::exec(cn, "INSERT INTO DocSet VALUES (41, 1, 8, '1')");
    QCOMPARE(KeyedRows::add(cn, "DocSet", "DocSetId", {"NewId", "DocId", "Set1"}, {1, 9, "2"}, "test"), 42);
    QCOMPARE(db::scalar(cn, "SELECT DocId || Set1 FROM DocSet WHERE DocSetId = 42").toString(),
             QString("92"));
    QCOMPARE(KeyedRows::add(cn, "DocSet", "DocSetId", {}, {}, "test"), 43); // a row of only its id
}

void TstKeyedRows::findOrAddFindsBeforeAdding()
{
    TestDb t;
    QSqlDatabase cn =
        t.plain("x.db", {"CREATE TABLE DocSet (DocSetId INTEGER PRIMARY KEY, NewId, DocId)",
                         "INSERT INTO DocSet VALUES (5, 1, 7)", "INSERT INTO DocSet VALUES (3, 1, 7)"});
    QCOMPARE(KeyedRows::findOrAdd(cn, "DocSet", "DocSetId", {"NewId", "DocId"}, {1, 7}), 3); // lowest id wins
    // No row has the key (2, 7), so one is added at 5 + 1 = 6; the repeated call must find that
    // row, leaving three in all.
    QCOMPARE(KeyedRows::findOrAdd(cn, "DocSet", "DocSetId", {"NewId", "DocId"}, {2, 7}), 6);
    QCOMPARE(KeyedRows::findOrAdd(cn, "DocSet", "DocSetId", {"NewId", "DocId"}, {2, 7}), 6);
    QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM DocSet").toInt(), 3);
}

ZENTAVO_TEST_GUILESS_MAIN(TstKeyedRows)
#include "tst_keyedrows.moc"
