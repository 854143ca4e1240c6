// The profile window's runs of a document through the engine: the save (with the document it
// carries, in one transaction), the show of a saved one, its edit and its delete.
#include "VariantWindow.h"

#include "AccountBoxes.h"
#include "AccountDefinitions.h"
#include "ChargeBoxes.h"
#include "DocumentChange.h"
#include "DocumentDelete.h"
#include "DocumentFrame.h"
#include "DocumentLoad.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DocumentWriter.h"
#include "DueDateBoxes.h"
#include "FooterCaptions.h"
#include "FormErrors.h"
#include "FormRegistry.h"
#include "FormRequest.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemColumns.h"
#include "ItemLists.h"
#include "ItemSheet.h"
#include "LeadingNumber.h"
#include "LevelList.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "LibRG.h"
#include "LineEntry.h"
#include "MdlMisc.h"
#include "MdlMiscEntryForm.h"
#include "Msg.h"
#include "ProductPick.h"
#include "ProfilePanel.h"
#include "RefusalBox.h"
#include "SessionContext.h"
#include "VariantChallan.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace Entry {

namespace {

const QString& variantRunsTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

Connections variantRunsFiles()
{
    const Globals& s = g();
    return {s.cnYear, s.cnMaster, s.cnSet};
}

// The save of d; where it rewrites the document shown, the columns the operator did not change are
// written back as stored.
SaveRequest variantRunsRequest(const Connections& cn, const Context& ctx, const Profile& profile,
                               const DocumentKind& kind, const ProfileDocument& d,
                               const std::optional<ProfileDocument>& shown)
{
    SaveRequest r = saveRequest(profile, kind, ctx, cn, d);
    if (shown && d.id > 0 && shown->id == d.id) {
        ProfileDocument asShown = *shown;
        asShown.challanParty = d.challanParty;
        asShown.cardBank = d.cardBank;
        r.asShown = std::make_shared<const SaveRequest>(saveRequest(profile, kind, ctx, cn, asShown));
    }
    return r;
}

} // namespace

