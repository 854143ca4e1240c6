// The first-value, next-key and row-exists helpers, and how they report a database error; the
// placeholder lists and INSERT statements built from names in the code.
#include "FailedCall.h"
#include "FormErrors.h"
#include "LibFun01.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/KeptStatements.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <sqlite3.h>

namespace {

// The statements SQLite holds prepared on the connection, by text, and how many of them are in the
// middle of a run.
QStringList dbHelpersPrepared(const QSqlDatabase& cn, int* running = nullptr)
{
    QStringList texts;
    sqlite3* handle = db::sqliteHandle(cn);
    for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s)) {
        texts << QString::fromUtf8(sqlite3_sql(s));
        if (running && sqlite3_stmt_busy(s))
            ++*running;
    }
    return texts;
}

} // namespace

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
    void errorInASaveIsShownAfterRollback();
    void lockedFileShowsTheCollisionMessage_data();
    void lockedFileShowsTheCollisionMessage();
    void recordExists();
    void textComparesWithoutCase();
    void marks_data();
    void marks();
    void insertStatement_data();
    void insertStatement();
    void statementKeptBetweenRuns();
    void keptStatementHoldsNoRead();
    void keptStatementFollowsTheSchema();
    void keptStatementsGoWithTheConnection();
    void keptStatementInUseIsNotShared();
    void keptStatementCountsItsValues();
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
        QVERIFY(e.box());
        QCOMPARE(boxes.count(), 0); // shown by the form that catches it
        FormErrors::report(e, "Reading");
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
    try {
        LibFun01::GetNextId(cn, "Select Max(SpId) from SP", "Saving bill");
        QFAIL("the missing table must throw");
    } catch (const db::DbError& e) {
        FormErrors::report(e, "Saving");
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("Velmora internal error(LibFun01/03) [Saving bill]"));
    QVERIFY(boxes.last().text.startsWith("Velmora library detected following error (01/03)."));
}

// The box of a routine that fails inside a save waits until the save has let go of the file.
void TstDbHelpers::errorInASaveIsShownAfterRollback()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)"});
    MsgRecorder boxes;
    QList<int> depthsAtBox;
    Msg::setHandler([&](const Msg::Shown&) {
        depthsAtBox << db::Transaction::depth(cn);
        return Msg::Answer::Ok;
    });
    try {
        db::Transaction tx(cn);
        db::exec(cn, "INSERT INTO T VALUES (1)");
        LibFun01::GetNextId(cn, "Select Max(SpId) from SP", "Saving bill");
        tx.commit();
    } catch (const db::DbError& e) {
        FormErrors::report(e, "Saving");
    }
    Msg::setHandler({});
    QCOMPARE(depthsAtBox, QList<int>{0});
    QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM T").toInt(), 0);
}

void TstDbHelpers::lockedFileShowsTheCollisionMessage_data()
{
    using Call = std::function<void(const QSqlDatabase&)>;
    QTest::addColumn<Call>("call");
    QTest::newRow("first value") << Call(
        [](const QSqlDatabase& cn) { LibFun01::GetFieldValue(cn, "Select A from T"); });
    QTest::newRow("next id") << Call(
        [](const QSqlDatabase& cn) { LibFun01::GetNextId(cn, "Select Max(A) from T", "Saving"); });
    QTest::newRow("row exists") << Call(
        [](const QSqlDatabase& cn) { LibFun01::RecordExists(cn, "Select A from T where A = ?", {1}); });
}

// Another PC writing the file, met by a plain read outside any save: the operator is told to save
// again later, not to call support.
void TstDbHelpers::lockedFileShowsTheCollisionMessage()
{
    using Call = std::function<void(const QSqlDatabase&)>;
    QFETCH(Call, call);
    db::setBusyTimeoutMs(50);
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)"});
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-pc");
        other.setDatabaseName(t.path("a.db"));
        QVERIFY(other.open());
        QSqlQuery q(other);
        QVERIFY(q.exec("BEGIN EXCLUSIVE"));
        MsgRecorder boxes;
        try {
            call(cn);
            QFAIL("a locked file must throw");
        } catch (const db::DbError& e) {
            QCOMPARE(boxes.count(), 0);
            FormErrors::report(e, "Reading");
        }
        QVERIFY(q.exec("ROLLBACK"));
        other.close();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QString(db::kCollisionMessage));
        QCOMPARE(boxes.last().icon, Msg::Icon::Information);
    }
    QSqlDatabase::removeDatabase("other-pc");
    db::setBusyTimeoutMs(2000);
}

void TstDbHelpers::recordExists()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)", "INSERT INTO T VALUES (5)"});
    QVERIFY(LibFun01::RecordExists(cn, "Select A from T where A = ?", {5}));
    QVERIFY(!LibFun01::RecordExists(cn, "Select A from T where A = ?", {6}));
    MsgRecorder boxes;
    QVERIFY(failsAndReports([&] { LibFun01::RecordExists(cn, "Select A from Missing"); }));
    QCOMPARE(boxes.last().title, QString("Velmora internal error(LibFun01/04)"));
}

