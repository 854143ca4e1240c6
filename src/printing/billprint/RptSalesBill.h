// The print dialog of purchases and their returns, challans, goods received notes and sales
// returns: the company's template for the kind, or text by its text-format code.
#pragma once

#include "DocPrintDialog.h"

class RptSalesBill : public DocPrintDialog
{
public:
    RptSalesBill(int docKind, qint64 spId, QWidget* parent = nullptr);
    static void showFor(int docKind, qint64 spId, QWidget* parent = nullptr);
    Result cmdOk_Click() override;

private:
    int m_kind;
    qint64 m_spId;
};
