/*
 * Reads, checks and writes products together with their name parts, extra field values and
 * suppliers. An edit runs from load, which also takes a mark of the stored product, through
 * preSaveCheck, which the caller runs itself, to save or saveReduced, which compare the mark and
 * validate before they write. Both saves share writeProduct and writeSuppliers and keep checks and
 * writes in one transaction, so a refusal comes before anything is changed. The functions hold no
 * state between calls: the connections are passed in, and the year's database is only read.
 */
#include "ProductStore.h"

#include "JZUtil01Products.h"
#include "LibFun01.h"
#include "LookupSql.h"
#include "PartyTypes.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSet>

namespace ProductStore {

// The setting is the twelfth character of newRes1: "000000000001" gives ThreeDigits, and a 3 in
// that place FourDigits. A shorter string yields an empty piece from mid and ends as None, like
// any other character. ReducedThreeDigits does not come from here; a caller has to pass it to
// generateCode itself.
CodeFormat codeFormat(const QString& newRes1)
{
    const QString c = newRes1.mid(11, 1);
    if (c == QLatin1String("1"))
        return CodeFormat::ThreeDigits;
    if (c == QLatin1String("3"))
        return CodeFormat::FourDigits;
    return CodeFormat::None;
}

// Gives the group code plus the lowest free serial, so gaps are filled: with AB01001 and AB01003
// stored, group AB01 gets AB01002. Nothing is reserved, so two callers can be offered the same
// code, and validate's uniqueness check decides at the save. The group is compared with the first
// four characters of a stored code, so groupCode is expected to have four.
GeneratedCode generateCode(const QSqlDatabase& cn, int companyId, const QString& groupCode, CodeFormat format)
{
    if (format == CodeFormat::None)
        return {};
    const bool four = format == CodeFormat::FourDigits;
    const int digits = four ? 4 : 3;
    const int last = four ? 9999 : 999;
    QSet<int> taken;
    // Codes are compared case-folded, as the save's uniqueness check compares them: a stored
    // "ab01003" takes serial 3 of group "AB01".
    QSqlQuery q =
        db::exec(cn, QStringLiteral("SELECT IFNULL(PrdCode, '') FROM PrdMst WHERE NewId = ?"), {companyId});
    while (q.next()) {
        const QString code = q.value(0).toString();
        if (code.left(4).compare(groupCode, Qt::CaseInsensitive) != 0)
            continue;
        // The reduced format reads the serial from the last three characters, the others from
        // everything after the group: AB01X005 gives 005 in the first case and X005 in the second.
        const QString tail = format == CodeFormat::ReducedThreeDigits ? code.right(3) : code.mid(4);
        taken.insert(static_cast<int>(LibFun01::Val(tail)));
    }
    int serial = 1;
    // With 1 to 999 all taken the loop stops at 1000, which is above last, and the result is an
    // empty code with the flag set. That is the case fullRangeMessage words for the user.
    while (taken.contains(serial))
        ++serial;
    if (serial > last)
        return {QString(), true};
    // The serial is padded with zeros to the format's width: 7 becomes 007 with three digits and
    // 0007 with four.
    return {groupCode + QStringLiteral("%1").arg(serial, digits, 10, QLatin1Char('0')), false};
}

QString fullRangeMessage(const QString& groupCode)
{
    return QStringLiteral("All product codes of the group ") + groupCode +
           QStringLiteral(" are taken. Please type the code yourself or use another group.");
}

// Joins up to five parts with hyphens and skips the empty ones after the first: Pipe, nothing and
// 20mm give Pipe-20mm. A list shorter than five will do, since value() returns an empty string
// past the end.
QString composeName(const QStringList& parts)
{
    QString name = parts.value(0);
    for (int i = 1; i < 5; ++i) {
        if (!parts.value(i).isEmpty())
            name += u'-' + parts.value(i);
    }
    return name;
}

namespace {

// The part number goes into table and column names, which cannot be bound as parameters, so it
// must be a plain number from 1 to 5, matching PrdId1 to PrdId5 of PrdMst.
QString partTable(int part)
{
    return QStringLiteral("PrdMst%1").arg(part);
}

// SQLite accepts table names in any case but compares text exactly, hence NOCASE: a table created
// as prdent is still found as PrdEnt.
bool tableExists(const QSqlDatabase& cn, const QString& table)
{
    return db::exists(
        cn, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        {table});
}

} // namespace

// Matches without regard to case and outer blanks, and the order puts the lowest id first when
// several rows match. The first arg() fills each %1 and the second fills %2, so part 3 reads
// PrdId3 and PrdName3 from PrdMst3.
qint64 findPart(const QSqlDatabase& cn, int part, const QString& text, int companyId)
{
    return db::scalar(
               cn,
               QStringLiteral(
                   "SELECT PrdId%1 FROM %2 WHERE UPPER(TRIM(PrdName%1)) = ? AND NewId = ? ORDER BY PrdId%1")
                   .arg(part)
                   .arg(partTable(part)),
               {text.trimmed().toUpper(), companyId})
        .toLongLong();
}

// An id of 0 or less stands for a part that is not set and gives empty text without a query.
QString partText(const QSqlDatabase& cn, int part, qint64 id)
{
    if (id <= 0)
        return QString();
    return db::scalar(
               cn,
               QStringLiteral("SELECT PrdName%1 FROM %2 WHERE PrdId%1 = ?").arg(part).arg(partTable(part)),
               {id})
        .toString();
}

// The text is cut to 40 characters before the call, so look-up and insert work on the same text.
// It is also the length at which saveReduced stores a first part.
qint64 addPart(const QSqlDatabase& cn, int part, const QString& text, int companyId)
{
    db::Transaction tx(cn);
    const qint64 id = JZUtil01::FindOrAddNamePart(cn, part, text.left(40), companyId, true);
    tx.commit();
    return id;
}

QList<QPair<QString, qint64>> partValues(const QSqlDatabase& cn, int part, int companyId)
{
    QList<QPair<QString, qint64>> values;
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("SELECT PrdName%1, PrdId%1 FROM %2 WHERE NewId = ? ORDER BY PrdName%1")
                     .arg(part)
                     .arg(partTable(part)),
                 {companyId});
    while (q.next())
        values.append({q.value(0).toString(), q.value(1).toLongLong()});
    return values;
}

