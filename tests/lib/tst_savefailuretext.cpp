// What a save that failed tells the operator: a busy or locked file, which passes by itself, the
// collision message every save gives for another PC's lock, never the engine's words; a file that
// cannot be written or is damaged in its own words alone; any other failure what went wrong and
// nothing more.
#include "FormErrors.h"
#include "TestMain.h"
#include "db/DbError.h"

#include <QTest>
#include <stdexcept>

class TstSaveFailureText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void databaseErrors_data();
    void databaseErrors();
    void otherErrors();
};

void TstSaveFailureText::databaseErrors_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    const QString collision = QStringLiteral("Someone else on network is working on same bill OR same data. "
                                             "Please save this bill after some time.");
    const QString readOnly = QStringLiteral(
        "The data file '/d/T1_2.sdb' cannot be written (attempt to write a readonly database): the file or "
        "its folder allows reading only, or the disk is read-only. Nothing was saved; please have the data "
        "folder made writable.");
    QTest::newRow("busy") << "database is locked" << 5 << collision;
    QTest::newRow("locked") << "database table is locked" << 6 << collision;
    QTest::newRow("busy, extended") << "database is locked" << 517 << collision;
    QTest::newRow("read-only") << readOnly << 8 << readOnly;
    QTest::newRow("read-only, extended") << readOnly << 1032 << readOnly;
    QTest::newRow("damaged")
        << "The data file '/d/T1_2.sdb' is damaged (file is not a database). Please restore" << 26
        << "The data file '/d/T1_2.sdb' is damaged (file is not a database). Please restore";
    QTest::newRow("a constraint") << "UNIQUE constraint failed: SP.SPId" << 2067
                                  << "(Saving): UNIQUE constraint failed: SP.SPId 2067 SQLite";
    QTest::newRow("disk full") << "database or disk is full" << 13
                               << "(Saving): database or disk is full 13 SQLite";
}

void TstSaveFailureText::databaseErrors()
{
    QFETCH(QString, description);
    QFETCH(int, number);
    QFETCH(QString, text);
    const QString lead = QStringLiteral("(Saving): ");
    QCOMPARE(FormErrors::saveFailureText(lead, description, number, QStringLiteral("SQLite")), text);
    QCOMPARE(FormErrors::saveFailureText(lead, db::DbError(description, number, QStringLiteral("insert"))),
             text);
}

void TstSaveFailureText::otherErrors()
{
    QCOMPARE(FormErrors::saveFailureText(QStringLiteral("(Saving): "),
                                         std::out_of_range("An amount is too large.")),
             QStringLiteral("(Saving): An amount is too large."));
    // A lock the data layer named as another PC's, whatever its number.
    QCOMPARE(FormErrors::saveFailureText(
                 QStringLiteral("(Saving): "),
                 db::CollisionError(QStringLiteral("The file is held"), 0, QStringLiteral("commit"))),
             QString(db::kCollisionMessage));
}

ZENTAVO_TEST_GUILESS_MAIN(TstSaveFailureText)
#include "tst_savefailuretext.moc"
