// Accounts of the company's masters file (ActMst with its ActLimit, ActDet and ActExt rows): the
// checks a save makes, the save with its credit limit, details, partners' shares and the move of
// the account's group in the open year, the read of one account and the delete.
// No widget here; frmActMst binds it.
//
// Every value goes to SQL as a bound parameter. A database error shows the library box (or is
// left for the caller to report) and propagates as db::DbError; every write rolls back with it.
#pragma once

#include "AccountCommon.h"
#include "AccountInUse.h"
#include "StaleEdit.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

namespace AccountStore {

// The group whose accounts are partners' capital accounts; saving one of them asks the shares.
constexpr qint64 kCapitalGroupId = 1;
// The debtors' and creditors' groups that entry forms propose for a party added on the fly.
constexpr qint64 kDebtorsGroupId = 4;
constexpr qint64 kCreditorsGroupId = 5;

// One detail box of the account window and its ActDet column, with the length the save cuts to.
struct DetailField
{
    const char* control;
    const char* column;
    const char* caption;
    int boxLength;    // what the box accepts
    int columnLength; // what is stored
};
const QList<DetailField>& detailFields(); // the nineteen, in window order

// Party kinds of ActDet.MType, 1 to 4.
const QStringList& partyKinds(); // "Manufacturer", "Importer", "Supplier", "None"

struct Account
{
    qint64 id = 0;
    QString name;
    QString code;
    qint64 groupId = 0;   // 0: no group chosen
    QString creditAmount; // as typed; its leading number is stored
    QString creditDays;
    int mstts = 1;                  // 3 modvat, 4 non-modvat, 1 neither
    QMap<QString, QString> details; // by ActDet column
    int partyKind = 0;              // 1 to 4; 0 when none is chosen (a stored kind is then kept)
    QString storedPartyKind;        // on load: MType as stored (may be another number, or empty)
    StaleEdit::Loaded loaded;       // on load: the account as read, which an edit's save checks
};

// What another PC's save or delete of an account changes: its ActMst row, its credit limit and its
// details. The partners' shares (ActExt) are left out: every partner's save rewrites them all.
inline const StaleEdit::Tables kAccountTables =
    StaleEdit::masterTables(QStringLiteral("ActMst"), QStringLiteral("ActId"),
                            {QStringLiteral("ActLimit"), QStringLiteral("ActDet")});

// A partner's share of the profit, one row of the profit-share distribution.
struct Share
{
    qint64 actId = 0;
    QString name;
    double share = 0; // per cent
};

// The id proposed for a new account: the largest ActId plus one, at least 31.
qint64 proposeId(const QSqlDatabase& cn);

// The checks of a save, in order: name given, group chosen, name free, code free (an empty code
// is not checked). Comparisons ignore letter case; the account's own id is excluded.
Documents::Refusal validate(const QSqlDatabase& cn, int companyId, const Account& account);

// The numbers stored for the credit boxes: the leading number of the text, 0 for none
// ("12.5.3" -> 12.5).
double creditAmountOf(const QString& text);
int creditDaysOf(const QString& text);

// The capital accounts of the company with their shares, for the profit-share distribution,
// with the account being saved (its typed name) among them; ordered by id.
QList<Share> loadShares(const QSqlDatabase& cn, int companyId, const Account& beingSaved);
QList<Share> loadShares(const QSqlDatabase& cn, int companyId);

// Writes the shares (ActExt.CapShare), making a missing row; in a transaction of its own or
// inside the caller's. idMap replaces an id (a new account whose id changed at save).
void saveShares(const QSqlDatabase& cn, const QList<Share>& shares, qint64 fromId = 0, qint64 toId = 0);

struct SaveRequest
{
    Account account;
    bool isNew = false;
    qint64 previousGroupId = 0;         // the group the account had when Edit was pressed
    std::optional<QList<Share>> shares; // partners' shares to write with the account
};

// Saves the account: ActMst, its ActLimit row, the shares, its ActDet row (deleted when every
// detail is empty) and, when an edit moved it to another group, the group ids of its rows in the
// open year's file (yearCn; skipped when not open). Masters and year writes stand or fall
// together: every statement runs before either file commits, the masters file commits first.
// A new account whose id another user has taken meanwhile gets the next free id (written back
// into request.account.id) and is checked again. An edit saves only while the stored account is
// still the one the window loaded (account.loaded): another PC's save meanwhile gives the collision
// message, its delete "Can't save. Somebody else has deleted this record.". Returns the refusal
// with nothing written.
Documents::Refusal save(const QSqlDatabase& cn, const QSqlDatabase& yearCn, int companyId, int yearId,
                        SaveRequest& request);

// The account of that id with its credit limit, details and mark (loaded); none when it is gone.
std::optional<Account> load(const QSqlDatabase& cn, qint64 id);

// What a delete did: removed, or not because the account was already gone (use not in use) or
// because by then something names it (use, with its detail).
struct Removal
{
    bool removed = false;
    AccountInUse::Result use;
};

// Deletes the account with its ActLimit, ActDet and ActExt rows, in one transaction. Another PC
// may have posted to the account, or named it in a posting definition, since the window checked
// it: inUse looks again inside the transaction, taking the write lock of every file it reads into
// the hold it is given (so nothing names the account before the commit), and an account in use is
// not deleted. A file another PC holds gives db::CollisionError, nothing deleted.
Removal remove(const QSqlDatabase& cn, qint64 id,
               const std::function<AccountInUse::Result(AccountInUse::Hold&)>& inUse);

// The group name of a group id; empty when there is none.
QString groupName(const QSqlDatabase& cn, qint64 groupId);
// The type code of a group; empty when there is none.
QString groupType(const QSqlDatabase& cn, qint64 groupId);

} // namespace AccountStore

namespace AccountStore {

// The total of the shares as the distribution shows it: two decimals ("100.00").
QString sharesTotalText(const QList<Share>& shares);
// True when the shares add up to exactly 100 at two decimals (33.33 + 33.33 + 33.34 does).
bool sharesComplete(const QList<Share>& shares);

} // namespace AccountStore
