#include "RestaurantForms.h"

#include "FormRegistry.h"
#include "Globals.h"
#include "MasterListWindow.h"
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
    FormRegistry::add(QStringLiteral("frmTblMaster"), restaurantListWindow(&RestaurantMasters::tableList));
    FormRegistry::add(QStringLiteral("frmSecMaster"), restaurantListWindow(&RestaurantMasters::sectionList));
    FormRegistry::add(QStringLiteral("frmCapMaster"), restaurantListWindow(&RestaurantMasters::captainList));
    FormRegistry::add(QStringLiteral("frmCrdMaster"), restaurantListWindow(&RestaurantMasters::cardList));
}

} // namespace RestaurantForms
