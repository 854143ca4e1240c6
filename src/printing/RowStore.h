// The rows a report reads, kept compactly: a cell is 8 bytes whatever its kind, and a text is kept
// once however many cells hold it (a party's name on each of its lines, a date on each of the
// day's). A year's register is hundreds of thousands of rows; kept as Values (48 bytes a cell and
// a text each) it took gigabytes.
#pragma once

#include "ReportValue.h"

#include <QHash>
#include <QString>

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Printing {

// Distinct texts, each kept once, numbered in the order first added.
class TextPool
{
public:
    TextPool() = default;
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    quint32 add(const QString& text);
    // A text given as the UTF-8 bytes a data file stores (read as QString::fromUtf8 reads them):
    // a text met before is found without making a QString.
    quint32 addUtf8(std::string_view bytes);
    const QString& at(quint32 i) const { return m_texts[i]; }

private:
    std::vector<QString> m_texts;
    QHash<QString, quint32> m_byText;
    // Keys point into m_bytes, which never moves what it holds.
    std::unordered_map<std::string_view, quint32> m_byUtf8;
    std::vector<std::unique_ptr<char[]>> m_bytes;
    char* m_next = nullptr;
    size_t m_bytesLeft = 0;
};

// One cell: a number is its double (every NaN kept as the one quiet NaN); the other kinds are
// NaNs of their own with the text's number, the date's day or the flag below them.
class Cell
{
public:
    Cell() = default;
    static Cell number(double d);
    static Cell text(quint32 pooled) { return Cell(kText | pooled); }
    static Cell of(const Value& v, TextPool& texts);
    Value value(const TextPool& texts) const;
    bool isNull() const { return m_bits == kNull; }
    // The number a number's cell holds; nothing for a cell of another kind.
    std::optional<double> figure() const
    {
        const quint64 tag = m_bits & kTagMask;
        if (tag == kNull || tag == kText || tag == kDate || tag == kBool)
            return std::nullopt;
        return std::bit_cast<double>(m_bits);
    }
    // The text a text's cell holds, of the store's texts; null for a cell of another kind.
    const QString* pooledText(const TextPool& texts) const
    {
        return (m_bits & kTagMask) == kText ? &texts.at(static_cast<quint32>(m_bits)) : nullptr;
    }
    // The cell's 8 bytes: two cells of one store's texts with the same bytes hold the same value.
    quint64 bits() const { return m_bits; }

private:
    explicit Cell(quint64 bits) : m_bits(bits) {}
    static constexpr quint64 kTagMask = 0xFFFF000000000000ULL;
    static constexpr quint64 kNull = 0xFFF9000000000000ULL;
    static constexpr quint64 kText = 0xFFFA000000000000ULL;
    static constexpr quint64 kDate = 0xFFFB000000000000ULL;
    static constexpr quint64 kBool = 0xFFFC000000000000ULL;
    quint64 m_bits = kNull;
};

// Rows of cells, `width` a row, kept a row after another in blocks of a fixed number of rows: a
// row is not an allocation of its own, and the store grows without moving what it holds. Stores
// that share their texts (one report's) copy rows between them as they are.
class RowStore
{
public:
    explicit RowStore(int width = 0, std::shared_ptr<TextPool> texts = {});
    int width() const { return m_width; }
    // Only while the store holds no row.
    void setWidth(int width);
    int size() const { return m_rows; }
    const std::shared_ptr<TextPool>& texts() const { return m_texts; }

    Value at(int row, int column) const
    {
        if (m_pending && row == m_rows - 1)
            return m_pendingRow[static_cast<size_t>(column)];
        return cells(row)[column].value(*m_texts);
    }
    // A row's values, made for the caller.
    std::vector<Value> row(int r) const;
    // A cell as kept; only while no row is being filled in place (settled()).
    Cell cell(int row, int column) const { return cells(row)[column]; }
    bool settled() const { return !m_pending; }

    // A row of Nulls added at the end, for the caller to fill in place; it is made compact when
    // the next row is added.
    std::span<Value> appendRow();
    // A row added from its first cells; a short row is padded with Nulls, cells past the width are
    // dropped.
    void appendRow(std::initializer_list<Value> cells);
    // A row of Null cells added at the end, to be filled in place with cells of this store's texts.
    Cell* appendCells();
    // Writes row r of `from` into `out` (from.width() cells), its texts as this store's.
    void copyRow(const RowStore& from, int r, Cell* out);
    // The same for the given columns of row r only, one cell each into `out`.
    void copyCells(const RowStore& from, int r, const std::vector<int>& columns, Cell* out);
    TextPool& pool() { return *m_texts; }

private:
    static constexpr int kBlockRows = 1024;
    const Cell* cells(int r) const
    {
        return m_blocks[static_cast<size_t>(r / kBlockRows)].data() +
               static_cast<size_t>(r % kBlockRows) * static_cast<size_t>(m_width);
    }
    void settlePending();

    std::vector<std::vector<Cell>> m_blocks;
    std::shared_ptr<TextPool> m_texts;
    std::vector<Value> m_pendingRow; // the last row, while appendRow's caller fills it
    bool m_pending = false;
    int m_width = 0;
    int m_rows = 0;
};

// Tuples of a fixed number of cells (a row's cells in the columns a value is worked out from), each
// kept once and numbered in the order first met: rows that hold the same cells there have the
// same value, worked out once. A year's lines hold a few thousand dates and documents.
class CellTuples
{
public:
    explicit CellTuples(int width);
    // The tuple's number: size() before the call when it was not met before.
    int number(const quint64* cells);
    // The tuple's number; -1 when it was not met.
    int find(const quint64* cells) const;
    int size() const { return m_count; }

private:
    size_t slotOf(const quint64* cells) const;
    void grow();

    size_t m_width;
    int m_count = 0;
    std::vector<quint64> m_cells; // tuple after tuple
    std::vector<int> m_slots;     // a power of two of them: -1 free, or a tuple's number
};

} // namespace Printing
