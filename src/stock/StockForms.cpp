#include "StockForms.h"

#include "FormRegistry.h"
#include "FrmOpenStock.h"

namespace StockForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("FrmOpenStock"),
                      [](const FormRequest&) -> QWidget* { return new FrmOpenStock; });
}

} // namespace StockForms
