// Reading the cells of an .xlsx workbook (the Office Open XML format): the rows of its first
// worksheet as XlsReader rows, so both workbook formats feed the same imports. The workbook is a
// zip archive (read with minizip) of XML parts (read with QXmlStreamReader); nothing is written.
// The names of its sheets, a part as stored and the cells with their styles serve those who check
// a workbook the program wrote.
#pragma once

#include "XlsReader.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace XlsxReader {

// Rows firstRow to lastRow (from 1, both included) of the first worksheet, as XlsReader's: the
// cells of the first `columns` columns, up to the sheet's last row holding data in them. A cell is
// a double (a number), a QString (text, shared or inline, and booleans as "TRUE"/"FALSE") or
// invalid (empty); dates stay the numbers the workbook stores. A part of the archive that unpacks
// to more than 64 MB, or to more than 100 times its packed size, is refused unread. A cell that names
// a shared text the workbook does not hold (its index not a whole number within the list), and a
// shared-strings part that is not well-formed XML, refuse the whole sheet, naming the sheet and the
// cell, or the part. On failure error is set and no rows are returned.
QList<XlsReader::Row> readFirstSheet(const QString& path, int firstRow, int lastRow, QString* error,
                                     int columns = XlsReader::kMaxColumns);

// The names of the workbook's sheets, in order; none when the file is no workbook.
QStringList sheetNames(const QString& path);

// A part of the workbook ("xl/styles.xml") as stored, unpacked; empty when it is missing.
QByteArray part(const QString& path, const QString& name);

// The cells of the first worksheet by their reference ("A1", "C12"): a string cell's text, a
// number's value as stored ("1234.5"); with the cell's style index after a '|' when `withStyle`
// (an empty index: the default style).
QMap<QString, QString> cellTexts(const QString& path, bool withStyle = false);

} // namespace XlsxReader
