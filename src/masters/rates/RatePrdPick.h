// Picking several products of the company at once (the price list's "Search ..."): a list of the
// products by name with a tick each; the ids ticked come back in list order.
#pragma once

#include <QList>
#include <functional>

class QWidget;

namespace RatePrdPick {

// Shows the pick dialog modally (or the installed picker); empty when nothing was picked.
QList<qint64> pickProducts(QWidget* parent);

// Replaces the dialog (tests); an empty picker restores it.
using Picker = std::function<QList<qint64>(QWidget*)>;
void setPicker(Picker picker);

} // namespace RatePrdPick
