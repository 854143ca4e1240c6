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

// The hidden ids a line keeps from column `first` on: its account, its under account and its
// account's group type.
QList<Documents::GridColumn> idColumns(int first)
{
    return {voucherColumn(first, "Act Id", 0, EditorKind::None),
            voucherColumn(first + 1, "Under Act Id", 0, EditorKind::None),
            voucherColumn(first + 2, "Grp Type", 0, EditorKind::None)};
}

// The leading columns, then the under account of a personal line and the ids (hidden).
QList<Documents::GridColumn> underAccountColumns(const char* accountCaption, const char* amountCaption)
{
    QList<Documents::GridColumn> columns = leadingColumns(accountCaption, amountCaption);
    Documents::GridColumn underName = voucherColumn(6, "Under Account Name", 0, EditorKind::List);
    underName.listTyped = true;
    underName.listFiltered = true;
    underName.objectName = QStringLiteral("cmbUnderAct");
    columns << voucherColumn(5, "Under Acct. Code", 0, EditorKind::Text) << underName
            << voucherColumn(7, "Balance Amount", 0, EditorKind::None, CellRule::Plain, true) << idColumns(8);
    return columns;
}

// What names a voucher form: its form, its kind (File1.DocId), its caption, its header account's
// label and side ("1" debit, "2" credit; the lines take the other).
struct VoucherKindName
{
    const char* formName;
    int docId;
    const char* caption;
    const char* headerCaption;
    const char* headerEffect;
};

constexpr VoucherKindName kVoucherKindNames[] = {
    {"frmRecVchrWP", kReceiptKind, "Receipt Voucher (WP)", "Received By Account :", "1"},
    {"frmPayVchrWP", kPaymentKind, "Payment Voucher (WP)", "Pay By Account :", "2"},
    {"frmJVWP", kJournalKind, "Journal Voucher (WP)", "Account :", "2"},
    {"frmJVDbtWP", kDebitNoteKind, "Debit Note (WP)", "Debit :", "1"},
    {"frmJVCdtWP", kCreditNoteKind, "Credit Note (WP)", "Credit :", "2"},
    {"frmCashDep", kCashDepositKind, "Cash Deposit", "Deposit In Bank :", "1"},
    {"frmCashWi", kCashWithdrawalKind, "Cash Withdraw", "Withdrawal from Bank :", "2"},
    {"frmRecVchrWPDebCr", kReceiptKind, "Receipt Voucher (WP)", "Received From Account :", "2"},
};

// The kind named as the form of that name, the rest of it as given.
VoucherKind named(VoucherKind k, const char* formName)
{
    for (const VoucherKindName& n : kVoucherKindNames) {
        if (qstrcmp(n.formName, formName) != 0)
            continue;
        k.docId = n.docId;
        k.formName = QString::fromLatin1(n.formName);
        k.caption = QString::fromLatin1(n.caption);
        k.headerCaption = QString::fromLatin1(n.headerCaption);
        k.headerEffect = QString::fromLatin1(n.headerEffect);
        k.lineEffect = k.headerEffect == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    }
    return k;
}

} // namespace

VoucherKind receipt()
{
    VoucherKind k = named({}, "frmRecVchrWP");
    k.drawnBank = true;
    k.columns = leadingColumns("Received from Account", "Credit Amount") + idColumns(5);
    k.at = LineColumns{};
    k.zeroAmount = QStringLiteral("Credit Amount should not be zero.");
    k.noLines = QStringLiteral("Enter atleast one credit transaction.");
    return k;
}

