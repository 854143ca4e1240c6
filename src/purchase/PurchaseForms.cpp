/*
 * Adds a factory that builds a new purchase window for each request, then registers the purchase
 * variants.
 */
#include "PurchaseForms.h"

#include "FormRegistry.h"
#include "FrmPurNew.h"
#include "PurchaseVariants.h"

namespace PurchaseForms {

void registerForms()
{
    FormRegistry::add(
        QStringLiteral("FrmPurNew"),
        [](const FormRequest& request) -> QWidget* { return new FrmPurNew(request); }, false);
    Purchase::registerVariants();
}

} // namespace PurchaseForms
