#include "PurchaseExtraGrid.h"

#include "JZFGLib01.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace PurchaseExtraGrid {
namespace {

// The next field's value, or out of the grid after the last one.
void purchaseExtraGridNext(QTableWidget* grid)
{
    const int row = grid->currentRow();
    if (row + 1 < grid->rowCount())
        grid->setCurrentCell(row + 1, 1);
    else if (QWidget* next = grid->nextInFocusChain())
        next->setFocus(Qt::TabFocusReason);
}

// Enter on the grid itself (no editor open) moves on, as Enter in the editor does.
class PurchaseExtraGridKeys : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // From an open editor the delegate stores the value and the move follows its close.
                auto* grid = static_cast<QTableWidget*>(watched);
                if (QApplication::focusWidget() == grid)
                    purchaseExtraGridNext(grid);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QTableWidget* make(QWidget* parent)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QStringLiteral("fgExt"));
    grid->verticalHeader()->hide();
    // The name and the value fit; the columns beyond them are 0 wide.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->installEventFilter(new PurchaseExtraGridKeys(grid));
    // Enter in the editor stores the value (the delegate's submit) and moves to the next field.
    QObject::connect(
        grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, grid,
        [grid](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
            if (hint == QAbstractItemDelegate::SubmitModelCache)
                purchaseExtraGridNext(grid);
        },
        Qt::QueuedConnection); // once the view has taken the editor away
    // The value column is the one typed into.
    QObject::connect(grid, &QTableWidget::currentCellChanged, grid, [grid](int row, int col, int, int) {
        if (row >= 0 && col != 1)
            grid->setCurrentCell(row, 1);
    });
    setTyping(grid, false);
    return grid;
}

void setTyping(QTableWidget* grid, bool typing)
{
    grid->setEditTriggers(typing ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                       QAbstractItemView::EditKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
}

QList<ExtraFieldValues::Value> values(const QTableWidget* grid)
{
    QList<ExtraFieldValues::Value> out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* id = grid->item(r, 2);
        const QTableWidgetItem* value = grid->item(r, 1);
        if (id)
            out.append({id->text().toLongLong(), value ? value->text() : QString()});
    }
    return out;
}

void show(QTableWidget* grid, const QList<ExtraFieldValues::Value>& stored)
{
    JZFGLib01::ClearExtraFieldValues(grid);
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* id = grid->item(r, 2);
        for (const ExtraFieldValues::Value& v : stored) {
            if (id && v.fieldId == id->text().toLongLong())
                grid->item(r, 1)->setText(v.value);
        }
    }
}

} // namespace PurchaseExtraGrid
