// The sales document window's header: the prefix and number (the door to saved documents), the
// date kept in the year, the party, sales account and salesman by code or name, and the lists they
// are picked from.
#include "FrmSalBilNew.h"

#include "AccountBoxes.h"
#include "AccountStore.h"
#include "DocumentFrame.h"
#include "DocumentNumbers.h"
#include "DueDateBoxes.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "Msg.h"
#include "QuotedProducts.h"
#include "SalesAccountBox.h"
#include "SalesFooterBox.h"
#include "SalesOrderSave.h"
#include "TypeAhead.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmActSelect.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

// Fills the party, sales account and salesman lists and checks each header box as its edit ends.
// The number box moves the window on from Opened: a number in use shows its document, while a free
// one empties the grid and footer and starts Entering. The party and salesman boxes come in pairs,
// a code box and a list of names, and the rest of the window reads the chosen account's id from
// the code box's Tag. m_accountAdded carries the answer to an offer to add an account over to the
// next check of the party's name.
void FrmSalBilNew::PopulateMaster()
{
    const Globals& s = g();
    try {
        // fillParties reports its own database error, so the two lists below are still filled when
        // the parties can't be read. A failure in the sales accounts skips the salesmen, as both
        // share this try.
        fillParties();
        Entry::fillList(
            cmbActName, s.cnMaster,
            QStringLiteral(
                "SELECT ActId, ActName FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                "ActGrpMst.ActGrpId WHERE ActMst.NewId = ? AND ActGrpType = 'SALE' ORDER BY ActName"),
            {s.intCompId});
        // The lorry receipt offers party accounts in the salesman list, where the other kinds
        // offer the accounts of group 23.
        if (lngDocId == Sales::kLorryReceipt)
            Entry::fillAccounts(cmbSMan, s.cnMaster, s.intCompId, Entry::partyGroupTypes());
        else
            Entry::fillList(
                cmbSMan, s.cnMaster,
                QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE NewId = ? AND ActGrpId = 23 "
                               "ORDER BY ActName"),
                {s.intCompId});
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Populate master "));
    }
}

// Also run when Cash or Credit is switched outside Viewing, because cashSale() decides which
// account groups are listed.
void FrmSalBilNew::fillParties()
{
    const Globals& s = g();
    try {
        Entry::fillAccounts(CmbParty, s.cnMaster, s.intCompId, SalesHeaderStore::partyGroupTypes(cashSale()));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Populate master "));
    }
}

// Proposes a number only while the window is Opened; once entry has begun or a document is shown,
// leaving the prefix changes nothing. The New button calls this and then numberLeft, so the
// proposal comes before the number is checked.
void FrmSalBilNew::prefixLeft()
{
    if (m_state != State::Opened || Entry::focusLeft(this))
        return;
    m_frame->proposeNumber(
        [this](const QString& prefix) {
            return Entry::nextNumber(g().cnYear, m_kind, g().intCompId, g().intYearId, prefix);
        },
        QStringLiteral("Informative message"));
}

