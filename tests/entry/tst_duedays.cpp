// A document's credit days and its due date, one from the other: the days read as the boxes and
// the saved documents hold them (digits, none, negative), the days of a due date before, on and
// after the document's date, across a year's end and a leap day.
#include "DueDays.h"
#include "TestMain.h"

#include <QTest>

class DueDaysTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dueDateOf_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QDate>("due");
        QTest::newRow("thirty") << "30" << QDate(2024, 3, 11);
        QTest::newRow("none") << "" << QDate(2024, 2, 10);
        QTest::newRow("zero") << "0" << QDate(2024, 2, 10);
        QTest::newRow("leading zeros") << "0007" << QDate(2024, 2, 17);
        QTest::newRow("negative") << "-5" << QDate(2024, 2, 5);
        QTest::newRow("most the box takes") << "9999" << QDate(2051, 6, 27);
        QTest::newRow("spaces around") << " 12 " << QDate(2024, 2, 22);
        QTest::newRow("not a number") << "x" << QDate(2024, 2, 10);
        QTest::newRow("number then text") << "15 days" << QDate(2024, 2, 25);
        QTest::newRow("fraction taken whole") << "2.9" << QDate(2024, 2, 12);
    }
    void dueDateOf()
    {
        QFETCH(QString, days);
        QFETCH(QDate, due);
        QCOMPARE(Entry::dueDateOf(QDate(2024, 2, 10), days), due);
    }

    void dueDaysOf_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QString>("days");
        QTest::newRow("after") << QDate(2024, 2, 10) << QDate(2024, 3, 11) << "30";
        QTest::newRow("same day") << QDate(2024, 2, 10) << QDate(2024, 2, 10) << "0";
        QTest::newRow("before") << QDate(2024, 2, 10) << QDate(2024, 2, 5) << "-5";
        QTest::newRow("over the leap day") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << "2";
        QTest::newRow("into the next year") << QDate(2024, 12, 31) << QDate(2025, 1, 1) << "1";
        QTest::newRow("no due date") << QDate(2024, 2, 10) << QDate() << "0";
    }
    void dueDaysOf()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, due);
        QFETCH(QString, days);
        QCOMPARE(Entry::dueDaysOf(date, due), days);
    }
};

ZENTAVO_TEST_MAIN(DueDaysTest)
#include "tst_duedays.moc"
