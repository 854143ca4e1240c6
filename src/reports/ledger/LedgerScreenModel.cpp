/*
 * Answers a view's questions about a ledger list by passing each one to the shared lines object,
 * so no cell text is kept here. The constructor asks the alignment rule once per column and stores
 * the answers beside the captions; data and headerData then only look them up. The lines are fixed
 * at construction and no change is ever signalled, so their number must stay the same while a view
 * shows them.
 */
#include "LedgerScreenModel.h"

#include <QBrush>

LedgerScreenModel::LedgerScreenModel(std::shared_ptr<const LedgerScreenLines> lines,
                                     const QStringList& headers, const std::function<bool(int)>& rightAligned,
                                     QObject* parent)
    : QAbstractTableModel(parent), m_lines(std::move(lines)), m_headers(headers)
{
    // One entry per caption, so a column checked against m_headers is also a valid place in
    // m_right.
    for (int c = 0; c < m_headers.size(); ++c)
        m_right << rightAligned(c);
    m_bold.setBold(true);
}

int LedgerScreenModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks this for cells too; answering 0 under a valid parent keeps the table flat.
    return parent.isValid() ? 0 : m_lines->count();
}

int LedgerScreenModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant LedgerScreenModel::data(const QModelIndex& index, int role) const
{
    // The lines are asked with plain numbers, so a place outside the table is stopped here.
    if (!index.isValid() || index.row() >= m_lines->count() || index.column() >= m_headers.size())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return m_lines->text(row, column);
    case Qt::TextAlignmentRole:
        return m_right[column] ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::FontRole:
        return m_lines->bold(row, column) ? QVariant(m_bold) : QVariant();
    case Qt::ForegroundRole:
        return m_lines->red(row, column) ? QVariant(QBrush(Qt::red)) : QVariant();
    default:
        return {};
    }
}

QVariant LedgerScreenModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_headers[section];
    if (role == Qt::TextAlignmentRole && m_right[section])
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags LedgerScreenModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}
