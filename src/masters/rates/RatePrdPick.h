// Picking several products of the company at once (the price list's "Search ...", the stock
// reports' "Advance ..."): the multiple product search; the ids ticked come back in list order.
#pragma once

#include <QList>

class QWidget;

namespace RatePrdPick {

// Shows the multiple search frmSrchMultiPrd modally; empty when nothing was ticked or it was
// cancelled.
QList<qint64> pickProducts(QWidget* parent);

} // namespace RatePrdPick
