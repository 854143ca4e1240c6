/*
 * Turns a typed figure into a recalculated item line in two steps. The delegate's check computes
 * the line and holds it in m_pending, and its committed signal then makes commit write that line
 * and emit entered.
 */
#include "LineEntry.h"

#include "GridDelegate.h"
#include "GridRows.h"
#include "ItemColumns.h"
#include "LeadingNumber.h"

namespace Entry {

LineEntry::LineEntry(Documents::GridRows* rows, Documents::GridDelegate* delegate, QList<ItemColumn> columns,
                     Calc calc, Options options, QObject* parent)
    : QObject(parent), m_rows(rows), m_columns(std::move(columns)), m_calc(std::move(calc)),
      m_options(std::move(options))
{
    delegate->setCheck([this](int row, int col, const QString& typed) { return check(row, col, typed); });
    connect(delegate, &Documents::GridDelegate::committed, this,
            [this](int row, int col) { commit(row, col); });
}

Documents::Refusal LineEntry::check(int row, int col, const QString& typed)
{
    // Cleared first, so a refused figure or a column without a field leaves nothing for commit to
    // write.
    m_pending = {};
    const std::optional<Documents::LineCalc::Field> field = fieldOf(m_columns, col);
    if (!field)
        return Documents::Refusal::none();
    const Documents::ItemLine before = lineOf(m_columns, *m_rows, row);
    const Documents::LineCalc::Outcome outcome = m_calc(*field, before, NumberText::leadingNumber(typed));
    // An outcome not accepted must still refuse, even when it carries no refusal of its own.
    if (!outcome.accepted)
        return outcome.refusal.refused() ? outcome.refusal : Documents::Refusal::silent();
    m_pending = {true, row, col, before, outcome.line};
    return Documents::Refusal::none();
}

bool LineEntry::commit(int row, int col)
{
    if (!m_pending.valid || m_pending.row != row || m_pending.col != col)
        return false;
    // Only the flag drops before the write, so a repeated commit finds nothing held while before
    // and after can still be read.
    m_pending.valid = false;
    writeLine(m_columns, *m_rows, row, m_pending.after, m_pending.before, m_options(), col);
    Q_EMIT entered(row, col);
    return true;
}

} // namespace Entry
