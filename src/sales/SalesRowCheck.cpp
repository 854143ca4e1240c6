/*
 * Decides whether the cursor may leave a sales row and whether a cell may be edited, from the
 * values passed in alone. In both functions the first matching rule supplies the message.
 */
#include "SalesRowCheck.h"

namespace SalesRowCheck {

Documents::Refusal check(const Documents::ItemLine& line, bool hasProduct)
{
    if (!hasProduct)
        return Documents::Refusal::none();
    const QString title = QStringLiteral("Validation message");
    // Needs a quantity above 0, so a row of free goods only, with a total of 0, passes.
    if (line.totAmount <= 0 && line.qty > 0)
        return Documents::Refusal::info(QString(kZeroTotal), title);
    if (line.qty + line.freeQty <= 0)
        return Documents::Refusal::info(QString(kNoQuantity), title);
    return Documents::Refusal::none();
}

Documents::Refusal editRefusal(const CellState& c)
{
    using Documents::Refusal;
    if (c.taxPickMode == 3 && (c.col == 29 || c.col == 30 || c.col == 31))
        return Refusal::info(
            QStringLiteral("You had set tax system as 'Rates are inclusive of tax', therefore tax "
                           "will be automatically calculated as per definition in master."),
            QStringLiteral("Rates are inclusive of taxes"));
    if (c.col == 32 && c.basicRate > 0)
        return Refusal::info(QStringLiteral("This is automatic calculation, therefore can not be modified."),
                             QStringLiteral("This is automatic"));
    // Tested before the product rule, so a row from a challan names its challan; the line's own
    // challan goes before the document's typed one.
    const bool lineColumn = c.col == 1 || c.col == 2 || c.col == 6 || c.col == 7 || c.col == 8;
    if (lineColumn && (c.challanId > 0 || c.typedChallanId > 0))
        return Refusal::info(
            QStringLiteral("Can't Edit or Delete product.\nThis product is imported from DC: '%1'")
                .arg(c.challanId > 0 ? c.challanNo : c.typedChallanNo),
            QStringLiteral("Information Message"));
    // Columns below 3 stay open on an empty row, or no product could ever be entered.
    if (c.col >= 3 && !c.hasProduct)
        return Refusal::info(QStringLiteral("Please select the product first."),
                             QStringLiteral("Validation message"));
    // Comes after the product test, so column 20 of an empty row asks for the product, not the
    // amount.
    if (c.col >= 15 && c.amount == 0)
        return Refusal::with(Refusal::Icon::Warning, QStringLiteral("Amount can not be zero."),
                             QStringLiteral("Validation Message"));
    return Refusal::none();
}

} // namespace SalesRowCheck
