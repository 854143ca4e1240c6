#include "DocumentRecalc.h"

#include "FooterCalc.h"
#include "LineCalc.h"
#include "PurchaseFooterCalc.h"
#include "PurchaseGrid.h"
#include "PurchaseLineCalc.h"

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

// The charges to the paisa and the footer's figures in them.
void documentRecalcSettle(Figures& fig)
{
    Entry::Charges& c = fig.charges;
    for (Entry::ClassTax& t : c.lineTaxByClass)
        t.amount = money(t.amount);
    c.lineTax = money(c.lineTax);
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
}

// A purchase by the purchase window's calculation: each line from its rate on, the footer with
// its second discount; its posting as the purchase save makes it (the first line discounts on the
// discount account, the second and third in the purchase line; the line tax by class when tax is
// on the lines).
Figures documentRecalcPurchase(const StoredHeader& h, const QList<StoredLine>& stored,
                               const Settings& settings, const Documents::NetRounding& roundNet)
{
    const PurchaseOptions& po = settings.purchase;
    Figures fig;
    Purchase::PurchaseFooter f;
    f.discRate = h.discRate;
    f.taxType = h.taxKind.toInt();
    f.taxRate = h.taxRate;
    f.addOtherRate = h.addOtherRate;
    f.transportRate = h.transportRate;
    f.lessOtherRate = h.lessOtherRate;
    f.disc2Rate = h.disc2Rate;
    f.intFooterEdited = Documents::FooterEdited::None;
    const PurchaseLineCalc::FooterRates rates = PurchaseFooterCalc::ratesOf(f);
    QList<Purchase::PurchaseLine> lines;
    for (const StoredLine& s : stored) {
        Purchase::PurchaseLine l;
        l.qty = s.qty;
        l.rate = s.rate;
        l.discRate = s.disc1Rate;
        l.disc2Rate = s.disc3Rate;
        l.disc3Rate = s.disc3Rate3;
        l.exciseRate = s.exRate;
        l.ecRate = s.eduRate;
        l.heCessRate = s.heCessRate;
        l.taxRate = po.line.taxPlace == 1 ? 0.0 : s.taxRate;
        l.exumRate = s.exumRate;
        l.extraVal = s.insVal;
        PurchaseLineCalc::CalculateRowValues(l, PurchaseGrid::kRate, po.line, rates);
        LineFigures lf;
        lf.id = s.id;
        lf.line = l;
        lf.insVal = s.insVal;
        lf.disc3Val = l.disc3Val;
        lf.clearTaxRate = po.line.taxPlace == 1;
        fig.lines << lf;
        lines << l;
        fig.charges.lineDiscount += l.discValue;
        fig.charges.excise += l.exciseVal;
        fig.charges.eduCess += l.ecVal;
        fig.charges.heCess += l.heCessVal;
        fig.charges.lineTax += l.taxVal;
        if (po.line.taxPlace == 2)
            documentRecalcAddClassTax(fig.charges, s.taxKind, l.taxVal);
    }
    PurchaseFooterCalc::CalculateNet(lines, f, {po.addOtherInTax, po.ginningMill},
                                     keepsNetUnrounded(h.docId) ? Documents::NetRounding() : roundNet);
    fig.discVal = f.discValue;
    fig.disc2Val = f.disc2Value;
    fig.taxVal = f.taxValue;
    fig.addOtherVal = f.addOtherValue;
    fig.transportVal = f.transportValue;
    fig.lessOtherVal = f.lessOtherValue;
    fig.net = f.net;
    fig.roundUp = keepsNetUnrounded(h.docId) ? 0.0 : f.roundOff;
    fig.postingTaxKind = po.line.taxPlace == 1 ? h.taxKind : QString();
    return fig;
}

} // namespace

bool keepsNetUnrounded(int docId)
{
    return docId == 1 || docId == 86 || docId == 96 || docId == 97;
}

