// A page's items kept compactly: the document's table of looks, the page's tops and texts.
#include "PageItems.h"

#include <algorithm>
#include <bit>

namespace Printing {

namespace {

// The last few tops of a page are searched for the one an item shares: a row's items are added
// together, a band's texts and lines at a handful of heights.
constexpr qsizetype kPageTopsSearched = 8;

quint64 pageNumberBits(double v)
{
    return std::bit_cast<quint64>(v);
}

} // namespace

size_t ItemLooks::KeyHash::operator()(const Key& k) const
{
    const quint64 h = (k.numbers[0] * 0x9E3779B97F4A7C15ULL) ^ (k.numbers[1] * 0xC2B2AE3D27D4EB4FULL) ^
                      (k.numbers[2] * 0x165667B19E3779F9ULL) ^ (k.numbers[3] * 0xD6E8FEB86659FD93ULL) ^
                      (quint64(k.style) * 0xFF51AFD7ED558CCDULL);
    // A product's top bits depend on every bit multiplied: round figures, whose low bits are all
    // 0, still spread.
    return static_cast<size_t>(h ^ (h >> 32));
}

quint32 ItemLooks::found(const Key& key, const DrawItem& item)
{
    const auto [at, added] = m_index.try_emplace(key, static_cast<quint32>(m_looks.size()));
    if (added) {
        Look look;
        look.left = item.rect.left();
        look.width = item.rect.width();
        look.height = item.rect.height();
        look.size = item.size;
        look.align = item.align;
        look.kind = item.kind;
        look.bold = item.bold;
        look.italic = item.italic;
        look.underline = item.underline;
        m_looks.push_back(look);
        m_keys.push_back(key);
        m_next.push_back(kNone);
        m_lastText.emplace_back(0, 0);
    }
    if (m_last != kNone)
        m_next[m_last] = at->second;
    m_last = at->second;
    return at->second;
}

qsizetype ItemLooks::heldBytes() const
{
    // The map's nodes each hold a key and an index beside its own links.
    return static_cast<qsizetype>(m_looks.capacity() * sizeof(Look) + m_keys.capacity() * sizeof(Key) +
                                  m_index.size() * (sizeof(Key) + sizeof(quint32) + 2 * sizeof(void*)) +
                                  m_index.bucket_count() * sizeof(void*) +
                                  m_next.capacity() * sizeof(quint32) +
                                  m_lastText.capacity() * sizeof(std::pair<quint32, quint32>));
}

quint32 ReportPage::topIndex(double top)
{
    const quint64 bits = pageNumberBits(top);
    const qsizetype stop = std::max<qsizetype>(0, m_tops.size() - kPageTopsSearched);
    for (qsizetype i = m_tops.size() - 1; i >= stop; --i)
        if (pageNumberBits(m_tops.at(i)) == bits)
            return static_cast<quint32>(i);
    m_tops.append(top);
    return static_cast<quint32>(m_tops.size() - 1);
}

void ReportPage::add(const DrawItem& item)
{
    if (!m_looks)
        m_looks = std::make_shared<ItemLooks>();
    Stored s;
    s.look = m_looks->index(item);
    s.top = topIndex(item.rect.top());
    s.textSize = static_cast<quint32>(item.text.size());
    const auto [lastAt, lastSize] = m_looks->lastText(s.look);
    if (lastSize == s.textSize && qsizetype(lastAt) + lastSize <= m_chars.size() &&
        QStringView(m_chars).mid(lastAt, lastSize) == QStringView(item.text)) {
        s.textAt = lastAt;
    } else {
        s.textAt = static_cast<quint32>(m_chars.size());
        m_chars += item.text;
        m_looks->setLastText(s.look, s.textAt, s.textSize);
    }
    m_items.append(s);
}

void ReportPage::reserve(qsizetype items, qsizetype characters)
{
    m_items.reserve(items);
    m_chars.reserve(characters);
}

QRectF ReportPage::rect(qsizetype i) const
{
    const Stored& s = m_items.at(i);
    const ItemLooks::Look& l = m_looks->at(s.look);
    return QRectF(l.left, m_tops.at(s.top), l.width, l.height);
}

DrawItem ReportPage::at(qsizetype i) const
{
    const Stored& s = m_items.at(i);
    const ItemLooks::Look& l = m_looks->at(s.look);
    DrawItem item;
    item.rect = QRectF(l.left, m_tops.at(s.top), l.width, l.height);
    item.text = QStringView(m_chars).mid(s.textAt, s.textSize).toString();
    item.size = l.size;
    item.align = l.align;
    item.kind = l.kind;
    item.bold = l.bold;
    item.italic = l.italic;
    item.underline = l.underline;
    return item;
}

qsizetype ReportPage::heldBytes() const
{
    return m_items.capacity() * qsizetype(sizeof(Stored)) + m_tops.capacity() * qsizetype(sizeof(double)) +
           m_chars.capacity() * qsizetype(sizeof(QChar));
}

} // namespace Printing
