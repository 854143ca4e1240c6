/*
 * Removes and rebuilds the stock journals and payment vouchers of saved documents, chosen by kind
 * and period. A Choice turns its ticks into kind codes, and reset and process build their
 * conditions from those codes with the same helpers, so both cover the same period. reset clears
 * links and deletes vouchers in one transaction. process lists the documents and has DocumentWalk
 * call reprocessOne on them; that reposts the stock, writes a payment voucher for two of the
 * kinds, and returns bit flags that process adds up. Posting goes through the document's link, so
 * process can run with or without a reset before it.
 */
#include "Reprocess.h"

#include "AccountDefinitions.h"
#include "AccountsPosting.h"
#include "BillFigures.h"
#include "ChallanStock.h"
#include "DocumentPosting.h"
#include "DocumentWalk.h"
#include "DocumentWriter.h"
#include "LineCalc.h"
#include "VoucherWriter.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace Reprocess {

namespace {

// The two kinds that get a voucher from their means of payment; other kinds have only their stock
// journal rewritten here.
constexpr int kCounterBill = 135;
constexpr int kPharmaSale = 93;
// The account and group on the credit side of a payment voucher, with the bill's net as the
// amount.
constexpr qint64 kSalesAccount = 2;
constexpr qint64 kSalesGroup = 6;

// The kinds that the single challan tick stands for in stockKinds().
const QList<int> kChallans = {4,   10,  79,  89,  95,  128, 129, 130, 131, 133,
                              149, 152, 156, 157, 158, 159, 171, 173, 178};

// Joins the codes for an IN list, so {135, 93} gives "135,93".
QString reprocessList(const QList<int>& kinds)
{
    QStringList s;
    for (const int k : kinds)
        s << QString::number(k);
    return s.join(QLatin1Char(','));
}

// The rows of the kinds in the period (kinds from the code, the rest bound). Vouchers keep their
// kind as text.
QString reprocessWhere(const QList<int>& kinds, const QString& table, bool textKind = false)
{
    // For a text column the commas become quoted breaks and the ends get quotes: 135,93 turns into
    // '135','93'.
    QString list = reprocessList(kinds);
    if (textKind)
        list = QLatin1Char('\'') + list.replace(QLatin1Char(','), QStringLiteral("','")) + QLatin1Char('\'');
    // Only the first ten characters of the stored date are compared, so a time behind it does not
    // push a document of the last day out of the period. Both end dates are included. The four
    // placeholders must stay in the order of reprocessParams.
    return QStringLiteral(
               "%1.DocId IN (%2) AND %1.NewId = ? AND %1.OldId = ? AND substr(%1.DocDate, 1, 10) >= ? "
               "AND substr(%1.DocDate, 1, 10) <= ?")
        .arg(table, list);
}

// Company, year, from and to, in the order reprocessWhere asks for them. ISO dates sort as text in
// date order, which the comparison relies on.
db::Params reprocessParams(const Recalc::Place& p, const Choice& c)
{
    return {p.ctx.companyId, p.ctx.yearId, c.from.toString(Qt::ISODate), c.to.toString(Qt::ISODate)};
}

// A payment line of a means above 0.
void reprocessPayment(QList<VoucherWriter::PostingLine>& lines, const QString& kind, double amount,
                      const Entry::Account& account)
{
    // A means that was not used gives no line, so its missing account cannot hold up the voucher.
    if (amount <= 0)
        return;
    VoucherWriter::PostingLine l;
    l.kind = kind;
    l.actId = account.id;
    l.grpId = account.grpId;
    l.effect = VoucherWriter::kDebit;
    l.amount = Documents::LineCalc::money(amount);
    lines << l;
}

// The counter bill's voucher written over the one its link names; false when its means of payment
// do not add up to its net or a means has no account (nothing written).
bool reprocessPaymentVoucher(const Recalc::Place& place, const QSqlRecord& r, const Entry::Identity& doc)
{
    const Entry::Connections& cn = place.cn;
    const qint64 spId = r.value(QStringLiteral("SPId")).toLongLong();
    const int docId = r.value(QStringLiteral("DocId")).toInt();
    const auto number = [&r](const char* c) { return r.value(QLatin1String(c)).toDouble(); };
    const qint64 party = r.value(QStringLiteral("Act1Id")).toLongLong();
    // The bank account for cards depends on the date, so the document's own date is used and not
    // today's.
    const qint64 card = CardBank::BankAccountOn(cn.cnMaster, doc.date);
    QList<VoucherWriter::PostingLine> lines;
    reprocessPayment(lines, QStringLiteral("12"), number("PayCash"),
                     {Entry::kCashAccount, Entry::kCashGroup});
    reprocessPayment(lines, QStringLiteral("13"), number("PayCard"),
                     {card, Entry::accountGroup(cn.cnMaster, card)});
    // Cheque and credit are one debit on the bill's party, since both amounts are added before the
    // line is made.
    reprocessPayment(lines, QStringLiteral("14"), number("PayCheque") + number("PayCredit"),
                     {party, Entry::accountGroup(cn.cnMaster, party)});
    // No account is defined for the remaining means (points, other, gift vouchers).
    reprocessPayment(lines, QStringLiteral("16"), number("SPPntsVal") + number("PayOther") + number("PayGV"),
                     {});
    VoucherWriter::AccountsVoucher v;
    v.docPref = doc.prefix;
    v.docNo = doc.docNo;
    v.companyId = place.ctx.companyId;
    v.yearId = place.ctx.yearId;
    v.sttsId = place.ctx.sttsId;
    v.date = doc.date;
    v.docId = docId;
    v.grpId = kSalesGroup;
    v.actId = kSalesAccount;
    v.effect = VoucherWriter::kCredit;
    // The credit is the bill's recorded net, worked out apart from the means of payment. That is
    // what gives the balance check below its meaning.
    v.amount = counterNet(cn.cnYear, spId);
    v.docRmk = r.value(QStringLiteral("DocRmk")).toString();
    v.lines = lines;
    // Checked before anything is written. A bill with 450 in cash and 50 in points has a line
    // without an account and is refused here, even though 450 + 50 equals its net of 500.
    for (const VoucherWriter::PostingLine& l : lines) {
        if (l.actId <= 0)
            return false;
    }
    // Debits must meet the credit exactly in paise: cash 300 and card 200 pass for a net of 500,
    // cash 300 and card 199.99 do not. On either refusal a voucher written earlier stays as it
    // was.
    if (VoucherWriter::imbalancePaise(v) != 0)
        return false;
    // The link is looked up first so that the voucher it names is written over, and it is then
    // saved with the id that came back. Without this a second run would add another voucher for
    // the same bill.
    const qint64 link = DocumentWriter::findLink(cn.cnYear, 2, spId, DocumentWriter::AccountsEngine);
    const qint64 file1Id = VoucherWriter::writeAccountsVoucher(
        cn.cnYear, DocumentWriter::linkedVoucher(cn.cnYear, link), v, place.ctx.today);
    DocumentWriter::writeLink(
        cn.cnYear, link, {2, doc.date, spId, DocumentWriter::AccountsEngine, place.ctx.engnDat, file1Id});
    return true;
}

// The links to the vouchers a reset removes are made to name none: a key freed by the reset is
// taken again by the next voucher written, and a link still naming it would have the process write
// its document's journal over another's.
void reprocessUnlink(const QSqlDatabase& y, int engine, const QString& table, const QString& where,
                     const db::Params& params)
{
    // Has to run before the vouchers are deleted, because the inner SELECT finds them by the same
    // condition. The engine is bound first, as its placeholder comes before those in the
    // condition; it keeps links of the other engine with an equal voucher id out of the update.
    db::exec(y,
             QStringLiteral("UPDATE MdlsDefM SET EngnFrTrnId = 0, EngnToTrnId = 0 WHERE EngnId = ? AND "
                            "EngnFrTrnId IN (SELECT %1Id FROM %1 WHERE %2)")
                 .arg(table, where),
             db::Params{engine} + params);
}

// Bits, so one document can report two results: 3 is stock and payment voucher written, 5 is stock
// written but payment refused, 0 is neither.
constexpr int kReprocessStock = 1;
constexpr int kReprocessPaid = 2;
constexpr int kReprocessNotPosted = 4;

// One document's stock journal written over the one its link names (a document that moves no
// stock loses it and keeps a link that names none), and a counter bill's voucher of its means of
// payment.
int reprocessOne(const Recalc::Place& place, qint64 id, QString& name)
{
    const Entry::Connections& cn = place.cn;
    QSqlQuery h = db::exec(cn.cnYear, QStringLiteral("SELECT * FROM SP WHERE SPId = ?"), {id});
    // A document that no longer exists counts as walked with nothing written, not as a failure.
    if (!h.next())
        return 0;
    const QSqlRecord r = h.record();
    // Set before any posting, so the caller has the name for its lists whatever the rest returns.
    name = DocumentWalk::name(r);
    const int docId = r.value(QStringLiteral("DocId")).toInt();
    const QDate date = r.value(QStringLiteral("DocDate")).toDate();
    const Entry::Identity doc{r.value(QStringLiteral("DocPref")).toString(),
                              r.value(QStringLiteral("DocNo")).toLongLong(), date, date};
    // A challan's lines on a bill move nothing; the lines typed beside them do.
    const Entry::SavedStock stock = Entry::savedStock(cn.cnYear, r);
    Entry::Voucher v;
    // The old link and voucher must be in v before postStock is called; they are what makes it
    // replace the journal instead of adding one.
    v.stockLink = DocumentWriter::findLink(cn.cnYear, 2, id, DocumentWriter::StockEngine);
    v.sf1Id = DocumentWriter::linkedVoucher(cn.cnYear, v.stockLink);
    Entry::postStock(cn, place.ctx, v, 2, id, docId, doc, r.value(QStringLiteral("Act1Id")).toLongLong(),
                     stock.noStockUpdate, stock.lines, stock.lineChallans);
    Entry::linkStock(cn, place.ctx, v, 2, id, doc);
    // Read after the posting, when sf1Id tells whether the document has a stock voucher now.
    int outcome = v.sf1Id > 0 ? kReprocessStock : 0;
    // Decided by the document's kind, not by accountsKinds(). With a standard sale ticked too,
    // reset leaves the payment vouchers alone, yet this still writes over them. A refused payment
    // is no error: the stock posted above is kept and the bill is reported as not posted.
    if (docId == kCounterBill || docId == kPharmaSale)
        outcome |= reprocessPaymentVoucher(place, r, doc) ? kReprocessPaid : kReprocessNotPosted;
    return outcome;
}

} // namespace

