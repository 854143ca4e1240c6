// The account pick dialog: a group first, then one of its accounts; the id handed back, or 0.
#include "AccountFixture.h"
#include "Dialogs.h"
#include "MsgRecorder.h"
#include "TestMain.h"
#include "frmActSelect.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Column 1 carries the account name. Column 0, hidden in the dialog, carries the id as text, so it
// is left out here.
QStringList names(const QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(1);
    return out;
}

// Looks the group up by the id stored with the entry, not by position, because the combo is sorted
// by name. A group that is not listed gives -1, which selects no entry.
int groupIndex(const QComboBox* combo, qint64 groupId)
{
    return combo->findData(groupId);
}

} // namespace

// The first three tests construct the dialog and call pressOk directly. The others go through
// AccountPick::lngActIdSelect, which runs the dialog and returns the picked id; they either reach
// into the running modal window from a timer or have Dialogs::answer fill it in. The fixture has
// to exist before the dialog, since the groups and accounts come from its data.
class TstActSelect : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void groupsListedWithAnEmptyFirstEntry();
    void choosingAGroupListsItsAccounts();
    void okWithoutAGroupOrAccountIsRefused();
    void okHandsBackTheIdAndCloseGivesNone();
    void enterInTheListPicksTheRowUnderTheCursor();
    void answeredWithoutAModalLoop();
};

void TstActSelect::groupsListedWithAnEmptyFirstEntry()
{
    AccountFixture f;
    frmActSelect dlg;
    QCOMPARE(dlg.windowTitle(), QString("Form1"));
    // 30 groups and the empty entry in front of them.
    QCOMPARE(dlg.cmbActGrp->count(), 31);
    QCOMPARE(dlg.cmbActGrp->itemText(0), QString());
    // The empty entry carries 0 as its id, which is how "no group chosen" is told from a real
    // group.
    QCOMPARE(dlg.cmbActGrp->itemData(0).toLongLong(), 0);
    QCOMPARE(dlg.cmbActGrp->itemText(1), QString("Bank Accounts")); // by name
    QCOMPARE(dlg.lvwAct->topLevelItemCount(), 0);
    QVERIFY(dlg.lvwAct->isColumnHidden(0));
    QCOMPARE(dlg.lvwAct->headerItem()->text(1), QString("Account Name"));
}

void TstActSelect::choosingAGroupListsItsAccounts()
{
    AccountFixture f;
    f.addAccount(40, "Zeta Stores", 4);
    f.addAccount(41, "Alpha O'Brien & Sons", 4);
    f.addAccount(42, "Kiran Suppliers", 5);
    frmActSelect dlg;
    dlg.cmbActGrp->setCurrentIndex(groupIndex(dlg.cmbActGrp, 4));
    // Zeta was added first but Alpha comes first: the list is ordered by name. The apostrophe in
    // the other name has to pass through unharmed as well.
    QCOMPARE(names(dlg.lvwAct), (QStringList{"Alpha O'Brien & Sons", "Zeta Stores"}));
    // The hidden id text ends in a blank, so code that reads the id back has to cope with it.
    QCOMPARE(dlg.lvwAct->topLevelItem(0)->text(0), QString("41 "));
    // Selects a row so that the next change of group has a selection to drop. If it survived, Ok
    // could hand back an account of the group left behind.
    dlg.lvwAct->setCurrentItem(dlg.lvwAct->topLevelItem(1));

    dlg.cmbActGrp->setCurrentIndex(groupIndex(dlg.cmbActGrp, 5)); // replaces the list, selection afresh
    QCOMPARE(names(dlg.lvwAct), QStringList{"Kiran Suppliers"});
    QVERIFY(dlg.lvwAct->selectedItems().isEmpty());

    dlg.cmbActGrp->setCurrentIndex(groupIndex(dlg.cmbActGrp, 9)); // a group without accounts
    QCOMPARE(dlg.lvwAct->topLevelItemCount(), 0);
}

