/*
 * Fills the work table JVTempReg for one run and reads it back. Both builds read the year and
 * masters databases and form their rows in memory before they hand them to registerWrite, which
 * clears the run's earlier rows and inserts the new ones in one transaction. buildVouchers turns a
 * voucher into a header row and its line rows, while buildSummary joins an account list with
 * period sums and opening balances. kRegisterInsert fixes the column order, so the row lists of
 * both builds must follow it value by value.
 */
#include "RegisterBuild.h"

#include "LibActBal01.h"
#include "LookupSql.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QHash>
#include <QSqlQuery>

namespace RegisterBuild {

namespace {

// Gives the two DocId values that make up a book. buildVouchers reads entries 0 and 1 without
// looking at the size, so a new Book needs a case here with two numbers.
QVariantList registerBookKinds(Book book)
{
    switch (book) {
    case Book::Journal:
        return {64, 69};
    case Book::DebitNote:
        return {65, 70};
    case Book::CreditNote:
        return {66, 71};
    }
    return {};
}

QString registerGroupType(Summary summary)
{
    return summary == Summary::Expense ? QStringLiteral("EXPN") : QStringLiteral("INCO");
}

// Every account name of the masters file, read once for a build.
QHash<qint64, QString> registerAccountNames(const QSqlDatabase& masters)
{
    // An id that is not in the map later reads as an empty name through value(), so a posting to
    // an unknown account still gets its row.
    QHash<qint64, QString> names;
    QSqlQuery q = db::exec(masters, QStringLiteral("select ActId, ActName from ActMst"));
    while (q.next())
        names.insert(q.value(0).toLongLong(), q.value(1).toString());
    return names;
}

struct RegisterVoucher
{
    qint64 id = 0;
    QString date;
    QString number;
    qint64 actId = 0;
    bool debit = true; // the voucher's own posting; its lines stand on the other side
    double amount = 0;
    QString remark;
    QList<QPair<qint64, double>> lines;
};

const QString kRegisterInsert =
    QStringLiteral("insert into JVTempReg (RunId, SrNo, File1Id, DocDate, DocNo, Particuler, DocRmk, DrAmt, "
                   "CrAmt, OpAmt) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Replaces the run's rows, in one transaction. They go to this process's local copy of the table,
// as the day book's do: a register's rows written to the shared table would be hidden behind that
// copy while it exists, and rows written into it unregistered would go when the day book's run
// drops it.
void registerWrite(const QSqlDatabase& work, qint64 runId, const QList<db::Params>& rows)
{
    // The clearing happens for an empty list too, so a build that finds nothing still removes the
    // rows of the run before it. An exception in between skips commit().
    db::Transaction tx(work);
    ReportRuns::clearRows(work, kTable, runId);
    if (!rows.isEmpty()) {
        ReportRuns::keepRowsLocal(work, kTable, runId);
        db::execBatch(work, kRegisterInsert, rows);
    }
    tx.commit();
}

} // namespace

MissingLines::MissingLines(qint64 file1Id) : std::runtime_error(message().toStdString()), m_file1Id(file1Id)
{
}

QString MissingLines::message()
{
    return QStringLiteral("Missing records in File2");
}

int buildVouchers(ReportRuns::Run& run, Book book, const Period& p, const Files& files)
{
    const QVariantList kinds = registerBookKinds(book);
    // Everything is read before anything is written: a voucher without lines stops the build
    // with the table as it was.
    QList<RegisterVoucher> vouchers;
    {
        // The date range is half open: with a period ending on 30 April the upper bound is 1 May,
        // so a voucher of the last day with a time behind its date still counts. File1Id settles
        // the order within a date.
        QSqlQuery q = db::exec(
            files.year,
            QStringLiteral(
                "select File1Id, DocDate, trim(coalesce(DocPref, '')) || trim(coalesce(DocNo, '')), "
                "ActId, ActEffect, DocAmt, coalesce(DocRmk, '') from File1 where NewId = ? and OldId = ? "
                "and SttsId = ? and DocId in (?, ?) and DocDate >= ? and DocDate < ? "
                "order by DocDate, File1Id"),
            {p.companyId, p.yearId, p.sttsId, kinds.at(0), kinds.at(1), LookupSql::iso(p.from),
             LookupSql::dayAfter(p.to)});
        while (q.next()) {
            RegisterVoucher v;
            v.id = q.value(0).toLongLong();
            v.date = q.value(1).toString();
            v.number = q.value(2).toString();
            v.actId = q.value(3).toLongLong();
            // Any effect but "2" counts as debit, an empty one included.
            v.debit = q.value(4).toString().trimmed() != QLatin1String("2");
            v.amount = q.value(5).toDouble();
            v.remark = q.value(6).toString();
            vouchers << v;
        }
    }
    for (RegisterVoucher& v : vouchers) {
        QSqlQuery q = db::exec(
            files.year, QStringLiteral("select ActId, Amt from File2 where File1Id = ? order by File2Id"),
            {v.id});
        while (q.next())
            v.lines.append({q.value(0).toLongLong(), q.value(1).toDouble()});
        if (v.lines.isEmpty())
            throw MissingLines(v.id);
    }

    const qint64 runId = run.id(files.work);
    if (vouchers.isEmpty()) {
        registerWrite(files.work, runId, {});
        return 0;
    }
    const QHash<qint64, QString> names = registerAccountNames(files.masters);
    QList<db::Params> rows;
    int serial = 0;
    for (const RegisterVoucher& v : std::as_const(vouchers)) {
        // A voucher and its lines share one serial number. A credit voucher of 500 with lines of
        // 300 and 200, third in the period, gives three rows numbered 3: credit 500, debit 300 and
        // debit 200.
        ++serial;
        rows.append({runId, serial, v.id, v.date, v.number, names.value(v.actId), v.remark,
                     v.debit ? v.amount : 0.0, v.debit ? 0.0 : v.amount, 0.0});
        // Lines leave date and number null and repeat the voucher's id and remark; the amount goes
        // to the side opposite to the header row.
        for (const auto& [actId, amt] : v.lines)
            rows.append({runId, serial, v.id, QVariant(), QVariant(), names.value(actId), v.remark,
                         v.debit ? 0.0 : amt, v.debit ? amt : 0.0, 0.0});
    }
    registerWrite(files.work, runId, rows);
    return static_cast<int>(vouchers.size());
}

// Applies the same join and filter as buildSummary, so false means its account list would be
// empty. An account whose group is missing from ActGrpMst drops out of both.
bool hasAccounts(const QSqlDatabase& masters, int companyId, Summary summary)
{
    return db::exists(
        masters,
        QStringLiteral("select 1 from ActMst join ActGrpMst on ActMst.ActGrpId = ActGrpMst.ActGrpId "
                       "where ActGrpMst.ActGrpType = ? and ActMst.NewId = ?"),
        {registerGroupType(summary), companyId});
}

int buildSummary(ReportRuns::Run& run, Summary summary, const Period& p, const Files& files)
{
    QList<QPair<qint64, QString>> accounts;
    {
        QSqlQuery q =
            db::exec(files.masters,
                     QStringLiteral("select ActMst.ActId, ActMst.ActName from ActMst join ActGrpMst on "
                                    "ActMst.ActGrpId = ActGrpMst.ActGrpId where ActGrpMst.ActGrpType = ? "
                                    "and ActMst.NewId = ? order by ActMst.ActName, ActMst.ActId"),
                     {registerGroupType(summary), p.companyId});
        while (q.next())
            accounts.append({q.value(0).toLongLong(), q.value(1).toString()});
    }
    // Debits and credits of the period by account: a voucher's own posting and its lines, each on
    // its own side.
    QHash<qint64, QPair<double, double>> moved;
    {
        const QString from = LookupSql::iso(p.from);
        const QString to = LookupSql::dayAfter(p.to);
        // union all keeps equal rows apart: two lines of 100 on the same account and side add up
        // to 200, where a plain union would merge them into 100. Both halves have their own
        // placeholders, hence the five values bound twice in the same order. Effects other than
        // '1' and '2' add to neither sum.
        QSqlQuery q = db::exec(
            files.year,
            QStringLiteral(
                "select ActId, sum(case when Eff = '1' then Amt else 0 end), sum(case when Eff = '2' then "
                "Amt "
                "else 0 end) from (select File1.ActId as ActId, trim(File1.ActEffect) as Eff, File1.DocAmt "
                "as Amt "
                "from File1 where File1.NewId = ? and File1.OldId = ? and File1.SttsId = ? and File1.DocDate "
                ">= ? "
                "and File1.DocDate < ? union all select File2.ActId, trim(File2.ActEffect), File2.Amt from "
                "File2 "
                "join File1 on File1.File1Id = File2.File1Id where File1.NewId = ? and File1.OldId = ? and "
                "File1.SttsId = ? and File1.DocDate >= ? and File1.DocDate < ?) group by ActId"),
            {p.companyId, p.yearId, p.sttsId, from, to, p.companyId, p.yearId, p.sttsId, from, to});
        while (q.next())
            moved.insert(q.value(0).toLongLong(), {q.value(1).toDouble(), q.value(2).toDouble()});
    }
    QList<db::Params> rows;
    const qint64 runId = run.id(files.work);
    for (const auto& [actId, name] : std::as_const(accounts)) {
        const double opening = LibActBal01::GetAccountBalance(actId, p.from, QStringLiteral("OP"), files.year,
                                                              p.companyId, p.yearId);
        // An account is left out when it has neither a posting nor an opening balance. One whose
        // sums are both zero still has an entry in moved and keeps its row.
        const auto it = moved.constFind(actId);
        if (it == moved.constEnd() && opening == 0)
            continue;
        const double dr = it == moved.constEnd() ? 0.0 : it->first;
        const double cr = it == moved.constEnd() ? 0.0 : it->second;
        // In a summary row the File1Id column holds the account id, and serial, date, number and
        // remark stay null.
        rows.append({runId, QVariant(), actId, QVariant(), QVariant(), name, QVariant(), dr, cr, opening});
    }
    registerWrite(files.work, runId, rows);
    return static_cast<int>(rows.size());
}

// Rows come back by JVTempRegId. srNo stays a QVariant so that the null of a summary row can be
// told from a number; the other null columns turn into empty text or 0.
QList<Row> readRows(const QSqlDatabase& work, qint64 runId)
{
    QList<Row> out;
    QSqlQuery q = db::exec(
        work,
        QStringLiteral("select SrNo, File1Id, DocDate, DocNo, Particuler, DocRmk, DrAmt, CrAmt, OpAmt "
                       "from JVTempReg where RunId = ? order by JVTempRegId"),
        {runId});
    while (q.next()) {
        Row r;
        r.srNo = q.value(0);
        r.file1Id = q.value(1).toLongLong();
        r.docDate = q.value(2).toString();
        r.docNo = q.value(3).toString();
        r.particuler = q.value(4).toString();
        r.docRmk = q.value(5).toString();
        r.drAmt = q.value(6).toDouble();
        r.crAmt = q.value(7).toDouble();
        r.opAmt = q.value(8).toDouble();
        out << r;
    }
    return out;
}

} // namespace RegisterBuild