// The match is made within one field, so the same word under another field does not count.
qint64 findFieldValue(const QSqlDatabase& cn, qint64 fieldId, const QString& text)
{
    return db::scalar(
               cn,
               QStringLiteral(
                   "SELECT PrdFldValId FROM PrdFldValMst WHERE PrdFldId = ? AND UPPER(TRIM(PrdFldVal)) = ?"),
               {fieldId, text.trimmed().toUpper()})
        .toLongLong();
}

// Returns the existing id when the field already has the value in another case or with outer
// blanks: typing " red" after "Red" adds no row. The look-up, the next key and the insert share
// one transaction. A new value is stored as typed.
qint64 addFieldValue(const QSqlDatabase& cn, qint64 fieldId, const QString& text)
{
    db::Transaction tx(cn);
    qint64 id = findFieldValue(cn, fieldId, text);
    if (id <= 0) {
        id = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(PrdFldValId) FROM PrdFldValMst"),
                                 QStringLiteral("PrdFldValMst"));
        db::exec(
            cn,
            QStringLiteral("INSERT INTO PrdFldValMst (PrdFldValId, PrdFldId, PrdFldVal) VALUES (?, ?, ?)"),
            {id, fieldId, text});
    }
    tx.commit();
    return id;
}

QStringList fieldValues(const QSqlDatabase& cn, qint64 fieldId)
{
    QStringList values;
    QSqlQuery q = db::exec(
        cn, QStringLiteral("SELECT PrdFldVal FROM PrdFldValMst WHERE PrdFldId = ? ORDER BY PrdFldValId"),
        {fieldId});
    while (q.next())
        values << q.value(0).toString();
    return values;
}

