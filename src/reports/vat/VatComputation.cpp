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
// the gross of the document's lines it covers), then by kind. A document is taxed in its footer
// when no line carries a tax of its own and either its footer carries a VAT or CST (a rate or a
// tax) or every line's code says so (a bill whose lines keep their product's tax code while the
// footer taxes them counts once, at the footer's rate, not again at 0 %). Otherwise its lines
// coded VAT or CST go by their own rates, its lines coded 0 go by the footer when the footer
// carries a tax and else to the 0 % basic at their line basic; never its whole gross as well. The headers are
// read in key order, so each document's lines arrive together and the first grouping needs no sort; the lines
// come by their index. Each line's tax code and rate slot are found by joining two small tables, so they are
// worked out once a line, and a line steps only the sums its code and slot name (FILTER). Every
// amount NULL or empty counts as 0. Per kind the row gives, in this order: the line-taxed VAT
// basic and VAT by rate slot (0, 4, 12.5, other), the line-taxed CST (basic at 0, at every rate,
// tax at 0, at every rate), the excise (assessable value, duty, education and higher-education
// cess), then the footer-taxed VAT basic and VAT by rate slot, the footer CST basic without the
// addition and the addition (at rate 0, at every rate) and the footer CST (at 0, at every rate).
const QString kVatComputationSql = QStringLiteral(R"(
WITH Codes(Code, Kind) AS (VALUES ('1', 1), ('2', 2), ('0', 0), ('', 0)),
Rates(Rate, Slot) AS (VALUES (0.0, 0), (4.0, 1), (12.5, 2)),
Docs AS (
    SELECT S.DocId AS DocId, S.STaxType AS FT, S.STaxRate AS FR, S.STaxVal AS FV, S.DiscVal AS FD,
        S.AddOthVal AS FA,
        max(C.Kind IN (1, 2) AND (ifnull(D.Disc2Val, 0) + 0.0 <> 0 OR ifnull(D.Disc2Rate, 0) + 0.0 <> 0)) AS OwnTax,
        max(C.Kind IS 0) AS FooterLines,
        min(C.Kind IS 0) AS AllFooterLines,
        total(%1 + ifnull(D.Disc2Val, 0) + ifnull(D.InsVal, 0) + ifnull(D.Col1Val, 0)) AS Gross,
        total(%1 + ifnull(D.Disc2Val, 0) + ifnull(D.InsVal, 0) + ifnull(D.Col1Val, 0))
            FILTER (WHERE C.Kind IS 0) AS FooterGross,
        total(%1) FILTER (WHERE C.Kind IS 0) AS UB,
        total(%1) FILTER (WHERE C.Kind IS 1 AND R.Slot IS 0) AS LB0,
        total(%1) FILTER (WHERE C.Kind IS 1 AND R.Slot IS 1) AS LB4,
        total(%1) FILTER (WHERE C.Kind IS 1 AND R.Slot IS 2) AS LB125,
        total(%1) FILTER (WHERE C.Kind IS 1 AND R.Slot IS NULL) AS LBO,
        total(D.Disc2Val) FILTER (WHERE C.Kind IS 1 AND R.Slot IS 0) AS LV0,
        total(D.Disc2Val) FILTER (WHERE C.Kind IS 1 AND R.Slot IS 1) AS LV4,
        total(D.Disc2Val) FILTER (WHERE C.Kind IS 1 AND R.Slot IS 2) AS LV125,
        total(D.Disc2Val) FILTER (WHERE C.Kind IS 1 AND R.Slot IS NULL) AS LVO,
        total(%1) FILTER (WHERE C.Kind IS 2 AND R.Slot IS 0) AS LCB0,
        total(%1) FILTER (WHERE C.Kind IS 2) AS LCBA,
        total(D.Disc2Val) FILTER (WHERE C.Kind IS 2 AND R.Slot IS 0) AS LC0,
        total(D.Disc2Val) FILTER (WHERE C.Kind IS 2) AS LCA,
        total(%2) FILTER (WHERE ifnull(D.ExVal, 0) + 0.0 > 0) AS XB,
        total(D.ExVal) FILTER (WHERE ifnull(D.ExVal, 0) + 0.0 > 0) AS XD,
        total(D.EduVal) FILTER (WHERE ifnull(D.ExVal, 0) + 0.0 > 0) AS XE,
        total(D.HECessVal) FILTER (WHERE ifnull(D.ExVal, 0) + 0.0 > 0) AS XH
    FROM SP S NOT INDEXED
    CROSS JOIN SPDet D ON D.SpId = S.SPId
    LEFT JOIN Codes C ON C.Code = trim(substr(ifnull(D.PrdExt5, ''), 1, 2))
    LEFT JOIN Rates R ON R.Rate = ifnull(D.Disc2Rate, 0) + 0.0
    WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ? AND S.DocId IN (%3)
    GROUP BY S.SPId
),
Taxed AS (
    SELECT *,
        CASE ifnull(FR, 0) + 0.0 WHEN 0 THEN 0 WHEN 4 THEN 1 WHEN 12.5 THEN 2 ELSE 3 END AS FS,
        CAST(trim(ifnull(FT, '')) AS REAL) AS FTK,
        CAST(trim(ifnull(FT, '')) AS REAL) IN (1, 2) AND (ifnull(FV, 0) + 0.0 <> 0 OR ifnull(FR, 0) + 0.0 <> 0)
            AS FooterTax
    FROM Docs
),
Placed AS (
    SELECT *, NOT OwnTax AND (FooterTax OR AllFooterLines) AS Footer FROM Taxed
),
Feet AS (
    SELECT *,
        CASE WHEN Footer OR (FooterTax AND FooterLines) THEN FTK ELSE 0 END AS FK,
        CASE WHEN Footer THEN Gross ELSE FooterGross END - ifnull(FD, 0) AS FB,
        CASE WHEN Footer OR FooterTax THEN 0 ELSE UB END AS Untaxed
    FROM Placed
)
SELECT DocId,
    total(CASE WHEN NOT Footer THEN LB0 END), total(CASE WHEN NOT Footer THEN LB4 END),
    total(CASE WHEN NOT Footer THEN LB125 END), total(CASE WHEN NOT Footer THEN LBO END),
    total(CASE WHEN NOT Footer THEN LV0 END), total(CASE WHEN NOT Footer THEN LV4 END),
    total(CASE WHEN NOT Footer THEN LV125 END), total(CASE WHEN NOT Footer THEN LVO END),
    total(CASE WHEN NOT Footer THEN LCB0 END), total(CASE WHEN NOT Footer THEN LCBA END),
    total(CASE WHEN NOT Footer THEN LC0 END), total(CASE WHEN NOT Footer THEN LCA END),
    total(XB), total(XD), total(XE), total(XH),
    total(CASE WHEN FK = 1 AND FS = 0 THEN FB + ifnull(FA, 0) END),
    total(CASE WHEN FK = 1 AND FS = 1 THEN FB + ifnull(FA, 0) END),
    total(CASE WHEN FK = 1 AND FS = 2 THEN FB + ifnull(FA, 0) END),
    total(CASE WHEN FK = 1 AND FS = 3 THEN FB + ifnull(FA, 0) END),
    total(CASE WHEN FK = 1 AND FS = 0 THEN FV END),
    total(CASE WHEN FK = 1 AND FS = 1 THEN FV END),
    total(CASE WHEN FK = 1 AND FS = 2 THEN FV END),
    total(CASE WHEN FK = 1 AND FS = 3 THEN FV END),
    total(CASE WHEN FK = 2 AND FS = 0 THEN FB END), total(CASE WHEN FK = 2 AND FS = 0 THEN FA END),
    total(CASE WHEN FK = 2 THEN FB END), total(CASE WHEN FK = 2 THEN FA END),
    total(CASE WHEN FK = 2 AND FS = 0 THEN FV END), total(CASE WHEN FK = 2 THEN FV END), total(Untaxed)
FROM Feet
GROUP BY DocId
)");

