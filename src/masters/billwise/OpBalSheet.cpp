/*
 * Holds the opening balances of one company and year as editable rows and turns them into OpBal
 * records with their bill-wise items. load fills the rows and keeps a text picture of the stored
 * records; edits then touch memory only. proposals carries out the removals and break-up writes in
 * a transaction it rolls back, to read what each party could settle. save first checks that the
 * picture still matches, then repeats those steps for good and writes the rows. A row has an
 * unsigned amount and a side, whereas OpAmt is signed with credits negative.
 */
#include "OpBalSheet.h"

#include "LibFun01.h"
#include "LibFun01Format.h"
#include "LibFun03.h"
#include "Rounding.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSet>
#include <QSqlQuery>

namespace OpBal {

QList<Documents::GridColumn> gridColumns(bool older, std::function<QStringList()> accountNames)
{
    using Documents::CellRule;
    using Documents::column;
    using Documents::EditorKind;
    QList<Documents::GridColumn> columns{
        column("Sr.", 40, EditorKind::None, CellRule::Serial),
        column("Act.Code", 80, EditorKind::Text),
        column("Account Name", 220, EditorKind::List),
        column("Opening Balance", 110, EditorKind::Amount, CellRule::Fixed),
        column("Dr/Cr", 60, EditorKind::List),
        column("Remark", 140, EditorKind::Text),
        column("", 0, EditorKind::None),
    };
    columns[GridCol::Name].objectName = QStringLiteral("cmbAct");
    columns[GridCol::Name].entries = std::move(accountNames);
    columns[GridCol::Name].listTyped = true;
    columns[GridCol::Amount].rightAligned = true;
    columns[GridCol::Amount].keepOnLeave = false;
    columns[GridCol::Side].objectName = QStringLiteral("cmbDrCr");
    // The totals compare the side with exactly "Cr", so these entries must keep this spelling.
    columns[GridCol::Side].entries = [] { return QStringList{QStringLiteral("Dr"), QStringLiteral("Cr")}; };
    // The current form has two more hidden columns than the older one. They come last, so the
    // shared GridCol positions stay the same in both.
    if (!older)
        columns << column("", 0, EditorKind::None) << column("", 0, EditorKind::None);
    return columns;
}
namespace {

using BillWise::paisa;

// Expects the columns in the order id, code, name, and takes the first row only. Without a row the
// result is a default Account.
Account accountFrom(QSqlQuery& q)
{
    Account a;
    if (q.next()) {
        a.actId = q.value(0).toLongLong();
        a.code = q.value(1).toString();
        a.name = q.value(2).toString();
    }
    return a;
}

// Only parties have bill-wise items; the fixed accounts 13 and 14 stand outside every group.
bool billWiseAccount(const QSqlDatabase& cnMaster, qint64 actId)
{
    return actId != kDifferenceAct && actId != kStockAct && BillWise::isParty(cnMaster, actId);
}

} // namespace

void ensureFixedAccounts(const QSqlDatabase& cn, int companyId, int yearId)
{
    struct Fixed
    {
        qint64 id;
        const char* name;
        const char* type;
        const char* code;
    };
    for (const Fixed& f : {Fixed{kStockAct, "Opening Stock Value", "ASST", "OPSTK"},
                           Fixed{kDifferenceAct, "Opening balance difference", "", ""}}) {
        // Only a missing account is added; an existing one keeps its name and code, so calling
        // this again changes nothing. The test goes by ActId alone, so the company and year of the
        // first call stay on the record.
        if (db::exists(cn, QStringLiteral("select 1 from ActMst where ActId = ?"), {f.id}))
            continue;
        db::Transaction tx(cn);
        db::exec(cn,
                 QStringLiteral(
                     "insert into ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActType, ActUsrCode1, "
                     "ActUsrCode2, Mstts) values (?, ?, 0, ?, ?, ?, ?, 0, 0)"),
                 {f.id, QString::fromLatin1(f.name), companyId, yearId, QString::fromLatin1(f.type),
                  QString::fromLatin1(f.code)});
        tx.commit();
    }
}

// Rounds once, on the sum: three lines of 1 x 0.333 give 0.999 and so 1.00, where rounding each
// line would give 0.99. No stock rows give 0.
double openingStockValue(const QSqlDatabase& cn, int companyId, int yearId)
{
    return paisa(
        db::scalar(
            cn,
            QStringLiteral("select coalesce(sum(Qty * Rate), 0) from OpStk where NewId = ? and OldId = ?"),
            {companyId, yearId})
            .toDouble());
}

namespace {

// The company's first account whose column, trimmed and in any case, is the text.
Account accountWhere(const QSqlDatabase& cn, int companyId, const char* column, const QString& text)
{
    // The column name is put into the SQL text itself, so it must be a fixed name from this code,
    // while the searched text is bound. With duplicates the lowest ActId wins.
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("select ActId, coalesce(ActUsrCode1, ''), ActName from ActMst where NewId = ? "
                       "and upper(trim(coalesce(%1, ''))) = ? and ActId > 0 order by ActId")
            .arg(QLatin1String(column)),
        {companyId, text.trimmed().toUpper()});
    return accountFrom(q);
}

} // namespace

