/*
 * Copies one simple master list from the source company into the open one. A static table pairs
 * each List value with its master, its title and the columns carried over unchanged; merge joins
 * that entry with the table, key and company column held by MergeMatch and builds the SELECT from
 * both. MergeMasters::runStep gets the query and a callback for a source row, which answers false
 * when the name is already present and true once the row is inserted.
 */
#include "MergeMoreMasters.h"

#include "DocumentWriter.h"

#include <QSqlRecord>
#include <utility>

namespace MergeMoreMasters {

namespace {

struct MergeMoreMastersList
{
    MergeMatch::Master master;
    const char* title;
    // Beside the name, as stored; the company, the rows it names and the codes it carries are the
    // masters' key table's.
    QList<const char*> copied;
};

const MergeMoreMastersList& mergeMoreMastersList(List list)
{
    using M = MergeMatch::Master;
    // The List value is the index, so the entries must keep the order of the enumerators:
    // List::Godowns is 2 and picks the third. An enumerator without an entry here would index past
    // the end.
    static const MergeMoreMastersList lists[] = {
        {M::DocumentField, "Sp Fields", {"SPFldDocType"}},
        {M::Location,
         "Locations",
         {"LocCode", "LocRmk", "LocAdd1", "LocAdd2", "LocAdd3", "LocPin", "LocPhone1", "LocPhone2", "LocFax",
          "LocEmail", "LocHead1", "LocHead2"}},
        {M::Godown, "Godowns", {"GdnCode", "GdnRmk"}},
        {M::Store, "Stores", {"StoreCode", "StoreRmk"}},
        {M::Country, "Countries", {"CountryCode"}},
        {M::State, "States", {"StateCode"}},
        {M::City, "Cities", {"CityCode"}},
        {M::PackingMethod, "Packing Methods", {}},
        {M::ConsigneeCategory, "Consignor Catgories", {}},
        {M::NatureOfRemoval, "No. of Nature of Removal", {}},
    };
    return lists[int(list)];
}

} // namespace

MergeMasters::StepResult merge(const MergeMatch::Files& f, List list)
{
    const MergeMoreMastersList& d = mergeMoreMastersList(list);
    const MergeMatch::Table& t = MergeMatch::tableOf(d.master);
    const QString company = QString::fromLatin1(t.company);
    QString sql = QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t.table));
    db::Params params;
    // Condition and parameter go in together, so a table without a company column is read whole
    // with nothing to bind.
    if (!company.isEmpty()) {
        sql += QStringLiteral(" WHERE %1 = ?").arg(company);
        params << f.sourceCompanyId;
    }
    sql += QStringLiteral(" ORDER BY %1").arg(QLatin1String(t.key));
    const QString title = QString::fromLatin1(d.title);
    return MergeMasters::runStep(
        f, title, QStringLiteral("Merging ") + title, sql, params, [&f, &d, &t](const QSqlRecord& r) {
            const QString name = r.value(QLatin1String(t.name)).toString();
            if (MergeMatch::idOfName(f, d.master, name) > 0)
                return false;
            const QString table = QString::fromLatin1(t.table);
            DocumentWriter::Row row = MergeMatch::declared(f, table, r, MergeMatch::Look::Find);
            row << qMakePair(QString::fromLatin1(t.name), QVariant(name));
            for (const char* c : d.copied)
                row << qMakePair(QString::fromLatin1(c), r.value(QLatin1String(c)));
            const QString key = QString::fromLatin1(t.key);
            // The key is taken afresh just before each insert; the source's own key is not carried
            // over.
            DocumentWriter::insertRow(f.dest, table, key, DocumentWriter::nextId(f.dest, table, key), row);
            return true;
        });
}

} // namespace MergeMoreMasters
