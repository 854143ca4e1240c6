// The save of a purchase voucher (purchase, return, excise manufacturing, labour charges) on the
// shared save run: the header row, the lines, the stock journal (received plus free quantity when
// the free quantity enters stock), the batch rows of lines with an exempted rate, the excise
// register rows of an excise manufacturing purchase, the accounts voucher with the party's
// bill-wise settlement, and the links; the rate memory only after the commit. What the window
// holds is saved as it is: nothing is calculated here.
#pragma once

#include "DocumentSave.h"
#include "ExtraFieldValues.h"
#include "PurchaseSettings.h"
#include "StaleEdit.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace PurchaseSave {

struct Header
{
    QString prefix;
    qint64 docNo = 0;
    QDate date;
    QString dueDays;
    QDate dueDate;
    bool cash = false;  // the books take the cash account; CNTId keeps the party
    qint64 partyId = 0; // the party box's account (0 none)
    QString partyName;
    qint64 accountId = 0; // the purchase account
    QString grnNo;
    qint64 grnId = 0; // the goods received note the document was made from (DCGRN)
    QDate grnDate;
    QString orderNo;
    qint64 orderId = 0; // the purchase order (an SPOrd key; LinkId and OrdLinkId)
    QDate orderDate;
    QString billNo; // the supplier's bill
    QDate billDate;
    QString dispThrough, dispDocNo;
    bool noStockUpdate = false;
    QString narration;
};

// The footer as the window shows it (rupees; rates in per cent).
struct Footer
{
    double discRate = 0, discVal = 0;
    double disc2Rate = 0, disc2Val = 0; // the footer's second discount
    QString taxKind;                    // STaxType of the footer's tax class
    double sTaxRate = 0, sTaxVal = 0;
    double trptRate = 0, trptVal = 0; // transport
    double aoRate = 0, aoVal = 0;
    double loRate = 0, loVal = 0;
    double round = 0; // signed round-off
    double net = 0;
};

struct Document
{
    int docId = Purchase::kPurchase;
    Purchase::PurchaseSettings settings;
    qint64 spId = 0;          // the shown document being re-saved; 0 a new one
    StaleEdit::Loaded loaded; // the document as the window loaded it
    // The edit takes the header's prefix and number (the user agreed to change the number); the
    // bill-wise rows move with it. Otherwise an edit keeps its stored number.
    bool renumber = false;
    Header header;
    Footer footer;
    QList<QStringList> lines; // the grid's lines (not the empty entry row), cells by column number
    // The document's extra fields as the window shows them: every field is written, an empty one
    // too; a field the window does not show keeps its stored value.
    QList<ExtraFieldValues::Value> extraFields;
};

using Outcome = Entry::Outcome;

struct Result
{
    Outcome outcome = Outcome::Refused;
    Documents::Refusal refusal;
    qint64 spId = 0;
    qint64 docNo = 0; // the number saved under (a taken number moves on)
    bool rateMemoryFailed = false;
};

// The batch code of a line with an exempted rate: prefix as typed, number, bill date "yyyyMMdd".
QString batchCode(const QString& prefix, qint64 docNo, const QDate& billDate);

// The header row (SP) of the document as saved under identity, for the books' party.
DocumentWriter::Row headerRow(const Document& doc, const Entry::Context& ctx, const Entry::Party& party,
                              qint64 accountGroup, const Entry::Identity& identity, bool newDocument);

// The charges of the document's voucher: footer figures and the line totals (first discount,
// line tax, excise and the two cesses); with tax per product the line tax split by each line's
// tax class (column 40), each class posting to its own account.
Entry::Charges charges(const Document& doc);

// The STaxType whose account takes the footer's tax: the footer's class with tax in the footer,
// none with tax per product (each line's class takes its own tax, see charges()).
QString taxKind(const Document& doc);

// Saves the document (its checks already passed): on the shared run, with the masters it names
// checked inside the transaction. settle chooses the party's bill-wise settlement before the
// transaction.
Result save(const Entry::Connections& cn, Document& doc, const Entry::Context& ctx,
            const Entry::Settle& settle);

} // namespace PurchaseSave
