// The pages of a laid-out report read back: their texts in reading order, and where a text is.
#include "ReportLayout.h"

#include <algorithm>

namespace Printing {

QStringList ReportPage::texts() const
{
    QList<const DrawItem*> sorted;
    for (const DrawItem& i : items)
        if (i.kind == DrawItem::Kind::Text && !i.text.isEmpty())
            sorted << &i;
    std::stable_sort(sorted.begin(), sorted.end(), [](const DrawItem* a, const DrawItem* b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 0.01)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const DrawItem* i : sorted)
        out << i->text;
    return out;
}

ReportMatch findInReport(const ReportDocument& doc, const QString& text, int from)
{
    ReportMatch match;
    const QString wanted = text.trimmed();
    const int pages = static_cast<int>(doc.pages.size());
    if (wanted.isEmpty() || pages == 0)
        return match;
    for (int n = 0; n < pages; ++n) {
        const int p = (std::max(0, from) + n) % pages;
        const QList<DrawItem>& items = doc.pages.at(p).items;
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).kind == DrawItem::Kind::Text &&
                items.at(i).text.contains(wanted, Qt::CaseInsensitive))
                match.items << i;
        if (!match.items.isEmpty()) {
            match.page = p;
            return match;
        }
    }
    return match;
}

} // namespace Printing
