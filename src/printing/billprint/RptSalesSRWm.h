// The print dialog of the reduced two-in-one sales form: as RptSalesSR, and the printer can also
// print the chosen document as text in the company's text format for its kind.
#pragma once

#include "RptSalesSR.h"

class RptSalesSRWm : public RptSalesSR
{
public:
    RptSalesSRWm(qint64 invoiceId, qint64 returnId, QWidget* parent = nullptr);
    static void showFor(qint64 invoiceId, qint64 returnId, QWidget* parent = nullptr);
};
