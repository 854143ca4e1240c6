/*
 * Turns keys of the source company's masters into keys of the open company's by way of the name:
 * read the source row, look its name up in the destination, and insert a copy where the look-up
 * may add. The look-ups that add leave columns naming other masters to `declared`, which walks the
 * key table and calls `findOrAdd`, so the two call each other until the rows a new row refers to
 * exist. `copyProduct` completes a new product with its dependent rows, `copyAccountDetails` an
 * account. No function here opens a transaction, so the caller must hold one around the writes.
 */
#include "MergeMatch.h"

#include "DocumentWriter.h"
#include "MergeMasterKeys.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <initializer_list>

namespace MergeMatch {

namespace {

using MergeMatchTable = Table;

// The entries are picked by the enumerator's number, so they must stand in the exact order of
// `Master`: Account is 1 and gives ActMst, Unit is 11 and gives UnitMst. An enumerator added in
// the middle needs its entry at the same place, or the later masters read the wrong table. An
// empty last field marks a master without a company column.
const MergeMatchTable& mergeMatchTable(Master m)
{
    static const MergeMatchTable tables[] = {
        {"ActGrpMst", "ActGrpId", "ActGrpName", "NewId"},
        {"ActMst", "ActId", "ActName", "NewId"},
        {"PrdMst", "PrdId", "PrdName", "NewId"},
        {"PrdGrpMst", "PrdGrpId", "PrdGrpName", "NewId"},
        {"PrdGrpMn", "PrdGrpMnId", "PrdGrpMnName", "NewId"},
        {"PrdMst1", "PrdId1", "PrdName1", "NewId"},
        {"PrdMst2", "PrdId2", "PrdName2", "NewId"},
        {"PrdMst3", "PrdId3", "PrdName3", "NewId"},
        {"PrdMst4", "PrdId4", "PrdName4", "NewId"},
        {"PrdMst5", "PrdId5", "PrdName5", "NewId"},
        {"PrdFld", "PrdFldId", "PrdFldName", "NewId"},
        {"UnitMst", "UnitId", "UnitName", ""},
        {"TermMst", "TermId", "TermName", ""},
        {"SPFldMst", "SPFldId", "SPFldName", "SPFldNewId"},
        {"LocMst", "LocId", "LocName", "NewId"},
        {"GdnMst", "GdnId", "GdnName", "NewId"},
        {"StoreMst", "StoreId", "StoreName", "NewId"},
        {"CountryMst", "CountryId", "CountryName", ""},
        {"StateMst", "StateId", "StateName", ""},
        {"CityMst", "CityId", "CityName", ""},
        {"PackMst", "TypeId", "PackType", ""},
        {"CngeeCat", "CatId", "Category", ""},
        {"NatRmvMst", "NatRmvId", "NatOfRmv", ""},
    };
    return tables[int(m)];
}

// The source row of the key, or an empty record when there is none.
QSqlRecord mergeMatchSource(const Files& f, Master m, qint64 sourceId)
{
    const MergeMatchTable& t = mergeMatchTable(m);
    // Table and column names cannot be bound as parameters, so they are put into the text from the
    // fixed table above; the key itself is bound.
    QSqlQuery q =
        db::exec(f.source, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(t.table, t.key), {sourceId});
    return q.next() ? q.record() : QSqlRecord();
}

// The destination row whose name is the name given, trimmed and upper-cased; 0 when none (the
// lowest key when several). The open company's rows count, and the fixed rows every company
// shares (company 0: cash, sales, purchase, rounding...), so that these are never added again.
qint64 mergeMatchByName(const Files& f, Master m, const QString& name)
{
    const MergeMatchTable& t = mergeMatchTable(m);
    const QString company = QString::fromLatin1(t.company);
    // For an account this reads: SELECT ActId FROM ActMst WHERE NewId IN (0, ?) AND
    // upper(trim(ActName)) = ? ORDER BY ActId LIMIT 1. For a unit the company condition drops out
    // and a single placeholder is left.
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3upper(trim(%4)) = ? ORDER BY %1 LIMIT 1")
            .arg(t.key, t.table, company.isEmpty() ? QString() : company + QStringLiteral(" IN (0, ?) AND "),
                 t.name);
    db::Params params;
    // The company must be bound first, as its placeholder stands before the name's, and not at all
    // when the condition was left out.
    if (!company.isEmpty())
        params << f.destCompanyId;
    params << name.trimmed().toUpper();
    return db::scalar(f.dest, sql, params).toLongLong();
}

QString mergeMatchText(const QSqlRecord& r, const char* column)
{
    return r.value(QLatin1String(column)).toString();
}

// The key comes from the whole table, not from the open company's rows, because companies share
// one key sequence. It reserves nothing: until the row is inserted, a second call gives the same
// number.
qint64 mergeMatchNextId(const Files& f, Master m)
{
    const MergeMatchTable& t = mergeMatchTable(m);
    return DocumentWriter::nextId(f.dest, QString::fromLatin1(t.table), QString::fromLatin1(t.key));
}

// A master every company shares, found by the source row's name or added with its name and the
// columns given, as the source holds them; 0 for a source id of 0 or a missing source row.
qint64 mergeMatchFindOrAdd(const Files& f, Master m, qint64 sourceId,
                           std::initializer_list<const char*> copied)
{
    if (sourceId <= 0)
        return 0;
    const QSqlRecord r = mergeMatchSource(f, m, sourceId);
    if (r.isEmpty())
        return 0;
    const MergeMatchTable& t = mergeMatchTable(m);
    const QString name = mergeMatchText(r, t.name);
    // A namesake is returned as it stands; the columns in `copied` are not brought up to date from
    // the source.
    if (const qint64 found = mergeMatchByName(f, m, name))
        return found;
    const qint64 id = mergeMatchNextId(f, m);
    // The name is written as the source holds it, outer blanks included. Later look-ups still
    // match it, since they trim both sides.
    DocumentWriter::Row row{{QString::fromLatin1(t.name), name}};
    for (const char* c : copied)
        row << qMakePair(QString::fromLatin1(c), QVariant(mergeMatchText(r, c)));
    DocumentWriter::insertRow(f.dest, QString::fromLatin1(t.table), QString::fromLatin1(t.key), id, row);
    return id;
}

} // namespace

const Table& tableOf(Master m)
{
    return mergeMatchTable(m);
}

qint64 idOfName(const Files& f, Master m, const QString& name)
{
    return mergeMatchByName(f, m, name);
}

// Two steps, through the name: source account 57 called "Head Office" becomes 112 if the
// destination holds " HEAD OFFICE" under 112. The number 57 itself says nothing about the
// destination.
qint64 findIdByName(const Files& f, Master m, qint64 sourceId)
{
    if (sourceId <= 0)
        return 0;
    const QSqlRecord r = mergeMatchSource(f, m, sourceId);
    if (r.isEmpty())
        return 0;
    return mergeMatchByName(f, m, mergeMatchText(r, mergeMatchTable(m).name));
}

qint64 accountGroupId(const Files& f, qint64 sourceId)
{
    if (sourceId <= 0)
        return 0;
    const QSqlRecord r = mergeMatchSource(f, Master::AccountGroup, sourceId);
    if (r.isEmpty())
        return 0;
    const QString name = mergeMatchText(r, "ActGrpName");
    // Found groups are returned before anything is written, so a type or code that differs in the
    // source leaves the destination's untouched.
    if (const qint64 found = mergeMatchByName(f, Master::AccountGroup, name))
        return found;
    const qint64 id = mergeMatchNextId(f, Master::AccountGroup);
    // The new code is the first three characters of the source's written twice: "ABCDEF" gives
    // "ABCABC", and "AB" gives "ABAB".
    const QString code = mergeMatchText(r, "ActGrpCode").left(3);
    DocumentWriter::Row row = declared(f, QStringLiteral("ActGrpMst"), r, Look::FindOrAdd);
    row << qMakePair(QStringLiteral("ActGrpName"), QVariant(name))
        << qMakePair(QStringLiteral("ActGrpType"), QVariant(mergeMatchText(r, "ActGrpType")))
        << qMakePair(QStringLiteral("ActGrpCode"), QVariant(QString(code + code)));
    DocumentWriter::insertRow(f.dest, QStringLiteral("ActGrpMst"), QStringLiteral("ActGrpId"), id, row);
    return id;
}

qint64 accountId(const Files& f, qint64 sourceId)
{
    if (sourceId <= 0)
        return 0;
    const QSqlRecord r = mergeMatchSource(f, Master::Account, sourceId);
    if (r.isEmpty())
        return 0;
    const QString name = mergeMatchText(r, "ActName");
    qint64 id = mergeMatchByName(f, Master::Account, name);
    if (id == 0) {
        id = mergeMatchNextId(f, Master::Account);
        // Its group found or added first.
        DocumentWriter::Row row = declared(f, QStringLiteral("ActMst"), r, Look::FindOrAdd);
        // The first three go in as text, while ActUsrCode2 and Mstts are passed as the variants
        // the source gave, so their type and a NULL are kept.
        row << qMakePair(QStringLiteral("ActName"), QVariant(name))
            << qMakePair(QStringLiteral("ActType"), QVariant(mergeMatchText(r, "ActType")))
            << qMakePair(QStringLiteral("ActUsrCode1"), QVariant(mergeMatchText(r, "ActUsrCode1")))
            << qMakePair(QStringLiteral("ActUsrCode2"), r.value(QStringLiteral("ActUsrCode2")))
            << qMakePair(QStringLiteral("Mstts"), r.value(QStringLiteral("Mstts")));
        DocumentWriter::insertRow(f.dest, QStringLiteral("ActMst"), QStringLiteral("ActId"), id, row);
    }
    // Outside the block above, so a found account is offered the details too. The account row must
    // be in the file by now, as the detail row refers to its key.
    copyAccountDetails(f, sourceId, id);
    return id;
}

void copyAccountDetails(const Files& f, qint64 sourceId, qint64 destId)
{
    QSqlQuery s = db::exec(f.source, QStringLiteral("SELECT * FROM ActDet WHERE ActId = ?"), {sourceId});
    // Nothing is written when the source has no detail row or the destination has one already.
    // That keeps details entered in the open company and makes a repeated call harmless. Of
    // several source rows the first alone is used.
    if (!s.next() || db::exists(f.dest, QStringLiteral("SELECT 1 FROM ActDet WHERE ActId = ?"), {destId}))
        return;
    static const char* const texts[] = {
        "MName",   "MSirName", "MAdd1",    "MAdd2",    "MAdd3",    "MCity", "MPin",  "MState",  "MCountry",
        "MPhoneO", "MPhoneO1", "MPhoneO2", "MPhoneO3", "MPhoneO4", "MWLL",  "MFax",  "MPhoneR", "MMobile",
        "MEmail",  "MURL",     "CSTNo",    "BSTNo",    "ExRegNo",  "ECCNo", "ExRng", "ExCom",   "ExDiv"};
    // `destId` enters the row through the column declared as hanging on a merged row. With
    // Look::Find, a master the details name is not added on their account.
    DocumentWriter::Row row = declared(f, QStringLiteral("ActDet"), s.record(), Look::Find, destId);
    for (const char* c : texts)
        row << qMakePair(QString::fromLatin1(c), QVariant(s.value(QLatin1String(c)).toString()));
    row << qMakePair(QStringLiteral("MType"), s.value(QStringLiteral("MType")));
    // The detail row has no key of its own to hand to `insertRow`, so the statement is built here.
    // Columns and values are filled in the same pass, which keeps them in the same order for
    // binding.
    QStringList columns;
    db::Params values;
    for (const auto& c : row) {
        columns << c.first;
        values << c.second;
    }
    db::exec(f.dest, db::insertStatement(QStringLiteral("ActDet"), columns), values);
}

qint64 mainGroupId(const Files& f, qint64 sourceId, Added& added)
{
    if (sourceId <= 0)
        return 0;
    const QSqlRecord r = mergeMatchSource(f, Master::MainGroup, sourceId);
    if (r.isEmpty())
        return 0;
    const QString name = mergeMatchText(r, "PrdGrpMnName");
    // An early return here leaves the counter alone: `added` tells of rows written, not of groups
    // asked for.
    if (const qint64 found = mergeMatchByName(f, Master::MainGroup, name))
        return found;
    const qint64 id = mergeMatchNextId(f, Master::MainGroup);
    DocumentWriter::Row row = declared(f, QStringLiteral("PrdGrpMn"), r, Look::FindOrAdd, added);
    row << qMakePair(QStringLiteral("PrdGrpMnName"), QVariant(name))
        << qMakePair(QStringLiteral("PrdGrpMnCode"), QVariant(mergeMatchText(r, "PrdGrpMnCode")))
        << qMakePair(QStringLiteral("PrdGrpMnRmk"), QVariant(QString()));
    DocumentWriter::insertRow(f.dest, QStringLiteral("PrdGrpMn"), QStringLiteral("PrdGrpMnId"), id, row);
    ++added.mainGroups;
    return id;
}

qint64 subGroupId(const Files& f, qint64 sourceId, Added& added)
{
    if (sourceId <= 0)
        return 0;
    const QSqlRecord r = mergeMatchSource(f, Master::SubGroup, sourceId);
    if (r.isEmpty())
        return 0;
    const QString name = mergeMatchText(r, "PrdGrpName");
    if (const qint64 found = mergeMatchByName(f, Master::SubGroup, name))
        return found;
    // Its main group found or added first.
    DocumentWriter::Row row = declared(f, QStringLiteral("PrdGrpMst"), r, Look::FindOrAdd, added);
    row << qMakePair(QStringLiteral("PrdGrpName"), QVariant(name))
        << qMakePair(QStringLiteral("PrdGrpCode"), QVariant(mergeMatchText(r, "PrdGrpCode")))
        << qMakePair(QStringLiteral("PrdGrpRmk"), QVariant(mergeMatchText(r, "PrdGrpRmk")));
    // Asked for after `declared` has run, so the number takes account of whatever rows its
    // look-ups have added.
    const qint64 id = mergeMatchNextId(f, Master::SubGroup);
    DocumentWriter::insertRow(f.dest, QStringLiteral("PrdGrpMst"), QStringLiteral("PrdGrpId"), id, row);
    ++added.subGroups;
    return id;
}

qint64 namePartId(const Files& f, qint64 sourceId, int part, Added& added)
{
    // The range check guards two things below: the enumerator worked out from `part` and the index
    // into the five counters.
    if (sourceId <= 0 || part < 1 || part > 5)
        return 0;
    // Relies on the five NamePart enumerators following one another: part 3 gives NamePart1 + 2,
    // which is NamePart3 and so the table PrdMst3, and is counted in parts[2].
    const auto m = Master(int(Master::NamePart1) + part - 1);
    const MergeMatchTable& t = mergeMatchTable(m);
    const QSqlRecord r = mergeMatchSource(f, m, sourceId);
    if (r.isEmpty())
        return 0;
    const QString name = mergeMatchText(r, t.name);
    if (const qint64 found = mergeMatchByName(f, m, name))
        return found;
    const qint64 id = mergeMatchNextId(f, m);
    DocumentWriter::Row row = declared(f, QString::fromLatin1(t.table), r, Look::FindOrAdd, added);
    row << qMakePair(QString::fromLatin1(t.name), QVariant(name));
    DocumentWriter::insertRow(f.dest, QString::fromLatin1(t.table), QString::fromLatin1(t.key), id, row);
    ++added.parts[part - 1];
    return id;
}

qint64 productId(const Files& f, qint64 sourceId, Added& added)
{
    if (sourceId <= 0)
        return 0;
    const QSqlRecord r = mergeMatchSource(f, Master::Product, sourceId);
    if (r.isEmpty())
        return 0;
    // A product of the same name is taken as it is; its suppliers and extra-field values are not
    // compared or completed from the source.
    if (const qint64 found = mergeMatchByName(f, Master::Product, mergeMatchText(r, "PrdName")))
        return found;
    return copyProduct(f, r, added);
}

qint64 unitId(const Files& f, qint64 sourceId)
{
    // Besides the name, UnitSName is the one column a new unit takes from the source.
    return mergeMatchFindOrAdd(f, Master::Unit, sourceId, {"UnitSName"});
}

qint64 termId(const Files& f, qint64 sourceId)
{
    return mergeMatchFindOrAdd(f, Master::Term, sourceId, {});
}

qint64 findOrAdd(const Files& f, Master m, qint64 sourceId, Added& added)
{
    // The switch names every enumerator and has no default, so a compiler that warns about
    // unhandled enumerators points here when `Master` grows.
    switch (m) {
    case Master::AccountGroup:
        return accountGroupId(f, sourceId);
    case Master::Account:
        return accountId(f, sourceId);
    case Master::Product:
        return productId(f, sourceId, added);
    case Master::SubGroup:
        return subGroupId(f, sourceId, added);
    case Master::MainGroup:
        return mainGroupId(f, sourceId, added);
    case Master::NamePart1:
    case Master::NamePart2:
    case Master::NamePart3:
    case Master::NamePart4:
    case Master::NamePart5:
        // The reverse of the sum in `namePartId`: NamePart4 lies 3 after NamePart1 and gives part
        // 4.
        return namePartId(f, sourceId, int(m) - int(Master::NamePart1) + 1, added);
    case Master::Unit:
        return unitId(f, sourceId);
    case Master::Term:
        return termId(f, sourceId);
    case Master::ProductField:
    case Master::DocumentField:
    case Master::Location:
    case Master::Godown:
    case Master::Store:
    case Master::Country:
    case Master::State:
    case Master::City:
    case Master::PackingMethod:
    case Master::ConsigneeCategory:
    case Master::NatureOfRemoval:
        break;
    }
    // Reached by the masters that break out above. A missing namesake gives 0, which `declared`
    // then writes into the referring column.
    return findIdByName(f, m, sourceId);
}

// With Look::FindOrAdd this can go several levels deep. For a new product, the column naming its
// sub group leads through `findOrAdd` to `subGroupId`, which calls `declared` again for the
// group's own columns and so reaches the main group. The innermost row is inserted first, so a
// row's references exist before it is written. The result holds just the key table's columns; the
// caller appends names, codes and other values.
DocumentWriter::Row declared(const Files& f, const QString& table, const QSqlRecord& source, Look look,
                             Added& added, qint64 of)
{
    using B = MergeMasterKeys::Becomes;
    DocumentWriter::Row row;
    for (const MergeMasterKeys::Column& c : MergeMasterKeys::of(table)) {
        const QString column = QString::fromLatin1(c.column);
        // A NULL, or a column the source row lacks, turns into key 0 in the conversions below, and
        // the look-ups answer 0 to that.
        const QVariant stored = source.value(column);
        switch (c.becomes) {
        case B::Company:
            row << qMakePair(column, QVariant(f.destCompanyId));
            break;
        case B::Year:
            row << qMakePair(column, QVariant(f.destYearId));
            break;
        case B::Row:
            row << qMakePair(column, QVariant(of));
            break;
        case B::Master:
            row << qMakePair(column, QVariant(look == Look::FindOrAdd
                                                  ? findOrAdd(f, c.master, stored.toLongLong(), added)
                                                  : findIdByName(f, c.master, stored.toLongLong())));
            break;
        // Found as 7 gives 7. No namesake, a missing source row or a stored 0 gives 1, so the
        // column never gets 0.
        case B::MasterOrFirst: {
            const qint64 found = findIdByName(f, c.master, stored.toLongLong());
            row << qMakePair(column, QVariant(found > 0 ? found : qint64(1)));
            break;
        }
        case B::Kind:
        case B::Carried:
            row << qMakePair(column, stored);
            break;
        // Left out on purpose: the own key is handed to `insertRow` separately, and the other two
        // are the calling step's or the file's default to supply.
        case B::OwnKey:
        case B::RateItem:
        case B::Unwritten:
            break;
        }
    }
    return row;
}

DocumentWriter::Row declared(const Files& f, const QString& table, const QSqlRecord& source, Look look,
                             qint64 of)
{
    // A counter thrown away at the end. The look-ups may still add rows; just the tally is lost,
    // so callers that report the added groups and parts use the other overload.
    Added notCounted;
    return declared(f, table, source, look, notCounted, of);
}

// Makes no test for a namesake, so calling it for a product already present adds a second one;
// `productId` looks the name up first. An exception halfway leaves the product without some of its
// rows until the caller's transaction is rolled back.
qint64 copyProduct(const Files& f, const QSqlRecord& r, Added& added)
{
    // The source key is needed further down to read the suppliers and field values, while the rows
    // written carry the new `id`.
    const qint64 sourceId = r.value(QStringLiteral("PrdId")).toLongLong();
    // Its group, name parts and unit first, in the key table's order.
    DocumentWriter::Row row = declared(f, QStringLiteral("PrdMst"), r, Look::FindOrAdd, added);
    // Appends the plain columns behind the declared ones. Prdtype and the three stock level
    // columns stay variants as read; the rest go in as text.
    row << DocumentWriter::Row{{QStringLiteral("PrdName"), mergeMatchText(r, "PrdName")},
                               {QStringLiteral("PrdSpec"), mergeMatchText(r, "PrdSpec")},
                               {QStringLiteral("PrdCode"), mergeMatchText(r, "PrdCode")},
                               {QStringLiteral("Prdtype"), r.value(QStringLiteral("Prdtype"))},
                               {QStringLiteral("PrdMinLevel"), r.value(QStringLiteral("PrdMinLevel"))},
                               {QStringLiteral("PrdMaxLevel"), r.value(QStringLiteral("PrdMaxLevel"))},
                               {QStringLiteral("PrdReOrd"), r.value(QStringLiteral("PrdReOrd"))},
                               {QStringLiteral("PrdTerifCls"), mergeMatchText(r, "PrdTerifCls")},
                               {QStringLiteral("PrdIdMark"), mergeMatchText(r, "PrdIdMark")},
                               {QStringLiteral("PrdChaptHead"), mergeMatchText(r, "PrdChaptHead")},
                               {QStringLiteral("PrdNoCtrl"), mergeMatchText(r, "PrdNoCtrl")},
                               {QStringLiteral("PrdExt1"), mergeMatchText(r, "PrdExt1")},
                               {QStringLiteral("PrdExt2"), mergeMatchText(r, "PrdExt2")}};
    const qint64 id = mergeMatchNextId(f, Master::Product);
    // Inserted before the supplier and field rows, which refer to its key.
    DocumentWriter::insertRow(f.dest, QStringLiteral("PrdMst"), QStringLiteral("PrdId"), id, row);

    // Suppliers are copied in the order of their source keys, so they keep their sequence under
    // the new numbers.
    QSqlQuery s = db::exec(
        f.source, QStringLiteral("SELECT * FROM PrdSource WHERE PrdId = ? ORDER BY PrdSourceId"), {sourceId});
    while (s.next()) {
        // The next key is asked for again on each pass, since the insert before has used up the
        // last one. Look::Find means a supplier unknown to the destination is not added, yet the
        // row is still written.
        DocumentWriter::insertRow(
            f.dest, QStringLiteral("PrdSource"), QStringLiteral("PrdSourceId"),
            DocumentWriter::nextId(f.dest, QStringLiteral("PrdSource"), QStringLiteral("PrdSourceId")),
            declared(f, QStringLiteral("PrdSource"), s.record(), Look::Find, added, id)
                << qMakePair(QStringLiteral("PrdSourceDt"), s.value(QStringLiteral("PrdSourceDt")))
                << qMakePair(QStringLiteral("SupplCode"),
                             QVariant(s.value(QStringLiteral("SupplCode")).toString())));
    }
    QSqlQuery d = db::exec(
        f.source, QStringLiteral("SELECT * FROM PrdDetFld WHERE PrdId = ? ORDER BY PrdDetFldId"), {sourceId});
    while (d.next()) {
        // `id` ties the value to the new product, and the extra field it belongs to is matched by
        // name alone. The product fields should therefore be merged before products, or a value
        // finds no field to name.
        DocumentWriter::insertRow(
            f.dest, QStringLiteral("PrdDetFld"), QStringLiteral("PrdDetFldId"),
            DocumentWriter::nextId(f.dest, QStringLiteral("PrdDetFld"), QStringLiteral("PrdDetFldId")),
            declared(f, QStringLiteral("PrdDetFld"), d.record(), Look::Find, added, id) << qMakePair(
                QStringLiteral("PrdFldVal"), QVariant(d.value(QStringLiteral("PrdFldVal")).toString())));
    }
    return id;
}

} // namespace MergeMatch
