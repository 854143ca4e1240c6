/*
 * Gives the base dialog another object name; the widgets and the Ok handling are inherited from
 * RptSalesSR unchanged.
 */
#include "RptSalesSRWm.h"

#include "Dialogs.h"

RptSalesSRWm::RptSalesSRWm(qint64 invoiceId, qint64 returnId, QWidget* parent)
    : RptSalesSR(QStringLiteral("RptSalesSRWm"), invoiceId, returnId, parent)
{
}

void RptSalesSRWm::showFor(qint64 invoiceId, qint64 returnId, QWidget* parent)
{
    RptSalesSRWm d(invoiceId, returnId, parent);
    Dialogs::exec(d);
}