// Indexed by the option's value, so the texts must keep the order of the enum, as must the names
// in boxName.
QString caption(Option o)
{
    static const char* const captions[kOptions] = {"Counter Billing (POS)", "Sales invoice Pharma",
                                                   "Sales invoice Standard", "Purchase Return Standard",
                                                   "Delivery Challan Standard"};
    return QString::fromLatin1(captions[int(o)]);
}

QString boxName(Option o)
{
    static const char* const names[kOptions] = {"chkCounter", "chkSalPhrm", "chkSalStd", "chkPurRet",
                                                "chkDCStd"};
    return QString::fromLatin1(names[int(o)]);
}

bool Choice::any() const
{
    for (const bool t : ticked) {
        if (t)
            return true;
    }
    return false;
}

// Counter and Pharma ticked give {135, 93}; adding SalesStd or PurchaseReturnStd gives an empty
// list, and reset then touches no accounts voucher. The challan tick has no effect on the answer.
QList<int> Choice::accountsKinds() const
{
    if (ticked[int(Option::SalesStd)] || ticked[int(Option::PurchaseReturnStd)])
        return {};
    QList<int> kinds;
    if (ticked[int(Option::Counter)])
        kinds << kCounterBill;
    if (ticked[int(Option::Pharma)])
        kinds << kPharmaSale;
    return kinds;
}

