// What the sales window hands its save: the header as typed, the grid's lines (texts by column
// number, as the grid holds them), the footer's figures, the window's settings record, and the
// return attached to a bill. A plain value; the checks (SalesSaveChecks) and the save
// (SalesSaveStore) read nothing else from the window.
#pragma once

#include "EntryContext.h"
#include "InvoiceSettings.h"
#include "StaleEdit.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace SalesSave {

// The footer's figures (rupees), as the footer calculation last totalled them.
struct Footer
{
    double gross = 0;
    double discRate = 0;
    double discVal = 0;
    QString taxKind; // STaxType code of the footer's tax choice
    double sTaxRate = 0;
    double sTaxVal = 0;
    double lineTaxTotal = 0; // column 31 of all lines
    double mandiTax = 0;     // SurVal (a lorry receipt: its S.T. charges)
    double trptRate = 0;     // TOTRate, TOTVal
    double trptVal = 0;
    double aoRate = 0;
    double aoVal = 0;
    double loRate = 0;
    double loVal = 0;
    double advance = 0;    // Add1Val (lorry receipt: hamali)
    double advFreight = 0; // Add2Val (lorry receipt: door delivery)
    double round = 0;
    double net = 0;
    double totalQty = 0; // quantity plus free quantity of all lines
};

// One row of a line's quantity break-up (SPDetQty).
struct BreakUpRow
{
    double qty[5] = {0, 0, 0, 0, 0};
    qint64 prdId = 0;
    qint64 extra = 1;
};

// The header as typed.
struct Header
{
    QString prefix;
    qint64 docNo = 0;
    QDate date;
    QDate dueDate;
    QString dueDays;
    bool cash = false;
    qint64 partyId = 0; // the party named (CNTId), also on a cash bill
    QString partyName;
    qint64 salesAccountId = 0;
    bool salesAccountShown = true; // hidden: the fixed sales account 2 is taken
    qint64 salesmanId = 0;
    qint64 challanId = 0; // a picked delivery challan (DCGRN); 0 none
    qint64 orderId = 0;   // the sales order the bill was made from (OrdLinkId, an SPOrd key); 0 none
    QString tptName, dcNo, poNo, dispThrough, dispDocNo, destination, termsDelivery, billNo, vehNo;
    QDate dcDate, poDate, dispDocDate, issDate, remvDate;
    QString issTime, remvTime;
    QString narration;
    QString addressId; // SttsId: "" none, "1" first, "2" registered address
    int freightType = 0;
    double freightVal = 0;
    bool noStockUpdate = false; // "Don't Update Stock"
};

// A return of goods attached to a bill, written with the bill in its transaction.
struct AttachedReturn
{
    Header header; // prefix, number, date and narration of the return; party as the bill's
    QList<QStringList> lines;
    Footer footer;
    QMap<int, QList<BreakUpRow>> breakUps; // by the line's serial number
};

struct Document
{
    int docId = Sales::kSalesInvoice;
    Sales::InvoiceSettings settings;
    qint64 spId = 0; // the saved document being edited; 0 a new one
    // The saved document as the window loaded it; an edit is refused when the row no longer is
    // it. Unset on an edit: read when the save starts (a caller that edits what it just read).
    StaleEdit::Loaded loaded;
    Header header;
    QList<QStringList> lines; // the grid's item lines (the blank last row left out)
    QList<qint64> lineKeys;   // per line, the key of the stored row it was read from; 0 a line typed
    Footer footer;
    QMap<int, QList<BreakUpRow>> breakUps; // by the line's serial number
    std::optional<AttachedReturn> attachedReturn;
    // Each challan the window took in (typed or picked), as it read it then: the save refuses a
    // challan another PC changed since.
    StaleEdit::Marks challanMarks;
    // The return saved with the bill is removed by this save (its Delete in the return window),
    // found by the bill's link inside the save's transaction. Never with attachedReturn.
    bool removeReturn = false;
    // On an edit, the document as it stood when the edit began: a column the save writes as it
    // would have written it then is written back as stored (KeptAsStored.h).
    std::shared_ptr<const Document> asShown;
};

// Where the save runs and who saves.
using Context = Entry::Context;

// A grid cell read as a figure (its leading number).
double cell(const QStringList& line, int col);

// The figures and keys of one grid line the save works with, read from its texts once, before the
// save starts: the posting, the memories, the stock and batch rows and the checks of the masters
// take them from here. The texts themselves are what the lines' rows store.
struct Line
{
    int serial = 0;
    qint64 productId = 0;
    QString product; // the name as typed
    qint64 unitId = 0;
    double qty = 0;
    double freeQty = 0;
    double stockRate = 0; // the rate per stock unit
    double subRate = 0;
    double mrp = 0;
    double taxRate = 0;
    int taxTypeId = 0;
    double discRate = 0;
    double disc2Rate = 0;
    double discValue = 0;
    double disc2Value = 0;
    double taxValue = 0;
    double exciseValue = 0;
    double eduCessValue = 0;
    double heCessValue = 0;
    qint64 batchId = 0;
    double exumRate = 0;
    qint64 challanId = 0; // the challan the line was picked from; 0 none
};
QList<Line> readLines(const QList<QStringList>& lines);

// The rate per stock unit of a line: the rate divided by its factor when that is above 0.
double stockRate(const QStringList& line);

// The narration as stored: with the quantity-in-narration setting the document's total quantity
// goes in front ("Qty:  12 " + narration), on new and edited documents alike. narrationOf reads
// the narration back out of a stored text, so an edit rebuilds the note from the narration alone
// and the narration never shrinks.
QString narrationWithQuantity(double totalQty, const QString& narration);
QString narrationOf(const QString& stored);
QString storedNarration(const Sales::InvoiceSettings& settings, const Footer& footer, const Header& header);

} // namespace SalesSave
