// A header's account as a pair of boxes, a code box (its key, the ActId, in its "Tag") and a name
// list: what a window does with the check of either once it is left (AccountLookup's HeaderCheck,
// made by the family's own rules). One way for every document window.
#pragma once

#include "AccountLookup.h"

#include <functional>

class QComboBox;
class QLineEdit;

namespace Entry {

// The code box left: a refusal is shown (the box keeps the keyboard; its key and the name emptied
// when the check says so); an account found keys the code box and names the list. False when
// refused.
bool applyCodeCheck(const HeaderCheck& check, QLineEdit* code, QComboBox* name);

// An account taken from the name list: its code and key into the code box (both emptied when
// none was found).
void takeNamedAccount(const HeaderCheck& check, QLineEdit* code);

// A name taken from a main account's list (the name check refuses, it does not offer to add): a
// refusal is shown (a warning when it has a title), the code box and its key emptied when the
// check says so, the keyboard kept in the list; else as takeNamedAccount. False when refused.
bool applyNameCheck(const HeaderCheck& check, QLineEdit* code, QComboBox* name);

// An account read by its key (a saved document's, a default) shown in the pair: its code, its key
// in the code box's "Tag" (none when no account was found) and its name in the list.
void showAccount(const FoundAccount& account, QLineEdit* code, QComboBox* name);

// A name that is no party of the window's: asks the check's question (AskToAdd) or asks nothing
// (Add); on Yes, or at once, opens the account master to add the name typed under the group and
// returns true; on No empties the code box and its key when the check says so and keeps the
// keyboard in the name list. A user without the account master's right is asked nothing: the name
// is refused ("There is no party with this name.") as applyNameCheck does.
// Once the master has saved the party, it stands in the pair as if picked (its code, key and name;
// taken, when given, runs then), unless the operator has typed another name meanwhile, the boxes
// are closed, or the account saved is of no party's group.
bool offerToAddParty(const HeaderCheck& check, QLineEdit* code, QComboBox* name, qint64 groupId,
                     const std::function<void()>& taken = {});

} // namespace Entry