Account accountByCode(const QSqlDatabase& cn, int companyId, const QString& code)
{
    return accountWhere(cn, companyId, "ActUsrCode1", code);
}

Account accountByName(const QSqlDatabase& cn, int companyId, const QString& name)
{
    return accountWhere(cn, companyId, "ActName", name);
}

QList<Account> accounts(const QSqlDatabase& cn, int companyId)
{
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("select ActId, coalesce(ActUsrCode1, ''), ActName from ActMst where NewId = ? "
                       "order by ActName"),
        {companyId});
    QList<Account> list;
    while (q.next())
        list << Account{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    return list;
}

Sheet::Sheet(QSqlDatabase cnMaster, QSqlDatabase cnYear, int companyId, int yearId, int locId, QDate yearFrom)
    : m_cnMaster(std::move(cnMaster)), m_cnYear(std::move(cnYear)), m_companyId(companyId), m_yearId(yearId),
      m_locId(locId), m_yearFrom(yearFrom)
{
}

void Sheet::load(bool withFixed)
{
    rows.clear();
    m_loadedBreakupAccounts.clear();
    // Without withFixed, accounts 13 and 14 stay out of the rows because save works them out
    // again. As rows they would count in the totals and be written twice.
    const QString fixedCond = withFixed ? QString() : QStringLiteral(" and ActId not in (13, 14)");
    QSqlQuery q = db::exec(
        m_cnYear,
        QStringLiteral("select OpBalId, ActId, OpAmt, coalesce(OpRmk, '') from OpBal where NewId = ? "
                       "and OldId = ?") +
            fixedCond + QStringLiteral(" order by OpBalId"),
        {m_companyId, m_yearId});
    while (q.next()) {
        Row r;
        r.opBalId = q.value(0).toLongLong();
        r.actId = q.value(1).toLongLong();
        // The sign becomes the side: -250 is shown as 250 Cr, 250 as 250 Dr, and zero as Dr.
        const double amt = q.value(2).toDouble();
        r.amount = paisa(qAbs(amt));
        r.side = amt < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr");
        r.remark = q.value(3).toString();
        rows << r;
    }
    for (Row& r : rows) {
        QSqlQuery a =
            db::exec(m_cnMaster,
                     QStringLiteral("select coalesce(ActUsrCode1, ''), ActName from ActMst where ActId = ?"),
                     {r.actId});
        if (a.next()) {
            r.code = a.value(0).toString();
            r.name = a.value(1).toString();
        }
        // Remembers which accounts had bills when the sheet was read, so that writeBreakups can
        // remove the bills of those that have since left it.
        if (!withFixed) {
            r.breakupFlag = OpBalBreakup::hasBreakup(m_cnYear, r.actId);
            if (r.breakupFlag)
                m_loadedBreakupAccounts << r.actId;
        }
    }
    stockText.clear();
    if (!withFixed) {
        // A sum over no rows is null, which leaves the stock text empty instead of showing a zero.
        const QVariant stock = db::scalar(
            m_cnYear,
            QStringLiteral("select sum(OpAmt) from OpBal where NewId = ? and OldId = ? and ActId = 14"),
            {m_companyId, m_yearId});
        if (stock.isValid() && !stock.isNull())
            stockText = LibFun01::FormatNumber(stock.toDouble(), 2);
    }
    m_storedRows = storedRows();
}

