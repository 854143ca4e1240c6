/*
 * Serves a grid of listed lines whose texts come from callbacks: relist sets the row count, text
 * answers the view's requests and setData hands a typed cell on. The model holds no line itself,
 * so the caller's lines must be ready before relist announces them.
 */
#include "ListedRows.h"

namespace Documents {

ListedRows::ListedRows(QList<GridColumn> columns, Text text, Take take, QObject* parent)
    : GridModel(std::move(columns), parent), m_text(std::move(text)), m_take(std::move(take))
{
}

void ListedRows::relist(int count)
{
    beginResetModel();
    m_count = count;
    endResetModel();
}

QString ListedRows::text(int row, int col) const
{
    if (row < 0 || row >= m_count || col < 0 || col >= columns().size())
        return QString();
    // Answered before the text rule, which is therefore not asked for serial cells; row 0 shows 1.
    if (columns().at(col).rule == CellRule::Serial)
        return QString::number(row + 1);
    return m_text(row, col);
}

int ListedRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

bool ListedRows::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_count)
        return false;
    m_take(index.row(), index.column(), value.toString());
    // Sent after the take, so that a view reading the cell again finds the new figure.
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags ListedRows::flags(const QModelIndex& index) const
{
    return cellFlags(index, true);
}

} // namespace Documents
