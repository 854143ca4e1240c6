/*
 * Lets the user pick an account in two steps and hands its ActId back through the field
 * lngActIdSelect. The constructor builds and connects the widgets and loads the groups; a change
 * of group refills the account list, and Ok, Enter or a double click end in pressOk, which stores
 * the id and accepts the dialog. Row 0 of the group box is blank and stands for "no group", which
 * both the list fill and the Ok check rely on. A database error while loading shows a notice and
 * leaves the dialog open.
 */
#include "frmActSelect.h"

#include "Dialogs.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace AccountPick {

qint64 lngActIdSelect(QWidget* parent)
{
    // The dialog lives on the stack, so its result is read after exec returns and before it is
    // destroyed.
    frmActSelect dlg(parent);
    Dialogs::exec(dlg);
    return dlg.lngActIdSelect;
}

} // namespace AccountPick

frmActSelect::frmActSelect(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmActSelect"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(670, 460);
    move(166, 66);

    cmbActGrp = new QComboBox(this);
    cmbActGrp->setObjectName(QStringLiteral("cmbActGrp"));
    cmbActGrp->setEditable(false);

    lvwAct = new QTreeWidget(this);
    lvwAct->setObjectName(QStringLiteral("lvwAct"));
    lvwAct->setRootIsDecorated(false);
    lvwAct->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwAct->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwAct->setAllColumnsShowFocus(true);
    lvwAct->setColumnCount(2);
    lvwAct->setHeaderLabels({QStringLiteral(" "), QStringLiteral("Account Name")});
    lvwAct->setColumnHidden(0, true); // holds the id
    lvwAct->header()->setStretchLastSection(true);

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClose = new QPushButton(QStringLiteral("X &Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdOk->setAutoDefault(false);
    cmdClose->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Account Group"), this));
    top->addWidget(cmbActGrp, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lvwAct, 1);
    layout->addLayout(buttons);

    connect(cmbActGrp, &QComboBox::currentIndexChanged, this, [this] { fillAccounts(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        // Cleared before reject, so that a caller reading the field after Close finds 0.
        lngActIdSelect = 0;
        reject();
    });
    // Activated is Enter as well as a double click: one Enter picks the row under the cursor, also
    // the first row the list put the cursor on when the keyboard came into it (current, not yet
    // selected).
    connect(lvwAct, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item)
            item->setSelected(true);
        pressOk();
    });

    LibFun01::InstallFormKeys(this);
    fillGroups();
}

void frmActSelect::showEvent(QShowEvent* event)
{
    // A dialog shown a second time would otherwise still hold the id of its earlier pick, and
    // closing it without Ok would hand that id back.
    lngActIdSelect = 0;
    QDialog::showEvent(event);
}

void frmActSelect::fillGroups()
{
    // The change signal is already connected to fillAccounts; without the blocker, clearing and
    // refilling the box would run it on half-filled contents. As it stays silent here, the account
    // list is cleared by hand at the end.
    const QSignalBlocker block(cmbActGrp);
    cmbActGrp->clear();
    cmbActGrp->addItem(QString(), 0);
    try {
        QSqlQuery q = db::exec(
            g().cnMaster, QStringLiteral("SELECT ActGrpName, ActGrpId FROM ActGrpMst ORDER BY ActGrpName"));
        while (q.next())
            cmbActGrp->addItem(q.value(0).toString(), q.value(1).toLongLong());
    } catch (const db::DbError& e) {
        LibErrorBoxes::noticeBox(QStringLiteral("(Account Group Loding) "), e);
    }
    cmbActGrp->setCurrentIndex(0);
    lvwAct->clear();
}

void frmActSelect::fillAccounts()
{
    lvwAct->clear();
    const qint64 groupId = cmbActGrp->currentData().toLongLong();
    // Index 0 is the blank row and -1 an empty box; both leave the list empty without a query.
    if (cmbActGrp->currentIndex() <= 0)
        return;
    try {
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE ActGrpId = ? ORDER BY ActName"),
                     {groupId});
        while (q.next()) {
            auto* item = new QTreeWidgetItem(lvwAct);
            item->setText(0, q.value(0).toString() + u' ');
            // The id as a number, which pressOk reads; the text in the same column carries a
            // trailing space.
            item->setData(0, Qt::UserRole, q.value(0).toLongLong());
            item->setText(1, q.value(1).toString());
        }
    } catch (const db::DbError& e) {
        lvwAct->clear(); // never a part of the group's accounts
        LibErrorBoxes::noticeBox(QStringLiteral("(Account Name Loding) "), e);
    }
}

bool frmActSelect::pressOk()
{
    if (cmbActGrp->currentIndex() <= 0) {
        Msg::show(QStringLiteral("Please select proper Account group"), Msg::Icon::Information,
                  QStringLiteral("Information"));
        cmbActGrp->setFocus();
        return false;
    }
    QTreeWidgetItem* item = lvwAct->currentItem();
    // The current row may be just where the keyboard cursor stands. Ok asks for a selected row
    // too, while the activation handler selects the row before it calls pressOk.
    if (!item || !item->isSelected()) {
        Msg::show(QStringLiteral("Please select the account."), Msg::Icon::Information,
                  QStringLiteral("Information"));
        lvwAct->setFocus();
        return false;
    }
    lngActIdSelect = item->data(0, Qt::UserRole).toLongLong();
    accept();
    return true;
}
