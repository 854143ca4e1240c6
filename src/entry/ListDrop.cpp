#include "ListDrop.h"

#include "TypeAhead.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace Entry {

namespace {

class ListDropFilter : public QObject
{
public:
    ListDropFilter(QComboBox* box, QCompleter* completer);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void dropLater();
    QModelIndex matching() const;
    void highlightCurrent();
    void takeHighlighted();
    void take();

    QComboBox* m_box;
    QCompleter* m_completer;
    const QObject* m_watchedBox;
    const QObject* m_watchedPopup;
};

ListDropFilter::ListDropFilter(QComboBox* box, QCompleter* completer)
    : QObject(box), m_box(box), m_completer(completer), m_watchedBox(box), m_watchedPopup(completer->popup())
{
    // The box holds the keyboard itself and hands its line edit the focus events directly.
    box->installEventFilter(this);
    // The completer watches its popup itself; a filter installed after it sees a key first.
    completer->popup()->installEventFilter(this);
    // A save key or a button's letter takes from the open list what Enter takes.
    TypeAhead::takeOnLeave(completer->popup(), [this] { take(); });
    // The completer makes the first name that begins with the typing current once the box has
    // taken the key; it is shown selected after that.
    connect(box->lineEdit(), &QLineEdit::textEdited, this,
            [this] { QTimer::singleShot(0, this, [this] { highlightCurrent(); }); });
}

bool ListDropFilter::eventFilter(QObject* obj, QEvent* ev)
{
    // Compared as the objects the filter was installed on: a box or list being destroyed still
    // sends events, and converting m_box or the popup would read them as what they no longer are.
    if (obj == m_watchedBox && ev->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(ev)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            dropLater();
        return false;
    }
    if (obj == m_watchedPopup && ev->type() == QEvent::KeyPress) {
        const auto* ke = static_cast<QKeyEvent*>(ev);
        if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
            !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            takeHighlighted();
            return true;
        }
    }
    return false;
}

// Shown once the focus change is complete; the operator may have moved on meanwhile.
void ListDropFilter::dropLater()
{
    QTimer::singleShot(0, this, [this] {
        if (!m_box->hasFocus() || !m_box->isEnabled() || m_box->count() == 0 ||
            m_completer->popup()->isVisible())
            return;
        m_completer->setCompletionPrefix(m_box->lineEdit()->text());
        m_completer->complete();
        highlightCurrent();
    });
}

// The completer's current name when it begins with what is typed (a name moved to with the
// arrows is in the box whole); none while nothing is typed.
QModelIndex ListDropFilter::matching() const
{
    const QString typed = m_box->lineEdit()->text();
    const QModelIndex current = m_completer->popup()->currentIndex();
    if (typed.isEmpty() || !current.isValid() ||
        !current.data(Qt::DisplayRole).toString().startsWith(typed, Qt::CaseInsensitive))
        return {};
    return current;
}

// Selected quietly: the completer would otherwise write the name over the typing.
void ListDropFilter::highlightCurrent()
{
    QAbstractItemView* popup = m_completer->popup();
    if (!popup->isVisible())
        return;
    const QSignalBlocker quiet(popup->selectionModel());
    const QModelIndex name = matching();
    if (name.isValid())
        popup->selectionModel()->select(name, QItemSelectionModel::ClearAndSelect);
    else
        popup->selectionModel()->clearSelection();
    popup->viewport()->update();
}

// The highlighted name (if any) into the box, the list closed, then Enter as the box takes it.
void ListDropFilter::takeHighlighted()
{
    take();
    // The box holds the keyboard: Enter goes to it as the operator's key would.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(m_box, &enter);
}

// The highlighted name (if any) into the box and the list closed.
void ListDropFilter::take()
{
    QAbstractItemView* popup = m_completer->popup();
    const QModelIndex current = matching();
    const QString name = current.isValid() ? current.data(Qt::DisplayRole).toString() : QString();
    popup->hide();
    if (current.isValid()) {
        const int row = m_box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row >= 0)
            m_box->setCurrentIndex(row);
        else
            m_box->setEditText(name);
    }
}

// A list box the operator picks from (no typing of its own): reached by Enter or Tab its own
// list drops; the keys move in it as usual; Enter takes the highlighted entry and goes on as
// Enter in the box does; Escape closes it and keeps the entry the box had.
class ListPickFilter : public QObject
{
public:
    // The list is made first and kept: asking the box for it from the filter while the box makes
    // it would make it again.
    explicit ListPickFilter(QComboBox* box)
        : QObject(box), m_box(box), m_view(box->view()), m_watchedBox(box), m_watchedView(m_view)
    {
        box->installEventFilter(this);
        m_view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj == m_watchedBox && ev->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(ev)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                QTimer::singleShot(0, this, [this] {
                    if (m_box->hasFocus() && m_box->isEnabled() && m_box->count() > 0 && !m_view->isVisible())
                        m_box->showPopup();
                });
            return false;
        }
        if (obj == m_watchedView && ev->type() == QEvent::KeyPress) {
            const auto* ke = static_cast<QKeyEvent*>(ev);
            if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
                !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                const QModelIndex current = m_view->currentIndex();
                if (current.isValid())
                    m_box->setCurrentIndex(current.row());
                m_box->hidePopup();
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(m_box, &enter);
                return true;
            }
        }
        return false;
    }

private:
    QComboBox* m_box;
    QAbstractItemView* m_view;
    const QObject* m_watchedBox; // as ListDropFilter: compared without converting the widgets
    const QObject* m_watchedView;
};

} // namespace

void dropListOnEnter(QComboBox* box)
{
    if (!box->isEditable()) {
        new ListPickFilter(box);
        return;
    }
    auto* completer = new QCompleter(box->model(), box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    box->setCompleter(completer);
    new ListDropFilter(box, completer);
}

} // namespace Entry
