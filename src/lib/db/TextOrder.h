// The order SQLite's BINARY collation gives texts stored as UTF-8, for rows sorted in memory that
// must come out as an ORDER BY over the stored rows would give them: NULL (a null QString) before
// every text, then texts by their UTF-8 bytes, which is the order of their code points.
#pragma once

#include <QString>

#include <cstring>

namespace db {

// Negative, 0 or positive as a sorts before, with or after b.
inline int binaryCompare(const QString& a, const QString& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    const qsizetype n = qMin(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
    qsizetype i = 0;
    // A shared beginning (names of one kind: "PRODUCT 1204", "PRODUCT 1217") passed four code
    // units at a time.
    for (; i + 4 <= n; i += 4) {
        quint64 wa, wb;
        std::memcpy(&wa, pa + i, sizeof wa);
        std::memcpy(&wb, pb + i, sizeof wb);
        if (wa != wb)
            break;
    }
    for (; i < n; ++i) {
        if (pa[i] == pb[i])
            continue;
        // UTF-16 puts the surrogates (a code point above U+FFFF) below U+E000..U+FFFF; in code
        // point order they come after them.
        const auto rank = [](char16_t c) {
            int r = c;
            if (c >= 0xD800)
                r += c >= 0xE000 ? -0x800 : 0x2000;
            return r;
        };
        return rank(pa[i]) - rank(pb[i]);
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

inline bool binaryLess(const QString& a, const QString& b)
{
    return binaryCompare(a, b) < 0;
}

} // namespace db
