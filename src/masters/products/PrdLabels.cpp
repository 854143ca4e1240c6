/*
 * Turns a purchase into rows of the label table and describes the report that prints them.
 * purchaseLines() supplies the list with a proposed count for each line; fill() takes the list
 * back, perhaps with changed counts and ticks, and writes one row per label under a run id.
 * request() then selects the rows by that id, so fill() must have finished with the same id before
 * the report runs. Rates and tax are read again from the purchase line in fill(), not carried in
 * the list.
 */
#include "PrdLabels.h"

#include "Globals.h"
#include "LibFun01.h"
#include "LibFun01Report.h"
#include "ReportRuns.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <cmath>

namespace PrdLabels {

QList<Line> purchaseLines(const QSqlDatabase& year, const QSqlDatabase& masters, qint64 spId)
{
    QSqlQuery q =
        db::exec(year,
                 "select SPDet.SpDetId, SPDet.PrdId, SPDet.Qty + ifnull(SPDet.Qty3, 0), "
                 "ifnull(SPDet.PrdExt4, '') from SP join SPDet on SPDet.SpId = SP.SpId where SP.SpId = ? "
                 "order by SPDet.SrNo, SPDet.SpDetId",
                 {spId});
    QList<Line> lines;
    while (q.next()) {
        Line l;
        l.detId = q.value(0).toLongLong();
        l.prdId = q.value(1).toLongLong();
        // The count is kept as text, which labelCount() reads back later: quantity 10 plus 2 free
        // gives "12".
        l.count = QString::number(q.value(2).toDouble(), 'g', 15);
        l.productCode = q.value(3).toString();
        // Products come from another connection than the purchase, so each line looks up its own
        // instead of joining. A product that is not found leaves name and code empty, and the line
        // stays in the list.
        QSqlQuery p =
            db::exec(masters, "select ifnull(PrdName, ''), ifnull(PrdCode, '') from PrdMst where PrdId = ?",
                     {l.prdId});
        if (p.next()) {
            l.name = p.value(0).toString();
            l.retailCode = p.value(1).toString();
        }
        lines << l;
    }
    return lines;
}

int labelCount(const QString& typed)
{
    const double n = std::nearbyint(LibFun01::Val(typed)); // the default rounding: halves to even
    // The upper limit is applied while the value is still a double, so converting to int cannot
    // overflow. "0.6" gives 1, "0.5" rounds to 0 and "250000" gives 100000.
    return n < 1 ? 0 : int(std::min(n, 100000.0));
}

QString taxText(const QString& prdExt5, double rate)
{
    // The two characters are read as one number, so "12" is not 1 and gives no "VAT ".
    const QString vat = int(LibFun01::Val(prdExt5.left(2))) == 1 ? QStringLiteral("VAT ") : QString();
    return QString(vat + u' ' + QString::number(rate, 'g', 15) + u'%').left(15);
}

int fill(const QSqlDatabase& work, const QSqlDatabase& year, qint64 runId, const QString& blankLabels,
         const QList<Line>& lines, const Company& company, const QDate& today)
{
    // The purchase lines, read before the work file's transaction starts.
    struct Label
    {
        // Points into the caller's list, which stays unchanged during the call, so no line is
        // copied.
        const Line* line;
        int count;
        double mrp;
        QString tax;
    };
    QList<Label> labels;
    for (const Line& l : lines) {
        if (!l.ticked)
            continue;
        QSqlQuery d = db::exec(
            year, "select SalRate, ifnull(PrdExt5, ''), Disc2Rate from SPDet where SpDetId = ?", {l.detId});
        // A purchase line that no longer exists still gets its labels, with price 0 and the tax
        // text " 0%".
        const bool found = d.next();
        labels << Label{
            &l, labelCount(l.count), found ? d.value(0).toDouble() : 0.0,
            taxText(found ? d.value(1).toString() : QString(), found ? d.value(2).toDouble() : 0.0)};
    }
    const int blanks = labelCount(blankLabels);
    const QString day = today.toString(Qt::ISODate);
    db::Transaction tx(work);
    ReportRuns::deleteRows(work, QStringLiteral("TblPrintLbl"), runId);
    // The key counts on over the rows of all runs in the table, while LblNo starts at 1 for each
    // run. It is read inside the transaction, after the run's old rows are deleted, and raised in
    // memory for each new row.
    qint64 key = db::scalar(work, "select ifnull(max(PrintId), 0) from TblPrintLbl").toLongLong();
    int number = 0;
    QList<db::Params> rows;
    // The values follow the column order of the insert below. With 3 blanks and one line of 2
    // labels, the blanks get LblNo 1 to 3, the line gets 4 and 5, and the function returns 5.
    for (int i = 0; i < blanks; ++i)
        rows << db::Params{++key,      runId,      ++number,   0,          QStringLiteral("0"), 0.0,
                           0.0,        QVariant(), QVariant(), QVariant(), QVariant(),          QVariant(),
                           QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
    for (const Label& lb : labels) {
        // Each label is a row of its own. Texts are cut here to their widths, and both dates are
        // set to today.
        for (int i = 0; i < lb.count; ++i)
            rows << db::Params{++key,
                               runId,
                               ++number,
                               lb.line->prdId,
                               lb.line->retailCode.left(20),
                               lb.mrp,
                               0.0,
                               0.0,
                               0.0,
                               day,
                               day,
                               QString(),
                               company.name.left(100),
                               company.address.left(100),
                               company.phone.left(50),
                               lb.tax,
                               lb.line->productCode.left(35)};
    }
    db::execBatch(
        work,
        "insert into TblPrintLbl (PrintId, RunId, LblNo, PrdId, RetlCode, MrpRate, DiscRate, WSQty, WSRate, "
        "DatePack, DateExp, Remarks, CompName, CompAdd, CompPhone, Tax, ProdCode) values (?, ?, ?, ?, ?, ?, "
        "?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        rows);
    tx.commit();
    return int(rows.size());
}

const QStringList& templates()
{
    // The position is the stationery number passed to request(), so a new template belongs at the
    // end; inserting one earlier would shift the others.
    static const QStringList t{QStringLiteral("RptPrdLbl310.rpt"),    QStringLiteral("RptPrdLbl.rpt"),
                               QStringLiteral("RptPrdLblLsr.rpt"),    QStringLiteral("RptPrdLblThrml.rpt"),
                               QStringLiteral("RptPrdLblLsr513.rpt"), QStringLiteral("RptPrdLblLsr5132.rpt"),
                               QStringLiteral("RptLbl513WSRate.rpt")};
    return t;
}

Printing::ReportRequest request(int stationery, qint64 runId, int destination, const QString& file)
{
    const Globals& s = g();
    Printing::ReportRequest rq;
    LibFun01::ShowReportWindowButtons(rq);
    // An index outside the list falls back to the first template.
    rq.setReportFileName(templates().value(stationery, templates().first()));
    rq.setFormula(0, QStringLiteral("CompName"), s.strCompName);
    // By the tables' positions in the templates: the labels, then the products.
    rq.setDataFile(0, s.strWorkDb);
    rq.setDataFile(1, s.strMasterDb);
    // The table can hold rows of other runs, so without this filter their labels would be printed
    // too.
    rq.setSelectionFormula(QStringLiteral("{TblPrintLbl.RunId} = ?"), {runId});
    rq.setDestination(destination);
    if (destination == 2)
        rq.setPrintFileName(file);
    return rq;
}

} // namespace PrdLabels
