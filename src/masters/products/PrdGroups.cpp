/*
 * Proposes codes for product groups and reads, checks, writes and deletes the groups. Each save
 * opens a transaction, compares an edited group with the mark taken when it was loaded, validates
 * it, makes sure its row exists, updates that row and takes a new mark before the commit. Main and
 * sub groups share these steps through a level record that names their table, columns and
 * messages. The older dialog's group is a narrower view of the sub group table, with its own name
 * check and a save that touches fewer columns.
 */
#include "PrdGroups.h"

#include "LibFun01.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <algorithm>

namespace PrdGroups {

// Only the unbroken run from the first value counts, so gaps below that value are not filled and
// the loop stops at the first gap above it. For {1,2,4}, next goes from 2 to 3, then 4 differs
// from 3 and the result is "03". The input must be ascending, or the run would break too early.
QString nextTwoDigits(const QList<int>& values)
{
    if (values.isEmpty())
        return QStringLiteral("01");
    int next = values.first() + 1;
    for (qsizetype i = 1; i < values.size() && values.at(i) == next; ++i)
        next = values.at(i) + 1;
    // The leading zero pads one digit and is cut off again with two: 7 becomes "07", while 12
    // becomes "012" and then "12".
    return QString(QStringLiteral("0") + QString::number(next)).right(2);
}

namespace {

// Turns the first column of the query into the ascending numbers nextTwoDigits() needs. With
// lastTwo only the serial at the end of a sub group code counts, so "0203" gives 3 and not 203.
// The sorting is done here on the numbers, as the queries passed in have no ORDER BY.
QList<int> sortedValues(QSqlQuery q, bool lastTwo)
{
    QList<int> values;
    while (q.next()) {
        const QString code = q.value(0).toString();
        values << static_cast<int>(LibFun01::Val(lastTwo ? code.right(2) : code));
    }
    std::stable_sort(values.begin(), values.end());
    return values;
}

// Tells whether another row holds the text, ignoring case and outer blanks; it serves for codes as
// well as names. A negative companyId makes "? < 0" true and so searches all companies. exceptId
// keeps an edited group from colliding with its own row; a new group passes its id 0. Table and
// column names are put in by arg(), since SQL cannot bind them, while the text itself is bound.
bool nameTaken(const QSqlDatabase& cn, const QString& table, const QString& keyColumn, const QString& column,
               const QString& text, int companyId, qint64 exceptId)
{
    return LibFun01::RecordExists(
        cn,
        QStringLiteral("SELECT 1 FROM %1 WHERE UPPER(TRIM(%2)) = ? AND (NewId = ? OR ? < 0) AND %3 <> ?")
            .arg(table, column, keyColumn),
        {text.trimmed().toUpper(), companyId, companyId, exceptId});
}

} // namespace

QString proposeMainCode(const QSqlDatabase& cn, int companyId)
{
    return nextTwoDigits(sortedValues(
        db::exec(cn, QStringLiteral("SELECT PrdGrpMnCode FROM PrdGrpMn WHERE NewId = ?"), {companyId}),
        false));
}

// With main code "02" and sub groups "0201" and "0202", the serials are 1 and 2, the next two
// digits "03" and the proposal "0203". A missing code is read as an empty string, which does not
// match a two-character main code.
QString proposeSubCode(const QSqlDatabase& cn, int companyId, const QString& mainCode)
{
    const QList<int> values =
        sortedValues(db::exec(cn,
                              QStringLiteral("SELECT PrdGrpCode FROM PrdGrpMst WHERE NewId = ? AND "
                                             "SUBSTR(IFNULL(PrdGrpCode, ''), 1, 2) = ?"),
                              {companyId, mainCode}),
                     true);
    return mainCode + nextTwoDigits(values);
}

MainGroup mainGroup(const QSqlDatabase& cn, qint64 id)
{
    MainGroup m;
    // The mark first: a save between the two reads then refuses rather than slips through.
    const StaleEdit::Loaded loaded = StaleEdit::read(cn, kMainGroupTables, id);
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("SELECT PrdGrpMnName, PrdGrpMnCode, PrdGrpMnRmk FROM PrdGrpMn WHERE PrdGrpMnId = ?"),
        {id});
    // When the row is gone the mark is dropped too, and the caller gets a group that looks new,
    // with id 0.
    if (q.next()) {
        m.id = id;
        m.loaded = loaded;
        m.name = q.value(0).toString();
        m.code = q.value(1).toString();
        m.remark = q.value(2).toString();
    }
    return m;
}

