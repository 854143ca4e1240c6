// The quotation's terms grid (fgTerm) on the one grid delegate: a term chosen from the term
// master's list (a typed name is looked up; one the master lacks is refused with its name), its
// value typed beside it, the term's key in a hidden column. Enter walks term, value, next row; the
// rows always end with an empty one. A row whose term is emptied goes (not the last); the Delete
// key removes a row after asking. A row with a term may not be left without a value, and a value
// cannot be typed before its term. Keys are taken only while typing() is true. It is the
// quotation's panel on the one entry window (panel()).
#pragma once

#include "OrderTerms.h"
#include "ProfilePanel.h"

#include <QObject>
#include <functional>

class QStandardItemModel;
class QTableView;
class QWidget;

namespace Documents {
class GridDelegate;
class GridRows;
} // namespace Documents
namespace Entry {
class GridEntry;
}

class OrderTermsGrid : public QObject, public Entry::ProfilePanel
{
    Q_OBJECT
public:
    // The grid's columns: 0 serial, 1 the term, 2 the value, 3 the term's key (hidden).
    static constexpr int kTerm = 1;
    static constexpr int kValue = 2;
    static constexpr int kTermId = 3;

    // master: the masters file the term names are looked up in.
    OrderTermsGrid(QTableView* view, std::function<bool()> typing, QObject* parent);

    // The quotation's terms as a panel of its window: the grid fgTerm, its list read from the
    // term master (a failed read is reported and leaves the list empty).
    static Entry::ProfilePanel* panel(QWidget* window, std::function<bool()> typing);
    // The rows a panel hands to the save back into terms.
    static QList<OrderTerms::Term> termsOf(const QList<QStringList>& rows);

    // The term list: every term of the master ordered by name (read once, when the window opens).
    void fillList(const QList<QPair<qint64, QString>>& terms);

    // The rows holding a term, in grid order.
    QList<OrderTerms::Term> terms() const;
    void show(const QList<OrderTerms::Term>& terms);
    void clear() override;

    // The first row with a term and no value, refused with the cursor on it; none when every row
    // passes (the check the grid makes when it is left, made again by Save).
    Documents::Refusal check() override;

    QWidget* view() const override;
    QString caption() const override;
    // The saved quotation's terms. Throws db::DbError.
    void showSaved(qint64 id) override;
    // Each term's key, name and value.
    QList<QStringList> savedRows() const override;

    Documents::GridRows* rows() const { return m_rows; }

private:
    Documents::Refusal checkTerm(const QString& typed);
    bool writeTerm(int row, const QString& typed);
    bool writeValue(int row, const QString& typed);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTableView* m_view = nullptr;
    std::function<bool()> m_typing;
    QStandardItemModel* m_list = nullptr;
    Documents::GridRows* m_rows = nullptr;
    Documents::GridDelegate* m_delegate = nullptr;
    Entry::GridEntry* m_entry = nullptr;
};
