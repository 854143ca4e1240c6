// Typing a sales line without the window: the rate and discount lists with their hidden values,
// the unit and the product found by what was typed (quotes and all, as bound values), the row a
// chosen product fills, the row check, the quantity break-up kept in the work file and the batches
// a line may draw on.
#include "../settings/SettingsFixture.h"
#include "BatchPickStore.h"
#include "GridRows.h"
#include "InvoiceSettings.h"
#include "ItemLists.h"
#include "PackQtyStore.h"
#include "PriceLevels.h"
#include "SalesGrid.h"
#include "SalesLineCells.h"
#include "SalesProductLookup.h"
#include "SalesRowCheck.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

namespace {

// The day on which the sales line is typed. Rates, documents and schemes in the tests are dated
// around it, so moving it changes which of them count as the newest or as running.
const QDate kGridEntryDate(2024, 6, 10);

// Products: 1 "Soap Bar" code SB1, unit 1 "Pcs"; 2 "O'Brien Tea" code OB-2 with rate factor 12
// (extra field 9) and code range 100 to 199.
void gridEntryProducts()
{
    const QSqlDatabase m = g().cnMaster;
    // OR REPLACE lets this row take the place of a unit 1 that is already there; the products
    // below are plain inserts and need a table without them.
    db::exec(m, QStringLiteral("INSERT OR REPLACE INTO UnitMst (UnitId, UnitSName) VALUES (1, 'Pcs')"));
    const QString prd = QStringLiteral(
        "INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdCode, PrdUnit1Id) VALUES (?, 1, ?, ?, 1)");
    db::exec(m, prd, {1, QStringLiteral("Soap Bar"), QStringLiteral("SB1")});
    db::exec(m, prd, {2, QStringLiteral("O'Brien Tea"), QStringLiteral("OB-2")});
    // Extra fields are one row per product and field number, with the value as text. The tests use
    // field 2 for the litres, 6 and 7 for the ends of the code range and 9 for the rate factor.
    const QString fld = QStringLiteral("INSERT INTO PrdDetFld (PrdId, PrdFldId, PrdFldVal) VALUES (?, ?, ?)");
    db::exec(m, fld, {2, 9, QStringLiteral("12")});
    db::exec(m, fld, {2, 6, QStringLiteral("100")});
    db::exec(m, fld, {2, 7, QStringLiteral("199")});
}

// A general rate row of product 1 (RateType "1", DefType "1").
void gridEntryRate(const QString& date, double sal, double rateA, double rateB, double disc)
{
    // A 0 in one of the rates stands for no rate at that level: rateLevels leaves it out of the
    // list instead of offering it at 0.
    db::exec(
        g().cnMaster,
        QStringLiteral("INSERT INTO PrtyWRate (NewId, PrdId, RateType, DefType, ActId, RateDate, SalRate, "
                       "RateA, RateB, DiscRate) VALUES (1, 1, '1', '1', 0, ?, ?, ?, ?, ?)"),
        {date, sal, rateA, rateB, disc});
}

// The rows belong to the parent given. The tests pass a QObject on the stack, so the rows go when
// the test function returns, also when a failed QCOMPARE leaves it early. The settings should be
// those given to gridEntryContext, so that layout and calculation agree.
Documents::GridRows* gridEntryRows(QObject* parent, const Sales::InvoiceSettings& s = {})
{
    return new Documents::GridRows(SalesGrid::columns(s, false), parent);
}

// Copies the open company's ids and connections, so it can be called only after openCompany(). The
// rate pick, party, master discount and column layout are not taken from the settings: a test that
// depends on one of them sets it on the returned context.
SalesProductLookup::FillContext gridEntryContext(const Sales::InvoiceSettings& s = {})
{
    SalesProductLookup::FillContext ctx;
    ctx.date = kGridEntryDate;
    ctx.companyId = g().intCompId;
    ctx.yearId = g().intYearId;
    ctx.options = SalesLineCells::options(s);
    ctx.cnMaster = g().cnMaster;
    ctx.cnYear = g().cnYear;
    ctx.cnSet = g().cnSet;
    return ctx;
}

// Saved documents of product 1 in the year file: a document of the kind, date and party with one
// line of the rate, first discount, tax rate (Disc2Rate) and tax type (first two characters of
// PrdExt5).
void gridEntryDocument(qint64 spId, int docId, const QString& date, qint64 party, double rate, double disc,
                       double taxRate, const QString& taxType)
{
    const QSqlDatabase y = g().cnYear;
    // The header and its line are joined by the same spId, so each call needs a number not yet
    // used in the test. In the tests kind 77 is a quotation and kind 8 a purchase.
    db::exec(y,
             QStringLiteral(
                 "INSERT INTO SP (SPId, NewId, OldId, DocId, DocDate, Act1Id) VALUES (?, 1, 1, ?, ?, ?)"),
             {spId, docId, date, party});
    // The tax type is padded to six characters, "02" becoming "020000", so a reader that took the
    // whole field instead of its first two characters would not find the type.
    db::exec(
        y,
        QStringLiteral("INSERT INTO SPDet (SpId, PrdId, Qty, Rate, Disc1Rate, Disc2Rate, PrdExt5) VALUES "
                       "(?, 1, 1, ?, ?, ?, ?)"),
        {spId, rate, disc, taxRate, QString(taxType + QStringLiteral("0000"))});
}

} // namespace

