// What the stock reports' list screens show, as plain values: the columns (header, width in
// twips, 0 hidden, alignment) and the items with their colour and weight. The items of each
// screen are made by widget-free functions, so their texts and figures are tested without a
// window; LVWStockList shows them.
#pragma once

#include "StockLedgerBuild.h"
#include "StockPosition.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace StockScreen {

struct Column
{
    QString header;
    int twips = 0;
    bool right = false;
};

// Grouping rows: main groups bold blue, sub groups bold magenta, grand totals bold.
enum class Tone { Plain, Blue, Magenta, Red, DarkGreen };

struct Item
{
    QStringList texts;
    Tone tone = Tone::Plain;
    bool bold = false;
    qint64 trnId = 0; // the voucher behind a detail row, 0 on other rows
    int docId = 0;
    int toneColumn = -1; // one cell of another colour (a profit in red or green), -1 none
    Tone cellTone = Tone::Plain;
};

// A figure as every list shows it: two decimals, no thousands separator, leading minus.
QString figure(double value);

// The party-wise ledger screen (LVWStkLdgPrty): a header per product (name, unit), the lines, a
// "Product Total" per product and the "Grand Total" of received and issued quantities.
QList<Column> partyColumns();
QList<Item> partyItems(const QList<StockLedger::Line>& lines);

// The tree-selected ledger screen (LVWStkLdg): per main group, sub group and product a heading
// row, the lines, and "Product Total", "Sub Group Total" and "Main Group Total" rows of receipts
// and issues; no grand total. The lines come in the screen's order (readLinesByGroup).
QList<Column> ledgerColumns();
QList<Item> ledgerItems(const QList<StockLedger::Line>& lines);

// " Stock Ledger  From : dd/MM/yyyy To : dd/MM/yyyy  "
QString ledgerHeading(const QDate& from, const QDate& to);
// " Partywise Stock Ledger  From : dd-MMM-yyyy To : dd-MMM-yyyy  " (English month names); the
// party stands in a label of its own.
QString partyHeading(const QDate& from, const QDate& to);

// The stock position screen (LVWStkPos): main-group and sub-group headings, one row per
// product, "  Sub group Total", "Main group Total" and the closing "Grand Total" of the balance,
// the shortfall and the excess.
QList<Column> positionColumns();
QList<Item> positionItems(const QList<StockPosition::Row>& rows);
// " Stock position  As On Date : dd/MM/yyyy"
QString positionHeading(const QDate& asOn);

} // namespace StockScreen
