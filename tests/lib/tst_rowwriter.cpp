// Writing and reading many rows with one prepared statement: the values stored and read as
// db::exec stores and reads them, bound never pasted, and failures raised as the query helpers
// raise them.
#include "ShortBusyWait.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/RowWriter.h"
#include "db/TextOrder.h"

#include <QPoint>
#include <QSqlDriver>
#include <QTest>
#include <sqlite3.h>

class TstRowWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storesWhatExecStores();
    void rowsOfTheWrongLength();
    void eachRowKeepsItsOwnTexts();
    void sharedTextsKeepTheirBinding();
    void lockedFileIsACollision();
    void readerReadsWhatExecReads();
    void memoryOrderIsTheStoredOrder_data();
    void memoryOrderIsTheStoredOrder();
};

void TstRowWriter::storesWhatExecStores()
{
    TestDb t;
    const QSqlDatabase cn =
        t.plain("w.db", {"CREATE TABLE T (Id INTEGER PRIMARY KEY, N INTEGER, A REAL, S TEXT)"});
    const QString tricky =
        QStringLiteral("O'Brien\"; DROP TABLE T; -- \u20b9 \u0928\u092e\u0938\u094d\u0924\u0947");
    {
        db::RowWriter out(cn, "INSERT INTO T (N, A, S) VALUES (?, ?, ?)");
        out << qint64(9007199254740993LL) << 65.625 << tricky;
        out.next();
        out << 0 << -0.01 << QString();
        out.next();
        out << nullptr << nullptr << QStringLiteral("");
        out.next();
    }
    db::exec(cn, "INSERT INTO T (N, A, S) VALUES (?, ?, ?)", {qint64(9007199254740993LL), 65.625, tricky});
    QSqlQuery q = db::exec(cn, "SELECT N, typeof(N), A, S, typeof(S) FROM T ORDER BY Id");
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toLongLong(), 9007199254740993LL);
    QCOMPARE(q.value(1).toString(), QString("integer"));
    QCOMPARE(q.value(2).toDouble(), 65.625);
    QCOMPARE(q.value(3).toString(), tricky);
    QVERIFY(q.next());
    QCOMPARE(q.value(2).toDouble(), -0.01);
    QCOMPARE(q.value(4).toString(), QString("null")); // a null text, as db::exec stores it
    QVERIFY(q.next());
    QCOMPARE(q.value(1).toString(), QString("null"));
    QCOMPARE(q.value(4).toString(), QString("text"));
    QVERIFY(q.next()); // the same values through db::exec read back alike
    QCOMPARE(q.value(0).toLongLong(), 9007199254740993LL);
    QCOMPARE(q.value(3).toString(), tricky);
    QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM T").toInt(), 4);
}

void TstRowWriter::rowsOfTheWrongLength()
{
    TestDb t;
    const QSqlDatabase cn = t.plain("w.db", {"CREATE TABLE T (A, B)"});
    db::RowWriter out(cn, "INSERT INTO T (A, B) VALUES (?, ?)");
    out << 1;
    QVERIFY_THROWS_EXCEPTION(db::DbError, out.next());
    out << 1 << 2;
    QVERIFY_THROWS_EXCEPTION(db::DbError, out << 3);
    out << 1 << 2;
    out.next();
    QCOMPARE(db::scalar(cn, "SELECT COUNT(*) FROM T").toInt(), 1);
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::RowWriter(cn, "INSERT INTO Missing VALUES (?)"));
}

