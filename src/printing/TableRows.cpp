#include "TableRows.h"

namespace Printing {

TableRows TableRows::fromVariants(const QStringList& columns, const QList<QVariantList>& rows)
{
    TableRows out;
    out.columns = columns;
    out.fill = [rows](RowStore& into) {
        into.reserve(static_cast<size_t>(into.size() + rows.size()));
        for (const QVariantList& r : rows) {
            const std::span<Value> row = into.appendRow();
            for (size_t c = 0; c < row.size(); ++c)
                row[c] = Value::fromVariant(r.value(static_cast<qsizetype>(c)));
        }
    };
    return out;
}

RowStore TableRows::read() const
{
    RowStore out(static_cast<int>(columns.size()));
    if (fill)
        fill(out);
    return out;
}

} // namespace Printing
