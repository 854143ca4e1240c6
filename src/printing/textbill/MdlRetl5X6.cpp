/*
 * Composes a 50-column retail memo that is the same for every document kind except for its title,
 * which follows the payment group of the document. retailSection hands the engine the functions
 * for heading, page break and footer. Continuation pages repeat the full company block, number and
 * customer, then add the brought-forward totals. Company data comes from g(), which must be filled
 * before printing, and the item line comes from NarrowBill.
 */
#include "MdlRetl5X6.h"

#include "Globals.h"
#include "NarrowBill.h"
#include "TextBillText.h"

namespace MdlRetl5X6 {

namespace {

using namespace TextBill;

QString retailTitle(const Doc& d)
{
    // The match is exact and in capitals. Any other value, an empty one included, gives a credit
    // memo.
    if (d.grp1Type == u"CASH")
        return QStringLiteral("CASH MEMO");
    if (d.grp1Type == u"BANK")
        return QStringLiteral("CARD MEMO");
    return QStringLiteral("CREDIT MEMO");
}

QStringList retailCompany()
{
    const Globals& c = g();
    return {companyNameLine(48), kNormal + centre(48, c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2),
            kNormal +
                centre(48, c.strCompCity + QStringLiteral(" - ") + c.strCompPin + QStringLiteral("  Ph: ") +
                               c.strCompPhone + QStringLiteral(", ") + c.strCompPhone2)};
}

// The number and customer lines; continuation pages start them one column further in.
QStringList retailNumber(const Sheet& s, const QString& lead)
{
    // The title sits in a field of 11, which "CREDIT MEMO" fills exactly; "CASH MEMO" leaves two
    // blanks over. A longer title would need a wider field here.
    return {lead + QStringLiteral("Bill No.:") + figureLeft(10, s.doc.docNumberText()) + centre(11, s.title) +
                QStringLiteral(" Date: ") + s.doc.date("DocDate"),
            lead + QStringLiteral("Customer : ") + s.customer};
}

QStringList retailColumns()
{
    return {rule(50), NarrowBill::titles(), kNormal + rule(50)};
}

QStringList retailHeading(const Sheet& s)
{
    return retailCompany() + retailNumber(s, QStringLiteral(" ")) + retailColumns();
}

QStringList retailBreakEnd(const Sheet& s)
{
    // 15 lines in all: four printed and eleven empty.
    QStringList l{kNormal + rule(50), NarrowBill::carried(s, QStringLiteral(" C/F ")), rule(50),
                  right(48, QStringLiteral("Page No ") + QString::number(s.page))};
    for (int i = 0; i < 11; ++i)
        l << QString();
    return l;
}

QStringList retailBreakStart(const Sheet& s)
{
    return retailCompany() + retailNumber(s, QStringLiteral("  ")) + retailColumns()
           << NarrowBill::carried(s, QStringLiteral(" B/F "));
}

QStringList retailFooter(const Sheet& s)
{
    const Doc& d = s.doc;
    const Globals& c = g();
    const QString lead = QStringLiteral("  ") + kCondensed;
    // The figures take 27+7+15 = 49 columns. The amount is the document's net, while the quantity
    // is the running total of the printed lines.
    QStringList l{kNormal + rule(50),
                  figureRight(27, NarrowBill::discountText(d) + QStringLiteral(" Total: ")) +
                      numRight(7, s.runQty) + numRight(15, d.net),
                  rule(50)};
    for (const QString& w : wordsLines(d.net, 80))
        l << lead + w;
    // The message is cut to 80 characters, the same width as the words above. Without a message an
    // empty line takes its place, so the terms below do not move up.
    l << (d.message.isEmpty() ? QString() : lead + d.message.left(80));
    l << kCondensed + QStringLiteral(". Goods once sold will not be taken back.")
      << kCondensed + QStringLiteral(". No Complaint will be satlled without bill.")
      << kCondensed + QStringLiteral(". No Guarantee of cloth/ Dry clean is recommended.")
      << kCondensed + QStringLiteral(". Subject to ") + c.strCompCity + QStringLiteral(" Jurisdiction.")
      << kCondensed + QStringLiteral(". E & O.E.")
      << kCondensed + QStringLiteral("  ") + left(25, c.strCompSSTNo) + u' ' + left(25, c.strCompCSTNo) +
             QStringLiteral("     Authorised Signature")
      << kNormal + QStringLiteral("  Salesman Name : ") + d.salesmanName << kNormal + rule(50)
      << kCondensed + blanks(45) +
             (s.page > 1 ? right(27, QStringLiteral("Page No ") + QString::number(s.page)) : QString()) +
             kNormal;
    return l;
}

std::optional<Section> retailSection(int, int)
{
    // Every kind prints alike; the customer is the one named on the bill.
    Section s;
    // 23 equals 8 heading lines plus a footer of 15 when the words take two lines. Another line of
    // terms would have to be added here as well.
    s.allowance = 23;
    // A function instead of a fixed title, because the title depends on the document and not on
    // its kind.
    s.titleOf = retailTitle;
    s.customer = Customer::Counter;
    s.heading = retailHeading;
    s.item = NarrowBill::item;
    s.nameWidth = 43;
    s.continuationLead = NarrowBill::continuationLead();
    s.breakEnd = retailBreakEnd;
    s.breakStart = retailBreakStart;
    s.breakForPendingName = true;
    s.footer = retailFooter;
    return s;
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l{QStringLiteral("Retl5X6.txt"), retailSection};
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace MdlRetl5X6
