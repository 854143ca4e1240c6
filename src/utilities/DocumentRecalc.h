// The figures of a saved sales or purchase document worked out again from what its rows keep
// (quantities, rates and per cents) by the entry engine's own line and footer calculation, under
// the company's current options: what each line and the header are to hold, and the charges its
// accounts voucher posts. Plain values in and out; RecalcRun reads and writes the rows.
#pragma once

#include "AccountsPosting.h"
#include "ItemLine.h"
#include "LineCalcOptions.h"
#include "RecalcSettings.h"

#include <QList>
#include <QString>

#include <optional>

namespace Recalc {

// A pass over one family of kinds; the code steers what differs by family.
enum class Pass : int {
    Sales = 7,
    SaleReturn = 11,
    Purchase = 8, // purchase returns too
    SalesExciseMfg = 224,
    SalesExciseTrading = 2,
    PurchaseExcise = 1,
};

// A document line as stored (SPDet).
struct StoredLine
{
    qint64 id = 0; // SpDetId
    double qty = 0, qty2 = 0, rate = 0;
    double disc1Rate = 0, disc3Rate = 0; // first and second line discount
    double taxRate = 0;                  // Disc2Rate
    double exRate = 0, eduRate = 0, heCessRate = 0;
    double addRate = 0; // Col1Rate
    double insRate = 0, insVal = 0;
    double exumRate = 0;
    double subRate = 0;    // a sub-dealer's rate per unit (SubRate)
    double disc3Rate3 = 0; // a purchase line's third discount (DiscRate3)
    QString taxKind;       // the first character of PrdExt5: "1" VAT, "2" CST
    // The values it holds: first and second discount, tax (Disc2Val), duty and cesses.
    double discVal = 0, disc2Val = 0, taxVal = 0, exVal = 0, eduVal = 0, heCessVal = 0;
};

// A document header's rates as stored (SP).
struct StoredHeader
{
    int docId = 0;
    QString taxKind; // STaxType
    double discRate = 0, taxRate = 0, addOtherRate = 0, transportRate = 0, lessOtherRate = 0, surRate = 0;
    double disc2Rate = 0; // a purchase's second footer discount (SPDisc2Rate)
    // A sale's amounts typed into its footer and added to its net as they are (Add1Val, Add2Val,
    // SurVal); an excise purchase's SurVal is its surcharge instead.
    double advance = 0, advanceFreight = 0, mandiTax = 0;
    // The footer's values it holds.
    double discVal = 0, taxVal = 0, addOtherVal = 0, lessOtherVal = 0, roundUp = 0;
    // The lines' amounts hold their tax (the document's record, InclusiveTax): it is worked out so,
    // a sale as a return, and the record stays.
    bool taxIncluded = false;
};

// What a line is to hold.
struct LineFigures
{
    qint64 id = 0; // SpDetId
    Documents::ItemLine line;
    double insVal = 0;
    double disc3Val = 0;       // a purchase line's third discount
    bool clearTaxRate = false; // tax in the footer: the line's rate of tax goes to 0
    // The mondha system on a sale: the line's second charge is kept as its education cess, its
    // excise and higher cess stay as stored.
    std::optional<double> mondhaCess;
};

struct Figures
{
    QList<LineFigures> lines;
    double discVal = 0, taxVal = 0, addOtherVal = 0, transportVal = 0, lessOtherVal = 0;
    double surVal = 0;   // surcharge of an excise purchase on its tax
    double disc2Val = 0; // a purchase's second footer discount
    double roundUp = 0;
    double net = 0;
    Entry::Charges charges;
    QString postingTaxKind; // the tax kind whose account takes the footer's tax
};

// Kinds whose net is never rounded to the company's rounding unit.
bool keepsNetUnrounded(int docId);

// The line worked out again; `pass` decides the tax included in the rate (sales only) and the
// value kept in InsVal.
LineFigures recalcLine(const StoredLine& stored, int docId, Pass pass, const Settings& settings,
                       bool taxIncluded);

// The whole document: lines, footer, net (rounded by `roundNet` unless the kind keeps it) and
// the charges of its posting. A purchase or purchase return (Pass::Purchase) is worked out by the
// purchase window's own line and footer calculation.
Figures recalcDocument(const StoredHeader& header, const QList<StoredLine>& lines, Pass pass,
                       const Settings& settings, const Documents::NetRounding& roundNet);

// The figures the document holds as its rows keep them (no option asked), with the charges the
// window's posting makes of them; net: the party's amount, which the rows do not keep (its stored
// voucher's).
Figures storedFigures(const StoredHeader& header, const QList<StoredLine>& lines, Pass pass,
                      const Settings& settings, double net);

} // namespace Recalc
