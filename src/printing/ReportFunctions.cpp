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

const QHash<QString, QPair<int, int>>& reportFunctionArity()
{
    static const QHash<QString, QPair<int, int>> arity{{QStringLiteral("DATEVALUE"), {1, 1}},
                                                       {QStringLiteral("FORMATDATE"), {2, 2}},
                                                       {QStringLiteral("AMOUNTINWORDS"), {1, 2}},
                                                       {QStringLiteral("INDIANNUMBER"), {1, 2}},
                                                       {QStringLiteral("LEFT"), {2, 2}},
                                                       {QStringLiteral("MID"), {2, 3}},
                                                       {QStringLiteral("RIGHT"), {2, 2}},
                                                       {QStringLiteral("LEN"), {1, 1}},
                                                       {QStringLiteral("LOWERCASE"), {1, 1}},
                                                       {QStringLiteral("ROUND"), {1, 2}},
                                                       {QStringLiteral("ABS"), {1, 1}}};
    return arity;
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

Value callReportFunction(const QString& name, const std::vector<Value>& args, const QString& source)
{
    const auto text = [&](size_t i) { return args.at(i).toDisplay(); };
    if (name == u"DATEVALUE")
        return reportFunctionDate(args.at(0), source);
    if (name == u"FORMATDATE") {
        // A text that is no ISO date is printed as it stands rather than stopping the report.
        const QString plain = args.at(0).kind == Value::Kind::Text ? args.at(0).text.trimmed() : QString();
        if (!plain.isEmpty() &&
            !(plain.size() >= 10 && QDate::fromString(plain.left(10), Qt::ISODate).isValid()))
            return Value::fromText(args.at(0).text);
        const Value d = reportFunctionDate(args.at(0), source);
        return d.isNull() ? Value::fromText(QString()) : Value::fromText(d.date.toString(text(1)));
    }
    if (name == u"AMOUNTINWORDS") {
        const long mode = args.size() > 1 ? reportFunctionInt(args.at(1)) : 0;
        return Value::fromText(mdlTextPrint::AmountInWords(args.at(0).toNumber(), mode));
    }
    if (name == u"INDIANNUMBER")
        return Value::fromText(
            indianGrouped(args.at(0).toNumber(), args.size() > 1 ? reportFunctionInt(args.at(1)) : 2));
    if (name == u"LEFT")
        return Value::fromText(text(0).left(std::max(0, reportFunctionInt(args.at(1)))));
    if (name == u"RIGHT")
        return Value::fromText(text(0).right(std::max(0, reportFunctionInt(args.at(1)))));
    if (name == u"MID") {
        // Counted from 1, as the templates write it.
        const int start = std::max(1, reportFunctionInt(args.at(1)));
        const int length = args.size() > 2 ? std::max(0, reportFunctionInt(args.at(2))) : -1;
        return Value::fromText(text(0).mid(start - 1, length));
    }
    if (name == u"LEN")
        return Value::number(static_cast<double>(text(0).size()));
    if (name == u"LOWERCASE")
        return Value::fromText(text(0).toLower());
    if (name == u"ROUND") {
        if (args.at(0).isNull())
            return {};
        return Value::number(Rounding::halfAwayFromZero(args.at(0).toNumber(),
                                                        args.size() > 1 ? reportFunctionInt(args.at(1)) : 0));
    }
    if (name == u"ABS")
        return args.at(0).isNull() ? Value() : Value::number(std::abs(args.at(0).toNumber()));
    reportFunctionFail(source, QStringLiteral("%1 is not a function").arg(name));
}

} // namespace Printing
