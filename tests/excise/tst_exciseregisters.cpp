// The excise registers on the open company's files: the PLA register's running balances and its
// opening from earlier entries, the CENVAT register's lines in date, prefix and number order and
// an opening printed whatever the period holds, its list of the period's paid debits, the RG23D
// register's lines per entry closing at the entry's balance, the daily stock account's stock per
// product; each print compared with its stored file, a failed fill leaving nothing, and the period
// checks.
#include "ExciseFixture.h"
#include "ExciseRegisters.h"
#include "Globals.h"
#include "GoldenFile.h"
#include "RegisterText.h"
#include "ReportRuns.h"
#include "RgEntryBalance.h"
#include "StepsSeen.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QTest>

namespace {

// Reads the globals at the moment of the call, so the company must be open first. The tests call
// it afresh for each fill and keep no copy.
ExciseRegisters::Sources exciseRegisterSources()
{
    return {g().cnYear, g().cnMaster, g().cnWork, g().intCompId, g().intYearId, g().dtYearFrom};
}

// The values are positional and two are left empty. The four stored prints are all made with this
// heading, so a change here can alter every one of them.
ExciseRegisters::Heading exciseRegisterHeading()
{
    // A name with a quote prints as it stands.
    return {"Ram's Traders", "12 Station Road", "",        "Indore",  "452001", "0731-2400000", "",
            "ECC-77",        "Div II",          "Range 4", "Indore I"};
}

// A document of the kind with one line of the product, as the excise purchase and invoice save it.
qint64 exciseRegisterDocument(int docId, qint64 number, const QString& isoDate, double qty, double rate = 10,
                              double exRate = 0, qint64 prdId = 500)
{
    // Each line gets the same EduVal of 0.96 whatever its quantity or rate, which is why the daily
    // stock rows show 0.96 even for production. The prefix R and the number make the R1 and R3
    // that the registers show.
    TestData::Year year(g().cnYear, g().intCompId, g().intYearId);
    year.document(TestData::Doc(docId, QStringLiteral("R"), number)
                      .date(isoDate)
                      .party(101)
                      .set("Act2Id", 102)
                      .set("UpStk", "1")
                      .line(TestData::Line(prdId, qty).rate(rate).set("ExRate", exRate).set("EduVal", 0.96)));
    // The id of the document just saved, which callers use as SpId to add a movement or to change
    // the line.
    return year.lastId();
}

// A movement of the register entry on the document's line.
void exciseRegisterMovement(qint64 entry, qint64 spId, int kind, const QString& isoDate, double qty)
{
    // Ids run on from the highest one and start at 1 in an empty table, so the order of the calls
    // fixes them: the sixth movement of the RG23D test is the 6 its expected rows name.
    const qint64 id =
        db::scalar(g().cnYear, "select coalesce(max(PrdEntDetId), 0) + 1 from PrdEntDet").toLongLong();
    // The document was saved with a single line, so its SpId alone finds the line.
    const qint64 line =
        db::scalar(g().cnYear, "select SpDetId from SPDet where SpId = ?", {spId}).toLongLong();
    // NewId takes the company and OldId the year. The kind goes into DocId: 1 adds to the entry
    // and 2 draws on it.
    TestData::Year(g().cnYear, g().intCompId, g().intYearId)
        .row("PrdEntDet", "PrdEntDetId", id,
             {{"PrdEntId", entry},
              {"NewId", g().intCompId},
              {"OldId", g().intYearId},
              {"DocId", kind},
              {"SpId", spId},
              {"SpDetId", line},
              {"DocDate", isoDate},
              {"PrdQty", qty},
              {"PrdRate", 10}});
}

} // namespace

