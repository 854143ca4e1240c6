// What a document's save takes: its header fields, its lines as the grid holds them (texts by
// column number) and its footer figures. The window copies its controls into one of these; the
// checks and the writer know no widget.
#pragma once

#include "GridRows.h"
#include "LeadingNumber.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace Documents {

struct DocumentValue
{
    QVariantMap header;       // by field name
    QList<QStringList> lines; // the grid's lines, blank last row excluded
    QVariantMap footer;       // by field name

    static DocumentValue fromRows(const GridRows& rows)
    {
        DocumentValue v;
        v.lines = rows.lines();
        return v;
    }
    // A cell of a line read as the grid reads a figure (its leading number).
    double number(int line, int col) const { return NumberText::leadingNumber(lines.value(line).value(col)); }
};

} // namespace Documents