VoucherKind payment()
{
    VoucherKind k = named({}, "frmPayVchrWP");
    k.askNew = QStringLiteral("Do you want to add new voucher?");
    k.chequeCheck = true;
    k.defaultNarration = true;
    k.wrapToNextRow = false;
    k.columns = underAccountColumns("Paid to", "Debit Amount");
    k.at = LineColumns{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    k.zeroAmount = QStringLiteral("Debit Amount should not be zero.");
    k.noLines = QStringLiteral("Enter atleast one debit transaction.");
    return k;
}

VoucherKind journal()
{
    VoucherKind k = named({}, "frmJVWP");
    k.askNew = QStringLiteral("Do you want to add new voucher?");
    k.cheques = false;
    k.sideBox = true;
    k.amountBox = true;
    k.wrapToNextRow = false;
    // Any account but cash in the header; no person on a line (a person line comes only from a
    // stored voucher); the under account of a person is a ledger account.
    k.headerAccounts = {{QStringLiteral("CASH")}, true};
    k.underAccounts = {{QStringLiteral("CASH"), QStringLiteral("BANK"), QStringLiteral("PERS")}, true};
    k.columns = underAccountColumns("Account Name", "Debit Amount");
    k.at = LineColumns{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    k.noLines = QStringLiteral("Enter atleast one transaction.");
    return onSide(k, QStringLiteral("2"));
}

VoucherKind onSide(VoucherKind kind, const QString& headerEffect)
{
    const bool debit = headerEffect == QLatin1String("1");
    kind.headerEffect = debit ? QStringLiteral("1") : QStringLiteral("2");
    kind.lineEffect = debit ? QStringLiteral("2") : QStringLiteral("1");
    const QString amount = debit ? QStringLiteral("Credit Amount") : QStringLiteral("Debit Amount");
    kind.zeroAmount = amount + QStringLiteral(" should not be zero.");
    for (Documents::GridColumn& c : kind.columns) {
        if (c.number == kind.at.amount)
            c.caption = amount;
    }
    return kind;
}

VoucherKind debitNote()
{
    VoucherKind k = named(onSide(journal(), QStringLiteral("1")), "frmJVDbtWP");
    k.sideBox = false;
    // A person may stand as the under account of a personal line on the debit note.
    k.underAccounts = {{QStringLiteral("CASH"), QStringLiteral("BANK")}, true};
    k.noLines = QStringLiteral("Enter atleast one credit transaction.");
    k.amountMismatch = QStringLiteral("Total Amount is not matching with entered Amout.");
    k.savedMessage = QStringLiteral("Debit Note Saved.");
    return k;
}

VoucherKind creditNote()
{
    VoucherKind k = named(onSide(journal(), QStringLiteral("2")), "frmJVCdtWP");
    k.sideBox = false;
    k.alwaysAskPassword = true;
    k.noLines = QStringLiteral("Enter atleast one debit transaction.");
    k.amountMismatch = QStringLiteral("Total Amount is not matching with entered Amout.");
    k.savedMessage = QStringLiteral("Credit Note Saved.");
    return k;
}

namespace {

// The two cash vouchers: a bank account in the header (by code and by name alike: a cash account
// there would post cash against cash), the amount typed, the cash account on the other side.
VoucherKind cashVoucher()
{
    VoucherKind k;
    k.askNew = QStringLiteral("Do you want to add new voucher?");
    k.cheques = false;
    k.amountBox = true;
    k.cashLine = true;
    k.headerAccounts = {{QStringLiteral("BANK")}};
    k.columns = leadingColumns("Account", "Amount") + idColumns(5);
    k.zeroAmount = QStringLiteral("Amount can not be zero.");
    k.noLines = QStringLiteral("Amount can not be zero.");
    return k;
}

} // namespace

VoucherKind cashDeposit()
{
    VoucherKind k = named(cashVoucher(), "frmCashDep");
    k.denominations = true;
    return k;
}

VoucherKind cashWithdrawal()
{
    VoucherKind k = named(cashVoucher(), "frmCashWi");
    k.chequeNumber = true;
    k.seriesArrows = false;
    return k;
}

VoucherKind receiptDebitCredit()
{
    VoucherKind k = named({}, "frmRecVchrWPDebCr");
    k.cheques = false;
    k.lineSides = true;
    k.headerAccounts = {{QStringLiteral("PERS")}, true};
    k.columns = leadingColumns("Received by Account", "Debit Amount");
    Documents::GridColumn credit =
        voucherColumn(5, "Credit Amount", 150, EditorKind::Amount, CellRule::Fixed, true);
    credit.keepOnLeave = false;
    Documents::GridColumn bank = voucherColumn(8, "Drawn On Bank", 0, EditorKind::List);
    bank.listTyped = true;
    bank.listFiltered = true;
    bank.objectName = QStringLiteral("cmbDrwnBank");
    k.columns << credit << voucherColumn(6, "Cheque No", 0, EditorKind::Text)
              << voucherColumn(7, "Cheque Date", 0, EditorKind::Text) << bank << idColumns(9)
              << voucherColumn(12, "Bank Id", 0, EditorKind::None);
    k.at = LineColumns{1, 2, 3, 4, -1, -1, -1, 9, 10, 11, 5, 6, 7, 8, 12};
    k.zeroAmount = QStringLiteral("Debit and Credit Amount should not be zero.");
    k.noLines = QStringLiteral("Enter atleast one credit transaction.");
    return k;
}

} // namespace Vouchers
