/*
 * Works out a ledger's opening and closing balance and fills the print request of the group wise
 * ledger. Balances are signed, debit positive and credit negative, until balanceText() turns the
 * sign into a side. preview() does not check the balances it is given against the run id, so the
 * caller must take both from the same ledger.
 */
#include "GroupLedger.h"

#include "CashBookScreen.h"
#include "Globals.h"
#include "LibFun01Report.h"

#include <cmath>

namespace GroupLedger {

// Relies on ledger order, the opening row first and the rest by date, since the last row seen sets
// the closing balance. An opening of 500 Cr gives -500; dated rows with balances -300 and 200 then
// close at 200. With an opening row alone, closing equals opening.
Balances balances(const LedgerBuild::Rows& rows)
{
    Balances b;
    for (const LedgerBuild::Row& r : rows) {
        if (r.isOpening()) {
            b.opening = r.drAmt - r.crAmt;
            // Rows that are neither opening nor dated are passed over and leave the closing
            // balance as it was.
            b.closing = b.opening;
        } else if (r.docDate.isValid()) {
            b.closing = r.balAmt;
        }
    }
    return b;
}

// The side replaces the minus sign: -300 is shown as 300 with " Cr". Zero counts as debit.
QString balanceText(double balance)
{
    return balance >= 0 ? CashBookScreen::plain(balance) + QStringLiteral(" Dr")
                        : CashBookScreen::plain(std::fabs(balance)) + QStringLiteral(" Cr");
}

Printing::ReportRequest preview(qint64 runId, const QString& accountName, const QDate& from, const QDate& to,
                                const Balances& balances, bool threeInch, int destination,
                                const QString& fileName)
{
    const Globals& c = g();
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(threeInch ? QStringLiteral("rptLedgGrp3In.rpt") : QStringLiteral("rptLedgGrp.rpt"));
    rq.setFormula(0, QStringLiteral("CompName"), c.strCompName);
    rq.setFormula(1, QStringLiteral("CompAdd1"), c.strCompAdd1);
    rq.setFormula(2, QStringLiteral("CompAdd2"), c.strCompAdd2);
    rq.setFormula(3, QStringLiteral("CompCity"), c.strCompCity);
    rq.setFormula(4, QStringLiteral("CompPin"), c.strCompPin);
    rq.setFormula(5, QStringLiteral("CompPhone"), QString(c.strCompPhone + u',' + c.strCompPhone2));
    rq.setFormula(6, QStringLiteral("RptTitle"),
                  QString(QStringLiteral("Group wise ledger of ") + accountName + QStringLiteral(" from ") +
                          from.toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" to ") +
                          to.toString(QStringLiteral("dd-MMM-yyyy"))));
    rq.setFormula(7, QStringLiteral("OpBal"), balanceText(balances.opening));
    rq.setFormula(8, QStringLiteral("ClBal"), balanceText(balances.closing));
    rq.setDataFile(0, c.strWorkDb);
    rq.setDataFile(1, c.strMasterDb);
    // Rows of the run with group id 0 are not printed. The two balances are passed in as formulas,
    // so this selection does not change them.
    rq.setSelectionFormula(QStringLiteral("{ActLedgGrp.RunId} = ? and {ActLedgGrp.GrpId} <> 0"), {runId});
    rq.setWindowState(2);
    rq.setDestination(destination);
    if (destination == 2)
        rq.setPrintFileName(fileName);
    return rq;
}

} // namespace GroupLedger
