/*
 * Serves column settings to Qt views as header data, alignment and flags, and leaves the cells'
 * text and the row count to subclasses. The constructor fixes the order of the columns; after that
 * the setters change one entry in place and emit the signal that makes attached views read it
 * again. Cells and captions share one alignment lookup, so they line up.
 */
#include "GridModel.h"

namespace Documents {

GridModel::GridModel(QList<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
    // The position in the list overrides whatever number a column came with, so that number and
    // list index agree and the setters can index by it.
    for (int c = 0; c < m_columns.size(); ++c)
        m_columns[c].number = c;
}

void GridModel::setCaption(int number, const QString& caption)
{
    m_columns[number].caption = caption;
    Q_EMIT headerDataChanged(Qt::Horizontal, number, number);
}

void GridModel::setWidth(int number, int width)
{
    m_columns[number].width = width;
    Q_EMIT headerDataChanged(Qt::Horizontal, number, number);
}

void GridModel::setEditable(int number, bool editable)
{
    m_columns[number].editable = editable;
    // Without rows there is no valid first or last index to name in the signal.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, number), index(rowCount() - 1, number));
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column());
    return {};
}

QVariant GridModel::alignment(int col) const
{
    if (col >= 0 && col < m_columns.size() && m_columns.at(col).rightAligned)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::cellFlags(const QModelIndex& index, bool typed) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (typed && m_columns.at(index.column()).editable)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_columns.at(section).caption;
    if (role == Qt::TextAlignmentRole)
        return alignment(section);
    return {};
}

} // namespace Documents
