/*
 * Builds three small databases (masters, one year, work) holding bills whose tax sits sometimes on
 * the lines and sometimes in the footer, and lends them to the program's global state. The
 * constructor either gets finished files back or writes every row and keeps the result.
 * makeCurrent then points the global connections at them, and the destructor empties those
 * connections again. The company particulars and the taxed lines come from VatFixture, so changes
 * there reach these bills too.
 */
#include "TaxSummaryFixture.h"

#include "Globals.h"
#include "TestData.h"
#include "VatFixture.h"

using TestData::Doc;
using TestData::Line;

TaxSummaryFixture::TaxSummaryFixture(TestDb& t)
{
    // Built by the process's first case, written back for the others.
    const bool built = t.restoreOrMake(QStringLiteral("reports TaxSummaryFixture"),
                                       {{"T1.sdb", db::FileKind::Masters, &masters},
                                        {"T1_2.sdb", db::FileKind::Year, &year},
                                        {"DataWork.mdb", db::FileKind::Work, &work}});
    // Files that came back already hold the rows below; writing on would add every bill a second
    // time.
    if (built)
        return;
    TestData::Masters(masters)
        .account(9010, "Shah Traders", 1)
        .account(9011, "Kumar Agencies", 1)
        .account(9012, "Purchase A/c", 1)
        .row("ActDet", "ActId", 9010, {{"BSTNo", "LST-10"}, {"CSTNo", "CST-10"}});
    TestData::Year y(year);
    y.document(Doc(7, "S/", 1)
                   .date("2023-04-05")
                   .party(9010)
                   .line(VatFixture::taxedLine(1, 6, 100, "1", 4, 24))
                   .line(VatFixture::taxedLine(2, 2, 100, "1", 12.5, 25)));
    // The footer tax is worked on lines plus addition: 10 x 50 + 10 = 510, and 4 % of that is
    // 20.40.
    y.document(Doc(1, "P/", 1)
                   .date("2023-04-10")
                   .party(9012)
                   .set("Act2Id", 9011)
                   .set("BillNo", " INV-77 ")
                   .set("STaxType", "1")
                   .set("STaxRate", 4)
                   .set("STaxVal", 20.4)
                   .set("AddOthVal", 10)
                   .line(Line(3, 10).rate(50).set("PrdExt5", "0")));
    // Two bills alike but for their number; the round-off brings 250.456 to 250.00 on each.
    for (const int n : {1, 2})
        y.document(Doc(5, "CM/", n)
                       .date("2023-04-20")
                       .party(9010)
                       .set("STaxType", "1")
                       .set("STaxRate", 0)
                       .set("STaxVal", 0)
                       .set("RoundUp", -0.456)
                       .line(Line(4, 1).rate(250.456).set("PrdExt5", "")));
    // The base is 1 x 100, so the rate and the excise value are the same number and one argument
    // serves both.
    const auto excise = [](double rate) {
        return Line(5, 1).rate(100).set("PrdExt5", "0").set("ExRate", rate).set("ExVal", rate);
    };
    y.document(Doc(224, "MF/", 1).date("2023-05-01").party(9011).line(excise(10)));
    y.document(Doc(224, "MF/", 2).date("2023-05-02").party(9011).line(excise(12)));
    // Two excise rates on one bill, 12 + 16 = 28, beside the single-rate MF/2 at 12.
    y.document(Doc(224, "MF/", 3).date("2023-05-03").party(9011).line(excise(12)).line(excise(16)));
    y.document(Doc(7, "S/", 4)
                   .date("2023-05-10")
                   .party(9010)
                   .line(VatFixture::taxedLine(6, 1, 1000, "10", 10.3, 103))
                   .line(VatFixture::taxedLine(7, 1, 400, "2", 2, 8))
                   .line(VatFixture::taxedLine(8, 1, 300, "2", 0, 0))
                   .line(VatFixture::taxedLine(9, 1, 100, "1A", 5, 5)));
    // Tax 4 is 2 % of the full 200; neither the discount 5 nor the deduction 3 lowers its base.
    y.document(Doc(142, "SR/", 1)
                   .date("2023-06-01")
                   .party(9011)
                   .set("STaxType", "2")
                   .set("STaxRate", 2)
                   .set("STaxVal", 4)
                   .set("SPDisc2Val", 5)
                   .set("LessOthVal", 3)
                   .line(Line(3, 1).rate(200).set("PrdExt5", "0")));
    y.document(
        Doc(207, "D/", 1).date("2023-04-15").party(9010).line(VatFixture::taxedLine(1, 1, 100, "1", 4, 4)));
    // Goes into the same year file under year id 3, so only the year id keeps this bill apart from
    // the others.
    TestData::Year(year, 1, 3)
        .document(
            Doc(7, "S/", 9).date("2023-04-15").party(9010).line(VatFixture::taxedLine(1, 1, 100, "1", 4, 4)));
    // Comes after the last write and uses the name given to restoreOrMake, since later cases look
    // the files up by it.
    t.keep(QStringLiteral("reports TaxSummaryFixture"));
}

TaxSummaryFixture::~TaxSummaryFixture()
{
    g().cnYear = QSqlDatabase();
    g().cnMaster = QSqlDatabase();
    g().cnWork = QSqlDatabase();
}

void TaxSummaryFixture::setCompany()
{
    VatFixture::setCompany();
}

// Sets the company as well as the connections, so a test needs no separate setCompany call.
void TaxSummaryFixture::makeCurrent() const
{
    setCompany();
    g().cnYear = year;
    g().cnMaster = masters;
    g().cnWork = work;
}
