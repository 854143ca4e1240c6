// Rate pick-up from documents and dated definitions, valuation rates, and the rate memory.
#include "Globals.h"
#include "JZUtil01Rates.h"
#include "MsgRecorder.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "mdlRptFun.h"

namespace {

// Remembers one line as a save does after its commit.
void rememberLine(const QSqlDatabase& m, qint64 productId, const QDate& date, qint64 accountId, int rateKind,
                  double rate, int updateGeneral, int updateParty, const JZUtil01::RateLineValues& line)
{
    // A new memory for each call means nothing is carried over between lines; whatever a later
    // call knows of earlier rates it has read from the database. A QVERIFY that fails in here
    // returns only from this helper, and the calling test runs on, already marked as failed.
    JZUtil01::RateMemory memory(1, updateGeneral, updateParty);
    memory.add(productId, date, accountId, rateKind, rate, line);
    QVERIFY(memory.apply(m));
}

// Company 1 year 2, pick-up system `pickUp`. Product 5 (group 3, main group 4): last invoice 105
// to party 40; general rows: 1 May sale 100, purchase 80, MRP 120; party 40: 1 Jul sale 90.
struct RatePickupFixture
{
    TestDb t;
    explicit RatePickupFixture(const QString& pickUp)
    {
        Globals& s = g();
        s.intCompId = 1;
        s.intYearId = 2;
        s.dtYearFrom = QDate(2023, 4, 1);
        s.dtYearTo = QDate(2024, 3, 31);
        s.cnSys = t.make("VMSYSDB.MDB", db::FileKind::System);
        s.cnYear = t.make("T1_2.sdb", db::FileKind::Year);
        s.cnMaster = t.make("M1.sdb", db::FileKind::Masters);
        // The pick-up system is the 18th character of NewRes1, after 17 zeros. With "5" the value
        // is 17 zeros, "5" and 10 zeros, 28 characters in all. A pickUp of more than one character
        // would shift what follows it.
        db::exec(s.cnSys, "insert into NewMst (NewId, NewRes1) values (1, ?)",
                 {QVariant(QString(17, QChar(u'0')) + pickUp + QString(10, QChar(u'0')))});
        db::exec(s.cnYear, "insert into SP (SPId, NewId, OldId, DocId, DocDate, Act1Id) values "
                           "(1, 1, 2, 7, '2023-06-01', 40)");
        db::exec(s.cnYear, "insert into SPDet (SpDetId, SpId, PrdId, Rate) values (1, 1, 5, 105)");
        db::exec(s.cnMaster, "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId) values (5, 1, 'Soap', 3)");
        // Creating only if absent and then replacing the row works whether or not the new masters
        // database already has this table.
        db::exec(s.cnMaster,
                 "create table if not exists PrdGrpMst (PrdGrpId INTEGER PRIMARY KEY, PrdGrpMnId INTEGER)");
        db::exec(s.cnMaster, "insert or replace into PrdGrpMst (PrdGrpId, PrdGrpMnId) values (3, 4)");
        // RateType '1' rows are general and have ActId 0; '2' rows belong to the party in ActId.
        // DefType tells what PrdId means: '1' a product, '2' a sub group, '3' a main group. Rows 3
        // and 4 are therefore discounts on main group 4, 7.5 for party 40 and 9 for everyone,
        // which product 5 reaches through group 3.
        db::exec(s.cnMaster, "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, DefType, RateDate, "
                             "ActId, SalRate, PurRate, "
                             "MRP, DiscRate) values (1, 1, 5, '1', '1', '2023-05-01', 0, 100, 80, 120, 0), "
                             "(2, 1, 5, '2', '1', '2023-07-01', 40, 90, 0, 0, 0), "
                             "(3, 1, 4, '2', '3', '2023-04-01', 40, 0, 0, 0, 7.5), "
                             "(4, 1, 4, '1', '3', '2023-04-01', 0, 0, 0, 0, 9)");
    }
    int count() { return db::scalar(g().cnMaster, "select count(*) from PrtyWRate").toInt(); }
};

} // namespace

class TstRatePickup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and before each data row, so the globals one fixture fills in do not
    // leak into the next.
    void init() { resetGlobals(); }
    void productRate_data();
    void productRate();
    void partyWithoutRowsFallsToGeneral();
    void partyRowOfAGroupIsNotAProductRate();
    void valuationRates();
    void rateMemory();
    void rateMemoryPurchase();
    void rolledBackSaveLeavesRatesUnchanged();
    void rateMemoryRefusedInsideASave();
};

