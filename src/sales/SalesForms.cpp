/*
 * Puts the sales windows into the form registry by name: two get a factory here that builds a new
 * widget each time it is called, while the Sales functions called between them register the rest.
 */
#include "SalesForms.h"

#include "CashMemoProfile.h"
#include "FormRegistry.h"
#include "FrmSalBilNew.h"
#include "SalesBillProfile.h"
#include "SalesReturnProfile.h"
#include "TwoInOneProfiles.h"
#include "frmBillWiseInfo.h"

namespace SalesForms {

void registerForms()
{
    FormRegistry::add(
        QStringLiteral("FrmSalBilNew"),
        [](const FormRequest& request) -> QWidget* { return new FrmSalBilNew(request); }, false);
    Sales::registerBillProfiles();
    Sales::registerCashMemo();
    FormRegistry::add(QStringLiteral("frmBillWiseInfo"),
                      [](const FormRequest&) -> QWidget* { return new frmBillWiseInfo; });
    Sales::registerSalesReturn();
    Sales::registerTwoInOneProfiles();
}

} // namespace SalesForms
