#include "TaxSummary.h"

#include "LibFun01/LibFun01Format.h"
#include "TaxSummaryParties.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/RowWriter.h"
#include "db/Transaction.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringList>

#include <utility>

namespace TaxSummary {

namespace {

const std::array<ColumnDef, kColumnCount> kTaxSummaryColumns = {{
    {"DocDate", "Date", 1500, "", "Date", "  ", "", "Date", "", 12, "DocDate"},
    {"BillNo", "Doc No", 1000, "", "Doc No", " ", "", "Doc No", "", 8, "Doc No"},
    {"BillNoNew", "Bill No", 1000, "", "Bill No", " ", "", "Bill No", "", 8, "Bill No"},
    {"Party", "Party", 3000, "", "Party", " ", " ", "Party ", "", 30, "Party"},
    {"LSTNo", "LST No", 2000, "", "LST No", " ", "", nullptr, "", 0, "LST No."},
    {"CSTNo", "CST No", 2000, "", "CST No", " ", "Total", nullptr, "", 0, "CST No."},
    {"ExciseDBas", "Excise Duty", 2000, "Basic", "Excise Duty", "Basic", "", "Excise Duty", "Basic", 15,
     "Excise Duty Basic"},
    {"ExciseDPer", "Excise Duty", 2000, "Percentage", "Excise Duty", "Percentage", "", "Excise Duty",
     "Percentage", 15, "Excise Duty Percentage"},
    {"ExciseDVal", "Excise Duty", 2000, "Value", "Excise Duty", "Value", "", "Excise Duty", "Value", 15,
     "Excise Duty Value"},
    {"ServiceBas", "Service Tax", 2000, "Basic", "Service Tax", "Basic", "", "Service Tax", "Basic", 15,
     "Service Tax Basic"},
    {"ServicePer", "Service Tax", 2000, "Percentage", "Service Tax", "Percentage", "", "Service Tax",
     "Percentage", 15, "Service Tax Percentage"},
    {"ServiceVal", "Service Tax", 2000, "Value", "Service Tax", "Value", "", "Service Tax", "Value", 15,
     "Service Tax Value"},
    {"EcessVal", "Ecess", 2000, "Value", "ECess", " ", "", "ECess", "Value", 15, "Ecess Value"},
    {"HseVal", "HSE Cess", 2000, "Value", "HSE Cess", " ", "", "HSE Cess", "Value", 15, "HSE Cess Value"},
    {"Vat0Bas", "VAT 0%", 2000, "Basic", "VAT 0%", "VAT 0%", "", "VAT 0%", "Basic", 15, "VAT 0% Basic"},
    {"Vat4Bas", "VAT 4%", 2000, "Basic", "VAT 4%", "Basic", "", "VAT 4%", "Basic", 15, "VAT 4% Basic"},
    {"Vat4Val", "VAT 4%", 2000, "Value", "VAT 4%", "Value", "", "VAT 4%", "Value", 15, "VAT 4% Value"},
    {"Vat5Bas", "VAT 5%", 2000, "Basic", "VAT 5%", "Basic", "", nullptr, "", 0, "VAT 5% Basic"},
    {"Vat5Val", "VAT 5%", 2000, "Value", "VAT 5%", "Value", "", nullptr, "", 0, "VAT 5% Value"},
    {"Vat12Bas", "VAT 12.5%", 2000, "Basic", "VAT 12.5%", "Basic", "", "VAT 12.5%", "Basic", 15,
     "VAT 12.5% Basic"},
    {"Vat12Val", "VAT 12.5%", 2000, "Value", "VAT 12.5%", "Value", "", "VAT 12.5%", "Value", 15,
     "VAT 12.5% Value"},
    {"VatOthBas", "VAT Oth", 2000, "Basic", "VAT Other", "Baseic", "", "VAT Other", "Basic", 15,
     "VAT Other Basic"},
    {"VatOthVal", "VAT Oth", 2000, "Value", "VAT Other", "Value", "", "VAT Other", "Value", 15,
     "VAT Other Value"},
    {"CSTBas", "CST", 2000, "Basic", "CST", "Basic", "", "CST", "Basic", 15, "CST Basic"},
    {"CSTVal", "CST", 2000, "Value", "CST", "Value", "", "CST", "Value", 15, "CST  Value"},
    {"AddAmt", "Add", 2000, "Value", "Add Other", " ", "", "Add Other", "Value", 15, "Add Other"},
    {"LessAmt", "Less", 2000, "Value", "Less Other", " ", "", "Less Other", "Value", 15, "Less Other"},
    {"RoundAmt", "Round", 2000, "Value", "Round Amt", " ", "", "Round Amt", "Value", 15, "Round Amt"},
    {"NetAmt", "Net Amount", 2000, "Value", "Net Amt", " ", "", "Net Amt", "Value", 15, "Net Amount"},
}};

// The document types of each kind, as the parameter form's options number them.
const std::array<std::initializer_list<int>, 7> kTaxSummaryKinds = {{
    {2,   5,   7,   14,  87,  93,  108, 110, 112, 114, 116, 118, 120,
     122, 124, 135, 141, 142, 146, 148, 162, 163, 165, 186, 210, 224},
    {1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170, 225},
    {11, 80, 90, 96, 142},
    {12, 81, 91, 97},
    {5},
    {225},
    {224},
}};

// One pass over the period's lines in date, document and line order, each with its bill's header:
// the bill's numbers, party, footer tax, discounts, additions and round-off, then the line's code
// (the number at the start of the first two characters of PrdExt5: CAST reads "1A" as 1, "01" as
// 1, "" and NULL as 0), tax rate (NULL kept), amount after its discounts, taxable value, excise
// rate and duty, tax, both cesses and its insurance and extra column. The figures are summed per
// bill here in the program: one aggregate per figure in SQL costs several times the read.
const QString kTaxSummarySql = QStringLiteral(R"(
SELECT S.SPId, S.DocDate, trim(ifnull(S.DocPref, '') || ifnull(S.DocNo, '')), trim(ifnull(S.BillNo, '')),
    CASE WHEN S.DocId = 1 THEN S.Act2Id ELSE S.Act1Id END,
    CAST(trim(ifnull(S.STaxType, '')) AS REAL), ifnull(S.STaxRate, 0) + 0.0, ifnull(S.STaxVal, 0),
    ifnull(S.DiscVal, 0), ifnull(S.SPDisc2Val, 0), ifnull(S.LessOthVal, 0), ifnull(S.AddOthVal, 0),
    ifnull(S.TOTVal, 0) + ifnull(S.SurVal, 0) + ifnull(S.Add1Val, 0) + ifnull(S.Add2Val, 0), ifnull(S.RoundUp, 0),
    CAST(substr(ifnull(D.PrdExt5, ''), 1, 2) AS INTEGER), D.Disc2Rate + 0.0, %1, %2,
    ifnull(D.ExRate, 0), ifnull(D.ExVal, 0), ifnull(D.Disc2Val, 0), ifnull(D.EduVal, 0), ifnull(D.HECessVal, 0),
    ifnull(D.InsVal, 0) + ifnull(D.Col1Val, 0)
FROM SP S
JOIN SPDet D ON D.SpId = S.SPId
WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ? AND S.DocId IN (%3)
ORDER BY S.DocDate, S.SPId, D.SpDetId
)");

// A line's amount after its three discounts; with its excise and cesses, its taxable value.
const QString kTaxSummaryLineNet =
    QStringLiteral("(ifnull(D.Qty, 0) * ifnull(D.Rate, 0) - ifnull(D.Disc1Val, 0) - ifnull(D.DiscVal3, 0) - "
                   "ifnull(D.Disc3Val, 0))");
const QString kTaxSummaryLineTaxable =
    QStringLiteral("(%1 + ifnull(D.ExVal, 0) + ifnull(D.EduVal, 0) + ifnull(D.HECessVal, 0))")
        .arg(kTaxSummaryLineNet);
const QString kTaxSummaryLineTotal = QStringLiteral("(%1 + ifnull(D.Disc2Val, 0) + ifnull(D.InsVal, 0) + "
                                                    "ifnull(D.Col1Val, 0))")
                                         .arg(kTaxSummaryLineTaxable);

// The VAT basic and value columns of a rate: 0, 4, 5 and 12.5 % have their own (0 % no value
// column, -1), any other rate or none the "other" pair.
std::pair<int, int> taxSummaryVatColumns(double rate, bool noRate)
{
    if (noRate)
        return {ColVatOthBas, ColVatOthVal};
    if (rate == 0)
        return {ColVat0Bas, -1};
    if (rate == 4)
        return {ColVat4Bas, ColVat4Val};
    if (rate == 5)
        return {ColVat5Bas, ColVat5Val};
    if (rate == 12.5)
        return {ColVat12Bas, ColVat12Val};
    return {ColVatOthBas, ColVatOthVal};
}

} // namespace

Selection selection(const Period& period)
{
    Selection out;
    const QList<int> kinds = docIds(period.kind);
    if (kinds.isEmpty())
        return out;
    // The to date is included whole, a time of day kept with a date too.
    out.params = {period.companyId, period.yearId, period.from.toString(Qt::ISODate),
                  period.to.addDays(1).toString(Qt::ISODate)};
    for (const int k : kinds)
        out.params << k;
    out.kindMarks = db::marks(kinds.size());
    return out;
}

QString lineNetSql()
{
    return kTaxSummaryLineNet;
}

QString lineTotalSql()
{
    return kTaxSummaryLineTotal;
}

QList<int> docIds(int kind)
{
    if (kind < SalesAll || kind > SalesManufacturing)
        return {};
    const auto& kinds = kTaxSummaryKinds.at(static_cast<std::size_t>(kind - 1));
    return QList<int>(kinds.begin(), kinds.end());
}

QString kindTitle(int kind)
{
    switch (kind) {
    case SalesAll:
        return QStringLiteral("Sales");
    case PurchaseAll:
        return QStringLiteral("Purchase");
    case SalesReturn:
        return QStringLiteral("Sales Return");
    case PurchaseReturn:
        return QStringLiteral("Purchase Return");
    case CashMemo:
        return QStringLiteral("Cash Memo");
    case PurchaseManufacturing:
        return QStringLiteral("Purchase Manufacturing");
    case SalesManufacturing:
        return QStringLiteral("Sales Manufacturing");
    default:
        return {};
    }
}

bool purchaseSide(int kind)
{
    return kind == PurchaseAll || kind == PurchaseReturn || kind == PurchaseManufacturing;
}

QString heading(int kind, const QDate& from, const QDate& to)
{
    const QLocale c = QLocale::c();
    return QStringLiteral("Tax Summery Report of ") + kindTitle(kind) + QStringLiteral(" From :- ") +
           c.toString(from, QStringLiteral("dd-MMM-yyyy")) + QStringLiteral("  TO :- ") +
           c.toString(to, QStringLiteral("dd-MMM-yyyy"));
}

const std::array<ColumnDef, kColumnCount>& columns()
{
    return kTaxSummaryColumns;
}

Flags allColumns()
{
    Flags f;
    f.fill(true);
    return f;
}

QList<int> shownColumns(const Flags& flags, int kind, Output output)
{
    QList<int> out;
    for (int c = 0; c < kColumnCount; ++c) {
        if (!flags.at(static_cast<std::size_t>(c)))
            continue;
        if (c == ColBillNoNew &&
            !(kind == PurchaseAll || (output == Output::List && kind == PurchaseManufacturing)))
            continue;
        if (output == Output::Print &&
            kTaxSummaryColumns.at(static_cast<std::size_t>(c)).printTitle == nullptr)
            continue;
        out << c;
    }
    return out;
}

std::optional<Flags> readFlags(const QSqlDatabase& year)
{
    QStringList names;
    for (const ColumnDef& d : kTaxSummaryColumns)
        names << QString::fromLatin1(d.flag);
    // A flag shows its column when it is 1, whatever its stored type.
    db::RowReader q(year, QStringLiteral("SELECT %1 FROM TaxDetails ORDER BY rowid LIMIT 1")
                              .arg(names.join(QStringLiteral(" IS 1, ")) + QStringLiteral(" IS 1")));
    if (!q.next())
        return std::nullopt;
    Flags f{};
    for (int c = 0; c < kColumnCount; ++c)
        f.at(static_cast<std::size_t>(c)) = q.integer(c) == 1;
    return f;
}

void saveFlags(const QSqlDatabase& year, const Flags& flags)
{
    QStringList names;
    db::Params values;
    for (int c = 0; c < kColumnCount; ++c) {
        names << QString::fromLatin1(kTaxSummaryColumns.at(static_cast<std::size_t>(c)).flag);
        values << (flags.at(static_cast<std::size_t>(c)) ? 1 : 0);
    }
    db::Transaction tx(year);
    db::exec(year, QStringLiteral("DELETE FROM TaxDetails"));
    db::exec(year, db::insertStatement(QStringLiteral("TaxDetails"), names), values);
    tx.commit();
}

Summary build(const QSqlDatabase& year, const QSqlDatabase& masters, const Period& period)
{
    Summary s;
    const Selection selected = selection(period);
    if (selected.kindMarks.isEmpty())
        return s;
    const db::Params params = selected.params;
    const QString sql = kTaxSummarySql.arg(kTaxSummaryLineNet, kTaxSummaryLineTaxable, selected.kindMarks);
    QList<qint64> partyOf;
    QSet<qint64> partyIds;
    db::RowReader q(year, sql, params);
    const bool purchase = purchaseSide(period.kind);
    bool more = q.next();
    while (more) {
        Bill b;
        b.spId = q.integer(0);
        b.date = QDate::fromString(q.text(1).left(10), Qt::ISODate);
        b.docNo = q.text(2);
        b.billNo = q.text(3);
        const qint64 party = q.integer(4);
        const double taxType = q.real(5);
        const double taxRate = q.real(6);
        const double taxValue = q.real(7);
        const double disc = q.real(8);
        const double disc2 = q.real(9);
        const double lessOther = q.real(10);
        const double addOther = q.real(11);
        const double additions = q.real(12);
        const double roundUp = q.real(13);
        Figures& f = b.figures;
        qint64 lastCode = 0;
        qint64 lines = 0;
        double exciseRates = 0;
        double lineTotal = 0;
        double colIns = 0;
        // The bill's lines, in line order.
        do {
            const qint64 code = q.integer(14);
            const bool noRate = q.isNull(15);
            const double rate = q.real(15);
            const double net = q.real(16);
            const double taxable = q.real(17);
            const double tax = q.real(20);
            const double insCol = q.real(23);
            // The excise basic is the bill's value over every line, whatever its tax code, as the
            // returns that read this column expect; the duty beside it comes from the excise lines.
            figure(f, ColExciseDBas) += net;
            exciseRates += q.real(18);
            figure(f, ColExciseDVal) += q.real(19);
            figure(f, ColEcessVal) += q.real(21);
            figure(f, ColHseVal) += q.real(22);
            if (code == 10) {
                figure(f, ColServiceBas) += taxable;
                figure(f, ColServiceVal) += tax;
                // The rate of the bill's last service tax line.
                figure(f, ColServicePer) = rate;
            } else if (code == 1) {
                const auto [basic, value] = taxSummaryVatColumns(rate, noRate);
                figure(f, basic) += taxable;
                if (value >= 0)
                    figure(f, value) += tax;
            } else if (code == 2) {
                if (!noRate && rate == 0)
                    b.cst0Basic += taxable;
                else
                    b.cstRateBasic += taxable;
                figure(f, ColCSTVal) += tax;
            }
            lineTotal += taxable + tax + insCol;
            colIns += insCol;
            lastCode = code;
            ++lines;
            more = q.next();
        } while (more && q.integer(0) == b.spId);
        figure(f, ColExciseDPer) = exciseRates / static_cast<double>(lines);
        if (lastCode == 0) {
            // The tax stands in the footer: one figure takes the bill's taxable value, one its tax.
            const double basic = lineTotal - disc + (purchase && taxType == 1 ? addOther : 0);
            if (taxType == 1) {
                const auto [basicColumn, valueColumn] = taxSummaryVatColumns(taxRate, false);
                figure(f, basicColumn) = basic;
                if (valueColumn >= 0)
                    figure(f, valueColumn) = taxValue;
            } else if (taxType == 2) {
                // CST at any rate but 0 shows its basic and tax; at 0 its basic alone.
                if (taxRate == 0) {
                    b.cst0Basic = basic;
                } else {
                    b.cstRateBasic = basic;
                    figure(f, ColCSTVal) = taxValue;
                }
            }
        }
        figure(f, ColCSTBas) = b.cstRateBasic + b.cst0Basic;
        figure(f, ColAddAmt) = addOther + additions + colIns;
        figure(f, ColLessAmt) = lessOther + disc + disc2;
        figure(f, ColRoundAmt) = roundUp;
        figure(f, ColNetAmt) =
            lineTotal + figure(f, ColAddAmt) + roundUp - figure(f, ColLessAmt) + taxValue - colIns;
        for (int c = kFirstFigure; c < kColumnCount; ++c) {
            if (c == ColServicePer)
                figure(s.totals, c) = figure(f, c);
            else
                figure(s.totals, c) += figure(f, c);
        }
        s.lineCount += static_cast<int>(lines);
        partyOf << party;
        partyIds.insert(party);
        s.bills << b;
    }
    // The totals row shows the mean of the bills' excise percentages (over one bill when none).
    figure(s.totals, ColExciseDPer) /= static_cast<double>(std::max<qsizetype>(1, s.bills.size()));
    const QHash<qint64, TaxSummaryParties::Party> parties = TaxSummaryParties::read(masters, partyIds);
    for (qsizetype i = 0; i < s.bills.size(); ++i) {
        const TaxSummaryParties::Party p = parties.value(partyOf.at(i));
        Bill& b = s.bills[i];
        b.party = p.name;
        b.lstNo = p.lst;
        b.cstNo = p.cst;
    }
    return s;
}

QString cellText(const Bill& bill, int column)
{
    switch (column) {
    case ColDocDate:
        return QLocale::c().toString(bill.date, QStringLiteral("dd-MMM-yyyy"));
    case ColBillNo:
        return bill.docNo;
    case ColBillNoNew:
        return bill.billNo;
    case ColParty:
        return bill.party;
    case ColLSTNo:
        return bill.lstNo;
    case ColCSTNo:
        return bill.cstNo;
    default:
        return LibFun01::FormatNumber(figure(bill.figures, column), 0);
    }
}

QString totalText(const Summary& summary, int column)
{
    if (!isFigure(column))
        return QStringLiteral(" ");
    return LibFun01::FormatNumber(figure(summary.totals, column), 0);
}

void writeRows(const QSqlDatabase& work, qint64 runId, const Summary& summary)
{
    QStringList names{QStringLiteral("RunId"),   QStringLiteral("RowNo"), QStringLiteral("SpId"),
                      QStringLiteral("DocDate"), QStringLiteral("DocNo"), QStringLiteral("BillNo"),
                      QStringLiteral("Party"),   QStringLiteral("LSTNo"), QStringLiteral("CSTNo")};
    for (int c = kFirstFigure; c < kColumnCount; ++c)
        names << QString::fromLatin1(kTaxSummaryColumns.at(static_cast<std::size_t>(c)).flag);
    names << QStringLiteral("CstRateBas") << QStringLiteral("Cst0Bas");
    db::Transaction tx(work);
    db::exec(work, QStringLiteral("DELETE FROM TempTax WHERE RunId = ?"), {runId});
    {
        db::RowWriter out(work, db::insertStatement(QStringLiteral("TempTax"), names));
        qint64 rowNo = 0;
        for (const Bill& b : summary.bills) {
            out << runId << ++rowNo << b.spId << b.date.toString(Qt::ISODate) << b.docNo << b.billNo
                << b.party << b.lstNo << b.cstNo;
            for (const double v : b.figures)
                out << v;
            out << b.cstRateBasic << b.cst0Basic;
            out.next();
        }
    }
    tx.commit();
}

} // namespace TaxSummary
