// The compact store of a report's rows: pooled texts, 8-byte cells, blocks of rows, tuples of cells.
#include "RowStore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Printing {

// ---- texts -----------------------------------------------------------------------------------

quint32 TextPool::add(const QString& text)
{
    // Only texts that came in as QString are looked up here. Those added by addUtf8 have a map of
    // their own, so equal numbers mean equal texts, but different numbers do not prove different
    // ones.
    const auto it = m_byText.constFind(text);
    if (it != m_byText.constEnd())
        return it.value();
    const auto at = static_cast<quint32>(m_texts.size());
    m_texts.push_back(text);
    m_byText.insert(text, at);
    return at;
}

quint32 TextPool::addUtf8(std::string_view bytes)
{
    const auto it = m_byUtf8.find(bytes);
    if (it != m_byUtf8.end())
        return it->second;
    // The bytes are kept in chunks that never move, so that the key stays valid.
    constexpr size_t kChunk = 64 * 1024;
    // What is left of the current chunk is given up. A text of 70,000 bytes gets a chunk of just
    // that size and leaves no room, so the next non-empty one opens another.
    if (bytes.size() > m_bytesLeft) {
        m_bytesLeft = std::max(kChunk, bytes.size());
        m_bytes.push_back(std::make_unique<char[]>(m_bytesLeft));
        m_next = m_bytes.back().get();
    }
    char* kept = m_next;
    // On a new pool an empty text opens no chunk and m_next is still null, which memcpy may not be
    // given even for no bytes.
    if (!bytes.empty())
        std::memcpy(kept, bytes.data(), bytes.size());
    m_next += bytes.size();
    m_bytesLeft -= bytes.size();
    const auto at = static_cast<quint32>(m_texts.size());
    m_texts.push_back(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The key views the kept copy, since the caller's bytes need not outlive the call.
    m_byUtf8.emplace(std::string_view(kept, bytes.size()), at);
    return at;
}

// ---- cells -----------------------------------------------------------------------------------

Cell Cell::number(double d)
{
    // Every NaN is the one quiet NaN, so that none reads as a cell of another kind.
    if (std::isnan(d))
        return Cell(0x7FF8000000000000ULL);
    // The bits are kept as they are, so 0.0 and -0.0 are different cells though they compare equal
    // as numbers.
    return Cell(std::bit_cast<quint64>(d));
}

Cell Cell::of(const Value& v, TextPool& texts)
{
    switch (v.kind) {
    case Value::Kind::Null:
        return {};
    case Value::Kind::Number:
        return number(v.num);
    case Value::Kind::Text:
        return text(texts.add(v.text));
    case Value::Kind::Date:
        // A day of the 48 bits below the tag, counted from the middle of their range.
        return Cell(kDate | (static_cast<quint64>(v.date.toJulianDay() + (qint64(1) << 47)) & ~kTagMask));
    case Value::Kind::Bool:
        return Cell(kBool | (v.flag ? 1 : 0));
    }
    return {};
}

Value Cell::value(const TextPool& texts) const
{
    // The tags are NaN patterns that number() never stores, so whatever bears none of them is a
    // double, the infinities and the quiet NaN included.
    switch (m_bits & kTagMask) {
    case kNull:
        return {};
    case kText:
        return Value::fromText(texts.at(static_cast<quint32>(m_bits)));
    case kDate:
        // Takes off the 2^47 that of() added: day 2460000 is held as 140737490815328. The shift
        // keeps days before 0 from reaching into the tag.
        return Value::fromDate(
            QDate::fromJulianDay(static_cast<qint64>(m_bits & ~kTagMask) - (qint64(1) << 47)));
    case kBool:
        return Value::boolean((m_bits & 1) != 0);
    default:
        return Value::number(std::bit_cast<double>(m_bits));
    }
}

// ---- rows ------------------------------------------------------------------------------------

RowStore::RowStore(int width, std::shared_ptr<TextPool> texts)
    : m_texts(texts ? std::move(texts) : std::make_shared<TextPool>()), m_width(width)
{
}

// Rows are found by multiplying with the width, so changing it under stored rows would misplace
// them.
void RowStore::setWidth(int width)
{
    Q_ASSERT(m_rows == 0);
    m_width = width;
}

std::vector<Value> RowStore::row(int r) const
{
    std::vector<Value> out;
    out.reserve(static_cast<size_t>(m_width));
    for (int c = 0; c < m_width; ++c)
        out.push_back(at(r, c));
    return out;
}

// Packs the values of the row last handed out into the Null cells appendCells already reserved for
// it.
void RowStore::settlePending()
{
    if (!m_pending)
        return;
    m_pending = false;
    Cell* out = const_cast<Cell*>(cells(m_rows - 1));
    for (int c = 0; c < m_width; ++c)
        out[c] = Cell::of(m_pendingRow[static_cast<size_t>(c)], *m_texts);
}

Cell* RowStore::appendCells()
{
    // Must come before the count rises: the waiting row is known only as the last one.
    settlePending();
    // Row 1024 opens the second block. Each block reserves its full size at once, so the resize
    // below never moves cells already handed out.
    if (m_rows % kBlockRows == 0) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(static_cast<size_t>(kBlockRows) * static_cast<size_t>(m_width));
    }
    std::vector<Cell>& block = m_blocks.back();
    block.resize(block.size() + static_cast<size_t>(m_width));
    ++m_rows;
    return block.data() + block.size() - static_cast<size_t>(m_width);
}

