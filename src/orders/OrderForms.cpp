#include "OrderForms.h"

#include "FormRegistry.h"
#include "FrmOrder.h"
#include "OrderProfiles.h"

namespace OrderForms {

void registerForms()
{
    // The sales and purchase orders and the goods received note are profiles of the one entry window.
    Orders::registerOrderProfiles();
    for (const Orders::Variant& v : Orders::variants()) {
        if (v.orderStore || v.docId == Orders::kGoodsReceived || v.docId == Orders::kChallan171 ||
            v.docId == Orders::kQuotation)
            continue;
        FormRegistry::add(
            QString::fromLatin1(v.formName),
            [](const FormRequest& request) -> QWidget* { return new FrmOrder(request); }, true);
    }
}

} // namespace OrderForms
