// A delivery challan named in a profile form's challan box: found by its prefix and number typed
// as one text, refused when a bill already took it, read with its header papers and lines, and
// its lines laid into the profile's grid by column key. Widget-free: the window asks and shows.
#pragma once

#include "SourceLines.h"
#include "VariantProfile.h"

#include <QHash>

#include <functional>

namespace Entry {

struct TypedChallan
{
    enum class State {
        Empty,    // nothing typed
        NotFound, // no challan (or more than one) has that number: the text stays, no link
        Billed,   // a bill other than this one took it
        HoldsTax, // saved with its tax inside its rates: a form's bill adds the tax on top
        NoLines,  // a challan without lines is not taken
        Found,
    };
    State state = State::Empty;
    qint64 id = 0;
    QString number;                  // its prefix and number run together, as the refusals name it
    qint64 partyId = 0;              // the challan's Act1Id
    bool cash = false;               // the challan debited the cash account's group
    QHash<QString, QVariant> papers; // the header columns of the profile's boxes, DocDate among them
    QList<SourceLines::PickedLine> lines;
    StaleEdit::Loaded mark; // the challan as found, read before the rest (the save compares it)
};

// The challan typed into the profile's challan box for the bill billId (0 a new one). Throws
// db::DbError.
TypedChallan typedChallan(const QSqlDatabase& cnYear, const Profile& profile, qint64 billId,
                          const QString& typed, int companyId, int yearId);

// A source document's lines as grid rows of the profile (cells by column number): product, unit,
// quantity and rate, the amount the rate times the quantity, the line's discount rate and value
// (a line without one leaves them empty unless zeroDiscounts); a line saved at rate 0 takes
// saleRate(prdId), and 1 when that is 0 too. On a form with a tax
// column on each line the line keeps its tax kind, rate and value as stored. The total is the
// amount less the discount, plus the tax the line keeps. Throws db::DbError.
QList<QStringList> sourceRows(const QSqlDatabase& cnMaster, const Profile& profile,
                              const QList<SourceLines::PickedLine>& lines,
                              const std::function<double(qint64 prdId)>& saleRate, bool zeroDiscounts);

// The save of a document made from challans: each line a challan brought names it (LnkTrnId,
// from doc.lineChallans), and the header names the challan doc.challanId (DCGRN). Inside the
// transaction a challan of the lines another PC deleted, another bill took, or another PC saved
// again since the form read it (doc.challanMarks), refuses the save; once the header is written each challan
// of the lines names the document (its LinkId), while a challan of the profile's kinds the document took
// before and no longer holds a line of is offered again. Nothing on a profile without a challan box.
void linkChallan(const Profile& profile, const DocumentKind& kind, const Connections& cn,
                 const ProfileDocument& doc, SaveRequest& request);

// The lines a challan brought carry its key unseen, in the cell past the grid's last column
// (columns: the grid's column count), so that the bill takes the challan exactly while one of
// them is still on it, whatever the challan box says.
QList<QStringList> linkedToChallan(QList<QStringList> rows, int columns, qint64 challan);
// The same, each line its own challan (0: a line of the bill's own).
QList<QStringList> linkedToChallans(QList<QStringList> rows, int columns, const QList<qint64>& challans);
// The challan each of the grid's lines carries (GridRows::lines(), cells past the columns kept);
// 0 for a line of the bill's own.
QList<qint64> lineChallans(const QList<QStringList>& lines, int columns);
// The challans the lines carry (one per line, 0 none), each once, in the order of their first line.
QList<qint64> challansOf(const QList<qint64>& lineChallans);

// The challans of a saved bill as its window shows it again. A line is a challan's when its
// stored link (LnkTrnId) is the key of a challan of the profile's kinds; a line without one is the
// challan the header names (DCGRN) when no line links that challan (a bill saved before its
// lines were linked, or a challan typed on the main window, whose lines are not). Unnamed: the
// challans of the lines the header does not name (the main window names picked challans on
// their lines only); the save keeps them so.
struct ShownChallans
{
    QList<qint64> lines;            // per stored line: its challan, 0 none
    QList<qint64> unnamed;          // challans of the lines the header does not name
    QHash<qint64, QString> numbers; // each challan's prefix and number, as the refusals name it
};
// links: each stored line's LnkTrnId in line order; named: the header's DCGRN; namedText: what
// the challan box shows, the number of a named challan no longer found. Throws db::DbError.
ShownChallans shownChallans(const QSqlDatabase& cnYear, const Profile& profile, const QList<qint64>& links,
                            qint64 named, const QString& namedText);

// The challan the header names as saved (DCGRN): the first challan of the lines that is not one
// of the unnamed; 0 when there is none.
qint64 namedChallan(const QList<qint64>& challans, const QList<qint64>& unnamed);

// The challan's value for a header box of the profile: its date box takes the challan's date.
QVariant challanPaper(const Profile& profile, const TypedChallan& challan, int box);

} // namespace Entry
