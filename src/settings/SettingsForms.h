// The windows of the settings subsystem, added to the form registry by their form names.
#pragma once

namespace SettingsForms {

// Registers every settings window that a menu item or another window opens by name.
void registerForms();

} // namespace SettingsForms
