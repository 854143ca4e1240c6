// The print dialog of sales and purchase orders.
#pragma once

#include "DocPrintDialog.h"

class RptSO : public DocPrintDialog
{
public:
    RptSO(int docKind, qint64 orderId, QWidget* parent = nullptr);
    static void showFor(int docKind, qint64 orderId, QWidget* parent = nullptr);
    Result cmdOk_Click() override;

private:
    int m_kind;
    qint64 m_orderId;
};
