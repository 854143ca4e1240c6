// Stock valuation by mode: quantities on the date times the rate of the mode and its fallbacks.
#include "Globals.h"
#include "MdlMiscValuation.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "WorkProgress.h"
#include "db/Query.h"

namespace {

struct StepRecorder : WorkProgress
{
    int steps = 0;
    int total = 0;
    bool finished = false;
    bool step(int done, int t) override
    {
        steps = done;
        total = t;
        return true;
    }
    void finish() override { finished = true; }
};

// Company 1, year 2 from 1 Apr 2023. Products (group): 5 Apple (3), 6 Banana (3), 7 Cherry (8), 9 Date (8).
// Opening: Apple 10 at 20, Banana 2 at 50, Cherry 1 at 7 (kind 202: no opening-stock rate), Date 3 at 4.
// 1 May: Apple bought 5 (purchases SP 1 at 30 and SP 2 at 100 less 10 % plus 5 % tax), Banana sold 4.
// Before 1 May Banana is still 2 (valued at its opening rate); after it -2.
// 10 Apr: Cherry on a kind-147 document at 9. Rate master: Apple's purchase rate 25 from 1 Apr.
struct StockValueFixture
{
    TestDb t;
    QSqlDatabase m, y;
    StockValueFixture()
    {
        Globals& s = g();
        s.intCompId = 1;
        s.intYearId = 2;
        s.dtYearFrom = QDate(2023, 4, 1);
        s.dtYearTo = QDate(2024, 3, 31);
        m = t.make("M1.sdb", db::FileKind::Masters);
        y = t.make("T1_2.sdb", db::FileKind::Year);
        s.cnMaster = m;
        s.cnYear = y;
        db::exec(m, "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId) values (6, 1, 'Banana', 3), "
                    "(5, 1, 'Apple', 3), (9, 1, 'Date', 8), (7, 1, 'Cherry', 8), (8, 2, 'Other company', 3)");
        db::exec(
            m,
            "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, DefType, ActId, PurRate, SalRate, "
            "RateDate) values (1, 1, 5, '1', '1', 0, 25, 0, '2023-04-01')");
        db::exec(y, "insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, Rate) values "
                    "(1, 1, 2, 85, 5, 10, 20), (2, 1, 2, 85, 6, 2, 50), (3, 1, 2, 202, 7, 1, 7), (4, 1, 2, "
                    "85, 9, 3, 4)");
        db::exec(y,
                 "insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate) values (1, 1, 2, 8, '2023-05-01'), "
                 "(2, 1, 2, 7, '2023-05-01')");
        db::exec(y, "insert into SF2 (SF2Id, SF1Id, PrdId, Qty) values (1, 1, 5, 5), (2, 2, 6, 4)");
        db::exec(
            y,
            "insert into SP (SPId, NewId, OldId, DocId, DocDate, STaxRate) values "
            "(1, 1, 2, 8, '2023-05-01', 0), (2, 1, 2, 8, '2023-05-01', 5), (3, 1, 2, 147, '2023-04-10', 0)");
        db::exec(y, "insert into SPDet (SpDetId, SpId, PrdId, Qty, Rate, Disc1Rate) values "
                    "(1, 1, 5, 2, 30, 0), (2, 2, 5, 3, 100, 10), (3, 3, 7, 1, 9, 0)");
    }
};

} // namespace

class TstStockValue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void stockValue_data();
    void stockValue();
    void progressStepsPerProduct();
};

void TstStockValue::stockValue_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("group");
    QTest::addColumn<double>("expected");
    const QDate first(2023, 4, 1), may1(2023, 5, 1), may31(2023, 5, 31);
    QTest::newRow("OP first day: the opening rows, mode 1") << first << "OP" << 1 << qint64(0) << 319.0;
    QTest::newRow("OP first day: whatever the mode") << first << " op " << 7 << qint64(0) << 319.0;
    QTest::newRow("OP first day of one group: by product") << first << "OP" << 1 << qint64(8) << 12.0;
    QTest::newRow("OP later date excludes its documents") << may1 << "OP" << 1 << qint64(0) << 1121.0;
    QTest::newRow("CL last purchase; negative stock adds 0") << may31 << "CL" << 1 << qint64(0) << 1521.0;
    QTest::newRow("CL one group") << may31 << "CL" << 1 << qint64(3) << 1500.0;
    QTest::newRow("CL last sale rate") << may31 << "CL" << 2 << qint64(0) << 0.0;
    QTest::newRow("CL master purchase rate") << may31 << "CL" << 3 << qint64(0) << 396.0;
    QTest::newRow("CL master sale rate") << may31 << "CL" << 4 << qint64(0) << 0.0;
    QTest::newRow("CL revised purchase rate") << may31 << "CL" << 5 << qint64(0) << 1438.5;
    QTest::newRow("CL unknown mode") << may31 << "CL" << 9 << qint64(0) << 0.0;
}

void TstStockValue::stockValue()
{
    QFETCH(QDate, date);
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(qint64, group);
    QFETCH(double, expected);
    StockValueFixture f;
    MsgRecorder rec;
    QCOMPARE(MdlMisc::GetStockValue(f.m, f.y, date, mode, group, kind, nullptr), expected);
    QCOMPARE(rec.count(), 0);
}

void TstStockValue::progressStepsPerProduct()
{
    StockValueFixture f;
    StepRecorder progress;
    MdlMisc::GetStockValue(f.m, f.y, QDate(2023, 5, 31), 1, 0, "CL", &progress);
    QCOMPARE(progress.steps, 4);
    QCOMPARE(progress.total, 4);
    QVERIFY(progress.finished);
    StepRecorder none;
    MdlMisc::GetStockValue(f.m, f.y, QDate(2023, 4, 1), 1, 0, "OP", &none);
    QCOMPARE(none.steps, 0);
    QCOMPARE(MdlMisc::GetValuationRateOfMode(f.m, f.y, QDate(2023, 5, 31), 5, 5), 94.5);
}

ZENTAVO_TEST_MAIN(TstStockValue)
#include "tst_stockvalue.moc"
