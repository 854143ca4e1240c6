#include "ProgramForms.h"

#include "AccountForms.h"
#include "BillPrintForms.h"
#include "BillWiseForms.h"
#include "ExciseForms.h"
#include "ExcisePurchase.h"
#include "OrderForms.h"
#include "PattiForms.h"
#include "ProductForms.h"
#include "PurchaseForms.h"
#include "RateForms.h"
#include "ReportForms.h"
#include "RestaurantForms.h"
#include "SalesForms.h"
#include "SettingsForms.h"
#include "ShellForms.h"
#include "StockForms.h"
#include "UtilityForms.h"
#include "VoucherForms.h"

namespace ProgramForms {

void registerAll()
{
    ShellForms::registerForms();
    AccountForms::registerForms();
    BillWiseForms::registerForms();
    ProductForms::registerForms();
    RateForms::registerForms();
    SettingsForms::registerForms();
    SalesForms::registerForms();
    PurchaseForms::registerForms();
    OrderForms::registerForms();
    ReportForms::registerForms();
    BillPrintForms::registerForms();
    RestaurantForms::registerForms();
    StockForms::registerForms();
    VoucherForms::registerForms();
    UtilityForms::registerForms();
    PattiForms::registerForms();
    ExciseForms::registerForms();
    ExcisePurchase::registerForms();
}

} // namespace ProgramForms
