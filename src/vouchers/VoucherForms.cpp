/*
 * Fills FormRegistry with a factory per form name, so registering creates no window. Eight of the
 * names share the class VoucherFrame and differ in the voucher kind handed to it; the other three
 * have classes of their own. The name is the key under which a window is registered, so renaming
 * one here also concerns whoever asks for it.
 */
#include "VoucherForms.h"

#include "FormRegistry.h"
#include "NarrationWindows.h"
#include "VoucherFrame.h"
#include "frmDataMange.h"

namespace VoucherForms {

// A window per choice, as the document windows: a drill-down opens the voucher it names even while
// another voucher of the kind is open.
void registerForms()
{
    // The closing false, here and on the seven entries that follow, goes with the window per
    // choice; the utility windows further down leave that argument at its default. The request is
    // passed on because VoucherFrame takes its caption and the voucher to show from it.
    FormRegistry::add(
        QStringLiteral("frmRecVchrWP"),
        [](const FormRequest& request) -> QWidget* { return new VoucherFrame(Vouchers::receipt(), request); },
        false);
    FormRegistry::add(
        QStringLiteral("frmPayVchrWP"),
        [](const FormRequest& request) -> QWidget* { return new VoucherFrame(Vouchers::payment(), request); },
        false);
    FormRegistry::add(
        QStringLiteral("frmJVWP"),
        [](const FormRequest& request) -> QWidget* { return new VoucherFrame(Vouchers::journal(), request); },
        false);
    FormRegistry::add(
        QStringLiteral("frmJVDbtWP"),
        [](const FormRequest& request) -> QWidget* {
            return new VoucherFrame(Vouchers::debitNote(), request);
        },
        false);
    FormRegistry::add(
        QStringLiteral("frmJVCdtWP"),
        [](const FormRequest& request) -> QWidget* {
            return new VoucherFrame(Vouchers::creditNote(), request);
        },
        false);
    FormRegistry::add(
        QStringLiteral("frmCashDep"),
        [](const FormRequest& request) -> QWidget* {
            return new VoucherFrame(Vouchers::cashDeposit(), request);
        },
        false);
    FormRegistry::add(
        QStringLiteral("frmCashWi"),
        [](const FormRequest& request) -> QWidget* {
            return new VoucherFrame(Vouchers::cashWithdrawal(), request);
        },
        false);
    FormRegistry::add(
        QStringLiteral("frmRecVchrWPDebCr"),
        [](const FormRequest& request) -> QWidget* {
            return new VoucherFrame(Vouchers::receiptDebitCredit(), request);
        },
        false);
    // The data utilities' window and the narration utilities it opens.
    FormRegistry::add(QStringLiteral("frmDataMange"),
                      [](const FormRequest& request) -> QWidget* { return new frmDataMange(request); });
    // This window and the next are built without the request, so a caption or an id in it has no
    // effect on them.
    FormRegistry::add(QStringLiteral("frmDefNarr"),
                      [](const FormRequest&) -> QWidget* { return new frmDefNarr; });
    FormRegistry::add(QStringLiteral("frmUpNarr"),
                      [](const FormRequest&) -> QWidget* { return new frmUpNarr; });
}

} // namespace VoucherForms
