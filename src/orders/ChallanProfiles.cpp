#include "OrderProfiles.h"

#include "ChallanStore.h"
#include "FooterCalc.h"
#include "FormErrors.h"
#include "Globals.h"
#include "ItemLists.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "OrderFrame.h"
#include "OrderGridRules.h"
#include "OrderLineCalc.h"
#include "OrderProfileParts.h"
#include "OrderTerms.h"
#include "OrderTermsGrid.h"
#include "QuotedProducts.h"
#include "RptQuotBill.h"
#include "RptSalesBill.h"
#include "db/DbError.h"
#include "mdlRptFun.h"

namespace Orders {

using Entry::ChargeBase;
using Entry::ChargeKind;

namespace {

// What every challan form of the family shares: its kind's grid, the line rules and checks of its
// variant, its dispatch and freight boxes, and the family's store with its guard of a challan a
// bill took.
Entry::Profile challanProfileBase(const Variant& v, const ChallanSettings& settings)
{
    const int docId = v.docId;
    Entry::DocumentKind kind = documentKind(docId, settings);
    // A rate or percentage is typed with up to four decimals; the line writes it back as it keeps it.
    for (int col : {v.at.rate, v.at.discRate, v.at.taxRate}) {
        if (col >= 0)
            kind.columns[col].grid.decimals = qMax(kind.columns[col].grid.decimals, 4);
    }
    // The tax class cell offers the tax types; one is only ever chosen by the operator.
    for (Entry::ItemColumn& c : kind.columns) {
        if (c.grid.objectName == QLatin1String("cmbPrdTax"))
            c.grid.entries = [] {
                QStringList types;
                for (const Entry::ItemLists::TaxType& t : Entry::ItemLists::kTaxTypes)
                    types << QString::fromLatin1(t.text);
                return types;
            };
    }
    Entry::Profile p = familyProfile(v, std::move(kind));
    for (const Entry::ItemLists::TaxType& t : Entry::ItemLists::kTaxTypes)
        p.lineTaxKinds << Entry::ProfileChoice{QString::fromLatin1(t.text), t.code};
    p.lineTaxKindBlank = true;
    p.line = Documents::LineCalcOptions{};
    p.line.rateDecimals = docId == kChallan ? settings.rateDecimals() : 2;
    Entry::ProfileGridRules& grid = p.grid;
    grid.productToQuantity = true;
    // A product chosen enters 1 and the party's sale rate on its line, as if typed.
    p.startTyped = [](const Entry::Profile::LineStart& s) {
        double rate = 0;
        try {
            qint64 party = s.partyId;
            rate = mdlRptFun::GetProductRate(s.identity.date, s.prdId, party, 2, 0);
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Rate) "));
        }
        return QList<QPair<QString, QString>>{
            {QString(Entry::kQtyKey), QStringLiteral("1")},
            {QString(Entry::kRateKey), Documents::FooterCalc::plainText(rate)}};
    };
    grid.totalNotAboveZero = QLatin1String(v.rowMessage);
    grid.lineCheckKey = orderProfileKey(v, v.checkedColumn);
    orderProfileKeys(p, v);
    const int rateDecimals = p.line.rateDecimals;
    p.enterLine = [&v, rateDecimals](Documents::LineCalc::Field field, const Documents::ItemLine& before,
                                     double typed, int) {
        return OrderLineCalc::enter(v, field, before, typed, rateDecimals);
    };
    p.grossCaption.clear();
    p.numbering.askNew = QLatin1String(v.newQuestion);
    p.numbering.stayAtEnd = true;
    p.numbering.seriesNoun = QLatin1String(v.seriesNoun);
    p.numbering.emptyOnNo = !v.typedNumberKeptOnNo;
    p.posting.billWise = false;
    p.print = [docId](QWidget* parent, qint64 id, double) { RptSalesBill::showFor(docId, id, parent); };
    p.dueDays = v.dueDays;
    p.dueDaysFromParty = v.dueDaysFromParty;
    // The due date stays when the document's date moves.
    p.dueDateStays = true;
    p.headerBoxes = orderProfileBoxes(docId);
    // What closing the window asks of the form.
    const CloseQuestion close = closeQuestion(docId);
    p.closeQuestion = close.text;
    p.closeTitle = close.title;
    p.closeAsksAlways = close.onUnload;
    p.closeNoIsDefault = close.noIsDefault;
    p.closeAsksNothing = close.text.isEmpty();
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete this DC?");
    // The challans always ask the password before a change.
    p.alwaysAskPassword = true;
    challanStoreHooks(p, v);
    return p;
}

} // namespace

Entry::Profile challan171Profile()
{
    Entry::Profile p = challanProfileBase(*variant(kChallan171), {});
    // The challan keeps the prefix typed, and a search that shows nothing empties the prefix with
    // the number (its close question, from the family's frame, is asked however the window closes).
    p.keepPrefix = true;
    p.searchMissEmptiesPrefix = true;
    return p;
}

