// Small things every products and small-masters window shares: the caption of the boxes that
// carry the program's title, the edit/delete password question, and the refusal of the
// single-quote character in boxes that do not take it. (A failed read or save is told by
// FormErrors::report.)
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

namespace PrdFormSupport {

// The application's title, the caption of the "... Saved." boxes.
QString appTitle();

// The edit/delete password, asked unless the company is set not to ask it. True to go on.
bool askEditDeletePassword();

// The box no longer accepts the single quote (typed or pasted).
void refuseQuote(QLineEdit* box);
void refuseQuote(QComboBox* combo);

} // namespace PrdFormSupport
