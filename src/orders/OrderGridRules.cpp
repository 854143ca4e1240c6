/*
 * Checks item grid lines as plain text cells, reading ids and quantities with leadingNumber and
 * finding them through the variant's column positions. typingCells returns at the first rule
 * broken, so a missing product is reported before a zero quantity. The two product functions scan
 * the other lines and skip the given row.
 */
#include "OrderGridRules.h"

#include "LeadingNumber.h"

namespace OrderGridRules {

namespace {

using Documents::Refusal;

Refusal orderGridInfo(const char* text, int column)
{
    return Refusal::info(QString::fromLatin1(text), QStringLiteral("Validation message"),
                         QStringLiteral("Fg"), -1, column);
}

Refusal orderGridWarning(const char* text, int column)
{
    Refusal r = Refusal::with(Refusal::Icon::Warning, QString::fromLatin1(text),
                              QStringLiteral("Validation Message"), QStringLiteral("Fg"));
    r.column = column;
    return r;
}

} // namespace

Refusal typingCells(const Orders::Variant& v, const QStringList& cells, int column)
{
    const auto number = [&cells](int col) { return NumberText::leadingNumber(cells.value(col)); };
    // Columns 0 to 2 are the serial, code and name, so the product can still be entered on an
    // empty line.
    if (column >= 3 && cells.value(v.at.productId).isEmpty())
        return orderGridInfo("Please select the product first.", column);
    if (!v.zeroChecks)
        return {};
    const char* qtyZero = "Quantity can not be zero.";
    // Strictly past the quantity, so that the quantity cell itself stays open to correct a 0; a
    // negative number is refused as well.
    if (column > v.at.qty && number(v.at.qty) <= 0.0)
        return v.amountChecked ? orderGridWarning(qtyZero, column) : orderGridInfo(qtyZero, column);
    if (v.amountChecked && column > v.at.amount && number(v.at.amount) <= 0.0)
        return orderGridWarning("Amount can not be zero.", column);
    return {};
}

Refusal duplicateProduct(const Orders::Variant& v, const QList<QStringList>& lines, int row, qint64 productId)
{
    if (!v.duplicateRefused)
        return {};
    for (int r = 0; r < lines.size(); ++r) {
        if (r != row && qint64(NumberText::leadingNumber(lines[r].value(v.at.productId))) == productId)
            return Refusal::info(QStringLiteral("This product already entered."), QStringLiteral("Messgae"));
    }
    return {};
}

double balanceStock(const Orders::Variant& v, const QList<QStringList>& lines, int row, qint64 productId,
                    double stock)
{
    double balance = stock;
    for (int r = 0; r < lines.size(); ++r) {
        // A stock of 50 with 12 and 8 on other lines of the product gives 30; the result can fall
        // below 0.
        if (r != row && qint64(NumberText::leadingNumber(lines[r].value(v.at.productId))) == productId)
            balance -= NumberText::leadingNumber(lines[r].value(v.at.qty));
    }
    return balance;
}

} // namespace OrderGridRules