// Each test works on a newly opened company with the two products of gridEntryProducts and adds
// the rates, documents or stock it needs itself. Most fill a row through SalesProductLookup and
// then read the cells back as text, so the number of decimals is checked along with the value.
class TstSalesGridEntry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row, so inserts with fixed keys do not meet
    // those of the row before. The company has to be opened first, because the products are
    // written through its connections.
    void init()
    {
        SettingsFixture::openCompany();
        gridEntryProducts();
    }
    // QTest calls this after a failed test too, so the company is finished before the next init()
    // opens it again.
    void cleanup() { SettingsFixture::finish(); }

    void rateLevels_data();
    void rateLevels();
    void discountLevels();
    void unitByName();
    void productByCode_data();
    void productByCode();
    void productByNameIsBound();
    void fillByNameTakesRateFactor();
    void fillByNameRemembersLevel();
    void fillByCodeKeepsTypedCode();
    void fillPickUps_data();
    void fillPickUps();
    void fillTakesScheme_data();
    void fillTakesScheme();
    void fillNoticesMissingLitres_data();
    void fillNoticesMissingLitres();
    void rowCheck_data();
    void rowCheck();
    void editRefusal_data();
    void editRefusal();
    void packQtyTotalsAndRows();
    void packQtyRowsFollowRemovedLine();
    void batchesWithBalance();
    void sameBatchOnTwoLines();
    void documentRowsAreTheLinesWithAProduct();
};

void TstSalesGridEntry::rateLevels_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("values");
    // Level A is missing from each expected list because its rate in the row of 1 June is 0. The
    // hidden values are the same with or without the rate in the label.
    QTest::newRow("label and rate") << 0 << QStringList{"Std: 12.5", "B: 11.75"}
                                    << QStringList{"12.5", "11.75"};
    QTest::newRow("label alone") << 1 << QStringList{"Std: ", "B: "} << QStringList{"12.5", "11.75"};
    QTest::newRow("no list") << 2 << QStringList{} << QStringList{};
}

void TstSalesGridEntry::rateLevels()
{
    QFETCH(int, style);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, values);
    // An older row, the newest on or before the date, and one dated after it.
    gridEntryRate(QStringLiteral("2024-04-01"), 10, 9, 8, 0);
    // The newest row not after 10 June, so it alone supplies the levels: the A rate of 9 in the
    // April row does not fill the gap this row leaves at A.
    gridEntryRate(QStringLiteral("2024-06-01"), 12.5, 0, 11.75, 0);
    gridEntryRate(QStringLiteral("2024-07-01"), 14, 13, 12, 0);
    const QList<Entry::PriceLevels::Level> levels =
        Entry::PriceLevels::rateLevels(g().cnMaster, 1, 1, kGridEntryDate, style);
    QStringList gotTexts, gotValues;
    for (const Entry::PriceLevels::Level& l : levels) {
        gotTexts << l.text;
        gotValues << l.valueText;
    }
    // Texts and values are gathered into two lists and compared whole, which checks number and
    // order of the levels as well.
    QCOMPARE(gotTexts, texts);
    QCOMPARE(gotValues, values);
    // Style 2 gives no levels, and at(0) on an empty list would stop the program.
    if (!levels.isEmpty()) {
        // The visible entry's data is the whole-number rate (halves to even); the twin the full one.
        QCOMPARE(levels.at(0).itemData, qint64(12));
        QCOMPARE(levels.at(1).letter(), QStringLiteral("B"));
        // Looked up by letter, not by position: B is the second entry here. A letter without a
        // level, like A below, gives 0.0 rather than an error.
        QCOMPARE(Entry::PriceLevels::levelValue(levels, QStringLiteral("B")), 11.75);
        QCOMPARE(Entry::PriceLevels::levelValue(levels, QStringLiteral("A")), 0.0);
    }
}

void TstSalesGridEntry::discountLevels()
{
    gridEntryRate(QStringLiteral("2024-06-01"), 12.5, 0, 0, 2.5);
    const QList<Entry::PriceLevels::Level> levels =
        Entry::PriceLevels::discountLevels(g().cnMaster, 1, 1, kGridEntryDate);
    // Only the standard discount makes an entry; the zero A and B rates of the same row add none.
    QCOMPARE(levels.size(), 1);
    QCOMPARE(levels.at(0).text, QStringLiteral("Std: 2.5"));
    QCOMPARE(levels.at(0).itemData, qint64(2)); // 2.5 to even
    // Product 2 exists but has no rate row, which gives an empty list and not a level of 0.
    QVERIFY(Entry::PriceLevels::discountLevels(g().cnMaster, 1, 2, kGridEntryDate).isEmpty());
}

void TstSalesGridEntry::unitByName()
{
    // Blanks around the typed name and its case do not matter: " pcs " finds "Pcs".
    QCOMPARE(Entry::ItemLists::unitIdByName(g().cnMaster, QStringLiteral(" pcs ")), qint64(1));
    // 0 is the answer for a name that is not found, so 0 can't be the id of a real unit.
    QCOMPARE(Entry::ItemLists::unitIdByName(g().cnMaster, QStringLiteral("Box")), qint64(0));
    // Spliced into the SQL this text would make the condition true for every unit and bring one
    // back. As a bound value it is just a name that no unit has.
    QCOMPARE(Entry::ItemLists::unitIdByName(g().cnMaster, QStringLiteral("x' or '1'='1")), qint64(0));
}

void TstSalesGridEntry::productByCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byRange");
    QTest::addColumn<qint64>("prdId");
    // Only the trailing blank and the case differ from SB1; both are ignored.
    QTest::newRow("case and blanks") << "sb1 " << false << qint64(1);
    QTest::newRow("with a dash") << "ob-2" << false << qint64(2);
    QTest::newRow("unknown") << "ZZ" << false << qint64(0);
    // The quote is part of the code looked for, so the product SB1 must not come back.
    QTest::newRow("quote") << "SB1' or '1'='1" << false << qint64(0);
    QTest::newRow("in range") << "150" << true << qint64(2);
    // For the range the leading digits count: "150X" is read as 150, which lies in 100 to 199.
    QTest::newRow("number then letters") << "150X" << true << qint64(2);
    // One past the end of the range, 199, and already no product.
    QTest::newRow("outside range") << "200" << true << qint64(0);
}

