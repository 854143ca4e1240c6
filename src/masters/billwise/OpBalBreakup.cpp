/*
 * Keeps the bills that make up an account's opening balance, moving them between AgA1 rows and
 * memory and comparing them with that balance. load reads the marked rows into a Breakup; total
 * nets them with debits positive, and check and onAccount measure that net against the balance.
 * write and removeAll change the stored rows, each in a db::Transaction on the year connection
 * that the sheet's save or preview already holds one on. The mark that write puts at the front of
 * AgA1Ext is what the shared condition kMarked looks for, so both must agree or the next load
 * misses the bills.
 */
#include "OpBalBreakup.h"

#include "BillWise.h"
#include "BillWiseRows.h"
#include "LibFun03Party.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace OpBalBreakup {
namespace {

// The rows whose eight-character mark reads as the account id.
const QString kMarked = QStringLiteral(
    "trim(substr(coalesce(AgA1Ext, ''), 1, 8)) <> '' and cast(trim(substr(AgA1Ext, 1, 8)) as integer) = ?");

// Only the first ten characters count, so "2024-04-01 00:00:00" gives 1 April 2024. A null or
// unreadable value gives an invalid QDate.
QDate dateOf(const QVariant& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

int Bill::effect() const
{
    return docId == 0 ? 0 : LibFun03::GetPartyEffectOfDocType(docId);
}

QString Bill::sideText() const
{
    switch (effect()) {
    case 1:
        return QStringLiteral("Dr");
    case 2:
        return QStringLiteral("Cr");
    default:
        return QString();
    }
}

// Rows without a kind are skipped here as they are in write, so the total covers just what gets
// stored. Rounding after each step keeps binary fractions from piling up. Debit 500 and credit 200
// give 300; a credit of 200 alone gives -200.
double Breakup::total() const
{
    double sum = 0;
    for (const Bill& b : bills) {
        if (b.docId != 0)
            sum = BillWise::paisa(sum + (b.effect() == 2 ? -b.amount : b.amount));
    }
    return sum;
}

QList<DocKind> docKinds(const QSqlDatabase& cnSet1)
{
    QSqlQuery q = db::exec(
        cnSet1, QStringLiteral("select DocId, DocName from DocIdDef where MdlId in (6, 8) order by DocName"));
    QList<DocKind> kinds;
    while (q.next())
        kinds << DocKind{q.value(0).toInt(), q.value(1).toString()};
    return kinds;
}

// If several kinds share the name, the lowest DocId wins. exactName receives the catalogue's
// spelling and is left untouched when nothing matches.
int docKindByName(const QSqlDatabase& cnSet1, const QString& name, QString* exactName)
{
    QSqlQuery q = db::exec(
        cnSet1,
        QStringLiteral("select DocId, DocName from DocIdDef where upper(trim(DocName)) = ? order by DocId"),
        {name.trimmed().toUpper()});
    if (!q.next())
        return 0;
    if (exactName)
        *exactName = q.value(1).toString();
    return q.value(0).toInt();
}

Breakup load(const QSqlDatabase& cnYear, const QSqlDatabase& cnSet1, int companyId, int yearId, int locId,
             qint64 actId)
{
    Breakup b;
    b.actId = actId;
    // The mark is compared as a number, so its padding does not matter. The extension from
    // character 9 on is kept in extTail, because write rebuilds the whole field and would
    // otherwise lose it.
    QSqlQuery q = db::exec(
        cnYear,
        QStringLiteral("select AgA1Id, DocId, coalesce(DocPref, ''), DocNo, DocDate, DueDate, DocAmt, "
                       "substr(coalesce(AgA1Ext, ''), 9) from AgA1 where ") +
            kMarked + QStringLiteral(" and NewId = ? and OldId = ? and LocId = ? order by AgA1Id"),
        {actId, companyId, yearId, locId});
    while (q.next()) {
        Bill bill;
        bill.aga1Id = q.value(0).toLongLong();
        bill.docId = q.value(1).toInt();
        bill.docPref = q.value(2).toString();
        bill.docNo = q.value(3).toLongLong();
        bill.docDate = dateOf(q.value(4));
        bill.dueDate = dateOf(q.value(5));
        bill.amount = q.value(6).toDouble();
        bill.extTail = q.value(7).toString();
        b.bills << bill;
    }
    // The kind names are in the settings catalogue, reached through another connection, so they
    // are looked up in a second pass instead of a join.
    for (Bill& bill : b.bills) {
        bill.docName =
            db::scalar(cnSet1, QStringLiteral("select DocName from DocIdDef where DocId = ?"), {bill.docId})
                .toString();
    }
    return b;
}

// Adds plain amounts without regard to side, so bills that cancel out still count: 500 Dr and 500
// Cr sum to 1000 here, while total gives 0.
bool hasBreakup(const QSqlDatabase& cnYear, qint64 actId)
{
    return db::scalar(cnYear, QStringLiteral("select coalesce(sum(DocAmt), 0) from AgA1 where ") + kMarked,
                      {actId})
               .toDouble() > 0;
}

QString checkRow(const Bill& bill)
{
    // The amount is tested after rounding, so 0.004 is refused like 0. A row without a kind
    // passes, since it is never stored.
    if (bill.docId != 0 && BillWise::paisa(bill.amount) <= 0)
        return QStringLiteral("Amount should not be zero.");
    return QString();
}

QString check(const Breakup& b, double opAmount, const QString& opSide)
{
    const double total = b.total();
    const double shown = BillWise::paisa(qAbs(total));
    // A net of zero has no side to compare, so it passes before the side test, whether there are
    // no bills or they cancel out.
    if (shown <= 0)
        return QString();
    const QString side = total < 0 ? QStringLiteral("CR") : QStringLiteral("DR");
    if (side != opSide.trimmed().toUpper())
        return QStringLiteral(
            "The amount you entered is not matching the opening balance amount of this account.");
    // Both figures are without sign by now. Bills of 700 Dr and 200 Cr net to 500 DR: a balance of
    // 500 Dr passes, while 600 Dr or 400 Dr is refused.
    if (BillWise::paisa(qAbs(opAmount)) != shown)
        return QStringLiteral(
            "The amount you entered is more than the opening balance amount of this account.");
    return QString();
}

OnAccount onAccount(const Breakup& b, double opAmount, const QString& opSide)
{
    // Gives the balance the same sign rule as total, so the two can be subtracted. A Cr balance of
    // 1000 with Cr bills of 600 gives -1000 + 600 = -400, which is 400 Cr; with Cr bills of 1200
    // the rest turns to 200 Dr. Any side other than Cr counts as debit.
    const double balance = opSide.trimmed().compare(QLatin1String("Cr"), Qt::CaseInsensitive) == 0
                               ? -qAbs(opAmount)
                               : qAbs(opAmount);
    const double rest = BillWise::paisa(balance - b.total());
    return OnAccount{qAbs(rest), rest < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr")};
}

QList<Documents::GridColumn> gridColumns(std::function<QStringList()> kindNames)
{
    using Documents::CellRule;
    using Documents::column;
    using Documents::EditorKind;
    // The order must follow GridCol, whose values index this list below. The four untitled columns
    // of width 0 are the hidden keys DocId, Key, Sign and ExtTail.
    QList<Documents::GridColumn> columns{
        column("Doc Type", 130, EditorKind::List),
        column("Doc Prefix", 70, EditorKind::Text),
        column("Doc Number", 80, EditorKind::Number, CellRule::Whole),
        column("Doc Date", 95, EditorKind::Date),
        column("Due Date", 95, EditorKind::Date),
        column("Amount", 100, EditorKind::Amount, CellRule::Fixed),
        column("DrCr", 45, EditorKind::None),
        column("", 0, EditorKind::None),
        column("", 0, EditorKind::None),
        column("", 0, EditorKind::None),
        column("", 0, EditorKind::None),
    };
    columns[GridCol::Kind].entries = std::move(kindNames);
    columns[GridCol::Kind].listTyped = true;
    columns[GridCol::No].keepOnLeave = false;
    columns[GridCol::No].maximum = 2147483647.0; // AgA1.DocNo is a whole number of that size
    columns[GridCol::Amount].keepOnLeave = false;
    columns[GridCol::Amount].rightAligned = true;
    return columns;
}

void write(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int companyId, int yearId, int locId,
           const Breakup& b)
{
    db::Transaction tx(cnYear);
    const qint64 grpId =
        db::scalar(cnMaster, QStringLiteral("select ActGrpId from ActMst where ActId = ?"), {b.actId})
            .toLongLong();
    const QString mark = BillWise::Rows::ownerMark(QString::number(b.actId));
    for (const Bill& bill : b.bills) {
        if (bill.docId == 0)
            continue;
        const QString effect = QString::number(bill.effect());
        if (bill.aga1Id != 0) {
            // An update of a vanished row would change nothing and raise no error, so the row is
            // looked for first. The throw leaves before commit, and the caller's save stops with
            // it.
            if (!db::exists(cnYear, QStringLiteral("select 1 from AgA1 where AgA1Id = ?"), {bill.aga1Id}))
                throw db::CollisionError(db::kCollisionMessage, 0, QStringLiteral("break-up bill removed"),
                                         QStringLiteral("Opening balance"));
            // The row keeps its AgA1Id. Its extension is put together again from the mark and the
            // tail that load cut off.
            db::exec(
                cnYear,
                QStringLiteral("update AgA1 set DocId = ?, DocPref = ?, DocNo = ?, DocDate = ?, DueDate = ?, "
                               "File1Id = 0, GrpId = ?, ActId = ?, ActEffect = ?, DocAmt = ?, DocRmk = '', "
                               "AgA1Ext = ? where AgA1Id = ?"),
                {bill.docId, bill.docPref, bill.docNo, BillWise::Rows::isoDate(bill.docDate),
                 BillWise::Rows::isoDate(bill.dueDate), grpId, b.actId, effect, BillWise::paisa(bill.amount),
                 QString(mark + bill.extTail), bill.aga1Id});
            continue;
        }
        BillWise::Rows::Item item;
        item.newId = companyId;
        item.oldId = yearId;
        item.locId = locId;
        item.docId = bill.docId;
        item.docPref = bill.docPref;
        item.docNo = bill.docNo;
        item.docDate = bill.docDate;
        item.dueDate = bill.dueDate;
        item.file1Id = 0;
        item.grpId = grpId;
        item.actId = b.actId;
        item.effect = effect;
        item.amount = bill.amount;
        item.ext = mark;
        BillWise::Rows::insertItem(cnYear, item);
    }
    // Goes through removeItem and not a plain delete, so that amounts settled on the bill return
    // to their documents. Ids of 0 or less have no stored row.
    for (qint64 id : b.removed) {
        if (id > 0)
            BillWise::removeItem(cnYear, id);
    }
    tx.commit();
}

void removeAll(const QSqlDatabase& cnYear, int companyId, int yearId, int locId, qint64 actId)
{
    db::Transaction tx(cnYear);
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select AgA1Id from AgA1 where ") + kMarked +
                               QStringLiteral(" and NewId = ? and OldId = ? and LocId = ?"),
                           {actId, companyId, yearId, locId});
    // The ids are collected before anything is removed, because removeItem changes the table the
    // query is reading.
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    for (qint64 id : ids)
        BillWise::removeItem(cnYear, id);
    tx.commit();
}

} // namespace OpBalBreakup
