// The pages of a laid-out report read back: their texts in reading order, and where a text is.
#include "ReportLayout.h"

#include <algorithm>

namespace Printing {

// Sorts the indexes of the non-empty text items instead of the strings, because the order depends
// on each item's rectangle. The stable sort keeps texts at the same spot in item order.
QStringList ReportPage::texts() const
{
    QList<qsizetype> sorted;
    for (qsizetype i = 0; i < size(); ++i)
        if (kind(i) == DrawItem::Kind::Text && !text(i).isEmpty())
            sorted << i;
    std::stable_sort(sorted.begin(), sorted.end(), [this](qsizetype a, qsizetype b) {
        const QRectF ra = rect(a), rb = rect(b);
        // Tops no more than 0.01 apart count as one line: 10.000 and 10.004 are read left to
        // right.
        if (qAbs(ra.top() - rb.top()) > 0.01)
            return ra.top() < rb.top();
        return ra.left() < rb.left();
    });
    QStringList out;
    for (const qsizetype i : sorted)
        out << text(i).toString();
    return out;
}

// Searches each page once, starting at `from` and wrapping round: with 3 pages and `from` 3 the
// order is 0, 1, 2. It stops at the first page with a hit and returns all matching item indexes
// there.
ReportMatch findInReport(const ReportDocument& doc, const QString& text, int from)
{
    ReportMatch match;
    const QString wanted = text.trimmed();
    const int pages = static_cast<int>(doc.pages.size());
    if (wanted.isEmpty() || pages == 0)
        return match;
    for (int n = 0; n < pages; ++n) {
        const int p = (std::max(0, from) + n) % pages;
        const ReportPage& page = doc.pages.at(p);
        for (qsizetype i = 0; i < page.size(); ++i)
            if (page.kind(i) == DrawItem::Kind::Text && page.text(i).contains(wanted, Qt::CaseInsensitive))
                match.items << static_cast<int>(i);
        if (!match.items.isEmpty()) {
            match.page = p;
            return match;
        }
    }
    return match;
}

} // namespace Printing
