/*
 * Reads and writes the user and menu-rights rows of the security database through plain functions
 * that share no state but the connection OpenSecurity keeps in the globals. The form's input
 * travels as an Entry through validate into save, which checks it again under its own transaction
 * before writing. Uniqueness is tested in C++ with one normalising function, so typed and stored
 * text are compared alike. Rights are replaced as a whole for one user, section and company
 * instead of being edited row by row. Each writing function commits as its last step, so an
 * exception thrown earlier leaves the old rows in place.
 */
#include "UserStore.h"

#include "AppPaths.h"
#include "Globals.h"
#include "LibFun01.h"
#include "Passwords.h"
#include "db/DataFiles.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace UserStore {
namespace {

// Both sides of a duplicate check go through this, so " ab " and "AB" count as the same value.
QString key(const QString& s)
{
    return s.trimmed().toUpper();
}

// Another row than excludeId holds the value in the column (upper-cased and trimmed).
bool taken(const QSqlDatabase& cnSec, const char* column, const QString& value, int excludeId)
{
    // The column name is joined into the SQL text because a placeholder can only stand for a
    // value; pass fixed column names from code here, never typed text. There is no filter on
    // NewId, so a value used by a user of another company in the same file counts as taken too.
    QSqlQuery q = db::exec(cnSec,
                           QStringLiteral("Select ") + QLatin1String(column) +
                               QStringLiteral(" from UserMst where UserId <> ?"),
                           {excludeId});
    // The wanted value is normalised once, before the loop; each stored value is normalised as it
    // is read.
    const QString wanted = key(value);
    while (q.next()) {
        if (key(q.value(0).toString()) == wanted)
            return true;
    }
    return false;
}

// The entry form's refusal: the box named gets the cursor, emptied first for a duplicate.
Documents::Refusal userRefusal(QLatin1StringView text, const QString& title, const QString& box,
                               bool clearBox)
{
    Documents::Refusal r = Documents::Refusal::info(text, title, box);
    // Set only for duplicates: a missing name or a password mismatch leaves what was typed in the
    // box.
    r.clearBox = clearBox;
    return r;
}

} // namespace

QSqlDatabase OpenSecurity()
{
    // s is a reference to the shared globals, so the assignment to cnSec below is what other code
    // sees.
    Globals& s = g();
    QString path = s.strSecDb;
    // An explicit strSecDb wins. Otherwise the name is built from the company number, in
    // strDataPath or, when that is empty too, in the default data folder. The built path is not
    // written back to strSecDb, so a later call follows a changed company.
    if (path.isEmpty()) {
        const QString folder = s.strDataPath.isEmpty() ? AppPaths::dataFolder() : s.strDataPath;
        path = AppPaths::join(folder, db::companyFileName(db::FileKind::Security, s.intCompId));
    }
    s.cnSec = db::openDataFile(path, db::FileKind::Security);
    return s.cnSec;
}

