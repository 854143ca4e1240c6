#include "ReportForms.h"

#include "FormRegistry.h"
#include "RptCrLimit.h"
#include "RptRmndLtr.h"
#include "rptBWAgin.h"
#include "rptBWOST.h"
#include "rptBWOSTGrp.h"
#include "rptLedger.h"

namespace ReportForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("rptLedger"),
                      [](const FormRequest&) -> QWidget* { return new rptLedger; });

    // Bill-wise outstanding, ageing, credit limit and reminder letters.
    FormRegistry::add(QStringLiteral("rptBWOST"),
                      [](const FormRequest&) -> QWidget* { return new rptBWOST; });
    FormRegistry::add(QStringLiteral("rptBWOSTGrp"),
                      [](const FormRequest&) -> QWidget* { return new rptBWOSTGrp; });
    FormRegistry::add(QStringLiteral("rptBWAgin"),
                      [](const FormRequest&) -> QWidget* { return new rptBWAgin; });
    FormRegistry::add(QStringLiteral("RptCrLimit"),
                      [](const FormRequest&) -> QWidget* { return new RptCrLimit; });
    FormRegistry::add(QStringLiteral("RptRmndLtr"),
                      [](const FormRequest&) -> QWidget* { return new RptRmndLtr; });
}

} // namespace ReportForms
