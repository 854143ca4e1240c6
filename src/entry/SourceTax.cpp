/*
 * Reduces a source document's lines to the distinct tax rates and kinds they carry, and decides
 * from that summary whether a form can take them. The summary comes from sourceTax; challanTax
 * judges it for a bill and copiedTax for a return. Both answer with a refusal's words or with the
 * rate to take, and leave showing it to the caller. Figures outside goods, line discount and line
 * tax are read from the saved document separately and refused in their own words.
 */
#include "SourceTax.h"

#include "BillParts.h"
#include "LeadingNumber.h"
#include "VariantProfile.h"

namespace Entry {

namespace {

// No items give an empty text, one stands alone, and three read "A, B and C".
QString sourceTaxJoined(const QStringList& items)
{
    return items.size() <= 1 ? items.value(0)
                             : items.mid(0, items.size() - 1).join(QStringLiteral(", ")) +
                                   QStringLiteral(" and ") + items.last();
}

QString sourceTaxKindName(int kind, const QList<ProfileChoice>& kinds)
{
    for (const ProfileChoice& k : kinds)
        if (k.value == kind)
            return k.text;
    // A kind missing from the list still gets a name: 3 reads "tax kind 3", and 0, on a line with
    // a rate but no kind, plain "tax".
    return kind > 0 ? QStringLiteral("tax kind %1").arg(kind) : QStringLiteral("tax");
}

QString sourceTaxRateNamed(const LineTaxRate& r, const QList<ProfileChoice>& kinds)
{
    if (!r.taxed())
        return QStringLiteral("no tax");
    return sourceTaxKindName(r.kind, kinds) + u' ' + QString::number(r.rate, 'f', 2) + QStringLiteral(" %");
}

} // namespace

int lineTaxKind(const QVariant& prdExt5)
{
    // Cut to two characters before the number is read, so "123" gives 12.
    return prdExt5.isNull() ? 0 : int(NumberText::leadingNumber(prdExt5.toString().left(2).trimmed()));
}

LineTaxRate lineTaxRate(const SourceLines::PickedLine& line)
{
    if (line.disc2Rate == 0 && line.disc2Value == 0)
        return {};
    // A line with a tax value but no rate keeps its kind at rate 0, and still counts as taxed when
    // that kind is not 0.
    return {lineTaxKind(line.prdExt5), line.disc2Rate};
}

SourceTax sourceTax(const QList<SourceLines::PickedLine>& lines)
{
    SourceTax out;
    for (const SourceLines::PickedLine& l : lines) {
        const LineTaxRate r = lineTaxRate(l);
        // Untaxed lines enter here too, as kind 0 at rate 0: one line at 4 % and one without tax
        // make two rates. The kinds below leave them out.
        if (!out.rates.contains(r))
            out.rates << r;
        if (r.taxed() && !out.kinds.contains(r.kind))
            out.kinds << r.kind;
        // Summed apart from the rates, so a tax value on a line with neither kind nor rate still
        // makes the source taxed.
        out.value += l.disc2Value;
        out.discount = out.discount || l.disc1Value != 0 || l.disc1Rate != 0;
    }
    return out;
}

PartAmounts droppedLineFigures(const QSqlDatabase& cnYear, qint64 spId)
{
    using BillFigures::Part;
    const BillFigures::Amounts amounts = BillFigures::read(cnYear, spId);
    const QList<BillFigures::Figure>& figures = BillFigures::figures();
    PartAmounts out;
    // Figures and values are matched by index, so the loop stops at the shorter list.
    for (int i = 0; i < figures.size() && i < amounts.values.size(); ++i) {
        const BillFigures::Figure& f = figures[i];
        // Each figure is tested before it is added, by its size whatever its sign: 0.004 is left
        // out, while -0.01 is kept.
        if (f.table == BillFigures::Table::Line && f.part != Part::Goods && f.part != Part::LineDiscount &&
            f.part != Part::LineTax && qAbs(amounts.values[i]) >= 0.005)
            out[f.part] += amounts.values[i];
    }
    return out;
}

// A sentence comes back even for an empty map, so whether anything was dropped is the caller's to
// test first.
QString droppedFiguresRefused(const QString& source, const PartAmounts& dropped, const QString& document,
                              const QString& window)
{
    QStringList names;
    bool windowHolds = true;
    for (auto it = dropped.cbegin(); it != dropped.cend(); ++it) {
        names << partName(it.key(), dropped);
        // One part the window can never hold is enough to stop it being named as the place to go.
        windowHolds = windowHolds && BillFigures::windowHolding(it.key()) != BillFigures::WindowHold::Never;
    }
    const QString where = windowHolds ? QStringLiteral("Make its %1 in %2.").arg(document, window)
                                      : QStringLiteral("No Sales Invoice form or window has a place for it.");
    return QStringLiteral("%1 holds %2, which this %3 has no place for. %4")
        .arg(source, sourceTaxJoined(names), document, where);
}

QList<ProfileChoice> taxKindNames(const Profile& profile)
{
    // The first list with entries is used whole; the lists are not merged.
    return !profile.taxKinds.isEmpty()       ? profile.taxKinds
           : !profile.lineTaxKinds.isEmpty() ? profile.lineTaxKinds
                                             : profile.taxNames;
}

QString taxRatesNamed(const QList<LineTaxRate>& rates, const QList<ProfileChoice>& kinds)
{
    QStringList names;
    for (const LineTaxRate& r : rates)
        names << sourceTaxRateNamed(r, kinds);
    return sourceTaxJoined(names);
}

// The place of the first tax charge in the profile's footer list.
int taxCharge(const Profile& profile)
{
    for (int i = 0; i < profile.footer.size(); ++i)
        if (profile.footer[i].kind == ChargeKind::Tax)
            return i;
    return -1;
}

ChallanTax challanTax(const Profile& profile, const SourceTax& tax, const QString& number,
                      const QString& place)
{
    ChallanTax out;
    // Either column will do, the discount's rate or its value.
    const bool discounts =
        profile.column(kDiscRateKey) >= 0 || profile.column(QLatin1StringView("discValue")) >= 0;
    // Asked before the tax, so an untaxed challan with a discount is refused as well.
    if (tax.discount && !discounts) {
        out.refused = QStringLiteral("DC no. %1 carries a discount on its lines, which this bill has no "
                                     "place for. Make its bill in %2.")
                          .arg(number, place);
        return out;
    }
    if (!tax.taxed())
        return out;
    const QList<ProfileChoice> kinds = taxKindNames(profile);
    // Untaxed lines add no kind, so lines of kind 1 beside a line without tax pass. The footer is
    // left alone, as the tax stays on the lines.
    if (profile.column(kTaxKindKey) >= 0) {
        // Each line keeps its own tax, but the bill saves every line under one kind.
        if (profile.documentTaxKind && tax.kinds.size() > 1) {
            QStringList names;
            for (const int kind : tax.kinds)
                names << sourceTaxKindName(kind, kinds);
            out.refused = QStringLiteral("DC no. %1 carries its tax on its lines under %2, and this bill "
                                         "saves every line under one tax kind. Make its bill in %3.")
                              .arg(number, sourceTaxJoined(names), place);
        }
        return out;
    }
    // A footer tax would fall on every line, so a challan with one line at 4 % and one without tax
    // is refused here even though it names a single kind.
    if (taxCharge(profile) < 0 || tax.rates.size() > 1) {
        out.refused = QStringLiteral("DC no. %1 carries its tax on its lines at %2, and this bill takes one "
                                     "tax for the whole bill. Make its bill in %3.")
                          .arg(number, taxRatesNamed(tax.rates, kinds), place);
        return out;
    }
    out.footer = true;
    // Exactly one rate is left here: a taxed source has at least one line, and several rates were
    // refused above.
    out.footerRate = tax.rates.value(0);
    return out;
}

CopiedTax copiedTax(const SourceTax& tax, double footerTax, const QString& number,
                    const QList<ProfileChoice>& kinds, const QString& windowPlace)
{
    CopiedTax out;
    if (!tax.taxed())
        return out;
    // The return has one tax to give, so even a single line rate is refused when the old bill also
    // taxed its footer.
    if (tax.rates.size() > 1 || footerTax != 0) {
        const QString rates = taxRatesNamed(tax.rates, kinds) +
                              (footerTax != 0 ? QStringLiteral(" besides a tax on the bill") : QString());
        out.refused = QStringLiteral("Bill no. %1 carries its tax on its lines at %2, and this return takes "
                                     "one tax for the whole return. Make its return in %3.")
                          .arg(number, rates, windowPlace);
        return out;
    }
    out.taken = true;
    out.rate = tax.rates.first();
    return out;
}

QString nettedTaxRefused(const QString& number, const LineTaxRate& copied, const QList<ProfileChoice>& kinds,
                         const QString& place)
{
    // The one rate goes through the list's wording, so it reads as in the other refusals, such as
    // "VAT 4.00 %".
    return QStringLiteral("Bill no. %1 carries its tax on its lines at %2, and this bill's charges fall on "
                          "what its return leaves of it, that tax and all. Make the return in %3.")
        .arg(number, taxRatesNamed({copied}, kinds), place);
}

} // namespace Entry
