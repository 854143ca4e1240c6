// The report windows of the account books; registerForms() adds them to the form registry.
#pragma once

namespace ReportForms {

void registerForms();

} // namespace ReportForms
