// Small builders for the controls of a form, so every form lays out a caption and its box the
// same way (the caption is the box's buddy, so its Alt key reaches the box).
#pragma once

#include "NumberInput.h"

#include <QString>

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

} // namespace FormLayout