// Joins the stored records into one text that is compared for equality and never taken apart:
// record 7 of account 42 with -250.5 and remark x becomes 7/42/-250.5/x. The inner ordering keeps
// the text the same while the data is the same. Accounts 13 and 14 are included, so a change to
// them is noticed too.
QString Sheet::storedRows() const
{
    return db::scalar(
               m_cnYear,
               QStringLiteral("select group_concat(x, ';') from (select OpBalId || '/' || ActId || '/' || "
                              "OpAmt || '/' || coalesce(OpRmk, '') as x from OpBal where NewId = ? and "
                              "OldId = ? order by OpBalId)"),
               {m_companyId, m_yearId})
        .toString();
}

// Any side but "Cr" counts as debit, the exact opposite of the test in creditTotal, so a row with
// an account falls into one total and not both. Rows without an account are ignored.
double Sheet::debitTotal() const
{
    double sum = 0;
    for (const Row& r : rows) {
        if (r.actId != 0 && r.side != QLatin1String("Cr"))
            sum = paisa(sum + r.amount);
    }
    return sum;
}

double Sheet::creditTotal() const
{
    double sum = 0;
    for (const Row& r : rows) {
        if (r.actId != 0 && r.side == QLatin1String("Cr"))
            sum = paisa(sum + r.amount);
    }
    return sum;
}

double Sheet::stockValue() const
{
    return paisa(LibFun01::Val(stockText));
}

// Stock value counts as a debit. Credits of 1000 against debits of 700 and stock of 200 give 100,
// a debit for account 13; with debits of 900 the result is -100, a credit.
double Sheet::difference() const
{
    return paisa(creditTotal() - (debitTotal() + stockValue()));
}

QString Sheet::differenceText() const
{
    return LibFun03::FormatDrCr(difference());
}

void Sheet::setAccount(int row, const Account& account)
{
    if (row < 0 || row >= rows.size())
        return;
    Row& r = rows[row];
    // Confirming the same account again must not throw away a break-up edited in this visit.
    if (r.actId == account.actId)
        return;
    r.actId = account.actId;
    r.code = account.code;
    r.name = account.name;
    // The break-up carries the id of the account it was made for, so keeping it would make the
    // save write bills for the former account.
    r.breakup.reset();
    r.breakupFlag = account.actId != 0 && OpBalBreakup::hasBreakup(m_cnYear, account.actId);
}

void Sheet::removeRow(int row)
{
    if (row >= 0 && row < rows.size())
        rows.removeAt(row);
}

// Account 0 marks a blank row and never counts as found. exceptRow lets a row search for others
// like itself.
int Sheet::rowOfAccount(qint64 actId, int exceptRow) const
{
    for (int i = 0; i < rows.size(); ++i) {
        if (i != exceptRow && actId != 0 && rows.at(i).actId == actId)
            return i;
    }
    return -1;
}

QString Sheet::validate(int* badRow) const
{
    if (badRow)
        *badRow = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const int first = rowOfAccount(rows.at(i).actId, i);
        // Reports the later row of a pair. With the same account at indexes 1 and 4, index 1 finds
        // 4 and passes; index 4 finds 1, so badRow becomes 4 and the message names row 2.
        if (first >= 0 && first < i) {
            if (badRow)
                *badRow = i;
            return QStringLiteral("This is account is already selected in row ") + QString::number(first + 1);
        }
    }
    return QString();
}

