// Small .xlsx workbooks written part by part, for the reader's tests of what no spreadsheet
// writes: a cell far to the right, a column of many letters, a row number past any sheet, a part
// that unpacks to far more than it packs. A zip archive of the parts, each packed (deflated) or
// stored as given.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace HandMadeWorkbook {

struct Part
{
    QString name;       // "xl/worksheets/sheet1.xml"
    QByteArray data;    // what it unpacks to
    bool packed = true; // deflated; false: stored as it is
};

// The parts of a workbook of one sheet, "xl/worksheets/sheet1.xml", whose <sheetData> holds
// `rows` (the XML of its <row> elements, cells with inline text or numbers).
QList<Part> oneSheet(const QByteArray& rows);

// A row's XML: the cells as "A2=P001" (inline text) or "M2=#110" (a number).
QByteArray row(int number, const QStringList& cells);

// Writes the archive of the parts; false when the file could not be written.
bool write(const QString& path, const QList<Part>& parts);

// A number appended in little-endian order, as the archive and the older binary workbook keep them.
void put16(QByteArray& out, quint16 v);
void put32(QByteArray& out, quint32 v);

} // namespace HandMadeWorkbook
