#include "TaxSummarySheet.h"

#include "Globals.h"

namespace TaxSummarySheet {

namespace {

// A cell of a bill or the Total row: an amount as the number its text shows, a text as it is.
QVariant taxSheetCell(const QString& text, int column)
{
    if (TaxSummary::isFigure(column))
        return text.toDouble();
    return text;
}

} // namespace

XlsxWriter::Sheet sheet(const TaxSummary::Summary& summary, const std::optional<TaxSummary::Flags>& flags,
                        int kind, const Heading& heading)
{
    const Globals& gl = g();
    XlsxWriter::Sheet s;
    const auto c = [](const QString& text) { return QVariantList{QVariant(), QVariant(), text}; };
    const QString from = heading.from.toString(QStringLiteral("dd-MM-yyyy"));
    const QString to = heading.to.toString(QStringLiteral("dd-MM-yyyy"));
    s.rows << c(gl.strCompName) << c(gl.strCompAdd1 + u' ' + gl.strCompAdd2)
           << c(gl.strCompCity + u'-' + gl.strCompPin + QStringLiteral(", ") + gl.strCompState +
                QStringLiteral(", ") + gl.strCompAddExt)
           << c(QStringLiteral("Phone: ") + gl.strCompPhone + QStringLiteral(", ") + gl.strCompPhone2)
           << c(QStringLiteral("Tax Summery Report."))
           << c(QStringLiteral("From:") + from + QStringLiteral("  To:") + to +
                QStringLiteral(" Tax Type = ") + heading.taxType.trimmed() + QStringLiteral(" && Tax % = ") +
                heading.taxPercent.trimmed());
    if (!flags)
        return s;
    const QList<int> shown = TaxSummary::shownColumns(*flags, kind, TaxSummary::Output::Workbook);
    QVariantList titles;
    QVariantList subs;
    QVariantList total;
    for (int i = 0; i < shown.size(); ++i) {
        const int col = shown.at(i);
        const TaxSummary::ColumnDef& d = TaxSummary::columns().at(static_cast<std::size_t>(col));
        titles << QString::fromLatin1(d.sheetTitle);
        subs << QString::fromLatin1(d.sheetSub);
        if (TaxSummary::isFigure(col)) {
            total << taxSheetCell(TaxSummary::totalText(summary, col), col);
            s.amountColumns << i;
        } else {
            const QString t = QString::fromLatin1(d.sheetTotal);
            total << (t.isEmpty() ? QVariant() : QVariant(t));
        }
    }
    s.rows << QVariantList{} << titles << subs;
    for (const TaxSummary::Bill& b : summary.bills) {
        QVariantList row;
        for (const int col : shown)
            row << taxSheetCell(TaxSummary::cellText(b, col), col);
        s.rows << row;
    }
    s.rows << total;
    return s;
}

} // namespace TaxSummarySheet
