// What the purchase document window's buttons run: Save and Save & Print, Print and the labels, the
// document shown, Search, the series walk, Edit and Delete.
#include "FrmPurNew.h"

#include "DocumentChange.h"
#include "DocumentFrame.h"
#include "DocumentPick.h"
#include "DueDateBoxes.h"
#include "FormErrors.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridRows.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "OrderGuard.h"
#include "PurchaseColumns.h"
#include "PurchaseExtraGrid.h"
#include "PurchaseFooterBox.h"
#include "PurchaseGrid.h"
#include "PurchaseLoad.h"
#include "PurchaseOrderSave.h"
#include "PurchaseSaveChecks.h"
#include "RefusalBox.h"
#include "RptSalesBill.h"
#include "SessionContext.h"
#include "db/DbError.h"
#include "frmLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

// Collects the boxes, the grid and the footer into one plain value, which saveDocument hands to
// both the checks and the save. Ids come from the "Tag" property of the text boxes, not from the
// visible text, so whatever changes a party, account, GRN or order must keep its Tag in step.
PurchaseSave::Document FrmPurNew::documentValue() const
{
    PurchaseSave::Document d;
    d.docId = lngDocId;
    d.settings = m_settings;
    // Zero unless a stored document is being edited, so a new entry never carries the id of a
    // document shown earlier.
    d.spId = m_state == State::Editing ? lngTrnId : 0;
    d.loaded = m_loaded;
    d.renumber = m_state == State::Editing && m_renumber;
    PurchaseSave::Header& h = d.header;
    h.prefix = TxtDocPrefix->text();
    h.docNo = TxtDocNo->text().toLongLong();
    h.date = DTPDate->date();
    h.dueDays = TxtDueDays->text();
    h.dueDate = DTPDueDate->date();
    h.cash = optCash->isChecked();
    // A Tag that was never set, or was cleared, reads as 0 here, which stands for no id.
    h.partyId = TxtParty->property("Tag").toLongLong();
    h.partyName = CmbParty->currentText();
    h.accountId = txtActCode->property("Tag").toLongLong();
    h.grnNo = txtGRNNo->text();
    h.grnId = txtGRNNo->property("Tag").toLongLong();
    h.grnDate = DTPGRNDate->date();
    h.orderNo = TxtOrderNo->text();
    h.orderId = TxtOrderNo->property("Tag").toLongLong();
    h.orderDate = DTPOrderDate->date();
    h.billNo = TxtBillNo->text();
    h.billDate = DTPBillDate->date();
    h.dispThrough = TxtDispTrue->text();
    h.dispDocNo = TxtDispDocNo->text();
    h.noStockUpdate = ChkUpStk->isChecked();
    h.narration = txtRmk->text();
    d.lines = m_rows->lines();
    d.footer = m_footerBox->saveFooter();
    d.extraFields = PurchaseExtraGrid::values(fgExt);
    return d;
}