void TstDbHelpers::textComparesWithoutCase()
{
    TestDb t;
    QSqlDatabase cn = t.make("VMSYSDB.MDB", db::FileKind::System);
    db::exec(cn, "INSERT INTO NewMst (NewId, NewName) VALUES (1, ?)", {"Sharma Traders"});
    QVERIFY(LibFun01::RecordExists(cn, "Select 1 from NewMst where NewName = ?", {"SHARMA traders"}));
}

void TstDbHelpers::marks_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << 0 << QString(", ") << "";
    QTest::newRow("negative") << -2 << QString(", ") << "";
    QTest::newRow("one") << 1 << QString(", ") << "?";
    QTest::newRow("three") << 3 << QString(", ") << "?, ?, ?";
    QTest::newRow("three, no blank") << 3 << QString(",") << "?,?,?";
}

void TstDbHelpers::marks()
{
    QFETCH(int, n);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(db::marks(n, separator), expected);
    if (separator == ", ")
        QCOMPARE(db::marks(n), expected);
}

void TstDbHelpers::insertStatement_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one column") << QStringList{"A"} << QString(", ") << "INSERT INTO T (A) VALUES (?)";
    QTest::newRow("three columns") << QStringList{"A", "B", "C"} << QString(", ")
                                   << "INSERT INTO T (A, B, C) VALUES (?, ?, ?)";
    QTest::newRow("no blank") << QStringList{"A", "B"} << QString(",") << "INSERT INTO T (A,B) VALUES (?,?)";
}

// The text as written, the columns given as a list or as "a, b" text alike, and a statement that
// runs: one bound value per column, stored in the column's place.
void TstDbHelpers::insertStatement()
{
    QFETCH(QStringList, columns);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    const QString sql = db::insertStatement("T", columns, separator);
    QCOMPARE(sql, expected);
    if (separator == ", ") {
        QCOMPARE(db::insertStatement("T", columns), expected);
        QCOMPARE(db::insertStatement("T", columns.join(", ")), expected);
    }

    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (C INTEGER, B INTEGER, A INTEGER)"});
    db::Params values;
    for (qsizetype i = 0; i < columns.size(); ++i)
        values << 10 * (i + 1);
    db::exec(cn, sql, values);
    QSqlQuery q = db::exec(cn, "SELECT A, B, C FROM T");
    QVERIFY(q.next());
    for (qsizetype i = 0; i < columns.size(); ++i)
        QCOMPARE(q.value(columns.at(i)).toInt(), 10 * (i + 1));
    QVERIFY(!q.next());
}

// The statements a save runs for every document stay prepared on the connection: the second run
// binds to the first's statement instead of parsing the text again. A statement whose rows the
// caller holds (exec) is its own.
void TstDbHelpers::statementKeptBetweenRuns()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)"});
    const QString insert = QStringLiteral("INSERT INTO T (A) VALUES (?)");
    const QString sum = QStringLiteral("SELECT SUM(A) FROM T WHERE A > ?");
    db::write(cn, insert, {4});
    db::execBatch(cn, insert, {{5}, {6}});
    QCOMPARE(db::scalar(cn, sum, {4}).toInt(), 11);
    QCOMPARE(db::scalar(cn, sum, {5}).toInt(), 6);
    QVERIFY(db::exists(cn, "SELECT 1 FROM T WHERE A = ?", {6}));
    QCOMPARE(db::write(cn, "UPDATE T SET A = A + 1 WHERE A > ?", {4}), 2);
    // The driver hands SQLite the text with its placeholders named.
    const QStringList prepared = dbHelpersPrepared(cn);
    QCOMPARE(prepared.filter(QRegularExpression("^INSERT INTO T \\(A\\) VALUES")).size(), 1);
    QCOMPARE(prepared.filter(QRegularExpression("^SELECT SUM\\(A\\) FROM T WHERE A > ")).size(), 1);
    QCOMPARE(db::keptStatementCount(cn), 4);
    QCOMPARE(db::scalar(cn, sum, {0}).toInt(), 17);
}

