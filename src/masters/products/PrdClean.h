// The product clean-up (frmPrdClean): the company's products that no year of the company uses,
// and their deletion with a log row each (PrdDel).
//
// A product is in use when any table of any of the company's year files names it in a column
// PrdId or ending in it (opening stock, stock lines, counted stock, batches, document and order
// lines, the excise rows' ExPrdId, ...).
// A year file that cannot be read lists nothing, since no product's use can then be ruled out.
// Deleting is one transaction on the masters file: the products are checked again inside it,
// then each one's master rows go (its rates, extra-field values, sources and code ranges, and the
// name-part rows that no other product uses) and its PrdDel row is written.
#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

namespace PrdClean {

inline constexpr QLatin1StringView kSelect = QLatin1StringView("Please select the Product");
inline constexpr QLatin1StringView kAsk = QLatin1StringView("Do you want to delete selected Products");
inline constexpr QLatin1StringView kDone = QLatin1StringView("Deleted all selected products");

struct Used
{
    QSet<qint64> ids;
    QString missingFile; // a year file that could not be read; empty when all were
};

// The products named by the company's year files (cnSys lists them, dataFolder holds them).
Used usedProducts(const QSqlDatabase& cnSys, const QString& dataFolder, int companyId);

struct Product
{
    qint64 id = 0;
    QString name;
};

// The company's products that no year uses, by name.
QList<Product> unused(const QSqlDatabase& masters, int companyId, const QSet<qint64>& used);

struct Outcome
{
    int deleted = 0;
    QList<qint64> nowUsed; // ticked products a year uses by now: kept
    QString missingFile;   // nothing deleted: a year file could not be read
};

// Deletes the products (in order) with their log rows, stamped at `at`, in one transaction;
// a product used by now is kept. A database error propagates with nothing deleted.
Outcome remove(const QSqlDatabase& masters, const QSqlDatabase& cnSys, const QString& dataFolder,
               int companyId, const QList<qint64>& ids, const QDateTime& at);

} // namespace PrdClean
