#include "RestaurantForms.h"

#include "FormRegistry.h"
#include "Globals.h"
#include "MasterListWindow.h"
#include "RestBillForm.h"
#include "RestReportWindow.h"
#include "RestaurantMasters.h"
#include "frmTable_Status.h"

namespace RestaurantForms {

namespace {

FormFactory restaurantListWindow(MasterListDefinition (*def)())
{
    return [def](const FormRequest&) -> QWidget* { return new MasterListWindow(def(), g().cnMaster); };
}

} // namespace

void registerForms()
{
    FormRegistry::add(QStringLiteral("frmTable_Status"),
                      [](const FormRequest&) -> QWidget* { return new frmTable_Status; });
    // The bill windows; the KOT bill opened for a table (recordId its TblId) bills its tickets.
    for (const RestBillStore::BillType type :
         {RestBillStore::BillType::Kot, RestBillStore::BillType::Parcel, RestBillStore::BillType::Party}) {
        FormRegistry::add(RestBillForm::formName(type), [type](const FormRequest& rq) -> QWidget* {
            return new RestBillForm(type, rq.recordId, g().cnMaster, g().cnYear);
        });
    }
    // The sales and KOT reports, opened for the layout the menu item names (its rptno); each item
    // opens a window of its own layout.
    for (const RestReports::Family family : {RestReports::Family::Sales, RestReports::Family::Kot}) {
        FormRegistry::add(
            RestReports::formName(family),
            [family](const FormRequest& rq) -> QWidget* {
                return new RestReportWindow({family, rq.variant > 0 ? rq.variant : 1});
            },
            false);
    }
    // A master list's Print: its list report, by the name the list's definition names.
    for (int number = 1; number <= 4; ++number) {
        FormRegistry::add(RestReports::masterFormName(number), [number](const FormRequest&) -> QWidget* {
            return new RestReportWindow({RestReports::Family::Masters, number});
        });
    }
    FormRegistry::add(QStringLiteral("frmTblMaster"), restaurantListWindow(&RestaurantMasters::tableList));
    FormRegistry::add(QStringLiteral("frmSecMaster"), restaurantListWindow(&RestaurantMasters::sectionList));
    FormRegistry::add(QStringLiteral("frmCapMaster"), restaurantListWindow(&RestaurantMasters::captainList));
    FormRegistry::add(QStringLiteral("frmCrdMaster"), restaurantListWindow(&RestaurantMasters::cardList));
}

} // namespace RestaurantForms
