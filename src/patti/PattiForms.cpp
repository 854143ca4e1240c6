#include "PattiForms.h"

#include "FormRegistry.h"
#include "frmPatti.h"

namespace PattiForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("frmPatti"),
                      [](const FormRequest& request) -> QWidget* { return new frmPatti(request); });
}

} // namespace PattiForms