void TstSalesGridEntry::productByCode()
{
    QFETCH(QString, typed);
    QFETCH(bool, byRange);
    QFETCH(qint64, prdId);
    QCOMPARE(SalesProductLookup::productIdByCode(g().cnMaster, 1, typed, byRange), prdId);
    // The message depends only on how codes are searched, so it can be checked on every row,
    // including those where the product is found.
    QCOMPARE(SalesProductLookup::codeNotFound(byRange).text,
             byRange
                 ? QStringLiteral("There is no product with this code! (You have set product selection by "
                                  "code range)")
                 : QStringLiteral("There is no product with this code!"));
}

void TstSalesGridEntry::productByNameIsBound()
{
    // The typed name stands on a line of its own, with a blank line before the question; the line
    // breaks are compared too.
    QCOMPARE(
        SalesProductLookup::addProductQuestion(QStringLiteral("Tea")),
        QStringLiteral("The following product not found in master.\nTea\n\nDo you want to add in master?"));
}

void TstSalesGridEntry::fillByNameTakesRateFactor()
{
    // Rate 120 for 12 units: one unit costs 10.
    db::exec(
        g().cnMaster,
        QStringLiteral("INSERT INTO PrtyWRate (NewId, PrdId, RateType, DefType, ActId, RateDate, SalRate) "
                       "VALUES (1, 2, '1', '1', 0, '2024-06-01', 120)"));
    // The same settings go to the rows and to the context below, so the total column and its
    // calculation follow the same tax place.
    Sales::InvoiceSettings s;
    s.intTaxPlace = 1; // tax in the footer: the total is the amount less the discounts
    QObject owner;
    Documents::GridRows* rows = gridEntryRows(&owner, s);
    QString level;
    // The level goes in empty and is set by the fill: with no level remembered the standard rate
    // is taken and "S" comes back.
    SalesProductLookup::fillRow(*rows, 0, 2, gridEntryContext(s), SalesProductLookup::FillBy::Name, level);
    QCOMPARE(rows->text(0, SalesGrid::kProductId), QStringLiteral("2"));
    QCOMPARE(rows->text(0, SalesGrid::kCode), QStringLiteral("OB-2"));
    QCOMPARE(rows->text(0, SalesGrid::kUnit), QStringLiteral("Pcs"));
    // The quantity was never typed; the fill puts in 1, so that amount and total can be worked out
    // at once.
    QCOMPARE(rows->text(0, SalesGrid::kQty), QStringLiteral("1.00"));
    QCOMPARE(rows->text(0, SalesGrid::kRate), QStringLiteral("120.00"));
    QCOMPARE(rows->text(0, SalesGrid::kRateFactor), QStringLiteral("12"));
    // 1 x 120 / 12 = 10.00. The rate cell keeps the 120 as it stands in the master, and the factor
    // enters only into the amount.
    QCOMPARE(rows->text(0, SalesGrid::kAmount), QStringLiteral("10.00"));
    QCOMPARE(rows->text(0, SalesGrid::kTotal), QStringLiteral("10.00"));
    QCOMPARE(level, QStringLiteral("S"));
    // The fill made the blank row a line; a fresh blank row follows, numbered 2.
    QCOMPARE(rows->lineCount(), 1);
    QCOMPARE(rows->rowCount(), 2);
    QCOMPARE(rows->text(1, SalesGrid::kSerial), QStringLiteral("2"));
    // A product without a factor on the same row sets the factor back to 0.
    gridEntryRate(QStringLiteral("2024-06-01"), 12, 0, 0, 0);
    // Filling the same row again with another product has to clear what the first one left. With
    // the factor still at 12, the amount would be 1.00 instead of 12.00.
    SalesProductLookup::fillRow(*rows, 0, 1, gridEntryContext(s), SalesProductLookup::FillBy::Name, level);
    QCOMPARE(rows->text(0, SalesGrid::kRateFactor), QStringLiteral("0"));
    QCOMPARE(rows->text(0, SalesGrid::kAmount), QStringLiteral("12.00"));
    // The row was already a line, so filling it anew adds none.
    QCOMPARE(rows->lineCount(), 1);
}

void TstSalesGridEntry::fillByNameRemembersLevel()
{
    gridEntryRate(QStringLiteral("2024-06-01"), 12.5, 0, 11.75, 0);
    Sales::InvoiceSettings s;
    // Three places for the rate, to show that the filled rate is written with the column's places:
    // 11.75 becomes "11.750".
    s.intRateDecimals = 3;
    QObject owner;
    Documents::GridRows* rows = gridEntryRows(&owner, s);
    // The level is passed in and out. B has a rate of its own here, so it is used in place of the
    // standard 12.5 and stays remembered.
    QString level = QStringLiteral("B");
    SalesProductLookup::fillRow(*rows, 0, 1, gridEntryContext(s), SalesProductLookup::FillBy::Name, level);
    QCOMPARE(rows->text(0, SalesGrid::kRate), QStringLiteral("11.750"));
    QCOMPARE(level, QStringLiteral("B"));
    // Level A has no rate: the pick-up rate, and the level falls back to "S".
    level = QStringLiteral("A");
    // A is 0 in the rate row, which counts as no rate. The level must change with it, or the next
    // product would be looked up at a level this one was not sold at.
    SalesProductLookup::fillRow(*rows, 0, 1, gridEntryContext(s), SalesProductLookup::FillBy::Name, level);
    QCOMPARE(rows->text(0, SalesGrid::kRate), QStringLiteral("12.500"));
    QCOMPARE(level, QStringLiteral("S"));
}

