#include "BillParts.h"

#include "AccountsPosting.h"

#include "ChallanStock.h"
#include "EntryFormSetting.h"
#include "InclusiveTax.h"
#include "LibRG.h"
#include "Rounding.h"
#include "db/Query.h"

#include <QSqlQuery>

#include <optional>

namespace Entry {

namespace {

constexpr int kBillPartsSalesBill = 7;
constexpr int kBillPartsSalesReturn = 11;

// The sales window's entry-form name and how a refusal names it.
const QLatin1StringView kBillPartsWindow("frmSalBilNew");

// How a refusal names a part: its words, and for a figure the words its amount goes after ("a
// tax" "of 8.40" " on its lines").
struct BillPartWords
{
    const char* name;
    const char* after = "";
};

BillPartWords billPartWords(BillPart part)
{
    switch (part) {
    case BillPart::Goods:
        return {"goods"};
    case BillPart::LineDiscount:
        return {"a discount", " on its lines"};
    case BillPart::SecondLineDiscount:
        return {"a second discount", " on its lines"};
    case BillPart::ThirdLineDiscount:
        return {"a third discount", " on its lines"};
    case BillPart::Excise:
        return {"an excise duty", " on its lines"};
    case BillPart::EducationCess:
        return {"an education cess", " on its lines"};
    case BillPart::HigherEducationCess:
        return {"a higher education cess", " on its lines"};
    case BillPart::AdminCharge:
        return {"an admin charge", " on its lines"};
    case BillPart::Addition:
        return {"an Add% value", " on its lines"};
    case BillPart::LineTax:
        return {"a tax", " on its lines"};
    case BillPart::FooterDiscount:
        return {"a discount", " on the bill"};
    case BillPart::FooterTax:
        return {"a tax", " on the bill"};
    case BillPart::AddOther:
        return {"an addition"};
    case BillPart::LessOther:
        return {"a deduction"};
    case BillPart::Surcharge:
        return {"a surcharge"};
    case BillPart::Tot:
        return {"a turnover tax"};
    case BillPart::Advance:
        return {"an advance"};
    case BillPart::AdvanceFreight:
        return {"an advance freight"};
    case BillPart::Rounding:
        return {"a rounding off"};
    case BillPart::ChallanLines:
        return {"lines from a delivery challan"};
    case BillPart::CardPayment:
        return {"a card payment"};
    case BillPart::LineDiscountApart:
        return {"a discount on its lines posted to the discount account"};
    case BillPart::LineDiscountInSales:
        return {"a discount on its lines posted with the sales"};
    case BillPart::ChargesApart:
        return {"charges posted to accounts of their own"};
    case BillPart::ChargesInSales:
        return {"charges posted with the sales"};
    case BillPart::ReturnNetted:
        return {"a return netted off its voucher"};
    case BillPart::ReturnBeside:
        return {"a return with a voucher of its own"};
    case BillPart::TaxInsideRates:
        return {"rates that include their tax"};
    }
    return {""};
}

// A part as a refusal names it, with its amount where one is given ("an Add% value of 10.50 on its
// lines"): the operator sees what the net shown holds that no box shows.
QString billPartName(BillPart part, const PartAmounts& amounts)
{
    const BillPartWords words = billPartWords(part);
    const auto amount = amounts.constFind(part);
    return QLatin1String(words.name) +
           (amount == amounts.cend()
                ? QString()
                : QStringLiteral(" of %1").arg(QString::number(amount.value(), 'f', 2))) +
           QLatin1String(words.after);
}

const QList<BillPart>& billPartsAll()
{
    static const QList<BillPart> all = [] {
        QList<BillPart> out;
        for (int p = int(BillPart::Goods); p <= int(BillPart::TaxInsideRates); ++p)
            out << BillPart(p);
        return out;
    }();
    return all;
}

QList<BillPart> billPartsOfForm(BillFigures::Form form)
{
    QList<BillPart> out;
    if (form == BillFigures::NoForm)
        return out;
    for (const BillPart part : billPartsAll()) {
        if (BillFigures::formsHolding(part) & form)
            out << part;
    }
    return out;
}

bool billPartsAllHeld(const QList<BillPart>& stored, const QList<BillPart>& held)
{
    return std::all_of(stored.cbegin(), stored.cend(), [&held](BillPart p) { return held.contains(p); });
}

QString billPartsJoined(const QStringList& items, const QString& last)
{
    return items.size() == 1
               ? items.first()
               : items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + last + items.last();
}

// A place to edit the bill: its words, and the way to choose it where the menu does not open it now.
QString billPartsPlace(const QString& description, const QString& formName, const BillPlaces& places,
                       bool asIs)
{
    if (asIs)
        return description;
    const QString title = places.titles.value(formName.toLower(), formName);
    return description + QStringLiteral(" (Utilities › Entry Form Setting › Sales Invoice › %1)").arg(title);
}

// The sales window holds the bill under its settings now, or (false) only under others: the second
// discount shown, the tax moved between footer and lines.
std::optional<bool> billPartsWindowHolds(const QList<BillPart>& stored, const Sales::InvoiceSettings& now)
{
    Sales::InvoiceSettings s = now;
    // The window works a shown bill out by the bill's own reading.
    s.intTaxPickMode = InclusiveTax::pickUpFor(stored.contains(BillPart::TaxInsideRates), now.intTaxPickMode);
    if (billPartsAllHeld(stored, heldParts(s)))
        return true;
    for (const int disc2 : {0, 1}) {
        for (const int taxPlace : {1, 2}) {
            s.intShowDisc2 = disc2;
            s.intTaxPlace = taxPlace;
            if (billPartsAllHeld(stored, heldParts(s)))
                return false;
        }
    }
    return std::nullopt;
}

// Where a sales bill holding the parts stored can be edited: the menu's form first, then the window
// and the forms in the menu's order of choice. A bill that carries a return is edited where the
// return is shown beside it: the window and the two-in-one forms. Of a family of forms that all hold
// the bill one is named: the menu's where it is one of them, else the one the others are named as.
QStringList billPartsPlaces(const QList<BillPart>& stored, const BillPlaces& places)
{
    const bool carriesReturn =
        stored.contains(BillPart::ReturnNetted) || stored.contains(BillPart::ReturnBeside);
    const BillFigures::Form menuForm = BillFigures::formOf(places.menuForm);
    const bool menuWindow = places.menuForm.trimmed().compare(kBillPartsWindow, Qt::CaseInsensitive) == 0;
    QStringList first, rest;
    if (const std::optional<bool> now = billPartsWindowHolds(stored, places.window)) {
        const QString description = *now ? QStringLiteral("the Sales Invoice window")
                                         : QStringLiteral("the Sales Invoice window with its Entry Form "
                                                          "Setting showing it");
        const bool opened = menuWindow && *now;
        (menuWindow ? first : rest) << billPartsPlace(description, kBillPartsWindow, places, opened);
    }
    const auto holds = [&stored, carriesReturn](const BillFigures::FormName& f) {
        return f.form != BillFigures::CashMemo && (!carriesReturn || (f.form & BillFigures::kPairForms)) &&
               billPartsAllHeld(stored, billPartsOfForm(f.form));
    };
    const auto family = [](const BillFigures::FormName& f) {
        return f.namedAs != BillFigures::NoForm ? f.namedAs : f.form;
    };
    QList<BillFigures::Form> named;
    for (const BillFigures::FormName& f : BillFigures::formNames()) {
        if (f.form == menuForm && holds(f)) {
            first << billPartsPlace(QString(f.description), QString(f.name), places, true);
            named << family(f);
        }
    }
    for (const BillFigures::FormName& f : BillFigures::formNames()) {
        if (!holds(f) || named.contains(family(f)))
            continue;
        rest << billPartsPlace(QString(f.description), QString(f.name), places, false);
        named << family(f);
    }
    return first + rest;
}

bool billPartFigure(const QVariant& v)
{
    return qAbs(v.toDouble()) >= 0.005;
}

// The accounts the posting definition in force on the saved bill's date gives the charges c, as a
// save of the bill would look them up; none where the bill has no voucher to post by it.
std::optional<Accounts> billPartsAccounts(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                                          const QSqlDatabase& cnSet, qint64 spId, const Charges& c)
{
    if (!cnSet.isOpen())
        return std::nullopt;
    QSqlQuery h = db::exec(
        cnYear,
        QStringLiteral("select NewId, OldId, DocId, DocDate, coalesce(STaxType, '') from SP where SPId = ?"),
        {spId});
    if (!h.next() ||
        !db::exists(
            cnYear,
            QStringLiteral("select 1 from MdlsDefM where MdlFrTrnId = ? and EngnId = 1 and MdlId = 2"),
            {spId}))
        return std::nullopt;
    return findAccounts(cnSet, cnMaster, h.value(0).toInt(), h.value(1).toInt(), h.value(2).toInt(),
                        QDate::fromString(h.value(3).toString().left(10), Qt::ISODate),
                        h.value(4).toString().trimmed(), c);
}

// Whether the bill, its voucher posting no charge apart, holds a discount, tax, addition or deduction
// that the posting definition in force on its date gives an account: a form that posts by the
// definition would move it out of the sales account's line.
bool billPartsChargesInSales(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                             const QSqlDatabase& cnSet, qint64 spId)
{
    QSqlQuery h =
        db::exec(cnYear,
                 QStringLiteral("select coalesce(DiscVal, 0), coalesce(STaxVal, 0), "
                                "coalesce(AddOthVal, 0), coalesce(LessOthVal, 0) from SP where SPId = ?"),
                 {spId});
    if (!h.next())
        return false;
    Charges c;
    c.footerDiscount = h.value(0).toDouble();
    c.footerTax = h.value(1).toDouble();
    c.addOther = h.value(2).toDouble();
    c.lessOther = h.value(3).toDouble();
    const std::optional<Accounts> a = billPartsAccounts(cnYear, cnMaster, cnSet, spId, c);
    return a && (a->discount.id > 0 || a->tax.id > 0 || a->addOther.id > 0 || a->lessOther.id > 0);
}

} // namespace

QList<BillPart> storedParts(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                            const QSqlDatabase& cnSet, qint64 spId)
{
    // Each figure's largest size over the lines, or the header's: a figure counts where any line
    // (or the header) holds one, whatever the lines' sum.
    QStringList lineFigures, headerFigures;
    QList<const BillFigures::Figure*> lines, header;
    for (const BillFigures::Figure& f : BillFigures::figures()) {
        if (f.part == BillPart::Goods)
            continue;
        const QString size = QStringLiteral("max(abs(coalesce(%1, 0)))").arg(f.column);
        if (f.table == BillFigures::Table::Line) {
            lineFigures << size;
            lines << &f;
        } else {
            headerFigures << size;
            header << &f;
        }
    }
    QList<BillPart> found;
    bool lineCharges = false;
    QSqlQuery l = db::exec(
        cnYear,
        QStringLiteral("select %1 from SPDet where SpId = ?").arg(lineFigures.join(QStringLiteral(", "))),
        {spId});
    if (l.next()) {
        for (int i = 0; i < lines.size(); ++i) {
            if (!billPartFigure(l.value(i)))
                continue;
            found << lines[i]->part;
            lineCharges = lineCharges || lines[i]->taxOfLine;
        }
    }
    QSqlQuery h = db::exec(cnYear,
                           QStringLiteral("select %1, Grp1Id, TaxIncl from SP where SPId = ?")
                               .arg(headerFigures.join(QStringLiteral(", "))),
                           {spId});
    QList<BillPart> out;
    const auto inOrder = [&found, &out] {
        for (const BillPart part : billPartsAll())
            if (found.contains(part))
                out << part;
    };
    if (!h.next()) {
        inOrder();
        return out;
    }
    for (int i = 0; i < header.size(); ++i)
        if (billPartFigure(h.value(i)))
            found << header[i]->part;
    if (const std::optional<BillPart> carried = carriedReturn(cnYear, spId))
        found << *carried;
    const QList<qint64> challans = savedLineChallans(cnYear, spId);
    if (std::any_of(challans.cbegin(), challans.cend(), [](qint64 c) { return c > 0; }))
        found << BillPart::ChallanLines;
    // A card payment debited a bank in place of the customer it names (a customer named apart on
    // its own is the sales window's consignee, no payment).
    const qint64 group = h.value(int(header.size())).toLongLong();
    if (group > 0 &&
        db::scalar(cnMaster,
                   QStringLiteral("select upper(trim(ActGrpType)) from ActGrpMst where ActGrpId = ?"),
                   {group})
                .toString() == QLatin1String("BANK"))
        found << BillPart::CardPayment;
    // How the voucher posts the bill's charges: a line of its own for a discount, tax, addition or
    // deduction, and whether the discount line carries the lines' discounts besides the bill's.
    QSqlQuery v = db::exec(
        cnYear,
        QStringLiteral("select count(*), coalesce(sum(case when trim(substr(f.ChqNo, 1, 2)) = '6' then f.Amt "
                       "end), 0) from File2 f join MdlsDefM m on m.EngnFrTrnId = f.File1Id and m.EngnId = 1 "
                       "and m.MdlId = 2 where m.MdlFrTrnId = ? and trim(substr(f.ChqNo, 1, 2)) in ('6', '7', "
                       "'8', '9')"),
        {spId});
    const bool chargesApart = v.next() && v.value(0).toLongLong() > 0;
    if (chargesApart)
        found << BillPart::ChargesApart;
    else if (billPartsChargesInSales(cnYear, cnMaster, cnSet, spId))
        found << BillPart::ChargesInSales;
    const double lineDiscounts =
        db::scalar(cnYear, QStringLiteral("select coalesce(sum(Disc1Val), 0) from SPDet where SpId = ?"),
                   {spId})
            .toDouble();
    if (billPartFigure(lineDiscounts)) {
        const double billDiscount =
            db::scalar(cnYear, QStringLiteral("select coalesce(DiscVal, 0) from SP where SPId = ?"), {spId})
                .toDouble();
        // The discount line carries the lines' discounts besides the bill's; else they were netted
        // into the sales account's line, which a form posting them from the lines would split out
        // where the definition gives the discount an account.
        Charges lines;
        lines.lineDiscount = lineDiscounts;
        if (chargesApart && v.value(1).toDouble() - billDiscount >= 0.005)
            found << BillPart::LineDiscountApart;
        else if (const std::optional<Accounts> a = billPartsAccounts(cnYear, cnMaster, cnSet, spId, lines);
                 a && a->discount.id > 0)
            found << BillPart::LineDiscountInSales;
    }
    // Rates that hold their tax matter only where a line carries tax or an admin charge: with none,
    // both readings give the same figures.
    if (lineCharges && InclusiveTax::holds(h.value(int(header.size()) + 1)))
        found << BillPart::TaxInsideRates;
    inOrder();
    return out;
}

QList<BillPart> heldParts(const Profile& profile)
{
    return billPartsOfForm(BillFigures::formOf(profile.formName));
}

QList<BillPart> heldParts(const Sales::InvoiceSettings& settings)
{
    const bool footerTax = settings.intTaxPlace == 1;
    QList<BillPart> out;
    for (const BillPart part : billPartsAll()) {
        bool held = false;
        switch (BillFigures::windowHolding(part)) {
        case BillFigures::WindowHold::Always:
            held = true;
            break;
        case BillFigures::WindowHold::Never:
            break;
        case BillFigures::WindowHold::SecondDiscountShown:
            held = settings.intShowDisc2 == 1;
            break;
        case BillFigures::WindowHold::TaxOnLines:
            held = !footerTax;
            break;
        case BillFigures::WindowHold::TaxInFooter:
            held = footerTax;
            break;
        case BillFigures::WindowHold::AdminChargeShown:
            held = !footerTax && settings.intTaxPickMode == InclusiveTax::kTaxPickUpInclusive;
            break;
        }
        if (held)
            out << part;
    }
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

BillPlaces billPlaces(const QSqlDatabase& cnSet, const QSqlDatabase& cnSet1, const QSqlDatabase& cnSys,
                      int companyId, int yearId)
{
    BillPlaces p;
    p.menuForm = EntryFormSetting::salesInvoiceForm(cnSet, companyId, yearId).value_or(QString());
    p.window =
        Sales::settingsFrom(Sales::readSource(cnSet, cnSys, companyId, yearId, kBillPartsSalesBill, 0));
    QStringList names{QString(kBillPartsWindow)};
    for (const BillFigures::FormName& f : BillFigures::formNames())
        names << QString(f.name);
    for (const QString& n : std::as_const(names))
        if (cnSet1.isOpen())
            p.titles.insert(n.toLower(), EntryFormSetting::formUserName(cnSet1, n));
    return p;
}

QString partName(BillPart part, const PartAmounts& amounts)
{
    return billPartName(part, amounts);
}

QString billPlace(BillFigures::Form form, const BillPlaces& places)
{
    QString name = QString(kBillPartsWindow);
    QString description = QStringLiteral("the Sales Invoice window");
    for (const BillFigures::FormName& f : BillFigures::formNames()) {
        if (f.form == form && form != BillFigures::NoForm) {
            name = QString(f.name);
            description = QString(f.description);
        }
    }
    return billPartsPlace(description, name, places,
                          places.menuForm.trimmed().compare(name, Qt::CaseInsensitive) == 0);
}

Documents::Refusal notHeldRefusal(int docId, const QList<BillPart>& stored, const QList<BillPart>& missing,
                                  const BillPlaces& places, const PartAmounts& amounts)
{
    if (missing.isEmpty())
        return Documents::Refusal::none();
    QStringList names;
    for (const BillPart part : missing)
        names << billPartName(part, amounts);
    const QStringList where = docId == kBillPartsSalesBill
                                  ? billPartsPlaces(stored, places)
                                  : QStringList{QStringLiteral("the Sales Invoice window")};
    const QString edit =
        where.isEmpty()
            ? QStringLiteral("No Sales Invoice form or window has a place for the whole bill.")
            : QStringLiteral("Please edit it in %1.").arg(billPartsJoined(where, QStringLiteral(" or ")));
    return Documents::Refusal::info(
        QStringLiteral(
            "This bill holds %1, which this form has no place for: saved here, the bill would lose "
            "it.\n%2 Here it may be printed or deleted.")
            .arg(billPartsJoined(names, QStringLiteral(" and ")), edit),
        QStringLiteral("Validation Message"));
}

bool pairReturn(const QSqlDatabase& cnYear, qint64 spId)
{
    QSqlQuery h = db::exec(
        cnYear, QStringLiteral("select DocId, NewId, OldId, DocPref, DocNo, Act1Id from SP where SPId = ?"),
        {spId});
    if (!h.next() || h.value(0).toInt() != kBillPartsSalesReturn)
        return false;
    if (!db::exists(cnYear, QStringLiteral("select 1 from SP where LinkId = ? and DocId = ?"),
                    {spId, kBillPartsSalesBill}))
        return false;
    return !db::exists(cnYear,
                       QStringLiteral("select 1 from AgA1 where NewId = ? and OldId = ? and DocId = ? and "
                                      "upper(trim(coalesce(DocPref, ''))) = upper(trim(?)) and DocNo = ? and "
                                      "ActId = ?"),
                       {h.value(1), h.value(2), h.value(0), h.value(3).toString(), h.value(4), h.value(5)});
}

Documents::Refusal pairReturnRefusal(const QSqlDatabase& cnYear, qint64 spId, const BillPlaces& places)
{
    // The two-in-one forms that keep the pair as it was saved: the one the menu opens where it is
    // one of them, else the first.
    const unsigned keeping =
        BillFigures::formsHolding(returnSaved(cnYear, spId).value_or(BillPart::ReturnBeside)) &
        BillFigures::kPairForms;
    const BillFigures::Form menu = BillFigures::formOf(places.menuForm);
    const bool opened = (keeping & menu) != 0;
    const BillFigures::FormName* pair = nullptr;
    for (const BillFigures::FormName& f : BillFigures::formNames())
        if (!pair && (opened ? f.form == menu : (keeping & f.form) != 0))
            pair = &f;
    const QString place =
        pair ? billPartsPlace(QString(pair->description), QString(pair->name), places, opened) : QString();
    return Documents::Refusal::info(
        QStringLiteral("This return was saved with its bill as a two-in-one pair, which this form cannot "
                       "keep: saved here, the return would be settled apart from its bill.\nPlease edit it "
                       "with its bill in %1. Here it may be printed or deleted.")
            .arg(place),
        QStringLiteral("Validation Message"));
}

std::optional<BillPart> returnSaved(const QSqlDatabase& cnYear, qint64 spId)
{
    const auto posted = [&cnYear](const QString& of, const QVariantList& values) {
        return db::exists(cnYear,
                          QStringLiteral("select 1 from MdlsDefM m where m.MdlId = 2 and m.EngnId = 1 and "
                                         "m.MdlFrTrnId in (%1)")
                              .arg(of),
                          values);
    };
    if (!db::exists(cnYear, QStringLiteral("select 1 from SP where LinkId = ? and DocId = ?"),
                    {spId, kBillPartsSalesBill}))
        return std::nullopt;
    if (posted(QStringLiteral("?"), {spId}))
        return BillPart::ReturnBeside;
    // With neither posted there is nothing the bill's voucher could have netted.
    if (posted(QStringLiteral("select SPId from SP where LinkId = ? and DocId = ?"),
               {spId, kBillPartsSalesBill}))
        return BillPart::ReturnNetted;
    return std::nullopt;
}

std::optional<BillPart> carriedReturn(const QSqlDatabase& cnYear, qint64 spId)
{
    const QVariant carried = db::scalar(
        cnYear,
        QStringLiteral("select r.SPId from SP b join SP r on r.SPId = b.LinkId where b.SPId = ? and "
                       "b.DocId = ? and r.DocId = ?"),
        {spId, kBillPartsSalesBill, kBillPartsSalesReturn});
    if (!carried.isValid() || carried.isNull())
        return std::nullopt;
    return returnSaved(cnYear, carried.toLongLong());
}

PartAmounts storedAmounts(const QSqlDatabase& cnYear, qint64 spId)
{
    const BillFigures::Amounts bill = BillFigures::read(cnYear, spId);
    const QList<BillFigures::Figure>& list = BillFigures::figures();
    PartAmounts out;
    for (qsizetype i = 0; i < list.size() && i < bill.values.size(); ++i)
        if (list[i].part != BillPart::Goods)
            out.insert(list[i].part, Rounding::halfAwayFromZero(bill.values[i], 2));
    return out;
}

StoredTotals storedTotals(const QSqlDatabase& cnYear, qint64 spId)
{
    StoredTotals t;
    t.lineTax =
        db::scalar(cnYear, QStringLiteral("select coalesce(sum(Disc2Val), 0) from SPDet where SpId = ?"),
                   {spId})
            .toDouble();
    t.round = db::scalar(cnYear, QStringLiteral("select coalesce(RoundUp, 0) from SP where SPId = ?"), {spId})
                  .toDouble();
    t.billNet = t.net = LibRG::GetDocNetAmount(spId, cnYear);
    // A return netted off the bill's voucher leaves the bill owing its net less the return's, or
    // less the return before the tax the bill's own tax reversed, as the bill's voucher tells.
    if (carriedReturn(cnYear, spId) == BillPart::ReturnNetted) {
        const qint64 returnId =
            db::scalar(cnYear, QStringLiteral("select LinkId from SP where SPId = ?"), {spId}).toLongLong();
        t.net = Rounding::halfAwayFromZero(t.billNet - LibRG::GetDocNetAmount(returnId, cnYear), 2);
        const double reversed = BillFigures::returnTaxAtBillRate(cnYear, spId, returnId);
        const QVariant posted = db::scalar(
            cnYear,
            QStringLiteral("select f.DocAmt from MdlsDefM m join File1 f on f.File1Id = m.EngnFrTrnId where "
                           "m.MdlId = 2 and m.EngnId = 1 and m.MdlFrTrnId = ? and f.DocId = '7'"),
            {spId});
        const double off = Rounding::halfAwayFromZero(t.net + reversed, 2);
        if (reversed != 0 && posted.isValid() && Rounding::halfAwayFromZero(posted.toDouble(), 2) == off)
            t.net = off;
    }
    return t;
}

} // namespace Entry
