/*
 * Runs the account window between the user and AccountStore. Search puts an id into lblId and
 * showFromLabel() fills the boxes from it; New or Edit opens them, and cmdSave_Click() gathers
 * them into one request, has it checked, asks a partner's shares and saves. setState() decides
 * which boxes are open, while groupChosen() opens the detail frame by the type of the chosen
 * group. m_loaded and m_editGroupId carry the account as read and its group at Edit to the save,
 * and resetToIdle() clears both. A caller can start a new account with presetParty() and learns
 * its id from partyAdded.
 */
#include "frmActMst.h"

#include "AccountInUse.h"
#include "AccountStore.h"
#include "Dialogs.h"
#include "FrmProfitShrDist.h"
#include "Globals.h"
#include "JZUtil01.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PartyTypes.h"
#include "RefusalBox.h"
#include "VMChkRgtEditPass.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmSrchAct.h"

#include "NumberInput.h"
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// The maximum length of a QLineEdit also cuts text set by code, so loaded values are held to it as
// well as typed ones.
QLineEdit* actMstLineEdit(QWidget* parent, const QString& name, int maxLength)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setMaxLength(maxLength);
    return b;
}

bool passwordAllows()
{
    // A non-zero intNoEditPass skips the password altogether; otherwise the check decides. Edit
    // and Delete both pass here.
    return g().intNoEditPass != 0 || VMChkRgt::CheckEditDeletePassword(g().intUserId, QDate());
}

} // namespace