void TstSalesGridEntry::fillByCodeKeepsTypedCode()
{
    // The product is the one with factor 12 and the rate is again 120, so the amounts of the two
    // ways of filling can be compared: 10.00 by name, 120.00 by code.
    db::exec(
        g().cnMaster,
        QStringLiteral("INSERT INTO PrtyWRate (NewId, PrdId, RateType, DefType, ActId, RateDate, SalRate) "
                       "VALUES (1, 2, '1', '1', 0, '2024-06-01', 120)"));
    QObject owner;
    Documents::GridRows* rows = gridEntryRows(&owner);
    // The code is put into the cell before the fill, as typing does. The master has "OB-2", so the
    // lower case shows that the fill left the cell alone.
    rows->setText(0, SalesGrid::kCode, QStringLiteral("ob-2"));
    QString level = QStringLiteral("B");
    SalesProductLookup::fillRow(*rows, 0, 2, gridEntryContext(), SalesProductLookup::FillBy::Code, level);
    QCOMPARE(rows->text(0, SalesGrid::kCode), QStringLiteral("ob-2"));
    QCOMPARE(rows->text(0, SalesGrid::kProduct), QStringLiteral("O'Brien Tea"));
    // By code the factor is not taken: the amount is quantity x rate.
    QCOMPARE(rows->text(0, SalesGrid::kAmount), QStringLiteral("120.00"));
    // There is no B rate here. By name the level would have fallen back to "S"; by code it is left
    // as it came.
    QCOMPARE(level, QStringLiteral("B"));
}

void TstSalesGridEntry::fillPickUps_data()
{
    // The first character chooses where the rate comes from: in these rows "9" leads to the
    // general rate and "6" to the party's last quotation.
    QTest::addColumn<QString>("pick");
    QTest::addColumn<int>("taxPlace");
    // Chooses the source of the tax: 1 the rate row or the quotation, 2 the last purchase, 3 the
    // last purchase's rate with rates that include the tax.
    QTest::addColumn<int>("taxPickMode");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<QStringList>(
        "cells"); // rate, disc rate, disc value, tax and its id, tax rate, tax value, total
    // Tax is reckoned on the amount after discount: 4 % of 10.00 is 0.40, which makes 10.40.
    QTest::newRow("general rate, master tax on the lines")
        << "9" << 2 << 1 << false
        << QStringList{"10.00", "0.00", "0.00", "VAT", "1", "4.00", "0.40", "10.40"};
    // The party's quotation of 1 May, not the other party's newer one: 20 less 5 %, CST 12.5 % on 19.
    QTest::newRow("quotation, tax on the lines")
        << "6" << 2 << 1 << false
        << QStringList{"20.00", "5.00", "1.00", "CST", "2", "12.50", "2.38", "21.38"};
    // With the tax in the footer the line still keeps its tax type and rate, but the tax value is
    // 0 and the total is 20.00 less 1.00 discount. The value is a bare "0", without the column's
    // places.
    QTest::newRow("quotation, tax in the footer")
        << "6" << 1 << 1 << false << QStringList{"20.00", "5.00", "1.00", "CST", "2", "12.50", "0", "19.00"};
    // By code the rate stays the general 10 and the quotation's 5 % discount is left out; only its
    // CST is taken: 12.5 % of 10 is 1.25.
    QTest::newRow("quotation by code: its tax only")
        << "6" << 2 << 1 << true
        << QStringList{"10.00", "0.00", "0.00", "CST", "2", "12.50", "1.25", "11.25"};
    // The newest purchase on or before the date (5 % VAT of 20 May): not the one of 20 June, nor
    // the older purchase from the document's party (4 % LST).
    QTest::newRow("last purchase's tax")
        << "9" << 2 << 2 << false
        << QStringList{"10.00", "0.00", "0.00", "VAT", "1", "5.00", "0.50", "10.50"};
    // Mode 3 takes only the rate, 5, from the purchase: tax type and id stay empty, and nothing is
    // added to the 10.00.
    QTest::newRow("by code, purchase tax rate, inclusive, footer")
        << "9" << 1 << 3 << true << QStringList{"10.00", "0.00", "0.00", "", "", "5.00", "0", "10.00"};
    // Same as the row before except for the mode: now type, id and rate all come from the rate
    // row's own tax, 4 % VAT.
    QTest::newRow("by code, master tax, footer")
        << "9" << 1 << 1 << true << QStringList{"10.00", "0.00", "0.00", "VAT", "1", "4.00", "0", "10.00"};
}

