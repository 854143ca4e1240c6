#include "OrderForms.h"

#include "OrderProfiles.h"

namespace OrderForms {

void registerForms()
{
    // Every form of the family is a profile of the one entry window.
    Orders::registerOrderProfiles();
}

} // namespace OrderForms