// A line's amount after its discounts, and with its excise and cesses: the line basic.
const QString kVatLineNet = QStringLiteral("(ifnull(D.Qty, 0) * ifnull(D.Rate, 0) - ifnull(D.Disc1Val, 0) - "
                                           "ifnull(D.DiscVal3, 0) - ifnull(D.Disc3Val, 0))");
const QString kVatLineBasic =
    QStringLiteral("(%1 + ifnull(D.ExVal, 0) + ifnull(D.EduVal, 0) + ifnull(D.HECessVal, 0))")
        .arg(kVatLineNet);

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
    // The to date is included whole, a time of day kept with a date too.
    db::Params params{period.companyId, period.yearId, period.from.toString(Qt::ISODate),
                      period.to.addDays(1).toString(Qt::ISODate)};
    qsizetype kinds = 0;
    for (const VatClassKinds& c : kVatClassKinds) {
        for (const int kind : c.kinds) {
            params << kind;
            ++kinds;
        }
    }
    const QString sql = kVatComputationSql.arg(kVatLineBasic, kVatLineNet, db::marks(kinds));
    db::RowReader q(year, sql, params);
    while (q.next()) {
        const std::optional<DocClass> c = classOf(static_cast<int>(q.integer(0)));
        if (!c)
            continue;
        ClassTotals& t = totals.of(*c);
        int col = 1;
        const auto next = [&q, &col] { return q.real(col++); };
        for (double& b : t.basic)
            b += next();
        for (double& v : t.vat)
            v += next();
        t.cstBasic0 += next();
        t.cstBasicAll += next();
        t.cst0 += next();
        t.cstAll += next();
        t.exBasic += next();
        const double duty = next();
        t.exDuty += duty;
        t.eCessBasic += duty;
        t.heCessBasic += duty;
        t.eCess += next();
        t.heCess += next();
        // The footer-taxed documents.
        for (double& b : t.basic)
            b += next();
        for (double& v : t.vat)
            v += next();
        // A sale's CST basic leaves the footer addition out; a purchase's keeps it.
        const bool withAddition = *c == DocClass::Purchase || *c == DocClass::PurchaseReturn;
        const double basic0 = next();
        const double addition0 = next();
        const double basicAll = next();
        const double additionAll = next();
        t.cstBasic0 += basic0 + (withAddition ? addition0 : 0);
        t.cstBasicAll += basicAll + (withAddition ? additionAll : 0);
        t.cst0 += next();
        t.cstAll += next();
        // The lines taxed neither on themselves nor by the footer of a line-taxed document.
        t.basic.at(static_cast<int>(RateClass::Zero)) += next();
    }
    return totals;
}

} // namespace VatComputation
