// Cell editors of the bill-wise and opening-balance grids: the floating editor of a grid cell is
// an item delegate. An amount cell takes digits, "." and "/" only, and on Enter asks the form's
// check; a refused value shows its message and the editor stays open on it. A list cell edits
// through a combo box of fixed entries or of the form's accounts.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

class QTableWidget;

namespace BillWiseGrid {

// Returns the message for a refused value of the cell at row, or "" to accept it.
using AmountCheck = std::function<QString(int row, double value)>;

class AmountDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    AmountDelegate(AmountCheck check, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    AmountCheck m_check;
    mutable int m_row = -1;
};

// A combo editor over fixed entries (editable: the user may type a name that is then looked up).
class ListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ListDelegate(std::function<QStringList()> entries, bool editable, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<QStringList()> m_entries;
    bool m_editable;
};

// A plain text cell that drops the single quote.
class TextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

// A date cell edited through a date picker; the cell shows "dd-MMM-yyyy".
class DateDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QString format() { return QStringLiteral("dd-MMM-yyyy"); }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// A read-only item with text (right-aligned when numeric).
void setCell(QTableWidget* grid, int row, int col, const QString& text, bool editable = false,
             bool right = false);
QString cell(const QTableWidget* grid, int row, int col);

} // namespace BillWiseGrid
