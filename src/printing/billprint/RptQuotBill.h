// The quotation print dialog: one of three text layouts, or the company's quotation template.
#pragma once

#include "DocPrintDialog.h"

class RptQuotBill : public DocPrintDialog
{
public:
    explicit RptQuotBill(qint64 spId, QWidget* parent = nullptr);
    static void showFor(qint64 spId, QWidget* parent = nullptr);
    Result cmdOk_Click() override;

private:
    qint64 m_spId;
};
