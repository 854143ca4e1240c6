// What a saved sales bill holds, part by part, and which of those parts a form has a place for. A
// form that opens a bill holding a part it has no place for shows the bill as stored and refuses to
// edit it: saved there, the part would be dropped (a line's tax on a form without a tax column, a
// card payment on a form without the card choice) and the books would no longer say what the bill
// charged. Widget-free: the window asks and shows.
//
// The parts are the bill's figures as one list declares them (BillFigures), with the forms and the
// window settings that hold each, and the few parts that are no figure.
#pragma once

#include "BillFigures.h"
#include "InvoiceSettings.h"
#include "VariantProfile.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace Entry {

using BillPart = BillFigures::Part;

// The amounts of a bill's figures, by part.
using PartAmounts = QMap<BillPart, double>;

// The parts the saved bill spId holds (a figure other than 0, a challan's line, a card payment, how
// the return it carries was saved), in BillPart order. Throws db::DbError.
// cnSet: the company settings file, whose posting definition says which charges have an account.
QList<BillPart> storedParts(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster,
                            const QSqlDatabase& cnSet, qint64 spId);

// The parts the form has a place for, as the bill's figures name its form (the sales bill forms,
// the cash memo's; none for another form). Never rates that include their tax: every form adds a
// line's tax on top of its amount.
QList<BillPart> heldParts(const Profile& profile);

// The parts the sales window has a place for under its settings: the lines' tax where the tax goes
// on each row, the bill's own tax where it goes in the footer, the second discount where its columns
// are shown, the admin charge where the lines' tax holds it, every other figure but the third line
// discount, the challan lines and rates that include their tax (a bill shown is worked out by its
// own reading); never a card payment.
QList<BillPart> heldParts(const Sales::InvoiceSettings& settings);

// The parts of stored that held lacks, in stored's order.
QList<BillPart> partsNotHeld(const QList<BillPart>& stored, const QList<BillPart>& held);

// Where a sales bill can be edited as the company is set up now: the form its Sales Invoice menu
// opens and the sales window's settings, and the names the entry-form setting gives the forms.
struct BillPlaces
{
    QString menuForm;               // the entry-form name the menu opens ("" none set)
    Sales::InvoiceSettings window;  // as the window would read them when opened
    QHash<QString, QString> titles; // the catalogue's name of each form, by its entry-form name
};
// Throws db::DbError.
BillPlaces billPlaces(const QSqlDatabase& cnSet, const QSqlDatabase& cnSet1, const QSqlDatabase& cnSys,
                      int companyId, int yearId);

// How a refusal names a part of a bill, with its amount where one is given ("an excise duty of
// 15.00 on its lines").
QString partName(BillPart part, const PartAmounts& amounts = {});

// How a refusal names a place that takes a sales bill: the form's words (NoForm: the Sales
// Invoice window's), with the way to choose it (Utilities › Entry Form Setting › Sales Invoice ›
// its name) unless the Sales Invoice menu opens it now.
QString billPlace(BillFigures::Form form, const BillPlaces& places);

// The refusal of an edit of a bill of kind docId holding the parts stored, of which the form or
// window lacks those missing (none when missing is empty): what cannot be held, by name (a figure
// with its amount where amounts gives one, so that the operator sees what the net shown holds
// beside the boxes), and every
// form or window that holds the whole bill: the one the menu opens now first, the others each with
// the way to choose it (Utilities › Entry Form Setting › Sales Invoice › its name). A kind other than
// the sales bill is pointed to the sales window.
Documents::Refusal notHeldRefusal(int docId, const QList<BillPart>& stored, const QList<BillPart>& missing,
                                  const BillPlaces& places, const PartAmounts& amounts = {});

// The bill's figures as stored, each summed over its lines, by part (the goods left out). Throws
// db::DbError.
PartAmounts storedAmounts(const QSqlDatabase& cnYear, qint64 spId);

// Whether the saved return spId was saved with its bill as a two-in-one pair: carried by a sales
// bill, and with no bill-wise item of its own (the sales window's carried return has one, the pair's
// forms never write one). Throws db::DbError.
bool pairReturn(const QSqlDatabase& cnYear, qint64 spId);

// The refusal of an edit of such a return (spId) in a form that opens the return alone: saved there,
// the pair's return would gain what the pair never writes. Names the two-in-one form that keeps the
// pair as it was saved, as the refusals above name a form. Throws db::DbError.
Documents::Refusal pairReturnRefusal(const QSqlDatabase& cnYear, qint64 spId, const BillPlaces& places);

// How the return spId was saved with the bill that carries it: netted off the bill's voucher,
// posting none of its own (ReturnNetted), or beside the bill with a voucher of its own
// (ReturnBeside); none when no bill carries it or neither posts a voucher. Throws db::DbError.
std::optional<BillPart> returnSaved(const QSqlDatabase& cnYear, qint64 spId);

// How the return the sales bill spId carries was saved (returnSaved); none when it carries no
// return. Throws db::DbError.
std::optional<BillPart> carriedReturn(const QSqlDatabase& cnYear, qint64 spId);

// The bill's totals as stored, for a form that shows it without holding every part: the lines'
// tax, the rounding, the bill's own net and the net it leaves owing (less a return netted off its
// voucher). Each other box of the form shows its own figure as stored. Throws db::DbError.
struct StoredTotals
{
    double lineTax = 0;
    double round = 0;
    double billNet = 0;
    double net = 0;
};
StoredTotals storedTotals(const QSqlDatabase& cnYear, qint64 spId);

} // namespace Entry
