// Account groups (ActGrpMst of the company's masters file): the type list, the checks a save
// makes, the save, the read of one group and the delete. No widget here; frmActGrpMst binds it.
//
// Every value goes to SQL as a bound parameter. A database error shows the library box and
// propagates as db::DbError (marked reported): a duplicate check that cannot run refuses the save.
#pragma once

#include "AccountCommon.h"
#include "StaleEdit.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace AccountGroupStore {

// The eleven group types in list order: captions ("Asset", ... "Supplier") and codes ("ASST", ...).
const QStringList& typeCaptions();
const QStringList& typeCodes();
// The list position of a code (without regard to case); -1 for a code outside the eleven.
int typeIndex(const QString& code);

struct Group
{
    qint64 id = 0;
    QString name;
    QString code;
    QString type;             // one of typeCodes(); empty when none is chosen
    bool trading = false;     // first flag of ActGrpExt: a trading-account group
    QString ext;              // ActGrpExt as stored (empty for a new group)
    StaleEdit::Loaded loaded; // on load: the group as read, which an edit's save checks
};

// What another PC's save or delete of a group changes: its ActGrpMst row.
inline const StaleEdit::Tables kAccountGroupTables =
    StaleEdit::masterTables(QStringLiteral("ActGrpMst"), QStringLiteral("ActGrpId"));

// The id proposed for a new group: the largest ActGrpId plus one, at least 31.
qint64 proposeId(const QSqlDatabase& cn);

// The checks of a save, in order: name given, name free, code free (an empty code is not
// checked), type chosen. The comparisons ignore letter case; the group's own id is excluded.
Documents::Refusal validate(const QSqlDatabase& cn, int companyId, const Group& group);

// Saves the group in one transaction. A new group whose id another user has taken meanwhile gets
// the next free id (written back into group.id) and is checked again. An edit saves only while the
// stored group is still the one the window loaded (group.loaded; a caller that loaded nothing of
// the id checks the group as stored): another PC's save meanwhile gives the collision message, its
// delete "Can't save. Somebody else has deleted this record.". Returns the refusal, if any, with
// nothing written; a database error rolls everything back and propagates.
Documents::Refusal save(const QSqlDatabase& cn, int companyId, int yearId, Group& group, bool isNew);

// The group of that id with its mark (loaded); none when it is gone.
std::optional<Group> load(const QSqlDatabase& cn, qint64 id);

// Why the group may not be deleted: it has accounts, or it is one of the system's own.
Documents::Refusal checkDelete(const QSqlDatabase& cn, qint64 id);

// Deletes the group; false when it was already gone.
bool remove(const QSqlDatabase& cn, qint64 id);

} // namespace AccountGroupStore
