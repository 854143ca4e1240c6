/*
 * Defines the challan as a variation of the payment voucher: kind() starts from that kind, changes
 * its settings and attaches hooks for the starting lines, the check, the PLA row and the print.
 * deposits() splits the voucher's lines into duty heads for both the check and the PLA row, so the
 * two work from the same figures. File1Id ties the PLA row to its voucher; writing, rewriting and
 * deleting all find the row by it.
 */
#include "Tr6Challan.h"

#include "EntryContext.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "ReportEngine.h"
#include "VoucherStore.h"
#include "db/Query.h"

namespace Tr6Challan {

namespace {

// The column name is put into the SQL text, since a name cannot be bound as a value, so pass only
// fixed names. An empty table gives 1, and the maximum is taken over the whole table, not per
// company or year.
qint64 tr6NextKey(const QSqlDatabase& cn, const QString& column)
{
    return db::scalar(cn, QStringLiteral("select coalesce(max(%1), 0) + 1 from PLA").arg(column))
        .toLongLong();
}

} // namespace

qint64 higherCessAccount(const QSqlDatabase& cnMaster)
{
    // If several accounts carry the reserve, the lowest ActId is used each time.
    return db::scalar(cnMaster,
                      QStringLiteral("select ActId from ActMst where ActReserve = ? order by ActId limit 1"),
                      {kHigherCessReserve})
        .toLongLong();
}

// Lines on the same account add up, and lines on other accounts are left out: 1000 on account 11,
// 20 on 12 and 50 on 24 give 1000 of excise and 20 of education cess, while the 50 of interest
// reaches no head.
ExciseDuty::Heads deposits(const QSqlDatabase& cnMaster, const Vouchers::Voucher& v)
{
    const qint64 higher = higherCessAccount(cnMaster);
    ExciseDuty::Heads h;
    for (const Vouchers::VoucherLine& line : v.lines) {
        if (line.actId == kPlaExciseAccount)
            h.excise += line.amount;
        else if (line.actId == kPlaCessAccount)
            h.educationCess += line.amount;
        else if (higher > 0 && line.actId == higher)
            h.higherCess += line.amount;
    }
    return h;
}

void writeDeposit(const QSqlDatabase& cnYear, int companyId, int yearId, int locId, const QDate& date,
                  const ExciseDuty::Heads& credits, qint64 file1Id)
{
    // Looking for the row first keeps its PLAId and serial number when a challan is saved again,
    // and keeps a second deposit from being added.
    QVariant plaId = db::scalar(
        cnYear, QStringLiteral("select PLAId from PLA where File1Id = ? order by PLAId limit 1"), {file1Id});
    if (plaId.isNull()) {
        plaId = tr6NextKey(cnYear, QStringLiteral("PLAId"));
        db::exec(cnYear,
                 QStringLiteral("insert into PLA (PLAId, NewId, OldId, LocId, CostId, PLASrNo, File1Id) "
                                "values (?, ?, ?, ?, 0, ?, ?)"),
                 {plaId, companyId, yearId, locId, tr6NextKey(cnYear, QStringLiteral("PLASrNo")), file1Id});
    }
    // Runs for a new row as well as an existing one: the insert above sets only keys and places,
    // and the date, type and amounts come from here.
    db::exec(cnYear,
             QStringLiteral("update PLA set PLADate = ?, DocType = ?, CrAmtEX = ?, CrAmtET = ?, CrAmtHE = ?, "
                            "DrAmtEX = 0, DrAmtET = 0, DrAmtHE = 0, File1Id = ? where PLAId = ?"),
             {date.toString(Qt::ISODate), QString(ExciseDuty::kDeposit), credits.excise,
              credits.educationCess, credits.higherCess, file1Id, plaId});
}

Vouchers::VoucherKind kind()
{
    Vouchers::VoucherKind k = Vouchers::payment();
    k.docId = kDocId;
    k.formName = QStringLiteral("FrmTR6Chl");
    k.caption = QStringLiteral("TR-6 Challan");
    k.headerCaption = QStringLiteral("Pay By Account :");
    k.askNew = QStringLiteral("Do you want to add new challan?");
    k.chequeCheck = false;
    k.defaultNarration = false;
    k.zeroLines = true;
    // The duty accounts are paid, not settled bill by bill; Enter on an amount goes on to the next
    // duty's line.
    k.billWise = false;
    k.wrapToNextRow = true;
    // The order of this list is the order of the starting lines. The third account is looked up
    // each time because it differs by company, unlike the three fixed ones.
    k.hooks.startLines = [](const QSqlDatabase& cnMaster) {
        return QList<qint64>{kPlaExciseAccount, kPlaCessAccount, higherCessAccount(cnMaster),
                             kInterestAccount};
    };
    // The amount column is captured by value because the hook is used after kind() has returned,
    // when the local k may no longer exist.
    k.hooks.check = [amountColumn = k.at.amount](const QSqlDatabase& cnMaster, const Vouchers::Voucher& v) {
        const ExciseDuty::Heads paid = deposits(cnMaster, v);
        // An amount on the higher cess or interest line alone does not pass; basic duty or
        // education cess must be above 0.
        if (paid.excise <= 0 && paid.educationCess <= 0)
            return Documents::Refusal::info(QStringLiteral("Enter amount for atleast one entry."),
                                            QStringLiteral("Validation Message"), QStringLiteral("Fg"), 0,
                                            amountColumn);
        return Documents::Refusal::none();
    };
    k.hooks.writeBeside = [](const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                             const Entry::Context& ctx, const Vouchers::Voucher& v, qint64 file1Id) {
        writeDeposit(cnYear, ctx.companyId, ctx.yearId, ctx.locId, v.date, deposits(cnMaster, v), file1Id);
    };
    k.hooks.removeBeside = [](const QSqlDatabase& cnYear, qint64 file1Id) {
        db::exec(cnYear, QStringLiteral("delete from PLA where File1Id = ?"), {file1Id});
    };
    k.hooks.print = [](qint64 file1Id, QWidget*) {
        // The hook receives only the voucher's key, so the amount is read back from the stored
        // voucher, which therefore has to be saved before printing.
        const double amount =
            db::scalar(g().cnYear, QStringLiteral("select DocAmt from File1 where File1Id = ?"), {file1Id})
                .toDouble();
        Printing::runReportReported(printRequest(file1Id, amount));
    };
    return k;
}

Printing::ReportRequest printRequest(qint64 file1Id, double amount)
{
    const Globals& s = g();
    Printing::ReportRequest rq;
    rq.setReportFileName(QStringLiteral("RptTR6Challan.rpt"));
    rq.setSelectionFormula(QStringLiteral("{File1.File1Id} = ?"), {file1Id});
    rq.setWindowState(2);
    rq.setFormula(1, QStringLiteral("CompName"), s.strCompName);
    rq.setFormula(2, QStringLiteral("CompAdd1"), s.strCompAdd1);
    rq.setFormula(3, QStringLiteral("CompAdd2"), s.strCompAdd2);
    rq.setFormula(4, QStringLiteral("CompCity"), s.strCompCity);
    rq.setFormula(5, QStringLiteral("CompState"), s.strCompState);
    rq.setFormula(6, QStringLiteral("valCommissioner"), s.strCompExComm);
    rq.setFormula(7, QStringLiteral("valDivision"), s.strCompExDiv);
    rq.setFormula(8, QStringLiteral("valRange"), s.strCompExRange);
    rq.setFormula(9, QStringLiteral("valECCNo"), s.strCompECCNo);
    // The words are made from the amount passed in, while the rest of the voucher is selected by
    // file1Id, so the caller must pass the amount of that same voucher.
    rq.setFormula(10, QStringLiteral("AmtInWords"), LibFun01::NumberInWords(amount));
    for (int slot = 0; slot < 4; ++slot)
        rq.setDataFile(slot, s.strYearDb);
    for (int slot = 4; slot < 8; ++slot)
        rq.setDataFile(slot, s.strMasterDb);
    return rq;
}

} // namespace Tr6Challan
