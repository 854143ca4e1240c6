/*
 * Fetches lines from other documents for an entry window, either through a picked list of pending
 * sources or through a typed order number. importOrder runs its tests from cheap to final: number,
 * key, refusal, replace question, lines, party question. The box's Tag carries the taken order's
 * key from one call to the next.
 */
#include "LineImports.h"

#include "FormErrors.h"
#include "FrmMultiDocSrch.h"
#include "Globals.h"
#include "HeaderBoxes.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "db/DbError.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace Entry {

QList<qint64> pickPending(QWidget* window, qint64 party, QWidget* partyName, bool challans, int sourceKind)
{
    if (party <= 0) {
        Msg::show(QString(kSelectParty), Msg::Icon::Information, QStringLiteral("Message"));
        partyName->setFocus();
        return {};
    }
    const Globals& s = g();
    const QList<qint64> picked = FrmMultiDocSrch::pick(s.cnYear, s.cnMaster, party, challans, sourceKind,
                                                       s.intCompId, s.intYearId, window);
    if (picked.isEmpty())
        LibFun01::FocusNextChild(window);
    return picked;
}

std::optional<TakenOrder> importOrder(const OrderImport& import)
{
    QLineEdit* box = import.numberBox;
    const QString typed = box->text();
    // An invalid QVariant removes the dynamic property, so the Tag then reads as 0.
    const auto untag = [box] { box->setProperty("Tag", QVariant()); };
    if (typed.trimmed().isEmpty()) {
        untag();
        return std::nullopt;
    }
    try {
        TakenOrder taken;
        taken.order = import.find(typed);
        const qint64 orderId = taken.order.orderId;
        if (orderId <= 0) {
            untag(); // kept as a plain reference of the document
            return std::nullopt;
        }
        // With Tag "57" and order 57 found, nothing is taken and the Tag stays. An emptied Tag
        // never matches, since orderId is above 0 here.
        if (import.keepTaken && orderId == box->property("Tag").toLongLong())
            return std::nullopt;
        if (const QString why = import.refusal ? import.refusal(orderId) : QString(); !why.isEmpty()) {
            Msg::show(why, Msg::Icon::Information, QStringLiteral("Validation Message"));
            untag();
            stayIn(box);
            return std::nullopt;
        }
        // Asked before the lines are read, so No ends the import without that query.
        if (import.holdsOtherLines && Msg::show(import.replaceQuestion, Msg::Icon::Question, import.title,
                                                Msg::Buttons::YesNo) != Msg::Answer::Yes) {
            untag();
            return std::nullopt;
        }
        taken.lines = import.lines(orderId);
        if (taken.lines.isEmpty()) {
            untag();
            return std::nullopt;
        }
        // With no party on screen (0) the order's party is taken unasked; party 12 against an
        // order of party 15 asks.
        if (import.party > 0 && import.party != taken.order.partyId &&
            Msg::show(QString(kOrderOfOtherParty), Msg::Icon::Question, import.title, Msg::Buttons::YesNo) !=
                Msg::Answer::Yes) {
            untag();
            return std::nullopt;
        }
        // Set only after the last test, so the Tag never names an order that was turned down in
        // this call.
        box->setProperty("Tag", QString::number(orderId));
        return taken;
    } catch (const db::DbError& e) {
        FormErrors::report(e, import.errorTitle, import.errorLead);
        return std::nullopt;
    }
}

} // namespace Entry
