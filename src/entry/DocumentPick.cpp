/*
 * Runs a window's search from the list to the shown document: the choice is checked against the
 * year file, passed to show, and the result tells the window whether to clear its number box or
 * start afresh. The list runs before the try block, so only the checks and the loading are covered
 * by the error box here.
 */
#include "DocumentPick.h"

#include "LibErrorBoxes.h"
#include "db/DbError.h"
#include "frmSearchDoc.h"
#include "frmSrchOrd.h"

#include <QLineEdit>

namespace Entry {

Searched searchDocument(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Search& search,
                        const std::function<bool(qint64 id)>& show, QWidget* parent)
{
    // Every showing starts from nothing picked: the list's own choice is its only result.
    const qint64 picked =
        search.orderForm
            ? frmSrchOrd::choose(cnYear, cnMaster, search.docId, search.companyId, search.yearId, parent)
            : frmSearchDoc::choose(cnYear, cnMaster, search.table, search.docId, search.companyId,
                                   search.yearId, parent, search.emptyText);
    const DocumentSearch::Table table = search.orderForm ? DocumentSearch::Table::Orders : search.table;
    try {
        auto ours = [&](qint64 id) {
            return DocumentSearch::belongs(cnYear, table, id, search.docId, search.companyId, search.yearId);
        };
        // A pick that fails the check falls back to the document on the screen: picked 31 refused
        // with 18 shown gives 18, and 0 when none was shown.
        const qint64 id = picked > 0 && ours(picked) ? picked : search.shown;
        if (id <= 0)
            return Searched::Nothing;
        // The fallback has not been checked yet, unlike an accepted pick, so it is checked here
        // before loading.
        if (id == search.shown && !ours(id))
            return Searched::ShownGone;
        return show(id) ? Searched::Shown : Searched::Nothing;
    } catch (const db::DbError& e) {
        // Also catches a DbError thrown inside show.
        LibErrorBoxes::noticeBox(QStringLiteral("(Searching) "), e);
        return Searched::Nothing;
    }
}

Searched searchFromNumberBox(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Search& search,
                             const std::function<bool(qint64 id)>& show,
                             const std::function<void()>& startAfresh, const NumberBoxes& boxes,
                             QWidget* parent)
{
    const Searched searched = searchDocument(cnYear, cnMaster, search, show, parent);
    if (searched == Searched::Shown)
        return searched;
    if (searched == Searched::ShownGone)
        startAfresh();
    boxes.number->clear();
    boxes.prefix->setFocus();
    return searched;
}

} // namespace Entry
