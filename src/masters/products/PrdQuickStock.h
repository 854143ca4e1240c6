// The figures of the quick stock window (FrmPrdStk): one product's closing stock on a date with
// its first unit, its stock levels and location, and the tax and sale rates in force on that date.
// Nothing here writes or knows a widget.
//
// Rates and tax come from the company's general product rows of PrtyWRate (RateType "1",
// DefType "1": every party's rates) dated on or before the date, the latest row that gives each
// figure; a party's own rate never shows as the sale rate.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace PrdQuickStock {

inline constexpr QLatin1StringView kNoProducts =
    QLatin1StringView("No products found in the master to show stock.");
inline constexpr QLatin1StringView kSelectProduct = QLatin1StringView("Please select product to show stock.");
inline constexpr QLatin1StringView kCodeNotFound = QLatin1StringView("Product code not found in the master.");
inline constexpr QLatin1StringView kNameNotFound = QLatin1StringView("Product name not found in the master.");

// True when the company has a product.
bool anyProduct(const QSqlDatabase& masters, int companyId);

// The names of the company's products, trimmed and upper-cased, by name.
QStringList productNames(const QSqlDatabase& masters, int companyId);

// The first product whose code (byCode) or name equals the text, both trimmed and upper-cased;
// 0 when none.
qint64 find(const QSqlDatabase& masters, int companyId, const QString& text, bool byCode);
QString code(const QSqlDatabase& masters, qint64 prdId);
QString name(const QSqlDatabase& masters, qint64 prdId);

// The thirteen captions of Show.
struct Figures
{
    QString stock; // "12.50 NOS": two decimals, a blank and the first unit's short name
    QString maxLevel;
    QString minLevel;
    QString location;
    QString taxType;
    QString taxPercent;
    QString salRate;
    QString mrp;
    QStringList rates{QString(), QString(), QString(), QString(), QString()}; // RateA..RateE
};

// Stock from the year file (the company's opening stock and movement up to and including the date;
// a date before the year gives the opening stock), the rest from the masters file.
Figures show(const QSqlDatabase& masters, const QSqlDatabase& year, int companyId, int yearId, qint64 prdId,
             const QDate& date);

// The tax kind's text: 1 "VAT", 2 "CST", 3 "LST", 4 "RST", 10 "S.T.", 11 "URD"; else empty.
QString taxTypeText(int taxType);

} // namespace PrdQuickStock
