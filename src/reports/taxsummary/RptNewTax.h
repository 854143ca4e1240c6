// "Tax Report" of the customised tax summary: the heading with the period, tax type and tax %,
// one row per bill kept in the tax layout (Tax Type, Tax %, Tax Value, Bill Amount) or the excise
// layout (Excise Basic, Excise Value, Ecess, HECess, Bill Amount), then the bold Total row when the
// summary has one. The bill number column is shown for the purchase kinds only.
#pragma once

#include "TaxListWindow.h"
#include "TaxSummaryCustom.h"

class RptNewTax : public TaxListWindow
{
    Q_OBJECT
public:
    RptNewTax(const QString& heading, int intOptType, QWidget* parent = nullptr);

    void showSummary(const TaxSummaryCustom::Summary& summary);

private:
    int m_kind;
};
