// The purchase document window's header: the prefix and number (a free number proposed, one typed
// during an edit), the date, the party, the purchase account and the supplier's bill number.
#include "FrmPurNew.h"

#include "AccountBoxes.h"
#include "AccountStore.h"
#include "DocumentFrame.h"
#include "DocumentNumbers.h"
#include "DueDateBoxes.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "JZFGLib01.h"
#include "Msg.h"
#include "PurchaseFooterBox.h"
#include "PurchaseHeaderStore.h"
#include "TypeAhead.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>

// Answers the operator leaving a header box. Leaving the number box is what starts a document:
// numberLeft shows the one saved under that number, refuses the number, or empties the window and
// moves it to Entering. During an edit the number goes to editedNumberLeft instead, which compares
// it with m_editPrefix and m_editNumber and records the answer in m_renumber for the save. The
// party and account handlers match the code box with the name box, and the party's id ends up in
// the Tag of TxtParty, where the bill number check and the line code read it.
void FrmPurNew::prefixLeft()
{
    if (m_resetting)
        return;
    // During an edit only another prefix proposes a number (passing through the box keeps it).
    if (m_state == State::Editing && TxtDocPrefix->text().trimmed().toUpper() == m_editPrefix.toUpper())
        return;
    // No number is proposed while a new document is being entered or a saved one is only shown,
    // nor when the focus has left the window altogether.
    if ((m_state != State::Opened && m_state != State::Editing) || Entry::focusLeft(this))
        return;
    // A freshly proposed number ends the PgUp/PgDn walk; the next step opens a series for the
    // prefix now in the box.
    m_series = {};
    m_frame->proposeNumber(
        [this](const QString& prefix) {
            return Entry::nextNumber(g().cnYear, m_kind, g().intCompId, g().intYearId, prefix);
        },
        infoTitle());
}

void FrmPurNew::numberLeft()
{
    if (m_resetting)
        return;
    if (m_state == State::Editing) {
        // On the way to a leaving button or out of the window the typed number is not examined, so
        // no question stands in the way of Cancel or Close.
        if (!FormButtons::focusGoesToLeaving() && !Entry::focusLeft(this))
            editedNumberLeft();
        return;
    }
    // An empty number starts nothing, and neither does leaving the box once a document is being
    // entered.
    if (m_state != State::Opened || FormButtons::focusGoesToLeaving() || Entry::focusLeft(this) ||
        TxtDocNo->text().trimmed().isEmpty())
        return;
    try {
        qint64 id = 0;
        const Entry::NumberState state =
            Entry::numberState(g().cnYear, m_kind, g().intCompId, g().intYearId, TxtDocPrefix->text(),
                               TxtDocNo->text().toLongLong(), &id);
        // A used number opens its document instead of starting a new one; id was filled in by the
        // lookup.
        if (state == Entry::NumberState::Used) {
            showDocument(id);
            return;
        }
        if (state != Entry::NumberState::Free) {
            // Another kind's document of the series: its number never starts a second one.
            m_frame->refuseUsedNumber(infoTitle());
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle());
        return;
    }
    // Only a free number gets this far. Lines, footer and extra fields of the document shown
    // before are emptied before typing is allowed.
    m_rows->clearLines();
    m_footerBox->reset();
    JZFGLib01::ClearExtraFieldValues(fgExt);
    setState(State::Entering);
    // The grid is entered at the first line's code.
    m_gridEntry->toFirstLine();
    // The cursor goes to the date although the grid has just been set to its first line; it is
    // moved later, after the present change of focus is over.
    TypeAhead::focusLater(DTPDate);
}

void FrmPurNew::editedNumberLeft()
{
    // Each visit to the box decides anew. If an edit of number 12 was agreed to become 15 and 12
    // is typed again, the earlier consent is withdrawn here and the next test returns.
    m_renumber = false;
    const QString typed = TxtDocNo->text().trimmed();
    if (TxtDocPrefix->text().trimmed().toUpper() == m_editPrefix.toUpper() &&
        typed.toLongLong() == m_editNumber)
        return;
    // Text that is no number converts to 0, so "abc", "0" and "-3" all bring the old number back.
    if (typed.isEmpty() || typed.toLongLong() <= 0) {
        restoreNumber();
        return;
    }
    try {
        qint64 id = 0;
        const Entry::NumberState state = Entry::numberState(g().cnYear, m_kind, g().intCompId, g().intYearId,
                                                            TxtDocPrefix->text(), typed.toLongLong(), &id);
        if (state == Entry::NumberState::Used && id != lngTrnId) {
            // Another document of the kind: shown once the changes are given up; otherwise the
            // edit goes on under its own number. It is never saved over that number.
            if (discardAgreed()) {
                showDocument(id);
                return;
            }
            restoreNumber();
            Entry::stayIn(TxtDocNo);
            return;
        }
        // Covers whatever is neither free nor another purchase's number. The old number is put
        // back before the refusal is shown.
        if (state != Entry::NumberState::Free) {
            restoreNumber();
            m_frame->refuseUsedNumber(infoTitle());
            return;
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle());
        // Without an answer from the database the number cannot be taken as free, so the edit
        // keeps its own.
        restoreNumber();
        return;
    }
    // A yes only sets the flag; the saved document keeps its number until the save.
    if (Msg::show(QStringLiteral("Do you want to modify the document number?"), Msg::Icon::Question,
                  QStringLiteral("Confirmation question"), Msg::Buttons::YesNo) == Msg::Answer::Yes)
        m_renumber = true;
    else
        restoreNumber();
}

