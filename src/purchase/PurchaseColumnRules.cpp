/*
 * Decides what a purchase grid cell accepts and what follows from an entry. keyRefusal judges
 * whether a column may be typed in, entryRefusal judges the typed text, afterEntry updates the
 * row, and rowRefusal judges a line as a whole. Nothing is stored between calls: each works from
 * the row's current cells, and only afterEntry changes them.
 */
#include "PurchaseColumnRules.h"

#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "PurchaseGrid.h"
#include "PurchaseLineCells.h"

namespace PurchaseColumnRules {

namespace {

using namespace PurchaseGrid;

const QString& purchaseRulesValidationTitle()
{
    static const QString title = QStringLiteral("Validation message");
    return title;
}

QString purchaseRulesMoney(double value)
{
    return LibFun01::FormatNumber(value, 0);
}

bool purchaseRulesHasProduct(const Documents::GridRows& rows, int row)
{
    return rows.number(row, kProductId) > 0;
}

} // namespace

// Both tests compare column positions, so they depend on the order of the column constants: moving
// a column changes what is asked of it. With quantity 5 and amount 0, columns from kDiscRate on
// are refused; with quantity 0 they are not.
Documents::Refusal keyRefusal(const Documents::GridRows& rows, int row, int col)
{
    if (col >= kStock && !purchaseRulesHasProduct(rows, row))
        return Documents::Refusal::info(QString(kProductFirst), purchaseRulesValidationTitle());
    if (col >= kDiscRate && rows.number(row, kQty) > 0 && rows.number(row, kAmount) == 0)
        return Documents::Refusal::with(Documents::Refusal::Icon::Warning, QString(kAmountZero),
                                        QStringLiteral("Validation Message"));
    return Documents::Refusal::none();
}

// Limits differ by column: a rate of 0 is refused, a discount of 0 is accepted and one of -1 is
// not. A silent refusal carries no message.
Documents::Refusal entryRefusal(const Documents::GridRows& rows, int row, int col, const QString& typed)
{
    const double v = NumberText::leadingNumber(typed);
    switch (col) {
    case kRate:
    case kDocQty:
        return v <= 0 ? Documents::Refusal::silent() : Documents::Refusal::none();
    case kAmount:
        // Without a quantity any amount passes here; afterEntry then sets it back to 0.
        return rows.number(row, kQty) > 0 && v <= 0 ? Documents::Refusal::silent()
                                                    : Documents::Refusal::none();
    case kTaxRate:
    case kTaxValue:
        if (rows.number(row, kTaxTypeId) <= 0)
            return Documents::Refusal::info(QString(kSelectTaxType), purchaseRulesValidationTitle());
        return Documents::Refusal::none();
    case kQty4:
    case kDiscRate:
    case kDiscValue:
    case kDisc2Rate:
    case kDisc2Value:
    case kDisc3Rate:
    case kDisc3Value:
    case kExciseRate:
    case kExciseValue:
    case kEcRate:
    case kEcValue:
    case kHECessRate:
    case kHECessValue:
    case kExtraValue:
    case kLandingCost:
    case kSalesRate:
        return v < 0 ? Documents::Refusal::silent() : Documents::Refusal::none();
    default:
        return Documents::Refusal::none();
    }
}

void afterEntry(Documents::GridRows& rows, int row, int col, const Purchase::PurchaseSettings& settings,
                const PurchaseLineCalc::FooterRates& footer)
{
    const auto n = [&rows, row](int c) { return rows.number(row, c); };
    if (col == kDocQty || col == kQty || col == kFreeQty)
        rows.setText(row, kShortQty, purchaseRulesMoney(n(kDocQty) - n(kQty) - n(kFreeQty)));
    if (col == kAmount && n(kQty) <= 0) {
        // An amount without a quantity is no figure of the line.
        for (int c : {kAmount, kDiscValue, kTaxValue, kTotal})
            rows.setText(row, c, QStringLiteral("0"));
        return;
    }
    PurchaseLineCells::entered(rows, row, col, settings, footer);
}

// Blank rows and rows without a product pass, so they do not block the others.
Documents::Refusal rowRefusal(const Documents::GridRows& rows, int row,
                              const Purchase::PurchaseSettings& settings)
{
    if (rows.isBlankRow(row) || !purchaseRulesHasProduct(rows, row))
        return Documents::Refusal::none();
    // In this layout free goods alone are enough: 0 and 3 pass, 0 and 0 do not.
    if (settings.intQtyLayout == 2 && rows.number(row, kQty) + rows.number(row, kFreeQty) <= 0)
        return Documents::Refusal::info(QString(kQtyAndFreeZero), QStringLiteral("Message"));
    // Asked only of lines with a quantity, so a line of free goods may total 0.
    if (rows.number(row, kQty) > 0 && rows.number(row, kTotal) <= 0)
        return Documents::Refusal::info(QString(kTotalNotAboveZero), purchaseRulesValidationTitle());
    return Documents::Refusal::none();
}

} // namespace PurchaseColumnRules