SubGroup subGroup(const QSqlDatabase& cn, qint64 id)
{
    SubGroup s;
    // Read before the row for the same reason as in mainGroup().
    const StaleEdit::Loaded loaded = StaleEdit::read(cn, kSubGroupTables, id);
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT PrdGrpMnId, PrdGrpName, PrdGrpCode, PrdGrpRmk, ChapHeadNo "
                                          "FROM PrdGrpMst WHERE PrdGrpId = ?"),
                           {id});
    if (q.next()) {
        s.id = id;
        s.loaded = loaded;
        s.mainId = q.value(0).toLongLong();
        s.name = q.value(1).toString();
        s.code = q.value(2).toString();
        s.remark = q.value(3).toString();
        s.chapHeadNo = q.value(4).toString();
    }
    return s;
}

namespace {

const QString kGroupRefusalTitle = QStringLiteral("Validation message");

// A level of the product groups as its table names it, with the words of its checks.
struct PrdGroupsLevel
{
    // A reference, so the tables must outlive the level; both levels refer to the constants in the
    // header.
    const StaleEdit::Tables& tables; // the table and its key column
    QString nameColumn;
    QString codeColumn;
    QString emptyName;
    QString codeTaken;
};

const PrdGroupsLevel& prdGroupsMainLevel()
{
    static const PrdGroupsLevel l{
        kMainGroupTables, QStringLiteral("PrdGrpMnName"), QStringLiteral("PrdGrpMnCode"),
        QStringLiteral("Please enter Main Group name"), QStringLiteral("This Code already exists.")};
    return l;
}

const PrdGroupsLevel& prdGroupsSubLevel()
{
    static const PrdGroupsLevel l{kSubGroupTables, QStringLiteral("PrdGrpName"), QStringLiteral("PrdGrpCode"),
                                  QStringLiteral("Please enter Product Group name"),
                                  QStringLiteral("This code already exists.")};
    return l;
}

// A name is needed and taken once in the company; a code, when given, too.
Documents::Refusal prdGroupsCheckNames(const QSqlDatabase& cn, int companyId, const PrdGroupsLevel& level,
                                       const QString& name, const QString& code, qint64 id)
{
    // The first failing check decides the message, and the last argument of the refusal names the
    // box concerned.
    if (name.trimmed().isEmpty())
        return Documents::Refusal::info(level.emptyName, kGroupRefusalTitle, QStringLiteral("TxtName"));
    if (nameTaken(cn, level.tables.header, level.tables.key, level.nameColumn, name, companyId, id))
        return Documents::Refusal::info(QStringLiteral("This name already exists."), kGroupRefusalTitle,
                                        QStringLiteral("TxtName"));
    // A blank code is not compared, so several groups may go without one.
    if (!code.trimmed().isEmpty() &&
        nameTaken(cn, level.tables.header, level.tables.key, level.codeColumn, code, companyId, id))
        return Documents::Refusal::info(level.codeTaken, kGroupRefusalTitle, QStringLiteral("txtCode"));
    return {};
}

// Checked under the save's lock, before anything is written: an edit's group must still be the one
// loaded (another PC may have changed or deleted it), then the names, which another PC may have
// taken meanwhile. The refusal goes to *refused.
template <class Group>
bool prdGroupsMaySave(const QSqlDatabase& cn, int companyId, const PrdGroupsLevel& level, const Group& group,
                      Documents::Refusal* refused)
{
    Documents::Refusal r;
    // A new group has no stored row to compare with, so only an edit is tested for changes made
    // elsewhere. That test comes first, so a group that was deleted or changed meanwhile is
    // reported as such and not as a name problem.
    if (group.id > 0)
        r = StaleEdit::editRefusal(cn, level.tables, group.id, group.loaded);
    if (r.ok())
        r = validate(cn, companyId, group);
    if (!r.ok() && refused)
        *refused = r;
    return r.ok();
}

// After the write, still under the save's lock: the group is now what this save wrote, so that a
// further save from the same window is no collision with itself.
template <class Group>
void prdGroupsSaved(const QSqlDatabase& cn, const PrdGroupsLevel& level, Group& group, qint64 id)
{
    group.id = id;
    group.loaded = StaleEdit::read(cn, level.tables, id);
}

// The row a save writes: the group's own, or a new one with the next id.
qint64 prdGroupsRow(const QSqlDatabase& cn, const PrdGroupsLevel& level, qint64 id)
{
    // A new row is inserted with its key alone, and the caller's UPDATE fills in the rest, so
    // adding and editing share one statement. Call this only inside the save's transaction, or a
    // failing UPDATE could leave a row without a name.
    if (id > 0)
        return id;
    id = LibFun01::GetNextId(
        cn, QStringLiteral("SELECT MAX(%1) FROM %2").arg(level.tables.key, level.tables.header),
        level.tables.header);
    db::exec(cn, QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(level.tables.header, level.tables.key),
             {id});
    return id;
}

} // namespace

