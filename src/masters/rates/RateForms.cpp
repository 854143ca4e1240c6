#include "RateForms.h"

#include "FormRegistry.h"
#include "FrmDelPrdRate.h"
#include "RptPrdPrice.h"
#include "frmChngRate.h"
#include "frmPrdRate.h"
#include "frmUpRates.h"
#include "rptPrdPurRate.h"

namespace RateForms {

namespace {

template <typename Form> FormFactory factory()
{
    return [](const FormRequest&) -> QWidget* { return new Form; };
}

} // namespace

void registerForms()
{
    // The product master opens the rate form for its selected node: the item id and what it is
    // ("Product", "Sub group" or "Group"; a product when not said).
    FormRegistry::add(QStringLiteral("frmPrdRate"), [](const FormRequest& rq) -> QWidget* {
        return new frmPrdRate(rq.recordId,
                              rq.recordType.isEmpty() ? QStringLiteral("Product") : rq.recordType);
    });
    FormRegistry::add(QStringLiteral("frmChngRate"), factory<frmChngRate>());
    FormRegistry::add(QStringLiteral("FrmDelPrdRate"), factory<FrmDelPrdRate>());
    FormRegistry::add(QStringLiteral("frmUpRates"), factory<frmUpRates>());
    FormRegistry::add(QStringLiteral("RptPrdPrice"), factory<RptPrdPrice>());
    FormRegistry::add(QStringLiteral("rptPrdPurRate"), factory<rptPrdPurRate>());
}

} // namespace RateForms
