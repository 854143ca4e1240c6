// A new document of a window opened from its menu item in the real main window, for the tests
// that type into every kind's boxes: the masters a line needs, the window opened and its New
// pressed, and the events its opening queued handled.
#pragma once

#include <QString>

#include <memory>

class MDIZntCor1;
class QWidget;

namespace NewDocument {

// The company of the settings fixture open with addMasters()' masters, every form registered, and
// its main window shown and active (nullptr when it never became active); and all of it ended.
std::unique_ptr<MDIZntCor1> start();
void finish(std::unique_ptr<MDIZntCor1>& window);

// Handles the events queued so far, a few rounds (what one key or click sets going).
void settle();

// Two products of the company with a unit (Soap Bar SB1, Tea Pack TP2) and two accounts a voucher
// line takes: a party (Ravi Traders RT) and an income account (Interest Received IR).
void addMasters();

// The menu item's window with a new document (its New button pressed, by the name each family
// gives it; a question before it answered as the caller's recorder says); nullptr when the item
// opened none.
QWidget* open(MDIZntCor1& window, const QString& menuItem);

} // namespace NewDocument
