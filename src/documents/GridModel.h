// What every grid's table model shares by its columns (GridColumn): their number, captions and
// widths, which columns take typing, and how a column's cells and caption are aligned. GridRows
// holds its cells' texts; ListedRows works a cell's text out only when the view shows it.
#pragma once

#include "GridColumn.h"

#include <QAbstractTableModel>
#include <QList>

namespace Documents {

class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The columns in the order of their fixed numbers (0, 1, 2, ...).
    explicit GridModel(QList<GridColumn> columns, QObject* parent = nullptr);

    const QList<GridColumn>& columns() const { return m_columns; }
    const GridColumn& column(int number) const { return m_columns.at(number); }
    // A window's settings rename or hide a column; its number stays.
    void setCaption(int number, const QString& caption);
    void setWidth(int number, int width);
    // A window locks or opens a column for typing (a choice of its own, not the settings).
    void setEditable(int number, bool editable);

    int columnCount(const QModelIndex& parent = {}) const override;
    // A cell's text (display and edit), its alignment.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    // The text of a cell of the model.
    virtual QString cellText(int row, int col) const = 0;
    // A cell's alignment (Qt::TextAlignmentRole): right for a right-aligned column, else none.
    QVariant alignment(int col) const;
    // A cell's flags: enabled and selectable, and editable when its column takes typing and typed
    // says the row does.
    Qt::ItemFlags cellFlags(const QModelIndex& index, bool typed) const;

private:
    QList<GridColumn> m_columns;
};

} // namespace Documents
