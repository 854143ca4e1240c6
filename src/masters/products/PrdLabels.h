// Product labels of a saved purchase (frmLabel): the purchase's lines with the number of labels
// each, and the label rows of one print run in the work table TblPrintLbl under the window's run
// id (ReportRuns), empty labels first, then each ticked line's labels together. Nothing here
// knows a widget.
#pragma once

#include "ReportRequest.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace PrdLabels {

// A line of the label list.
struct Line
{
    QString count; // labels to print: the line's quantity plus its free quantity, as typed
    QString name;
    qint64 prdId = 0;
    qint64 detId = 0; // SPDet.SpDetId
    QString retailCode;
    QString productCode; // the line's PrdExt4
    bool ticked = true;
};

// The purchase's lines (SP joined with SPDet), in line order.
QList<Line> purchaseLines(const QSqlDatabase& year, const QSqlDatabase& masters, qint64 spId);

// A typed count as a number of labels: the leading number rounded to a whole number, halves to
// the even number (2.5 gives 2, 3.5 gives 4); below 1 gives 0.
int labelCount(const QString& typed);

// The tax text of a line: "VAT " when the first two characters of PrdExt5 read 1, then a blank,
// the rate and "%", cut to 15 characters: "VAT  5%", " 5%".
QString taxText(const QString& prdExt5, double rate);

// The company's particulars printed on every product label.
struct Company
{
    QString name;
    QString address; // address lines and city
    QString phone;
};

// Writes the run's label rows (the run's earlier rows deleted first) in one transaction on the
// work file: blank empty labels, then for each ticked line its count of labels, read from the
// purchase line (year file) and stamped with today. Returns the number of rows written.
int fill(const QSqlDatabase& work, const QSqlDatabase& year, qint64 runId, const QString& blankLabels,
         const QList<Line>& lines, const Company& company, const QDate& today);

// The template of each stationery, in the order of the window's options.
const QStringList& templates();

// The print of a run's labels on a stationery (an index of templates()), to a destination (0
// screen, 1 printer, 2 the PDF file named), with the open company's name and files.
Printing::ReportRequest request(int stationery, qint64 runId, int destination = 0,
                                const QString& file = QString());

} // namespace PrdLabels
