/*
 * Turns a saved patti into one accounts voucher and keeps the link between the two. post() finds
 * the stored voucher by its link, resolves the deduction accounts, refuses if one is missing,
 * writes the voucher and then the link; remove() takes both away, starting from the same link. The
 * account lookup is split into helpers, which lets post() read the definition once and use the
 * result for both the check and the posting. An account id of 0 stands for no account.
 */
#include "PattiPosting.h"

#include "AccountsPosting.h"
#include "DocumentWriter.h"
#include "PostingDefinitions.h"

#include <stdexcept>
#include <utility>

namespace PattiPosting {

// Follows the enum order: Commission gives 8, Advance gives 15. Reordering the enum would shift
// these numbers and the line kinds.
int valType(PattiFigures::Deduction d)
{
    return 8 + int(d);
}

QString lineKind(PattiFigures::Deduction d)
{
    return QString::number(25 + int(d));
}

namespace {

// The definition in force on the date and the account it names for each deduction above 0.
using DefinitionAccounts = std::pair<qint64, std::array<qint64, PattiFigures::kDeductions>>;

// Ids start at 0 and stay so for a deduction of 0 or less, and for all of them when no definition
// is in force.
DefinitionAccounts pattiDefinitionAccounts(const Entry::Connections& cn, int companyId, int yearId,
                                           const QDate& date, const PattiFigures::Deductions& deductions)
{
    std::array<qint64, PattiFigures::kDeductions> ids{};
    const qint64 def = PostingDefs::DefinitionInForce(cn.cnSet, companyId, yearId, kPattiKind, date);
    if (def <= 0)
        return {def, ids};
    for (int i = 0; i < PattiFigures::kDeductions; ++i)
        if (deductions[i] > 0)
            ids[i] = PostingDefs::DefinitionAccount(cn.cnSet, def, valType(PattiFigures::Deduction(i)));
    return {def, ids};
}

// Adds each named account's group from the master; entries without an account keep id 0, which
// voucher() skips.
Accounts accountsOf(const Entry::Connections& cn, const DefinitionAccounts& named)
{
    Accounts accounts{};
    for (int i = 0; i < PattiFigures::kDeductions; ++i)
        if (named.second[i] > 0)
            accounts[i] = {named.second[i], Entry::accountGroup(cn.cnMaster, named.second[i])};
    return accounts;
}

QString missingOf(const Entry::Connections& cn, const DefinitionAccounts& named)
{
    return Entry::missingAccount(cn.cnSet, cn.cnMaster, named.first,
                                 QList<qint64>(named.second.cbegin(), named.second.cend()));
}

} // namespace

Accounts deductionAccounts(const Entry::Connections& cn, int companyId, int yearId, const QDate& date,
                           const PattiFigures::Deductions& deductions)
{
    return accountsOf(cn, pattiDefinitionAccounts(cn, companyId, yearId, date, deductions));
}

QString missingAccount(const Entry::Connections& cn, int companyId, int yearId, const QDate& date,
                       const PattiFigures::Deductions& deductions)
{
    return missingOf(cn, pattiDefinitionAccounts(cn, companyId, yearId, date, deductions));
}

// Net 1120, commission 30 and hamali 50, both with accounts, give a debit of 1120 + 30 + 50 = 1200
// against credits of the same sum. If hamali has no account, its line is left out and the debit is
// 1150, so both sides still agree.
VoucherWriter::AccountsVoucher voucher(const Entry::Context& ctx, const Patti& patti,
                                       const Accounts& accounts)
{
    VoucherWriter::AccountsVoucher v;
    v.docPref = patti.prefix.trimmed();
    v.docNo = patti.docNo;
    v.companyId = ctx.companyId;
    v.yearId = ctx.yearId;
    v.sttsId = ctx.sttsId;
    v.date = patti.date;
    v.docId = kPattiKind;
    v.grpId = patti.vendor.grpId;
    v.actId = patti.vendor.id;
    v.effect = VoucherWriter::kCredit;
    v.amount = patti.net;
    // The main line first, its amount the net and every deduction posted.
    VoucherWriter::PostingLine main;
    main.actId = kPattiAccount;
    main.grpId = kPattiGroup;
    main.effect = VoucherWriter::kDebit;
    main.amount = patti.net;
    QList<VoucherWriter::PostingLine> deductions;
    for (int i = 0; i < PattiFigures::kDeductions; ++i) {
        const double amount = patti.deductions[i];
        if (amount <= 0 || accounts[i].id <= 0)
            continue;
        main.amount += amount;
        VoucherWriter::PostingLine l;
        l.kind = lineKind(PattiFigures::Deduction(i));
        l.actId = accounts[i].id;
        l.grpId = accounts[i].grpId;
        l.effect = VoucherWriter::kCredit;
        l.amount = amount;
        deductions << l;
    }
    v.lines << main << deductions;
    return v;
}

Posted post(const Entry::Connections& cn, const Entry::Context& ctx, const Patti& patti)
{
    Posted p;
    p.linkId = DocumentWriter::findLink(cn.cnYear, kPattiModule, patti.id, DocumentWriter::AccountsEngine);
    // Without a link there is no stored voucher to write under, and 0 is passed on.
    const qint64 stored = p.linkId > 0 ? DocumentWriter::linkedVoucher(cn.cnYear, p.linkId) : 0;
    // The definition is read once: nothing is written for a patti whose definition names an account
    // that is gone.
    const DefinitionAccounts named =
        pattiDefinitionAccounts(cn, ctx.companyId, ctx.yearId, patti.date, patti.deductions);
    // This comes before the first write, so a refusal leaves voucher and link as they were.
    if (const QString missing = missingOf(cn, named); !missing.isEmpty())
        throw std::runtime_error(missing.toStdString());
    const Accounts accounts = accountsOf(cn, named);
    p.file1Id =
        VoucherWriter::writeAccountsVoucher(cn.cnYear, stored, voucher(ctx, patti, accounts), ctx.today);
    DocumentWriter::Link link;
    link.mdlId = kPattiModule;
    link.date = patti.date;
    link.documentId = patti.id;
    link.engine = DocumentWriter::AccountsEngine;
    link.engnDat = ctx.engnDat;
    link.voucherId = p.file1Id;
    // Written last because the link carries the id of the voucher just written; the link id found
    // earlier goes in, and the one returned is kept.
    p.linkId = DocumentWriter::writeLink(cn.cnYear, p.linkId, link);
    return p;
}

void remove(const QSqlDatabase& cnYear, qint64 pattiId)
{
    const qint64 linkId =
        DocumentWriter::findLink(cnYear, kPattiModule, pattiId, DocumentWriter::AccountsEngine);
    if (linkId <= 0)
        return;
    // The voucher is reached only through the link, so its id is read before the link is removed.
    const qint64 file1Id = DocumentWriter::linkedVoucher(cnYear, linkId);
    if (file1Id > 0)
        VoucherWriter::removeAccountsVoucher(cnYear, file1Id);
    DocumentWriter::removeLink(cnYear, linkId);
}

} // namespace PattiPosting
