/*
 * Assembles a zip archive field by field, so that tests decide exactly what a workbook holds. The
 * XML helpers make the parts; write() sends out each part behind its own header and meanwhile
 * gathers the directory that closes the file. Readers find the parts through that directory, so
 * its offsets must agree with the bytes already written.
 */
#include "HandMadeWorkbook.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <array>

namespace HandMadeWorkbook {

void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

namespace {

// The checksum that zip uses, taken a byte at a time through a table built on the first call.
// Empty data gives 0, as the start value and the last exclusive-or cancel out; "123456789" gives
// CBF43926.
quint32 handMadeCrc32(const QByteArray& data)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char b : data)
        crc = table[(crc ^ quint8(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

} // namespace

QList<Part> oneSheet(const QByteArray& rows)
{
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    // The names hang together: rId1 in the workbook part is looked up in the rels part, whose
    // target, taken from xl/, is the sheet part. rows goes in as it is, so its texts must be
    // escaped already.
    return {
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook " + ns +
             " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
             "<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         "<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData>" + rows + "</sheetData></worksheet>"},
    };
}

QByteArray row(int number, const QStringList& cells)
{
    QByteArray xml = "<row r=\"" + QByteArray::number(number) + "\">";
    for (const QString& cell : cells) {
        // The first '=' splits, so a text may hold more of them: "A2=x=1" puts x=1 in A2.
        const qsizetype eq = cell.indexOf(u'=');
        const QByteArray ref = cell.left(eq).toUtf8();
        const QString value = cell.mid(eq + 1);
        // A number goes in unescaped, just as given; a text cannot begin with '#'.
        if (value.startsWith(u'#'))
            xml += "<c r=\"" + ref + "\"><v>" + value.mid(1).toUtf8() + "</v></c>";
        else
            xml += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + value.toHtmlEscaped().toUtf8() +
                   "</t></is></c>";
    }
    return xml + "</row>";
}

bool write(const QString& path, const QList<Part>& parts)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray directory;
    quint32 offset = 0;
    for (const Part& part : parts) {
        QByteArray data = part.data;
        if (part.packed) {
            // qCompress gives the length, a zlib header and trailer around the raw deflate stream.
            const QByteArray z = qCompress(part.data, 9);
            // Four bytes of length and two of zlib header go from the front, four of checksum from
            // the end: 30 bytes leave 20.
            data = z.mid(6, z.size() - 10);
        }
        // Taken over the unpacked data for a packed part too, as readers check it after unpacking.
        const quint32 crc = handMadeCrc32(part.data);
        const QByteArray name = part.name.toUtf8();
        QByteArray header;
        put32(header, 0x04034b50);
        put16(header, 20);
        put16(header, 0);
        put16(header, part.packed ? 8 : 0);
        put32(header, 0); // time and date
        put32(header, crc);
        put32(header, quint32(data.size()));
        put32(header, quint32(part.data.size()));
        put16(header, quint16(name.size()));
        put16(header, 0);
        header += name;
        QByteArray entry;
        put32(entry, 0x02014b50);
        put16(entry, 20);
        put16(entry, 20);
        put16(entry, 0);
        put16(entry, part.packed ? 8 : 0);
        put32(entry, 0);
        put32(entry, crc);
        put32(entry, quint32(data.size()));
        put32(entry, quint32(part.data.size()));
        put16(entry, quint16(name.size()));
        put32(entry, 0); // extra and comment lengths
        put32(entry, 0); // disk, internal attributes
        put32(entry, 0); // external attributes
        put32(entry, offset);
        entry += name;
        directory += entry;
        if (file.write(header) != header.size() || file.write(data) != data.size())
            return false;
        // Moved on only after the directory entry has taken the old value. A header is 30 bytes
        // plus the name, so a first part named "[Content_Types].xml" puts the second at 49 plus
        // the first one's stored size.
        offset += quint32(header.size() + data.size());
    }
    QByteArray end;
    put32(end, 0x06054b50);
    put32(end, 0);
    put16(end, quint16(parts.size()));
    put16(end, quint16(parts.size()));
    put32(end, quint32(directory.size()));
    // offset now stands just past the last part, where the directory begins.
    put32(end, offset);
    put16(end, 0);
    return file.write(directory) == directory.size() && file.write(end) == end.size();
}

} // namespace HandMadeWorkbook
