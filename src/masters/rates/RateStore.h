// The dated rate sets of one item of the product tree: what the product rate form shows, saves and
// deletes. One date of one item is a set: its general row (RateType "1") and one row per party
// line (RateType "2") of PrtyWRate. An item is a product, a product sub group or a product main
// group (DefType "1", "2", "3"); the same id under another kind is another item, and nothing here
// touches it.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>

namespace RateStore {

enum ItemKind { Product = 1, SubGroup = 2, MainGroup = 3 };

// "Product" 1, "Sub group" 2, "Group" 3; any other text gives `current`.
int KindFromLabel(const QString& label, int current);
QString KindLabel(int kind);

// The tax kinds of a general row, in the order a form lists them: "VAT" 1, "CST" 2, "LST" 3,
// "RST" 4, "URD" 11, "S.T." 10 and "None" 0 (a row without a tax kind).
struct TaxKind
{
    QString text;
    int code;
};
QList<TaxKind> TaxKinds();

// The values of the general row of a set.
struct GeneralValues
{
    double purRate = 0, salRate = 0, mrp = 0;
    int taxType = 0;
    double taxRate = 0, discRate = 0;
    std::array<double, 5> levelRates{};     // RateA .. RateE
    std::array<double, 4> levelDiscounts{}; // DiscRateA .. DiscRateD
    double hamali = 0;                      // ExRate
    double marketFee = 0;                   // EduRate
    double pota = 0;                        // Col1Val
};

// One party line of a set. code and name are read from ActMst when a set is loaded (empty when the
// account no longer exists); saving uses only actId and the values.
struct PartyLine
{
    qint64 actId = 0;
    QString code, name;
    double purRate = 0, salRate = 0, discRate = 0, marketFee = 0, pota = 0, hamali = 0;
};

struct RateSet
{
    bool hasGeneral = false;
    GeneralValues general;
    QList<PartyLine> parties;
};

// True when the item has any row dated that day.
bool HasRows(const QSqlDatabase& cn, int companyId, qint64 itemId, int kind, const QDate& date);
// The set of the day (general values all 0 when it has no general row).
RateSet LoadSet(const QSqlDatabase& cn, int companyId, qint64 itemId, int kind, const QDate& date);
// Name of the item: PrdName, PrdGrpName or PrdGrpMnName; empty when there is none.
QString ItemName(const QSqlDatabase& cn, qint64 itemId, int kind);
// The days on which the item has rows, earliest first, each once.
QList<QDate> RateDates(const QSqlDatabase& cn, int companyId, qint64 itemId, int kind);

// Replaces the item's set of the day by `set` (the general row, then one row per party line with
// an account, in order, each with a fresh key) in one transaction: a failure leaves the stored set
// as it was. A date outside yearFrom..yearTo is refused with "Out of financial year" and nothing is
// written; false then. A database error is reported by the caller's handler (db::DbError).
bool SaveSet(const QSqlDatabase& cn, int companyId, qint64 itemId, int kind, const QDate& date,
             const RateSet& set, const QDate& yearFrom, const QDate& yearTo);
inline constexpr QLatin1StringView kOutOfYear = QLatin1StringView("Out of financial year");
// Removes the item's rows of the day in one transaction; returns how many.
int DeleteSet(const QSqlDatabase& cn, int companyId, qint64 itemId, int kind, const QDate& date);

// Party look-ups of the rate form's grid (company's accounts): the id for a user code or a name,
// compared trimmed and without regard to case; 0 when none.
qint64 PartyIdByCode(const QSqlDatabase& cn, int companyId, const QString& code);
qint64 PartyIdByName(const QSqlDatabase& cn, int companyId, const QString& name);

} // namespace RateStore