Documents::Refusal validate(const QSqlDatabase& cn, int companyId, const MainGroup& group)
{
    return prdGroupsCheckNames(cn, companyId, prdGroupsMainLevel(), group.name, group.code, group.id);
}

Documents::Refusal validate(const QSqlDatabase& cn, int companyId, const SubGroup& group)
{
    // The condition holds when there is a refusal, so a problem with the name or code is reported
    // before a missing main group.
    if (const Documents::Refusal r =
            prdGroupsCheckNames(cn, companyId, prdGroupsSubLevel(), group.name, group.code, group.id))
        return r;
    if (group.mainId <= 0)
        return Documents::Refusal::info(QStringLiteral("Please select group."), kGroupRefusalTitle,
                                        QStringLiteral("CboGroup"));
    return {};
}

qint64 save(const QSqlDatabase& cn, int companyId, MainGroup& group, Documents::Refusal* refused)
{
    db::Transaction tx(cn);
    // Nothing has been written yet at this point, so returning without a commit loses nothing.
    if (!prdGroupsMaySave(cn, companyId, prdGroupsMainLevel(), group, refused))
        return 0;
    const qint64 id = prdGroupsRow(cn, prdGroupsMainLevel(), group.id);
    // NewId is written for edits as well, so after a save the group belongs to the company passed
    // in.
    db::exec(
        cn,
        QStringLiteral("UPDATE PrdGrpMn SET NewId = ?, PrdGrpMnName = ?, PrdGrpMnCode = ?, PrdGrpMnRmk = ? "
                       "WHERE PrdGrpMnId = ?"),
        {companyId, group.name, group.code, group.remark, id});
    prdGroupsSaved(cn, prdGroupsMainLevel(), group, id);
    tx.commit();
    return id;
}

qint64 save(const QSqlDatabase& cn, int companyId, SubGroup& group, Documents::Refusal* refused)
{
    db::Transaction tx(cn);
    if (!prdGroupsMaySave(cn, companyId, prdGroupsSubLevel(), group, refused))
        return 0;
    const qint64 id = prdGroupsRow(cn, prdGroupsSubLevel(), group.id);
    // An edit may move the sub group to another main group. Its code is stored as given and not
    // rebuilt from the new main group's code, and the products under it are not updated here.
    db::exec(cn,
             QStringLiteral("UPDATE PrdGrpMst SET NewId = ?, PrdGrpMnId = ?, PrdGrpName = ?, PrdGrpCode = ?, "
                            "PrdGrpRmk = ?, ChapHeadNo = ? WHERE PrdGrpId = ?"),
             {companyId, group.mainId, group.name, group.code, group.remark, group.chapHeadNo, id});
    prdGroupsSaved(cn, prdGroupsSubLevel(), group, id);
    tx.commit();
    return id;
}

