// Rows a caller hands over for a table of a template, read in place by the engine.
#include "TableRows.h"

namespace Printing {

TableRows TableRows::fromVariants(const QStringList& columns, const QList<QVariantList>& rows)
{
    TableRows out;
    out.columns = columns;
    out.size = static_cast<int>(rows.size());
    out.put = [rows, width = columns.size()](int row, ValueCell& into) {
        const QVariantList& r = rows.at(row);
        for (qsizetype c = 0; c < width; ++c)
            into << r.value(c);
    };
    return out;
}

RowStore TableRows::read(std::shared_ptr<TextPool> texts) const
{
    RowStore out(static_cast<int>(columns.size()), std::move(texts));
    for (int r = 0; put && r < size; ++r) {
        ValueCell row(out.appendRow());
        put(r, row);
    }
    return out;
}

} // namespace Printing
