// The values of a report: made from a cell, a caller's value or a formula, and printed.
#include "ReportValue.h"

#include "Rounding.h"

#include <cmath>

namespace Printing {

Value Value::number(double d)
{
    Value v;
    v.kind = Kind::Number;
    v.num = d;
    return v;
}

Value Value::fromText(const QString& s)
{
    Value v;
    v.kind = Kind::Text;
    v.text = s;
    return v;
}

Value Value::fromDate(const QDate& d)
{
    if (!d.isValid())
        return {};
    Value v;
    v.kind = Kind::Date;
    v.date = d;
    return v;
}

Value Value::boolean(bool b)
{
    Value v;
    v.kind = Kind::Bool;
    v.flag = b;
    return v;
}

Value Value::fromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::Short:
        return number(v.toDouble());
    case QMetaType::Bool:
        return boolean(v.toBool());
    case QMetaType::QDate:
        return fromDate(v.toDate());
    case QMetaType::QDateTime:
        return fromDate(v.toDateTime().date());
    default:
        return fromText(v.toString());
    }
}

namespace {

QString formatNumber(double d, int decimals)
{
    // Half away from zero by the program's one rule, so a report shows the figure a form shows.
    if (decimals < 0)
        return QString::number(d, 'g', 15);
    const double rounded = Rounding::halfAwayFromZero(d, decimals);
    // A register prints a million figures: those below a thousand million with a few decimals are
    // written from their whole number of the smallest unit, as the general writer would write
    // them (the double is far nearer that number than half of the last decimal).
    constexpr int kFewDecimals = 6;
    if (decimals > kFewDecimals || !(std::abs(rounded) < 1e9))
        return QString::number(rounded, 'f', decimals);
    static constexpr qint64 kScale[kFewDecimals + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const qint64 units = std::llround(rounded * double(kScale[decimals]));
    quint64 rest = static_cast<quint64>(units < 0 ? -units : units);
    char16_t text[32];
    int at = 32;
    for (int i = 0; i < decimals; ++i) {
        text[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
    }
    if (decimals > 0)
        text[--at] = u'.';
    do {
        text[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (units < 0)
        text[--at] = u'-';
    return QString(reinterpret_cast<const QChar*>(text + at), 32 - at);
}

} // namespace

QDate isoDate(const QString& s)
{
    if (s.size() < 10 || s.at(4) != u'-' || s.at(7) != u'-')
        return {};
    return QDate::fromString(s.left(10), Qt::ISODate);
}

bool numericText(const QString& s, double* out)
{
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    if (ok && out)
        *out = d;
    return ok && !s.trimmed().isEmpty();
}

QString Value::toDisplay(int decimals) const
{
    switch (kind) {
    case Kind::Null:
        return {};
    case Kind::Number:
        return formatNumber(num, decimals);
    case Kind::Text:
        return text;
    case Kind::Date:
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    case Kind::Bool:
        return flag ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

double Value::toNumber() const
{
    switch (kind) {
    case Kind::Number:
        return num;
    case Kind::Text: {
        double d = 0;
        return numericText(text, &d) ? d : 0.0;
    }
    case Kind::Bool:
        return flag ? 1 : 0;
    default:
        return 0;
    }
}

} // namespace Printing