// Removal, preview and save all build the document here, so they describe an account's opening
// balance in the same way.
BillWise::Document Sheet::openingDocument(qint64 actId, double signedAmount) const
{
    return BillWise::openingBalanceDocument(m_companyId, m_yearId, m_locId, actId, signedAmount, m_yearFrom);
}

void Sheet::removeOldItems() const
{
    // Works from the stored records and not the edited rows, because the items to remove belong to
    // the old accounts and amounts. It must therefore run before save deletes the OpBal records.
    QSqlQuery q = db::exec(
        m_cnYear,
        QStringLiteral("select ActId, OpAmt from OpBal where NewId = ? and OldId = ? order by OpBalId"),
        {m_companyId, m_yearId});
    // Read to the end first, since removeDocument writes through the connection this query is open
    // on.
    QList<QPair<qint64, double>> stored;
    while (q.next())
        stored << qMakePair(q.value(0).toLongLong(), q.value(1).toDouble());
    for (const auto& [actId, amt] : stored) {
        if (billWiseAccount(m_cnMaster, actId))
            BillWise::removeDocument(m_cnYear, openingDocument(actId, amt));
    }
}

void Sheet::writeBreakups() const
{
    QSet<qint64> present;
    for (const Row& r : rows)
        present.insert(r.actId);
    // An account that had bills at load and is on no row any more loses them, or they would stay
    // behind without an opening balance.
    for (qint64 actId : m_loadedBreakupAccounts) {
        if (!present.contains(actId))
            OpBalBreakup::removeAll(m_cnYear, m_companyId, m_yearId, m_locId, actId);
    }
    for (const Row& r : rows) {
        // Only a break-up held in memory is written. A row that is merely flagged keeps its stored
        // bills as they are.
        if (r.actId != 0 && r.breakup)
            OpBalBreakup::write(m_cnYear, m_cnMaster, m_companyId, m_yearId, m_locId, *r.breakup);
    }
}

QList<BillWise::Proposal> Sheet::proposals() const
{
    QList<BillWise::Proposal> list;
    db::Transaction preview(m_cnYear); // rolled back: only the reads count
    // Same order as in save, so the proposals are read against the state that save will meet, with
    // the old items gone and the new bills in place.
    removeOldItems();
    writeBreakups();
    for (const Row& r : rows) {
        // Rows with a break-up are explained by their own bills, and accounts that are not parties
        // have nothing to settle.
        if (r.actId == 0 || r.withBreakup() || !billWiseAccount(m_cnMaster, r.actId))
            continue;
        list << BillWise::read(m_cnMaster, m_cnYear, openingDocument(r.actId, r.signedAmount()), r.amount,
                               BillWise::Status::New);
    }
    preview.rollback();
    return list;
}

