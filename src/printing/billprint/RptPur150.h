// The print dialog of the purchase keyed by the supplier's bill number.
#pragma once

#include "DocPrintDialog.h"

class RptPur150 : public DocPrintDialog
{
public:
    RptPur150(int docKind, qint64 spId, QWidget* parent = nullptr);
    static void showFor(int docKind, qint64 spId, QWidget* parent = nullptr);
    Result cmdOk_Click() override;

private:
    int m_kind;
    qint64 m_spId;
};
