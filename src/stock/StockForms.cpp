#include "StockForms.h"

#include "FormRegistry.h"
#include "FrmOpenStock.h"
#include "FrmStockVoucher.h"

namespace StockForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("FrmOpenStock"),
                      [](const FormRequest&) -> QWidget* { return new FrmOpenStock; });
    // The shortage and excess of stock: one window, the kind as data.
    for (int docId : {StockVoucher::kShortage, StockVoucher::kExcess})
        FormRegistry::add(QString(StockVoucher::variant(docId).formName),
                          [docId](const FormRequest&) -> QWidget* { return new FrmStockVoucher(docId); });
}

} // namespace StockForms
