#include "SalesReturnProfile.h"
#include "SalesKind.h"

#include "BillParts.h"
#include "CashMemoLine.h"
#include "Globals.h"
#include "ProfileRegistry.h"
#include "SalesDelete.h"
#include "SalesHeaderStore.h"
#include "SalesPrint.h"
#include "SalesReturnCopy.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Sales {

namespace {

constexpr int kSalesReturnKind = 11;

// The journal vouchers another form tied to the return (kind 69, links 6 to 9: its discount, tax,
// add-other and less-other), with their lines and links: they go with the return.
void salesReturnProfileRemoveJournals(const QSqlDatabase& cnYear, qint64 id)
{
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("SELECT m.MdlDefMId, f.File1Id FROM MdlsDefM m JOIN File1 f ON "
                                          "f.File1Id = m.EngnFrTrnId WHERE m.MdlId = 2 AND m.EngnId = 1 AND "
                                          "m.MdlFrTrnId = ? AND f.DocId = '69' AND f.LinkId BETWEEN 6 AND 9"),
                           {id});
    QList<QPair<qint64, qint64>> journals;
    while (q.next())
        journals.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
    for (const auto& [link, voucher] : journals) {
        db::exec(cnYear, QStringLiteral("DELETE FROM File2 WHERE File1Id = ?"), {voucher});
        db::exec(cnYear, QStringLiteral("DELETE FROM File1 WHERE File1Id = ?"), {voucher});
        db::exec(cnYear, QStringLiteral("DELETE FROM MdlsDefM WHERE MdlDefMId = ?"), {link});
    }
}

} // namespace

