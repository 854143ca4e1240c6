// An account or product replaced by another in the year's transactions: every reference moves in
// one transaction over the year and masters files (bill-wise rows with their documents), other
// masters' rows stay, and a replace that fails changes neither file.
#include "ReplaceMasters.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"

#include <QTest>

namespace {

// Gives a one-value query as text, which lets a whole set of tables be compared as one string.
QString replaceText(const QSqlDatabase& cn, const QString& sql)
{
    return db::scalar(cn, sql).toString();
}

// Ravi Traders (100) and Mohan Suppliers (101) named in every place an account can be.
void replaceFixtureRows(YearEndFixture& f)
{
    // Account 100 gets at least one row in each place that accountPlaces reads. Those places must
    // not be left empty, since a subquery without a row is null and makes the joined string null
    // as well.
    TestData::Year y(f.open.year);
    y.document(TestData::Doc(7, "", 1).id(1).date("2008-05-01").party(100).line(TestData::Line(10, 1)));
    // This purchase already belongs to 101, so it shows whether a replace touches rows that never
    // named the old account.
    y.document(TestData::Doc(8, "", 1).id(2).date("2008-05-02").party(101).line(TestData::Line(10, 2)));
    y.stockVoucher(1, 7, "", 1, "2008-05-01", 100, {TestData::Line(10, 1)});
    // The voucher names 100 as its account and its bank, while its line is on account 103 and
    // names 100 only as bank. Account and bank therefore have to be replaced independently.
    y.posting(TestData::Posting(67, "R", 1, "2008-06-01")
                  .id(1)
                  .set("DrawnBank", 100)
                  .account(100, 4, "2", 50)
                  .line(103, 3, "1", 50, {{"DrawnBank", 100}}));
    y.row("File3", "File3Id", 1, {{"File1Id", 1}, {"PersId", 100}, {"DrawnBank", 100}});
    y.openingBalance(100, 4, 500);
    y.billWiseItem(100, 7, "", 1, "2008-05-01", 118);
    y.row("AgA2", "AgA2Id", 1, {{"AgA1Id", 1}, {"ActId", 100}, {"GrpId", 4}, {"DocId", 67}, {"AdjAmt", 50}});
    TestData::Masters m(f.open.masters);
    m.row("ActDef1", "ActDef1Id", 1, {{"SupActId", 100}, {"ByDnActId", 100}});
    m.row("PrdSource", "PrdSourceId", 1, {{"PrdId", 10}, {"ActId", 100}});
    m.row("PrtyWRate", "PrtyWRateId", 1, {{"PrdId", 10}, {"ActId", 100}, {"RateType", "2"}});
    // The new account has its own rate for the same product and rate type, so after the replace
    // two rows stand under 101.
    m.row("PrtyWRate", "PrtyWRateId", 2, {{"PrdId", 10}, {"ActId", 101}, {"RateType", "2"}});
}

// Where Ravi Traders was named, read back: the accounts now named there.
QString accountPlaces(const YearEndFixture& f)
{
    // Joins the places with ';' inside each file and the two files with ' | ', year first. Where
    // the table has a group, it follows the account as account/group, and a drawn bank comes last,
    // so "100/4/100" is account 100, group 4, bank 100. The rates are sorted by key because both
    // accounts have one and their order must be fixed.
    return replaceText(
               f.open.year,
               "SELECT (SELECT group_concat(Act1Id || '/' || Grp1Id) FROM SP) || ';' || "
               "(SELECT PartyId FROM SF1) || ';' || (SELECT ActId || '/' || GrpId || '/' || DrawnBank FROM "
               "File1) || ';' || (SELECT group_concat(ActId || '/' || GrpId || '/' || DrawnBank) FROM File2) "
               "|| "
               "';' || (SELECT PersId || '/' || DrawnBank FROM File3) || ';' || (SELECT ActId FROM OpBal) || "
               "';' || (SELECT ActId || '/' || GrpId FROM AgA1) || ';' || (SELECT ActId || '/' || GrpId FROM "
               "AgA2)") +
           " | " +
           replaceText(
               f.open.masters,
               "SELECT (SELECT SupActId || '/' || ByDnActId FROM ActDef1) || ';' || (SELECT ActId FROM "
               "PrdSource) || ';' || (SELECT group_concat(ActId) FROM (SELECT ActId FROM PrtyWRate ORDER BY "
               "PrtyWRateId))");
}

} // namespace