// The writer reuses one buffer per place from row to row: a shorter text after a longer one, a
// wider character after plain ones, and a row after one that failed must each store exactly
// their own values.
void TstRowWriter::eachRowKeepsItsOwnTexts()
{
    TestDb t;
    const QSqlDatabase cn = t.plain("w.db", {"CREATE TABLE T (Id INTEGER PRIMARY KEY, A TEXT, B TEXT)"});
    const QStringList texts{QStringLiteral("Opening Balance of the year"), QStringLiteral("S/1"),
                            QStringLiteral("\u0928\u092e\u0938\u094d\u0924\u0947 \u20b9 12"),
                            QStringLiteral(""), QStringLiteral("Cash")};
    db::RowWriter out(cn, "INSERT INTO T (A, B) VALUES (?, ?)");
    for (const QString& text : texts) {
        out << text << QString(text).append(QStringLiteral("|"));
        out.next();
    }
    out << QStringLiteral("a row that fails");
    QVERIFY_THROWS_EXCEPTION(db::DbError, out.next());
    out << QStringLiteral("x") << QString();
    out.next();
    db::RowReader q(cn, "SELECT A, B, typeof(B) FROM T ORDER BY Id");
    for (const QString& text : texts) {
        QVERIFY(q.next());
        QCOMPARE(q.text(0), text);
        QCOMPARE(q.text(1), text + QStringLiteral("|"));
    }
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("x"));
    QCOMPARE(q.text(2), QStringLiteral("null"));
    QVERIFY(!q.next());
}

// One string given at a place row after row keeps the binding the first row made; anything else
// at that place in between (a number, NULL, another text, a failed row), and a string changed
// after it was given, must still store exactly each row's value.
void TstRowWriter::sharedTextsKeepTheirBinding()
{
    TestDb t;
    const QSqlDatabase cn = t.plain("w.db", {"CREATE TABLE T (Id INTEGER PRIMARY KEY, A, B)"});
    QString name = QStringLiteral("Cash");
    name.detach(); // owned by the program, as names read from a file are
    const QString other = QString(QStringLiteral("Bank ₹"));
    db::RowWriter out(cn, "INSERT INTO T (A, B) VALUES (?, ?)");
    const auto row = [&](const auto& a, const QString& b) {
        out << a << b;
        out.next();
    };
    row(name, name);
    row(name, other);
    row(7, name);
    row(name, QString());
    out << name;
    QVERIFY_THROWS_EXCEPTION(db::DbError, out.next());
    row(nullptr, name);
    name.append(QStringLiteral(" Book")); // the writer's reference makes this a copy
    row(name, name);
    row(other, QStringView(u"raw").toString());
    const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(u"Petty"), 5);
    row(raw, raw);
    db::RowReader q(cn, "SELECT quote(A) || ' ' || quote(B) FROM T ORDER BY Id");
    QStringList stored;
    while (q.next())
        stored << q.text(0);
    QCOMPARE(stored,
             (QStringList{"'Cash' 'Cash'", "'Cash' 'Bank ₹'", "7 'Cash'", "'Cash' NULL", "NULL 'Cash'",
                          "'Cash Book' 'Cash Book'", "'Bank ₹' 'raw'", "'Petty' 'Petty'"}));
}

void TstRowWriter::lockedFileIsACollision()
{
    TestDb t;
    t.plain("w.db", {"CREATE TABLE T (A)"});
    const QString path = t.path("w.db");
    // Another connection (another PC) holds the file's write lock.
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "rowwriter-other");
    other.setDatabaseName(path);
    QVERIFY(other.open());
    QSqlQuery lock(other);
    QVERIFY(lock.exec("BEGIN IMMEDIATE"));
    {
        const ShortBusyWait held; // the lock outlasts the write
        db::RowWriter out(t.plain("w.db"), "INSERT INTO T (A) VALUES (?)");
        out << 1;
        QVERIFY_THROWS_EXCEPTION(db::CollisionError, out.next());
    }
    QVERIFY(lock.exec("ROLLBACK"));
    lock = QSqlQuery();
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("rowwriter-other");
}