// Runs in a fixed order: settle the date, take the document value, check it, save it, print, reset
// the window. In order mode a call with print set ends at once and saves nothing, because only
// purchases have a print here.
void FrmPurNew::saveDocument(bool print)
{
    if (!Entry::takesTyping(m_state) || (print && !BlnPurOrOrd))
        return;
    // A figure typed into the grid's editor counts.
    Fg->setFocus();
    const Globals& s = g();
    const QDate kept = LibFun01::ClampDateToYear(s.dtYearFrom, s.dtYearTo, DTPDate->date());
    // This must come before documentValue, which reads the same box; otherwise the checks and the
    // save would get a date other than the one left on screen.
    if (kept != DTPDate->date())
        DTPDate->setDate(kept);
    PurchaseSave::Document doc = documentValue();
    const Documents::Refusal refused =
        PurchaseSaveChecks::check(s.cnYear, Entry::sessionContext(), doc, txtActCode->isVisible());
    if (refused) {
        RefusalBox::show(refused, this);
        return;
    }
    // Only the purchase save gets a callback: it lets the save open the bill adjustment window
    // over this one when it has a proposal to settle. An order save has no such step.
    const PurchaseSave::Result r =
        BlnPurOrOrd ? PurchaseSave::save({s.cnYear, s.cnMaster, s.cnSet}, doc, Entry::sessionContext(),
                                         [this](BillWise::Proposal& p) { return FrmBilAdjDoc::run(p, this); })
                    : PurchaseOrderSave::save({s.cnYear, s.cnMaster, s.cnSet}, doc, Entry::sessionContext());
    // Only a refusal is shown from here; every other outcome short of Saved returns without a
    // message from this method.
    if (r.outcome != PurchaseSave::Outcome::Saved) {
        if (r.outcome == PurchaseSave::Outcome::Refused)
            RefusalBox::show(r.refusal);
        return; // what was typed stays for another try
    }
    g().varLastDocDate = doc.header.date;
    // Printing comes before SetDefaults and uses the id the save returned, since this method does
    // not put the id of a new document into lngTrnId.
    if (print)
        RptSalesBill::showFor(int(lngDocId), r.spId, this);
    // Idle again: the number box empty, the prefix box proposing the next number when left.
    SetDefaults();
    TxtDocPrefix->setFocus();
}

// Prints by id, so boxes changed but not yet saved are not passed on. Without a stored document,
// or in order mode, it does nothing.
void FrmPurNew::printDocument()
{
    if (lngTrnId > 0 && BlnPurOrOrd)
        RptSalesBill::showFor(int(lngDocId), lngTrnId, this);
}

void FrmPurNew::printLabels()
{
    if (lngTrnId > 0 && BlnPurOrOrd)
        frmLabel::open(lngTrnId, this);
}

// Loads the whole document before touching any box, so a database error leaves the screen as it
// was, while an id that is not found resets the window. Nothing is returned: callers can tell
// success by lngTrnId having become the id they asked for.
void FrmPurNew::showDocument(qint64 id)
{
    const Globals& s = g();
    PurchaseLoad::Shown shown;
    try {
        shown = PurchaseLoad::load({s.cnYear, s.cnMaster, s.cnSet}, Entry::sessionContext(), lngDocId,
                                   m_settings, id);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Display voucher: "));
        return;
    }
    if (!shown.found) {
        SetDefaults();
        return;
    }
    const PurchaseSave::Document& d = shown.doc;
    const PurchaseSave::Header& h = d.header;
    m_series = {}; // a document reached another way; the series keys reopen it where it is
    lngTrnId = id;
    // Kept as loaded because a later save, through documentValue, and a later delete both hand it
    // back along with the id.
    m_loaded = d.loaded;
    TxtDocPrefix->setText(h.prefix);
    TxtDocNo->setText(QString::number(h.docNo));
    {
        // The guard lasts only to the end of this block: the dates are set under it, and the due
        // days are written after it is gone.
        const Entry::DueDateBoxes::Quiet quiet(*m_due);
        DTPDate->setDate(h.date);
        DTPDueDate->setDate(h.dueDate);
        // A QDateEdit ignores an invalid date and would go on showing the one from the previous
        // document, so a missing bill, GRN or order date falls back to the document's own.
        DTPBillDate->setDate(h.billDate.isValid() ? h.billDate : h.date);
        DTPGRNDate->setDate(h.grnDate.isValid() ? h.grnDate : h.date);
        DTPOrderDate->setDate(h.orderDate.isValid() ? h.orderDate : h.date);
    }
    TxtDueDays->setText(h.dueDays);
    (h.cash ? optCash : optCredit)->setChecked(true);
    TxtParty->setText(shown.partyCode);
    TxtParty->setProperty("Tag", QString::number(h.partyId));
    // Sets only the text, not the selected entry of the list; the party's id is the Tag set just
    // above.
    CmbParty->setEditText(shown.partyName);
    txtActCode->setText(shown.accountCode);
    txtActCode->setProperty("Tag", QString::number(h.accountId));
    cmbActName->setEditText(shown.accountName);
    TxtBillNo->setText(h.billNo);
    txtGRNNo->setText(h.grnNo);
    // An id of 0 is stored as an empty QVariant, which removes the property; documentValue then
    // reads it back as 0.
    txtGRNNo->setProperty("Tag", h.grnId > 0 ? QVariant(QString::number(h.grnId)) : QVariant());
    TxtOrderNo->setText(h.orderNo);
    TxtOrderNo->setProperty("Tag", h.orderId > 0 ? QVariant(QString::number(h.orderId)) : QVariant());
    ChkUpStk->setChecked(h.noStockUpdate);
    TxtDispTrue->setText(h.dispThrough);
    TxtDispDocNo->setText(h.dispDocNo);
    txtRmk->setText(h.narration);
    m_rows->clearLines();
    // Becomes true as soon as one line has a GRN id above 0: cells of 0, 12 and 0 give true. It
    // has to be cleared first, or a link from the previous document would remain.
    m_linked = false;
    for (const QStringList& l : d.lines) {
        m_rows->appendLine(l);
        m_linked = m_linked || PurchaseColumns::cell(l, PurchaseGrid::kGrnId) > 0;
    }
    m_footerBox->showSaved(d.footer);
    PurchaseExtraGrid::show(fgExt, d.extraFields);
    setState(State::Viewing);
    // Told last, when the document is already on screen in the Viewing state.
    if (shown.otherSetting)
        Msg::show(PurchaseLoad::otherSettingMessage(), Msg::Icon::Information,
                  QString(PurchaseLoad::kOtherSettingTitle));
}

