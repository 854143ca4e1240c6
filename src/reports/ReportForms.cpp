/*
 * Fills the form registry with the account books' report windows, so that a window can be asked
 * for by its form name without the asker knowing its class. An entry pairs a name with a factory:
 * registering builds no window, and the factory makes a new one, with no parent given, when it is
 * called. Where one class serves several names, a kind fixed inside the factory tells them apart.
 * RptSchedule and frmActTally take something from the request; the other factories written here
 * ignore it.
 */
#include "ReportForms.h"

#include "CashBookDialogs.h"
#include "FormRegistry.h"
#include "RegisterForms.h"
#include "RegisterRunWindow.h"
#include "RegisterWindow.h"
#include "RptCrLimit.h"
#include "RptRmndLtr.h"
#include "frmDayBookRpt.h"
#include "rptBWAgin.h"
#include "rptBWOST.h"
#include "rptBWOSTGrp.h"
#include "rptDayBook.h"
#include "rptLedgGrp.h"
#include "rptLedgMulti.h"
#include "rptLedger.h"
#include "rptLedgerBank.h"
#include "rptLedgerCash.h"

#include "FrmTallyActAmt.h"
#include "RptBS.h"
#include "RptPNL.h"
#include "RptSchedule.h"
#include "frmActTally.h"
#include "rptTotBal.h"

#include "RptPrdWsePrft.h"
#include "RptStkLdgParty.h"
#include "RptStkLdgTreeSel.h"
#include "RptStkPosTree.h"
#include "RptStkVal.h"
#include "StockLedgerWindow.h"
#include "rptBnkStkSt.h"
#include "rptStkMntDtPrd.h"
#include "rptStkMntTree.h"

#include "RptVatComputation.h"
#include "rptTaxReportNew.h"

