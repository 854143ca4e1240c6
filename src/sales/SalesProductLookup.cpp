#include "SalesProductLookup.h"

#include "FooterCalc.h"
#include "GridRows.h"
#include "LibFun03Party.h"
#include "LineCalc.h"
#include "LookupSql.h"
#include "SalesChoiceLists.h"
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
    return Documents::CellText::leadingNumber(value);
}

QString lookupRateText(double value, const Documents::LineCalcOptions& o)
{
    return QString::number(value, 'f', o.rateDecimals > 0 ? o.rateDecimals : 2);
}

} // namespace

qint64 productIdByCode(const QSqlDatabase& cnMaster, int companyId, const QString& typed, bool byCodeRange)
{
    if (byCodeRange) {
        const qint64 number = qint64(Documents::CellText::leadingNumber(typed.trimmed().toUpper()));
        return LibFun03::FindProductByCodeRange(number);
    }
    return db::scalar(cnMaster,
                      QStringLiteral("select PrdId from PrdMst where NewId = ? and upper(trim(PrdCode)) = ? "
                                     "order by PrdId limit 1"),
                      {companyId, typed.trimmed().toUpper()})
        .toLongLong();
}

Documents::Refusal codeNotFound(bool byCodeRange)
{
    return Documents::Refusal::info(
        byCodeRange
            ? QStringLiteral(
                  "There is no product with this code! (You have set product selection by code range)")
            : QStringLiteral("There is no product with this code!"),
        QStringLiteral("Validation message"));
}

QString addProductQuestion(const QString& typed)
{
    return QStringLiteral("The following product not found in master.\n%1\n\nDo you want to add in master?")
        .arg(typed);
}

double availableStock(const Documents::GridRows& rows, int row, qint64 prdId, double closingStock)
{
    double stock = closingStock;
    for (int r = 0; r < rows.lineCount(); ++r)
        if (r != row && qint64(rows.number(r, SalesGrid::kProductId)) == prdId)
            stock -= rows.number(r, SalesGrid::kQty);
    return stock;
}

void fillRow(Documents::GridRows& rows, int row, qint64 prdId, const FillContext& ctx, FillBy by,
             QString& rateLevel)
{
    using namespace SalesGrid;
    const Documents::LineCalcOptions& o = ctx.options;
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

    Documents::SalesLine before = SalesLineCells::read(rows, row);
    Documents::SalesLine line = before;
    line.prdId = prdId;
    rows.setText(row, kProductId, QString::number(prdId));
    if (by == FillBy::Name)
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
    if (by == FillBy::Name)
        line.qty1 = 1;

    line.litresPerUnit = SalesStockStore::litresPerUnit(ctx.cnMaster, prdId);
    line.ltr = line.litresPerUnit * line.qty;

    // The rate: by name after the pick-up and the remembered level, by code the plain pick-up rate.
    qint64 party = ctx.partyId;
    if (by == FillBy::Name && ctx.ratePick == QLatin1Char('9')) {
        line.rate = mdlRptFun::GetGeneralSaleRate(prdId, ctx.date, ctx.companyId, ctx.cnMaster);
    } else if (by == FillBy::Name && ctx.ratePick == QLatin1Char('A')) {
        line.rate = mdlRptFun::GetPartySaleRate(ctx.partyId, prdId, ctx.date, ctx.companyId, ctx.cnMaster);
    } else {
        double levelRate = 0;
        if (by == FillBy::Name && !rateLevel.isEmpty() && rateLevel != QLatin1String("S"))
            levelRate = SalesChoiceLists::levelValue(
                SalesChoiceLists::rateLevels(ctx.cnMaster, ctx.companyId, prdId, ctx.date, ctx.rateListStyle),
                rateLevel);
        if (levelRate > 0) {
            line.rate = levelRate;
        } else {
            line.rate = mdlRptFun::GetProductRate(ctx.date, prdId, party, mdlRptFun::SaleRate, 0);
            if (by == FillBy::Name)
                rateLevel = QStringLiteral("S");
        }
    }
    qint64 noParty = 0;
    line.mrp = mdlRptFun::GetProductRate(ctx.date, prdId, noParty, mdlRptFun::Mrp, 0);
    if (by == FillBy::Name) {
        qint64 salesman = ctx.salesmanId;
        line.subRate = ctx.salesmanId > 0
                           ? mdlRptFun::GetProductRate(ctx.date, prdId, salesman, mdlRptFun::SaleRate, 0)
                           : 0.0;
        const double k = lookupExtraField(ctx.cnMaster, prdId, 9);
        line.rateFac = k > 0 ? k : 0.0;
    }
    line.amount = Documents::LineCalc::money(line.qty * line.unitPrice());

    // Discount: the product's master discount rate when the company takes it from there.
    line.discRate = 0;
    if (by == FillBy::Name && ctx.discFromMaster) {
        qint64 discParty = 0;
        line.discRate = mdlRptFun::GetProductRate(ctx.date, prdId, discParty, mdlRptFun::DiscountPercent, 0);
    }
    line.discValue = Documents::LineCalc::money(line.amount * line.discRate / 100.0);

    // Tax type and rate of the newest general rate row with a tax rate, when tax is in the lines.
    if (o.taxPlace == 2 && (o.taxPickMode == 1 || o.taxPickMode == 3)) {
        QSqlQuery tax =
            db::exec(ctx.cnMaster,
                     QStringLiteral("select TaxType, TaxRate from PrtyWRate where NewId = ? and "
                                    "PrdId = ? and RateType = '1' and RateDate < ? and TaxRate > 0 "
                                    "order by RateDate desc, PrtyWRateId limit 1"),
                     {ctx.companyId, prdId, LookupSql::dayAfter(ctx.date)});
        if (tax.next()) {
            line.taxTypeId = tax.value(0).toLongLong();
            line.taxRate = tax.value(1).toDouble();
            rows.setText(row, kTaxTypeId, QString::number(line.taxTypeId));
            rows.setText(row, kTaxType, SalesChoiceLists::taxTypeText(line.taxTypeId));
        }
    }
    Documents::LineCalc::taxStep(line, o);
    Documents::LineCalc::RecalcRowAfterColumn(line, o, Documents::LineCalc::Cascade::FromDisc2Rate);

    SalesLineCells::write(rows, row, line, before, o, -1);
    // The cells a fill always shows, whether or not the figure changed.
    rows.setText(row, kQty, QStringLiteral("1.00"));
    if (by == FillBy::Name) {
        rows.setText(row, kQty1, QStringLiteral("1.00"));
        rows.setText(row, kRateFactor, Documents::FooterCalc::plainText(line.rateFac));
        rows.setText(row, kSubRate, lookupRateText(line.subRate, o));
        rows.setText(row, kDiscRate, Documents::FooterCalc::moneyText(line.discRate));
        rows.setText(row, kDiscValue, Documents::FooterCalc::moneyText(line.discValue));
    }
    rows.setText(row, kLitres, Documents::FooterCalc::plainText(line.ltr));
    rows.setText(row, kRate, lookupRateText(line.rate, o));
    rows.setText(row, kMrp, lookupRateText(line.mrp, o));
    rows.setText(row, kAmount, Documents::FooterCalc::moneyText(line.amount));
}

} // namespace SalesProductLookup
