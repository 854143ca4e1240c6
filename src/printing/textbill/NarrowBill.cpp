/*
 * Builds the column titles, item line, carried line and discount text as plain strings for narrow
 * bills; the pieces depend on each other's column widths.
 */
#include "NarrowBill.h"

#include "TextBillText.h"

namespace NarrowBill {

using namespace TextBill;

QString titles()
{
    return QString(kNormal) + QStringLiteral(" Sr ") + left(25, QStringLiteral("PARTICULARS")) + u' ' +
           right(4, QStringLiteral("QTY")) + u' ' + right(6, QStringLiteral("RATE")) + u' ' +
           right(7, QStringLiteral("AMOUNT"));
}

QString item(const Sheet& s, const DocLine& l)
{
    return QString(kCondensed) + QStringLiteral("  ") + figureRight(3, QString::number(s.serial)) + u' ' +
           left(43, l.productName) + u' ' + numRight(8, l.qty()) + u' ' + numRight(11, l.rate()) + u' ' +
           numRight(12, l.amount());
}

QString continuationLead()
{
    // Two blanks, three columns of serial and one blank, as item() writes them before the name.
    return QString(kCondensed) + blanks(6);
}

QString carried(const Sheet& s, const QString& label)
{
    return right(27, label) + numRight(7, s.runQty) + numRight(15, s.runAmt);
}

QString discountText(const Doc& d)
{
    // Header and line discounts together: 10 on the bill and 5 on a line give "Discount: 15 ".
    const double disc = d.discountTotal();
    return disc > 0 ? QStringLiteral("Discount: ") + num(disc) + u' ' : QString();
}

} // namespace NarrowBill
