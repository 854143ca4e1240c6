#include "GridDelegateKeys.h"

#include "GridDelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTimer>

namespace Documents {

namespace {

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isTabKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// The keys a locked grid still takes: Enter moves on, Tab and Backtab leave, Escape closes.
bool lockedGridTakes(int key)
{
    return isEnterKey(key) || isTabKey(key) || key == Qt::Key_Escape;
}

// What the key that opens a figure box starts it with: a digit, a sign or a separator stays.
QString figureStart(const QString& typed)
{
    const QChar c = typed.at(0);
    return c.isDigit() || QStringLiteral("+,-./").contains(c) ? QString(c) : QString();
}

} // namespace

GridDelegateKeys::GridDelegateKeys(QTableView* view, GridDelegate* delegate)
    : QObject(view), m_view(view), m_watched(view), m_delegate(delegate)
{
}

bool GridDelegateKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as the object it was installed on: the grid's events while it is being destroyed
    // (its focus given up in QWidget's destructor) come from an object that is no longer a view,
    // and calling m_view would read it as one. qobject_cast asks the object what it is now.
    if (watched != m_watched || !qobject_cast<QAbstractItemView*>(watched))
        return false;
    // The current cell's colour follows the grid's focus.
    if (m_delegate->m_entryKeys && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_view->viewport()->update();
    // The current cell is always in sight: also when it was chosen while the grid was hidden,
    // and when the grid is given the focus or a new size.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::Show ||
        event->type() == QEvent::Resize) {
        QPointer<QAbstractItemView> view(m_view);
        QTimer::singleShot(0, m_view, [view] {
            if (view && view->currentIndex().isValid())
                view->scrollTo(view->currentIndex());
        });
    }
    if (event->type() == QEvent::FocusIn)
        startOnEntryCell(static_cast<QFocusEvent*>(event)->reason());
    if (event->type() == QEvent::FocusOut && m_delegate->m_rowCheckOnLeave)
        m_delegate->focusLeaving(m_view, static_cast<QFocusEvent*>(event)->reason());
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (key->text() == QLatin1String("'"))
        return true;
    const bool entryKeys = m_delegate->m_entryKeys;
    if (m_delegate->m_locked && !lockedGridTakes(key->key()))
        return true;
    // Tab in a locked grid leaves it rather than walking its cells.
    if (m_delegate->m_locked && isTabKey(key->key())) {
        leave(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (entryKeys && (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Insert))
        return true;
    const QModelIndex at = m_view->currentIndex();
    if (entryKeys && (key->key() == Qt::Key_F3 || key->key() == Qt::Key_F5)) {
        if (at.isValid())
            Q_EMIT m_delegate->functionKey(at.row(), at.column(), key->key());
        return true;
    }
    if (entryKeys && isEnterKey(key->key())) {
        enter();
        return true;
    }
    const bool blank = key->key() == Qt::Key_Space;
    const bool eraseLeft = key->key() == Qt::Key_Backspace;
    const GridColumn* column = m_delegate->columnOf(at.column());
    const bool figureKey = column && column->figureKeys && !blank && !eraseLeft && !key->text().isEmpty() &&
                           key->text().at(0).isPrint();
    if (!blank && !eraseLeft && !figureKey)
        return false;
    if (!at.isValid() || !(at.flags() & Qt::ItemIsEditable))
        return true;
    const QString text = at.data(Qt::EditRole).toString();
    if (figureKey)
        openWith(figureStart(key->text()), false);
    else if (eraseLeft && !text.isEmpty())
        openWith(text.chopped(1), false);
    else if (blank)
        openWith(text, true);
    return true;
}

void GridDelegateKeys::enter()
{
    const QModelIndex at = m_view->currentIndex();
    if (!at.isValid())
        return;
    if (!m_delegate->m_endsEntry || !m_delegate->m_endsEntry(at.row(), at.column())) {
        Q_EMIT m_delegate->passed(at.row(), at.column());
        return;
    }
    if (!m_delegate->m_locked)
        Q_EMIT m_delegate->endingEntry(at.row(), at.column());
    leave(true);
}

void GridDelegateKeys::leave(bool forward)
{
    // The next (or previous) control in tab order outside the grid (its scroll bars are its own).
    const auto step = [forward](QWidget* w) {
        return forward ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    QWidget* next = step(m_view);
    while (next && next != m_view &&
           (m_view->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) ||
            !next->isVisibleTo(m_view->window()) || !next->isEnabled()))
        next = step(next);
    if (next && next != m_view)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void GridDelegateKeys::openWith(const QString& text, bool selected)
{
    const QModelIndex index = m_view->currentIndex();
    m_view->edit(index);
    QLineEdit* box = qobject_cast<QLineEdit*>(m_view->indexWidget(index));
    if (auto* combo = qobject_cast<QComboBox*>(m_view->indexWidget(index)))
        box = combo->lineEdit();
    if (!box)
        return;
    if (selected) {
        box->selectAll();
        return;
    }
    box->setText(text);
    box->end(false);
}

void GridDelegateKeys::startOnEntryCell(Qt::FocusReason reason)
{
    QAbstractItemModel* model = m_view->model();
    if (reason == Qt::MouseFocusReason || !model || model->rowCount() == 0)
        return;
    const QModelIndex at = m_view->currentIndex();
    const auto takesEntry = [this](int col) {
        const GridColumn* column = m_delegate->columnOf(col);
        return column && column->editable && !column->hidden() && !m_view->isColumnHidden(col);
    };
    if (at.isValid() && takesEntry(at.column()))
        return;
    for (int col = 0; col < model->columnCount(); ++col) {
        if (takesEntry(col)) {
            m_view->setCurrentIndex(model->index(at.isValid() ? at.row() : 0, col));
            return;
        }
    }
}

} // namespace Documents
