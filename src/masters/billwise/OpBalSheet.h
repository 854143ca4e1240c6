// The opening balances of the open company and year (OpBal), as the opening-balance window edits
// them: one row per account with its amount, side and remark, the opening stock value, the totals
// and the difference that account 13 takes. The logic of FrmOpenBal and FrmOpenBalOld, without
// widgets.
//
// Edits stay in memory (the rows and each account's bill-wise break-up) until Save, which writes
// everything in one short transaction on the year file: the old opening items are removed, the
// break-ups written, the OpBal rows rewritten, each party's opening item settled as its
// adjustment dialog decided, and accounts 13 and 14 written. Nothing is held open while the user
// edits, so closing without saving writes nothing and leaves other windows' work alone.
#pragma once

#include "BillWise.h"
#include "GridColumn.h"
#include "OpBalBreakup.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace OpBal {

constexpr qint64 kDifferenceAct = 13;
constexpr qint64 kStockAct = 14;

// Columns of the opening-balance grid; the older window has no break-up key and flag.
struct GridCol
{
    enum : int { Sr = 0, Code, Name, Amount, Side, Remark, ActId, OpBalId, Flag };
};
// The grid's columns: code and remark as text, the name a typed list over accountNames, the
// amount a figure of two places taken on Enter, the side "Dr" or "Cr"; the keys hidden.
QList<Documents::GridColumn> gridColumns(bool older, std::function<QStringList()> accountNames);

struct Row
{
    qint64 actId = 0; // 0: an empty row, not saved
    QString code;
    QString name;
    double amount = 0; // without sign
    QString side = QStringLiteral("Dr");
    QString remark;
    qint64 opBalId = 0;
    bool breakupFlag = false;                     // the account has a bill-wise break-up
    std::optional<OpBalBreakup::Breakup> breakup; // edited in this visit, written at Save

    double signedAmount() const { return side == QLatin1String("Cr") ? -amount : amount; }
    // The account's bills come from its break-up, so it gets no adjustment dialog.
    bool withBreakup() const { return breakup ? BillWise::paisa(qAbs(breakup->total())) > 0 : breakupFlag; }
};

// Accounts 14 and 13 when missing, with the names, codes and groups the shell gives them; each
// insert in its own short transaction on the masters file.
void ensureFixedAccounts(const QSqlDatabase& cnMaster, int companyId, int yearId);

// The value of the year's opening stock records: sum of Qty x Rate of OpStk.
double openingStockValue(const QSqlDatabase& cnYear, int companyId, int yearId);

struct Account
{
    qint64 actId = 0;
    QString code;
    QString name;
};
// The company's account of a code or a name (trimmed, without regard to case); actId 0 when none.
Account accountByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code);
Account accountByName(const QSqlDatabase& cnMaster, int companyId, const QString& name);
QList<Account> accounts(const QSqlDatabase& cnMaster, int companyId); // by name

class Sheet
{
public:
    Sheet(QSqlDatabase cnMaster, QSqlDatabase cnYear, int companyId, int yearId, int locId, QDate yearFrom);

    // Reads the stored balances (without accounts 13 and 14) and the stock value (account 14).
    // withFixed: accounts 13 and 14 are ordinary rows (the older form).
    void load(bool withFixed = false);

    QList<Row> rows;
    QString stockText; // the stock value as typed; read as the number it begins with

    double debitTotal() const;
    double creditTotal() const;
    double stockValue() const;
    // Credit total - (debit total + stock value): what account 13 takes (positive a debit).
    double difference() const;
    QString differenceText() const; // "100.00 Dr"

    // Sets a row's account, keeping the row's break-up flag only when the account has a break-up.
    void setAccount(int row, const Account& account);
    // Removes a data row; its account's break-up goes with it at Save.
    void removeRow(int row);
    // The row already holding the account (other than row), or -1.
    int rowOfAccount(qint64 actId, int exceptRow) const;

    // The check before Save: an account twice is refused. The message ("" when the sheet may be
    // saved) and the row at fault.
    QString validate(int* badRow = nullptr) const;

    // The bill-wise proposals of the party rows without a break-up, read as the save will see the
    // year file once the old opening items are removed (in a transaction that is rolled back).
    QList<BillWise::Proposal> proposals() const;

    // Writes everything in one transaction on the year file; settled: what the adjustment dialogs
    // decided (a party row without a proposal keeps its whole amount on account). withFixed false:
    // accounts 13 and 14 get the difference and the stock value. Throws db::DbError (CollisionError
    // when another user changed the open items the dialogs relied on, or saved the balances since
    // this sheet was loaded); nothing is written then and the sheet keeps what was typed.
    void save(const QList<BillWise::Proposal>& settled, bool withFixed = false, const QDate& docDate = {});

    // After the commit: the opening stock value for the balance sheet (StkSet.OpStkValBS on cnSet).
    static void storeStockValue(const QSqlDatabase& cnSet, const QSqlDatabase& cnYear, int companyId,
                                int yearId);

private:
    BillWise::Document openingDocument(qint64 actId, double signedAmount) const;
    void removeOldItems() const;
    void writeBreakups() const;

    QSqlDatabase m_cnMaster;
    QSqlDatabase m_cnYear;
    int m_companyId;
    int m_yearId;
    int m_locId;
    QDate m_yearFrom;
    QList<qint64> m_loadedBreakupAccounts; // accounts that had a break-up when loaded
    // The stored rows as the sheet last read or wrote them: a save finding others refuses.
    std::optional<QString> m_storedRows;
    QString storedRows() const;
};

} // namespace OpBal
