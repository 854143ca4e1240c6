// What a saved sales bill holds, part by part, and which of those parts a form has a place for. A
// form that opens a bill holding a part it has no place for shows the bill as stored and refuses to
// edit it: saved there, the part would be dropped (a line's tax on a form without a tax column, a
// card payment on a form without the card choice) and the books would no longer say what the bill
// charged. Widget-free: the window asks and shows.
//
// A part is one more entry of BillPart and one more test in storedParts() and heldParts().
#pragma once

#include "InvoiceSettings.h"
#include "VariantProfile.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace Entry {

enum class BillPart {
    LineDiscount,       // a discount on its lines (SPDet.Disc1Val)
    SecondLineDiscount, // a second discount on its lines (SPDet.Disc3Val)
    LineTax,            // a tax on its lines (SPDet.Disc2Val)
    FooterDiscount,     // SP.DiscVal
    FooterTax,          // SP.STaxVal
    AddOther,           // SP.AddOthVal
    LessOther,          // SP.LessOthVal
    Surcharge,          // SP.SurVal
    Tot,                // SP.TOTVal
    Rounding,           // SP.RoundUp
    ChallanLines,       // lines a delivery challan brought
    CardPayment,        // paid by card: a bank debited, the customer named apart
    TaxInsideRates,     // line amounts that hold their tax or admin charge (SP.TaxIncl), which
                        // every form would add on top
};

// The parts the saved bill spId holds (a figure other than 0, a challan's line, a card payment), in
// BillPart order. Throws db::DbError.
QList<BillPart> storedParts(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, qint64 spId);

// The parts the form has a place for: a line column stored there, a footer charge of the kind (a
// footer that shows the lines' totals holds no discount or tax of its own), the rounding of a form
// that rounds its net, a challan box, the card choice. Never rates that include their tax: every form
// adds a line's tax on top of its amount.
QList<BillPart> heldParts(const Profile& profile);

// The parts the sales window has a place for under its settings: the lines' tax where the tax goes
// on each row, the bill's own tax where it goes in the footer, the second discount where its columns
// are shown, every other charge, the rounding, the challan lines and rates that include their tax
// (a bill shown is worked out by its own reading); never a card payment.
QList<BillPart> heldParts(const Sales::InvoiceSettings& settings);

// The parts of stored that held lacks, in stored's order.
QList<BillPart> partsNotHeld(const QList<BillPart>& stored, const QList<BillPart>& held);

// The refusal of an edit of a bill holding the parts missing (none when missing is empty): what the
// form cannot hold, by name, and the window or form where the bill can be edited.
Documents::Refusal notHeldRefusal(const QList<BillPart>& missing);
// The same for the sales window, which names the forms that hold what it lacks under its settings.
Documents::Refusal notHeldInWindowRefusal(const QList<BillPart>& missing);

// The bill's figures as stored, for a form that shows it without holding every part: the whole tax
// (the lines' and the footer's), the rounding and the net. Throws db::DbError.
struct StoredTotals
{
    double tax = 0;
    double round = 0;
    double net = 0;
};
StoredTotals storedTotals(const QSqlDatabase& cnYear, qint64 spId);

} // namespace Entry
