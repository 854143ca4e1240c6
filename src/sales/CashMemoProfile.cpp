#include "CashMemoProfile.h"

#include "CashMemoLine.h"
#include "ProfileRegistry.h"
#include "SalesDelete.h"
#include "SalesKind.h"
#include "SalesPrint.h"

namespace Sales {

Entry::Profile cashMemoProfile()
{
    using Documents::CellRule;
    using Documents::EditorKind;
    using Documents::ItemLine;
    using Entry::LoadRule;
    using Field = Documents::LineCalc::Field;
    Entry::Profile p;
    p.docId = 5;
    p.formName = QStringLiteral("FrmCMPrdTax");
    // The company names the add-other and less-other charges of its cash memos.
    p.captionKind = 5;
    p.caption = QStringLiteral("Cash Memo");
    // The quantity as typed ("3", "2.5").
    Entry::ProfileColumn qty = Entry::figureColumn("qty", "Qty", "Qty", &ItemLine::qty, Field::Qty, 60);
    qty.rule = CellRule::Trimmed;
    qty.decimals = 3;
    p.columns =
        Entry::productColumns(75, "Product Name", 250) +
        QList<Entry::ProfileColumn>{
            {.key = "stock",
             .caption = "Bal. Stk.",
             .width = 70,
             .rule = CellRule::Fixed,
             .load = LoadRule::Stock},
            qty,
            // The unit as a list of the units: a name typed is looked up, its key kept beside it.
            {.key = "unit",
             .caption = "Unit",
             .width = 60,
             .editor = EditorKind::List,
             .load = LoadRule::UnitName},
            Entry::figureColumn("rate", "Rate", "Rate", &ItemLine::rate, Field::Rate, 80),
            Entry::figureColumn("amount", "Amount", "", &ItemLine::amount, Field::Amount, 95),
            Entry::figureColumn("discRate", "Disc Rate", "Disc1Rate", &ItemLine::discRate, Field::DiscRate,
                                70),
            Entry::figureColumn("discValue", "Disc value", "Disc1Val", &ItemLine::discValue, Field::DiscValue,
                                80),
            {.key = "taxKind", .caption = "Tax", .width = 55, .load = LoadRule::TaxKind},
            Entry::figureColumn("taxRate", "Tax Rate", "Disc2Rate", &ItemLine::taxRate, Field::TaxRate, 65),
            Entry::figureColumn("taxVal", "Tax Val", "Disc2Val", &ItemLine::taxVal, Field::TaxVal, 70),
            Entry::figureColumn("total", "Tot Amount", "", &ItemLine::totAmount, {}, 100),
            {.key = "prdId", .caption = "", .width = 0, .rule = CellRule::Whole, .stored = "PrdId"},
            {.key = "unitId", .caption = "", .width = 0, .rule = CellRule::Whole, .stored = "UnitId"},
            // Each line keeps its own tax kind: the posting takes a tax line per kind.
            {.key = "taxCode", .caption = "", .width = 0, .stored = "PrdExt5"},
        };
    p.lineTaxKinds = {{QStringLiteral("VAT"), 1},
                      {QStringLiteral("CST"), 2},
                      {QStringLiteral("LST"), 3},
                      {QStringLiteral("RST"), 4}};
    p.enterLine = [](Documents::LineCalc::Field field, const Documents::ItemLine& before, double typed, int) {
        return CashMemoLine::enter(field, before, typed);
    };
    CashMemoLine::GateColumns at;
    at.product = p.column(Entry::kProductKey);
    at.qty = p.column(Entry::kQtyKey);
    at.amount = p.column(Entry::kAmountKey);
    at.firstFigure = p.column(Entry::kStockKey);
    at.firstAfterQty = p.column(Entry::kUnitNameKey);
    at.firstAfterAmount = p.column(Entry::kDiscRateKey);
    p.canType = [at](const QStringList& cells, int col) { return CashMemoLine::keyGate(at, col, cells); };
    p.fillRateKind = 2; // the sale rate
    p.levelLists = true;
    p.lineTotals = true;
    p.headerFields = {QStringLiteral("txtRmk")};
    p.defaults.mainAccount = 2; // the books' own sales account
    using Entry::ChargeBase;
    using Entry::ChargeKind;
    // The lines carry their discounts and taxes; the other charges are taken on the lines' total
    // before tax.
    p.footer = {{ChargeKind::AddOther, QStringLiteral("Add Other"), ChargeBase::Untaxed, +1},
                {ChargeKind::LessOther, QStringLiteral("Less Other"), ChargeBase::Untaxed, -1}};
    p.roundNet = true;
    p.debit = Entry::DebitAccount::Cash;
    // The rounding is part of the net and so of the sales account's amount: no line of its own.
    p.posting = {.stock = true,
                 .accounts = true,
                 .billWise = false,
                 .side = Entry::Side::Sale,
                 .chargesFromLines = true};
    p.stockSwitch = Entry::StockSwitch::UnlessTicked;
    // A counter sale always moves its stock: the switch is never offered; a memo the main sales
    // window saved moving none keeps that through its edit here.
    p.stockSwitchHidden = true;
    p.refusesPartsNotHeld = true;
    // A new memo is ready at once, for the counter's next customer (the cash account until one is
    // named); F12 saves it, prints it on the printer and starts the next.
    p.defaults.party = Entry::kCashAccount;
    p.opensNew = true;
    p.savePrintCaption = QStringLiteral("S&ave, Print, New (F12)");
    p.newAfterPrint = true;
    // The printer, as text on the company's layout for the memo where it prints its bills so,
    // else through the memo's template.
    p.print = [](QWidget* parent, qint64 id, double net) {
        const SalesPrint::Route text = SalesPrint::Route::PrinterText;
        SalesPrint::printSaved(parent, 5, id, net,
                               SalesPrint::formRoute() == text ? text : SalesPrint::Route::PrinterWindow);
    };
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the bill?");
    // The memo's own box for a delete that failed, as the counter knows it: its lead, title and
    // exclamation icon, apart from the sales window's.
    p.messages.deleteFailed = {QStringLiteral("Validation amount "), QStringLiteral("Informative message"),
                               Documents::Refusal::Icon::Warning};
    p.salesBillLocks = true;
    p.hideLockedButtons = true;
    // A stray Enter on the close question keeps the memo being typed.
    p.closeNoIsDefault = true;
    // A memo the main sales window saved may be deleted here: what it kept besides goes with it.
    p.store.besideLines = Sales::keptBesideLines();
    p.removeOnDelete = SalesDelete::removeSalesOwn;
    return p;
}

void registerCashMemo()
{
    Entry::registerProfile(cashMemoProfile());
}

} // namespace Sales