// Takes the first match by id and only then tests its group type, so an account of the wrong type
// refuses the search instead of passing it on to a later one of the same name. A refusal fills
// only error; actId, code and name are set on success.
AccountLookup findSupplierAccount(const QSqlDatabase& cn, int companyId, const QString& text, bool byCode)
{
    AccountLookup r;
    // The left join keeps an account whose group is missing; its type comes back empty and the
    // type test below decides. byCode only picks the column compared, while the typed text is
    // bound.
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("SELECT a.ActId, a.ActUsrCode1, a.ActName, UPPER(IFNULL(g.ActGrpType, '')) "
                                "FROM ActMst a LEFT JOIN ActGrpMst g ON g.ActGrpId = a.ActGrpId "
                                "WHERE UPPER(TRIM(a.%1)) = ? AND a.NewId = ? ORDER BY a.ActId")
                     .arg(byCode ? QStringLiteral("ActUsrCode1") : QStringLiteral("ActName")),
                 {text.trimmed().toUpper(), companyId});
    if (!q.next()) {
        r.error =
            byCode ? QStringLiteral("Account Code not found.") : QStringLiteral("Account Name not found.");
        return r;
    }
    if (!PartyTypes::contains(PartyTypes::partiesOrCash(), q.value(3).toString())) {
        r.error = QStringLiteral("Account Name not found.");
        return r;
    }
    r.actId = q.value(0).toLongLong();
    r.code = q.value(1).toString();
    r.name = q.value(2).toString();
    return r;
}

QStringList supplierAccountNames(const QSqlDatabase& cn, int companyId)
{
    QStringList names;
    // The company goes in first because its placeholder stands before the IN list; inList gets the
    // same params so that its values follow.
    db::Params params{companyId};
    const QString types = LookupSql::inList(PartyTypes::partiesOrCash(), params);
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("SELECT a.ActName FROM ActMst a INNER JOIN ActGrpMst g ON g.ActGrpId = a.ActGrpId "
                       "WHERE a.NewId = ? AND UPPER(TRIM(g.ActGrpType)) IN ") +
            types + QStringLiteral(" ORDER BY a.ActName"),
        params);
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// Lists the fields without their values, which load fills in for a product. The kind, kept in
// PrdFldValId, is the rule preSaveCheck applies: 1 refuses an empty text, 2 a negative number, 3 a
// number of zero or less.
QList<FieldValue> companyFields(const QSqlDatabase& cn, int companyId)
{
    QList<FieldValue> fields;
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral(
            "SELECT PrdFldId, PrdFldName, PrdFldValId FROM PrdFld WHERE NewId = ? ORDER BY PrdFldId"),
        {companyId});
    while (q.next()) {
        FieldValue f;
        f.fieldId = q.value(0).toLongLong();
        f.name = q.value(1).toString();
        f.kind = static_cast<int>(LibFun01::Val(q.value(2).toString()));
        fields << f;
    }
    return fields;
}

