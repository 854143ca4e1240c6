// Small things every products and small-masters window shares: how a failed read or save is told,
// the caption of the boxes that carry the program's title, the edit/delete password question, and
// the refusal of the single-quote character in boxes that do not take it.
#pragma once

#include <QString>
#include <exception>

class QComboBox;
class QLineEdit;

namespace PrdFormSupport {

// Shows the error unless a library box already did: the collision message for a file another PC
// holds, else "(context) description number source" with a warning icon.
void report(const std::exception& error, const QString& context, const QString& title);

// The application's title, the caption of the "... Saved." boxes.
QString appTitle();

// The edit/delete password, asked unless the company is set not to ask it. True to go on.
bool askEditDeletePassword();

// The box no longer accepts the single quote (typed or pasted).
void refuseQuote(QLineEdit* box);
void refuseQuote(QComboBox* combo);

} // namespace PrdFormSupport