// Each test builds its own database and fixture, and all but the lookup test fill it through
// replaceFixtureRows. The replace tests judge the data by reading the tables back, not by the
// report alone.
class TstReplaceMasters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void foundByCodeOrName();
    void accountReplacedEverywhere();
    void failedReplaceChangesNeitherFile();
    void productReplacedInSalesInvoicesOnly_data();
    void productReplacedInSalesInvoicesOnly();
};

void TstReplaceMasters::foundByCodeOrName()
{
    TestDb t;
    YearEndFixture f(t);
    db::exec(f.open.masters, "UPDATE ActMst SET ActUsrCode1 = 'RT01' WHERE ActId = 100");
    db::exec(f.open.masters, "UPDATE PrdMst SET PrdCode = 'R-1' WHERE PrdId = 10");
    using ReplaceMasters::Master;
    // Lookups ignore letter case and outer spaces, for names and codes alike.
    QCOMPARE(ReplaceMasters::byName(f.open.masters, Master::Account, 1, "  ravi TRADERS ").id, 100);
    QCOMPARE(ReplaceMasters::byCode(f.open.masters, Master::Account, 1, "rt01").name,
             QString("Ravi Traders"));
    QCOMPARE(ReplaceMasters::byCode(f.open.masters, Master::Product, 1, " r-1").id, 10);
    // A product without a code is still found, with an empty code.
    QCOMPARE(ReplaceMasters::byName(f.open.masters, Master::Product, 1, "wheat").code, QString());
    // Id 0 means not found. The same name that is found with 1 as third argument is not found with
    // 2.
    QCOMPARE(ReplaceMasters::byName(f.open.masters, Master::Account, 2, "Ravi Traders").id, 0);
    // A quote in the typed text has to count as part of the name: the lookup finds nothing instead
    // of breaking the SQL string.
    QCOMPARE(ReplaceMasters::byName(f.open.masters, Master::Account, 1, "Ravi' Traders").id, 0);
}

void TstReplaceMasters::accountReplacedEverywhere()
{
    TestDb t;
    YearEndFixture f(t);
    replaceFixtureRows(f);
    // Checks the starting state first, so that a fixture row gone missing is not mistaken for a
    // replace that went wrong.
    QCOMPARE(accountPlaces(f), QString("100/0,101/0;100;100/4/100;103/3/100;100/100;100;100/0;100/4 | "
                                       "100/100;100;100,101"));
    const auto ravi =
        ReplaceMasters::byName(f.open.masters, ReplaceMasters::Master::Account, 1, "Ravi Traders");
    const auto mohan =
        ReplaceMasters::byName(f.open.masters, ReplaceMasters::Master::Account, 1, "Mohan Suppliers");
    const YearEnd::StepReport r = ReplaceMasters::replaceAccount(f.open, ravi, mohan);
    QVERIFY2(!r.failed, qPrintable(r.lines.join('\n')));
    QCOMPARE(r.title, QString("Replaced 'Ravi Traders' by 'Mohan Suppliers'"));
    // One line for each kind of reference, in the order the statements run, with the number of
    // rows changed. "documents' parties: 1" counts the invoice alone, as the purchase was on 101
    // already.
    QCOMPARE(r.lines,
             (QStringList{"documents' parties: 1", "stock entries' parties: 1", "opening balances: 1",
                          "vouchers' banks: 1", "vouchers: 1", "voucher lines' banks: 1",
                          "voucher person rows: 1", "voucher person rows' banks: 1", "bill-wise items: 1",
                          "bill-wise settlements: 1", "buy-down definitions' suppliers: 1",
                          "buy-down definitions' accounts: 1", "products' suppliers: 1", "party rates: 1"}));
    // The group moves with the account: 100/4 becomes 101/5, and the invoice's 100/0 becomes 101/5
    // too. The purchase keeps 101/0, which shows that only rows of the old account are written.
    // The voucher line stays on 103/3 and changes just its bank.
    QCOMPARE(accountPlaces(f), QString("101/5,101/0;101;101/5/101;103/3/101;101/101;101;101/5;101/5 | "
                                       "101/101;101;101,101"));
    // The replaced account itself stays in the masters.
    QVERIFY(db::exists(f.open.masters, "SELECT 1 FROM ActMst WHERE ActId = 100"));
}

