// What a ledger build makes once and hands to many rows: the texts many rows share, kept once in
// the run's text table, and the stored dates, each parsed once.
#pragma once

#include "LedgerBuild.h"
#include "RunTexts.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace LedgerBuild {

// Texts many rows share (a voucher's prefix, a narration typed alike on every sale, a cheque
// column left empty), made once per build from their stored UTF-8 and kept once in the run's
// text table: the rows hold its place. Up to kLedgerPooledTexts distinct texts are pooled; past
// that, each further text is kept for its row alone, so a year of narrations all different costs
// no more than before.
class LedgerTextPool
{
public:
    // make(QString stored) gives the row's text from the stored one (trimmed, cut...).
    template <class Make> RunTexts::Id get(RunTexts& texts, std::string_view stored, Make make)
    {
        if (stored.empty()) {
            if (!m_empty)
                m_empty = texts.addOrNull(make(QString()));
            return *m_empty;
        }
        // Rows in date order mostly repeat the text before them: one compare, no hashing.
        if (m_last && stored == m_lastStored)
            return *m_last;
        auto it = m_texts.find(stored);
        if (it != m_texts.end())
            return remember(it->first, it->second);
        const RunTexts::Id id =
            texts.addOrNull(make(QString::fromUtf8(stored.data(), qsizetype(stored.size()))));
        if (m_texts.size() < kLedgerPooledTexts)
            return remember(m_texts.emplace(std::string(stored), id).first->first, id);
        return id;
    }

private:
    static constexpr size_t kLedgerPooledTexts = 4096;
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // The key stays where the map made it (node-based), so the view of it stays valid.
    RunTexts::Id remember(std::string_view key, RunTexts::Id id)
    {
        m_lastStored = key;
        m_last = id;
        return id;
    }

    std::unordered_map<std::string, RunTexts::Id, Hash, std::equal_to<>> m_texts;
    std::optional<RunTexts::Id> m_empty;
    std::string_view m_lastStored;
    std::optional<RunTexts::Id> m_last;
};

// Dates as stored (ISO text, maybe with a time), each parsed once per build: a year has a few
// hundred of them and the rows come mostly in date order.
class LedgerDates
{
public:
    QDate operator()(std::string_view stored)
    {
        const std::string_view day = stored.substr(0, 10);
        if (!m_last.empty() && day == m_last)
            return m_lastDate;
        if (!std::all_of(day.begin(), day.end(), [](char c) { return uchar(c) < 0x80; }))
            return parse(QString::fromUtf8(stored.data(), qsizetype(stored.size())).left(10));
        m_last.assign(day);
        m_lastDate = parse(QString::fromLatin1(day.data(), qsizetype(day.size())));
        return m_lastDate;
    }

private:
    QDate parse(const QString& text)
    {
        auto it = m_dates.constFind(text);
        if (it != m_dates.constEnd())
            return *it;
        const QDate d = QDate::fromString(text, Qt::ISODate);
        m_dates.insert(text, d);
        return d;
    }

    QHash<QString, QDate> m_dates;
    std::string m_last;
    QDate m_lastDate;
};

// The texts of a build's headers and lines, each pool keeping one kind, in the run's text table.
struct LedgerLineTexts
{
    LedgerLineTexts(const Options& o, RunTexts& texts)
        : trimPrefix(o.trimPrefix), narrationWidth(o.narrationWidth), texts(texts)
    {
    }
    bool trimPrefix;
    int narrationWidth;
    RunTexts& texts;
    LedgerTextPool prefixes;
    LedgerTextPool narrations;
    LedgerTextPool cheques;

    RunTexts::Id narration(std::string_view stored)
    {
        return narrations.get(texts, stored,
                              [this](const QString& t) { return t.trimmed().left(narrationWidth); });
    }
    RunTexts::Id cheque(std::string_view stored)
    {
        return cheques.get(texts, stored, [](const QString& t) { return t.left(20); });
    }
    // The voucher number's prefix; the number is put after it when the row is shown.
    RunTexts::Id prefix(std::string_view stored)
    {
        return prefixes.get(texts, stored, [this](const QString& t) { return trimPrefix ? t.trimmed() : t; });
    }
};

} // namespace LedgerBuild
