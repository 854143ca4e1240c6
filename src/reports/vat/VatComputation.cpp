#include "VatComputation.h"

#include "TaxBillLines.h"

#include <array>
#include <initializer_list>
#include <map>

namespace VatComputation {

namespace {

struct VatClassKinds
{
    DocClass docClass;
    std::initializer_list<int> kinds;
};

// The document kinds of each class, tested in this order (the first list holding a kind wins).
constexpr VatClassKinds kVatClassKinds[] = {
    {DocClass::Purchase,
     {1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170, 225}},
    {DocClass::Sale, {2,   5,   7,   14,  87,  93,  108, 110, 112, 114, 116, 118, 120,
                      122, 124, 135, 141, 142, 146, 148, 162, 163, 165, 186, 210, 224}},
    {DocClass::PurchaseReturn, {12, 81, 91, 97}},
    {DocClass::SaleReturn, {11, 80, 90, 96}},
};

// The figures of a document kind, in the order the statement takes them: the line-taxed VAT basic
// and VAT by rate slot (0, 4, 12.5, other), the line-taxed CST (basic at 0, at every rate, tax at
// 0, at every rate), the excise (assessable value, duty, education and higher-education cess),
// then the footer-taxed VAT basic and VAT by rate slot, the footer CST basic without the addition
// and the addition (at rate 0, at every rate) and the footer CST (at 0, at every rate), and the
// lines taxed neither on themselves nor by the footer.
constexpr int kVatKindFigures = 31;
using VatKindFigures = std::array<double, kVatKindFigures>;

// A line's rate slot: 0, 4 and 12.5 % have their own, any other rate none (-1).
int vatLineSlot(double rate)
{
    return rate == 0 ? 0 : rate == 4 ? 1 : rate == 12.5 ? 2 : -1;
}

// Adds one document to its kind's figures. The footer tax is taken once, on the gross of the
// document's lines it covers. A document is taxed in its footer when no line carries a tax of its
// own and either its footer carries a VAT or CST (a rate or a tax) or every line's code says so (a
// bill whose lines keep their product's tax code while the footer taxes them counts once, at the
// footer's rate, not again at 0 %). Otherwise its lines coded VAT or CST go by their own rates,
// its lines coded 0 go by the footer when the footer carries a tax and else to the 0 % basic at
// their line basic; never its whole gross as well. A line whose code is neither VAT, CST nor 0 but
// which carries a tax or rate leaves it open whether the document's lines carry their own tax:
// such a document is placed neither way unless one of its lines decides it.
void vatAddDocument(const TaxBillLines::Header& h, const TaxBillLines::Lines& lines, VatKindFigures& k)
{
    // The document's own sums, line by line.
    enum : std::size_t { LB0, LB4, LB125, LBO, LV0, LV4, LV125, LVO, LCB0, LCBA, LC0, LCA, XB, XD, XE, XH };
    std::array<double, XH + 1> d{};
    bool ownTaxKnown = false; // some line says whether a line carries its own tax
    bool ownTax = false;
    bool footerLines = false;
    bool allFooterLines = true;
    double gross = 0;
    double footerGross = 0;
    double untaxedBasic = 0;
    for (const TaxBillLines::Line& l : lines) {
        const bool taxOrRate = l.tax != 0 || l.rate != 0;
        if (l.codeKind == 1 || l.codeKind == 2) {
            ownTaxKnown = true;
            ownTax = ownTax || taxOrRate;
        } else if (l.codeKind == 0 || !taxOrRate) {
            ownTaxKnown = true;
        }
        footerLines = footerLines || l.codeKind == 0;
        allFooterLines = allFooterLines && l.codeKind == 0;
        const double lineGross = l.taxable + l.tax + l.insVal + l.col1Val;
        gross += lineGross;
        const int slot = vatLineSlot(l.rate);
        if (l.codeKind == 0) {
            footerGross += lineGross;
            untaxedBasic += l.taxable;
        } else if (l.codeKind == 1) {
            d[LB0 + (slot < 0 ? 3 : std::size_t(slot))] += l.taxable;
            d[LV0 + (slot < 0 ? 3 : std::size_t(slot))] += l.tax;
        } else if (l.codeKind == 2) {
            if (slot == 0) {
                d[LCB0] += l.taxable;
                d[LC0] += l.tax;
            }
            d[LCBA] += l.taxable;
            d[LCA] += l.tax;
        }
        if (l.exVal > 0) {
            d[XB] += l.net;
            d[XD] += l.exVal;
            d[XE] += l.eduVal;
            d[XH] += l.heCessVal;
        }
    }
    const int footerSlot = h.taxRate == 0 ? 0 : h.taxRate == 4 ? 1 : h.taxRate == 12.5 ? 2 : 3;
    const bool footerTax = (h.taxType == 1 || h.taxType == 2) && (h.taxValue != 0 || h.taxRate != 0);
    const bool byFooter = footerTax || allFooterLines;
    // Taxed in the footer; on its lines; or, open, neither.
    const bool footer = ownTaxKnown && !ownTax && byFooter;
    const bool onLines = ownTaxKnown ? !footer : !byFooter;
    const double footerKind = footer || (footerTax && footerLines) ? h.taxType : 0;
    const double footerBasic = (footer ? gross : footerGross) - h.disc;
    if (onLines)
        for (std::size_t i = LB0; i <= LCA; ++i)
            k[i] += d[i];
    for (std::size_t i = XB; i <= XH; ++i)
        k[i] += d[i];
    const auto add = [&k](int at, bool when, double v) {
        if (when)
            k[std::size_t(at)] += v;
    };
    for (int slot = 0; slot < 4; ++slot) {
        add(16 + slot, footerKind == 1 && footerSlot == slot, footerBasic + h.addOther);
        add(20 + slot, footerKind == 1 && footerSlot == slot, h.taxValue);
    }
    add(24, footerKind == 2 && footerSlot == 0, footerBasic);
    add(25, footerKind == 2 && footerSlot == 0, h.addOther);
    add(26, footerKind == 2, footerBasic);
    add(27, footerKind == 2, h.addOther);
    add(28, footerKind == 2 && footerSlot == 0, h.taxValue);
    add(29, footerKind == 2, h.taxValue);
    add(30, true, footer || footerTax ? 0 : untaxedBasic);
}

} // namespace

std::optional<DocClass> classOf(int docId)
{
    for (const VatClassKinds& c : kVatClassKinds)
        for (const int kind : c.kinds)
            if (kind == docId)
                return c.docClass;
    return std::nullopt;
}

double Totals::payable(RateClass r) const
{
    const int i = static_cast<int>(r);
    return (of(DocClass::Sale).vat.at(i) - of(DocClass::SaleReturn).vat.at(i)) -
           (of(DocClass::Purchase).vat.at(i) - of(DocClass::PurchaseReturn).vat.at(i));
}

Totals compute(const QSqlDatabase& year, const Period& period)
{
    Totals totals;
    QList<int> kinds;
    for (const VatClassKinds& c : kVatClassKinds)
        for (const int kind : c.kinds)
            kinds << kind;
    // Each kind's figures summed over its documents in the order they were saved; the kinds then
    // go into their classes in the order of their numbers.
    std::map<qint64, VatKindFigures> byKind;
    TaxBillLines::read(
        year, TaxBillLines::selection(period.companyId, period.yearId, period.from, period.to, kinds),
        [&byKind](const TaxBillLines::Header& h, const TaxBillLines::Lines& lines) {
            vatAddDocument(h, lines, byKind[h.docId]);
        });
    for (const auto& [docId, figures] : byKind) {
        const std::optional<DocClass> c = classOf(static_cast<int>(docId));
        if (!c)
            continue;
        ClassTotals& t = totals.of(*c);
        std::size_t col = 0;
        const auto next = [&figures, &col] { return figures[col++]; };
        for (double& b : t.basic)
            b += next();
        for (double& v : t.vat)
            v += next();
        t.cstBasic0 += next();
        t.cstBasicAll += next();
        t.cst0 += next();
        t.cstAll += next();
        t.exBasic += next();
        const double duty = next();
        t.exDuty += duty;
        t.eCessBasic += duty;
        t.heCessBasic += duty;
        t.eCess += next();
        t.heCess += next();
        // The footer-taxed documents.
        for (double& b : t.basic)
            b += next();
        for (double& v : t.vat)
            v += next();
        // A sale's CST basic leaves the footer addition out; a purchase's keeps it.
        const bool withAddition = *c == DocClass::Purchase || *c == DocClass::PurchaseReturn;
        const double basic0 = next();
        const double addition0 = next();
        const double basicAll = next();
        const double additionAll = next();
        t.cstBasic0 += basic0 + (withAddition ? addition0 : 0);
        t.cstBasicAll += basicAll + (withAddition ? additionAll : 0);
        t.cst0 += next();
        t.cstAll += next();
        // The lines taxed neither on themselves nor by the footer of a line-taxed document.
        t.basic.at(static_cast<int>(RateClass::Zero)) += next();
    }
    return totals;
}

} // namespace VatComputation
