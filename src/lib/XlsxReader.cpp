#include "XlsxReader.h"

#include "LoadedLibrary.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <unzip.h>

namespace XlsxReader {

namespace {

// The archive's calls, from its library loaded on the first .xlsx read.
struct MinizipCalls
{
    decltype(&::unzOpen) open = nullptr;
    decltype(&::unzClose) close = nullptr;
    decltype(&::unzLocateFile) locateFile = nullptr;
    decltype(&::unzOpenCurrentFile) openCurrentFile = nullptr;
    decltype(&::unzGetCurrentFileInfo64) currentFileInfo = nullptr;
    decltype(&::unzReadCurrentFile) readCurrentFile = nullptr;
    decltype(&::unzCloseCurrentFile) closeCurrentFile = nullptr;
};

MinizipCalls loadMinizipCalls()
{
    QLibrary* lib = LoadedLibrary::load(ZENTAVO_MINIZIP_LIBRARY);
    MinizipCalls c;
    using LoadedLibrary::resolve;
    const bool all = resolve(lib, c.open, "unzOpen") && resolve(lib, c.close, "unzClose") &&
                     resolve(lib, c.locateFile, "unzLocateFile") &&
                     resolve(lib, c.openCurrentFile, "unzOpenCurrentFile") &&
                     resolve(lib, c.currentFileInfo, "unzGetCurrentFileInfo64") &&
                     resolve(lib, c.readCurrentFile, "unzReadCurrentFile") &&
                     resolve(lib, c.closeCurrentFile, "unzCloseCurrentFile");
    return all ? c : MinizipCalls{};
}

// The calls; nullptr when the archive library is not installed.
const MinizipCalls* minizipCalls()
{
    static const MinizipCalls calls = loadMinizipCalls();
    return calls.open ? &calls : nullptr;
}

// Closes the archive however reading ends.
struct XlsxArchive
{
    unzFile handle = nullptr;
    ~XlsxArchive()
    {
        if (handle)
            minizipCalls()->close(handle);
    }
};

// What one part may unpack to: a workbook's parts are text that packs well, but not this well;
// past either bound the archive is refused before it takes the memory and the minutes it asks.
constexpr qint64 kPartLimit = qint64(64) * 1024 * 1024;
constexpr qint64 kPartRatio = 100; // times the part's packed size

// The bytes of one part of the archive; false when it is missing or unreadable, and when it
// unpacks past its bounds, with the reason in `tooLarge` (when given), read no further.
bool xlsxPart(unzFile zip, const QString& name, QByteArray* out, QString* tooLarge = nullptr)
{
    const MinizipCalls* unz = minizipCalls();
    if (unz->locateFile(zip, name.toUtf8().constData(), 0) != UNZ_OK)
        return false;
    unz_file_info64 info{};
    if (unz->currentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // The sizes the archive states, and then the bytes it gives, which may be more than it said.
    const qint64 packed = qint64(qMin<ZPOS64_T>(info.compressed_size, ZPOS64_T(kPartLimit)));
    const qint64 bound = qMin(kPartLimit, qMax<qint64>(packed, 1) * kPartRatio);
    const auto refuse = [&name, tooLarge](qint64 size) {
        if (tooLarge)
            *tooLarge = size > kPartLimit
                            ? QStringLiteral("its part '%1' unpacks to more than 64 MB").arg(name)
                            : QStringLiteral("its part '%1' unpacks to more than 100 times its packed size")
                                  .arg(name);
        return false;
    };
    if (info.uncompressed_size > ZPOS64_T(bound))
        return refuse(qint64(qMin<ZPOS64_T>(info.uncompressed_size, ZPOS64_T(kPartLimit) + 1)));
    if (unz->openCurrentFile(zip) != UNZ_OK)
        return false;
    out->clear();
    char buffer[65536];
    int read = 0;
    while ((read = unz->readCurrentFile(zip, buffer, sizeof buffer)) > 0) {
        const qint64 size = out->size() + read;
        if (size > bound) {
            unz->closeCurrentFile(zip);
            out->clear();
            return refuse(size);
        }
        out->append(buffer, read);
    }
    const bool ok = read == 0;
    unz->closeCurrentFile(zip);
    return ok;
}

// The archive of the file; a null handle when it is no zip or the archive library is missing.
unzFile xlsxOpen(const QString& path)
{
    const MinizipCalls* unz = minizipCalls();
    return unz ? unz->open(QFile::encodeName(path).constData()) : nullptr;
}

// The path of the first worksheet: the first <sheet> of the workbook, through its relationship;
// its name in sheetName, when given.
QString xlsxFirstSheetPath(unzFile zip, QString* tooLarge = nullptr, QString* sheetName = nullptr)
{
    QByteArray workbook;
    QByteArray rels;
    if (!xlsxPart(zip, QStringLiteral("xl/workbook.xml"), &workbook, tooLarge) ||
        !xlsxPart(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), &rels, tooLarge))
        return QString();
    QString relId;
    QXmlStreamReader w(workbook);
    while (!w.atEnd() && relId.isEmpty()) {
        if (w.readNext() == QXmlStreamReader::StartElement && w.name() == QLatin1String("sheet")) {
            for (const QXmlStreamAttribute& a : w.attributes()) {
                if (a.name() == QLatin1String("id"))
                    relId = a.value().toString();
                else if (a.name() == QLatin1String("name") && sheetName)
                    *sheetName = a.value().toString();
            }
        }
    }
    QXmlStreamReader r(rels);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("Relationship") &&
            r.attributes().value(QLatin1String("Id")) == relId) {
            const QString target = r.attributes().value(QLatin1String("Target")).toString();
            return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        }
    }
    return QString();
}

