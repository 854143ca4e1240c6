// Picking several products of the company at once (the price list's "Search ..."): a list of the
// products by name with a tick each; the ids ticked come back in list order.
#pragma once

#include <QList>

class QWidget;

namespace RatePrdPick {

// Shows the pick dialog frmSrchMultiPrd modally; empty when nothing was picked. Its list of
// products is lstPrd.
QList<qint64> pickProducts(QWidget* parent);

} // namespace RatePrdPick
