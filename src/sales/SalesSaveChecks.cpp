/*
 * Decides whether a sales document may be saved and tells the window what to show when it may not.
 * normaliseDates has to run before check: it moves the date into the year, derives the due date
 * and fills in the hidden sales account, and check would refuse or misjudge a document without
 * these. check then stops at the first failure, with the credit limit last because it is the one
 * test that can end in a question. That test takes the party's balance from
 * balanceWithoutDocument, which removes what the saved document already posted.
 */
#include "SalesSaveChecks.h"

#include "DocumentWriter.h"
#include "LibActBal01.h"
#include "LibFun03.h"
#include "LookupSql.h"
#include "MdlExumRateTmp.h"
#include "ReferenceCheck.h"
#include "SalesGrid.h"
#include "SourceUse.h"
#include "db/Query.h"

namespace SalesSaveChecks {

namespace {

const QString kValidationTitle = QStringLiteral("Validation message");
const QString kValidationTitleCap = QStringLiteral("Validation Message");
// On a cash bill a challan's Act1Id is compared with this account instead of the party named.
constexpr qint64 kCashAccount = 1;
constexpr qint64 kFixedSalesAccount = 2;

// row counts grid lines from 1, so the callers pass the list index plus one; -1 means the refusal
// concerns no particular line.
Documents::Refusal checksRefuse(const QString& text, const QString& title, const QString& focus, int row = -1)
{
    return Documents::Refusal::info(text, title, focus, row);
}

// What the batch holds for this document on the date: opening and receipts up to the date, less
// issues up to the end of the year, plus what the edited document itself already takes.
double checksBatchBalance(const QSqlDatabase& cnYear, const SalesSave::Document& doc,
                          const SalesSave::Context& ctx, qint64 batch)
{
    using namespace MdlExumRateTmp;
    const QString cl = QStringLiteral("Cl");
    // Issues run to the end of the year so that a back-dated bill cannot take goods a later bill
    // has already used.
    double balance =
        GetBatchBalance(cnYear, Opening, ctx.companyId, ctx.yearId, batch, doc.header.date, 0, ctx.locId,
                        cl) +
        GetBatchBalance(cnYear, Receipts, ctx.companyId, ctx.yearId, batch, doc.header.date, 0, ctx.locId,
                        cl) -
        GetBatchBalance(cnYear, Issues, ctx.companyId, ctx.yearId, batch, ctx.yearTo, 0, ctx.locId, cl);
    // The issues above include what this document took when it was last saved, so that is added
    // back. With opening 10, receipts 5 and issues 12, of which 4 are this document's, the balance
    // is 10 + 5 - 12 + 4 = 7.
    if (doc.spId > 0) {
        balance +=
            db::scalar(cnYear,
                       QStringLiteral("select coalesce(sum(PrdQty), 0) from PrdEntDet where NewId = ? and "
                                      "OldId = ? and PrdEntId = ? and SpId = ?"),
                       {ctx.companyId, ctx.yearId, batch, doc.spId})
                .toDouble();
    }
    return balance;
}

// What the accounts voucher of the saved document spId did to the party's balance up to the date
// (debits less credits, header and lines); 0 when it has none or is dated later.
double checksPostedByDocument(const QSqlDatabase& cnYear, qint64 partyId, const QDate& date, qint64 spId)
{
    const qint64 link = DocumentWriter::findLink(cnYear, 2, spId, DocumentWriter::AccountsEngine);
    const qint64 file1Id = DocumentWriter::linkedVoucher(cnYear, link);
    if (file1Id <= 0)
        return 0;
    // Header and lines are summed in separate subselects, since a join would repeat the header's
    // amount for each line. An ActEffect other than 1 or 2 gives null, which sum skips, and
    // coalesce turns a sum over no rows into 0.
    QSqlQuery q = db::exec(
        cnYear,
        QStringLiteral(
            "select (select coalesce(sum(case ActEffect when '1' then DocAmt when '2' then -DocAmt end), 0) "
            "from File1 where File1Id = ? and ActId = ? and DocDate < ?), "
            "(select coalesce(sum(case File2.ActEffect when '1' then File2.Amt when '2' then -File2.Amt "
            "end), "
            "0) from File2 join File1 on File1.File1Id = File2.File1Id where File2.File1Id = ? and "
            "File2.ActId = ? and File1.DocDate < ?)"),
        {file1Id, partyId, LookupSql::dayAfter(date), file1Id, partyId, LookupSql::dayAfter(date)});
    q.next();
    return q.value(0).toDouble() + q.value(1).toDouble();
}

} // namespace

void normaliseDates(SalesSave::Document& doc, const QDate& yearFrom, const QDate& yearTo)
{
    SalesSave::Header& h = doc.header;
    // An invalid QDate compares lower than a valid one, so a missing date becomes the first day of
    // the year.
    if (h.date < yearFrom)
        h.date = yearFrom;
    else if (h.date > yearTo)
        h.date = yearTo;
    // Counted from the date as moved above, so the order matters: in a year ending 31 March, a
    // bill typed 5 April with 10 due days becomes 31 March, due 10 April. Blank or non-numeric
    // days count as 0; negative days give an earlier due date, which check refuses.
    h.dueDate = h.date.addDays(h.dueDays.trimmed().toInt());
    // An account field that is shown but empty keeps its 0, and check asks the user for it.
    if (h.salesAccountId <= 0 && !h.salesAccountShown)
        h.salesAccountId = kFixedSalesAccount;
}

double balanceWithoutDocument(const QSqlDatabase& cnYear, qint64 partyId, const QDate& date, qint64 spId,
                              const SalesSave::Context& ctx, bool returnGoing)
{
    double balance = LibActBal01::GetAccountBalance(partyId, date, QStringLiteral("CL"), cnYear,
                                                    ctx.companyId, ctx.yearId);
    if (spId <= 0)
        return balance;
    // A balance of 10,000 that includes this bill's 3,000 becomes 7,000. A return posted as a
    // credit of 500 counts as -500, so taking it out below raises the balance to 7,500.
    balance -= checksPostedByDocument(cnYear, partyId, date, spId);
    if (returnGoing) {
        // The return the bill names goes in the same save: its credit no longer lowers the balance.
        const qint64 returnId =
            db::scalar(cnYear, QStringLiteral("select LinkId from SP where SPId = ?"), {spId}).toLongLong();
        // LinkId counts as a return only if the row it names has the sales return's DocId; a 0 or
        // a link to another kind leaves the balance alone.
        if (returnId > 0 &&
            db::exists(cnYear, QStringLiteral("select 1 from SP where SPId = ? and DocId = ?"),
                       {returnId, Sales::kSalesReturn}))
            balance -= checksPostedByDocument(cnYear, partyId, date, returnId);
    }
    return balance;
}

// Expects a document that went through normaliseDates. Where nothing fails, the Result goes back
// with its refusal unset.
Result check(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const SalesSave::Document& doc,
             const SalesSave::Context& ctx)
{
    Result r;
    const SalesSave::Header& h = doc.header;
    if (h.partyId <= 0) {
        r.refusal = checksRefuse(QStringLiteral("Please select the party."), kValidationTitle,
                                 QStringLiteral("TxtParty"));
        return r;
    }
    if (h.docNo <= 0) {
        r.refusal = checksRefuse(QStringLiteral("Please enter the document number."), kValidationTitle,
                                 QStringLiteral("txtDocNo"));
        return r;
    }
    if (h.salesAccountId <= 0) {
        r.refusal = checksRefuse(QStringLiteral("please select Sales Account."), QStringLiteral("Message"),
                                 QStringLiteral("txtActCode"));
        return r;
    }
    if (h.challanId > 0) {
        // A challan another PC deleted has no party to compare: it is refused as gone, as the
        // save refuses it.
        if (SourceUse::firstGone(cnYear, {h.challanId}, SourceUse::challanKinds(), doc.spId) > 0) {
            r.refusal = ReferenceCheck::deleted(QStringLiteral("challan"), h.dcNo);
            return r;
        }
        const QList<int> kinds = SourceUse::challanKinds();
        // The values follow the order of the question marks: the challan's key first, then one for
        // each kind in the in-list.
        db::Params params{h.challanId};
        for (const int kind : kinds)
            params << kind;
        const QVariant challanParty =
            db::scalar(cnYear,
                       QStringLiteral("select Act1Id from SP where SPId = ? and DocId in (%1)")
                           .arg(db::marks(kinds.size())),
                       params);
        // A challan gone since the bill was saved naming it is kept as it was: no party to compare.
        if (challanParty.isValid() && challanParty.toLongLong() != (h.cash ? kCashAccount : h.partyId)) {
            r.refusal = checksRefuse(QStringLiteral("Party Name of DC and Sales Invoice is not matching."),
                                     kValidationTitleCap, QStringLiteral("CmbParty"));
            return r;
        }
    }
    if (doc.lines.isEmpty()) {
        r.refusal = checksRefuse(QStringLiteral("Please select at least one product."), kValidationTitle,
                                 QStringLiteral("Fg"));
        return r;
    }
    for (int i = 0; i < doc.lines.size(); ++i) {
        const qint64 batch = qint64(SalesSave::cell(doc.lines[i], SalesGrid::kBatchId));
        if (batch <= 0)
            continue;
        for (int j = 0; j < doc.lines.size(); ++j) {
            if (j != i && qint64(SalesSave::cell(doc.lines[j], SalesGrid::kBatchId)) == batch) {
                r.refusal = checksRefuse(QStringLiteral("Product with same Batch no already selected."),
                                         kValidationTitleCap, QStringLiteral("Fg"), i + 1);
                return r;
            }
        }
        // Comparing line by line is enough, because a batch standing on two lines was refused just
        // above. Free goods leave the batch too: 10 sold and 2 free against a balance of 11 is
        // refused.
        if (doc.settings.intExumRateOption == 1) {
            const double wanted = SalesSave::cell(doc.lines[i], SalesGrid::kQty) +
                                  SalesSave::cell(doc.lines[i], SalesGrid::kFreeQty);
            if (checksBatchBalance(cnYear, doc, ctx, batch) < wanted) {
                r.refusal =
                    Documents::Refusal{QStringLiteral("Product Quantity is more than balance quantity"),
                                       QStringLiteral("Message"), Documents::Refusal::Icon::Critical,
                                       QStringLiteral("Fg"), i + 1};
                return r;
            }
        }
    }
    // Other kinds, such as a lorry receipt, pass without a gross or net value; a return needs a
    // gross value but no net value.
    const bool billKind = doc.docId == Sales::kSalesInvoice || doc.docId == Sales::kExciseInvoice;
    // A return of nothing would post an accounts voucher without lines: refused as a bill is.
    if ((billKind || doc.docId == Sales::kSalesReturn) && doc.footer.gross <= 0) {
        r.refusal = checksRefuse(QStringLiteral("The gross value of voucher is zero."), kValidationTitle,
                                 QStringLiteral("Fg"));
        return r;
    }
    if (billKind && doc.footer.net <= 0) {
        r.refusal =
            checksRefuse(QStringLiteral("The net value is zero."), kValidationTitle, QStringLiteral("Fg"));
        return r;
    }
    if (h.dueDate < h.date) {
        r.refusal =
            checksRefuse(QStringLiteral("The due date should be greather than or equal to document date"),
                         kValidationTitle, QStringLiteral("DTPDueDate"));
        return r;
    }
    // A cash bill raises no customer's balance: the cash account takes it.
    if (!billKind || h.cash)
        return r;

    const double balance = balanceWithoutDocument(cnYear, h.partyId, h.date, doc.spId, ctx, doc.removeReturn);
    // A party without a row in ActLimit gets a limit of 0, so a bill passes only as far as a
    // credit balance covers it.
    const double limit =
        db::scalar(cnMaster, QStringLiteral("select ActLimitDr from ActLimit where ActId = ? and NewId = ?"),
                   {h.partyId, ctx.companyId})
            .toDouble();
    // The 0.005 absorbs rounding in the doubles: with a limit of 50,000 and a balance of 42,000, a
    // bill of 8,000.00 passes and one of 8,000.01 does not.
    if (doc.footer.net + balance <= limit + 0.005)
        return r;
    r.creditText =
        QStringLiteral("The credit limit of ") + h.partyName + QStringLiteral(" is ") +
        LibFun03::FormatDrCr(limit) + QStringLiteral(" and as on ") +
        QLocale(QLocale::English).toString(h.date, QStringLiteral("dd-MMM-yyyy")) +
        QStringLiteral(" the balance is ") + LibFun03::FormatDrCr(balance) +
        QStringLiteral("\r\rWith this bill the balance of this customer will exceed the credit limit.");
    // Rule 1 asks and rule 2 refuses with the same text. Under another value the text is filled in
    // but mayGoOn stays true.
    if (doc.settings.intCreditLimitRule == 1) {
        r.askCreditLimit = true;
        r.needsPassword = doc.settings.intCreditLimitPwd == 1;
    } else if (doc.settings.intCreditLimitRule == 2) {
        r.refusal = Documents::Refusal::info(r.creditText, QString(kCreditTitle));
    }
    return r;
}

} // namespace SalesSaveChecks
