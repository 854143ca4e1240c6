// The command buttons of a form, built the same way everywhere: a push button named for its
// control, and the row of buttons at the foot of a window, pushed to the right.
#pragma once

#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace FormButtons {

// A push button with the caption (its "&" marks the Alt key) and the objectName.
QPushButton* make(const QString& caption, const QString& name, QWidget* parent = nullptr);

// A row layout holding a stretch, then the buttons in the given order (which is their tab order).
QHBoxLayout* row(std::initializer_list<QWidget*> buttons);

} // namespace FormButtons
