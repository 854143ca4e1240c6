#include "VoucherKind.h"

namespace Vouchers {

namespace {

using Documents::CellRule;
using Documents::EditorKind;

Documents::GridColumn voucherColumn(int number, const char* caption, int width, EditorKind editor,
                                    CellRule rule = CellRule::Plain, bool right = false)
{
    Documents::GridColumn c = Documents::column(caption, width, editor, rule);
    c.number = number;
    c.rightAligned = right;
    return c;
}

// The columns both forms open with: serial, code, account name, balance, amount.
QList<Documents::GridColumn> leadingColumns(const char* accountCaption, const char* amountCaption)
{
    Documents::GridColumn name = voucherColumn(2, accountCaption, 320, EditorKind::List);
    name.listTyped = true;
    name.listFiltered = true;
    name.objectName = QStringLiteral("cmbAct");
    Documents::GridColumn amount =
        voucherColumn(4, amountCaption, 150, EditorKind::Amount, CellRule::Fixed, true);
    amount.keepOnLeave = false;
    amount.minimum = 0;
    return {voucherColumn(0, "Sr.", 40, EditorKind::None, CellRule::Serial),
            voucherColumn(1, "Acct. Code", 100, EditorKind::Text), name,
            voucherColumn(3, "Balance Amount", 130, EditorKind::None, CellRule::Plain, true), amount};
}

} // namespace

VoucherKind receipt()
{
    VoucherKind k;
    k.docId = kReceiptKind;
    k.formName = QStringLiteral("frmRecVchrWP");
    k.caption = QStringLiteral("Receipt Voucher (WP)");
    k.headerCaption = QStringLiteral("Received By Account :");
    k.headerEffect = QStringLiteral("1");
    k.lineEffect = QStringLiteral("2");
    k.drawnBank = true;
    k.columns = leadingColumns("Received from Account", "Credit Amount");
    k.columns << voucherColumn(5, "Act Id", 0, EditorKind::None)
              << voucherColumn(6, "Under Act Id", 0, EditorKind::None)
              << voucherColumn(7, "Grp Type", 0, EditorKind::None);
    k.at = LineColumns{};
    k.zeroAmount = QStringLiteral("Credit Amount should not be zero.");
    k.noLines = QStringLiteral("Enter atleast one credit transaction.");
    return k;
}

VoucherKind payment()
{
    VoucherKind k;
    k.docId = kPaymentKind;
    k.formName = QStringLiteral("frmPayVchrWP");
    k.caption = QStringLiteral("Payment Voucher (WP)");
    k.headerCaption = QStringLiteral("Pay By Account :");
    k.headerEffect = QStringLiteral("2");
    k.lineEffect = QStringLiteral("1");
    k.askNew = QStringLiteral("Do you want to add new voucher?");
    k.chequeCheck = true;
    k.wrapToNextRow = false;
    k.columns = leadingColumns("Paid to", "Debit Amount");
    Documents::GridColumn underName = voucherColumn(6, "Under Account Name", 0, EditorKind::List);
    underName.listTyped = true;
    underName.listFiltered = true;
    underName.objectName = QStringLiteral("cmbUnderAct");
    k.columns << voucherColumn(5, "Under Acct. Code", 0, EditorKind::Text) << underName
              << voucherColumn(7, "Balance Amount", 0, EditorKind::None, CellRule::Plain, true)
              << voucherColumn(8, "Act Id", 0, EditorKind::None)
              << voucherColumn(9, "Under Act Id", 0, EditorKind::None)
              << voucherColumn(10, "Grp Type", 0, EditorKind::None);
    k.at = LineColumns{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    k.zeroAmount = QStringLiteral("Debit Amount should not be zero.");
    k.noLines = QStringLiteral("Enter atleast one debit transaction.");
    return k;
}

} // namespace Vouchers
