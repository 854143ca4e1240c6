// Reading back an .xlsx workbook in the tests: the zip's parts (stored or deflated, found through
// the central directory) and a worksheet's cells as text, shared strings resolved. Only what the
// tests need of the format; the program itself never reads .xlsx.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace XlsxRead {

// Every part of the zip by its name ("xl/worksheets/sheet1.xml"); empty when the file is no zip.
QMap<QString, QByteArray> parts(const QString& path);

// The cells of a worksheet part by their reference ("A1", "C12"): a string cell's text, a
// number's value as stored ("1234.5"); with the cell's style index after a '|' when `withStyle`.
QMap<QString, QString> cells(const QMap<QString, QByteArray>& parts, const QString& sheetPart,
                             bool withStyle = false);

// The names of the workbook's sheets, in order.
QStringList sheetNames(const QMap<QString, QByteArray>& parts);

} // namespace XlsxRead