// Counter and SalesStd ticked give {135, 7}. The list is empty only when nothing is ticked, which
// refusal() turns away before a run.
QList<int> Choice::stockKinds() const
{
    QList<int> kinds;
    if (ticked[int(Option::Counter)])
        kinds << kCounterBill;
    if (ticked[int(Option::Pharma)])
        kinds << kPharmaSale;
    if (ticked[int(Option::SalesStd)])
        kinds << 7;
    if (ticked[int(Option::PurchaseReturnStd)])
        kinds << 12;
    if (ticked[int(Option::Challans)])
        kinds << kChallans;
    return kinds;
}

QString resetWarning()
{
    return QStringLiteral(
        "This will reset the data. After this, stock and accounts reports will not be available.\n"
        "After reset you must reprocess data in order to get all stock and accounts reports "
        "properly.\n\nAre you sure you want to reset data?");
}

QString startQuestion()
{
    return QStringLiteral(
        "This will start reprocessing of transactions as you selected. This may take some time "
        "depending on the volume of data. You shold take back up before proceding.\n\nAre you "
        "sure you want to start process?");
}

// The missing tick is reported before the dates are looked at. resetRun only picks the wording,
// and a period of one day, with both dates equal, is accepted.
QString refusal(const Choice& c, bool resetRun)
{
    if (!c.any())
        return resetRun ? QString(kNoOption) : QString(kNoType);
    if (c.to < c.from)
        return QString(kDateOrder);
    return {};
}

