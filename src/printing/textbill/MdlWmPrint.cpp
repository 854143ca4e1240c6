/*
 * Fills a document's values into fixed places of a form, so the blanks and empty lines are part of
 * the layout. One Section serves every document kind: number line, item lines, and a footer with
 * narration, discount and net. At a page break the running quantity and amount are written below
 * the old page's items and again above the new page's.
 */
#include "MdlWmPrint.h"

#include "TextBillText.h"
#include "mdlTextPrint.h"

namespace MdlWmPrint {

namespace {

using namespace TextBill;

QString wmNumberLine(const Sheet& s)
{
    // Only the first ten characters are parsed, which drops a time of day; a date that cannot be
    // read leaves its place blank.
    const QDate date = QDate::fromString(s.doc.text("DocDate").left(10), Qt::ISODate);
    return blanks(10) + figureLeft(20, s.doc.docNumberText()) + blanks(7) +
           left(10, date.toString(QStringLiteral("dd MM yyyy")));
}

QStringList wmHeading(const Sheet& s)
{
    return {wmNumberLine(s), QString(), QString()};
}

QString wmItem(const Sheet&, const DocLine& l)
{
    return QString(kCondensed) + blanks(6) + left(27, l.productName) + u' ' +
           figureRight(13, num(l.qty()) + u' ' + l.unit) + u' ' + numRight(14, l.rate()) + u' ' +
           numRight(20, l.amount());
}

QString wmCarried(const Sheet& s, const QString& label)
{
    return kNormal + right(20, label) + numRight(7, s.runQty) + numRight(21, s.runAmt);
}

QStringList wmBreakEnd(const Sheet& s)
{
    return {wmCarried(s, QStringLiteral(" C/F ")), QString(),
            kNormal + right(47, QStringLiteral("Page No ") + QString::number(s.page))};
}

QStringList wmBreakStart(const Sheet& s)
{
    // The number line and its two empty lines match wmHeading, so a continued page starts its
    // content at the same height before the B/F line.
    return {wmNumberLine(s), QString(), QString(), wmCarried(s, QStringLiteral(" B/F "))};
}

QStringList wmFooter(const Sheet& s)
{
    const Doc& d = s.doc;
    QStringList l{kCondensed + blanks(5) + QStringLiteral("  Narration : ") +
                  mdlTextPrint::JoinLines(d.text("DocRmk"))};
    // Without a discount this line is left out, and the net moves up by one line.
    if (d.number("DiscVal") > 0)
        l << kNormal + blanks(28) + QStringLiteral("Discount: ") + numRight(10, d.number("DiscVal"));
    l << kNormal + blanks(25) + figureLeft(7, num(s.runQty)) + blanks(6) + numRight(10, d.net);
    return l;
}

std::optional<Section> wmSection(int, int)
{
    // Every kind prints alike.
    Section s;
    // Three heading lines and at most three footer lines.
    s.allowance = 6;
    s.heading = wmHeading;
    s.item = wmItem;
    // Must equal the width wmItem gives the name, or continued names lose or repeat characters;
    // the lead below likewise repeats wmItem's six blanks.
    s.nameWidth = 27;
    s.continuationLead = QString(kCondensed) + blanks(6);
    s.breakEnd = wmBreakEnd;
    s.breakStart = wmBreakStart;
    s.breakForPendingName = true;
    s.footer = wmFooter;
    return s;
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l{QStringLiteral("WmBill6X6.txt"), wmSection};
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace MdlWmPrint
