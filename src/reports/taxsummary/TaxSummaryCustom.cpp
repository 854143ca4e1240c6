#include "TaxSummaryCustom.h"

#include "LeadingNumber.h"
#include "LibFun01/LibFun01Format.h"
#include "TaxSummaryParties.h"
#include "db/RowReader.h"

#include <QLocale>

namespace TaxSummaryCustom {

namespace {

// One pass over the period's lines grouped by bill, in date and document order: the header, then
// the line sums: the line total (after the three discounts, with the line's tax, duties, cesses,
// insurance and extra column), the excise basic, the duty and both cesses; then the code of the
// bill's last line (0: the tax stands in the footer, else each line carries its own), and of the
// lines taxed of the filter's kind and rate (F, -1 for any) their tax, their count and their
// lowest and highest rate.
const QString kCustomSql = QStringLiteral(R"(
WITH F(Kind, Rate) AS (SELECT ?, ?)
SELECT S.DocDate, trim(ifnull(S.DocPref, '') || ifnull(S.DocNo, '')), trim(ifnull(S.BillNo, '')),
    CASE WHEN S.DocId = 1 THEN S.Act2Id ELSE S.Act1Id END,
    CAST(trim(ifnull(S.STaxType, '')) AS INTEGER), S.STaxRate, ifnull(S.STaxVal, 0),
    ifnull(S.AddOthVal, 0) + ifnull(S.TOTVal, 0) + ifnull(S.SurVal, 0) + ifnull(S.Add1Val, 0)
        + ifnull(S.Add2Val, 0) + ifnull(S.RoundUp, 0) - ifnull(S.LessOthVal, 0) - ifnull(S.DiscVal, 0)
        - ifnull(S.SPDisc2Val, 0),
    total(%4), total(%1), total(D.ExVal), total(D.EduVal), total(D.HECessVal),
    (SELECT CAST(substr(ifnull(L.PrdExt5, ''), 1, 2) AS INTEGER) FROM SPDet L WHERE L.SpId = S.SPId
        ORDER BY L.SpDetId DESC LIMIT 1),
    total(CASE WHEN %3 THEN ifnull(D.Disc2Val, 0) END), total(CASE WHEN %3 THEN 1 END),
    min(CASE WHEN %3 THEN ifnull(D.Disc2Rate, 0) + 0.0 END), max(CASE WHEN %3 THEN ifnull(D.Disc2Rate, 0) + 0.0 END)
FROM SP S
JOIN SPDet D ON D.SpId = S.SPId
CROSS JOIN F
WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ? AND S.DocId IN (%2)
GROUP BY S.SPId
ORDER BY S.DocDate, S.SPId
)");

// A line taxed on its own, of the kind and rate asked.
const QString kCustomLineTaxed =
    QStringLiteral("(CAST(substr(ifnull(D.PrdExt5, ''), 1, 2) AS INTEGER) <> 0 AND "
                   "(F.Kind < 0 OR CAST(substr(ifnull(D.PrdExt5, ''), 1, 2) AS INTEGER) = F.Kind) AND "
                   "(F.Rate < 0 OR ifnull(D.Disc2Rate, 0) + 0.0 = F.Rate))");

// The tax kind the filter keeps, compared as a whole code ("1" VAT keeps neither S.T. 10 nor URD
// 11): -1 any kind, -2 no bill (a text that names no kind).
int customTaxKind(const QString& filter)
{
    if (filter == kAllTax || filter == kExcise)
        return -1;
    bool ok = false;
    const int kind = filter.toInt(&ok);
    return ok && kind >= 0 ? kind : -2;
}

QString customKindLabel(qint64 code)
{
    return code == 1 ? QStringLiteral("VAT") : code == 2 ? QStringLiteral("CST") : QString();
}

QString customAmount(double v)
{
    return LibFun01::FormatNumber(v, 0);
}

} // namespace

QString taxTypeValue(const QString& boxText)
{
    static const std::pair<const char*, const char*> kTypes[] = {
        {"All Tax", "All Tax"}, {"VAT", "1"},  {"CST", "2"},   {"LST", "3"},
        {"RST", "4"},           {"URD", "11"}, {"S.T.", "10"}, {"Excise", "Excise"}};
    for (const auto& [text, value] : kTypes)
        if (boxText == QLatin1String(text))
            return QString::fromLatin1(value);
    return {};
}

double taxPercentValue(const QString& text)
{
    if (text.isEmpty())
        return -1;
    return NumberText::leadingNumber(text);
}

Summary build(const QSqlDatabase& year, const QSqlDatabase& masters, const TaxSummary::Period& period,
              const Filter& filter)
{
    Summary s;
    s.excise = filter.excise();
    const TaxSummary::Selection selected = TaxSummary::selection(period);
    if (!selected.kindMarks.isEmpty()) {
        const int kindAsked = s.excise ? -1 : customTaxKind(filter.taxType);
        const double rateAsked = filter.taxPercent >= 0 ? filter.taxPercent : -1;
        db::Params params{kindAsked, rateAsked};
        params << selected.params;
        QList<qint64> partyOf;
        QSet<qint64> partyIds;
        db::RowReader q(year,
                        kCustomSql.arg(TaxSummary::lineNetSql(), selected.kindMarks, kCustomLineTaxed,
                                       TaxSummary::lineTotalSql()),
                        params);
        while (kindAsked != -2 && q.next()) {
            // A bill whose last line carries no tax code is taxed in its footer, at its footer's
            // kind and rate; any other is taxed on its lines, and the lines of the kind and rate
            // asked give its tax.
            const bool onLines = q.integer(13) != 0;
            const qint64 footerKind = q.integer(4);
            if (onLines ? q.integer(15) == 0
                        : (kindAsked >= 0 && footerKind != kindAsked) ||
                              (rateAsked >= 0 && (q.isNull(5) || q.real(5) != rateAsked)))
                continue;
            Bill b;
            b.date = QDate::fromString(q.text(0).left(10), Qt::ISODate);
            b.docNo = q.text(1);
            b.billNo = q.text(2);
            const qint64 party = q.integer(3);
            if (onLines) {
                b.taxKind = customKindLabel(kindAsked >= 0 ? kindAsked : q.integer(13));
                // One rate for every line kept, or none shown when they differ.
                b.taxRate = q.real(16) == q.real(17) ? QString::number(q.real(16), 'g', 15) : QString();
                b.taxValue = q.real(14);
            } else {
                b.taxKind = customKindLabel(footerKind);
                b.taxRate = q.isNull(5) ? QString() : QString::number(q.real(5), 'g', 15);
                b.taxValue = q.real(6);
            }
            b.billAmount = q.real(8) + q.real(7) + q.real(6);
            b.exciseBasic = q.real(9);
            b.exciseValue = q.real(10);
            b.ecess = q.real(11);
            b.heCess = q.real(12);
            s.totals.taxValue += b.taxValue;
            s.totals.exciseBasic += b.exciseBasic;
            s.totals.exciseValue += b.exciseValue;
            s.totals.ecess += b.ecess;
            s.totals.heCess += b.heCess;
            s.totals.billAmount += b.billAmount;
            partyOf << party;
            partyIds.insert(party);
            s.bills << b;
        }
        const QHash<qint64, TaxSummaryParties::Party> parties = TaxSummaryParties::read(masters, partyIds);
        for (qsizetype i = 0; i < s.bills.size(); ++i) {
            const TaxSummaryParties::Party p = parties.value(partyOf.at(i));
            s.bills[i].party = p.name;
            s.bills[i].lstNo = p.lst;
            s.bills[i].cstNo = p.cst;
        }
    }
    // The Total row follows the rows of the bills kept; with no bill kept only "All Tax" and the
    // excise layout show it (with 0.00).
    s.totalRow = s.excise || filter.taxType == kAllTax || !s.bills.isEmpty();
    return s;
}

QList<Column> listColumns(bool excise, int kind)
{
    const bool billNo = kind == TaxSummary::PurchaseAll || kind == TaxSummary::PurchaseManufacturing;
    QList<Column> out{{"Date", 1300, false},
                      {"Doc No", 1200, false},
                      {"Bill No", billNo ? 1200 : 0, false},
                      {"Party", 3000, false}};
    if (excise)
        out << Column{"Excise Basic", 2000, true} << Column{"Excise Value", 2000, true}
            << Column{"Ecess", 2000, true} << Column{"HECess", 2000, true}
            << Column{"Bill Amount", 2000, true};
    else
        out << Column{"Tax Type", 1000, false} << Column{"Tax %", 1000, true}
            << Column{"Tax Value", 2000, true} << Column{"Bill Amount", 2000, true};
    return out;
}

QStringList cells(const Bill& b, bool excise)
{
    QStringList out{QLocale::c().toString(b.date, QStringLiteral("dd-MMM-yyyy")), b.docNo, b.billNo, b.party};
    if (excise)
        out << customAmount(b.exciseBasic) << customAmount(b.exciseValue) << customAmount(b.ecess)
            << customAmount(b.heCess) << customAmount(b.billAmount);
    else
        out << b.taxKind << b.taxRate << customAmount(b.taxValue) << customAmount(b.billAmount);
    return out;
}

QStringList totalCells(const Summary& s)
{
    QStringList out{QStringLiteral("Total"), QString(), QString(), QString()};
    if (s.excise)
        out << customAmount(s.totals.exciseBasic) << customAmount(s.totals.exciseValue)
            << customAmount(s.totals.ecess) << customAmount(s.totals.heCess)
            << customAmount(s.totals.billAmount);
    else
        out << QString() << QString() << customAmount(s.totals.taxValue) << customAmount(s.totals.billAmount);
    return out;
}

QString heading(int kind, const QDate& from, const QDate& to, const QString& taxTypeText,
                const QString& taxPercentText)
{
    const QLocale c = QLocale::c();
    const QString format = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral("Tax Summery Report of ") + TaxSummary::kindTitle(kind) + QStringLiteral(" From ") +
           c.toString(from, format) + QStringLiteral(" TO ") + c.toString(to, format) +
           QStringLiteral(" Tax Type = ") + taxTypeText.trimmed() + QStringLiteral(" & Tax % = ") +
           taxPercentText.trimmed();
}

} // namespace TaxSummaryCustom
