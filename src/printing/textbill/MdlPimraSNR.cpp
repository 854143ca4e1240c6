#include "MdlPimraSNR.h"

#include "Globals.h"
#include "LibFun01.h"
#include "MdlPrintPimra.h"
#include "TextBillText.h"

namespace MdlPimraSNR {

namespace {

using namespace TextBill;

// The row's unit, else the product's first unit.
QString pimraSnrUnit(const DocLine& l)
{
    if (!l.unit.isEmpty())
        return l.unit;
    return LibFun01::GetFieldValue(g().cnMaster,
                                   QStringLiteral("SELECT U.UnitSName FROM PrdMst AS P JOIN UnitMst AS U "
                                                  "ON U.UnitId = P.PrdUnit1Id WHERE P.PrdId = ?"),
                                   {l.row.value(QStringLiteral("PrdId"))})
        .toText();
}

std::optional<Attached> pimraSnrReturn(const Doc& bill)
{
    const qint64 link = bill.number("LinkId") > 0 ? qint64(bill.number("LinkId")) : 0;
    std::optional<Doc> ret = link > 0 ? readDoc(link) : std::nullopt;
    if (!ret)
        return std::nullopt;
    return Attached{*ret, [](const Sheet&) {
                        return QStringList{kNormal + centre(50, QStringLiteral("--------------------")),
                                           centre(50, QStringLiteral("    Sales Return    "))};
                    }};
}

// The bill's net less the attached return's.
double pimraSnrNet(const Doc& bill)
{
    const std::optional<Attached> ret = pimraSnrReturn(bill);
    return bill.net - (ret ? ret->doc.net : 0);
}

QStringList pimraSnrClosing(const Sheet& s)
{
    const Doc& d = s.doc;
    double discount = d.number("DiscVal");
    for (const DocLine& l : d.lines)
        discount += l.disc1Val();
    return QStringList{kCondensed + right(70, QStringLiteral("Discount : ")) + numRight(15, discount)} +
           MdlPrintPimra::amountLines(pimraSnrNet(d)) +
           QStringList{kCondensed + blanks(60) + left(20, d.salesmanName)};
}

std::optional<Section> pimraSnrSection(int, int)
{
    Section s = MdlPrintPimra::section(13);
    s.item = [](const Sheet& sh, const DocLine& l) { return MdlPrintPimra::item(sh, l, pimraSnrUnit(l)); };
    s.attach = pimraSnrReturn;
    s.breakEnd = [](const Sheet& sh) {
        return QStringList{QString(), MdlPrintPimra::carried(sh, QStringLiteral("C/F")), QString(),
                           QString()};
    };
    s.footer = pimraSnrClosing;
    return s;
}

} // namespace

const TextBill::Layout& layout()
{
    static const TextBill::Layout l{QStringLiteral("PimraBill.txt"), pimraSnrSection};
    return l;
}

TextBill::Outcome PrintBill(int docKind, qint64 spId)
{
    return TextBill::printLayout(layout(), docKind, spId);
}

} // namespace MdlPimraSNR