void TstSalesGridEntry::fillPickUps()
{
    QFETCH(QString, pick);
    QFETCH(int, taxPlace);
    QFETCH(int, taxPickMode);
    QFETCH(bool, byCode);
    QFETCH(QStringList, cells);
    // This rate row also carries a tax, type 1 at 4 %, which is what the rows with the master's
    // tax expect to find.
    db::exec(
        g().cnMaster,
        QStringLiteral("INSERT INTO PrtyWRate (NewId, PrdId, RateType, DefType, ActId, RateDate, SalRate, "
                       "TaxType, TaxRate) VALUES (1, 1, '1', '1', 0, '2024-06-01', 10, 1, 4)"));
    const qint64 party = SettingsFixture::Party;
    // Any account other than the party will do; it is there so that documents of someone else can
    // compete with the party's own.
    const qint64 other = SettingsFixture::BankA;
    // Each of the five documents has its own rate and most have their own tax, so a wrong pick
    // shows in the cells. The first is the quotation to be found, the second is newer but belongs
    // to the other account.
    gridEntryDocument(1, 77, QStringLiteral("2024-05-01"), party, 20, 5, 12.5, QStringLiteral("02"));
    gridEntryDocument(2, 77, QStringLiteral("2024-06-05"), other, 25, 0, 4, QStringLiteral("01"));
    // The purchase to be found. The two after it would win if the date limit were dropped (20
    // June) or if the party were preferred (10 April).
    gridEntryDocument(3, 8, QStringLiteral("2024-05-20"), other, 8, 0, 5, QStringLiteral("01"));
    gridEntryDocument(4, 8, QStringLiteral("2024-06-20"), other, 9, 0, 14.5, QStringLiteral("02"));
    gridEntryDocument(5, 8, QStringLiteral("2024-04-10"), party, 7, 0, 4, QStringLiteral("03"));
    Sales::InvoiceSettings s;
    s.intTaxPlace = taxPlace;
    s.intTaxPickMode = taxPickMode;
    // Built once the settings are complete, because the line options are derived from them at this
    // point; a later change to s would not reach the context.
    SalesProductLookup::FillContext ctx = gridEntryContext(s);
    ctx.ratePick = pick.at(0);
    ctx.partyId = party;
    QObject owner;
    Documents::GridRows* rows = gridEntryRows(&owner, s);
    QString level;
    const QString notice = SalesProductLookup::fillRow(
        *rows, 0, 1, ctx, byCode ? SalesProductLookup::FillBy::Code : SalesProductLookup::FillBy::Name,
        level);
    // Neither a missing quotation nor a missing tax is at stake here, so the fill has nothing to
    // tell the user.
    QCOMPARE(notice, QString());
    using namespace SalesGrid;
    // In the order given at the "cells" column; both lists have to change together.
    const QStringList got{rows->text(0, kRate),     rows->text(0, kDiscRate),  rows->text(0, kDiscValue),
                          rows->text(0, kTaxType),  rows->text(0, kTaxTypeId), rows->text(0, kTaxRate),
                          rows->text(0, kTaxValue), rows->text(0, kTotal)};
    QCOMPARE(got, cells);
}

void TstSalesGridEntry::fillTakesScheme_data()
{
    QTest::addColumn<int>("discOption");
    QTest::addColumn<bool>("fromMaster");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("cells"); // disc rate, disc value, total
    // Rate 10, 2 litres a unit; the scheme gives 1.5 on the product in June; the master 2 %.
    const QDate june = kGridEntryDate;
    // 1.5 % of 10.00 is 0.15.
    QTest::newRow("per cent of the amount") << 1 << false << june << QStringList{"1.50", "0.15", "9.85"};
    // 1.5 for each litre: 1 unit of 2 litres gives 3.00, where the same scheme per unit gives 1.50
    // in the next row.
    QTest::newRow("per litre") << 2 << false << june << QStringList{"1.50", "3.00", "7.00"};
    QTest::newRow("per unit") << 3 << false << june << QStringList{"1.50", "1.50", "8.50"};
    // Both discounts are available here, and the scheme's 1.5 is taken alone, not added to the
    // master's 2.
    QTest::newRow("scheme before the master") << 1 << true << june << QStringList{"1.50", "0.15", "9.85"};
    // Option 0 passes over a scheme that is running on that date; 2 % of 10.00 is 0.20.
    QTest::newRow("no scheme option: master") << 0 << true << june << QStringList{"2.00", "0.20", "9.80"};
    // After the scheme's period the master discount is a percentage of the amount, per unit or not.
    QTest::newRow("scheme over: master")
        << 3 << true << QDate(2024, 7, 5) << QStringList{"2.00", "0.20", "9.80"};
    // With the scheme over and the master not asked, the discount is 0.00 although the rate row
    // holds a 2.
    QTest::newRow("scheme over, no master")
        << 3 << false << QDate(2024, 7, 5) << QStringList{"0.00", "0.00", "10.00"};
}

void TstSalesGridEntry::fillTakesScheme()
{
    QFETCH(int, discOption);
    QFETCH(bool, fromMaster);
    QFETCH(QDate, date);
    QFETCH(QStringList, cells);
    // The last value is the master's discount of 2 %. It is present in every data row and counts
    // only when discFromMaster lets it.
    gridEntryRate(QStringLiteral("2024-06-01"), 10, 0, 0, 2);
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO PrdDetFld (PrdId, PrdFldId, PrdFldVal) VALUES (1, 2, '2')"));
    // The scheme runs from 1 to 30 June, so 10 June falls inside it and 5 July outside. It is tied
    // to the current year's id, which is why that value is bound and not written out.
    db::exec(
        g().cnSet,
        QStringLiteral("INSERT INTO SchmMst (SchmId, NewId, OldId, SchmType, SchmSubType, SchmStts, "
                       "SchmFrDt, SchmToDt) VALUES (1, 1, ?, '1', '1', '1', '2024-06-01', '2024-06-30')"),
        {g().intYearId});
    // The line of the scheme names product 1 and a rate of 1.5; whether that is per cent, per
    // litre or per unit is settled by intDiscOption, not by the scheme.
    db::exec(g().cnSet, QStringLiteral("INSERT INTO SchmDisc (SchmId, PrdType, TypeId, DiscRate, DiscVal) "
                                       "VALUES (1, '3', 1, 1.5, 0)"));
    Sales::InvoiceSettings s;
    // Keeps tax out of the total, so that total = amount - discount in every row.
    s.intTaxPlace = 1;
    s.intDiscOption = discOption;
    SalesProductLookup::FillContext ctx = gridEntryContext(s);
    // The context starts with the common date; the rows after the scheme's end need their own.
    ctx.date = date;
    ctx.ratePick = QLatin1Char('9');
    ctx.discFromMaster = fromMaster;
    QObject owner;
    Documents::GridRows* rows = gridEntryRows(&owner, s);
    QString level;
    SalesProductLookup::fillRow(*rows, 0, 1, ctx, SalesProductLookup::FillBy::Name, level);
    // Checked first, since the discount per litre is worked out from this cell.
    QCOMPARE(rows->text(0, SalesGrid::kLitres), QStringLiteral("2"));
    QCOMPARE(rows->text(0, SalesGrid::kAmount), QStringLiteral("10.00"));
    const QStringList got{rows->text(0, SalesGrid::kDiscRate), rows->text(0, SalesGrid::kDiscValue),
                          rows->text(0, SalesGrid::kTotal)};
    QCOMPARE(got, cells);
}

