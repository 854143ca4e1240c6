/*
 * Turns a report choice into names, checks and a finished report request, without touching a
 * widget. The functions work from the Layout: its family picks a set of texts or templates and its
 * number, clamped to the valid range, picks the entry. A caller runs check() first and request()
 * only when nothing was refused, because request() does not test the choice again. The company and
 * year ids and the company's address lines are taken from the globals when the request is built.
 */
#include "RestReports.h"

#include "Globals.h"
#include "LibFun01Report.h"

namespace RestReports {

namespace {

// A date of the selection, written as the report language's date of its numbers.
QString restReportDate(const QDate& d)
{
    // Month and day are padded to two digits: 5 March 2024 becomes date(2024,03,05).
    return QStringLiteral("date(%1,%2,%3)")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

} // namespace

QString formName(Family family)
{
    switch (family) {
    case Family::Sales:
        return QStringLiteral("rptSalRptHot");
    case Family::Kot:
        return QStringLiteral("rptKotDatewise");
    case Family::Masters:
        break;
    }
    return QStringLiteral("RptMaster");
}

// Removes the four characters of ".rpt", so each master template must keep an extension of that
// length: number 1 gives RptCaptainMst. Both the form registration and the list definitions take
// the name from here, which keeps the two in step.
QString masterFormName(int number)
{
    return templateName({Family::Masters, number}).chopped(4);
}

QString caption(Layout layout)
{
    static const std::array<const char*, 3> sales{"DateWise Sales Report", "ProductWise Sales Report",
                                                  "PartyWise Sales Report"};
    static const std::array<const char*, 3> kot{"KOT Standard", "Product wise Report",
                                                "Table No. wise Report"};
    static const std::array<const char*, 4> masters{"Captain Master Report", "Card Master Report",
                                                    "Section Master Report", "Table Master Report"};
    // A number out of range is clamped rather than refused: 0 gives the first caption and 9 the
    // last, so the array is never read outside its bounds.
    if (layout.family == Family::Masters)
        return QString::fromLatin1(masters[qBound(1, layout.number, 4) - 1]);
    const int i = qBound(1, layout.number, 3) - 1;
    return QString::fromLatin1(layout.family == Family::Sales ? sales[i] : kot[i]);
}

// The arrays run parallel to those in caption(), and a change of order in one has to be made in
// the other. The order of the masters must also match the list of form names in restaurantList().
QString templateName(Layout layout)
{
    static const std::array<const char*, 3> sales{"rptSalesDate.rpt", "rptSalesPrd.rpt", "rptSalesParty.rpt"};
    static const std::array<const char*, 3> kot{"rptKotDate.rpt", "rptKotProd.rpt", "rptKotTbl.rpt"};
    static const std::array<const char*, 4> masters{"RptCaptainMst.rpt", "RptCrdMst.rpt", "RptSecMst.rpt",
                                                    "RptTblMst.rpt"};
    if (layout.family == Family::Masters)
        return QString::fromLatin1(masters[qBound(1, layout.number, 4) - 1]);
    const int i = qBound(1, layout.number, 3) - 1;
    return QString::fromLatin1(layout.family == Family::Sales ? sales[i] : kot[i]);
}

// The position of a text fixes its code: box i is sent as i + 1, so Party at index 2 is code 3. A
// new order here would make the boxes select other bills.
QStringList categoryTexts()
{
    return {QStringLiteral("KOT"), QStringLiteral("Parcel"), QStringLiteral("Party"),
            QStringLiteral("KOT Special"), QStringLiteral("Party Special")};
}

QStringList payModeTexts()
{
    return {QStringLiteral("Cash"), QStringLiteral("Credit"), QStringLiteral("Credit Card"),
            QStringLiteral("Debit Card")};
}

// The tests run in a fixed order and the first failure is returned, so a sales choice with no
// category and a bad date is told about the category.
std::optional<Refused> check(const Choice& c, const QDate& yearFrom, const QDate& yearTo)
{
    const QString validation = QStringLiteral("Validation Message");
    if (c.layout.family == Family::Sales) {
        // With every box cleared each term would ask for code 0 and the report would come out
        // empty, so at least one tick is required in each group.
        if (std::none_of(c.categories.begin(), c.categories.end(), [](bool b) { return b; }))
            return Refused{QStringLiteral("Select at least one category"), validation,
                           QStringLiteral("rptType")};
        if (std::none_of(c.payModes.begin(), c.payModes.end(), [](bool b) { return b; }))
            return Refused{QStringLiteral("Select at least one payment mode"), validation,
                           QStringLiteral("PayMode")};
    }
    // Master lists leave before the period tests. Their dates are null, which compares below any
    // valid yearFrom, so they would be refused as out of the year.
    if (c.layout.family == Family::Masters) {
        if (c.destination == Printing::Destination::File && c.fileName.trimmed().isEmpty())
            return Refused{QStringLiteral("Enter proper file name."), QString(),
                           QStringLiteral("txtFileName")};
        return std::nullopt;
    }
    // Both bounds belong to the year: a date equal to yearFrom or yearTo passes.
    if (c.from < yearFrom || c.from > yearTo)
        return Refused{QStringLiteral("Out of financial year."), validation, QStringLiteral("DTPFrDt")};
    if (c.to < yearFrom || c.to > yearTo)
        return Refused{QStringLiteral("Out of financial year."), validation, QStringLiteral("DTPToDt")};
    // Equal dates pass and give a report of a single day. No box is named, since either date could
    // be the wrong one.
    if (c.from > c.to)
        return Refused{QStringLiteral("From Date can not be Greater than To Date"), QString(), QString()};
    // A name made of blanks counts as empty, in keeping with request(), which trims the name
    // before using it.
    if (c.destination == Printing::Destination::File && c.fileName.trimmed().isEmpty())
        return Refused{QStringLiteral("Please enter correct file name."),
                       QStringLiteral("Validation message"), QStringLiteral("txtFileName")};
    return std::nullopt;
}

Printing::ReportRequest request(const Choice& c)
{
    const Globals& gl = g();
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(templateName(c.layout));
    rq.setWindowState(2);
    if (c.layout.family == Family::Sales) {
        // Every term is written; a cleared box's term asks for code 0, which no bill has.
        QString formula = QStringLiteral("{HotBill1.BillDate} >= ") + restReportDate(c.from) +
                          QStringLiteral(" and {HotBill1.BillDate} <= ") + restReportDate(c.to) +
                          QStringLiteral(" and (");
        QVariantList params;
        // The values are bound by position, so params must grow in the order of the question
        // marks: five categories, four pay modes, then company and year. With only Parcel ticked
        // the first five are "0", "2", "0", "0", "0". The number of terms stays the same whatever
        // is ticked.
        for (int i = 0; i < 5; ++i) {
            formula += (i ? QStringLiteral(" or ") : QString()) + QStringLiteral("{HotBill1.BillType} = ?");
            params << QString::number(c.categories[i] ? i + 1 : 0);
        }
        formula += QStringLiteral(") and (");
        for (int i = 0; i < 4; ++i) {
            formula += (i ? QStringLiteral(" or ") : QString()) + QStringLiteral("{HotBill1.PayMode} = ?");
            params << QString::number(c.payModes[i] ? i + 1 : 0);
        }
        formula += QStringLiteral(") and {HotBill1.NewId} = ? and {HotBill1.OldId} = ?");
        params << gl.intCompId << gl.intYearId;
        rq.setSelectionFormula(formula, params);
    } else if (c.layout.family == Family::Kot) {
        rq.setSelectionFormula(QStringLiteral("{KOT1.KotDate} >= ") + restReportDate(c.from) +
                                   QStringLiteral(" and {KOT1.KotDate} <= ") + restReportDate(c.to) +
                                   QStringLiteral(" and {KOT1.NewId} = ? and {KOT1.OldId} = ?"),
                               {gl.intCompId, gl.intYearId});
    }
    // The first five formulas hold the company's particulars for all three families; numbers 5 and
    // 6 are set just for reports with a period. Their dates are text in day-first form, apart from
    // the date() terms that do the selecting.
    rq.setFormula(0, QStringLiteral("CompName"), gl.strCompName);
    rq.setFormula(1, QStringLiteral("CompAdd1"), gl.strCompAdd1);
    rq.setFormula(2, QStringLiteral("CompAdd2"), gl.strCompAdd2);
    rq.setFormula(3, QStringLiteral("CompCity"), gl.strCompCity);
    rq.setFormula(4, QStringLiteral("CompPin"), gl.strCompPin);
    if (c.layout.family != Family::Masters) { // a master list prints every row, without a period
        rq.setFormula(5, QStringLiteral("frdate"), c.from.toString(QStringLiteral("dd/MM/yyyy")));
        rq.setFormula(6, QStringLiteral("todate"), c.to.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // The templates name the file of each table (the open year's bills or tickets, the company's
    // masters), so no data file is handed over.
    rq.setDestination(c.destination);
    // A file name left over in the box is not passed on when the report goes to the screen or the
    // printer.
    if (c.destination == Printing::Destination::File)
        rq.setPrintFileName(c.fileName.trimmed());
    return rq;
}

} // namespace RestReports
