// The columns of a merged document's header (SP) and lines (SPDet) that name another row, or that
// the merge writes afresh, and what each becomes in the open year: the one table by which the merge
// writes them. Every column the table does not name is carried as the source stores it (NULL
// stays NULL).
#pragma once

#include <QList>
#include <QString>

namespace MergeKeys {

// What a column names and how the merged row gets it.
enum class Names {
    OwnKey,        // the row's own key: the open year's next
    Header,        // a line's document: the merged header
    Serial,        // a line's number: the lines numbered afresh in order
    Company,       // the open company
    Year,          // the open year
    Status,        // the company address printed: the open company's
    Kind,          // the document kind, one catalogue for every installation: as stored
    Account,       // an account, translated by name (added when missing)
    Consignee,     // the party named on the document: an account; none on a quotation
    AccountGroup,  // the open company's group of the translated account of the column `of`
    Product,       // a product, translated by name (added when missing)
    Unit,          // a unit, translated by name
    PackingMethod, // a packing method, found by name; none when the open company has no namesake
    Document,      // another document of the source year (a challan, its bill, an attached return,
                   // the challan a line came from): its merged counterpart; none when not merged
    Order,         // a sales or purchase order: orders are not merged, none
    Voucher,       // the accounts voucher: posted afresh
    User,          // the source installation's user: unknown (0)
    Mark,          // the stale-edit mark: made afresh by the file
};

struct Column
{
    const char* table;
    const char* column;
    Names names;
    const char* of = nullptr; // AccountGroup: the account column whose group it is
};

// Every such column of SP and SPDet.
const QList<Column>& columns();

// The table's entry of a column (names compared without case); null when the column is carried as
// stored.
const Column* find(const QString& table, const QString& column);

} // namespace MergeKeys