void FrmSalBilNew::numberLeft()
{
    // A message box of the check takes the focus, which ends the edit a second time.
    if (m_state != State::Opened || FormButtons::focusGoesToLeaving() || Entry::focusLeft(this))
        return;
    if (txtDocNo->text().trimmed().isEmpty())
        return;
    try {
        if (!BlnSalOrOrd) {
            // An order's number that is taken shows that order; a free one starts a new order.
            const qint64 orderId =
                SalesOrderSave::findOrder(g().cnYear, g().intCompId, g().intYearId, lngDocId,
                                          TxtDocPrefix->text(), txtDocNo->text().toLongLong());
            // findOrder gives an id above 0 for a number that is taken; 0 falls through to the new
            // order below.
            if (orderId > 0) {
                m_series = {};
                showDocument(orderId);
                return;
            }
        } else {
            // Filled by numberState and used only when the number is Used, to show that document.
            qint64 spId = 0;
            // The kind shares its numbers only with deleted bills: a shared number is a deleted bill's.
            const Entry::NumberState state =
                Entry::numberState(g().cnYear, m_kind, g().intCompId, g().intYearId, TxtDocPrefix->text(),
                                   txtDocNo->text().toLongLong(), &spId);
            if (state == Entry::NumberState::Shared) {
                Msg::show(QString(SalesHeaderStore::kDeletedBill), Msg::Icon::Warning,
                          SalesHeaderStore::kInformativeTitle);
                // The state stays Opened, so another number can be typed and is checked in its
                // turn.
                Entry::stayIn(txtDocNo);
                return;
            }
            if (state == Entry::NumberState::Used) {
                m_series = {};
                showDocument(spId);
                return;
            }
        }
    } catch (const db::DbError& e) {
        // Without an answer from the database the number may be taken, so entry does not start and
        // the window stays Opened.
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    // Reached only with a free number. Lines and footer figures left from before are emptied
    // before typing opens, so none of them pass into the new document.
    m_rows->clearLines();
    m_footerBox->reset();
    setState(State::Entering);
    TypeAhead::focusLater(dtpDate);
}

void FrmSalBilNew::dateLeft()
{
    // The due date is counted again only when keepInYear returns true. With 30 due days, moving
    // the date from 1 April to 5 April moves the due date from 1 May to 5 May.
    if (Entry::keepInYear(dtpDate, this))
        m_due->dateMoved();
}

void FrmSalBilNew::partyCodeLeft()
{
    // An empty code is no error: the party stays as it is and can still be given by name.
    if (Entry::headerCheckSkipped(m_state, this) || TxtParty->text().trimmed().isEmpty())
        return;
    const Globals& s = g();
    try {
        // The code is looked up for the sale's kind, cash or credit, like the list. When
        // applyCodeCheck returns true, an earlier added name no longer counts as pending.
        const auto c = SalesHeaderStore::partyByCode(s.cnMaster, s.intCompId, TxtParty->text(), cashSale());
        if (Entry::applyCodeCheck(c, TxtParty, CmbParty))
            m_accountAdded = false;
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void FrmSalBilNew::pickParty()
{
    if (!Entry::takesTyping(m_state))
        return;
    const qint64 actId = AccountPick::lngActIdSelect(this);
    if (actId <= 0)
        return;
    try {
        // Only the name goes into the box; partyNameLeft then finds the account by it, with the
        // same checks as a typed name.
        CmbParty->setEditText(
            db::scalar(g().cnMaster, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"), {actId})
                .toString());
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    CmbParty->setFocus();
    // Setting the text from code does not end an edit, so the handler is called directly.
    partyNameLeft();
}

void FrmSalBilNew::partyNameLeft()
{
    // The account master opened to add a name takes the focus, which ends the edit a second time.
    if (Entry::headerCheckSkipped(m_state, this))
        return;
    const Globals& s = g();
    try {
        const auto c =
            SalesHeaderStore::partyByName(s.cnMaster, s.intCompId, CmbParty->currentText(), cashSale());
        // A name not accepted ends here, and the flag keeps the answer to the offer. The next
        // accepted check reads it to decide whether the name joins the list.
        if (c.next != SalesHeaderStore::Check::Next::Accept) {
            m_accountAdded = Entry::offerToAddParty(c, TxtParty, CmbParty, AccountStore::kDebtorsGroupId);
            return;
        }
        Entry::takeNamedAccount(c, TxtParty);
        const Entry::FoundAccount& a = c.account;
        // A check can accept without an account; due days and quotation are then left alone.
        if (a.actId <= 0) {
            m_accountAdded = false;
            return;
        }
        // A party added from here joins the list under its name in upper case.
        if (m_accountAdded && CmbParty->findData(a.actId) < 0)
            CmbParty->addItem(a.name.toUpper(), a.actId);
        m_accountAdded = false;
        m_due->takeDays(a.dueDays);
        // Comes after takeNamedAccount, as the quotation is looked up by the id in TxtParty's Tag.
        if (m_settings.intSalRatePick == 6)
            PopulateMasterFromQuotation();
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// Rate pick-up 6: the product list offers only the products of the party's latest quotation, until
// the window is opened again.
void FrmSalBilNew::PopulateMasterFromQuotation()
{
    const Globals& s = g();
    try {
        Entry::QuotedProducts::offer(*m_products, s.cnYear, s.cnMaster, s.intCompId, s.intYearId,
                                     TxtParty->property("Tag").toLongLong());
    } catch (const db::DbError& e) {
        // Reported here, so the party just accepted stays in place when its quotation can't be
        // read.
        FormErrors::report(e, QStringLiteral("Informative message"),
                           QStringLiteral("Populate master from quotation "));
    }
}

void FrmSalBilNew::accountCodeLeft()
{
    if (Entry::headerCheckSkipped(m_state, this) || txtActCode->text().trimmed().isEmpty())
        return;
    SalesAccountBox::codeLeft(txtActCode, cmbActName);
}

void FrmSalBilNew::accountNameLeft()
{
    // Unlike the code, an empty name is passed on to the check.
    if (Entry::headerCheckSkipped(m_state, this))
        return;
    SalesAccountBox::nameLeft(txtActCode, cmbActName);
}

void FrmSalBilNew::salesmanCodeLeft()
{
    if (Entry::headerCheckSkipped(m_state, this) || txtSMan->text().trimmed().isEmpty())
        return;
    const Globals& s = g();
    try {
        Entry::applyCodeCheck(SalesHeaderStore::salesmanByCode(s.cnMaster, s.intCompId, txtSMan->text()),
                              txtSMan, cmbSMan);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void FrmSalBilNew::salesmanNameLeft()
{
    if (Entry::headerCheckSkipped(m_state, this))
        return;
    const Globals& s = g();
    try {
        const auto c = SalesHeaderStore::salesmanByName(s.cnMaster, s.intCompId, cmbSMan->currentText());
        // The flag is only ever set here, so a declined offer for a salesman does not clear one
        // pending for the party.
        if (c.next == SalesHeaderStore::Check::Next::Accept)
            Entry::takeNamedAccount(c, txtSMan);
        else if (Entry::offerToAddParty(c, txtSMan, cmbSMan, AccountStore::kDebtorsGroupId))
            m_accountAdded = true;
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}
