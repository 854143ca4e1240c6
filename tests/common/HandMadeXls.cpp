#include "HandMadeXls.h"

#include "HandMadeWorkbook.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace HandMadeXls {
namespace {

using HandMadeWorkbook::put16;
using HandMadeWorkbook::put32;

constexpr int kSector = 512;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kFatSector = 0xFFFFFFFD;
// Streams shorter than this live in the compound file's small-sector stream; the workbook is made
// at least this long so that it sits in ordinary sectors.
constexpr int kMiniCutoff = 4096;

void putDouble(QByteArray& out, double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    char b[8];
    qToLittleEndian(bits, b);
    out.append(b, 8);
}

QByteArray record(quint16 type, const QByteArray& data)
{
    QByteArray r;
    put16(r, type);
    put16(r, quint16(data.size()));
    return r + data;
}

QByteArray bof(quint16 kind)
{
    QByteArray d;
    put16(d, 0x0600); // the eighth version of the format
    put16(d, kind);   // 0x0005 the workbook's globals, 0x0010 a worksheet
    put16(d, 0x0DBB);
    put16(d, 0x07CC);
    put32(d, 0);
    put32(d, 0x0006);
    return record(0x0809, d);
}

// The Latin-1 characters of a text, as the format keeps a text it need not widen.
QByteArray narrow(const QString& text)
{
    return text.toLatin1();
}

QByteArray cellHead(const Cell& c)
{
    QByteArray d;
    put16(d, quint16(c.row - 1));
    put16(d, quint16(c.column));
    put16(d, 15); // the default cell format
    return d;
}

QByteArray workbookStream(const QList<Cell>& cells)
{
    QStringList texts;
    QByteArray sheetCells;
    int lastRow = 0;
    int lastColumn = 0;
    for (const Cell& c : cells) {
        lastRow = std::max(lastRow, c.row);
        lastColumn = std::max(lastColumn, c.column);
        QByteArray d = cellHead(c);
        switch (c.kind) {
        case Cell::Kind::Text:
            put32(d, quint32(texts.size()));
            texts << c.text;
            sheetCells += record(0x00FD, d); // a text of the shared table
            break;
        case Cell::Kind::Number:
            putDouble(d, c.number);
            sheetCells += record(0x0203, d);
            break;
        case Cell::Kind::Formatted:
            sheetCells += record(0x0201, d); // blank: a format and no value
            break;
        }
    }
    QByteArray dimensions;
    put32(dimensions, 0);
    put32(dimensions, quint32(lastRow));
    put16(dimensions, 0);
    put16(dimensions, quint16(lastColumn + 1));
    put16(dimensions, 0);
    const QByteArray sheet = bof(0x0010) + record(0x0200, dimensions) + sheetCells + record(0x000A, {});

    QByteArray strings;
    put32(strings, quint32(texts.size()));
    put32(strings, quint32(texts.size()));
    for (const QString& t : std::as_const(texts)) {
        put16(strings, quint16(t.size()));
        strings.append('\0'); // one byte a character
        strings += narrow(t);
    }
    QByteArray codePage;
    put16(codePage, 1252);
    const QByteArray name = narrow(QStringLiteral("Sheet1"));
    // The globals before the sheet's entry, padded where given.
    const auto before = [&](const QByteArray& padding) -> QByteArray {
        return bof(0x0005) + record(0x0042, codePage) + padding;
    };
    const auto after = [&](quint32 sheetOffset) -> QByteArray {
        QByteArray sheetEntry;
        put32(sheetEntry, sheetOffset);
        sheetEntry.append('\0'); // visible
        sheetEntry.append('\0'); // a worksheet
        sheetEntry.append(char(name.size()));
        sheetEntry.append('\0');
        sheetEntry += name;
        return record(0x0085, sheetEntry) + record(0x00FC, strings) + record(0x000A, {});
    };
    QByteArray start = before({});
    const qsizetype rest = after(0).size();
    // A record no reader takes a value from fills the stream out to the ordinary sectors.
    const qsizetype missing = kMiniCutoff - (start.size() + rest + sheet.size());
    if (missing > 0)
        start = before(record(0x00E1, QByteArray(std::max<qsizetype>(0, missing - 4), '\0')));
    const QByteArray head = start + after(quint32(start.size() + rest));
    return head + sheet;
}

QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e;
    for (const QChar ch : name)
        put16(e, ch.unicode());
    put16(e, 0);
    e.append(QByteArray(64 - e.size(), '\0'));
    put16(e, name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
    e.append(char(type));
    e.append(char(1)); // black
    put32(e, kFree);   // no left sibling
    put32(e, kFree);   // no right sibling
    put32(e, child);
    e.append(QByteArray(16 + 4 + 16, '\0')); // class, state, times
    put32(e, start);
    put32(e, size);
    put32(e, 0);
    return e;
}

} // namespace

Cell text(int row, int column, const QString& text)
{
    return Cell{row, column, Cell::Kind::Text, text, 0};
}

Cell number(int row, int column, double number)
{
    return Cell{row, column, Cell::Kind::Number, QString(), number};
}

Cell formatted(int row, int column)
{
    return Cell{row, column, Cell::Kind::Formatted, QString(), 0};
}

bool write(const QString& path, const QList<Cell>& cells)
{
    QByteArray stream = workbookStream(cells);
    const quint32 size = quint32(stream.size());
    stream.append(QByteArray((kSector - stream.size() % kSector) % kSector, '\0'));
    const quint32 sectors = quint32(stream.size() / kSector);
    // Sector 0 the allocation table, 1 the directory, 2 on the workbook.
    QByteArray header = QByteArray::fromHex("D0CF11E0A1B11AE1");
    header.append(QByteArray(16, '\0'));
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    put16(header, 9); // sectors of 512 bytes
    put16(header, 6); // small sectors of 64
    header.append(QByteArray(6, '\0'));
    put32(header, 0); // directory sectors (none counted in this version)
    put32(header, 1); // allocation table sectors
    put32(header, 1); // the directory's first sector
    put32(header, 0); // transactions
    put32(header, kMiniCutoff);
    put32(header, kEndOfChain); // no small-sector table
    put32(header, 0);
    put32(header, kEndOfChain); // no further table of tables
    put32(header, 0);
    put32(header, 0); // the allocation table in sector 0
    while (header.size() < kSector)
        put32(header, kFree);
    QByteArray fat;
    put32(fat, kFatSector);
    put32(fat, kEndOfChain);
    for (quint32 i = 0; i < sectors; ++i)
        put32(fat, i + 1 < sectors ? 3 + i : kEndOfChain);
    while (fat.size() < kSector)
        put32(fat, kFree);
    QByteArray directory = directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0) +
                           directoryEntry(QStringLiteral("Workbook"), 2, kFree, 2, size);
    while (directory.size() < kSector)
        directory += directoryEntry(QString(), 0, kFree, 0, 0);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(header + fat + directory + stream) ==
           header.size() + fat.size() + directory.size() + stream.size();
}

} // namespace HandMadeXls
