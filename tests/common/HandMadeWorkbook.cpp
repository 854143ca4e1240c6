#include "HandMadeWorkbook.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <array>

namespace HandMadeWorkbook {

namespace {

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

void handMadePut16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void handMadePut32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QList<Part> oneSheet(const QByteArray& rows)
{
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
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
        const qsizetype eq = cell.indexOf(u'=');
        const QByteArray ref = cell.left(eq).toUtf8();
        const QString value = cell.mid(eq + 1);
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
            data = z.mid(6, z.size() - 10);
        }
        const quint32 crc = handMadeCrc32(part.data);
        const QByteArray name = part.name.toUtf8();
        QByteArray header;
        handMadePut32(header, 0x04034b50);
        handMadePut16(header, 20);
        handMadePut16(header, 0);
        handMadePut16(header, part.packed ? 8 : 0);
        handMadePut32(header, 0); // time and date
        handMadePut32(header, crc);
        handMadePut32(header, quint32(data.size()));
        handMadePut32(header, quint32(part.data.size()));
        handMadePut16(header, quint16(name.size()));
        handMadePut16(header, 0);
        header += name;
        QByteArray entry;
        handMadePut32(entry, 0x02014b50);
        handMadePut16(entry, 20);
        handMadePut16(entry, 20);
        handMadePut16(entry, 0);
        handMadePut16(entry, part.packed ? 8 : 0);
        handMadePut32(entry, 0);
        handMadePut32(entry, crc);
        handMadePut32(entry, quint32(data.size()));
        handMadePut32(entry, quint32(part.data.size()));
        handMadePut16(entry, quint16(name.size()));
        handMadePut32(entry, 0); // extra and comment lengths
        handMadePut32(entry, 0); // disk, internal attributes
        handMadePut32(entry, 0); // external attributes
        handMadePut32(entry, offset);
        entry += name;
        directory += entry;
        if (file.write(header) != header.size() || file.write(data) != data.size())
            return false;
        offset += quint32(header.size() + data.size());
    }
    QByteArray end;
    handMadePut32(end, 0x06054b50);
    handMadePut32(end, 0);
    handMadePut16(end, quint16(parts.size()));
    handMadePut16(end, quint16(parts.size()));
    handMadePut32(end, quint32(directory.size()));
    handMadePut32(end, offset);
    handMadePut16(end, 0);
    return file.write(directory) == directory.size() && file.write(end) == end.size();
}

} // namespace HandMadeWorkbook
