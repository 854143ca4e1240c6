/*
 * Supplies the editors that grid cells open, and the helpers that write and read cell text. The
 * delegates exchange plain text with the model, so dates and amounts sit in the cells as formatted
 * strings. The amount editor has an extra gate: its key filter runs the check on Enter, marks the
 * box and then commits, and the model write ignores a box without that mark.
 */
#include "BillWiseGrid.h"

#include "LibFun01.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "NumberInput.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace BillWiseGrid {

AmountDelegate::AmountDelegate(AmountCheck check, QObject* parent)
    : QStyledItemDelegate(parent), m_check(std::move(check))
{
}

QWidget* AmountDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtGrid"));
    box->setProperty("Tag", QStringLiteral("NOENTER"));
    box->setAlignment(Qt::AlignRight);
    NumberInput::apply(box, NumberInput::kAmount);
    // The key filter receives the editor but no index, so the row is remembered here for the
    // check.
    m_row = index.row();
    return box;
}

void AmountDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = qobject_cast<QLineEdit*>(editor);
    if (!box)
        return;
    // Only a value that passed the check on Enter is written; leaving the box drops the edit.
    if (!box->property("checked").toBool())
        return;
    model->setData(index, LibFun01::FormatNumber(LibFun01::Val(box->text()), 2), Qt::EditRole);
}

bool AmountDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(object);
    if (box && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Parsed by the same Val as in setModelData, so the amount checked is the one then
            // formatted into the cell. Without a check function every value passes.
            const double value = LibFun01::Val(box->text());
            const QString message = m_check ? m_check(m_row, value) : QString();
            if (!message.isEmpty()) {
                Msg::validation(message);
                box->setFocus();
                // Swallowing the key keeps the editor open with the refused text, ready to be
                // corrected.
                return true;
            }
            // The mark must be set before commitData, because the view answers that signal by
            // calling setModelData at once.
            box->setProperty("checked", true);
            Q_EMIT commitData(box);
            Q_EMIT closeEditor(box, QAbstractItemDelegate::NoHint);
            return true;
        }
        if (key->text() == QStringLiteral("'"))
            return true;
    }
    // Tab and loss of focus still commit through the base class, but they find no mark and change
    // nothing.
    return QStyledItemDelegate::eventFilter(object, event);
}

ListDelegate::ListDelegate(std::function<QStringList()> entries, bool editable, QObject* parent)
    : QStyledItemDelegate(parent), m_entries(std::move(entries)), m_editable(editable)
{
}

QWidget* ListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(m_editable);
    // Fetched each time an editor opens, so a changed list shows without a new delegate.
    combo->addItems(m_entries());
    combo->setProperty("Tag", QStringLiteral("NOENTER"));
    if (m_editable) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->lineEdit()->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), combo));
    }
    return combo;
}

void ListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // MatchFixedString ignores case: a cell holding "abc" selects the entry "ABC", and the commit
    // then writes the entry's spelling. A text not in the list is carried over only when the box
    // is editable.
    const int at = combo->findText(text, Qt::MatchFixedString);
    if (at >= 0)
        combo->setCurrentIndex(at);
    else if (m_editable)
        combo->setEditText(text);
}

void ListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    model->setData(index, combo->currentText().trimmed(), Qt::EditRole);
}

QWidget* TextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* box = new QLineEdit(parent);
    box->setProperty("Tag", QStringLiteral("NOENTER"));
    // The pattern must match the whole text, so one apostrophe makes it invalid; it also accepts
    // an empty text, so a cell can be cleared.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box));
    return box;
}

QWidget* DateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* picker = new QDateEdit(parent);
    picker->setDisplayFormat(format());
    picker->setCalendarPopup(true);
    picker->setProperty("Tag", QStringLiteral("NOENTER"));
    return picker;
}

// Reading and writing must use the same format(), or a stored date would not parse again. An empty
// or unreadable cell opens on today's date.
void DateDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QDate d = QDate::fromString(index.data(Qt::EditRole).toString(), format());
    static_cast<QDateEdit*>(editor)->setDate(d.isValid() ? d : QDate::currentDate());
}

void DateDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QDateEdit*>(editor)->date().toString(format()), Qt::EditRole);
}

// Reuses the cell's item if there is one. The flags are replaced on every call, so a cell stays
// editable only if each call says so; the alignment is touched only when right is true.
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
    // A cell never written reads as empty text, so callers need no check for a missing item.
    return item ? item->text() : QString();
}

} // namespace BillWiseGrid
