// Restaurant bills without a widget: the KOT bill (a table's tickets), the parcel bill and the
// party bill as kinds on the one entry engine, the bill as a value, its footer figures, the checks
// before a save, the save with its stock journal, accounts voucher and links (MdlsDefM, module 4)
// in one transaction, the read-back and the delete. The three bill windows (frmBillKot,
// frmBillPrcl, frmBillParty) only show and collect.
//
// Records (year file): HotBill1 one row per bill (BillType '1' KOT, '2' parcel, '3' party;
// document kinds 104, 105, 106), HotBill2 its lines. The first character of HotBill1Ext1 is a KOT
// bill's paid mark ("0" unpaid, "1" paid); a parcel bill holds " ", a party bill nothing. A bill
// posts its net amount only: the cash account (Cash) or the party debited, the sales account
// (ActId 2, group 6) credited.
#pragma once

#include "DocumentKind.h"
#include "EntryContext.h"
#include "Refusal.h"
#include "StaleEdit.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace RestBillStore {

enum class BillType { Kot = 1, Parcel = 2, Party = 3 };

inline int docId(BillType type)
{
    return 103 + int(type);
}

// The entry-engine kind of the bill type: HotBill1/HotBill2, series by BillPrefix and BillNo of
// the one BillType, stock and accounts posting without bill-wise items, links of module 4.
Entry::DocumentKind kind(BillType type);

// Pay modes in list order; the code (HotBill1.PayMode) is the position plus one.
enum PayMode { NoPayMode = 0, Cash = 1, Credit = 2, CreditCard = 3, DebitCard = 4 };
QStringList payModeTexts(); // "Cash", "Credit", "Credit Card", "Debit Card"
// The code of a typed pay mode (compared trimmed and in capitals); NoPayMode when not in the list.
PayMode payModeOf(const QString& text);
// CrdMst.CrdType of the cards a pay mode takes: "1" credit cards, "2" debit cards, "0" none.
QString cardTypeOf(PayMode mode);

inline constexpr qint64 kSalesAccount = 2;
inline constexpr qint64 kSalesGroup = 6;
inline constexpr qint64 kCashAccount = 1;

// The footer in rupees, each figure rounded to the paisa as its box shows it.
struct Footer
{
    double gross = 0;
    double discRate = 0; // per cent of the gross
    double discVal = 0;
    double taxRate = 0; // per cent of the gross (not of the discounted amount)
    double taxVal = 0;
    double net = 0;
};

// Which footer box was typed last: its value stays and its partner follows it. None: both values
// are worked out from the rates (after a key on the grid).
enum class Typed { None = -1, DiscRate = 5, DiscVal = 6, TaxRate = 7, TaxVal = 8 };

// The footer of line amounts: gross = the sum (paisa by paisa), then the discount and tax from the
// box typed last, net = gross - discount + tax. A value typed while the gross is 0 keeps its rate.
Footer totals(const QList<double>& amounts, Footer footer, Typed typed);

struct Line
{
    qint64 prdId = 0;
    QString code;
    QString name;
    double qty = 0;
    double rate = 0;   // rupees per unit, two decimals
    double amount = 0; // qty x rate, two decimals
};

struct Bill
{
    BillType type = BillType::Kot;
    qint64 bill1Id = 0;       // 0: a new bill
    StaleEdit::Loaded loaded; // the bill as the window loaded it (an edit)
    QString prefix;
    qint64 billNo = 0;
    QDate date;
    QString time; // "hh:mm"
    int persons = 0;
    std::array<qint64, 5> tables{}; // KOT bill: main table, joined tables 1 to 4 (TblId; 0 none)
    QString payText;                // the pay-mode box's text
    PayMode payMode = Cash;
    qint64 cardId = 0;
    QString cardName;
    QString cardNo;
    QDate cardExpiry;
    qint64 partyId = 0; // ActId of the party box; 0 none
    Footer footer;
    QList<Line> lines; // the filled grid rows, in order
};

