// The columns of the rows a merge writes into the open company's masters file that name another
// row, and what each becomes there: the account groups, accounts and their details, terms, units,
// product fields, products with their groups, name parts, suppliers, extra-field values and rates,
// the document extra fields, and the places and dispatch lists. A column that holds a code of the
// program's or a number the program always writes as a constant is declared as carried; one the
// merge leaves to the file's default as unwritten. Every step that adds a master row writes these
// columns as declared here (through `MergeMatch::declared`), so a reference declared here is one
// it translates; the rate step reads a rate's item by its kind and its party by its rate type, and
// the rate rows a new product brings name that product.
#pragma once

#include "MergeMatch.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace MergeMasterKeys {

// What a column names and how the merged row gets it.
enum class Becomes {
    OwnKey,        // the row's own key: the open file's next
    Company,       // the open company
    Year,          // the open year
    Row,           // the merged row of `master` it hangs on (an account's details, a product's rates)
    Master,        // the open company's row of `master` of the same name as the source row it names
                   // (found, or added where the step's look-up adds it); 0 without one
    MasterOrFirst, // as Master, found only (never added): the first row (1) without a namesake
    RateItem,      // a product, sub group or main group by the row's DefType (a blank one a product's)
    Kind,          // a code of the one catalogue every installation ships (a document kind): as stored
    Carried,       // a code of the program's or a number it writes as a constant: carried as stored
    Unwritten,     // left to the file's default, as the merge of that master leaves it
};

struct Column
{
    const char* table;
    const char* column;
    Becomes becomes;
    MergeMatch::Master master = MergeMatch::Master::Account; // Row, Master and MasterOrFirst
};

// Every such column of every table of the masters file the merge writes.
const QList<Column>& columns();

// The tables of the masters file the merge writes rows into.
QStringList tables();

// The table's entry of a column (names compared without case); null when the column is not a key.
const Column* find(const QString& table, const QString& column);

// The declared columns of one table, in their order.
QList<Column> of(const QString& table);

} // namespace MergeMasterKeys