void TstRatePickup::productRate_data()
{
    QTest::addColumn<QString>("pickUp");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("party");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("expected");
    // The party is passed by reference and comes back as 0 when the rate found is not the party's
    // own, so the expected value after the call is a column of its own.
    QTest::addColumn<qint64>("partyAfter");
    const QDate jun(2023, 6, 15), aug(2023, 8, 1);
    // The invoice of 1 June at 105 is already in force on 15 June and wins over the general rate
    // of 100.
    QTest::newRow("1: last sale before general") << "1" << jun << qint64(0) << 2 << 105.0 << qint64(0);
    QTest::newRow("1: purchase ignores documents") << "1" << jun << qint64(0) << 1 << 80.0 << qint64(0);
    QTest::newRow("2 without party: any party") << "2" << jun << qint64(0) << 2 << 105.0 << qint64(0);
    // Party 40's row starts on 1 July, so on 15 June the general 100 applies and the party is
    // reset from 40 to 0.
    QTest::newRow("5: no documents; party row later ignored")
        << "5" << jun << qint64(40) << 2 << 100.0 << qint64(0);
    QTest::newRow("5: party row applies") << "5" << aug << qint64(40) << 2 << 90.0 << qint64(40);
    QTest::newRow("MRP general") << "5" << aug << qint64(0) << 3 << 120.0 << qint64(0);
    QTest::newRow("discount of the party's main group") << "5" << aug << qint64(40) << 4 << 7.5 << qint64(40);
    // Row 4 does define a general discount of 9 for main group 4, but without a party the lookup
    // gives 0.
    QTest::newRow("general main-group discount never found")
        << "5" << aug << qint64(0) << 4 << 0.0 << qint64(0);
    QTest::newRow("before any definition") << "5" << QDate(2023, 4, 2) << qint64(0) << 2 << 0.0 << qint64(0);
    QTest::newRow("kind 5") << "1" << aug << qint64(0) << 5 << 0.0 << qint64(0);
}

void TstRatePickup::productRate()
{
    QFETCH(QString, pickUp);
    QFETCH(QDate, date);
    QFETCH(qint64, party);
    QFETCH(int, kind);
    QFETCH(double, expected);
    QFETCH(qint64, partyAfter);
    RatePickupFixture f(pickUp);
    // The call may change party, so the second comparison has to come after it.
    QCOMPARE(mdlRptFun::GetProductRate(date, 5, party, kind), expected);
    QCOMPARE(party, partyAfter);
}

void TstRatePickup::partyWithoutRowsFallsToGeneral()
{
    RatePickupFixture f("9");
    qint64 party = 41;
    QCOMPARE(mdlRptFun::GetProductRate(QDate(2023, 8, 1), 5, party, 2), 100.0);
    QCOMPARE(party, qint64(0));
    QCOMPARE(mdlRptFun::GetGeneralSaleRate(5, QDate(2023, 8, 1), 1, g().cnMaster), 100.0);
    QCOMPARE(mdlRptFun::GetPartySaleRate(40, 5, QDate(2023, 8, 1), 1, g().cnMaster), 90.0);
    // One day before the party's row starts the result is 0: this lookup does not fall back to the
    // general rate, whereas GetProductRate does.
    QCOMPARE(mdlRptFun::GetPartySaleRate(40, 5, QDate(2023, 6, 30), 1, g().cnMaster), 0.0);
}

// Sub group 5 shares its id with product 5: the party's sub-group row (sale 999) is no rate of the
// product, which is offered its own party rate (100).
void TstRatePickup::partyRowOfAGroupIsNotAProductRate()
{
    RatePickupFixture f("9");
    // The sub-group row is dated two weeks after the product row, so a lookup that took the newest
    // row without checking DefType would return 999.
    db::exec(g().cnMaster, "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, DefType, RateDate, "
                           "ActId, SalRate) values (5, 1, 5, '2', '1', '2023-07-01', 41, 100), "
                           "(6, 1, 5, '2', '2', '2023-07-15', 41, 999)");
    qint64 party = 41;
    QCOMPARE(mdlRptFun::GetProductRate(QDate(2023, 8, 1), 5, party, mdlRptFun::SaleRate), 100.0);
    QCOMPARE(party, qint64(41));
    QCOMPARE(mdlRptFun::GetPartySaleRate(41, 5, QDate(2023, 8, 1), 1, g().cnMaster), 100.0);
}

