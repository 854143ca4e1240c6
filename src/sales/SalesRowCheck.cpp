#include "SalesRowCheck.h"

namespace SalesRowCheck {

Documents::Refusal check(const Documents::SalesLine& line, bool hasProduct)
{
    if (!hasProduct)
        return Documents::Refusal::none();
    const QString title = QStringLiteral("Validation message");
    if (line.totAmount <= 0 && line.qty > 0)
        return Documents::Refusal::info(QString(kZeroTotal), title);
    if (line.qty + line.freeQty <= 0)
        return Documents::Refusal::info(QString(kNoQuantity), title);
    return Documents::Refusal::none();
}

} // namespace SalesRowCheck
