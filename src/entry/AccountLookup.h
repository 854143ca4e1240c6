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
// The account a document or a form names by its key, to show its code and name: the company's,
// else the row under that key whatever company it names (the books' fixed accounts, cash and
// sales, may carry none). Throws db::DbError.
FoundAccount accountByKey(const QSqlDatabase& cnMaster, int companyId, qint64 actId);

// What leaving a header's account code or name box leads to.
struct HeaderCheck
{
    enum class Next {
        Accept,   // the account found (or an empty box) is taken
        Refuse,   // the message shown, the focus stays; clear: the box's partner and key emptied
        AskToAdd, // the adding question (a party only): Yes adds the typed name, No empties code and key
        Add,      // the typed name added as a party at once, without a question
    };
    Next next = Next::Accept;
    QString message; // the box's text ("" none); the adding question's two lines joined by "\n"
    QString title;   // "" a plain box
    bool clear = false;
    FoundAccount account; // the account found (actId 0 none)
};

inline constexpr QLatin1StringView kNoPartyCode = QLatin1StringView("There is no party with this code.");
inline constexpr QLatin1StringView kNoPartyName = QLatin1StringView("There is no party with this name.");
inline constexpr QLatin1StringView kAddPartyQuestion =
    QLatin1StringView("There is no party with this name.\n Do you want to add new one?");
inline constexpr QLatin1StringView kNoAccountName = QLatin1StringView("There is no account with this name!");
inline constexpr QLatin1StringView kSearchTitle = QLatin1StringView("Search message");

// A code box left. An empty code is taken as no account; an account of one of the group types (of
// any group when none are given) is taken; any other code is refused with the message, the name
// and key emptied when the code is an account's of another group. Throws db::DbError.
HeaderCheck codeCheck(const QSqlDatabase& cnMaster, int companyId, const QString& code,
                      const QStringList& groupTypes, QLatin1StringView refusal = kNoPartyCode);

// The group types a document's party may be of: the parties' (PartyTypes) and cash.
QStringList partyGroupTypes();

// A party's name list left. An empty name empties code and key; a party of the group types is
// taken (its credit days "0" when it has none); any other name asks whether to add it as a party,
// the code and key emptied when the name is an account of another group. Throws db::DbError.
HeaderCheck partyNameCheck(const QSqlDatabase& cnMaster, int companyId, const QString& name,
                           const QStringList& groupTypes);

// A main account's name list left (a sales or purchase account). An empty name empties code and
// key; an account of the group types is taken; an unknown name is refused ("Search message"), the
// name of an account of another group too, with code and key emptied. Throws db::DbError.
HeaderCheck mainAccountNameCheck(const QSqlDatabase& cnMaster, int companyId, const QString& name,
                                 const QStringList& groupTypes);

} // namespace Entry
