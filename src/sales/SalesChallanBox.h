// The challan box of a sales document's header (the bill and its return window), left after a
// challan's number was typed: the challan found and its lines read, or why nothing was taken. The
// window then takes the lines, the challan's header fields and the box's key its own way.
#pragma once

#include "SalesImport.h"
#include "StaleEdit.h"

#include <QList>
#include <QStringList>
#include <optional>

class QLineEdit;

namespace SalesChallanBox {

struct Typed
{
    enum class Outcome {
        Empty,    // the box is empty: its key emptied
        NotFound, // no challan has that number: the text stays as typed, the key is the window's
        Refused,  // a bill already took it (told, the keyboard kept in the box), its rates and the
                  // document's are not of one reading (told, the key emptied, the keyboard kept
                  // in the box), or the operator kept the party: nothing taken; the key emptied
                  // unless a bill took it
        Taken     // the challan and its lines, which replace the grid's; the key is the window's
    };
    Outcome outcome = Outcome::Empty;
    SalesImport::TypedChallan challan;
    QList<QStringList> rows; // as SalesImport::challanLines reads them with the context given
    bool holdsTax = false;   // the challan's rates hold its tax (its record): the document's reading
    StaleEdit::Loaded mark;  // the challan as found, read before its lines (the save compares it)
};

// The challan typed into box for the document of kind docId and key trnId (0 a new one) whose
// party is party (0 none yet): a challan a bill took is refused ("Validation Message"), and so is
// one of another reading than held (whether the rates of lines that stay on the document hold
// their tax; none: the challan gives the document its reading); one without lines is not taken;
// one of another party only on Yes to the question asked under title. A failed read throws
// db::DbError, the box's key as it was.
Typed typedLeft(QLineEdit* box, int docId, qint64 trnId, qint64 party, const SalesImport::Context& ctx,
                const QString& title, std::optional<bool> held = std::nullopt);

} // namespace SalesChallanBox