Entry::Profile challanProfile(const ChallanSettings& settings)
{
    const Variant& v = *variant(kChallan);
    Entry::Profile p = challanProfileBase(v, settings);
    p.fieldSettingsKind = kChallan;
    p.grossCaption = QStringLiteral("Gross");
    p.footer = {orderProfileCharge(ChargeKind::Discount, "Discount", ChargeBase::Gross, -1, "TxtDiscRate",
                                   "TxtDiscVal")};
    p.roundNet = true;
    // Letters and the minus sign cannot be typed into the discount; "1/2" reads as 1.
    chargesTakeFiguresOnly(p);
    // An accepted quantity passes over the unit to the rate; an accepted amount ends the line. The
    // product goes on to the first quantity shown.
    p.grid.productToQuantity = false;
    p.grid.jumps = {{QString(Entry::kCodeKey), QString(Entry::kBalanceKey)},
                    {QString(Entry::kNameKey), QString(Entry::kBalanceKey)},
                    {QString(Entry::kQtyKey), QString(Entry::kRateKey)},
                    {QString(Entry::kAmountKey), QString()}};
    p.levelLists = true;
    p.levelsNoneWritesZero = true;
    // The line starts with the balance stock less the other lines of the product; in quotation
    // mode with the rate, discount, tax and tax class of the party's latest quotation (a product
    // never quoted to it at 0, for the operator to price).
    const bool quotationMode = settings.intRatePickUp == 3;
    p.startTyped = [&v, quotationMode, base = p.startTyped](const Entry::Profile::LineStart& s) {
        QList<QPair<QString, QString>> cells;
        const Globals& g0 = g();
        try {
            const QDate d = s.identity.date;
            const double stock = LibRG::GetProductStock(d, d, s.prdId, g0.cnYear, QStringLiteral("CL"),
                                                        g0.intCompId, g0.intYearId);
            cells << qMakePair(
                QString(Entry::kBalanceKey),
                LibFun01::FormatNumber(OrderGridRules::balanceStock(v, s.lines, s.row, s.prdId, stock), 2));
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Stock) "));
        }
        if (!quotationMode)
            return cells << base(s);
        ChallanStore::QuotedFigures q;
        try {
            q = ChallanStore::quotedFigures(g0.cnYear, g0.intCompId, g0.intYearId, s.partyId, s.prdId);
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Rate) "));
        }
        cells << qMakePair(QString(Entry::kQtyKey), QStringLiteral("1"))
              << qMakePair(QString(Entry::kRateKey), Documents::FooterCalc::plainText(q.rate))
              << qMakePair(QString(Entry::kDiscRateKey), Documents::FooterCalc::plainText(q.discRate))
              << qMakePair(QString(kOrderTaxRateKey), Documents::FooterCalc::plainText(q.taxRate));
        // A class code the list lacks leaves the line's class as it was.
        const QString taxClass = Entry::ItemLists::taxTypeText(q.taxClass);
        if (!taxClass.isEmpty())
            cells << qMakePair(QString(Entry::kTaxKindKey), taxClass);
        return cells;
    };
    // In quotation mode a party chosen by name narrows the product list to its latest quotation.
    if (quotationMode)
        p.partyNamed = [](qint64 partyId, QStandardItemModel& products) {
            const Globals& s = g();
            try {
                Entry::QuotedProducts::offer(products, s.cnYear, s.cnMaster, s.intCompId, s.intYearId,
                                             partyId);
            } catch (const db::DbError& e) {
                FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Quotation) "));
            }
        };
    return p;
}

Entry::Profile quotationProfile()
{
    const Variant& v = *variant(kQuotation);
    Entry::Profile p = challanProfileBase(v, {});
    // The quotation keeps its terms in a grid of their own.
    p.panel = &OrderTermsGrid::panel;
    p.alwaysAskPassword = false;
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the bill?");
    p.print = [](QWidget* parent, qint64 id, double) { RptQuotBill::showFor(id, parent); };
    p.checkSave = [&v](const Entry::Profile& profile, const Entry::ProfileDocument& doc) {
        return OrderStore::check(v, orderProfileOrder(profile, doc), {});
    };
    p.saveDocument = [](const Entry::Profile& profile, const Entry::Connections& cn,
                        const Entry::Context& ctx, const Entry::DocumentKind& kind,
                        const Entry::ProfileDocument& doc) {
        return OrderStore::save(cn, ctx, kind, orderProfileOrder(profile, doc),
                                OrderTermsGrid::termsOf(doc.panelRows));
    };
    // A quotation is never taken by a bill: it goes with its terms.
    p.changeRefusal = nullptr;
    p.checkDelete = nullptr;
    p.removeInside = [](const QSqlDatabase& cnYear, qint64 id) { OrderTerms::remove(cnYear, id); };
    return p;
}

} // namespace Orders
