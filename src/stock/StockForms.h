// The stock entry windows in the form registry, so the main window's menu opens them through its
// one dispatch (with its rights check): the opening stock FrmOpenStock.
#pragma once

namespace StockForms {

void registerForms();

} // namespace StockForms
