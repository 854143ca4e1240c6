#include "ItemColumns.h"

#include "LeadingNumber.h"

namespace Entry {

QStringList emptyCells(const DocumentKind& kind)
{
    int count = 0;
    for (const ItemColumn& c : kind.columns)
        count = qMax(count, c.grid.number + 1);
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells << QString();
    return cells;
}

DocumentWriter::Row storedLine(const DocumentKind& kind, const QStringList& cells, qint64 headerId, int srNo)
{
    DocumentWriter::Row row{{kind.store.lineHeaderKey, headerId}, {QStringLiteral("SrNo"), srNo}};
    for (const ItemColumn& c : kind.columns) {
        if (c.stored.isEmpty())
            continue;
        const QString cell = cells.value(c.grid.number);
        QVariant value;
        if (c.write)
            value = c.write(cells);
        else if (c.grid.isNumeric())
            value = NumberText::leadingNumber(cell);
        else
            value = cell;
        row.append({c.stored, value});
    }
    row << kind.fixedStored;
    return row;
}

QStringList loadedCells(const DocumentKind& kind, const QSqlRecord& stored)
{
    QStringList cells = emptyCells(kind);
    for (const ItemColumn& c : kind.columns) {
        if (c.stored.isEmpty() || stored.indexOf(c.stored) < 0)
            continue;
        const QVariant value = stored.value(c.stored);
        if (c.read)
            cells[c.grid.number] = c.read(value);
        else if (c.grid.isNumeric())
            cells[c.grid.number] = Documents::CellText::write(c.grid, value.toString());
        else
            cells[c.grid.number] = value.toString();
    }
    return cells;
}

} // namespace Entry
