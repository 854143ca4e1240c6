#include "VoucherSearch.h"

#include "LibFun01Format.h"
#include "db/Query.h"

#include <QHash>

namespace Vouchers {

QList<DocumentSearch::Row> searchRows(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId,
                                      int companyId, int yearId)
{
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select File1Id, coalesce(DocPref, ''), DocNo, DocDate, ActId, DocAmt "
                                "from File1 where DocId = ? and NewId = ? and OldId = ? "
                                "order by DocPref, DocNo, File1Id"),
                 {docId, companyId, yearId});
    QList<DocumentSearch::Row> rows;
    QList<qint64> accounts;
    while (q.next()) {
        DocumentSearch::Row r;
        r.id = q.value(0).toLongLong();
        r.docNo = q.value(1).toString() + QStringLiteral("  ") + QString::number(q.value(2).toLongLong());
        r.date = QDate::fromString(q.value(3).toString().left(10), Qt::ISODate);
        r.amount = LibFun01::FormatNumber(q.value(5).toDouble(), 2);
        rows << r;
        accounts << q.value(4).toLongLong();
    }
    // Each header account's name is read once, however many vouchers carry it.
    QHash<qint64, QString> names;
    for (int i = 0; i < rows.size(); ++i) {
        const qint64 actId = accounts[i];
        auto it = names.constFind(actId);
        if (it == names.constEnd())
            it = names.insert(
                actId,
                db::scalar(cnMaster, QStringLiteral("select ActName from ActMst where ActId = ?"), {actId})
                    .toString());
        rows[i].partyName = *it;
    }
    return rows;
}

QString noVoucherText(int docId)
{
    switch (docId) {
    case 62:
        return QStringLiteral("There is no Cash Deposited.");
    case 63:
        return QStringLiteral("There is no Cash Withdrawal.");
    case 67:
        return QStringLiteral("There is no Receipt Voucher (WP).");
    case 68:
        return QStringLiteral("There is no Payment Voucher (WP).");
    case 69:
        return QStringLiteral("There is no Journal Voucher (WP).");
    case 70:
        return QStringLiteral("There is no Debit Note (WP).");
    case 71:
        return QStringLiteral("There is no Credit Note (WP).");
    default:
        return QString();
    }
}

} // namespace Vouchers
