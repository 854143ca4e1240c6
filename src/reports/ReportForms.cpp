#include "ReportForms.h"

#include "FormRegistry.h"
#include "rptLedger.h"

namespace ReportForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("rptLedger"),
                      [](const FormRequest&) -> QWidget* { return new rptLedger; });
}

} // namespace ReportForms
