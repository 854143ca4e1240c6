/*
 * Builds the small company that the challan tests run on, and the documents they save into it. A
 * test calls make first, which sets the open year and hands back the two connections; context then
 * gives the entry calls the same company and year. challan builds a document not yet saved,
 * turning LineFigures into grid rows through line, whose column positions come from the variant of
 * the kind. rowsOf reads the saved tables back as one text, so that a test can compare them before
 * and after a step.
 */
#include "ChallanFixture.h"

#include "FooterCalc.h"
#include "Globals.h"
#include "LeadingNumber.h"
#include "TestData.h"
#include "db/Query.h"

namespace ChallanFixture {

Files make(TestDb& t)
{
    Files f;
    // The stock ledger reads the open year from the program's state.
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
    // Built by the process's first case, written back for the others.
    const bool built = t.restoreOrMake(
        QStringLiteral("orders ChallanFixture"),
        {{"M1.sdb", db::FileKind::Masters, &f.master}, {"T1_2.sdb", db::FileKind::Year, &f.year}});
    // Restored files already hold the rows added below, and adding them again would repeat their
    // keys. The year is set above this return because a restored file brings back no program
    // state.
    if (built)
        return f;
    TestData::Masters(f.master)
        .account(kCustomer, "Ravi Traders", 4, {{"ActUsrCode1", "RAV01"}})
        .account(kSupplier, "Mehta Suppliers", 5, {{"ActUsrCode1", "MEH"}})
        .row("UnitMst", "UnitId", 901, {{"UnitName", "Numbers"}, {"UnitSName", "Nos"}})
        .row("UnitMst", "UnitId", 902, {{"UnitName", "Kilograms"}, {"UnitSName", "Kgs"}})
        .product(1, "Bolt", {{"PrdCode", "B1"}, {"PrdUnit1Id", 901}})
        .product(3, "Nut", {{"PrdCode", "N1"}, {"PrdUnit1Id", 902}})
        .product(4, "Washer", {{"PrdCode", "W1"}, {"PrdUnit1Id", 901}});
    TestData::Year(f.year).row("OpStk", "OpStkId", 1,
                               {{"NewId", 1},
                                {"OldId", 2},
                                {"DocId", 85},
                                {"SrNo", 1},
                                {"PrdId", 1},
                                {"Qty", 10},
                                {"UnitId", 901},
                                {"Rate", 10}});
    // Kept under the name restoreOrMake asks for, and only after the last row: one added later
    // would be in this case's files but not in the copy other cases restore.
    t.keep(QStringLiteral("orders ChallanFixture"));
    return f;
}

Entry::Context context()
{
    Entry::Context c;
    c.companyId = 1;
    c.yearId = 2;
    c.engnDat = QStringLiteral("T1_2.sdb");
    c.yearFrom = QDate(2023, 4, 1);
    c.yearTo = QDate(2024, 3, 31);
    c.today = QDate(2023, 7, 20);
    return c;
}

// The kind must have a variant, as the pointer is used without a test. A column position below 0
// means the form has no such column; cells not set here stay empty.
QStringList line(int docId, const LineFigures& f)
{
    using Documents::FooterCalc::moneyText;
    const Orders::Variant* v = Orders::variant(docId);
    const Orders::FigureColumns& at = v->at;
    QStringList c(v->columnCount);
    c[1] = QLatin1String(f.code);
    c[2] = QLatin1String(f.name);
    c[at.qty] = QLatin1String(f.qty);
    c[at.rate] = QLatin1String(f.rate);
    const double amount = NumberText::leadingNumber(c[at.qty]) * NumberText::leadingNumber(c[at.rate]);
    c[at.amount] = moneyText(amount);
    c[at.productId] = QString::number(f.prdId);
    if (at.unitId >= 0) {
        c[at.unitId] = QString::number(f.unitId);
        c[at.qty + 1] = QLatin1String(f.unit); // every form shows the unit after the quantity
    }
    if (at.discValue >= 0)
        c[at.discValue] = QLatin1String(f.discValue);
    if (at.taxValue >= 0)
        c[at.taxValue] = QLatin1String(f.taxValue);
    // Bolt at 2 x 12.50 with discount 1.50 and tax 0.50 gives 25.00 - 1.50 + 0.50 = 24.00; a kind
    // without a tax column gives 23.50.
    if (at.total >= 0) {
        c[at.total] = moneyText(amount - NumberText::leadingNumber(c[at.discValue]) +
                                (at.taxValue >= 0 ? NumberText::leadingNumber(c[at.taxValue]) : 0));
    }
    if (docId == Orders::kChallan) {
        c[4] = QLatin1String(f.qty4);
        c[at.taxClassId] = QStringLiteral("3 ");
    }
    return c;
}

ChallanStore::Challan challan(int docId, const QString& prefix, qint64 number,
                              const QList<LineFigures>& lines)
{
    ChallanStore::Challan c;
    c.identity.prefix = prefix;
    c.identity.docNo = number;
    c.identity.date = QDate(2023, 6, 15);
    c.partyId = docId == Orders::kGoodsReceived ? kSupplier : kCustomer;
    c.header.dueDays = QStringLiteral("15");
    c.header.dueDate = QDate(2023, 6, 30);
    c.header.orderNo = QStringLiteral("PO-7");
    c.header.orderDate = QDate(2023, 6, 10);
    c.header.narration = QStringLiteral("by hand");
    // The net adds up the lines' own texts, by total where the form has one, else by amount: a
    // note of threeLines gives 25 + 60 + 15 = 100. A test that changes lines or header figures
    // afterwards keeps this net unless it sets another.
    double net = 0;
    for (const LineFigures& f : lines) {
        c.lines << line(docId, f);
        const Orders::Variant* v = Orders::variant(docId);
        net += NumberText::leadingNumber(c.lines.last().value(v->at.total >= 0 ? v->at.total : v->at.amount));
    }
    c.net = Documents::FooterCalc::moneyText(net);
    return c;
}

QList<LineFigures> threeLines()
{
    return {{"B1", "Bolt", 1, "2", "Nos", 901, "12.50"},
            {"N1", "Nut", 3, "1.5", "Kgs", 902, "40.00"},
            {"W1", "Washer", 4, "3", "Nos", 901, "5.00"}};
}

// Rates, dates and parties are left out, so a change in those alone does not show here.
QString rowsOf(const QSqlDatabase& year)
{
    return TestData::rowsText(year, "select 'SP', SPId, DocPref, DocNo, DocId from SP order by SPId") + ";" +
           TestData::rowsText(year,
                              "select 'SPDet', SpDetId, SpId, SrNo, PrdId, Qty from SPDet order by SpDetId") +
           ";" + TestData::rowsText(year, "select 'SF1', SF1Id, DocNo, DocId from SF1 order by SF1Id") + ";" +
           TestData::rowsText(year, "select 'SF2', SF2Id, SF1Id, PrdId, Qty from SF2 order by SF2Id") + ";" +
           TestData::rowsText(year, "select 'MdlsDefM', MdlDefMId, MdlFrTrnId, EngnFrTrnId from MdlsDefM "
                                    "order by MdlDefMId");
}

} // namespace ChallanFixture
