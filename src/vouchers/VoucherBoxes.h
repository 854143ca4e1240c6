// The voucher window's boxes beside the header boxes every document window makes (HeaderBoxes):
// an editable account list that never takes a single quote (its list stays shut on Enter), a date
// box, a name shown in a list, a list filled with names, and the title its read errors are
// reported under.
#pragma once

#include <QStringList>

class QComboBox;
class QDateEdit;
class QWidget;

namespace VoucherBoxes {

const QString& errorTitle();
QComboBox* nameList(const QString& name, QWidget* parent);
QDateEdit* dateBox(const QString& name, QWidget* parent);
// Shows a name in a list box: as its entry when the list has it, so that Enter in the box (which
// takes the entry its completer matched) keeps the name shown.
void showName(QComboBox* box, const QString& name);
// The names as the list's entries, with nothing typed.
void fillNames(QComboBox* box, const QStringList& names);

} // namespace VoucherBoxes
