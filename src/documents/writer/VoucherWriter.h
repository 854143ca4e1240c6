// The two vouchers a document posts: its stock journal (SF1 header, SF2 lines) and its accounts
// voucher (File1 with the party's posting, File2 lines with the other side). Written by the
// document writer's callers inside their save transaction; see DocumentWriter.h for the rules.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace VoucherWriter {

// ---- Stock journal ----

struct StockLine
{
    int srNo = 0;
    qint64 prdId = 0;
    double qty = 0; // in the line's unit; the direction comes from the document kind
    qint64 unitId = 0;
    double rate = 0; // per stock unit
};

struct StockVoucher
{
    QString docPrefix;
    qint64 docNo = 0;
    int companyId = 0;
    int yearId = 0;
    int sttsId = 1;
    int docId = 0;
    QDate date;
    qint64 partyId = 0;
    QList<StockLine> lines;
};

struct StockWritten
{
    qint64 sf1Id = 0;
    QList<qint64> sf2Ids; // one per line, in order
};

// Writes the voucher under sf1Id (rewriting that header and replacing its lines) or, when sf1Id
// names no row, under a new key.
StockWritten writeStockVoucher(const QSqlDatabase& cn, qint64 sf1Id, const StockVoucher& voucher);
void removeStockVoucher(const QSqlDatabase& cn, qint64 sf1Id);

// ---- Accounts voucher ----

inline const QString kDebit = QStringLiteral("1");
inline const QString kCredit = QStringLiteral("2");

// One line of the other side. A document's line is found again on a re-save by its kind (kept in
// File2.ChqNo) and account: "" the sales or purchase account, "6" discount, "7" tax, "8"
// add-other, "9" less-other, "17" rounding, "18" excise, "19" education cess, "20"
// higher-education cess. A voucher's lines have the kind "".
struct PostingLine
{
    QString kind;
    qint64 actId = 0;
    qint64 grpId = 0;
    QString effect; // kDebit or kCredit
    double amount = 0;
    QString docRmk;    // the line's narration when it is added
    qint64 persId = 0; // the personal account behind a ledger line (a File3 row); 0 none
    // Replace: the line's own cheque (a voucher whose lines each carry one): number, date
    // (invalid: today) and the bank it is drawn on (0 none).
    QString chqNo;
    QDate chqDate;
    qint64 drawnBank = 0;
};

// A denomination counted into a cash deposit (File4): the note's face value as stored in NoteMst
// ("-1" the coins) and how many (for the coins, their rupees).
struct CountedNote
{
    QString note;
    double nos = 0;
};

// How a re-save finds the stored lines again.
enum class LineMatch {
    ByKind,  // a document's posting: each line by (kind, account), kept in place when found
    Replace, // a voucher typed line by line: every line (and person row) written again in order
};

struct AccountsVoucher
{
    QString docPref;
    qint64 docNo = 0;
    int companyId = 0;
    int yearId = 0;
    QString sttsId = QStringLiteral("1");
    qint64 sManId = 0;
    QDate date;
    QString docTime = QStringLiteral("00:00");
    int docId = 0;
    qint64 grpId = 0; // the party's posting
    qint64 actId = 0;
    QString effect;
    double amount = 0;
    QString docRmk;
    QList<PostingLine> lines; // ByKind: at most one line of a (kind, account)
    QString chqNo;            // the header's cheque: number, date (invalid: today) and the
    QDate chqDate;            // bank it is drawn on (an ActId, 0 none)
    qint64 drawnBank = 0;
    qint64 linkId = 0;
    LineMatch match = LineMatch::ByKind;
    // ByKind: when set, only the stored lines of these kinds are the document's to rewrite; a line of
    // another kind (one another program added) stays as it is.
    QStringList ownKinds;
    QList<CountedNote> notes; // Replace: the counted notes written again in this order (File4)
};

// Debits less credits of the voucher, party's posting included, in paise: 0 for a balanced one.
qint64 imbalancePaise(const AccountsVoucher& voucher);

// Writes the voucher under file1Id, or a new key when file1Id names no row. ByKind: the lines
// already stored are matched by kind and account (then by kind alone): a kept line is rewritten
// in place (its cheque date and narration stay), a line no longer wanted is deleted, a new one is
// added dated today. Replace: the stored lines and their person rows are deleted and the lines
// written again in the voucher's order, each person row (File3, on the side of its line) right
// after its line, and the counted notes (File4) likewise. Throws std::logic_error for a voucher
// that does not balance to the paisa (books never take one) or has no lines, and
// std::out_of_range for an amount that is not finite or past the program's range (AmountRange.h).
qint64 writeAccountsVoucher(const QSqlDatabase& cn, qint64 file1Id, const AccountsVoucher& voucher,
                            const QDate& today);
// Removes the voucher with its lines, person rows and counted notes.
void removeAccountsVoucher(const QSqlDatabase& cn, qint64 file1Id);

} // namespace VoucherWriter
