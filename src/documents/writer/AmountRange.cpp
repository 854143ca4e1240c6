#include "AmountRange.h"

#include "GridColumn.h"

#include <cmath>

namespace AmountRange {

bool inRange(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kMax;
}

Documents::Refusal refusal(const QList<Figure>& figures)
{
    for (const Figure& f : figures) {
        if (inRange(f.value))
            continue;
        // A figure that is not a number has no size to tell: it is named as what it is.
        const QString text =
            std::isnan(f.value)
                ? QStringLiteral("A figure of %1 is not a number. Please correct it; nothing was saved.")
                      .arg(f.where)
                : QStringLiteral(
                      "A figure of %1 (%2) is outside what this program can keep: amounts, rates and "
                      "quantities may be at most 999999999999.99. Please correct it; nothing was saved.")
                      .arg(f.where, std::isfinite(f.value) ? QString::number(f.value, 'g', 15)
                                                           : QStringLiteral("too large"));
        return Documents::Refusal::with(Documents::Refusal::Icon::Warning, text,
                                        QStringLiteral("Validation message"));
    }
    return {};
}

QList<Figure> lineFigures(const QList<QStringList>& lines, const QList<int>& columns)
{
    QList<Figure> out;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList& l = lines[i];
        const QString serial = l.value(0).trimmed().isEmpty() ? QString::number(i + 1) : l.value(0).trimmed();
        for (int c : columns) {
            // The cell's leading number, as the save reads it.
            out << Figure{QStringLiteral("line %1").arg(serial),
                          Documents::CellText::leadingNumber(l.value(c))};
        }
    }
    return out;
}

} // namespace AmountRange
