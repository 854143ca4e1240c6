// What a laid-out page draws, kept compactly: a year's register is millions of items.
//
// An item is kept as four whole numbers. Its look (left edge, width and height in mm, point size,
// alignment, kind, bold/italic/underline) is one of the few hundred a document repeats, kept once
// in the document's `ItemLooks`; its top is one of the page's tops (the items of a printed row
// share one); its text is a stretch of the page's one buffer of characters, shared with the item
// of the same look before it where the two show the same text. Reading an item gives
// back exactly the values it was added with, bit for bit, so that every device prints it where it
// was laid out.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <bit>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Printing {

// One item as the layout adds it and as its readers get it back.
struct DrawItem
{
    enum class Kind : unsigned char { Text, Line, Box, Image }; // Image: text holds the picture file's path
    QRectF rect;                                                // mm from the paper's top-left corner
    QString text;
    double size = 9; // points
    Qt::Alignment align = Qt::AlignLeft;
    Kind kind = Kind::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The looks of one document's items, each kept once. Only ever added to: the pages that share it
// keep their indices whatever is added after them. The pages sharing one are filled on one thread
// (the layout's); reading them anywhere after that needs no lock.
class ItemLooks
{
public:
    struct Look
    {
        double left = 0;
        double width = 0;
        double height = 0;
        double size = 9;
        Qt::Alignment align = Qt::AlignLeft;
        DrawItem::Kind kind = DrawItem::Kind::Text;
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };

    // The index of the look of `item` (its top and text aside), added when new.
    quint32 index(const DrawItem& item)
    {
        const Key key = keyOf(item);
        if (m_last < m_next.size()) {
            const quint32 next = m_next[m_last];
            if (next < m_keys.size() && m_keys[next] == key)
                return m_last = next;
        }
        return found(key, item);
    }
    const Look& at(quint32 index) const { return m_looks[index]; }

    // Where the text of the look's last item was kept on its page (start, size), so that the next
    // item of the look that shows the same text (a register's date, party or rate, row after row)
    // shares it. Only a hint: a page checks the characters it points at before sharing them.
    std::pair<quint32, quint32> lastText(quint32 index) const { return m_lastText[index]; }
    void setLastText(quint32 index, quint32 at, quint32 size) { m_lastText[index] = {at, size}; }
    qsizetype size() const { return static_cast<qsizetype>(m_looks.size()); }
    qsizetype heldBytes() const;

private:
    // A look's numbers as bits: two looks are one only when every number is the same bit for bit
    // (so 0 and -0 stay apart, as their prints may differ).
    struct Key
    {
        std::array<quint64, 4> numbers{};
        quint32 style = 0;
        bool operator==(const Key& o) const
        {
            return numbers[0] == o.numbers[0] && numbers[1] == o.numbers[1] && numbers[2] == o.numbers[2] &&
                   numbers[3] == o.numbers[3] && style == o.style;
        }
    };
    struct KeyHash
    {
        size_t operator()(const Key& k) const;
    };
    static Key keyOf(const DrawItem& item)
    {
        Key k;
        k.numbers = {std::bit_cast<quint64>(item.rect.left()), std::bit_cast<quint64>(item.rect.width()),
                     std::bit_cast<quint64>(item.rect.height()), std::bit_cast<quint64>(item.size)};
        k.style = (static_cast<quint32>(item.align.toInt()) << 8) | (static_cast<quint32>(item.kind) << 3) |
                  (item.bold ? 4u : 0u) | (item.italic ? 2u : 0u) | (item.underline ? 1u : 0u);
        return k;
    }
    // The index of a look that did not follow the last one as it did before: found in the map or
    // added.
    quint32 found(const Key& key, const DrawItem& item);

    static constexpr quint32 kNone = 0xFFFFFFFFu;
    std::vector<Look> m_looks;
    std::vector<Key> m_keys; // beside m_looks, index for index
    std::unordered_map<Key, quint32, KeyHash> m_index;
    // The layout adds a printed row's items in the same order row after row: the look that
    // followed the last one the time before is tried first, before the map is searched.
    std::vector<quint32> m_next; // beside m_looks: the look added after it last time, or kNone
    std::vector<std::pair<quint32, quint32>> m_lastText; // beside m_looks: see lastText()
    quint32 m_last = kNone;                              // the look of the item added last
};

class ReportPage
{
public:
    ReportPage() = default;
    // A page of a document whose pages keep their looks in one table.
    explicit ReportPage(std::shared_ptr<ItemLooks> looks) : m_looks(std::move(looks)) {}

    void add(const DrawItem& item);
    // Room for this many items and characters of text, made at once.
    void reserve(qsizetype items, qsizetype characters);

    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    qsizetype characters() const { return m_chars.size(); } // kept for the page's texts

    DrawItem at(qsizetype i) const;
    DrawItem::Kind kind(qsizetype i) const { return look(i).kind; }
    QRectF rect(qsizetype i) const;
    QStringView text(qsizetype i) const
    {
        const Stored& s = m_items.at(i);
        return QStringView(m_chars).mid(s.textAt, s.textSize);
    }

    QStringList texts() const; // the texts of the page, top to bottom, left to right

    // The table of looks the page shares with the other pages of its document; null while empty.
    const ItemLooks* looks() const { return m_looks.get(); }

    // What the page's items take in memory (its tops and texts with them, its looks aside).
    qsizetype heldBytes() const;

    // The items one after another, each read as a DrawItem.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DrawItem;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = DrawItem;
        const_iterator() = default;
        const_iterator(const ReportPage* page, qsizetype i) : m_page(page), m_i(i) {}
        DrawItem operator*() const { return m_page->at(m_i); }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_i;
            return was;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }

    private:
        const ReportPage* m_page = nullptr;
        qsizetype m_i = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

private:
    struct Stored
    {
        quint32 look = 0;
        quint32 top = 0; // index into m_tops
        quint32 textAt = 0;
        quint32 textSize = 0;
    };
    const ItemLooks::Look& look(qsizetype i) const { return m_looks->at(m_items.at(i).look); }
    quint32 topIndex(double top);

    QList<Stored> m_items;
    QList<double> m_tops;
    QString m_chars;
    std::shared_ptr<ItemLooks> m_looks;
};

} // namespace Printing