// The id is set only when the row is found. The fields come from the company's list and not from
// the stored values, so a field defined after the product was saved still appears, with nothing in
// it.
Product load(const QSqlDatabase& cn, int companyId, qint64 id)
{
    Product p;
    // The mark first: a save between the reads then refuses rather than slips through.
    p.loaded = StaleEdit::read(cn, kProductTables, id);
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("SELECT PrdName, PrdSpec, PrdSpec2, PrdCode, PrdIdMark, Prdtype, PrdGrpId, "
                                "PrdUnit1Id, PrdMinLevel, PrdMaxLevel, PrdReOrd, PrdNoCtrl, PrdId1, PrdId2, "
                                "PrdId3, PrdId4, PrdId5 FROM PrdMst WHERE PrdId = ?"),
                 {id});
    if (q.next()) {
        p.id = id;
        p.name = q.value(0).toString();
        p.details = q.value(1).toString();
        p.spec2 = q.value(2).toString();
        p.code = q.value(3).toString();
        p.idMark = q.value(4).toString();
        // A product stored without a type counts as type 3, the fallback writeProduct uses too.
        p.type = q.value(5).isNull() ? 3 : q.value(5).toInt();
        p.groupId = q.value(6).toLongLong();
        p.unitId = q.value(7).toLongLong();
        p.minLevel = q.value(8).toDouble();
        p.maxLevel = q.value(9).toDouble();
        p.reorder = q.value(10).toDouble();
        p.numberControl = q.value(11).toString() == QLatin1String("1");
        // Columns 12 to 16 are PrdId1 to PrdId5, so a change to the select list must keep these
        // positions in step.
        for (int i = 0; i < 5; ++i)
            p.partIds[i] = q.value(12 + i).toLongLong();
    }
    p.fields = companyFields(cn, companyId);
    for (FieldValue& f : p.fields)
        f.value =
            db::scalar(
                cn,
                QStringLiteral(
                    "SELECT PrdFldVal FROM PrdDetFld WHERE PrdId = ? AND PrdFldId = ? ORDER BY PrdDetFldId"),
                {id, f.fieldId})
                .toString();
    // The left join keeps a supplier row whose account is gone, with empty code and name. An inner
    // join would hide it, and the next save, which rewrites the whole list, would then delete it.
    QSqlQuery s =
        db::exec(cn,
                 QStringLiteral("SELECT s.PrdSourceDt, s.ActId, a.ActUsrCode1, a.ActName, s.SupplCode "
                                "FROM PrdSource s LEFT JOIN ActMst a ON a.ActId = s.ActId "
                                "WHERE s.PrdId = ? ORDER BY s.PrdSourceId"),
                 {id});
    while (s.next())
        p.suppliers << Supplier{s.value(0).toString(), s.value(1).toLongLong(), s.value(2).toString(),
                                s.value(3).toString(), s.value(4).toString()};
    return p;
}

// Stops at the first rule broken and names the box that should get the focus. PrdId <> ? leaves
// the product itself out of the comparison, so an unchanged name or code passes on an edit.
Documents::Refusal validate(const QSqlDatabase& cn, int companyId, const Product& p)
{
    const QString v = QStringLiteral("Validation message");
    if (p.name.trimmed().isEmpty())
        return Documents::Refusal::info(QStringLiteral("Please enter Product name"), v,
                                        QStringLiteral("TxtName"));
    if (LibFun01::RecordExists(
            cn,
            QStringLiteral(
                "SELECT 1 FROM PrdMst WHERE UPPER(TRIM(PrdName)) = ? AND NewId = ? AND PrdId <> ?"),
            {p.name.trimmed().toUpper(), companyId, p.id}))
        return Documents::Refusal::info(QStringLiteral("This name already exists."), v,
                                        QStringLiteral("TxtName"));
    // A blank code is not compared, so many products can go without one.
    if (!p.code.trimmed().isEmpty() &&
        LibFun01::RecordExists(
            cn,
            QStringLiteral(
                "SELECT 1 FROM PrdMst WHERE UPPER(TRIM(PrdCode)) = ? AND NewId = ? AND PrdId <> ?"),
            {p.code.trimmed().toUpper(), companyId, p.id}))
        return Documents::Refusal::info(QStringLiteral("This code already exists."), v,
                                        QStringLiteral("txtCode"));
    // Equal levels pass, so a product with both left at 0 is accepted.
    if (p.minLevel > p.maxLevel)
        return Documents::Refusal::info(QStringLiteral("Maximum level can not be less than minimum level."),
                                        QStringLiteral("Validation Message"), QStringLiteral("txtMaxLvl"));
    if (p.groupId <= 0)
        return Documents::Refusal::info(QStringLiteral("Please select group."), v,
                                        QStringLiteral("CboGroup"));
    if (p.unitId <= 0)
        return Documents::Refusal::info(QStringLiteral("Please select Unit."), v, QStringLiteral("CboUnit"));
    return {};
}

