#include "SettingsForms.h"

#include "FormRegistry.h"
#include "FrmDocCapSet.h"
#include "FrmEntFrmDef.h"
#include "frmActDef2.h"
#include "frmActDefByDn.h"
#include "frmActSetPrdNo.h"
#include "frmDFV.h"
#include "frmDocPrntSet.h"
#include "frmFormDef.h"
#include "frmFormSetting.h"
#include "frmPrnFrmt.h"
#include "frmPrntFrmt.h"

namespace SettingsForms {
namespace {

template <typename Form> FormFactory factory()
{
    return [](const FormRequest&) -> QWidget* { return new Form; };
}

} // namespace

void registerForms()
{
    FormRegistry::add(QStringLiteral("frmActSetPrdNo"), factory<frmActSetPrdNo>());
    FormRegistry::add(QStringLiteral("frmActDef2"), factory<frmActDef2>());
    FormRegistry::add(QStringLiteral("frmActDefByDn"), factory<frmActDefByDn>());
    FormRegistry::add(QStringLiteral("frmFormSetting"), factory<frmFormSetting>());
    FormRegistry::add(QStringLiteral("FrmEntFrmDef"), factory<FrmEntFrmDef>());
    FormRegistry::add(QStringLiteral("frmFormDef"), factory<frmFormDef>());
    FormRegistry::add(QStringLiteral("frmPrntFrmt"), factory<frmPrntFrmt>());
    FormRegistry::add(QStringLiteral("frmPrnFrmt"), factory<frmPrnFrmt>());
    FormRegistry::add(QStringLiteral("frmDocPrntSet"), factory<frmDocPrntSet>());
    FormRegistry::add(QStringLiteral("FrmDocCapSet"), factory<FrmDocCapSet>());
    FormRegistry::add(QStringLiteral("frmDFV"), factory<frmDFV>());
}

} // namespace SettingsForms
