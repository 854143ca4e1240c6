#include "VoucherWriter.h"

#include "AmountRange.h"
#include "DocumentWriter.h"
#include "Rounding.h"
#include "db/Query.h"

#include <QHash>
#include <cmath>
#include <stdexcept>

namespace VoucherWriter {

namespace {

const QString kSF1 = QStringLiteral("SF1");
const QString kSF2 = QStringLiteral("SF2");
const QString kFile1 = QStringLiteral("File1");
const QString kFile2 = QStringLiteral("File2");

qint64 voucherPaise(double amount)
{
    // Past the range the paise would not fit in 64 bits and the balance check would mean nothing.
    if (!AmountRange::inRange(amount))
        throw std::out_of_range("an amount of the voucher is outside the program's amount range");
    return std::llround(Rounding::halfAwayFromZero(amount, 2) * 100.0);
}

} // namespace

StockWritten writeStockVoucher(const QSqlDatabase& cn, qint64 sf1Id, const StockVoucher& v)
{
    const DocumentWriter::Row header{{QStringLiteral("DocPrefix"), v.docPrefix},
                                     {QStringLiteral("DocNo"), v.docNo},
                                     {QStringLiteral("NewId"), v.companyId},
                                     {QStringLiteral("OldId"), v.yearId},
                                     {QStringLiteral("SttsId"), v.sttsId},
                                     {QStringLiteral("DocId"), v.docId},
                                     {QStringLiteral("DocDate"), v.date.toString(Qt::ISODate)},
                                     {QStringLiteral("PartyId"), v.partyId}};
    StockWritten written;
    if (sf1Id > 0 && DocumentWriter::updateRow(cn, kSF1, QStringLiteral("SF1Id"), sf1Id, header)) {
        written.sf1Id = sf1Id;
        DocumentWriter::deleteWhere(cn, kSF2, QStringLiteral("SF1Id"), sf1Id);
    } else {
        written.sf1Id =
            DocumentWriter::insertRow(cn, kSF1, QStringLiteral("SF1Id"),
                                      DocumentWriter::nextId(cn, kSF1, QStringLiteral("SF1Id")), header);
    }
    QList<DocumentWriter::Row> lines;
    for (const StockLine& l : v.lines) {
        lines << DocumentWriter::Row{
            {QStringLiteral("SF1Id"), written.sf1Id}, {QStringLiteral("SrNo"), l.srNo},
            {QStringLiteral("PrdId"), l.prdId},       {QStringLiteral("Qty"), l.qty},
            {QStringLiteral("UnitId"), l.unitId},     {QStringLiteral("Rate"), l.rate}};
    }
    written.sf2Ids = DocumentWriter::insertRows(
        cn, kSF2, QStringLiteral("SF2Id"), DocumentWriter::nextId(cn, kSF2, QStringLiteral("SF2Id")), lines);
    return written;
}

void removeStockVoucher(const QSqlDatabase& cn, qint64 sf1Id)
{
    if (sf1Id <= 0)
        return;
    DocumentWriter::deleteWhere(cn, kSF2, QStringLiteral("SF1Id"), sf1Id);
    DocumentWriter::deleteWhere(cn, kSF1, QStringLiteral("SF1Id"), sf1Id);
}

qint64 imbalancePaise(const AccountsVoucher& v)
{
    qint64 sum = v.effect == kDebit ? voucherPaise(v.amount) : -voucherPaise(v.amount);
    for (const PostingLine& l : v.lines)
        sum += l.effect == kDebit ? voucherPaise(l.amount) : -voucherPaise(l.amount);
    return sum;
}

qint64 writeAccountsVoucher(const QSqlDatabase& cn, qint64 file1Id, const AccountsVoucher& v,
                            const QDate& today)
{
    if (imbalancePaise(v) != 0)
        throw std::logic_error("the accounts voucher does not balance");
    const QString todayText = today.toString(Qt::ISODate);
    const DocumentWriter::Row header{{QStringLiteral("DocPref"), v.docPref},
                                     {QStringLiteral("DocNo"), v.docNo},
                                     {QStringLiteral("NewId"), v.companyId},
                                     {QStringLiteral("OldId"), v.yearId},
                                     {QStringLiteral("SttsId"), v.sttsId},
                                     {QStringLiteral("SManId"), v.sManId},
                                     {QStringLiteral("DocDate"), v.date.toString(Qt::ISODate)},
                                     {QStringLiteral("DocTime"), v.docTime},
                                     {QStringLiteral("DocId"), v.docId},
                                     {QStringLiteral("GrpId"), v.grpId},
                                     {QStringLiteral("ActId"), v.actId},
                                     {QStringLiteral("ActEffect"), v.effect},
                                     {QStringLiteral("DocAmt"), Rounding::halfAwayFromZero(v.amount, 2)},
                                     {QStringLiteral("DocRmk"), v.docRmk},
                                     {QStringLiteral("ChqNo"), QString()},
                                     {QStringLiteral("ChqDate"), todayText},
                                     {QStringLiteral("DrawnBank"), 0},
                                     {QStringLiteral("LnId"), 0},
                                     {QStringLiteral("LinkId"), 0}};
    bool existed =
        file1Id > 0 && DocumentWriter::updateRow(cn, kFile1, QStringLiteral("File1Id"), file1Id, header);
    if (!existed)
        file1Id =
            DocumentWriter::insertRow(cn, kFile1, QStringLiteral("File1Id"),
                                      DocumentWriter::nextId(cn, kFile1, QStringLiteral("File1Id")), header);

    // The stored lines by kind; a second line of one kind (left by an older build) goes too.
    QHash<QString, qint64> stored;
    QList<qint64> extra;
    if (existed) {
        QSqlQuery q = db::exec(cn,
                               QStringLiteral("select File2Id, trim(coalesce(ChqNo, '')) from File2 where "
                                              "File1Id = ? order by File2Id"),
                               {file1Id});
        while (q.next()) {
            const QString kind = q.value(1).toString().left(2).trimmed();
            if (stored.contains(kind))
                extra << q.value(0).toLongLong();
            else
                stored.insert(kind, q.value(0).toLongLong());
        }
    }
    QList<DocumentWriter::Row> added;
    for (const PostingLine& l : v.lines) {
        const DocumentWriter::Row values{{QStringLiteral("GrpId"), l.grpId},
                                         {QStringLiteral("ActId"), l.actId},
                                         {QStringLiteral("ActEffect"), l.effect},
                                         {QStringLiteral("Amt"), Rounding::halfAwayFromZero(l.amount, 2)},
                                         {QStringLiteral("ChqNo"), l.kind}};
        const qint64 id = stored.take(l.kind);
        if (id > 0) {
            DocumentWriter::updateRow(cn, kFile2, QStringLiteral("File2Id"), id, values);
            continue;
        }
        DocumentWriter::Row row{{QStringLiteral("File1Id"), file1Id}};
        row << values;
        row << DocumentWriter::Row{{QStringLiteral("ChqDate"), todayText},
                                   {QStringLiteral("DrawnBank"), 0},
                                   {QStringLiteral("DocRmk"), l.docRmk}};
        added << row;
    }
    extra << stored.values();
    for (qint64 id : extra)
        DocumentWriter::deleteWhere(cn, kFile2, QStringLiteral("File2Id"), id);
    DocumentWriter::insertRows(cn, kFile2, QStringLiteral("File2Id"),
                               DocumentWriter::nextId(cn, kFile2, QStringLiteral("File2Id")), added);
    return file1Id;
}

void removeAccountsVoucher(const QSqlDatabase& cn, qint64 file1Id)
{
    if (file1Id <= 0)
        return;
    DocumentWriter::deleteWhere(cn, kFile2, QStringLiteral("File1Id"), file1Id);
    DocumentWriter::deleteWhere(cn, kFile1, QStringLiteral("File1Id"), file1Id);
}

} // namespace VoucherWriter