bool VariantWindow::save()
{
    if (!takesTyping(m_state) || !partyAsShown())
        return false;
    // A date outside the open year is brought to its nearer end, with the message, before the checks.
    const Globals& s = g();
    if (s.dtYearFrom.isValid() && s.dtYearTo.isValid()) {
        const QDate kept = LibFun01::ClampDateToYear(s.dtYearFrom, s.dtYearTo, m_date->date());
        if (kept != m_date->date()) {
            m_date->setDate(kept);
            m_due->dateMoved();
        }
    }
    // The footer is worked out once more from the lines as they stand: the net and charges saved
    // and posted are the lines', whatever was typed last.
    m_sheet->settleTypedCharge();
    m_sheet->recalc();
    if (m_attachedSheet) {
        m_attachedSheet->settleTypedCharge();
        m_attachedSheet->recalc();
    }
    ProfileDocument doc = documentOnScreen();
    try {
        doc.challanParty = challanParty(s.cnYear, doc.challanId);
        // A card document shown keeps the bank it debited; a new one takes the bank in force.
        if (doc.card)
            doc.cardBank = doc.id > 0 && m_shownCardBank > 0
                               ? m_shownCardBank
                               : CardBank::BankAccountOn(s.cnMaster, doc.identity.date);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantRunsTitle(), QStringLiteral("(Challan) "));
        return false;
    }
    // The panel's rows are checked first, as leaving it would check them.
    if (const Documents::Refusal r = m_panel ? m_panel->check() : Documents::Refusal::none()) {
        showRefusal(r);
        if (auto* view = qobject_cast<QAbstractItemView*>(m_panel->view()); view && r.row >= 0)
            view->setCurrentIndex(view->model()->index(r.row, r.column));
        m_panel->view()->setFocus();
        return false;
    }
    if (const Documents::Refusal r = m_profile.checkSave
                                         ? m_profile.checkSave(m_profile, doc)
                                         : check(m_profile, doc, m_sheet->grid()->objectName())) {
        // The bill's refusal is shown on the bill's tab, where the box or row it names is.
        if (m_tabs)
            m_tabs->setCurrentIndex(0);
        showRefusal(r);
        return false;
    }
    // A return on the second tab is checked after the bill and written with it in one transaction;
    // a saved return emptied of its lines is deleted with the bill's save.
    std::optional<ProfileDocument> carried;
    if (m_attachedSheet) {
        if (m_attachedNumber->text().trimmed().toLongLong() <= 0) {
            showRefusal(Documents::Refusal::info(m_profile.attached->messages.noNumber,
                                                 m_profile.attached->messages.title,
                                                 m_attachedNumber->objectName()));
            return false;
        }
        const bool lines = m_attachedSheet->rows()->lineCount() > 0;
        if (lines || (m_state == DocumentState::Editing && m_attachedId > 0))
            carried = attachedOnScreen(doc);
        if (lines) {
            if (const Documents::Refusal r =
                    check(*m_profile.attached, *carried, m_attachedSheet->grid()->objectName())) {
                m_tabs->setCurrentIndex(1);
                showRefusal(r);
                return false;
            }
        }
    }
    const Connections cn = variantRunsFiles();
    const Context ctx = sessionContext();
    Settle settle;
    if (m_profile.posting.billWise)
        settle = [this](BillWise::Proposal& p) { return FrmBilAdjDoc::run(p, this); };
    SaveResult saved;
    qint64 attachedSaved = 0; // the carried document as saved beside it; 0 none (or emptied)
    // An edit's columns the operator did not change are written back as stored.
    const auto request = [&cn, &ctx](const Profile& profile, const DocumentKind& kind,
                                     const ProfileDocument& d, const std::optional<ProfileDocument>& shown) {
        return variantRunsRequest(cn, ctx, profile, kind, d, shown);
    };
    if (carried) {
        const PairResult pair =
            savePair(cn, ctx, m_kind, request(m_profile, m_kind, doc, m_asShown), m_attachedKind,
                     request(*m_profile.attached, m_attachedKind, *carried, m_attachedAsShown), settle);
        saved = pair.first;
        saved.outcome = pair.outcome;
        saved.refusal = pair.refusal;
        if (!carried->lines.isEmpty())
            attachedSaved = pair.attached.written.id;
        // The carried document deleted by another PC is told in its own form's words.
        const QString& deletedTitle = m_profile.attached->messages.deletedByOtherTitle;
        if (pair.attached.refusal && pair.refusal.text == deletedByOther().text && !deletedTitle.isEmpty())
            saved.refusal.title = deletedTitle;
    } else if (m_profile.saveDocument) {
        saved = m_profile.saveDocument(m_profile, cn, ctx, m_kind, doc);
    } else {
        saved = Entry::save(cn, ctx, m_kind, request(m_profile, m_kind, doc, m_asShown), settle);
    }
    if (saved.outcome != Outcome::Saved) {
        if (saved.outcome == Outcome::Refused)
            showRefusal(saved.refusal);
        return false;
    }
    m_printNet = doc.footer.net;
    // The next document starts on this one's date.
    g().varLastDocDate = doc.identity.date;
    reset();
    m_printId = saved.written.id;
    m_printAttachedId = attachedSaved;
    // The number the document was saved under (the next free one when another PC took the typed
    // number meanwhile) stays in view, under its prefix.
    m_frame->prefix->setText(saved.written.identity.prefix);
    m_frame->number->setText(QString::number(saved.written.identity.docNo));
    homeBox()->setFocus();
    return true;
}

