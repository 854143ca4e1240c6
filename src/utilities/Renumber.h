// Gives the saved documents or vouchers of one kind and one prefix a new prefix and consecutive
// numbers from a start number, in date order. A document's accounts voucher and stock entry (its
// own links of the documents' module) and the bill-wise rows of each document or voucher take the
// new prefix and number with it. A new prefix that another series already uses merges both series
// by date. The whole run is one transaction on the year's file, rolled back when anything fails.
#pragma once

#include "YearEndFiles.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

namespace Renumber {

enum class Store { Documents, Vouchers };

// A kind the window offers: its caption and the kind codes (DocIdDef.DocType) it stands for.
struct Kind
{
    QString caption;
    Store store;
    QStringList codes;
};

const QList<Kind>& kinds(Store store);

// The document ids of the codes, in the catalogue, lowest first.
QList<int> docIds(const QSqlDatabase& catalogue, const QStringList& codes);

// The distinct prefixes the open year's documents (or vouchers) of those ids carry, an empty
// prefix as "".
QStringList prefixes(const YearEnd::OpenYear& open, Store store, const QList<int>& ids);

struct Request
{
    Store store = Store::Documents;
    QList<int> docIds;
    QString selectedPrefix;
    QString newPrefix; // stored as typed
    QString startText; // the start number as typed
};

inline constexpr QLatin1StringView kNoStart = QLatin1StringView("Enter Number To Start From.");
inline constexpr QLatin1StringView kDone = QLatin1StringView("Vouchers Renumbered.");

struct Result
{
    bool done = false;
    bool noStart = false; // the start number is empty or 0: nothing was tried
    int count = 0;        // documents or vouchers numbered
    QString error;        // why the run was rolled back
};

Result run(const YearEnd::OpenYear& open, const Request& request);

} // namespace Renumber