void TstRatePickup::valuationRates()
{
    RatePickupFixture f("1");
    // Two documents of kind 8 on the same date, inserted with the higher id first. The tie goes to
    // the higher id, so 75 is expected and not 70.
    db::exec(g().cnYear,
             "insert into SP (SPId, NewId, OldId, DocId, DocDate) values (3, 1, 2, 8, '2023-06-01'), "
             "(2, 1, 2, 8, '2023-06-01')");
    db::exec(g().cnYear,
             "insert into SPDet (SpDetId, SpId, PrdId, Rate) values (2, 2, 5, 70), (3, 3, 5, 75)");
    // The newest general row has a purchase rate of 0 and a RateC of 44. It hides the purchase
    // rate of 80 from 1 May for dates from 1 September on, while "SalC" reads its 44.
    db::exec(g().cnMaster,
             "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, DefType, RateDate, ActId, "
             "SalRate, PurRate, RateC) values (9, 1, 5, '1', '1', '2023-09-01', 0, 130, 0, 44)");
    const QDate d(2023, 9, 30);
    // "Tns" takes the rate from documents of the listed kinds in the year database; "Mst", used
    // further down, takes it from the dated definitions in the masters database.
    QCOMPARE(mdlRptFun::GetValuationRate(g().cnYear, d, 5, "1,6,8", "Tns", "Pur"), 75.0);
    QCOMPARE(mdlRptFun::GetValuationRate(g().cnYear, d, 5, "7", "Tns", ""), 105.0);
    QCOMPARE(mdlRptFun::GetValuationRate(g().cnMaster, d, 5, "", "Mst", "Pur"), 0.0); // no older fallback
    QCOMPARE(mdlRptFun::GetValuationRate(g().cnMaster, QDate(2023, 8, 1), 5, "", "Mst", "Pur"), 80.0);
    QCOMPARE(mdlRptFun::GetRateAsOn(g().cnMaster, 1, 2, d, 5, "", "Mst", "SalC"), 44.0);
    MsgRecorder boxes;
    // An unknown source name gives 0 and a message box, not an exception.
    QCOMPARE(mdlRptFun::GetValuationRate(g().cnMaster, d, 5, "", "Other", "Pur"), 0.0);
    QCOMPARE(boxes.last().text, QString("Enter parameters properly."));
}

void TstRatePickup::rateMemory()
{
    RatePickupFixture f("1");
    QSqlDatabase m = g().cnMaster;
    // Starts from an empty table, so the row counts and the highest id below come only from the
    // remembered lines.
    db::exec(m, "delete from PrtyWRate");
    // MRP 150, tax rate 5 and tax type 1 are stored with the rate. The last value is a sale rate
    // that matters for purchases; for this sale the stored SalRate is the 110 passed separately.
    const JZUtil01::RateLineValues line{150, 5, 1, 0};
    const QDate d1(2023, 6, 1), d2(2023, 6, 2);
    // With both update flags on and an account given, one line writes two rows, one general and
    // one for party 40.
    rememberLine(m, 5, d1, 40, JZUtil01::SaleRateKind, 110, 1, 1, line);
    QCOMPARE(f.count(), 2);
    QCOMPARE(
        db::scalar(m, "select count(*) from PrtyWRate where RateType = '2' and ActId = 40 and SalRate = 110 "
                      "and MRP = 150 and TaxRate = 5 and TaxType = 1 and RateDate = '2023-06-01'")
            .toInt(),
        1);
    QCOMPARE(
        db::scalar(m, "select count(*) from PrtyWRate where RateType = '1' and ActId = 0 and SalRate = 110")
            .toInt(),
        1);
    rememberLine(m, 5, d2, 40, JZUtil01::SaleRateKind, 110, 1, 1, line); // same rate, another day
    QCOMPARE(f.count(), 2);
    rememberLine(m, 5, d2, 40, JZUtil01::SaleRateKind, 112, 1, 1, line); // another rate
    QCOMPARE(f.count(), 4);
    // Rows dated 2 June already exist, so their rate goes from 112 to 115 without new rows, and
    // the highest id stays 4.
    rememberLine(m, 5, d2, 40, JZUtil01::SaleRateKind, 115, 1, 1, line); // same day: in place
    QCOMPARE(f.count(), 4);
    QCOMPARE(db::scalar(m, "select max(PrtyWRateId) from PrtyWRate").toInt(), 4);
    QCOMPARE(db::scalar(m, "select SalRate from PrtyWRate where RateType = '1' and RateDate = '2023-06-02'")
                 .toDouble(),
             115.0);
    // Account 0 has no party row to write and the general flag is off, so nothing is stored even
    // though 99 is a new rate.
    rememberLine(m, 5, QDate(2023, 6, 3), 0, JZUtil01::SaleRateKind, 99, 0, 1, line); // cash, general off
    QCOMPARE(f.count(), 4);
    // The rate equals the newest one, 115, but no definition is in force on 1 May, so a row is
    // still added. It is one row and not two, because there is no party.
    rememberLine(m, 5, QDate(2023, 5, 1), 0, JZUtil01::SaleRateKind, 115, 1, 1, line); // back-dated
    QCOMPARE(f.count(), 5);
}

