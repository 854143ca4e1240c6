// The Search button of a document window: the list of its kind's saved documents shown, and the
// document picked handed to the window's loader, but only while its key still names a document
// of that kind, company and year (a key alone may meanwhile name another: the listed document
// deleted on another PC and its key taken again). Nothing picked (Cancel, Esc, the close box, or a
// pick refused so) shows the document that was on the screen again, read afresh.
#pragma once

#include "DocumentSearch.h"

#include <functional>

class QLineEdit;
class QWidget;

namespace Entry {

struct Search
{
    // The list: the documents of the kind in SP or the orders in SPOrd ("Search for Voucher"), or
    // the order forms' own list of SPOrd ("Search for Order").
    DocumentSearch::Table table = DocumentSearch::Table::Documents;
    bool orderForm = false;
    int docId = 0;
    int companyId = 0;
    int yearId = 0;
    qint64 shown = 0;  // the document on the screen; 0 none
    QString emptyText; // what an empty list says ("" the list's own: "There is no Voucher.")
};

// What a search came to: a document shown; nothing shown (nothing picked and none on the screen,
// a failed read or load); or nothing shown because the document on the screen is itself gone
// (another PC deleted it, or its key now names another kind, company or year).
enum class Searched { Shown, Nothing, ShownGone };

// Shows the list, then the document picked (or the one shown before) through show, which returns
// whether it showed it. Unless a document was shown, the window empties its number box as its
// kind asks, and starts afresh on ShownGone. A failed read is reported and shows nothing.
Searched searchDocument(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Search& search,
                        const std::function<bool(qint64 id)>& show, QWidget* parent);

// The number box a document window's Search returns to when it shows nothing.
struct NumberBoxes
{
    QLineEdit* prefix = nullptr;
    QLineEdit* number = nullptr;
};

// searchDocument, then, unless a document was shown, the window's nothing step: startAfresh when
// the document on the screen is gone, the number box emptied and the prefix box given the keys.
Searched searchFromNumberBox(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Search& search,
                             const std::function<bool(qint64 id)>& show,
                             const std::function<void()>& startAfresh, const NumberBoxes& boxes,
                             QWidget* parent);

} // namespace Entry
