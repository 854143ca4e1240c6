/*
 * Ties excise form names to factories that build their windows: each call of a factory makes a new
 * widget and returns the bare pointer, and nothing here keeps or deletes it. The registers share
 * one window class and differ by the kind passed to it.
 */
#include "ExciseForms.h"

#include "ExciseRegisterWindow.h"
#include "ExciseSale.h"
#include "FormRegistry.h"
#include "Tr6Challan.h"
#include "VoucherFrame.h"
#include "frmExDbEn.h"
#include "frmExEntRpt.h"

namespace ExciseForms {

void registerForms()
{
    using ExciseRegisters::Kind;
    ExciseSale::registerForms();
    FormRegistry::add(QStringLiteral("frmExEntRpt"),
                      [](const FormRequest&) -> QWidget* { return new frmExEntRpt; });
    FormRegistry::add(QStringLiteral("frmExDbEn"),
                      [](const FormRequest& request) -> QWidget* { return new frmExDbEn(request); });
    // The challan has no window class of its own here: the general voucher frame takes its
    // behaviour from the kind, which is fetched when the factory runs, not at registration.
    FormRegistry::add(QStringLiteral("FrmTR6Chl"), [](const FormRequest& request) -> QWidget* {
        return new VoucherFrame(Tr6Challan::kind(), request);
    });
    // The request is ignored for this register and the next two, so a variant sent with it changes
    // nothing.
    FormRegistry::add(QStringLiteral("RptPLA"),
                      [](const FormRequest&) -> QWidget* { return new ExciseRegisterWindow(Kind::Pla); });
    FormRegistry::add(QStringLiteral("RptCENVAT"),
                      [](const FormRequest&) -> QWidget* { return new ExciseRegisterWindow(Kind::Cenvat); });
    FormRegistry::add(QStringLiteral("RptRG23D"),
                      [](const FormRequest&) -> QWidget* { return new ExciseRegisterWindow(Kind::RG23D); });
    // variant 1: the excise duty and education cess report of sales or purchases.
    FormRegistry::add(QStringLiteral("RptDailyStock"), [](const FormRequest& request) -> QWidget* {
        // Only variant 1 passes true; 0, 2 or any other number opens the daily stock account
        // itself.
        return new ExciseRegisterWindow(Kind::DailyStock, request.variant == 1);
    });
}

} // namespace ExciseForms
