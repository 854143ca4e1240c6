#include "BillParts.h"

#include "ChallanStock.h"
#include "InclusiveTax.h"
#include "LibRG.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Entry {

namespace {

// Where a bill holding the part can be edited: the sales window holds every part of a bill but a
// card payment, which only the card-payment bill form takes.
QString billPartWhere(BillPart part)
{
    return part == BillPart::CardPayment ? QStringLiteral("the card-payment Sales Invoice form")
                                         : QStringLiteral("the Sales Invoice window");
}

QString billPartName(BillPart part)
{
    switch (part) {
    case BillPart::LineDiscount:
        return QStringLiteral("a discount on its lines");
    case BillPart::SecondLineDiscount:
        return QStringLiteral("a second discount on its lines");
    case BillPart::LineTax:
        return QStringLiteral("a tax on its lines");
    case BillPart::FooterDiscount:
        return QStringLiteral("a discount on the bill");
    case BillPart::FooterTax:
        return QStringLiteral("a tax on the bill");
    case BillPart::AddOther:
        return QStringLiteral("an addition");
    case BillPart::LessOther:
        return QStringLiteral("a deduction");
    case BillPart::Surcharge:
        return QStringLiteral("a surcharge");
    case BillPart::Tot:
        return QStringLiteral("a turnover tax");
    case BillPart::Rounding:
        return QStringLiteral("a rounding off");
    case BillPart::ChallanLines:
        return QStringLiteral("lines from a delivery challan");
    case BillPart::CardPayment:
        return QStringLiteral("a card payment");
    case BillPart::TaxInsideRates:
        return QStringLiteral("rates that include their tax");
    }
    return {};
}

// Where a bill holding the part can be edited when the sales window cannot hold it: the bill form
// that takes it, or the window itself once its settings show the part.
QString billPartWhereNotWindow(BillPart part)
{
    switch (part) {
    case BillPart::LineTax:
        return QStringLiteral("the Sales Invoice form with tax on every line");
    case BillPart::FooterTax:
        return QStringLiteral("the classic Sales Invoice form");
    case BillPart::CardPayment:
        return billPartWhere(part);
    default:
        return QStringLiteral("the Sales Invoice window with its Entry Form Setting showing it");
    }
}

Documents::Refusal billPartsRefusal(const QList<BillPart>& missing, QString (*where)(BillPart))
{
    if (missing.isEmpty())
        return Documents::Refusal::none();
    QStringList names, places;
    for (const BillPart part : missing) {
        names << billPartName(part);
        if (!places.contains(where(part)))
            places << where(part);
    }
    const auto joined = [](const QStringList& items, const QString& last) {
        return items.size() == 1
                   ? items.first()
                   : items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + last + items.last();
    };
    return Documents::Refusal::info(
        QStringLiteral(
            "This bill holds %1, which this form has no place for: saved here, the bill would lose "
            "it.\nPlease edit it in %2. Here it may be printed or deleted.")
            .arg(joined(names, QStringLiteral(" and ")), joined(places, QStringLiteral(" or "))),
        QStringLiteral("Validation Message"));
}

bool billPartFigure(const QVariant& v)
{
    return qAbs(v.toDouble()) >= 0.005;
}

} // namespace

QList<BillPart> storedParts(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 spId)
{
    QList<BillPart> out;
    QSqlQuery l =
        db::exec(cnYear,
                 QStringLiteral("select max(abs(coalesce(Disc1Val, 0))), max(abs(coalesce(Disc3Val, 0))), "
                                "max(abs(coalesce(Disc2Val, 0))), max(abs(coalesce(InsVal, 0))) from SPDet "
                                "where SpId = ?"),
                 {spId});
    bool lineCharges = false;
    if (l.next()) {
        lineCharges = billPartFigure(l.value(2)) || billPartFigure(l.value(3));
        if (billPartFigure(l.value(0)))
            out << BillPart::LineDiscount;
        if (billPartFigure(l.value(1)))
            out << BillPart::SecondLineDiscount;
        if (billPartFigure(l.value(2)))
            out << BillPart::LineTax;
    }
    QSqlQuery h =
        db::exec(cnYear,
                 QStringLiteral("select DiscVal, STaxVal, AddOthVal, LessOthVal, SurVal, TOTVal, RoundUp, "
                                "Grp1Id, TaxIncl from SP where SPId = ?"),
                 {spId});
    if (!h.next())
        return out;
    const BillPart footer[] = {BillPart::FooterDiscount, BillPart::FooterTax, BillPart::AddOther,
                               BillPart::LessOther,      BillPart::Surcharge, BillPart::Tot,
                               BillPart::Rounding};
    for (int i = 0; i < 7; ++i)
        if (billPartFigure(h.value(i)))
            out << footer[i];
    const QList<qint64> challans = savedLineChallans(cnYear, spId);
    if (std::any_of(challans.cbegin(), challans.cend(), [](qint64 c) { return c > 0; }))
        out << BillPart::ChallanLines;
    // A card payment debited a bank in place of the customer it names (a customer named apart on
    // its own is the sales window's consignee, no payment).
    const qint64 group = h.value(7).toLongLong();
    if (group > 0 &&
        db::scalar(cnMaster,
                   QStringLiteral("select upper(trim(ActGrpType)) from ActGrpMst where ActGrpId = ?"),
                   {group})
                .toString() == QLatin1String("BANK"))
        out << BillPart::CardPayment;
    // Rates that hold their tax matter only where a line carries tax or an admin charge: with none,
    // both readings give the same figures.
    if (lineCharges && InclusiveTax::holds(h.value(8)))
        out << BillPart::TaxInsideRates;
    return out;
}

