#include "SalesForms.h"

#include "FormRegistry.h"
#include "FrmSalBilNew.h"
#include "SalesBillProfile.h"
#include "TwoInOneProfiles.h"

namespace SalesForms {

void registerForms()
{
    FormRegistry::add(
        QStringLiteral("FrmSalBilNew"),
        [](const FormRequest& request) -> QWidget* { return new FrmSalBilNew(request); }, false);
    Sales::registerBillProfiles();
    Sales::registerTwoInOneProfiles();
}

} // namespace SalesForms
