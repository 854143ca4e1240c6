/*
 * Takes a typed figure in two steps that share m_pending. check runs for the delegate, works out
 * the new line and holds it there; committed runs on the delegate's signal and writes it into the
 * grid. A held line is written just once, and only to the cell it was worked out for.
 */
#include "SalesLineEntry.h"

#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "LeadingNumber.h"
#include "LineCalc.h"
#include "SalesLineCells.h"
#include "SalesStockStore.h"
#include "db/DbError.h"

SalesLineEntry::SalesLineEntry(Documents::GridRows* rows, Documents::GridDelegate* delegate,
                               const Documents::LineCalcOptions& options, IssueCheck issue, QObject* parent)
    : QObject(parent), m_rows(rows), m_options(options), m_issue(std::move(issue))
{
    // The connection ends with this object, but the check keeps a plain pointer to it, so the
    // delegate must not call it afterwards.
    delegate->setCheck([this](int row, int col, const QString& typed) { return check(row, col, typed); });
    connect(delegate, &Documents::GridDelegate::committed, this, &SalesLineEntry::committed);
}

Documents::Refusal SalesLineEntry::check(int row, int col, const QString& typed)
{
    // Cleared first, so a refused entry or a column without a figure leaves nothing for committed
    // to write.
    m_pending = {};
    const std::optional<Documents::LineCalc::Field> field = SalesLineCells::fieldOf(col);
    if (!field)
        return Documents::Refusal::none();
    Documents::ItemLine before = SalesLineCells::read(*m_rows, row);
    const double value = NumberText::leadingNumber(typed);
    using Documents::LineCalc::Field;
    if (field == Field::Qty) {
        // Litres per unit has no cell. If the lookup fails, the error is reported and the entry
        // goes on with the value read left.
        try {
            before.litresPerUnit = SalesStockStore::litresPerUnit(g().cnMaster, before.prdId);
        } catch (const db::DbError& e) {
            FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Qty) "));
        }
    }
    // Typing quantity 10 on a row with 2 free asks about 10 and 2. A negative figure goes straight
    // to the calculation.
    if ((field == Field::Qty || field == Field::FreeQty) && value >= 0 && m_issue) {
        const double qty = field == Field::Qty ? value : before.qty;
        const double freeQty = field == Field::FreeQty ? value : before.freeQty;
        if (const Documents::Refusal refusal = m_issue(row, before, qty, freeQty))
            return refusal;
    }
    const Documents::LineCalc::Outcome outcome = Documents::LineCalc::enter(*field, before, value, m_options);
    // An emptied editor closes whatever the calculation says; the cell keeps its text unless the
    // calculation took the 0.
    if (!outcome.accepted && typed.trimmed().isEmpty())
        return Documents::Refusal::none();
    // A rejection without a refusal of its own must still not come back as none().
    if (!outcome.accepted)
        return outcome.refusal.refused() ? outcome.refusal : Documents::Refusal::silent();
    m_pending = {{true, row, col, before, outcome.line}, outcome.cellText};
    return Documents::Refusal::none();
}

void SalesLineEntry::committed(int row, int col)
{
    if (!m_pending.valid || m_pending.row != row || m_pending.col != col)
        return;
    // Dropped before the write, so a repeated signal for the cell writes nothing.
    m_pending.valid = false;
    SalesLineCells::write(*m_rows, row, m_pending.after, m_pending.before, m_options, col);
    // Comes after write, which has already put its own text in the entered cell.
    if (!m_pending.cellText.isEmpty())
        m_rows->setText(row, col, m_pending.cellText);
}
