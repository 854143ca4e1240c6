// Net-amount rounding by the company's unit and style, and the small helpers beside it.
#include "CompanySettings.h"
#include "Globals.h"
#include "MdlMisc.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

// Checks MdlMisc's rounding, lookup and cost helpers against small data files that each test fills
// for itself. The rounding tests store a setting in NewMst and let RoundAmount fetch it by NewId,
// so the reading of the setting is tested together with the arithmetic. The document and cost
// tests also fill the globals in g() before they call, as part of their setup.
class TstRoundAmount : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so a connection or
    // company number left in the globals by one does not reach the next.
    void init() { resetGlobals(); }
    void roundAmount_data();
    void roundAmount();
    void explicitKindRoundsUp();
    void unknownCodeSaysSo();
    void isAccountOfGroupType();
    void docIds();
    void productCostValue();
};

// Unit codes 1, 4, 5 and 6 stand for steps of 0.05, 0.25, 0.50 and 1.00; style 1 goes up, 2 goes
// to the nearest step and 3 drops the fraction.
void TstRoundAmount::roundAmount_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("style");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.05 up 10.01") << "1"
                                   << "1" << 10.01 << 10.05;
    QTest::newRow("0.05 up 10.05 stays") << "1"
                                         << "1" << 10.05 << 10.05;
    QTest::newRow("0.05 up 10.00 stays") << "1"
                                         << "1" << 10.00 << 10.00;
    // The third decimal is pinned from both sides: 10.054 stays at 10.05 instead of rising to
    // 10.10, while 10.004 in the next row does rise to 10.05.
    QTest::newRow("0.05 up 10.054") << "1"
                                    << "1" << 10.054 << 10.05;
    QTest::newRow("0.05 up 10.004") << "1"
                                    << "1" << 10.004 << 10.05;
    QTest::newRow("0.05 blank style is up") << "1"
                                            << " " << 10.01 << 10.05;
    QTest::newRow("0.05 up 10.15 exact") << "1"
                                         << "0" << 10.15 << 10.15;
    // With a step of 0.50 the turning points are .25 and .75: 10.24 falls to 10.00 and 10.25 rises
    // to 10.50, 10.74 falls to 10.50 and 10.75 rises to 11.00.
    QTest::newRow("0.50 half 10.24") << "5"
                                     << "2" << 10.24 << 10.00;
    QTest::newRow("0.50 half 10.25") << "5"
                                     << "2" << 10.25 << 10.50;
    QTest::newRow("0.50 half 10.74") << "5"
                                     << "2" << 10.74 << 10.50;
    QTest::newRow("0.50 half 10.75") << "5"
                                     << "2" << 10.75 << 11.00;
    QTest::newRow("1.00 up 10.01") << "6"
                                   << "1" << 10.01 << 11.00;
    // Up means towards the greater number, not away from zero: -10.30 lies between -10.50 and
    // -10.25 and goes to -10.25.
    QTest::newRow("0.25 up -10.30") << "4"
                                    << "1" << -10.30 << -10.25;
    // The unit plays no part in this result: a cut to the 0.05 step would give 10.35, but the
    // whole fraction goes.
    QTest::newRow("0.05 style 3 drops") << "1"
                                        << "3" << 10.37 << 10.00;
    QTest::newRow("code 0 no rounding") << "0"
                                        << "1" << 10.37 << 10.37;
    QTest::newRow("empty position 4") << ""
                                      << "" << 10.37 << 10.37;
}

void TstRoundAmount::roundAmount()
{
    QFETCH(QString, unit);
    QFETCH(QString, style);
    QFETCH(double, amount);
    QFETCH(double, expected);
    TestDb t;
    QSqlDatabase sys = t.make("VMSYSDB.MDB", db::FileKind::System);
    // The unit is the fourth character and the style the fifth, so unit 5 with style 2 is stored
    // as "00052". An empty unit stores only "000", a setting that ends before the unit.
    const QString res1 = unit.isEmpty() ? QString("000") : "000" + unit + style;
    db::exec(sys, "insert into NewMst (NewId, NewRes1) values (4, ?)", {res1});
    MsgRecorder boxes;
    // The last argument -1 asks for the company's stored setting; 4 is the NewId of the row just
    // inserted.
    QCOMPARE(MdlMisc::RoundAmount(sys, 4, amount, -1), expected);
    QCOMPARE(boxes.count(), 0);
}

void TstRoundAmount::explicitKindRoundsUp()
{
    TestDb t;
    QSqlDatabase sys = t.make("VMSYSDB.MDB", db::FileKind::System);
    db::exec(sys, "insert into NewMst (NewId, NewRes1) values (4, '00052')"); // company: 0.50 half
    // Kind 6 replaces the stored style as well as the unit: rounding 10.20 to the nearest 1.00
    // would give 10.00, not 11.00.
    QCOMPARE(MdlMisc::RoundAmount(sys, 4, 10.20, 6), 11.00);
    QCOMPARE(MdlMisc::RoundAmount(sys, 4, 10.20, -1), 10.00);
    QCOMPARE(MdlMisc::RoundAmount(sys, 99, 10.20, -1), 10.20); // no company row
}

