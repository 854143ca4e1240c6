/*
 * Runs a dialog with two independent halves that share the connection and company id held in g().
 * One half loads and saves a single account for the company; the other narrows from a group to its
 * suppliers and then to the account kept for the chosen supplier. Control runs down that chain: a
 * new group refills the suppliers, and a change of supplier reselects the account. Both saves
 * check their combos first and report success only when the BuyDown call has not thrown.
 */
#include "frmActDefByDn.h"

#include "AccountDefinitions.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "SettingsCommon.h"
#include "db/Query.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {
const QString kSaved = QStringLiteral("Buy-down account saved.");
}

// The lists are filled before the signals are connected, so filling them runs no handler. The
// database work shares one try block: if a query throws, the lists after it stay empty, yet the
// connections below are still made and the window can still open.
frmActDefByDn::frmActDefByDn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmActDefByDn"));
    setWindowTitle(QStringLiteral("Account Definition - Bye Down"));
    setModal(false);
    // The combos are created without a parent. The form layouts place them under their group
    // boxes, and the main layout places those under the dialog, which then owns and deletes them
    // all.
    auto make = [](const char* name) {
        auto* c = new QComboBox;
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumContentsLength(24);
        return c;
    };
    cboOwnAct = make("cboOwnAct");
    cboGroup = make("cboGroup");
    cboSupplier = make("cboSupplier");
    cboByDnAct = make("cboByDnAct");
    // The two Save buttons need different mnemonics in one window: Alt+A saves the own account,
    // Alt+S the supplier's.
    cmdSaveOwn = FormButtons::make(QStringLiteral("S&ave"), QStringLiteral("cmdSaveOwn"));
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"));

    auto* own = new QGroupBox(QStringLiteral("Own buy-down account"));
    auto* ownForm = new QFormLayout(own);
    ownForm->addRow(QStringLiteral("Account :"), cboOwnAct);
    ownForm->addRow(QString(), cmdSaveOwn);
    auto* sup = new QGroupBox(QStringLiteral("Supplier's buy-down account"));
    auto* supForm = new QFormLayout(sup);
    supForm->addRow(QStringLiteral("Group :"), cboGroup);
    supForm->addRow(QStringLiteral("Supplier :"), cboSupplier);
    supForm->addRow(QStringLiteral("Buy-down account :"), cboByDnAct);
    supForm->addRow(QString(), cmdSave);
    auto* buttons = FormButtons::row({cmdClose});
    auto* main = new QVBoxLayout(this);
    main->addWidget(own);
    main->addWidget(sup);
    main->addLayout(buttons);

    try {
        SettingsCommon::fillAccountCombo(
            cboOwnAct, SettingsCommon::accounts(g().cnMaster, {QStringLiteral("EXPN")}), false);
        SettingsCommon::chooseAccount(cboOwnAct, BuyDown::ownAccount(g().cnMaster, g().intCompId));
        SettingsCommon::fillAccountCombo(
            cboByDnAct,
            SettingsCommon::accounts(g().cnMaster, {QStringLiteral("INCO"), QStringLiteral("ASST"),
                                                    QStringLiteral("EXPN"), QStringLiteral("LIAB")}),
            false);
        QSqlQuery q = db::exec(g().cnMaster,
                               QStringLiteral("SELECT ActGrpId, ActGrpName FROM ActGrpMst WHERE "
                                              "UPPER(TRIM(ActGrpType)) IN ('ASST', 'LIAB', 'EMPY', 'PERS') "
                                              "ORDER BY ActGrpName"));
        while (q.next())
            cboGroup->addItem(q.value(1).toString(), q.value(0));
        // A combo that was empty makes its first added item current, so without this reset a group
        // would look chosen while the supplier list is still empty.
        cboGroup->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
    connect(cboGroup, &QComboBox::currentIndexChanged, this, &frmActDefByDn::groupChosen);
    connect(cboSupplier, &QComboBox::currentIndexChanged, this, &frmActDefByDn::supplierChosen);
    connect(cmdSaveOwn, &QPushButton::clicked, this, &frmActDefByDn::saveOwn);
    connect(cmdSave, &QPushButton::clicked, this, &frmActDefByDn::saveSupplier);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    LibFun01::InstallFormKeys(this);
}

void frmActDefByDn::groupChosen()
{
    // Clearing and refilling would otherwise emit index changes and run supplierChosen() for a
    // supplier nobody picked. The block lasts until the method returns, so the refresh is called
    // by hand at the end.
    const QSignalBlocker block(cboSupplier);
    cboSupplier->clear();
    if (cboGroup->currentIndex() < 0)
        return;
    try {
        QSqlQuery q = db::exec(g().cnMaster,
                               QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE ActGrpId = ? "
                                              "ORDER BY ActName"),
                               {cboGroup->currentData()});
        while (q.next())
            cboSupplier->addItem(q.value(1).toString(), QVariant(q.value(0).toLongLong()));
        cboSupplier->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
    // Also reached after a failed query. The supplier list is then empty, so the account combo is
    // reset and does not keep the account of a supplier from the previous group.
    supplierChosen();
}

void frmActDefByDn::supplierChosen()
{
    // With no current item the id becomes 0, and chooseAccount() is then given -1 without a query.
    // A supplier with id 57 is looked up for the open company instead.
    const qint64 supplier = cboSupplier->currentIndex() < 0 ? 0 : cboSupplier->currentData().toLongLong();
    try {
        SettingsCommon::chooseAccount(
            cboByDnAct, supplier > 0 ? BuyDown::supplierAccount(g().cnMaster, g().intCompId, supplier) : -1);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

void frmActDefByDn::saveOwn()
{
    const qint64 account = SettingsCommon::chosenAccount(cboOwnAct);
    if (account <= 0) {
        Msg::show(QStringLiteral("Please select the buy-down account."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        return;
    }
    try {
        BuyDown::saveOwn(g().cnMaster, g().intCompId, account);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    Msg::info(kSaved);
}

void frmActDefByDn::saveSupplier()
{
    const qint64 supplier = cboSupplier->currentIndex() < 0 ? 0 : cboSupplier->currentData().toLongLong();
    const qint64 account = SettingsCommon::chosenAccount(cboByDnAct);
    // Both halves of the pair are required: supplier 57 with no account chosen stops here, before
    // the database is touched.
    if (supplier <= 0 || account <= 0) {
        Msg::show(QStringLiteral("Please select the supplier and the buy-down account."),
                  Msg::Icon::Information, QStringLiteral("Validation message"));
        return;
    }
    try {
        BuyDown::saveSupplier(g().cnMaster, g().intCompId, supplier, account);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    Msg::info(kSaved);
}
