// The excise debit entry without its window: how the duty on a range of sales invoices was paid,
// per duty head from CENVAT credit and from the PLA deposits. An entry is one Ex1 debit row
// (ExDocId 226) and one PLA debit row that names it by Ex1Id, written and deleted together in one
// transaction on the year file. Entries are numbered per prefix (compared trimmed and without
// case) in the company's year.
//
// Every value is bound. Reads throw db::DbError; the save and the delete answer a refusal.
#pragma once

#include "DocumentSearch.h"
#include "EntryContext.h"
#include "ExciseDuty.h"
#include "Refusal.h"
#include "StaleEdit.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace DebitEntryStore {

struct DebitEntry
{
    qint64 ex1Id = 0; // 0: a new entry
    QString prefix;
    qint64 number = 0;
    QDate date;
    // The sales invoices and the period the entry covers.
    QString fromPrefix;
    qint64 fromNumber = 0;
    QString toPrefix;
    qint64 toNumber = 0;
    QDate fromDate;
    QDate toDate;
    ExciseDuty::Heads cenvat; // charged to CENVAT credit
    ExciseDuty::Heads pla;    // charged to the PLA deposits
};

// The Ex1 row of an entry, and its PLA row by the same Ex1Id.
inline const StaleEdit::Tables kTables{QStringLiteral("Ex1"),
                                       QStringLiteral("Ex1Id"),
                                       QString(),
                                       QString(),
                                       QStringLiteral("ExDocId"),
                                       QStringLiteral("ExDocPref"),
                                       QStringLiteral("ExDocNo"),
                                       {QStringLiteral("PLA")}};

// The prefix of the first entry of the year ("" when there is none): what a new entry offers.
QString defaultPrefix(const QSqlDatabase& year, int companyId, int yearId);
// The largest number of the prefix's entries plus one; 1 for a prefix without entries.
qint64 nextNumber(const QSqlDatabase& year, int companyId, int yearId, const QString& prefix);
// The Ex1Id of the entry of the prefix and number; 0 none.
qint64 find(const QSqlDatabase& year, int companyId, int yearId, const QString& prefix, qint64 number);

struct Loaded
{
    DebitEntry entry;
    StaleEdit::Loaded mark; // what the save and the delete check again
};
// The entry under the key when it is one of the company and year (an Ex1 row of kind 226), with
// its PLA amounts (0 without a PLA row).
std::optional<Loaded> load(const QSqlDatabase& year, int companyId, int yearId, qint64 ex1Id);

// The checks before a save, in the window's order: the number, the From and To invoice numbers
// and each CENVAT head above 0. The PLA amounts may be 0. The focus names the window's box.
Documents::Refusal check(const DebitEntry& e);

struct SaveResult
{
    Documents::Refusal refusal; // none: saved
    qint64 ex1Id = 0;
    qint64 number = 0; // as saved: a number taken meanwhile moves on to the next free one
};
// Saves the entry (its checks passed): a new one under the next key and the typed number (or the
// next free one), an edited one in place under its stored prefix and number, the PLA row created
// when it has gone. An edit of an entry another PC deleted or changed meanwhile is refused and
// nothing is written.
SaveResult save(const QSqlDatabase& year, const ::Entry::Context& ctx, const DebitEntry& e,
                const StaleEdit::Loaded& loaded);

// Deletes the entry's Ex1 and PLA rows; refused (nothing deleted) when another PC deleted or
// changed it meanwhile, or on a failure.
Documents::Refusal remove(const QSqlDatabase& year, const StaleEdit::Loaded& loaded);

// The year's entries for the search list, in key order: prefix and number run together, date.
QList<DocumentSearch::Row> list(const QSqlDatabase& year, int companyId, int yearId);

} // namespace DebitEntryStore