bool VariantWindow::showDocument(qint64 id)
{
    const Globals& s = g();
    Loaded loaded;
    ShownParty shown;
    ProfileFooter footer;
    Loaded attached;
    ProfileFooter attachedFooter;
    StaleEdit::Loaded attachedLoaded;
    qint64 attachedId = 0;
    ShownChallans challans;
    QList<BillPart> notHeld;
    StoredTotals totals;
    try {
        const Stored stored = readStored(s.cnYear, m_kind.store, id);
        if (!stored.found || stored.docId != m_profile.docId)
            return false;
        QList<qint64> links;
        loaded = load(s.cnYear, m_kind, id,
                      {s.cnYear, s.cnMaster, stored.identity.date, s.intCompId, s.intYearId, id},
                      [&links](const QSqlRecord& line, QStringList&) {
                          links << (line.indexOf(QStringLiteral("LnkTrnId")) >= 0
                                        ? line.value(QStringLiteral("LnkTrnId")).toLongLong()
                                        : 0);
                      });
        if (!loaded.header.found)
            return false;
        readFooter(s.cnYear, m_profile, id, footer);
        // The return the bill carries (its LinkId), when it is still one.
        const Stored carried = m_attachedSheet && stored.linkId > 0
                                   ? readStored(s.cnYear, m_attachedKind.store, stored.linkId)
                                   : Stored{};
        if (carried.found && carried.docId == m_profile.attached->docId) {
            attached =
                load(s.cnYear, m_attachedKind, stored.linkId,
                     {s.cnYear, s.cnMaster, carried.identity.date, s.intCompId, s.intYearId, stored.linkId});
            readFooter(s.cnYear, *m_profile.attached, stored.linkId, attachedFooter);
            attachedLoaded = StaleEdit::read(s.cnYear, m_attachedKind.store.staleTables(), stored.linkId);
            attachedId = stored.linkId;
            // A return that posts a voucher of its own was saved beside its bill, whose voucher
            // then holds the bill's whole net: netting it off the gross here would post it twice.
            footer.attachedBeside = m_profile.attachedNet == AttachedNet::OffGross &&
                                    returnSaved(s.cnYear, stored.linkId) == BillPart::ReturnBeside;
        }
        if (m_profile.shownLines)
            m_profile.shownLines(s.cnYear, id, loaded.header.identity.date, loaded.lines);
        m_loaded = StaleEdit::read(s.cnYear, m_kind.store.staleTables(), id);
        shown = shownParty(s.cnYear, s.cnMaster, m_profile, id, loaded.header.party);
        showParty(shown.partyId);
        m_date->setDate(loaded.header.identity.date);
        if (const qint64 named = showHeaderBoxes(id); m_challanBox)
            challans = shownChallans(s.cnYear, m_profile, links, named, m_challanBox->text());
        if (m_panel)
            m_panel->showSaved(id);
        if (m_profile.refusesPartsNotHeld) {
            notHeld = partsNotHeld(storedParts(s.cnYear, s.cnMaster, s.cnSet, id), heldParts(m_profile));
            if (!notHeld.isEmpty())
                totals = storedTotals(s.cnYear, id);
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantRunsTitle(), QStringLiteral("(Display) "));
        return false;
    }
    m_id = id;
    m_printId = id;
    m_printAttachedId = attachedId;
    m_frame->prefix->setText(loaded.header.identity.prefix);
    m_frame->number->setText(QString::number(loaded.header.identity.docNo));
    m_date->setDate(loaded.header.identity.date);
    // The document is on show before its mode is set: the mode keeps the party shown.
    setState(DocumentState::Viewing);
    if (m_cash)
        (shown.cash ? m_cash : shown.card && m_card ? m_card : m_credit)->setChecked(true);
    m_shownCardBank = shown.card ? loaded.header.party : 0;
    if (m_attachedSheet) {
        resetAttached();
        if (attached.header.found) {
            m_attachedId = attachedId;
            m_attachedLoaded = attachedLoaded;
            m_attachedPrefix->setText(attached.header.identity.prefix);
            m_attachedNumber->setText(QString::number(attached.header.identity.docNo));
            m_attachedDate->setDate(attached.header.identity.date);
            m_attachedParty->setText(m_partyName->currentText());
            m_attachedSheet->show(attached.lines, attachedFooter, attached.narration, attached.lineKeys);
        }
        enableAttached();
    }
    // The lines a challan brought are the challan's again.
    m_unnamedChallans = challans.unnamed;
    m_challanNumbers = challans.numbers;
    m_challanMarks.clear();
    if (m_challanBox)
        loaded.lines = linkedToChallans(loaded.lines, m_sheet->rows()->columnCount(), challans.lines);
    m_sheet->show(loaded.lines, footer, loaded.narration, loaded.lineKeys);
    // A return whose tax, of the bill's kind, the bill's tax reversed is told by the figures the
    // bill was saved with.
    if (attached.header.found && m_profile.attachedNet == AttachedNet::OffGross && !footer.attachedBeside) {
        const QString kind = QStringLiteral("STaxType");
        m_attachedTaxKind = attached.record.value(kind).toString().trimmed().toInt();
        m_attachedTaxReversed = m_attachedTaxKind == loaded.record.value(kind).toString().trimmed().toInt() &&
                                m_sheet->storedReverses(m_attachedSheet->footer());
        attachedFollowed();
    }
    m_printNet = m_sheet->footer().net;
    // What the form cannot work out is shown as the bill stored it.
    m_partsNotHeld = notHeld;
    if (!notHeld.isEmpty()) {
        m_sheet->showStoredTotals(totals.round, totals.net, totals.billNet,
                                  notHeld.contains(BillPart::TaxInsideRates));
        m_printNet = totals.net;
    }
    return true;
}

