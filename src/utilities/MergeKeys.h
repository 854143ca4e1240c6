// The columns of the rows a merge writes into the open year that name another row, or that the
// merge writes afresh, and what each becomes in the open year: a merged document's header (SP) and
// lines (SPDet), by which the merge writes them; the rows beside its lines (quantity break-ups,
// extra field values, register entries and their movements, a quotation's terms); its stock
// journal, accounts voucher, posting links and bill-wise item; the vouchers with their lines,
// sub-lines and counted notes; the opening balances and opening stock. A column of those tables
// that holds a number of the program's own or of no other company's row is declared as carried.
// Every column the table does not name is carried as the source stores it (NULL stays NULL).
// The rows the merge writes into the masters file have a list of their own (MergeMasterKeys).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace MergeKeys {

// What a column names and how the merged row gets it.
enum class Names {
    OwnKey,        // the row's own key: the open year's next
    Header,        // the row's document: the merged header
    Line,          // the row's document line: the merged line
    Serial,        // a line's number: the lines numbered afresh in order
    Company,       // the open company
    Year,          // the open year
    Status,        // the company address printed: the open company's (none stays none)
    Location,      // the open company's location
    Kind,          // a code of the one catalogue every installation ships (a document kind, a
                   // module, an engine): as stored
    Account,       // an account, translated by name (added when missing)
    Consignee,     // the party named on the document: an account; none on a quotation
    AccountGroup,  // the open company's group of the translated account of the column `of`
    Product,       // a product, translated by name (added when missing)
    ProductGroup,  // the open company's group (or main group) of the translated product
    Unit,          // a unit, translated by name
    Term,          // a term, translated by name
    PackingMethod, // a packing method, found by name; none when the open company has no namesake
    Field,         // an extra field of the document kind, by kind and name (added when missing)
    Entry,         // a register entry, by product, entry number and page (added when missing)
    Document,      // another document of the source year (a challan, its bill, an attached return,
                   // the challan a line came from): its merged counterpart; none when not merged
    Order,         // a sales or purchase order: orders are not merged, none
    Voucher,       // the accounts voucher: posted afresh
    VoucherLine,   // a line of the merged voucher
    StockJournal,  // the merged document's stock journal; none when it moves no stock
    StockLine,     // the line's row of that journal
    Posting,       // the merged document's voucher or stock journal, as the link's engine says
    User,          // the source installation's user: unknown (0)
    MergingUser,   // the user who runs the merge
    Unwritten,     // left to the file's default, as every save leaves it
    Constant,      // a constant the program writes, naming no row
    Carried,       // a number of no other company's row (a code of the program's, a constant the
                   // program writes): carried as stored
    Mark,          // the stale-edit mark: made afresh by the file
};

struct Column
{
    const char* table;
    const char* column;
    Names names;
    const char* of = nullptr; // AccountGroup: the account column whose group it is
};

// Every such column of every table of the year file the merge writes.
const QList<Column>& columns();

// The tables of the year file the merge writes rows into.
QStringList tables();

// The table's entry of a column (names compared without case); null when the column is carried as
// stored.
const Column* find(const QString& table, const QString& column);

} // namespace MergeKeys