void TstRatePickup::rateMemoryPurchase()
{
    RatePickupFixture f("1");
    QSqlDatabase m = g().cnMaster;
    db::exec(m, "delete from PrtyWRate");
    // For a purchase the rate goes to PurRate and the line's last value, 95, to SalRate. With the
    // general flag off only the party row is written. SQLite turns real numbers into text with a
    // decimal part, hence "70.0".
    rememberLine(m, 5, QDate(2023, 6, 1), 50, JZUtil01::PurchaseRateKind, 70, 0, 1, {140, 12.5, 1, 95});
    QCOMPARE(db::scalar(m, "select PurRate || '/' || SalRate || '/' || MRP || '/' || TaxRate from PrtyWRate "
                           "where ActId = 50")
                 .toString(),
             QString("70.0/95.0/140.0/12.5"));
}

void TstRatePickup::rolledBackSaveLeavesRatesUnchanged()
{
    RatePickupFixture f("1");
    const int before = f.count();
    // Declared outside the try block so that the collected line is still there after the failed
    // save.
    JZUtil01::RateMemory memory(1, 1, 1);
    try {
        db::Transaction save(g().cnYear);
        db::exec(g().cnYear,
                 "insert into SP (SPId, NewId, OldId, DocId, DocDate) values (50, 1, 2, 7, '2023-08-01')");
        // Adding only collects the line; nothing reaches the masters database before apply.
        memory.add(5, QDate(2023, 8, 1), 40, JZUtil01::SaleRateKind, 111, {});
        // The exception skips both the commit and the apply, and the transaction rolls back as it
        // goes out of scope. The rates live in another database, which that rollback could not
        // undo, so they must not be written before the commit.
        db::exec(g().cnYear, "insert into NoSuchTable values (1)"); // the save fails here
        save.commit();
        QVERIFY(memory.apply(g().cnMaster));
    } catch (const db::DbError&) {
    }
    QCOMPARE(f.count(), before);
    QVERIFY(!db::exists(g().cnYear, "select 1 from SP where SPId = 50"));
    // A save that commits writes its rates afterwards.
    QVERIFY(memory.apply(g().cnMaster));
    // The memory still holds the line, and 111 differs from both the general 100 and party 40's
    // 90, so each gets a new row for 1 August.
    QCOMPARE(f.count(), before + 2);
}

// Written from inside a save's transaction, the rates would outlive its rollback: refused, with
// the box, and nothing written.
void TstRatePickup::rateMemoryRefusedInsideASave()
{
    RatePickupFixture f("1");
    const int before = f.count();
    MsgRecorder boxes;
    JZUtil01::RateMemory memory(1, 1, 1);
    memory.add(5, QDate(2023, 8, 1), 40, JZUtil01::SaleRateKind, 111, {});
    {
        // The two databases are tried in separate blocks so that each refusal comes from one open
        // transaction alone: the first ends, uncommitted, before the second begins.
        db::Transaction save(g().cnYear);
        QVERIFY(!memory.apply(g().cnMaster));
    }
    {
        db::Transaction save(g().cnMaster);
        QVERIFY(!memory.apply(g().cnMaster));
    }
    QCOMPARE(f.count(), before);
    // One box for each refusal.
    QCOMPARE(boxes.count(), 2);
    QVERIFY(boxes.last().text.startsWith("(JZUtil01.UpRatePrd) "));
    // A refusal does not discard what was collected: the same memory writes its general and party
    // rows once no transaction is open.
    QVERIFY(memory.apply(g().cnMaster));
    QCOMPARE(f.count(), before + 2);
}

ZENTAVO_TEST_MAIN(TstRatePickup)
#include "tst_ratepickup.moc"
