// Dates kept inside the open financial year, and month lengths.
#include "Globals.h"
#include "LibFun01Format.h"
#include "MsgRecorder.h"
#include "TestMain.h"
#include "mdlDate.h"

// Checks the date helpers against one financial year, 1 April 2024 to 31 March 2025. init puts
// that year in the globals before every test and data row, and cleanup clears it again.
// ClampDateToYear is handed the bounds directly, while the mdlDate year checks get only a date and
// so rest on the globals. Where a message matters, a MsgRecorder made before the call counts the
// boxes shown.
class TstDates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void clampInside_data();
    void clampInside();
    void clampBeforeStart();
    void clampAfterEnd();
    void checkDateInYear();
    void defaultReportDate_data();
    void defaultReportDate();
    void daysInMonth_data();
    void daysInMonth();

private:
    // Both ends belong to the year. The same pair goes to the clamp calls and into the globals, so
    // the two kinds of check cannot drift apart.
    const QDate from{2024, 4, 1};
    const QDate to{2025, 3, 31};
};

void TstDates::init()
{
    resetGlobals();
    g().dtYearFrom = from;
    g().dtYearTo = to;
}

void TstDates::cleanup()
{
    resetGlobals();
}

// The first and last day are rows of their own because a strict comparison at either bound would
// move them.
void TstDates::clampInside_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("year start") << QDate(2024, 4, 1);
    QTest::newRow("inside") << QDate(2024, 11, 15);
    QTest::newRow("year end") << QDate(2025, 3, 31);
}

void TstDates::clampInside()
{
    QFETCH(QDate, date);
    MsgRecorder boxes;
    QCOMPARE(LibFun01::ClampDateToYear(from, to, date), date);
    QCOMPARE(boxes.count(), 0);
}

void TstDates::clampBeforeStart()
{
    MsgRecorder boxes;
    // One day outside is the nearest failing case: 31 March 2024 becomes 1 April 2024, with a
    // single box.
    QCOMPARE(LibFun01::ClampDateToYear(from, to, QDate(2024, 3, 31)), from);
    QCOMPARE(boxes.count(), 1);
    // The whole text is compared, so its wording and the day-month-year form of the assigned date
    // are both fixed here.
    QCOMPARE(boxes.last().text,
             QString("Date is ealier than the selected financial year. 01-04-2024 will be assigned."));
    QCOMPARE(boxes.last().icon, Msg::Icon::Information);
    QCOMPARE(boxes.last().title, QString("Validation message"));
}

void TstDates::clampAfterEnd()
{
    MsgRecorder boxes;
    QCOMPARE(LibFun01::ClampDateToYear(from, to, QDate(2025, 4, 1)), to);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QString("Date is after the selected financial year. 31-03-2025 will be assigned."));
    QCOMPARE(boxes.last().icon, Msg::Icon::Information);
    QCOMPARE(boxes.last().title, QString("Validation message"));
}

void TstDates::checkDateInYear()
{
    MsgRecorder boxes;
    QVERIFY(mdlDate::CheckDateInYear(from));
    QVERIFY(mdlDate::CheckDateInYear(to));
    QCOMPARE(boxes.count(), 0);

    QVERIFY(!mdlDate::CheckDateInYear(QDate(2025, 4, 1)));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("Date is out of financial year"));
    QCOMPARE(boxes.last().icon, Msg::Icon::Information);
    QCOMPARE(boxes.last().title, QString("Validation Message"));

    QVERIFY(!mdlDate::CheckDateInYear(QDate(2024, 3, 31)));
    // A null date is refused like one outside the year, with its own box. The count runs on
    // through the test: one box from above and two here make 3.
    QVERIFY(!mdlDate::CheckDateInYear(QDate()));
    QCOMPARE(boxes.count(), 3);
}

void TstDates::defaultReportDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("inside stays") << QDate(2024, 9, 30) << QDate(2024, 9, 30);
    QTest::newRow("year start stays") << QDate(2024, 4, 1) << QDate(2024, 4, 1);
    // An earlier date also goes to the year's end, unlike the clamp, which would give the start.
    QTest::newRow("year before gives year end") << QDate(2023, 6, 1) << QDate(2025, 3, 31);
    QTest::newRow("after gives year end") << QDate(2026, 1, 1) << QDate(2025, 3, 31);
}

void TstDates::defaultReportDate()
{
    QFETCH(QDate, date);
    QFETCH(QDate, expected);
    MsgRecorder boxes;
    QCOMPARE(mdlDate::DefaultReportDate(date), expected);
    // The replacement is silent, again unlike the clamp.
    QCOMPARE(boxes.count(), 0);
}

void TstDates::daysInMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("expected");
    QTest::newRow("January") << 1 << 2023 << 31;
    QTest::newRow("April") << 4 << 2023 << 30;
    QTest::newRow("August") << 8 << 2023 << 31;
    QTest::newRow("November") << 11 << 2023 << 30;
    QTest::newRow("December") << 12 << 2023 << 31;
    QTest::newRow("Feb 2024") << 2 << 2024 << 29;
    // Century years need the full leap rule: 2000 divides by 400 and has 29 days, while 1900
    // divides only by 100 and has 28.
    QTest::newRow("Feb 2000") << 2 << 2000 << 29;
    QTest::newRow("Feb 1900") << 2 << 1900 << 28;
    QTest::newRow("Feb 2023") << 2 << 2023 << 28;
    // A month outside 1 to 12 gives 0 days.
    QTest::newRow("month 13") << 13 << 2023 << 0;
    QTest::newRow("month 0") << 0 << 2023 << 0;
}

void TstDates::daysInMonth()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, expected);
    QCOMPARE(mdlDate::DaysInMonth(month, year), expected);
}

ZENTAVO_TEST_GUILESS_MAIN(TstDates)
#include "tst_dates.moc"
