// The order of a report's values: how two values compare, which are equal, and the numbering of
// many values in their order (the ranks rows are sorted on).
#include "ValueOrder.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Printing {
namespace {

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

int compareValues(const Value& a, const Value& b)
{
    using K = Value::Kind;
    if (a.kind == K::Number && b.kind == K::Number) {
        // Two figures, most often: compared to a millionth, as below.
        if (std::abs(a.num - b.num) < 1e-6)
            return 0;
        return a.num < b.num ? -1 : 1;
    }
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

} // namespace Printing
