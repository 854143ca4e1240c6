/*
 * Ties form names to functions that build the windows, so nothing is constructed during
 * registration.
 */
#include "BillWiseForms.h"

#include "FormRegistry.h"
#include "FrmBilAdjAct.h"
#include "FrmOpenBal.h"
#include "FrmOpenBalOld.h"
#include "RptOpBal.h"
#include "frmOpnBalRpt.h"

namespace BillWiseForms {
namespace {

// Each call makes a new window with no parent and ignores the request, so the caller of the
// factory takes over its lifetime.
template <typename Form> FormFactory factory()
{
    return [](const FormRequest&) -> QWidget* { return new Form; };
}

} // namespace

void registerForms()
{
    FormRegistry::add(QStringLiteral("FrmBilAdjAct"), factory<FrmBilAdjAct>());
    FormRegistry::add(QStringLiteral("FrmOpenBal"), factory<FrmOpenBal>());
    FormRegistry::add(QStringLiteral("FrmOpenBalOld"), factory<FrmOpenBalOld>());
    FormRegistry::add(QStringLiteral("RptOpBal"), factory<RptOpBal>());
    FormRegistry::add(QStringLiteral("frmOpnBalRpt"), factory<frmOpnBalRpt>());
}

} // namespace BillWiseForms
