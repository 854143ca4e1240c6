/*
 * Runs the group window through its states: New proposes an id, Search shows a stored group, Edit
 * opens the shown one, and a save, a delete or Cancel leads back to Idle. setState() ties boxes
 * and buttons to the state, and resetToIdle() is the common way back. The label lblId carries the
 * key: the search dialog is given it, and shownId() reads it for loading, saving and deleting.
 * m_loaded holds the group as read from showFromLabel() until the save. Each handler catches its
 * own database errors and reports them.
 */
#include "frmActGrpMst.h"

#include "AccountGroupStore.h"
#include "Dialogs.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "db/DbError.h"
#include "frmSrchActGrp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmActGrpMst::frmActGrpMst(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmActGrpMst"));
    setWindowTitle(QStringLiteral("Account Group Master"));
    resize(416, 263);

    txtGrpName = new QLineEdit(this);
    txtGrpName->setObjectName(QStringLiteral("txtGrpName"));
    TxtGrpCode = new QLineEdit(this);
    TxtGrpCode->setObjectName(QStringLiteral("TxtGrpCode"));
    cmbGrpType = new QComboBox(this);
    cmbGrpType->setObjectName(QStringLiteral("cmbGrpType"));
    chkPNL = new QCheckBox(QStringLiteral("This is trading account Group"), this);
    chkPNL->setObjectName(QStringLiteral("chkPNL"));
    lblId = new QLabel(this);
    lblId->setObjectName(QStringLiteral("lblId"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Id"), this), 0, 0);
    grid->addWidget(lblId, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Group Name"), this), 1, 0);
    grid->addWidget(txtGrpName, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Group Code"), this), 2, 0);
    grid->addWidget(TxtGrpCode, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Group Type"), this), 3, 0);
    grid->addWidget(cmbGrpType, 3, 1);
    grid->addWidget(chkPNL, 4, 1);

    QHBoxLayout* buttons = buildButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    const QStringList captions = AccountGroupStore::typeCaptions();
    // The save uses the list position as an index into typeCodes(), so the captions must stay in
    // the order of the codes and the list must not be sorted.
    for (int i = 0; i < captions.size(); ++i)
        cmbGrpType->addItem(captions.at(i), i);

    connect(cmdNew, &QPushButton::clicked, this, &frmActGrpMst::cmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmActGrpMst::cmdEdit_Click);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDel, &QPushButton::clicked, this, &frmActGrpMst::cmdDel_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmActGrpMst::cmdSearch_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmActGrpMst::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    LibFun01::InstallFormKeys(this);
    // Comes after buildButtons() and the boxes, since it sets the state of them all.
    resetToIdle();
}

qint64 frmActGrpMst::shownId() const
{
    return MasterRecord::shownId(lblId);
}

void frmActGrpMst::setState(State s)
{
    m_state = s;
    const bool open = isOpenState(s);
    enableButtons(s);
    for (QWidget* w : std::initializer_list<QWidget*>{txtGrpName, TxtGrpCode, cmbGrpType, chkPNL})
        w->setEnabled(open);
}

void frmActGrpMst::resetToIdle()
{
    txtGrpName->clear();
    TxtGrpCode->clear();
    lblId->clear();
    cmbGrpType->setCurrentIndex(-1);
    chkPNL->setChecked(false);
    // Dropped with the record, so that a new group is not saved with the mark of the one shown
    // before.
    m_loaded = {};
    setState(State::Idle);
}

void frmActGrpMst::cmdNew_Click()
{
    qint64 id = 0;
    try {
        // Read before the state changes: when it fails, the window stays as it was.
        id = AccountGroupStore::proposeId(g().cnMaster);
    } catch (const db::DbError& e) {
        AccountCommon::reportError(e, QStringLiteral("The next group id could not be read."));
        return;
    }
    setState(State::New);
    lblId->setText(QString::number(id));
    txtGrpName->setFocus();
    // Called once the window holds what the edit starts from; closeEvent() later asks typedIn()
    // about it.
    keepUntyped(this);
}

void frmActGrpMst::cmdEdit_Click()
{
    if (shownId() <= 0) {
        resetToIdle();
        return;
    }
    // A reserved group brings a warning only; the edit goes on after it.
    if (shownId() <= AccountCommon::kLastReservedId)
        Msg::show(QStringLiteral("This is reserved group name, be carefull to modify this."),
                  Msg::Icon::Information, QStringLiteral("Informative message"));
    setState(State::Editing);
    txtGrpName->setFocus();
    keepUntyped(this);
}

bool frmActGrpMst::cmdSave_Click()
{
    // The handler can be called without its button, so it checks the state itself and writes
    // nothing when no edit is open.
    if (m_state != State::New && m_state != State::Editing)
        return false;
    AccountGroupStore::Group grp;
    grp.id = shownId();
    grp.name = txtGrpName->text();
    grp.code = TxtGrpCode->text();
    const int type = cmbGrpType->currentIndex();
    // With no type chosen the index is -1 and an empty code goes to the save.
    grp.type = type >= 0 ? AccountGroupStore::typeCodes().value(type) : QString();
    grp.trading = chkPNL->isChecked();
    grp.loaded = m_loaded;
    try {
        if (const Documents::Refusal p = AccountGroupStore::save(g().cnMaster, g().intCompId, g().intYearId,
                                                                 grp, m_state == State::New)) {
            // The label takes the id the save left in grp. The state does not change on a refusal,
            // so the typed values stay open for correction.
            lblId->setText(QString::number(grp.id));
            RefusalBox::show(p, this);
            return false;
        }
    } catch (const db::DbError& e) {
        AccountCommon::reportError(e, QStringLiteral("The group could not be saved; nothing was written."));
        return false;
    }
    resetToIdle();
    return true;
}

void frmActGrpMst::showFromLabel()
{
    // Without an id there is nothing to load. A group still on show is cleared; in another state
    // the window is left alone.
    if (lblId->text().trimmed().isEmpty()) {
        if (m_state == State::Shown)
            resetToIdle();
        return;
    }
    std::optional<AccountGroupStore::Group> grp;
    try {
        grp = AccountGroupStore::load(g().cnMaster, shownId());
    } catch (const db::DbError& e) {
        AccountCommon::reportError(e, QStringLiteral("The group could not be read."));
        resetToIdle();
        return;
    }
    if (!grp) {
        MasterRecord::tellRecordGone();
        resetToIdle();
        return;
    }
    // Kept for the save, which gets it back in grp.loaded.
    m_loaded = grp->loaded;
    txtGrpName->setText(grp->name);
    TxtGrpCode->setText(grp->code);
    const int type = AccountGroupStore::typeIndex(grp->type);
    if (type >= 0)
        cmbGrpType->setCurrentIndex(type); // an unknown code leaves the list as it was
    chkPNL->setChecked(grp->trading);
    setState(State::Shown);
}

void frmActGrpMst::cmdSearch_Click()
{
    frmSrchActGrp dlg({lblId, txtGrpName, TxtGrpCode}, this);
    Dialogs::exec(dlg);
    // Runs however the dialog was closed. With an id in the label the group is read from the
    // database, and the stored values replace what the boxes hold.
    showFromLabel();
}

void frmActGrpMst::cmdDel_Click()
{
    const qint64 id = shownId();
    if (id <= 0) {
        resetToIdle();
        return;
    }
    try {
        // Checked before the question, so the user is not asked to confirm a delete that would be
        // refused.
        if (const Documents::Refusal p = AccountGroupStore::checkDelete(g().cnMaster, id)) {
            RefusalBox::show(p);
            return;
        }
        if (!MasterRecord::confirmDelete())
            return;
        // False means the group was already gone. After the message the window is emptied as after
        // a delete, for what it shows no longer exists.
        if (!AccountGroupStore::remove(g().cnMaster, id))
            Msg::show(QStringLiteral("Some body else has deleted this record.\nPlease search again."),
                      Msg::Icon::None, QString());
    } catch (const db::DbError& e) {
        AccountCommon::reportError(e, QStringLiteral("The group could not be deleted; nothing was removed."));
        return;
    }
    resetToIdle();
}

void frmActGrpMst::cmdCancel_Click()
{
    resetToIdle();
    cmdNew->setFocus();
}

void frmActGrpMst::closeEvent(QCloseEvent* event)
{
    // The decision hangs on the state and on whether something was typed; an ignored event keeps
    // the window open.
    if (MasterRecord::mayClose(m_state, typedIn(this)))
        event->accept();
    else
        event->ignore();
}