void Sheet::save(const QList<BillWise::Proposal>& settled, bool withFixed, const QDate& docDate)
{
    // An invalid date falls back to the first day of the year.
    const QDate date = docDate.isValid() ? docDate : m_yearFrom;
    db::Transaction tx(m_cnYear);
    // Another user's save since this sheet was read would be overwritten without a word.
    if (m_storedRows && *m_storedRows != storedRows())
        throw db::CollisionError(db::kCollisionMessage, 0, QString(), QStringLiteral("Zentavo"));
    removeOldItems();
    if (!withFixed)
        writeBreakups();
    // The whole year is replaced, so records are written again under new ids instead of being
    // matched with the old ones.
    db::exec(m_cnYear, QStringLiteral("delete from OpBal where NewId = ? and OldId = ?"),
             {m_companyId, m_yearId});
    // The group balances read OpBal by ActGrpId, so each row carries its account's group.
    auto groupOf = [&](qint64 actId) {
        return db::scalar(m_cnMaster, QStringLiteral("select ActGrpId from ActMst where ActId = ?"), {actId})
            .toLongLong();
    };
    auto addRow = [&](qint64 actId, double amount, const QString& remark) {
        // The highest id is read again for each record, after the one before was inserted. Ids
        // therefore rise in row order, and load, which sorts by id, brings the rows back in that
        // order.
        const qint64 id = LibFun01::GetNextId(m_cnYear, QStringLiteral("Select Max(OpBalId) from OpBal"),
                                              QStringLiteral("Opening balance"));
        db::exec(
            m_cnYear,
            QStringLiteral(
                "insert into OpBal (OpBalId, NewId, OldId, SttsId, DocPref, DocNo, DocDate, ActId, OpAmt, "
                "OpRmk, ActGrpId) values (?, ?, ?, '1', '', 0, ?, ?, ?, ?, ?)"),
            {id, m_companyId, m_yearId, date.toString(Qt::ISODate), actId, paisa(amount), remark,
             groupOf(actId)});
    };
    for (const Row& r : rows) {
        if (r.actId == 0)
            continue;
        addRow(r.actId, r.signedAmount(), r.remark);
        const bool hasBreakup = !withFixed && r.withBreakup();
        if (hasBreakup || !billWiseAccount(m_cnMaster, r.actId))
            continue;
        const BillWise::Document doc = openingDocument(r.actId, r.signedAmount());
        const BillWise::Proposal* chosen = nullptr;
        for (const BillWise::Proposal& p : settled) {
            // A proposal counts only if account, amount and side still fit the row: one made for
            // 500 is passed over once the row says 600. If several fit, the last is taken; if none
            // does, the whole amount goes on account.
            if (p.doc.actId == r.actId && Rounding::samePaisa(p.total, r.amount) &&
                p.doc.ownEffect == doc.ownEffect)
                chosen = &p;
        }
        if (chosen) {
            BillWise::apply(m_cnYear, *chosen);
        } else {
            BillWise::applyOnAccount(m_cnYear, doc, groupOf(r.actId), r.amount);
        }
    }
    if (!withFixed) {
        // Both figures come from the rows and the stock text, not from the table, so the records
        // added above do not alter them. A zero difference, or a stock value not above zero, gets
        // no record.
        if (paisa(qAbs(difference())) > 0)
            addRow(kDifferenceAct, difference(), QString());
        if (stockValue() > 0)
            addRow(kStockAct, stockValue(), QString());
    }
    // Read inside the transaction, so the picture shows this save's own records and the next save
    // from this sheet does not take them for another user's.
    m_storedRows = storedRows();
    tx.commit();
    m_loadedBreakupAccounts.clear();
    // Memory is brought into line only after the commit, so a failure before it leaves the edited
    // break-ups for another try. The flag is set while the break-up is still held, then the bills
    // are dropped because they are now stored.
    for (Row& r : rows) {
        r.breakupFlag = r.withBreakup();
        r.breakup.reset();
        if (r.breakupFlag)
            m_loadedBreakupAccounts << r.actId;
    }
}

void Sheet::storeStockValue(const QSqlDatabase& cnSet, const QSqlDatabase& cnYear, int companyId, int yearId)
{
    // The value comes from the stock records, not from the text typed in the sheet.
    const double value = openingStockValue(cnYear, companyId, yearId);
    db::Transaction tx(cnSet);
    const QVariant id =
        db::scalar(cnSet, QStringLiteral("select StkSetId from StkSet where NewId = ? and OldId = ?"),
                   {companyId, yearId});
    qint64 key = 0;
    if (id.isValid() && !id.isNull()) {
        key = id.toLongLong();
    } else {
        // Adds a bare record with its keys, so that the one update below serves both a new and an
        // existing record.
        key = LibFun01::GetNextId(cnSet, QStringLiteral("Select max(StkSetId) from StkSet"),
                                  QStringLiteral("Opening balance"));
        db::exec(cnSet, QStringLiteral("insert into StkSet (StkSetId, NewId, OldId) values (?, ?, ?)"),
                 {key, companyId, yearId});
    }
    db::exec(cnSet,
             QStringLiteral("update StkSet set OpStkValBS = ?, NewId = ?, OldId = ? where StkSetId = ?"),
             {value, companyId, yearId, key});
    tx.commit();
}

} // namespace OpBal
