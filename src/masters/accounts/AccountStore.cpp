/*
 * Reads, checks, writes and deletes an account together with its credit limit, address details and
 * capital share, which are kept in separate tables of the masters file. save() runs its checks and
 * all its writes inside one transaction, so a refusal on the way leaves nothing behind. When an
 * account changes group, the open year's file joins that transaction and its rows get the new
 * group id. load() takes a mark of the stored rows, which save() later compares to notice another
 * PC's change. remove() lets the caller's usage check run under its lock before it deletes.
 */
#include "AccountStore.h"

#include "LibFun01.h"
#include "LibFun01Format.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <QStringList>
#include <cmath>

namespace AccountStore {

using Documents::Refusal;

// This one list drives anyDetail(), writeDetails() and load(). A column added here is at once read
// and written by name, so ActDet must have it, or both statements fail.
const QList<DetailField>& detailFields()
{
    static const QList<DetailField> fields{
        {"TxtAdd1", "MAdd1", "Address1", 100, 50},
        {"TxtAdd2", "MAdd2", "Address2", 100, 50},
        {"TxtAdd3", "MAdd3", "Address3", 100, 100},
        {"TxtCity", "MCity", "City", 30, 50},
        {"TxtPin", "MPin", "Pin", 10, 10},
        {"TxtState", "MState", "State", 50, 50},
        {"TxtCountry", "MCountry", "Country", 50, 50},
        {"TxtPhoneR", "MPhoneR", "Phone-R", 30, 30},
        {"TxtPhoneO", "MPhoneO", "Phone-O", 30, 30},
        {"TxtMobile", "MMobile", "Mobile", 50, 15},
        {"TxtEmail", "MEmail", "Email", 50, 50},
        {"TxtMURL", "MURL", "URL", 50, 50},
        {"TxtCSTNo", "CSTNo", "CST No.", 50, 50},
        {"TxtBSTNo", "BSTNo", "BST No.", 50, 50},
        {"TxtExRegNo", "ExRegNo", "Exsice Reg No.", 50, 20},
        {"TxtEccNo", "ECCNo", "ECC No", 50, 20},
        {"TxtExRng", "ExRng", "Exsice Range", 50, 30},
        {"TxtExCom", "ExCom", "ExCom", 50, 30},
        {"TxtExDiv", "ExDiv", "Exsice Division", 50, 30},
    };
    return fields;
}

const QStringList& partyKinds()
{
    static const QStringList kinds{QStringLiteral("Manufacturer"), QStringLiteral("Importer"),
                                   QStringLiteral("Supplier"), QStringLiteral("None")};
    return kinds;
}

// Nothing is reserved by the proposal: another PC may be offered the same id, which is why save()
// looks again before it inserts.
qint64 proposeId(const QSqlDatabase& cn)
{
    return AccountCommon::ProposeId(cn, QStringLiteral("ActMst"), QStringLiteral("ActId"));
}

// Returns the first refusal found, with the control it concerns, or an empty one when the account
// may be saved. Both lookups leave out the account's own id, so saving again under an unchanged
// name or code passes. They compare in upper case and within the company, so "Cash" and "CASH"
// clash there, while another company may use the name too.
Refusal validate(const QSqlDatabase& cn, int companyId, const Account& a)
{
    const QString title = QStringLiteral("Validation message");
    if (a.name.isEmpty())
        return Refusal::info(QStringLiteral("Please enter Account name"), title,
                             QStringLiteral("txtActName"));
    if (a.groupId <= 0)
        return Refusal::info(QStringLiteral("Please select account group."), title, QStringLiteral("cmbGrp"));
    if (LibFun01::RecordExists(
            cn,
            QStringLiteral("SELECT 1 FROM ActMst WHERE upper(ActName) = upper(?) AND NewId = ? "
                           "AND ActId <> ?"),
            {a.name, companyId, a.id}))
        return Refusal::info(QStringLiteral("This account name already exists."), title,
                             QStringLiteral("txtActName"));
    // An empty code is not compared, so any number of accounts may go without one.
    if (!a.code.isEmpty() &&
        LibFun01::RecordExists(
            cn,
            QStringLiteral("SELECT 1 FROM ActMst WHERE upper(ActUsrCode1) = upper(?) AND NewId = ? "
                           "AND ActId <> ?"),
            {a.code, companyId, a.id}))
        return Refusal::info(QStringLiteral("This code already exists."), title,
                             QStringLiteral("txtActCode"));
    return {};
}

double creditAmountOf(const QString& text)
{
    return LibFun01::Val(text);
}

// Rounds to the nearest whole day, with halves away from zero: 30.5 becomes 31.
int creditDaysOf(const QString& text)
{
    return static_cast<int>(std::lround(LibFun01::Val(text)));
}

// Lists the accounts of the capital group by id. The share comes from the account's lowest
// ActExtId, the same row that saveShares() updates; an account without one gets a share of 0.
QList<Share> loadShares(const QSqlDatabase& cn, int companyId)
{
    QList<Share> out;
    QSqlQuery q =
        db::exec(cn,
                 QStringLiteral("SELECT m.ActId, m.ActName, (SELECT e.CapShare FROM ActExt e WHERE e.ActId = "
                                "m.ActId ORDER BY e.ActExtId LIMIT 1) FROM ActMst m WHERE m.ActGrpId = ? "
                                "AND m.NewId = ? ORDER BY m.ActId"),
                 {kCapitalGroupId, companyId});
    while (q.next())
        out << Share{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble()};
    return out;
}

// Adds the account on the form to the stored list, since it may be new or just moved into the
// capital group. If it is listed already, only its name is replaced and its stored share stays.
QList<Share> loadShares(const QSqlDatabase& cn, int companyId, const Account& beingSaved)
{
    QList<Share> out = loadShares(cn, companyId);
    for (Share& s : out) {
        if (s.actId == beingSaved.id) {
            s.name = beingSaved.name;
            return out;
        }
    }
    Share mine{beingSaved.id, beingSaved.name, 0};
    // Finds the place that keeps the list in id order: with 12 and 30 stored, account 20 goes in
    // at index 1. An id above all others goes to the end.
    qsizetype at = 0;
    while (at < out.size() && out.at(at).actId < beingSaved.id)
        ++at;
    out.insert(at, mine);
    return out;
}

QString sharesTotalText(const QList<Share>& shares)
{
    double total = 0;
    for (const Share& s : shares)
        total += s.share;
    return LibFun01::FormatNumber(total, 2);
}

// Compares the total as rounded text, so small binary errors in the sum do not matter. Shares of
// 33.33, 33.33 and 33.34 pass, three of 33.33 give 99.99 and fail, and so does an empty list.
bool sharesComplete(const QList<Share>& shares)
{
    return sharesTotalText(shares) == QLatin1String("100.00");
}

// Writes one ActExt row per share, and resets the other columns of a row that exists already.
// fromId and toId cover an account whose id changed during the save; a fromId of 0 turns that off.
void saveShares(const QSqlDatabase& cn, const QList<Share>& shares, qint64 fromId, qint64 toId)
{
    db::Transaction tx(cn);
    for (const Share& s : shares) {
        // The list was made with the proposed id. If that was 57 and the save had to move to 58,
        // the share listed for 57 is written to 58, not to the other account that now owns 57.
        const qint64 actId = (fromId != 0 && s.actId == fromId) ? toId : s.actId;
        const QVariant extId = db::scalar(
            cn, QStringLiteral("SELECT ActExtId FROM ActExt WHERE ActId = ? ORDER BY ActExtId LIMIT 1"),
            {actId});
        if (extId.isValid()) {
            db::exec(cn,
                     QStringLiteral(
                         "UPDATE ActExt SET CapShare = ?, Message = '', ActExtExt1 = 0, ActExtExt2 = 0, "
                         "ActExtExt3 = '', ActExtExt4 = '' WHERE ActExtId = ?"),
                     {s.share, extId});
        } else {
            // Asked for inside the loop, after the previous insert, so that two new rows do not
            // get the same id.
            const qint64 id = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(ActExtId) FROM ActExt"),
                                                  QStringLiteral("Profit share"));
            db::exec(cn,
                     QStringLiteral(
                         "INSERT INTO ActExt (ActExtId, ActId, CapShare, Message, ActExtExt1, ActExtExt2, "
                         "ActExtExt3, ActExtExt4) VALUES (?, ?, ?, '', 0, 0, '', '')"),
                     {id, actId, s.share});
        }
    }
    tx.commit();
}

