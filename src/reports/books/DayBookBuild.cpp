#include "DayBookBuild.h"

#include "db/Query.h"
#include "db/Transaction.h"

#include <QHash>
#include <QSqlQuery>

namespace DayBookBuild {

namespace {

QString dayBookName(QHash<qint64, QString>& names, const QSqlDatabase& masters, qint64 actId)
{
    auto it = names.constFind(actId);
    if (it != names.constEnd())
        return *it;
    const QString n =
        db::scalar(masters, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"), {actId}).toString();
    names.insert(actId, n);
    return n;
}

} // namespace

QString withoutLinesMessage(qint64 file1Id)
{
    return QStringLiteral("Missing records in File2 of ") + QString::number(file1Id);
}

Result build(ReportRuns::Run& run, const Options& o, const LedgerBuild::Files& f)
{
    Result result;
    QString where = QStringLiteral(" WHERE File1.NewId = ? AND File1.OldId = ? AND File1.DocDate >= ? AND "
                                   "File1.DocDate <= ?");
    db::Params params{o.companyId, o.yearId, o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)};
    if (o.prefixOn) {
        where += QStringLiteral(" AND upper(trim(File1.DocPref)) = ?");
        params << o.prefix.trimmed().toUpper();
    }
    // The period's posting lines in one read, by voucher, in their order.
    struct DayBookLine
    {
        qint64 actId;
        bool debit;
        double amt;
    };
    QHash<qint64, QList<DayBookLine>> linesOf;
    QSqlQuery lines =
        db::exec(f.year,
                 QStringLiteral("SELECT File2.File1Id, File2.ActId, File2.ActEffect, File2.Amt FROM "
                                "File2 JOIN File1 ON File2.File1Id = File1.File1Id") +
                     where + QStringLiteral(" ORDER BY File2.File1Id, File2.File2Id"),
                 params);
    while (lines.next())
        linesOf[lines.value(0).toLongLong()].append(
            {lines.value(1).toLongLong(), lines.value(2).toString().trimmed() == QLatin1String("1"),
             lines.value(3).toDouble()});
    QSqlQuery vouchers = db::exec(
        f.year,
        QStringLiteral("SELECT File1Id, DocDate, DocPref, DocNo, DocId, ActId, ActEffect, DocAmt, DocRmk "
                       "FROM File1") +
            where + QStringLiteral(" ORDER BY DocDate, DocPref, DocNo"),
        params);

    const qint64 runId = run.id(f.work);
    const QString insert =
        QStringLiteral("INSERT INTO %1 (RunId, SrNo, File1Id, DocDate, DocNo, DocId, Particuler, "
                       "DocRmk, DrAmt, CrAmt, OpAmt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)")
            .arg(kRegisterTable);
    QHash<qint64, QString> names;
    QList<db::Params> rows;
    int serial = 0;
    while (vouchers.next()) {
        const qint64 file1Id = vouchers.value(0).toLongLong();
        const QString date = vouchers.value(1).toString();
        const QString pref = vouchers.value(2).toString();
        const QString number = vouchers.value(3).toString();
        const int docId = vouchers.value(4).toInt();
        const bool debit = vouchers.value(6).toString().trimmed() == QLatin1String("1");
        const double docAmt = vouchers.value(7).toDouble();
        const QString remark = vouchers.value(8).toString();
        ++serial;
        rows << db::Params{runId,
                           serial,
                           file1Id,
                           date,
                           QString(pref.trimmed() + number.trimmed()),
                           docId,
                           dayBookName(names, f.masters, vouchers.value(5).toLongLong()),
                           remark,
                           debit ? docAmt : 0.0,
                           debit ? 0.0 : docAmt};
        const auto found = linesOf.constFind(file1Id);
        if (found == linesOf.constEnd()) {
            result.withoutLines << file1Id;
            continue;
        }
        for (const DayBookLine& l : *found) {
            // A line stands on its own side, whichever side the head took.
            rows << db::Params{runId,
                               serial,
                               file1Id,
                               date,
                               QString(pref + number),
                               docId,
                               dayBookName(names, f.masters, l.actId),
                               remark,
                               l.debit ? l.amt : 0.0,
                               l.debit ? 0.0 : l.amt};
        }
    }

    db::Transaction tx(f.work);
    ReportRuns::deleteRows(f.work, kRegisterTable, runId);
    if (!rows.isEmpty())
        db::execBatch(f.work, insert, rows);
    tx.commit();
    result.runId = runId;
    result.vouchers = serial;
    return result;
}

} // namespace DayBookBuild
