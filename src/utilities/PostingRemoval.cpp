#include "PostingRemoval.h"

#include "BillWise.h"
#include "VoucherWriter.h"
#include "db/Query.h"

#include <QList>
#include <QSqlQuery>

namespace PostingRemoval {
namespace {

QList<qint64> postingRemovalIds(const QSqlDatabase& cn, const QString& sql, const db::Params& params)
{
    QList<qint64> ids;
    QSqlQuery q = db::exec(cn, sql, params);
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

} // namespace

ModuleTable moduleTable(int mdlId)
{
    switch (mdlId) {
    case 2: // sales, purchase and the other documents
    case 3: // excise purchases
        return {QStringLiteral("SP"), QStringLiteral("SPId")};
    case 4:
        return {QStringLiteral("HotBill1"), QStringLiteral("Bill1Id")};
    case 17:
        return {QStringLiteral("CommEnt"), QStringLiteral("CommEntId")};
    case 26:
        return {QStringLiteral("Patti1"), QStringLiteral("Patti1Id")};
    default:
        return {};
    }
}

bool documentExists(const QSqlDatabase& cnYear, int mdlId, qint64 documentId)
{
    const ModuleTable t = moduleTable(mdlId);
    // Table and key come from the list above, never from the data.
    return db::exists(cnYear, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(t.table, t.key),
                      {documentId});
}

void removeVoucher(const QSqlDatabase& cnYear, qint64 file1Id)
{
    // What the voucher settled on others' bills goes; what others settled on its own items goes back
    // to them on account with the items.
    db::exec(cnYear, QStringLiteral("DELETE FROM AgA2 WHERE File1Id = ?"), {file1Id});
    for (qint64 item :
         postingRemovalIds(cnYear, QStringLiteral("SELECT AgA1Id FROM AgA1 WHERE File1Id = ?"), {file1Id}))
        BillWise::removeItem(cnYear, item);
    VoucherWriter::removeAccountsVoucher(cnYear, file1Id);
    db::exec(cnYear, QStringLiteral("DELETE FROM MdlsDefM WHERE EngnId = ? AND EngnFrTrnId = ?"),
             {kAccountsEngine, file1Id});
}

void removeStockEntry(const QSqlDatabase& cnYear, qint64 sf1Id)
{
    VoucherWriter::removeStockVoucher(cnYear, sf1Id);
    db::exec(cnYear, QStringLiteral("DELETE FROM MdlsDefM WHERE EngnId = ? AND EngnFrTrnId = ?"),
             {kStockEngine, sf1Id});
}

void removeDocument(const QSqlDatabase& cnYear, qint64 spId)
{
    QSqlQuery links = db::exec(
        cnYear,
        QStringLiteral("SELECT EngnId, EngnFrTrnId FROM MdlsDefM WHERE MdlId IN (2, 3) AND MdlFrTrnId = ?"),
        {spId});
    QList<QPair<int, qint64>> postings;
    while (links.next())
        postings << qMakePair(links.value(0).toInt(), links.value(1).toLongLong());
    for (const auto& [engine, id] : postings) {
        if (engine == kAccountsEngine)
            removeVoucher(cnYear, id);
        else if (engine == kStockEngine)
            removeStockEntry(cnYear, id);
    }
    db::exec(cnYear, QStringLiteral("DELETE FROM MdlsDefM WHERE MdlId IN (2, 3) AND MdlFrTrnId = ?"), {spId});
    db::exec(cnYear, QStringLiteral("DELETE FROM SPDetQty WHERE SpId = ?"), {spId});
    db::exec(cnYear, QStringLiteral("DELETE FROM SPFldDet WHERE SPId = ?"), {spId});
    db::exec(cnYear, QStringLiteral("DELETE FROM SPDet WHERE SpId = ?"), {spId});
    db::exec(cnYear, QStringLiteral("DELETE FROM SP WHERE SPId = ?"), {spId});
}

QString documentLabel(const QSqlDatabase& cnYear, qint64 spId)
{
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("SELECT DocId, trim(coalesce(DocPref, '')) || DocNo, DocDate FROM SP "
                                "WHERE SPId = ?"),
                 {spId});
    if (!q.next())
        return QStringLiteral("document %1").arg(spId);
    return QStringLiteral("document of kind %1, number %2 of %3")
        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString().left(10));
}

} // namespace PostingRemoval
