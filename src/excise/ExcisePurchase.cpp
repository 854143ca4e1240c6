/*
 * Builds the entry profile of two vouchers, the excise purchase and the opening stock, and fills
 * it with the functions the shared entry code calls back. A typed figure goes through enterLine to
 * the line rules, lines and charges go through excisePurchaseFooter to the net, and a save goes
 * through excisePurchaseSave, which adds its own steps to the request. Grid rows travel as string
 * lists read by position, so the column list, the guards, the order import and the receipts all
 * depend on one column order. registerForms hands both profiles to the registry.
 */
#include "ExcisePurchase.h"

#include "AccountsPosting.h"
#include "ExciseFooter.h"
#include "ExciseLineRules.h"
#include "ExciseOrderImport.h"
#include "ExcisePurchaseRows.h"
#include "FormErrors.h"
#include "Globals.h"
#include "ItemColumns.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "OptionString.h"
#include "ProfileRegistry.h"
#include "PurchaseSettings.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <memory>

namespace ExcisePurchase {

namespace {

using Documents::CellRule;
using Documents::EditorKind;
using Documents::ItemLine;
using Entry::LoadRule;
using Entry::ProfileColumn;
using Field = Documents::LineCalc::Field;

constexpr qint64 kPurchaseAccount = 3; // the books' own purchase account

// Describes one numeric column. The field decides whether it can be typed: with one, the cell gets
// an amount editor and enterLine receives that field; without one, as for the total, it has no
// editor and its figure comes from the line rules alone.
ProfileColumn excisePurchaseFigure(const char* key, const char* caption, int width, const char* stored,
                                   double ItemLine::*figure, std::optional<Field> field, int decimals = 2,
                                   LoadRule load = LoadRule::Stored)
{
    return {.key = QLatin1String(key),
            .caption = QLatin1String(caption),
            .width = width,
            .editor = field ? EditorKind::Amount : EditorKind::None,
            .rule = CellRule::Fixed,
            .decimals = decimals,
            .stored = QLatin1String(stored),
            .load = load,
            .figure = figure,
            .field = field};
}

ProfileColumn excisePurchaseText(const char* key, const char* caption, int width, const char* stored)
{
    return {.key = QLatin1String(key),
            .caption = QLatin1String(caption),
            .width = width,
            .editor = EditorKind::Text,
            .stored = QLatin1String(stored)};
}

// The positions in this list are what kQty, kTotal and the other column constants count on, and
// canType turns them into ExciseLine::Column by subtraction. Adding or moving a column therefore
// means changing the constants and that enum together. prdId and unitId have no width, yet the
// guards and the receipts read them.
QList<ProfileColumn> excisePurchaseColumns()
{
    ProfileColumn qty = excisePurchaseFigure("qty", "Qty", 70, "Qty", &ItemLine::qty, Field::Qty);
    qty.rule = CellRule::Trimmed;
    qty.decimals = 4;
    // Every rule that works the cess out writes its cell, changed or not: a written cess is what
    // makes the line's total checked as the cursor leaves it.
    ProfileColumn cessVal =
        excisePurchaseFigure("cessVal", "Edu.Cess Value", 90, "EduVal", &ItemLine::ecVal, Field::EcVal, 4);
    cessVal.alwaysWritten = true;
    return Entry::productColumns(70, "Prod Name", 200) +
           QList<Entry::ProfileColumn>{
               qty,
               {.key = "unit", .caption = "Unit", .width = 50, .load = LoadRule::UnitName},
               excisePurchaseFigure("rate", "Rate", 80, "Rate", &ItemLine::rate, Field::Rate),
               excisePurchaseFigure("amount", "Amount", 90, "", &ItemLine::amount, Field::Amount, 2,
                                    LoadRule::Derived),
               excisePurchaseFigure("disc1Rate", "Disc1 Rate", 0, "Disc1Rate", &ItemLine::discRate,
                                    Field::DiscRate),
               excisePurchaseFigure("disc1Val", "Disc1 value", 0, "Disc1Val", &ItemLine::discValue,
                                    Field::DiscValue),
               excisePurchaseFigure("disc2Rate", "Disc2 Rate", 0, "Disc2Rate", &ItemLine::disc2Rate,
                                    Field::Disc2Rate),
               excisePurchaseFigure("disc2Val", "Disc2 value", 0, "Disc2Val", &ItemLine::disc2Val,
                                    Field::Disc2Val),
               excisePurchaseFigure("total", "Tot Amount", 90, "", &ItemLine::totAmount, std::nullopt, 2,
                                    LoadRule::Derived),
               excisePurchaseFigure("exRate", "Exice Rate", 70, "ExRate", &ItemLine::exciseRate,
                                    Field::ExciseRate),
               excisePurchaseFigure("exPerUnit", "Ex Duty Per Unit", 90, "ExPUnit", &ItemLine::exPerUnit,
                                    Field::ExPerUnit, 4),
               excisePurchaseFigure("exTotal", "Ex Duty Total", 90, "ExVal", &ItemLine::exciseVal,
                                    Field::ExciseVal, 4),
               excisePurchaseFigure("cessRate", "Edu.Cess Rate", 70, "EduRate", &ItemLine::ecRate,
                                    Field::EcRate),
               cessVal,
               excisePurchaseText("entry", "Entry No.", 70, "RgEntNo"),
               excisePurchaseText("page", "Page No", 70, "RgPgNo"),
               {.key = "prdId", .caption = "prdId", .width = 0, .rule = CellRule::Whole, .stored = "PrdId"},
               {.key = "unitId",
                .caption = "unitId",
                .width = 0,
                .rule = CellRule::Whole,
                .stored = "UnitId"},
           };
}

// Reads a cell as a number. A row shorter than the column asked for yields an empty string from
// value() instead of an index out of range, so partly filled rows can be passed in.
double excisePurchaseCell(const QStringList& cells, int column)
{
    return NumberText::leadingNumber(cells.value(column));
}

// The line's figures the entry guards read.
ItemLine excisePurchaseGuardLine(const QStringList& cells)
{
    ItemLine l;
    l.qty = excisePurchaseCell(cells, kQty);
    l.amount = excisePurchaseCell(cells, kAmount);
    l.totAmount = excisePurchaseCell(cells, kTotal);
    return l;
}

// The label beside the footer: the total excise duty of the lines (their duty totals summed, shown
// with two places).
QStringList excisePurchaseNotes(const QList<QStringList>& lines)
{
    // Duties are kept to four places and rounded once, after the sum: 12.2510 and 3.1234 add up to
    // 15.3744 and show as 15.37.
    double duty = 0;
    for (const QStringList& l : lines)
        duty += excisePurchaseCell(l, kExTotal);
    return {LibFun01::FormatNumber(duty, 2)};
}

// Works the footer out by copying the charges into ExciseFooter's figures, letting it calculate,
// and copying them back. Charges are matched by position alone, so the order of the profile's
// footer list must be that of ExciseFooter.
void excisePurchaseFooter(const QList<ItemLine>& lines, Entry::ProfileFooter& f)
{
    ExciseFooter::Figures x;
    ExciseFooter::sumLines(lines, x);
    // The smaller of the two sizes keeps the loops inside both arrays; the opening stock, whose
    // profile sets no charges, may come with none. f.values is read with the same count and so
    // must be at least as long as f.rates.
    const int charges = int(qMin<qsizetype>(f.rates.size(), ExciseFooter::kCharges));
    for (int c = 0; c < charges; ++c) {
        x.rates[c] = f.rates[c];
        x.values[c] = f.values[c];
    }
    // A held footer keeps its charges and only has its net formed from them; otherwise the charges
    // are worked out afresh, with lastCode passed on to the calculation.
    if (f.held)
        x.net = ExciseFooter::storedNet(x);
    else
        ExciseFooter::calculate(x, f.lastCode);
    for (int c = 0; c < charges; ++c) {
        f.rates[c] = x.rates[c];
        f.values[c] = x.values[c];
    }
    f.gross = Documents::LineCalc::money(x.gross);
    f.net = x.net;
    f.round = 0;
}

// Makes one receipt for each grid line, in grid order and without skipping any. The save later
// gives each receipt its line ids by position, so leaving a line out here would attach the
// following receipts to the wrong lines.
QList<ExcisePurchaseRows::Receipt> excisePurchaseReceipts(const QList<QStringList>& lines)
{
    QList<ExcisePurchaseRows::Receipt> out;
    for (const QStringList& l : lines) {
        ExcisePurchaseRows::Receipt r;
        // The ids pass through a double on the way from text, which is exact for whole numbers up
        // to 2 to the power 53.
        r.prdId = qint64(excisePurchaseCell(l, kProductId));
        r.entryNo = l.value(kEntry).trimmed();
        r.pageNo = l.value(kPage).trimmed();
        r.qty = excisePurchaseCell(l, kQty);
        r.unitId = qint64(excisePurchaseCell(l, kUnitId));
        r.rate = excisePurchaseCell(l, kRate);
        out << r;
    }
    return out;
}

// The save as the excise purchase completes it: the supplier kept in Act2Id and the purchase
// account in Act1Id, the header's fixed columns, the VAT's account by the VAT kind whatever kind
// the voucher names, and each line's RG23D receipt rewritten with the lines.
void excisePurchaseSave(int docId, const Entry::ProfileDocument& doc, const Entry::Context& ctx,
                        const Entry::Connections& cn, Entry::SaveRequest& r)
{
    r.taxKind = QStringLiteral("1");
    // The prefix is kept trimmed, in the case typed.
    r.identity.prefix = r.identity.prefix.trimmed();
    // The group is looked up now and kept with the account, so the header step below needs no
    // master database of its own.
    const Entry::Account purchase{kPurchaseAccount, Entry::accountGroup(cn.cnMaster, kPurchaseAccount)};
    const Entry::Party party = r.party;
    const qint64 spId = doc.id;
    const auto header = r.headerRow;
    // Wraps the header builder already in the request: the earlier one runs first and the columns
    // set here then replace its values. The lambda holds copies of the accounts and of the earlier
    // builder, so it does not depend on the request's later state.
    r.headerRow = [header, purchase, party](const Entry::Identity& identity, bool newDocument) {
        DocumentWriter::Row row = header(identity, newDocument);
        ExcisePurchaseRows::setColumn(row, QStringLiteral("Grp1Id"), purchase.grpId);
        ExcisePurchaseRows::setColumn(row, QStringLiteral("Act1Id"), purchase.id);
        ExcisePurchaseRows::setColumn(row, QStringLiteral("Grp2Id"), party.grpId);
        ExcisePurchaseRows::setColumn(row, QStringLiteral("Act2Id"), party.actId);
        ExcisePurchaseRows::setColumn(row, QStringLiteral("UpStk"), QStringLiteral("1"));
        ExcisePurchaseRows::setColumn(row, QStringLiteral("RoundUp"), 0.0);
        ExcisePurchaseRows::setColumn(row, QStringLiteral("IssTime"), QStringLiteral("00:00"));
        ExcisePurchaseRows::setColumn(row, QStringLiteral("RemvTime"), QStringLiteral("00:00"));
        return row;
    };
    const QList<ExcisePurchaseRows::Receipt> receipts = excisePurchaseReceipts(doc.lines);
    const QSqlDatabase year = cn.cnYear;
    // A receipt an issue draws on stays as it is: product, entry, page and quantity.
    if (spId > 0)
        r.checkInside = [year, spId, keys = ExcisePurchaseRows::receiptKeys(receipts)] {
            // Refuses only when both hold: the receipts differ from the stored ones and an issue
            // has drawn on them. An issued voucher whose remark alone changes passes, while a
            // quantity taken from 10 to 8 is refused. The keys are made from the grid before the
            // save starts; the stored side is read when the check runs.
            if (ExcisePurchaseRows::storedReceipts(year, spId) != keys &&
                ExcisePurchaseRows::entriesIssued(year, spId))
                return ExcisePurchaseRows::issuedRefusal();
            return Documents::Refusal::none();
        };
    // Replaces the request's removal step, so it has to delete the voucher's SPDet lines itself as
    // well as their receipts. Without the second call the rewritten lines would leave the former
    // receipts beside the new ones.
    r.removeLines = [year](qint64 id) {
        DocumentWriter::deleteWhere(year, QStringLiteral("SPDet"), QStringLiteral("SpId"), id);
        ExcisePurchaseRows::removeReceipts(year, id);
    };
    // Runs with the ids the save has given out, which the receipts need and which are not known
    // when this function is called. The receipts are captured by value and copied again into rows,
    // since a lambda's captures are constant.
    r.afterStock = [year, docId, receipts, ctx](const Entry::Written& w) {
        QList<ExcisePurchaseRows::Receipt> rows = receipts;
        for (int i = 0; i < rows.size(); ++i) {
            // Line i of the grid takes the ids at position i. value() gives a default id where the
            // list is shorter, so a missing stock id does not stop the writing.
            rows[i].spDetId = w.lineIds.value(i);
            rows[i].sf2Id = w.sf2Ids.value(i);
        }
        ExcisePurchaseRows::Voucher v;
        v.spId = w.id;
        v.docId = docId;
        v.sf1Id = w.sf1Id;
        v.prefix = w.identity.prefix;
        v.docNo = w.identity.docNo;
        v.date = w.identity.date;
        v.companyId = ctx.companyId;
        v.yearId = ctx.yearId;
        ExcisePurchaseRows::writeReceipts(year, v, rows);
    };
    // The header names its accounts voucher, as the books' drill-downs read it.
    r.afterAccounts = [year, mdlId = r.accounts ? 3 : 0](const Entry::Written& w) {
        // The link is found from the module number and voucher id, then followed to the accounts
        // voucher. When the request posts no accounts, mdlId is 0 and File1Id is written as 0,
        // which also clears a number left by an earlier save. r.accounts is read as the lambda is
        // made, so it must be settled before completeSave is called.
        const qint64 file1Id =
            mdlId > 0 ? DocumentWriter::linkedVoucher(
                            year, DocumentWriter::findLink(year, mdlId, w.id, DocumentWriter::AccountsEngine))
                      : 0;
        db::exec(year, QStringLiteral("update SP set File1Id = ? where SPId = ?"), {file1Id, w.id});
    };
}

// The order a reference left in the order box names, taken into the voucher: its supplier (asked
// first when the voucher has another), date, discounts, VAT and lines.
Entry::Profile::SourceTaken excisePurchaseOrderTaken(const QString& box, const QString& text,
                                                     const Entry::ProfileDocument& doc, int places)
{
    // The result has three forms short of success. Another box or a blank text returns it
    // untouched; a reference that names no single order returns the tag "0"; an order without
    // lines, or one the operator declines, returns an empty tag. taken is set only after all of
    // these have been passed.
    Entry::Profile::SourceTaken t;
    if (box != QLatin1String("TxtOrderNo") || text.trimmed().isEmpty())
        return t;
    const Globals& s = g();
    const qint64 order = ExciseOrderImport::findOrder(s.cnYear, s.intCompId, s.intYearId, text);
    t.tag = QStringLiteral("0");
    if (order <= 0)
        return t;
    const QString reference = doc.identity.prefix.trimmed() + QString::number(doc.identity.docNo);
    const QDate date = doc.identity.date;
    qint64 party = doc.partyId;
    // The order is read in full before the operator is asked, because its party is known only
    // then. The lambda works on its own copies of the date and party, and mutable lets it hand the
    // party on as a changeable argument without touching the document.
    const ExciseOrderImport::Order o = ExciseOrderImport::readOrder(
        s.cnYear, s.cnMaster, order, reference, places, [date, party](qint64 prdId) mutable {
            return mdlRptFun::GetProductRate(date, prdId, party, mdlRptFun::PurchaseRate);
        });
    t.tag.clear();
    if (!o.found)
        return t;
    if (!ExciseOrderImport::partyAgreed(doc.partyId, o.partyId))
        return t;
    t.taken = true;
    t.tag = QString::number(order);
    t.partyId = o.partyId;
    t.dates = {{QStringLiteral("DTPOrderDate"), o.date}};
    // These charges are keyed by ExciseFooter's positions, the same ones excisePurchaseFooter
    // uses, so the order's figures land in the matching footer boxes.
    t.rates = {
        {ExciseFooter::Disc1, o.discRate}, {ExciseFooter::Disc2, o.lessRate}, {ExciseFooter::Vat, o.taxRate}};
    t.values = {
        {ExciseFooter::Disc1, o.discVal}, {ExciseFooter::Disc2, o.lessVal}, {ExciseFooter::Vat, o.taxVal}};
    t.lines = o.lines;
    return t;
}

} // namespace

// Checks the option digits at positions 4, 5 and 10 of the option string and gives one message for
// each that is not set; an empty list means all three are. The messages come in that order, and
// one missing option does not hide the others.
QStringList missingOptionMessages(const QString& ext1)
{
    const QString menu = QStringLiteral("Please go the menu 'Utilities\\Entry Form Settings' and select ");
    QStringList out;
    if (Entry::optionDigit(ext1, 4) <= 0)
        out << QStringLiteral("You had not defined where you want tax, in footer or in products.") + menu +
                   QStringLiteral("'Discount options'");
    if (Entry::optionDigit(ext1, 5) == 0)
        out << QStringLiteral("You have not defined Free Qty should be given or not.") + menu +
                   QStringLiteral("'Free Qty Option'");
    if (Entry::optionDigit(ext1, 10) == 0)
        out << QStringLiteral("You have not defined Exempted Rate should be or not.Please go the menu "
                              "'Utlities\\Entry Form Settings' and select 'Exempted Rate Option'");
    return out;
}

// An account of 0 or less gives kind 0 without a query. As 0 is not kManufacturer, a line typed
// before a supplier is chosen follows the rules for other suppliers.
int supplierKind(const QSqlDatabase& cnMaster, qint64 actId)
{
    if (actId <= 0)
        return 0;
    return int(NumberText::leadingNumber(
        db::scalar(cnMaster, QStringLiteral("select MType from ActDet where ActId = ? limit 1"), {actId})
            .toString()));
}

// Builds the whole profile afresh from the voucher kind and the rate places. Each lambda stored in
// it captures what it needs by value, because the profile is returned and outlives this call's
// variables.
Entry::Profile profile(int docId, int rateDecimals)
{
    // A setting of 0 or less means two places, so the rate column, the line rules and a new line's
    // rate all work with the same positive number.
    const int places = rateDecimals > 0 ? rateDecimals : 2;
    using Entry::ChargeBase;
    using Entry::ChargeKind;
    // Any kind other than the opening stock is built as a purchase, and p.docId is set to match,
    // so the later steps see one of two values only.
    const bool purchase = docId != kOpeningStock;
    Entry::Profile p;
    p.docId = purchase ? kPurchase : kOpeningStock;
    p.formName = QStringLiteral("FrmPurchase");
    p.caption = purchase ? QStringLiteral("Purchase voucher excise") : QStringLiteral("Opening stock excise");
    p.store.mdlId = 3;
    p.columns = excisePurchaseColumns();
    // The constant is used as an index into the list just made: this reaches the rate column only
    // while kRate is its position there.
    p.columns[kRate].decimals = places;
    p.defaults.mainAccount = kPurchaseAccount;
    p.partyStored = QStringLiteral("Act2Id");
    p.lastTyped = QStringLiteral("page");
    // A supplier of the manufacturer kind is itself the maker, so the box for a separate one is
    // hidden for that kind and the party's caption is given a second wording.
    if (purchase)
        p.maker = Entry::ProfileMakerBox{
            .codeName = QStringLiteral("txtMfrCode"),
            .listName = QStringLiteral("cmbMfr"),
            .caption = QStringLiteral("&Manufr"),
            .stored = QStringLiteral("CNTId"),
            .hiddenForKind = ExciseLine::kManufacturer,
            .partyCaption = QStringLiteral("Supplier"),
            .partyCaptionHidden = QStringLiteral("Manufr"),
            .unknownName =
                QStringLiteral("There is no manufacturer with this name.\n Do you want to add new one?")};
    p.noParty = !purchase;
    p.offerNewParty = true;
    p.addPartyGroup = 4;
    p.numbering.askNew = QStringLiteral("Do you want to add new purchase voucher?");
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the Purchase Voucher?");
    p.messages.lineZero = QStringLiteral("Total Amount should not be less than or equal to zero.");
    p.stockSwitch = Entry::StockSwitch::Always;
    // Both vouchers move stock, but only the purchase posts accounts; the definitions are those of
    // the purchase kind for both.
    p.posting = {.stock = true,
                 .accounts = purchase,
                 .billWise = true,
                 .side = Entry::Side::Purchase,
                 .definitionKind = kPurchase};
    if (purchase) {
        p.headerFields = {QStringLiteral("txtRmk")};
        p.dueDays = true;
        p.taxKinds = {{QStringLiteral("Taxable"), 1},
                      {QStringLiteral("Stock Transfer"), 2},
                      {QStringLiteral("Against Form1"), 3},
                      {QStringLiteral("Against BC Form"), 4},
                      {QStringLiteral("Form 31"), 5},
                      {QStringLiteral("15 EC Form"), 6},
                      {QStringLiteral("MS"), 7},
                      {QStringLiteral("OMS"), 8},
                      {QStringLiteral("RD"), 9},
                      {QStringLiteral("URD"), 10}};
        // The order box must stay first: checkMore reads its tag at index 0. Its name and that of
        // the order date box are also matched as text in excisePurchaseOrderTaken, so a renamed
        // box has to be renamed there too.
        p.headerBoxes = {{.name = QStringLiteral("TxtOrderNo"),
                          .label = QStringLiteral("LblOrderNo"),
                          .caption = QStringLiteral("Order No"),
                          .stored = QStringLiteral("PONo"),
                          .maxLength = 20,
                          .tagStored = QStringLiteral("LinkId")},
                         {QStringLiteral("DTPOrderDate"), QStringLiteral("LblOrderDate"),
                          QStringLiteral("Order Date"), QStringLiteral("PODate"), true, 0},
                         {QStringLiteral("TxtBillNo"), QStringLiteral("LblBillNo"),
                          QStringLiteral("Party's &Bill No"), QStringLiteral("BillNo"), false, 20},
                         {QStringLiteral("DTPBillDate"), QStringLiteral("LblBillDate"),
                          QStringLiteral("Bill Date"), QStringLiteral("BillDate"), true, 0}};
        // The sequence matters beyond the screen: excisePurchaseFooter passes rates and values to
        // ExciseFooter by position, so an entry moved here would have its figures calculated as
        // another charge.
        p.footer = {{ChargeKind::Discount, QStringLiteral("Discount 1"), ChargeBase::Gross, -1},
                    {ChargeKind::SecondDiscount, QStringLiteral("Discount 2"), ChargeBase::AfterFirst, -1},
                    {ChargeKind::Tax, QStringLiteral("VAT"), ChargeBase::Running, +1},
                    {ChargeKind::Surcharge, QStringLiteral("SurCharge"), ChargeBase::Running, +1},
                    {ChargeKind::Tot, QStringLiteral("TOT"), ChargeBase::Running, +1}};
    }
    p.partyKind = supplierKind;
    if (purchase) {
        p.boxLeft = [places](const QString& box, const QString& text, const Entry::ProfileDocument& doc,
                             QWidget*) { return excisePurchaseOrderTaken(box, text, doc, places); };
        // Compares the parties again at this later check, because the supplier can be changed
        // after an order has been taken. Without a linked order, a tag of 0 or less, there is
        // nothing to compare.
        p.checkMore = [](const Entry::ProfileDocument& doc) {
            const qint64 order = doc.boxTags.value(0);
            if (order <= 0)
                return Documents::Refusal::none();
            const qint64 party =
                db::scalar(g().cnYear, QStringLiteral("select ActId from SPOrd where SPOrdId = ?"), {order})
                    .toLongLong();
            if (party == doc.partyId)
                return Documents::Refusal::none();
            return Documents::Refusal::info(
                QStringLiteral("Party Name of PO and Purchase Voucher is not matching."),
                QStringLiteral("Validation Message"), QStringLiteral("CmbParty"));
        };
    }
    // A line whose cess has been worked out keeps the cursor (and the focus) until its total is
    // above 0.
    p.grid.totalNotAboveZero = QStringLiteral("Total Amount should not be less than or equal to zero.");
    // Works together with alwaysWritten on the cess column: even a cess worked out as 0 is
    // written, and that writing is what brings the check of the total into force for the line.
    p.grid.lineCheckOnceWritten = QStringLiteral("cessVal");
    p.grid.lineCheckOnLeavingGrid = true;
    // Enter moves one column right as the arrow does: the operator counts the columns seen.
    p.grid.enterWalksShownColumns = true;
    if (purchase) {
        p.noteCaptions = {QStringLiteral("Total Excise amount")};
        p.noteNames = {QStringLiteral("lblExAmt")};
        p.notes = [](const QList<QStringList>& lines, int) { return excisePurchaseNotes(lines); };
    }
    // The kind supplierKind found arrives here as partyKind and is reduced to one yes or no:
    // manufacturer or not. That choice decides how far the excise and cess figures are linked.
    p.enterLine = [places](Field field, const ItemLine& before, double typed, int partyKind) {
        return ExciseLine::enter(field, before, typed, partyKind == ExciseLine::kManufacturer, places);
    };
    p.canType = [](const QStringList& cells, int column) {
        // The serial number and the hidden ids lie outside this range and are refused without a
        // message. The test also keeps the conversion to Column below within the enum.
        if (column < kCode || column > kPage)
            return Documents::Refusal::silent();
        // Subtracting kCode turns a grid position into the enum's value: kCode gives 0, which is
        // Code, and the column four places on gives 4, which is Rate.
        return ExciseLine::canType(excisePurchaseGuardLine(cells),
                                   !cells.value(kProductId).trimmed().isEmpty(),
                                   ExciseLine::Column(column - kCode));
    };
    // Fills a line for a product just chosen. With the quantity set to 1, amount and total both
    // equal the rate, so a rate of 40 gives 40 in all three cells without calling the line rules.
    p.startLine = [places](const Entry::Profile::LineStart& s, QStringList& cells) {
        // The row is brought to full width first, since the assignments below index it directly
        // and would otherwise run past the end of a short one.
        cells.resize(kColumns);
        const QString reference = s.identity.prefix + QString::number(s.identity.docNo);
        cells[kEntry] = reference;
        cells[kPage] = reference;
        cells[kQty] = QStringLiteral("1");
        qint64 party = s.partyId;
        const double rate =
            mdlRptFun::GetProductRate(s.identity.date, s.prdId, party, mdlRptFun::PurchaseRate);
        cells[kRate] = LibFun01::FormatNumber(rate, places);
        cells[kAmount] = LibFun01::FormatNumber(rate, 2);
        cells[kTotal] = LibFun01::FormatNumber(rate, 2);
    };
    p.footerCalc = excisePurchaseFooter;
    // docId is copied out of p by name; capturing p itself would either copy the unfinished
    // profile or refer to a local that is gone once the profile is returned.
    p.completeSave = [docId = p.docId](const Entry::ProfileDocument& doc, const Entry::Context& ctx,
                                       const Entry::Connections& cn,
                                       Entry::SaveRequest& r) { excisePurchaseSave(docId, doc, ctx, cn, r); };
    // Deleting is stricter than saving: any issue drawn on the voucher's entries refuses it, with
    // no comparison of receipts, as a delete would remove them all.
    p.checkDelete = [](const QSqlDatabase& cnYear, qint64 id) {
        return ExcisePurchaseRows::entriesIssued(cnYear, id) ? ExcisePurchaseRows::issuedRefusal()
                                                             : Documents::Refusal::none();
    };
    // Takes the receipts away along with the deleted voucher, through the same removal a save uses
    // before it writes its lines again.
    p.removeInside = [](const QSqlDatabase& cnYear, qint64 id) {
        ExcisePurchaseRows::removeReceipts(cnYear, id);
    };
    return p;
}

// Registers each voucher with a profile of default places and a function that builds the profile
// again from the settings. Registration itself reads no settings, so it does not need them to be
// available.
void registerForms()
{
    // The window takes the purchase entry form's rate places.
    const auto opening = [](const Entry::Profile& registered) {
        // Two places stand unless the settings are read without error. A database error is
        // reported and the form still gets a profile; other exceptions are not caught here and
        // pass to the caller.
        int places = 2;
        try {
            const Globals& s = g();
            places = Purchase::settingsFrom(Purchase::readSource(s.cnSet, s.cnSys, s.intCompId, s.intYearId))
                         .rateDecimals();
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Getsettings) "));
        }
        return profile(registered.docId, places);
    };
    for (int docId : {kPurchase, kOpeningStock})
        Entry::registerProfile(profile(docId), opening, false);
}

} // namespace ExcisePurchase
