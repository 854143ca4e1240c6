// The rate date job: a product's earliest rate dated before the year moves to the year's first
// day; a later rate, a rate on that day, another product's rates when its earliest is in the year,
// and another company's rates stay.
#include "RateDateMove.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"

#include <QTest>

class TstRateDateMove : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void earliestRateMovesToYearStart();
};

void TstRateDateMove::earliestRateMovesToYearStart()
{
    TestDb t;
    YearEndFixture f(t);
    const struct
    {
        int id, company, product;
        const char* date;
    } rates[] = {
        {1, 1, 10, "2007-06-01"}, // Rice's earliest: moves
        {2, 1, 10, "2007-09-01"}, // Rice's later one before the year: stays
        {3, 1, 11, "2008-04-01"}, // Wheat's earliest, on the first day: stays
        {4, 1, 12, "2008-05-01"}, // Sugar's earliest, in the year: stays
        {5, 3, 10, "2006-01-01"}, // another company's: stays
    };
    for (const auto& r : rates)
        db::exec(
            f.open.masters,
            "INSERT INTO PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, SalRate) VALUES (?, ?, ?, "
            "'1', ?, 10)",
            {r.id, r.company, r.product, QString::fromLatin1(r.date)});
    for (int run = 1; run <= 2; ++run) {
        const YearEnd::StepReport report = RateDateMove::run(f.open);
        QVERIFY(!report.failed);
        QCOMPARE(report.lines,
                 QStringList{
                     QStringLiteral("%1 products' earliest rates dated 01-04-2008.").arg(run == 1 ? 1 : 0)});
        QCOMPARE(db::scalar(f.open.masters, "SELECT group_concat(RateDate, ',') FROM (SELECT RateDate FROM "
                                            "PrtyWRate ORDER BY PrtyWRateId)")
                     .toString(),
                 "2008-04-01,2007-09-01,2008-04-01,2008-05-01,2006-01-01");
    }
}

ZENTAVO_TEST_MAIN(TstRateDateMove)
#include "tst_ratedatemove.moc"
