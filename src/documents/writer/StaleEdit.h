// The stale-edit check every save that rewrites a stored document makes: the row it rewrites must
// still be the document the window loaded. Keys are the largest stored key plus one, so after
// another PC deletes a document its key goes to the next new one; a window that saves its edit
// by key alone would overwrite that other document. The freed number goes to the next new one of
// its series too, so a document made in its place may match the one loaded in kind, prefix and
// number: the year file gives each header a random mark when it is made (MadeMark), which no save
// changes, and the check compares it as well. A deleted bill kept under kind 207 is not the
// document loaded either.
//
// The window reads the document's mark when it shows the document (read, before the document
// itself, so that a change in between refuses rather than slips through); the save checks it
// again inside its transaction, after BEGIN IMMEDIATE has taken the file's write lock:
//
//     StaleEdit::Loaded loaded = StaleEdit::read(cnYear, StaleEdit::kSalesTables, id); // on load
//     ...
//     db::Transaction tx(cnYear);
//     if (const Documents::Refusal r = StaleEdit::refusal(cnYear, StaleEdit::kSalesTables, loaded))
//         return r; // the guard rolls back; the window keeps what was typed
//
// Every save that edits by key uses it: the sales save (SP), and the purchase (SP), order
// (SPOrd), voucher (File1) and the masters (accounts, account groups, products, product groups,
// the small masters), each naming its tables.
#pragma once

#include "Refusal.h"

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace StaleEdit {

inline constexpr QLatin1StringView kDeletedByOther =
    QLatin1StringView("Can't save. Somebody else has deleted this record.");
inline constexpr QLatin1StringView kCollisionTitle =
    QLatin1StringView("Help message - Save bill after some time");

// Where a kind of document keeps its header and its lines, and the header's columns of kind,
// prefix and number. Names come from code only. A master record (an account, a product) has no
// kind, prefix or number: its columns are left empty and the record is known by its key alone.
struct Tables
{
    QString header;
    QString key;
    QString lines = {};    // "" for a document without lines of its own
    QString linesKey = {}; // the lines' column naming the header's key
    QString kind = QStringLiteral("DocId");
    QString prefix = QStringLiteral("DocPref");
    QString number = QStringLiteral("DocNo");
    QStringList more = {}; // further tables whose rows belong to the record by the header's key column
    // The header's mark of the document's making, which no save changes (the year file gives a
    // new row a random one): a document deleted and another made under its freed key, kind,
    // prefix and number differ by it. "" for a record without one.
    QString made = QStringLiteral("MadeMark");
};

// A master record's tables: its own table and key column, and further tables whose rows belong to
// it by that key column.
Tables masterTables(const QString& table, const QString& key, const QStringList& more = {});

inline const Tables kSalesTables{QStringLiteral("SP"), QStringLiteral("SPId"), QStringLiteral("SPDet"),
                                 QStringLiteral("SpId")};
inline const Tables kOrderTables{QStringLiteral("SPOrd"), QStringLiteral("SPOrdId"),
                                 QStringLiteral("SPOrdDet"), QStringLiteral("SPOrdId")};
inline const Tables kVoucherTables{QStringLiteral("File1"), QStringLiteral("File1Id"),
                                   QStringLiteral("File2"), QStringLiteral("File1Id")};

// What the window loaded: the key, the document's identity and a mark of every stored value of
// its header and lines (a hash; any save of the document by another PC changes it).
struct Loaded
{
    qint64 id = 0; // 0: nothing loaded (a new document)
    int kind = 0;
    QString prefix;
    qint64 number = 0;
    qint64 made = 0; // the mark of the document's making; 0 none
    QByteArray mark;

    bool isSet() const { return id > 0; }
};

// The document's identity and mark as stored now; an unset value when no row has the key.
Loaded read(const QSqlDatabase& cn, const Tables& tables, qint64 id);

enum class State {
    Same,    // the row is the document loaded, unchanged
    Deleted, // no row has the key, or it holds another document (another kind, prefix or number,
             // or made after the one loaded was deleted)
    Changed, // the same document, saved meanwhile by another PC
};

// Compares what is stored with what was loaded. Run inside the save's transaction.
State check(const QSqlDatabase& cn, const Tables& tables, const Loaded& loaded);

// The refusal for the state (none for Same): "Can't save. Somebody else has deleted this
// record." for Deleted, the collision message for Changed (the user reloads and saves again).
Documents::Refusal refusalFor(State state);
// check() and refusalFor() in one.
Documents::Refusal refusal(const QSqlDatabase& cn, const Tables& tables, const Loaded& loaded);
// The records a document is made from (a bill's challans), each as the window read it when the
// document took it in: read before the record itself, as on load. id 0 is left out.
using Marks = QHash<qint64, Loaded>;
Marks readMarks(const QSqlDatabase& cn, const Tables& tables, const QList<qint64>& ids);
// The refusal for the first of ids whose record is no longer the one its mark read (an id without
// a mark is not compared): a record gone, or another one under its key, in the words of a thing
// another PC deleted (what it is, its name from names); one saved meanwhile, the collision
// message. Run inside the save's transaction, before the save writes anything of its own.
Documents::Refusal sourceRefusal(const QSqlDatabase& cn, const Tables& tables, const QList<qint64>& ids,
                                 const Marks& marks, const QString& what,
                                 const QHash<qint64, QString>& names);
// The check of a save that rewrites the record of that id: against loaded when it is that record's
// mark, else (a caller that loaded nothing of it) against the record as stored now, so that only
// a record gone gives a refusal. Run inside the save's transaction.
Documents::Refusal editRefusal(const QSqlDatabase& cn, const Tables& tables, qint64 id, const Loaded& loaded);

} // namespace StaleEdit
