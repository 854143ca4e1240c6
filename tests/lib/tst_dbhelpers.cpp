// The first-value, next-key and row-exists helpers, and how they report a database error.
#include "LibFun01.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/DbError.h"

class TstDbHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nextId_data();
    void nextId();
    void fieldValueOfEmptyMaxIsEmpty();
    void fieldValueReadings_data();
    void fieldValueReadings();
    void missingColumnShowsSupportBoxAndPropagates();
    void nextIdErrorNamesTheCaller();
    void recordExists();
    void textComparesWithoutCase();
};

void TstDbHelpers::nextId_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("empty table") << QStringList{} << qint64(1);
    QTest::newRow("largest 41") << QStringList{"3", "41", "7"} << qint64(42);
    QTest::newRow("null key only") << QStringList{"NULL"} << qint64(1);
}

void TstDbHelpers::nextId()
{
    QFETCH(QStringList, rows);
    QFETCH(qint64, expected);
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE SPOrd (SPOrdId INTEGER)"});
    for (const QString& r : rows)
        db::exec(cn, "INSERT INTO SPOrd VALUES (" + r + ")");
    MsgRecorder boxes;
    QCOMPARE(LibFun01::GetNextId(cn, "Select Max(SPOrdId) from SPOrd", "test"), expected);
    QCOMPARE(boxes.count(), 0);
}

void TstDbHelpers::fieldValueOfEmptyMaxIsEmpty()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (Amt REAL)"});
    const LibFun01::FieldValue v = LibFun01::GetFieldValue(cn, "Select Max(Amt) from T");
    QVERIFY(v.isEmpty());
    QCOMPARE(v.toText(), QString());
    QCOMPARE(v.toNumber(), 0.0);
    QVERIFY(LibFun01::GetFieldValue(cn, "Select Amt from T where Amt > ?", {1}).isEmpty());
}

void TstDbHelpers::fieldValueReadings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("number") << QVariant(12.5) << "12.5" << 12.5;
    QTest::newRow("leading number in text") << QVariant(" 0012 kg") << " 0012 kg" << 12.0;
    QTest::newRow("text without number") << QVariant("abc") << "abc" << 0.0;
    QTest::newRow("negative text") << QVariant("-3.25") << "-3.25" << -3.25;
}

void TstDbHelpers::fieldValueReadings()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, text);
    QFETCH(double, number);
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (V)"});
    db::exec(cn, "INSERT INTO T VALUES (?)", {stored});
    const LibFun01::FieldValue v = LibFun01::GetFieldValue(cn, "Select V from T");
    QCOMPARE(v.toText(), text);
    QCOMPARE(v.toNumber(), number);
}

void TstDbHelpers::missingColumnShowsSupportBoxAndPropagates()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)"});
    MsgRecorder boxes;
    bool thrown = false;
    try {
        LibFun01::GetFieldValue(cn, "Select NoSuchColumn from T");
    } catch (const db::DbError& e) {
        thrown = true;
        QVERIFY(e.reported());
    }
    QVERIFY2(thrown, "a failed read must not look like an empty result");
    QCOMPARE(boxes.count(), 1);
    const Msg::Shown box = boxes.last();
    QCOMPARE(box.icon, Msg::Icon::Critical);
    QCOMPARE(box.title, QString("Velmora internal error (LibFun01/01)"));
    const QStringList parts = box.text.split(QChar(13));
    QCOMPARE(parts.at(0), QString("Velmora library detected following error."));
    QVERIFY(parts.at(2).contains("NoSuchColumn"));
    QVERIFY(parts.at(2).endsWith(" SQLite"));
    QVERIFY(
        parts.at(4).startsWith("Please write down the above error number and message, and contact Velmora "
                               "support department. It is recommended that you capture the screen by "
                               "'Print Screen' key and save it."));
}

void TstDbHelpers::nextIdErrorNamesTheCaller()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db");
    MsgRecorder boxes;
    QVERIFY_THROWS_EXCEPTION(db::DbError, LibFun01::GetNextId(cn, "Select Max(SpId) from SP", "Saving bill"));
    QCOMPARE(boxes.last().title, QString("Velmora internal error(LibFun01/03) [Saving bill]"));
    QVERIFY(boxes.last().text.startsWith("Velmora library detected following error (01/03)."));
}

void TstDbHelpers::recordExists()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)", "INSERT INTO T VALUES (5)"});
    QVERIFY(LibFun01::RecordExists(cn, "Select A from T where A = ?", {5}));
    QVERIFY(!LibFun01::RecordExists(cn, "Select A from T where A = ?", {6}));
    MsgRecorder boxes;
    QVERIFY_THROWS_EXCEPTION(db::DbError, LibFun01::RecordExists(cn, "Select A from Missing"));
    QCOMPARE(boxes.last().title, QString("Velmora internal error(LibFun01/04)"));
}

void TstDbHelpers::textComparesWithoutCase()
{
    TestDb t;
    QSqlDatabase cn = t.make("VMSYSDB.MDB", db::FileKind::System);
    db::exec(cn, "INSERT INTO NewMst (NewId, NewName) VALUES (1, ?)", {"Sharma Traders"});
    QVERIFY(LibFun01::RecordExists(cn, "Select 1 from NewMst where NewName = ?", {"SHARMA traders"}));
}

ZENTAVO_TEST_GUILESS_MAIN(TstDbHelpers)
#include "tst_dbhelpers.moc"
