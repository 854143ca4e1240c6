// A value of a report: a cell of a row read, a formula's result, a caller's value.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace Printing {

// What a formula works with and a row hands over. The rows of a report are not kept as Values but
// in the compact cells of a RowStore (a year's register is hundreds of thousands of rows).
struct Value
{
    enum class Kind : unsigned char { Null, Number, Text, Date, Bool };
    double num = 0;
    QString text;
    QDate date;
    Kind kind = Kind::Null;
    bool flag = false;

    static Value number(double d);
    static Value fromText(const QString& s);
    static Value fromDate(const QDate& d);
    static Value boolean(bool b);
    static Value fromVariant(const QVariant& v);

    bool isNull() const { return kind == Kind::Null; }
    // The value as printed: numbers with the given decimals (-1: as few as needed), dates dd/MM/yyyy.
    QString toDisplay(int decimals = -1) const;
    double toNumber() const;
};

// An ISO date text ("yyyy-MM-dd", with or without a time) read as a date; invalid otherwise.
QDate isoDate(const QString& s);
// Whether the text, trimmed, spells a number: that number into *out (when given).
bool numericText(const QString& s, double* out);

} // namespace Printing
