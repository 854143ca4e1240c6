/*
 * Computes the standard tax summary and holds the column table shared by the list, the print and
 * the database rows. A Period becomes a bill selection; build reads those bills with their lines,
 * spreads each bill's amounts over the figure columns and totals them. The result then goes to
 * cellText and totalText for display or to writeRows for storage. Columns are known by their
 * index, so table, flags and figures must keep one order. Flags choose what is shown; build does
 * not look at them.
 */
#include "TaxSummary.h"

#include "LibFun01/LibFun01Format.h"
#include "TaxBillLines.h"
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

// The position of an entry is its column number, matched by the Col constants, so entries cannot
// be moved on their own. The first text is also a database name: the column read and written in
// TaxDetails and, for figures, the one filled in TempTax. A null print title keeps a column off
// the print, as for LST No, CST No and VAT 5%.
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

// The VAT basic and value columns of a rate: 0, 4, 5 and 12.5 % have their own (0 % no value
// column, -1), any other rate or none the "other" pair.
std::pair<int, int> taxSummaryVatColumns(double rate, bool noRate)
{
    // A missing rate arrives with the value 0, so it has to be caught before the test for 0 or it
    // would count as VAT 0%.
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
    return TaxBillLines::selection(period.companyId, period.yearId, period.from, period.to,
                                   docIds(period.kind));
}

QList<int> docIds(int kind)
{
    // Kinds count from 1 and the table from 0; this check keeps kind - 1 inside the seven lists.
    // With no document types the selection is empty and the summary has no bills.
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
    // The C locale keeps the month names in English on any system, as in 01-Apr-2012.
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
        // For PurchaseAll this column appears in each output, for PurchaseManufacturing in the
        // list alone; the other kinds drop it even when its flag is set.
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
    // The names are taken in table order so that result column c answers for table column c. Each
    // gets its own IS 1, the join supplying all but the last, and IS turns a NULL into 0 where =
    // would give NULL.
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
    // Delete and insert share one transaction, so the old choice is not given up without the new
    // one being stored; the table then holds a single row.
    db::Transaction tx(year);
    db::exec(year, QStringLiteral("DELETE FROM TaxDetails"));
    db::exec(year, db::insertStatement(QStringLiteral("TaxDetails"), names), values);
    tx.commit();
}

