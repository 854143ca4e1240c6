/*
 * Turns a finished summary into rows of cells for XlsxWriter. Both builders start with the same
 * six heading rows, then add an empty row and two rows for titles, so that bills begin in row 10,
 * and put the totals last. The standard sheet takes its columns from the stored choice and its
 * amounts straight from the figures; the customised one has fixed first columns and converts the
 * list's texts back to numbers. Rows are only appended, so a row's number follows from the order
 * of the statements.
 */
#include "TaxSummarySheet.h"

#include "Globals.h"
#include "Rounding.h"

namespace TaxSummarySheet {

namespace {

// An amount of a bill or the Total row as the number its text shows (two decimals, halves away
// from zero), without formatting it first: a year's workbook holds over a million cells.
QVariant taxSheetAmount(const TaxSummary::Figures& figures, int column)
{
    // 0.125 becomes 0.13 and -0.125 becomes -0.13.
    return Rounding::halfAwayFromZero(TaxSummary::figure(figures, column), 2);
}

// C1 to C6: the company, its address, city and phones, the title, the period with the filters.
void taxSheetHeading(XlsxWriter::Sheet& s, const Heading& heading)
{
    const Globals& gl = g();
    // Two empty cells before the text put it in column C.
    const auto c = [](const QString& text) { return QVariantList{QVariant(), QVariant(), text}; };
    const QString from = heading.from.toString(QStringLiteral("dd-MM-yyyy"));
    const QString to = heading.to.toString(QStringLiteral("dd-MM-yyyy"));
    // Six rows whatever the company data holds: an empty phone or address still takes its row, and
    // both builders count on that for their titles in row 8.
    s.rows << c(gl.strCompName) << c(gl.strCompAdd1 + u' ' + gl.strCompAdd2)
           << c(gl.strCompCity + u'-' + gl.strCompPin + QStringLiteral(", ") + gl.strCompState +
                QStringLiteral(", ") + gl.strCompAddExt)
           << c(QStringLiteral("Phone: ") + gl.strCompPhone + QStringLiteral(", ") + gl.strCompPhone2)
           << c(QStringLiteral("Tax Summery Report."))
           << c(QStringLiteral("From:") + from + QStringLiteral("  To:") + to +
                QStringLiteral(" Tax Type = ") + heading.taxType.trimmed() + QStringLiteral(" && Tax % = ") +
                heading.taxPercent.trimmed());
}

} // namespace

XlsxWriter::Sheet sheet(const TaxSummary::Summary& summary, const std::optional<TaxSummary::Flags>& flags,
                        int kind, const Heading& heading)
{
    XlsxWriter::Sheet s;
    taxSheetHeading(s, heading);
    if (!flags)
        return s;
    const QList<int> shown = TaxSummary::shownColumns(*flags, kind, TaxSummary::Output::Workbook);
    QVariantList titles;
    QVariantList subs;
    QVariantList total;
    // `i` is the place on the sheet, `col` the summary's column number: the third chosen column
    // goes to C with i = 2, whatever its `col`. amountColumns holds places, so it takes `i`.
    for (int i = 0; i < shown.size(); ++i) {
        const int col = shown.at(i);
        const TaxSummary::ColumnDef& d = TaxSummary::columns().at(static_cast<std::size_t>(col));
        titles << QString::fromLatin1(d.sheetTitle);
        subs << QString::fromLatin1(d.sheetSub);
        if (TaxSummary::isFigure(col)) {
            // Rounded from the unrounded sum, so it can differ from the sum of the cells above:
            // two bills of 0.125 show 0.13 each, their total 0.25.
            total << taxSheetAmount(summary.totals, col);
            s.amountColumns << i;
        } else {
            // A column without a total caption still gets an empty cell, which keeps the later
            // totals under their titles.
            const QString t = QString::fromLatin1(d.sheetTotal);
            total << (t.isEmpty() ? QVariant() : QVariant(t));
        }
    }
    s.rows << QVariantList{} << titles << subs;
    for (const TaxSummary::Bill& b : summary.bills) {
        QVariantList row;
        for (const int col : shown)
            row << (TaxSummary::isFigure(col) ? taxSheetAmount(b.figures, col)
                                              : QVariant(TaxSummary::cellText(b, col)));
        s.rows << row;
    }
    s.rows << total;
    return s;
}

XlsxWriter::Sheet customSheet(const TaxSummaryCustom::Summary& summary, const Heading& heading)
{
    XlsxWriter::Sheet s;
    taxSheetHeading(s, heading);
    // Six fixed cells stand where the list has four columns, so list column 4 lands at place 6
    // (G).
    QVariantList titles{QStringLiteral("Date"),  QStringLiteral("Doc No"), QStringLiteral("Bill No"),
                        QStringLiteral("Party"), QStringLiteral("LST No"), QStringLiteral("CST No")};
    // The list's columns after the party, amounts as the numbers their texts show.
    const QList<TaxSummaryCustom::Column> list = TaxSummaryCustom::listColumns(summary.excise, 0);
    constexpr int listFirst = 4;
    for (int i = listFirst; i < list.size(); ++i) {
        titles << QString::fromLatin1(list.at(i).caption);
        // Tax % is not marked as an amount, so `tail` leaves it as text.
        if (list.at(i).amount && list.at(i).caption != QLatin1String("Tax %"))
            s.amountColumns << static_cast<int>(titles.size() - 1);
    }
    const auto tail = [&list, &s](const QStringList& cells, QVariantList& row) {
        for (int i = listFirst; i < list.size(); ++i) {
            const int column = static_cast<int>(row.size());
            const QString& text = cells.at(i);
            if (text.isEmpty())
                row << QVariant();
            else
                row << (s.amountColumns.contains(column) ? QVariant(text.toDouble()) : QVariant(text));
        }
    };
    s.rows << QVariantList{} << titles << QVariantList{};
    for (const TaxSummaryCustom::Bill& b : summary.bills) {
        QVariantList row{TaxSummaryCustom::cells(b, summary.excise).at(0),
                         b.docNo,
                         b.billNo.isEmpty() ? QVariant() : QVariant(b.billNo),
                         b.party,
                         b.lstNo,
                         b.cstNo};
        tail(TaxSummaryCustom::cells(b, summary.excise), row);
        s.rows << row;
    }
    if (summary.totalRow) {
        QVariantList row{QStringLiteral("Total"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
        tail(TaxSummaryCustom::totalCells(summary), row);
        s.rows << row;
    }
    return s;
}

} // namespace TaxSummarySheet
