/*
 * Reads, checks, saves and deletes account groups in ActGrpMst. save() does its stale check,
 * validation, id check and write inside one transaction, and leaving before commit() writes
 * nothing. load() supplies the mark that a later edit's save() compares with the stored row, so
 * the same Group should travel from one to the other. Deletion is split: checkDelete() gives the
 * reason against it and remove() does it.
 */
#include "AccountGroupStore.h"

#include "LibFun01.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace AccountGroupStore {

using Documents::Refusal;

const QStringList& typeCaptions()
{
    // Must stay in step with the list in typeCodes(), since a position is what links the two:
    // position 4 is "Sales" here and "SALE" there. Adding or moving an entry in one list alone
    // would pair captions with the wrong codes.
    static const QStringList captions{
        QStringLiteral("Asset"),    QStringLiteral("Liability"), QStringLiteral("Income"),
        QStringLiteral("Expence"),  QStringLiteral("Sales"),     QStringLiteral("Purchase"),
        QStringLiteral("Cash"),     QStringLiteral("Bank"),      QStringLiteral("Employee"),
        QStringLiteral("Customer"), QStringLiteral("Supplier")};
    return captions;
}

const QStringList& typeCodes()
{
    static const QStringList codes{QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("INCO"),
                                   QStringLiteral("EXPN"), QStringLiteral("SALE"), QStringLiteral("PURC"),
                                   QStringLiteral("CASH"), QStringLiteral("BANK"), QStringLiteral("EMPY"),
                                   QStringLiteral("CUST"), QStringLiteral("SUPL")};
    return codes;
}

int typeIndex(const QString& code)
{
    // "cash" becomes "CASH" and gives 6. An empty code is not in the list and gives -1, which
    // validate() reads as no type chosen.
    const QString c = code.trimmed().toUpper();
    return typeCodes().indexOf(c);
}

qint64 proposeId(const QSqlDatabase& cn)
{
    return AccountCommon::ProposeId(cn, QStringLiteral("ActGrpMst"), QStringLiteral("ActGrpId"));
}

Refusal validate(const QSqlDatabase& cn, int companyId, const Group& group)
{
    const QString title = QStringLiteral("Validation message");
    if (group.name.isEmpty())
        return Refusal::info(QStringLiteral("Please enter Account group name"), title,
                             QStringLiteral("txtGrpName"));
    // Names need to be unique within one company only. Leaving out the group's own id lets an edit
    // keep its name.
    if (LibFun01::RecordExists(cn,
                               QStringLiteral("SELECT 1 FROM ActGrpMst WHERE upper(ActGrpName) = upper(?) "
                                              "AND NewId = ? AND ActGrpId <> ?"),
                               {group.name, companyId, group.id}))
        return Refusal::info(QStringLiteral("This group name already exists."), title,
                             QStringLiteral("txtGrpName"));
    // Groups without a code are many; only a code given must be unique.
    if (!group.code.isEmpty() &&
        LibFun01::RecordExists(cn,
                               QStringLiteral("SELECT 1 FROM ActGrpMst WHERE upper(ActGrpCode) = upper(?) "
                                              "AND NewId = ? AND ActGrpId <> ?"),
                               {group.code, companyId, group.id}))
        return Refusal::info(QStringLiteral("This group Code already exists."), title,
                             QStringLiteral("txtGrpName"));
    if (typeIndex(group.type) < 0)
        return Refusal::info(QStringLiteral("Please select the Group Type."),
                             QStringLiteral("validation message"), QStringLiteral("cmbGrpType"));
    return {};
}