constexpr QLatin1StringView kSharedStringsPart = QLatin1StringView("xl/sharedStrings.xml");

// The shared strings, each the text of its runs; malformed (when given) set when the part is there
// but is no well-formed XML, whose texts could not be told apart.
QStringList xlsxSharedStrings(unzFile zip, QString* tooLarge = nullptr, bool* malformed = nullptr)
{
    QByteArray data;
    QStringList strings;
    if (!xlsxPart(zip, kSharedStringsPart, &data, tooLarge))
        return strings;
    QXmlStreamReader x(data);
    QString current;
    while (!x.atEnd()) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::StartElement && x.name() == QLatin1String("si"))
            current.clear();
        else if (token == QXmlStreamReader::StartElement && x.name() == QLatin1String("t"))
            current += x.readElementText();
        else if (token == QXmlStreamReader::EndElement && x.name() == QLatin1String("si"))
            strings << current;
    }
    if (x.hasError() && malformed)
        *malformed = true;
    return strings;
}

// The shared string a cell's value names: a whole number from 0 to the last of the count strings;
// -1 for any other value (not a number, a fraction, negative, past the list).
qsizetype xlsxSharedIndex(const QString& value, qsizetype count)
{
    bool ok = false;
    const qlonglong index = value.trimmed().toLongLong(&ok);
    return ok && index >= 0 && index < count ? qsizetype(index) : -1;
}

// "B12" -> column 1.
int xlsxColumnOf(const QString& reference)
{
    QString letters;
    for (const QChar c : reference) {
        if (!c.isLetter())
            break;
        letters += c;
    }
    return XlsReader::columnIndex(letters);
}

} // namespace

