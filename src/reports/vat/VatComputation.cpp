#include "VatComputation.h"

#include "db/Query.h"
#include "db/RowReader.h"

#include <QStringList>

#include <initializer_list>

namespace VatComputation {

namespace {

struct VatClassKinds
{
    DocClass docClass;
    std::initializer_list<int> kinds;
};

// The document kinds of each class, tested in this order (the first list holding a kind wins).
constexpr VatClassKinds kVatClassKinds[] = {
    {DocClass::Purchase,
     {1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170, 225}},
    {DocClass::Sale, {2,   5,   7,   14,  87,  93,  108, 110, 112, 114, 116, 118, 120,
                      122, 124, 135, 141, 142, 146, 148, 162, 163, 165, 186, 210, 224}},
    {DocClass::PurchaseReturn, {12, 81, 91, 97}},
    {DocClass::SaleReturn, {11, 80, 90, 96}},
};

// One pass over the period's lines, grouped twice: by document (the footer tax is taken once, on
// the gross of all the document's lines), then by class. The classes come in as a bound table
// of kinds, so the plan walks the header index kind by kind and each document's lines by their
// index. Every amount NULL or empty counts as 0. The eighteen columns after the class are those
// of ClassTotals, in its order.
const QString kVatComputationSql = QStringLiteral(R"(
WITH Kinds(DocId, Cls) AS (VALUES %1),
Lines AS (
    SELECT S.SPId AS SpId, K.Cls AS Cls,
        CAST(trim(ifnull(S.STaxType, '')) AS REAL) AS FT,
        ifnull(S.STaxRate, 0) + 0.0 AS FR,
        ifnull(S.STaxVal, 0) + 0.0 AS FV,
        ifnull(S.DiscVal, 0) + 0.0 AS FD,
        ifnull(S.AddOthVal, 0) + 0.0 AS FA,
        trim(substr(ifnull(D.PrdExt5, ''), 1, 2)) AS Code,
        ifnull(D.Disc2Rate, 0) + 0.0 AS R,
        (ifnull(D.Qty, 0) + 0.0) * (ifnull(D.Rate, 0) + 0.0) - ifnull(D.Disc1Val, 0) - ifnull(D.DiscVal3, 0)
            - ifnull(D.Disc3Val, 0) AS Net,
        ifnull(D.Disc2Val, 0) + 0.0 AS Tax,
        ifnull(D.ExVal, 0) + 0.0 AS Ex,
        ifnull(D.EduVal, 0) + 0.0 AS Edu,
        ifnull(D.HECessVal, 0) + 0.0 AS He,
        ifnull(D.InsVal, 0) + ifnull(D.Col1Val, 0) AS Other
    FROM Kinds K
    JOIN SP S ON S.DocId = K.DocId
    JOIN SPDet D ON D.SpId = S.SPId
    WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ?
),
Docs AS (
    SELECT Cls, min(FT) AS FT, min(FR) AS FR, min(FV) AS FV, min(FD) AS FD, min(FA) AS FA,
        max(Code IN ('0', '')) AS Footer,
        sum(Net + Tax + Ex + Edu + He + Other) AS Gross,
        sum(CASE WHEN Code = '1' AND R = 0 THEN Net + Ex + Edu + He ELSE 0 END) AS LB0,
        sum(CASE WHEN Code = '1' AND R = 4 THEN Net + Ex + Edu + He ELSE 0 END) AS LB4,
        sum(CASE WHEN Code = '1' AND R = 12.5 THEN Net + Ex + Edu + He ELSE 0 END) AS LB125,
        sum(CASE WHEN Code = '1' AND R NOT IN (0, 4, 12.5) THEN Net + Ex + Edu + He ELSE 0 END) AS LBO,
        sum(CASE WHEN Code = '1' AND R = 0 THEN Tax ELSE 0 END) AS LV0,
        sum(CASE WHEN Code = '1' AND R = 4 THEN Tax ELSE 0 END) AS LV4,
        sum(CASE WHEN Code = '1' AND R = 12.5 THEN Tax ELSE 0 END) AS LV125,
        sum(CASE WHEN Code = '1' AND R NOT IN (0, 4, 12.5) THEN Tax ELSE 0 END) AS LVO,
        sum(CASE WHEN Code = '2' AND R = 0 THEN Net + Ex + Edu + He ELSE 0 END) AS LCB0,
        sum(CASE WHEN Code = '2' THEN Net + Ex + Edu + He ELSE 0 END) AS LCBA,
        sum(CASE WHEN Code = '2' AND R = 0 THEN Tax ELSE 0 END) AS LC0,
        sum(CASE WHEN Code = '2' THEN Tax ELSE 0 END) AS LCA,
        sum(CASE WHEN Ex > 0 THEN Net ELSE 0 END) AS XB,
        sum(CASE WHEN Ex > 0 THEN Ex ELSE 0 END) AS XD,
        sum(CASE WHEN Ex > 0 THEN Edu ELSE 0 END) AS XE,
        sum(CASE WHEN Ex > 0 THEN He ELSE 0 END) AS XH
    FROM Lines
    GROUP BY SpId
),
Feet AS (
    SELECT *,
        CASE WHEN Footer AND FT = 1 THEN Gross - FD + FA ELSE 0 END AS VB,
        CASE WHEN Footer AND FT = 1 THEN FV ELSE 0 END AS VV,
        CASE WHEN Footer AND FT = 2 THEN Gross - FD + (CASE WHEN Cls < 2 THEN FA ELSE 0 END) ELSE 0 END AS CB,
        CASE WHEN Footer AND FT = 2 THEN FV ELSE 0 END AS CV
    FROM Docs
)
SELECT Cls,
    total(LB0 + CASE WHEN FR = 0 THEN VB ELSE 0 END),
    total(LB4 + CASE WHEN FR = 4 THEN VB ELSE 0 END),
    total(LB125 + CASE WHEN FR = 12.5 THEN VB ELSE 0 END),
    total(LBO + CASE WHEN FR NOT IN (0, 4, 12.5) THEN VB ELSE 0 END),
    total(LV0 + CASE WHEN FR = 0 THEN VV ELSE 0 END),
    total(LV4 + CASE WHEN FR = 4 THEN VV ELSE 0 END),
    total(LV125 + CASE WHEN FR = 12.5 THEN VV ELSE 0 END),
    total(LVO + CASE WHEN FR NOT IN (0, 4, 12.5) THEN VV ELSE 0 END),
    total(LCB0 + CASE WHEN FR = 0 THEN CB ELSE 0 END),
    total(LCBA + CB),
    total(XB), total(XD), total(XD),
    total(LC0 + CASE WHEN FR = 0 THEN CV ELSE 0 END),
    total(LCA + CV),
    total(XD), total(XE), total(XH)
FROM Feet
GROUP BY Cls
)");

} // namespace

std::optional<DocClass> classOf(int docId)
{
    for (const VatClassKinds& c : kVatClassKinds)
        for (const int kind : c.kinds)
            if (kind == docId)
                return c.docClass;
    return std::nullopt;
}

double Totals::payable(RateClass r) const
{
    const int i = static_cast<int>(r);
    return (of(DocClass::Sale).vat.at(i) - of(DocClass::SaleReturn).vat.at(i)) -
           (of(DocClass::Purchase).vat.at(i) - of(DocClass::PurchaseReturn).vat.at(i));
}

Totals compute(const QSqlDatabase& year, const Period& period)
{
    Totals totals;
    db::Params params;
    QStringList kinds;
    for (const VatClassKinds& c : kVatClassKinds) {
        for (const int kind : c.kinds) {
            kinds << QStringLiteral("(?, ?)");
            params << kind << static_cast<int>(c.docClass);
        }
    }
    // The to date is included whole, a time of day kept with a date too.
    params << period.companyId << period.yearId << period.from.toString(Qt::ISODate)
           << period.to.addDays(1).toString(Qt::ISODate);
    db::RowReader q(year, kVatComputationSql.arg(kinds.join(QStringLiteral(", "))), params);
    while (q.next()) {
        const qint64 cls = q.integer(0);
        if (cls < 0 || cls >= kClassCount)
            continue;
        ClassTotals& t = totals.classes.at(cls);
        int col = 1;
        for (double& b : t.basic)
            b = q.real(col++);
        for (double& v : t.vat)
            v = q.real(col++);
        for (double* f : {&t.cstBasic0, &t.cstBasicAll, &t.exBasic, &t.eCessBasic, &t.heCessBasic, &t.cst0,
                          &t.cstAll, &t.exDuty, &t.eCess, &t.heCess})
            *f = q.real(col++);
    }
    return totals;
}

} // namespace VatComputation
