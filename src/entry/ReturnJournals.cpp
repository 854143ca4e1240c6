/*
 * Works out which accounts a return's charges belong to, then keeps one journal voucher for each
 * charge in step with them. The two steps share the ReturnJournals record: the first fills its
 * amounts and accounts, and the return's id, identity and sales account must be set before the
 * second. Saving the same return again finds its earlier vouchers through their links, so they are
 * rewritten or removed and not doubled.
 */
#include "ReturnJournals.h"

#include "DocumentWriter.h"
#include "VoucherWriter.h"
#include "db/Query.h"

#include <QLocale>
#include <QSqlQuery>

namespace Entry {

namespace {

constexpr int kReturnJournalKind = 69;

// Each kind's code (File1.LinkId) and whether a bill debits its account: a return takes the
// other side.
struct ReturnJournalCharge
{
    int code;
    bool debitOnSale;
};
// In the order of ReturnJournals::amounts and accounts, which the same index reads; the three must
// be reordered together.
constexpr ReturnJournalCharge kReturnJournalCharges[4] = {{6, true}, {7, false}, {8, false}, {9, true}};

} // namespace

ReturnJournals returnJournalAccounts(const Connections& cn, const Context& ctx, int definitionKind,
                                     const QDate& date, const QString& taxKind, const Charges& charges)
{
    ReturnJournals j;
    j.amounts[0] = charges.discount();
    j.amounts[1] = charges.tax();
    j.amounts[2] = charges.addOther;
    j.amounts[3] = charges.lessOther;
    // The amounts go in as plain footer charges, so the accounts are looked up for the very
    // figures the vouchers will carry.
    Charges c;
    c.footerDiscount = j.amounts[0];
    c.footerTax = j.amounts[1];
    c.addOther = j.amounts[2];
    c.lessOther = j.amounts[3];
    const Accounts a =
        findAccounts(cn.cnSet, cn.cnMaster, ctx.companyId, ctx.yearId, definitionKind, date, taxKind, c);
    j.accounts[0] = a.discount;
    j.accounts[1] = a.tax;
    j.accounts[2] = a.addOther;
    j.accounts[3] = a.lessOther;
    return j;
}

void writeReturnJournals(const QSqlDatabase& cnYear, const Context& ctx, const ReturnJournals& d)
{
    const QString kind = QString::number(kReturnJournalKind);
    // One charge is finished before the next begins, so the next number counts the voucher just
    // written: with 12 the highest, a new discount voucher takes 13 and a new tax voucher 14.
    for (int i = 0; i < 4; ++i) {
        const ReturnJournalCharge& c = kReturnJournalCharges[i];
        qint64 jvId = 0;
        qint64 linkId = 0;
        qint64 docNo = 0;
        {
            // The block ends the query before the writes below use the same connection. With no
            // row found the three values stay 0, which stands for a new voucher.
            QSqlQuery q =
                db::exec(cnYear,
                         QStringLiteral("select f.File1Id, m.MdlDefMId, f.DocNo from MdlsDefM m join File1 f "
                                        "on f.File1Id = m.EngnFrTrnId where m.MdlId = 2 and m.EngnId = 1 and "
                                        "m.MdlFrTrnId = ? and f.DocId = ? and f.LinkId = ? order by "
                                        "m.MdlDefMId limit 1"),
                         {d.id, kind, c.code});
            if (q.next()) {
                jvId = q.value(0).toLongLong();
                linkId = q.value(1).toLongLong();
                docNo = q.value(2).toLongLong();
            }
        }
        if (d.amounts[i] <= 0 || d.accounts[i].id <= 0) {
            if (jvId > 0)
                VoucherWriter::removeAccountsVoucher(cnYear, jvId);
            if (linkId > 0)
                DocumentWriter::removeLink(cnYear, linkId);
            continue;
        }
        // A kept voucher keeps its number; a new one takes the next of the year's journal vouchers
        // without a prefix.
        if (docNo == 0)
            docNo = db::scalar(cnYear,
                               QStringLiteral("select coalesce(max(DocNo), 0) + 1 from File1 where NewId = ? "
                                              "and OldId = ? and DocId = ? and coalesce(DocPref, '') = ''"),
                               {ctx.companyId, ctx.yearId, kind})
                        .toLongLong();
        // A discount of 50 credits the discount account and debits sales by 50; a tax of 50 debits
        // the tax account and credits sales.
        const QString chargeSide = c.debitOnSale ? VoucherWriter::kCredit : VoucherWriter::kDebit;
        const QString salesSide = c.debitOnSale ? VoucherWriter::kDebit : VoucherWriter::kCredit;
        VoucherWriter::AccountsVoucher v;
        v.docNo = docNo;
        v.companyId = ctx.companyId;
        v.yearId = ctx.yearId;
        v.sttsId = ctx.sttsId;
        v.date = d.identity.date;
        v.docId = kReturnJournalKind;
        v.actId = d.accounts[i].id;
        v.grpId = d.accounts[i].grpId;
        v.effect = chargeSide;
        v.amount = d.amounts[i];
        // The three texts go in by one arg call, so a per cent sign in the prefix is not taken for
        // a placeholder. The C locale keeps the month's name English on every machine.
        v.docRmk = QStringLiteral("JV Passed from Sales Return No %1%2 dated on %3")
                       .arg(d.identity.prefix.trimmed(), QString::number(d.identity.docNo),
                            QLocale::c().toString(d.identity.date, QStringLiteral("dd-MMM-yyyy")));
        // The charge's code, which the lookup above filters on; the local linkId is the link row's
        // id instead.
        v.linkId = c.code;
        VoucherWriter::PostingLine p;
        p.actId = d.sales.id;
        p.grpId = d.sales.grpId;
        p.effect = salesSide;
        p.amount = d.amounts[i];
        v.lines << p;
        jvId = VoucherWriter::writeAccountsVoucher(cnYear, jvId, v, ctx.today);
        // Written after the voucher, since a new voucher's id is known only then.
        DocumentWriter::writeLink(
            cnYear, linkId, {2, d.identity.date, d.id, DocumentWriter::AccountsEngine, ctx.engnDat, jvId});
    }
}

} // namespace Entry
