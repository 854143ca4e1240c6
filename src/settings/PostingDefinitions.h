// Posting definitions (TaxSet1 headers, TaxSet2 lines, company settings file): for a company, a
// financial year and a document kind, dated, the account that receives each kind of footer
// amount of a document. A definition is in force from its date until a later one of its kind.
//
// Every saving document finds its accounts through DefinitionInForce and DefinitionAccount (or
// PostingAccount, which does both); the editor frmActSetPrdNo reads and writes through the rest.
#pragma once

#include "DocumentKinds.h"
#include "Refusal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace PostingDefs {

// A kind of amount, with the editor's combo box and label, in the order the editor saves them.
struct AmountKind
{
    int valType;          // TaxSet2.ValType
    const char* sTaxType; // TaxSet2.STaxType: the tax kind for ValType 2, else ""
    const char* combo;    // objectName of the editor's combo box
    const char* label;
};
const QList<AmountKind>& amountKinds(); // 21 kinds

// The document kinds a definition can be made for, in the editor's order.
using DocumentKind = DocumentKinds::Kind;
const QList<DocumentKind>& documentKinds();
bool isDocumentKind(int docId);

// ---- The reader every document save calls ----

// The posting definition in force for a document: the TaxSet1Id of the company's, year's and
// document kind's definition with the latest effective date on or before the document date
// (a definition dated the document's own day counts). 0 when there is none, that is when the
// document is dated before the kind's earliest definition of the year, or the year has none.
// cnSet is the company settings file. A database error shows the library support box and
// propagates as db::DbError.
qint64 DefinitionInForce(const QSqlDatabase& cnSet, int companyId, int yearId, int docId,
                         const QDate& docDate);

// The account (ActId) of a kind of amount in a definition: the line of that ValType and, for
// ValType 2, of the document's tax kind (STaxType compared exactly). 0 when the definition has no
// such line, the line names account 0, or taxSet1Id is 0.
qint64 DefinitionAccount(const QSqlDatabase& cnSet, qint64 taxSet1Id, int valType,
                         const QString& sTaxType = {});

// Both steps at once: the account of the amount under the definition in force on the date.
qint64 PostingAccount(const QSqlDatabase& cnSet, int companyId, int yearId, int docId, const QDate& docDate,
                      int valType, const QString& sTaxType = {});

// The words that refuse a posting to the account actId that the definition taxSet1Id names and the
// company's accounts do not hold: which definition (its kind and date) and which account.
QString missingAccountText(const QSqlDatabase& cnSet, qint64 taxSet1Id, qint64 actId);

// The first posting definition of the company (any year) that names the account: its kind and
// date as missingAccountText names them ("" none).
QString definitionNaming(const QSqlDatabase& cnSet, int companyId, qint64 actId);

// ---- The editor's reads and writes ----

// One account per kind of amountKinds(), by index; 0 = none.
using Accounts = QList<qint64>;

struct Definition
{
    qint64 id = 0; // TaxSet1Id
    int docId = 0;
    QDate date;
    Accounts accounts; // amountKinds().size() entries
};

// The definition of exactly that day (not the on-or-before rule). A header without lines
// counts as none, since it posts nothing.
std::optional<Definition> findOnDay(const QSqlDatabase& cnSet, int companyId, int yearId, int docId,
                                    const QDate& day);
// A definition picked by its id, of the company and year; none when it is not theirs.
std::optional<Definition> findById(const QSqlDatabase& cnSet, int companyId, int yearId, qint64 taxSet1Id);

// Why a save is refused ("" when it may go ahead): no document kind, or a date that is missing
// or outside the open year.
QString checkSave(int docId, const QDate& date, const QDate& yearFrom, const QDate& yearTo);

// What a save did: the header's id, or the refusal with nothing written.
struct Saved
{
    qint64 id = 0; // TaxSet1Id; 0 when refused
    Documents::Refusal refusal;
};

// Saves the accounts as the definition of that kind and day, in one transaction: the day's
// header is reused or added; a kind with an account gets its line added or updated, a kind with
// none loses its line. Another PC may have deleted an account the window offered: every account
// named is looked for in the masters file (cnMaster) inside the transaction, under that file's write
// lock, and one gone refuses the save with the collision words ("Can't save. Somebody else has
// deleted the account ..."), nothing written; names: the accounts' names as the window shows them,
// by kind, for those words. The masters file's lock is taken before the settings file's, in the
// order the account delete takes them, so neither waits on the other. Throws std::invalid_argument
// for a kind that is not a document kind or an invalid date, db::CollisionError when another PC
// holds either file, db::DbError for a database error (nothing written).
Saved save(const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster, int companyId, int yearId, int docId,
           const QDate& day, const Accounts& accounts, const QStringList& names = {});

// The definitions of the company and year for the search window, by date.
struct ListRow
{
    qint64 id = 0;
    int docId = 0;
    QDate date;
    QString docCode; // class code of the kind ("SALE", "PURC", ...)
};
QList<ListRow> list(const QSqlDatabase& cnSet, int companyId, int yearId);

} // namespace PostingDefs
