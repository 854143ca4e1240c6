// The masters a document names (its party, its sales or purchase account, its salesman, the
// product of each line) must still exist when it is saved: another PC may delete one while the
// document is open, and a save that went on would leave rows pointing at nothing. The save asks
// inside its transaction, just before it writes, and refuses naming what is gone.
//
// The masters live in the company's masters file while the document is written to the year file:
// the check reads the masters file's own connection under the save's read lock of that file
// (db::ReadLock), so a delete committed on another PC before it is seen and a delete on another
// PC after it waits until the document is committed (its own checks then see the document).
#pragma once

#include "Refusal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace db {
class ReadLock;
}

namespace ReferenceCheck {

struct Reference
{
    QString what;  // "party", "sales account", "product on line 2"
    QString name;  // as the window shows it, for the message
    QString table; // from code: "ActMst", "PrdMst"
    QString key;   // "ActId", "PrdId"
    qint64 id = 0; // 0 or less: nothing named, not checked
};

inline Reference account(const QString& what, const QString& name, qint64 id)
{
    return {what, name, QStringLiteral("ActMst"), QStringLiteral("ActId"), id};
}
inline Reference product(const QString& what, const QString& name, qint64 id)
{
    return {what, name, QStringLiteral("PrdMst"), QStringLiteral("PrdId"), id};
}

// The refusal for a thing the document names that another PC deleted: what it is ("party",
// "challan") and its name as the window shows it (none when empty).
Documents::Refusal deleted(const QString& what, const QString& name);

// The refusal for the first reference whose row is gone; none when all exist.
Documents::Refusal refusal(const QSqlDatabase& cnMaster, const QList<Reference>& references);

// Every save's check, made inside its transaction on the year file just before it writes: the
// masters file is held until the commit (db::ReadLock) and the references are checked under it.
// Keep the guard alive until the transaction is committed or rolled back.
//
//     db::Transaction tx(cn.cnYear);
//     const ReferenceCheck::Guard masters(cn.cnMaster, cn.cnYear, references);
//     if (masters.refusal()) return refusal;
class Guard
{
public:
    Guard(const QSqlDatabase& cnMaster, const QSqlDatabase& cnYear, const QList<Reference>& references);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    const Documents::Refusal& refusal() const { return m_refusal; }

private:
    std::unique_ptr<db::ReadLock> m_lock;
    Documents::Refusal m_refusal;
};

} // namespace ReferenceCheck
