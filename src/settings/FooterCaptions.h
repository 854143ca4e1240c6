// Captions of the free footer amounts of the entry forms (CapSet of the company settings file, one
// row per company and document kind). FldCap3 and FldCap4 name the amounts labelled "Add Other"
// and "Less Other" by default; FldCap2 is printed by the 8x6 discount bill layout; FldCap5 is kept
// for the operator only. FldCap1 is always empty.
#pragma once

#include "DocumentKinds.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace FooterCaptions {

// At most this many characters, and never an apostrophe.
constexpr int kMaxLength = 15;

// Document kinds the editor offers, in its order: "Sales Invoice" 7, "Sales Invoice 141" 141,
// "Purchase Voucher" 8, "Purchase Voucher 150" 150, "Purchase Return" 12, "Sales Return" 11.
using DocumentKind = DocumentKinds::Kind;
const QList<DocumentKind>& documentKinds();

// The captions the editor's boxes "Field Caption 1 :" to "Field Caption 4 :" hold.
struct Captions
{
    QString fldCap2;
    QString fldCap3;
    QString fldCap4;
    QString fldCap5;
    bool operator==(const Captions&) const = default;
};

// The company's captions of a kind (Null reads as empty); none when the kind has no row. A
// database error propagates as db::DbError.
std::optional<Captions> read(const QSqlDatabase& cnSet, int companyId, int docId);

// The labels of the two free footer amounts of an entry form of the kind. With a row, its FldCap3
// and FldCap4, also when empty; without one, "Add Other" and "Less Other".
struct FooterLabels
{
    QString addOther;
    QString lessOther;
};
FooterLabels footerLabels(const QSqlDatabase& cnSet, int companyId, int docId);

// Whether a caption may be stored: at most 15 characters, no apostrophe.
bool isValidCaption(const QString& caption);

// Writes the captions as given into the company's row of the kind, adding it (largest CapSetId
// plus one) when missing; FldCap1 becomes empty. One transaction. Throws std::invalid_argument,
// with nothing written, when a caption is not valid.
void save(const QSqlDatabase& cnSet, int companyId, int docId, const Captions& captions);

} // namespace FooterCaptions