namespace {

// Only the text fields count. The party kind is not looked at, so an account that has nothing but
// a kind counts as having no details.
bool anyDetail(const Account& a)
{
    for (const DetailField& f : detailFields())
        if (!a.details.value(QLatin1String(f.column)).isEmpty())
            return true;
    return false;
}

void writeAccountRow(const QSqlDatabase& cn, int companyId, int yearId, const Account& a)
{
    // One list serves both statements, so their marks must stay in this order. The id comes last
    // because it ends the WHERE clause of the update and the column list of the insert.
    const db::Params values{a.name, a.groupId, companyId, yearId, a.code, a.mstts, a.id};
    if (db::exists(cn, QStringLiteral("SELECT 1 FROM ActMst WHERE ActId = ?"), {a.id})) {
        db::exec(
            cn,
            QStringLiteral("UPDATE ActMst SET ActName = ?, ActGrpId = ?, NewId = ?, OldId = ?, ActType = '', "
                           "ActUsrCode1 = ?, ActUsrCode2 = 0, Mstts = ? WHERE ActId = ?"),
            values);
    } else {
        db::exec(
            cn,
            QStringLiteral(
                "INSERT INTO ActMst (ActName, ActGrpId, NewId, OldId, ActType, ActUsrCode1, ActUsrCode2, "
                "Mstts, ActId) VALUES (?, ?, ?, ?, '', ?, 0, ?, ?)"),
            values);
    }
}

// Updates the account's lowest-numbered limit row or inserts one. A row is written even when
// amount and days are both 0.
void writeLimit(const QSqlDatabase& cn, int companyId, const Account& a)
{
    const QVariant limitId = db::scalar(
        cn, QStringLiteral("SELECT ActLimitId FROM ActLimit WHERE ActId = ? ORDER BY ActLimitId LIMIT 1"),
        {a.id});
    // Holds the four values that both statements share; the row's own id is appended last in
    // either case.
    const db::Params values{companyId, creditAmountOf(a.creditAmount), creditDaysOf(a.creditDays), a.id};
    if (limitId.isValid()) {
        db::exec(cn,
                 QStringLiteral(
                     "UPDATE ActLimit SET NewId = ?, ActLimitDr = ?, ActLimitDays = ?, ActLimitExt1 = 0, "
                     "ActLimitExt2 = ' ', ActId = ? WHERE ActLimitId = ?"),
                 values + db::Params{limitId});
    } else {
        const qint64 id = LibFun01::GetNextId(cn, QStringLiteral("SELECT MAX(ActLimitId) FROM ActLimit"),
                                              QStringLiteral("Credit limit"));
        db::exec(cn,
                 QStringLiteral(
                     "INSERT INTO ActLimit (NewId, ActLimitDr, ActLimitDays, ActLimitExt1, ActLimitExt2, "
                     "ActId, ActLimitId) VALUES (?, ?, ?, 0, ' ', ?, ?)"),
                 values + db::Params{id});
    }
}

void writeDetails(const QSqlDatabase& cn, const Account& a)
{
    // When all the fields have been emptied the row is removed rather than kept blank, and load()
    // then finds no details.
    if (!anyDetail(a)) {
        db::exec(cn, QStringLiteral("DELETE FROM ActDet WHERE ActId = ?"), {a.id});
        return;
    }
    // A new row gets only its fixed values here. The update below then fills in the fields, so new
    // and existing rows share one path.
    if (!db::exists(cn, QStringLiteral("SELECT 1 FROM ActDet WHERE ActId = ?"), {a.id}))
        db::exec(
            cn,
            QStringLiteral("INSERT INTO ActDet (ActId, MCityId, MStateId, MCountryId, MPhoneO1, MPhoneO2, "
                           "MPhoneO3, MPhoneO4, MFax) VALUES (?, 0, 0, 0, '', '', '', '', '')"),
            {a.id});
    // Assignments and values grow side by side: each mark added to sets needs its value appended
    // at the same point, and the account id for the WHERE clause goes in last.
    QStringList sets{QStringLiteral("MName = ''"), QStringLiteral("MSirName = ''"),
                     QStringLiteral("MWLL = ''")};
    db::Params values;
    for (const DetailField& f : detailFields()) {
        sets << QLatin1String(f.column) + QStringLiteral(" = ?");
        // Cut to the length of the column, so longer text is shortened without a message.
        values << a.details.value(QLatin1String(f.column)).left(f.columnLength);
    }
    // With a kind outside 1 to 4 MType is left out of the update, so whatever the row already
    // holds there is kept.
    if (a.partyKind >= 1 && a.partyKind <= 4) {
        sets << QStringLiteral("MType = ?");
        values << a.partyKind;
    }
    values << a.id;
    db::exec(cn,
             QStringLiteral("UPDATE ActDet SET ") + sets.join(QStringLiteral(", ")) +
                 QStringLiteral(" WHERE ActId = ?"),
             values);
}

// The group ids that the open year's rows keep beside the account, written through the save's
// transaction, which holds the year file too. Tables that this year's file does not have hold no
// rows of the account, so they are passed over.
void moveGroupInYear(const db::Transaction& tx, const QSqlDatabase& cn, const QSqlDatabase& year,
                     qint64 actId, qint64 groupId)
{
    struct Move
    {
        const char* table;
        const char* groupColumn;
        const char* accountColumn;
    };
    // SP and SPOrd appear twice because their rows name two accounts, each with its own group. An
    // account found in Act2Id changes Grp2Id only, and the other side's group stays.
    static const Move moves[] = {
        {"AgA1", "GrpId", "ActId"},     {"AgA2", "GrpId", "ActId"},    {"File1", "GrpId", "ActId"},
        {"OpBal", "ActGrpId", "ActId"}, {"SP", "Grp1Id", "Act1Id"},    {"SP", "Grp2Id", "Act2Id"},
        {"SPOrd", "Grp1Id", "Act1Id"},  {"SPOrd", "Grp2Id", "Act2Id"},
    };
    for (const Move& m : moves) {
        const QString table = QLatin1String(m.table);
        if (!tx.hasTable(year, table))
            continue;
        // Runs on the masters connection, with the table name that the transaction gives for the
        // year file, so the change commits or rolls back with the rest. Names cannot be bound as
        // values; they come from the fixed list above.
        db::exec(
            cn,
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                .arg(tx.table(year, table), QLatin1String(m.groupColumn), QLatin1String(m.accountColumn)),
            {groupId, actId});
    }
}

} // namespace

