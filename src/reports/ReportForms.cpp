#include "ReportForms.h"

#include "FormRegistry.h"
#include "frmDayBookRpt.h"
#include "rptDayBook.h"
#include "rptLedgGrp.h"
#include "rptLedgMulti.h"
#include "rptLedger.h"
#include "rptLedgerBank.h"
#include "rptLedgerCash.h"

namespace ReportForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("rptLedger"),
                      [](const FormRequest&) -> QWidget* { return new rptLedger; });

    // Cash, bank and day books.
    FormRegistry::add(QStringLiteral("rptLedgerCash"),
                      [](const FormRequest&) -> QWidget* { return new rptLedgerCash; });
    FormRegistry::add(QStringLiteral("rptLedgerBank"),
                      [](const FormRequest&) -> QWidget* { return new rptLedgerBank; });
    FormRegistry::add(QStringLiteral("frmDayBookRpt"),
                      [](const FormRequest&) -> QWidget* { return new frmDayBookRpt; });
    FormRegistry::add(QStringLiteral("rptDayBook"),
                      [](const FormRequest&) -> QWidget* { return new rptDayBook; });
    FormRegistry::add(QStringLiteral("rptLedgGrp"),
                      [](const FormRequest&) -> QWidget* { return new rptLedgGrp; });
    FormRegistry::add(QStringLiteral("rptLedgMulti"),
                      [](const FormRequest&) -> QWidget* { return new rptLedgMulti; });
}

} // namespace ReportForms
