/*
 * Unpacks a zip archive in memory and reads cell texts and sheet names from its XML. parts() walks
 * the central directory and maps part names to bytes; cells() and sheetNames() parse that map, so
 * one unpacking serves many lookups. Failures raise no error: an unreadable file or a broken
 * header gives an empty map, and a missing part reads as empty XML.
 */
#include "XlsxRead.h"

#include <QFile>
#include <QXmlStreamReader>

#include <zlib.h>

namespace XlsxRead {

namespace {

// Goes from the last byte down, as zip numbers are little-endian: bytes 34 12 give 0x12, then
// 0x1234. The caller keeps at + bytes within the array.
quint32 xlsxReadLe(const QByteArray& b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

QByteArray xlsxReadInflate(const QByteArray& data, qsizetype size)
{
    QByteArray out(size, '\0');
    z_stream z{};
    // Negative window bits mean raw deflate: zip entries carry no zlib header or checksum.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    // One call must finish the stream, so a size too small for the data gives an empty result.
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return r == Z_STREAM_END ? out : QByteArray();
}

} // namespace

QMap<QString, QByteArray> parts(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray zip = f.readAll();
    // The end of central directory record: the last "PK\5\6".
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size())
        return {};
    const int count = int(xlsxReadLe(zip, end + 10, 2));
    qsizetype at = xlsxReadLe(zip, end + 16, 4);
    QMap<QString, QByteArray> out;
    for (int i = 0; i < count; ++i) {
        if (at + 46 > zip.size() || xlsxReadLe(zip, at, 4) != 0x02014b50)
            return {};
        const int method = int(xlsxReadLe(zip, at + 10, 2));
        const qsizetype packed = xlsxReadLe(zip, at + 20, 4);
        const qsizetype size = xlsxReadLe(zip, at + 24, 4);
        const int nameLength = int(xlsxReadLe(zip, at + 28, 2));
        const int extraLength = int(xlsxReadLe(zip, at + 30, 2));
        const int commentLength = int(xlsxReadLe(zip, at + 32, 2));
        const qsizetype local = xlsxReadLe(zip, at + 42, 4);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        at += 46 + nameLength + extraLength + commentLength;
        if (local + 30 > zip.size() || xlsxReadLe(zip, local, 4) != 0x04034b50)
            return {};
        // The name and extra lengths are read again here because the local extra field may differ
        // in length from the central one.
        const qsizetype data = local + 30 + xlsxReadLe(zip, local + 26, 2) + xlsxReadLe(zip, local + 28, 2);
        const QByteArray raw = zip.mid(data, packed);
        out.insert(name, method == 0 ? raw : method == 8 ? xlsxReadInflate(raw, size) : QByteArray());
    }
    return out;
}

QMap<QString, QString> cells(const QMap<QString, QByteArray>& parts, const QString& sheetPart, bool withStyle)
{
    QStringList shared;
    QXmlStreamReader s(parts.value(QStringLiteral("xl/sharedStrings.xml")));
    // Rich text runs are joined into one string per si, so list positions match the indexes cells
    // use.
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QLatin1String("si"))
            shared << s.readElementText(QXmlStreamReader::IncludeChildElements);
    QMap<QString, QString> out;
    QXmlStreamReader x(parts.value(sheetPart));
    QString ref;
    QString type;
    QString style;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        // These values hold until the cell's v arrives; a cell without v gets no entry.
        if (x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            type = x.attributes().value(QLatin1String("t")).toString();
            style = x.attributes().value(QLatin1String("s")).toString();
        } else if (x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            // For type "s" v is an index: 2 takes the third shared string, and one past the end
            // gives empty text.
            QString text = type == QLatin1String("s") ? shared.value(v.toInt()) : v;
            if (withStyle)
                text += u'|' + style;
            out.insert(ref, text);
        }
    }
    return out;
}

QStringList sheetNames(const QMap<QString, QByteArray>& parts)
{
    QStringList names;
    QXmlStreamReader x(parts.value(QStringLiteral("xl/workbook.xml")));
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheet"))
            names << x.attributes().value(QLatin1String("name")).toString();
    return names;
}

} // namespace XlsxRead
