#include "BillWiseGrid.h"

#include <QTableWidget>

namespace BillWiseGrid {

void setCell(QTableWidget* grid, int row, int col, const QString& text, bool editable, bool right)
{
    auto* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    item->setText(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString cell(const QTableWidget* grid, int row, int col)
{
    const auto* item = grid->item(row, col);
    return item ? item->text() : QString();
}

} // namespace BillWiseGrid
