#include "MergeMoreMasters.h"

#include "DocumentWriter.h"

#include <QSqlRecord>
#include <utility>

namespace MergeMoreMasters {

namespace {

struct MergeMoreMastersRef
{
    const char* column;
    MergeMatch::Master master;
};

struct MergeMoreMastersList
{
    MergeMatch::Master master;
    const char* title;
    QList<const char*> copied; // beside the name, as stored
    QList<MergeMoreMastersRef> refs;
};

const MergeMoreMastersList& mergeMoreMastersList(List list)
{
    using M = MergeMatch::Master;
    static const MergeMoreMastersList lists[] = {
        {M::DocumentField, "Sp Fields", {"SPFldDocType", "SPFldDocId", "SPFldValId"}, {}},
        {M::Location,
         "Locations",
         {"LocCode", "LocRmk", "LocAdd1", "LocAdd2", "LocAdd3", "LocPin", "LocPhone1", "LocPhone2", "LocFax",
          "LocEmail", "LocHead1", "LocHead2"},
         {{"LocCityId", M::City}, {"LocStateId", M::State}, {"LocCountryId", M::Country}}},
        {M::Godown, "Godowns", {"GdnCode", "GdnRmk"}, {{"LocId", M::Location}}},
        {M::Store, "Stores", {"StoreCode", "StoreRmk"}, {{"LocId", M::Location}}},
        {M::Country, "Countries", {"CountryCode"}, {}},
        {M::State, "States", {"StateCode"}, {{"CountryId", M::Country}}},
        {M::City, "Cities", {"CityCode"}, {{"StateId", M::State}}},
        {M::PackingMethod, "Packing Methods", {}, {}},
        {M::ConsigneeCategory, "Consignor Catgories", {}, {}},
        {M::NatureOfRemoval, "No. of Nature of Removal", {}, {}},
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
    if (!company.isEmpty()) {
        sql += QStringLiteral(" WHERE %1 = ?").arg(company);
        params << f.sourceCompanyId;
    }
    sql += QStringLiteral(" ORDER BY %1").arg(QLatin1String(t.key));
    const QString title = QString::fromLatin1(d.title);
    return MergeMasters::runStep(
        f, title, QStringLiteral("Merging ") + title, sql, params,
        [&f, &d, &t, &company](const QSqlRecord& r) {
            const QString name = r.value(QLatin1String(t.name)).toString();
            if (MergeMatch::idOfName(f, d.master, name) > 0)
                return false;
            DocumentWriter::Row row{{QString::fromLatin1(t.name), name}};
            if (!company.isEmpty())
                row << qMakePair(company, QVariant(f.destCompanyId));
            for (const char* c : d.copied)
                row << qMakePair(QString::fromLatin1(c), r.value(QLatin1String(c)));
            for (const MergeMoreMastersRef& ref : d.refs)
                row << qMakePair(QString::fromLatin1(ref.column),
                                 QVariant(MergeMatch::findIdByName(
                                     f, ref.master, r.value(QLatin1String(ref.column)).toLongLong())));
            const QString table = QString::fromLatin1(t.table);
            const QString key = QString::fromLatin1(t.key);
            DocumentWriter::insertRow(f.dest, table, key, DocumentWriter::nextId(f.dest, table, key), row);
            return true;
        });
}

} // namespace MergeMoreMasters