// The reduced form keeps the product name as its first name part too, so a new product's name must
// also be free in PrdMst1. An existing product skips that test, since its own part row could
// match. The other rules are validate's, with a refusal meant for TxtName moved to cmbPrd1.
Documents::Refusal validateReduced(const QSqlDatabase& cn, int companyId, const Product& p)
{
    const QString v = QStringLiteral("Validation message");
    const QString box = QStringLiteral("cmbPrd1");
    if (p.name.trimmed().isEmpty())
        return Documents::Refusal::info(QStringLiteral("Please enter Product name"), v, box);
    if (p.id <= 0 &&
        LibFun01::RecordExists(
            cn, QStringLiteral("SELECT 1 FROM PrdMst1 WHERE UPPER(TRIM(PrdName1)) = ? AND NewId = ?"),
            {p.name.trimmed().toUpper(), companyId}))
        return Documents::Refusal::info(QStringLiteral("This name already exists."), v, box);
    Documents::Refusal r = validate(cn, companyId, p);
    if (r.focus == QLatin1String("TxtName"))
        r.focus = box;
    return r;
}

// An invalid connection or a year without the PrdEnt table counts as no entries; without that test
// the query would fail on the missing table.
bool hasYearEntries(const QSqlDatabase& year, qint64 productId)
{
    if (!year.isValid() || !tableExists(year, QStringLiteral("PrdEnt")))
        return false;
    return db::exists(
        year,
        QStringLiteral("SELECT 1 FROM PrdEntDet d INNER JOIN PrdEnt e ON e.PrdEntId = d.PrdEntId "
                       "WHERE e.PrdId = ? AND d.PrdEntDetId > 0 LIMIT 1"),
        {productId});
}

// save and saveReduced do not call this, so the caller runs it before them. numberControlWasOn is
// the state before the edit: the year's entries are looked up only when a stored product has its
// control turned off. A refusal for a field or a supplier carries the row and column of the first
// failing cell.
Documents::Refusal preSaveCheck(const QSqlDatabase& year, const Product& p, bool numberControlWasOn)
{
    const QString V = QStringLiteral("Validation Message");
    if (p.id > 0 && numberControlWasOn && !p.numberControl && hasYearEntries(year, p.id))
        return Documents::Refusal::info(
            QStringLiteral("Transactions found for product. Can not remove Product Control."), V,
            QStringLiteral("ChEnbCtrl"));
    for (int i = 0; i < p.fields.size(); ++i) {
        const FieldValue& f = p.fields.at(i);
        const QString grid = QStringLiteral("Fg");
        const double value = LibFun01::Val(f.value);
        if (f.kind == 1 && f.value.isEmpty())
            return Documents::Refusal::info(QStringLiteral("Blank Value is not allowded."), V, grid, i,
                                            kFieldValueColumn);
        if (f.kind == 2 && value < 0)
            return Documents::Refusal::info(QStringLiteral("Value can not be zero."), V, grid, i,
                                            kFieldValueColumn);
        if (f.kind == 3 && value <= 0)
            return Documents::Refusal::info(
                QStringLiteral("Value can not be Less than or equal to zero or blank."), V, grid, i,
                kFieldValueColumn);
    }
    for (int i = 0; i < p.suppliers.size(); ++i) {
        if (p.suppliers.at(i).actId <= 0)
            return Documents::Refusal::info(QStringLiteral("Enter Account Name."),
                                            QStringLiteral("validation Message"), QStringLiteral("fgSource"),
                                            i, kSupplierDateColumn);
    }
    return {};
}

