// "Report View": the print window of the stock entries, opened modally by the entry window's
// Print button with the kind of what it prints. Kind 85 prints every opening stock line of the
// open year (template RptOpStk.rpt), on screen, on the printer or to a PDF file; the window
// stays open for another run. It writes nothing.
#pragma once

#include "ReportRequest.h"
#include "ReportWindowControls.h"

#include <QDialog>

namespace StockPrint {

inline constexpr int kOpeningStock = 85;

// The window's caption for a kind: 85 "Opening Stock"; any other kind "Report View".
QString caption(int docId);

// The request for a kind (the opening stock: its rows of kind 85, with the open company's heading;
// data files 0 and 2 the masters file, 1 the year file). Another kind names no template, and
// running it reports the missing template.
Printing::ReportRequest request(int docId, Printing::Destination destination, const QString& fileName);

} // namespace StockPrint

class RptStock : public QDialog, public Printing::ReportWindowControls
{
    Q_OBJECT
public:
    explicit RptStock(int docId, QWidget* parent = nullptr);

    // "&Ok": checks the file name when "File" is chosen, then runs the report.
    void cmdOk_Click();

private:
    int m_docId;
};
