// The interface between a sales bill and the return attached to it. The bill opens the return
// window with what the return takes of it (BillSide); "O&K" checks the return and hands back one
// value (Hold): the return as the bill's save writes it, in the bill's own transaction. The bill
// keeps that value until it is saved, cancelled or closed; nothing of the return is written
// before the bill's save, and neither window reads or writes the other's boxes.
#pragma once

#include "ItemFooter.h"
#include "Refusal.h"
#include "SalesSave.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace SalesReturnHold {

// An account as the header shows it: id, code and name.
struct Account
{
    qint64 id = 0;
    QString code;
    QString name;
};

// What the return takes of its bill when it opens.
struct BillSide
{
    QDate date;
    bool cash = false;
    bool noStockUpdate = false;
    Account party;
    Account salesman;
    qint64 salesAccountId = 0;
    qint64 postedReturnId = 0; // the return saved with the bill (the bill's LinkId); 0 none
    QString dueDays;           // the bill's credit days, as typed
    double billNet = 0;        // the bill's net, for the difference the hold leaves
    int columnLayout = 0;      // the bill's entry-column layout (its settings' intSalColType)
    // The tax pick-up the bill is worked out by (a saved bill's by its record): its return is
    // saved with it, so it takes the tax out of its rates exactly when the bill does.
    int taxPickMode = 0;
};

// What the operator entered in the return window.
struct Entered
{
    QString prefix;
    qint64 docNo = 0;
    QString narration;
    QList<QStringList> lines; // rows with a product, by the sales grid's column numbers
    Documents::ItemFooter footer;
    // The return window's own header, which its checks read (the hold takes the bill's).
    qint64 partyId = 0;             // the party box's key; 0 when the party was emptied
    qint64 salesAccountId = 0;      // 0 none chosen
    bool salesAccountShown = false; // the sales account boxes are shown to the operator
    QDate date;
    QDate dueDate;
    bool batchWise = false; // exempted rates with batch-wise stock: each batch line is checked
    qint64 challanId = 0;   // the delivery challan the lines were taken from (it moved the stock)
    QString dcNo, poNo;     // the challan and order numbers as typed
    // Cash or Credit as chosen (neither: the challan's party is not compared).
    enum class Payment { Neither, Cash, Credit } payment = Payment::Neither;
};

// The held return the bill keeps.
struct Hold
{
    SalesSave::AttachedReturn value;
    qint64 replacesId = 0; // the posted return this one rewrites; 0 a new return
    // Delete: the bill's save removes the saved return (replacesId) instead of writing one.
    bool removesSaved = false;
    double net() const { return removesSaved ? 0.0 : value.footer.net; }
};

inline constexpr QLatin1StringView kConfirmDelete = QLatin1StringView("Are you sure to delete Sales Return?");
inline constexpr QLatin1StringView kNoParty = QLatin1StringView("Please select the party.");
inline constexpr QLatin1StringView kNoNumber = QLatin1StringView("Please enter the document number.");
inline constexpr QLatin1StringView kSameBatch =
    QLatin1StringView("Product with same Batch no already selected.");
inline constexpr QLatin1StringView kDueDate =
    QLatin1StringView("The due date should be greather than or equal to document date");
inline constexpr QLatin1StringView kNoSalesAccount = QLatin1StringView("please select Sales Account.");
inline constexpr QLatin1StringView kChallanParty =
    QLatin1StringView("Party Name of DC and Sales Invoice is not matching.");
inline constexpr QLatin1StringView kBatchShort =
    QLatin1StringView("Product Quantity is more than balance quantity");

// What a batch holds for this return (quantity in the line's unit), read when O&K is pressed.
using BatchBalance = std::function<double(qint64 batchId)>;

// The party of a delivery challan (its Act1Id); read only when a challan is attached.
using ChallanParty = std::function<qint64(qint64 challanId)>;

// The checks of O&K, in order, each refusal naming where the cursor goes: the window's party,
// a number, a sales account (only when its boxes are shown: hidden, the default one is taken),
// an attached challan's party (the cash account on a cash return, the party on a credit one),
// no batch on two lines, each batch line within what its batch holds (batch-wise stock only),
// the due date not before the date. A return raises no customer's balance, so no credit limit is
// checked.
Documents::Refusal check(const Entered& entered, const BatchBalance& batchBalance = {},
                         const ChallanParty& challanParty = {});

// What the batch holds for the return on screen: its balance on the date, plus what the saved
// return being rewritten (postedId; 0 none) itself moved of it. Throws db::DbError.
double batchBalance(const QSqlDatabase& cnYear, qint64 batchId, const QDate& date, qint64 postedId);

// The party (Act1Id) a delivery challan was made out to; 0 when there is no such challan.
// Throws db::DbError.
qint64 challanParty(const QSqlDatabase& cnYear, qint64 challanId);

// The value O&K hands back (after check passed).
Hold hold(const BillSide& bill, const Entered& entered);

// The number a new return is offered: the largest posted return number of the empty prefix plus
// one, 1 when there is none. Throws db::DbError.
qint64 proposedNumber(const QSqlDatabase& cnYear, int companyId, int yearId);

// The net of the return saved with a bill (the amount of its accounts voucher); 0 when the bill
// has none. Throws db::DbError.
double postedNet(const QSqlDatabase& cnYear, qint64 billId);

// What the bill's footer shows beside its net once a return is held: the difference (bill net
// less return net) and its caption ("Payable" above 0).
struct Difference
{
    double value = 0;
    QString caption;
};
Difference difference(double billNet, double returnNet);

} // namespace SalesReturnHold
