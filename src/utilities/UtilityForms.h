// Registers the windows of the year's utilities under their form names.
#pragma once

namespace UtilityForms {
void registerForms();
}