void TstSalesGridEntry::fillNoticesMissingLitres_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<qint64>("prdId");
    QTest::addColumn<QString>("notice");
    // Streaming into a data row is by exact type, so the constant is turned into the QString the
    // column was declared with.
    QTest::newRow("layout 3, no litres") << 3 << qint64(1) << QString(SalesProductLookup::kNoLitres);
    QTest::newRow("layout 4, no litres") << 4 << qint64(1) << QString(SalesProductLookup::kNoLitres);
    QTest::newRow("layout 3, litres") << 3 << qint64(2) << QString();
    // Layout 2 does without litres, so the same product draws no notice there.
    QTest::newRow("layout 2, no litres") << 2 << qint64(1) << QString();
}

void TstSalesGridEntry::fillNoticesMissingLitres()
{
    QFETCH(int, layout);
    QFETCH(qint64, prdId);
    QFETCH(QString, notice);
    // Only product 2 gets litres, and with 0.5 a value below 1, which must count as present.
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO PrdDetFld (PrdId, PrdFldId, PrdFldVal) VALUES (2, 2, '0.5')"));
    Sales::InvoiceSettings s;
    s.intSalColType = layout;
    SalesProductLookup::FillContext ctx = gridEntryContext(s);
    // The layout is given twice: in the settings it shapes the grid's columns, in the context it
    // decides whether the fill asks for litres.
    ctx.salColType = layout;
    QObject owner;
    Documents::GridRows* rows = gridEntryRows(&owner, s);
    QString level;
    // The notice is a return value and does not stop the fill; the caller can show it after the
    // row is complete.
    QCOMPARE(SalesProductLookup::fillRow(*rows, 0, prdId, ctx, SalesProductLookup::FillBy::Name, level),
             notice);
    // The fill went on to the end: the row is a line with its quantity and a blank row follows.
    QCOMPARE(rows->text(0, SalesGrid::kProductId), QString::number(prdId));
    QCOMPARE(rows->text(0, SalesGrid::kQty), QStringLiteral("1.00"));
    QCOMPARE(rows->rowCount(), 2);
}

void TstSalesGridEntry::rowCheck_data()
{
    QTest::addColumn<bool>("hasProduct");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("freeQty");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("message");
    // Without a product nothing is checked, although quantity and total are 0: a row still blank
    // must not be refused.
    QTest::newRow("no product") << false << 0.0 << 0.0 << 0.0 << QString();
    QTest::newRow("both 0") << true << 0.0 << 0.0 << 0.0 << QString(SalesRowCheck::kNoQuantity);
    // Free goods alone are a valid line. Their total of 0 is accepted, since the zero total is
    // refused only when there is a charged quantity, as in the next row.
    QTest::newRow("free only") << true << 0.0 << 2.0 << 0.0 << QString();
    QTest::newRow("zero total") << true << 1.0 << 0.0 << 0.0 << QString(SalesRowCheck::kZeroTotal);
    QTest::newRow("fine") << true << 1.0 << 0.0 << 10.0 << QString();
}

void TstSalesGridEntry::rowCheck()
{
    QFETCH(bool, hasProduct);
    QFETCH(double, qty);
    QFETCH(double, freeQty);
    QFETCH(double, total);
    QFETCH(QString, message);
    Documents::ItemLine line;
    line.qty = qty;
    line.freeQty = freeQty;
    line.totAmount = total;
    // Whether the row has a product is passed separately from the line record, which here holds
    // only the figures.
    const Documents::Refusal r = SalesRowCheck::check(line, hasProduct);
    QCOMPARE(r.text, message);
    // An accepted row gives an empty refusal, so the title is compared only where a message is
    // expected.
    if (!message.isEmpty())
        QCOMPARE(r.title, QStringLiteral("Validation message"));
}

void TstSalesGridEntry::editRefusal_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("hasProduct");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("basicRate");
    QTest::addColumn<qint64>("challanId");
    QTest::addColumn<qint64>("typedChallanId");
    QTest::addColumn<int>("taxPickMode");
    QTest::addColumn<QString>("message");
    const QString first = QStringLiteral("Please select the product first.");
    // Columns 1 and 2, code and product, are the two by which a product is chosen, so they have to
    // stay open on a row that has none yet.
    QTest::newRow("product of a blank row")
        << 2 << false << 0.0 << 0.0 << qint64(0) << qint64(0) << 1 << QString();
    QTest::newRow("code of a blank row")
        << 1 << false << 0.0 << 0.0 << qint64(0) << qint64(0) << 1 << QString();
    QTest::newRow("qty without product") << 6 << false << 0.0 << 0.0 << qint64(0) << qint64(0) << 1 << first;
    QTest::newRow("qty with product") << 6 << true << 0.0 << 0.0 << qint64(0) << qint64(0) << 1 << QString();
    // A discount needs an amount to be taken from; the next row differs only in the amount of 10
    // and is let through.
    QTest::newRow("discount without amount") << 15 << true << 0.0 << 0.0 << qint64(0) << qint64(0) << 1
                                             << QStringLiteral("Amount can not be zero.");
    QTest::newRow("discount with amount")
        << 15 << true << 10.0 << 0.0 << qint64(0) << qint64(0) << 1 << QString();
    // Column 32 is closed here by the basic rate of 5, from which the charge is calculated.
    QTest::newRow("admin charge with basic rate")
        << 32 << true << 10.0 << 5.0 << qint64(0) << qint64(0) << 1
        << QStringLiteral("This is automatic calculation, therefore can not be modified.");
    // Mode 3 closes the tax cell even though the row has both a product and an amount.
    QTest::newRow("tax with inclusive rates")
        << 30 << true << 10.0 << 0.0 << qint64(0) << qint64(0) << 3
        << QStringLiteral("You had set tax system as 'Rates are inclusive of tax', therefore tax will be "
                          "automatically calculated as per definition in master.");
    // The line's own challan id is set and the typed one is 0, so the message names the challan
    // stored with the line.
    QTest::newRow("imported line's quantity")
        << 6 << true << 10.0 << 0.0 << qint64(9) << qint64(0) << 1
        << QStringLiteral("Can't Edit or Delete product.\nThis product is imported from DC: 'DC-9'");
    // The challan fixes what was delivered and how much, not the price: the rate of an imported
    // line can still be changed.
    QTest::newRow("imported line's rate")
        << 10 << true << 10.0 << 0.0 << qint64(9) << qint64(0) << 1 << QString();
    // A bill made from a challan typed by its number: every line is the challan's.
    for (int col : {1, 2, 6, 7, 8})
        QTest::addRow("typed challan's column %d", col)
            << col << true << 10.0 << 0.0 << qint64(0) << qint64(12) << 1
            << QStringLiteral("Can't Edit or Delete product.\nThis product is imported from DC: 'DC12'");
    QTest::newRow("typed challan's rate")
        << 10 << true << 10.0 << 0.0 << qint64(0) << qint64(12) << 1 << QString();
}

