// Tokenizer, parser and evaluator of the report formula language.
#include "ReportExpr.h"

#include "ReportError.h"
#include "ReportFunctions.h"
#include "Rounding.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace Printing {

// ---- values --------------------------------------------------------------------------------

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

// An ISO date text ("yyyy-MM-dd", with or without a time) read as a date; invalid otherwise.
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

// Two texts compared without case. Their common beginning (the date and series of a document's key,
// shared by the day's documents) compares equal folded as well, so the folding starts after it.
int compareTextsNoCase(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    qsizetype same = 0;
    while (same < n && pa[same] == pb[same])
        ++same;
    // Two plain ASCII characters that differ folded decide at once (digits and separators of a
    // key, most often): folding is lower-casing A to Z.
    if (same < n && pa[same].unicode() < 0x80 && pb[same].unicode() < 0x80) {
        const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
        const char16_t ca = fold(pa[same].unicode());
        const char16_t cb = fold(pb[same].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // A pair of surrogates is folded as the one character it is.
    if (same > 0 && pa[same - 1].isHighSurrogate())
        --same;
    return QStringView(a).sliced(same).compare(QStringView(b).sliced(same), Qt::CaseInsensitive);
}

} // namespace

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

int compareValues(const Value& a, const Value& b)
{
    using K = Value::Kind;
    if (a.isNull() && b.isNull())
        return 0;
    if (a.isNull() || b.isNull()) {
        const Value& other = a.isNull() ? b : a;
        Value empty;
        switch (other.kind) {
        case K::Number:
            empty = Value::number(0);
            break;
        case K::Bool:
            empty = Value::boolean(false);
            break;
        case K::Date:
            return a.isNull() ? -1 : 1; // no date is before every date
        default:
            empty = Value::fromText(QString());
            break;
        }
        return a.isNull() ? compareValues(empty, b) : compareValues(a, empty);
    }
    if (a.kind == K::Date || b.kind == K::Date) {
        const QDate da = a.kind == K::Date ? a.date : isoDate(a.text);
        const QDate db = b.kind == K::Date ? b.date : isoDate(b.text);
        if (da.isValid() && db.isValid())
            return da < db ? -1 : (da > db ? 1 : 0);
        const QString sa = a.kind == K::Date ? a.date.toString(Qt::ISODate) : a.toDisplay();
        const QString sb = b.kind == K::Date ? b.date.toString(Qt::ISODate) : b.toDisplay();
        return sa.compare(sb, Qt::CaseInsensitive) < 0 ? -1
                                                       : (sa.compare(sb, Qt::CaseInsensitive) > 0 ? 1 : 0);
    }
    if (a.kind == K::Text && b.kind == K::Text) {
        // Two texts compare as texts (numbers kept as text included); sorting compares many, and
        // rows of one group carry the same text, found equal without folding case.
        if (a.text == b.text)
            return 0;
        const int c = compareTextsNoCase(a.text, b.text);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    double na = 0, nb = 0;
    const bool aNum =
        a.kind == K::Number || a.kind == K::Bool || (a.kind == K::Text && numericText(a.text, &na));
    const bool bNum =
        b.kind == K::Number || b.kind == K::Bool || (b.kind == K::Text && numericText(b.text, &nb));
    if (aNum && bNum && (a.kind != K::Text || b.kind != K::Text)) {
        na = a.toNumber();
        nb = b.toNumber();
        // Amounts are compared to a millionth, so sums of REAL values compare as written.
        if (std::abs(na - nb) < 1e-6)
            return 0;
        return na < nb ? -1 : 1;
    }
    const int c = a.toDisplay().compare(b.toDisplay(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace {

enum class RankKind { Texts, Numbers, Dates };

// The one kind compareValues orders these values as (Nulls go with any kind), every `stride`-th
// of `count` from `first`; nothing for a mix, or a date that is not valid (compared as its text).
std::optional<RankKind> rankKindOf(const Value* first, size_t count, size_t stride)
{
    using K = Value::Kind;
    bool texts = false, numbers = false, dates = false;
    for (size_t i = 0; i < count; ++i) {
        const Value& v = first[i * stride];
        texts = texts || v.kind == K::Text;
        numbers = numbers || v.kind == K::Number || v.kind == K::Bool;
        dates = dates || v.kind == K::Date;
        if (v.kind == K::Date && !v.date.isValid())
            return std::nullopt;
    }
    if (int(texts) + int(numbers) + int(dates) > 1)
        return std::nullopt;
    return numbers ? RankKind::Numbers : (dates ? RankKind::Dates : RankKind::Texts);
}

// Whether no two of these figures are closer than compareValues' millionth unless equal: sorted,
// any such pair leaves two neighbours that close.
bool figuresApart(std::vector<double>& d)
{
    for (const double x : d)
        if (!std::isfinite(x))
            return false;
    std::sort(d.begin(), d.end());
    for (size_t i = 1; i < d.size(); ++i)
        if (d[i] != d[i - 1] && std::abs(d[i] - d[i - 1]) < 1e-6)
            return false;
    return true;
}

// Texts all of plain ASCII (a document's key, a code, most names) numbered as orderRanks numbers
// them: folded once (A to Z lower-cased, all that folding does to ASCII) and sorted as bytes, which
// orders them as comparing them without case does, character by character. Nothing when a text
// holds any other character.
std::optional<std::vector<int>> asciiTextRanks(const std::vector<Value>& values)
{
    std::vector<char> bytes;
    std::vector<size_t> ends;
    ends.reserve(values.size());
    for (const Value& v : values) {
        for (const QChar c : v.text) {
            const char16_t u = c.unicode();
            if (u >= 0x80)
                return std::nullopt;
            bytes.push_back(static_cast<char>(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u));
        }
        ends.push_back(bytes.size());
    }
    const auto text = [&](int i) {
        const size_t begin = i == 0 ? 0 : ends[static_cast<size_t>(i) - 1];
        return std::string_view(bytes.data() + begin, ends[static_cast<size_t>(i)] - begin);
    };
    std::vector<int> order(values.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return text(a) < text(b); });
    std::vector<int> ranks(values.size(), 0);
    int rank = 0;
    for (size_t i = 1; i < order.size(); ++i) {
        if (text(order[i - 1]) != text(order[i]))
            ++rank;
        ranks[static_cast<size_t>(order[i])] = rank;
    }
    return ranks;
}

} // namespace

bool valuesOrderable(const Value* first, size_t count, size_t stride, std::vector<double>& scratch)
{
    const std::optional<RankKind> kind = rankKindOf(first, count, stride);
    if (!kind)
        return false;
    if (*kind != RankKind::Numbers)
        return true;
    scratch.clear();
    for (size_t i = 0; i < count; ++i)
        scratch.push_back(first[i * stride].toNumber());
    return figuresApart(scratch);
}

std::optional<std::vector<int>> orderRanks(const std::vector<Value>& values)
{
    const std::optional<RankKind> kind = rankKindOf(values.data(), values.size(), 1);
    if (!kind)
        return std::nullopt;
    const bool texts = *kind == RankKind::Texts;
    const bool numbers = *kind == RankKind::Numbers;
    std::vector<int> order(values.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::vector<int> ranks(values.size(), 0);
    if (numbers) {
        // Two figures closer than compareValues' millionth are equal to it, though a third may
        // tell them apart: such values, and those no order holds for, are compared pair by pair.
        std::vector<double> d(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            d[i] = values[i].toNumber();
            if (!std::isfinite(d[i]))
                return std::nullopt;
        }
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return d[static_cast<size_t>(a)] < d[static_cast<size_t>(b)]; });
        int rank = 0;
        for (size_t i = 1; i < order.size(); ++i) {
            const double prev = d[static_cast<size_t>(order[i - 1])];
            const double cur = d[static_cast<size_t>(order[i])];
            if (cur != prev) {
                if (std::abs(cur - prev) < 1e-6)
                    return std::nullopt;
                ++rank;
            }
            ranks[static_cast<size_t>(order[i])] = rank;
        }
        return ranks;
    }
    if (texts) {
        if (std::optional<std::vector<int>> ascii = asciiTextRanks(values))
            return ascii;
    }
    // Texts compare without case, a Null as an empty text; dates by their day, a Null before every
    // day: compareValues orders these as below.
    const auto less = [&](int a, int b) {
        const Value& va = values[static_cast<size_t>(a)];
        const Value& vb = values[static_cast<size_t>(b)];
        if (texts)
            return compareTextsNoCase(va.text, vb.text) < 0;
        if (va.isNull() || vb.isNull())
            return va.isNull() && !vb.isNull();
        return va.date < vb.date;
    };
    std::sort(order.begin(), order.end(), less);
    int rank = 0;
    for (size_t i = 1; i < order.size(); ++i) {
        if (less(order[i - 1], order[i]))
            ++rank;
        ranks[static_cast<size_t>(order[i])] = rank;
    }
    return ranks;
}

bool equalValues(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return compareValues(a, b) == 0;
}

AggregateCache::State* AggregateCache::find(const void* expr, const void* data, int begin)
{
    const auto it = m_states.find(Key{expr, data});
    return it == m_states.end() || it->second.begin != begin ? nullptr : &it->second;
}

AggregateCache::State& AggregateCache::insert(const void* expr, const void* data, int begin)
{
    State& s = m_states[Key{expr, data}];
    s = State();
    s.begin = begin;
    s.end = begin;
    return s;
}

FormulaFigures::FormulaFigures(const RowSet& data, std::vector<const Expr*> formulas)
    : m_data(&data), m_generation(data.generation()), m_rows(data.size())
{
    for (const Expr* f : formulas)
        if (f &&
            std::none_of(m_columns.begin(), m_columns.end(), [f](const Column& c) { return c.formula == f; }))
            m_columns.push_back(Column{f, {}, {}});
}

bool FormulaFigures::find(int column, int row, Value& out) const
{
    const Column& c = m_columns[static_cast<size_t>(column)];
    if (c.kept.empty())
        return false;
    switch (c.kept[static_cast<size_t>(row)]) {
    case Kept::Number:
        out = Value::number(c.numbers[static_cast<size_t>(row)]);
        return true;
    case Kept::Null:
        out = Value();
        return true;
    default:
        return false;
    }
}

void FormulaFigures::keep(int column, int row, const Value& value)
{
    Column& c = m_columns[static_cast<size_t>(column)];
    if (c.kept.empty()) {
        c.kept.assign(static_cast<size_t>(m_rows), Kept::Not);
        c.numbers.assign(static_cast<size_t>(m_rows), 0.0);
    }
    const auto r = static_cast<size_t>(row);
    if (value.kind == Value::Kind::Number) {
        c.numbers[r] = value.num;
        c.kept[r] = Kept::Number;
    } else {
        c.kept[r] = value.isNull() ? Kept::Null : Kept::Other;
    }
}

// ---- row sets and formulas -------------------------------------------------------------------

void RowSet::addColumn(const QString& table, const QString& field)
{
    const QString key = (table + u'.' + field).toUpper();
    index.insert(key, static_cast<int>(columns.size()));
    columns << key;
    m_read.setWidth(static_cast<int>(columns.size()));
    m_generation = nextGeneration();
}

void RowSet::setRead(RowStore rows, std::vector<int> stored)
{
    Q_ASSERT(stored.empty() ? rows.width() == columns.size() : qsizetype(stored.size()) == columns.size());
    m_read = std::move(rows);
    m_stored = std::move(stored);
    m_generation = nextGeneration();
    m_held = {};
    m_keptRows.clear();
    m_kept = false;
}

void RowSet::setHeld(HeldRows rows)
{
    m_read = RowStore(static_cast<int>(columns.size()));
    m_stored.clear();
    m_held = std::move(rows);
    m_generation = nextGeneration();
    m_keptRows.clear();
    m_kept = false;
}

bool RowSet::sameInEveryRow(int column) const
{
    if (!m_held.put)
        return false;
    const std::vector<int>& same = m_held.sameInEveryRow;
    return std::find(same.begin(), same.end(), column) != same.end();
}

void RowSet::keep(std::vector<int> rows)
{
    m_keptRows = std::move(rows);
    m_kept = true;
    m_generation = nextGeneration();
}

int RowSet::columnOf(const QString& table, const QString& field) const
{
    return index.value((table + u'.' + field).toUpper(), -1);
}

void FormulaTable::setValue(const QString& name, const Value& value)
{
    m_values.insert(name.toUpper(), value);
    m_version = nextVersion();
}

void FormulaTable::setExpression(const QString& name, ExprPtr expr)
{
    m_exprs.insert(name.toUpper(), std::move(expr));
    m_version = nextVersion();
}

bool FormulaTable::contains(const QString& name) const
{
    const QString key = name.toUpper();
    return m_values.contains(key) || m_exprs.contains(key);
}

const Value* FormulaTable::value(const QString& name) const
{
    const auto it = m_values.constFind(name.toUpper());
    return it == m_values.constEnd() ? nullptr : &it.value();
}

ExprPtr FormulaTable::expression(const QString& name) const
{
    return m_exprs.value(name.toUpper());
}

const Value* FormulaTable::valueOfKey(const QString& key) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.constEnd() ? nullptr : &it.value();
}

const Expr* FormulaTable::expressionOfKey(const QString& key) const
{
    const auto it = m_exprs.constFind(key);
    return it == m_exprs.constEnd() ? nullptr : it.value().get();
}

quint64 FormulaTable::nextVersion()
{
    static quint64 last = 0;
    return ++last;
}

quint64 RowSet::nextGeneration()
{
    static quint64 last = 0;
    return ++last;
}

// ---- parsing ---------------------------------------------------------------------------------

namespace {

enum class Tok {
    End,
    Number,
    String,
    Field,
    Formula,
    Param,
    Ident,
    Op,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Comma
};

struct Token
{
    Tok kind = Tok::End;
    QString text;
    double num = 0;
    int pos = 0;
};

class Parser
{
public:
    Parser(const QString& text, const QString& what) : m_text(text), m_what(what) { advance(); }

    std::shared_ptr<Expr> parseAll()
    {
        if (m_tok.kind == Tok::End)
            fail(QStringLiteral("the formula is empty"));
        auto e = parseOr();
        if (m_tok.kind != Tok::End)
            fail(QStringLiteral("unexpected \"%1\"").arg(m_tok.text));
        return e;
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        throw ReportError(QStringLiteral("Error in %1 at character %2: %3.\n%4")
                              .arg(m_what)
                              .arg(m_tok.pos + 1)
                              .arg(why, m_text),
                          ReportError::kFormula);
    }

    void advance()
    {
        const int n = static_cast<int>(m_text.size());
        while (m_pos < n && m_text.at(m_pos).isSpace())
            ++m_pos;
        m_tok = Token{};
        m_tok.pos = m_pos;
        if (m_pos >= n)
            return;
        const QChar c = m_text.at(m_pos);
        if (c.isDigit() || (c == u'.' && m_pos + 1 < n && m_text.at(m_pos + 1).isDigit())) {
            int end = m_pos;
            while (end < n && (m_text.at(end).isDigit() || m_text.at(end) == u'.'))
                ++end;
            bool ok = false;
            m_tok.kind = Tok::Number;
            m_tok.text = m_text.mid(m_pos, end - m_pos);
            m_tok.num = m_tok.text.toDouble(&ok);
            if (!ok)
                fail(QStringLiteral("\"%1\" is not a number").arg(m_tok.text));
            m_pos = end;
            return;
        }
        if (c == u'\'' || c == u'"') {
            QString s;
            int i = m_pos + 1;
            for (;;) {
                if (i >= n)
                    fail(QStringLiteral("a text is not closed"));
                if (m_text.at(i) == c) {
                    if (i + 1 < n && m_text.at(i + 1) == c) {
                        s += c;
                        i += 2;
                        continue;
                    }
                    break;
                }
                s += m_text.at(i++);
            }
            m_tok.kind = Tok::String;
            m_tok.text = s;
            m_pos = i + 1;
            return;
        }
        if (c == u'{') {
            const int close = m_text.indexOf(u'}', m_pos);
            if (close < 0)
                fail(QStringLiteral("a field name is not closed with }"));
            const QString inner = m_text.mid(m_pos + 1, close - m_pos - 1).trimmed();
            if (inner.startsWith(u'@')) {
                m_tok.kind = Tok::Formula;
                m_tok.text = inner.mid(1).trimmed();
                if (m_tok.text.isEmpty())
                    fail(QStringLiteral("a formula name is missing"));
            } else {
                const int dot = inner.indexOf(u'.');
                if (dot <= 0 || dot == inner.size() - 1)
                    fail(QStringLiteral("\"{%1}\" is not a field: write {Table.Field}").arg(inner));
                m_tok.kind = Tok::Field;
                m_tok.text = inner;
            }
            m_pos = close + 1;
            return;
        }
        if (c.isLetter() || c == u'_') {
            int end = m_pos;
            while (end < n && (m_text.at(end).isLetterOrNumber() || m_text.at(end) == u'_'))
                ++end;
            m_tok.kind = Tok::Ident;
            m_tok.text = m_text.mid(m_pos, end - m_pos);
            m_pos = end;
            return;
        }
        static const QStringList twoChar{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
        const QString two = m_text.mid(m_pos, 2);
        if (twoChar.contains(two)) {
            m_tok.kind = Tok::Op;
            m_tok.text = two;
            m_pos += 2;
            return;
        }
        m_pos += 1;
        m_tok.text = QString(c);
        switch (c.unicode()) {
        case '(':
            m_tok.kind = Tok::LParen;
            return;
        case ')':
            m_tok.kind = Tok::RParen;
            return;
        case '[':
            m_tok.kind = Tok::LBracket;
            return;
        case ']':
            m_tok.kind = Tok::RBracket;
            return;
        case ',':
            m_tok.kind = Tok::Comma;
            return;
        case '?':
            m_tok.kind = Tok::Param;
            return;
        case '=':
        case '<':
        case '>':
        case '+':
        case '-':
        case '*':
        case '/':
        case '&':
            m_tok.kind = Tok::Op;
            return;
        default:
            m_pos -= 1;
            fail(QStringLiteral("the character \"%1\" is not understood").arg(c));
        }
    }

    bool isWord(const char* word) const
    {
        return m_tok.kind == Tok::Ident && m_tok.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isOp(const char* op) const { return m_tok.kind == Tok::Op && m_tok.text == QLatin1String(op); }

    // How deep a formula may nest (brackets, signs, "not", function values) and how tall its
    // tree may grow (a chain of a + b + ...): evaluation walks the tree recursively, so a formula
    // beyond these is refused with a message instead of exhausting the stack.
    static constexpr int kMaxNesting = 200;
    static constexpr int kMaxHeight = 2000;

    // Counts one level of nesting while a parse routine runs.
    class NestingLevel
    {
    public:
        explicit NestingLevel(Parser& p) : m_p(p)
        {
            if (++m_p.m_nesting > kMaxNesting)
                m_p.fail(QStringLiteral("the formula nests deeper than %1 levels").arg(kMaxNesting));
        }
        ~NestingLevel() { --m_p.m_nesting; }
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;

    private:
        Parser& m_p;
    };

    std::shared_ptr<Expr> node(Expr::Op op, std::vector<std::shared_ptr<Expr>> args = {})
    {
        auto e = std::make_shared<Expr>();
        e->op = op;
        e->args = std::move(args);
        e->source = m_text;
        measure(*e);
        return e;
    }

    // Records the height of a node whose arguments are complete.
    void measure(const Expr& e)
    {
        int height = 1;
        for (const auto& a : e.args)
            height = std::max(height, m_heights.value(a.get(), 1) + 1);
        if (height > kMaxHeight)
            fail(QStringLiteral("the formula is longer than %1 terms in a row").arg(kMaxHeight));
        m_heights.insert(&e, height);
    }

    void expect(Tok kind, const char* what)
    {
        if (m_tok.kind != kind)
            fail(QStringLiteral("expected %1").arg(QLatin1String(what)));
        advance();
    }

    std::shared_ptr<Expr> parseOr()
    {
        const NestingLevel level(*this);
        auto left = parseAnd();
        while (isWord("or")) {
            advance();
            left = node(Expr::Op::Or, {left, parseAnd()});
        }
        return left;
    }

    std::shared_ptr<Expr> parseAnd()
    {
        auto left = parseNot();
        while (isWord("and")) {
            advance();
            left = node(Expr::Op::And, {left, parseNot()});
        }
        return left;
    }

    std::shared_ptr<Expr> parseNot()
    {
        if (isWord("not")) {
            const NestingLevel level(*this);
            advance();
            return node(Expr::Op::Not, {parseNot()});
        }
        return parseCompare();
    }

    std::shared_ptr<Expr> parseCompare()
    {
        auto left = parseAdd();
        static const QList<QPair<QString, Expr::Op>> ops{
            {QStringLiteral("="), Expr::Op::Eq}, {QStringLiteral("<>"), Expr::Op::Ne},
            {QStringLiteral("<"), Expr::Op::Lt}, {QStringLiteral("<="), Expr::Op::Le},
            {QStringLiteral(">"), Expr::Op::Gt}, {QStringLiteral(">="), Expr::Op::Ge}};
        if (m_tok.kind == Tok::Op) {
            for (const auto& [text, op] : ops) {
                if (m_tok.text == text) {
                    advance();
                    return node(op, {left, parseAdd()});
                }
            }
        }
        if (isWord("in")) {
            advance();
            if (m_tok.kind != Tok::LBracket)
                fail(QStringLiteral("expected [ after in"));
            advance();
            auto list = node(Expr::Op::List);
            if (m_tok.kind != Tok::RBracket) {
                for (;;) {
                    list->args.push_back(parseAdd());
                    if (m_tok.kind == Tok::Comma) {
                        advance();
                        continue;
                    }
                    break;
                }
            }
            expect(Tok::RBracket, "] to close the list");
            measure(*list);
            return node(Expr::Op::In, {left, list});
        }
        return left;
    }

    std::shared_ptr<Expr> parseAdd()
    {
        auto left = parseMul();
        for (;;) {
            if (isOp("+")) {
                advance();
                left = node(Expr::Op::Add, {left, parseMul()});
            } else if (isOp("-")) {
                advance();
                left = node(Expr::Op::Sub, {left, parseMul()});
            } else if (isOp("&")) {
                advance();
                left = node(Expr::Op::Concat, {left, parseMul()});
            } else {
                return left;
            }
        }
    }

    std::shared_ptr<Expr> parseMul()
    {
        auto left = parseUnary();
        for (;;) {
            if (isOp("*")) {
                advance();
                left = node(Expr::Op::Mul, {left, parseUnary()});
            } else if (isOp("/")) {
                advance();
                left = node(Expr::Op::Div, {left, parseUnary()});
            } else {
                return left;
            }
        }
    }

    std::shared_ptr<Expr> parseUnary()
    {
        if (isOp("-")) {
            const NestingLevel level(*this);
            advance();
            return node(Expr::Op::Neg, {parseUnary()});
        }
        return parsePrimary();
    }

    std::shared_ptr<Expr> parsePrimary()
    {
        switch (m_tok.kind) {
        case Tok::Number: {
            auto e = node(Expr::Op::Literal);
            e->literal = Value::number(m_tok.num);
            advance();
            return e;
        }
        case Tok::String: {
            auto e = node(Expr::Op::Literal);
            e->literal = Value::fromText(m_tok.text);
            advance();
            return e;
        }
        case Tok::Field: {
            auto e = node(Expr::Op::Field);
            e->name = m_tok.text;
            advance();
            return e;
        }
        case Tok::Formula: {
            auto e = node(Expr::Op::Formula);
            e->name = m_tok.text;
            e->key = m_tok.text.toUpper();
            advance();
            return e;
        }
        case Tok::Param: {
            auto e = node(Expr::Op::Param);
            e->index = m_params++;
            advance();
            return e;
        }
        case Tok::LParen: {
            advance();
            auto e = parseOr();
            expect(Tok::RParen, ") to close the bracket");
            return e;
        }
        case Tok::Ident:
            return parseWord();
        case Tok::End:
            fail(QStringLiteral("the formula ends too early"));
        default:
            fail(QStringLiteral("unexpected \"%1\"").arg(m_tok.text));
        }
    }

    std::shared_ptr<Expr> parseWord()
    {
        const QString word = m_tok.text;
        const QString upper = word.toUpper();
        if (upper == u"TRUE" || upper == u"FALSE") {
            auto e = node(Expr::Op::Literal);
            e->literal = Value::boolean(upper == u"TRUE");
            advance();
            return e;
        }
        using Fn = Expr::Fn;
        static const QHash<QString, Fn> specials{{QStringLiteral("PAGENUMBER"), Fn::PageNumber},
                                                 {QStringLiteral("RECORDNUMBER"), Fn::RecordNumber},
                                                 {QStringLiteral("PRINTDATE"), Fn::PrintDate},
                                                 {QStringLiteral("TOTALPAGES"), Fn::TotalPages},
                                                 {QStringLiteral("CONTINUED"), Fn::Continued}};
        if (const auto special = specials.constFind(upper); special != specials.constEnd()) {
            auto e = node(Expr::Op::Special);
            e->name = upper;
            e->fn = special.value();
            advance();
            return e;
        }
        struct Known
        {
            Fn fn;
            int least;
            int most;
        };
        static const QHash<QString, Known> functions{{QStringLiteral("DATE"), {Fn::Date, 3, 3}},
                                                     {QStringLiteral("TOTEXT"), {Fn::ToText, 1, 2}},
                                                     {QStringLiteral("TRIM"), {Fn::Trim, 1, 1}},
                                                     {QStringLiteral("UPPERCASE"), {Fn::UpperCase, 1, 1}},
                                                     {QStringLiteral("IIF"), {Fn::IIf, 3, 3}}};
        static const QHash<QString, Known> aggregates{
            {QStringLiteral("SUM"), {Fn::Sum, 1, 1}},
            {QStringLiteral("COUNT"), {Fn::Count, 0, 1}},
            {QStringLiteral("MIN"), {Fn::Min, 1, 1}},
            {QStringLiteral("MAX"), {Fn::Max, 1, 1}},
            {QStringLiteral("AVG"), {Fn::Avg, 1, 1}},
            {QStringLiteral("RUNNINGSUM"), {Fn::RunningSum, 1, 2}},
            {QStringLiteral("RUNNINGCOUNT"), {Fn::RunningCount, 0, 1}}};
        const bool isAgg = aggregates.contains(upper);
        const ReportFunctionInfo* library = reportFunction(upper);
        const bool isFunc = functions.contains(upper) || library;
        if (!isFunc && !isAgg)
            fail(QStringLiteral("\"%1\" is not a known name (fields are written {Table.Field})").arg(word));
        advance();
        if (m_tok.kind != Tok::LParen)
            fail(QStringLiteral("expected ( after %1").arg(word));
        advance();
        auto e = node(isAgg ? Expr::Op::Agg : Expr::Op::Func);
        e->name = upper;
        const Known known =
            isAgg ? aggregates.value(upper)
                  : (library ? Known{Fn::Library, library->least, library->most} : functions.value(upper));
        e->fn = known.fn;
        if (library && !isAgg)
            e->library = library->id;
        if (isAgg)
            ++m_aggregateDepth;
        if (m_tok.kind != Tok::RParen) {
            for (;;) {
                e->args.push_back(parseOr());
                if (m_tok.kind == Tok::Comma) {
                    advance();
                    continue;
                }
                break;
            }
        }
        if (isAgg)
            --m_aggregateDepth;
        measure(*e);
        const int least = known.least;
        const int most = known.most;
        const int count = static_cast<int>(e->args.size());
        if (count < least || count > most)
            fail(QStringLiteral("%1 takes %2 value(s)")
                     .arg(word)
                     .arg(least == most ? QString::number(least)
                                        : QStringLiteral("%1 to %2").arg(least).arg(most)));
        // The group a running total starts again with is a plain number, known before any row.
        if ((known.fn == Fn::RunningSum || known.fn == Fn::RunningCount) && count == least + 1 &&
            (e->args.back()->op != Expr::Op::Literal || e->args.back()->literal.kind != Value::Kind::Number ||
             e->args.back()->literal.num < 0))
            fail(QStringLiteral("the last value of %1 is a group number").arg(word));
        expect(Tok::RParen, ") to close the function");
        return e;
    }

    QString m_text;
    QString m_what;
    int m_pos = 0;
    int m_params = 0;
    int m_aggregateDepth = 0;
    int m_nesting = 0;
    QHash<const Expr*, int> m_heights; // tree height of each node made so far
    Token m_tok;
};

[[noreturn]] void evalFail(const Expr& e, const QString& why)
{
    throw ReportError(QStringLiteral("Error in formula \"%1\": %2.").arg(e.source, why),
                      ReportError::kFormula);
}

bool truth(const Expr& e, const Value& v)
{
    if (v.kind == Value::Kind::Bool)
        return v.flag;
    if (v.isNull())
        return false;
    evalFail(e, QStringLiteral("a condition must be true or false, not \"%1\"").arg(v.toDisplay()));
}

} // namespace

ExprPtr Expr::parse(const QString& text, const QString& what)
{
    Parser p(text, what);
    return p.parseAll();
}

ExprPtr Expr::compile(const QString& text, const Binder& binder, const QString& what)
{
    ExprPtr e = parse(text, what);
    e->bind(binder);
    return e;
}

namespace {

// The column of the rows a field names ("Table.Field"), -1 when they have none such.
int fieldColumn(const RowSet& data, const QString& name)
{
    const int dot = static_cast<int>(name.indexOf(u'.'));
    return data.columnOf(name.left(dot).trimmed(), name.mid(dot + 1).trimmed());
}

} // namespace

void Expr::markColumns(const RowSet& data, std::vector<char>& used) const
{
    if (op == Op::Field) {
        const int column = fieldColumn(data, name);
        if (column >= 0 && static_cast<size_t>(column) < used.size())
            used[static_cast<size_t>(column)] = 1;
    }
    for (const auto& a : args)
        a->markColumns(data, used);
}

void Expr::bind(const Binder& binder) const
{
    switch (op) {
    case Op::Field: {
        index = binder.data ? fieldColumn(*binder.data, name) : -1;
        if (index < 0)
            throw ReportError(QStringLiteral("The field {%1} is not in the report's tables (formula \"%2\").")
                                  .arg(name, source),
                              ReportError::kFormula);
        break;
    }
    case Op::Formula:
        if (!binder.formulas || !binder.formulas->contains(name))
            throw ReportError(
                QStringLiteral("The formula {@%1} is not defined (formula \"%2\").").arg(name, source),
                ReportError::kFormula);
        break;
    case Op::Param:
        if (index >= binder.paramCount)
            throw ReportError(QStringLiteral("The formula \"%1\" needs %2 value(s) but %3 were given.")
                                  .arg(source)
                                  .arg(index + 1)
                                  .arg(binder.paramCount),
                              ReportError::kFormula);
        break;
    default:
        break;
    }
    for (const auto& a : args)
        a->bind(binder);
}

bool Expr::usesAggregate() const
{
    if (op == Op::Agg)
        return true;
    for (const auto& a : args)
        if (a->usesAggregate())
            return true;
    return false;
}

namespace {

bool reportExprSameInEveryRow(const Expr& e, const RowSet& data, const FormulaTable* formulas, int depth)
{
    switch (e.op) {
    case Expr::Op::Field:
        return data.sameInEveryRow(e.index);
    case Expr::Op::Formula: {
        if (!formulas || formulas->value(e.name))
            return true;
        const ExprPtr f = formulas->expression(e.name);
        // A formula that names itself is left to the rows, where it is refused.
        return !f || (depth < 32 && reportExprSameInEveryRow(*f, data, formulas, depth + 1));
    }
    case Expr::Op::Special:
    case Expr::Op::Agg:
        return false;
    default:
        break;
    }
    for (const auto& a : e.args)
        if (!reportExprSameInEveryRow(*a, data, formulas, depth))
            return false;
    return true;
}

} // namespace

bool formulaOfRowOnly(const Expr& formula, const FormulaTable& formulas, int depth);

namespace {

bool reportExprOfRowOnly(const Expr& e, const FormulaTable& formulas, int depth)
{
    switch (e.op) {
    case Expr::Op::Special:
    case Expr::Op::Agg:
    case Expr::Op::Param: // the values of a selection, not of every evaluation
        return false;
    case Expr::Op::Formula: {
        if (formulas.valueOfKey(e.key))
            return true;
        const Expr* f = formulas.expressionOfKey(e.key);
        return f && formulaOfRowOnly(*f, formulas, depth + 1);
    }
    default:
        break;
    }
    for (const auto& a : e.args)
        if (!reportExprOfRowOnly(*a, formulas, depth))
            return false;
    return true;
}

} // namespace

bool formulaOfRowOnly(const Expr& formula, const FormulaTable& formulas, int depth)
{
    if (formula.rowOnly < 0) {
        // A formula that names itself is never kept: it is refused where it is evaluated.
        if (depth > 32)
            return false;
        formula.rowOnly = reportExprOfRowOnly(formula, formulas, depth) ? 1 : 0;
    }
    return formula.rowOnly == 1;
}

namespace {

bool reportExprFromRowColumns(const Expr& e, const FormulaTable& formulas, std::vector<int>& columns,
                              int depth)
{
    // A formula that names itself is left to the rows, where it is refused.
    if (depth > 32)
        return false;
    switch (e.op) {
    case Expr::Op::Special:
    case Expr::Op::Agg:
        return false;
    case Expr::Op::Field:
        if (e.index < 0)
            return false;
        columns.push_back(e.index);
        return true;
    case Expr::Op::Formula: {
        if (formulas.valueOfKey(e.key))
            return true;
        const Expr* f = formulas.expressionOfKey(e.key);
        return f && reportExprFromRowColumns(*f, formulas, columns, depth + 1);
    }
    default:
        break;
    }
    for (const auto& a : e.args)
        if (!reportExprFromRowColumns(*a, formulas, columns, depth))
            return false;
    return true;
}

} // namespace

bool Expr::fromRowColumns(const FormulaTable& formulas, std::vector<int>& columns) const
{
    std::vector<int> found;
    if (!reportExprFromRowColumns(*this, formulas, found, 0))
        return false;
    columns.insert(columns.end(), found.begin(), found.end());
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    return true;
}

bool Expr::sameInEveryRow(const RowSet& data, const FormulaTable* formulas) const
{
    return reportExprSameInEveryRow(*this, data, formulas, 0);
}

bool Expr::test(const EvalContext& cx) const
{
    return truth(*this, eval(cx));
}

Value Expr::eval(const EvalContext& cx) const
{
    switch (op) {
    case Op::Literal:
        return literal;
    case Op::Field:
        if (!cx.data || cx.row < 0 || cx.row >= cx.data->size())
            return {};
        if (index < 0 || index >= static_cast<int>(cx.data->columns.size()))
            evalFail(*this, QStringLiteral("the field {%1} is not bound to the report's rows").arg(name));
        return cx.data->at(cx.row, index);
    case Op::Formula: {
        if (!cx.formulas)
            return {};
        if (foundIn != cx.formulas->version()) {
            foundValue = cx.formulas->valueOfKey(key);
            foundExpr = foundValue ? nullptr : cx.formulas->expressionOfKey(key);
            foundIn = cx.formulas->version();
        }
        if (foundValue)
            return *foundValue;
        const Expr* f = foundExpr;
        if (!f)
            return {};
        if (cx.depth > 32)
            evalFail(*this, QStringLiteral("the formula {@%1} refers to itself").arg(name));
        const bool keeps = cx.data && formulaOfRowOnly(*f, *cx.formulas, 0);
        if (keeps && f->keptRow == cx.row && f->keptGeneration == cx.data->generation())
            return f->kept;
        Value v;
        const int figures = keeps && cx.figures ? cx.figures->columnOf(f, cx.data, cx.row) : -1;
        if (figures >= 0 && cx.figures->find(figures, cx.row, v))
            return v;
        ++cx.depth;
        v = f->eval(cx);
        --cx.depth;
        if (keeps) {
            f->kept = v;
            f->keptRow = cx.row;
            f->keptGeneration = cx.data->generation();
            if (figures >= 0)
                cx.figures->keep(figures, cx.row, v);
        }
        return v;
    }
    case Op::Param:
        if (!cx.params || index >= static_cast<int>(cx.params->size()))
            return {};
        return (*cx.params)[static_cast<size_t>(index)];
    case Op::Special:
        switch (fn) {
        case Fn::PageNumber:
            return Value::number(cx.pageNumber);
        case Fn::RecordNumber:
            return Value::number(cx.recordNumber);
        case Fn::TotalPages:
            return Value::number(cx.totalPages);
        case Fn::Continued:
            return Value::boolean(cx.continued);
        default:
            return Value::fromDate(QDate::currentDate());
        }
    case Op::Neg:
        return Value::number(-args[0]->eval(cx).toNumber());
    case Op::Not:
        return Value::boolean(!truth(*this, args[0]->eval(cx)));
    case Op::And:
        return Value::boolean(truth(*this, args[0]->eval(cx)) && truth(*this, args[1]->eval(cx)));
    case Op::Or:
        return Value::boolean(truth(*this, args[0]->eval(cx)) || truth(*this, args[1]->eval(cx)));
    case Op::Eq:
        return Value::boolean(equalValues(args[0]->eval(cx), args[1]->eval(cx)));
    case Op::Ne:
        return Value::boolean(!equalValues(args[0]->eval(cx), args[1]->eval(cx)));
    case Op::Lt:
        return Value::boolean(compareValues(args[0]->eval(cx), args[1]->eval(cx)) < 0);
    case Op::Le:
        return Value::boolean(compareValues(args[0]->eval(cx), args[1]->eval(cx)) <= 0);
    case Op::Gt:
        return Value::boolean(compareValues(args[0]->eval(cx), args[1]->eval(cx)) > 0);
    case Op::Ge:
        return Value::boolean(compareValues(args[0]->eval(cx), args[1]->eval(cx)) >= 0);
    case Op::In: {
        const Value v = args[0]->eval(cx);
        for (const auto& item : args[1]->args)
            if (equalValues(v, item->eval(cx)))
                return Value::boolean(true);
        return Value::boolean(false);
    }
    case Op::Add: {
        const Value a = args[0]->eval(cx);
        const Value b = args[1]->eval(cx);
        // Two figures add up even when one came as text (a blank or a number kept in a text):
        // only a text that is no figure joins, and `&` is the way to join texts.
        const auto words = [](const Value& v) {
            return v.kind == Value::Kind::Text && !v.text.trimmed().isEmpty() &&
                   !numericText(v.text, nullptr);
        };
        if (words(a) || words(b))
            return Value::fromText(a.toDisplay() + b.toDisplay());
        if (a.kind == Value::Kind::Date && b.kind != Value::Kind::Date)
            return Value::fromDate(a.date.addDays(static_cast<qint64>(b.toNumber())));
        return Value::number(a.toNumber() + b.toNumber());
    }
    case Op::Sub:
        return Value::number(args[0]->eval(cx).toNumber() - args[1]->eval(cx).toNumber());
    case Op::Mul:
        return Value::number(args[0]->eval(cx).toNumber() * args[1]->eval(cx).toNumber());
    case Op::Div: {
        const double d = args[1]->eval(cx).toNumber();
        if (d == 0)
            evalFail(*this, QStringLiteral("division by zero"));
        return Value::number(args[0]->eval(cx).toNumber() / d);
    }
    case Op::Concat: {
        // A chain of joins (a & b & c ...) is made into its text at once, its parts worked out
        // from the left as they are written.
        QVarLengthArray<const Expr*, 16> rights;
        const Expr* leftmost = this;
        while (leftmost->op == Op::Concat) {
            rights.push_back(leftmost->args[1].get());
            leftmost = leftmost->args[0].get();
        }
        QVarLengthArray<QString, 16> parts;
        parts.push_back(leftmost->eval(cx).toDisplay());
        for (qsizetype i = rights.size() - 1; i >= 0; --i)
            parts.push_back(rights[i]->eval(cx).toDisplay());
        qsizetype length = 0;
        for (const QString& p : parts)
            length += p.size();
        QString joined;
        joined.reserve(length);
        for (const QString& p : parts)
            joined += p;
        return Value::fromText(joined);
    }
    case Op::List:
        return {};
    case Op::Func:
        switch (fn) {
        case Fn::Date: {
            const int y = static_cast<int>(args[0]->eval(cx).toNumber());
            const int m = static_cast<int>(args[1]->eval(cx).toNumber());
            const int d = static_cast<int>(args[2]->eval(cx).toNumber());
            const QDate date(y, m, d);
            if (!date.isValid())
                evalFail(*this, QStringLiteral("Date(%1,%2,%3) is not a date").arg(y).arg(m).arg(d));
            return Value::fromDate(date);
        }
        case Fn::ToText: {
            const Value v = args[0]->eval(cx);
            const int decimals = args.size() > 1 ? static_cast<int>(args[1]->eval(cx).toNumber())
                                                 : (v.kind == Value::Kind::Number ? 2 : -1);
            return Value::fromText(v.toDisplay(decimals));
        }
        case Fn::Trim:
            return Value::fromText(args[0]->eval(cx).toDisplay().trimmed());
        case Fn::UpperCase:
            return Value::fromText(args[0]->eval(cx).toDisplay().toUpper());
        case Fn::IIf:
            return truth(*this, args[0]->eval(cx)) ? args[1]->eval(cx) : args[2]->eval(cx);
        default: {
            QVarLengthArray<Value, 4> values;
            for (const auto& a : args)
                values.push_back(a->eval(cx));
            return callReportFunction(library, std::span<const Value>(values.data(), values.size()), source);
        }
        }
    case Op::Agg: {
        const bool running = fn == Fn::RunningSum || fn == Fn::RunningCount;
        int begin = cx.scopeBegin;
        int end = cx.scopeEnd;
        const bool counting = fn == Fn::Count || fn == Fn::RunningCount;
        const int valueArgs = counting ? 0 : 1;
        if (running) {
            begin = 0;
            end = cx.runEnd >= 0 ? cx.runEnd : cx.scopeEnd;
            if (static_cast<int>(args.size()) > valueArgs) {
                const int level = static_cast<int>(args.back()->literal.num);
                if (level > 0) {
                    if (!cx.groupStarts || level >= static_cast<int>(cx.groupStarts->size()))
                        evalFail(*this, QStringLiteral("the report has no group %1").arg(level));
                    begin = std::min((*cx.groupStarts)[static_cast<size_t>(level)], end);
                }
            }
        }
        const Expr* arg = valueArgs ? args[0].get() : (args.empty() || running ? nullptr : args[0].get());
        AggregateCache::State fresh;
        fresh.end = begin;
        AggregateCache::State* st = nullptr;
        if (cx.aggregates) {
            // Subreports have rows of their own: the band tells them apart as well.
            const void* tag = cx.scopeTag ? cx.scopeTag : cx.data;
            st = cx.aggregates->find(this, tag, begin);
            if (!st || st->end > end)
                st = &cx.aggregates->insert(this, tag, begin);
        } else {
            st = &fresh;
        }
        EvalContext inner = cx;
        for (int r = st->end; r < end; ++r) {
            inner.row = r;
            if (!arg) {
                ++st->count;
                continue;
            }
            const Value v = arg->eval(inner);
            if (v.isNull())
                continue;
            ++st->count;
            st->sum += v.toNumber();
            if (!st->hasBest ||
                (fn == Fn::Min ? compareValues(v, st->best) < 0 : compareValues(v, st->best) > 0)) {
                st->best = v;
                st->hasBest = true;
            }
        }
        st->end = std::max(st->end, end);
        if (counting)
            return Value::number(st->count);
        if (fn == Fn::Sum || fn == Fn::RunningSum)
            return Value::number(st->sum);
        if (fn == Fn::Avg)
            return st->count ? Value::number(st->sum / st->count) : Value{};
        return st->hasBest ? st->best : Value{};
    }
    }
    return {};
}

std::shared_ptr<Expr> Expr::clone() const
{
    auto copy = std::make_shared<Expr>(*this);
    for (auto& a : copy->args)
        a = a->clone();
    return copy;
}

} // namespace Printing
