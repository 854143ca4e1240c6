// The stock movement: for every product of the chosen groups, its stock before a period, what
// came in and went out during it by the chosen receipt and issue kinds, its stock at the end and,
// on request, the rate its closing stock is valued at, the quantity sold, the excess and the
// shortage. One row per kept product goes into the work table StkMnt under the window's run.
#pragma once

#include "ReportHeldRows.h"
#include "ReportRequest.h"
#include "ReportRuns.h"
#include "StockLedgerBuild.h"
#include "StockPosition.h"

#include <QDate>
#include <QList>
#include <QString>

class WorkProgress;

namespace StockMovement {

// The receipt and issue kinds a run counts, as quoted class codes ("'PURC','MRNS'"); both empty
// at a run give the defaults. Shared by every window that counts movement, for the session.
struct CodeLists
{
    QString receipts;
    QString issues;
};
CodeLists& codeLists();
// Both lists empty: the default receipt and issue codes.
void ensureDefaults(CodeLists& lists);

// What the movement window asks of the detail screens the selection window opens: the excess
// and shortage columns show there too while the movement window is open with its "Show Excess /
// Shortage Col" box ticked. The window sets this as its box changes and clears it when it closes
// (the main window keeps one movement window open at a time); the selection window passes it on
// in its options.
struct MovementWindowChoice
{
    bool excessShortage = false;
};
MovementWindowChoice& movementWindowChoice();

// The boxes of "Transaction option", in its order: issues Delivery Challan, Sales Invoice,
// Purchase Return, Shortage of Stock; receipts GRN, Purchase Voucher, Sales Return, Excess of
// Stock. Ok makes the lists from the ticked boxes (nothing ticked leaves both empty).
struct TransactionChoice
{
    bool deliveryChallan = false;
    bool salesInvoice = false;
    bool purchaseReturn = false;
    bool shortage = false;
    bool grn = false;
    bool purchase = false;
    bool salesReturn = false;
    bool excess = false;
};
CodeLists listsOf(const TransactionChoice& choice);

enum class Closing { ZeroStock, NonZeroStock, All, FilterQuantity };
enum class Movement { All, MovedOnly, NonMovingOnly };
enum class Location { Neither, All, Selected };
// "Last Purchase Rate", "Last Sales Rate", "As Per Master Purchase Rate", "As Per Master Sales
// Rate", "Last Revised Purchase Rate".
enum class RateBasis { LastPurchase, LastSales, MasterPurchase, MasterSales, RevisedPurchase };

struct Options
{
    QDate from;
    QDate to;
    int companyId = 0;
    int yearId = 0;
    QList<qint64> groups;  // the ticked sub groups
    qint64 supplierId = 0; // > 0: the products recorded with that supplier
    bool locationWise = false;
    Location location = Location::Neither;
    QString locationText; // the picked location
    Closing closing = Closing::All;
    StockPosition::Compare compare = StockPosition::Compare::EqualTo;
    double quantity = 0;
    Movement movement = Movement::All;
    bool simple = false;
    bool withValue = false;
    RateBasis basis = RateBasis::LastPurchase;
    bool salesQuantity = false;
    // The excess and shortage columns; for the selection window, what the open movement window
    // asks (its template stays the same).
    bool excessShortage = false;
    CodeLists codes; // both empty: the default receipt and issue codes; one empty: none of its side

    // The selection window's build: receipts and issues by the fixed receipt and issue classes,
    // no movement filter, OpQty worked back from the closing stock, its own purchase kinds and
    // rates, and (from the tree) the physically counted stock.
    bool selectionWindow = false;
    // The products picked with "Advance ...", in their order (each once); used instead of the
    // groups when pickedInForce.
    bool pickedInForce = false;
    QList<qint64> picked;
    // The selection window prints the counted stock beside the book stock.
    bool physicalStock = false;
    // The bank stock statement: the selection window's quantities without counted stock, the
    // movement window's purchase kinds, and the rate raised or lowered by a percentage.
    bool bankStatement = false;
    double ratePercent = 0;
};

// The percentage typed for the bank statement: its leading number ("12,5" is 12).
double percentOf(const QString& typed);

bool passesClosing(const Options& options, double closing);
bool passesMovement(const Options& options, double moved);

// The rate a product's closing stock is valued at, as on the date, by the basis; each fallback
// tried only while the rate is 0.
double rateOf(const StockLedger::Files& files, RateBasis basis, const QDate& date, qint64 prdId);

// The selection window's revised purchase rate: the last purchase line of a quantity other than
// 0, its amount less its discounts, with the bill discount, tax and additions each taken on that
// amount (not compounded), per unit; 0 when there is no such line. bankStatement: the bank
// statement's purchase kinds (without kind 147).
double revisedPurchaseRate(const QSqlDatabase& year, const QDate& date, qint64 prdId, int companyId,
                           int yearId, bool bankStatement = false);

// The template of the run's print: by report type, value, sales quantity, excess and shortage,
// or the location-wise listing.
QString templateName(const Options& options);

// The valuation's purchase kinds (MdlMisc::kValuationPurchaseKinds) with kind 147, as the selection
// window and the stock valuation buy.
const QString& purchaseKindsWith147();

// The text file "File" writes: the location-wise listing's or the movement's.
QString fixedFileName(const Options& options);

// The movement windows' check of the period over the products of the tree: the stock ledger's
// checks (yearCheck: its words for a date outside the year), a start after the end said in the
// movement's own words.
Documents::Refusal checkPeriod(const QDate& from, const QDate& to, const QDate& yearFrom, const QDate& yearTo,
                               StockLedger::YearCheck yearCheck);

// The run's print through its template: the run's rows, the company's heading, the period and the
// product source ("All" unless a supplier was chosen and the listing is not location-wise;
// `source` the supplier's name as the box shows it), the work file, to `destination` (0 the
// preview, 1 the printer, 2 the file `filePath`).
Printing::ReportRequest templateRequest(qint64 runId, const Options& options, const QString& source,
                                        int destination, const QString& filePath);

struct Session : ReportHeldRows::Session
{
    Session() : ReportHeldRows::Session({QStringLiteral("StkMnt")}) {}
};

// The same for the session's last build, from its held rows when it holds them (nothing written).
Printing::ReportRequest templateRequest(Session& session, const Options& options, const QString& source,
                                        int destination, const QString& filePath);

struct Row
{
    qint64 prdId = 0;
    QString prdName;
    QString prdCode;
    QString prdSubGrp;
    QString prdMnGrp;
    QString location;
    double opQty = 0;
    double clStk = 0;
    double rctQty = 0;
    double isuQty = 0;
    double rate = 0;
    QString unit;
    double salQty = 0;
    double salRate = 0;
    double excQty = 0;
    double shrtQty = 0;
    double phyStk = 0;
};

// Builds the rows for the window, which shows them from memory, in readRows' order. The previous
// run of the session goes first; the session holds the rows and writes them to StkMnt only when an
// output asks for its tableRunId(); its template reads them from memory (the session's table,
// ReportHeldRows::request). Throws db::DbError and leaves the session without a run.
QList<Row> rows(Session& session, const Options& options, const StockLedger::Files& files,
                WorkProgress* progress = nullptr);

// Builds the run and writes its rows at once; returns its id. Throws db::DbError (nothing of the
// run stays).
qint64 build(Session& session, const Options& options, const StockLedger::Files& files,
             WorkProgress* progress = nullptr);

// The run's rows by main group, sub group and product name.
QList<Row> readRows(const QSqlDatabase& work, qint64 runId);

} // namespace StockMovement