QList<User> companyUsers(const QSqlDatabase& cnSec, int companyId)
{
    QList<User> out;
    QSqlQuery q =
        db::exec(cnSec,
                 QStringLiteral("Select UserId, UserCode, UserName, UserSName from UserMst where NewId = ? "
                                "order by UserName"),
                 {companyId});
    while (q.next())
        out << User{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    return out;
}

QStringList allUserNames(const QSqlDatabase& cnSec)
{
    QStringList out;
    QSqlQuery q = db::exec(cnSec, QStringLiteral("Select UserName from UserMst order by UserId"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<int> userIdByName(const QSqlDatabase& cnSec, const QString& name)
{
    // If several rows match, the order by makes the smallest UserId the answer.
    const QVariant v =
        db::scalar(cnSec, QStringLiteral("Select UserId from UserMst where UserName = ? order by UserId"),
                   {name.trimmed()});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

std::optional<User> user(const QSqlDatabase& cnSec, int userId)
{
    QSqlQuery q = db::exec(
        cnSec, QStringLiteral("Select UserId, UserCode, UserName, UserSName from UserMst where UserId = ?"),
        {userId});
    if (!q.next())
        return std::nullopt;
    return User{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
}

bool nameTaken(const QSqlDatabase& cnSec, const QString& name, int excludeId)
{
    return taken(cnSec, "UserName", name, excludeId);
}

// The order decides which message the user sees: name, code, short name, then passwords. Code and
// short name may be empty, and an empty one skips its duplicate check, so many users can go
// without. Passing e.id as the excluded row lets an existing user keep its own values.
Documents::Refusal validate(const QSqlDatabase& cnSec, const Entry& e)
{
    const QString title = QStringLiteral("Validation Message");
    if (e.name.trimmed().isEmpty())
        return userRefusal(kNameMissing, title, QStringLiteral("txtName"), false);
    if (nameTaken(cnSec, e.name, e.id))
        return userRefusal(kNameTaken, title, QStringLiteral("txtName"), true);
    if (!e.code.isEmpty() && taken(cnSec, "UserCode", e.code, e.id))
        return userRefusal(kCodeTaken, title, QStringLiteral("txtCode"), true);
    if (!e.shortName.isEmpty() && taken(cnSec, "UserSName", e.shortName, e.id))
        return userRefusal(kShortNameTaken, title, QStringLiteral("txtSName"), true);
    // The mismatch test comes before the missing one, so a new user with only the confirmation
    // filled in is told about the mismatch. With both boxes blank the two are equal, and the next
    // check refuses only a new user.
    if (e.password.trimmed() != e.confirmation.trimmed())
        return userRefusal(kPasswordMismatch, QStringLiteral("Validation message"), QStringLiteral("txtPass"),
                           false);
    if (e.id == 0 && e.password.trimmed().isEmpty())
        return userRefusal(kPasswordMissing, title, QStringLiteral("txtPass"), false);
    return {};
}

int save(const QSqlDatabase& cnSec, int companyId, const Entry& e, Documents::Refusal* refused)
{
    // The slow hash is made before the file is locked.
    const bool newPassword = !e.password.trimmed().isEmpty();
    // An empty hash here means "no new password"; the update branch below tests newPassword and
    // never writes it.
    const QString hash = newPassword ? Passwords::hash(e.password) : QString();
    db::Transaction tx(cnSec);
    // The early return leaves tx uncommitted, and at this point nothing has been written. Callers
    // must treat 0 as a refusal, not as an id; refused may be null when the reason is not wanted.
    if (const Documents::Refusal r = validate(cnSec, e); !r.ok()) {
        if (refused)
            *refused = r;
        return 0;
    }
    int id = e.id;
    if (id == 0) {
        // The id is worked out inside the same transaction as the insert that uses it; keep the
        // two together, or another save could arrive at the same number in between.
        id = static_cast<int>(LibFun01::GetNextId(cnSec, QStringLiteral("Select Max(UserId) from UserMst"),
                                                  QStringLiteral("User Entry")));
        db::exec(
            cnSec,
            QStringLiteral("Insert into UserMst (UserId, UserCode, NewId, UserName, UserSName, UserWinName, "
                           "UserPass) values (?, ?, ?, ?, ?, '', ?)"),
            {id, e.code, companyId, e.name, e.shortName, hash});
    } else {
        db::exec(cnSec,
                 QStringLiteral("Update UserMst set UserCode = ?, NewId = ?, UserName = ?, UserSName = ?, "
                                "UserWinName = '' where UserId = ?"),
                 {e.code, companyId, e.name, e.shortName, id});
        // The password has its own statement so that blank boxes leave the stored hash untouched
        // by the update above.
        if (newPassword)
            db::exec(cnSec, QStringLiteral("Update UserMst set UserPass = ? where UserId = ?"), {hash, id});
    }
    tx.commit();
    return id;
}

void remove(const QSqlDatabase& cnSec, int userId)
{
    db::Transaction tx(cnSec);
    // No section or company filter, unlike in saveRights: all rights of the user go, so none are
    // left pointing at a deleted id.
    db::exec(cnSec, QStringLiteral("Delete from UserRights where UserId = ?"), {userId});
    db::exec(cnSec, QStringLiteral("Delete from UserMst where UserId = ?"), {userId});
    tx.commit();
}

// Only the presence of a row counts here, not its Rights value; saveRights writes rows for granted
// names only.
QStringList rights(const QSqlDatabase& cnSec, int companyId, int userId, const QString& secCd)
{
    QStringList out;
    QSqlQuery q = db::exec(
        cnSec,
        QStringLiteral("Select MenuName from UserRights where UserId = ? and SecCd = ? and NewId = ? "
                       "order by UserRightsId"),
        {userId, secCd.trimmed(), companyId});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void saveRights(const QSqlDatabase& cnSec, int companyId, int userId, const QString& secCd,
                const QStringList& menuNames, const std::optional<QString>& newPassword)
{
    // Hashed before the transaction begins, as in save. The optional tells "leave the password"
    // (no value) from "set this one"; an empty string inside it would still be hashed and stored,
    // so callers must pass no value for an untouched box.
    const QString hash = newPassword ? Passwords::hash(*newPassword) : QString();
    const QString section = secCd.trimmed();
    db::Transaction tx(cnSec);
    if (newPassword)
        db::exec(cnSec, QStringLiteral("Update UserMst set UserPass = ? where UserId = ?"), {hash, userId});
    // Deleting first makes the list a full replacement: a name missing from menuNames loses its
    // row, and an empty list leaves the user with no rows for this section. Other sections and
    // companies are not touched.
    db::exec(cnSec, QStringLiteral("Delete from UserRights where UserId = ? and SecCd = ? and NewId = ?"),
             {userId, section, companyId});
    // Asked for once, after the delete, and then counted up locally. If the largest remaining id
    // is 40, three names get 41, 42 and 43 in list order, which is also the order rights reads
    // them back in.
    qint64 next = LibFun01::GetNextId(cnSec, QStringLiteral("Select Max(UserRightsId) from UserRights"),
                                      QStringLiteral("User Rights"));
    for (const QString& name : menuNames) {
        db::exec(cnSec,
                 QStringLiteral(
                     "Insert into UserRights (UserRightsId, NewId, UserId, SecCd, MdlName, MenuName, Rights) "
                     "values (?, ?, ?, ?, ?, ?, '1')"),
                 {next++, companyId, userId, section, section, name.trimmed()});
    }
    tx.commit();
}

} // namespace UserStore
