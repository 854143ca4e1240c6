#include "MdlPrint5X6.h"

#include "Globals.h"
#include "TextBillText.h"

namespace MdlPrint5X6 {

namespace {

using namespace TextBill;

// "CASH" or "CARD" for the cash and bank groups of the party, else the party's name.
QString bill5x6PaymentKind(const Doc& d)
{
    const int group = int(d.number("Grp1Id"));
    if (group == 2)
        return QStringLiteral("CASH");
    if (group == 3)
        return QStringLiteral("CARD");
    return d.partyName;
}

QStringList bill5x6Company()
{
    const Globals& c = g();
    return {companyNameLine(48),
            centre(48, c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2 + QStringLiteral(" , ") +
                           c.strCompCity + QStringLiteral(" - ") + c.strCompPin),
            centre(48, QStringLiteral("Ph.No.:") + c.strCompPhone + QStringLiteral(", ") + c.strCompPhone2)};
}

QStringList bill5x6Number(const Sheet& s)
{
    const Doc& d = s.doc;
    const QDate date = QDate::fromString(d.text("DocDate").left(10), Qt::ISODate);
    return {u' ' + blanks(23) + left(10, QStringLiteral("Bill No.: ")) + figureLeft(15, d.docNumberText()),
            u' ' + left(23, bill5x6PaymentKind(d)) + left(10, QStringLiteral("Date:")) +
                left(15, date.toString(QStringLiteral("dd-MM-yyyy")))};
}

QString bill5x6Columns()
{
    return QString(kNormal) + u' ' + kCondensed + QStringLiteral("Sr ") +
           left(35, QStringLiteral("Item Name")) + u' ' + right(10, QStringLiteral("Qty")) + u' ' +
           right(10, QStringLiteral("Actual Rt")) + u' ' + right(10, QStringLiteral("Rate")) + u' ' +
           right(10, QStringLiteral("Amount"));
}

QStringList bill5x6Heading(const Sheet& s)
{
    return bill5x6Company() + QStringList{QString()} + bill5x6Number(s) +
           QStringList{kNormal + rule(50), bill5x6Columns(), kNormal + rule(50)};
}

QString bill5x6Item(const Sheet& s, const DocLine& l)
{
    return QString(kNormal) + u' ' + kCondensed + figureLeft(3, QString::number(s.serial)) +
           left(35, l.productName) + u' ' + figureRight(10, num(l.qty()) + u' ' + l.unit) + u' ' +
           numRight(10, l.number("MrpRate")) + u' ' + numRight(10, l.rate()) + u' ' +
           numRight(10, l.amount());
}

QString bill5x6Carried(const Sheet& s, const QString& label)
{
    return kNormal + right(20, label) + numRight(7, s.runQty) + numRight(21, s.runAmt);
}

QStringList bill5x6BreakEnd(const Sheet& s)
{
    return {bill5x6Carried(s, QStringLiteral(" C/F ")), QString(),
            kNormal + right(47, QStringLiteral("Page No ") + QString::number(s.page)), QString(), QString()};
}

QStringList bill5x6BreakStart(const Sheet& s)
{
    return bill5x6Company() + bill5x6Number(s) +
           QStringList{QString(), rule(50), bill5x6Columns(), rule(50),
                       bill5x6Carried(s, QStringLiteral(" B/F "))};
}

QStringList bill5x6Footer(const Sheet& s)
{
    const Doc& d = s.doc;
    const double disc = d.discountTotal();
    QStringList l{kNormal + rule(50),
                  numRight(25, s.runQty) +
                      (disc > 0 ? figureRight(25, QStringLiteral("Discount: ") + num(disc)) : QString()),
                  QStringLiteral("  ") + left(15, QStringLiteral("Amount In Words")) +
                      figureRight(33, QStringLiteral("Net Amount: ") + num(d.net))};
    // One line of words: the first 80 characters, "_" when they run on; the rest is not printed.
    for (const QString& w : wordsLines(d.net, 80, 1))
        l << u' ' + kCondensed + w;
    l << (d.message.isEmpty() ? QString() : QStringLiteral("  ") + kCondensed + d.message.left(80));
    l << kNormal + blanks(30) + QStringLiteral("Thanks! Visit Again");
    return l;
}

std::optional<Section> bill5x6Section(int, int)
{
    // Every kind prints alike.
    Section s;
    s.allowance = 15;
    s.heading = bill5x6Heading;
    s.item = bill5x6Item;
    s.nameWidth = 35;
    s.continuationLead = QString(kNormal) + u' ' + kCondensed + QStringLiteral("   ");
    s.breakEnd = bill5x6BreakEnd;
    s.breakStart = bill5x6BreakStart;
    s.breakForPendingName = true;
    s.footer = bill5x6Footer;
    return s;
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l{QStringLiteral("BillNuv.txt"), bill5x6Section};
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace MdlPrint5X6