namespace {

// The refusal of a save whose product changed or went since it was loaded (none for a new one).
// A caller that loaded nothing of this id has only the stored product to go by.
Documents::Refusal productStaleRefusal(const QSqlDatabase& cn, const Product& p)
{
    if (p.id <= 0)
        return {};
    return StaleEdit::editRefusal(cn, kProductTables, p.id, p.loaded);
}

// A new product first gets a bare row with its key, so that one UPDATE serves new and existing
// products alike. Call it inside a transaction, or a failed update would leave the bare row
// behind. With allParts false, PrdId2 to PrdId5 keep what is stored; PrdId1 is written in both
// cases.
qint64 writeProduct(const QSqlDatabase& cn, int companyId, const Product& p, bool allParts)
{
    qint64 id = p.id;
    if (id <= 0) {
        id = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(PrdId) FROM PrdMst"),
                                 QStringLiteral("PrdMst"));
        db::exec(cn, QStringLiteral("INSERT INTO PrdMst (PrdId) VALUES (?)"), {id});
    }
    // A type outside 1 to 5 is stored as 3: 0 and 6 both become 3, while 5 stays.
    const int type = p.type >= 1 && p.type <= 5 ? p.type : 3;
    db::exec(
        cn,
        QStringLiteral("UPDATE PrdMst SET NewId = ?, PrdName = ?, PrdSpec = ?, PrdSpec2 = ?, Prdtype = ?, "
                       "PrdCode = ?, PrdGrpId = ?, PrdUnit1Id = ?, PrdTerifCls = '', PrdMinLevel = ?, "
                       "PrdMaxLevel = ?, PrdReOrd = ?, PrdIdMark = ?, PrdNoCtrl = ?, PrdChaptHead = '', "
                       "PrdExt1 = '', PrdExt2 = '', PrdId1 = ? WHERE PrdId = ?"),
        {companyId, p.name, p.details, p.spec2, type, p.code, p.groupId, p.unitId, p.minLevel, p.maxLevel,
         p.reorder, p.idMark, p.numberControl ? QStringLiteral("1") : QStringLiteral("0"), p.partIds[0], id});
    if (allParts)
        db::exec(cn,
                 QStringLiteral(
                     "UPDATE PrdMst SET PrdId2 = ?, PrdId3 = ?, PrdId4 = ?, PrdId5 = ? WHERE PrdId = ?"),
                 {p.partIds[1], p.partIds[2], p.partIds[3], p.partIds[4], id});
    return id;
}

// Replaces the whole list, so the caller must pass each supplier that is to stay; an empty list
// removes them all.
void writeSuppliers(const QSqlDatabase& cn, qint64 id, const QList<Supplier>& suppliers)
{
    db::exec(cn, QStringLiteral("DELETE FROM PrdSource WHERE PrdId = ?"), {id});
    for (const Supplier& s : suppliers) {
        // The key is read inside the loop because each insert raises the maximum; one key read
        // beforehand would be used twice.
        const qint64 key = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(PrdSourceId) FROM PrdSource"),
                                               QStringLiteral("PrdSource"));
        db::exec(cn,
                 QStringLiteral("INSERT INTO PrdSource (PrdSourceId, PrdSourceDt, PrdId, ActId, SupplCode) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {key, s.date, id, s.actId, s.supplCode});
    }
}

} // namespace

// Returns the product's id, or 0 after a refusal, whose reason goes to refused when the caller
// gave one; on success refused is left as it was. The transaction opens before the stale check, so
// that the state checked is the state written over.
qint64 save(const QSqlDatabase& cn, int companyId, const Product& p, Documents::Refusal* refused)
{
    db::Transaction tx(cn);
    Documents::Refusal r = productStaleRefusal(cn, p);
    if (r.ok())
        r = validate(cn, companyId, p);
    if (!r.ok()) {
        if (refused)
            *refused = r;
        return 0;
    }
    const qint64 id = writeProduct(cn, companyId, p, true);
    // The values are replaced as a whole, empty ones included, so p.fields must hold the full list
    // as load gives it; a field left out loses its stored value.
    db::exec(cn, QStringLiteral("DELETE FROM PrdDetFld WHERE PrdId = ?"), {id});
    for (const FieldValue& f : p.fields) {
        const qint64 key = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(PrdDetFldId) FROM PrdDetFld"),
                                               QStringLiteral("PrdDetFld"));
        db::exec(cn,
                 QStringLiteral(
                     "INSERT INTO PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) VALUES (?, ?, ?, ?)"),
                 {key, id, f.fieldId, f.value});
    }
    writeSuppliers(cn, id, p.suppliers);
    tx.commit();
    return id;
}

