// Reading the cells of an .xlsx workbook (the Office Open XML format): the rows of its first
// worksheet as XlsReader rows, so both workbook formats feed the same imports. The workbook is a
// zip archive (read with minizip) of XML parts (read with QXmlStreamReader); nothing is written.
#pragma once

#include "XlsReader.h"

namespace XlsxReader {

// Rows firstRow to lastRow (from 1, both included) of the first worksheet; rows past the sheet's
// end come back empty. A cell is a double (a number), a QString (text, shared or inline, and
// booleans as "TRUE"/"FALSE") or invalid (empty); dates stay the numbers the workbook stores. On
// failure error is set and no rows are returned.
QList<XlsReader::Row> readFirstSheet(const QString& path, int firstRow, int lastRow, QString* error);

} // namespace XlsxReader
