/*
 * Fills a purchase line when a product is chosen, and checks whether a changed quantity or rate
 * still covers what was issued from the line's batch. fill writes the product's cells, looks up
 * rates, tax class and tax rate in the master file and in earlier documents, and ends by running
 * the line calculation over the cells it wrote. Which lookups run depends on the way the product
 * was entered: by code or by name, on entering or on leaving the cell. stockRefusal changes
 * nothing and answers with a refusal or none.
 */
#include "PurchaseProductStore.h"

#include "FooterCalc.h"
#include "ItemLists.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "LibFun01Rates.h"
#include "LibRG.h"
#include "LineCalc.h"
#include "MdlExumRateTmp.h"
#include "PurchaseGrid.h"
#include "PurchaseLineCells.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QSqlQuery>

namespace PurchaseProductStore {

namespace {

using namespace PurchaseGrid;
using Documents::LineCalc::money;

// The kind whose lines any other kind's "from any document" read stands for in the stock check.
constexpr int kPurchaseProductCheckKind = 92;
// The godown the stock check counts in.
constexpr int kPurchaseProductGodown = 1;

double purchaseProductLastRate(const Context& ctx, qint64 prdId, qint64 docId, int which, qint64 partyId)
{
    return LibFun01::GetLastRates(ctx.cnYear, prdId, docId, ctx.companyId, ctx.yearId, 1, which, partyId);
}

// Dates are stored as ISO text, some with a time: "on or before the date" is before the next day.
QString purchaseProductDayAfter(const Context& ctx)
{
    return ctx.date.addDays(1).toString(Qt::ISODate);
}

QString purchaseProductMoney(double value)
{
    return LibFun01::FormatNumber(value, 0);
}

// The tax class of the list with that id; its text, "" when the id is none of the list's.
QString purchaseProductClassText(qint64 id)
{
    return ::Entry::ItemLists::taxTypeText(id);
}

void purchaseProductSetClass(Documents::GridRows& rows, int row, qint64 id)
{
    // A class the list does not hold names nothing: the line shows no class rather than another
    // line's.
    rows.setText(row, kTaxType, purchaseProductClassText(id));
    // The id is stored even when the list has no text for it, so the class cell can be blank while
    // the id cell holds a number.
    rows.setText(row, kTaxTypeId, QString::number(id));
}

// The company's tax pick-up by name: 1 the product's general rate row with a tax rate, 2 the last
// purchase. A class that is no entry of the list writes nothing.
void purchaseProductTaxPickUp(const Context& ctx, Documents::GridRows& rows, int row, qint64 prdId)
{
    // In any other mode the class and rate cells keep what they held before the call.
    const int mode = ctx.settings.intTaxPickUpMode;
    if (mode != 1 && mode != 2)
        return;
    qint64 classId = 0;
    QString rateText;
    if (mode == 1) {
        // Sorting by date downwards and taking one row gives the newest rate in force on the
        // document's date; later rates are shut out by the date limit.
        QSqlQuery q =
            db::exec(ctx.cnMaster,
                     QStringLiteral("SELECT TaxType, TaxRate FROM PrtyWRate WHERE NewId = ? AND PrdId = ? "
                                    "AND RateDate < ? AND RateType = '1' AND TaxRate > 0 "
                                    "ORDER BY RateDate DESC LIMIT 1"),
                     {ctx.companyId, prdId, purchaseProductDayAfter(ctx)});
        if (!q.next())
            return;
        classId = qint64(NumberText::leadingNumber(q.value(0).toString()));
        rateText = q.value(1).toString();
    } else {
        classId = qint64(lastPurchaseTax(ctx, prdId, 2));
        rateText = purchaseProductMoney(
            purchaseProductLastRate(ctx, prdId, 8, LibFun01::LastDisc2Rate, ctx.partyId));
    }
    // Tested before either cell is written, so the class and its rate change together or not at
    // all.
    if (purchaseProductClassText(classId).isEmpty())
        return;
    purchaseProductSetClass(rows, row, classId);
    rows.setText(row, kTaxRate, rateText);
}

} // namespace

// Tries its sources in turn and stops at the first rate above 0: the product's rate, the last rate
// with this party, the last rate with party 0, then the opening stock. If the first two give 0 and
// the third 42.5, the result is 42.5 and the opening stock is not read. A rate that is still 0 or
// negative at the end comes back as 0.
double purchaseRate(const Context& ctx, qint64 prdId, bool leaveOpeningStock)
{
    qint64 party = ctx.partyId;
    double rate = mdlRptFun::GetProductRate(ctx.date, prdId, party, mdlRptFun::PurchaseRate);
    // Reads ctx.partyId again and not the local `party`, so it does not depend on what the call
    // above does with its argument.
    if (rate <= 0)
        rate = purchaseProductLastRate(ctx, prdId, ctx.docId, LibFun01::LastRate, ctx.partyId);
    if (rate <= 0)
        rate = purchaseProductLastRate(ctx, prdId, ctx.docId, LibFun01::LastRate, 0);
    if (rate <= 0 && !leaveOpeningStock)
        rate =
            db::scalar(ctx.cnYear,
                       QStringLiteral("SELECT Rate FROM OpStk WHERE NewId = ? AND OldId = ? AND PrdId = ?"),
                       {ctx.companyId, ctx.yearId, prdId})
                .toDouble();
    return rate > 0 ? rate : 0.0;
}

double balanceStock(const Context& ctx, const Documents::GridRows& rows, int row, qint64 prdId)
{
    double balance = money(LibRG::GetProductStock(ctx.date, ctx.date, prdId, ctx.cnYear, QStringLiteral("CL"),
                                                  ctx.companyId, ctx.yearId));
    // Adds what other lines of this grid receive of the same product. With 10 in stock and another
    // line of 3 the result is 13. The row itself is left out, so its own quantity is not counted
    // and fill may call this after writing the product id.
    for (int other = 0; other < rows.lineCount(); ++other) {
        if (other != row && qint64(rows.number(other, kProductId)) == prdId)
            balance += rows.number(other, kQty);
    }
    return balance;
}

// `which` picks the figure: 1 the tax rate, kept under the second discount rate, and 2 the tax
// class id. Another value gives 0 without a read. The party is passed as 0 and the document's date
// goes along with the request.
double lastPurchaseTax(const Context& ctx, qint64 prdId, int which)
{
    if (which != 1 && which != 2)
        return 0.0;
    return LibFun01::GetLastRates(ctx.cnYear, prdId, 8, ctx.companyId, ctx.yearId, 1,
                                  which == 1 ? LibFun01::LastDisc2Rate : LibFun01::LastTaxType, 0, QString(),
                                  false, ctx.date);
}

void fill(const Context& ctx, Documents::GridRows& rows, int row, int col, qint64 prdId, Way way,
          const QString& code)
{
    // An unknown product returns before the first write, so the row keeps its former product in
    // full.
    const ::Entry::ItemLists::ProductCells p = ::Entry::ItemLists::productCells(ctx.cnMaster, prdId);
    if (!p.found)
        return;
    const bool byName = way == Way::EnterName || way == Way::LeaveName;
    rows.setText(row, kProduct, p.name);
    rows.setText(row, kProductId, QString::number(prdId));
    // When the product was found by code, the code stays as the caller passed it; by name, it
    // comes from the product record.
    rows.setText(row, kCode, byName ? p.code : code);
    rows.setText(row, kStock, Documents::FooterCalc::plainText(balanceStock(ctx, rows, row, prdId)));
    rows.setText(row, kUnitId, p.unitId > 0 ? QString::number(p.unitId) : QString());
    rows.setText(row, kUnit, p.unitName);
    rows.setText(row, kQty, QStringLiteral("1.00"));
    // Must follow the quantity, which has just become 1. With a document quantity of 5 and 1 free,
    // the short quantity is 5 - 1 - 1 = 3.
    rows.setText(row, kShortQty,
                 purchaseProductMoney(rows.number(row, kDocQty) - rows.number(row, kQty) -
                                      rows.number(row, kFreeQty)));
    // Entry by code leaves the opening stock out of the search, so a product without any other
    // rate starts at 0 there.
    const double rate = purchaseRate(ctx, prdId, way == Way::Code);
    rows.setText(row, kRate, LibFun01::FormatNumber(rate, ctx.settings.intRateDec));

    qint64 noParty = 0;
    if (byName) {
        rows.setText(
            row, kSalesRate,
            purchaseProductMoney(mdlRptFun::GetProductRate(ctx.date, prdId, noParty, mdlRptFun::SaleRate)));
        noParty = 0;
        rows.setText(
            row, kMrp,
            purchaseProductMoney(mdlRptFun::GetProductRate(ctx.date, prdId, noParty, mdlRptFun::Mrp)));
    } else if (way == Way::Code) {
        rows.setText(row, kSalesRate,
                     purchaseProductMoney(purchaseProductLastRate(ctx, prdId, ctx.docId,
                                                                  LibFun01::LastSaleRate, ctx.partyId)));
    }

    const bool excise = ctx.settings.intExciseCols != 0;
    // With the excise columns off, the rates are set to 0 and not left alone, since a rate from
    // the row's former product would otherwise still enter the calculation.
    rows.setText(row, kExciseRate,
                 excise ? purchaseProductMoney(purchaseProductLastRate(ctx, prdId, ctx.docId,
                                                                       LibFun01::LastExciseRate, ctx.partyId))
                        : QStringLiteral("0"));
    rows.setText(row, kEcRate,
                 excise ? purchaseProductMoney(purchaseProductLastRate(ctx, prdId, ctx.docId,
                                                                       LibFun01::LastEduRate, ctx.partyId))
                        : QStringLiteral("0"));

    // Leaving a name cell keeps the class already in the row unless the tax pick-up below replaces
    // it. On entering by name, the pick-up may overwrite the class set here.
    if (way != Way::LeaveName)
        purchaseProductSetClass(
            rows, row,
            qint64(purchaseProductLastRate(ctx, prdId, ctx.docId, LibFun01::LastTaxType, ctx.partyId)));
    if (!byName)
        rows.setText(row, kTaxRate,
                     purchaseProductMoney(purchaseProductLastRate(ctx, prdId, ctx.docId,
                                                                  LibFun01::LastDisc2Rate, ctx.partyId)));
    else
        purchaseProductTaxPickUp(ctx, rows, row, prdId);

    // The line's figures from its quantity and rate; the amount, discount, tax and total show their
    // figure even where it stays 0.
    for (int c : {kAmount, kDiscValue, kTaxValue, kTotal})
        rows.setText(row, c, purchaseProductMoney(rows.number(row, c)));
    // Runs last because it reads the line from the cells written above. It rewrites changed
    // figures only, which is why the four cells were given a text beforehand. A column beyond
    // kRate is passed as kRate, so the calculation starts no later than the rate.
    PurchaseLineCells::recalculate(rows, row, col <= kRate ? col : kRate, ctx.settings, ctx.footer);
}

Documents::Refusal stockRefusal(const Context& ctx, const Documents::GridRows& rows, int row, int col,
                                const QString& typed, qint64 spId, int location)
{
    if (col != kQty && col != kFreeQty && col != kExumRate)
        return Documents::Refusal::none();
    // A line without a batch entry, such as one not yet saved, has no issues that could depend on
    // it.
    const qint64 entry = qint64(rows.number(row, kBatchId));
    if (entry <= 0)
        return Documents::Refusal::none();
    const double v = NumberText::leadingNumber(typed);
    // True means the issues from this batch are still covered when the line brings in newQty.
    const auto check = [&](int docId, double newQty) {
        return MdlExumRateTmp::CheckBatchIssues(ctx.cnYear, ctx.companyId, ctx.yearId, ctx.date,
                                                kPurchaseProductGodown, location, entry,
                                                QString::number(spId), docId, newQty);
    };
    if (col == kExumRate) {
        // Only a rate of 0 is put to the check, with quantity 0, because it takes the line's
        // quantity out of the batch. Any other rate passes at once.
        if (v != 0.0 || check(ctx.docId, 0.0))
            return Documents::Refusal::none();
        return Documents::Refusal::with(Documents::Refusal::Icon::Critical, QString(kCantMakeZero),
                                        QString());
    }
    if (rows.number(row, kExumRate) <= 0)
        return Documents::Refusal::none();
    // The typed text is not in the row yet, so it is added to the other quantity from its cell.
    // Typing 4 as received beside 2 free checks 6; the value still in the edited column is
    // ignored.
    const double newQty = col == kQty ? v + rows.number(row, kFreeQty) : rows.number(row, kQty) + v;
    if (check(kPurchaseProductCheckKind, newQty))
        return Documents::Refusal::none();
    return Documents::Refusal::info(QString(col == kQty ? kRecQtyNegative : kFreeQtyNegative),
                                    QStringLiteral("Message"));
}

} // namespace PurchaseProductStore