// Differs from save in that it also keeps the first name part in step with the product name. The
// extra field values and PrdId2 to PrdId5 stay as stored, while spec2 and idMark are saved empty.
qint64 saveReduced(const QSqlDatabase& cn, int companyId, const Product& p, Documents::Refusal* refused)
{
    db::Transaction tx(cn);
    Documents::Refusal r = productStaleRefusal(cn, p);
    if (r.ok())
        r = validateReduced(cn, companyId, p);
    if (!r.ok()) {
        if (refused)
            *refused = r;
        return 0;
    }
    Product q = p;
    qint64 partId = 0;
    if (p.id > 0)
        partId =
            db::scalar(cn, QStringLiteral("SELECT PrdId1 FROM PrdMst WHERE PrdId = ?"), {p.id}).toLongLong();
    // A value other products share is theirs too: this product gets its own.
    if (partId > 0 && (db::exists(cn, QStringLiteral("SELECT 1 FROM PrdMst WHERE PrdId1 = ? AND PrdId <> ?"),
                                  {partId, p.id}) ||
                       !db::exists(cn, QStringLiteral("SELECT 1 FROM PrdMst1 WHERE PrdId1 = ?"), {partId})))
        partId = 0;
    // If products 7 and 9 both point to part 4, saving 7 adds a new part row and leaves 4 to
    // product 9; a part id without a row in PrdMst1 is replaced in the same way. If part 4 is used
    // by 7 alone, it is kept and renamed below.
    if (partId <= 0) {
        partId = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(PrdId1) FROM PrdMst1"),
                                     QStringLiteral("PrdMst1"));
        db::exec(cn, QStringLiteral("INSERT INTO PrdMst1 (PrdId1) VALUES (?)"), {partId});
    }
    // Only the part text is cut to 40 characters; writeProduct stores the name at its full length.
    db::exec(cn, QStringLiteral("UPDATE PrdMst1 SET NewId = ?, PrdName1 = ? WHERE PrdId1 = ?"),
             {companyId, p.name.left(40), partId});
    // Set on the copy before writeProduct runs, which stores it as PrdId1 and so links the product
    // to its part.
    q.partIds[0] = partId;
    q.spec2.clear();
    q.idMark.clear();
    const qint64 id = writeProduct(cn, companyId, q, false);
    writeSuppliers(cn, id, p.suppliers);
    tx.commit();
    return id;
}

// Names the tables and columns in which a product's id counts as use. remove does not consult
// them, so a caller has to check for use before deleting.
QList<PrdYearUse::Probe> useProbes()
{
    return {{QStringLiteral("SPDet"), QStringLiteral("PrdId")},
            {QStringLiteral("OpStk"), QStringLiteral("PrdId")},
            {QStringLiteral("SF2"), QStringLiteral("PrdId")},
            {QStringLiteral("SPOrdDet"), QStringLiteral("PrdId")}};
}

void remove(const QSqlDatabase& cn, qint64 productId)
{
    db::Transaction tx(cn);
    // Read first, because the row that holds it is deleted below.
    const qint64 part1 =
        db::scalar(cn, QStringLiteral("SELECT PrdId1 FROM PrdMst WHERE PrdId = ?"), {productId}).toLongLong();
    db::exec(cn, QStringLiteral("DELETE FROM PrdDetFld WHERE PrdId = ?"), {productId});
    db::exec(cn, QStringLiteral("DELETE FROM PrdSource WHERE PrdId = ?"), {productId});
    // The product's own dated rates go with it; group rates share the PrdId column under another type.
    db::exec(cn, QStringLiteral("DELETE FROM PrtyWRate WHERE PrdId = ? AND DefType = '1'"), {productId});
    db::exec(cn, QStringLiteral("DELETE FROM PrdMst WHERE PrdId = ?"), {productId});
    // Asked after the product's row is gone; before that, the product would count as a user of its
    // own part and the PrdMst1 row would stay. Only the first part is cleared up, and parts 2 to 5
    // are left in their tables.
    if (part1 > 0 && !db::exists(cn, QStringLiteral("SELECT 1 FROM PrdMst WHERE PrdId1 = ?"), {part1}))
        db::exec(cn, QStringLiteral("DELETE FROM PrdMst1 WHERE PrdId1 = ?"), {part1});
    tx.commit();
}

} // namespace ProductStore