ResetResult reset(const Recalc::Place& place, const Choice& c)
{
    ResetResult result;
    const QSqlDatabase& y = place.cn.cnYear;
    const db::Params params = reprocessParams(place, c);
    db::Transaction tx(y);
    // An empty list means the accounts vouchers stay, so the whole File1 part is skipped.
    const QList<int> accounts = c.accountsKinds();
    if (!accounts.isEmpty()) {
        const QString where = reprocessWhere(accounts, QStringLiteral("File1"), true);
        reprocessUnlink(y, DocumentWriter::AccountsEngine, QStringLiteral("File1"), where, params);
        // The lines go before their headers, because they are found through the File1 rows that
        // the next statement deletes.
        db::exec(y,
                 QStringLiteral("DELETE FROM File2 WHERE File1Id IN (SELECT File1Id FROM File1 WHERE %1)")
                     .arg(where),
                 params);
        QSqlQuery q = db::exec(y, QStringLiteral("DELETE FROM File1 WHERE %1").arg(where), params);
        // Counts the voucher headers removed, not their lines; the stock count below does the
        // same.
        result.accountsVouchers = q.numRowsAffected();
    }
    // Stock vouchers are removed for every ticked kind, with the kind compared as a number here.
    // The order is again links, lines, headers.
    const QString where = reprocessWhere(c.stockKinds(), QStringLiteral("SF1"));
    reprocessUnlink(y, DocumentWriter::StockEngine, QStringLiteral("SF1"), where, params);
    db::exec(y, QStringLiteral("DELETE FROM SF2 WHERE SF1Id IN (SELECT SF1Id FROM SF1 WHERE %1)").arg(where),
             params);
    QSqlQuery q = db::exec(y, QStringLiteral("DELETE FROM SF1 WHERE %1").arg(where), params);
    result.stockVouchers = q.numRowsAffected();
    tx.commit();
    return result;
}

double counterNet(const QSqlDatabase& cnYear, qint64 spId)
{
    return BillFigures::recordedNet(cnYear, spId);
}

ProcessResult process(const Recalc::Place& place, const Choice& c, WorkProgress* progress)
{
    const Entry::Connections& cn = place.cn;
    // The ids are read in full before the first document is posted. Documents without a line in
    // SPDet are left out, so their vouchers and links are not touched by the process.
    const QList<qint64> ids = DocumentWalk::keys(
        cn.cnYear,
        QStringLiteral(
            "SELECT SPId FROM SP WHERE %1 AND EXISTS (SELECT 1 FROM SPDet WHERE SPDet.SpId = SP.SPId) "
            "ORDER BY SPId")
            .arg(reprocessWhere(c.stockKinds(), QStringLiteral("SP"))),
        reprocessParams(place, c));
    const DocumentWalk::Result walked =
        DocumentWalk::walk(cn.cnYear, ids, false, progress,
                           [&place](qint64 id, QString& name) { return reprocessOne(place, id, name); });
    ProcessResult result;
    // The number of documents picked for the walk, which includes those that then failed.
    result.documents = int(ids.size());
    for (const int outcome : walked.outcomes) {
        result.stockVouchers += outcome & kReprocessStock ? 1 : 0;
        result.paymentVouchers += outcome & kReprocessPaid ? 1 : 0;
    }
    // Outcomes and names share an index, so this loop needs the position to name a bill whose
    // payment was refused.
    for (int i = 0; i < walked.outcomes.size(); ++i) {
        if (walked.outcomes[i] & kReprocessNotPosted)
            result.notPosted << walked.names[i];
    }
    // Failures come from errors during the walk and are listed apart from the refused payments,
    // whose stock was still written.
    for (const DocumentWalk::Failure& f : walked.failures)
        result.failed << f.text();
    return result;
}

} // namespace Reprocess
