// Writing a report as an .xlsx workbook (libxlsxwriter): one worksheet per sheet given, a bold
// heading row, then the rows. A number stays a number the spreadsheet can add up, a date a date
// ("dd-mm-yyyy"), anything else text. Amounts are written as the report holds them; the column's
// format shows two decimals where the sheet asks for it.
//
// The workbook is written whole or not at all: it is made in a temporary file first and only then
// replaces the named file, so a failure (a full disk, a folder that is not there) leaves any
// earlier file of that name as it was.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace XlsxWriter {

struct Sheet
{
    QString name = QStringLiteral("Sheet1"); // at most 31 characters, none of []:*?/\ (cut and replaced)
    QStringList headings;                    // the first row, bold; none when empty
    QList<QVariantList> rows;                // cells from column A on; an invalid QVariant is an empty cell
    QList<int> amountColumns;                // columns shown with two decimals ("0.00")
    QList<double> widths;                    // column widths in characters from column A; 0 keeps the default
};

// Writes the sheets to `path`; false with the reason in `error` when the workbook could not be
// written.
bool write(const QString& path, const QList<Sheet>& sheets, QString* error = nullptr);

// A sheet name the format accepts: forbidden characters become "_", at most 31 characters, not
// empty.
QString sheetName(const QString& name);

} // namespace XlsxWriter