// Does nothing while a document is being entered or edited, since showing the one found would
// overwrite what was typed.
void FrmPurNew::searchDocument()
{
    if (Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    // In order mode the document list shows the window's orders ("Search for Voucher", party read
    // from Act1Id as this window saves it); the order forms' own list reads ActId instead.
    const Entry::Search search{BlnPurOrOrd ? DocumentSearch::Table::Documents : DocumentSearch::Table::Orders,
                               false,
                               lngDocId,
                               s.intCompId,
                               s.intYearId,
                               lngTrnId};
    // Reports whether the document was really opened. After a failed load lngTrnId keeps its old
    // value, so the comparison is false unless that same document was already on screen.
    const auto show = [this](qint64 id) {
        showDocument(id);
        return lngTrnId == id;
    };
    Entry::searchFromNumberBox(
        s.cnYear, s.cnMaster, search, show, [this] { SetDefaults(); }, {TxtDocPrefix, TxtDocNo}, this);
}

// Unsaved work is given up only with the operator's consent, and the window is reset before the
// step is looked up. The prefix and number are then read from the boxes, so each branch puts back
// what the lookup should start from.
void FrmPurNew::stepSeries(Entry::Direction direction)
{
    if (m_state == State::Editing) {
        if (!discardAgreed())
            return;
        // The series opens at the document that was being edited, under its own number.
        const QString prefix = m_editPrefix;
        const qint64 number = m_editNumber;
        // The number comes from the copies made when editing began, not from the boxes, which may
        // have been retyped since.
        SetDefaults();
        TxtDocPrefix->setText(prefix);
        TxtDocNo->setText(QString::number(number));
    } else if (m_state == State::Entering) {
        if (!discardAgreed())
            return;
        // Read before SetDefaults runs. Only the prefix survives, as a document still being
        // entered has no stored number to start from.
        const QString prefix = TxtDocPrefix->text();
        SetDefaults();
        TxtDocPrefix->setText(prefix);
    }
    const Globals& s = g();
    const std::optional<Entry::Step> found =
        Entry::stepAt(m_series, s.cnYear, m_kind, s.intCompId, s.intYearId, TxtDocPrefix->text(), direction,
                      TxtDocNo->text().toLongLong(), infoTitle(),
                      direction == Entry::Direction::Next ? QStringLiteral("(Displaying) ")
                                                          : QStringLiteral("(Search by click-down) "));
    // If typing was discarded above, the window stays reset even though no step was found.
    if (!found)
        return;
    // The document shown keeps the series open.
    m_frame->showStep(
        *found,
        [this](qint64 id) {
            // showDocument empties m_series, so it is copied before and put back after; otherwise
            // every step would close the series it belongs to.
            const Entry::Series open = m_series;
            showDocument(id);
            m_series = open;
        },
        [this] { SetDefaults(); });
}

// Any answer other than Yes, such as closing the box, counts as no.
bool FrmPurNew::discardAgreed()
{
    return Msg::show(
               QStringLiteral("The changes to this document are not saved. Do you want to discard them?"),
               Msg::Icon::Question, QStringLiteral("Confirmation question"),
               Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

// True means stop, and the operator has already been told why. A database error also gives true,
// so a change does not start when the order could not be checked.
bool FrmPurNew::orderTaken(bool deleting)
{
    // Told before the password; the save and the delete ask again under their lock.
    if (BlnPurOrOrd)
        return false;
    try {
        const Documents::Refusal r =
            OrderGuard::refusal(g().cnYear, Purchase::kPurchaseOrder, lngTrnId,
                                deleting ? OrderGuard::Change::Delete : OrderGuard::Change::Edit);
        if (!r)
            return false;
        RefusalBox::show(r, this);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QString(Purchase::kInformativeTitle));
    }
    return true;
}

// The state and id are tested before orderTaken, so its query and message come only when a stored
// document is being viewed.
void FrmPurNew::editDocument()
{
    if (m_state != State::Viewing || lngTrnId <= 0 || orderTaken(false))
        return;
    if (!Entry::confirmChange(Entry::Change::Edit, QString(), windowTitle(), DTPDate->date()))
        return;
    // Taken before typing is allowed, so stepSeries can return to this document even if its prefix
    // or number is changed.
    m_editPrefix = TxtDocPrefix->text().trimmed();
    m_editNumber = TxtDocNo->text().toLongLong();
    m_series = {};
    setState(State::Editing);
    DTPDate->setFocus();
}

// Every test and the question come before the removal, and each one that fails leaves the document
// on screen.
void FrmPurNew::deleteDocument()
{
    if (m_state != State::Viewing || lngTrnId <= 0 || orderTaken(true))
        return;
    // A purchase whose batches later issues use cannot go: told before the question, not after
    // the operator agreed. The delete checks again inside its transaction.
    if (BlnPurOrOrd) {
        const Documents::Refusal used = PurchaseLoad::batchesInUse(g().cnYear, Entry::sessionContext(),
                                                                   lngDocId, lngTrnId, DTPDate->date());
        if (used.refused()) {
            RefusalBox::show(used);
            return;
        }
    }
    if (!Entry::confirmChange(Entry::Change::Delete, QStringLiteral("Are you sure to delete the bill?"),
                              QString(), DTPDate->date()))
        return;
    const Globals& s = g();
    const Entry::Connections cn{s.cnYear, s.cnMaster, s.cnSet};
    // m_loaded goes along with the id, so the removal also receives what was read when the
    // document was shown.
    const Entry::DeleteResult r =
        BlnPurOrOrd ? PurchaseLoad::remove(cn, Entry::sessionContext(), lngDocId, lngTrnId, m_loaded)
                    : PurchaseOrderSave::remove(cn, Entry::sessionContext(), lngTrnId, m_loaded);
    if (!r.deleted) {
        // Nothing was removed: the document stays on screen.
        Msg::show(r.refusal.text, Msg::Icon::Information, r.refusal.title);
        return;
    }
    SetDefaults();
    TxtDocPrefix->setFocus();
}
