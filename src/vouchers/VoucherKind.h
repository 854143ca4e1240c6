// What one voucher form differs by, as a value: its kind and caption, the sides it posts, the
// accounts its header and lines take, its line grid's columns and where the ids sit in them, its
// messages and its rules (asking before a new voucher, the drawn-on bank, the cheque check).
// The receipt and the payment are two values of it; the window and the store read everything
// from here, so a further voucher form is a further value, not a further window.
//
// The frame's numbering, store, save and delete are the engine's: VoucherDocument makes the
// engine's document kind (File1/File2) of a voucher kind.
#pragma once

#include "GridColumn.h"
#include "Refusal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QSqlDatabase;
class QWidget;

namespace Entry {
struct Context;
}

namespace Vouchers {

struct Voucher;

// What a kind adds to the frame's rules and rows (the TR-6 challan's duty deposit). Each is
// optional.
struct KindHooks
{
    // The accounts a new voucher's lines start with, in order; an id of 0 (an account the company
    // lacks) gives a line without an account, in its place.
    std::function<QList<qint64>(const QSqlDatabase& cnMaster)> startLines;
    // A check of the kind's own, after the common checks passed.
    std::function<Documents::Refusal(const QSqlDatabase& cnMaster, const Voucher& v)> check;
    // Rows the kind keeps beside its voucher: written inside the save's transaction once the
    // voucher is written, and removed inside the delete's.
    std::function<void(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Entry::Context& ctx,
                       const Voucher& v, qint64 file1Id)>
        writeBeside;
    std::function<void(const QSqlDatabase& cnYear, qint64 file1Id)> removeBeside;
    // The kind's own print of a saved voucher; none: the voucher print window.
    std::function<void(qint64 file1Id, QWidget* parent)> print;
};

// Which accounts a look-up or list takes, by their group's type (ActGrpMst.ActGrpType).
struct GroupFilter
{
    QStringList types;    // upper case
    bool exclude = false; // true: every type but these
    bool accepts(const QString& groupType) const
    {
        return types.contains(groupType.trimmed().toUpper()) != exclude;
    }
};

// Where things sit in a form's line grid (column numbers; -1 when the form has no such column).
struct LineColumns
{
    int code = 1;
    int name = 2;
    int balance = 3;
    int amount = 4;
    int underCode = -1;
    int underName = -1;
    int underBalance = -1;
    int actId = 5;
    int underId = 6;
    int groupType = 7;
    // A grid with a side per line (debit/credit receipt): the credit amount beside the debit
    // one (`amount`), and each line's cheque number, date and drawn-on bank (name, id).
    int credit = -1;
    int chqNo = -1;
    int chqDate = -1;
    int bank = -1;
    int bankId = -1;
};

struct VoucherKind
{
    int docId = 0; // File1.DocId
    QString formName;
    QString caption;
    QString headerCaption; // the header account's label
    QString headerEffect;  // "1" debit, "2" credit: the header account's side
    QString lineEffect;    // the lines' side, the other one
    // "" a free number opens a new voucher at once; else the question asked first (title "New
    // Voucher").
    QString askNew;
    bool drawnBank = false;         // the header takes the bank a cheque is drawn on (receipt)
    bool chequeCheck = false;       // a cheque number used twice on one bank is refused (payment)
    bool wrapToNextRow = true;      // Enter on an amount goes to the next row; false: column 1 of its row
    bool cheques = true;            // a bank header takes a cheque number (receipt, payment)
    bool sideBox = false;           // the header's side is chosen per voucher (journal)
    bool amountBox = false;         // the voucher amount is typed and must equal the lines' total
    bool alwaysAskPassword = false; // Edit and Delete ask the password even when it is switched off
    // The other side is the cash account, one line of the typed amount, and the form has no line
    // grid (cash deposit and withdrawal).
    bool cashLine = false;
    bool denominations = false; // the notes paid in are counted (cash deposit)
    bool chequeNumber = false;  // a cheque number alone, always asked (cash withdrawal)
    // The header and every line each debited or credited, the header by its own amount, the lines
    // with their own cheques (debit/credit receipt).
    bool lineSides = false;
    // The series arrows and PgUp/PgDn in the prefix box step through the kind's saved vouchers
    // (every form but the cash withdrawal, which is reached by its number and Search alone).
    bool seriesArrows = true;
    QString savedMessage = QStringLiteral("Voucher Saved.");
    QString amountMismatch = QStringLiteral("Total Amount is not matching with entered Amount.");
    GroupFilter headerAccounts{{QStringLiteral("CASH"), QStringLiteral("BANK")}};
    GroupFilter lineAccounts{{QStringLiteral("PERS")}, true};
    GroupFilter underAccounts{{QStringLiteral("CASH"), QStringLiteral("BANK"), QStringLiteral("PERS")}, true};
    QList<Documents::GridColumn> columns;
    LineColumns at;
    QString zeroAmount;            // "Credit Amount should not be zero." / "Debit ..."
    QString noLines;               // "Enter atleast one credit transaction." / "... debit ..."
    bool defaultNarration = false; // a new voucher starts with its kind's NarrSet narration (payment)
    bool zeroLines = false;        // a line of 0 stands (a fixed line left empty, TR-6 challan)
    bool billWise = true;          // party lines are settled bill by bill (not the TR-6 challan's)
    KindHooks hooks;

    bool hasUnderColumns() const { return at.underCode >= 0; }
    // The side a line posts to ("1" debit, "2" credit): its own on a kind whose lines take either
    // side, else the kind's (a stored line's side is then what the kind's side was).
    QString sideOf(const QString& own) const { return lineSides && !own.isEmpty() ? own : lineEffect; }
};

inline constexpr int kReceiptKind = 67;
inline constexpr int kPaymentKind = 68;

inline constexpr int kCashDepositKind = 62;
inline constexpr int kCashWithdrawalKind = 63;
inline constexpr int kJournalKind = 69;
inline constexpr int kDebitNoteKind = 70;
inline constexpr int kCreditNoteKind = 71;

VoucherKind receipt();
VoucherKind payment();
// The journal opens on the credit side; `onSide` turns it.
VoucherKind journal();
// The kind with its header on the side ("1" debit, "2" credit) and its lines on the other: their
// amount caption and the zero-amount message follow the lines' side.
VoucherKind onSide(VoucherKind kind, const QString& headerEffect);
// The journal with its side fixed: the debit note debits its header, the credit note credits it.
VoucherKind debitNote();
VoucherKind creditNote();
// Cash paid into a bank (the bank debited, the cash credited) with the notes counted; cash drawn
// from a bank by cheque (the other way round).
VoucherKind cashDeposit();
VoucherKind cashWithdrawal();
// The receipt whose header account (any but a person) and lines are each debited or credited, the
// lines with their own cheques; it saves receipts (67) of the receipt's series.
VoucherKind receiptDebitCredit();

// Texts every voucher form shares.
inline constexpr QLatin1StringView kSaved = QLatin1StringView("Voucher Saved.");
inline constexpr QLatin1StringView kDeleted = QLatin1StringView("Voucher Deleted.");
inline constexpr QLatin1StringView kAskNewTitle = QLatin1StringView("New Voucher");
inline constexpr QLatin1StringView kNoRecords = QLatin1StringView("No records");
inline constexpr QLatin1StringView kNoRecordsTitle = QLatin1StringView("Search Cash Deposit");
inline constexpr QLatin1StringView kLastOfSeries = QLatin1StringView("Last record of the series");
inline constexpr QLatin1StringView kFirstOfSeries = QLatin1StringView("First record of the series");

} // namespace Vouchers
