/*
 * Carries an item line between its stored record, its grid cells and the record the calculation
 * works on, with the column table deciding each step. Cells form a list indexed by column number,
 * not by a column's place in the table, and emptyCells gives that list its size. storedLine and
 * loadedCells convert to and from the lines table. lineOf reads a grid row into figures, and
 * writeLine puts the figures back after a calculation.
 */
#include "ItemColumns.h"

#include "GridRows.h"
#include "LeadingNumber.h"

namespace Entry {

namespace {

// The pointer leads into the caller's list and holds only while that list lives unchanged. The
// first column with the number wins; null when there is none.
const ItemColumn* itemColumnOf(const QList<ItemColumn>& columns, int number)
{
    for (const ItemColumn& c : columns) {
        if (c.grid.number == number)
            return &c;
    }
    return nullptr;
}

} // namespace

QStringList emptyCells(const QList<ItemColumn>& columns)
{
    int count = 0;
    // Columns numbered 1, 4 and 9 need 10 cells, 0 to 9; the numbers between them have cells that
    // stay empty. No columns give an empty list.
    for (const ItemColumn& c : columns)
        count = qMax(count, c.grid.number + 1);
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells << QString();
    return cells;
}

QStringList emptyCells(const DocumentKind& kind)
{
    return emptyCells(kind.columns);
}

DocumentWriter::Row storedLine(const DocumentKind& kind, const QStringList& cells, qint64 headerId, int srNo)
{
    DocumentWriter::Row row{{kind.store.lineHeaderKey, headerId}, {QStringLiteral("SrNo"), srNo}};
    for (const ItemColumn& c : kind.columns) {
        if (c.stored.isEmpty())
            continue;
        // value() returns an empty text past the end, so a cell list shorter than the table does
        // no harm.
        const QString cell = cells.value(c.grid.number);
        QVariant value;
        // The column's own rule comes before the numeric one and gets the whole line, so a stored
        // value can be made from several cells.
        if (c.write)
            value = c.write(cells);
        else if (c.grid.isNumeric())
            value = NumberText::leadingNumber(cell);
        else
            value = cell;
        row.append({c.stored, value});
        for (const QString& copy : c.copies)
            row.append({copy, value});
    }
    row << kind.fixedStored;
    return row;
}

QStringList loadedCells(const QList<ItemColumn>& columns, const QSqlRecord& stored, const LineSource& source)
{
    QStringList cells = emptyCells(columns);
    const StoredLine line{stored, cells, source};
    for (const ItemColumn& c : columns) {
        if (c.derived)
            continue;
        // A load rule takes the place of the stored value, even when the column has one in the
        // record.
        if (c.load) {
            cells[c.grid.number] = c.load(line);
            continue;
        }
        // A column that the record does not contain is left empty, so a query that selects fewer
        // columns still loads.
        if (c.stored.isEmpty() || stored.indexOf(c.stored) < 0)
            continue;
        const QVariant value = stored.value(c.stored);
        // The read rule comes first; failing that, a numeric value goes through CellText::write
        // with the column's own settings, and other values are copied as plain text.
        if (c.read)
            cells[c.grid.number] = c.read(value);
        else if (c.grid.isNumeric())
            cells[c.grid.number] = Documents::CellText::write(c.grid, value.toString());
        else
            cells[c.grid.number] = value.toString();
    }
    // The second pass starts once the other columns have their cells. Derived columns run in table
    // order, and one without a load rule stays empty.
    for (const ItemColumn& c : columns) {
        if (c.derived && c.load)
            cells[c.grid.number] = c.load(line);
    }
    return cells;
}

QStringList loadedCells(const DocumentKind& kind, const QSqlRecord& stored, const LineSource& source)
{
    return loadedCells(kind.columns, stored, source);
}

Documents::ItemLine lineOf(const QList<ItemColumn>& columns, const Documents::GridRows& rows, int row)
{
    Documents::ItemLine line;
    for (const ItemColumn& c : columns) {
        // The figure is a pointer to a member of ItemLine, so the table picks which field is
        // filled. Fields that no column names keep their initial values.
        if (c.figure)
            line.*(c.figure) = rows.number(row, c.grid.number);
    }
    return line;
}

QString cellText(const QList<ItemColumn>& columns, int number, const Documents::ItemLine& line,
                 const Documents::LineCalcOptions& options)
{
    const ItemColumn* c = itemColumnOf(columns, number);
    if (!c || !c->figure || !c->text)
        return QString();
    return c->text(line.*(c->figure), options);
}

void writeLine(const QList<ItemColumn>& columns, Documents::GridRows& rows, int row,
               const Documents::ItemLine& line, const Documents::ItemLine& before,
               const Documents::LineCalcOptions& options, int enteredColumn)
{
    for (const ItemColumn& c : columns) {
        if (!c.figure || !c.text)
            continue;
        const int number = c.grid.number;
        const QString text = c.text(line.*(c.figure), options);
        // Compares the figures, not their texts, so a cell whose text merely looks different does
        // not count as changed.
        const bool changed = line.*(c.figure) != before.*(c.figure);
        // The entered cell is rewritten even when its figure is the same, so a typed "5" takes the
        // column's own form, such as "5.00" where two decimals are written. A computed cell is
        // also corrected when only its text is out of step. Other cells keep their text as it
        // stands.
        if (number == enteredColumn || changed || (c.computed && rows.text(row, number) != text))
            rows.setText(row, number, text);
    }
}

std::optional<Documents::LineCalc::Field> fieldOf(const QList<ItemColumn>& columns, int number)
{
    const ItemColumn* c = itemColumnOf(columns, number);
    // An unknown number and a column without a field give the same empty result, so the caller
    // cannot tell them apart.
    return c ? c->field : std::nullopt;
}

} // namespace Entry
