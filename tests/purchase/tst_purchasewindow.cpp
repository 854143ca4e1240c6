// The purchase window in the real main window: opened from the menu item of each kind (the order
// without the voucher-only boxes and the goods received note column), opened for a company without
// its entry-form row, its states through the frame, the header's look-ups at the window, and the
// grid at the keyboard: the received quantity as typed, the discount rate with four decimals, a key
// refused on a line with a quantity but no amount, a line taken away by emptying its product.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "Dialogs.h"
#include "FrmBilAdjDoc.h"
#include "FrmPurNew.h"
#include "GridRows.h"
#include "MsgRecorder.h"
#include "PurchaseForms.h"
#include "PurchaseGrid.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

constexpr qint64 kWinSupplier = 130;
constexpr qint64 kWinPurchaseAccount = 131;
constexpr qint64 kWinRice = 140;
constexpr qint64 kWinDal = 141;
constexpr qint64 kWinSugar = 142;

// A supplier under sundry creditors with 30 credit days, a purchase account, three products.
void purchaseWindowData()
{
    TestData::Masters(g().cnMaster)
        .account(kWinSupplier, "Sharma Suppliers", 5, {{"ActUsrCode1", "SHA01"}})
        .account(kWinPurchaseAccount, "Purchase Grain", 7, {{"ActUsrCode1", "PGR"}})
        .row("ActLimit", "ActLimitId", 1, {{"ActId", kWinSupplier}, {"NewId", 1}, {"ActLimitDays", 30}})
        .product(kWinRice, "Basmati Rice", {{"PrdCode", "R1"}})
        .product(kWinDal, "Toor Dal", {{"PrdCode", "D1"}})
        .product(kWinSugar, "Sugar", {{"PrdCode", "S1"}});
}

void purchaseWindowSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Types into the box and ends the edit there, as the operator does.
void purchaseWindowType(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->setText(text);
    Q_EMIT box->editingFinished();
    purchaseWindowSettle();
}

// Types into the cell at (row, col): the first key opens its editor, the rest go there, Enter.
void purchaseWindowCell(QTableView* grid, int row, int col, const QString& text)
{
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, col));
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    purchaseWindowSettle();
}

QString purchaseWindowEnabled(QWidget* form)
{
    QStringList on;
    for (const char* name : {"TxtDocPrefix", "TxtDocNo", "DTPDate", "TxtParty", "Fg", "CmdNew", "CmdEdit",
                             "CmdSave", "CmdsavePrint", "CmdDelete", "CmdSearch", "CmdCancel", "CmdClose"}) {
        auto* w = form->findChild<QWidget*>(QString::fromLatin1(name));
        if (w && w->isEnabled())
            on << QString::fromLatin1(name);
    }
    return on.join(QLatin1Char(' '));
}

} // namespace

class TstPurchaseWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

    FrmPurNew* openPurchase() { return SettingsFixture::openFromMenu<FrmPurNew>(*m_window, "mnuPurch1"); }

    // A new purchase under the offered number, the cursor in the grid's first line.
    FrmPurNew* newPurchase()
    {
        FrmPurNew* form = openPurchase();
        if (!form)
            return nullptr;
        form->findChild<QPushButton*>(QStringLiteral("CmdNew"))->click();
        purchaseWindowSettle();
        return form;
    }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        purchaseWindowData();
        PurchaseForms::registerForms();
        AccountForms::registerForms();
        m_window = SettingsFixture::mainWindow();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        SettingsFixture::finish();
    }

    void opensFromItsMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("title");
        QTest::newRow("purchase") << "mnuPurch1" << 8 << "Purchase ";
        QTest::newRow("purchase return") << "mnuPurRet1" << 12 << "Purchase Return";
        QTest::newRow("excise manufacturing") << "mnuPurExMfg1" << 225 << "Purchase Excise Mfg";
        QTest::newRow("labour charges") << "mnuPurLabchr1" << 229 << "Purchase Labour Charges";
        QTest::newRow("order") << "mnuPO1" << 1 << "Purchase Order";
    }
    void opensFromItsMenus()
    {
        QFETCH(QString, menu);
        QFETCH(int, docId);
        QFETCH(QString, title);
        MsgRecorder msgs;
        auto* form = SettingsFixture::openFromMenu<FrmPurNew>(*m_window, menu.toLatin1().constData());
        QVERIFY(form);
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->lngDocId, docId);
        QCOMPARE(form->windowTitle(), title);
        const bool order = docId == 1;
        QCOMPARE(form->BlnPurOrOrd, !order);
        // The company's row: discount on the amount, one quantity column.
        QCOMPARE(form->rows()->column(PurchaseGrid::kDiscRate).caption, QStringLiteral("Disc % A"));
        QCOMPARE(form->rows()->column(PurchaseGrid::kQty).caption, QStringLiteral("Qty"));
        QVERIFY(form->rows()->column(PurchaseGrid::kDocQty).hidden());
        QCOMPARE(form->rows()->column(PurchaseGrid::kGrnNo).hidden(), order);
        // The voucher-only boxes; the company's optional-field row of the purchase (kind 8) hides
        // some of them on its own, so they are compared for the kinds without such a row.
        if (docId != 8) {
            for (const char* name :
                 {"txtActCode", "cmbActName", "optCash", "optCredit", "TxtBillNo", "DTPBillDate", "txtGRNNo",
                  "TxtOrderNo", "ChkUpStk", "TxtDispTrue", "TxtDispDocNo"})
                QVERIFY2(form->findChild<QWidget*>(QString::fromLatin1(name))->isHidden() == order, name);
        }
        // The two dispatch labels stay with the order.
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("LblDispThru"))->isHidden());
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("LblDispNo"))->isHidden());
        QVERIFY(form->tempKey() > 0);
    }

    // Two purchase windows at once, each with its own key for its temporary rows.
    void twoWindowsOwnKeys()
    {
        FrmPurNew* first = openPurchase();
        QVERIFY(first);
        g().intPurFormOpen = 0;
        FrmPurNew* second = openPurchase();
        QVERIFY(second);
        QVERIFY(first != second);
        QVERIFY(first->tempKey() != second->tempKey());
    }

    // Without the entry-form row: the four messages in order, and the window opens, options 0.
    // (The order's menu item opens the window directly; the purchase's is routed by that row.)
    void withoutEntryFormRow()
    {
        db::exec(g().cnSet, QStringLiteral("DELETE FROM FormDef WHERE upper(FormName) = 'FRMPURNEW'"));
        MsgRecorder msgs;
        auto* form = SettingsFixture::openFromMenu<FrmPurNew>(*m_window, "mnuPO1");
        QVERIFY(form);
        QCOMPARE(msgs.count(), 4);
        const char* starts[] = {"You had not defined where you want tax",
                                "You have not defined Free Qty should be given or not.",
                                "You have not defined whether 'Tax Exempted required or not'.",
                                "You have not defined whether 'Add Other' Value"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(msgs.shown().at(i).text.startsWith(QLatin1String(starts[i])), starts[i]);
            QCOMPARE(msgs.shown().at(i).title, QStringLiteral("Informative message"));
            QCOMPARE(msgs.shown().at(i).icon, Msg::Icon::Information);
        }
        QCOMPARE(form->settings().intDiscOpt, 0);
        QCOMPARE(form->rows()->column(PurchaseGrid::kDiscRate).caption, QStringLiteral("Disc %"));
    }

    // Opened, New, Cancel: the controls each state enables (Save stays off: purchases are not saved
    // by this window yet).
    void states()
    {
        FrmPurNew* form = openPurchase();
        QVERIFY(form);
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(purchaseWindowEnabled(form),
                 QStringLiteral("TxtDocPrefix TxtDocNo CmdNew CmdSearch CmdCancel CmdClose"));
        // The default purchase account and the first number of the series.
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtActCode"))->property("Tag").toString(),
                 QStringLiteral("3"));
        form->findChild<QPushButton*>(QStringLiteral("CmdNew"))->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Entering);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"))->text(), QStringLiteral("1"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(grid->currentIndex().column(), int(PurchaseGrid::kCode));
        QCOMPARE(purchaseWindowEnabled(form),
                 QStringLiteral("DTPDate TxtParty Fg CmdSave CmdsavePrint CmdCancel CmdClose"));
        QVERIFY(form->findChild<QRadioButton*>(QStringLiteral("optCredit"))->isChecked());
        form->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
    }

    // A saved number of the kind shows that document, read-only; a free one starts a new one.
    void usedNumberShowsTheDocument()
    {
        TestData::Year(g().cnYear, 1, 1)
            .document(TestData::Doc(8, "PB", 12).id(9).date("2024-05-01").line(TestData::Line(kWinRice, 1)));
        MsgRecorder msgs;
        FrmPurNew* form = openPurchase();
        QVERIFY(form);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->text(), QStringLiteral("PB"));
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo")), QStringLiteral("12"));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(form->lngTrnId, qint64(9));
        QCOMPARE(form->rows()->text(0, PurchaseGrid::kProduct), QStringLiteral("Basmati Rice"));
        QCOMPARE(form->rows()->lineCount(), 1);
        form->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        purchaseWindowSettle();
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo")), QStringLiteral("13"));
        QCOMPARE(form->state(), Entry::DocumentState::Entering);
    }

    // A purchase typed at the window is saved, shown again by its number, edited and deleted.
    void saveShowEditDelete()
    {
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        // The party's bill-wise settlement is saved as the dialog proposes it.
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"));
        auto* save = form->findChild<QPushButton*>(QStringLiteral("CmdSave"));
        // Without lines the save is refused and nothing typed is lost.
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("sha01"));
        save->click();
        purchaseWindowSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Please select at least one product."));
        QCOMPARE(form->state(), Entry::DocumentState::Entering);
        using namespace PurchaseGrid;
        purchaseWindowCell(grid, 0, kCode, QStringLiteral("r1"));
        purchaseWindowCell(grid, 0, kQty, QStringLiteral("5"));
        purchaseWindowCell(grid, 0, kRate, QStringLiteral("40"));
        const QString saved = number->text();
        save->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPDet").toInt(), 1);
        QCOMPARE(db::scalar(g().cnYear, "select printf('%.2f', DocAmt) from File1").toString(),
                 QString("200.00"));
        // The window is idle with an empty number box; the saved number shows the purchase.
        QCOMPARE(number->text(), QString());
        purchaseWindowType(number, saved);
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(form->rows()->text(0, kAmount), QStringLiteral("200.00"));
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
                 QStringLiteral("Sharma Suppliers"));
        // Edit (the company has the edit/delete password off), a second line, saved in place.
        g().intNoEditPass = 1;
        form->findChild<QPushButton*>(QStringLiteral("CmdEdit"))->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        purchaseWindowCell(grid, 1, kCode, QStringLiteral("d1"));
        purchaseWindowCell(grid, 1, kQty, QStringLiteral("2"));
        purchaseWindowCell(grid, 1, kRate, QStringLiteral("10"));
        // Save & Print: saved, then the purchase's print dialog on the saved purchase.
        QStringList printed;
        Dialogs::answer(QStringLiteral("RptSalesBill"),
                        [&printed](QDialog& d) { printed << d.windowTitle(); });
        form->findChild<QPushButton*>(QStringLiteral("CmdsavePrint"))->click();
        purchaseWindowSettle();
        QCOMPARE(printed, QStringList{QStringLiteral("Purchase Voucher Report")});
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP").toInt(), 1);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPDet").toInt(), 2);
        QCOMPARE(db::scalar(g().cnYear, "select printf('%.2f', DocAmt) from File1").toString(),
                 QString("220.00"));
        // Print on the purchase shown.
        purchaseWindowType(number, saved);
        auto* print = form->findChild<QPushButton*>(QStringLiteral("CmdPrint"));
        QVERIFY(print->isEnabled());
        print->click();
        purchaseWindowSettle();
        QCOMPARE(printed.size(), 2);
        // Delete after its question.
        msgs.queueAnswer(Msg::Answer::Yes);
        form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))->click();
        purchaseWindowSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to delete the bill?"));
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP").toInt(), 0);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from File1").toInt(), 0);
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
    }

    // The header's look-ups at the window: the party by code in lower case, a purchase account's
    // name asked about and emptied on No, due days from the due date, the purchase account by code.
    void headerLookups()
    {
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        auto* party = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        auto* partyName = form->findChild<QComboBox*>(QStringLiteral("CmbParty"));
        purchaseWindowType(party, QStringLiteral("  sha01 "));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(party->property("Tag").toString(), QStringLiteral("130"));
        QCOMPARE(partyName->currentText(), QStringLiteral("Sharma Suppliers"));

        msgs.queueAnswer(Msg::Answer::No);
        partyName->setFocus();
        partyName->setEditText(QStringLiteral("Purchase Grain"));
        Q_EMIT partyName->lineEdit()->editingFinished();
        purchaseWindowSettle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text,
                 QStringLiteral("There is no party with this name.\n Do you want to add new one?"));
        QCOMPARE(msgs.last().title, QString());
        QCOMPARE(party->text(), QString());
        QCOMPARE(party->property("Tag").toString(), QString());

        auto* date = form->findChild<QDateEdit*>(QStringLiteral("DTPDate"));
        auto* due = form->findChild<QDateEdit*>(QStringLiteral("DTPDueDate"));
        due->setDate(date->date().addDays(-2));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDueDays"))->text(), QStringLiteral("-2"));

        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("txtActCode")), QStringLiteral("pgr"));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtActCode"))->property("Tag").toString(),
                 QStringLiteral("131"));
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("cmbActName"))->currentText(),
                 QStringLiteral("Purchase Grain"));
    }

    // The supplier's bill number of the party's earlier credit purchase is refused at the box.
    void billNumberTaken()
    {
        TestData::Year(g().cnYear, 1, 1)
            .document(TestData::Doc(8, "PB", 12)
                          .id(9)
                          .party(kWinSupplier)
                          .set("BillNo", "inv-7")
                          .line(TestData::Line(kWinRice, 1)));
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("SHA01"));
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtBillNo")),
                           QStringLiteral(" INV-7"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text,
                 QStringLiteral("This bill number of the selected party is already entered at PB12"));
        QCOMPARE(msgs.last().title, QStringLiteral("Control message"));
    }

    // The grid's column rules at the keyboard.
    void gridEntry()
    {
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = form->rows();
        MsgRecorder msgs;
        using namespace PurchaseGrid;
        // A product by its code fills the line; Enter goes on to the quantity (the document
        // quantity is hidden by the company's layout).
        purchaseWindowCell(grid, 0, kCode, QStringLiteral("r1"));
        QCOMPARE(rows->text(0, kProduct), QStringLiteral("Basmati Rice"));
        QCOMPARE(rows->text(0, kProductId), QStringLiteral("140"));
        QCOMPARE(grid->currentIndex().column(), int(kQty));
        QCOMPARE(rows->lineCount(), 1);
        // "5.50" is kept as typed, without fixed decimals, and the cursor goes to the rate.
        purchaseWindowCell(grid, 0, kQty, QStringLiteral("5.50"));
        QCOMPARE(rows->text(0, kQty), QStringLiteral("5.5"));
        QCOMPARE(grid->currentIndex().column(), int(kRate));
        // A quantity but no amount: no key is taken from the discount on.
        purchaseWindowCell(grid, 0, kDiscRate, QStringLiteral("5"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("Amount can not be zero."));
        QCOMPARE(msgs.last().title, QStringLiteral("Validation Message"));
        QCOMPARE(msgs.last().icon, Msg::Icon::Warning);
        QCOMPARE(rows->text(0, kDiscRate), QString());
        // The rate gives the amount; the discount rate then keeps four decimals.
        purchaseWindowCell(grid, 0, kRate, QStringLiteral("40"));
        QCOMPARE(rows->text(0, kRate), QStringLiteral("40.00"));
        QCOMPARE(rows->text(0, kAmount), QStringLiteral("220.00"));
        purchaseWindowCell(grid, 0, kDiscRate, QStringLiteral("5"));
        QCOMPARE(rows->text(0, kDiscRate), QStringLiteral("5.0000"));
        QCOMPARE(rows->text(0, kDiscValue), QStringLiteral("11.00"));
        QCOMPARE(rows->text(0, kTotal), QStringLiteral("209.00"));
        QCOMPARE(msgs.count(), 1);
        // A line without a product takes no figure.
        purchaseWindowCell(grid, 1, kQty, QStringLiteral("3"));
        QCOMPARE(msgs.last().text, QStringLiteral("Please select the product first."));
        QCOMPARE(msgs.last().title, QStringLiteral("Validation message"));
        // Enter on the name of the blank last row leaves the grid for the narration.
        grid->setFocus();
        grid->setCurrentIndex(rows->index(1, kProduct));
        QTest::keyClick(grid, Qt::Key_Return);
        purchaseWindowSettle();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtRmk"));
    }

    // Emptying the product code of a middle line takes the line away; the serials stay 1..n and the
    // blank last row stays.
    void rowDelete()
    {
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = form->rows();
        using namespace PurchaseGrid;
        const QStringList codes{QStringLiteral("R1"), QStringLiteral("D1"), QStringLiteral("S1")};
        for (int r = 0; r < 3; ++r) {
            purchaseWindowCell(grid, r, kCode, codes[r]);
            purchaseWindowCell(grid, r, kQty, QStringLiteral("2"));
            purchaseWindowCell(grid, r, kRate, QStringLiteral("10"));
        }
        QCOMPARE(rows->lineCount(), 3);
        grid->setFocus();
        grid->setCurrentIndex(rows->index(1, kCode));
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        purchaseWindowSettle();
        QCOMPARE(rows->lineCount(), 2);
        // The cursor stays on the code, now of the line that moved up.
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(grid->currentIndex().column(), int(kCode));
        QCOMPARE(rows->rowCount(), 3);
        QCOMPARE(rows->text(0, kProduct), QStringLiteral("Basmati Rice"));
        QCOMPARE(rows->text(1, kProduct), QStringLiteral("Sugar"));
        QCOMPARE(rows->text(0, kSerial), QStringLiteral("1"));
        QCOMPARE(rows->text(1, kSerial), QStringLiteral("2"));
        QCOMPARE(rows->text(2, kSerial), QStringLiteral("3"));
        QVERIFY(rows->isBlankRow(2));
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseWindow)
#include "tst_purchasewindow.moc"
