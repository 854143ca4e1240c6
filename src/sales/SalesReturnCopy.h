// A sales invoice copied into the stand-alone sales return: the invoice named in the return's "Old
// Bill No" box by its prefix and number run together ("A12") brings its customer, its date (as the
// bill's date), its footer charges and its lines, which replace the lines typed. The invoice
// itself is left as it is; nothing limits what is returned to what was invoiced.
#pragma once

#include "VariantProfile.h"

namespace SalesReturnCopy {

// The return's box that names the invoice.
inline constexpr QLatin1StringView kBillBox = QLatin1StringView("TxtBillNo");
inline constexpr QLatin1StringView kCopyQuestion =
    QLatin1StringView("Do you want to copy the contents of the bill?");
inline constexpr QLatin1StringView kOtherParty = QLatin1StringView(
    "This Bill no. is not of selected party. Do you want to copy and change the party name.");

// The invoice (a sales bill, kind 7, of the company and year) a text typed names; 0 when none.
// A cash memo, a deleted bill and another year's bill are not found. Throws db::DbError.
qint64 findInvoice(const QSqlDatabase& cnYear, int companyId, int yearId, const QString& typed);

// What leaving the box with a text brings into the return (profile: the return's own, for its
// columns). Asks whether to copy, and, when the return names another party, whether to change it;
// a No, an invoice without lines or a text of no invoice take nothing, and an invoice saved with
// its tax inside its rates is refused after the first question (Entry::holdsTaxMessage). A line the invoice
// sold at rate 0 takes the party's sale rate on the return's date, or 1 when none is defined. Throws
// db::DbError.
Entry::Profile::SourceTaken taken(const Entry::Profile& profile, const QString& box, const QString& text,
                                  const Entry::ProfileDocument& doc);

} // namespace SalesReturnCopy
