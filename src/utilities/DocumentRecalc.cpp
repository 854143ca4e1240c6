#include "DocumentRecalc.h"

#include "FooterCalc.h"
#include "LineCalc.h"

#include <algorithm>

namespace Recalc {

namespace {

using Documents::LineCalc::money;

constexpr int kExcisePurchase = 1;

// The class a line's tax posts under: tax held in a tax-inclusive rate counts as VAT.
QString documentRecalcTaxClass(const StoredLine& s, bool inclusive)
{
    return !inclusive && s.taxKind == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
}

void documentRecalcAddClassTax(Entry::Charges& c, const QString& taxClass, double amount)
{
    if (amount == 0)
        return;
    auto found = std::find_if(c.lineTaxByClass.begin(), c.lineTaxByClass.end(),
                              [&taxClass](const Entry::ClassTax& t) { return t.taxKind == taxClass; });
    if (found == c.lineTaxByClass.end())
        c.lineTaxByClass << Entry::ClassTax{taxClass, amount};
    else
        found->amount += amount;
}

} // namespace

bool keepsNetUnrounded(int docId)
{
    return docId == 1 || docId == 86 || docId == 96 || docId == 97;
}

LineFigures recalcLine(const StoredLine& s, int docId, Pass pass, const Settings& settings)
{
    const Documents::LineCalcOptions o = settings.lineOptions(pass == Pass::Sales);
    LineFigures out;
    out.id = s.id;
    Documents::ItemLine& l = out.line;
    l.qty = s.qty;
    l.ltr = s.qty2;
    l.rate = s.rate;
    l.amount = money(s.qty * s.rate);
    l.exciseRate = s.exRate;
    l.ecRate = s.eduRate;
    out.clearTaxRate = o.taxPlace == 1;
    if (docId == kExcisePurchase) {
        // An excise purchase carries its duty and cess only: no discount, tax or addition.
        Documents::LineCalc::exciseStep(l, o);
        l.subTot = money(l.amount + l.exciseVal + l.ecVal);
        l.totAmount = l.subTot;
        return out;
    }
    l.discRate = s.disc1Rate;
    l.disc2Rate = s.disc3Rate;
    l.heCessRate = s.heCessRate;
    l.addRate = s.addRate;
    l.taxRate = out.clearTaxRate ? 0.0 : s.taxRate;
    l.basicRate = s.insRate;
    l.exumRate = s.exumRate;
    Documents::LineCalc::discount1Step(l, o);
    Documents::LineCalc::discount2Step(l);
    Documents::LineCalc::exciseStep(l, o);
    Documents::LineCalc::addValueStep(l);
    Documents::LineCalc::taxStep(l, o);
    // Tax added to the amount belongs to the line's tax kind; a line of no kind carries none.
    const bool inclusive = o.taxPickMode == 3;
    if (!inclusive && s.taxKind != QLatin1String("1") && s.taxKind != QLatin1String("2") && l.taxVal != 0) {
        l.totAmount = money(l.totAmount - l.taxVal);
        l.taxVal = 0;
    }
    if (pass == Pass::Sales)
        out.insVal = s.insRate > 0 ? money(l.totAmount - (s.insRate * s.qty + l.taxVal)) : 0.0;
    else if (pass == Pass::Purchase)
        out.insVal = s.insVal;
    return out;
}

Figures recalcDocument(const StoredHeader& h, const QList<StoredLine>& stored, Pass pass,
                       const Settings& settings, const Documents::NetRounding& roundNet)
{
    Figures fig;
    QList<Documents::ItemLine> lines;
    const bool inclusive = settings.lineOptions(pass == Pass::Sales).taxPickMode == 3;
    for (const StoredLine& s : stored) {
        LineFigures lf = recalcLine(s, h.docId, pass, settings);
        const Documents::ItemLine& l = lf.line;
        fig.charges.lineDiscount += l.discValue + l.disc2Val;
        fig.charges.excise += l.exciseVal;
        fig.charges.eduCess += l.ecVal;
        fig.charges.heCess += l.heCessVal;
        documentRecalcAddClassTax(fig.charges, documentRecalcTaxClass(s, inclusive), l.taxVal);
        lines << l;
        fig.lines << lf;
    }

    Documents::ItemFooter f;
    f.discRate = h.discRate;
    f.taxType = h.taxKind.toInt();
    // With tax on the lines only, the footer charges none.
    f.taxRate = settings.taxPlace == 2 ? 0.0 : h.taxRate;
    f.addOtherRate = h.addOtherRate;
    f.transportRate = h.transportRate;
    f.lessOtherRate = h.lessOtherRate;
    f.intFooterEdited = Documents::FooterEdited::None;
    const bool unrounded = keepsNetUnrounded(h.docId);
    Documents::FooterCalc::CalcFooterAndNet(lines, f, settings.lineOptions(pass == Pass::Sales),
                                            unrounded ? Documents::NetRounding() : roundNet);
    fig.discVal = f.discValue;
    fig.taxVal = f.taxValue;
    fig.addOtherVal = f.addOtherValue;
    fig.transportVal = f.transportValue;
    fig.lessOtherVal = f.lessOtherValue;
    fig.net = f.net;
    fig.roundUp = unrounded ? 0.0 : f.roundOff;
    if (h.docId == kExcisePurchase) {
        fig.surVal = money(f.taxValue * h.surRate / 100.0);
        fig.net = money(fig.net + fig.surVal);
    }

    Entry::Charges& c = fig.charges;
    double lineTax = 0;
    for (const Entry::ClassTax& t : c.lineTaxByClass)
        lineTax += t.amount;
    c.lineTax = money(lineTax);
    for (Entry::ClassTax& t : c.lineTaxByClass)
        t.amount = money(t.amount);
    c.lineDiscount = money(c.lineDiscount);
    c.excise = money(c.excise);
    c.eduCess = money(c.eduCess);
    c.heCess = money(c.heCess);
    c.net = fig.net;
    c.round = fig.roundUp;
    c.footerDiscount = fig.discVal;
    c.footerTax = fig.taxVal;
    c.addOther = fig.addOtherVal;
    c.lessOther = fig.lessOtherVal;
    return fig;
}

} // namespace Recalc