// A kept statement is reset after each run, even one whose first row was all that was read: it
// holds no read open, so another PC can write the file at once.
void TstDbHelpers::keptStatementHoldsNoRead()
{
    db::setBusyTimeoutMs(50);
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)", "INSERT INTO T VALUES (1), (2), (3)"});
    QCOMPARE(db::scalar(cn, "SELECT A FROM T ORDER BY A").toInt(), 1);
    QVERIFY(db::exists(cn, "SELECT A FROM T WHERE A > ?", {1}));
    int running = 0;
    QCOMPARE(dbHelpersPrepared(cn, &running).size(), 2);
    QCOMPARE(running, 0);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-pc");
        other.setDatabaseName(t.path("a.db"));
        QVERIFY(other.open());
        QSqlQuery q(other);
        QVERIFY2(q.exec("BEGIN EXCLUSIVE"), qPrintable(q.lastError().text()));
        QVERIFY(q.exec("DELETE FROM T WHERE A = 1"));
        QVERIFY(q.exec("COMMIT"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other-pc");
    db::setBusyTimeoutMs(2000);
    QCOMPARE(db::scalar(cn, "SELECT A FROM T ORDER BY A").toInt(), 2);
}

// A table made again with other columns: the kept statement reads the new table; a "*" of one
// table is kept with the table's columns named, and reads the new columns all the same (its next
// keeping names them again); a "*" of a join is not kept.
void TstDbHelpers::keptStatementFollowsTheSchema()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)", "INSERT INTO T VALUES (7)"});
    const QString named = QStringLiteral("SELECT A FROM T");
    const QString all = QStringLiteral("SELECT * FROM T");
    const QString joined = QStringLiteral("SELECT * FROM T JOIN T AS U ON U.A = T.A");
    QCOMPARE(db::scalar(cn, named).toInt(), 7);
    QCOMPARE(db::scalar(cn, all).toInt(), 7);
    QCOMPARE(db::scalar(cn, joined).toInt(), 7);
    QCOMPARE(db::keptStatementCount(cn), 2);
    QVERIFY(dbHelpersPrepared(cn).contains("SELECT \"A\" FROM T"));
    db::exec(cn, "DROP TABLE T");
    db::exec(cn, "CREATE TABLE T (B TEXT, A INTEGER)");
    db::exec(cn, "INSERT INTO T VALUES ('x', 8)");
    QCOMPARE(db::scalar(cn, named).toInt(), 8);
    QCOMPARE(db::scalar(cn, all).toString(), QString("x"));
    {
        db::KeptStatement s(cn, all);
        QSqlQuery& q = s.run({});
        QVERIFY(q.next());
        QCOMPARE(q.record().count(), 2);
        QCOMPARE(q.value("A").toInt(), 8);
    }
    QVERIFY(dbHelpersPrepared(cn).contains("SELECT \"B\", \"A\" FROM T"));
    db::exec(cn, "DROP TABLE T");
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::scalar(cn, named));
    db::exec(cn, "CREATE TABLE T (A INTEGER)");
    QVERIFY(!db::scalar(cn, named).isValid());
}

// Closing a file lets its statements go; the file opened again prepares them anew, as does a
// connection closed and opened without the program's close.
void TstDbHelpers::keptStatementsGoWithTheConnection()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)", "INSERT INTO T VALUES (3)"});
    QCOMPARE(db::scalar(cn, "SELECT A FROM T").toInt(), 3);
    QCOMPARE(db::keptStatementCount(cn), 1);
    cn = QSqlDatabase();
    db::close(t.path("a.db"));
    QVERIFY(!db::isOpen(t.path("a.db")));
    cn = db::open(t.path("a.db"));
    QCOMPARE(db::keptStatementCount(cn), 0);
    QCOMPARE(db::scalar(cn, "SELECT A FROM T").toInt(), 3);
    // Closed and opened again by the connection itself: its statements are prepared anew.
    cn.close();
    QVERIFY(cn.open());
    QCOMPARE(db::scalar(cn, "SELECT A FROM T").toInt(), 3);
    QCOMPARE(db::keptStatementCount(cn), 1);
}

// A run of a text while another run of it is on its rows takes a statement of its own.
void TstDbHelpers::keptStatementInUseIsNotShared()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)", "INSERT INTO T VALUES (1), (2), (3)"});
    const QString sql = QStringLiteral("SELECT A FROM T WHERE A >= ? ORDER BY A");
    db::KeptStatement outer(cn, sql);
    QSqlQuery& q = outer.run({1});
    QList<int> seen;
    while (q.next()) {
        seen << q.value(0).toInt();
        QCOMPARE(db::scalar(cn, sql, {q.value(0).toInt() + 1}).toInt(),
                 seen.last() < 3 ? seen.last() + 1 : 0);
    }
    QCOMPARE(seen, (QList<int>{1, 2, 3}));
    QCOMPARE(db::keptStatementCount(cn), 1);
}

// Fewer values than the text's placeholders is an error on a kept statement too, never a run
// with the values of the run before.
void TstDbHelpers::keptStatementCountsItsValues()
{
    TestDb t;
    QSqlDatabase cn = t.plain("a.db", {"CREATE TABLE T (A INTEGER)", "INSERT INTO T VALUES (1)"});
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM T WHERE A = ?");
    QCOMPARE(db::scalar(cn, sql, {1}).toInt(), 1);
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::scalar(cn, sql));
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::write(cn, "INSERT INTO T (A) VALUES (?)", {1, 2}));
    QCOMPARE(db::scalar(cn, sql, {2}).toInt(), 0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstDbHelpers)
#include "tst_dbhelpers.moc"
