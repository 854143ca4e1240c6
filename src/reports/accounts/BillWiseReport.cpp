/*
 * Works out which bills were open on a given date and writes them as numbered rows of a run to the
 * work table TmpBW. The pending, group and ageing builds follow one path: a common select with its
 * parameters is extended by conditions, read into items, stripped of settled ones, signed, and
 * handed to a writer that stores the rows at the end. The adjusted build has a select of its own
 * but uses the same writer. SQL text and parameters grow side by side and are matched by position,
 * so each added condition must append its values at the same moment. The source items are read
 * before the writer ends the window's former run, so a failure in that read leaves the former rows
 * in place.
 */
#include "BillWiseReport.h"

#include "Rounding.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QHash>
#include <QSqlQuery>

namespace BillWiseReport {

namespace {

// Amounts are kept to the paisa: an item whose outstanding amount shows as 0.00 is settled.
bool bwZero(double amount)
{
    // Adding up adjustments in floating point can leave a tiny remainder where the true result is
    // nil, so a plain comparison with 0 would list settled bills.
    return Rounding::samePaisa(amount, 0);
}

// An invalid date becomes a null string, which bwDate() turns back into an invalid date when the
// rows are read again.
QString bwIso(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// Only the first ten characters count, so "2024-04-05 00:00:00" gives 5 April 2024. Empty or
// malformed text gives an invalid date, which callers have to expect.
QDate bwDate(const QVariant& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// "?, ?, ?" for a list of kinds, and the kinds appended to the parameters.
QString bwInList(const QList<int>& kinds, db::Params& params)
{
    // The values are appended in the order of the marks returned, so the call has to come where
    // its condition joins the SQL text, after the parameters of earlier conditions and before
    // those of later ones.
    for (int k : kinds)
        params << k;
    return db::marks(kinds.size());
}

// One open item with what its adjustments had settled by the as-on date.
struct BwItem
{
    qint64 aga1Id = 0;
    int docId = 0;
    QString docPref;
    qint64 docNo = 0;
    QDate docDate;
    QDate dueDate;
    // Stored without a sign; sign() supplies it from the effect.
    double docAmt = 0;
    QString effect;
    qint64 actId = 0;
    qint64 grpId = 0;
    // The sum of the item's adjustments up to the as-on date, 0 when there are none.
    double settled = 0;

    // A bill of 1000 with 400 settled has 600 outstanding. The result is negative when more was
    // adjusted than the bill amounts to.
    double outstanding() const { return docAmt - settled; }
    // Only the effect "2" turns amounts negative; a blank or other effect counts as positive.
    double sign() const { return effect.trimmed() == QLatin1String("2") ? -1.0 : 1.0; }
};

// The adjustments of an item dated after the as-on date had not happened yet on that date.
const QString kBwItemColumns = QStringLiteral(
    "SELECT a.AgA1Id, a.DocId, coalesce(a.DocPref, ''), a.DocNo, a.DocDate, a.DueDate, a.DocAmt, "
    "coalesce(a.ActEffect, ''), a.ActId, a.GrpId, "
    "coalesce((SELECT sum(x.AdjAmt) FROM AgA2 x WHERE x.AgA1Id = a.AgA1Id "
    "AND coalesce(substr(x.DocDate, 1, 10), '') <= ?), 0) "
    "FROM AgA1 a WHERE a.NewId = ? AND a.OldId = ? AND a.LocId = ? "
    "AND substr(a.DocDate, 1, 10) <= ? ");

// These five values fit the marks of kBwItemColumns in order. The date comes first because the
// adjustments' subquery stands in the select list, ahead of the WHERE clause, and comes again last
// for the item's own date. An adjustment without a date is compared as empty text, which sorts
// before the date, so it counts as settled; an item without a date is not selected.
db::Params bwScopeParams(const Scope& s)
{
    const QString asOn = bwIso(s.asOn);
    return {asOn, s.companyId, s.yearId, s.locId, asOn};
}

// Reads by column position, so the query has to begin with kBwItemColumns, and a column added
// there needs its place here.
QList<BwItem> bwItems(const QSqlDatabase& year, const QString& sql, const db::Params& params)
{
    QSqlQuery q = db::exec(year, sql, params);
    QList<BwItem> items;
    while (q.next()) {
        BwItem i;
        i.aga1Id = q.value(0).toLongLong();
        i.docId = q.value(1).toInt();
        i.docPref = q.value(2).toString();
        i.docNo = q.value(3).toLongLong();
        i.docDate = bwDate(q.value(4));
        i.dueDate = bwDate(q.value(5));
        i.docAmt = q.value(6).toDouble();
        i.effect = q.value(7).toString();
        i.actId = q.value(8).toLongLong();
        i.grpId = q.value(9).toLongLong();
        i.settled = q.value(10).toDouble();
        items.append(i);
    }
    return items;
}

// The class codes of the document kinds, read once per build.
QHash<int, QString> bwKindCodes(const QSqlDatabase& catalogue)
{
    QHash<int, QString> codes;
    QSqlQuery q = db::exec(catalogue, QStringLiteral("SELECT DocId, coalesce(DocType, '') FROM DocIdDef"));
    while (q.next())
        codes.insert(q.value(0).toInt(), q.value(1).toString().trimmed());
    // A kind that the catalogue lacks has no entry; callers use value(), which then gives an empty
    // code and so an empty label.
    return codes;
}

// Names looked up once each per build.
class BwNames
{
public:
    // The query must take the id as its single parameter.
    BwNames(const QSqlDatabase& masters, const QString& sql) : m_masters(masters), m_sql(sql) {}
    QString operator()(qint64 id)
    {
        auto it = m_names.constFind(id);
        if (it != m_names.constEnd())
            return *it;
        const QString name = db::scalar(m_masters, m_sql, {id}).toString();
        // The result is kept even when it is empty, so an id without a name is not looked up again
        // for each of its rows.
        m_names.insert(id, name);
        return name;
    }

private:
    QSqlDatabase m_masters;
    QString m_sql;
    QHash<qint64, QString> m_names;
};

// The rows of one build, gathered and written with one prepared statement in one transaction,
// after the window's previous run is gone.
class BwWriter
{
public:
    BwWriter(ReportRuns::Run& run, const QSqlDatabase& work) : m_work(work)
    {
        // The former run is ended before the id is asked for, so the id kept here is that of the
        // run the new rows are written under.
        run.end();
        m_runId = run.id(work);
    }

    void add(const Row& r)
    {
        // The 21 values stand in the order of the column list in commit(), with a null string for
        // ext. SrNo counts from 1 in the order of the calls, and readRows() sorts by it, so the
        // order in which a build adds its rows is the order of the report.
        m_rows << db::Params{m_runId,          ++m_srNo,          r.agId,           r.docPref, r.docNo,
                             bwIso(r.docDate), r.docType,         bwIso(r.dueDate), r.docAmt,  r.balAmt,
                             QString(),        bwIso(r.curDate),  r.interest,       r.account, r.docPrefA,
                             r.docNoA,         bwIso(r.docDateA), r.docTypeA,       r.adjAmt,  r.ageDays,
                             r.ageCol};
    }

    // Until this call the rows exist only in memory, so an exception during a build's loop writes
    // none of them. Within the transaction either the whole batch stands or nothing does. The
    // count returned is what a caller can use to tell an empty report.
    int commit()
    {
        db::Transaction tx(m_work);
        db::execBatch(
            m_work,
            QStringLiteral("INSERT INTO TmpBW (RunId, SrNo, AgId, DocPref, DocNo, DocDate, DocType, "
                           "DueDate, DocAmt, BalAmt, ext, CurDate, Interest, Account, DocPrefA, "
                           "DocNoA, DocDateA, DocTypeA, AdjAmt, AgeDays, AgeCol) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            m_rows);
        tx.commit();
        return int(m_rows.size());
    }

private:
    QSqlDatabase m_work;
    qint64 m_runId = 0;
    int m_srNo = 0;
    QList<db::Params> m_rows;
};

void bwStep(WorkProgress* progress, qsizetype done, qsizetype total)
{
    // The total is kept at 1 or more, so a progress display is not handed a range of zero.
    if (progress)
        progress->step(int(done), int(qMax<qsizetype>(total, 1)));
}

// The item's columns common to the pending, group and ageing rows: signed amounts.
Row bwSignedRow(const BwItem& i, const QString& label, const QDate& asOn)
{
    Row r;
    r.docPref = i.docPref;
    r.docNo = i.docNo;
    r.docDate = i.docDate;
    r.docType = label;
    r.dueDate = i.dueDate;
    // Both amounts take the same sign: an item with effect "2", an amount of 500 and 200 settled
    // gives -500 and -300. Receivables and payables can thus be added up in one column.
    r.docAmt = i.docAmt * i.sign();
    r.balAmt = i.outstanding() * i.sign();
    r.curDate = asOn;
    return r;
}

qint64 bwLookUp(const QSqlDatabase& masters, const QString& sql, int companyId, const QString& typed)
{
    // The typed text is trimmed and put in capitals, so the query passed in must do the same to
    // its column and take the company before the text. A blank entry answers 0 without a query.
    const QString key = typed.trimmed().toUpper();
    if (key.isEmpty())
        return 0;
    return db::scalar(masters, sql, {companyId, key}).toLongLong();
}

} // namespace

// The list is built at the first call and handed out by reference. It serves both as the sales
// filter of the builds and as the core of earnsInterest(), so a kind added here changes both.
const QList<int>& salesKinds()
{
    static const QList<int> kinds = {2,   5,   7,   14,  87,  93,  108, 110, 112, 114, 116, 118,
                                     120, 122, 124, 135, 141, 146, 148, 161, 162, 163, 165, 186};
    return kinds;
}

// The counterpart for purchases, used by the purchase filters and by paysInterest().
const QList<int>& purchaseKinds()
{
    static const QList<int> kinds = {1,   6,   8,   13,  86,  92,  107, 109, 111, 113,
                                     115, 117, 119, 121, 123, 134, 150, 151, 170};
    return kinds;
}

// Wider than the sales filter: an item of kind 210 earns interest in a pending report of all
// bills, but is not listed when only sales bills are asked for.
bool earnsInterest(int docId)
{
    return salesKinds().contains(docId) || docId == 210 || docId == 224 || docId == 228;
}

bool paysInterest(int docId)
{
    return purchaseKinds().contains(docId) || docId == 225;
}

// Codes are compared without regard to case or outer blanks, and an unlisted code comes back
// trimmed but in its own case. PVWP is the one code that depends on the report: it reads "Paynt"
// on the pending report and stays as it is on the others.
QString kindLabel(const QString& classCode, Labels labels)
{
    const QString c = classCode.trimmed().toUpper();
    if (c == QLatin1String("RVWP"))
        return QStringLiteral("Rcpt");
    if (c == QLatin1String("PVWP") && labels == Labels::Party)
        return QStringLiteral("Paynt");
    if (c == QLatin1String("JVCH"))
        return QStringLiteral("J.V.");
    if (c == QLatin1String("DRNT") || c == QLatin1String("DNWP"))
        return QStringLiteral("Dr.Nt");
    if (c == QLatin1String("CRNT") || c == QLatin1String("CNWP"))
        return QStringLiteral("Cr.Nt");
    return classCode.trimmed();
}

// Simple interest, with the rate in percent for a year of 365 days: 10000 at 18 over 73 days is
// 10000 * 18 * 73 / 36500 = 360. The sign follows the balance, and a due date after the as-on date
// makes the day count, and with it the result, change sign.
double interest(double balance, double rate, const QDate& dueDate, const QDate& asOn)
{
    return balance * rate * double(dueDate.daysTo(asOn)) / 36500.0;
}

Documents::Refusal checkInterest(bool interestOn, double rate)
{
    // A rate of zero or less matters only while interest is switched on. The empty refusal below
    // means there is no objection.
    if (interestOn && rate <= 0)
        return Documents::Refusal::info(
            QStringLiteral("You have asked to calculate interest but you have not given rate interest."),
            QStringLiteral("Help message"), QStringLiteral("txtIntRate"));
    return {};
}

int buildPending(ReportRuns::Run& run, const PendingOptions& o, const Files& f, WorkProgress* progress)
{
    db::Params params = bwScopeParams(o.scope);
    QString sql = kBwItemColumns + QStringLiteral("AND a.ActId = ? ");
    params << o.actId;
    // For a choice other than sales or purchase no condition is added, so bills of every kind are
    // read.
    if (o.bills == Bills::Sales)
        sql += QStringLiteral("AND a.DocId IN (%1) ").arg(bwInList(salesKinds(), params));
    else if (o.bills == Bills::Purchase)
        sql += QStringLiteral("AND a.DocId IN (%1) ").arg(bwInList(purchaseKinds(), params));
    // The id breaks ties between bills of the same date, so the order of the rows does not change
    // from one build to the next.
    sql += QStringLiteral("ORDER BY a.DocDate, a.AgA1Id");
    const QList<BwItem> items = bwItems(f.year, sql, params);
    const QHash<int, QString> codes = bwKindCodes(f.catalogue);

    BwWriter out(run, f.work);
    for (qsizetype n = 0; n < items.size(); ++n) {
        // Counted before settled items are passed over, so the progress reaches its total even
        // when few rows are written.
        bwStep(progress, n + 1, items.size());
        const BwItem& i = items[n];
        if (bwZero(i.outstanding()))
            continue;
        Row r = bwSignedRow(i, kindLabel(codes.value(i.docId), Labels::Party), o.scope.asOn);
        // A document that also settled other bills shows its whole amount: its first adjustment
        // carries it (the bound prefix may hold any character).
        const double whole =
            db::scalar(f.year,
                       QStringLiteral("SELECT DocAmt FROM AgA2 WHERE NewId = ? AND OldId = ? AND DocId = ? "
                                      "AND coalesce(DocPref, '') = ? AND DocNo = ? ORDER BY AgA2Id LIMIT 1"),
                       {o.scope.companyId, o.scope.yearId, i.docId, i.docPref, i.docNo})
                .toDouble();
        // If an item of 300 belongs to a document whose first adjustment carries 1000, the row
        // shows 1000, while its balance still comes from the item. Without such an adjustment the
        // lookup gives 0 and the item's amount stays. The looked-up amount has no sign, so the
        // item's sign is applied again.
        if (i.docAmt < whole)
            r.docAmt = whole * i.sign();
        if (o.interestOn) {
            // A bill without a due date bears interest from its own date.
            const QDate from = i.dueDate.isValid() ? i.dueDate : i.docDate;
            const double value = interest(r.balAmt, o.rate, from, o.scope.asOn);
            // The balance is already signed, so the value for purchases is turned round: a
            // purchase balance of -10000 at 18 over 73 days gives -360, shown as 360. Kinds in
            // neither group get 0, even with a balance.
            r.interest = earnsInterest(i.docId) ? value : paysInterest(i.docId) ? -value : 0.0;
        }
        out.add(r);
    }
    const int written = out.commit();
    if (progress)
        progress->finish();
    return written;
}

// One row per adjustment, not per bill. A bill of 1000 with adjustments of 300 and 200 gives two
// rows, both with the balance 500, and with adjusted amounts of 300 and 200. Fully settled bills
// are listed as well, and bills without an adjustment by the as-on date are not. Amounts stay
// unsigned here, unlike in the other builds.
int buildAdjusted(ReportRuns::Run& run, const Scope& scope, qint64 actId, const Files& f,
                  WorkProgress* progress)
{
    const QString asOn = bwIso(scope.asOn);
    QSqlQuery q = db::exec(
        f.year,
        QStringLiteral(
            "SELECT a.AgA1Id, a.DocId, coalesce(a.DocPref, ''), a.DocNo, a.DocDate, a.DueDate, a.DocAmt, "
            "coalesce((SELECT sum(y.AdjAmt) FROM AgA2 y WHERE y.AgA1Id = a.AgA1Id "
            "AND coalesce(substr(y.DocDate, 1, 10), '') <= ?), 0), "
            "x.DocId, coalesce(x.DocPref, ''), x.DocNo, x.DocDate, x.AdjAmt "
            "FROM AgA1 a JOIN AgA2 x ON x.AgA1Id = a.AgA1Id "
            "WHERE a.ActId = ? AND a.NewId = ? AND a.OldId = ? AND a.LocId = ? "
            "AND substr(a.DocDate, 1, 10) <= ? AND coalesce(substr(x.DocDate, 1, 10), '') <= ? "
            "ORDER BY a.AgA1Id, x.AgA2Id"),
        {asOn, actId, scope.companyId, scope.yearId, scope.locId, asOn, asOn});
    const QHash<int, QString> codes = bwKindCodes(f.catalogue);
    // The rows are gathered first because the query does not tell their number in advance, and the
    // progress needs a total.
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.agId = q.value(0).toLongLong();
        r.docType = kindLabel(codes.value(q.value(1).toInt()), Labels::Other);
        r.docPref = q.value(2).toString();
        r.docNo = q.value(3).toLongLong();
        r.docDate = bwDate(q.value(4));
        r.dueDate = bwDate(q.value(5));
        r.docAmt = q.value(6).toDouble();
        r.balAmt = r.docAmt - q.value(7).toDouble();
        r.curDate = scope.asOn;
        // The adjusting document shows its class code as the catalogue has it; only the bill's own
        // code goes through kindLabel().
        r.docTypeA = codes.value(q.value(8).toInt());
        r.docPrefA = q.value(9).toString();
        r.docNoA = q.value(10).toLongLong();
        r.docDateA = bwDate(q.value(11));
        r.adjAmt = q.value(12).toDouble();
        rows.append(r);
    }
    BwWriter out(run, f.work);
    for (qsizetype n = 0; n < rows.size(); ++n) {
        bwStep(progress, n + 1, rows.size());
        out.add(rows[n]);
    }
    const int written = out.commit();
    if (progress)
        progress->finish();
    return written;
}

namespace {

// Adds its parameter while returning the text, so the result must be joined to the SQL before a
// later condition adds values. For both sides it returns no text and adds no parameter, which
// keeps marks and values in step.
QString bwSideCondition(Side side, db::Params& params)
{
    if (side == Side::Both)
        return {};
    params << (side == Side::Receivable ? QStringLiteral("1") : QStringLiteral("2"));
    return QStringLiteral("AND a.ActEffect = ? ");
}

} // namespace

int buildGroup(ReportRuns::Run& run, const GroupOptions& o, const Files& f, WorkProgress* progress)
{
    db::Params params = bwScopeParams(o.scope);
    QString sql = kBwItemColumns + QStringLiteral("AND a.GrpId = ? ");
    params << o.grpId;
    sql += bwSideCondition(o.side, params);
    // The restriction to sales or purchase kinds needs a chosen side to know which list applies;
    // with both sides it has no effect.
    if (o.salesPurchaseOnly && o.side == Side::Receivable)
        sql += QStringLiteral("AND a.DocId IN (%1) ").arg(bwInList(salesKinds(), params));
    else if (o.salesPurchaseOnly && o.side == Side::Payable)
        sql += QStringLiteral("AND a.DocId IN (%1) ").arg(bwInList(purchaseKinds(), params));
    // Group bills come in the order they fall due, whereas the pending and ageing builds sort by
    // document date.
    sql += QStringLiteral("ORDER BY a.DueDate, a.AgA1Id");
    const QList<BwItem> items = bwItems(f.year, sql, params);
    const QHash<int, QString> codes = bwKindCodes(f.catalogue);
    BwNames party(f.masters, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"));

    BwWriter out(run, f.work);
    for (qsizetype n = 0; n < items.size(); ++n) {
        bwStep(progress, n + 1, items.size());
        const BwItem& i = items[n];
        if (bwZero(i.outstanding()))
            continue;
        Row r = bwSignedRow(i, kindLabel(codes.value(i.docId), Labels::Other), o.scope.asOn);
        r.account = party(i.actId);
        out.add(r);
    }
    const int written = out.commit();
    if (progress)
        progress->finish();
    return written;
}

double AgeingLimits::first() const
{
    // Empty text, or text that is no number, gives 0, which checkLimits() and ageingColumn() take
    // as a limit not set. second() and third() work the same way.
    return text1.trimmed().toDouble();
}

double AgeingLimits::second() const
{
    return text2.trimmed().toDouble();
}

double AgeingLimits::third() const
{
    return text3.trimmed().toDouble();
}

Documents::Refusal checkLimits(const AgeingLimits& l)
{
    const QString title = QStringLiteral("Validation message");
    // Tested on the text, not on the numbers, since a blank box and a typed 0 both read as 0. Only
    // three blank boxes are refused here; a single 0 is enough to pass.
    if (l.text1.trimmed().isEmpty() && l.text2.trimmed().isEmpty() && l.text3.trimmed().isEmpty())
        return Documents::Refusal::info(QStringLiteral("Please enter the ageing days."), title,
                                        QStringLiteral("txtAge1"));
    if (l.first() < 0 || l.second() < 0 || l.third() < 0)
        return Documents::Refusal::with(Documents::Refusal::Icon::None,
                                        QStringLiteral("Ageing days should not be less than zero"), QString(),
                                        QStringLiteral("txtAge1"));
    // An empty or 0 limit switches off the ordering checks it takes part in: "30, empty, empty"
    // ages in two columns.
    if (l.first() > 0 && l.second() > 0 && !(l.first() < l.second()))
        return Documents::Refusal::info(QStringLiteral("Second ageing days sould be more than first."), title,
                                        QStringLiteral("txtAge2"));
    // Equal limits are refused as well: 60 and 60 would leave the third column without a day.
    if (l.second() > 0 && l.third() > 0 && !(l.second() < l.third()))
        return Documents::Refusal::info(QStringLiteral("Third ageing days sould be more than second."), title,
                                        QStringLiteral("txtAge3"));
    return {};
}

int ageingColumn(int days, const AgeingLimits& l)
{
    // Each limit belongs to the column it closes. With 30, 60 and 90, day 30 falls in column 1,
    // day 31 in 2, day 90 in 3 and day 91 in 4. The first limit is applied even when it is 0, and
    // then takes bills dated on the as-on day. An unset second or third limit is passed over, so
    // with only 30 given, day 31 goes straight to column 4.
    if (days <= l.first())
        return 1;
    if (l.second() > 0 && days <= l.second())
        return 2;
    if (l.third() > 0 && days <= l.third())
        return 3;
    return 4;
}

QString limitNumber(const QString& typed)
{
    // Brings typed text to a plain number: " 030 " gives "30", "7.50" gives "7.5" and a blank
    // gives "0".
    return QString::number(typed.trimmed().toDouble(), 'g', 15);
}

int buildAgeing(ReportRuns::Run& run, const AgeingOptions& o, const Files& f, WorkProgress* progress)
{
    db::Params params = bwScopeParams(o.scope);
    QString sql = kBwItemColumns +
                  (o.byGroup ? QStringLiteral("AND a.GrpId = ? ") : QStringLiteral("AND a.ActId = ? "));
    // The id must go in before the side condition on the next statement appends its own value,
    // because its mark stands earlier in the text.
    params << o.id;
    sql += bwSideCondition(o.side, params) + QStringLiteral("ORDER BY a.DocDate, a.AgA1Id");
    const QList<BwItem> items = bwItems(f.year, sql, params);
    const QHash<int, QString> codes = bwKindCodes(f.catalogue);
    // A party's rows name its group; a group's rows name their party.
    BwNames names(f.masters, o.byGroup
                                 ? QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?")
                                 : QStringLiteral("SELECT ActGrpName FROM ActGrpMst WHERE ActGrpId = ?"));

    BwWriter out(run, f.work);
    for (qsizetype n = 0; n < items.size(); ++n) {
        bwStep(progress, n + 1, items.size());
        const BwItem& i = items[n];
        if (bwZero(i.outstanding()))
            continue;
        Row r = bwSignedRow(i, kindLabel(codes.value(i.docId), Labels::Other), o.scope.asOn);
        r.account = names(o.byGroup ? i.actId : i.grpId);
        // The age of a bill runs from its date.
        r.ageDays = int(i.docDate.daysTo(o.scope.asOn));
        // Uses the age set just above. A bill of 10 April seen on 20 May is 40 days old, and with
        // limits of 30, 60 and 90 it goes to column 2.
        r.ageCol = ageingColumn(r.ageDays, o.limits);
        out.add(r);
    }
    const int written = out.commit();
    if (progress)
        progress->finish();
    return written;
}

// Reads a run back in the order it was built. Columns are taken by position, so the select list
// and the assignments have to change together. A run without rows gives an empty list.
QList<Row> readRows(const QSqlDatabase& work, qint64 runId)
{
    QSqlQuery q = db::exec(
        work,
        QStringLiteral("SELECT AgId, coalesce(DocPref, ''), DocNo, DocDate, coalesce(DocType, ''), DueDate, "
                       "DocAmt, BalAmt, CurDate, Interest, coalesce(Account, ''), coalesce(DocPrefA, ''), "
                       "DocNoA, DocDateA, coalesce(DocTypeA, ''), AdjAmt, AgeDays, AgeCol "
                       "FROM TmpBW WHERE RunId = ? ORDER BY SrNo"),
        {runId});
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.agId = q.value(0).toLongLong();
        r.docPref = q.value(1).toString();
        r.docNo = q.value(2).toLongLong();
        r.docDate = bwDate(q.value(3));
        r.docType = q.value(4).toString();
        r.dueDate = bwDate(q.value(5));
        r.docAmt = q.value(6).toDouble();
        r.balAmt = q.value(7).toDouble();
        r.curDate = bwDate(q.value(8));
        r.interest = q.value(9).toDouble();
        r.account = q.value(10).toString();
        r.docPrefA = q.value(11).toString();
        r.docNoA = q.value(12).toLongLong();
        r.docDateA = bwDate(q.value(13));
        r.docTypeA = q.value(14).toString();
        r.adjAmt = q.value(15).toDouble();
        r.ageDays = q.value(16).toInt();
        r.ageCol = q.value(17).toInt();
        rows.append(r);
    }
    return rows;
}

// Finds a group whatever the case or outer blanks of the typed code: " sun " matches a stored
// "SUN". The search stays within the company.
qint64 groupByCode(const QSqlDatabase& masters, int companyId, const QString& code)
{
    return bwLookUp(
        masters,
        QStringLiteral("SELECT ActGrpId FROM ActGrpMst WHERE NewId = ? AND UPPER(TRIM(ActGrpCode)) = ?"),
        companyId, code);
}

// The same search on the group's name, for a caller that has no code.
qint64 groupByName(const QSqlDatabase& masters, int companyId, const QString& name)
{
    return bwLookUp(
        masters,
        QStringLiteral("SELECT ActGrpId FROM ActGrpMst WHERE NewId = ? AND UPPER(TRIM(ActGrpName)) = ?"),
        companyId, name);
}

} // namespace BillWiseReport
