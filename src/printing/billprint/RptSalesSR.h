// The print dialog of the two-in-one sales forms: the invoice or the sales return saved with it,
// whose ids the form hands over, through the company's template of the kind, or on the printer in
// text mode as text in the company's text format for its kind.
#pragma once

#include "DocPrintDialog.h"

class QRadioButton;

class RptSalesSR : public DocPrintDialog
{
public:
    RptSalesSR(qint64 invoiceId, qint64 returnId, QWidget* parent = nullptr);
    static void showFor(qint64 invoiceId, qint64 returnId, QWidget* parent = nullptr);
    Result cmdOk_Click() override;
    // The documents offered: the bill, and the return saved with it (0 none).
    qint64 invoiceId() const { return m_invoiceId; }
    qint64 returnId() const { return m_returnId; }

    QRadioButton* OptSales = nullptr;
    QRadioButton* OPtSRet = nullptr;

protected:
    RptSalesSR(const QString& objectName, qint64 invoiceId, qint64 returnId, QWidget* parent);

private:
    qint64 m_invoiceId;
    qint64 m_returnId;
};
