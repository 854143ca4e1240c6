/*
 * Checks what was entered in a return, packs it into the value the bill keeps, and reads the few
 * stored figures this needs. check runs no query of its own: its two lookups arrive as callbacks,
 * and batchBalance and challanParty read the answers such callbacks give. hold relies on check
 * having passed and repeats none of its tests. postedNet and difference deal only with net
 * amounts, the saved one and the one left after the return.
 */
#include "SalesReturnHold.h"

#include "BatchPickStore.h"
#include "DocumentNumbers.h"
#include "FooterCalc.h"
#include "Globals.h"
#include "LineCalc.h"
#include "SalesGrid.h"
#include "SalesReturnKind.h"
#include "SalesSaveRun.h"
#include "db/Query.h"

#include <QSet>

namespace SalesReturnHold {

// The first failing test ends the check, so the order of the tests decides which message is shown.
// A callback left empty skips its comparison without a refusal.
Documents::Refusal check(const Entered& entered, const BatchBalance& batchBalance,
                         const ChallanParty& challanParty)
{
    const QString validation = QStringLiteral("Validation message");
    if (entered.partyId <= 0)
        return Documents::Refusal::info(QString(kNoParty), validation, QStringLiteral("TxtParty"));
    if (entered.docNo <= 0)
        return Documents::Refusal::info(QString(kNoNumber), validation, QStringLiteral("txtDocNo"));
    if (entered.salesAccountShown && entered.salesAccountId <= 0)
        return Documents::Refusal::info(QString(kNoSalesAccount), QStringLiteral("Message"),
                                        QStringLiteral("txtActCode"));
    if (entered.challanId > 0 && challanParty && entered.payment != Entered::Payment::Neither) {
        // A cash return expects account 1, a credit return its own party: with party 7, a challan
        // made out to 7 passes and one made out to 9 is refused. A challan that is not found gives
        // 0, which matches neither, since partyId is above 0 by now.
        const qint64 expected = entered.payment == Entered::Payment::Cash ? 1 : entered.partyId;
        if (challanParty(entered.challanId) != expected)
            return Documents::Refusal::info(QString(kChallanParty), QStringLiteral("Validation Message"),
                                            QStringLiteral("CmbParty"));
    }
    const QString grid = QStringLiteral("Fg");
    QSet<qint64> batches;
    // Both batch tests run row by row in one pass, so a short batch on the first row is reported
    // before a repeated batch further down.
    for (const QStringList& l : entered.lines) {
        const qint64 batch = qint64(SalesSave::cell(l, SalesGrid::kBatchId));
        if (batch <= 0)
            continue;
        // Serials count from 1 and grid rows from 0: serial 3 puts the cursor on row 2.
        const int row = int(SalesSave::cell(l, SalesGrid::kSerial)) - 1;
        if (batches.contains(batch))
            return Documents::Refusal::info(QString(kSameBatch), QStringLiteral("Validation Message"), grid,
                                            row, SalesGrid::kBatch);
        batches.insert(batch);
        if (!entered.batchWise || !batchBalance)
            continue;
        const double taken = SalesSave::cell(l, SalesGrid::kQty) + SalesSave::cell(l, SalesGrid::kFreeQty);
        // Free goods count too: 8 and 2 free against a balance of 10 pass, because only a smaller
        // balance refuses.
        if (Documents::LineCalc::money(batchBalance(batch)) < Documents::LineCalc::money(taken)) {
            Documents::Refusal r = Documents::Refusal::with(
                Documents::Refusal::Icon::Critical, QString(kBatchShort), QStringLiteral("Message"), grid);
            r.row = row;
            r.column = SalesGrid::kQty;
            return r;
        }
    }
    // Equal dates pass, and an unset date skips the test.
    if (entered.dueDate.isValid() && entered.date.isValid() && entered.dueDate < entered.date)
        return Documents::Refusal::info(QString(kDueDate), validation, QStringLiteral("DTPDueDate"));
    return Documents::Refusal::none();
}

double batchBalance(const QSqlDatabase& cnYear, qint64 batchId, const QDate& date, qint64 postedId)
{
    // Company, year and location come from the program's globals, so the answer depends on the
    // books open at the time of the call.
    const Globals& s = g();
    BatchPickStore::Place place;
    place.companyId = s.intCompId;
    place.yearId = s.intYearId;
    place.godown = 1;
    place.location = s.intLocId;
    place.yearTo = s.dtYearTo;
    double own = 0;
    if (postedId > 0)
        own = db::scalar(cnYear,
                         QStringLiteral("select sum(PrdQty) from PrdEntDet where NewId = ? and OldId = ? and "
                                        "PrdEntId = ? and SpId = ?"),
                         {s.intCompId, s.intYearId, batchId, postedId})
                  .toDouble();
    return BatchPickStore::balance(cnYear, batchId, date, place) + own;
}

qint64 challanParty(const QSqlDatabase& cnYear, qint64 challanId)
{
    return db::scalar(cnYear, QStringLiteral("select Act1Id from SP where SPId = ?"), {challanId})
        .toLongLong();
}

Hold hold(const BillSide& bill, const Entered& entered)
{
    Hold h;
    SalesSave::AttachedReturn& r = h.value;
    r.header.prefix = entered.prefix.trimmed();
    r.header.docNo = entered.docNo;
    // No date of its own: the bill's save dates the return as the bill, whenever that is saved.
    r.header.cash = bill.cash;
    r.header.partyId = bill.party.id;
    r.header.partyName = bill.party.name;
    // The return window shows no sales account: the bill's, else the default sales account.
    r.header.salesAccountId = bill.salesAccountId > 0 ? bill.salesAccountId : 2;
    r.header.salesmanId = bill.salesman.id;
    r.header.narration = entered.narration;
    // The goods of a challan's lines went out by the challan: the return moves no stock either.
    r.header.noStockUpdate = bill.noStockUpdate || entered.challanId > 0;
    r.header.challanId = entered.challanId;
    r.header.dcNo = entered.dcNo;
    r.header.poNo = entered.poNo;
    r.lines = entered.lines;
    r.footer = SalesSaveRun::footerFrom(entered.footer, false);
    // removesSaved keeps its default of false, so net() gives the footer's net.
    h.replacesId = bill.postedReturnId;
    return h;
}

qint64 proposedNumber(const QSqlDatabase& cnYear, int companyId, int yearId)
{
    // Default settings will do here: they shape only the item columns, while the series is set by
    // the return's kind.
    return Entry::nextNumber(cnYear, SalesReturn::documentKind(Sales::InvoiceSettings()), companyId, yearId,
                             QString());
}

double postedNet(const QSqlDatabase& cnYear, qint64 billId)
{
    // Follows the bill's LinkId to the return, then the return's link row to its voucher. The test
    // on DocId keeps a LinkId that points to another kind of document from being read as a return.
    return db::scalar(
               cnYear,
               QStringLiteral("select F.DocAmt from SP B join SP R on R.SPId = B.LinkId and R.DocId = ? "
                              "join MdlsDefM M on M.MdlFrTrnId = R.SPId and M.MdlId = 2 and M.EngnId = 1 "
                              "join File1 F on F.File1Id = M.EngnFrTrnId where B.SPId = ?"),
               {Sales::kSalesReturn, billId})
        .toDouble();
}

Difference difference(double billNet, double returnNet)
{
    Difference d;
    // The caption is chosen from the rounded value, so it agrees with the figure beside it: 1000
    // less 250.50 gives 749.50, and 1000 less 1200 gives -200.
    d.value = Documents::LineCalc::money(billNet - returnNet);
    d.caption = Documents::FooterCalc::differenceCaption(d.value);
    return d;
}

} // namespace SalesReturnHold
