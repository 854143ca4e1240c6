#include "StockHeldRows.h"

namespace StockHeldRows {

QStringList columns(const Shape& shape)
{
    QStringList out{shape.key};
    for (const QString& c : QString(shape.columns).split(QStringLiteral(", ")))
        out << c;
    return out;
}

} // namespace StockHeldRows
