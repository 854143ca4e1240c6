// The year side of a merge of another company's data: the source year's file beside its masters,
// the open year's files, and what every transaction step shares: the step run in one transaction
// on the open year's file and one on its masters file (a failure rolls both back whole and stops
// the run), the source rows of a kind within the open year, a document or voucher found again by
// kind, prefix and number, and the masters a row names translated by name, found or added. A row
// that names a master the source itself lacks is not merged and is logged.
#pragma once

#include "EntryContext.h"
#include "MergeMasters.h"
#include "MergeMatch.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <functional>

class WorkProgress;

namespace MergeYear {

// The source documents or vouchers of the running step found but not merged, by why: their
// numbers as the log names them ("A/12", "7").
struct PassedOver
{
    QStringList present; // their kind, prefix and number already in the open year
    QStringList lacking; // naming a master the source itself lacks
};

// "Sales Invoice: 3 not merged, their numbers already in this year: 1, 2, 3.", a line for each
// reason that has any, the first ten numbers named and the rest counted.
QStringList passedOverLines(const QString& kind, const PassedOver& passed);

// A document's or voucher's number as the lines above name it: "A/12", or "12" without a prefix.
QString numberName(const QString& prefix, qint64 docNo);

// What the opening balances and opening stock do with an account or product the open year
// already holds.
enum class Opening { Add, Replace, Skip };

struct Place
{
    MergeMatch::Files masters; // source and open company's masters, company ids
    QSqlDatabase sourceYear;   // the source year's file, only read
    int sourceYearId = 0;
    QDate sourceFrom, sourceTo;
    // The source company's tax pick-up (its option string's position 25): how a source document
    // whose reading its own figures leave open reads, as its year's next opening would read it.
    int sourceTaxPickUp = 0;
    // The source company's settings file (its posting definitions), only read: how the source's
    // vouchers posted the bills' charges is read against it. Not open: the charges are posted as
    // the open company's definition gives them.
    QSqlDatabase sourceSettings;
    Entry::Connections cn;  // the open year's file, its masters and settings (posting definitions)
    QSqlDatabase catalogue; // document kinds (DocIdDef)
    Entry::Context ctx;     // the open company and year, location, status, link file name, today
    Opening opening = Opening::Add;
    bool importQuotations = false; // every quotation of the source year, dated the open year's first day
    // The documents this run added (their new keys), so that a link is pointed back only to them.
    mutable QSet<qint64> merged;
    // Of them, the returns merged with their bill as the two-in-one pair they were saved in, whose
    // own kind's step then counts them as merged.
    mutable QSet<qint64> mergedWithBill;
    // The masters the running step translated (by kind and source key): each is looked up once a
    // step, not once a line. A step starts with none, so nothing a failed step rolled back is
    // remembered.
    mutable QHash<QPair<int, qint64>, qint64> translated;
    // What the running step found and did not merge; a step starts with none.
    mutable PassedOver passed;
    // Told the rows of the running kind as they are merged; none when null.
    WorkProgress* progress = nullptr;
};

// The source year's row in the source folder's system file: its dates, its company's tax pick-up
// and its file opened (schema brought up to date, nothing else written), with its company's
// settings file where the folder holds one. False when the company has no such year.
bool openSourceYear(Place& p, const QSqlDatabase& sourceSys, const QString& folder);

// True when the source year's file is the open year's own: nothing of it may be merged into itself.
bool sourceIsOpenYear(const Place& p);
inline constexpr QLatin1StringView kSourceIsOpenYear = QLatin1StringView(
    "The company and year chosen are the ones open. Choose another company or year to merge.");

// The document kinds of a class code (SALE, DLCH...) that documents and vouchers are kept under
// (module 2 or 6), as the catalogue lists them.
QList<int> kindsOfClass(const QSqlDatabase& catalogue, const QString& classCode);

// The source year's rows of the table (SP or File1) of the kinds, of the source company and year,
// dated within the open year unless told otherwise, each given to `one` in key order, the progress
// told after each; the rows `one` added. Only the keys are read ahead: each row is read when its
// turn comes, so a year of any size is held one row at a time.
int eachRowOfKinds(const Place& p, const QString& table, const QString& key, const QList<int>& kinds,
                   bool withinOpenYear, const std::function<bool(const QSqlRecord&)>& one);

// Each row given to `one`, the progress told after each; the rows `one` added.
int eachRow(const Place& p, const QList<QSqlRecord>& rows, const std::function<bool(const QSqlRecord&)>& one);

// "Sales Invoice Merged : n" after the body has run in one transaction on the open year's file
// and one on its masters file; on a failure both are rolled back and the line names the tag and
// the error. The body returns the rows it added and may note rows it passed over; what it found
// and did not merge (Place::passed) follows in lines of the tag's kind.
MergeMasters::StepResult runStep(const Place& p, const QString& title, const QString& tag,
                                 const std::function<int(QStringList& notes)>& body);

// "kind 7 A/12 of 02-05-2026": a source row named in a note.
QString rowName(int docId, const QString& prefix, qint64 docNo, const QDate& date);

// The masters a row names, translated by name into the open company's and added when missing,
// each once a step (Place::translated). A source id above 0 that the source masters lack gives 0
// and is remembered in `missing`, so that the row is passed over and logged, never merged with an
// id of 0.
struct Mapper
{
    const Place& p;
    MergeMatch::Added added;
    QString missing; // "account 412", the first master the source lacks

    qint64 account(qint64 sourceId);
    qint64 product(qint64 sourceId);
    qint64 unit(qint64 sourceId);
    qint64 term(qint64 sourceId);
    qint64 group(qint64 destAccountId) const; // the open company's group of the account

private:
    qint64 checked(qint64 sourceId, qint64 destId, const char* what);
    qint64 once(int master, qint64 sourceId, const std::function<qint64()>& find);
};

} // namespace MergeYear
