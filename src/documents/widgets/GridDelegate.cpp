#include "GridDelegate.h"

#include "GridDelegateKeys.h"

#include "GridRows.h"
#include "LibFun01Keys.h"

#include "NumberInput.h"

#include "RefusalBox.h"
#include "TypeAhead.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>

namespace Documents {

namespace {

// The editor's current text, whatever kind it is.
QString gridEditorText(QWidget* editor)
{
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        return box->text();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText().trimmed();
    if (auto* picker = qobject_cast<QDateEdit*>(editor))
        return picker->date().toString(dateFormat());
    return QString();
}

QString gridAllowedPattern(EditorKind kind)
{
    switch (kind) {
    case EditorKind::Amount:
        return QStringLiteral("[0-9./]*");
    case EditorKind::Number:
        return QStringLiteral("[0-9]*");
    default:
        return QStringLiteral("[^']*");
    }
}

// The width a list needs to show its longest entry whole.
int gridListWidth(const QComboBox* combo)
{
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    // Room for the frame, the arrow and the scroll bar of a long list.
    return widest + combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 40;
}

// The key pressed again on the box once the list's own handling of it is over. Keys typed after it
// wait for it: the list has closed and they are the box's, but they belong behind the key.
void gridKeyAgain(QWidget* box, int key, Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWidget> to(box);
    TypeAhead::later(box, box, [to, key, modifiers] {
        if (!to)
            return;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(to, &press);
    });
}

// Enter or Tab in a filtered list before any entry is chosen: the list would only close itself
// and swallow the key, so a name typed in full would need the key twice. The key goes on to the
// box instead: Enter takes the typed text, Tab leaves the cell with it.
class GridListEnterKey : public QObject
{
public:
    GridListEnterKey(QCompleter* filter, QWidget* box) : QObject(filter), m_filter(filter), m_box(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if ((!enter && !tab) || m_filter->popup()->currentIndex().isValid())
            return false;
        m_filter->popup()->hide();
        gridKeyAgain(m_box, enter ? Qt::Key_Return : key->key(), key->modifiers());
        return true;
    }

private:
    QCompleter* m_filter;
    QWidget* m_box;
};

} // namespace

GridDelegate::GridDelegate(QList<GridColumn> columns, QObject* parent)
    : QStyledItemDelegate(parent), m_columns(std::move(columns))
{
    for (int c = 0; c < m_columns.size(); ++c)
        m_columns[c].number = c;
}

void GridDelegate::show(const Refusal& refusal)
{
    // A quiet refusal keeps the editor open without a box.
    if (refusal.text.isEmpty())
        return;
    RefusalBox::show(refusal);
}

const GridColumn* GridDelegate::columnOf(int col) const
{
    return col >= 0 && col < m_columns.size() ? &m_columns.at(col) : nullptr;
}

void GridDelegate::later(QWidget* window, std::function<void()> action) const
{
    // The keys typed before the move has run go where it sends the cursor, not to the cell left.
    TypeAhead::later(window, const_cast<GridDelegate*>(this), std::move(action));
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const
{
    const GridColumn* column = columnOf(index.column());
    // Whether the cell may be edited at all is the model's (its flags); the column says how.
    if (!column || column->editor == EditorKind::None)
        return nullptr;
    if (m_gate) {
        if (const Refusal refusal = m_gate(index.row(), index.column())) {
            show(refusal);
            return nullptr;
        }
    }
    QWidget* editor = nullptr;
    switch (column->editor) {
    case EditorKind::List: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(column->listTyped);
        QAbstractItemModel* shared = column->listModel ? column->listModel() : nullptr;
        if (shared)
            combo->setModel(shared);
        else if (column->entries)
            combo->addItems(column->entries());
        if (column->listTyped) {
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->lineEdit()->setValidator(new QRegularExpressionValidator(
                QRegularExpression(gridAllowedPattern(EditorKind::Text)), combo));
            if (shared && column->listFiltered) {
                QCompleter* filter = GridListFilter::make(shared, combo);
                combo->setCompleter(filter);
                // Enter on an entry of the filtered list takes it and ends the edit at once, as
                // Enter in the box does: one key, not two.
                QObject::connect(filter, qOverload<const QString&>(&QCompleter::activated), combo,
                                 [combo] { gridKeyAgain(combo, Qt::Key_Return, Qt::NoModifier); });
                // Installed after the list's own filter, so it sees the key first.
                filter->popup()->installEventFilter(new GridListEnterKey(filter, combo));
                // A save key or a button's letter takes the highlighted entry into the cell's box
                // and acts on the window; the cell is not left first. Tab stays the list's.
                QAbstractItemView* list = filter->popup();
                TypeAhead::takeOnLeave(
                    list,
                    [list, combo] {
                        if (const QModelIndex current = list->currentIndex(); current.isValid())
                            combo->setEditText(current.data(Qt::DisplayRole).toString());
                    },
                    false);
            }
        }
        // A long shared list is as wide as its column: measuring every entry would delay each edit.
        if (!shared)
            combo->view()->setMinimumWidth(gridListWidth(combo));
        editor = combo;
        break;
    }
    case EditorKind::Date: {
        auto* picker = new QDateEdit(parent);
        picker->setDisplayFormat(dateFormat());
        picker->setCalendarPopup(true);
        editor = picker;
        break;
    }
    default: {
        auto* box = new QLineEdit(parent);
        if (column->figureKeys) {
            // Taken key by key (eventFilter): the sign or separator that opened the box stays.
        } else if (column->editor == EditorKind::Amount || column->editor == EditorKind::Number) {
            // Plain finite figures to the column's places, as every number box takes, a leading
            // minus included: a typed sign is never dropped unseen. The column's own rule refuses a
            // negative on Enter (with its message), else its range does.
            const int places = column->editor == EditorKind::Number ? 0
                               : column->typedDecimals >= 0         ? column->typedDecimals
                                                                    : column->decimals;
            NumberInput::apply(box,
                               NumberInput::Range{-NumberInput::kAmountMax, NumberInput::kAmountMax, places});
        } else
            box->setValidator(
                new QRegularExpressionValidator(QRegularExpression(gridAllowedPattern(column->editor)), box));
        if (column->rightAligned || column->isNumeric())
            box->setAlignment(Qt::AlignRight);
        editor = box;
        break;
    }
    }
    editor->setObjectName(column->objectName.isEmpty() ? QStringLiteral("txtGrid") : column->objectName);
    editor->setProperty("Tag", QString(LibFun01::kNoEnterTag));
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int at = combo->findText(text, Qt::MatchFixedString);
        if (at >= 0)
            combo->setCurrentIndex(at);
        if (combo->isEditable()) {
            const GridColumn* column = columnOf(index.column());
            const bool first = at < 0 && text.isEmpty() && column && column->listFirstWhenEmpty;
            combo->setEditText(at >= 0 ? combo->itemText(at) : first ? combo->itemText(0) : text);
            combo->lineEdit()->selectAll();
        }
    } else if (auto* picker = qobject_cast<QDateEdit*>(editor)) {
        const QDate d = QDate::fromString(text, dateFormat());
        picker->setDate(d.isValid() ? d : QDate::currentDate());
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const GridColumn* column = columnOf(index.column());
    if (!column)
        return;
    // A number box takes its value only on Enter, after its check; leaving it drops the edit.
    if (!column->keepOnLeave && !editor->property("entered").toBool())
        return;
    const QString typed = gridEditorText(editor);
    const int row = index.row();
    const int col = index.column();
    const bool byEnter = editor->property("entered").toBool();
    // An emptied number box of such a column keeps the cell; the window still hears of the Enter.
    const bool keepCell = column->isNumeric() && column->emptyKeepsCell && typed.trimmed().isEmpty();
    const Writer writer = m_columnWriters.value(col, m_writer);
    if (!writer && !keepCell)
        model->setData(index, CellText::write(*column, typed), Qt::EditRole);
    // The window hears of it once the view has closed the editor: what it does then (look the
    // text up, ask, rebuild its rows, open a window) cannot pull the editor from under the view.
    later(editor, [this, row, col, typed, byEnter, writer] {
        auto* self = const_cast<GridDelegate*>(this);
        self->m_writingByEnter = byEnter;
        const bool accepted = writer ? writer(row, col, typed) : true;
        self->m_writingByEnter = false;
        Q_EMIT self->committed(row, col);
        if (byEnter && accepted)
            Q_EMIT self->entered(row, col);
    });
}

QCompleter* GridListFilter::make(QAbstractItemModel* model, QObject* parent)
{
    auto* completer = new QCompleter(model, parent);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchStartsWith);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    // The list comes ordered by name without regard to case: each letter is a binary search.
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->setMaxVisibleItems(12);
    return completer;
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!m_entryKeys)
        return;
    // An entry grid shows no selection: the cell under the cursor stands out while the grid has
    // the focus, every other cell is white.
    const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
    const bool current = view && view->hasFocus() && view->currentIndex() == index;
    // The style's focus frame would tint it: the colour itself marks the cell.
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    option->backgroundBrush = QBrush(current ? QColor::fromRgb(kEntryCellBack) : QColor(Qt::white));
    option->palette.setColor(QPalette::Text, Qt::black);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // A list box is as wide as its longest entry, even over a narrow column.
    auto* combo = qobject_cast<QComboBox*>(editor);
    const GridColumn* column = columnOf(index.column());
    if (combo && !(column && column->listModel))
        combo->resize(qMax(option.rect.width(), gridListWidth(combo)), combo->height());
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    // A box the check shows (a refusal, a question) takes the focus from the editor; the editor
    // stays open over its cell meanwhile, instead of being closed and deleted under the check.
    if (editor && m_checking && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
        return true;
    if (editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QLatin1String("'"))
            return true;
        auto* view = qobject_cast<QAbstractItemView*>(
            editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr);
        const QModelIndex index = view ? view->currentIndex() : QModelIndex();
        const GridColumn* column = columnOf(index.column());
        // A figure box takes only digits, "." and "/" of what is typed into it.
        if (column && column->figureKeys && !key->text().isEmpty() && key->text().at(0).isPrint() &&
            !key->text().at(0).isDigit() && key->text() != QLatin1String(".") &&
            key->text() != QLatin1String("/"))
            return true;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QString typed = gridEditorText(editor);
            if (column) {
                const QPointer<QWidget> alive(editor);
                Refusal refusal;
                m_checking = true;
                const QString problem = CellText::rangeProblem(*column, typed);
                // A negative figure in a column that takes none goes to the column's rule first,
                // which refuses it in its own words; the range refuses what the rule lets by.
                const bool negative =
                    !problem.isEmpty() && column->minimum >= 0 && NumberText::leadingNumber(typed) < 0;
                if (!problem.isEmpty() && !negative)
                    refusal = Refusal::info(problem, QStringLiteral("Validation Message"));
                else if (m_columnChecks.contains(index.column()))
                    refusal = m_columnChecks.value(index.column())(index.row(), index.column(), typed);
                else if (m_check)
                    refusal = m_check(index.row(), index.column(), typed);
                if (negative && !refusal)
                    refusal = Refusal::info(problem, QStringLiteral("Validation Message"));
                if (refusal)
                    show(refusal);
                m_checking = false;
                if (!alive)
                    return true;
                if (refusal) {
                    editor->setFocus();
                    return true;
                }
                // A question answered Yes has taken the focus too: it goes back before the commit.
                editor->setFocus();
            }
            editor->setProperty("entered", true);
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridDelegate::rowChanging(QTableView* view, const QModelIndex& current, const QModelIndex& previous)
{
    if (m_returning || !m_rowCheck || !previous.isValid() || !current.isValid() ||
        current.row() == previous.row() || previous.row() >= view->model()->rowCount())
        return;
    const Refusal refusal = m_rowCheck(previous.row());
    if (!refusal)
        return;
    // Back to the row once the view has finished its move, then the box.
    const QPersistentModelIndex back(previous);
    later(view, [this, view, back, refusal] {
        if (!back.isValid())
            return;
        m_returning = true;
        view->setCurrentIndex(back);
        m_returning = false;
        show(refusal);
        view->setFocus();
    });
}

void GridDelegate::focusLeaving(QAbstractItemView* view, Qt::FocusReason reason)
{
    if (m_returning || !m_rowCheck || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    // The focus is already where it goes. Only a box of the grid's own form counts: not the grid's
    // editor, not a button (it acts on its own: a save checks every line, Cancel and Close drop
    // them), not another window (the operator may turn to another form and come back).
    QWidget* to = QApplication::focusWidget();
    QWidget* form = view;
    while (form->parentWidget() && !form->isWindow() && !form->parentWidget()->inherits("QMdiSubWindow"))
        form = form->parentWidget();
    if (!to || view->isAncestorOf(to) || !form->isAncestorOf(to) || qobject_cast<QAbstractButton*>(to) ||
        !view->isVisible())
        return;
    const QModelIndex at = view->currentIndex();
    if (!at.isValid() || at.row() >= view->model()->rowCount())
        return;
    const Refusal refusal = m_rowCheck(at.row());
    if (!refusal)
        return;
    const QPointer<QAbstractItemView> back(view);
    later(view, [this, back, refusal] {
        if (!back || !back->isVisible())
            return;
        m_returning = true;
        show(refusal);
        back->setFocus(Qt::OtherFocusReason);
        m_returning = false;
    });
}

QTableView* gridView(const QString& name, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setProperty("Tag", QString(LibFun01::kNoEnterTag));
    view->verticalHeader()->hide();
    return view;
}

// A move to another line whose cell fits beside the first columns scrolls back to them: from a
// line's last columns to the next line's code, the grid kept its scroll and hid the serial.
static void showFirstColumnsOnNewRow(QTableView* view, const QModelIndex& current,
                                     const QModelIndex& previous)
{
    if (!current.isValid() || current.row() == previous.row() || view->horizontalScrollBar()->value() == 0)
        return;
    const QHeaderView* header = view->horizontalHeader();
    if (header->sectionPosition(current.column()) + header->sectionSize(current.column()) <=
        view->viewport()->width())
        view->horizontalScrollBar()->setValue(0);
}

GridDelegate* bindGrid(QTableView* view, QList<GridColumn> columns)
{
    auto* delegate = new GridDelegate(std::move(columns), view);
    view->setItemDelegate(delegate);
    for (const GridColumn& c : delegate->columns()) {
        if (c.hidden())
            view->setColumnHidden(c.number, true);
        else
            view->setColumnWidth(c.number, c.width);
    }
    view->setProperty("Tag", QString(LibFun01::kNoEnterTag));
    view->installEventFilter(new GridDelegateKeys(view, delegate));
    // An emptied grid starts again at its first columns: scrolled on from the last document's
    // typing, it hid the serial and code columns of the next one.
    if (auto* rows = qobject_cast<GridRows*>(view->model()))
        QObject::connect(rows, &GridRows::linesCleared, view,
                         [view] { view->horizontalScrollBar()->setValue(0); });
    if (view->selectionModel())
        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, delegate,
                         [view, delegate](const QModelIndex& current, const QModelIndex& previous) {
                             delegate->rowChanging(view, current, previous);
                             showFirstColumnsOnNewRow(view, current, previous);
                         });
    view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    return delegate;
}

void askWidthOfColumns(QTableView* view)
{
    int width =
        2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    if (view->verticalHeader()->isVisible())
        width += view->verticalHeader()->width();
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (!view->isColumnHidden(c))
            width += view->columnWidth(c);
    if (const QScreen* screen = view->screen())
        width = qMin(width, screen->availableGeometry().width() - 40);
    view->setMinimumWidth(width);
}

} // namespace Documents
