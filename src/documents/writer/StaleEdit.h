// The stale-edit check every save that rewrites a stored document makes: the row it rewrites must
// still be the document the window loaded. Keys are the largest stored key plus one, so after
// another PC deletes a document its key goes to the next new one; a window that saves its edit
// by key alone would overwrite that other document. A deleted bill kept under kind 207 is not
// the document loaded either.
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
// (SPOrd), voucher (File1) and the account and product masters, each naming its tables.
#pragma once

#include "Refusal.h"

#include <QByteArray>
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
};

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
    QByteArray mark;

    bool isSet() const { return id > 0; }
};

// The document's identity and mark as stored now; an unset value when no row has the key.
Loaded read(const QSqlDatabase& cn, const Tables& tables, qint64 id);

enum class State {
    Same,    // the row is the document loaded, unchanged
    Deleted, // no row has the key, or it holds another document (another kind, prefix or number)
    Changed, // the same document, saved meanwhile by another PC
};

// Compares what is stored with what was loaded. Run inside the save's transaction.
State check(const QSqlDatabase& cn, const Tables& tables, const Loaded& loaded);

// The refusal for the state (none for Same): "Can't save. Somebody else has deleted this
// record." for Deleted, the collision message for Changed (the user reloads and saves again).
Documents::Refusal refusalFor(State state);
// check() and refusalFor() in one.
Documents::Refusal refusal(const QSqlDatabase& cn, const Tables& tables, const Loaded& loaded);

} // namespace StaleEdit
