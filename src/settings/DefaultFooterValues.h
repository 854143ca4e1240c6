// Default footer rates of a document kind (DFVSet of the company settings file, one row per
// company and kind): discount, tax (with its kind), additions, deductions and transport, each a
// percentage.
#pragma once

#include "DocumentKinds.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace DefaultFooterValues {

// Tax kinds as TaxType stores them.
enum TaxType : int { Vat = 1, Cst = 2, Lst = 3, Rst = 4 };

struct Choice
{
    const char* text;
    int id;
};
// The editor's document: "Sales Invoice - Prd Nos" 87.
using DocumentKind = DocumentKinds::Kind;
const QList<DocumentKind>& documentKinds();
// "VAT" 1, "CST" 2, "LST" 3, "RST" 4.
const QList<Choice>& taxTypes();

struct Values
{
    double discRate = 0;
    std::optional<int> taxType; // 1 to 4; none when no tax kind is chosen (Null)
    double taxRate = 0;
    double addRate = 0;
    double lessRate = 0;
    double trptRate = 0;
    bool operator==(const Values&) const = default;
};

// The company's values of a kind (Null rates read as 0); none when the kind has no row. A
// database error propagates as db::DbError.
std::optional<Values> read(const QSqlDatabase& cnSet, int companyId, int docId);

// Writes the values into the company's row of the kind, adding it (largest DFVId plus one) when
// missing. One transaction. Throws std::invalid_argument, with nothing written, for a tax type
// other than 1 to 4.
void save(const QSqlDatabase& cnSet, int companyId, int docId, const Values& values);

} // namespace DefaultFooterValues