// The checks before a save in the bill type's order (caption "Validation Message"). Focus names:
// "Fg" (with the row), "cmbPayMode", "cmbPartyName", "cmbCrdName", "dtpExpDate".
Documents::Refusal validate(const Bill& bill);

struct SaveResult
{
    bool saved = false;
    Documents::Refusal refusal;
    qint64 bill1Id = 0;
    qint64 billNo = 0; // as saved: a number another PC took meanwhile moves to the series' next
};

// Saves the bill (checks first) with its postings in one transaction. A new KOT bill marks the
// main table's open tickets and its occupation billed; a re-save touches neither. A file another
// PC holds gives the collision message and nothing is written.
SaveResult save(const Entry::Connections& cn, const Entry::Context& ctx, const Bill& bill);

// Reads a saved bill back (lines with product code and name from the masters file); nothing when
// no bill has the id.
std::optional<Bill> load(const QSqlDatabase& year, const QSqlDatabase& masters, qint64 bill1Id);

// Deletes the bill with its postings and links in one transaction. A KOT bill gives its tickets
// back to be billed again and the table its occupation.
Documents::Refusal remove(const Entry::Connections& cn, const Entry::Context& ctx, const Bill& bill,
                          const QDateTime& now);

// The KOT bill of a table: the open tickets that name it (as main or joined table), in the order
// of their keys, their lines merged by product (quantities added, the rate of the first), the
// tables and persons of the first ticket and its captain. Nothing when the table has no open
// ticket.
struct FromTickets
{
    std::array<qint64, 5> tables{};
    int persons = 0;
    qint64 captainId = 0;
    QList<Line> lines;
};
std::optional<FromTickets> fromTickets(const QSqlDatabase& year, const QSqlDatabase& masters, qint64 tblId);

// The series' next number (largest BillNo of the type and prefix plus one; 1 for none).
qint64 nextBillNo(const QSqlDatabase& year, BillType type, int companyId, int yearId, const QString& prefix);
// The bill of the type with that prefix and number; 0 when none.
qint64 findBill(const QSqlDatabase& year, BillType type, int companyId, int yearId, const QString& prefix,
                qint64 billNo);

// A saved bill as the bill search lists it.
struct Listed
{
    QString prefix;
    qint64 billNo = 0;
    qint64 bill1Id = 0;
};
// The saved bills of the type in the company's open year, in the order of their keys.
QList<Listed> savedBills(const QSqlDatabase& year, BillType type, int companyId, int yearId);

// ---- Look-ups of the entry boxes (masters file) ----

struct Product
{
    qint64 id = 0;
    QString code;
    QString name;
};
// By code or by name, compared trimmed and in capitals; the KOT and party bills never find a
// Special product (PrdType 5).
std::optional<Product> productByCode(const QSqlDatabase& masters, int companyId, BillType type,
                                     const QString& code);
std::optional<Product> productByName(const QSqlDatabase& masters, int companyId, BillType type,
                                     const QString& name);
// The product names the name list offers, in name order (with their ids).
QList<Product> products(const QSqlDatabase& masters, int companyId, BillType type);

struct Party
{
    qint64 id = 0;
    QString code; // ActUsrCode1
    QString name;
};
// Accounts of the company whose group is a party's type or CASH (PartyTypes); the parcel and
// party bills take only accounts of the open year (ActMst.OldId).
QList<Party> parties(const QSqlDatabase& masters, int companyId, int yearId, BillType type);
enum class PartyFound { Found, Missing, WrongGroup };
PartyFound partyByName(const QSqlDatabase& masters, int companyId, int yearId, BillType type,
                       const QString& name, Party& party);
PartyFound partyByCode(const QSqlDatabase& masters, int companyId, int yearId, BillType type,
                       const QString& code, Party& party);
std::optional<Party> partyById(const QSqlDatabase& masters, qint64 actId);

// The card of the name (trimmed, without case) and card type; 0 when none.
qint64 cardId(const QSqlDatabase& masters, const QString& name, const QString& cardType);
QStringList cardNames(const QSqlDatabase& masters, const QString& cardType);

} // namespace RestBillStore
