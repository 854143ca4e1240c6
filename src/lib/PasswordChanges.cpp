#include "PasswordChanges.h"

#include "CompanySettings.h"
#include "LibFun01.h"
#include "Passwords.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace PasswordChanges {
namespace {

QString storedSuperuserHash(const QSqlDatabase& cnSys)
{
    return db::scalar(cnSys, QStringLiteral("Select usPass from VMCompSettings")).toString();
}

QString storedEditDeleteHash(const QSqlDatabase& cnSys, int companyId)
{
    return LibFun01::GetFieldValue(cnSys, QStringLiteral("Select EditPass from NewMst where NewId = ?"),
                                   {companyId})
        .toText();
}

Documents::Refusal passwordRefusal(QLatin1StringView text, const QString& box)
{
    return Documents::Refusal::with(Documents::Refusal::Icon::Critical, text, kTitle, box);
}

} // namespace

bool superuserPasswordSet(const QSqlDatabase& cnSys)
{
    // Only a blank value counts as "not set": anything else must verify.
    return !storedSuperuserHash(cnSys).trimmed().isEmpty();
}

bool superuserPasswordMatches(const QSqlDatabase& cnSys, const QString& typed)
{
    return Passwords::verify(storedSuperuserHash(cnSys), typed);
}

void setSuperuserPassword(const QSqlDatabase& cnSys, const QString& newPassword)
{
    const QString hash = Passwords::hash(newPassword);
    db::Transaction tx(cnSys);
    if (db::exists(cnSys, QStringLiteral("Select 1 from VMCompSettings")))
        db::exec(cnSys, QStringLiteral("Update VMCompSettings set usPass = ?"), {hash});
    else
        db::exec(cnSys, QStringLiteral("Insert into VMCompSettings (usPass) values (?)"), {hash});
    tx.commit();
}

bool userPasswordMatches(const QSqlDatabase& cnSec, int userId, const QString& typed)
{
    const QString stored =
        LibFun01::GetFieldValue(cnSec, QStringLiteral("Select UserPass from UserMst where UserId = ?"),
                                {userId})
            .toText();
    return Passwords::verify(stored, typed);
}

void setUserPassword(const QSqlDatabase& cnSec, int userId, const QString& newPassword)
{
    const QString hash = Passwords::hash(newPassword);
    db::Transaction tx(cnSec);
    db::exec(cnSec, QStringLiteral("Update UserMst set UserPass = ? where UserId = ?"), {hash, userId});
    tx.commit();
}

bool editDeletePasswordMatches(const QSqlDatabase& cnSys, int companyId, const QString& typed)
{
    const QString stored = storedEditDeleteHash(cnSys, companyId);
    if (!Passwords::isSet(stored))
        return typed.trimmed().isEmpty();
    return Passwords::verify(stored, typed);
}

void setEditDeletePassword(const QSqlDatabase& cnSys, int companyId, const QString& newPassword)
{
    const QVariant hash =
        newPassword.trimmed().isEmpty() ? QVariant() : QVariant(Passwords::hash(newPassword));
    db::Transaction tx(cnSys);
    CompanySettings::Strings s = CompanySettings::load(cnSys, companyId);
    s.put(CompanySettings::Reserved2_1, QString(kEditDeleteMaxLength, u' '));
    db::exec(cnSys, QStringLiteral("Update NewMst set EditPass = ?, NewRes2 = ? where NewId = ?"),
             {hash, s.res2, companyId});
    tx.commit();
}

Documents::Refusal checkNewLoginPassword(const QString& newPassword, const QString& confirmation)
{
    if (newPassword.trimmed() != confirmation.trimmed())
        return passwordRefusal(kNotSame, QStringLiteral("txtNewPass"));
    // A blank login password would let anybody in (and, for su, reopen the first-login setting).
    if (newPassword.trimmed().isEmpty())
        return passwordRefusal(kEmptyNew, QStringLiteral("txtNewPass"));
    return {};
}

Documents::Refusal checkLoginChange(const QSqlDatabase& cnSys, const QSqlDatabase& cnSec, int userId,
                                    const QString& oldPassword, const QString& newPassword,
                                    const QString& confirmation)
{
    const bool oldOk = userId == -1 ? superuserPasswordMatches(cnSys, oldPassword)
                                    : userPasswordMatches(cnSec, userId, oldPassword);
    if (!oldOk)
        return passwordRefusal(kOldIncorrect, QStringLiteral("txtOldPass"));
    return checkNewLoginPassword(newPassword, confirmation);
}

void applyLoginChange(const QSqlDatabase& cnSys, const QSqlDatabase& cnSec, int userId,
                      const QString& newPassword)
{
    if (userId == -1)
        setSuperuserPassword(cnSys, newPassword);
    else
        setUserPassword(cnSec, userId, newPassword);
}

Documents::Refusal checkEditDeleteChange(const QSqlDatabase& cnSys, int companyId, const QString& oldPassword,
                                         const QString& newPassword, const QString& confirmation)
{
    if (!editDeletePasswordMatches(cnSys, companyId, oldPassword))
        return passwordRefusal(kOldIncorrect, QStringLiteral("txtOldPass"));
    if (newPassword.trimmed() != confirmation.trimmed())
        return passwordRefusal(kNotSame, QStringLiteral("txtNewPass"));
    if (newPassword.trimmed().size() > kEditDeleteMaxLength)
        return passwordRefusal(kEditDeleteTooLong, QStringLiteral("txtNewPass"));
    return {};
}

} // namespace PasswordChanges