namespace ReportForms {

// Has to run before a form is asked for by name. The call to RegisterForms::registerForms() near
// the end must keep its namespace: inside this function the bare name means this function, which
// would then call itself without end.
void registerForms()
{
    // The string and the class meet only in this call. Renaming the class without changing this
    // line fails to compile, but a misspelt string compiles and leaves the form registered under
    // the wrong name.
    FormRegistry::add(QStringLiteral("rptLedger"),
                      [](const FormRequest&) -> QWidget* { return new rptLedger; });
    // The small cash and bank book dialogs; no menu item opens them.
    FormRegistry::add(QStringLiteral("frmCashBook"), [](const FormRequest&) -> QWidget* {
        // The form name alone settles the kind, since the request is not looked at. The three
        // names of this group make the same class, so a change in CashBookDialog reaches them all.
        return new CashBookDialog(CashBookDialog::Kind::Cash);
    });
    // Differs from frmCashBook only in the kind passed to the constructor.
    FormRegistry::add(QStringLiteral("frmBankBook"), [](const FormRequest&) -> QWidget* {
        return new CashBookDialog(CashBookDialog::Kind::Bank);
    });
    // OlderCash is a kind of its own, so this name is not a second name for frmCashBook.
    FormRegistry::add(QStringLiteral("frmRptCashBook"), [](const FormRequest&) -> QWidget* {
        return new CashBookDialog(CashBookDialog::Kind::OlderCash);
    });

    // The voucher registers. The expense and income registers and summaries and the cash control
    // list have no menu item: the receipt and payment registers' windows open them.
    for (const RegisterSelection::Kind kind :
         {RegisterSelection::Kind::Receipt, RegisterSelection::Kind::Payment,
          RegisterSelection::Kind::CashDeposit, RegisterSelection::Kind::CashWithdrawal,
          RegisterSelection::Kind::Expense, RegisterSelection::Kind::Income,
          RegisterSelection::Kind::CashControl})
        FormRegistry::add(RegisterWindow::formName(kind),
                          [kind](const FormRequest&) -> QWidget* { return new RegisterWindow(kind); });
    // The name comes from the window class's own formName(), so the name and the window are
    // derived from one kind and cannot drift apart. The factory captures the kind by value because
    // it runs after the loop has ended; a reference to the loop variable would dangle by then. A
    // further kind needs only a place in this list, provided formName() and the window know it.
    for (const RegisterRunPrint::Kind kind :
         {RegisterRunPrint::Kind::Journal, RegisterRunPrint::Kind::DebitNote,
          RegisterRunPrint::Kind::CreditNote, RegisterRunPrint::Kind::ExpenseSummary,
          RegisterRunPrint::Kind::IncomeSummary})
        FormRegistry::add(RegisterRunWindow::formName(kind),
                          [kind](const FormRequest&) -> QWidget* { return new RegisterRunWindow(kind); });
    // Trial balance, schedules, the accounts drill-down and the voucher totals check.
    FormRegistry::add(QStringLiteral("rptTotBal"),
                      [](const FormRequest&) -> QWidget* { return new rptTotBal; });
    // Each schedule menu fixes its own group, so each opens a window of its own.
    FormRegistry::add(
        QStringLiteral("RptSchedule"),
        [](const FormRequest& r) -> QWidget* { return new RptSchedule(r.recordId, r.caption); }, false);
    // The one factory here that does more than construct: a request may ask for the drill-down to
    // begin at a given level.
    FormRegistry::add(QStringLiteral("frmActTally"), [](const FormRequest& r) -> QWidget* {
        auto* w = new frmActTally;
        // An empty start level leaves the window as its constructor made it; any other text goes
        // to DecideDisp() before the caller gets the window, so it arrives already at that level.
        if (!r.startLevel.isEmpty())
            w->DecideDisp(r.startLevel, 0, 0);
        // No parent has been set, so the caller of the factory takes the window over.
        return w;
    });
    FormRegistry::add(QStringLiteral("FrmTallyActAmt"),
                      [](const FormRequest&) -> QWidget* { return new FrmTallyActAmt; });
    // The final statements.
    FormRegistry::add(QStringLiteral("RptPNL"), [](const FormRequest&) -> QWidget* { return new RptPNL; });
    // The request is left unnamed here, as in the other plain entries: a record id, caption or
    // start level in it does not reach the window. A window that comes to need one must take it
    // from the request as RptSchedule does.
    FormRegistry::add(QStringLiteral("RptBS"), [](const FormRequest&) -> QWidget* { return new RptBS; });
    // Bill-wise outstanding, ageing, credit limit and reminder letters.
    FormRegistry::add(QStringLiteral("rptBWOST"),
                      [](const FormRequest&) -> QWidget* { return new rptBWOST; });
    // A class of its own, not a mode of rptBWOST, although the one name begins with the other.
    FormRegistry::add(QStringLiteral("rptBWOSTGrp"),
                      [](const FormRequest&) -> QWidget* { return new rptBWOSTGrp; });
    FormRegistry::add(QStringLiteral("rptBWAgin"),
                      [](const FormRequest&) -> QWidget* { return new rptBWAgin; });
    FormRegistry::add(QStringLiteral("RptCrLimit"),
                      [](const FormRequest&) -> QWidget* { return new RptCrLimit; });
    FormRegistry::add(QStringLiteral("RptRmndLtr"),
                      [](const FormRequest&) -> QWidget* { return new RptRmndLtr; });
    // Cash, bank and day books.
    FormRegistry::add(QStringLiteral("rptLedgerCash"),
                      [](const FormRequest&) -> QWidget* { return new rptLedgerCash; });
    // Cash and bank have a class each here, unlike the small dialogs near the top, which share one
    // class and differ by kind.
    FormRegistry::add(QStringLiteral("rptLedgerBank"),
                      [](const FormRequest&) -> QWidget* { return new rptLedgerBank; });
    FormRegistry::add(QStringLiteral("frmDayBookRpt"),
                      [](const FormRequest&) -> QWidget* { return new frmDayBookRpt; });
    // Registered beside frmDayBookRpt, not in place of it: the two names lead to two different
    // classes.
    FormRegistry::add(QStringLiteral("rptDayBook"),
                      [](const FormRequest&) -> QWidget* { return new rptDayBook; });
    FormRegistry::add(QStringLiteral("rptLedgGrp"),
                      [](const FormRequest&) -> QWidget* { return new rptLedgGrp; });
    FormRegistry::add(QStringLiteral("rptLedgMulti"),
                      [](const FormRequest&) -> QWidget* { return new rptLedgMulti; });
    // Stock ledgers: of one product, rate-wise and party-wise.
    FormRegistry::add(QStringLiteral("RptStockLedger"),
                      [](const FormRequest&) -> QWidget* { return new RptStockLedger; });
    FormRegistry::add(QStringLiteral("RptStkLdgRate"),
                      [](const FormRequest&) -> QWidget* { return new RptStkLdgRate; });
    FormRegistry::add(QStringLiteral("RptStkLdgParty"),
                      [](const FormRequest&) -> QWidget* { return new RptStkLdgParty; });
    FormRegistry::add(QStringLiteral("RptStkLdgTreeSel"),
                      [](const FormRequest&) -> QWidget* { return new RptStkLdgTreeSel; });
    FormRegistry::add(QStringLiteral("RptStkPosTree"),
                      [](const FormRequest&) -> QWidget* { return new RptStkPosTree; });
    FormRegistry::add(QStringLiteral("rptStkMntTree"),
                      [](const FormRequest&) -> QWidget* { return new rptStkMntTree; });
    // This name and the one before it differ only in the ending, and so do their classes; a mix-up
    // of the two would still compile and open the wrong window.
    FormRegistry::add(QStringLiteral("rptStkMntTreeSel"),
                      [](const FormRequest&) -> QWidget* { return new rptStkMntTreeSel; });
    FormRegistry::add(QStringLiteral("rptBnkStkSt"),
                      [](const FormRequest&) -> QWidget* { return new rptBnkStkSt; });
    FormRegistry::add(QStringLiteral("RptStkVal"),
                      [](const FormRequest&) -> QWidget* { return new RptStkVal; });
    // This and the next two entries are three classes with no kind passed, so none of them can
    // stand in for another through an argument.
    FormRegistry::add(QStringLiteral("RptFstMovItm"),
                      [](const FormRequest&) -> QWidget* { return new RptFstMovItm; });
    FormRegistry::add(QStringLiteral("RptSlwMovItm"),
                      [](const FormRequest&) -> QWidget* { return new RptSlwMovItm; });
    FormRegistry::add(QStringLiteral("RptNonMovItm"),
                      [](const FormRequest&) -> QWidget* { return new RptNonMovItm; });
    FormRegistry::add(QStringLiteral("rptStkMntDtPrd"),
                      [](const FormRequest&) -> QWidget* { return new rptStkMntDtPrd; });
    FormRegistry::add(QStringLiteral("RptPrdWsePrft"),
                      [](const FormRequest&) -> QWidget* { return new RptPrdWsePrft; });
    // The registers of documents, vouchers and restaurant bills (parameter windows as data).
    RegisterForms::registerForms();
    // The VAT computation statement.
    FormRegistry::add(QStringLiteral("RptVatComputation"),
                      [](const FormRequest&) -> QWidget* { return new RptVatComputation; });
    // The standard tax summary's parameter window.
    FormRegistry::add(QStringLiteral("rptTaxReportNew"),
                      [](const FormRequest&) -> QWidget* { return new rptTaxReportNew; });
}

} // namespace ReportForms
