#include "ProductPick.h"

#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "ItemLists.h"
#include "db/DbError.h"

namespace Entry {

ProductPick::ProductPick(GridEntry* entry, Documents::GridRows* rows, Documents::GridDelegate* delegate,
                         Rules rules, QObject* parent)
    : QObject(parent), m_entry(entry), m_rows(rows), m_rules(std::move(rules))
{
    for (int col : {m_rules.codeColumn, m_rules.nameColumn}) {
        delegate->setColumnCheck(col, [this](int r, int c, const QString& t) { return check(r, c, t); });
        delegate->setColumnWriter(col, [this](int r, int c, const QString& t) { return write(r, c, t); });
    }
}

Documents::Refusal ProductPick::check(int row, int col, const QString& typed)
{
    m_found = {};
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return Documents::Refusal::none();
    const bool byCode = col == m_rules.codeColumn;
    const Globals& s = g();
    try {
        const qint64 id =
            byCode ? ItemLists::productIdByCode(s.cnMaster, s.intCompId, text, false) : m_rules.byName(typed);
        if (id <= 0)
            return byCode ? m_rules.codeNotFound : Documents::Refusal::silent();
        if (m_rules.accept) {
            if (const Documents::Refusal r = m_rules.accept(row, id))
                return r;
        }
        m_found = {row, id};
    } catch (const db::DbError& e) {
        FormErrors::report(e, m_rules.errorTitle, byCode ? m_rules.codeStep : m_rules.nameStep);
        return Documents::Refusal::silent();
    }
    return Documents::Refusal::none();
}

bool ProductPick::write(int row, int col, const QString& typed)
{
    if (typed.trimmed().isEmpty()) {
        // An emptied product takes its line away; the rows below move up, the blank last row stays.
        // Either way the cursor stays on the cell: a line without a product takes no quantity.
        if (!m_rows->isBlankRow(row))
            m_entry->removeLine(row);
        else
            m_entry->stayOnEnter();
        return true;
    }
    if (m_found.row != row || m_found.id <= 0)
        return false; // left with a text that named no product: the line keeps what it had
    const qint64 id = m_found.id;
    m_found = {};
    m_rules.fill(row, col, id, typed.trimmed());
    return true;
}

} // namespace Entry