Refusal save(const QSqlDatabase& cn, int companyId, int yearId, Group& group, bool isNew)
{
    db::Transaction tx(cn);
    // Checked under the save's lock: another PC may have changed or deleted the group, or taken
    // the name, since the form was filled. An edit of a group gone no longer adds it back, nor
    // overwrites the group that took its id.
    if (!isNew) {
        // Comes before validate(), so that a group changed or deleted elsewhere is told as such
        // and not as a name problem.
        if (Refusal p = StaleEdit::editRefusal(cn, kAccountGroupTables, group.id, group.loaded))
            return p;
    }
    if (Refusal p = validate(cn, companyId, group))
        return p;
    // The test has no company in it because ids are proposed from the largest in the whole table.
    if (isNew && db::exists(cn, QStringLiteral("SELECT 1 FROM ActGrpMst WHERE ActGrpId = ?"), {group.id})) {
        // Another user took the proposed id meanwhile.
        group.id = proposeId(cn);
        // The first check left out the row with the proposed id, which is now the other user's. If
        // both entered "Travel" as 31, that check missed the clash; with the id moved to 32, row
        // 31 counts and the name is refused. The new id stays in group even then.
        if (Refusal p = validate(cn, companyId, group))
            return p;
    }
    QString ext = QString();
    if (!isNew)
        ext = db::scalar(cn, QStringLiteral("SELECT ActGrpExt FROM ActGrpMst WHERE ActGrpId = ?"), {group.id})
                  .toString();
    // Replaces the first flag and keeps the rest as stored now, not as loaded: "0101" becomes
    // "1101" for a trading group. A new group, or an empty stored value, gives just "1" or "0".
    const QString newExt = (group.trading ? QStringLiteral("1") : QStringLiteral("0")) + ext.mid(1);
    if (isNew) {
        db::exec(cn,
                 QStringLiteral(
                     "INSERT INTO ActGrpMst (ActGrpId, ActGrpName, ActGrpType, ActGrpCode, OldId, NewId, "
                     "ActGrpExt) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {group.id, group.name, group.type.toUpper(), group.code, yearId, companyId, newExt});
    } else {
        db::exec(
            cn,
            QStringLiteral("UPDATE ActGrpMst SET ActGrpName = ?, ActGrpType = ?, ActGrpCode = ?, OldId = ?, "
                           "NewId = ?, ActGrpExt = ? WHERE ActGrpId = ?"),
            {group.name, group.type.toUpper(), group.code, yearId, companyId, newExt, group.id});
    }
    tx.commit();
    // Set after the commit, so a failed save leaves the caller's flags as they were.
    group.ext = newExt;
    return {};
}

std::optional<Group> load(const QSqlDatabase& cn, qint64 id)
{
    // The mark first: a save between the two reads then refuses rather than slips through.
    const StaleEdit::Loaded loaded = StaleEdit::read(cn, kAccountGroupTables, id);
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("SELECT ActGrpId, ActGrpName, ActGrpCode, ActGrpType, ActGrpExt FROM ActGrpMst "
                       "WHERE ActGrpId = ?"),
        {id});
    if (!q.next())
        return {};
    Group g;
    g.loaded = loaded;
    g.id = q.value(0).toLongLong();
    g.name = q.value(1).toString();
    g.code = q.value(2).toString();
    g.type = q.value(3).toString();
    g.ext = q.value(4).toString();
    // An empty value has no first flag, so the group counts as not trading.
    g.trading = g.ext.startsWith(u'1');
    return g;
}

Refusal checkDelete(const QSqlDatabase& cn, qint64 id)
{
    // Looks at accounts of all companies. It runs before the reserved test, so a reserved group
    // with accounts gets this message.
    if (LibFun01::RecordExists(cn, QStringLiteral("SELECT 1 FROM ActMst WHERE ActGrpId = ?"), {id}))
        return Refusal::info(
            QStringLiteral("There are some accounts under this group, therefore it can not be deleted."),
            QStringLiteral("Validation message"), QString());
    // Id 30 is still refused; 31 is the first that may go.
    if (id <= AccountCommon::kLastReservedId)
        return Refusal::info(QStringLiteral("Upto 30 are reserved groups names, and can not be deleted."),
                             QStringLiteral("Information"), QString());
    return {};
}

bool remove(const QSqlDatabase& cn, qint64 id)
{
    db::Transaction tx(cn);
    // Does not repeat the tests of checkDelete(), which the caller has to make first. The lookup
    // shares the transaction with the delete, so true means that a row was there to remove.
    if (!db::exists(cn, QStringLiteral("SELECT 1 FROM ActGrpMst WHERE ActGrpId = ?"), {id}))
        return false;
    db::exec(cn, QStringLiteral("DELETE FROM ActGrpMst WHERE ActGrpId = ?"), {id});
    tx.commit();
    return true;
}

} // namespace AccountGroupStore