void TstSalesGridEntry::editRefusal()
{
    QFETCH(int, col);
    QFETCH(bool, hasProduct);
    QFETCH(double, amount);
    QFETCH(double, basicRate);
    QFETCH(qint64, challanId);
    QFETCH(qint64, typedChallanId);
    QFETCH(int, taxPickMode);
    QFETCH(QString, message);
    SalesRowCheck::CellState c;
    c.col = col;
    c.hasProduct = hasProduct;
    c.amount = amount;
    c.basicRate = basicRate;
    c.challanId = challanId;
    // Both challan numbers are filled on every data row, and only the ids say which challan
    // applies, 0 meaning none. The two numbers are spelt differently, so the message shows which
    // of them was used.
    c.challanNo = QStringLiteral("DC-9");
    c.typedChallanId = typedChallanId;
    c.typedChallanNo = QStringLiteral("DC12");
    c.taxPickMode = taxPickMode;
    QCOMPARE(SalesRowCheck::editRefusal(c).text, message);
}

void TstSalesGridEntry::packQtyTotalsAndRows()
{
    const QSqlDatabase w = g().cnWork;
    // The second value is the line's serial, the third the kind (1 bill, 2 return) and the last
    // the window's key. All of them together decide whose rows are read or replaced.
    const PackQtyStore::LineKey key{0, 1, 1, 77};
    PackQtyStore::save(w, {0, 2, 1, 77}, 1, {{1, 1}});
    const PackQtyStore::Totals t = PackQtyStore::save(w, key, 1, {{3, 50}, {2, 25}});
    QCOMPARE(t.packs, 5.0);
    // Each pair is a count of packs and the quantity in one: 3 x 50 + 2 x 25 = 200, in 3 + 2 = 5
    // packs.
    QCOMPARE(t.qty, 200.0);
    QCOMPARE(PackQtyStore::rowsOf(w, key).size(), 2);
    // Saving again replaces the line's rows; the keys go on after the largest.
    PackQtyStore::save(w, key, 1, {{4, 10}});
    const QList<PackQtyStore::PackRow> rows = PackQtyStore::rowsOf(w, key);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).count, 4.0);
    // The new row's key is the largest of the table (line 2's) plus one.
    QCOMPARE(db::scalar(w, QStringLiteral("select SpDetQtyId from SpDetQty where SrNo = 1")).toInt(), 2);
    // Another window's line of the same number is its own.
    QVERIFY(PackQtyStore::rowsOf(w, {0, 1, 1, 78}).isEmpty());
}

void TstSalesGridEntry::packQtyRowsFollowRemovedLine()
{
    const QSqlDatabase w = g().cnWork;
    // Each line's pack count equals its serial, so after the removal the count tells which line a
    // row came from.
    for (int sr = 1; sr <= 3; ++sr)
        PackQtyStore::save(w, {0, sr, 1, 77}, sr, {{double(sr), 10}});
    PackQtyStore::removeLine(w, 0, 77, 2, 3);
    QCOMPARE(PackQtyStore::rowsOf(w, {0, 1, 1, 77}).at(0).count, 1.0);
    QCOMPARE(PackQtyStore::rowsOf(w, {0, 2, 1, 77}).at(0).count, 3.0);
    QVERIFY(PackQtyStore::rowsOf(w, {0, 3, 1, 77}).isEmpty());

    // A bill and the return it carries share the bill window's key: a line removed from the
    // return (kind 2) leaves the bill's rows (kind 1) where they are.
    for (int sr = 1; sr <= 2; ++sr)
        PackQtyStore::save(w, {0, sr, 2, 77}, sr, {{double(sr * 10), 10}});
    PackQtyStore::removeLine(w, 0, 77, 1, 2, 2);
    QCOMPARE(PackQtyStore::rowsOf(w, {0, 1, 2, 77}).at(0).count, 20.0);
    QVERIFY(PackQtyStore::rowsOf(w, {0, 2, 2, 77}).isEmpty());
    QCOMPARE(PackQtyStore::rowsOf(w, {0, 1, 1, 77}).at(0).count, 1.0);
    QCOMPARE(PackQtyStore::rowsOf(w, {0, 2, 1, 77}).at(0).count, 3.0);
}

