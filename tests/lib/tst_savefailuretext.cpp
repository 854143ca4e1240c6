// What a save that failed tells the operator: the advice to save again later only for a busy or
// locked file, which passes by itself; a file that cannot be written or is damaged in its own
// words alone; any other failure what went wrong and nothing more.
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
    const QString later = QStringLiteral("\r\rPlease save this bill after some time.");
    const QString readOnly = QStringLiteral(
        "The data file '/d/T1_2.sdb' cannot be written (attempt to write a readonly database): the file or "
        "its folder allows reading only, or the disk is read-only. Nothing was saved; please have the data "
        "folder made writable.");
    QTest::newRow("busy") << "database is locked" << 5 << "(Saving): database is locked 5 SQLite" + later;
    QTest::newRow("locked") << "database table is locked" << 6
                            << "(Saving): database table is locked 6 SQLite" + later;
    QTest::newRow("busy, extended") << "database is locked" << 517
                                    << "(Saving): database is locked 517 SQLite" + later;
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
}

ZENTAVO_TEST_GUILESS_MAIN(TstSaveFailureText)
#include "tst_savefailuretext.moc"
