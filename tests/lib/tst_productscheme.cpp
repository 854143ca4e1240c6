// Scheme discounts of a product on a date, and the bill-value slab schemes.
#include "FailedCall.h"
#include "Globals.h"
#include "MdlPlumoFun.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace {

// Company 1, year 2. Product 5 in sub group 3 of main group 4.
// Scheme 1, 1-30 Jun: product 5 at 5 % (and its group at 50 %, which the product row hides).
// Scheme 2, 15 Jun-15 Jul: main group 4, a value of 20. Scheme 3 inactive, scheme 4 of year 3.
// Scheme 5, 1-30 Jun, slabs: up to 1000 at 2 %, above 1000 a value of 50.
struct SchemeFixture
{
    // Declared before the two handles, so it is destroyed after them.
    TestDb t;
    QSqlDatabase m, x;
    SchemeFixture()
    {
        // The calls under test are given no company or year, so the rows have to agree with these
        // two globals: NewId 1 and OldId 2. Scheme 4 differs from scheme 1 in its OldId of 3.
        g().intCompId = 1;
        g().intYearId = 2;
        m = t.make("M1.sdb", db::FileKind::Masters);
        x = t.make("X1.sdb", db::FileKind::Settings);
        db::exec(m, "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId) values (5, 1, 'Soap', 3)");
        db::exec(
            m, "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) values (3, 1, 4, 'Toilet')");
        // Scheme 2's end date carries a time of day, the others' do not. The cases on 30 June and
        // 15 July need both forms to include the last day.
        db::exec(
            x,
            "insert into SchmMst (SchmId, NewId, OldId, SchmType, SchmSubType, SchmStts, SchmFrDt, SchmToDt) "
            "values (1, 1, 2, '1', '1', '1', '2023-06-01', '2023-06-30'), "
            "(2, 1, 2, '1', '1', '1', '2023-06-15', '2023-07-15 00:00:00'), "
            "(3, 1, 2, '1', '1', '0', '2023-06-01', '2023-06-30'), "
            "(4, 1, 3, '1', '1', '1', '2023-06-01', '2023-06-30'), "
            "(5, 1, 2, '1', '2', '1', '2023-06-01', '2023-06-30')");
        // PrdType tells what TypeId points to: '1' a main group, '2' a sub group, '3' a product.
        // The 90 % rows would stand out in a result if a scheme's status or year were ignored.
        db::exec(x,
                 "insert into SchmDisc (SchmDiscId, SchmId, PrdType, TypeId, DiscRate, DiscVal) values "
                 "(1, 1, '2', 3, 50, 0), (2, 1, '3', 5, 5, 0), (3, 2, '1', 4, 0, 20), (4, 3, '3', 5, 90, 0), "
                 "(5, 4, '3', 5, 90, 0)");
        // A ToVal of 0 leaves the slab without an upper end.
        db::exec(x, "insert into SchmSlab (SchmSlabId, SchmId, FrVal, ToVal, DiscRate, DiscVal) values "
                    "(1, 5, 0, 1000, 2, 0), (2, 5, 1000.01, 0, 0, 50)");
    }
};

} // namespace

class TstProductScheme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void productScheme_data();
    void productScheme();
    void noSchemeReadsNoMaster();
    void failedReadIsReportedAndPropagates();
    void billSlabs_data();
    void billSlabs();
};

// The value is the sum over the schemes, and the rate is worked back from it. On 30 June, 5 % of
// 1000 is 50, scheme 2 adds 20, and 70 on 1000 makes a rate of 7.
void TstProductScheme::productScheme_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("base");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("value");
    QTest::newRow("before every scheme") << QDate(2023, 5, 31) << 1000.0 << 1 << 0.0 << 0.0;
    QTest::newRow("product row, not its group") << QDate(2023, 6, 14) << 1000.0 << 1 << 5.0 << 50.0;
    QTest::newRow("two schemes add up; period ends today")
        << QDate(2023, 6, 30) << 1000.0 << 1 << 7.0 << 70.0;
    QTest::newRow("second scheme alone") << QDate(2023, 7, 15) << 1000.0 << 0 << 2.0 << 20.0;
    QTest::newRow("after both") << QDate(2023, 7, 16) << 1000.0 << 1 << 0.0 << 0.0;
    // In modes 2 and 3 the scheme's rate is an amount per unit, not a percentage: 4 units at 5
    // give 20. With scheme 2's 20 the sum is 40, which is 10 a unit.
    QTest::newRow("per unit, mode 2") << QDate(2023, 6, 14) << 4.0 << 2 << 5.0 << 20.0;
    QTest::newRow("per unit, value scheme too") << QDate(2023, 6, 20) << 4.0 << 3 << 10.0 << 40.0;
    // A base of 0 cannot be divided by, so the rate stays the 5 on record and scheme 2's flat 20
    // shows in the value alone.
    QTest::newRow("base 0: the rate") << QDate(2023, 6, 14) << 0.0 << 1 << 5.0 << 0.0;
    QTest::newRow("base 0 with a value") << QDate(2023, 6, 20) << 0.0 << 1 << 5.0 << 20.0;
}

void TstProductScheme::productScheme()
{
    QFETCH(QDate, date);
    QFETCH(double, base);
    QFETCH(int, mode);
    QFETCH(double, rate);
    QFETCH(double, value);
    SchemeFixture f;
    const MdlPlumoFun::SchemeDiscount d = MdlPlumoFun::GetProductScheme(f.m, f.x, date, 5, base, mode);
    QCOMPARE(d.rate, rate);
    QCOMPARE(d.value, value);
}

void TstProductScheme::noSchemeReadsNoMaster()
{
    SchemeFixture f;
    MsgRecorder rec;
    // The masters connection is a default-constructed one that no query can run on, so reading a
    // product or group would fail.
    const auto d = MdlPlumoFun::GetProductScheme(QSqlDatabase(), f.x, QDate(2023, 5, 1), 5, 100, 1);
    QCOMPARE(d.value, 0.0);
    QCOMPARE(rec.count(), 0);
}

void TstProductScheme::failedReadIsReportedAndPropagates()
{
    SchemeFixture f;
    MsgRecorder rec;
    // 14 June lies inside scheme 1, so the call has to go on to its discount rows and meets the
    // dropped table.
    db::exec(f.x, "drop table SchmDisc");
    QVERIFY(failsAndReports([&] { MdlPlumoFun::GetProductScheme(f.m, f.x, QDate(2023, 6, 14), 5, 100, 1); }));
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.last().text.startsWith("(Product scheme) "));
}

void TstProductScheme::billSlabs_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("bill");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("value");
    QTest::newRow("first slab") << QDate(2023, 6, 10) << 500.0 << 2.0 << 10.0;
    // The flat 50 is 2.5 % of 2000. Scheme 1 runs on this day too, but being no slab scheme it
    // adds nothing to a bill.
    QTest::newRow("open-ended slab") << QDate(2023, 6, 10) << 2000.0 << 2.5 << 50.0;
    QTest::newRow("outside the period") << QDate(2023, 7, 1) << 500.0 << 0.0 << 0.0;
}

void TstProductScheme::billSlabs()
{
    QFETCH(QDate, date);
    QFETCH(double, bill);
    QFETCH(double, rate);
    QFETCH(double, value);
    SchemeFixture f;
    const auto d = MdlPlumoFun::GetBillSlabScheme(f.x, date, bill);
    QCOMPARE(d.rate, rate);
    QCOMPARE(d.value, value);
}

ZENTAVO_TEST_MAIN(TstProductScheme)
#include "tst_productscheme.moc"