Entry::Profile salesReturnProfile()
{
    using Documents::CellRule;
    using Documents::EditorKind;
    using Documents::ItemLine;
    using Entry::LoadRule;
    using Field = Documents::LineCalc::Field;
    Entry::Profile p;
    p.docId = kSalesReturnKind;
    p.formName = QStringLiteral("FrmSalesRet");
    p.caption = QStringLiteral("Sales Return");
    Entry::ProfileColumn qty = Entry::figureColumn("qty", "Qty", "Qty", &ItemLine::qty, Field::Qty, 70);
    qty.rule = CellRule::Trimmed;
    qty.decimals = 3;
    p.columns = Entry::productColumns(75, "Product Name", 300) +
                QList<Entry::ProfileColumn>{
                    {.key = "stock",
                     .caption = "Bal Stk",
                     .width = 75,
                     .rule = CellRule::Fixed,
                     .load = LoadRule::Stock},
                    qty,
                    Entry::figureColumn("rate", "Rate", "Rate", &ItemLine::rate, Field::Rate, 90),
                    Entry::figureColumn("amount", "Amount", "", &ItemLine::amount, Field::Amount, 110),
                    Entry::figureColumn("discRate", "Disc Rate", "Disc1Rate", &ItemLine::discRate,
                                        Field::DiscRate, 70),
                    Entry::figureColumn("discValue", "Disc value", "Disc1Val", &ItemLine::discValue,
                                        Field::DiscValue, 85),
                    Entry::figureColumn("total", "Tot Amount", "", &ItemLine::totAmount, {}, 110),
                    {.key = "prdId", .caption = "", .width = 0, .rule = CellRule::Whole, .stored = "PrdId"},
                };
    // A figure waits for the line's product, a rate for its quantity, a discount for its amount.
    CashMemoLine::GateColumns at;
    at.product = p.column(Entry::kProductKey);
    at.qty = p.column(Entry::kQtyKey);
    at.amount = p.column(Entry::kAmountKey);
    at.firstFigure = p.column(Entry::kStockKey);
    at.firstAfterQty = p.column(Entry::kRateKey);
    at.firstAfterAmount = p.column(Entry::kDiscRateKey);
    p.canType = [at](const QStringList& cells, int col) { return CashMemoLine::keyGate(at, col, cells); };
    p.line.discOption = 1; // the line's discount: per cent of its amount
    p.fillRateKind = 2;    // the party's sale rate on the date of the bill returned against
    p.fillRateDateBox = QStringLiteral("DTPBillDate");
    p.headerFields = {QStringLiteral("txtRmk")};
    // A party added from the name box is proposed under group 5, where the bill forms propose 4.
    p.addPartyGroup = 5;
    p.headerBoxes = {{QStringLiteral("TxtBillNo"), QStringLiteral("LblBillNo"),
                      QStringLiteral("Old &Bill No"), QStringLiteral("BillNo"), false, 20},
                     {QStringLiteral("DTPBillDate"), QStringLiteral("LblBillDate"),
                      QStringLiteral("Bill Date"), QStringLiteral("BillDate"), true}};
    p.dueDays = true;
    p.taxKinds = {{QStringLiteral("VAT"), 1},
                  {QStringLiteral("CST"), 2},
                  {QStringLiteral("LST"), 3},
                  {QStringLiteral("RST"), 4}};
    p.defaults.mainAccount = 2; // the books' own sales account, or another of the sales groups
    p.mainAccountTypes = SalesHeaderStore::salesGroupTypes();
    // Alt+A is Save&Print's here.
    p.mainAccountCaption = QStringLiteral("Sales Acc&ount");
    using Entry::ChargeBase;
    using Entry::ChargeKind;
    // The discount on the gross; the other charges on what the discount leaves. No rounding.
    p.footer = {{ChargeKind::Discount, QStringLiteral(" Discount "), ChargeBase::Gross, -1},
                {ChargeKind::Tax, QStringLiteral("Tax"), ChargeBase::AfterFirst, +1},
                {ChargeKind::AddOther, QStringLiteral("Add Other"), ChargeBase::AfterFirst, +1},
                {ChargeKind::LessOther, QStringLiteral("Less Other"), ChargeBase::AfterFirst, -1}};
    p.debit = Entry::DebitAccount::Party;
    // Every side of a bill's voucher the other way round; the "6" line takes the lines' discounts
    // with the footer's, so the sales account takes quantity x rate of the lines.
    p.posting = {.stock = true,
                 .accounts = true,
                 .billWise = true,
                 .side = Entry::Side::SalesReturn,
                 .chargesFromLines = true};
    p.stockSwitch = Entry::StockSwitch::Always;
    p.messages.confirmDelete = QStringLiteral("Are you sure to delete the bill?");
    p.removeInside = salesReturnProfileRemoveJournals;
    // A return the main sales window saved may be deleted here: its break-up and batch rows go with it.
    p.store.besideLines = Sales::keptBesideLines();
    p.removeOnDelete = SalesDelete::removeSalesOwn;
    // An invoice named in the old bill's box may be copied in; the copy reads the return's columns.
    p.boxLeft = [columns = std::make_shared<const Entry::Profile>(p)](
                    const QString& box, const QString& text, const Entry::ProfileDocument& doc, QWidget*) {
        return SalesReturnCopy::taken(*columns, box, text, doc);
    };
    p.print = [](QWidget* parent, qint64 id, double net) {
        SalesPrint::printSaved(parent, kSalesReturnKind, id, net, SalesPrint::Route::Dialog);
    };
    // A return saved with its bill as a two-in-one pair is the pair's form's: saved here alone it
    // would be settled bill-wise apart from its bill. It may still be printed or deleted here.
    p.changeRefusal = [](const QSqlDatabase& cnYear, qint64 id, bool deleting) {
        if (deleting || !Entry::pairReturn(cnYear, id))
            return Documents::Refusal::none();
        const Globals& s = g();
        return Entry::pairReturnRefusal(
            cnYear, id, Entry::billPlaces(s.cnSet, s.cnSet1, s.cnSys, s.intCompId, s.intYearId));
    };
    return p;
}

void registerSalesReturn()
{
    Entry::registerProfile(salesReturnProfile());
}

} // namespace Sales
