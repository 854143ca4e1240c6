#include "XlsReader.h"

#include "XlsxReader.h"

#include <QFile>

#include <freexl.h>

namespace XlsReader {

namespace {

// Closes the workbook however reading ends.
struct Workbook
{
    const void* handle = nullptr;
    ~Workbook()
    {
        if (handle)
            freexl_close(handle);
    }
};

QVariant cellValue(const FreeXL_CellValue& v)
{
    switch (v.type) {
    case FREEXL_CELL_INT:
        return double(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return v.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
    default:
        return QVariant();
    }
}

} // namespace

int columnIndex(const QString& letters)
{
    int index = 0;
    for (const QChar c : letters.trimmed().toUpper()) {
        if (c < u'A' || c > u'Z')
            return -1;
        index = index * 26 + (c.unicode() - u'A' + 1);
    }
    return index - 1;
}

QList<Row> readFirstSheet(const QString& path, int firstRow, int lastRow, QString* error)
{
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return XlsxReader::readFirstSheet(path, firstRow, lastRow, error);
    QList<Row> rows;
    Workbook book;
    if (freexl_open(QFile::encodeName(path).constData(), &book.handle) != FREEXL_OK) {
        book.handle = nullptr;
        *error = QStringLiteral("The file '%1' could not be read as a workbook.").arg(path);
        return {};
    }
    unsigned int sheetRows = 0;
    unsigned short sheetColumns = 0;
    if (freexl_select_active_worksheet(book.handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book.handle, &sheetRows, &sheetColumns) != FREEXL_OK) {
        *error = QStringLiteral("The first worksheet of '%1' could not be read.").arg(path);
        return {};
    }
    for (int number = qMax(firstRow, 1); number <= lastRow; ++number) {
        Row row;
        row.number = number;
        const unsigned int r = static_cast<unsigned int>(number - 1);
        if (r < sheetRows) {
            for (unsigned short c = 0; c < sheetColumns; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(book.handle, r, c, &v) != FREEXL_OK) {
                    *error = QStringLiteral("Row %1 of '%2' could not be read.").arg(number).arg(path);
                    return {};
                }
                row.cells << cellValue(v);
            }
        }
        rows << row;
    }
    return rows;
}

} // namespace XlsReader
