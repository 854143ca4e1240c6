#include "OrderForms.h"

#include "FormRegistry.h"
#include "FrmOrder.h"

namespace OrderForms {

void registerForms()
{
    for (const Orders::Variant& v : Orders::variants()) {
        FormRegistry::add(
            QString::fromLatin1(v.formName),
            [](const FormRequest& request) -> QWidget* { return new FrmOrder(request); }, true);
    }
}

} // namespace OrderForms
