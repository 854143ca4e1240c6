/*
 * Offers text or window mode for one document of the given kind and on Ok passes its kind, id and
 * output to printDocumentBill(). The title is the kind's own caption, or "Report View" for a kind
 * whose caption is empty.
 */
#include "RptSalesBill.h"

#include "Dialogs.h"

RptSalesBill::RptSalesBill(int docKind, qint64 spId, QWidget* parent)
    : DocPrintDialog(QStringLiteral("RptSalesBill"),
                     DocBillPrint::caption(docKind).isEmpty() ? QStringLiteral("Report View")
                                                              : DocBillPrint::caption(docKind),
                     {{QStringLiteral("Text Mode"), QStringLiteral("optTextMode")},
                      {QStringLiteral("Window Mode"), QStringLiteral("optWinMode")}},
                     parent),
      m_kind(docKind), m_spId(spId)
{
}

void RptSalesBill::showFor(int docKind, qint64 spId, QWidget* parent)
{
    RptSalesBill d(docKind, spId, parent);
    Dialogs::exec(d);
}

DocPrintDialog::Result RptSalesBill::cmdOk_Click()
{
    return afterPrint(DocBillPrint::printDocumentBill(m_kind, m_spId, output()));
}
