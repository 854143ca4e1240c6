/*
 * Decides what a profile's document grid lets the user type and what each entry does to its line,
 * reading figures back from the cells' text each time and keeping no state of its own. A key press
 * is tested by gridKeyRefusal, the figure then typed goes through gridEnter, and
 * gridLineLeftRefusal judges the line as a whole. A new line is filled by startGridLine, which
 * ends in finishGridLine so the shortage matches the quantity just written. Columns are looked up
 * by key in the profile, and a lookup below 0 means the form lacks that column, so the rule
 * depending on it is skipped.
 */
#include "VariantGridRules.h"

#include "GridRows.h"
#include "GridWalk.h"
#include "ItemColumns.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "VariantProfile.h"

namespace Entry {

namespace {

// The figure a line holds in the profile's column of that key; 0 when it has none.
double variantGridFigure(const Profile& profile, const Documents::GridRows& rows, int row,
                         QLatin1StringView key)
{
    const int col = profile.column(key);
    return col < 0 ? 0.0 : NumberText::leadingNumber(rows.text(row, col));
}

// The key cell decides, not the name: a line with a name typed but no product key still counts as
// having no product.
bool variantGridHasProduct(const Profile& profile, const Documents::GridRows& rows, int row)
{
    const int key = profile.column(kProductKey);
    return key >= 0 && !rows.text(row, key).trimmed().isEmpty();
}

const QString& variantGridTitle()
{
    static const QString title = QStringLiteral("Validation Message");
    return title;
}

} // namespace

// The first rule that objects gives the answer, so the order matters: the column must be editable,
// then the line needs a product, then a quantity, then an amount. A profile with canType replaces
// all of these with its own answer.
Documents::Refusal gridKeyRefusal(const Profile& profile, const Documents::GridRows& rows, int row, int col)
{
    // A form with rules of its own reads the line's cells.
    if (profile.canType) {
        QStringList cells;
        for (int c = 0; c < rows.columnCount(); ++c)
            cells << rows.text(row, c);
        return profile.canType(cells, col);
    }
    // A column that takes no typing opens no editor.
    if (profile.kind &&
        (col < 0 || col >= profile.kind->columns.size() || !profile.kind->columns[col].grid.editable))
        return Documents::Refusal::silent();
    const ProfileGridRules& r = profile.grid;
    const int name = profile.column(kNameKey);
    const int code = profile.column(kCodeKey);
    if (col == name || col == code)
        return Documents::Refusal::none();
    // A figure waits for the line's product.
    if (!variantGridHasProduct(profile, rows, row))
        return r.productFirst.isEmpty()
                   ? Documents::Refusal::silent()
                   : Documents::Refusal::info(r.productFirst, QStringLiteral("Validation message"));
    // Only columns to the right of the quantity wait for it, so the quantity cell itself stays
    // open. The test is for exactly 0; a negative quantity does not block here.
    const int qty = profile.column(kQtyKey);
    const double qtyFigure = variantGridFigure(profile, rows, row, kQtyKey);
    if (r.quantityFirst && qty >= 0 && col > qty && qtyFigure == 0.0)
        return Documents::Refusal::with(Documents::Refusal::Icon::Warning, QString(kGridQtyZero),
                                        variantGridTitle());
    // With amountFirstWithQuantity set, an amount of 0 blocks only when the quantity is above 0; a
    // line of quantity 0 may go on to the later columns.
    const int amount = profile.column(kAmountKey);
    if (r.amountFirst && amount >= 0 && col > amount &&
        variantGridFigure(profile, rows, row, kAmountKey) == 0.0 &&
        (!r.amountFirstWithQuantity || qtyFigure > 0.0))
        return Documents::Refusal::with(Documents::Refusal::Icon::Warning, QString(kGridAmountZero),
                                        variantGridTitle());
    return Documents::Refusal::none();
}

Documents::LineCalc::Outcome gridEnter(const Profile& profile, Documents::LineCalc::Field field,
                                       const Documents::ItemLine& before, double typed)
{
    using Documents::LineCalc::Field;
    // With quantityAboveZero, typing 0 or -2 as quantity is refused. A discount value of 5 on an
    // amount of 0 is refused too, while typing 0 there passes on.
    const bool refused = (field == Field::Qty && profile.grid.quantityAboveZero && typed <= 0.0) ||
                         // A discount over no amount would leave a total below nothing.
                         (field == Field::DiscValue && before.amount == 0.0 && typed != 0.0);
    if (refused) {
        // The outcome carries the line unchanged and leaves accepted at its default, unlike the
        // zeroed amount below, which sets it.
        Documents::LineCalc::Outcome kept;
        kept.line = before;
        return kept;
    }
    // Typing an amount of 500 on a line of quantity 0 is accepted but leaves amount, discount
    // value and total at 0. A negative amount skips this branch and goes to LineCalc.
    if (field == Field::Amount && profile.grid.amountZeroWithoutQuantity && before.qty <= 0.0 &&
        typed >= 0.0) {
        Documents::LineCalc::Outcome nothing;
        nothing.accepted = true;
        nothing.line = before;
        nothing.line.amount = 0;
        nothing.line.discValue = 0;
        nothing.line.totAmount = 0;
        return nothing;
    }
    return Documents::LineCalc::enter(field, before, typed, profile.line);
}

// Shortage is document quantity less quantity: 100 against 97.5 gives 2.5, and a larger quantity
// than the document's gives a negative figure. Forms without the column are left untouched.
void finishGridLine(const Profile& profile, Documents::GridRows& rows, int row)
{
    const int shortage = profile.column(kShortKey);
    if (shortage < 0 || row < 0 || row >= rows.lineCount())
        return;
    const double docQty = variantGridFigure(profile, rows, row, kDocQtyKey);
    const double qty = variantGridFigure(profile, rows, row, kQtyKey);
    rows.setText(row, shortage, LibFun01::FormatNumber(docQty - qty, 2));
}

void startGridLine(const Profile& profile, const QList<ItemColumn>& columns, Documents::GridRows& rows,
                   int row, double balance, double rate, bool byCode)
{
    const ProfileGridRules& r = profile.grid;
    if (const int col = profile.column(kBalanceKey); col >= 0)
        rows.setText(row, col, LibFun01::FormatNumber(balance, 2));
    const int qtyCol = profile.column(kQtyKey);
    const int rateCol = profile.column(kRateKey);
    if (!r.startQuantity.isEmpty() && qtyCol >= 0) {
        const Documents::ItemLine before = lineOf(columns, rows, row);
        Documents::ItemLine start = before;
        // The rate must be in the line before the quantity is entered, since the calculation runs
        // on this copy; the cell itself gets its rate only further down.
        start.rate = r.rateKind > 0 ? rate : before.rate;
        const Documents::LineCalc::Outcome out = Documents::LineCalc::enter(
            Documents::LineCalc::Field::Qty, start, NumberText::leadingNumber(r.startQuantity), profile.line);
        writeLine(columns, rows, row, out.line, before, profile.line, -1);
        // Puts the quantity back exactly as the profile spells it, whatever form writeLine gave
        // the cell.
        rows.setText(row, qtyCol, r.startQuantity);
        // The figures of a fresh line show even where they stay 0.
        for (QLatin1StringView key : {kAmountKey, kDiscValueKey, kTotalKey}) {
            if (const int col = profile.column(key); col >= 0)
                rows.setText(row, col, cellText(columns, col, out.line, profile.line));
        }
    }
    // Written last, so this text stands in the rate cell. With byCode and plainRateByCode a rate
    // of 12.5 shows as 12.5, not padded to two places.
    if (r.rateKind > 0 && rateCol >= 0)
        rows.setText(row, rateCol,
                     byCode && r.plainRateByCode ? QString::number(rate) : LibFun01::FormatNumber(rate, 2));
    finishGridLine(profile, rows, row);
}

Documents::Refusal gridLineLeftRefusal(const Profile& profile, const Documents::GridRows& rows, int row)
{
    const ProfileGridRules& r = profile.grid;
    if (r.totalNotAboveZero.isEmpty() || row < 0 || row >= rows.lineCount() ||
        !variantGridHasProduct(profile, rows, row))
        return Documents::Refusal::none();
    if (!r.lineCheckOnceWritten.isEmpty()) {
        // The check waits until this column holds some text. Text is what counts, not the figure,
        // so a cell reading 0.00 is already written.
        const int written = profile.column(QLatin1StringView(r.lineCheckOnceWritten.toLatin1()));
        if (written < 0 || rows.text(row, written).isEmpty())
            return Documents::Refusal::none();
    }
    if (r.totalCheckWithQuantity && variantGridFigure(profile, rows, row, kQtyKey) <= 0.0)
        return Documents::Refusal::none();
    // The byte array must stay a named local: checked only points into it and is used until the
    // return.
    const QByteArray key = r.lineCheckKey.toLatin1();
    const QLatin1StringView checked = key.isEmpty() ? kTotalKey : QLatin1StringView(key);
    // Both 0 and a negative figure are refused; the refusal carries the row and column checked.
    if (variantGridFigure(profile, rows, row, checked) > 0.0)
        return Documents::Refusal::none();
    return Documents::Refusal::info(r.totalNotAboveZero, QStringLiteral("Validation message"), {}, row,
                                    profile.column(checked));
}

QString productNotFound(const QString& typed)
{
    return QString(kProductNotFound) + u'\n' + typed;
}

GridWalk gridWalk(const Profile& profile)
{
    const int code = profile.column(kCodeKey);
    const int name = profile.column(kNameKey);
    GridWalk walk;
    // An empty code passes to the name; an empty name ends the lines.
    walk.firstColumn = code >= 0 ? code : name;
    // Without a lastTyped column in the profile, the walk along a line ends at the total.
    walk.lastColumn = profile.lastTyped.isEmpty()
                          ? profile.column(kTotalKey)
                          : profile.column(QLatin1StringView(profile.lastTyped.toLatin1()));
    walk.endColumn = profile.grid.enterLeavesGrid ? name : -1;
    walk.keyColumn = profile.column(kProductKey);
    walk.staysOnLine = profile.grid.staysOnLine;
    walk.everyShownColumn = profile.grid.enterWalksShownColumns;
    if (profile.grid.productToQuantity)
        productThenQuantity(walk, code, name, profile.column(kQtyKey));
    // An empty target sends the walk to the next line instead of to a column.
    for (const auto& [from, to] : profile.grid.jumps)
        walk.jumps.insert(profile.column(QLatin1StringView(from.toLatin1())),
                          to.isEmpty() ? GridWalk::kNextLine
                                       : profile.column(QLatin1StringView(to.toLatin1())));
    // Both tests are needed: an unset afterName or one naming no column of this form adds no jump.
    // When it applies, jumpsLandExactly is set on the whole walk, so it also covers the profile's
    // jumps added above.
    if (const int after = profile.column(QLatin1StringView(profile.grid.afterName.toLatin1()));
        !profile.grid.afterName.isEmpty() && after >= 0) {
        walk.jumps.insert(name, after);
        walk.jumpsLandExactly = true;
    }
    return walk;
}

} // namespace Entry