// Returns an empty refusal once everything is committed. For a new account request.account.id may
// have changed by then, so the caller must read the id from the request afterwards.
Refusal save(const QSqlDatabase& cn, const QSqlDatabase& yearCn, int companyId, int yearId,
             SaveRequest& request)
{
    Account& a = request.account;

    // The year's rows follow an edited account into its new group: the year file joins the save,
    // so both files commit together or neither does.
    const bool moved = !request.isNew && request.previousGroupId != a.groupId;
    // Filled only when an existing account changes group while a year file is open. It also
    // decides further down whether moveGroupInYear() runs.
    QList<QSqlDatabase> otherFiles;
    if (moved && yearCn.isValid() && yearCn.isOpen())
        otherFiles << yearCn;
    db::Transaction tx(cn, otherFiles);
    // Checked under the save's lock: another PC may have changed or deleted the account, or taken
    // the name, since the form was filled.
    // (A caller that loaded nothing of this id has only the stored account to go by.)
    if (!request.isNew) {
        if (Refusal p = StaleEdit::editRefusal(cn, kAccountTables, a.id, a.loaded))
            return p;
    }
    if (Refusal p = validate(cn, companyId, a))
        return p;
    const qint64 proposed = a.id;
    if (request.isNew && db::exists(cn, QStringLiteral("SELECT 1 FROM ActMst WHERE ActId = ?"), {a.id})) {
        // Another user took the proposed id meanwhile.
        a.id = proposeId(cn);
        // The first check left out the row with the proposed id, which now belongs to another
        // account. If that account, say 57, has the same name or code, only this second check
        // under the new id 58 sees it.
        if (Refusal p = validate(cn, companyId, a)) {
            // The request gets its first id back, so a refused save leaves the form's account as
            // it was.
            a.id = proposed;
            return p;
        }
    }
    writeAccountRow(cn, companyId, yearId, a);
    writeLimit(cn, companyId, a);
    // Shares are written only when the caller supplied a list and the account ends up in the
    // capital group. Both ids are passed, because the list may still carry the proposed one.
    if (request.shares && a.groupId == kCapitalGroupId)
        saveShares(cn, *request.shares, proposed, a.id);
    writeDetails(cn, a);
    if (!otherFiles.isEmpty())
        moveGroupInYear(tx, cn, yearCn, a.id, a.groupId);
    tx.commit();
    return {};
}

