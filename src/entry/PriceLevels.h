// The dated rate and discount levels of a product, as every item grid's level lists show them: each
// an entry the operator sees with a hidden twin that holds the stored value in full.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace Entry::PriceLevels {

// One entry of the rate or discount list.
struct Level
{
    QString text;        // what the list shows: "Std: 12.5", or "Std: " alone (rate list style 1)
    qint64 itemData = 0; // the value rounded to a whole number (halves to even)
    QString valueText;   // the hidden twin: the stored value as plain number text ("11.75")
    double value() const { return valueText.toDouble(); }
    // The level the entry stands for: "S" for "Std", else its letter.
    QString letter() const { return text.left(1).toUpper(); }
};

// The rate levels of the product on the date: SalRate "Std", RateA to RateE "A" to "E", each
// above 0, from the company's newest general rate row (RateType "1") dated on or before the date.
// listStyle 0 shows the label and the rate, 1 the label alone, any other value no entries.
// Throws db::DbError.
QList<Level> rateLevels(const QSqlDatabase& cnMaster, int companyId, qint64 prdId, const QDate& date,
                        int listStyle);

// The discount levels likewise: DiscRate "Std", DiscRateA to DiscRateD; always label and value.
QList<Level> discountLevels(const QSqlDatabase& cnMaster, int companyId, qint64 prdId, const QDate& date);

// The value of the level with this letter among the rate levels; 0 when none is above 0.
double levelValue(const QList<Level>& levels, const QString& letter);

} // namespace Entry::PriceLevels