void TstActSelect::okWithoutAGroupOrAccountIsRefused()
{
    AccountFixture f;
    f.addAccount(40, "Zeta Stores", 4);
    MsgRecorder boxes;
    frmActSelect dlg;
    // The combo still stands on its empty entry, so the group check answers first.
    QVERIFY(!dlg.pressOk());
    QCOMPARE(boxes.last().text, QString("Please select proper Account group"));
    QCOMPARE(boxes.last().title, QString("Information"));
    QCOMPARE(boxes.last().icon, Msg::Icon::Information);

    dlg.cmbActGrp->setCurrentIndex(groupIndex(dlg.cmbActGrp, 4));
    QVERIFY(!dlg.pressOk()); // a group but no account row
    // The second refusal raised a box of its own, and the id below is still 0 after both.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(dlg.lngActIdSelect, 0);
}

void TstActSelect::okHandsBackTheIdAndCloseGivesNone()
{
    AccountFixture f;
    f.addAccount(40, "Zeta Stores", 4);
    MsgRecorder boxes;

    // A real modal showing, driven by keys: the group by its entry, the account, then Ok.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<frmActSelect*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->cmbActGrp->setCurrentIndex(dlg->cmbActGrp->findData(4));
        dlg->lvwAct->setCurrentItem(dlg->lvwAct->topLevelItem(0));
        QTest::mouseClick(dlg->cmdOk, Qt::LeftButton);
    });
    // Opens the dialog, waits for it and returns what Ok stored, here account 40.
    QCOMPARE(AccountPick::lngActIdSelect(), 40);

    // The next showing starts at 0 again: Close hands back no account.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<frmActSelect*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        QTest::mouseClick(dlg->cmdClose, Qt::LeftButton);
    });
    // The result is 0 although the showing before it returned 40, so a pick does not carry over to
    // the next call.
    QCOMPARE(AccountPick::lngActIdSelect(), 0);
    QCOMPARE(boxes.count(), 0);
}

// The keyboard comes into the list (Tab) and Enter picks the first row, on which the list put the
// cursor without selecting it.
void TstActSelect::enterInTheListPicksTheRowUnderTheCursor()
{
    AccountFixture f;
    f.addAccount(40, "Zeta Stores", 4);
    MsgRecorder boxes;
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<frmActSelect*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->cmbActGrp->setCurrentIndex(dlg->cmbActGrp->findData(4));
        dlg->lvwAct->setFocus();
        // Lets the focus change take effect before the cursor is placed, so that nothing done on
        // focus-in can overwrite the state set next.
        QCoreApplication::processEvents();
        // NoUpdate moves the cursor to the row without selecting it. That is the case under test:
        // Enter has to pick the current row even when no row is selected.
        dlg->lvwAct->setCurrentItem(dlg->lvwAct->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
        QVERIFY(dlg->lvwAct->selectedItems().isEmpty());
        QTest::keyClick(dlg->lvwAct, Qt::Key_Return);
        // If Enter did not close the dialog, rejecting it ends the modal loop, so the test fails
        // on the id instead of hanging.
        if (dlg->isVisible())
            dlg->reject(); // not picked: the comparison below says so
    });
    QCOMPARE(AccountPick::lngActIdSelect(), 40);
    QCOMPARE(boxes.count(), 0);
}

void TstActSelect::answeredWithoutAModalLoop()
{
    AccountFixture f;
    f.addAccount(77, "Mehta Suppliers", 5);
    // The handler is filed under the dialog's name and is given the dialog as a plain QDialog. The
    // static_cast relies on that name belonging to frmActSelect and to nothing else.
    Dialogs::answer("frmActSelect", [](QDialog& d) {
        auto& dlg = static_cast<frmActSelect&>(d);
        dlg.cmbActGrp->setCurrentIndex(groupIndex(dlg.cmbActGrp, 5));
        dlg.lvwAct->setCurrentItem(dlg.lvwAct->topLevelItem(0));
        QVERIFY(dlg.pressOk());
    });
    QCOMPARE(AccountPick::lngActIdSelect(), 77);
}

ZENTAVO_TEST_MAIN(TstActSelect)
#include "tst_actselect.moc"