// Returns an empty optional when the account has no row. Missing limit or detail rows are no
// error: the limit then reads "0" and the details stay empty.
std::optional<Account> load(const QSqlDatabase& cn, qint64 id)
{
    // The mark first: a save between the two reads then refuses rather than slips through.
    const StaleEdit::Loaded loaded = StaleEdit::read(cn, kAccountTables, id);
    QSqlQuery q = db::exec(
        cn, QStringLiteral("SELECT ActId, ActName, ActUsrCode1, ActGrpId, Mstts FROM ActMst WHERE ActId = ?"),
        {id});
    if (!q.next())
        return {};
    Account a;
    a.loaded = loaded;
    a.id = q.value(0).toLongLong();
    a.name = q.value(1).toString();
    a.code = q.value(2).toString();
    a.groupId = q.value(3).toLongLong();
    a.mstts = q.value(4).toInt();

    QSqlQuery lim = db::exec(cn,
                             QStringLiteral("SELECT ActLimitDr, ActLimitDays FROM ActLimit WHERE ActId = ? "
                                            "ORDER BY ActLimitId LIMIT 1"),
                             {id});
    a.creditAmount = QStringLiteral("0");
    a.creditDays = QStringLiteral("0");
    if (lim.next()) {
        // Fifteen significant digits without trailing zeros, so 2500.50 is shown as 2500.5.
        a.creditAmount = QString::number(lim.value(0).toDouble(), 'g', 15);
        a.creditDays = QString::number(lim.value(1).toLongLong());
    }

    QStringList columns;
    for (const DetailField& f : detailFields())
        columns << QLatin1String(f.column);
    // MType is selected after the listed columns, so its index is the number of columns: 19 fields
    // take 0 to 18 and MType is 19.
    QSqlQuery det = db::exec(cn,
                             QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                                 QStringLiteral(", MType FROM ActDet WHERE ActId = ? LIMIT 1"),
                             {id});
    if (det.next()) {
        for (int i = 0; i < columns.size(); ++i)
            a.details.insert(columns.at(i), det.value(i).toString());
        // The stored text is kept beside the checked number, so a value outside 1 to 4 is still
        // known although partyKind becomes 0.
        a.storedPartyKind = det.value(columns.size()).toString();
        const int kind = det.value(columns.size()).toInt();
        a.partyKind = (kind >= 1 && kind <= 4) ? kind : 0;
    }
    return a;
}

