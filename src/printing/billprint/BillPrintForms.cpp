#include "BillPrintForms.h"

#include "FormRegistry.h"
#include "FrmConDocPrn.h"

namespace BillPrintForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("FrmConDocPrn"),
                      [](const FormRequest&) -> QWidget* { return new FrmConDocPrn; });
}

} // namespace BillPrintForms
