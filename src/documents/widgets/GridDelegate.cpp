#include "GridDelegate.h"

#include "NumberInput.h"

#include "RefusalBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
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

// The keys of the grid itself, before any editor is open: a blank opens the editor on the cell's
// text, selected; erase-left opens it on the text less its last character (nothing on an empty
// cell); a single quote is dropped. Other keys open the editor with themselves (the view's own
// "any key" trigger).
class GridDelegateKeys : public QObject
{
public:
    explicit GridDelegateKeys(QAbstractItemView* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        if (key->text() == QLatin1String("'"))
            return true;
        const bool blank = key->key() == Qt::Key_Space;
        const bool eraseLeft = key->key() == Qt::Key_Backspace;
        if (!blank && !eraseLeft)
            return false;
        const QModelIndex index = m_view->currentIndex();
        if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable))
            return true;
        const QString text = index.data(Qt::EditRole).toString();
        if (eraseLeft && text.isEmpty())
            return true;
        m_view->edit(index);
        QLineEdit* box = qobject_cast<QLineEdit*>(m_view->indexWidget(index));
        if (auto* combo = qobject_cast<QComboBox*>(m_view->indexWidget(index)))
            box = combo->lineEdit();
        if (box) {
            if (eraseLeft) {
                box->setText(text.chopped(1));
                box->end(false);
            } else {
                box->selectAll();
            }
        }
        return true;
    }

private:
    QAbstractItemView* m_view;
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

void GridDelegate::later(std::function<void()> action) const
{
    QTimer::singleShot(0, const_cast<GridDelegate*>(this), std::move(action));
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
        if (column->entries)
            combo->addItems(column->entries());
        if (column->listTyped) {
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->lineEdit()->setValidator(new QRegularExpressionValidator(
                QRegularExpression(gridAllowedPattern(EditorKind::Text)), combo));
        }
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
        if (column->editor == EditorKind::Amount || column->editor == EditorKind::Number) {
            // Plain finite figures to the column's places, as every number box takes; the column's
            // own range is checked on Enter, where the refusal says what the range is.
            const int places = column->editor == EditorKind::Number ? 0 : column->decimals;
            const double lowest = column->minimum < 0 ? -NumberInput::kAmountMax : 0.0;
            NumberInput::apply(box, NumberInput::Range{lowest, NumberInput::kAmountMax, places});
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
    editor->setProperty("Tag", QStringLiteral("NOENTER"));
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
            combo->setEditText(at >= 0 ? combo->itemText(at) : text);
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
    if (!m_writer && !keepCell)
        model->setData(index, CellText::write(*column, typed), Qt::EditRole);
    // The window hears of it once the view has closed the editor: what it does then (look the
    // text up, ask, rebuild its rows, open a window) cannot pull the editor from under the view.
    later([this, row, col, typed, byEnter] {
        auto* self = const_cast<GridDelegate*>(this);
        const bool accepted = m_writer ? m_writer(row, col, typed) : true;
        Q_EMIT self->committed(row, col);
        if (byEnter && accepted)
            Q_EMIT self->entered(row, col);
    });
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // A list box is as wide as its longest entry, even over a narrow column.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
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
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            auto* view = qobject_cast<QAbstractItemView*>(
                editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr);
            const QModelIndex index = view ? view->currentIndex() : QModelIndex();
            const GridColumn* column = columnOf(index.column());
            const QString typed = gridEditorText(editor);
            if (column) {
                const QPointer<QWidget> alive(editor);
                Refusal refusal;
                m_checking = true;
                if (const QString problem = CellText::rangeProblem(*column, typed); !problem.isEmpty())
                    refusal = Refusal::info(problem, QStringLiteral("Validation Message"));
                else if (m_check)
                    refusal = m_check(index.row(), index.column(), typed);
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
    view->setProperty("Tag", QStringLiteral("NOENTER"));
    view->installEventFilter(new GridDelegateKeys(view));
    view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    return delegate;
}

} // namespace Documents