// The callback gets one bill at a time in saved order and leaves the party name and its LST and
// CST numbers unset. The bills are then taken in list order with the masters database at hand, and
// a second pass makes the totals.
Summary build(const QSqlDatabase& year, const QSqlDatabase& masters, const Period& period)
{
    Summary s;
    TaxSummaryParties::OrderedBills<Bill> bills;
    const bool purchase = purchaseSide(period.kind);
    TaxBillLines::read(
        year, selection(period), [&](const TaxBillLines::Header& h, const TaxBillLines::Lines& lines) {
            Bill b;
            b.spId = h.spId;
            b.date = h.date;
            b.docNo = h.docNo;
            b.billNo = h.billNo;
            const double additions = h.tot + h.sur + h.add1 + h.add2;
            Figures& f = b.figures;
            // After the loop this is the code of the bill's last line; 0 there means the tax is
            // taken from the bill's footer.
            qint64 lastCode = 0;
            double exciseRates = 0;
            double lineTotal = 0;
            double colIns = 0;
            for (const TaxBillLines::Line& l : lines) {
                const double insCol = l.insVal + l.col1Val;
                // The excise basic is the bill's value over every line, whatever its tax code, as the
                // returns that read this column expect; the duty beside it comes from the excise lines.
                figure(f, ColExciseDBas) += l.net;
                exciseRates += l.exRate;
                figure(f, ColExciseDVal) += l.exVal;
                figure(f, ColEcessVal) += l.eduVal;
                figure(f, ColHseVal) += l.heCessVal;
                // Codes 10, 1 and 2 send a line's taxable value and tax to the service tax, VAT
                // and CST columns. A line with another code reaches none of these but still counts
                // in the line total below.
                if (l.code == 10) {
                    figure(f, ColServiceBas) += l.taxable;
                    figure(f, ColServiceVal) += l.tax;
                    // The rate of the bill's last service tax line.
                    figure(f, ColServicePer) = l.rate;
                } else if (l.code == 1) {
                    const auto [basic, value] = taxSummaryVatColumns(l.rate, l.noRate);
                    figure(f, basic) += l.taxable;
                    if (value >= 0)
                        figure(f, value) += l.tax;
                } else if (l.code == 2) {
                    // CST at a stored rate of 0 is kept apart from the rest; a missing rate goes
                    // with the rated part.
                    if (!l.noRate && l.rate == 0)
                        b.cst0Basic += l.taxable;
                    else
                        b.cstRateBasic += l.taxable;
                    figure(f, ColCSTVal) += l.tax;
                }
                // insCol is part of the line total and is also gathered in colIns, because it is
                // shown under additions as well and must be taken out of the net once.
                lineTotal += l.taxable + l.tax + insCol;
                colIns += insCol;
                lastCode = l.code;
            }
            // This is the plain mean over the bill's lines, not weighted by value: rates 10, 10
            // and 0 give 6.67. The reader passes only bills that have lines, so the divisor is not
            // 0.
            figure(f, ColExciseDPer) = exciseRates / static_cast<double>(lines.size());
            // A purchase with line total 1000, discount 50, other additions 20 and footer VAT at
            // 4% with tax 38.80 gets basic 970 and value 38.80 under VAT 4%; a sale with the same
            // figures gets basic 950.
            if (lastCode == 0) {
                // The tax stands in the footer: one figure takes the bill's taxable value, one its tax.
                const double basic = lineTotal - h.disc + (purchase && h.taxType == 1 ? h.addOther : 0);
                if (h.taxType == 1) {
                    const auto [basicColumn, valueColumn] = taxSummaryVatColumns(h.taxRate, false);
                    figure(f, basicColumn) = basic;
                    if (valueColumn >= 0)
                        figure(f, valueColumn) = h.taxValue;
                } else if (h.taxType == 2) {
                    // CST at any rate but 0 shows its basic and tax; at 0 its basic alone.
                    if (h.taxRate == 0) {
                        b.cst0Basic = basic;
                    } else {
                        b.cstRateBasic = basic;
                        figure(f, ColCSTVal) = h.taxValue;
                    }
                }
            }
            figure(f, ColCSTBas) = b.cstRateBasic + b.cst0Basic;
            figure(f, ColAddAmt) = h.addOther + additions + colIns;
            figure(f, ColLessAmt) = h.lessOther + h.disc + h.disc2;
            figure(f, ColRoundAmt) = h.roundUp;
            // Needs the Add and Less columns filled first. One line with taxable 1000, tax 40 and
            // insVal 10 gives line total 1050 and colIns 10; with other additions of 5 and nothing
            // else in the footer, Add is 15 and the net is 1050 + 15 - 10 = 1055.
            figure(f, ColNetAmt) =
                lineTotal + figure(f, ColAddAmt) + h.roundUp - figure(f, ColLessAmt) + h.taxValue - colIns;
            s.lineCount += static_cast<int>(lines.size());
            bills.add(h, std::move(b));
        });
    // The rows and the totals go by date and document, as the window lists them.
    s.bills = bills.take(masters);
    for (const Bill& b : std::as_const(s.bills)) {
        for (int c = kFirstFigure; c < kColumnCount; ++c) {
            // A percentage cannot be summed, so the total keeps that of the bill listed last.
            if (c == ColServicePer)
                figure(s.totals, c) = figure(b.figures, c);
            else
                figure(s.totals, c) += figure(b.figures, c);
        }
    }
    // The totals row shows the mean of the bills' excise percentages (over one bill when none).
    figure(s.totals, ColExciseDPer) /= static_cast<double>(std::max<qsizetype>(1, s.bills.size()));
    return s;
}

QString cellText(const Bill& bill, int column)
{
    // Text columns are named one by one and whatever is left is read as a figure, so a new text
    // column needs its own case.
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
    // Names and values are matched by position: nine fixed columns, the figures in table order,
    // then the two CST parts, which have no entry in the table. The row loop below must write in
    // this same sequence.
    QStringList names{QStringLiteral("RunId"),   QStringLiteral("RowNo"), QStringLiteral("SpId"),
                      QStringLiteral("DocDate"), QStringLiteral("DocNo"), QStringLiteral("BillNo"),
                      QStringLiteral("Party"),   QStringLiteral("LSTNo"), QStringLiteral("CSTNo")};
    for (int c = kFirstFigure; c < kColumnCount; ++c)
        names << QString::fromLatin1(kTaxSummaryColumns.at(static_cast<std::size_t>(c)).flag);
    names << QStringLiteral("CstRateBas") << QStringLiteral("Cst0Bas");
    db::Transaction tx(work);
    // Only this run's rows are replaced, so writing again under the same run does not double them
    // and other runs keep theirs.
    db::exec(work, QStringLiteral("DELETE FROM TempTax WHERE RunId = ?"), {runId});
    {
        db::RowWriter out(work, db::insertStatement(QStringLiteral("TempTax"), names));
        qint64 rowNo = 0;
        for (const Bill& b : summary.bills) {
            out << runId << ++rowNo << b.spId << b.date.toString(Qt::ISODate) << b.docNo << b.billNo
                << b.party << b.lstNo << b.cstNo;
            // Writes the whole figure array, whose length has to equal the number of figure names
            // added above.
            for (const double v : b.figures)
                out << v;
            out << b.cstRateBasic << b.cst0Basic;
            out.next();
        }
    }
    tx.commit();
}

} // namespace TaxSummary
