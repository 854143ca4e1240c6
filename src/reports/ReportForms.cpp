#include "ReportForms.h"

#include "FormRegistry.h"
#include "rptLedger.h"

#include "RptPrdWsePrft.h"
#include "RptStkLdgParty.h"
#include "RptStkLdgTreeSel.h"
#include "RptStkPosTree.h"
#include "RptStkVal.h"
#include "StockLedgerWindow.h"
#include "rptBnkStkSt.h"
#include "rptStkMntDtPrd.h"
#include "rptStkMntTree.h"

namespace ReportForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("rptLedger"),
                      [](const FormRequest&) -> QWidget* { return new rptLedger; });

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
    FormRegistry::add(QStringLiteral("rptStkMntTreeSel"),
                      [](const FormRequest&) -> QWidget* { return new rptStkMntTreeSel; });
    FormRegistry::add(QStringLiteral("rptBnkStkSt"),
                      [](const FormRequest&) -> QWidget* { return new rptBnkStkSt; });
    FormRegistry::add(QStringLiteral("RptStkVal"),
                      [](const FormRequest&) -> QWidget* { return new RptStkVal; });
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
}

} // namespace ReportForms
