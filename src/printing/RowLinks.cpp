// The links of the rows read to the rows of a run: each row's key for a link, the run's rows by
// their key, and the rows of the report the links make.
#include "RowLinks.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Printing {
namespace {

// The key a link compares in memory: numbers by value, texts without case.
QString linkKey(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Null:
        return QStringLiteral("\x01null");
    case Value::Kind::Number:
        return QString::number(v.num, 'g', 15);
    case Value::Kind::Date:
        return v.date.toString(Qt::ISODate);
    case Value::Kind::Bool:
        return v.flag ? QStringLiteral("1") : QStringLiteral("0");
    case Value::Kind::Text: {
        bool ok = false;
        const double d = v.text.trimmed().toDouble(&ok);
        return ok ? QString::number(d, 'g', 15) : v.text.trimmed().toUpper();
    }
    }
    return {};
}

// A row's key for a link: the text of linkKey() of its columns, or the number it spells when that
// text is a whole number (ids, nearly every link), so that most keys are neither formatted nor
// allocated. Two rows' keys are equal exactly when their texts are.
struct LinkKey
{
    bool none = true; // a Null in a column: matches nothing, as in SQL
    bool isNumber = false;
    qint64 number = 0;
    QString text;
};

// A number whose key text is its whole digits: 'g' with 15 digits writes a whole number below
// 10^15 as its digits (minus zero aside).
bool wholeLinkNumber(double d, qint64* out)
{
    if (!(std::abs(d) < 1e15) || d != std::floor(d) || (d == 0 && std::signbit(d)))
        return false;
    *out = static_cast<qint64>(d);
    return true;
}

// The key of `count` values, the i-th given by at(i).
template <typename ValueAt> LinkKey linkKeyOf(qsizetype count, const ValueAt& at)
{
    LinkKey key;
    if (count == 1) {
        const Value v = at(0);
        if (v.isNull())
            return key;
        key.none = false;
        double d = 0;
        bool numeric = v.kind == Value::Kind::Number;
        if (numeric)
            d = v.num;
        else if (v.kind == Value::Kind::Text)
            d = v.text.trimmed().toDouble(&numeric);
        else if (v.kind == Value::Kind::Bool) {
            numeric = true;
            d = v.flag ? 1 : 0;
        }
        if (numeric && wholeLinkNumber(d, &key.number)) {
            key.isNumber = true;
            return key;
        }
        key.text = linkKey(v);
        // A fraction may still be written as whole digits ("12" for 12.000000000000002).
        bool ok = false;
        const qint64 n = key.text.toLongLong(&ok);
        if (ok && QString::number(n) == key.text && std::abs(n) < qint64(1000000000000000)) {
            key.isNumber = true;
            key.number = n;
            key.text.clear();
        }
        return key;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const Value v = at(i);
        if (v.isNull())
            return LinkKey();
        key.text += linkKey(v) + u'\x1f';
    }
    key.none = false;
    return key;
}

// The key of one column of a row kept in a store: a whole number (an id, nearly every link) is taken
// from its cell as it is, without making its value.
LinkKey storedLinkKey(const RowStore& rows, int r, int column)
{
    LinkKey key;
    if (rows.settled()) {
        const std::optional<double> d = rows.cell(r, column).figure();
        if (d && wholeLinkNumber(*d, &key.number)) {
            key.none = false;
            key.isNumber = true;
            return key;
        }
    }
    return linkKeyOf(1, [&](qsizetype) { return rows.at(r, column); });
}

// The rows of a linked table by their key.
class LinkIndex
{
public:
    void add(const LinkKey& key, int row)
    {
        if (key.none)
            return;
        if (key.isNumber)
            m_numbers[key.number] << row;
        else
            m_texts[key.text] << row;
    }
    const QList<int>* find(const LinkKey& key) const
    {
        if (key.none)
            return nullptr;
        if (key.isNumber) {
            const auto it = m_numbers.constFind(key.number);
            return it == m_numbers.constEnd() ? nullptr : &it.value();
        }
        const auto it = m_texts.constFind(key.text);
        return it == m_texts.constEnd() ? nullptr : &it.value();
    }

private:
    QHash<qint64, QList<int>> m_numbers;
    QHash<QString, QList<int>> m_texts;
};

} // namespace

LinkedRuns startRuns(JoinedRows read)
{
    LinkedRuns runs;
    for (int c = 0; c < read.rows.width(); ++c)
        runs.partColumn.emplace_back(0, c);
    if (read.order.empty()) {
        runs.picks.resize(static_cast<size_t>(read.rows.size()));
        for (size_t r = 0; r < runs.picks.size(); ++r)
            runs.picks[r] = static_cast<int>(r);
    } else {
        runs.picks = std::move(read.order);
    }
    runs.parts.push_back(std::move(read.rows));
    return runs;
}

void linkRun(LinkedRuns& runs, JoinedRows read, bool leftJoin, const QList<int>& own,
             const std::vector<RunColumn>& other)
{
    RowStore table = std::move(read.rows);
    // Each key's rows in the order of the run's tables' rows.
    LinkIndex byKey;
    for (int at = 0; at < table.size(); ++at) {
        const int r = read.order.empty() ? at : read.order[static_cast<size_t>(at)];
        byKey.add(own.size() == 1
                      ? storedLinkKey(table, r, own.at(0))
                      : linkKeyOf(own.size(), [&](qsizetype c) { return table.at(r, own.at(c)); }),
                  r);
    }
    // Each row so far with each of its matches (or alone, with none, when left-linked).
    std::vector<RowStore>& parts = runs.parts;
    const size_t was = parts.size();
    std::vector<int> linked;
    linked.reserve(runs.picks.size() / std::max<size_t>(was, 1) * (was + 1));
    for (size_t at = 0; at < runs.picks.size(); at += was) {
        const int* row = runs.picks.data() + at;
        const bool one = other.size() == 1 && row[other.front().first] >= 0;
        const LinkKey key = one ? storedLinkKey(parts[static_cast<size_t>(other.front().first)],
                                                row[other.front().first], other.front().second)
                                : linkKeyOf(static_cast<qsizetype>(other.size()), [&](qsizetype c) {
                                      const auto [part, column] = other[static_cast<size_t>(c)];
                                      const int r = row[part];
                                      return r < 0 ? Value() : parts[static_cast<size_t>(part)].at(r, column);
                                  });
        const QList<int>* matches = byKey.find(key);
        if (!matches && leftJoin) {
            linked.insert(linked.end(), row, row + was);
            linked.push_back(-1);
        }
        for (int m : matches ? *matches : QList<int>()) {
            linked.insert(linked.end(), row, row + was);
            linked.push_back(m);
        }
    }
    runs.picks = std::move(linked);
    for (int c = 0; c < table.width(); ++c)
        runs.partColumn.emplace_back(static_cast<int>(was), c);
    parts.push_back(std::move(table));
}

} // namespace Printing
