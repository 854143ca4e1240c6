/*
 * Adds the supplier's bill rules to a general document save by wrapping the callbacks of its
 * request. completeBillSave keeps the callbacks it finds, runs them first and then does its own
 * part: the bill date in the header row, the bill number check inside the save, and the prefix
 * updates after the accounts. The lambdas hold copies, not references, so they can run after
 * completeBillSave has returned. supplierBills stands apart and only reads the list of bills.
 */
#include "PurchaseBillForm.h"

#include "JZUtil01.h"
#include "db/Query.h"

#include <QHash>
#include <QSqlQuery>

namespace Purchase {

namespace {

// The bill number is the form's first header box.
constexpr int kBillBoxIndex = 0;

QString purchaseBillNumber(const Entry::ProfileDocument& doc)
{
    return doc.boxValues.value(kBillBoxIndex).toString();
}

} // namespace

// The search covers the party and the kind without limiting company or year. If party 12 has bill
// "A7" stored as SPId 40, saving SPId 40 again passes, while a new document with id 0 is refused.
Documents::Refusal billNumberRefusal(const QSqlDatabase& cnYear, const QString& billNo, qint64 partyId,
                                     qint64 exceptId)
{
    const QString box = QStringLiteral("TxtBillNo");
    if (billNo.isEmpty())
        return Documents::Refusal::info(QStringLiteral("Please enter the Party Bill number."),
                                        QStringLiteral("Validation message"), box);
    if (db::exists(
            cnYear,
            QStringLiteral("select 1 from SP where BillNo = ? and Act1Id = ? and DocId = ? and SPId <> ?"),
            {billNo, partyId, kBillPurchaseKind, exceptId}))
        return Documents::Refusal::info(QStringLiteral("Bill No for selected party already exist."),
                                        QStringLiteral("Validation Message"), box);
    return Documents::Refusal::none();
}

void completeBillSave(const Entry::ProfileDocument& doc, const Entry::Context& ctx,
                      const Entry::Connections& cn, Entry::SaveRequest& r)
{
    const QString billNo = purchaseBillNumber(doc);
    // Bill "A7" gives the prefix "A7-".
    const QString prefix = billNo + QLatin1Char('-');
    r.identity.prefix = prefix;
    // Copied before the member is replaced, because the new lambda calls the old one. Unlike the
    // other two callbacks it is not tested for being set, so the request must arrive with it.
    const auto header = r.headerRow;
    r.headerRow = [header](const Entry::Identity& identity, bool newDocument) {
        DocumentWriter::Row row = header(identity, newDocument);
        row << qMakePair(QStringLiteral("BillDate"), QVariant(identity.date.toString(Qt::ISODate)));
        return row;
    };
    // Another PC may have saved the party's bill meanwhile.
    const QSqlDatabase cnYear = cn.cnYear;
    const auto before = r.checkInside;
    r.checkInside = [before, cnYear, billNo, party = doc.partyId, id = doc.id] {
        // An earlier check that refuses ends the matter, and the bill number is then not queried.
        if (before) {
            if (Documents::Refusal refused = before())
                return refused;
        }
        return billNumberRefusal(cnYear, billNo, party, id);
    };
    // A rewrite keeps its number; its prefix follows the bill typed, in the journal, the voucher and
    // the party's bill-wise rows too (else a later delete would not find the open item).
    if (doc.id <= 0)
        return;
    const auto after = r.afterAccounts;
    r.afterAccounts = [after, cnYear, prefix, company = ctx.companyId,
                       year = ctx.yearId](const Entry::Written& w) {
        if (after)
            after(w);
        // The rows are found by the old prefix and number, and moved only if the prefix differs:
        // "A7-" with number 5 becomes "A9-" with number 5.
        if (w.identity.prefix != prefix)
            JZUtil01::RenumberBillWiseRows(cnYear, w.identity.prefix, w.identity.docNo, prefix,
                                           w.identity.docNo, kBillPurchaseKind, company, year);
        db::exec(cnYear, QStringLiteral("update SP set DocPref = ? where SPId = ?"), {prefix, w.id});
        db::exec(cnYear, QStringLiteral("update SF1 set DocPrefix = ? where SF1Id = ?"), {prefix, w.sf1Id});
        db::exec(cnYear,
                 QStringLiteral("update File1 set DocPref = ? where File1Id in (select EngnFrTrnId from "
                                "MdlsDefM where MdlId = 2 and EngnId = 1 and MdlFrTrnId = ?)"),
                 {prefix, w.id});
    };
}

// The bills and the party names are read over two connections, so names are looked up apart from
// the main query, once per party. A party without a name is remembered as "" and not asked for
// again.
QList<DocumentSearch::Row> supplierBills(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int docId,
                                         int companyId, int yearId)
{
    QSqlQuery q = db::exec(cnYear,
                           QStringLiteral("select SPId, BillNo, BillDate, Act1Id from SP where DocId = ? and "
                                          "NewId = ? and OldId = ? order by BillNo, SPId"),
                           {docId, companyId, yearId});
    QList<DocumentSearch::Row> rows;
    QHash<qint64, QString> names;
    while (q.next()) {
        DocumentSearch::Row r;
        r.id = q.value(0).toLongLong();
        r.docNo = q.value(1).toString();
        // Keeps the date part only: "2024-05-03T00:00:00" is read as "2024-05-03".
        r.date = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
        const qint64 party = q.value(3).toLongLong();
        if (!names.contains(party))
            names.insert(
                party,
                db::scalar(cnMaster, QStringLiteral("select ActName from ActMst where ActId = ?"), {party})
                    .toString()
                    .trimmed());
        r.partyName = names.value(party);
        rows << r;
    }
    return rows;
}

} // namespace Purchase
