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
// insurance and extra column), the excise basic, the duty and both cesses.
const QString kCustomSql = QStringLiteral(R"(
SELECT S.DocDate, trim(ifnull(S.DocPref, '') || ifnull(S.DocNo, '')), trim(ifnull(S.BillNo, '')),
    CASE WHEN S.DocId = 1 THEN S.Act2Id ELSE S.Act1Id END,
    trim(ifnull(S.STaxType, '')), S.STaxRate, ifnull(S.STaxVal, 0),
    ifnull(S.AddOthVal, 0) + ifnull(S.TOTVal, 0) + ifnull(S.SurVal, 0) + ifnull(S.Add1Val, 0)
        + ifnull(S.Add2Val, 0) + ifnull(S.RoundUp, 0) - ifnull(S.LessOthVal, 0) - ifnull(S.DiscVal, 0)
        - ifnull(S.SPDisc2Val, 0),
    total(%4), total(%1), total(D.ExVal), total(D.EduVal), total(D.HECessVal)
FROM SP S
JOIN SPDet D ON D.SpId = S.SPId
WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ? AND S.DocId IN (%2) %3
GROUP BY S.SPId
ORDER BY S.DocDate, S.SPId
)");

// Whether a bill of the stored tax type is one the filter keeps.
bool customTaxKindMatches(const QString& filter, const QString& stored)
{
    if (filter == kAllTax || filter == kExcise)
        return true;
    if (filter.isEmpty())
        return false;
    // One digit names a tax kind by the first character ("1" takes 10 to 14), two the whole type.
    return filter.size() == 1 ? stored.left(1) == filter : stored == filter;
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
        db::Params params = selected.params;
        QString rate;
        if (filter.taxPercent >= 0) {
            rate = QStringLiteral("AND S.STaxRate + 0.0 = ?");
            params << filter.taxPercent;
        }
        QList<qint64> partyOf;
        QSet<qint64> partyIds;
        db::RowReader q(
            year,
            kCustomSql.arg(TaxSummary::lineNetSql(), selected.kindMarks, rate, TaxSummary::lineTotalSql()),
            params);
        while (q.next()) {
            const QString taxType = q.text(4);
            if (!s.excise && !customTaxKindMatches(filter.taxType, taxType))
                continue;
            Bill b;
            b.date = QDate::fromString(q.text(0).left(10), Qt::ISODate);
            b.docNo = q.text(1);
            b.billNo = q.text(2);
            const qint64 party = q.integer(3);
            b.taxKind = taxType.startsWith(u'1')   ? QStringLiteral("VAT")
                        : taxType.startsWith(u'2') ? QStringLiteral("CST")
                                                   : QString();
            b.taxRate = q.isNull(5) ? QString() : QString::number(q.real(5), 'g', 15);
            b.taxValue = q.real(6);
            b.billAmount = q.real(8) + q.real(7) + b.taxValue;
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
