// The stock excess and shortage vouchers as data: the two kinds (83 stock found in excess, a
// receipt; 82 stock found short, an issue) on one window, what each differs by, their grid of nine
// columns and their document kind on the entry engine. A voucher is one SF1 header (prefix, number,
// date, PartyId 0) with its SF2 lines; it is the stock journal itself and posts nothing else.
//
// Columns: 0 "Sr.", 1 "Prod.Code", 2 "Prod Name", 3 "Qty", 4 "Unit", 5 "Rate", 6 "Amount"
// (Qty x Rate, rupees with two decimals, not stored); hidden: 7 PrdId, 8 UnitId.
#pragma once

#include "DocumentKind.h"

#include <QSqlDatabase>

namespace StockVoucher {

inline constexpr int kShortage = 82;
inline constexpr int kExcess = 83;

enum Col { Sr = 0, Code = 1, Name = 2, Qty = 3, Unit = 4, Rate = 5, Amount = 6, PrdId = 7, UnitId = 8 };

// What one of the two kinds differs by.
struct Variant
{
    int docId = 0;
    QLatin1StringView caption;        // the window's caption
    QLatin1StringView formName;       // the form name the menu dispatches
    QLatin1StringView deleteQuestion; // asked before a delete
    QLatin1StringView heading;        // the print's heading
    int rateKind = 0;                 // mdlRptFun rate kind of a new line: 2 sale, 1 purchase
    bool twoDecimals = false;         // quantity and a new line's rate shown with two decimals
};

// The variant of a kind (82 or 83); the shortage for any other.
const Variant& variant(int docId);

// A quantity or a proposed rate as the kind shows it: "1.00" with two decimals, "1" plain.
QString figureText(const Variant& v, double value);

// The nine grid columns; the product and unit editors list the names given.
QList<Documents::GridColumn> columns(std::function<QStringList()> productNames,
                                     std::function<QStringList()> unitNames);

// The kind on the entry engine: SF1/SF2 under DocPrefix and DocNo, the kind's numbers its own,
// lines stored as SrNo, PrdId, Qty, UnitId, Rate; read back with the product's code and name and
// the unit's short name from the masters file, Amount = Qty x Rate.
Entry::DocumentKind documentKind(const Variant& v, const QSqlDatabase& masters);

} // namespace StockVoucher
