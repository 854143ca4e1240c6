/*
 * Turns a report choice, or the key of one patti, into a RegisterRun plan, without opening a
 * window or reading data itself. For a period report the kind settles the template, heading and
 * data files, and then the selection text and its bound values grow side by side, the vendor and
 * product joining only when filtered() allows them. The period check stands apart: plan() does not
 * call it, so the caller runs it first.
 */
#include "PattiReports.h"

#include "mdlTextPrint.h"

namespace PattiReports {

namespace {

QString pattiReportDate(const QDate& d)
{
    return d.toString(QStringLiteral("dd-MMM-yyyy"));
}

} // namespace

bool filtered(Kind kind)
{
    return kind == Kind::ProductWise || kind == Kind::VendorWise;
}

RegisterRun::Plan plan(const Choice& c)
{
    using RegisterRun::DataFile;
    RegisterRun::Plan p;
    QString heading;
    switch (c.kind) {
    case Kind::DateWise:
        p.templateName = QStringLiteral("rptPattiDateWise.rpt");
        heading = QStringLiteral("Date Wise Patti Report From - ");
        p.dataFiles = {DataFile::Year, DataFile::Masters};
        break;
    case Kind::ProductWise:
        p.templateName = QStringLiteral("rptPattiPrdWise.rpt");
        heading = QStringLiteral("Product Wise Patti Report From - ");
        p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters,
                       DataFile::Masters};
        break;
    case Kind::VendorWise:
        p.templateName = QStringLiteral("rptPattiVendorWise.rpt");
        heading = QStringLiteral("Vendor Wise Patti Report From - ");
        p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters,
                       DataFile::Masters};
        break;
    case Kind::Patti:
        p.templateName = QStringLiteral("RptPattiReport.rpt");
        heading = QStringLiteral("Patti Report From - ");
        p.dataFiles = {DataFile::Year, DataFile::Masters};
        break;
    }
    // Each ? takes the next entry of params, so a condition and its value must be added together
    // and in the same order. A vendor-wise run with vendor 7 and product 31 binds from, to,
    // company, year, 7, 31; with the product alone, 31 takes the fifth place.
    p.selection = QStringLiteral("{Patti1.DocDate} >= ? and {Patti1.DocDate} <= ? and {Patti1.NewId} = ? and "
                                 "{Patti1.OldId} = ? and {Patti1.DocId} = 220");
    p.params = {c.from, c.to, c.companyId, c.yearId};
    if (filtered(c.kind) && c.vendorSelected) {
        p.selection += QStringLiteral(" and {Patti1.Act1Id} = ?");
        p.params << c.vendorId;
    }
    if (filtered(c.kind) && c.productSelected) {
        p.selection += QStringLiteral(" and {Patti2.PrdId} = ?");
        p.params << c.productId;
    }
    p.titleName = QStringLiteral("RptTitle");
    p.title = heading + pattiReportDate(c.from) + QStringLiteral(" To - ") + pattiReportDate(c.to);
    return p;
}

Documents::Refusal checkPeriod(const QDate& from, const QDate& to, const QDate& yearFrom, const QDate& yearTo)
{
    const QString outOfYear = QStringLiteral("Out of financial year.");
    const QString title = QStringLiteral("Validation Message");
    // Both ends of the year are allowed. The first two tests look at one end each, and the last
    // catches the rest: in a year ending 31 March, a From of 5 April with a To of 31 March passes
    // both and is refused here as a To before the From.
    if (from < yearFrom)
        return Documents::Refusal::info(outOfYear, title, QStringLiteral("DTPFrDt"));
    if (to > yearTo)
        return Documents::Refusal::info(outOfYear, title, QStringLiteral("DTPToDt"));
    if (from > to)
        return Documents::Refusal::with(Documents::Refusal::Icon::None,
                                        QStringLiteral("To Date should not be smaller than from date"),
                                        QString(), QStringLiteral("DTPToDt"));
    return {};
}

RegisterRun::Plan pattiPrint(qint64 pattiId, double net)
{
    RegisterRun::Plan p;
    p.templateName = QStringLiteral("RptPatti.rpt");
    p.selection = QStringLiteral("{Patti1.Patti1Id} = ?");
    p.params = {pattiId};
    // The plan's title slot carries the amount in words here, under the name NetInWord, instead of
    // a heading.
    p.titleName = QStringLiteral("NetInWord");
    p.title = mdlTextPrint::AmountInWords(net, 0);
    using RegisterRun::DataFile;
    p.dataFiles = {DataFile::Year, DataFile::Year, DataFile::Masters, DataFile::Masters, DataFile::Masters};
    return p;
}

} // namespace PattiReports
