// A product placed on a purchase line, without a widget: the line's code, name and unit, the
// balance stock (the closing stock on the document date plus what the other lines of the same
// product receive), a quantity of 1, the purchase rate by its chain of sources, the sales rate and
// MRP, the excise rates, the tax class and rate of the party's last purchase or by the company's
// tax pick-up, and then the line's figures through the line calculation. Also the stock checks of
// a line that holds a stock entry: a received or free quantity, or an exempted rate cleared, that
// later issues of the entry would not find. Every typed value is a bound value.
#pragma once

#include "GridRows.h"
#include "PurchaseLineCalc.h"
#include "PurchaseSettings.h"
#include "Refusal.h"

#include <QDate>
#include <QSqlDatabase>

namespace PurchaseProductStore {

// How the product was chosen: its name entered (Enter in the name box) or left, its code typed, or
// through the code-range dialog. They differ in what they write (see fill).
enum class Way { EnterName, LeaveName, Code, CodeRange };

// What a fill reads besides the product.
struct Context
{
    QDate date;         // the document date
    qint64 partyId = 0; // the supplier; 0 none (a cash purchase without one)
    int companyId = 0;
    int yearId = 0;
    int docId = 8; // the window's purchase kind
    Purchase::PurchaseSettings settings;
    PurchaseLineCalc::FooterRates footer; // the footer's rates, for the landing cost
    QSqlDatabase cnMaster;
    QSqlDatabase cnYear;
};

// The purchase rate of the product: the dated purchase rate of the party, else the general one;
// the rate of the latest document of the kind from the party, then from anyone; the opening
// stock's rate (unless leaveOpeningStock). 0 when none is above 0.
double purchaseRate(const Context& ctx, qint64 prdId, bool leaveOpeningStock);

// The closing stock of the product on the document date, to the paisa, plus the received quantity
// of the grid's other lines holding it.
double balanceStock(const Context& ctx, const Documents::GridRows& rows, int row, qint64 prdId);

// The tax rate (which 1) or the tax class (which 2: the number in the first two characters of
// PrdExt5) of the product's latest purchase (kind 8) on or before the date; 0 without one.
double lastPurchaseTax(const Context& ctx, qint64 prdId, int which);

// Fills the line at row for the product chosen the given way, then runs the line calculation of
// column col. code: the code as typed (Code) or as the dialog found it (CodeRange). Each way writes:
//   code, name, id, unit, balance stock, quantity "1.00", shortage: every way (the code as typed
//     for Code and CodeRange, else the product's);
//   purchase rate: its chain (Code without the opening-stock rate);
//   sales rate: by name the product's rate (kind 2), by code the party's last sales rate; MRP by
//     name only; code range neither;
//   excise rates: the party's last (with the excise columns on), else 0;
//   tax class: the party's last under the kind (not when the name is left);
//   tax rate: by code and code range the party's last;
//   tax pick-up (by name): the company's mode 1 the product's general rate row, mode 2 the last
//     purchase. A class that is no entry of the list writes nothing.
// Throws db::DbError.
void fill(const Context& ctx, Documents::GridRows& rows, int row, int col, qint64 prdId, Way way,
          const QString& code = QString());

// The message texts of the stock checks.
inline constexpr QLatin1StringView kRecQtyNegative =
    QLatin1StringView("New Quantity results in  negative stock."); // two blanks, as the message reads
inline constexpr QLatin1StringView kFreeQtyNegative =
    QLatin1StringView("New Quantity results in negative stock.");
inline constexpr QLatin1StringView kCantMakeZero =
    QLatin1StringView("Can't make zero. Some Transactions are using this entry.");

// The stock check of an entry in col on a line that holds a stock entry (column 41) with an
// exempted rate: a received or free quantity whose new total later issues of the entry would not
// find (information, "Message"); an exempted rate cleared to 0 that later documents use (critical,
// no title). spId: the document on screen (0 a new one), whose own quantity the check replaces;
// location: the place stock is kept at. Other columns and lines pass. Throws db::DbError.
Documents::Refusal stockRefusal(const Context& ctx, const Documents::GridRows& rows, int row, int col,
                                const QString& typed, qint64 spId, int location);

} // namespace PurchaseProductStore