void TstSalesGridEntry::batchesWithBalance()
{
    const QSqlDatabase y = g().cnYear;
    const QString ent = QStringLiteral("INSERT INTO PrdEnt (PrdEntId, NewId, OldId, PrdId, RgEntNo, PrdExt3) "
                                       "VALUES (?, 1, 1, 1, ?, ?)");
    // PrdExt3 holds the batch's exempted rate as text and comes back as the number 2.5 in
    // exumRate.
    db::exec(y, ent, {1, QStringLiteral("B-01"), QStringLiteral("2.5")});
    db::exec(y, ent, {2, QStringLiteral("B-02"), QStringLiteral("0")});
    db::exec(y, ent, {3, QStringLiteral("B-03"), QStringLiteral("0")});
    // Opening stock (DocId 85): 10 in B-01, 0.004 in B-02, 6 in B-03 of which bill 9 issued 6.
    const QString det = QStringLiteral("INSERT INTO PrdEntDet (PrdEntId, NewId, OldId, DocId, SpId, DocDate, "
                                       "BasQty) VALUES (?, 1, 1, ?, ?, '2024-04-01', ?)");
    db::exec(y, det, {1, 85, 0, 10.0});
    // More than zero, yet too little to be offered: a remainder of this size is not a usable
    // balance.
    db::exec(y, det, {2, 85, 0, 0.004});
    db::exec(y, det, {3, 85, 0, 6.0});
    db::exec(y, det, {3, 7, 9, 6.0});
    // The header of bill 9. It has to exist beside the stock entry above, with UpStk set, for this
    // to be a bill that moves stock.
    db::exec(y, QStringLiteral("INSERT INTO SP (SPId, NewId, OldId, DocId, DocDate, UpStk) "
                               "VALUES (9, 1, 1, 7, '2024-04-01', '1')"));
    BatchPickStore::Place p{1, 1, 0, 0, QDate(2025, 3, 31)};
    // The 0 names no bill as the one being edited, so every issue counts. B-03 has 6 - 6 = 0 left
    // and drops out with the tiny rest of B-02, leaving only B-01.
    QList<BatchPickStore::Batch> list = BatchPickStore::batches(y, 1, kGridEntryDate, 0, p);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).batchNo, QStringLiteral("B-01"));
    QCOMPARE(list.at(0).balance, 10.0);
    QCOMPARE(list.at(0).exumRate, 2.5);
    // Bill 9 itself sees what it issued as available.
    list = BatchPickStore::batches(y, 1, kGridEntryDate, 9, p);
    // B-01 and B-03. B-02 stays out, since its balance does not depend on the bill.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(1).balance, 6.0);
}

void TstSalesGridEntry::sameBatchOnTwoLines()
{
    QObject owner;
    Documents::GridRows* rows = gridEntryRows(&owner);
    rows->appendLine();
    rows->appendLine();
    // Batch 4 is on the first line only; the checks below differ in the line asking and the batch
    // asked for.
    rows->setText(0, SalesGrid::kBatchId, QStringLiteral("4"));
    QCOMPARE(BatchPickStore::checkChoice(*rows, 1, SalesGrid::kBatchId, 4).text,
             QString(BatchPickStore::kSameBatch));
    // The line's own batch is not held against it, so choosing the same one again is allowed. A
    // Refusal tests false when there is nothing to refuse.
    QVERIFY(!BatchPickStore::checkChoice(*rows, 0, SalesGrid::kBatchId, 4));
    QVERIFY(!BatchPickStore::checkChoice(*rows, 1, SalesGrid::kBatchId, 5));
}

// What a save or a held return takes of the grid: only the rows with a product, each with the
// serial the grid shows (a row without one is left out but keeps its number); the line records
// read every row but the blank last one.
void TstSalesGridEntry::documentRowsAreTheLinesWithAProduct()
{
    QObject owner;
    Documents::GridRows* rows = gridEntryRows(&owner);
    // setText() is used for the cells below, so the rows have to be there first and the texts stay
    // unformatted: "4" is read back as "4", not "4.00".
    for (int r = 0; r < 3; ++r)
        rows->appendLine();
    rows->setText(0, SalesGrid::kProductId, QStringLiteral("1"));
    rows->setText(0, SalesGrid::kQty, QStringLiteral("4"));
    // A row with a remark and a quantity but no product: it is neither blank nor a line of the
    // document.
    rows->setText(1, SalesGrid::kRemarks, QStringLiteral("no product"));
    rows->setText(1, SalesGrid::kQty, QStringLiteral("9"));
    rows->setText(2, SalesGrid::kProductId, QStringLiteral("2"));
    rows->setText(2, SalesGrid::kQty, QStringLiteral("2.5"));
    QStringList got;
    // Each document row is a list of cell texts in column order, so the column constants index it.
    // value() gives an empty text for a column that isn't there, where at() would stop the
    // program.
    for (const QStringList& line : SalesLineCells::documentRows(*rows))
        got << line.value(SalesGrid::kSerial) + QLatin1Char(':') + line.value(SalesGrid::kProductId) +
                   QLatin1Char(':') + line.value(SalesGrid::kQty);
    // Written as serial:product:quantity. The second entry has serial 3, not 2, because the row
    // left out keeps its number.
    QCOMPARE(got, (QStringList{QStringLiteral("1:1:4"), QStringLiteral("3:2:2.5")}));
    QStringList qty;
    for (const Documents::ItemLine& line : SalesLineCells::readAll(*rows))
        qty << QString::number(line.qty);
    // The 9 of the row without a product is among them, so a caller that wants only document lines
    // must not rely on readAll() to leave such rows out.
    QCOMPARE(qty, (QStringList{QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("2.5")}));
}

ZENTAVO_TEST_MAIN(TstSalesGridEntry)
#include "tst_salesgridentry.moc"