QList<BillPart> heldParts(const Profile& profile)
{
    QList<BillPart> out;
    const auto storedColumn = [&profile](QLatin1StringView column) {
        return std::any_of(profile.columns.cbegin(), profile.columns.cend(),
                           [column](const ProfileColumn& c) { return c.stored == column; });
    };
    if (storedColumn(QLatin1StringView("Disc1Val")))
        out << BillPart::LineDiscount;
    if (storedColumn(QLatin1StringView("Disc3Val")))
        out << BillPart::SecondLineDiscount;
    if (storedColumn(QLatin1StringView("Disc2Val")))
        out << BillPart::LineTax;
    const auto charge = [&profile](ChargeKind kind) {
        return std::any_of(profile.footer.cbegin(), profile.footer.cend(),
                           [kind](const ProfileCharge& c) { return c.kind == kind; });
    };
    // A footer of the lines' totals shows their discounts and taxes there: none of the bill's own.
    if (charge(ChargeKind::Discount) && !profile.footerShowsLines)
        out << BillPart::FooterDiscount;
    if (charge(ChargeKind::Tax) && !profile.footerShowsLines)
        out << BillPart::FooterTax;
    if (charge(ChargeKind::AddOther))
        out << BillPart::AddOther;
    if (charge(ChargeKind::LessOther) || charge(ChargeKind::SecondDiscount))
        out << BillPart::LessOther;
    if (charge(ChargeKind::Surcharge))
        out << BillPart::Surcharge;
    if (charge(ChargeKind::Tot))
        out << BillPart::Tot;
    if (profile.roundNet)
        out << BillPart::Rounding;
    if (!profile.challan.box.isEmpty())
        out << BillPart::ChallanLines;
    if (profile.debit == DebitAccount::CashCardOrCredit)
        out << BillPart::CardPayment;
    return out;
}

QList<BillPart> heldParts(const Sales::InvoiceSettings& settings)
{
    QList<BillPart> out{BillPart::LineDiscount};
    if (settings.intShowDisc2 == 1)
        out << BillPart::SecondLineDiscount;
    const bool footerTax = settings.intTaxPlace == 1;
    if (!footerTax)
        out << BillPart::LineTax;
    out << BillPart::FooterDiscount;
    if (footerTax)
        out << BillPart::FooterTax;
    out << BillPart::AddOther << BillPart::LessOther << BillPart::Surcharge << BillPart::Tot
        << BillPart::Rounding << BillPart::ChallanLines << BillPart::TaxInsideRates;
    return out;
}

QList<BillPart> partsNotHeld(const QList<BillPart>& stored, const QList<BillPart>& held)
{
    QList<BillPart> out;
    for (const BillPart part : stored)
        if (!held.contains(part))
            out << part;
    return out;
}

Documents::Refusal notHeldRefusal(const QList<BillPart>& missing)
{
    return billPartsRefusal(missing, billPartWhere);
}

Documents::Refusal notHeldInWindowRefusal(const QList<BillPart>& missing)
{
    return billPartsRefusal(missing, billPartWhereNotWindow);
}

StoredTotals storedTotals(const QSqlDatabase& cnYear, qint64 spId)
{
    StoredTotals t;
    t.tax = db::scalar(cnYear, QStringLiteral("select coalesce(sum(Disc2Val), 0) from SPDet where SpId = ?"),
                       {spId})
                .toDouble();
    QSqlQuery h = db::exec(cnYear, QStringLiteral("select STaxVal, RoundUp from SP where SPId = ?"), {spId});
    if (h.next()) {
        t.tax += h.value(0).toDouble();
        t.round = h.value(1).toDouble();
    }
    t.net = LibRG::GetDocNetAmount(spId, cnYear);
    return t;
}

} // namespace Entry
