#include "PrintFormats.h"

#include "KeyedRows.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace PrintFormats {
namespace {

qint64 rowId(const QSqlDatabase& cn, int companyId, int docId, int oldId)
{
    return db::scalar(
               cn,
               QStringLiteral("SELECT PrnFrmtId FROM PrnFrmt WHERE NewId = ? AND DocId = ? AND OldId = ? "
                              "ORDER BY PrnFrmtId"),
               {companyId, docId, oldId})
        .toLongLong();
}

void write(const QSqlDatabase& cn, int companyId, const Document& d, int oldId, const Format& f,
           const QVariant& heading)
{
    qint64 id = rowId(cn, companyId, d.docId, oldId);
    if (id <= 0) {
        id = KeyedRows::add(cn, QStringLiteral("PrnFrmt"), QStringLiteral("PrnFrmtId"),
                            {QStringLiteral("NewId"), QStringLiteral("OldId"), QStringLiteral("DocId")},
                            {companyId, oldId, d.docId}, QStringLiteral("Print Format"));
    }
    db::exec(cn,
             QStringLiteral("UPDATE PrnFrmt SET DocId = ?, FrmtName = ?, FrmtListId = ?, FormListId = ?, "
                            "RptHdng = IFNULL(?, RptHdng) WHERE PrnFrmtId = ?"),
             {d.docId, f.frmtName, f.frmtListId, d.formListId, heading, id});
}

} // namespace

QList<Document> documents(const QSqlDatabase& cnSet1)
{
    QList<Document> list;
    // Formats are chosen per kind of document: the forms that share a kind (the sales invoice's
    // several entry forms) are one entry, under the kind's name, with the first form's key.
    QSqlQuery q = db::exec(
        cnSet1, QStringLiteral("SELECT MIN(f.FormListId), f.DocId, CASE WHEN COUNT(*) > 1 THEN "
                               "IFNULL((SELECT d.DocName FROM DocIdDef d WHERE d.DocId = f.DocId), "
                               "MIN(f.FormUsrName)) ELSE MIN(f.FormUsrName) END AS Name FROM FormList f "
                               "GROUP BY f.DocId ORDER BY Name, 1"));
    while (q.next())
        list << Document{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()};
    return list;
}

QList<Format> formats(const QSqlDatabase& cnSet1, int docId, bool graphics)
{
    QList<Format> list;
    QSqlQuery q = db::exec(
        cnSet1,
        QStringLiteral("SELECT FrmtListId, FrmtName, FrmtUsrName, IFNULL(FrmtDesc, '') FROM FrmtList "
                       "WHERE DocId = ? AND UPPER(TRIM(WinText)) = ? ORDER BY FrmtListId"),
        {docId, graphics ? QStringLiteral("W") : QStringLiteral("T")});
    while (q.next())
        list << Format{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                       q.value(3).toString()};
    return list;
}

std::optional<Chosen> chosen(const QSqlDatabase& cnSet, int companyId, int docId, int oldId)
{
    QSqlQuery q =
        db::exec(cnSet,
                 QStringLiteral("SELECT FrmtListId, IFNULL(FrmtName, ''), IFNULL(RptHdng, '') FROM PrnFrmt "
                                "WHERE NewId = ? AND DocId = ? AND OldId = ? ORDER BY PrnFrmtId LIMIT 1"),
                 {companyId, docId, oldId});
    if (!q.next())
        return std::nullopt;
    return Chosen{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

void save(const QSqlDatabase& cnSet, int companyId, const Document& document,
          const std::optional<Format>& graphics, const QString& heading, const std::optional<Format>& text)
{
    db::Transaction tx(cnSet);
    if (graphics)
        write(cnSet, companyId, document, 1, *graphics, heading.left(30));
    if (text) {
        write(cnSet, companyId, document, 2, *text, QVariant());
    } else {
        db::exec(cnSet, QStringLiteral("DELETE FROM PrnFrmt WHERE NewId = ? AND DocId = ? AND OldId = 2"),
                 {companyId, document.docId});
    }
    tx.commit();
}

const QList<MarginDocument>& marginDocuments()
{
    static const QList<MarginDocument> list{
        {"Quad - Sales Invoice - Cash(Retail)", 135},
        {"Quad - Sales Invoice - Credit(Retail)", 141},
        {"Quad - Sales Return (Retail)", 142},
        {"Cash Deposit", 62},
        {"Cash Withdrawal", 63},
        {"Rceipt Voucher", 67},
        {"Payment Voucher", 68},
        {"JV", 69},
        {"Debit Note", 70},
        {"Credit Note", 71},
        {"Sales Invoice (Appliances)", 87},
        {"JV - Mfg Buy Down", 138},
        {"JV - Dealer Buy Down", 139},
        {"Sales Invoice (Manufacturing)", 146},
        {"Sales Invoice (Cash/Card/Credit)", 148},
        {"Sales Invoice - Standard", 7},
        {"Goods Received Note Standard (6x6 Text)", 9},
        {"Delivery Challan Standard ", 10},
        {"Sales Return (6x6 Text)", 11},
        {"Sales Invoice Excise (Text)", 165},
        {"Sales Invoice Excise (Text, second layout)", 161},
        {"Quotation 6X6 Text mode", 77},
        {"Delivery Challan Prd Disc ", 171},
        {"Sales Invoice excise(Dealers)", 2},
        {"Sales Invoice Pharma", 93},
        {"Delivery challan Pharma", 95},
        {"Sales Invoice (PrdNos)", 87},
        {"Restaurant Bill (KOT)", 104},
        {"GDN For process", 130},
        {"KOT Entry", 256},
        // The cash memo's text layout is paged: without its margins it could never print.
        {"Cash Memo", 5},
    };
    return list;
}

std::optional<Margin> margin(const QSqlDatabase& cnFrmt, int docId)
{
    QSqlQuery q =
        db::exec(cnFrmt,
                 QStringLiteral("SELECT IFNULL(FrmtName, ''), IFNULL(TopMargin, 0), "
                                "IFNULL(BotMargin, 0) FROM Frmt1 WHERE DocId = ? ORDER BY FrmtId LIMIT 1"),
                 {docId});
    if (!q.next())
        return std::nullopt;
    return Margin{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()};
}

void saveMargin(const QSqlDatabase& cnFrmt, int docId, const Margin& m)
{
    db::Transaction tx(cnFrmt);
    qint64 id = db::scalar(cnFrmt, QStringLiteral("SELECT FrmtId FROM Frmt1 WHERE DocId = ? ORDER BY FrmtId"),
                           {docId})
                    .toLongLong();
    if (id <= 0) {
        id = KeyedRows::add(cnFrmt, QStringLiteral("Frmt1"), QStringLiteral("FrmtId"),
                            {QStringLiteral("DocId")}, {docId}, QStringLiteral("Print margin"));
    }
    db::exec(cnFrmt,
             QStringLiteral("UPDATE Frmt1 SET FrmtName = ?, TopMargin = ?, BotMargin = ? WHERE FrmtId = ?"),
             {m.name, m.top, m.bottom, id});
    tx.commit();
}

} // namespace PrintFormats
