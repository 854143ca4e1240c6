// The windows of bill printing that the main window's menu opens.
#pragma once

namespace BillPrintForms {

void registerForms();

} // namespace BillPrintForms