// Setting the text from code does not raise editingFinished, so this does not call the number
// check again.
void FrmPurNew::restoreNumber()
{
    TxtDocPrefix->setText(m_editPrefix);
    TxtDocNo->setText(QString::number(m_editNumber));
}

void FrmPurNew::dateLeft()
{
    // The due date boxes are told of the move only when keepInYear reports success.
    if (Entry::keepInYear(DTPDate, this))
        m_due->dateMoved();
}

void FrmPurNew::partyCodeLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    try {
        const PurchaseHeaderStore::Check c = PurchaseHeaderStore::byCode(
            s.cnMaster, s.intCompId, TxtParty->text(), PurchaseHeaderStore::partyGroupTypes());
        // The offer to add a party is dropped only once the code led to a real account; an empty
        // or unknown code leaves the flag alone.
        if (Entry::applyCodeCheck(c, TxtParty, CmbParty) && c.account.actId > 0)
            m_addingParty = false;
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(Party code) "));
    }
}

void FrmPurNew::partyNameLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    const QString name = CmbParty->currentText();
    try {
        const PurchaseHeaderStore::Check c = PurchaseHeaderStore::partyByName(s.cnMaster, s.intCompId, name);
        if (c.next == PurchaseHeaderStore::Check::Next::Accept) {
            Entry::takeNamedAccount(c, TxtParty);
            // An accepted name without an account, id 0, ends here, so the credit days are not
            // touched.
            if (c.account.actId <= 0) {
                m_addingParty = false;
                return;
            }
            // A party added from here joins the list under the name typed, in upper case.
            if (m_addingParty && CmbParty->findData(c.account.actId) < 0)
                CmbParty->addItem(name.trimmed().toUpper());
            m_addingParty = false;
        } else {
            // The flag remembers that adding was offered, so the next time this box is left with
            // an accepted name the party can join the list.
            m_addingParty = Entry::offerToAddParty(c, TxtParty, CmbParty, AccountStore::kCreditorsGroupId);
        }
        m_due->takeDays(c.account.dueDays);
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(Select party-2) "));
    }
}

void FrmPurNew::accountCodeLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    try {
        // The same check as for the party code, but limited to the purchase account groups and
        // without an offer to add an account.
        Entry::applyCodeCheck(PurchaseHeaderStore::byCode(s.cnMaster, s.intCompId, txtActCode->text(),
                                                          PurchaseHeaderStore::purchaseGroupTypes()),
                              txtActCode, cmbActName);
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(Account code) "));
    }
}

void FrmPurNew::accountNameLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    try {
        Entry::applyNameCheck(
            PurchaseHeaderStore::purchaseAccountByName(s.cnMaster, s.intCompId, cmbActName->currentText()),
            txtActCode, cmbActName);
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(Account select) "));
    }
}

void FrmPurNew::billNumberLeft()
{
    if (leaving())
        return;
    const Globals& s = g();
    try {
        // The number is looked up for the party in the Tag, so the party has to be settled first.
        // lngTrnId tells the lookup which document is on screen, 0 for a new one.
        const QString at = PurchaseHeaderStore::billNumberTakenAt(s.cnYear, s.intCompId, s.intYearId,
                                                                  TxtParty->property("Tag").toLongLong(),
                                                                  TxtBillNo->text(), lngTrnId);
        // An empty answer means the number is not taken. Otherwise the operator is told and kept
        // in the box.
        if (!at.isEmpty()) {
            Msg::show(PurchaseHeaderStore::billNumberTakenMessage(at), Msg::Icon::Information,
                      QString(PurchaseHeaderStore::kControlTitle));
            Entry::stayIn(TxtBillNo);
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(Bill No) "));
    }
}
