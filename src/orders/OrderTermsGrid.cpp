/*
 * Ties a table view to the term list, the column checks and writers, and the row rules of
 * OrderTerms. A typed name goes through checkTerm() and writeTerm(), which puts the name and the
 * hidden key in the row; that key then decides whether a value may be typed, whether the row must
 * have one and whether terms() returns it. Rows go out to the save through savedRows() and come
 * back as terms through termsOf(), while showSaved() loads a stored quotation. The constructor
 * must finish its wiring before the grid is used, because its lambdas read members that are set
 * along the way.
 */
#include "OrderTermsGrid.h"

#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "Msg.h"
#include "OrderGrid.h"
#include "TypeAhead.h"
#include "db/DbError.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const QString& orderTermsGridTitle()
{
    static const QString title = QStringLiteral("Informative message");
    return title;
}

} // namespace

OrderTermsGrid::OrderTermsGrid(QTableView* view, std::function<bool()> typing, QObject* parent)
    : QObject(parent), m_view(view), m_typing(std::move(typing))
{
    m_list = new QStandardItemModel(this);
    QList<Documents::GridColumn> columns = OrderGrid::termColumns();
    columns[kTerm].listTyped = true;
    // The column holds a function giving this one model, which fillList() refills in place, so the
    // list can be loaded after the grid is bound.
    columns[kTerm].listModel = [this] { return m_list; };
    // A value not taken with Enter is dropped; a term left is still looked up and taken.
    columns[kValue].keepOnLeave = false;
    const Entry::ItemGrid grid = Entry::bindItemGrid(
        view, columns, [this] { return m_typing(); },
        [this](int row, int col) {
            // The hidden key, not the visible name, tells whether the row has a term; while it is
            // empty a value is refused.
            if (col != kValue || !m_rows->text(row, kTermId).isEmpty())
                return Documents::Refusal::none();
            // The cursor goes to the term the value needs.
            TypeAhead::later(m_view, m_view,
                             [this, row] { m_view->setCurrentIndex(m_rows->index(row, kTerm)); });
            return OrderTerms::valueWithoutTerm();
        },
        this);
    m_rows = grid.rows;
    m_delegate = grid.delegate;
    m_delegate->setColumnCheck(kTerm, [this](int, int, const QString& typed) { return checkTerm(typed); });
    m_delegate->setColumnWriter(kTerm,
                                [this](int row, int, const QString& typed) { return writeTerm(row, typed); });
    m_delegate->setColumnWriter(
        kValue, [this](int row, int, const QString& typed) { return writeValue(row, typed); });
    m_delegate->setRowCheck([this](int row) {
        // A row index at or past lineCount() has no line to check.
        if (row < 0 || row >= m_rows->lineCount())
            return Documents::Refusal::none();
        return OrderTerms::rowRefusal(
            {m_rows->text(row, kTermId).toLongLong(), {}, m_rows->text(row, kValue)});
    });
    Entry::GridWalk walk;
    walk.firstColumn = kTerm;
    walk.lastColumn = kValue;
    m_entry = new Entry::GridEntry(view, m_rows, m_delegate, walk, this);
    // The term and its value share the grid's width: both are seen without scrolling sideways.
    view->horizontalHeader()->setSectionResizeMode(kTerm, QHeaderView::Stretch);
    view->horizontalHeader()->setSectionResizeMode(kValue, QHeaderView::Stretch);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt asks the filter installed last first, so eventFilter() sees the Delete key before filters
    // already on the view.
    view->installEventFilter(this);
}

// The key travels in Qt::UserRole, where writeTerm() looks for it; clearing first keeps a second
// fill from doubling the names.
void OrderTermsGrid::fillList(const QList<QPair<qint64, QString>>& terms)
{
    m_list->clear();
    for (const auto& t : terms) {
        auto* item = new QStandardItem(t.second);
        item->setData(t.first, Qt::UserRole);
        m_list->appendRow(item);
    }
}

QList<OrderTerms::Term> OrderTermsGrid::terms() const
{
    QList<OrderTerms::Term> out;
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        const qint64 id = m_rows->text(r, kTermId).toLongLong();
        // An empty key cell converts to 0, so a row without a term is left out even when its other
        // cells hold text.
        if (id > 0)
            out.append({id, m_rows->text(r, kTerm), m_rows->text(r, kValue)});
    }
    return out;
}

void OrderTermsGrid::show(const QList<OrderTerms::Term>& terms)
{
    m_rows->clearLines();
    for (const OrderTerms::Term& t : terms) {
        QStringList cells(4);
        cells[kTerm] = t.name;
        cells[kValue] = t.value;
        cells[kTermId] = QString::number(t.termId);
        m_rows->appendLine(cells);
    }
}

void OrderTermsGrid::clear()
{
    m_rows->clearLines();
}

