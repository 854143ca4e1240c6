// The name boxes of the register windows: an editable list of the company's parties or products
// whose Tag holds the id of the name typed or chosen, looked up when the box is left (without
// case and surrounding blanks), with the windows' message for a name that is not found.
#pragma once

#include <QString>
#include <QVariantList>

class QComboBox;
class QWidget;

namespace RegisterPick {

// What a box lists, by name unless it says otherwise.
enum class List {
    Parties,            // accounts of the party groups (PartyTypes) and the cash groups
    PartiesNoEmployees, // the same without the employees' groups
    PartiesAsStored,    // with the employees' groups, in the order the masters file keeps them
    Products,           // every product of the company
    ProductsAsStored,   // in the order the masters file keeps them
    Salesmen,           // the accounts of the salesmen's group (23); looked up as parties
};

// Adds the rows of a query on the masters file (id, name) to a box, the name shown and the id as
// its item data; a failed read is reported and adds nothing.
void addRows(QComboBox* box, const QString& sql, const QVariantList& params);

// An editable box named `name`, disabled, with the list filled and nothing chosen.
QComboBox* makeBox(QWidget* parent, const QString& name, List list);

// The look-up of a box being left: an empty text clears the Tag; a name found keeps its id in the
// Tag; any other shows "Party Name does not found" / "Product Name doesn't found" and puts the
// keyboard back in the box. False when the name was not found.
bool lookUp(QComboBox* box, bool party);

// The id in the box's Tag; 0 when none.
qint64 chosenId(const QComboBox* box);
// True when the box holds a name its look-up has not accepted.
bool unresolved(const QComboBox* box);

} // namespace RegisterPick
