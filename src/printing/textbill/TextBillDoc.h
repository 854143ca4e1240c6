// A saved document as the text bill layouts print it: its header (SP), its lines (SPDet) in the
// order they were saved, and the names the layouts look up in the masters (party, counter
// customer, products, units). Read on the open year's and company's connections.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include <optional>

namespace TextBill {

// One line of the document, with the names it prints.
struct DocLine
{
    QSqlRecord row;      // the SPDet row as saved
    QString productName; // PrdMst.PrdName; empty when the product is gone
    QString unit;        // UnitMst.UnitSName; empty when the unit is gone
    // The line's amount holds its tax: its document's rates are inclusive of tax (Doc::ratesIncludeTax).
    bool taxInclusive = false;

    double qty() const;  // quantity in the line's unit
    double rate() const; // rupees per unit
    double disc1Rate() const;
    double disc1Val() const;
    // Quantity x rate less the line discount: the amount a line prints, rupees.
    double amount() const;
    double number(const char* column) const; // any REAL column; Null reads 0
    // The line's tax (Disc2Val) as a layout adds it to the line's amount: none when the amount
    // holds it already.
    double taxAdded() const;
    // The tax the line's amount holds (Disc2Val when its rate includes the tax), else none.
    double taxHeld() const;
};

struct Doc
{
    QSqlRecord header; // the SP row as saved
    QList<DocLine> lines;
    QString partyName;         // ActName of SP.Act1Id
    QString partyGroupType;    // ActGrpType of the party's group, trimmed and upper-cased
    QString counterName;       // ActName of SP.CNTId (the customer named on a bill)
    QString grp1Type;          // ActGrpType of the group SP.Grp1Id, trimmed and upper-cased
    QString salesmanName;      // ActName of SP.SManId
    QSqlRecord partyDetails;   // the party's ActDet row; empty when it has none
    QSqlRecord counterDetails; // the ActDet row of SP.CNTId; empty when it has none
    QString message;           // MsgMst.Msg of the company and the document's kind; "" when none
    // The document's saved net (Printing::SavedNet), rupees to the paisa: what the bill's total
    // and its words show.
    double net = 0;
    // The lines' rates include their tax: the document's record (InclusiveTax), as its net reads it.
    // The footer's tax is never inclusive.
    bool ratesIncludeTax = false;
    // The net of the return this bill took off its gross (a two-in-one pair saved with the return
    // netted in: Printing::NettedReturn), rupees; 0 when none. Its lines then add up to more than
    // its net by this much.
    double nettedReturn = 0;
    // The lines of that return, as saved; empty when none was netted in.
    QList<DocLine> returnLines;

    qint64 id() const;
    QString text(const char* column) const;  // Null reads ""
    double number(const char* column) const; // Null reads 0
    QString date(const char* column) const;  // "dd/MM/yyyy"; "" when empty
    QString docNumberText() const;           // DocPref followed by DocNo
    double quantityTotal() const;            // sum of the lines' quantities
    double discountTotal() const;            // SP.DiscVal plus every line's Disc1Val
};

// The sales tax a document carries, as a bill's tax line prints it: the footer's tax and its
// lines' together. A bill taxed on its lines holds its tax there and none in the footer, so the
// footer's alone would print a bill whose figures fall short of its net by the whole tax.
struct SalesTax
{
    double value = 0; // rupees to the paisa
    // The footer's rate when the footer carries the tax (or nothing carries any), else the rate
    // every taxed line shares; nothing when the taxed lines differ in rate.
    std::optional<double> rate;
    // The tax's kind as a header holds it ("1" VAT, "2" CST, "3" LST, "4" RST): SP.STaxType, or,
    // where the header keeps none (the bill forms), the kind every taxed line carries in the first
    // character of its PrdExt5; "" when none is known.
    QString kind;
    bool mixedKinds = false; // the header keeps no kind and the taxed lines differ in kind
    // The tax is held in the lines' amounts (rates inclusive of tax, no tax in the footer): a bill
    // prints it as included, never adds it again.
    bool included = false;
};
SalesTax salesTax(const Doc& d);

// A layout's fixed caption of the tax line, with "Incl. " before it when the tax is included.
QString fixedTaxCaption(const Doc& d, const QString& caption);

// A bill's Total and discount figures as a layout prints them. A bill that took its return off
// its gross (Doc::nettedReturn) shows the return, so that the printed figures still give the net:
// on the discount line where the bill's own discount is 0, else taken off the Total.
struct TotalLines
{
    double total = 0;
    double discount = 0;
    bool lessReturn = false; // the discount line holds the return: a caption there says so
};
TotalLines totalLines(const Doc& d, double total, double discount);
// The Total of a layout that prints no discount line: net of a netted return.
double totalLessReturn(const Doc& d, double total);
// The discount figure of a layout that prints no Total to take a netted return off: the bill's
// discount and the return together.
double discountWithReturn(const Doc& d, double discount);
// The caption of a discount line that holds the return.
inline constexpr QLatin1StringView kLessReturn = QLatin1StringView("Less Return");

// The order a document's lines are read in: as saved (their key), or by their serial number SrNo.
enum class LineOrder { Saved, SerialNumber };

// The document with that SP id, or nothing when there is no such row. Throws db::DbError.
std::optional<Doc> readDoc(qint64 spId, LineOrder order = LineOrder::Saved);

} // namespace TextBill