QList<XlsReader::Row> readFirstSheet(const QString& path, int firstRow, int lastRow, QString* error,
                                     int columns)
{
    if (!minizipCalls()) {
        *error = QStringLiteral("The file '%1' could not be read: the library that reads .xlsx workbooks "
                                "(%2) is not installed.")
                     .arg(path, QStringLiteral(ZENTAVO_MINIZIP_LIBRARY));
        return {};
    }
    XlsxArchive zip;
    zip.handle = xlsxOpen(path);
    if (!zip.handle) {
        *error = QStringLiteral("The file '%1' could not be read as a workbook.").arg(path);
        return {};
    }
    QString tooLarge;
    const auto refused = [&]() {
        *error = QStringLiteral("The file '%1' could not be read: %2.").arg(path, tooLarge);
        return QList<XlsReader::Row>();
    };
    QString sheetName;
    const QString sheetPath = xlsxFirstSheetPath(zip.handle, &tooLarge, &sheetName);
    QByteArray sheet;
    if (sheetPath.isEmpty() || !xlsxPart(zip.handle, sheetPath, &sheet, &tooLarge)) {
        if (!tooLarge.isEmpty())
            return refused();
        *error = QStringLiteral("The first worksheet of '%1' could not be read.").arg(path);
        return {};
    }
    bool sharedMalformed = false;
    const QStringList shared = xlsxSharedStrings(zip.handle, &tooLarge, &sharedMalformed);
    if (sharedMalformed)
        tooLarge = QStringLiteral("its part '%1' is not well-formed XML").arg(kSharedStringsPart);
    if (!tooLarge.isEmpty())
        return refused();
    const int first = qMax(firstRow, 1);
    const int last = qMin(lastRow, XlsReader::kMaxRows);
    const int width = qBound(0, columns, XlsReader::kMaxColumns);
    QHash<int, QList<QVariant>> cells; // by row number: the rows of the range, their first columns
    int lastHeld = 0;                  // the last row holding data
    QXmlStreamReader x(sheet);
    int rowNumber = 0;
    bool badRow = false;
    while (!x.atEnd() && !badRow) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("row")) {
            // A row without its number follows the one before it.
            const QStringView r = x.attributes().value(QLatin1String("r"));
            bool ok = true;
            const qint64 number = r.isEmpty() ? qint64(rowNumber) + 1 : r.toLongLong(&ok);
            badRow = !ok || number < 1 || number > XlsReader::kMaxRows;
            rowNumber = int(number);
            continue;
        }
        if (x.name() != QLatin1String("c") || rowNumber < first || rowNumber > last)
            continue;
        const QString reference = x.attributes().value(QLatin1String("r")).toString();
        const int column = xlsxColumnOf(reference);
        if (column < 0 || column >= width) {
            x.skipCurrentElement(); // a cell past the columns asked for is not read
            continue;
        }
        const QString type = x.attributes().value(QLatin1String("t")).toString();
        QString value;
        bool hasValue = false;
        // The cell's children: <v> (a value or a shared string's index) or <is><t> (inline text).
        while (!(x.readNext() == QXmlStreamReader::EndElement && x.name() == QLatin1String("c")) &&
               !x.atEnd()) {
            if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
                value += x.readElementText();
                hasValue = true;
            }
        }
        if (!hasValue)
            continue;
        QVariant v;
        if (type == QLatin1String("s")) {
            // A text the list does not hold would import as another row's text, or none.
            const qsizetype index = xlsxSharedIndex(value, shared.size());
            if (index < 0) {
                *error = QStringLiteral("The first worksheet of '%1' could not be read: its cell %2 (sheet "
                                        "'%3') names shared text '%4', which is not one of the workbook's %5 "
                                        "shared texts.")
                             .arg(path, reference, sheetName, value, QString::number(shared.size()));
                return {};
            }
            v = shared.at(index);
        } else if (type == QLatin1String("str") || type == QLatin1String("inlineStr"))
            v = value;
        else if (type == QLatin1String("b"))
            v = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        else
            v = value.toDouble();
        QList<QVariant>& row = cells[rowNumber];
        while (row.size() <= column)
            row << QVariant();
        row[column] = v;
        if (rowNumber > lastHeld && XlsReader::holdsData(v))
            lastHeld = rowNumber;
    }
    if (x.hasError() || badRow) {
        *error = QStringLiteral("The first worksheet of '%1' could not be read.").arg(path);
        return {};
    }
    // Rows past the last one holding data are not made: a lastRow far past the list costs nothing.
    QList<XlsReader::Row> rows;
    for (int number = first; number <= lastHeld; ++number)
        rows << XlsReader::Row{number, cells.value(number)};
    return rows;
}

QStringList sheetNames(const QString& path)
{
    QStringList names;
    const QByteArray workbook = part(path, QStringLiteral("xl/workbook.xml"));
    QXmlStreamReader x(workbook);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheet"))
            names << x.attributes().value(QLatin1String("name")).toString();
    return names;
}

QByteArray part(const QString& path, const QString& name)
{
    XlsxArchive zip;
    zip.handle = xlsxOpen(path);
    QByteArray out;
    if (!zip.handle || !xlsxPart(zip.handle, name, &out))
        return {};
    return out;
}

QMap<QString, QString> cellTexts(const QString& path, bool withStyle)
{
    XlsxArchive zip;
    zip.handle = xlsxOpen(path);
    if (!zip.handle)
        return {};
    const QString sheetPath = xlsxFirstSheetPath(zip.handle);
    QByteArray sheet;
    if (sheetPath.isEmpty() || !xlsxPart(zip.handle, sheetPath, &sheet))
        return {};
    const QStringList shared = xlsxSharedStrings(zip.handle);
    QMap<QString, QString> out;
    QXmlStreamReader x(sheet);
    QString ref;
    QString type;
    QString style;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            type = x.attributes().value(QLatin1String("t")).toString();
            style = x.attributes().value(QLatin1String("s")).toString();
        } else if (x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            QString text = type == QLatin1String("s") ? shared.value(xlsxSharedIndex(v, shared.size())) : v;
            if (withStyle)
                text += u'|' + style;
            out.insert(ref, text);
        }
    }
    return out;
}

} // namespace XlsxReader
