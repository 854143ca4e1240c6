#include "TableRows.h"

namespace Printing {

TableRows TableRows::fromVariants(const QStringList& columns, const QList<QVariantList>& rows)
{
    TableRows out;
    out.columns = columns;
    out.size = static_cast<int>(rows.size());
    out.cell = [rows](int row, int column) { return Value::fromVariant(rows.at(row).value(column)); };
    return out;
}

RowStore TableRows::read() const
{
    RowStore out(static_cast<int>(columns.size()));
    for (int r = 0; cell && r < size; ++r) {
        const std::span<Value> row = out.appendRow();
        for (size_t c = 0; c < row.size(); ++c)
            row[c] = cell(r, static_cast<int>(c));
    }
    return out;
}

} // namespace Printing
