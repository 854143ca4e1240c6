// The excise windows by form name: the hub, the debit entry, the TR-6 challan and the registers.
#pragma once

namespace ExciseForms {

void registerForms();

} // namespace ExciseForms