Documents::Refusal OrderTermsGrid::check()
{
    for (int r = 0; r < m_rows->lineCount(); ++r) {
        const Documents::Refusal refusal =
            OrderTerms::rowRefusal({m_rows->text(r, kTermId).toLongLong(), {}, m_rows->text(r, kValue)});
        if (refusal) {
            // The rule knows nothing of the grid, so its refusal is copied and given a place: a
            // third line without a value yields row 2, column 2.
            Documents::Refusal at = refusal;
            at.row = r;
            at.column = kValue;
            return at;
        }
    }
    return Documents::Refusal::none();
}

// Names are compared trimmed and without regard to case, so "net 30 " matches "Net 30". Empty text
// passes because writeTerm() treats it as taking the row away.
Documents::Refusal OrderTermsGrid::checkTerm(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return Documents::Refusal::none();
    for (int i = 0; i < m_list->rowCount(); ++i) {
        if (m_list->item(i)->text().trimmed().compare(typed.trimmed(), Qt::CaseInsensitive) == 0)
            return Documents::Refusal::none();
    }
    return Documents::Refusal::info(QStringLiteral("The following term not found in master. ") +
                                        QStringLiteral("\r\n") + typed,
                                    orderTermsGridTitle());
}

// Returns false only when no usable key is found, and then the row is left untouched. It repeats
// the comparison of checkTerm() because it needs the key of the matching item, the first one if
// names repeat.
bool OrderTermsGrid::writeTerm(int row, const QString& typed)
{
    if (typed.trimmed().isEmpty()) {
        // An emptied term takes its row away; the last, empty row only loses its cells.
        if (!m_rows->isBlankRow(row) && row < m_rows->lineCount())
            m_entry->removeLine(row);
        return true;
    }
    qint64 id = 0;
    QString name;
    for (int i = 0; i < m_list->rowCount(); ++i) {
        if (m_list->item(i)->text().trimmed().compare(typed.trimmed(), Qt::CaseInsensitive) == 0) {
            id = m_list->item(i)->data(Qt::UserRole).toLongLong();
            name = typed;
            break;
        }
    }
    if (id <= 0) {
        // Left (not by Enter) on a name the master lacks: said, and the name dropped.
        if (!m_delegate->writingByEnter())
            Msg::show(checkTerm(typed).text, Msg::Icon::Information, orderTermsGridTitle());
        return false;
    }
    if (m_rows->isBlankRow(row))
        m_rows->enter(row, kTerm, name);
    else
        m_rows->setText(row, kTerm, name);
    // Each accepted name replaces the key too: changing a row from key 3 to key 8 makes terms()
    // return 8, and the value cell is not written here.
    m_rows->setText(row, kTermId, QString::number(id));
    return true;
}

bool OrderTermsGrid::writeValue(int row, const QString& typed)
{
    // An empty value leaves the cell as it was.
    if (!typed.isEmpty() && row < m_rows->lineCount())
        m_rows->setText(row, kValue, typed);
    return true;
}

bool OrderTermsGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Delete is swallowed while typing is not allowed, so it reaches neither the question nor
        // the view.
        if (!m_typing())
            return true;
        const int row = m_view->currentIndex().row();
        // No is the default: an Enter typed on by habit must not take a term away.
        if (Msg::show(QStringLiteral("Are you sure to delete this entry?"), Msg::Icon::Question, QString(),
                      Msg::Buttons::YesNoDefaultNo) == Msg::Answer::Yes &&
            row >= 0 && row < m_rows->lineCount())
            m_entry->removeLine(row);
        m_view->setFocus();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

Entry::ProfilePanel* OrderTermsGrid::panel(QWidget* window, std::function<bool()> typing)
{
    auto* terms =
        new OrderTermsGrid(Documents::gridView(QStringLiteral("fgTerm"), window), std::move(typing), window);
    try {
        terms->fillList(OrderTerms::masterTerms(g().cnMaster));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Populating combo) "));
    }
    return terms;
}

QList<OrderTerms::Term> OrderTermsGrid::termsOf(const QList<QStringList>& rows)
{
    QList<OrderTerms::Term> terms;
    // The order is that of savedRows(), key, name, value, not that of the grid's columns; value()
    // gives an empty string for a missing cell, so a short row does not fail.
    for (const QStringList& r : rows)
        terms << OrderTerms::Term{r.value(0).toLongLong(), r.value(1), r.value(2)};
    return terms;
}

QWidget* OrderTermsGrid::view() const
{
    return m_view;
}

QString OrderTermsGrid::caption() const
{
    return QStringLiteral("Te&rms");
}

void OrderTermsGrid::showSaved(qint64 id)
{
    // The read finishes before show() clears the lines, so a database error leaves the grid as it
    // was.
    show(OrderTerms::read(g().cnYear, g().cnMaster, id));
}

QList<QStringList> OrderTermsGrid::savedRows() const
{
    QList<QStringList> rows;
    for (const OrderTerms::Term& t : terms())
        rows << QStringList{QString::number(t.termId), t.name, t.value};
    return rows;
}