Removal remove(const QSqlDatabase& cn, qint64 id,
               const std::function<AccountInUse::Result(AccountInUse::Hold&)>& inUse)
{
    Removal r;
    db::Transaction tx(cn);
    // An account that is already gone gives a Removal with removed still false and no use set.
    if (!db::exists(cn, QStringLiteral("SELECT 1 FROM ActMst WHERE ActId = ?"), {id}))
        return r;
    // The files the look reads stay locked until the masters file has committed below.
    AccountInUse::Hold held;
    // The result is kept in r.use for the caller's message. Returning here skips the commit, so
    // the account stays; with no function given, nothing is looked up.
    if (inUse && (r.use = inUse(held)).inUse)
        return r;
    // The credit limit and the share go with the account, so an id given again starts clean.
    for (const char* table : {"ActExt", "ActMst", "ActDet", "ActLimit"})
        db::exec(cn, QStringLiteral("DELETE FROM %1 WHERE ActId = ?").arg(QLatin1String(table)), {id});
    tx.commit();
    r.removed = true;
    return r;
}

QString groupName(const QSqlDatabase& cn, qint64 groupId)
{
    return LibFun01::GetFieldValue(cn, QStringLiteral("SELECT ActGrpName FROM ActGrpMst WHERE ActGrpId = ?"),
                                   {groupId})
        .toText();
}

// Trimmed and in upper case, so callers can compare the type without regard to how it was typed.
QString groupType(const QSqlDatabase& cn, qint64 groupId)
{
    return LibFun01::GetFieldValue(cn, QStringLiteral("SELECT ActGrpType FROM ActGrpMst WHERE ActGrpId = ?"),
                                   {groupId})
        .toText()
        .trimmed()
        .toUpper();
}

} // namespace AccountStore
