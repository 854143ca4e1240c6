/*
 * Asks where to print one document, with no mode options, and on Ok passes its kind, id and chosen
 * output to DocBillPrint, returning the outcome through afterPrint.
 */
#include "RptPur150.h"

#include "Dialogs.h"

RptPur150::RptPur150(int docKind, qint64 spId, QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptPur150"),
                     docKind == 150 ? QStringLiteral("Purchase Report") : QStringLiteral("Report View"), {},
                     parent),
      m_kind(docKind), m_spId(spId)
{
}

void RptPur150::showFor(int docKind, qint64 spId, QWidget* parent)
{
    RptPur150 d(docKind, spId, parent);
    Dialogs::exec(d);
}

DocPrintDialog::Result RptPur150::cmdOk_Click()
{
    return afterPrint(DocBillPrint::printPur150(m_kind, m_spId, output()));
}
