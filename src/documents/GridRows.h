// The rows of an item grid, without a widget: each cell holds the text its column's rule wrote
// (what the grid shows and what the figures are read back from, by their leading number), the
// model always ends with one blank row for the next line, and the serial column is renumbered
// whenever rows come or go. A QTableView shows it; the calculation steps and the tests drive it
// directly.
#pragma once

#include "GridModel.h"
#include "LeadingNumber.h"

#include <QList>
#include <QStringList>

namespace Documents {

class GridRows : public GridModel
{
    Q_OBJECT
public:
    // The columns in the order of their fixed numbers (0, 1, 2, ...).
    explicit GridRows(QList<GridColumn> columns, QObject* parent = nullptr);

    // A grid of fixed lines (the items a window lists for a choice) shows no blank row.
    void setBlankRowShown(bool shown);

    // Whether the blank last row takes entries (a grid of fixed lines shows it but keeps it empty).
    void setBlankRowEditable(bool editable) { m_blankEditable = editable; }

    // Rows with data; the blank last row is not one of them.
    int lineCount() const { return int(m_lines.size()); }
    bool isBlankRow(int row) const { return m_blankShown && row == lineCount(); }

    QString text(int row, int col) const;
    double number(int row, int col) const { return NumberText::leadingNumber(text(row, col)); }
    // Writes what was typed through the column's rule. Writing into the blank row makes it a line
    // and adds a new blank row after it.
    void enter(int row, int col, const QString& typed);
    // Writes the text as it stands (computed cells, keys, rows read from the file).
    void setText(int row, int col, const QString& text);

    // Appends a line of texts by column number (missing cells stay blank; cells past the last
    // column are carried unseen with the line and come back from lines()); returns its row.
    // storedKey: the key of the stored row the line was read from (0 a line typed), kept with the
    // line wherever it moves, so that its re-save knows which stored row it stands for.
    int appendLine(const QStringList& cells = {}, qint64 storedKey = 0);
    void removeLine(int row);
    // Empties the grid (a new document, another one shown, lines replaced); linesCleared follows.
    void clearLines();
    // The lines as texts by column number, for a document value.
    QList<QStringList> lines() const { return m_lines; }
    // Per line the key of the stored row it was read from; 0 for a line typed.
    QList<qint64> storedKeys() const { return m_keys; }

    int rowCount(const QModelIndex& parent = {}) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void linesCleared();

protected:
    QString cellText(int row, int col) const override { return text(row, col); }

private:
    void renumber(int fromRow);
    QStringList blankLine() const;

    QList<QStringList> m_lines;
    QList<qint64> m_keys; // per line, its stored row's key (0 none)
    bool m_blankEditable = true;
    bool m_blankShown = true;
};

} // namespace Documents
