#include "RptSalesSR.h"

#include "Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

RptSalesSR::RptSalesSR(qint64 invoiceId, qint64 returnId, QWidget* parent)
    : RptSalesSR(QStringLiteral("RptSalesSR"), invoiceId, returnId, parent)
{
}

RptSalesSR::RptSalesSR(const QString& objectName, qint64 invoiceId, qint64 returnId, QWidget* parent)
    : DocPrintDialog(objectName, QStringLiteral("Sales Invoice Report"),
                     {{QStringLiteral("Text Mode"), QStringLiteral("optTextMode")},
                      {QStringLiteral("Window Mode"), QStringLiteral("optWinMode")}},
                     parent),
      m_invoiceId(invoiceId), m_returnId(returnId)
{
    auto* which = new QGroupBox(this);
    which->setObjectName(QStringLiteral("fraDoc"));
    // Alt+B and Alt+R choose the document from anywhere in the dialog, as the other options' letters do.
    OptSales = new QRadioButton(QStringLiteral("Sales &Bill"), which);
    OptSales->setObjectName(QStringLiteral("OptSales"));
    OPtSRet = new QRadioButton(QStringLiteral("Sales &Return"), which);
    OPtSRet->setObjectName(QStringLiteral("OPtSRet"));
    OptSales->setChecked(true);
    // A bill saved without a return has none to print: the choice is not offered.
    OPtSRet->setEnabled(returnId > 0);
    auto* row = new QHBoxLayout(which);
    row->addWidget(OptSales);
    row->addWidget(OPtSRet);
    body->addWidget(which);
    // The keyboard starts on the document choice, above the output choice.
    OptSales->setFocus();
}

void RptSalesSR::showFor(qint64 invoiceId, qint64 returnId, QWidget* parent)
{
    RptSalesSR d(invoiceId, returnId, parent);
    Dialogs::exec(d);
}

DocPrintDialog::Result RptSalesSR::cmdOk_Click()
{
    return afterPrint(
        DocBillPrint::printSalesOrReturn(m_invoiceId, m_returnId, OPtSRet->isChecked(), output()));
}
