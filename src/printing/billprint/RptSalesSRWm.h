// The print dialog of the reduced two-in-one sales form: RptSalesSR under the reduced form's name.
#pragma once

#include "RptSalesSR.h"

class RptSalesSRWm : public RptSalesSR
{
public:
    RptSalesSRWm(qint64 invoiceId, qint64 returnId, QWidget* parent = nullptr);
    static void showFor(qint64 invoiceId, qint64 returnId, QWidget* parent = nullptr);
};
