#include "RptStock.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"
#include "ReportEngine.h"

#include <QPushButton>
#include <QRadioButton>

namespace StockPrint {

QString caption(int docId)
{
    return docId == kOpeningStock ? QStringLiteral("Opening Stock") : QStringLiteral("Report View");
}

Printing::ReportRequest request(int docId, Printing::Destination destination, const QString& fileName)
{
    Printing::ReportRequest rq;
    LibFun01::ShowReportWindowButtons(rq);
    if (docId == kOpeningStock) {
        rq.setReportFileName(QStringLiteral("RptOpStk.rpt"));
        rq.setSelectionFormula(QStringLiteral("{OpStk.DocId} = ?"), {kOpeningStock});
        rq.setDataFile(0, g().strMasterDb);
        rq.setDataFile(1, g().strYearDb);
        rq.setDataFile(2, g().strMasterDb);
    }
    rq.setWindowState(2);
    Printing::setCompanyFormulas(rq);
    rq.setDestination(destination);
    if (destination == Printing::Destination::File)
        rq.setPrintFileName(fileName);
    return rq;
}

} // namespace StockPrint

RptStock::RptStock(int docId, QWidget* parent) : QDialog(parent), m_docId(docId)
{
    setObjectName(QStringLiteral("RptStock"));
    setWindowTitle(StockPrint::caption(docId));
    setupReportWindow(this);
    optScreen->setChecked(true);
    connect(cmdOk, &QPushButton::clicked, this, &RptStock::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void RptStock::cmdOk_Click()
{
    if (!outputBox->checkFileName())
        return;
    Printing::runReportReported(
        StockPrint::request(m_docId, outputBox->destination(), outputBox->fileName()));
}
