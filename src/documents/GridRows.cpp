#include "GridRows.h"

namespace Documents {

GridRows::GridRows(QList<GridColumn> columns, QObject* parent) : GridModel(std::move(columns), parent) {}

void GridRows::setBlankRowShown(bool shown)
{
    if (shown == m_blankShown)
        return;
    beginResetModel();
    m_blankShown = shown;
    endResetModel();
}

QStringList GridRows::blankLine() const
{
    QStringList line;
    line.reserve(columns().size());
    for (int c = 0; c < columns().size(); ++c)
        line << QString();
    return line;
}

QString GridRows::text(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columns().size())
        return QString();
    // The blank row is numbered too: it is where the next line goes.
    if (columns().at(col).rule == CellRule::Serial)
        return QString::number(row + 1);
    if (row >= lineCount())
        return QString();
    return m_lines.at(row).at(col);
}

void GridRows::enter(int row, int col, const QString& typed)
{
    setText(row, col, CellText::write(columns().at(col), typed));
}

void GridRows::setText(int row, int col, const QString& text)
{
    if (row < 0 || row > lineCount() || col < 0 || col >= columns().size())
        return;
    if (row == lineCount()) {
        if (text.isEmpty() || !m_blankShown)
            return; // nothing typed into the blank row keeps it blank
        appendLine();
    }
    m_lines[row][col] = text;
    Q_EMIT dataChanged(index(row, col), index(row, col));
}

int GridRows::appendLine(const QStringList& cells, qint64 storedKey)
{
    const int row = lineCount();
    // The new line takes the place of the blank row, and a new blank row follows it.
    const int inserted = m_blankShown ? row + 1 : row;
    beginInsertRows({}, inserted, inserted);
    QStringList line = blankLine();
    for (int c = 0; c < cells.size() && c < line.size(); ++c)
        line[c] = cells.at(c);
    // Cells past the last column ride along with the line unseen (what a line read from the file
    // keeps of its stored row for its re-save); lines() hands them back.
    for (qsizetype c = line.size(); c < cells.size(); ++c)
        line << cells.at(c);
    m_lines << line;
    m_keys << storedKey;
    endInsertRows();
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    return row;
}

void GridRows::removeLine(int row)
{
    if (row < 0 || row >= lineCount())
        return;
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    m_keys.removeAt(row);
    endRemoveRows();
    renumber(row);
}

void GridRows::clearLines()
{
    beginResetModel();
    m_lines.clear();
    m_keys.clear();
    endResetModel();
    Q_EMIT linesCleared();
}

void GridRows::renumber(int fromRow)
{
    for (int c = 0; c < columns().size(); ++c) {
        if (columns().at(c).rule == CellRule::Serial && fromRow < rowCount())
            Q_EMIT dataChanged(index(fromRow, c), index(rowCount() - 1, c));
    }
}

int GridRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : lineCount() + (m_blankShown ? 1 : 0);
}

bool GridRows::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags GridRows::flags(const QModelIndex& index) const
{
    return cellFlags(index, m_blankEditable || !isBlankRow(index.row()));
}

} // namespace Documents