void VariantWindow::showParty(qint64 actId)
{
    const FoundAccount a = accountByKey(g().cnMaster, g().intCompId, actId);
    m_partyCode->setText(a.code);
    m_partyName->setEditText(a.name);
    m_partyCode->setProperty("Tag", a.actId > 0 ? QString::number(a.actId) : QString());
    readPartyKind();
}

bool VariantWindow::changeAllowed(bool deleting)
{
    try {
        const QString why = lockedChange(m_profile, deleting, g().cnSys, g().intCompId);
        if (why.isEmpty())
            return true;
        Msg::info(why);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantRunsTitle());
    }
    return false;
}

bool VariantWindow::refusedChange(bool deleting)
{
    if (!m_profile.changeRefusal)
        return false;
    try {
        const Documents::Refusal r = m_profile.changeRefusal(g().cnYear, m_id, deleting);
        if (!r)
            return false;
        showRefusal(r);
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantRunsTitle());
    }
    return true;
}

bool VariantWindow::refusedForParts()
{
    if (m_partsNotHeld.isEmpty())
        return false;
    try {
        const Globals& s = g();
        showRefusal(notHeldRefusal(
            m_profile.docId, storedParts(s.cnYear, s.cnMaster, s.cnSet, m_id), m_partsNotHeld,
            billPlaces(s.cnSet, s.cnSet1, s.cnSys, s.intCompId, s.intYearId), storedAmounts(s.cnYear, m_id)));
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantRunsTitle());
    }
    return true;
}

void VariantWindow::edit()
{
    if (m_state != DocumentState::Viewing || !changeAllowed(false) || refusedForParts() ||
        refusedChange(false) ||
        !confirmChange(Change::Edit, {}, windowTitle(), m_date->date(), false, {},
                       m_profile.alwaysAskPassword))
        return;
    setState(DocumentState::Editing);
    m_asShown = documentOnScreen();
    m_attachedAsShown.reset();
    if (m_attachedSheet && m_attachedId > 0)
        m_attachedAsShown = attachedOnScreen(*m_asShown);
    if (m_tabs)
        m_tabs->setCurrentIndex(0);
    // A bill made from a challan moves no stock of its own: the challan moved it.
    followChallanLines();
    (m_billBox ? static_cast<QWidget*>(m_billBox) : m_date)->setFocus();
}

void VariantWindow::remove()
{
    if (m_state != DocumentState::Viewing || !changeAllowed(true) ||
        !confirmChange(
            Change::Delete, m_profile.messages.confirmDelete, windowTitle(), m_date->date(), true,
            [this] { return !refusedChange(true); }, m_profile.alwaysAskPassword))
        return;
    const Connections files = variantRunsFiles();
    std::function<void(const Stored&)> removeInside;
    std::function<Documents::Refusal(const Stored&)> checkInside;
    const Context ctx = sessionContext();
    // What the family removes besides, and the return the bill carries, go in the same transaction.
    const bool withAttached = m_attachedSheet && m_attachedId > 0;
    if (m_profile.removeInside || withAttached || m_profile.removeOnDelete)
        removeInside = [this, files, ctx, withAttached](const Stored& stored) {
            if (m_profile.removeInside)
                m_profile.removeInside(files.cnYear, m_id);
            if (withAttached) {
                const Stored carried = readStored(files.cnYear, m_attachedKind.store, m_attachedId);
                if (carried.found)
                    removeDocument(files, ctx, m_attachedKind, carried, m_attachedId);
            }
            if (m_profile.removeOnDelete)
                m_profile.removeOnDelete(files, ctx, stored, m_id);
        };
    if (m_profile.checkDelete)
        checkInside = [this, files](const Stored&) { return m_profile.checkDelete(files.cnYear, m_id); };
    const DeleteResult gone = Entry::remove(files, ctx, m_kind, m_id, m_loaded, removeInside, checkInside);
    if (!gone.deleted) {
        showRefusal(gone.refusal);
        return;
    }
    if (!m_profile.messages.deleted.isEmpty())
        Msg::show(m_profile.messages.deleted, Msg::Icon::Information, m_profile.messages.deletedTitle);
    reset();
    homeBox()->setFocus();
}

