#include "MdlMisc.h"

#include "CompanySettings.h"
#include "Globals.h"
#include "InclusiveTax.h"
#include "LibFun01.h"
#include "LibRG.h"
#include "LookupSql.h"
#include "Msg.h"
#include "Rounding.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QStringList>
#include <cmath>

namespace MdlMisc {

namespace {

double unitOfCode(const QString& code, bool* known)
{
    static const double units[] = {0.0, 0.05, 0.10, 0.20, 0.25, 0.50, 1.00};
    bool ok = false;
    const int c = code.toInt(&ok);
    *known = ok && code.size() == 1 && c >= 0 && c <= 6;
    return *known ? units[c] : 0.0;
}

// The selection shared by the two line-rate routines: the last matching SP/SPDet row.
QSqlQuery lastLine(const QSqlDatabase& cn, const QDate& date, qint64 productId, const QString& docIdList,
                   qint64 documentId, const QString& columns)
{
    db::Params params;
    QString sql = QStringLiteral("select ") + columns +
                  QStringLiteral(" from SP join SPDet on SPDet.SpId = SP.SPId where SPDet.PrdId = ?");
    params << productId;
    if (documentId < 1) {
        sql += QStringLiteral(" and SP.NewId = ? and SP.OldId = ? and SP.DocDate < ? and SP.DocId in ");
        params << g().intCompId << g().intYearId << LookupSql::dayAfter(date);
        sql += LookupSql::inList(LookupSql::parseIdList(docIdList), params);
    } else {
        sql += QStringLiteral(" and SP.SPId = ?");
        params << documentId;
    }
    sql += QStringLiteral(" order by SP.DocDate desc, SP.SPId desc, SPDet.SpDetId desc limit 1");
    return db::exec(cn, sql, params);
}

// The columns the effective unit cost of a document line is worked out from (mdlMiscLineCost).
const QString kLineCostColumns =
    QStringLiteral("SPDet.Rate, SPDet.Disc1Rate, SPDet.ExRate, SPDet.Disc2Rate, "
                   "SP.DiscRate, SP.AddOthRate, SP.STaxRate, SP.LessOthRate, SP.TOTRate, SP.TaxIncl");

// The line rate after its first discount, excise and second line percentage, then the
// document's discount, tax, additions, deductions and turnover tax. A line of a document that holds
// its tax (its record) holds that percentage already.
double mdlMiscLineCost(const QSqlQuery& q)
{
    const auto pct = [&q](int i) { return q.value(i).toDouble() / 100.0; };
    const bool inclusive = InclusiveTax::holds(q.value(9));
    const double r = q.value(0).toDouble();
    const double b1 = r - r * pct(1);
    const double e = b1 * pct(2);
    const double d2 = inclusive ? 0.0 : (b1 + e) * pct(3);
    const double b2 = b1 + e + d2;
    const double b3 = b2 - b2 * pct(4);
    const double a = b3 * pct(5);
    const double t = b3 * pct(6);
    const double l = (b3 + t + a) * pct(7);
    const double b4 = b3 + t + a - l;
    return b4 + b4 * pct(8);
}

void reportRateError(const QString& tag, db::DbError& e)
{
    e.attachBox(db::ErrorBox{db::ErrorBox::Icon::Warning, QStringLiteral("Informative message"),
                             tag + e.description() + u' ' + QString::number(e.number()) + u' ' + e.source()});
}

} // namespace

double RoundFraction(double unit, double fraction, int style)
{
    if (style == 0)
        style = 1;
    const double n = std::floor(fraction / unit);
    if (n == 0.0) {
        if (style == 1)
            return fraction == 0.0 ? 0.0 : unit;
        if (style == 2)
            return fraction >= unit / 2 ? unit : 0.0;
        return 0.0;
    }
    const double remainder = Rounding::halfAwayFromZero(fraction - n * unit, 2);
    if (style == 1)
        return remainder == 0.0 ? n * unit : (n + 1) * unit;
    if (style == 2)
        return remainder < unit / 2 ? n * unit : (n + 1) * unit;
    return 0.0;
}

double RoundAmount(const QSqlDatabase& cn, int companyId, double amount, int kind)
{
    if (kind != -1)
        return RoundAmountBy(amount, QString::number(kind), 1);
    return CompanyRounding(cn, companyId)(amount);
}

std::function<double(double)> CompanyRounding(const QSqlDatabase& cn, int companyId)
{
    const CompanySettings::Strings s = CompanySettings::load(cn, companyId);
    const QString code = s.text(CompanySettings::RoundUnit).trimmed();
    if (code.isEmpty())
        return [](double amount) { return amount; };
    return [code, style = s.numeric(CompanySettings::RoundStyle)](double amount) {
        return RoundAmountBy(amount, code, style);
    };
}

double RoundAmountBy(double amount, const QString& unitCode, int style)
{
    const double whole = std::floor(amount);
    const double fraction = Rounding::halfAwayFromZero(amount - whole, 5);
    bool known = false;
    const double unit = unitOfCode(unitCode, &known);
    if (!known) {
        Msg::show(QStringLiteral("Rounding value is not given properly"), Msg::Icon::None, QString());
        return amount;
    }
    if (unit == 0.0)
        return amount;
    // The result is a whole number of units: shown to the paisa.
    return Rounding::halfAwayFromZero(whole + RoundFraction(unit, fraction, style), 2);
}

bool IsAccountOfGroupType(const QSqlDatabase& cn, qint64 accountId, const QString& typeList)
{
    const QStringList types = LookupSql::parseCodeList(typeList);
    if (types.isEmpty())
        return false;
    db::Params params{accountId};
    const QString sql =
        QStringLiteral("select ActGrpMst.ActGrpId from ActMst join ActGrpMst on ActGrpMst.ActGrpId = "
                       "ActMst.ActGrpId where ActMst.ActId = ? and upper(ActGrpMst.ActGrpType) in ") +
        LookupSql::inList(types, params);
    return LibFun01::GetFieldValue(cn, sql, params).toNumber() > 0;
}

QString GetDocIds(const QString& typeList)
{
    const QStringList codes = LookupSql::parseCodeList(typeList);
    if (codes.isEmpty())
        return QString();
    db::Params params;
    const QString sql = QStringLiteral("select DocId from DocIdDef where upper(trim(DocType)) in ") +
                        LookupSql::inList(codes, params) + QStringLiteral(" order by DocId");
    QSqlQuery q = db::exec(g().cnSet1, sql, params);
    QStringList ids;
    while (q.next())
        ids << q.value(0).toString();
    return ids.join(u',');
}

QString GetFormSetValue(int companyId, const QString& erpDocType, int docId, const QString& which)
{
    const QString w = which.trimmed();
    QString column;
    if (w == QLatin1String("1"))
        column = QStringLiteral("AutoDocNo");
    else if (w == QLatin1String("2") || w == QLatin1String("3"))
        column = QStringLiteral("DiscType");
    else
        return QString();
    const QVariant v = db::scalar(g().cnSet,
                                  QStringLiteral("select ") + column +
                                      QStringLiteral(" from FormSet where NewId = ? and trim(ERPDocType) = ? "
                                                     "and DocId = ?"),
                                  {companyId, erpDocType.trimmed(), docId});
    return v.isNull() ? QString() : v.toString();
}

double GetProductCostValue(const QSqlDatabase& yearCn, const QDate& date, qint64 productId,
                           const QString& docIdList, qint64 documentId)
{
    try {
        QSqlQuery q = lastLine(yearCn, date, productId, docIdList, documentId, kLineCostColumns);
        if (!q.next())
            return 0.0;
        return mdlMiscLineCost(q);
    } catch (db::DbError& e) {
        reportRateError(QStringLiteral("Get revised rate "), e);
        throw;
    }
}

double GetLineCostValue(const QSqlDatabase& yearCn, qint64 spDetId)
{
    try {
        QSqlQuery q = db::exec(
            yearCn,
            QStringLiteral("select ") + kLineCostColumns +
                QStringLiteral(" from SP join SPDet on SPDet.SpId = SP.SPId where SPDet.SpDetId = ?"),
            {spDetId});
        if (!q.next())
            return 0.0;
        return mdlMiscLineCost(q);
    } catch (db::DbError& e) {
        reportRateError(QStringLiteral("Get revised rate "), e);
        throw;
    }
}

double GetRevisedRate(const QSqlDatabase& yearCn, const QDate& date, qint64 productId,
                      const QString& docIdList, qint64 documentId)
{
    try {
        QSqlQuery q =
            lastLine(yearCn, date, productId, docIdList, documentId,
                     QStringLiteral("SPDet.Qty, SPDet.Rate, SPDet.Disc1Val, SPDet.Disc2Val, SPDet.Disc3Val, "
                                    "SPDet.InsVal, SPDet.ExVal, SPDet.EduVal, SP.DiscRate, SP.STaxRate, "
                                    "SP.AddOthRate, SP.LessOthRate"));
        if (!q.next())
            return 0.0;
        const auto v = [&q](int i) { return q.value(i).toDouble(); };
        const double qty = v(0);
        if (qty == 0.0) {
            Msg::show(QStringLiteral("Geting revised rate Division by zero 11 "), Msg::Icon::Warning,
                      QStringLiteral("Informative message"));
            return 0.0;
        }
        const double value = qty * v(1) - v(2) + v(3) - v(4) + v(5) + v(6) + v(7);
        const double d = value * v(8) / 100.0;
        const double t = (value - d) * v(9) / 100.0;
        const double a = (value - d + t) * v(10) / 100.0;
        const double c = value - d + t + a;
        const double l = c * v(11) / 100.0;
        return (c - l) / qty;
    } catch (db::DbError& e) {
        reportRateError(QStringLiteral("Geting revised rate "), e);
        throw;
    }
}

} // namespace MdlMisc
