/*
 * Reposts stored sales and purchase documents of one kind so that their four charges stand on
 * accounts of their own. repostKind gathers the document ids and walks them through splitOne,
 * which finds the document's accounts voucher and reads its charges with splitRead. A sales return
 * then goes to splitReturnJournals, and other kinds go to splitVoucher, which rebuilds the voucher
 * from what splitStored kept. The index into kCharges ties a charge's column, amount, account and
 * line kind together through all of these steps.
 */
#include "SplitRepost.h"

#include "AccountsPosting.h"
#include "DocumentWalk.h"
#include "DocumentWriter.h"
#include "LineCalc.h"
#include "PostingDefinitions.h"
#include "ReturnJournals.h"
#include "VoucherWriter.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace SplitRepost {

namespace {

constexpr int kSalesReturn = 11;
constexpr int kPurchaseBill = 8;

using Documents::LineCalc::money;

// One charge: its column, the definition's ValType, its line kind, and whether a sale debits it.
struct SplitCharge
{
    // The SP column holding the charge's amount.
    const char* column;
    int valType;
    int code; // the line kind, and a return's journal voucher's LinkId
    // Says the side for a sale; for a purchase bill splitVoucher turns it round.
    bool debitOnSale;
};
// The position here is also the index into the amount and account arrays of SplitDocument and
// Entry::ReturnJournals, so reordering or inserting a row shifts which charge lands in which slot.
// The fixed loops to 4 must grow with the table.
constexpr SplitCharge kCharges[] = {{"DiscVal", 1, 6, true},
                                    {"STaxVal", 2, 7, false},
                                    {"AddOthVal", 5, 8, false},
                                    {"LessOthVal", 6, 9, true}};

QString splitEffect(bool debit)
{
    return debit ? VoucherWriter::kDebit : VoucherWriter::kCredit;
}

struct SplitDocument
{
    qint64 id = 0;
    int docId = 0;
    QString prefix;
    qint64 docNo = 0;
    QDate date;
    Entry::Account main; // Act2Id
    double amount[4] = {};
    Entry::Account account[4]; // 0 where the definition has none or the amount is not above 0
};

// Amounts are read for all four charges, but accounts are looked up just for those above 0. An
// account left at 0 is how the later steps learn that a charge has nowhere to go.
SplitDocument splitRead(const Recalc::Place& place, const QSqlRecord& r)
{
    const Entry::Connections& cn = place.cn;
    SplitDocument d;
    d.id = r.value(QStringLiteral("SPId")).toLongLong();
    d.docId = r.value(QStringLiteral("DocId")).toInt();
    d.prefix = r.value(QStringLiteral("DocPref")).toString();
    d.docNo = r.value(QStringLiteral("DocNo")).toLongLong();
    d.date = r.value(QStringLiteral("DocDate")).toDate();
    const qint64 main = r.value(QStringLiteral("Act2Id")).toLongLong();
    d.main = {main, Entry::accountGroup(cn.cnMaster, main)};
    const QString taxKind = r.value(QStringLiteral("STaxType")).toString().trimmed();
    qint64 def = 0;
    for (int i = 0; i < 4; ++i) {
        d.amount[i] = money(r.value(QLatin1String(kCharges[i].column)).toDouble());
        if (d.amount[i] <= 0)
            continue;
        // Looked up at the first charge with an amount, so a document without charges costs no
        // search; an id that was found serves the charges after it.
        if (def == 0)
            def = PostingDefs::DefinitionInForce(cn.cnSet, place.ctx.companyId, place.ctx.yearId, d.docId,
                                                 d.date);
        const qint64 id = PostingDefs::DefinitionAccount(cn.cnSet, def, kCharges[i].valType, taxKind);
        if (id > 0)
            d.account[i] = {id, Entry::accountGroup(cn.cnMaster, id)};
    }
    return d;
}

// The voucher as stored, its lines of the kinds the split leaves alone kept as they are.
VoucherWriter::AccountsVoucher splitStored(const QSqlDatabase& cnYear, qint64 file1Id)
{
    VoucherWriter::AccountsVoucher v;
    QSqlQuery h = db::exec(cnYear, QStringLiteral("SELECT * FROM File1 WHERE File1Id = ?"), {file1Id});
    h.next();
    const QSqlRecord r = h.record();
    v.docPref = r.value(QStringLiteral("DocPref")).toString();
    v.docNo = r.value(QStringLiteral("DocNo")).toLongLong();
    v.companyId = r.value(QStringLiteral("NewId")).toInt();
    v.yearId = r.value(QStringLiteral("OldId")).toInt();
    v.sttsId = r.value(QStringLiteral("SttsId")).toString();
    v.sManId = r.value(QStringLiteral("SManId")).toLongLong();
    v.date = r.value(QStringLiteral("DocDate")).toDate();
    v.docTime = r.value(QStringLiteral("DocTime")).toString();
    v.docId = r.value(QStringLiteral("DocId")).toInt();
    v.grpId = r.value(QStringLiteral("GrpId")).toLongLong();
    v.actId = r.value(QStringLiteral("ActId")).toLongLong();
    v.effect = r.value(QStringLiteral("ActEffect")).toString();
    v.amount = r.value(QStringLiteral("DocAmt")).toDouble();
    v.docRmk = r.value(QStringLiteral("DocRmk")).toString();
    v.chqNo = r.value(QStringLiteral("ChqNo")).toString();
    v.chqDate = r.value(QStringLiteral("ChqDate")).toDate();
    v.drawnBank = r.value(QStringLiteral("DrawnBank")).toLongLong();
    v.linkId = r.value(QStringLiteral("LinkId")).toLongLong();
    QSqlQuery l = db::exec(
        cnYear,
        QStringLiteral(
            "SELECT ChqNo, ActId, GrpId, ActEffect, Amt FROM File2 WHERE File1Id = ? ORDER BY File2Id"),
        {file1Id});
    while (l.next()) {
        // Drops the main line, which has no kind, and earlier charge lines, as splitVoucher adds
        // both afresh; without this a second run would double them. The kind is compared whole, up
        // to two characters, so "6" is dropped while "61" stays.
        const QString kind = l.value(0).toString().trimmed().left(2);
        if (kind.isEmpty() || kind == QLatin1String("6") || kind == QLatin1String("7") ||
            kind == QLatin1String("8") || kind == QLatin1String("9"))
            continue;
        VoucherWriter::PostingLine p;
        p.kind = l.value(0).toString();
        p.actId = l.value(1).toLongLong();
        p.grpId = l.value(2).toLongLong();
        p.effect = l.value(3).toString();
        p.amount = l.value(4).toDouble();
        v.lines << p;
    }
    return v;
}

// The document's own voucher: the charges on their accounts, the main line what balances it.
void splitVoucher(const Recalc::Place& place, const SplitDocument& d, qint64 file1Id)
{
    VoucherWriter::AccountsVoucher v = splitStored(place.cn.cnYear, file1Id);
    // Every kind but the purchase bill counts as a sale here, so a purchase return (12) also has
    // its main line on the credit side.
    const bool sale = d.docId != kPurchaseBill;
    const QString mainEffect = splitEffect(!sale);
    for (int i = 0; i < 4; ++i) {
        if (d.amount[i] <= 0 || d.account[i].id <= 0)
            continue;
        VoucherWriter::PostingLine p;
        p.kind = QString::number(kCharges[i].code);
        p.actId = d.account[i].id;
        p.grpId = d.account[i].grpId;
        // Debit when both flags agree: a discount (true) is debited on a sale (true) and credited
        // on a purchase bill (false), and tax goes the other way about.
        p.effect = splitEffect(kCharges[i].debitOnSale == sale);
        p.amount = d.amount[i];
        v.lines << p;
    }
    // Debits less credits of the party and the other lines: what the main line takes on its side.
    double balance = v.effect == VoucherWriter::kDebit ? v.amount : -v.amount;
    // For a sale with the party debited 1100, a discount of 50 debited and tax of 150 credited,
    // the balance is 1100 + 50 - 150 = 1000, and the main line is credited 1000. A purchase bill
    // with the same figures reaches -1000, which is negated to a debit of 1000.
    for (const VoucherWriter::PostingLine& p : v.lines)
        balance += p.effect == VoucherWriter::kDebit ? p.amount : -p.amount;
    VoucherWriter::PostingLine main;
    main.actId = d.main.id;
    main.grpId = d.main.grpId;
    main.effect = mainEffect;
    main.amount = money(mainEffect == VoucherWriter::kCredit ? balance : -balance);
    // Put first, ahead of the kept lines and the charges, and without a kind, by which splitStored
    // recognises and drops it on the next run.
    v.lines.prepend(main);
    VoucherWriter::writeAccountsVoucher(place.cn.cnYear, file1Id, v, place.ctx.today);
}

// A sales return's journal voucher of each charge: written or renewed where the charge has an
// amount and an account, removed with its link where it has not, as the return's save writes them.
void splitReturnJournals(const Recalc::Place& place, const SplitDocument& d)
{
    Entry::ReturnJournals j;
    j.id = d.id;
    j.identity.prefix = d.prefix;
    j.identity.docNo = d.docNo;
    j.identity.date = d.date;
    j.sales = d.main;
    // All four slots are passed, also those with no amount or account, since an empty slot is what
    // tells the writer to remove that charge's journal voucher.
    for (int i = 0; i < 4; ++i) {
        j.amounts[i] = d.amount[i];
        j.accounts[i] = d.account[i];
    }
    Entry::writeReturnJournals(place.cn.cnYear, place.ctx, j);
}

constexpr int kSplitReposted = 1;
constexpr int kSplitSkipped = 2;

// One document reposted; skipped when it has no accounts voucher.
int splitOne(const Recalc::Place& place, int kind, qint64 id, QString& name)
{
    const Entry::Connections& cn = place.cn;
    QSqlQuery h = db::exec(cn.cnYear, QStringLiteral("SELECT * FROM SP WHERE SPId = ?"), {id});
    if (!h.next())
        return 0;
    // Set before the steps that can fail, so the caller's variable already holds the document's
    // name if one of them throws.
    name = DocumentWalk::name(h.record());
    const SplitDocument d = splitRead(place, h.record());
    const qint64 link = DocumentWriter::findLink(cn.cnYear, 2, d.id, DocumentWriter::AccountsEngine);
    const qint64 file1Id = DocumentWriter::linkedVoucher(cn.cnYear, link);
    // The link may be absent or point to a voucher that no longer exists; both skip the document.
    // Sales returns must pass this test too, although their own voucher is not rewritten.
    if (file1Id <= 0 ||
        !db::exists(cn.cnYear, QStringLiteral("SELECT 1 FROM File1 WHERE File1Id = ?"), {file1Id}))
        return kSplitSkipped;
    if (kind == kSalesReturn)
        splitReturnJournals(place, d);
    else
        splitVoucher(place, d, file1Id);
    return kSplitReposted;
}
} // namespace

