#include "TableRows.h"

namespace Printing {

TableRows TableRows::fromVariants(const QStringList& columns, const QList<QVariantList>& rows)
{
    TableRows out;
    out.columns = columns;
    out.fill = [width = columns.size(), rows](Rows& into) {
        into.reserve(into.size() + static_cast<size_t>(rows.size()));
        for (const QVariantList& r : rows) {
            std::vector<Value> row;
            row.reserve(static_cast<size_t>(width));
            for (qsizetype c = 0; c < width; ++c)
                row.push_back(Value::fromVariant(r.value(c)));
            into.push_back(std::move(row));
        }
    };
    return out;
}

TableRows::Rows TableRows::read() const
{
    Rows out;
    if (fill)
        fill(out);
    return out;
}

} // namespace Printing
