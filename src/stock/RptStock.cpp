/*
 * Builds the print request for a kind of stock entry and runs it from a small dialog. The kind and
 * voucher id given to the constructor stay fixed, while destination and file name are read from
 * the output controls at each click on OK. request() needs no window and turns these values into
 * template, row filter, data files and heading.
 */
#include "RptStock.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"
#include "ReportEngine.h"
#include "StockVoucherKind.h"

#include <QPushButton>
#include <QRadioButton>

namespace StockPrint {

// The voucher kinds take their text from the same variant heading that request() prints, so window
// and paper agree.
QString caption(int docId)
{
    switch (docId) {
    case kOpeningStock:
        return QStringLiteral("Opening Stock");
    case StockVoucher::kShortage:
    case StockVoucher::kExcess:
        return QString(StockVoucher::variant(docId).heading);
    default:
        return QStringLiteral("Report View");
    }
}

// voucherId matters for the two voucher kinds only; the other branches select by kind and ignore
// it. The database paths are read from the globals at the time of the call, so a request reflects
// the files that are open then.
Printing::ReportRequest request(int docId, Printing::Destination destination, const QString& fileName,
                                qint64 voucherId)
{
    Printing::ReportRequest rq;
    LibFun01::ShowReportWindowButtons(rq);
    if (docId == kOpeningStock) {
        rq.setReportFileName(QStringLiteral("RptOpStk.rpt"));
        rq.setSelectionFormula(QStringLiteral("{OpStk.DocId} = ?"), {kOpeningStock});
        rq.setDataFile(0, g().strMasterDb);
        rq.setDataFile(1, g().strYearDb);
        rq.setDataFile(2, g().strMasterDb);
    } else if (docId == StockVoucher::kShortage || docId == StockVoucher::kExcess) {
        rq.setReportFileName(QStringLiteral("RptShortStk.rpt"));
        // A voucher is picked by its own id, whereas the opening and physical stock reports select
        // every row of their kind.
        rq.setSelectionFormula(QStringLiteral("{SF1.SF1Id} = ?"), {voucherId});
        rq.setDataFile(0, g().strYearDb);
        rq.setDataFile(1, g().strYearDb);
        rq.setDataFile(2, g().strMasterDb);
        rq.setDataFile(3, g().strMasterDb);
    } else if (docId == kPhysicalStock) {
        // No data file is set in this branch, in contrast to the other two.
        rq.setReportFileName(QStringLiteral("RptPhysStk.rpt"));
        rq.setSelectionFormula(QStringLiteral("{PhysStk.DocId} = ?"), {kPhysicalStock});
    }
    rq.setWindowState(2);
    Printing::setCompanyFormulas(rq);
    // The heading formula is set for the voucher kinds only.
    if (docId == StockVoucher::kShortage || docId == StockVoucher::kExcess)
        rq.setFormula(6, QStringLiteral("RptHdng"), QString(StockVoucher::variant(docId).heading));
    rq.setDestination(destination);
    // The file name is handed over only for output to a file; for other destinations the argument
    // is ignored.
    if (destination == Printing::Destination::File)
        rq.setPrintFileName(fileName);
    return rq;
}

} // namespace StockPrint

RptStock::RptStock(int docId, QWidget* parent, qint64 voucherId)
    : QDialog(parent), m_docId(docId), m_voucherId(voucherId)
{
    setObjectName(QStringLiteral("RptStock"));
    setWindowTitle(StockPrint::caption(docId));
    // Comes before the lines that use optScreen, cmdOk and cmdClose, as this class does not create
    // those controls itself.
    setupReportWindow(this);
    optScreen->setChecked(true);
    connect(cmdOk, &QPushButton::clicked, this, &RptStock::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

// A file name that fails the check ends the click without a run and leaves the dialog open. The
// dialog is not closed after a run either.
void RptStock::cmdOk_Click()
{
    if (!outputBox->checkFileName())
        return;
    Printing::runReportReported(
        StockPrint::request(m_docId, outputBox->destination(), outputBox->fileName(), m_voucherId));
}
