/*
 * Turns the window's footer into the figures the save stores, and drives a save from checks to
 * result. The database connections and session context are read anew for each run, before the
 * checks, and the same values then serve both the checks and the save. A refusal, a declined
 * question or a database error while checking ends the run before anything is handed to the store.
 */
#include "SalesSaveRun.h"

#include "FormErrors.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "ItemFooter.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "SalesSaveChecks.h"
#include "SavedCharges.h"
#include "SessionContext.h"
#include "VMChkRgtEditPass.h"
#include "db/DbError.h"

#include <QWidget>

namespace SalesSaveRun {

SalesSave::Footer footerFrom(const Documents::ItemFooter& f, bool lorryReceipt)
{
    SalesSave::Footer out;
    out.gross = f.totals.gross;
    out.discRate = f.discRate;
    out.discVal = f.discValue;
    out.taxKind = QString::number(f.taxType);
    out.lineTaxTotal = f.totals.lineTaxTotal;
    out.round = f.roundOff;
    out.net = f.net;
    // Free pieces count here: 10 sold with 2 free store 12.
    out.totalQty = f.totals.qtyTotal + f.totals.freeQtyTotal;
    // A lorry receipt reuses columns that hold other charges on other kinds, so advance carries
    // the hamali here; the early return keeps the general charges below from overwriting them.
    if (lorryReceipt) {
        out.sTaxRate = f.lorry.stRate;
        out.sTaxVal = f.lorry.stValue;
        out.mandiTax = f.lorry.stCharges;
        out.trptVal = f.lorry.valueSurcharge;
        out.aoVal = f.lorry.aocOther;
        out.advance = f.lorry.hamali;
        out.advFreight = f.lorry.doorDelivery;
        return out;
    }
    Entry::copySavedCharges(f, out);
    out.mandiTax = f.mandiTax;
    out.advance = f.advance;
    out.advFreight = f.advanceFreight;
    return out;
}

SalesSave::Context currentContext()
{
    return Entry::sessionContext();
}

SalesSaveStore::Connections currentConnections()
{
    const Globals& s = g();
    // Filled by position, so the order must match the fields of Connections.
    return {s.cnYear, s.cnMaster, s.cnSet};
}

SalesSaveStore::Result run(QWidget* window, SalesSave::Document& doc, const Entry::DocumentKind& kind)
{
    SalesSaveStore::Result result;
    const SalesSave::Context ctx = currentContext();
    const SalesSaveStore::Connections cn = currentConnections();
    // Changes doc in place, so the checks and the save both see the normalised dates.
    SalesSaveChecks::normaliseDates(doc, ctx.yearFrom, ctx.yearTo);
    try {
        const SalesSaveChecks::Result checked = SalesSaveChecks::check(cn.cnYear, cn.cnMaster, doc, ctx);
        if (checked.refusal.refused()) {
            RefusalBox::show(checked.refusal, window);
            result.refusal = checked.refusal;
            return result;
        }
        if (checked.askCreditLimit) {
            const Msg::Answer answer = Msg::show(
                checked.creditText + QStringLiteral("\r\r") + QString(SalesSaveChecks::kCreditQuestion),
                Msg::Icon::Question, QString(SalesSaveChecks::kCreditTitle), Msg::Buttons::YesNo);
            if (answer != Msg::Answer::Yes)
                return result;
            // Reached only after a Yes to the credit question; a wrong password leaves without a
            // refusal in the result.
            if (checked.needsPassword && !VMChkRgt::CheckEditDeletePassword(ctx.userId, QDate()))
                return result;
        }
    } catch (const db::DbError& e) {
        if (FormErrors::reportCommon(e, QString(SalesSaveStore::kCollisionTitle)))
            return result; // another PC's lock while checking: the collision message
        Msg::show(QStringLiteral("Form validation ") + e.description() + QLatin1Char(' ') +
                      QString::number(e.number()) + QLatin1Char(' ') + e.source(),
                  Msg::Icon::Warning, QStringLiteral("Informative message"));
        return result;
    }
    // The save calls this back for the bill-wise settlement, with window handed to the dialog.
    result = SalesSaveStore::save(cn, doc, kind, ctx,
                                  [window](BillWise::Proposal& p) { return FrmBilAdjDoc::run(p, window); });
    if (result.outcome == SalesSaveStore::Outcome::Refused)
        RefusalBox::show(result.refusal);
    return result;
}

} // namespace SalesSaveRun