LineFigures recalcLine(const StoredLine& s, int docId, Pass pass, const Settings& settings, bool taxIncluded)
{
    const Documents::LineCalcOptions o = settings.lineOptions(pass != Pass::Purchase && taxIncluded);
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
    double mondha = 0;
    if (settings.mondha) {
        // The mondha system's three charges in place of the duties: the sub-dealer's rate per unit,
        // a per cent of the amount less the discounts (the education cess's rate) and an amount per
        // unit (the excise rate's); all three go into the line's net, none into its taxable value.
        const double m1 = money(s.subRate * s.qty);
        const double m2 = money((l.amount - l.discValue - l.disc2Val) * s.eduRate / 100.0);
        const double m3 = money(s.exRate * s.qty);
        mondha = m1 + m2 + m3;
        l.exciseRate = l.ecRate = 0;
        if (pass == Pass::Sales)
            out.mondhaCess = m2;
    }
    Documents::LineCalc::exciseStep(l, o);
    Documents::LineCalc::addValueStep(l);
    Documents::LineCalc::taxStep(l, o);
    if (settings.mondha) {
        l.exciseRate = s.exRate;
        l.ecRate = s.eduRate;
        l.totAmount = money(l.totAmount + mondha);
    }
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
    if (pass == Pass::Purchase) {
        Figures fig = documentRecalcPurchase(h, stored, settings, roundNet);
        documentRecalcSettle(fig);
        return fig;
    }
    Figures fig;
    fig.postingTaxKind = h.taxKind;
    QList<Documents::ItemLine> lines;
    const bool inclusive = pass != Pass::Purchase && h.taxIncluded;
    for (const StoredLine& s : stored) {
        LineFigures lf = recalcLine(s, h.docId, pass, settings, inclusive);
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
    if (h.docId != kExcisePurchase) {
        f.advance = h.advance;
        f.advanceFreight = h.advanceFreight;
        f.mandiTax = h.mandiTax;
    }
    const bool unrounded = keepsNetUnrounded(h.docId);
    Documents::FooterCalc::CalcFooterAndNet(lines, f, settings.lineOptions(inclusive),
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

    for (const Entry::ClassTax& t : fig.charges.lineTaxByClass)
        fig.charges.lineTax += t.amount;
    documentRecalcSettle(fig);
    return fig;
}

Figures storedFigures(const StoredHeader& h, const QList<StoredLine>& stored, Pass pass,
                      const Settings& settings, double net)
{
    Figures fig;
    const bool purchase = pass == Pass::Purchase;
    const bool inclusive = !purchase && h.taxIncluded;
    // A purchase posts its line tax by class only when it carries its tax on its lines.
    bool linesTaxed = false;
    for (const StoredLine& s : stored)
        linesTaxed = linesTaxed || s.taxVal != 0;
    for (const StoredLine& s : stored) {
        // The mondha system's charges stand in the duty columns, and post none of their own.
        const bool duties = !settings.mondha || purchase;
        fig.charges.lineDiscount += purchase ? s.discVal : s.discVal + s.disc2Val;
        fig.charges.excise += duties ? s.exVal : 0.0;
        fig.charges.eduCess += duties ? s.eduVal : 0.0;
        fig.charges.heCess += s.heCessVal;
        if (!purchase)
            documentRecalcAddClassTax(fig.charges, documentRecalcTaxClass(s, inclusive), s.taxVal);
        else if (linesTaxed)
            documentRecalcAddClassTax(fig.charges, s.taxKind, s.taxVal);
    }
    if (!purchase) {
        for (const Entry::ClassTax& t : fig.charges.lineTaxByClass)
            fig.charges.lineTax += t.amount;
    } else {
        for (const StoredLine& s : stored)
            fig.charges.lineTax += s.taxVal;
    }
    fig.postingTaxKind = purchase && linesTaxed ? QString() : h.taxKind;
    fig.discVal = h.discVal;
    fig.taxVal = h.taxVal;
    fig.addOtherVal = h.addOtherVal;
    fig.lessOtherVal = h.lessOtherVal;
    fig.roundUp = h.roundUp;
    fig.net = net;
    documentRecalcSettle(fig);
    return fig;
}

} // namespace Recalc
