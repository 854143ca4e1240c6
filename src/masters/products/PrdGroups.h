// Product main groups (PrdGrpMn) and sub groups (PrdGrpMst): their code proposals, checks, saves
// and deletes. A sub group's code is its main group's two-character code and a two-digit serial,
// and the prefix of the codes of its products.
#pragma once

#include "Refusal.h"
#include "StaleEdit.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace PrdGroups {

// The next two-digit code after the existing ones, given their numeric values in ascending
// order: none gives "01"; from the lowest value the run of consecutive values is followed and
// the number after it proposed ({1,2,4} gives "03", {3,4} gives "05"); the number is cut to its
// last two digits, so 100 gives "00".
QString nextTwoDigits(const QList<int>& ascendingValues);

// The proposal for a new main group of the company.
QString proposeMainCode(const QSqlDatabase& cn, int companyId);

// The proposal for a new sub group under the main group of that code: the code followed by the
// next two digits among the company's sub groups whose code starts with it.
QString proposeSubCode(const QSqlDatabase& cn, int companyId, const QString& mainCode);

struct MainGroup
{
    qint64 id = 0; // 0 while new
    QString name;
    QString code;
    QString remark;
    StaleEdit::Loaded loaded; // mainGroup(): the group as read, which an edit's save checks
};

struct SubGroup
{
    qint64 id = 0;
    qint64 mainId = 0;
    QString name;
    QString code;
    QString remark;
    QString chapHeadNo;
    StaleEdit::Loaded loaded; // subGroup(): the group as read, which an edit's save checks
};

// What another PC's save or delete of a group changes: its own row (a main group's sub groups are
// records of their own).
inline const StaleEdit::Tables kMainGroupTables =
    StaleEdit::masterTables(QStringLiteral("PrdGrpMn"), QStringLiteral("PrdGrpMnId"));
inline const StaleEdit::Tables kSubGroupTables =
    StaleEdit::masterTables(QStringLiteral("PrdGrpMst"), QStringLiteral("PrdGrpId"));

// The group of that id with its mark; id 0 and empty values when it is gone.
MainGroup mainGroup(const QSqlDatabase& cn, qint64 id);
SubGroup subGroup(const QSqlDatabase& cn, qint64 id);

// "Please enter Main Group name", "This name already exists.", "This Code already exists."
Documents::Refusal validate(const QSqlDatabase& cn, int companyId, const MainGroup& group);
// "Please enter Product Group name", "This name already exists.", "This code already exists.",
// "Please select group."
Documents::Refusal validate(const QSqlDatabase& cn, int companyId, const SubGroup& group);

// Writes the group in one transaction (a new one takes the largest id plus one); returns its id.
// The checks run again inside the transaction (another PC may have taken the name meanwhile), and
// an edit (id above 0) must still find the group it loaded (group.loaded; a caller that loaded
// nothing of the id checks the group as stored): another PC's save meanwhile gives the collision
// message, its delete "Can't save. Somebody else has deleted this record.". When they refuse,
// nothing is written, 0 is returned and *refused says why. A save writes the group's id and its
// new mark back into group.
qint64 save(const QSqlDatabase& cn, int companyId, MainGroup& group, Documents::Refusal* refused = nullptr);
qint64 save(const QSqlDatabase& cn, int companyId, SubGroup& group, Documents::Refusal* refused = nullptr);

// The older group dialog's group: a sub group's name and remark only.
struct OlderGroup
{
    qint64 id = 0; // 0 while new
    QString name;
    QString remark;
    StaleEdit::Loaded loaded;
};
OlderGroup olderGroup(const QSqlDatabase& cn, qint64 id);
// "Please enter Group name"; "This name already exists." for a group of the name in any company.
Documents::Refusal validate(const QSqlDatabase& cn, const OlderGroup& group);
// As the sub group's save, writing the name and remark (and, for a new group, its company).
qint64 save(const QSqlDatabase& cn, int companyId, OlderGroup& group, Documents::Refusal* refused = nullptr);

bool hasSubGroups(const QSqlDatabase& cn, qint64 mainId);
bool hasProducts(const QSqlDatabase& cn, qint64 subId);
void removeMain(const QSqlDatabase& cn, qint64 mainId);
void removeSub(const QSqlDatabase& cn, qint64 subId);

} // namespace PrdGroups
