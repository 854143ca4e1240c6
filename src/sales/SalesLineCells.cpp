/*
 * Converts between the text cells of the item grid and ItemLine records, with Sales::figureColumns
 * deciding which cell holds which figure. An entry reads a row, calculates on the record and calls
 * write with the line before and after. documentRows and documentKeys go through the same rows
 * with the same product filter, so their results pair up index by index.
 */
#include "SalesLineCells.h"

#include "GridRows.h"
#include "ItemColumns.h"
#include "SalesColumns.h"
#include "SalesGrid.h"
#include "SalesSave.h"

namespace SalesLineCells {

Documents::LineCalcOptions options(const Sales::InvoiceSettings& s)
{
    Documents::LineCalcOptions o;
    o.discOption = s.intDiscOption;
    o.taxPlace = s.intTaxPlace;
    o.exumRateOption = s.intExumRateOption;
    o.rateDecimals = s.rateDecimals();
    o.taxPickMode = s.intTaxPickMode;
    // The value 1 turns this on; another setting reads as off.
    o.roundTaxes = s.intRoundTaxes == 1;
    o.negStock = s.intNegStock;
    o.qtyBreakUp = s.intQtyBreakUp == 1;
    return o;
}

Documents::ItemLine read(const Documents::GridRows& rows, int row)
{
    Documents::ItemLine l = Entry::lineOf(Sales::figureColumns(), rows, row);
    // The keys are read besides the figure columns; SalesLineEntry looks up litres per unit by
    // prdId.
    l.prdId = qint64(rows.number(row, SalesGrid::kProductId));
    l.batchId = qint64(rows.number(row, SalesGrid::kBatchId));
    l.taxTypeId = qint64(rows.number(row, SalesGrid::kTaxTypeId));
    return l;
}

QString cellText(const Documents::ItemLine& l, int column, const Documents::LineCalcOptions& o)
{
    return Entry::cellText(Sales::figureColumns(), column, l, o);
}

QList<Documents::ItemLine> readAll(const Documents::GridRows& rows)
{
    // Rows without a product are kept here, unlike in documentRows.
    QList<Documents::ItemLine> out;
    for (int r = 0; r < rows.lineCount(); ++r)
        out << read(rows, r);
    return out;
}

namespace {

// A row with a product is a line of the document.
bool lineCellsOfDocument(const QStringList& line)
{
    return SalesSave::cell(line, SalesGrid::kProductId) > 0;
}

} // namespace

QList<qint64> documentKeys(const Documents::GridRows& rows)
{
    // With products in grid rows 0 and 2 but not 1, the result has two keys, and index 1 belongs
    // to row 2.
    QList<qint64> out;
    const QList<QStringList> lines = rows.lines();
    const QList<qint64> keys = rows.storedKeys();
    // QList::value gives 0 when the key list is shorter than the lines.
    for (int r = 0; r < lines.size(); ++r)
        if (lineCellsOfDocument(lines[r]))
            out << keys.value(r);
    return out;
}

QList<QStringList> documentRows(const Documents::GridRows& rows)
{
    QList<QStringList> out;
    const QList<QStringList> lines = rows.lines();
    for (int r = 0; r < lines.size(); ++r) {
        if (!lineCellsOfDocument(lines[r]))
            continue;
        QStringList line = lines[r];
        // line is a copy, so setting its serial leaves the grid's own cells alone.
        line[SalesGrid::kSerial] = rows.text(r, SalesGrid::kSerial);
        out << line;
    }
    return out;
}

void write(Documents::GridRows& rows, int row, const Documents::ItemLine& line,
           const Documents::ItemLine& before, const Documents::LineCalcOptions& o, int enteredColumn)
{
    Entry::writeLine(Sales::figureColumns(), rows, row, line, before, o, enteredColumn);
}

std::optional<Documents::LineCalc::Field> fieldOf(int column)
{
    return Entry::fieldOf(Sales::figureColumns(), column);
}

} // namespace SalesLineCells
