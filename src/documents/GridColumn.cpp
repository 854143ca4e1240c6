/*
 * Makes grid columns and applies their rules to typed text. write turns an entry into cell text by
 * the column's CellRule, and rangeProblem judges the same leading number against the column's
 * limits. Neither calls the other, so write does not refuse a figure outside the range.
 */
#include "GridColumn.h"

#include "LeadingNumber.h"
#include "Rounding.h"

#include <cmath>

namespace Documents {

GridColumn column(const char* caption, int width, EditorKind editor, CellRule rule)
{
    GridColumn c;
    c.caption = QString::fromLatin1(caption);
    c.width = width;
    c.editor = editor;
    c.editable = editor != EditorKind::None;
    c.rule = rule;
    return c;
}

} // namespace Documents

namespace Documents::CellText {

QString write(const GridColumn& column, const QString& typed)
{
    // Tested before the number is read, since blank text would otherwise count as 0 and fill a
    // Fixed cell with "0.00".
    if (column.isNumeric() && typed.trimmed().isEmpty())
        return QString();
    const double value = NumberText::leadingNumber(typed);
    switch (column.rule) {
    case CellRule::Plain:
        return QString(typed).remove(u'\'');
    case CellRule::Fixed:
        return QString::number(Rounding::halfAwayFromZero(value, column.decimals), 'f', column.decimals);
    case CellRule::Trimmed: {
        // 'f' with the column's places, then the zeros a person would not write: 5.50 -> 5.5.
        QString text = QString::number(Rounding::halfAwayFromZero(value, column.decimals), 'f',
                                       qMax(0, column.decimals));
        // Without a decimal point the zeros belong to the number: "100" must not shrink to "1".
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
        // With two places, -0.001 may round to "-0.00" and be trimmed to "-0".
        return text == QLatin1String("-0") ? QStringLiteral("0") : text;
    }
    case CellRule::Whole:
        return QString::number(static_cast<qint64>(std::trunc(value)));
    case CellRule::Serial:
        return QString();
    }
    return typed;
}

QString rangeProblem(const GridColumn& column, const QString& typed)
{
    if (column.editor != EditorKind::Amount && column.editor != EditorKind::Number)
        return QString();
    // Blank passes, as write leaves a numeric cell blank for it.
    if (typed.trimmed().isEmpty())
        return QString();
    const double value = NumberText::leadingNumber(typed);
    // NaN fails both comparisons, so it needs the test for a finite value; the limits themselves
    // are accepted.
    if (!std::isfinite(value) || value < column.minimum || value > column.maximum) {
        return QStringLiteral("The value must lie between ") + QString::number(column.minimum, 'f', 0) +
               QStringLiteral(" and ") + QString::number(column.maximum, 'f', 0) + QStringLiteral(".");
    }
    return QString();
}

} // namespace Documents::CellText
