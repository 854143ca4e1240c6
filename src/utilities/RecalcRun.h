// The recalculation of the open year's saved documents and pattis, one pass per kind: each
// document is worked out again by the rules it was saved with (the sales or purchase window's
// calculation under the company's options, DocumentRecalc; or the form that saved it, FormRecalc),
// written back, and its accounts voucher, link and the party's bill-wise items renewed by the
// entry engine's posting; each patti is posted again by its own posting rule from its stored
// figures. With nothing changed, nothing stored changes. Every document and every patti is one
// transaction: a failure rolls that one back (its previous rows stay), stops the pass and is
// reported; the documents before it keep their new figures.
#pragma once

#include "DocumentKind.h"
#include "DocumentRecalc.h"
#include "EntryContext.h"
#include "RecalcChoice.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

class WorkProgress;

namespace Recalc {

// The files and context a run works in: the open company's year, masters, settings and system
// files.
struct Place
{
    Entry::Connections cn;
    QSqlDatabase cnSys;
    Entry::Context ctx;
    // The masters' names the run's documents show, looked up once: a run writes no name.
    std::shared_ptr<Entry::MasterNames> names = std::make_shared<Entry::MasterNames>();

    // The company and year open in the program.
    static Place current();
};

// The passes a run offers, in the order it runs them, with their check box captions and lists of
// kinds.
enum class Box {
    Sales,
    SaleReturn,
    Purchase,
    SalesExciseMfg,
    SalesExciseTrading,
    PurchaseExcise,
    PurchaseReturn,
    Patti
};
inline constexpr int kBoxes = 8;
QString caption(Box box);
QString boxName(Box box); // the check box's object name
QList<int> kindsOf(Box box);
Pass passOf(Box box);

struct PassResult
{
    int visited = 0; // documents (or pattis) the pass found
    int written = 0; // recalculated and posted again
    int noParty = 0; // figures written, not posted: the document names no party
    int kept = 0;    // left as stored: the options its calculation needs are undefined
    QString failed;  // the document that failed ("Sales Invoice A/12"), empty when none did
    int errorNumber = 0;
    QString error; // the error's description
    // Stopped before `failed`: the options the run read at its start are no longer the stored
    // ones, and it wrote nothing more.
    bool optionsChanged = false;
    // Stopped before `failed`: another run went through the year meanwhile and ended this one's
    // mark, and it wrote nothing more.
    bool overtaken = false;
    bool ok() const { return failed.isEmpty(); }
};

// One pass over the documents of the kinds (one visit per document with lines, in key order). Each
// document is written only while the stored options are still settings.stored (read at the run's
// start); once they are not, the pass stops there (optionsChanged). So too once the run's mark
// (settings.runMark) is gone: a run that went through the year meanwhile ended it (overtaken).
PassResult recalcDocuments(const Place& place, const QList<int>& kinds, Pass pass, const Settings& settings,
                           WorkProgress* progress = nullptr);

// The rules a pass would write the stored document (its SP key) by, worked out and not written;
// Rules::Kept with no reason when there is no such document.
Choice chosenRules(const Place& place, qint64 id, Pass pass, const Settings& settings);

// The patti pass.
PassResult recalcPattis(const Place& place, WorkProgress* progress = nullptr);

// What a pass did, for the run's report: "Sales: 3 of 3 recalculated." and what it left.
QString passReport(const QString& what, const PassResult& r);

// The error box of a failed pass.
QString errorText(const PassResult& r);

inline constexpr QLatin1StringView kNothingDone = QLatin1StringView("There is no record for Recalculation");
inline constexpr QLatin1StringView kDone = QLatin1StringView("Recalculation done successfully.");
inline constexpr QLatin1StringView kOptionsChanged = QLatin1StringView(
    "The calculation options were changed while this recalculation ran: it stopped and recalculated "
    "nothing more. Run it again.");
inline constexpr QLatin1StringView kOvertaken = QLatin1StringView(
    "Another recalculation of this year was run while this recalculation ran: it stopped and "
    "recalculated nothing more. Run it again.");
inline constexpr QLatin1StringView kErrorTitle = QLatin1StringView("Velmora internal error (Recalc I.M.R)");

} // namespace Recalc
