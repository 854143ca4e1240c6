// The terms and conditions of a quotation (kind 77): one SPTerm row per term, the term's key in
// the term master (TermMst) and the value typed for it, kept in the order of the window's terms
// grid. The term's name is never stored: it is read from the master whenever the quotation is
// shown. The rules of the terms grid (a row with a term needs a value; a value needs a term) are
// plain functions here; the grid itself is OrderTermsGrid.
#pragma once

#include "Refusal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace OrderTerms {

struct Term
{
    qint64 termId = 0; // TermMst key; 0: the row holds no term
    QString name;      // as chosen from the list (shown only)
    QString value;     // TermVal, as typed
};

// The check of a row left: a row with a term needs a value ("Value should not be blank."). None
// for a row without a term.
Documents::Refusal rowRefusal(const Term& row);

// A value typed on a row without a term: "Please select the term first.".
Documents::Refusal valueWithoutTerm();

// Every term of the master ordered by name: (TermId, TermName). Throws db::DbError.
QList<QPair<qint64, QString>> masterTerms(const QSqlDatabase& cnMaster);

// Inside the quotation's save: the quotation's old rows deleted, then one row per term with a
// term, in the order given, each under the next free key. Throws db::DbError.
void write(const QSqlDatabase& cnYear, qint64 spId, const QList<Term>& terms);

// Inside the quotation's delete: its rows. Throws db::DbError.
void remove(const QSqlDatabase& cnYear, qint64 spId);

// The quotation's terms in their stored order, each with its name from the master ("" for a term
// the master no longer has). Throws db::DbError.
QList<Term> read(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 spId);

} // namespace OrderTerms