QString label(int kind)
{
    switch (kind) {
    case 7:
        return QStringLiteral("Processing sales invoices...");
    case 8:
        return QStringLiteral("Processing purchase bills...");
    default:
        return QStringLiteral("Processing ...");
    }
}

// Any kind other than 7, 8 and 11 is named as purchase returns, so a new kind needs its own case.
QString kindName(int kind)
{
    switch (kind) {
    case 7:
        return QStringLiteral("Sales invoices");
    case 8:
        return QStringLiteral("Purchase bills");
    case kSalesReturn:
        return QStringLiteral("Sales returns");
    default:
        return QStringLiteral("Purchase returns");
    }
}

KindResult repostKind(const Recalc::Place& place, int kind, WorkProgress* progress)
{
    // The ids are collected in full before the first document is rewritten, so the walk does not
    // depend on an open query over SP.
    const QList<qint64> ids = DocumentWalk::keys(
        place.cn.cnYear,
        QStringLiteral("SELECT SPId FROM SP WHERE NewId = ? AND OldId = ? AND DocId = ? ORDER BY SPId"),
        {place.ctx.companyId, place.ctx.yearId, kind});
    const DocumentWalk::Result walked =
        DocumentWalk::walk(place.cn.cnYear, ids, false, progress, [&place, kind](qint64 id, QString& name) {
            return splitOne(place, kind, id, name);
        });
    KindResult result;
    result.documents = int(ids.size());
    result.reposted = walked.count(kSplitReposted);
    result.skipped = walked.namesOf(kSplitSkipped);
    for (const DocumentWalk::Failure& f : walked.failures)
        result.failed << f.text();
    return result;
}

} // namespace SplitRepost
