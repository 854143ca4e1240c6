// A sales bill's figures, declared once: every stored column its net is made of, with its table,
// its sign in the net, the part of the bill it is, the bill forms that have a place for it and
// the sales window's settings under which the window holds it. The net of a saved bill, the parts
// a form holds and the refusal of one it cannot, the recalculations' and the merge's postings and
// the counter totals all read this list, so that a column added to a bill is either added here or
// marked here as no figure (the schema's own test walks both lists).
#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace BillFigures {

enum class Table { Header, Line };

// The parts of a saved bill, in the order a refusal names them. The figures' parts, then the
// parts that are no figure of the net.
enum class Part {
    Goods,               // the lines' quantity × rate: every form holds it
    LineDiscount,        // SPDet.Disc1Val
    SecondLineDiscount,  // SPDet.Disc3Val
    ThirdLineDiscount,   // SPDet.DiscVal3
    Excise,              // SPDet.ExVal
    EducationCess,       // SPDet.EduVal
    HigherEducationCess, // SPDet.HECessVal
    AdminCharge,         // SPDet.InsVal
    Addition,            // SPDet.Col1Val, the Add% column
    LineTax,             // SPDet.Disc2Val
    FooterDiscount,      // SP.DiscVal
    FooterTax,           // SP.STaxVal
    AddOther,            // SP.AddOthVal
    LessOther,           // SP.LessOthVal
    Surcharge,           // SP.SurVal
    Tot,                 // SP.TOTVal
    Advance,             // SP.Add1Val
    AdvanceFreight,      // SP.Add2Val
    Rounding,            // SP.RoundUp
    ChallanLines,        // lines a delivery challan brought
    CardPayment,         // paid by card: a bank debited, the customer named apart
    LineDiscountApart,   // the lines' discounts posted to the discount account, not netted into the
                         // sales account's line
    LineDiscountInSales, // the lines' discounts netted into the sales account's line, though the
                         // posting definition gives the discount an account
    ChargesApart,        // a discount, tax, addition or deduction posted to an account of its own
    ChargesInSales,      // a discount, tax, addition or deduction of the bill netted into the sales
                         // account's line, though the posting definition gives it an account
    ReturnNetted,        // a return carried with the bill and netted off the bill's voucher, posting
                         // none of its own
    ReturnBeside,        // a return carried with the bill that posts a voucher of its own, the bill's
                         // voucher holding the bill's whole net
    TaxInsideRates,      // line amounts that hold their tax or admin charge (SP.TaxIncl), which
                         // every form would add on top
};

// The bill forms a company may choose for its sales bills (and the cash memo's own form), as bits.
enum Form : unsigned {
    NoForm = 0,
    Classic = 1,
    LineTaxForm = 2,
    Card = 4,
    TwoInOne = 8, // the two-in-one form that keeps the return beside the bill
    CashMemo = 16,
    ReducedTwoInOne = 32, // the two-in-one form that posts its whole net to the sales account
    NettedTwoInOne = 64,  // the two-in-one form that nets the return off the bill's voucher
};

// The forms that show a bill's return beside it, on a tab of its own.
constexpr unsigned kPairForms = TwoInOne | ReducedTwoInOne | NettedTwoInOne;

// When the sales window holds a figure: always, never, or under one of its settings.
enum class WindowHold {
    Always,
    Never,
    SecondDiscountShown, // "Second discount required" ticked
    TaxOnLines,          // the tax on each line ("Tax in products")
    TaxInFooter,         // the tax in the footer ("Tax in footer.")
    AdminChargeShown,    // tax on each line at rates that include it: the admin charge's column
};

struct Figure
{
    QLatin1StringView column; // the stored column; the line amount's quantity (times `times`)
    Table table;
    int sign; // +1 added to the net, -1 taken off it
    Part part;
    unsigned forms; // Form bits of the bill forms that have a place for it
    WindowHold window;
    bool taxOfLine = false;       // inside the line's amount where the bill's rates hold the tax
    QLatin1StringView times = {}; // the line amount's rate
};

// Every figure of a bill's net, lines first, in the order the net adds them.
const QList<Figure>& figures();

// The numeric columns of SP and SPDet that are no figure of a sales bill's net: keys, links,
// rates, quantities, the tenders of a counter bill, and the purchase's own columns.
const QList<QPair<Table, QLatin1StringView>>& notFigures();

// The figure of a part; null for a part that is no figure (a challan's lines, a card payment).
const Figure* figureOf(Part part);

// Where a part is held, figure or not: the forms (Form bits) and when the sales window holds it.
// A challan's lines go on every form with a challan box and in the window; a card payment only
// on the forms that offer the card; rates that hold their tax only in the window, which works a
// bill out by its own reading (every form adds a line's tax on top); charges the voucher posted to
// accounts of their own on every form but the short two-in-one form, which posts its whole net to
// the sales account, and charges netted into the sales account's line only there; the lines' discounts posted
// to the discount account only on the forms that post them from the lines (the others net them into the sales
// account's line), and netted into the sales account's line only on those others; a return netted off the
// bill's voucher only on the form that nets it, a return with a voucher of its own everywhere else (each
// posts the bill's whole net).
unsigned formsHolding(Part part);
WindowHold windowHolding(Part part);

// A saved bill's figures as stored, summed over its lines.
struct Amounts
{
    bool anyLine = false;
    QVariant taxIncl;     // the header's record of the rates' reading
    QList<double> values; // by figures()' order
};
// Throws db::DbError.
Amounts read(const QSqlDatabase& cnYear, qint64 spId);

// The net those figures make, with the lines' tax and admin charge inside their amounts where
// inside, to two decimals; 0 for a bill without lines.
double net(const Amounts& amounts, bool inside);

// The saved bill's net read by its own record of its rates (InclusiveTax). Throws db::DbError.
double recordedNet(const QSqlDatabase& cnYear, qint64 spId);

// The tax of the return a bill carries (returnSpId) where it is of the bill's own tax kind and rate:
// a bill that takes the return off its gross may have taken it off before that tax, its own tax at
// the rate reversing it once (its saved net tells); 0 otherwise. Throws db::DbError.
double returnTaxAtBillRate(const QSqlDatabase& cnYear, qint64 spId, qint64 returnSpId);

// The bill forms, with the entry-form name of each (the menu routing's) and how a refusal names it.
struct FormName
{
    Form form;
    QLatin1StringView name;
    QLatin1StringView description;
    // The form of the same family a refusal names in its place where both hold the bill (NoForm: it
    // is named itself).
    Form namedAs = NoForm;
};
const QList<FormName>& formNames();

// The form an entry-form name opens (compared without regard to case); NoForm for the sales
// window and every other form.
Form formOf(const QString& formName);

} // namespace BillFigures