std::span<Value> RowStore::appendRow()
{
    appendCells();
    // Filled only after appendCells has packed the previous row from this same buffer. A span from
    // an earlier call must therefore not be written to any more.
    m_pendingRow.assign(static_cast<size_t>(m_width), Value());
    m_pending = true;
    return m_pendingRow;
}

void RowStore::appendRow(std::initializer_list<Value> cells)
{
    Cell* out = appendCells();
    std::transform(cells.begin(), cells.begin() + std::min<qsizetype>(qsizetype(cells.size()), m_width), out,
                   [this](const Value& v) { return Cell::of(v, *m_texts); });
}

void RowStore::copyRow(const RowStore& from, int r, Cell* out)
{
    // A text's number means something only in its own pool, so bytes are copied only between
    // stores sharing one. A row still being filled has nothing but Nulls in its block and is read
    // through at() instead.
    if (from.m_texts == m_texts && !(from.m_pending && r == from.m_rows - 1)) {
        std::copy_n(from.cells(r), from.m_width, out);
        return;
    }
    for (int c = 0; c < from.m_width; ++c)
        out[c] = Cell::of(from.at(r, c), *m_texts);
}

void RowStore::copyCells(const RowStore& from, int r, const std::vector<int>& columns, Cell* out)
{
    if (from.m_texts == m_texts && !(from.m_pending && r == from.m_rows - 1)) {
        const Cell* row = from.cells(r);
        for (const int c : columns)
            *out++ = row[c];
        return;
    }
    for (const int c : columns)
        *out++ = Cell::of(from.at(r, c), *m_texts);
}

// ---- tuples of cells --------------------------------------------------------------------------

CellTuples::CellTuples(int width) : m_width(static_cast<size_t>(std::max(width, 0))), m_slots(64, -1) {}

size_t CellTuples::slotOf(const quint64* cells) const
{
    // Each cell mixed through all the bits: a whole number's cell varies in its high bits only.
    quint64 h = 0x9E3779B97F4A7C15ULL;
    for (size_t i = 0; i < m_width; ++i) {
        h ^= cells[i];
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ULL;
        h ^= h >> 33;
    }
    // The mask stands for a remainder, which holds only while the slot count is a power of two:
    // 64, then doubled.
    return static_cast<size_t>(h) & (m_slots.size() - 1);
}

void CellTuples::grow()
{
    m_slots.assign(m_slots.size() * 2, -1);
    // A slot depends on the table's size, so every tuple is placed anew. They are known to differ,
    // so none is compared, and their numbers stay.
    for (int t = 0; t < m_count; ++t) {
        size_t s = slotOf(m_cells.data() + static_cast<size_t>(t) * m_width);
        while (m_slots[s] >= 0)
            s = (s + 1) & (m_slots.size() - 1);
        m_slots[s] = t;
    }
}

int CellTuples::find(const quint64* cells) const
{
    // Steps on from the tuple's own slot, round the end, until a free slot shows it was not met;
    // number() keeps enough of them free for this to end.
    for (size_t s = slotOf(cells); m_slots[s] >= 0; s = (s + 1) & (m_slots.size() - 1)) {
        const int t = m_slots[s];
        if (std::equal(cells, cells + m_width, m_cells.data() + static_cast<size_t>(t) * m_width))
            return t;
    }
    return -1;
}

// With a width of 0 all tuples are equal: the first call gives 0 and so does every later one.
int CellTuples::number(const quint64* cells)
{
    size_t s = slotOf(cells);
    while (m_slots[s] >= 0) {
        const int t = m_slots[s];
        if (std::equal(cells, cells + m_width, m_cells.data() + static_cast<size_t>(t) * m_width))
            return t;
        s = (s + 1) & (m_slots.size() - 1);
    }
    const int t = m_count++;
    m_slots[s] = t;
    // Appended in number order, because tuple t is found at t * m_width. With 64 slots, the 33rd
    // tuple makes the table grow to 128.
    m_cells.insert(m_cells.end(), cells, cells + m_width);
    // At most half the slots are taken, so that a search ends soon.
    if (static_cast<size_t>(m_count) * 2 > m_slots.size())
        grow();
    return t;
}

} // namespace Printing
