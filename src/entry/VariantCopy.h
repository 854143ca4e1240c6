// A document named in the carried document's copy box (a return's old bill): found by its prefix
// and number typed as one text, matched apart (an ambiguous text names none), and read with what
// a copy takes of it: its customer and the account it debited, its main account, tax kind, date,
// charges, the first document's papers (its challan left out) and its lines. Widget-free: the
// window asks and shows.
#pragma once

#include "SourceLines.h"
#include "VariantProfile.h"

#include <QDate>
#include <QHash>

namespace Entry {

struct CopiedSource
{
    enum class State {
        Empty,    // nothing typed
        NotFound, // no document (or more than one) of the kinds has that number: the text stays
        HoldsTax, // saved with its tax inside its rates: the carried document adds the tax on top
        NoLines,  // a document without lines is not copied
        Found,
    };
    State state = State::Empty;
    qint64 id = 0;
    QString number;         // its prefix and number run together, as the refusal names it
    qint64 customer = 0;    // the customer named (CNTId), else the account debited
    qint64 debited = 0;     // Act1Id: the cash account, a card's bank or the customer
    bool cash = false;      // the cash account was debited
    bool card = false;      // another account than the customer was debited: a card's bank
    qint64 mainAccount = 0; // Act2Id
    int taxKind = 0;        // STaxType
    QDate date;
    QHash<QString, QVariant> papers; // the first profile's header box columns, but its challan's
    ProfileFooter footer;            // the charges as stored, by the carried profile's places
    QList<SourceLines::PickedLine> lines;
};

// The document typed into the carried profile's copy box, for the first profile's window; one
// whose record says its rates hold the tax (the sales window's, under rates inclusive of tax) is
// found but not read. Throws db::DbError.
CopiedSource copiedSource(const QSqlDatabase& cnYear, const Profile& first, const Profile& carried,
                          const QString& typed, int companyId, int yearId);

// What the refusal to copy a bill saved with its tax inside its rates says, naming it (its prefix
// and number run together): a form's return adds the tax on top, the sales window's return
// (window, as the refusal names it) takes the bill's reading.
QString holdsTaxMessage(const QString& number, const QString& window);

} // namespace Entry
