// The number box's rule of a document window that asks before it starts a document under a typed
// number: a number a saved document has shows that document; a number no document has asks the
// window's question ("Do you want to add new Patti?"): Yes starts the new document under it, No
// puts the box back; a number held otherwise (a document of a kind sharing the series, or one that
// could not be shown) is the window's to refuse. New never comes here: it starts at once.
//
// The window says what each step does on its screen; the order of the steps and the question are
// this rule's. A look-up that fails is reported under the window's title and nothing more happens.
#pragma once

#include "DocumentSeries.h"

#include <QString>

#include <functional>

namespace Entry {

struct NumberBox
{
    // What the typed number is; *id receives the saved document's key when Used. May throw.
    std::function<NumberState(qint64* id)> state;
    // Shows the saved document of that key; false when it is not shown (the rule goes on as for a
    // number held otherwise).
    std::function<bool(qint64 id)> show;
    // A number held otherwise: the window's refusal. Unset: such a number is asked about as a free
    // one is.
    std::function<void(NumberState state)> refuse;
    // The question for a number no document has; empty: the new document starts without asking.
    QString question;
    std::function<void()> startNew; // Yes
    std::function<void()> putBack;  // No
    // A look-up that fails: reported with this title, and this lead before its words.
    QString errorTitle;
    QString errorLead;
};

// Takes the number typed into the box by the rule above.
void takeTypedNumber(const NumberBox& box);

} // namespace Entry
