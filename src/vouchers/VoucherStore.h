// The widget-free side of the voucher forms: the voucher as a plain value, the accounts its boxes
// and lines look up, a saved voucher read back with its person lines and its link, and the checks
// before a save. The save and the delete are VoucherSave.
//
// Every value is bound. Reads throw db::DbError; the window reports it.
#pragma once

#include "Denominations.h"
#include "EntryContext.h"
#include "Refusal.h"
#include "StaleEdit.h"
#include "VoucherKind.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace Vouchers {

// An account as the forms show it.
struct AccountInfo
{
    qint64 actId = 0; // 0: none found
    qint64 grpId = 0;
    QString code; // ActUsrCode1
    QString name;
    QString groupType; // trimmed, upper case
    bool found() const { return actId > 0; }
};

// The company's account whose code (byCode) or name equals the text, trimmed and without case,
// among the group types the filter takes; none found gives an unset value.
AccountInfo findAccount(const QSqlDatabase& cnMaster, int companyId, const QString& text, bool byCode,
                        const GroupFilter& filter);
// The first account, in the order of the name list (Entry::loadAccounts: by name), whose name
// starts with the text (trimmed, without case): the entry a typed part of a name stands for.
AccountInfo firstAccountStartingWith(const QSqlDatabase& cnMaster, int companyId, const QString& text,
                                     const GroupFilter& filter);
AccountInfo accountInfo(const QSqlDatabase& cnMaster, qint64 actId);
// The closing balance on the date as the forms show it: "1,250.00 Dr" style (LibFun03::FormatDrCr).
QString balanceText(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 actId, const QDate& date);

// One line of a voucher: the account typed, its under account for a personal line (the account
// the books post to; 0 none) and the amount in rupees.
struct VoucherLine
{
    qint64 actId = 0;
    qint64 underActId = 0;
    double amount = 0;
    // A voucher whose lines each take a side and a cheque (the debit/credit receipt): "1" debit,
    // "2" credit ("" the kind's line side); the cheque's number, date and drawn-on bank (an ActId).
    QString effect;
    QString chqNo;
    QDate chqDate;
    qint64 drawnBank = 0;
    qint64 postedAccount() const { return underActId > 0 ? underActId : actId; }
};

// The document a voucher was made from (MdlsDefM, EngnId 1): a sales bill for a receipt, a
// commission entry (module 17) for a payment.
struct VoucherLink
{
    qint64 mdlDefMId = 0;
    int mdlId = 0;
    qint64 documentId = 0; // SP.SpId or CommEnt.CommEntId
    QString caption;       // "<prefix> <number>" of the bill, or the commission's date dd/MM/yyyy
    QString bill;          // the bill's prefix and number run together, as the journal names it
    // File1.LinkId of the voucher, what a journal made by a bill does to it: kLinkSurchargeRate,
    // kLinkSurchargeValue or kLinkNoEdit; another value does nothing. Kept by every re-save.
    int kind = 0;
};

struct Voucher
{
    qint64 file1Id = 0; // 0: a new voucher
    QString prefix;
    qint64 number = 0;
    QDate date;
    qint64 actId = 0; // the header's cash or bank account
    qint64 grpId = 0;
    QString narration;
    QString chqNo;
    QDate chqDate;
    qint64 drawnBank = 0;
    QString effect;           // the header's side as stored ("1" debit, "2" credit); "" new
    double enteredAmount = 0; // the amount typed in the header (journal, cash, debit/credit receipt), rupees
    QList<VoucherLine> lines;
    VoucherLink link;
    QList<Denominations::Note> notes; // a cash deposit's count, as the grid shows it

    double total() const; // the lines' amounts, to the paisa
};

// The number box, the series and the prefix offered are the engine's (DocumentSeries,
// DocumentNumbers) on the voucher's document kind (VoucherDocument).

// ---- Saved vouchers ----

struct Loaded
{
    Voucher voucher;
    StaleEdit::Loaded mark; // what the save checks again
};

// The voucher with its lines in stored order (a line with a person row shows the person, its
// ledger account as the under account) and its link; nothing when no row has the key.
std::optional<Loaded> load(const QSqlDatabase& cnYear, qint64 file1Id);

// True when the saved voucher posts its header or a line on another side than the kind's (a
// receipt saved with debit and credit lines).
bool postsOtherSides(const VoucherKind& kind, const Voucher& v);

// ---- Checks before a save ----

// The checks in the forms' order; may reset the cheque fields of a non-bank header, and gives a
// cash voucher its one cash line of the amount (so the value is taken by reference). The refusal names the
// box or grid row to focus. The date is clamped by the window first (it shows its own message).
Documents::Refusal check(const Entry::Connections& cn, const Entry::Context& ctx, const VoucherKind& kind,
                         Voucher& v);

// The cheque already issued on the same bank by another payment of the year; "" none.
QString chequeIssued(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Entry::Context& ctx,
                     const VoucherKind& kind, const Voucher& v);

} // namespace Vouchers
