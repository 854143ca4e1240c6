// Whether an account may be deleted: no document, voucher, stock entry, opening balance,
// bill-wise item or order of any financial year of the company names it, no posting definition of
// the settings file (a document posted by it would go to an account that is gone), and no
// definition, party-wise rate or product source of the masters file does.
//
// Every year of the company (OldMst of the system database) is looked at in its own file, in the
// data folder, with the year's company and year ids. A table that a file does not have holds no
// use and is passed over. The first use found ends the check.
//
// The window's check runs before "Are you sure?", while another PC may still post to the account;
// the delete looks again inside its transaction with every file the check reads held (Hold), so
// that nothing can name the account between that look and the delete.
#pragma once

#include "AccountCommon.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {
class Transaction;
}

namespace AccountInUse {

// The message the Delete button shows after any refusal (with its leading blank).
inline constexpr QLatin1StringView kGeneralMessage =
    QLatin1StringView(" There are some transactions posted to this account, therefore it can't be delete");
inline constexpr QLatin1StringView kDeletionTitle = QLatin1StringView("Deletion Message");

struct Result
{
    bool inUse = false;
    // The box that names the use (a document of a year, a missing year file); none when the use
    // has no detail to name, or when the account is free.
    Documents::Refusal detail;
};

// The files a check read, each with its write lock, until the object goes: no other PC writes a
// document, voucher or posting definition into them meanwhile (its save meets the collision). A
// year file the check opened is closed again when the hold ends; nothing is written through it.
class Hold
{
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    // Takes the file's write lock (db::CollisionError when another PC holds it); opened: the check
    // opened the file and the hold closes it.
    void take(const QSqlDatabase& file, const QString& path, bool opened);

private:
    std::vector<std::unique_ptr<db::Transaction>> m_locks;
    QStringList m_opened;
};

// The check. cnSys: the system database; cnMaster: the masters file; cnSet: the company's settings
// file (its posting definitions); dataFolder: where the year files are. A database error other than a missing
// table propagates as db::DbError (the caller reports it and refuses the delete): a check that could not run
// never lets an account go. hold: when given, every year file and the settings file are locked
// into it before they are read (the masters file is the caller's own transaction's).
Result check(qint64 accountId, int companyId, const QSqlDatabase& cnSys, const QSqlDatabase& cnMaster,
             const QSqlDatabase& cnSet, const QString& dataFolder, Hold* hold = nullptr);

// The document message: "SALE prefix A number 12 contains this account in financial year
// 01-04-2006 - 31-03-2007 , therefore it can't be delete".
QString documentMessage(int docId, const QString& prefix, const QString& number, const QString& yearLabel);

} // namespace AccountInUse
