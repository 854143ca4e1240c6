// "Report View": the print window of the stock entries, opened modally by the entry window's
// Print button with the kind of what it prints. Kind 85 prints every opening stock line of the
// open year (template RptOpStk.rpt); kinds 82 and 83 print the one stock voucher they are given
// (template RptShortStk.rpt, headed "Shortage Of Stock" or "Excess Of Stock"); kind 198 prints
// every physically counted stock line of the open year (template RptPhysStk.rpt); on screen, on
// the printer or to a PDF file; the window stays open for another run. It writes nothing.
#pragma once

#include "ReportRequest.h"
#include "ReportWindowControls.h"

#include <QDialog>

namespace StockPrint {

inline constexpr int kOpeningStock = 85;
inline constexpr int kPhysicalStock = 198; // the counts of PhysStk

// The window's caption for a kind: 85 "Opening Stock", 82 "Shortage Of Stock", 83 "Excess Of
// Stock"; any other kind "Report View".
QString caption(int docId);

// The request for a kind (the opening stock: its rows of kind 85, with the open company's heading;
// data files 0 and 2 the masters file, 1 the year file); a stock voucher (82, 83): the voucher
// voucherId (SF1Id) with the kind's heading in RptHdng (data files 0 and 1 the year file, 2 and 3
// the masters file); the physical stock: its counts of kind 198, each table from the file its
// template names. Another kind names no template, and running it reports the missing template.
Printing::ReportRequest request(int docId, Printing::Destination destination, const QString& fileName,
                                qint64 voucherId = 0);

} // namespace StockPrint

class RptStock : public QDialog, public Printing::ReportWindowControls
{
    Q_OBJECT
public:
    // voucherId: the stock voucher printed (kinds 82 and 83).
    explicit RptStock(int docId, QWidget* parent = nullptr, qint64 voucherId = 0);

    // "&Ok": checks the file name when "File" is chosen, then runs the report.
    void cmdOk_Click();

private:
    int m_docId;
    qint64 m_voucherId;
};
