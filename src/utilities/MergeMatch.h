// The translation of another company's masters into the open company's numbering for a merge: a
// source row and a destination row are one thing when their names agree trimmed and upper-cased
// (inner blanks count). The find-only look-up adds nothing; the find-or-add look-ups add the
// missing destination row (with its group, name parts and detail rows) under the largest key of
// the whole destination table plus one. No map is kept: every look-up asks both files again, so a
// row added earlier in the run is found by the next. The source is only read; every write goes to
// the destination inside the caller's transaction.
#pragma once

#include "DocumentWriter.h"

#include <QSqlDatabase>
#include <QSqlRecord>

namespace MergeMatch {

// The masters matched by name.
enum class Master {
    AccountGroup,
    Account,
    Product,
    SubGroup,
    MainGroup,
    NamePart1,
    NamePart2,
    NamePart3,
    NamePart4,
    NamePart5,
    ProductField,
    Unit,
    Term,
    DocumentField,
    Location,
    Godown,
    Store,
    Country,
    State,
    City,
    PackingMethod,
    ConsigneeCategory,
    NatureOfRemoval,
};

struct Files
{
    QSqlDatabase source; // the source company's masters file, read only
    QSqlDatabase dest;   // the open company's masters file
    int sourceCompanyId = 0;
    int destCompanyId = 0;
    int destYearId = 0;
};

// What the look-ups added, for the merge's log.
struct Added
{
    int mainGroups = 0;
    int subGroups = 0;
    int parts[5] = {};
};

// The destination row of the name, trimmed and upper-cased: among the open company's rows and the
// fixed ones every company shares, or over the whole table for a master all companies share; 0
// when none.
qint64 idOfName(const Files& f, Master m, const QString& name);

// The master's table, key, name column and company column ("" for one every company shares).
struct Table
{
    const char* table;
    const char* key;
    const char* name;
    const char* company;
};
const Table& tableOf(Master m);

// The destination row of the source row's name; 0 when the source row is missing or has no
// namesake. Nothing is added.
qint64 findIdByName(const Files& f, Master m, qint64 sourceId);

// Find or add. A source id of 0 or a missing source row gives 0 and adds nothing.
qint64 accountGroupId(const Files& f, qint64 sourceId);
// The account, with its group; its detail row is copied when the destination has none.
qint64 accountId(const Files& f, qint64 sourceId);
qint64 mainGroupId(const Files& f, qint64 sourceId, Added& added);
qint64 subGroupId(const Files& f, qint64 sourceId, Added& added);
qint64 namePartId(const Files& f, qint64 sourceId, int part, Added& added);
qint64 productId(const Files& f, qint64 sourceId, Added& added);
// Units and terms are shared by every company: matched and added over the whole table.
qint64 unitId(const Files& f, qint64 sourceId);
qint64 termId(const Files& f, qint64 sourceId);
// The look-up of the master that adds it when missing; a master no look-up adds (a place, an extra
// field, a dispatch list: each is added by its own step alone) is only found.
qint64 findOrAdd(const Files& f, Master m, qint64 sourceId, Added& added);

// How a step translates the masters a source row names: found by name only, or found or added.
enum class Look { Find, FindOrAdd };

// The values of the columns the masters' key table declares for the table, for the merged row of
// the source row: the open company and year, the merged row it hangs on (`of`), the masters the
// source row names (translated as `look` says; a unit column declared so becomes unit 1 without a
// namesake, never added), each code carried as stored. The row's own key, the rate item (the rate
// steps read it by the row's kind) and what the merge leaves to the file's default are not given.
DocumentWriter::Row declared(const Files& f, const QString& table, const QSqlRecord& source, Look look,
                             Added& added, qint64 of = 0);
// The same where what the look-ups add is not counted.
DocumentWriter::Row declared(const Files& f, const QString& table, const QSqlRecord& source, Look look,
                             qint64 of = 0);

// The source account's detail row written for the destination account when it has none.
void copyAccountDetails(const Files& f, qint64 sourceId, qint64 destId);
// The source product added with the references the masters' key table declares for it translated
// (its group and name parts found or added, its unit found, unit 1 when it has no namesake), its
// suppliers and its extra-field values; the new id.
qint64 copyProduct(const Files& f, const QSqlRecord& source, Added& added);

} // namespace MergeMatch