void TstRowWriter::readerReadsWhatExecReads()
{
    TestDb t;
    const QSqlDatabase cn =
        t.plain("r.db", {"CREATE TABLE T (Id INTEGER PRIMARY KEY, N INTEGER, A REAL, S TEXT, D TEXT)"});
    const QString tricky = QStringLiteral("O'Brien \u20b9");
    db::exec(cn, "INSERT INTO T (N, A, S, D) VALUES (?, ?, ?, ?), (?, ?, ?, ?)",
             {qint64(9007199254740993LL), 65.625, tricky, QDate(2023, 5, 10), QVariant(), QVariant(),
              QVariant(), ""});
    // The values bound as db::exec binds them: a text with a quote, a date as ISO text.
    db::RowReader q(cn, "SELECT N, A, S, D FROM T WHERE S = ? OR D = ? OR Id = ? ORDER BY Id",
                    {tricky, QDate(2023, 5, 10), 2});
    QVERIFY(q.next());
    QCOMPARE(q.integer(0), 9007199254740993LL);
    QCOMPARE(q.real(1), 65.625);
    QCOMPARE(q.text(2), tricky);
    QCOMPARE(q.text(3), QString("2023-05-10"));
    QVERIFY(q.next());
    QCOMPARE(q.integer(0), 0);
    QCOMPARE(q.real(1), 0.0);
    QVERIFY(q.text(2).isEmpty());
    // As QSqlQuery gives them: NULL a null text, a stored '' an empty one, a text itself.
    QVERIFY(q.storedText(2).isNull());
    QVERIFY(!q.storedText(3).isNull());
    QCOMPARE(q.storedText(3), QString(""));
    QVERIFY(!q.next());
    db::RowReader again(cn, "SELECT S FROM T ORDER BY Id");
    QVERIFY(again.next());
    QCOMPARE(again.storedText(0), tricky);
    // A reader that fails after preparing leaves no statement behind: the connection still closes.
    sqlite3* handle = *static_cast<sqlite3* const*>(cn.driver()->handle().data());
    const auto statements = [handle] {
        int n = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s))
            ++n;
        return n;
    };
    const int before = statements();
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::RowReader(cn, "SELECT * FROM T WHERE Id = ?"));
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, db::RowReader(cn, "SELECT * FROM T WHERE Id = ?", {QVariant::fromValue(QPoint(1, 2))}));
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::RowReader(cn, "SELECT * FROM Missing"));
    QCOMPARE(statements(), before);
}

void TstRowWriter::memoryOrderIsTheStoredOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    // A null entry is a null text (NULL in the table).
    QTest::newRow("null, empty and blanks") << QStringList{"b", "", QString(), " ", "a", QString(), ""};
    QTest::newRow("case and prefixes") << QStringList{"ab", "Ab", "a", "AB", "a b", "B", "_a", "~"};
    QTest::newRow("beyond ASCII") << QStringList{"\u00e9", "e", "\u20b9 5", "\u0928", "z", "\u00c9"};
    // U+FF21 (above the surrogates in UTF-16) against U+1F600 (a surrogate pair): by code point,
    // as the stored UTF-8 bytes sort, the pair comes last.
    QTest::newRow("above U+FFFF") << QStringList{"\U0001f600", "\uff21",      "\ud7ff",
                                                 "\ue000",     "x\U0001f600", "x\uffff"};
    // Beginnings shared past four code units, the texts differing just after them or far on.
    QTest::newRow("long shared beginnings")
        << QStringList{"PRODUCT 1217",       "PRODUCT 1204",   "PRODUCT 12",    "PRODUCTS",
                       "PRODUCT \U0001f600", "PRODUCT \uff21", "PRODUCT 1204 ", "PROD"};
}

void TstRowWriter::memoryOrderIsTheStoredOrder()
{
    QFETCH(QStringList, texts);
    TestDb t;
    const QSqlDatabase cn = t.plain("o.db", {"CREATE TABLE T (Id INTEGER PRIMARY KEY, S TEXT)"});
    {
        db::RowWriter out(cn, "INSERT INTO T (S) VALUES (?)");
        for (const QString& s : texts) {
            out << s;
            out.next();
        }
    }
    QStringList stored;
    db::RowReader q(cn, "SELECT S FROM T ORDER BY S, Id");
    while (q.next())
        stored << q.storedText(0);
    QStringList sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(), db::binaryLess);
    QCOMPARE(sorted, stored);
    for (qsizetype i = 0; i < sorted.size(); ++i)
        QCOMPARE(sorted[i].isNull(), stored[i].isNull());
}

ZENTAVO_TEST_GUILESS_MAIN(TstRowWriter)
#include "tst_rowwriter.moc"
