// Text, date and number functions of report formulas.
#include "ReportFunctions.h"

#include "ReportError.h"
#include "Rounding.h"
#include "mdlTextPrint.h"

#include <cmath>

namespace Printing {
namespace {

[[noreturn]] void reportFunctionFail(const QString& source, const QString& why)
{
    throw ReportError(QStringLiteral("Error in formula \"%1\": %2.").arg(source, why), ReportError::kFormula);
}

// A date value, or the date of an ISO text ("2023-06-01", with or without a time); Null when none.
Value reportFunctionDate(const Value& v, const QString& source)
{
    if (v.kind == Value::Kind::Date || v.isNull())
        return v;
    const QString s = v.toDisplay().trimmed();
    if (s.isEmpty())
        return {};
    const QDate d = s.size() >= 10 ? QDate::fromString(s.left(10), Qt::ISODate) : QDate();
    if (!d.isValid())
        reportFunctionFail(source, QStringLiteral("\"%1\" is not a date written yyyy-MM-dd").arg(s));
    return Value::fromDate(d);
}

int reportFunctionInt(const Value& v)
{
    return static_cast<int>(std::lround(v.toNumber()));
}

} // namespace

const ReportFunctionInfo* reportFunction(const QString& upperName)
{
    using F = ReportFunction;
    static const QHash<QString, ReportFunctionInfo> functions{
        {QStringLiteral("DATEVALUE"), {F::DateValue, 1, 1}},
        {QStringLiteral("FORMATDATE"), {F::FormatDate, 2, 2}},
        {QStringLiteral("AMOUNTINWORDS"), {F::AmountInWords, 1, 2}},
        {QStringLiteral("INDIANNUMBER"), {F::IndianNumber, 1, 2}},
        {QStringLiteral("LEFT"), {F::Left, 2, 2}},
        {QStringLiteral("MID"), {F::Mid, 2, 3}},
        {QStringLiteral("RIGHT"), {F::Right, 2, 2}},
        {QStringLiteral("LEN"), {F::Len, 1, 1}},
        {QStringLiteral("LOWERCASE"), {F::LowerCase, 1, 1}},
        {QStringLiteral("ROUND"), {F::Round, 1, 2}},
        {QStringLiteral("ABS"), {F::Abs, 1, 1}}};
    const auto it = functions.constFind(upperName);
    return it == functions.constEnd() ? nullptr : &it.value();
}

QString indianGrouped(double amount, int decimals)
{
    const double rounded = Rounding::halfAwayFromZero(amount, decimals);
    const QString plain = QString::number(std::abs(rounded), 'f', std::max(decimals, 0));
    const qsizetype dot = plain.indexOf(u'.');
    QString whole = dot < 0 ? plain : plain.left(dot);
    const QString fraction = dot < 0 ? QString() : plain.mid(dot);
    // The last three digits, then groups of two: 12,34,567.
    QString grouped = whole.right(3);
    whole.chop(std::min<qsizetype>(3, whole.size()));
    while (!whole.isEmpty()) {
        grouped.prepend(whole.right(2) + u',');
        whole.chop(std::min<qsizetype>(2, whole.size()));
    }
    return (rounded < 0 ? QStringLiteral("-") : QString()) + grouped + fraction;
}

Value callReportFunction(ReportFunction f, std::span<const Value> args, const QString& source)
{
    const auto text = [&](size_t i) { return args[i].toDisplay(); };
    switch (f) {
    case ReportFunction::DateValue:
        return reportFunctionDate(args[0], source);
    case ReportFunction::FormatDate: {
        // A text that is no ISO date is printed as it stands rather than stopping the report.
        const QString plain = args[0].kind == Value::Kind::Text ? args[0].text.trimmed() : QString();
        if (!plain.isEmpty() &&
            !(plain.size() >= 10 && QDate::fromString(plain.left(10), Qt::ISODate).isValid()))
            return Value::fromText(args[0].text);
        const Value d = reportFunctionDate(args[0], source);
        return d.isNull() ? Value::fromText(QString()) : Value::fromText(d.date.toString(text(1)));
    }
    case ReportFunction::AmountInWords: {
        const long mode = args.size() > 1 ? reportFunctionInt(args[1]) : 0;
        return Value::fromText(mdlTextPrint::AmountInWords(args[0].toNumber(), mode));
    }
    case ReportFunction::IndianNumber:
        return Value::fromText(
            indianGrouped(args[0].toNumber(), args.size() > 1 ? reportFunctionInt(args[1]) : 2));
    case ReportFunction::Left:
        return Value::fromText(text(0).left(std::max(0, reportFunctionInt(args[1]))));
    case ReportFunction::Right:
        return Value::fromText(text(0).right(std::max(0, reportFunctionInt(args[1]))));
    case ReportFunction::Mid: {
        // Counted from 1, as the templates write it.
        const int start = std::max(1, reportFunctionInt(args[1]));
        const int length = args.size() > 2 ? std::max(0, reportFunctionInt(args[2])) : -1;
        return Value::fromText(text(0).mid(start - 1, length));
    }
    case ReportFunction::Len:
        return Value::number(static_cast<double>(text(0).size()));
    case ReportFunction::LowerCase:
        return Value::fromText(text(0).toLower());
    case ReportFunction::Round:
        if (args[0].isNull())
            return {};
        return Value::number(
            Rounding::halfAwayFromZero(args[0].toNumber(), args.size() > 1 ? reportFunctionInt(args[1]) : 0));
    case ReportFunction::Abs:
        return args[0].isNull() ? Value() : Value::number(std::abs(args[0].toNumber()));
    }
    return {};
}

} // namespace Printing
