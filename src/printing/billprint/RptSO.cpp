/*
 * Asks where to print one order, with no mode options, and on Ok passes its kind and id with the
 * output to printOrder().
 */
#include "RptSO.h"

#include "Dialogs.h"

RptSO::RptSO(int docKind, qint64 orderId, QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptSO"), QStringLiteral("Report View"), {}, parent), m_kind(docKind),
      m_orderId(orderId)
{
}

void RptSO::showFor(int docKind, qint64 orderId, QWidget* parent)
{
    RptSO d(docKind, orderId, parent);
    Dialogs::exec(d);
}

DocPrintDialog::Result RptSO::cmdOk_Click()
{
    return afterPrint(DocBillPrint::printOrder(m_kind, m_orderId, output()));
}