void TstRoundAmount::unknownCodeSaysSo()
{
    TestDb t;
    QSqlDatabase sys = t.make("VMSYSDB.MDB", db::FileKind::System);
    db::exec(sys, "insert into NewMst (NewId, NewRes1) values (4, '00091')");
    MsgRecorder boxes;
    QCOMPARE(MdlMisc::RoundAmount(sys, 4, 10.37, -1), 10.37);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("Rounding value is not given properly"));
    // An unknown kind passed by the caller is treated like an unknown stored code: the amount
    // comes back unchanged and one more message is shown.
    QCOMPARE(MdlMisc::RoundAmount(sys, 4, 10.37, 7), 10.37);
    QCOMPARE(boxes.count(), 2);
}

void TstRoundAmount::isAccountOfGroupType()
{
    TestDb t;
    QSqlDatabase m = t.make("M1.sdb", db::FileKind::Masters);
    db::exec(m, "insert into ActGrpMst (ActGrpId, ActGrpType) values (901, 'CASH'), (940, 'CUST')");
    db::exec(m, "insert into ActMst (ActId, ActGrpId) values (9001, 901), (9050, 940)");
    QVERIFY(MdlMisc::IsAccountOfGroupType(m, 9001, "'CASH', 'BANK'"));
    QVERIFY(!MdlMisc::IsAccountOfGroupType(m, 9050, "'CASH','BANK'"));
    // The type list is quoted SQL text, and its case does not matter: 'cust' finds the group
    // stored as CUST.
    QVERIFY(MdlMisc::IsAccountOfGroupType(m, 9050, "'cust'"));
    // Account 9051 does not exist, which must answer false and not fail.
    QVERIFY(!MdlMisc::IsAccountOfGroupType(m, 9051, "'CUST'"));
}

void TstRoundAmount::docIds()
{
    TestDb t;
    g().cnSet1 = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
    db::exec(g().cnSet1, "delete from DocIdDef"); // a small catalogue of our own
    db::exec(g().cnSet1,
             "insert into DocIdDef (DocId, DocType) values (7, 'SALE'), (2, 'SALE '), (8, 'PURC')");
    // The ids come back in ascending order although 7 was inserted first, and the type stored with
    // a trailing blank still matches.
    QCOMPARE(MdlMisc::GetDocIds("'SALE'"), QString("2,7"));
    QCOMPARE(MdlMisc::GetDocIds("'NONE'"), QString());
}

void TstRoundAmount::productCostValue()
{
    TestDb t;
    // These are the NewId and OldId of the SP rows inserted below.
    g().intCompId = 1;
    g().intYearId = 2;
    QSqlDatabase cn = t.make("T1_2.sdb", db::FileKind::Year);
    // Two purchases on one date: the higher SPId gives the rate.
    db::exec(cn,
             "insert into SP (SPId, NewId, OldId, DocId, DocDate, STaxRate) values "
             "(2, 1, 2, 8, '2023-05-01', 5), (1, 1, 2, 8, '2023-05-01', 0), (3, 1, 2, 8, '2023-06-01', 0)");
    db::exec(cn, "insert into SPDet (SpDetId, SpId, PrdId, Qty, Rate, Disc1Rate) values "
                 "(1, 1, 5, 1, 80, 0), (2, 2, 5, 1, 100, 10), (3, 3, 5, 1, 300, 0)");
    // SPId 2 gives 100 less 10 % discount, 90, plus 5 % tax, 94.50. The purchase of 1 June at 300
    // is later than the date asked for and must not count.
    QCOMPARE(MdlMisc::GetProductCostValue(cn, QDate(2023, 5, 31), 5, "1,6,8", 0), 94.50);
    // With 1 as the last argument the answer is the 80 of SPId 1, which has neither discount nor
    // tax.
    QCOMPARE(MdlMisc::GetProductCostValue(cn, QDate(2023, 5, 31), 5, "1,6,8", 1), 80.0);
    QCOMPARE(MdlMisc::GetProductCostValue(cn, QDate(2023, 4, 30), 5, "1,6,8", 0), 0.0);
    // The date now covers all three purchases, but none has DocId 7, so the cost is 0.
    QCOMPARE(MdlMisc::GetProductCostValue(cn, QDate(2023, 6, 1), 5, "7", 0), 0.0);
    // Revised rate from values: (100 - 0) * 1.05 = 105 with the tax on the stored value.
    QCOMPARE(MdlMisc::GetRevisedRate(cn, QDate(2023, 5, 31), 5, "8", 0), 105.0);
}

ZENTAVO_TEST_GUILESS_MAIN(TstRoundAmount)
#include "tst_roundamount.moc"
