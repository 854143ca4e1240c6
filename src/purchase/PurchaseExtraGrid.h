// The grid of a purchase's extra fields (fgExt): one row per field the company defines for the
// kind, its name and the value typed. Enter in a value's editor stores it and moves to the next
// field; Enter on the last field leaves the grid. Values are typed only while the window takes
// typing; a shown purchase's values can be read, not changed.
#pragma once

#include "ExtraFieldValues.h"

#include <QList>

class QTableWidget;
class QWidget;

namespace PurchaseExtraGrid {

// The grid, named "fgExt", with its keys; the rows are laid out by JZFGLib01::LoadDocExtraFields.
QTableWidget* make(QWidget* parent);

// Whether a key opens a value's editor.
void setTyping(QTableWidget* grid, bool typing);

// Every field's value as shown, an empty one too, in the rows' order.
QList<ExtraFieldValues::Value> values(const QTableWidget* grid);

// The stored values on their fields' rows; a field without a stored value shows empty.
void show(QTableWidget* grid, const QList<ExtraFieldValues::Value>& stored);

} // namespace PurchaseExtraGrid
