/*
 * Opens a source year, walks its rows and runs each merge step in transactions. openSourceYear()
 * has to fill Place first, as the row walkers read through its sourceYear. runStep() resets the
 * step's memory and calls a body, which can use eachRowOfKinds() or eachRow() to give rows to a
 * callback and count those it added. Mapper keeps its translations in Place::translated, and row
 * functions note refusals in Place::passed; both are mutable, so a const Place can carry them
 * through a step.
 */
#include "MergeYear.h"

#include "AccountsPosting.h"
#include "AppPaths.h"
#include "CompanySettings.h"
#include "MergeSource.h"
#include "WorkProgress.h"
#include "db/DataFiles.h"
#include "db/Query.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace MergeYear {

namespace {

// Only the first ten characters count, so a stored time is dropped. Text that is not an ISO date
// gives an invalid QDate, not an error.
QDate mergeYearDate(const QVariant& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

bool openSourceYear(Place& p, const QSqlDatabase& sourceSys, const QString& folder)
{
    QSqlQuery q = db::exec(sourceSys,
                           QStringLiteral("SELECT OldFrDt, OldToDt, DbName FROM OldMst WHERE NewId = ? AND "
                                          "OldId = ?"),
                           {p.masters.sourceCompanyId, p.sourceYearId});
    // Place is still untouched at this point, so a false answer leaves it as the caller had it.
    if (!q.next())
        return false;
    p.sourceFrom = mergeYearDate(q.value(0));
    p.sourceTo = mergeYearDate(q.value(1));
    p.sourceTaxPickUp =
        CompanySettings::load(sourceSys, p.masters.sourceCompanyId).numeric(CompanySettings::TaxPickUp);
    // The name from OldMst is joined to the folder given, so the file is opened beside the system
    // file chosen.
    p.sourceYear =
        db::openDataFile(AppPaths::join(folder, q.value(2).toString().trimmed()), db::FileKind::Year);
    const QString settings = MergeSource::settingsFilePath(folder, p.masters.sourceCompanyId);
    if (QFileInfo::exists(settings))
        p.sourceSettings = db::openDataFile(settings, db::FileKind::Settings);
    return true;
}

bool sourceIsOpenYear(const Place& p)
{
    // Canonical paths resolve links and relative parts, so one file reached by two routes is
    // recognised. A file that does not exist gives an empty path, and the test for that keeps two
    // empty paths from counting as equal.
    const QString source = QFileInfo(db::filePath(p.sourceYear)).canonicalFilePath();
    return !source.isEmpty() && source == QFileInfo(db::filePath(p.cn.cnYear)).canonicalFilePath();
}

// Both sides are trimmed and put in upper case, so " sale" finds SALE. An unknown class gives an
// empty list, for which eachRowOfKinds() does nothing.
QList<int> kindsOfClass(const QSqlDatabase& catalogue, const QString& classCode)
{
    QList<int> kinds;
    QSqlQuery q = db::exec(catalogue,
                           QStringLiteral("SELECT DocId FROM DocIdDef WHERE upper(trim(DocType)) = ? AND "
                                          "MdlId IN (2, 6) ORDER BY DocId"),
                           {classCode.trimmed().toUpper()});
    while (q.next())
        kinds << q.value(0).toInt();
    return kinds;
}

int eachRowOfKinds(const Place& p, const QString& table, const QString& key, const QList<int>& kinds,
                   bool withinOpenYear, const std::function<bool(const QSqlRecord&)>& one)
{
    if (kinds.isEmpty())
        return 0;
    // Values are bound by position and must follow the marks in the SQL: company, year, the kinds,
    // then the two dates. Two kinds with the date limit make six values.
    db::Params params{p.masters.sourceCompanyId, p.sourceYearId};
    for (const int k : kinds)
        params << k;
    QString sql = QStringLiteral("SELECT %3 FROM %1 WHERE NewId = ? AND OldId = ? AND DocId IN (%2)")
                      .arg(table, db::marks(kinds.size()), key);
    // ISO dates sort as text in date order. Cutting to ten characters matters on the last day:
    // "2026-03-31 18:00" would sort after "2026-03-31" and fall outside.
    if (withinOpenYear) {
        sql += QStringLiteral(" AND substr(DocDate, 1, 10) BETWEEN ? AND ?");
        params << p.ctx.yearFrom.toString(Qt::ISODate) << p.ctx.yearTo.toString(Qt::ISODate);
    }
    QList<qint64> keys;
    QSqlQuery q = db::exec(p.sourceYear, sql + QStringLiteral(" ORDER BY ") + key, params);
    while (q.next())
        keys << q.value(0).toLongLong();
    // Ends the key query before the callbacks start, so it is not left active while they work.
    q.finish();
    int added = 0;
    const int total = int(keys.size());
    db::Statement row(p.sourceYear, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, key));
    for (int i = 0; i < total; ++i) {
        // The one prepared statement is run again for each key. A key whose row is no longer there
        // is not counted, but still moves the progress on.
        QSqlQuery& r = row.run({keys[i]});
        if (r.next() && one(r.record()))
            ++added;
        if (p.progress)
            p.progress->step(i + 1, total);
    }
    return added;
}

// An exception from `one` ends the loop at once and passes up to the caller; under runStep() it
// undoes the whole step.
int eachRow(const Place& p, const QList<QSqlRecord>& rows, const std::function<bool(const QSqlRecord&)>& one)
{
    int added = 0;
    const int total = int(rows.size());
    for (int i = 0; i < total; ++i) {
        if (one(rows[i]))
            ++added;
        if (p.progress)
            p.progress->step(i + 1, total);
    }
    return added;
}

MergeMasters::StepResult runStep(const Place& p, const QString& title, const QString& tag,
                                 const std::function<int(QStringList& notes)>& body)
{
    MergeMasters::StepResult r;
    p.translated.clear();
    p.passed = {};
    try {
        // Masters are found or added through their own file; both files commit or neither does
        // (the masters first: a master added without the documents that needed it is harmless).
        db::Transaction masters(p.cn.cnMaster);
        // Both transactions live inside the try block, so when the body throws they are destroyed,
        // uncommitted, before the handler builds its line.
        db::Transaction year(p.cn.cnYear);
        r.added = body(r.notes);
        masters.commit();
        year.commit();
        r.logLine = QStringLiteral("%1 Merged : %2").arg(title).arg(r.added);
        r.notMerged = passedOverLines(tag, p.passed);
    } catch (const std::exception& e) {
        // Ids of masters added in the failed step no longer exist and must not be found in the
        // cache. The whole result is replaced, so notes and count gathered before the failure are
        // dropped as well.
        p.translated.clear();
        r = MergeMasters::failed(tag, e);
    }
    return r;
}

QStringList passedOverLines(const QString& kind, const PassedOver& passed)
{
    constexpr int named = 10;
    QStringList out;
    const auto line = [&](const QStringList& numbers, const char* one, const char* many) {
        if (numbers.isEmpty())
            return;
        // Of twelve numbers the first ten are listed, followed by "and 2 more"; the count in the
        // line is still 12.
        QString list = numbers.mid(0, named).join(QStringLiteral(", "));
        if (numbers.size() > named)
            list += QStringLiteral(" and %1 more").arg(numbers.size() - named);
        out << QStringLiteral("%1: %2 not merged, %3: %4.")
                   .arg(kind)
                   .arg(numbers.size())
                   .arg(QLatin1String(numbers.size() == 1 ? one : many), list);
    };
    line(passed.present, "its number already in this year", "their numbers already in this year");
    line(passed.lacking, "it names a master the source company lacks",
         "they name masters the source company lacks");
    return out;
}

QString numberName(const QString& prefix, qint64 docNo)
{
    const QString p = prefix.trimmed();
    return p.isEmpty() ? QString::number(docNo) : p + QLatin1Char('/') + QString::number(docNo);
}

QString rowName(int docId, const QString& prefix, qint64 docNo, const QDate& date)
{
    return QStringLiteral("kind %1 %2%3 of %4")
        .arg(docId)
        .arg(prefix.trimmed().isEmpty() ? QString() : prefix.trimmed() + QLatin1Char('/'))
        .arg(docNo)
        .arg(date.toString(QStringLiteral("dd-MM-yyyy")));
}

// Only the first missing master is kept: with accounts 412 and 500 both lacking, `missing` stays
// "account 412". A source id of 0 is no complaint, since a row may name no bank or salesman. The
// id is returned either way, so callers must test before inserting.
qint64 Mapper::checked(qint64 sourceId, qint64 destId, const char* what)
{
    if (sourceId > 0 && destId <= 0 && missing.isEmpty())
        missing = QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(sourceId);
    return destId;
}

qint64 Mapper::once(int master, qint64 sourceId, const std::function<qint64()>& find)
{
    if (sourceId <= 0)
        return find();
    // The master's kind is part of the key because account 7 and product 7 are different things.
    const QPair<int, qint64> key(master, sourceId);
    const auto it = p.translated.constFind(key);
    if (it != p.translated.constEnd())
        return it.value();
    const qint64 id = find();
    // A result of 0 is remembered too. checked() runs outside this cache, so each later row naming
    // the same lacking master is still refused.
    p.translated.insert(key, id);
    return id;
}

qint64 Mapper::account(qint64 sourceId)
{
    return checked(sourceId,
                   once(int(MergeMatch::Master::Account), sourceId,
                        [&] { return MergeMatch::accountId(p.masters, sourceId); }),
                   "account");
}

qint64 Mapper::product(qint64 sourceId)
{
    // `added` is handed only to the lookup, so a product found in the cache leaves it unchanged.
    return checked(sourceId,
                   once(int(MergeMatch::Master::Product), sourceId,
                        [&] { return MergeMatch::productId(p.masters, sourceId, added); }),
                   "product");
}

qint64 Mapper::unit(qint64 sourceId)
{
    return checked(sourceId,
                   once(int(MergeMatch::Master::Unit), sourceId,
                        [&] { return MergeMatch::unitId(p.masters, sourceId); }),
                   "unit");
}

qint64 Mapper::term(qint64 sourceId)
{
    return checked(sourceId,
                   once(int(MergeMatch::Master::Term), sourceId,
                        [&] { return MergeMatch::termId(p.masters, sourceId); }),
                   "term");
}

// Expects an id of the open company, as account() returns it, not the source's id.
qint64 Mapper::group(qint64 destAccountId) const
{
    return Entry::accountGroup(p.cn.cnMaster, destAccountId);
}

} // namespace MergeYear
