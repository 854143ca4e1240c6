// The header and footer field flags of the entry forms (EntFrmDef, company settings file): per
// company and document kind, 1 shows an optional field and 0 hides it.
#pragma once

#include "DocumentKinds.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace EntryFormFlags {

// A flag column with the editor's check box, in the order they are written.
struct Flag
{
    const char* column;
    const char* check;
    const char* caption;
};
const QList<Flag>& flags(); // 24

// The document kinds the editor offers: "Sales Invoice" 7, "Purchase Voucher" 8,
// "Delivery Challan" 10.
using DocumentKind = DocumentKinds::Kind;
const QList<DocumentKind>& documentKinds();

using Values = QMap<QString, bool>; // by column name; true = shown

// The company's flags of a kind; none when the kind has no row. A missing or empty value reads
// as 0 (hidden).
std::optional<Values> read(const QSqlDatabase& cnSet, int companyId, int docId);

// What the editor shows for a kind without a row: every field shown except the salesman.
Values defaultsWithoutRow();

// Writes the flags of the kind, adding its row (largest EntFrmDefId plus one) when missing; one
// transaction. Only that kind's row is touched.
void save(const QSqlDatabase& cnSet, int companyId, int docId, const Values& values);

} // namespace EntryFormFlags
