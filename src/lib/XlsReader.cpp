/*
 * Reads the first sheet of a workbook into rows of QVariant cells. An .xlsx path is passed on to
 * XlsxReader; any other is read with FreeXL calls resolved at run time and shared by later reads.
 * Rows are gathered within the asked range and then cut after the last one holding data. On
 * failure an error text is set and the list comes back empty.
 */
#include "XlsReader.h"

#include "LoadedLibrary.h"
#include "XlsxReader.h"

#include <QFile>

#include <freexl.h>

namespace XlsReader {

namespace {

// The reader's calls, from its library loaded on the first .xls read.
struct FreeXlCalls
{
    decltype(&::freexl_open) open = nullptr;
    decltype(&::freexl_close) close = nullptr;
    decltype(&::freexl_select_active_worksheet) selectSheet = nullptr;
    decltype(&::freexl_worksheet_dimensions) dimensions = nullptr;
    decltype(&::freexl_get_cell_value) cellValue = nullptr;
};

FreeXlCalls loadFreeXlCalls()
{
    QLibrary* lib = LoadedLibrary::load(ZENTAVO_FREEXL_LIBRARY);
    FreeXlCalls c;
    using LoadedLibrary::resolve;
    const bool all = resolve(lib, c.open, "freexl_open") && resolve(lib, c.close, "freexl_close") &&
                     resolve(lib, c.selectSheet, "freexl_select_active_worksheet") &&
                     resolve(lib, c.dimensions, "freexl_worksheet_dimensions") &&
                     resolve(lib, c.cellValue, "freexl_get_cell_value");
    // All or nothing: one missing symbol gives the empty set, so freeXlCalls() need test only open
    // to know that the others are there.
    return all ? c : FreeXlCalls{};
}

// The calls; nullptr when the reader's library is not installed.
const FreeXlCalls* freeXlCalls()
{
    // Loaded once per run; a failed load is kept too, so a library installed meanwhile is found
    // only after a restart.
    static const FreeXlCalls calls = loadFreeXlCalls();
    return calls.open ? &calls : nullptr;
}

// Closes the workbook however reading ends.
struct Workbook
{
    const FreeXlCalls* calls = nullptr;
    const void* handle = nullptr;
    ~Workbook()
    {
        if (handle)
            calls->close(handle);
    }
};

QVariant cellValue(const FreeXL_CellValue& v)
{
    switch (v.type) {
    case FREEXL_CELL_INT:
        // Widened so that whole and fractional numbers reach the caller as one type, double.
        return double(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return v.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        // FreeXL gives dates and times as text, so they share this branch; a null pointer becomes
        // a null string, which holdsData() counts as empty.
        return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
    default:
        return QVariant();
    }
}

} // namespace

bool holdsData(const QVariant& cell)
{
    return cell.isValid() && !cell.isNull() && !cell.toString().trimmed().isEmpty();
}

bool holdsData(const Row& row)
{
    for (const QVariant& cell : row.cells) {
        if (holdsData(cell))
            return true;
    }
    return false;
}

qsizetype listLength(const QList<Row>& rows)
{
    qsizetype length = rows.size();
    while (length > 0 && !holdsData(rows.at(length - 1)))
        --length;
    return length;
}

int columnIndex(const QString& letters)
{
    int index = 0;
    for (const QChar c : letters.trimmed().toUpper()) {
        if (c < u'A' || c > u'Z')
            return -1;
        // Base 26 with A as 1: "AB" gives 1, then 1 * 26 + 2 = 28, returned as index 27. Empty
        // letters leave 0 and so return -1.
        index = index * 26 + (c.unicode() - u'A' + 1);
        if (index > kMaxColumns)
            return -1; // past XFD, and before the sum outgrows an int
    }
    return index - 1;
}

QList<Row> readFirstSheet(const QString& path, int firstRow, int lastRow, QString* error, int columns)
{
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return XlsxReader::readFirstSheet(path, firstRow, lastRow, error, columns);
    QList<Row> rows;
    const FreeXlCalls* xl = freeXlCalls();
    if (!xl) {
        *error = QStringLiteral("The file '%1' could not be read: the library that reads .xls workbooks "
                                "(%2) is not installed.")
                     .arg(path, QStringLiteral(ZENTAVO_FREEXL_LIBRARY));
        return {};
    }
    Workbook book{xl};
    if (xl->open(QFile::encodeName(path).constData(), &book.handle) != FREEXL_OK) {
        // Cleared after a failed open, so that ~Workbook has nothing to close.
        book.handle = nullptr;
        *error = QStringLiteral("The file '%1' could not be read as a workbook.").arg(path);
        return {};
    }
    unsigned int sheetRows = 0;
    unsigned short sheetColumns = 0;
    if (xl->selectSheet(book.handle, 0) != FREEXL_OK ||
        xl->dimensions(book.handle, &sheetRows, &sheetColumns) != FREEXL_OK) {
        *error = QStringLiteral("The first worksheet of '%1' could not be read.").arg(path);
        return {};
    }
    // Rows past the sheet's end are not made: the list ends at its last row holding data.
    const qint64 last = qMin<qint64>(lastRow, qMin<qint64>(sheetRows, kMaxRows));
    const int width = qMax(0, qMin(int(sheetColumns), columns));
    qsizetype held = 0;
    // Numbers count from 1, as a sheet shows them, so a firstRow of 0 or less starts at 1; FreeXL
    // counts from 0, hence number - 1 below.
    for (qint64 number = qMax(firstRow, 1); number <= last; ++number) {
        Row row;
        row.number = int(number);
        const auto r = static_cast<unsigned int>(number - 1);
        for (int c = 0; c < width; ++c) {
            FreeXL_CellValue v;
            if (xl->cellValue(book.handle, r, static_cast<unsigned short>(c), &v) != FREEXL_OK) {
                *error = QStringLiteral("Row %1 of '%2' could not be read.").arg(number).arg(path);
                return {};
            }
            row.cells << cellValue(v);
        }
        rows << row;
        if (holdsData(row))
            held = rows.size();
    }
    // Blank rows between filled ones stay: reading rows 1 to 5 with data in 1 and 3 keeps three
    // rows.
    rows.resize(held);
    return rows;
}

} // namespace XlsReader
