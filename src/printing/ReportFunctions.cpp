// Text, date and number functions of report formulas.
#include "ReportFunctions.h"

#include "ReportError.h"
#include "Rounding.h"
#include "mdlTextPrint.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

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

// The date of a text that starts with an ISO date written in full ("2023-06-01"), read without
// the general reader; invalid when it does not.
QDate plainIsoDate(QStringView s)
{
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-')
        return {};
    int parts[3] = {0, 0, 0};
    const int from[3] = {0, 5, 8}, to[3] = {4, 7, 10};
    for (int p = 0; p < 3; ++p)
        for (int i = from[p]; i < to[p]; ++i) {
            const char16_t c = s[i].unicode();
            if (c < u'0' || c > u'9')
                return {};
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    return QDate(parts[0], parts[1], parts[2]);
}

// A date format read once into its parts: the day's, month's and year's numbers, the month's short
// name and the marks between them. A format with anything else (day names, quoted text, a time) is
// left to the general writer.
class DateFormat
{
public:
    explicit DateFormat(const QString& format) : m_format(format)
    {
        for (qsizetype i = 0; i < format.size();) {
            const QChar c = format.at(i);
            qsizetype run = 1;
            while (i + run < format.size() && format.at(i + run) == c)
                ++run;
            Part p = Part::Mark;
            if (c == u'd' && run <= 2)
                p = run == 1 ? Part::Day : Part::Day2;
            else if (c == u'M' && run <= 3)
                p = run == 1 ? Part::Month : (run == 2 ? Part::Month2 : Part::MonthName);
            else if (c == u'y' && (run == 2 || run == 4))
                p = run == 2 ? Part::Year2 : Part::Year4;
            else if (c.isLetter() || c == u'\'')
                return; // not one of the parts above: the general writer writes it
            if (p == Part::Mark)
                for (qsizetype k = 0; k < run; ++k)
                    m_parts.push_back({Part::Mark, c});
            else
                m_parts.push_back({p, c});
            i += run;
        }
        m_read = true;
    }
    const QString& format() const { return m_format; }

    // The documents of a day follow each other: the day's text is written once and shared.
    QString write(const QDate& d)
    {
        if (d != m_lastDate) {
            m_lastText = writeNew(d);
            m_lastDate = d;
        }
        return m_lastText;
    }

private:
    enum class Part : unsigned char { Mark, Day, Day2, Month, Month2, MonthName, Year2, Year4 };

    QString writeNew(const QDate& d) const
    {
        if (!m_read || d.year() < 1000 || d.year() > 9999)
            return d.toString(m_format);
        QString out;
        out.reserve(m_parts.size() + 8);
        const auto two = [&out](int n) {
            out += QChar(u'0' + n / 10);
            out += QChar(u'0' + n % 10);
        };
        for (const auto& [part, mark] : m_parts)
            switch (part) {
            case Part::Mark:
                out += mark;
                break;
            case Part::Day:
                out += QString::number(d.day());
                break;
            case Part::Day2:
                two(d.day());
                break;
            case Part::Month:
                out += QString::number(d.month());
                break;
            case Part::Month2:
                two(d.month());
                break;
            case Part::MonthName:
                out += monthName(d.month());
                break;
            case Part::Year2:
                two(d.year() % 100);
                break;
            case Part::Year4:
                two(d.year() / 100);
                two(d.year() % 100);
                break;
            }
        return out;
    }

    // The month's short name as the general writer writes it.
    static const QString& monthName(int month)
    {
        static const std::array<QString, 12> names = [] {
            std::array<QString, 12> n;
            for (int m = 1; m <= 12; ++m)
                n[static_cast<size_t>(m - 1)] = QDate(2000, m, 1).toString(QStringLiteral("MMM"));
            return n;
        }();
        return names[static_cast<size_t>(month - 1)];
    }

    QString m_format;
    std::vector<std::pair<Part, QChar>> m_parts;
    bool m_read = false;
    QDate m_lastDate;
    QString m_lastText;
};

// A date written in a template's format; the last few formats are kept read (a register writes
// a date on every document).
QString writeDate(const QDate& d, const QString& format)
{
    thread_local std::array<std::optional<DateFormat>, 4> known;
    thread_local size_t next = 0;
    for (auto& f : known)
        if (f && f->format() == format)
            return f->write(d);
    auto& slot = known[next];
    next = (next + 1) % known.size();
    slot.emplace(format);
    return slot->write(d);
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
        if (args[0].kind == Value::Kind::Date)
            return Value::fromText(writeDate(args[0].date, text(1)));
        if (args[0].kind == Value::Kind::Text) {
            const QDate d = plainIsoDate(QStringView(args[0].text).trimmed());
            if (d.isValid())
                return Value::fromText(writeDate(d, text(1)));
        }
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
