#include "ReportForms.h"

#include "FormRegistry.h"
#include "RegisterRunWindow.h"
#include "RegisterWindow.h"
#include "rptLedger.h"

namespace ReportForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("rptLedger"),
                      [](const FormRequest&) -> QWidget* { return new rptLedger; });

    // The voucher registers. The expense and income registers and summaries and the cash control
    // list have no menu item: the receipt and payment registers' windows open them.
    for (const RegisterSelection::Kind kind :
         {RegisterSelection::Kind::Receipt, RegisterSelection::Kind::Payment,
          RegisterSelection::Kind::CashDeposit, RegisterSelection::Kind::CashWithdrawal,
          RegisterSelection::Kind::Expense, RegisterSelection::Kind::Income,
          RegisterSelection::Kind::CashControl})
        FormRegistry::add(RegisterWindow::formName(kind),
                          [kind](const FormRequest&) -> QWidget* { return new RegisterWindow(kind); });
    for (const RegisterRunPrint::Kind kind :
         {RegisterRunPrint::Kind::Journal, RegisterRunPrint::Kind::DebitNote,
          RegisterRunPrint::Kind::CreditNote, RegisterRunPrint::Kind::ExpenseSummary,
          RegisterRunPrint::Kind::IncomeSummary})
        FormRegistry::add(RegisterRunWindow::formName(kind),
                          [kind](const FormRequest&) -> QWidget* { return new RegisterRunWindow(kind); });
}

} // namespace ReportForms