// Goes through subGroup(), so the mark covers the same row and a deleted group again comes back
// with id 0.
OlderGroup olderGroup(const QSqlDatabase& cn, qint64 id)
{
    const SubGroup sub = subGroup(cn, id);
    return OlderGroup{sub.id, sub.name, sub.remark, sub.loaded};
}

// Checks neither code nor main group, which an OlderGroup does not carry. The -1 passed to
// nameTaken() switches its company condition off.
Documents::Refusal validate(const QSqlDatabase& cn, const OlderGroup& group)
{
    if (group.name.trimmed().isEmpty())
        return Documents::Refusal::info(QStringLiteral("Please enter Group name"), kGroupRefusalTitle,
                                        QStringLiteral("TxtName"));
    // Any company's group of the name counts.
    if (nameTaken(cn, kSubGroupTables.header, kSubGroupTables.key, QStringLiteral("PrdGrpName"), group.name,
                  -1, group.id))
        return Documents::Refusal::info(QStringLiteral("This name already exists."), kGroupRefusalTitle,
                                        QStringLiteral("TxtName"));
    return {};
}

qint64 save(const QSqlDatabase& cn, int companyId, OlderGroup& group, Documents::Refusal* refused)
{
    db::Transaction tx(cn);
    // The steps of prdGroupsMaySave() are repeated here because that template calls the validate()
    // that takes a company, and this group's check has none.
    Documents::Refusal r;
    if (group.id > 0)
        r = StaleEdit::editRefusal(cn, kSubGroupTables, group.id, group.loaded);
    if (r.ok())
        r = validate(cn, group);
    if (!r.ok()) {
        if (refused)
            *refused = r;
        return 0;
    }
    const bool added = group.id <= 0;
    const qint64 id = prdGroupsRow(cn, prdGroupsSubLevel(), group.id);
    // A new group belongs to the open company; an edit keeps its company and main group.
    if (added)
        db::exec(cn, QStringLiteral("UPDATE PrdGrpMst SET NewId = ? WHERE PrdGrpId = ?"), {companyId, id});
    // Code, main group and ChapHeadNo are left out because the older dialog does not load them; an
    // edit keeps the stored values, and an added row stays as the insert left it.
    db::exec(cn, QStringLiteral("UPDATE PrdGrpMst SET PrdGrpName = ?, PrdGrpRmk = ? WHERE PrdGrpId = ?"),
             {group.name, group.remark, id});
    prdGroupsSaved(cn, prdGroupsSubLevel(), group, id);
    tx.commit();
    return id;
}

bool hasSubGroups(const QSqlDatabase& cn, qint64 mainId)
{
    return db::exists(cn, QStringLiteral("SELECT 1 FROM PrdGrpMst WHERE PrdGrpMnId = ?"), {mainId});
}

bool hasProducts(const QSqlDatabase& cn, qint64 subId)
{
    return db::exists(cn, QStringLiteral("SELECT 1 FROM PrdMst WHERE PrdGrpId = ?"), {subId});
}

// Deletes by key without asking hasSubGroups(), so the caller must ask first if sub groups are not
// to lose their main group. An id that is not there deletes nothing and raises no refusal.
void removeMain(const QSqlDatabase& cn, qint64 mainId)
{
    db::Transaction tx(cn);
    db::exec(cn, QStringLiteral("DELETE FROM PrdGrpMn WHERE PrdGrpMnId = ?"), {mainId});
    tx.commit();
}

// As removeMain(), with hasProducts() as the question to ask beforehand.
void removeSub(const QSqlDatabase& cn, qint64 subId)
{
    db::Transaction tx(cn);
    db::exec(cn, QStringLiteral("DELETE FROM PrdGrpMst WHERE PrdGrpId = ?"), {subId});
    tx.commit();
}

} // namespace PrdGroups