frmActMst::frmActMst(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmActMst"));
    setWindowTitle(QStringLiteral("Account Master"));
    resize(630, 468);

    txtActName = actMstLineEdit(this, QStringLiteral("txtActName"), 50);
    txtActCode = actMstLineEdit(this, QStringLiteral("txtActCode"), 15);
    cmbGrp = new QComboBox(this);
    cmbGrp->setObjectName(QStringLiteral("cmbGrp"));
    // 32767 is QLineEdit's own default length, so the limit on this box and the next comes from
    // NumberInput below.
    txtCrAmt = actMstLineEdit(this, QStringLiteral("txtCrAmt"), 32767);
    txtCrDays = actMstLineEdit(this, QStringLiteral("txtCrDays"), 32767);
    // Credit amount and days take only numbers their columns hold.
    NumberInput::apply(txtCrAmt, NumberInput::kAmount);
    NumberInput::apply(txtCrDays, NumberInput::kCount);
    for (QLineEdit* b : {txtCrAmt, txtCrDays}) {
        // An emptied box turns to 0 when it is left. The isEnabled() test keeps that zero out of a
        // disabled box, such as one that resetToIdle() has just cleared.
        connect(b, &QLineEdit::editingFinished, b, [b] {
            if (b->text().isEmpty() && b->isEnabled())
                b->setText(QStringLiteral("0"));
        });
    }
    OptMod = new QRadioButton(QStringLiteral("Mod&vate"), this);
    OptMod->setObjectName(QStringLiteral("OptMod"));
    OptNonMod = new QRadioButton(QStringLiteral("Non-&Modvate"), this);
    OptNonMod->setObjectName(QStringLiteral("OptNonMod"));
    // The excise status is chosen by its letters (Alt+V, Alt+M) or the mouse. As Tab stops the
    // options, usually left unchosen, caught the address typed after the credit days.
    for (QRadioButton* option : {OptMod, OptNonMod})
        option->setFocusPolicy(Qt::ClickFocus);
    lblId = new QLabel(this);
    lblId->setObjectName(QStringLiteral("lblId"));

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Id"), this), 0, 0);
    top->addWidget(lblId, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Account Name"), this), 1, 0);
    top->addWidget(txtActName, 1, 1, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("Account Code"), this), 2, 0);
    top->addWidget(txtActCode, 2, 1);
    top->addWidget(new QLabel(QStringLiteral("Under Group"), this), 2, 2);
    top->addWidget(cmbGrp, 2, 3);
    top->addWidget(new QLabel(QStringLiteral("Credit amount"), this), 3, 0);
    top->addWidget(txtCrAmt, 3, 1);
    top->addWidget(new QLabel(QStringLiteral("Credit days"), this), 3, 2);
    top->addWidget(txtCrDays, 3, 3);
    top->addWidget(OptMod, 4, 1);
    top->addWidget(OptNonMod, 4, 3);

    FrameActMst = new QGroupBox(this);
    FrameActMst->setObjectName(QStringLiteral("FrameActMst"));
    auto* frame = new QGridLayout(FrameActMst);
    int i = 0;
    for (const AccountStore::DetailField& f : AccountStore::detailFields()) {
        QLineEdit* b = actMstLineEdit(FrameActMst, QLatin1String(f.control), f.boxLength);
        // Kept by control name, while Account::details goes by column; detailFields() links the
        // two in the save and in showFromLabel().
        m_details.insert(QLatin1String(f.control), b);
        frame->addWidget(new QLabel(QLatin1String(f.caption), FrameActMst), i / 2, (i % 2) * 2);
        frame->addWidget(b, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // The list takes the next place after the details, two pairs to a row. With nineteen details i
    // is 19: row 9, caption in column 2, list in column 3.
    CboMType = new QComboBox(FrameActMst);
    CboMType->setObjectName(QStringLiteral("CboMType"));
    frame->addWidget(new QLabel(QStringLiteral("Type"), FrameActMst), i / 2, (i % 2) * 2);
    frame->addWidget(CboMType, i / 2, (i % 2) * 2 + 1);

    QHBoxLayout* buttons = buildButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FrameActMst, 1);
    layout->addLayout(buttons);

    // The name, code and detail boxes refuse the single quote.
    for (QLineEdit* b : findChildren<QLineEdit*>())
        if (b != txtCrAmt && b != txtCrDays)
            b->installEventFilter(this);

    connect(cmbGrp, &QComboBox::currentIndexChanged, this, &frmActMst::groupChosen);
    connect(cmdNew, &QPushButton::clicked, this, &frmActMst::CmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmActMst::cmdEdit_Click);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDel, &QPushButton::clicked, this, &frmActMst::cmdDel_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmActMst::cmdSearch_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmActMst::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    LibFun01::InstallFormKeys(this);
    // Needs the boxes, the buttons and m_details, so it stands after the whole window is built.
    resetToIdle();
    fillGroups();
    // Without groups the type list stays empty; count() - 1 is then -1 in CmdNew_Click(), which
    // means no choice.
    if (cmbGrp->count() > 0) {
        CboMType->addItems(AccountStore::partyKinds());
        CboMType->setCurrentIndex(CboMType->count() - 1); // "None"
    }
}

bool frmActMst::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Compares the character the key produces, not the key code, so it holds for every
        // keyboard layout. Returning true ends the event before the box sees it.
        if (key->text() == QLatin1String("'"))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmActMst::fillGroups()
{
    // The first item added to an empty combo box becomes the current one. Without the blocker
    // groupChosen() would run for a group nobody chose, before the index is set back to -1.
    const QSignalBlocker block(cmbGrp);
    cmbGrp->clear();
    try {
        QSqlQuery q = db::exec(
            g().cnMaster,
            QStringLiteral("SELECT ActGrpName, ActGrpId FROM ActGrpMst WHERE NewId = ? ORDER BY ActGrpName"),
            {g().intCompId});
        while (q.next())
            cmbGrp->addItem(q.value(0).toString(), q.value(1).toLongLong());
    } catch (const db::DbError& e) {
        // A list read only halfway is not offered.
        cmbGrp->clear();
        AccountCommon::reportError(e, QStringLiteral("The account groups could not be read."));
    }
    cmbGrp->setCurrentIndex(-1);
    if (cmbGrp->count() == 0)
        Msg::show(QStringLiteral("There is no group defined. First add some group then proceed"),
                  Msg::Icon::Information, QStringLiteral("Information message"));
}

void frmActMst::groupChosen()
{
    // No group chosen: the frame stays as it is, and callers that need it closed do that
    // themselves.
    if (cmbGrp->currentIndex() < 0)
        return;
    bool details = false;
    try {
        // The type is read from the database at each choice, not kept with the list. The state is
        // not looked at here, so setState() has the last word when an account is only shown.
        details =
            PartyTypes::hasAddress(AccountStore::groupType(g().cnMaster, cmbGrp->currentData().toLongLong()));
    } catch (const db::DbError&) {
        details = false; // the library box has told the user; the frame stays closed
    }
    FrameActMst->setEnabled(details);
}

qint64 frmActMst::shownId() const
{
    return MasterRecord::shownId(lblId);
}

void frmActMst::clearOptions()
{
    // An auto-exclusive radio button that is checked cannot be unchecked by code. Exclusiveness is
    // therefore lifted for both, both are cleared, and it is put back so that choosing one clears
    // the other again.
    OptMod->setAutoExclusive(false);
    OptNonMod->setAutoExclusive(false);
    OptMod->setChecked(false);
    OptNonMod->setChecked(false);
    OptMod->setAutoExclusive(true);
    OptNonMod->setAutoExclusive(true);
}

void frmActMst::setState(State s)
{
    m_state = s;
    const bool open = hasOpenEdit();
    enableButtons(s);
    for (QWidget* w : std::initializer_list<QWidget*>{txtActName, txtActCode, txtCrAmt, txtCrDays, cmbGrp,
                                                      OptMod, OptNonMod})
        w->setEnabled(open);
    CboMType->setEnabled(open);
    // Idle and Shown close the detail frame, and Editing opens it whatever the group. New leaves
    // it alone, because there the group decides (see CmdNew_Click).
    if (s == State::Idle || s == State::Shown)
        FrameActMst->setEnabled(false);
    if (s == State::Editing)
        FrameActMst->setEnabled(true);
}

void frmActMst::resetToIdle()
{
    // Cleared on every reset, so presetParty() sets it after its own reset and cmdSave_Click()
    // reads it before.
    m_presetParty = false;
    for (QLineEdit* b : {txtActName, txtActCode, txtCrAmt, txtCrDays})
        b->clear();
    txtActName->setReadOnly(false);
    for (QLineEdit* b : m_details)
        b->clear();
    lblId->clear();
    {
        const QSignalBlocker block(cmbGrp);
        cmbGrp->setCurrentIndex(-1);
    }
    CboMType->setCurrentIndex(-1);
    CboMType->setPlaceholderText(QString());
    clearOptions();
    // Neither the old group nor the mark of the last account may go along with the next save.
    m_editGroupId = 0;
    m_loaded = {};
    setState(State::Idle);
}

void frmActMst::CmdNew_Click()
{
    qint64 id = 0;
    try {
        // Read first: on an error no state has changed and the window stays as it was.
        id = AccountStore::proposeId(g().cnMaster);
    } catch (const db::DbError& e) {
        AccountCommon::reportError(e, QStringLiteral("The next account id could not be read."));
        return;
    }
    setState(State::New);
    txtActName->setReadOnly(false);
    // Only a proposal; the save gives the account another id if this one has been taken meanwhile.
    lblId->setText(QString::number(id));
    // Every new account starts on "None", the first as the ones after a save.
    CboMType->setPlaceholderText(QString());
    CboMType->setCurrentIndex(CboMType->count() - 1);
    // The boxes are not emptied here, so a name and group set by presetParty() are still in place.
    // Such a group needs its frame opened now, since setState(New) does not touch it.
    if (cmbGrp->currentIndex() >= 0)
        groupChosen();
    else
        FrameActMst->setEnabled(false);
    clearOptions();
    txtActName->setFocus();
    keepUntyped(this);
}

void frmActMst::cmdEdit_Click()
{
    if (shownId() <= 0) {
        resetToIdle();
        return;
    }
    if (!passwordAllows())
        return;
    // Taken before the list is opened to the user. If the group then goes from 4 to 5, the save
    // gets 4 as the previous group and 5 as the new one and knows that the account's rows in the
    // open year must follow. With no group selected this is 0.
    m_editGroupId = cmbGrp->currentData().toLongLong();
    setState(State::Editing);
    txtActName->setFocus();
    keepUntyped(this);
}

bool frmActMst::cmdSave_Click()
{
    if (!hasOpenEdit())
        return false;
    AccountStore::SaveRequest rq;
    // A reference into the request: an id replaced by the save shows up in rq.account.id, which
    // partyAdded uses below.
    AccountStore::Account& a = rq.account;
    a.id = shownId();
    a.name = txtActName->text();
    a.code = txtActCode->text();
    // 0 stands for no group, which validate() refuses.
    a.groupId = cmbGrp->currentIndex() >= 0 ? cmbGrp->currentData().toLongLong() : 0;
    a.creditAmount = txtCrAmt->text();
    a.creditDays = txtCrDays->text();
    a.mstts = OptMod->isChecked() ? 3 : (OptNonMod->isChecked() ? 4 : 1);
    for (const AccountStore::DetailField& f : AccountStore::detailFields())
        a.details.insert(QLatin1String(f.column), m_details.value(QLatin1String(f.control))->text());
    a.partyKind = CboMType->currentIndex() + 1; // 0 when none is chosen
    a.loaded = m_loaded;
    rq.isNew = m_state == State::New;
    rq.previousGroupId = m_editGroupId;

    try {
        // Checked before the shares are asked, so nobody fills in a distribution for an account
        // that would be refused for its name or group.
        if (const Documents::Refusal p = AccountStore::validate(g().cnMaster, g().intCompId, a)) {
            RefusalBox::show(p, this);
            return false;
        }
        // A partner's account: the shares are asked before the save, and written with it.
        if (a.groupId == AccountStore::kCapitalGroupId)
            rq.shares =
                FrmProfitShrDist::edit(AccountStore::loadShares(g().cnMaster, g().intCompId, a), this);
        // If the distribution was left by Close, rq.shares is empty and the account is saved
        // without writing shares. The save can still refuse, for instance when another PC has
        // changed the account; the typed values then stay in the window.
        if (const Documents::Refusal p =
                AccountStore::save(g().cnMaster, g().cnYear, g().intCompId, g().intYearId, rq)) {
            RefusalBox::show(p, this);
            return false;
        }
    } catch (const db::DbError& e) {
        AccountCommon::reportError(e, QStringLiteral("The account could not be saved; nothing was written."));
        return false;
    }
    // Taken before resetToIdle(), which clears m_presetParty.
    const bool partyAsked = m_presetParty && rq.isNew;
    resetToIdle();
    // The disabled boxes keep no focus: the next account starts from New (Alt+N) at once.
    cmdNew->setFocus();
    // Sent last, when the window is back in Idle. The id comes from the request because the label
    // is already empty.
    if (partyAsked)
        Q_EMIT partyAdded(rq.account.id);
    return true;
}

void frmActMst::showFromLabel()
{
    // No id in the label: an account still on show is cleared, while in another state nothing is
    // touched.
    if (lblId->text().trimmed().isEmpty()) {
        if (m_state == State::Shown)
            resetToIdle();
        return;
    }
    std::optional<AccountStore::Account> a;
    try {
        a = AccountStore::load(g().cnMaster, shownId());
    } catch (const db::DbError& e) {
        AccountCommon::reportError(e, QStringLiteral("The account could not be read."));
        resetToIdle();
        return;
    }
    if (!a) {
        MasterRecord::tellRecordGone();
        resetToIdle();
        return;
    }
    // The mark belongs to exactly the values put into the boxes below; the save compares it with
    // the stored account.
    m_loaded = a->loaded;
    txtActName->setText(a->name);
    txtActCode->setText(a->code);
    JZUtil01::SelectComboItem(cmbGrp, static_cast<int>(a->groupId), QString());
    // The list may not hold the stored group. It is then set to no choice, so that another group's
    // name does not stand beside this account.
    if (cmbGrp->currentData().toLongLong() != a->groupId) {
        const QSignalBlocker block(cmbGrp);
        cmbGrp->setCurrentIndex(-1);
    }
    txtCrAmt->setText(a->creditAmount);
    txtCrDays->setText(a->creditDays);
    // An account with neither status sets no option below, so without this the choice of the
    // account shown before would remain.
    clearOptions();
    if (a->mstts == 3)
        OptMod->setChecked(true);
    else if (a->mstts == 4)
        OptNonMod->setChecked(true);
    for (const AccountStore::DetailField& f : AccountStore::detailFields())
        m_details.value(QLatin1String(f.control))->setText(a->details.value(QLatin1String(f.column)));
    // The reverse of the save's index + 1: kind 3 selects index 2, "Supplier". For kind 0 the list
    // has no choice, which the save turns into 0 again, and so the stored kind is kept.
    if (a->partyKind > 0) {
        CboMType->setCurrentIndex(a->partyKind - 1);
    } else {
        CboMType->setCurrentIndex(-1);
        CboMType->setPlaceholderText(a->storedPartyKind); // another stored value shows as it is
    }
    // Must come after the group is set: choosing it can open the detail frame through
    // groupChosen(), and this closes it again.
    setState(State::Shown);
}

void frmActMst::cmdSearch_Click()
{
    frmSrchAct dlg({lblId, txtActName, txtActCode}, this);
    Dialogs::exec(dlg);
    // Runs even if nothing was picked; an id already in the label is then simply read again.
    showFromLabel();
}

namespace {

// The refusal of an account in use: the box naming the use, when there is one, then the words
// every refused delete ends with.
void actMstShowInUse(const AccountInUse::Result& use)
{
    // There is no detail when the check itself failed, and only the general words are shown.
    if (use.detail)
        RefusalBox::show(use.detail);
    Msg::show(AccountInUse::kGeneralMessage, Msg::Icon::Critical, AccountInUse::kDeletionTitle);
}

} // namespace

void frmActMst::cmdDel_Click()
{
    const qint64 id = shownId();
    if (id <= 0) {
        resetToIdle();
        return;
    }
    if (!passwordAllows())
        return;
    // Reserved accounts stop here, before any file is searched for their use.
    if (id <= AccountCommon::kLastReservedId) {
        Msg::show(QStringLiteral("Upto 30 are reserved accounts, those cannot be edited or deleted."),
                  Msg::Icon::Information, QStringLiteral("Validation message"));
        return;
    }
    AccountInUse::Result use;
    try {
        // A first look without a hold, which spares the user a question about an account that
        // cannot go.
        use = AccountInUse::check(id, g().intCompId, g().cnSys, g().cnMaster, g().cnSet, g().strDataPath);
    } catch (const db::DbError& e) {
        // A check that could not run never lets the account go.
        AccountCommon::reportError(
            e, QStringLiteral("The account's use in the financial years could not be checked."));
        // Treated as in use, so the delete ends at the test below with the general message.
        use.inUse = true;
    }
    if (use.inUse) {
        actMstShowInUse(use);
        return;
    }
    if (!MasterRecord::confirmDelete())
        return;
    try {
        // Looked at again under the delete's lock: another PC may have posted to the account while
        // the question was open.
        const AccountStore::Removal r =
            AccountStore::remove(g().cnMaster, id, [id](AccountInUse::Hold& hold) {
                // The same check as before the question, but with the hold: the locks it takes
                // stay until the delete commits.
                return AccountInUse::check(id, g().intCompId, g().cnSys, g().cnMaster, g().cnSet,
                                           g().strDataPath, &hold);
            });
        // Tested before r.removed, which is false in this case too and would otherwise report the
        // account as already gone.
        if (r.use.inUse) {
            actMstShowInUse(r.use);
            return;
        }
        if (!r.removed) {
            Msg::show(QStringLiteral("Current record is deleted.\nPlease search again."), Msg::Icon::None,
                      QString());
            return;
        }
    } catch (const db::DbError& e) {
        AccountCommon::reportError(e,
                                   QStringLiteral("The account could not be deleted; nothing was removed."));
        return;
    }
    resetToIdle();
}

void frmActMst::cmdCancel_Click()
{
    resetToIdle();
    cmdNew->setFocus();
}

void frmActMst::presetParty(const QString& name, qint64 groupId)
{
    // The reset comes first because it empties the name and group set next. CmdNew_Click() follows
    // them, as it keeps both and opens the detail frame to suit the group.
    resetToIdle();
    txtActName->setText(name.toUpper());
    txtActName->setReadOnly(true);
    JZUtil01::SelectComboItem(cmbGrp, static_cast<int>(groupId), QString());
    CmdNew_Click(); // unlocks the name again, so the user may still correct it
    // Makes the save of this new account emit partyAdded; a reset before that, by Cancel for
    // example, drops the request.
    m_presetParty = true;
}

void frmActMst::closeEvent(QCloseEvent* event)
{
    // Judged by the state and by whether something was typed since the edit opened; otherwise the
    // event is ignored and the window stays.
    if (MasterRecord::mayClose(m_state, typedIn(this)))
        event->accept();
    else
        event->ignore();
}
