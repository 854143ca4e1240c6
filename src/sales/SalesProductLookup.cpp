#include "SalesProductLookup.h"

#include "FooterCalc.h"
#include "GridRows.h"
#include "ItemLists.h"
#include "LeadingNumber.h"
#include "LibFun01Rates.h"
#include "LibFun03Party.h"
#include "LineCalc.h"
#include "LookupSql.h"
#include "MdlPlumoFun.h"
#include "PriceLevels.h"
#include "SalesGrid.h"
#include "SalesLineCells.h"
#include "SalesStockStore.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QSqlQuery>

namespace SalesProductLookup {

namespace {

// A product's extra field read as a number (litres 2, code range 6 and 7, rate factor 9).
double lookupExtraField(const QSqlDatabase& cn, qint64 prdId, int field)
{
    const QString value = db::scalar(cn,
                                     QStringLiteral("select PrdFldVal from PrdDetFld where PrdId = ? and "
                                                    "PrdFldId = ? order by PrdDetFldId limit 1"),
                                     {prdId, field})
                              .toString();
    return NumberText::leadingNumber(value);
}

QString lookupRateText(double value, const Documents::LineCalcOptions& o)
{
    return QString::number(value, 'f', o.rateDecimals > 0 ? o.rateDecimals : 2);
}

// The tax type and rate of the product's newest general rate row with a tax rate, dated on or
// before the date.
struct LookupTaxRow
{
    bool found = false;
    qint64 typeId = 0;
    double rate = 0;
};

LookupTaxRow lookupMasterTax(const FillContext& ctx, qint64 prdId)
{
    QSqlQuery tax = db::exec(ctx.cnMaster,
                             QStringLiteral("select TaxType, TaxRate from PrtyWRate where NewId = ? and "
                                            "PrdId = ? and RateType = '1' and RateDate < ? and TaxRate > 0 "
                                            "order by RateDate desc, PrtyWRateId limit 1"),
                             {ctx.companyId, prdId, LookupSql::dayAfter(ctx.date)});
    if (!tax.next())
        return {};
    return {true, tax.value(0).toLongLong(), tax.value(1).toDouble()};
}

} // namespace

double availableStock(const Documents::GridRows& rows, int row, qint64 prdId, double closingStock)
{
    double stock = closingStock;
    for (int r = 0; r < rows.lineCount(); ++r)
        if (r != row && qint64(rows.number(r, SalesGrid::kProductId)) == prdId)
            stock -= rows.number(r, SalesGrid::kQty);
    return stock;
}

double GetLastPurchaseTax(const FillContext& ctx, qint64 prdId, int which)
{
    if (which != 1 && which != 2)
        return 0.0;
    return LibFun01::GetLastRates(ctx.cnYear, prdId, kPurchaseDoc, ctx.companyId, ctx.yearId, 1,
                                  which == 1 ? LibFun01::LastDisc2Rate : LibFun01::LastTaxType, 0, QString(),
                                  false, ctx.date);
}

QString fillRow(Documents::GridRows& rows, int row, qint64 prdId, const FillContext& ctx, FillBy by,
                QString& rateLevel)
{
    using namespace SalesGrid;
    const Documents::LineCalcOptions& o = ctx.options;
    const bool byName = by == FillBy::Name;
    const bool fromQuotation = ctx.ratePick == QLatin1Char('6');
    QSqlQuery product = db::exec(
        ctx.cnMaster,
        QStringLiteral(
            "select PrdMst.PrdName, PrdMst.PrdCode, PrdMst.PrdUnit1Id, UnitMst.UnitSName from PrdMst "
            "left join UnitMst on UnitMst.UnitId = PrdMst.PrdUnit1Id where PrdMst.PrdId = ?"),
        {prdId});
    const bool found = product.next();
    const QString name = found ? product.value(0).toString() : QString();
    const QString code = found ? product.value(1).toString() : QString();
    const qint64 unitId = found ? product.value(2).toLongLong() : 0;
    const QString unit = found ? product.value(3).toString() : QString();

    Documents::ItemLine before = SalesLineCells::read(rows, row);
    Documents::ItemLine line = before;
    line.prdId = prdId;
    rows.setText(row, kProductId, QString::number(prdId));
    if (byName)
        rows.setText(row, kCode, code);
    else
        rows.setText(row, kProduct, name);
    rows.setText(row, kUnitId, QString::number(unitId));
    rows.setText(row, kUnit, unit);

    const double closing =
        SalesStockStore::closingStock(ctx.cnYear, prdId, ctx.date, ctx.companyId, ctx.yearId);
    rows.setText(row, kStock, Documents::FooterCalc::plainText(availableStock(rows, row, prdId, closing)));

    rows.setText(row, kBatchId, QStringLiteral("0"));
    rows.setText(row, kExumRate, QStringLiteral("0"));
    line.batchId = 0;
    line.batchBalance = 0;
    line.exumRate = 0;
    line.qty = 1;
    if (byName)
        line.qty1 = 1;

    line.litresPerUnit = SalesStockStore::litresPerUnit(ctx.cnMaster, prdId);
    line.ltr = line.litresPerUnit * line.qty;
    // A layout in litres needs the product's litres; the fill goes on without them.
    const QString notice =
        line.ltr == 0 && (ctx.salColType == 3 || ctx.salColType == 4) ? QString(kNoLitres) : QString();

    // The party's newest quotation of the product, by the value asked for.
    const auto quoted = [&](int which) {
        return LibFun01::GetLastRates(ctx.cnYear, prdId, kQuotationDoc, ctx.companyId, ctx.yearId, 1, which,
                                      ctx.partyId);
    };

    // The rate: by name after the pick-up and the remembered level, by code the plain pick-up rate.
    qint64 party = ctx.partyId;
    if (byName && fromQuotation) {
        line.rate = quoted(LibFun01::LastRate);
    } else if (byName && ctx.ratePick == QLatin1Char('9')) {
        line.rate = mdlRptFun::GetGeneralSaleRate(prdId, ctx.date, ctx.companyId, ctx.cnMaster);
    } else if (byName && ctx.ratePick == QLatin1Char('A')) {
        line.rate = mdlRptFun::GetPartySaleRate(ctx.partyId, prdId, ctx.date, ctx.companyId, ctx.cnMaster);
    } else {
        double levelRate = 0;
        if (byName && !rateLevel.isEmpty() && rateLevel != QLatin1String("S"))
            levelRate = Entry::PriceLevels::levelValue(
                Entry::PriceLevels::rateLevels(ctx.cnMaster, ctx.companyId, prdId, ctx.date,
                                               ctx.rateListStyle),
                rateLevel);
        if (levelRate > 0) {
            line.rate = levelRate;
        } else {
            line.rate = mdlRptFun::GetProductRate(ctx.date, prdId, party, mdlRptFun::SaleRate, 0);
            if (byName)
                rateLevel = QStringLiteral("S");
        }
    }
    qint64 noParty = 0;
    line.mrp = mdlRptFun::GetProductRate(ctx.date, prdId, noParty, mdlRptFun::Mrp, 0);
    if (byName) {
        qint64 salesman = ctx.salesmanId;
        line.subRate = ctx.salesmanId > 0
                           ? mdlRptFun::GetProductRate(ctx.date, prdId, salesman, mdlRptFun::SaleRate, 0)
                           : 0.0;
        const double k = lookupExtraField(ctx.cnMaster, prdId, 9);
        line.rateFac = k > 0 ? k : 0.0;
    }
    line.amount = Documents::LineCalc::money(line.qty * line.unitPrice());

    // Discount: the running schemes on the amount, litres or quantity by the discount option; else
    // the product's master discount rate when the company takes it from there; by name with the
    // quotation pick-up, the quotation's discount in place of both.
    line.discRate = 0;
    line.discValue = 0;
    if (o.discOption >= 1 && o.discOption <= 3) {
        const double base = o.discOption == 1 ? line.amount : o.discOption == 2 ? line.ltr : line.qty;
        const MdlPlumoFun::SchemeDiscount scheme =
            MdlPlumoFun::GetProductScheme(ctx.cnMaster, ctx.cnSet, ctx.date, prdId, base, o.discOption);
        line.discRate = Documents::LineCalc::money(scheme.rate);
        line.discValue = Documents::LineCalc::money(scheme.value);
    }
    // The master and quotation discounts are a percentage of the amount, whatever the option.
    if (byName && ctx.discFromMaster && line.discRate <= 0) {
        qint64 discParty = 0;
        line.discRate = mdlRptFun::GetProductRate(ctx.date, prdId, discParty, mdlRptFun::DiscountPercent, 0);
        line.discValue = Documents::LineCalc::money(line.amount * line.discRate / 100.0);
    }
    if (byName && fromQuotation) {
        line.discRate = quoted(LibFun01::LastDisc1Rate);
        line.discValue = Documents::LineCalc::money(line.amount * line.discRate / 100.0);
    }

    // Tax type and rate. By code the newest purchase's tax rate comes first, and the master or
    // purchase pick-up is taken whatever the tax place.
    const auto setTaxType = [&](qint64 typeId) {
        const QString text = Entry::ItemLists::taxTypeText(typeId);
        if (text.isEmpty())
            return; // an unknown type leaves the row's as it was
        line.taxTypeId = typeId;
        rows.setText(row, kTaxTypeId, QString::number(typeId));
        rows.setText(row, kTaxType, text);
    };
    const auto pickTax = [&]() {
        if (o.taxPickMode == 1 || o.taxPickMode == 3) {
            const LookupTaxRow tax = lookupMasterTax(ctx, prdId);
            if (tax.found) {
                setTaxType(tax.typeId);
                line.taxRate = tax.rate;
            }
        } else if (o.taxPickMode == 2) {
            // Type and rate of the same purchase line: a rate of another line could belong to
            // another type.
            setTaxType(qint64(GetLastPurchaseTax(ctx, prdId, 2)));
            line.taxRate = GetLastPurchaseTax(ctx, prdId, 1);
        }
    };
    const auto takeQuotedTax = [&]() {
        line.taxRate = quoted(LibFun01::LastDisc2Rate);
        setTaxType(qint64(quoted(LibFun01::LastTaxType)));
    };
    if (!byName)
        line.taxRate = GetLastPurchaseTax(ctx, prdId, 1);
    if (o.taxPlace == 2 || (!byName && (o.taxPickMode == 1 || o.taxPickMode == 2)))
        pickTax();
    // The quotation's tax replaces what was found: by name always, by code with tax on the lines.
    if (fromQuotation && (byName || o.taxPlace == 2))
        takeQuotedTax();
    Documents::LineCalc::taxStep(line, o);
    Documents::LineCalc::RecalcRowAfterColumn(line, o, Documents::LineCalc::Cascade::FromDisc2Rate);

    SalesLineCells::write(rows, row, line, before, o, -1);
    // The cells a fill always shows, whether or not the figure changed.
    rows.setText(row, kQty, QStringLiteral("1.00"));
    if (byName) {
        rows.setText(row, kQty1, QStringLiteral("1.00"));
        rows.setText(row, kRateFactor, Documents::FooterCalc::plainText(line.rateFac));
        rows.setText(row, kSubRate, lookupRateText(line.subRate, o));
    }
    rows.setText(row, kDiscRate, Documents::FooterCalc::moneyText(line.discRate));
    rows.setText(row, kDiscValue, Documents::FooterCalc::moneyText(line.discValue));
    rows.setText(row, kLitres, Documents::FooterCalc::plainText(line.ltr));
    rows.setText(row, kRate, lookupRateText(line.rate, o));
    rows.setText(row, kMrp, lookupRateText(line.mrp, o));
    rows.setText(row, kAmount, Documents::FooterCalc::moneyText(line.amount));
    return notice;
}

} // namespace SalesProductLookup
