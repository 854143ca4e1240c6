// Small builders for the controls of a form, so every form lays out a caption and its box the
// same way (the caption is the box's buddy, so its Alt key reaches the box).
#pragma once

#include "NumberInput.h"

#include <QString>

class QAbstractButton;
class QCheckBox;
class QDate;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace FormLayout {

// A caption in column `column` and a line edit named `name` beside it, on row `row` of the grid.
// maxLength 0 keeps Qt's default.
QLineEdit* addLineEdit(QWidget* parent, QGridLayout* grid, int row, const QString& name,
                       const QString& caption, int maxLength = 0, int column = 0);

// The same for a number box: it takes only the numbers of the range (NumberInput).
QLineEdit* addNumberEdit(QWidget* parent, QGridLayout* grid, int row, const QString& name,
                         const QString& caption, const NumberInput::Range& range, int column = 0);

// A date box named `name` with its calendar pop-up, showing the date in `format`.
QDateEdit* makeDateEdit(QWidget* parent, const QString& name, const QDate& date,
                        const QString& format = QStringLiteral("dd-MMM-yyyy"));

// A check box named `name` with its caption.
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption);

// Choosing the option by its letter, a click or Space sends the focus on to box, where what the
// choice asks for is typed next: Alt+F for "File", then the file name at once. An arrow key
// walking a group of options leaves the focus on the option it reaches (Qt focuses it after its
// click), so the walk goes on past it; an option set by the program moves nothing. box takes the
// focus only while it is shown and enabled.
void focusOnChoice(QAbstractButton* option, QWidget* box);

} // namespace FormLayout