// Tests that fill a register take a run id from the session's restart, pass it to the fill and
// read back the rows of that RunId alone. The paid debit list and the period checks only return a
// value, so they need no run.
class TstExciseRegisters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function, and again before each data row of the period
    // checks.
    void init()
    {
        ExciseFixture::openCompany();
        // Both products are in group 60 and so share its chapter heading. Products 999 and 777,
        // used further down, are left out of the masters on purpose.
        TestData::Masters(g().cnMaster, g().intCompId)
            .productGroup(60, "Soaps")
            .product(500, "Bath Soap", {{"PrdGrpId", 60}})
            .product(501, "Washing Soap", {{"PrdGrpId", 60}});
        // The chapter heading is set on the group, not on the products; the 3401 expected in the
        // CENVAT and daily stock rows comes from here.
        db::exec(g().cnMaster, "update PrdGrpMst set ChapHeadNo = '3401', PrdGrpRmk = 'Soaps of all kinds' "
                               "where PrdGrpId = 60");
    }

    void plaRegister()
    {
        // The three figures are the basic duty, the education cess and the higher cess, in the
        // order of the BasBalExd, EduBal and SHeBal columns.
        ExciseFixture::deposit("2024-04-10", {1000, 20, 10});
        // The first three figures are the CENVAT part of the debit and the last three the PLA
        // part. Only the second part may reach this register: 1000 - 400 = 600, with the cesses
        // still at 20 and 10.
        ExciseFixture::debitEntry("2024-05-05", {1, 1, 1}, {400, 0, 0});
        ReportRuns::Session run({"TPLA"});
        const qint64 id = run.restart(g().cnWork);
        // The opening is returned and is also written as row 1, undated, even when it is zero.
        // Each later row carries the balance on: 0 + 1000 = 1000, then 1000 - 400 = 600.
        const ExciseDuty::Heads opening =
            ExciseRegisters::fillPla(exciseRegisterSources(), QDate(2024, 4, 1), QDate(2024, 6, 30), id);
        run.setRunId(id);
        QCOMPARE(opening, ExciseDuty::Heads{});
        QCOMPARE(TestData::rowsText(
                     g().cnWork,
                     "select SrNo, DocDate, DocName, DocNo, BasCrExd, BasDbExd, BasBalExd, EduBal, SHeBal "
                     "from TPLA where RunId = ? order by SrNo",
                     {id}),
                 QStringLiteral(
                     "1||Opening Balance||0|0|0|0|0;"
                     "2|2024-04-10|TR-6|TR1|1000|0|1000|20|10;"
                     "3|2024-05-05|Debited against from S1 to S5 from date 01-04-2024 to 30-04-2024||0|400|"
                     "600|20|10"));
        ZENTAVO_COMPARE_GOLDEN(registerText(ExciseRegisters::plaReport(
                                   exciseRegisterHeading(), QDate(2024, 4, 1), opening, id, g().strWorkDb)),
                               "tests/excise/fixtures/PlaRegister.txt");

        // From 1 May the deposit is the opening; the debit line closes at 600.
        ReportRuns::Session may({"TPLA"});
        // This run is filled while the first run's rows are still in TPLA, so the count of 3 below
        // shows that a fill leaves other runs alone.
        const qint64 mayId = may.restart(g().cnWork);
        QCOMPARE(
            ExciseRegisters::fillPla(exciseRegisterSources(), QDate(2024, 5, 1), QDate(2024, 6, 30), mayId),
            (ExciseDuty::Heads{1000, 20, 10}));
        QCOMPARE(TestData::rowsText(
                     g().cnWork, "select SrNo, BasBalExd from TPLA where RunId = ? order by SrNo", {mayId}),
                 QStringLiteral("1|1000;2|600"));
        // The other run's lines are untouched.
        QCOMPARE(TestData::rowsText(g().cnWork, "select count(*) from TPLA where RunId = ?", {id}),
                 QStringLiteral("3"));
        // The report is given no To date: its range text comes from the From date alone, and 15
        // May is enough to name the whole month.
        const Printing::ReportRequest heading =
            ExciseRegisters::plaReport(exciseRegisterHeading(), QDate(2024, 5, 15), {}, mayId, g().strWorkDb);
        QCOMPARE(heading.formula("Daterange").toString(), QStringLiteral("For the month of May - 2024 ."));
    }

    void cenvatRegister()
    {
        // The credits are saved as EP10, AP5, EP2, so the order of saving cannot pass for the
        // printed order. EP2 must come before EP10, which holds only if the number is compared as
        // a number: as text, 10 would sort before 2.
        ExciseFixture::credit("2024-04-02", 500, 10, 5, "EP", 10, 500);
        ExciseFixture::debitEntry("2024-04-20", {200, 4, 2}, {});
        ExciseFixture::credit("2024-04-02", 50, 0, 0, "AP", 5, 501);
        // Product 999 is in no master. Its credit must still be listed and counted, with an empty
        // name and chapter heading.
        ExciseFixture::credit("2024-04-02", 70, 0, 0, "EP", 2, 999);
        ReportRuns::Session run({"TCenVat"});
        const qint64 id = run.restart(g().cnWork);
        // Each row opens at the close of the row before it: 0 + 50 = 50, + 70 = 120, + 500 = 620,
        // - 200 = 420. The education cess closes at 10 - 4 = 6.
        const ExciseDuty::Heads opening =
            ExciseRegisters::fillCenvat(exciseRegisterSources(), QDate(2024, 4, 1), QDate(2024, 4, 30), id);
        QCOMPARE(opening, ExciseDuty::Heads{});
        // Same-date lines by prefix, then number; a product missing from the masters prints no name.
        QCOMPARE(TestData::rowsText(
                     g().cnWork,
                     "select SrNo, DocId, InvNo, PrdName, ChapHead, QtyRcpt, OpExd, CrExd, DbExd, ClExd, "
                     "ClEcess from TCenVat where RunId = ? order by SrNo",
                     {id}),
                 QStringLiteral("1|225|AP5|Washing Soap|3401|10|0|50|0|50|0;"
                                "2|225|EP2|||10|50|70|0|120|0;"
                                "3|225|EP10|Bath Soap|3401|10|120|500|0|620|10;"
                                "4|226|DE1|||0|620|0|200|420|6"));
        ZENTAVO_COMPARE_GOLDEN(
            registerText(ExciseRegisters::cenvatReport(exciseRegisterHeading(), QDate(2024, 4, 1),
                                                       QDate(2024, 4, 30), opening, id, g().strWorkDb)),
            "tests/excise/fixtures/CenvatRegister.txt");

        // From 10 April the credits open the register; a period without lines still has its opening.
        const qint64 later = run.restart(g().cnWork);
        // The three credits of 2 April now come before From and add up to the opening: 500 + 50 +
        // 70 = 620. The debit of 20 April is the only row left, from 620 to 420.
        QCOMPARE(ExciseRegisters::fillCenvat(exciseRegisterSources(), QDate(2024, 4, 10), QDate(2024, 4, 30),
                                             later),
                 (ExciseDuty::Heads{620, 10, 5}));
        QCOMPARE(TestData::rowsText(g().cnWork, "select OpExd, ClExd from TCenVat where RunId = ?", {later}),
                 QStringLiteral("620|420"));
        const qint64 june = run.restart(g().cnWork);
        // Unlike the PLA fill, this one writes no opening row, so with no lines in June the
        // returned figures alone carry the balance: 620 - 200 = 420, 10 - 4 = 6 and 5 - 2 = 3.
        QCOMPARE(
            ExciseRegisters::fillCenvat(exciseRegisterSources(), QDate(2024, 6, 1), QDate(2024, 6, 30), june),
            (ExciseDuty::Heads{420, 6, 3}));
        QCOMPARE(TestData::rowsText(g().cnWork, "select count(*) from TCenVat where RunId = ?", {june}),
                 QStringLiteral("0"));
    }

    void paidDebitList()
    {
        // Debits saved in this order: DE1 (20 May), DB1 (5 May), DE2 (10 May, not paid), DE3 (2 July);
        // a credit and another company's debit, both marked paid, inside the period.
        const qint64 de1 = ExciseFixture::debitEntry("2024-05-20", {100, 0, 0}, {}, "DE");
        const qint64 db1 = ExciseFixture::debitEntry("2024-05-05", {40, 0, 0}, {}, "DB");
        // Its id is not kept, because this debit stays unpaid and must be missing from the list
        // though its date is inside the period.
        ExciseFixture::debitEntry("2024-05-10", {30, 0, 0}, {}, "DE");
        const qint64 de3 = ExciseFixture::debitEntry("2024-07-02", {20, 0, 0}, {}, "DE");
        ExciseFixture::credit("2024-05-06", 500, 0, 0, "EP", 4);
        // The row has this year's id but the next company's, so only the company can keep OT9 out
        // of the list.
        TestData::Year(g().cnYear, g().intCompId + 1, g().intYearId)
            .row("Ex1", "Ex1Id", 90,
                 {{"NewId", g().intCompId + 1},
                  {"OldId", g().intYearId},
                  {"ExDocId", ExciseDuty::kCenvatDebit},
                  {"ExDocPref", "OT"},
                  {"ExDocNo", 9},
                  {"ExDocDate", "2024-05-07"},
                  {"IsPay", "1"}});
        // Marks the three debits and, by its kind, the credit as paid. The credit must then be
        // left out for its kind, not for want of the paid mark.
        db::exec(g().cnYear, "update Ex1 set IsPay = '1' where Ex1Id in (?, ?, ?) or ExDocId = ?",
                 {de1, db1, de3, ExciseDuty::kCenvatCredit});
        StepsSeen steps;
        // The list follows the order of saving, not the dates: DE1 of 20 May stands before DB1 of
        // 5 May.
        QCOMPARE(ExciseRegisters::paidDebitEntries(exciseRegisterSources(), QDate(2024, 5, 1),
                                                   QDate(2024, 6, 30), &steps),
                 QStringLiteral("DE1, DB1"));
        // The progress steps are those of two entries, the number listed; the entries passed over
        // add no step.
        QCOMPARE(steps.steps, StepsSeen::everyStep(2));
        // The period's ends count; a period without paid debits gives nothing.
        QCOMPARE(
            ExciseRegisters::paidDebitEntries(exciseRegisterSources(), QDate(2024, 5, 20), QDate(2024, 7, 2)),
            QStringLiteral("DE1, DE3"));
        QCOMPARE(
            ExciseRegisters::paidDebitEntries(exciseRegisterSources(), QDate(2024, 4, 1), QDate(2024, 5, 4)),
            QString());
    }

    void openingRowsAreTheYearsBalanceBroughtIn()
    {
        db::Transaction tx(g().cnYear);
        // The first three figures are the CENVAT balance and the last three the PLA balance, as
        // the two checks below read them back.
        ExciseDuty::writeOpening(g().cnYear, g().intCompId, g().intYearId, g().dtYearFrom, {300, 6, 3},
                                 {900, 18, 9});
        tx.commit();
        // Dated on the year's first day, this deposit belongs to the period and not to the
        // opening: the PLA opens at 900, and the deposit's row closes at 900 + 100 = 1000.
        ExciseFixture::deposit("2024-04-01", {100, 0, 0});
        // Counted before any date of the year, never listed as a line.
        QCOMPARE(ExciseDuty::cenvatBefore(g().cnYear, g().intCompId, g().intYearId, g().dtYearFrom),
                 (ExciseDuty::Heads{300, 6, 3}));
        ReportRuns::Session run({"TPLA"});
        const qint64 id = run.restart(g().cnWork);
        QCOMPARE(ExciseRegisters::fillPla(exciseRegisterSources(), g().dtYearFrom, QDate(2024, 4, 30), id),
                 (ExciseDuty::Heads{900, 18, 9}));
        QCOMPARE(TestData::rowsText(
                     g().cnWork, "select DocName, BasBalExd from TPLA where RunId = ? order by SrNo", {id}),
                 QStringLiteral("Opening Balance|900;TR-6|1000"));
    }

    void rg23dRegister()
    {
        for (const auto& [entry, product] : QList<QPair<int, int>>{{1, 500}, {2, 500}, {3, 501}})
            db::exec(g().cnYear,
                     "insert into PrdEnt (PrdEntId, NewId, OldId, PrdId, RgEntNo) values (?, ?, ?, ?, ?)",
                     {entry, g().intCompId, g().intYearId, product, QString::number(entry)});
        // Entry 1 sold out in April; entry 2 holds 40 at 1 May; entry 3 received in May.
        exciseRegisterMovement(1, exciseRegisterDocument(1, 1, "2024-04-01", 100), 1, "2024-04-01", 100);
        // Draws all 100 of entry 1. With nothing left at 1 May, the entry must have no row in the
        // May register, not even an opening of 0.
        exciseRegisterMovement(1, exciseRegisterDocument(2, 1, "2024-04-05", 100), 2, "2024-04-05", 100);
        exciseRegisterMovement(2, exciseRegisterDocument(1, 2, "2024-04-02", 50), 1, "2024-04-02", 50);
        // Leaves 50 - 10 = 40 in entry 2, its opening at 1 May.
        exciseRegisterMovement(2, exciseRegisterDocument(2, 2, "2024-04-03", 10), 2, "2024-04-03", 10);
        exciseRegisterMovement(2, exciseRegisterDocument(2, 3, "2024-05-10", 15), 2, "2024-05-10", 15);
        exciseRegisterMovement(3, exciseRegisterDocument(1, 3, "2024-05-12", 20), 1, "2024-05-12", 20);
        exciseRegisterMovement(3, exciseRegisterDocument(2, 4, "2024-05-15", 5), 2, "2024-05-15", 5);
        // Falls after To, so it may count neither as a line nor in entry 3's closing balance.
        exciseRegisterMovement(3, exciseRegisterDocument(2, 5, "2024-06-15", 4), 2, "2024-06-15", 4);
        ReportRuns::Session run({"PrdPur", "PrdSal"});
        const qint64 id = run.restart(g().cnWork);
        // The count covers both tables, two rows in PrdPur and two in PrdSal. An opening balance
        // is one of the PrdPur rows: a receipt dated From with the detail id -1.
        QCOMPARE(
            ExciseRegisters::fillRG23D(exciseRegisterSources(), QDate(2024, 5, 1), QDate(2024, 5, 31), id),
            4);
        QCOMPARE(TestData::rowsText(
                     g().cnWork,
                     "select PrdEntDetId, PrdEntId, DocId, DocDate, DocPref || DocNo, PrdQty from PrdPur "
                     "where RunId = ? order by PrdPurRowId",
                     {id}),
                 QStringLiteral("-1|2|1|2024-05-01|-1|40;6|3|1|2024-05-12|R3|20"));
        // PrdPurDetId ties each sale to its entry's row in PrdPur: -1 is entry 2's opening row and
        // 6 the receipt of entry 3.
        QCOMPARE(TestData::rowsText(
                     g().cnWork,
                     "select PrdPurDetId, PrdEntId, DocId, DocDate, PrdQty from PrdSal where RunId = ? "
                     "order by PrdSalRowId",
                     {id}),
                 QStringLiteral("-1|2|2|2024-05-10|15;6|3|2|2024-05-15|5"));
        // Each entry's lines close at its balance at To.
        for (const qint64 entry : {2, 3}) {
            // total() gives 0 where sum() would give null, so an entry without sales could still
            // be subtracted. Entry 2 closes at 40 - 15 = 25 and entry 3 at 20 - 5 = 15.
            const double lines =
                db::scalar(g().cnWork,
                           "select (select total(PrdQty) from PrdPur where RunId = ? and PrdEntId = ?) - "
                           "(select total(PrdQty) from PrdSal where RunId = ? and PrdEntId = ?)",
                           {id, entry, id, entry})
                    .toDouble();
            QCOMPARE(lines, RGMods::RGEntryRemaining(g().cnYear, entry, QDate(2024, 5, 31), "Cl"));
        }
        ZENTAVO_COMPARE_GOLDEN(registerText(ExciseRegisters::rg23dReport(
                                   exciseRegisterHeading(), QDate(2024, 5, 1), QDate(2024, 5, 31), id,
                                   g().strWorkDb, g().strYearDb, g().strMasterDb)),
                               "tests/excise/fixtures/RG23DRegister.txt");
    }

    void dailyStock()
    {
        // Kind 180 is counted into stock as Qty1 and kind 161 out of it as Qty2. The rate of 0
        // here makes the production row's value 0.
        exciseRegisterDocument(180, 1, "2024-04-01", 100, 0);
        exciseRegisterDocument(161, 1, "2024-04-02", 30, 10, 16);
        exciseRegisterDocument(161, 2, "2024-04-03", 20, 10, 16);
        // Product 501 has no production, so its stock goes to 0 - 5 = -5. The register shows the
        // negative figure, and the row starts from 0 rather than from the 50 left of product 500.
        exciseRegisterDocument(161, 3, "2024-04-03", 5, 10, 16, 501);
        ReportRuns::Session run({"TmpDStock"});
        const qint64 id = run.restart(g().cnWork);
        QCOMPARE(
            ExciseRegisters::fillDailyStock(exciseRegisterSources(), g().dtYearFrom, QDate(2024, 4, 30), id),
            4);
        // Balance is the stock before the row and TQty2 the stock after it: 100 - 30 = 70, then 70
        // - 20 = 50. The value is 30 x 10 = 300 and its duty at 16 % is 48.
        QCOMPARE(TestData::rowsText(
                     g().cnWork,
                     "select PrdId, Balance, Qty1, Qty2, TQty2, Amt1, ExRate, ExAmt, Amt2, ChapHead from "
                     "TmpDStock where RunId = ? order by TmpDStockId",
                     {id}),
                 QStringLiteral("500|0|100|0|100|0|0|0|0.96|3401;"
                                "500|100|0|30|70|300|16|48|0.96|3401;"
                                "500|70|0|20|50|200|16|32|0.96|3401;"
                                "501|0|0|5|-5|50|16|8|0.96|3401"));
        ZENTAVO_COMPARE_GOLDEN(
            registerText(ExciseRegisters::dailyStockReport(
                exciseRegisterHeading(), "3401", "Soaps of all kinds", id, g().strWorkDb, g().strMasterDb)),
            "tests/excise/fixtures/DailyStock.txt");
        // From 2 April each product starts from its own stock at that date.
        const qint64 later = run.restart(g().cnWork);
        // The production of 1 April is no longer a row, but its 100 is where product 500 starts.
        ExciseRegisters::fillDailyStock(exciseRegisterSources(), QDate(2024, 4, 2), QDate(2024, 4, 30),
                                        later);
        QCOMPARE(TestData::rowsText(
                     g().cnWork, "select PrdId, Balance from TmpDStock where RunId = ? order by TmpDStockId",
                     {later}),
                 QStringLiteral("500|100;500|70;501|0"));
    }

    // One product over the year: its production and removals (not kind 224, not another product's)
    // in date order with one running stock, a removal's value without its discounts, the further
    // education cess of the line, no chapter heading.
    void dailyStockOfOneProduct()
    {
        exciseRegisterDocument(180, 1, "2024-04-01", 100, 0);
        const qint64 removal = exciseRegisterDocument(161, 1, "2024-04-02", 30, 10, 16);
        // The discounts must not lower the value: it stays 300, not 294, and the duty 48. The
        // other removal keeps an EduVal of 0.96 yet expects an ETAmt of 0, so that column has to
        // follow EcessVal.
        db::exec(g().cnYear,
                 "update SPDet set Disc1Val = 5, Disc3Val = 1, ECessRate = 2, EcessVal = 0.96 "
                 "where SpId = ?",
                 {removal});
        // If kind 224 were counted, the row of 4 April would start from 63 instead of 70.
        exciseRegisterDocument(224, 1, "2024-04-03", 7, 10, 16);
        exciseRegisterDocument(161, 2, "2024-04-03", 5, 10, 16, 501);
        exciseRegisterDocument(165, 1, "2024-04-05", 20, 10, 16);
        // Saved last but dated before the removal of 5 April, so the rows come out right only when
        // sorted by date.
        exciseRegisterDocument(182, 1, "2024-04-04", 10, 0);
        ReportRuns::Session run({"TmpDStock"});
        const qint64 id = run.restart(g().cnWork);
        QCOMPARE(ExciseRegisters::fillDailyStockForProduct(exciseRegisterSources(), 500, id), 4);
        // TQty1 is the stock with the row's production added and TQty2 that figure less its
        // removal. On 4 April 70 + 10 = 80, and on 5 April 80 - 20 = 60.
        QCOMPARE(TestData::rowsText(g().cnWork,
                                    "select PrdId, DocDate, Balance, Qty1, Qty2, TQty1, Amt1, ExRate, ExAmt, "
                                    "TQty2, ETRate, ETAmt, Remark, coalesce(ChapHead, 'none') from TmpDStock "
                                    "where RunId = ? order by TmpDStockId",
                                    {id}),
                 QStringLiteral("500|2024-04-01|0|100|0|100|0|0|0|100|0|0|R1|none;"
                                "500|2024-04-02|100|0|30|100|300|16|48|70|2|0.96|R1|none;"
                                "500|2024-04-04|70|10|0|80|0|0|0|80|0|0|R1|none;"
                                "500|2024-04-05|80|0|20|80|200|16|32|60|0|0|R1|none"));
        // A product without lines has none; the run's other rows stay.
        QCOMPARE(ExciseRegisters::fillDailyStockForProduct(exciseRegisterSources(), 777, id), 0);
        QCOMPARE(TestData::rowsText(g().cnWork, "select count(*) from TmpDStock where RunId = ?", {id}),
                 QStringLiteral("4"));
    }

    // One product's account takes its second duty from the line's education cess, as the period's
    // account does, and its cess columns from the further education cess.
    void dailyStockOfOneProductTakesTheEducationCess()
    {
        // These three lines get their own EduVal in place of the helper's fixed 0.96, and an
        // EcessVal of 0, so a fill reading the wrong column would show in Amt2 or in ETAmt. Only
        // the first element of the list names its type; the braces after it take the same one.
        const qint64 produced = exciseRegisterDocument(180, 1, "2024-04-01", 100, 0);
        const qint64 first = exciseRegisterDocument(161, 1, "2024-04-02", 30, 10, 16);
        const qint64 second = exciseRegisterDocument(161, 2, "2024-04-03", 20, 10, 16);
        for (const auto& [spId, edu] : {std::pair{produced, 0.0}, {first, 0.96}, {second, 0.64}})
            db::exec(g().cnYear, "update SPDet set EduVal = ?, EcessVal = 0 where SpId = ?", {edu, spId});
        ReportRuns::Session run({"TmpDStock"});
        const qint64 id = run.restart(g().cnWork);
        QCOMPARE(ExciseRegisters::fillDailyStockForProduct(exciseRegisterSources(), 500, id), 3);
        QCOMPARE(TestData::rowsText(g().cnWork,
                                    "select Balance, TQty2, Amt1, ExAmt, Amt2, ETAmt from TmpDStock "
                                    "where RunId = ? order by TmpDStockId",
                                    {id}),
                 QStringLiteral("0|100|0|0|0|0;100|70|300|48|0.96|0;70|50|200|32|0.64|0"));
    }

    void aFailedFillLeavesNothing()
    {
        ExciseFixture::deposit("2024-04-10", {1000, 20, 10});
        // The fill reads File1, so without it the fill has to fail. The run id was taken before,
        // which leaves the fill itself as the only call that can throw.
        db::exec(g().cnYear, "drop table File1");
        ReportRuns::Session run({"TPLA"});
        const qint64 id = run.restart(g().cnWork);
        QVERIFY_THROWS_EXCEPTION(
            db::DbError,
            ExciseRegisters::fillPla(exciseRegisterSources(), QDate(2024, 4, 1), QDate(2024, 4, 30), id));
        // No row may stay behind, not even the opening, or a print of this run would show part of
        // a register.
        QCOMPARE(TestData::rowsText(g().cnWork, "select count(*) from TPLA where RunId = ?", {id}),
                 QStringLiteral("0"));
    }

    void periodChecks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        // The kind goes through the data table as an int and is cast back in the test.
        const int pla = int(ExciseRegisters::Kind::Pla);
        const int rg = int(ExciseRegisters::Kind::RG23D);
        // The year checked against runs from 1 April 2024 to 31 March 2025, so this row and the
        // next are each one day outside it. The focus names the date box that the operator is sent
        // back to.
        QTest::newRow("from before year")
            << pla << QDate(2024, 3, 31) << QDate(2024, 4, 30) << "Out of financial year."
            << "DTPFrDt";
        QTest::newRow("to after year")
            << pla << QDate(2024, 4, 1) << QDate(2025, 4, 1) << "Out of financial year."
            << "DTPToDt";
        QTest::newRow("from after to")
            << pla << QDate(2024, 5, 2) << QDate(2024, 5, 1) << "From Date Should not be Greater than To Date"
            << "DTPFrDt";
        // A period of one day is allowed; an empty text and an empty focus mean that nothing was
        // refused.
        QTest::newRow("equal dates") << pla << QDate(2024, 5, 1) << QDate(2024, 5, 1) << ""
                                     << "";
        // The rule is the same for the RG23D register, but its message has its own wording, so the
        // kind must reach the check.
        QTest::newRow("rg23d order") << rg << QDate(2024, 5, 2) << QDate(2024, 5, 1)
                                     << "ToDate Should be Greater than From Date"
                                     << "DTPFrDt";
        QTest::newRow("rg23d equal") << rg << QDate(2024, 5, 1) << QDate(2024, 5, 1) << ""
                                     << "";
    }
    void periodChecks()
    {
        QFETCH(int, kind);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        const Documents::Refusal r = ExciseRegisters::checkPeriod(ExciseRegisters::Kind(kind), from, to,
                                                                  QDate(2024, 4, 1), QDate(2025, 3, 31));
        QCOMPARE(r.text, text);
        QCOMPARE(r.focus, focus);
        // A heading of spaces alone counts as none chosen. The check does not depend on the data
        // and simply repeats with each row.
        QCOMPARE(ExciseRegisters::checkChapterHead(" ").text,
                 QStringLiteral("Please select Chapter Heading."));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated moc code has to be included
// after it.
ZENTAVO_TEST_MAIN(TstExciseRegisters)
#include "tst_exciseregisters.moc"
