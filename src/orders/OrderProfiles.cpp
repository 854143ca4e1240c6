#include "OrderProfiles.h"

#include "ChallanStore.h"
#include "FooterCalc.h"
#include "FormErrors.h"
#include "FormRegistry.h"
#include "FormRequest.h"
#include "Globals.h"
#include "ItemLists.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "Msg.h"
#include "OpeningSettings.h"
#include "OrderFrame.h"
#include "OrderGridRules.h"
#include "OrderGuard.h"
#include "OrderKind.h"
#include "OrderLineCalc.h"
#include "OrderStore.h"
#include "OrderTermsGrid.h"
#include "QuotedProducts.h"
#include "RptQuotBill.h"
#include "RptSO.h"
#include "RptSalesBill.h"
#include "VariantWindow.h"
#include "db/DbError.h"
#include "mdlRptFun.h"

#include <QRegularExpressionValidator>

namespace Orders {

namespace {

using Entry::ChargeBase;
using Entry::ChargeKind;

// The line's own tax rate (the challan's and the quotation's), a figure the engine knows no name for.
constexpr QLatin1StringView kOrderTaxRateKey = QLatin1StringView("taxRate");

// The key of the grid column at its place, by where the variant's figures lie; "" a column no
// rule reads by name.
QString orderProfileKey(const Variant& v, int number)
{
    const FigureColumns& at = v.at;
    const QList<QPair<int, QLatin1StringView>> keys{{0, Entry::kSerialKey},
                                                    {1, Entry::kCodeKey},
                                                    {2, Entry::kNameKey},
                                                    {at.qty, Entry::kQtyKey},
                                                    {at.unitId >= 0 ? at.qty + 1 : -1, Entry::kUnitNameKey},
                                                    {at.rate, Entry::kRateKey},
                                                    {at.amount, Entry::kAmountKey},
                                                    {at.discRate, Entry::kDiscRateKey},
                                                    {at.discValue, Entry::kDiscValueKey},
                                                    {at.total, Entry::kTotalKey},
                                                    {at.productId, Entry::kProductKey},
                                                    {at.stock, Entry::kBalanceKey},
                                                    {at.unitId, Entry::kUnitKey},
                                                    {at.taxClassId, Entry::kTaxCodeKey},
                                                    {at.taxRate, kOrderTaxRateKey}};
    for (const auto& [place, key] : keys) {
        if (place == number)
            return QString(key);
    }
    return {};
}

// The profile's column table over the kind's grid: each column's key, caption, width and editor.
QList<Entry::ProfileColumn> orderProfileColumns(const Entry::DocumentKind& kind, const Variant& v)
{
    QList<Entry::ProfileColumn> columns;
    for (const Entry::ItemColumn& c : kind.columns) {
        Entry::ProfileColumn p;
        p.key = orderProfileKey(v, c.grid.number);
        // The tax class list of the challan and the quotation is the line's tax kind.
        if (c.grid.objectName == QLatin1String("cmbPrdTax"))
            p.key = QString(Entry::kTaxKindKey);
        p.caption = c.grid.caption;
        p.width = c.grid.width;
        p.editor = c.grid.editor;
        p.rule = c.grid.rule;
        p.decimals = c.grid.decimals;
        p.stored = c.stored;
        p.figure = c.figure;
        p.field = c.field;
        columns << p;
    }
    return columns;
}

Entry::ProfileCharge orderProfileCharge(ChargeKind kind, const char* caption, ChargeBase base, int sign,
                                        const char* rateName, const char* valueName)
{
    Entry::ProfileCharge c;
    c.kind = kind;
    c.caption = QLatin1String(caption);
    c.base = base;
    c.sign = sign;
    c.rateName = QLatin1String(rateName);
    c.valueName = QLatin1String(valueName);
    return c;
}

// The order as the family's store takes it: the boxes' texts, the footer's figures by charge.
OrderStore::Order orderProfileOrder(const Entry::Profile& p, const Entry::ProfileDocument& d)
{
    OrderStore::Order o;
    o.id = d.id;
    o.loaded = d.loaded;
    o.identity = d.identity;
    o.partyId = d.partyId;
    ChallanStore::Header& h = o.header;
    using Header = ChallanStore::Header;
    const QList<QPair<const char*, QString Header::*>> texts{{"PONo", &Header::orderNo},
                                                             {"DispThrough", &Header::dispThrough},
                                                             {"DispDocNo", &Header::dispDocNo},
                                                             {"Destination", &Header::destination},
                                                             {"TermsDelevary", &Header::termsDelivery},
                                                             {"FreightVal", &Header::freightValue},
                                                             {"BillNo", &Header::billNo}};
    const QList<QPair<const char*, QDate Header::*>> dates{{"PODate", &Header::orderDate},
                                                           {"DispDocDate", &Header::dispDocDate},
                                                           {"BillDate", &Header::billDate}};
    for (int i = 0; i < p.headerBoxes.size(); ++i) {
        const QString& stored = p.headerBoxes[i].stored;
        const QVariant value = d.boxValues.value(i);
        for (const auto& [column, field] : texts) {
            if (stored == QLatin1String(column))
                h.*field = value.toString();
        }
        for (const auto& [column, field] : dates) {
            if (stored == QLatin1String(column))
                h.*field = value.toDate();
        }
        // The freight type is kept by its choice's text.
        if (stored == QLatin1String("FreightType"))
            for (const Entry::ProfileChoice& c : p.headerBoxes[i].choices)
                if (c.value == value.toInt())
                    h.freightType = c.text;
    }
    h.narration = d.narration;
    if (p.dueDays) {
        h.dueDays = d.dueDays;
        h.dueDate = d.identity.dueDate;
        h.dueDateShown = d.dueDateShown;
    }
    auto money = [](double v) { return QString::number(v, 'f', 2); };
    for (int i = 0; i < p.footer.size(); ++i) {
        const QString rate = money(d.footer.rates.value(i));
        const QString value = money(d.footer.values.value(i));
        switch (p.footer[i].kind) {
        case ChargeKind::Discount:
            h.discRate = rate;
            h.discValue = value;
            break;
        case ChargeKind::Tax:
            h.taxRate = rate;
            h.taxValue = value;
            break;
        case ChargeKind::AddOther:
            h.addOtherRate = rate;
            h.addOtherValue = value;
            break;
        default: // the less-other pair, or the second discount kept in it
            h.lessOtherRate = rate;
            h.lessOtherValue = value;
            break;
        }
    }
    h.round = money(d.footer.round);
    o.lines = d.lines;
    o.net = money(d.footer.net);
    o.gross = money(d.footer.gross);
    return o;
}

Entry::ProfileHeaderBox orderProfileBox(const char* name, const char* label, const char* caption,
                                        const char* stored, bool date)
{
    Entry::ProfileHeaderBox b;
    b.name = QLatin1String(name);
    b.label = QLatin1String(label);
    b.caption = QLatin1String(caption);
    b.stored = QLatin1String(stored);
    b.date = date;
    return b;
}

// The family's own key rules: the product first, then a quantity above nothing (information boxes,
// where the orders' engine rules warn).
void orderProfileKeys(Entry::Profile& p, const Variant& v)
{
    p.canType = [&v, kind = p.kind](const QStringList& cells, int column) {
        if (column < 0 || column >= kind->columns.size() || !kind->columns[column].grid.editable)
            return Documents::Refusal::silent();
        return OrderGridRules::typingCells(v, cells, column);
    };
}

// The family's store under a challan form or the goods received note: its checks and save, and
// its guard of a document a bill (or a purchase voucher) was made from: Edit and Delete are
// refused, the delete asks again under its lock.
void challanStoreHooks(Entry::Profile& p, const Variant& v)
{
    const int docId = v.docId;
    p.checkSave = [&v](const Entry::Profile& profile, const Entry::ProfileDocument& doc) {
        return ChallanStore::check(v, orderProfileOrder(profile, doc));
    };
    p.saveDocument = [](const Entry::Profile& profile, const Entry::Connections& cn,
                        const Entry::Context& ctx, const Entry::DocumentKind& kind,
                        const Entry::ProfileDocument& doc) {
        return ChallanStore::save(cn, ctx, kind, orderProfileOrder(profile, doc));
    };
    p.changeRefusal = [docId](const QSqlDatabase& cnYear, qint64 id, bool deleting) {
        return ChallanStore::usedRefusal(
            cnYear, docId, id, deleting ? ChallanStore::Change::Delete : ChallanStore::Change::Edit);
    };
    p.checkDelete = [docId](const QSqlDatabase& cnYear, qint64 id) {
        return ChallanStore::usedRefusal(cnYear, docId, id, ChallanStore::Change::Delete);
    };
}

// The form's own header boxes of the family's frame (OrderFrame) with the header columns that keep
// them; the number, party, due days and narration are the window's own.
QList<Entry::ProfileHeaderBox> orderProfileBoxes(int docId)
{
    static const QList<QPair<const char*, const char*>> stored{{"TxtOrderNo", "PONo"},
                                                               {"DTPOrderDate", "PODate"},
                                                               {"TxtDispDocNo", "DispDocNo"},
                                                               {"DTPDispDocDate", "DispDocDate"},
                                                               {"TxtDispTrue", "DispThrough"},
                                                               {"TxtDestination", "Destination"},
                                                               {"TxtTermDelevary", "TermsDelevary"},
                                                               {"CmbFrieghtType", "FreightType"},
                                                               {"TxtFrieghtValue", "FreightVal"},
                                                               {"TxtBillNo", "BillNo"},
                                                               {"DTPBillDate", "BillDate"}};
    QList<Entry::ProfileHeaderBox> boxes;
    for (const HeaderBox& b : headerBoxes(docId)) {
        for (const auto& [name, column] : stored) {
            if (b.name != QLatin1String(name))
                continue;
            Entry::ProfileHeaderBox box;
            box.name = b.name;
            box.label = QStringLiteral("Lbl") + b.name.mid(3);
            box.caption = b.label;
            box.stored = QLatin1String(column);
            box.date = b.name.startsWith(QLatin1String("DTP"));
            if (b.maxLength > 0)
                box.maxLength = b.maxLength;
            box.number = b.filter == KeyFilter::Figure;
            box.hidden = b.hidden;
            // The freight type is kept by its choice's number.
            if (b.name.startsWith(QLatin1String("Cmb")))
                box.choices = {{QStringLiteral("To Pay"), 1}, {QStringLiteral("Paid"), 2}};
            boxes << box;
        }
    }
    return boxes;
}

// What every challan form of the family shares: its kind's grid, the line rules and checks of its
// variant, its dispatch and freight boxes, and the family's store with its guard of a challan a
// bill took.
Entry::Profile challanProfileBase(const Variant& v, const ChallanSettings& settings)
{
    const int docId = v.docId;
    Entry::Profile p;
    p.docId = docId;
    p.formName = QLatin1String(v.formName);
    p.caption = QLatin1String(v.caption);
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
    for (const Entry::ItemLists::TaxType& t : Entry::ItemLists::kTaxTypes)
        p.lineTaxKinds << Entry::ProfileChoice{QString::fromLatin1(t.text), t.code};
    p.lineTaxKindBlank = true;
    p.kind = std::make_shared<const Entry::DocumentKind>(std::move(kind));
    p.store = p.kind->store;
    p.columns = orderProfileColumns(*p.kind, v);
    p.headerFields = {QStringLiteral("txtRmk")};
    p.addPartyGroup = v.newPartyGroup;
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
    p.chargeFilter = [](QObject* box) {
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), box);
    };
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

Entry::Profile goodsReceivedProfile()
{
    const Variant& v = *variant(kGoodsReceived);
    Entry::Profile p;
    p.docId = kGoodsReceived;
    p.formName = QLatin1String(v.formName);
    p.caption = QLatin1String(v.caption);
    p.kind = std::make_shared<const Entry::DocumentKind>(documentKind(kGoodsReceived));
    p.store = p.kind->store;
    p.columns = orderProfileColumns(*p.kind, v);
    p.headerFields = {QStringLiteral("txtRmk")};
    p.dueDays = true;
    p.dueDateStays = true;
    Entry::ProfileHeaderBox number = orderProfileBox("TxtOrderNo", "LblOrderNo", "Order No", "PONo", false);
    number.maxLength = 20;
    p.headerBoxes = {number, orderProfileBox("DTPOrderDate", "LblOrderDate", "Order Date", "PODate", true)};
    p.addPartyGroup = v.newPartyGroup;
    p.line.rateDecimals = 2;
    orderProfileKeys(p, v);
    Entry::ProfileGridRules& grid = p.grid;
    // A product chosen starts its line at 1 of the supplier's purchase rate.
    grid.startQuantity = QStringLiteral("1");
    grid.rateKind = 1;
    grid.enterLeavesGrid = false;
    // The amount, its last column, goes on to the next line; an amount accepted back to the code
    // of the same line.
    grid.jumps = {{QString(Entry::kAmountKey), QString(Entry::kCodeKey)}};
    grid.productToQuantity = true;
    grid.totalNotAboveZero = QLatin1String(v.rowMessage);
    grid.lineCheckKey = QString(Entry::kQtyKey);
    // The note's last column is its amount; its footer is the net only, the lines' amounts summed.
    p.lastTyped = QString(Entry::kAmountKey);
    p.grossCaption.clear();
    p.footerCalc = [](const QList<Documents::ItemLine>& lines, Entry::ProfileFooter& f) {
        f.gross = Documents::LineCalc::money(Documents::FooterCalc::totalsOf(lines).amtTotal);
        f.net = f.gross;
        f.payable = f.net;
    };
    p.numbering.askNew = QLatin1String(v.newQuestion);
    p.numbering.stayAtEnd = true;
    p.numbering.seriesNoun = QLatin1String(v.seriesNoun);
    p.numbering.emptyOnNo = true;
    p.posting.billWise = false;
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the GRN?");
    p.print = [](QWidget* parent, qint64 id, double) { RptSalesBill::showFor(kGoodsReceived, id, parent); };
    p.enterLine = [&v](Documents::LineCalc::Field field, const Documents::ItemLine& before, double typed,
                       int) { return OrderLineCalc::enter(v, field, before, typed); };
    challanStoreHooks(p, v);
    return p;
}

Entry::Profile orderProfile(int docId)
{
    const Variant& v = *variant(docId);
    const bool sales = docId == kSalesOrder;
    Entry::Profile p;
    p.docId = docId;
    p.formName = QLatin1String(v.formName);
    p.caption = QLatin1String(v.caption);
    p.kind = std::make_shared<const Entry::DocumentKind>(documentKind(docId));
    p.store = p.kind->store;
    p.columns = orderProfileColumns(*p.kind, v);
    p.headerFields = {QStringLiteral("txtRmk")};
    if (sales) {
        Entry::ProfileHeaderBox number;
        number.name = QStringLiteral("TxtOrderNo");
        number.label = QStringLiteral("LblOrderNo");
        number.caption = QStringLiteral("Customer PO No");
        number.stored = QStringLiteral("PONo");
        Entry::ProfileHeaderBox date;
        date.name = QStringLiteral("DTPOrderDate");
        date.label = QStringLiteral("LblOrderDate");
        date.caption = QStringLiteral("PO Date");
        date.stored = QStringLiteral("PODate");
        date.date = true;
        p.headerBoxes = {number, date};
    }
    p.addPartyGroup = v.newPartyGroup;
    p.line.rateDecimals = 2;
    Entry::ProfileGridRules& grid = p.grid;
    grid.productFirst = QStringLiteral("Please select the product first.");
    grid.quantityFirst = true;
    grid.amountFirst = true;
    // A product chosen starts its line at 1 of the party's purchase rate (both orders).
    grid.startQuantity = QStringLiteral("1");
    grid.rateKind = 1;
    grid.enterLeavesGrid = false;
    grid.offerNewProduct = false;
    grid.totalNotAboveZero = QLatin1String(v.rowMessage);
    grid.staysOnLine = true;
    grid.productToQuantity = true;
    if (sales)
        p.footer = {orderProfileCharge(ChargeKind::Discount, " Discount ", ChargeBase::Gross, -1,
                                       "TxtDiscRate", "TxtDiscVal"),
                    orderProfileCharge(ChargeKind::Tax, "S.Tax ", ChargeBase::AfterFirst, 1, "TxtSTaxRate",
                                       "TxtSTaxVal"),
                    orderProfileCharge(ChargeKind::AddOther, "Add Other", ChargeBase::AfterFirst, 1,
                                       "TxtAORate", "TxtAOVal"),
                    orderProfileCharge(ChargeKind::LessOther, "Less Other", ChargeBase::AfterFirst, -1,
                                       "TxtLORate", "TxtLOVal")};
    else
        p.footer = {orderProfileCharge(ChargeKind::Discount, "SSI Discount", ChargeBase::Gross, -1,
                                       "TxtDiscRate", "TxtDiscVal"),
                    orderProfileCharge(ChargeKind::SecondDiscount, "Discount 2", ChargeBase::AfterFirst, -1,
                                       "TxtLORate", "TxtLOVal"),
                    orderProfileCharge(ChargeKind::Tax, "Sales Tax ", ChargeBase::Running, 1, "TxtSTaxRate",
                                       "TxtSTaxVal")};
    p.roundNet = !sales;
    // Letters and the minus sign cannot be typed into a charge; "1/2" reads as 1.
    p.chargeFilter = [](QObject* box) {
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9./]*")), box);
    };
    p.numbering.askNew = QLatin1String(v.newQuestion);
    p.numbering.stayAtEnd = true;
    p.numbering.emptyOnNo = !v.typedNumberKeptOnNo;
    p.posting.billWise = false;
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the bill?");
    p.print = [docId](QWidget* parent, qint64 id, double) { RptSO::showFor(docId, id, parent); };
    p.enterLine = [&v](Documents::LineCalc::Field field, const Documents::ItemLine& before, double typed,
                       int) { return OrderLineCalc::enter(v, field, before, typed); };
    // A product stands on one line of an order only.
    p.acceptProduct = [&v](const QList<QStringList>& lines, int row, qint64 prdId, bool) {
        return OrderGridRules::duplicateProduct(v, lines, row, prdId);
    };
    p.checkSave = [&v](const Entry::Profile& profile, const Entry::ProfileDocument& doc) {
        return OrderStore::check(v, orderProfileOrder(profile, doc), [] {
            return Msg::show(QStringLiteral("Customer Order No is not entered. Do you want to continue?"),
                             Msg::Icon::Question, QString(), Msg::Buttons::YesNo) == Msg::Answer::Yes;
        });
    };
    p.saveDocument = [](const Entry::Profile& profile, const Entry::Connections& cn,
                        const Entry::Context& ctx, const Entry::DocumentKind& kind,
                        const Entry::ProfileDocument& doc) {
        return OrderStore::save(cn, ctx, kind, orderProfileOrder(profile, doc));
    };
    // An order a bill was made from is neither edited nor deleted: Edit says so before the
    // password, Delete after it; the delete asks again under its lock.
    p.changeRefusal = [docId](const QSqlDatabase& cnYear, qint64 id, bool deleting) {
        return OrderGuard::refusal(cnYear, docId, id,
                                   deleting ? OrderGuard::Change::Delete : OrderGuard::Change::Edit);
    };
    p.checkDelete = [docId](const QSqlDatabase& cnYear, qint64 id) {
        return OrderGuard::refusal(cnYear, docId, id, OrderGuard::Change::Delete);
    };
    return p;
}

void registerOrderProfiles()
{
    for (int docId : {kSalesOrder, kPurchaseOrder})
        Entry::registerProfile(orderProfile(docId));
    Entry::registerProfile(goodsReceivedProfile());
    Entry::registerProfile(challan171Profile());
    Entry::registerProfile(quotationProfile());
    // The challan of kind 10 lays its grid out by the settings read as its window opens.
    FormRegistry::add(
        QString::fromLatin1(variant(kChallan)->formName), [](const FormRequest& request) -> QWidget* {
            const Globals& s = g();
            ChallanSettings settings;
            Entry::readOpeningSettings(
                settings,
                [&] {
                    return challanSettingsFrom(readChallanSource(s.cnSet, s.cnSys, s.intCompId, s.intYearId));
                },
                missingOptionMessages, QStringLiteral("Information message"), QStringLiteral("(Settings) "),
                QStringLiteral("Informative message"));
            auto* w = new Entry::VariantWindow(challanProfile(settings), request.showId);
            if (!request.caption.isEmpty())
                w->setWindowTitle(request.caption);
            return w;
        });
}

} // namespace Orders