void VariantWindow::removeAttached()
{
    if (m_state != DocumentState::Viewing || m_attachedId <= 0)
        return;
    // A return netted off its bill's voucher goes only with the bill written again without it, which
    // a form that cannot hold the bill refuses; a return with a voucher of its own goes alone, the
    // bill's voucher as it was.
    bool netted = false;
    try {
        // A pair that posted nothing is taken as the form keeps its pairs.
        const std::optional<BillPart> saved = returnSaved(g().cnYear, m_attachedId);
        netted = saved ? *saved == BillPart::ReturnNetted : m_profile.attachedNet == AttachedNet::OffGross;
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantRunsTitle());
        return;
    }
    if ((netted && refusedForParts()) || !changeAllowed(true) ||
        !confirmChange(Change::Delete, m_profile.attached->messages.confirmDelete, windowTitle(),
                       m_attachedDate->date(), true))
        return;
    const Connections files = variantRunsFiles();
    const Context ctx = sessionContext();
    const qint64 billId = m_id;
    const qint64 returnId = m_attachedId;
    Documents::Refusal refused;
    if (netted) {
        // The bill's charges fall on what the return left of its gross: the bill is written again
        // without the return, its charges following their rates, and the return removed, in one
        // transaction. What the return's going does not change is written back as stored.
        ProfileDocument shown = documentOnScreen();
        shown.id = billId;
        shown.loaded = m_loaded;
        m_attachedSheet->clear();
        m_sheet->setAttachedNet(0);
        m_sheet->chargesFollow();
        ProfileDocument bill = documentOnScreen();
        bill.id = billId;
        bill.loaded = m_loaded;
        if (bill.card)
            bill.cardBank = m_shownCardBank;
        ProfileDocument carried = attachedOnScreen(bill);
        carried.id = returnId;
        carried.loaded = m_attachedLoaded;
        carried.lines.clear();
        Settle settle;
        if (m_profile.posting.billWise)
            settle = [this](BillWise::Proposal& p) { return FrmBilAdjDoc::run(p, this); };
        const PairResult pair = savePair(
            files, ctx, m_kind, variantRunsRequest(files, ctx, m_profile, m_kind, bill, shown),
            m_attachedKind, saveRequest(*m_profile.attached, m_attachedKind, ctx, files, carried), settle);
        if (pair.outcome == Outcome::Refused)
            refused = pair.refusal;
    } else {
        // The bill's own figures do not hold the return: it only stops naming it.
        const auto unlink = [&files, billId, returnId, this](const Stored&) {
            db::exec(files.cnYear,
                     QStringLiteral("update %1 set LinkId = 0 where %2 = ? and LinkId = ?")
                         .arg(m_kind.store.header, m_kind.store.headerKey),
                     {billId, returnId});
        };
        const DeleteResult gone =
            Entry::remove(files, ctx, m_attachedKind, returnId, m_attachedLoaded, unlink);
        if (!gone.deleted)
            refused = gone.refusal;
    }
    if (refused)
        showRefusal(refused);
    // The bill as it now stands (with the return still, when the delete failed).
    if (!showDocument(billId))
        reset();
    if (m_tabs)
        m_tabs->setCurrentIndex(1);
}

void VariantWindow::printAttached()
{
    if (m_state != DocumentState::Viewing || m_attachedId <= 0 || !m_profile.attached->print)
        return;
    m_profile.attached->print(this, m_attachedId, m_attachedSheet->footer().net);
}

} // namespace Entry
