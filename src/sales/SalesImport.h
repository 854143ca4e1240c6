// Bills made from delivery challans: the challan named by its typed number (found, or refused when
// a bill already took it), and the grid lines of the challans picked in FrmMultiDocSrch, one row
// per challan line, numbered on from 1 across the challans, each naming its challan (column 35 its
// number, column 41 its key) and its rate factor. The rows are what the window's grid holds; the
// window then recomputes its footer.
#pragma once

#include "InvoiceSettings.h"
#include "ItemFooter.h"
#include "LineCalcOptions.h"
#include "LineImports.h"
#include "SalesLoad.h"
#include "SourceLines.h"
#include "mdlRptFun.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>
#include <optional>

namespace SalesImport {

inline constexpr QLatin1StringView kAlreadyBilled =
    QLatin1StringView("Invoice is already prepared from this DC.");
// Asked before an order's lines replace lines taken from challans.
inline constexpr QLatin1StringView kReplaceQuestion = QLatin1StringView(
    "Records are imported from DC.\nDo you want to remove those records and add new records "
    "from Sales Order.");
inline constexpr QLatin1StringView kChallanOfOtherParty =
    QLatin1StringView("This DC no. is not of selected party. Do you want to copy and change the party name.");

struct Context
{
    int companyId = 0;
    int yearId = 0;
    QDate billDate;
    Sales::InvoiceSettings settings;
    Documents::LineCalcOptions options;
    // The product's sale rate for the bill's party on its date, for a line saved at rate 0.
    std::function<double(qint64 prdId)> saleRate;
    // An order line left at rate 0 with no rate found takes the rate 1; off, it stays 0 for the
    // operator to type (a return's).
    bool orderRateFallsBackToOne = true;
    SalesLoad::TaxText taxText = SalesLoad::rowTaxText;
};

// The context of a document dated date for the party (0 none) of the open company and year: a
// line saved at rate 0 takes the product's rate of the kind (mdlRptFun::RateKind) by the rate
// pick-up rules, the party's before the general one.
Context context(const Sales::InvoiceSettings& settings, const Documents::LineCalcOptions& options,
                const QDate& date, qint64 party, int companyId, int yearId,
                int rateKind = mdlRptFun::SaleRate);

// The grid rows of the challans, in the order given, each challan's lines worked out as it was
// saved (its record of whether its rates hold the tax), as an order's are (orderTaxPickUp): the
// caller takes only challans of one reading (byReading) and gives the bill that reading.
QList<QStringList> challanLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                                const QList<qint64>& challanIds, const Context& ctx);

// A challan (or an order, orderReading) as a bill takes it: its number as the grid and the
// refusals name it (prefix and number run together) and its record of whether its rates hold the
// tax.
struct ChallanReading
{
    qint64 id = 0;
    QString number;
    bool holdsTax = false;
};
// The challans of the company and year among ids, in the order given. Throws db::DbError.
QList<ChallanReading> challanReadings(const QSqlDatabase& cnYear, const QList<qint64>& ids, int companyId,
                                      int yearId);

// Challans taken together give the bill one reading: the reading of lines that stay on the bill
// (held), else the first challan's. A challan of another reading is refused by its number, the
// others taken in their order.
struct ReadingPick
{
    bool holdsTax = false;
    QList<qint64> taken;
    QStringList refused;
};
ReadingPick byReading(const QList<ChallanReading>& challans, std::optional<bool> held = std::nullopt);

// What the refusal of challans of another reading than the bill's says, naming them; the same
// words name orders ("Order") by their numbers.
QString otherReadingMessage(const QStringList& numbers, bool billHoldsTax,
                            const QString& kind = QStringLiteral("DC"));

enum class Typed { NotFound, AlreadyBilled, Found };

struct TypedChallan
{
    Typed state = Typed::NotFound;
    qint64 challanId = 0;
    qint64 partyId = 0;
};

// The challan (of SourceUse::challanKinds) whose prefix and number run together are the text
// typed (trimmed, case ignored). A bill already took it by the one rule (SourceUse::takenBy): a
// bill of any kind that takes a challan names it as its challan (DCGRN), or its LinkId names a
// bill that exists; the bill being entered (trnId) is left out. docId (the window's kind) no
// longer narrows it.
TypedChallan findTypedChallan(const QSqlDatabase& cnYear, int docId, qint64 trnId, const QString& typed,
                              int companyId, int yearId);

// A sales order named by its number: the orders of the order form (kind 3, party ActId) and of the
// sales window's order mode (kind 2, party Act1Id), both kept in SPOrd; the order form's first.
inline const SourceLines::OrderKinds kOrderKinds{{3, 2}, true};
using Order = SourceLines::Order;
Order findOrder(const QSqlDatabase& cnYear, const QString& typed, int companyId, int yearId);

// The tax pick-up a bill works an order's lines out by: as the order was saved (its record), a
// sales window's order at rates that held the tax under 3, any other under today's setting (or the
// product master's where today's is 3). Throws db::DbError.
int orderTaxPickUp(const QSqlDatabase& cnYear, qint64 orderId, int today);

// An order as a bill takes it, as challanReadings reads a challan: its number (prefix and number
// run together) and its record of whether its rates hold the tax. Throws db::DbError.
ChallanReading orderReading(const QSqlDatabase& cnYear, qint64 orderId);

// Why a bill of the kind docId whose lines keep the reading held (whether their rates hold the
// tax; none: the order gives the bill its own) does not take the order: a kind that always adds
// the tax (Sales::addsTaxAlways) refuses one recorded with the tax inside, naming the Sales Invoice
// window, which takes it; any other bill an order of the other reading, as it refuses such a
// challan (byReading). "" when the bill takes it.
QString orderRefusal(const ChallanReading& order, std::optional<bool> held, int docId);

// The grid rows of the order's lines, in their order, worked out as the order was saved
// (orderTaxPickUp); with the tax on the lines each keeps its own tax rate and kind, as a challan's
// line does.
QList<QStringList> orderLines(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 orderId,
                              const Context& ctx);

// What a sales window's order number box imports: the order found by the typed number, its lines
// read with ctx, the party on screen; an order the document of kind docId, its lines keeping the
// reading held, does not take is refused first (orderRefusal); while the lines came from a challan
// (holdsChallanLines) the replace question comes first. The questions under title, a failed read
// as "Informative message".
Entry::OrderImport orderImport(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, int companyId,
                               int yearId, const Context& ctx, QLineEdit* numberBox, qint64 party,
                               bool holdsChallanLines, const QString& title, int docId,
                               std::optional<bool> held);

// The footer after an order is taken: its discount, tax (only with the tax in the footer,
// taxPlace 1), add-other and less-other rates and values; the rest as shown.
Documents::ItemFooter orderFooter(const Order& order, const Documents::ItemFooter& shown, int taxPlace);

// The rows of a challan typed by its number: the document's challan box names it, not its lines.
QList<QStringList> typedChallanRows(QList<QStringList> rows);

} // namespace SalesImport