void TstReplaceMasters::failedReplaceChangesNeitherFile()
{
    TestDb t;
    YearEndFixture f(t);
    replaceFixtureRows(f);
    // The last statement, on the masters file, fails after the year's have run.
    db::exec(f.open.masters, "CREATE TRIGGER PrtyWRateRefused BEFORE UPDATE ON PrtyWRate BEGIN SELECT "
                             "RAISE(ABORT, 'rates locked'); END");
    // The snapshot spans both files, so the compare at the end also catches masters rows written
    // ahead of the rates.
    const QString before = accountPlaces(f);
    const YearEnd::StepReport r =
        ReplaceMasters::replaceAccount(f.open, {100, "", "Ravi Traders"}, {101, "", "Mohan Suppliers"});
    QVERIFY(r.failed);
    // The counts collected before the failure must not show, since those changes were undone: the
    // report is left with the single line giving the reason.
    QCOMPARE(r.lines.size(), 1);
    QVERIFY2(r.lines.first().startsWith("Nothing was changed: ") && r.lines.first().contains("rates locked"),
             qPrintable(r.lines.first()));
    QCOMPARE(accountPlaces(f), before);
}

void TstReplaceMasters::productReplacedInSalesInvoicesOnly_data()
{
    // The scope travels as int and is cast back in the test, so the enum needs no metatype
    // declaration for QFETCH.
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("after");
    // Lines of the invoice, the purchase, the invoice's stock entry, opening stock, batch.
    QTest::newRow("sales invoices") << int(ReplaceMasters::ProductScope::SalesInvoices) << "11,10;11;10;10";
    QTest::newRow("all transactions")
        << int(ReplaceMasters::ProductScope::AllTransactions) << "11,11;11;11;11";
}

void TstReplaceMasters::productReplacedInSalesInvoicesOnly()
{
    QFETCH(int, scope);
    QFETCH(QString, after);
    TestDb t;
    YearEndFixture f(t);
    replaceFixtureRows(f);
    TestData::Year y(f.open.year);
    // Opening stock and batch belong to no invoice, so they tell the two scopes apart.
    y.row("OpStk", "OpStkId", 1, {{"NewId", 1}, {"OldId", 2}, {"PrdId", 10}, {"Qty", 4}});
    y.row("PrdEnt", "PrdEntId", 1, {{"NewId", 1}, {"OldId", 2}, {"PrdId", 10}});
    const YearEnd::StepReport r = ReplaceMasters::replaceProduct(f.open, {10, "", "Rice"}, {11, "", "Wheat"},
                                                                 ReplaceMasters::ProductScope(scope));
    QVERIFY(!r.failed);
    // Lines are sorted by document id, which puts the invoice (1) before the purchase (2) in the
    // expected text.
    QCOMPARE(replaceText(f.open.year,
                         "SELECT (SELECT group_concat(PrdId) FROM (SELECT PrdId FROM SPDet ORDER BY SpId)) "
                         "|| ';' || (SELECT group_concat(PrdId) FROM SF2) || ';' || (SELECT PrdId FROM "
                         "OpStk) || ';' || (SELECT PrdId FROM PrdEnt)"),
             after);
}

ZENTAVO_TEST_MAIN(TstReplaceMasters)
#include "tst_replacemasters.moc"
