// What a profile's item grid does at the keyboard beyond the shared walk, as data with the plain
// functions that apply it (no widget): the keys a line refuses before an editor opens, the figures
// an entry refuses, what a product chosen starts its line with, the shortage of a line that keeps
// the document's and the received quantity, and the check of a line the cursor leaves.
#pragma once

#include "LineCalc.h"
#include "Refusal.h"

#include <QString>
#include <QStringList>

namespace Documents {
class GridRows;
}

namespace Entry {

struct GridWalk;
struct ItemColumn;
struct Profile;

// The columns these rules read besides the profile's shared keys.
inline constexpr QLatin1StringView kAmountKey = QLatin1StringView("amount");
inline constexpr QLatin1StringView kDiscValueKey = QLatin1StringView("discVal");
inline constexpr QLatin1StringView kBalanceKey = QLatin1StringView("balStk");
inline constexpr QLatin1StringView kDocQtyKey = QLatin1StringView("docQty");
inline constexpr QLatin1StringView kShortKey = QLatin1StringView("shortQty");

inline constexpr QLatin1StringView kGridProductFirst = QLatin1StringView("Please select the product first.");
inline constexpr QLatin1StringView kGridQtyZero = QLatin1StringView("Quantity can not be zero.");
inline constexpr QLatin1StringView kGridAmountZero = QLatin1StringView("Amount can not be zero.");
inline constexpr QLatin1StringView kProductNotFound =
    QLatin1StringView("The following product not found in master.");

struct ProfileGridRules
{
    // A key on a column right of the product name of a line without a product: refused with this
    // message ("" refused without a word).
    QString productFirst;
    // A key right of the quantity of a line whose quantity reads 0 is refused.
    bool quantityFirst = false;
    // A key right of the amount of a line whose amount reads 0 is refused; with
    // amountFirstWithQuantity only while the quantity is above 0 (a line received short of all).
    bool amountFirst = false;
    bool amountFirstWithQuantity = false;
    // A quantity of 0 is refused as a negative one is; else 0 stands (nothing received).
    bool quantityAboveZero = false;
    // An amount typed on a line of no quantity (nothing received) stands as 0, with its discount and
    // total; else it is refused until a quantity is typed.
    bool amountZeroWithoutQuantity = false;

    // What a product chosen puts on its line besides its code, name and unit: the quantity as
    // this text ("" none), the rate of this kind picked up for the party as of the document's
    // date (0 none), the balance stock (a "balStk" column), and the line's figures from them.
    QString startQuantity;
    int rateKind = 0;
    // A product found by its code shows the rate as the plain number (12.5), by name with two
    // decimals (12.50).
    bool plainRateByCode = false;
    // The column the cursor goes to after a product taken by name ("" the next that takes typing);
    // it may be a column that takes none (the balance stock, read before going on).
    QString afterName;
    // Enter on the product name of a line without a product leaves the grid; else Enter only walks.
    bool enterLeavesGrid = true;
    // The keys of the columns the cursor never rests on (a counter form's balance stock): moved
    // onto one by the arrows or the mouse, it goes on to the next column the same way.
    QStringList passOver;
    // After the line's last column Enter goes back to the product code of the same line (a grid
    // that takes its lines one by one).
    bool staysOnLine = false;
    // Enter goes on to the next column shown, as the Right arrow does, a column that takes no
    // typing (the unit, the line's total) included.
    bool enterWalksShownColumns = false;
    // A product taken by its code or its name sends the cursor on to the line's quantity.
    bool productToQuantity = false;
    // Enter on an accepted entry of the first key's column goes on to the second key's column (the
    // next that takes typing from there), "" the next line.
    QList<QPair<QString, QString>> jumps;
    // A name of no product asks to add it to the master (only a user who may open the product
    // master is asked); else, and on No, it is refused saying so and the list stays open.
    bool offerNewProduct = true;

    // The check of a line the cursor leaves: its total 0 or less is refused with this message ("" no
    // check); with totalCheckWithQuantity only while the quantity is above 0.
    QString totalNotAboveZero;
    bool totalCheckWithQuantity = false;
    // The key of the column that check reads (a form that checks the quantity received); "" the total.
    QString lineCheckKey;
    // The check holds only for a line whose cell of this key has been written (a figure the line's
    // rules work out once a figure of the line is typed); "" every line with a product.
    QString lineCheckOnceWritten;
    // The check also runs on the current line when the focus leaves the grid for another box of its
    // form; a refusal keeps the focus in the grid.
    bool lineCheckOnLeavingGrid = false;
};

// The refusal of a key on the cell before its editor opens (by the profile's canType where it has
// one); none when the editor may open.
Documents::Refusal gridKeyRefusal(const Profile& profile, const Documents::GridRows& rows, int row, int col);

// A figure typed into a line by the profile's rules and line calculation (refused silently where
// the rules refuse it, the line kept as it was).
Documents::LineCalc::Outcome gridEnter(const Profile& profile, Documents::LineCalc::Field field,
                                       const Documents::ItemLine& before, double typed);

// The cells that follow the others and have no figure of their own: the shortage, the document's
// quantity less the received one. Nothing for a profile without a shortage column.
void finishGridLine(const Profile& profile, Documents::GridRows& rows, int row);

// A product just put on the line (its key, code, name and unit already written) starts it afresh:
// the balance stock, the starting quantity, the rate picked up and the line's figures from them,
// the line's own discount rate kept. byCode: the product was found by its code.
void startGridLine(const Profile& profile, const QList<ItemColumn>& columns, Documents::GridRows& rows,
                   int row, double balance, double rate, bool byCode);

// The check of a line the cursor leaves; a line without a product passes, and so does one whose
// cell of lineCheckOnceWritten is still empty.
Documents::Refusal gridLineLeftRefusal(const Profile& profile, const Documents::GridRows& rows, int row);

// The grid's keyboard walk: from the code (the name on a grid without one) to the line's total or the
// profile's last typed column, with the profile's jumps and line rules.
GridWalk gridWalk(const Profile& profile);

// The text of a name that is no product: the first line of the message, then the name.
QString productNotFound(const QString& typed);

} // namespace Entry
