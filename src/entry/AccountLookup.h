// The header's account look-ups every document window shares: a party or a main account typed by
// its code or name (compared trimmed, without case) among the company's accounts, with whether its
// group is of the types the window accepts and its credit days.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Entry {

struct FoundAccount
{
    qint64 actId = 0; // 0: no account of that name or code
    QString name;
    QString code;          // ActUsrCode1
    bool inGroups = false; // of the group types the look-up asked for
    QString dueDays;       // ActLimit.ActLimitDays of the party; "" when it has none
};

// The account of the company with that name, with whether its group is of one of the types, and
// its credit days. Throws db::DbError.
FoundAccount accountByName(const QSqlDatabase& cnMaster, int companyId, const QString& name,
                           const QStringList& groupTypes);
// The same by its code (ActUsrCode1).
FoundAccount accountByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code,
                           const QStringList& groupTypes);
// The same by its key.
FoundAccount accountById(const QSqlDatabase& cnMaster, int companyId, qint64 actId,
                         const QStringList& groupTypes);

// What leaving a header's account code or name box leads to.
struct HeaderCheck
{
    enum class Next {
        Accept,   // the account found (or an empty box) is taken
        Refuse,   // the message shown, the focus stays; clear: the box's partner and key emptied
        AskToAdd, // the adding question (a party only): Yes adds the typed name, No empties code and key
    };
    Next next = Next::Accept;
    QString message; // the box's text ("" none); the adding question's two lines joined by "\n"
    QString title;   // "" a plain box
    bool clear = false;
    FoundAccount account; // the account found (actId 0 none)
};

inline constexpr QLatin1StringView kNoPartyCode = QLatin1StringView("There is no party with this code.");

// An account typed by its code into a header's code box: an empty box accepted; an unknown code
// refused with kNoPartyCode, the name kept; an account of another group type refused the same way,
// its key and name emptied. Throws db::DbError.
HeaderCheck checkAccountCode(const QSqlDatabase& cnMaster, int companyId, const QString& code,
                             const QStringList& groupTypes);

} // namespace Entry
