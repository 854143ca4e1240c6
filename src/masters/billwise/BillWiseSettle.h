// Settlement by account: a party's open items settled against each other after the documents were
// saved, and settlements undone. The logic of the window FrmBilAdjAct, without widgets.
//
// The user picks one open item of one side as the bill and ticks open items of the other side with
// the amounts that settle it; adjust() turns those amounts into adjustments by the ticked items'
// documents against the bill, in one short transaction that first checks the outstanding amounts
// are still those shown (else db::CollisionError, nothing written). removeBills() and
// removeSettlements() hand settlements back to their documents as money on account.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace BillWiseSettle {

// One row of the lists: an open item (key AgA1Id) or a settlement (key AgA2Id).
struct Entry
{
    qint64 key = 0;
    QDate date;
    int docId = 0;
    QString docPref;
    qint64 docNo = 0;
    double amount = 0; // outstanding; settled so far (adjusted bills); AdjAmt (settlements)
    double oriAmt = 0; // outstanding at load; the item's DocAmt (adjusted bills); AdjAmt

    QString docText() const; // prefix and number, "" for an opening balance
    QString typeCode() const;
};

struct Party
{
    QList<Entry> debit;    // "Unadjusted Debit"
    QList<Entry> credit;   // "Unadjusted Credit"
    QList<Entry> adjusted; // "Adjusted Bills"
    double totalDr = 0;
    double totalCr = 0;
    QStringList negatives; // prefix and number of items whose settlements exceed them
};

// The party's items of the company and year, oldest first.
Party load(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 actId);

// The settlements of one bill, oldest first.
QList<Entry> settlements(const QSqlDatabase& cnYear, int companyId, qint64 aga1Id);

// A party account of the company found by its code (ActUsrCode1) or its name, both compared
// trimmed and without regard to case; 0 when there is none or it is not a party.
qint64 findPartyByCode(const QSqlDatabase& cnMaster, int companyId, const QString& code, QString* name);
qint64 findPartyByName(const QSqlDatabase& cnMaster, int companyId, const QString& name, QString* code);
QStringList partyNames(const QSqlDatabase& cnMaster, int companyId);

// Checks an amount typed for a ticked item of the applying side; the message or "".
// othersTicked: the amounts of the other ticked items of that list; applyingDebit: the debit list
// is being edited (a credit bill is chosen).
QString checkAmount(double value, double oriAmt, double othersTicked, double billAmount, bool applyingDebit);

// An amount applied from one ticked item.
struct Applied
{
    qint64 aga1Id = 0;
    double amount = 0;
    double oriAmt = 0; // outstanding when the list was loaded
};

// The check of Adjust: the message or "". applyingRows: rows of the applying list.
QString checkAdjust(int applyingRows, const QList<Applied>& ticked, double billAmount, bool billIsDebit);

// Adjust: each ticked item's document settles its amount on the bill. billAmount is the bill's
// outstanding as shown. One transaction on cnYear.
void adjust(const QSqlDatabase& cnYear, int companyId, int locId, qint64 billId, double billAmount,
            bool billIsDebit, const QList<Applied>& ticked);

// Remove: every settlement of the bills, or the settlements themselves, go back to their
// documents on account. One transaction on cnYear each.
void removeBills(const QSqlDatabase& cnYear, const QList<qint64>& billIds);
void removeSettlements(const QSqlDatabase& cnYear, const QList<qint64>& aga2Ids);

} // namespace BillWiseSettle
