/*
 * Puts the typed number through checks in a fixed order (found, not yet billed, reading agrees,
 * has lines, party accepted) and returns at the first that fails, leaving what was read so far in
 * the result.
 */
#include "SalesChallanBox.h"

#include "Globals.h"
#include "HeaderBoxes.h"
#include "Msg.h"

#include <QLineEdit>

namespace SalesChallanBox {

Typed typedLeft(QLineEdit* box, int docId, qint64 trnId, qint64 party, const SalesImport::Context& ctx,
                const QString& title, std::optional<bool> held)
{
    const Globals& s = g();
    Typed t;
    if (box->text().trimmed().isEmpty()) {
        box->setProperty("Tag", QVariant());
        return t;
    }
    t.challan = SalesImport::findTypedChallan(s.cnYear, docId, trnId, box->text(), s.intCompId, s.intYearId);
    if (t.challan.state == SalesImport::Typed::NotFound) {
        t.outcome = Typed::Outcome::NotFound;
        return t;
    }
    // Read first, so that a change to the challan made while its lines are being read leaves an
    // older mark for the save to compare.
    t.mark = StaleEdit::read(s.cnYear, StaleEdit::kSalesTables, t.challan.challanId);
    // Set ahead of the checks: the early returns below report a refusal without naming it.
    t.outcome = Typed::Outcome::Refused;
    if (t.challan.state == SalesImport::Typed::AlreadyBilled) {
        Msg::show(QString(SalesImport::kAlreadyBilled), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        Entry::stayIn(box);
        return t;
    }
    const SalesImport::ReadingPick reading = SalesImport::byReading(
        SalesImport::challanReadings(s.cnYear, {t.challan.challanId}, s.intCompId, s.intYearId), held);
    if (!reading.refused.isEmpty()) {
        Msg::show(SalesImport::otherReadingMessage(reading.refused, reading.holdsTax), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        box->setProperty("Tag", QVariant());
        Entry::stayIn(box);
        return t;
    }
    t.holdsTax = reading.holdsTax;
    const QList<QStringList> rows =
        SalesImport::challanLines(s.cnYear, s.cnMaster, {t.challan.challanId}, ctx);
    // Tested left to right, so a challan without lines is refused without a question. Party 0
    // takes a challan of party 8 unasked; party 5 is asked first.
    if (rows.isEmpty() || (party > 0 && party != t.challan.partyId &&
                           Msg::show(QString(SalesImport::kChallanOfOtherParty), Msg::Icon::Question, title,
                                     Msg::Buttons::YesNo) != Msg::Answer::Yes)) {
        box->setProperty("Tag", QVariant());
        return t;
    }
    t.outcome = Typed::Outcome::Taken;
    t.rows = rows;
    return t;
}

} // namespace SalesChallanBox
