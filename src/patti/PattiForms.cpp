/*
 * Registers two window names, each with a function that makes a new widget per call; only the
 * patti window receives the request.
 */
#include "PattiForms.h"

#include "FormRegistry.h"
#include "RptPattiReport.h"
#include "frmPatti.h"

namespace PattiForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("frmPatti"),
                      [](const FormRequest& request) -> QWidget* { return new frmPatti(request); });
    FormRegistry::add(
        QStringLiteral("RptPattiReport"), [](const FormRequest&) -> QWidget* { return new RptPattiReport; },
        false);
}

} // namespace PattiForms
