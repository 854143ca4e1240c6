// The purchase window in the real main window: opened from the menu item of each kind (the order
// without the voucher-only boxes and the goods received note column; its Search lists the orders),
// opened for a company without its entry-form row, its states through the frame, the header's
// look-ups at the window, and the grid at the keyboard: the received quantity as typed, the
// discount rate with four decimals, a key refused on a line with a quantity but no amount, a line
// taken away by emptying its product; the label button on the saved purchase and the code dialog
// of a company choosing products by range.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "CompanySettings.h"
#include "Dialogs.h"
#include "DocumentListDialog.h"
#include "FrmBilAdjDoc.h"
#include "FrmMultiDocSrch.h"
#include "FrmPurNew.h"
#include "GridRows.h"
#include "MsgRecorder.h"
#include "PurchaseFooterBox.h"
#include "PurchaseForms.h"
#include "PurchaseGrid.h"
#include "TestData.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "db/Query.h"
#include "frmLabel.h"
#include "frmPrefixCode.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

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

// Types a line: its product by code or name (col), then the received quantity and the rate.
void purchaseWindowLine(QTableView* grid, int row, int col, const QString& product, const QString& qty,
                        const QString& rate)
{
    purchaseWindowCell(grid, row, col, product);
    purchaseWindowCell(grid, row, PurchaseGrid::kQty, qty);
    purchaseWindowCell(grid, row, PurchaseGrid::kRate, rate);
}

// The party's bill-wise settlement of a save is taken as the dialog proposes it.
void purchaseWindowSettleAsProposed()
{
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
}

// Edit on the document shown (the company has the edit/delete password off).
void purchaseWindowEdit(QWidget* form)
{
    g().intNoEditPass = 1;
    form->findChild<QPushButton*>(QStringLiteral("CmdEdit"))->click();
    purchaseWindowSettle();
}

// Delete on the document shown, Yes to its question.
void purchaseWindowDelete(QWidget* form, MsgRecorder& msgs)
{
    msgs.queueAnswer(Msg::Answer::Yes);
    form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))->click();
    purchaseWindowSettle();
    QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to delete the bill?"));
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
    FrmPurNew* newPurchase() { return SettingsFixture::newFromMenu<FrmPurNew>(*m_window, "mnuPurch1"); }

    // A new purchase and its item grid.
    struct NewGrid
    {
        FrmPurNew* form = nullptr;
        QTableView* grid = nullptr;
        Documents::GridRows* rows = nullptr;
    };
    NewGrid newPurchaseGrid()
    {
        NewGrid n;
        n.form = newPurchase();
        if (n.form) {
            n.grid = n.form->findChild<QTableView*>(QStringLiteral("Fg"));
            n.rows = n.form->rows();
        }
        return n;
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

    // An order a purchase was made from stays as it is in the window's order mode: Edit and Delete,
    // by their keys, are refused with the order forms' words before any password, and Enter on the
    // real message box leaves the order there; an Edit begun before the purchase was made (another
    // PC's) is refused by the save, under its lock.
    void takenOrderLocked()
    {
        TestData::Year(g().cnYear, 1, 1)
            .order(TestData::Doc(1, "PO", 3)
                       .id(61)
                       .date("2024-05-04")
                       .party(kWinSupplier)
                       .line(TestData::Line(kWinRice, 2).rate(100).set(QStringLiteral("PrdAmt"), 200)))
            .document(TestData::Doc(8, "PB", 12)
                          .id(9)
                          .date("2024-05-10")
                          .party(kWinSupplier)
                          .set(QStringLiteral("OrdLinkId"), 61)
                          .line(TestData::Line(kWinRice, 2)));
        g().intNoEditPass = 1;
        MsgRecorder msgs;
        auto* form = SettingsFixture::openFromMenu<FrmPurNew>(*m_window, "mnuPO1");
        QVERIFY(form);
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix")), QStringLiteral("PO"));
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo")), QStringLiteral("3"));
        QCOMPARE(form->lngTrnId, qint64(61));
        msgs.clear();
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        purchaseWindowSettle();
        TypedKeys::press(Qt::Key_D, Qt::AltModifier);
        purchaseWindowSettle();
        QStringList shown;
        for (const Msg::Shown& m : msgs.shown())
            shown << m.text;
        QCOMPARE(shown,
                 QStringList({QStringLiteral("Can't Edit/Update. Purchase Voucher 'PB12 Dated 10-05-2024' "
                                             "is prepared using this PO."),
                              QStringLiteral("Can't Delete. Purchase Voucher 'PB12 Dated 10-05-2024' is "
                                             "prepared using this PO.")}));
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        Msg::setHandler({}); // the real message box, for the keys to answer
        TypedKeys::typeThroughQuestions(QStringLiteral("{Alt+D}\r"));
        purchaseWindowSettle();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPOrd where SPOrdId = 61").toInt(), 1);

        MsgRecorder saving;
        db::exec(g().cnYear, "update SP set OrdLinkId = 0 where SPId = 9");
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        db::exec(g().cnYear, "update SP set OrdLinkId = 61 where SPId = 9");
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseWindowSettle();
        QCOMPARE(saving.last().text,
                 QStringLiteral("Can't Edit/Update. Purchase Voucher 'PB12 Dated 10-05-2024' "
                                "is prepared using this PO."));
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        QCOMPARE(db::scalar(g().cnYear, "select DocDate from SPOrd where SPOrdId = 61").toString().left(10),
                 QStringLiteral("2024-05-04"));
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

    // Another PC saves the purchase while this window's settlement dialog is open: the save is
    // refused inside its transaction, the other PC's purchase stands and the edit stays on screen.
    void otherPcSaveDuringTheSettlementIsNotOverwritten()
    {
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        purchaseWindowSettleAsProposed();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"));
        auto* save = form->findChild<QPushButton*>(QStringLiteral("CmdSave"));
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("sha01"));
        using namespace PurchaseGrid;
        purchaseWindowLine(grid, 0, kCode, QStringLiteral("r1"), QStringLiteral("5"), QStringLiteral("40"));
        const QString saved = number->text();
        save->click();
        purchaseWindowSettle();
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP").toInt(), 1);
        purchaseWindowType(number, saved);
        purchaseWindowEdit(form);
        purchaseWindowCell(grid, 0, kQty, QStringLiteral("7"));
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [](QDialog& d) {
            db::exec(g().cnYear, "update SP set DocRmk = 'saved on another PC', BillNo = 'X-9'");
            QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click());
        });
        msgs.clear();
        save->click();
        purchaseWindowSettle();
        QVERIFY(msgs.count() >= 1);
        QCOMPARE(db::scalar(g().cnYear, "select BillNo || '|' || printf('%.2f', Qty) from SP join SPDet on "
                                        "SPDet.SpId = SP.SPId")
                     .toString(),
                 QString("X-9|5.00"));
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        QCOMPARE(form->rows()->text(0, kQty), QStringLiteral("7"));
    }

    // A purchase typed at the window is saved, shown again by its number, edited and deleted.
    void saveShowEditDelete()
    {
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        purchaseWindowSettleAsProposed();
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
        purchaseWindowLine(grid, 0, kCode, QStringLiteral("r1"), QStringLiteral("5"), QStringLiteral("40"));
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
        purchaseWindowEdit(form);
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        purchaseWindowLine(grid, 1, kCode, QStringLiteral("d1"), QStringLiteral("2"), QStringLiteral("10"));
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
        // A later sale takes 8 of a batch the purchase opened with 5: refused before any question.
        db::exec(g().cnYear,
                 "insert into PrdEntDet (PrdEntId, NewId, OldId, GdnId, LocId, DocId, SpId, DocDate, BasQty) "
                 "select 77, NewId, OldId, 1, ?, DocId, SPId, DocDate, 5 from SP union all "
                 "select 77, NewId, OldId, 1, ?, 2, 90, date(DocDate, '+1 day'), 8 from SP",
                 {g().intLocId, g().intLocId});
        db::exec(g().cnYear,
                 "insert into SP (SPId, DocId, UpStk, NewId, OldId) select 90, 2, '1', NewId, OldId "
                 "from SP");
        msgs.clear();
        form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))->click();
        purchaseWindowSettle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("Can't Delete. Some Transactions are using this entry."));
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        db::exec(g().cnYear, "delete from PrdEntDet where SpId = 90");
        db::exec(g().cnYear, "delete from SP where SPId = 90");
        // Delete after its question.
        purchaseWindowDelete(form, msgs);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP").toInt(), 0);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from File1").toInt(), 0);
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
    }

    // PgUp/PgDn in the prefix box walk the prefix's series ("pb " and "PB" are one series, an empty
    // box every prefix): the first press moves one step from the number typed, then one document a
    // press up to the end of the series; a prefix without documents gives "No records".
    void seriesWalk_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("proposed"); // the number proposed when the prefix is left
        QTest::addColumn<QString>("typed");    // the number typed then ("" none)
        QTest::addColumn<QString>("presses");  // u PgUp, d PgDn
        QTest::addColumn<QString>("shown");    // the number box after each press
        QTest::addColumn<QStringList>("messages");
        const QString last = QStringLiteral("Last Bill of the series");
        QTest::newRow("last typed, up") << "PB"
                                        << "5"
                                        << "4"
                                        << "uuuuu"
                                        << "1 2 3 4 4" << QStringList{last};
        QTest::newRow("lower case, blanks") << " pb "
                                            << "5"
                                            << ""
                                            << "uu"
                                            << "1 2" << QStringList{};
        QTest::newRow("down from the first")
            << "PB"
            << "5"
            << "1"
            << "dd"
            << "1 1" << QStringList{QStringLiteral("First Bill of the series")};
        QTest::newRow("every prefix") << ""
                                      << "1"
                                      << ""
                                      << "uuuuuu"
                                      << "1 2 3 4 1 1" << QStringList{last};
        QTest::newRow("new prefix") << "QQ"
                                    << "1"
                                    << ""
                                    << "u"
                                    << "" << QStringList{QStringLiteral("No records")};
    }
    void seriesWalk()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, proposed);
        QFETCH(QString, typed);
        QFETCH(QString, presses);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        TestData::Year year(g().cnYear, 1, 1);
        int id = 11;
        for (const auto& [pref, no] :
             QList<QPair<const char*, int>>{{"PB", 1}, {"PB", 2}, {"PB", 3}, {"pb ", 4}, {"X", 1}})
            year.document(
                TestData::Doc(8, pref, no).id(id++).date("2024-05-01").line(TestData::Line(kWinRice, 1)));
        FrmPurNew* form = openPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        auto* prefixBox = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"));
        purchaseWindowType(prefixBox, prefix);
        QCOMPARE(number->text(), proposed);
        purchaseWindowType(number, typed);
        QStringList numbers;
        for (const QChar key : presses) {
            prefixBox->setFocus();
            QTest::keyClick(prefixBox, key == u'u' ? Qt::Key_PageUp : Qt::Key_PageDown);
            purchaseWindowSettle();
            // The number of the document shown (none when the window went back to idle).
            numbers << (form->state() == Entry::DocumentState::Viewing ? number->text() : QString());
        }
        QCOMPARE(numbers.join(u' '), shown);
        QStringList texts;
        for (int i = 0; i < msgs.count(); ++i)
            texts << msgs.shown().at(i).text;
        QCOMPARE(texts, messages);
        if (shown.isEmpty()) {
            QCOMPARE(msgs.last().title, QStringLiteral("Search Bill"));
            QCOMPARE(form->state(), Entry::DocumentState::Opened);
        } else {
            QCOMPARE(form->state(), Entry::DocumentState::Viewing);
            QCOMPARE(form->rows()->lineCount(), 1);
        }
    }

    // PgUp during an edit: asked first; No keeps the edit and what was typed, Yes gives it up and
    // walks on from the document that was being edited.
    void seriesWhileEditing()
    {
        TestData::Year year(g().cnYear, 1, 1);
        for (int no = 1; no <= 3; ++no)
            year.document(
                TestData::Doc(8, "PB", no).id(10 + no).date("2024-05-01").line(TestData::Line(kWinRice, 1)));
        FrmPurNew* form = openPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        auto* prefixBox = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"));
        purchaseWindowType(number, QStringLiteral("2"));
        purchaseWindowEdit(form);
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        auto* bill = form->findChild<QLineEdit*>(QStringLiteral("TxtBillNo"));
        bill->setText(QStringLiteral("INV-7"));
        msgs.queueAnswer(Msg::Answer::No);
        prefixBox->setFocus();
        QTest::keyClick(prefixBox, Qt::Key_PageUp);
        purchaseWindowSettle();
        QCOMPARE(msgs.last().text,
                 QStringLiteral("The changes to this document are not saved. Do you want to discard them?"));
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        QCOMPARE(form->lngTrnId, qint64(12));
        QCOMPARE(bill->text(), QStringLiteral("INV-7"));
        msgs.queueAnswer(Msg::Answer::Yes);
        prefixBox->setFocus();
        QTest::keyClick(prefixBox, Qt::Key_PageUp);
        purchaseWindowSettle();
        QCOMPARE(msgs.count(), 2);
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(form->lngTrnId, qint64(13));
        QCOMPARE(number->text(), QStringLiteral("3"));
        QCOMPARE(db::scalar(g().cnYear, "select coalesce(BillNo, '') from SP where SPId = 12").toString(),
                 QString());
    }

    // The purchase order at the window: typed and saved into the order tables alone (nothing
    // posted), shown again by its number, edited under another number after Yes, deleted.
    void orderSaveShowEditDelete()
    {
        FrmPurNew* form = SettingsFixture::openFromMenu<FrmPurNew>(*m_window, "mnuPO1");
        QVERIFY(form);
        MsgRecorder msgs;
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        auto* prefix = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"));
        auto* save = form->findChild<QPushButton*>(QStringLiteral("CmdSave"));
        purchaseWindowType(prefix, QStringLiteral("po"));
        QCOMPARE(number->text(), QStringLiteral("1"));
        purchaseWindowType(number, QStringLiteral("1"));
        QCOMPARE(form->state(), Entry::DocumentState::Entering);
        QVERIFY(save->isEnabled());
        QVERIFY(!form->findChild<QPushButton*>(QStringLiteral("CmdsavePrint"))->isEnabled());
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("sha01"));
        using namespace PurchaseGrid;
        purchaseWindowLine(grid, 0, kCode, QStringLiteral("r1"), QStringLiteral("5"), QStringLiteral("40"));
        purchaseWindowLine(grid, 1, kCode, QStringLiteral("d1"), QStringLiteral("2"), QStringLiteral("10"));
        purchaseWindowLine(grid, 2, kCode, QStringLiteral("s1"), QStringLiteral("3"), QStringLiteral("7.5"));
        save->click();
        purchaseWindowSettle();
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(db::scalar(g().cnYear, "select DocPref || '|' || DocNo || '|' || DocId || '|' || Act1Id || "
                                        "'|' || CNTId from SPOrd")
                     .toString(),
                 QStringLiteral("po|1|1|130|130"));
        QCOMPARE(db::scalar(g().cnYear,
                            "select group_concat(PrdId || ':' || printf('%.2f', Qty) || ':' || "
                            "printf('%.2f', Rate), ' ') from (select * from SPOrdDet order by SrNo)")
                     .toString(),
                 QStringLiteral("140:5.00:40.00 141:2.00:10.00 142:3.00:7.50"));
        for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "AgA1"})
            QVERIFY2(db::scalar(g().cnYear, QStringLiteral("select count(*) from %1").arg(table)).toInt() ==
                         0,
                     table);
        // Shown again by its number ("PO" is the series of "po"), read-only.
        purchaseWindowType(prefix, QStringLiteral("PO"));
        purchaseWindowType(number, QStringLiteral("1"));
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(form->rows()->lineCount(), 3);
        QCOMPARE(form->rows()->text(2, kProduct), QStringLiteral("Sugar"));
        QCOMPARE(form->rows()->text(0, kAmount), QStringLiteral("200.00"));
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
                 QStringLiteral("Sharma Suppliers"));
        // Edit under another number, agreed to: the order moves to it, its lines rewritten.
        purchaseWindowEdit(form);
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        QVERIFY(number->isEnabled());
        msgs.queueAnswer(Msg::Answer::Yes);
        purchaseWindowType(number, QStringLiteral("9"));
        QCOMPARE(msgs.last().text, QStringLiteral("Do you want to modify the document number?"));
        save->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) || '|' || max(DocNo) from SPOrd").toString(),
                 QStringLiteral("1|9"));
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPOrdDet").toInt(), 3);
        // Deleted after its question.
        purchaseWindowType(number, QStringLiteral("9"));
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        purchaseWindowDelete(form, msgs);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPOrd").toInt(), 0);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPOrdDet").toInt(), 0);
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
    }

    // An order saved from Entries > Purchase Order (kind 1), its number typed into a new purchase's
    // Order No: its party and lines come in, and the purchase saved names the order it took.
    void orderOfTheMenuBought()
    {
        FrmPurNew* order = SettingsFixture::openFromMenu<FrmPurNew>(*m_window, "mnuPO1");
        QVERIFY(order);
        MsgRecorder msgs;
        purchaseWindowType(order->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix")),
                           QStringLiteral("PO"));
        purchaseWindowType(order->findChild<QLineEdit*>(QStringLiteral("TxtDocNo")), QStringLiteral("1"));
        purchaseWindowType(order->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("sha01"));
        purchaseWindowLine(order->findChild<QTableView*>(QStringLiteral("Fg")), 0, PurchaseGrid::kCode,
                           QStringLiteral("d1"), QStringLiteral("10"), QStringLiteral("100"));
        order->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        purchaseWindowSettle();
        QCOMPARE(msgs.count(), 0);
        const qint64 orderId =
            db::scalar(g().cnYear, "select SPOrdId from SPOrd where DocId = 1").toLongLong();
        QVERIFY(orderId > 0);

        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        purchaseWindowSettleAsProposed();
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtOrderNo")), QStringLiteral("po1"));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
                 QStringLiteral("Sharma Suppliers"));
        QCOMPARE(form->rows()->lineCount(), 1);
        QCOMPARE(form->rows()->text(0, PurchaseGrid::kProduct), QStringLiteral("Toor Dal"));
        QCOMPARE(form->rows()->text(0, PurchaseGrid::kTotal), QStringLiteral("1000.00"));
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        purchaseWindowSettle();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.count() ? msgs.last().text : QString()));
        QCOMPARE(
            TestData::rowsText(g().cnYear, "select PONo, LinkId, OrdLinkId, Act1Id from SP where DocId = 8"),
            QStringLiteral("po1|%1|%1|%2").arg(orderId).arg(kWinSupplier));
        QCOMPARE(TestData::rowsText(g().cnYear, "select PrdId, Qty, Rate from SPDet"),
                 QStringLiteral("%1|10|100").arg(kWinDal));
    }

    // Search in order mode lists the window's own orders in the document list ("Search for Voucher";
    // not an order of the purchase-order form, kind 4) with the party the window saves in Act1Id, the
    // cash account's orders with the party of CNTId; it shows the one picked; Cancel shows nothing.
    void orderFoundBySearch()
    {
        using TestData::Doc;
        using TestData::Line;
        TestData::Year(g().cnYear, 1, 1)
            .order(Doc(1, "PO", 1)
                       .id(31)
                       .date("2024-05-02")
                       .party(1)
                       .set("CNTId", kWinSupplier)
                       .line(Line(kWinRice, 5)))
            .order(Doc(1, "PO", 2)
                       .id(32)
                       .date("2024-05-03")
                       .party(kWinSupplier)
                       .line(Line(kWinDal, 2).rate(10))
                       .line(Line(kWinSugar, 3).rate(7.5)))
            .order(Doc(4, "PF", 3).id(33).date("2024-05-04").party(kWinSupplier).line(Line(kWinSugar, 1)));
        FrmPurNew* form = SettingsFixture::openFromMenu<FrmPurNew>(*m_window, "mnuPO1");
        QVERIFY(form);
        auto* search = form->findChild<QPushButton*>(QStringLiteral("CmdSearch"));
        QVERIFY(search->isEnabled());
        QStringList listed;
        Dialogs::answer(QStringLiteral("frmSearchDoc"), [&](QDialog& d) {
            auto& list = static_cast<DocumentListDialog&>(d);
            QCOMPARE(d.windowTitle(), QStringLiteral("Search for Voucher"));
            for (int i = 0; i < list.lvwDoc->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = list.lvwDoc->topLevelItem(i);
                listed << item->text(DocumentListDialog::DocNoCol) + u'/' +
                              item->text(DocumentListDialog::PartyCol);
            }
            list.lvwDoc->setFocus();
            QTest::keyClick(list.lvwDoc, Qt::Key_Down);
            list.cmdDoc0->click();
        });
        search->click();
        purchaseWindowSettle();
        QCOMPARE(listed.join(u'|'), QStringLiteral("PO1/Sharma Suppliers|PO2/Sharma Suppliers"));
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(form->lngTrnId, qint64(32));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"))->text(), QStringLiteral("2"));
        QCOMPARE(form->rows()->lineCount(), 2);
        QCOMPARE(form->rows()->text(1, PurchaseGrid::kProduct), QStringLiteral("Sugar"));
        QCOMPARE(form->rows()->text(1, PurchaseGrid::kAmount), QStringLiteral("22.50"));
        // Cancel in the list shows the order on the screen again.
        Dialogs::answer(QStringLiteral("frmSearchDoc"),
                        [](QDialog& d) { static_cast<DocumentListDialog&>(d).cmdDoc1->click(); });
        search->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(form->lngTrnId, qint64(32));
    }

    // Goods received notes into a purchase at the window: a typed note fills its lines and ticks and
    // locks "Don't Update Stock"; saved, it is used: typing it again is refused; the picker's close
    // box picks nothing; two picked notes give lines 1..5 naming their notes; an order typed then
    // asks first (No keeps the note lines), Yes takes the order's lines and footer rates.
    void importsNotesAndOrders()
    {
        using TestData::Doc;
        using TestData::Line;
        TestData::Year(g().cnYear, 1, 1)
            .document(Doc(9, "G", 1)
                          .id(201)
                          .date("2024-05-02")
                          .party(kWinSupplier)
                          .line(Line(kWinRice, 10).rate(12))
                          .line(Line(kWinDal, 4).rate(30))
                          .line(Line(kWinSugar, 3).rate(20)))
            .document(Doc(9, "G", 2)
                          .id(202)
                          .date("2024-05-03")
                          .party(kWinSupplier)
                          .line(Line(kWinDal, 2).rate(30))
                          .line(Line(kWinRice, 1).rate(40)))
            .document(Doc(9, "G", 3)
                          .id(203)
                          .date("2024-05-03")
                          .party(kWinSupplier)
                          .line(Line(kWinSugar, 1).rate(9))
                          .line(Line(kWinDal, 1).rate(9))
                          .line(Line(kWinRice, 1).rate(9)))
            .order(Doc(4, "PF", 3)
                       .id(301)
                       .date("2024-05-04")
                       .set("ActId", kWinSupplier)
                       .set("DiscRate", 5)
                       .line(Line(kWinSugar, 6).rate(15)));
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        purchaseWindowSettleAsProposed();
        using namespace PurchaseGrid;
        auto* grn = form->findChild<QLineEdit*>(QStringLiteral("txtGRNNo"));
        auto* upStk = form->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
        auto lines = [form](int col) {
            QStringList cells;
            for (int r = 0; r < form->rows()->lineCount(); ++r)
                cells << form->rows()->text(r, col);
            return cells.join(u' ');
        };
        purchaseWindowType(grn, QStringLiteral(" g1 "));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(lines(kProduct), QStringLiteral("Basmati Rice Toor Dal Sugar"));
        QCOMPARE(lines(kTotal), QStringLiteral("120.00 120.00 60.00"));
        QCOMPARE(form->rows()->rowCount(), 4); // and the blank line
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->property("Tag").toLongLong(),
                 kWinSupplier);
        QVERIFY(upStk->isChecked());
        QVERIFY(!upStk->isEnabled());
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(db::scalar(g().cnYear, "select DCGRN || '|' || UpStk from SP where DocId = 8").toString(),
                 QStringLiteral("201|2"));
        // Edited, the purchase keeps its note: "Don't Update Stock" stays ticked and locked, and
        // passing through the note's box takes nothing again.
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"));
        purchaseWindowType(number, QStringLiteral("1"));
        purchaseWindowEdit(form);
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        QVERIFY(upStk->isChecked() && !upStk->isEnabled());
        form->rows()->setText(0, kRemarks, QStringLiteral("kept"));
        purchaseWindowType(grn, grn->text());
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->rows()->text(0, kRemarks), QStringLiteral("kept"));
        form->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        purchaseWindowSettle();
        // The note is used now.
        form->findChild<QPushButton*>(QStringLiteral("CmdNew"))->click();
        purchaseWindowSettle();
        purchaseWindowType(grn, QStringLiteral("G1"));
        QCOMPARE(msgs.last().text, QStringLiteral("Purchase is already prepared from this GRN."));
        QCOMPARE(msgs.last().title, QStringLiteral("Validation Message"));
        QCOMPARE(form->rows()->lineCount(), 0);
        purchaseWindowType(grn, QString());
        QVERIFY(upStk->isEnabled());
        // The picker without a party, then closed by its close box: nothing taken.
        auto* pick = form->findChild<QPushButton*>(QStringLiteral("CmdGRN"));
        pick->click();
        QCOMPARE(msgs.last().text, QStringLiteral("Please select party."));
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("sha01"));
        QStringList listed;
        Dialogs::answer(QStringLiteral("FrmMultiDocSrch"), [&listed](QDialog& d) {
            auto& p = static_cast<FrmMultiDocSrch&>(d);
            for (int i = 0; i < p.lvwDoc->topLevelItemCount(); ++i) {
                listed << p.lvwDoc->topLevelItem(i)->text(0);
                p.lvwDoc->topLevelItem(i)->setCheckState(0, Qt::Checked);
            }
            d.close();
        });
        pick->click();
        purchaseWindowSettle();
        QCOMPARE(listed, (QStringList{"G2", "G3"})); // G1 was taken by the purchase saved
        QCOMPARE(form->rows()->lineCount(), 0);
        // Enter presses the button on the header's walk; Cancel picks nothing and the walk goes on
        // from the button (staying there, the next Enter opened the picker again).
        Dialogs::answer(QStringLiteral("FrmMultiDocSrch"), [](QDialog& d) { d.reject(); });
        pick->setFocus();
        QTest::keyClick(pick, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("DTPGRNDate"));
        QCOMPARE(form->rows()->lineCount(), 0);
        Dialogs::answer(QStringLiteral("FrmMultiDocSrch"), [](QDialog& d) {
            auto& p = static_cast<FrmMultiDocSrch&>(d);
            for (int i = 0; i < p.lvwDoc->topLevelItemCount(); ++i)
                p.lvwDoc->topLevelItem(i)->setCheckState(0, Qt::Checked);
            p.cmdDoc0->click();
        });
        pick->click();
        purchaseWindowSettle();
        QCOMPARE(lines(kSerial), QStringLiteral("1 2 3 4 5"));
        QCOMPARE(lines(kGrnNo), QStringLiteral("G2 G2 G3 G3 G3"));
        QVERIFY(upStk->isChecked() && !upStk->isEnabled());
        // An order typed after the notes: No keeps the note lines, Yes takes the order's.
        auto* order = form->findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"));
        msgs.queueAnswer(Msg::Answer::No);
        purchaseWindowType(order, QStringLiteral("PF3"));
        QCOMPARE(msgs.last().text,
                 QStringLiteral("Records are imported from GRN.\nDo you want to remove those "
                                "records and add new records from Sales Order."));
        QCOMPARE(lines(kGrnNo), QStringLiteral("G2 G2 G3 G3 G3"));
        purchaseWindowType(order, QString());
        msgs.queueAnswer(Msg::Answer::Yes);
        purchaseWindowType(order, QStringLiteral("pf3"));
        QCOMPARE(lines(kProduct), QStringLiteral("Sugar"));
        QCOMPARE(lines(kTotal), QStringLiteral("90.00"));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDiscRate"))->text(), QStringLiteral("5.00"));
        QCOMPARE(form->footerBox()->saveFooter().discVal, 4.5);
        QVERIFY(upStk->isEnabled());
    }

    // Another number typed during an edit: a free one is asked about (Yes saves the purchase under
    // it, No brings the old number back and the edit goes on); one another purchase holds is shown
    // once the changes are given up, otherwise the edit stays on this purchase under its own number.
    void renumberAtEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // 1 Yes, 0 No
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("box");
        QTest::addColumn<qint64>("savedAs");
        QTest::newRow("yes") << "30" << 1 << "Do you want to modify the document number?"
                             << "30" << qint64(30);
        QTest::newRow("no") << "30" << 0 << "Do you want to modify the document number?"
                            << "21" << qint64(21);
        const char* discard = "The changes to this document are not saved. Do you want to discard them?";
        QTest::newRow("another purchase's, kept") << "20" << 0 << discard << "21" << qint64(21);
        // Given up: the other purchase is shown, this one stays as saved.
        QTest::newRow("another purchase's, given up") << "20" << 1 << discard << "20" << qint64(0);
    }
    void renumberAtEdit()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(QString, box);
        QFETCH(qint64, savedAs);
        TestData::Year(g().cnYear, 1, 1)
            .document(TestData::Doc(8, "PB", 20).id(50).date("2024-05-01").line(TestData::Line(kWinRice, 1)));
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        purchaseWindowSettleAsProposed();
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"));
        QCOMPARE(number->text(), QStringLiteral("21"));
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("sha01"));
        purchaseWindowLine(form->findChild<QTableView*>(QStringLiteral("Fg")), 0, PurchaseGrid::kCode,
                           QStringLiteral("r1"), QStringLiteral("5"), QStringLiteral("40"));
        auto* save = form->findChild<QPushButton*>(QStringLiteral("CmdSave"));
        save->click();
        purchaseWindowSettle();
        purchaseWindowType(number, QStringLiteral("21"));
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        const qint64 id = form->lngTrnId;
        purchaseWindowEdit(form);
        QVERIFY(number->isEnabled());
        const int before = msgs.count();
        msgs.queueAnswer(answer == 1 ? Msg::Answer::Yes : Msg::Answer::No);
        purchaseWindowType(number, typed);
        QCOMPARE(msgs.count(), before + 1);
        QCOMPARE(msgs.last().text, shown);
        QCOMPARE(msgs.last().icon, Msg::Icon::Question);
        QCOMPARE(msgs.last().title, QStringLiteral("Confirmation question"));
        QCOMPARE(number->text(), box);
        if (savedAs == 0) {
            QCOMPARE(form->state(), Entry::DocumentState::Viewing);
            QCOMPARE(form->lngTrnId, qint64(50));
            QCOMPARE(db::scalar(g().cnYear, "select DocNo from SP where SPId = ?", {id}).toLongLong(),
                     qint64(21));
            return;
        }
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        QCOMPARE(form->lngTrnId, id);
        save->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP").toInt(), 2);
        QCOMPARE(db::scalar(g().cnYear, "select DocNo from SP where SPId = ?", {id}).toLongLong(), savedAs);
        QCOMPARE(db::scalar(g().cnYear, "select DocNo from SP where SPId = 50").toLongLong(), qint64(20));
    }

    // The extra fields at the keyboard: a value typed under its field, Enter on to the next; the
    // save writes every field (the empty one too), the purchase shown again shows the value and
    // takes no typing until Edit; a new purchase starts with empty values.
    void extraFieldsSaved()
    {
        for (const auto& [id, name] : {std::pair{7, "Vehicle No"}, std::pair{9, "Gate Pass"}})
            db::exec(g().cnMaster,
                     "INSERT INTO SPFldMst (SPFldId, SPFldNewId, SPFldDocId, SPFldName) VALUES (?, 1, 8, ?)",
                     {id, QString::fromLatin1(name)});
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        purchaseWindowSettleAsProposed();
        auto* ext = form->findChild<QTableWidget*>(QStringLiteral("fgExt"));
        QVERIFY(ext);
        QCOMPARE(ext->rowCount(), 2);
        QCOMPARE(ext->item(0, 0)->text(), QStringLiteral("Vehicle No"));
        QCOMPARE(ext->item(1, 0)->text(), QStringLiteral("Gate Pass"));
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("sha01"));
        purchaseWindowLine(form->findChild<QTableView*>(QStringLiteral("Fg")), 0, PurchaseGrid::kCode,
                           QStringLiteral("r1"), QStringLiteral("5"), QStringLiteral("40"));
        ext->setFocus();
        ext->setCurrentCell(0, 0);
        QCOMPARE(ext->currentColumn(), 1);
        QTest::keyClicks(ext, QStringLiteral("M"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("H12 AB 4321"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        purchaseWindowSettle();
        QCOMPARE(ext->item(0, 1)->text(), QStringLiteral("MH12 AB 4321"));
        QCOMPARE(ext->currentRow(), 1);
        const QString saved = form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"))->text();
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(ext->item(0, 1)->text(), QString());
        QCOMPARE(db::scalar(g().cnYear,
                            "select group_concat(SPFldId || '=' || SPFldVal || '/' || SPFldDocType, ';') "
                            "from (select * from SPFldDet order by SPFldId)")
                     .toString(),
                 QStringLiteral("7=MH12 AB 4321/ ;9=/ "));
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo")), saved);
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(ext->item(0, 1)->text(), QStringLiteral("MH12 AB 4321"));
        QCOMPARE(ext->item(1, 1)->text(), QString());
        ext->setFocus();
        ext->setCurrentCell(1, 1);
        QTest::keyClicks(ext, QStringLiteral("X"));
        purchaseWindowSettle();
        QCOMPARE(ext->item(1, 1)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), ext);
        QCOMPARE(msgs.count(), 0);
    }

    // The footer at the keyboard: the totals of the lines, a charge typed as a rate gives its value
    // and the lines' landing costs and profits follow; the save stores the charges and the net, and
    // the purchase shown again shows them as stored.
    void footerChargesSaved()
    {
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        purchaseWindowSettleAsProposed();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"));
        const auto box = [form](const char* name) {
            return form->findChild<QLineEdit*>(QLatin1String(name));
        };
        const auto label = [form](const char* name) {
            return form->findChild<QLabel*>(QLatin1String(name))->text();
        };
        purchaseWindowType(box("TxtParty"), QStringLiteral("sha01"));
        // No lines, no total: the discount value takes no key.
        box("TxtDiscVal")->setFocus();
        QTest::keyClicks(box("TxtDiscVal"), QStringLiteral("50"));
        QCOMPARE(box("TxtDiscVal")->text(), QString());
        using namespace PurchaseGrid;
        purchaseWindowLine(grid, 0, kCode, QStringLiteral("r1"), QStringLiteral("5"), QStringLiteral("40"));
        purchaseWindowLine(grid, 1, kCode, QStringLiteral("d1"), QStringLiteral("2"), QStringLiteral("10"));
        QCOMPARE(label("LblGross"), QStringLiteral("220.00"));
        QCOMPARE(label("lblPrdQtyVal"), QStringLiteral("7.00"));
        // The company keeps the tax on the lines: the footer has no tax boxes.
        QVERIFY(!box("TxtSTaxRate")->isVisibleTo(form));
        QCOMPARE(label("lblPrdGrossVal"), QStringLiteral("220.00"));
        // Typed as the operator does: the rate keys, then Enter.
        const auto charge = [&box](const char* name, const QString& text) {
            QLineEdit* b = box(name);
            b->setFocus();
            b->selectAll();
            QTest::keyClicks(b, text);
            QTest::keyClick(b, Qt::Key_Return);
            purchaseWindowSettle();
        };
        charge("TxtDiscRate", QStringLiteral("10"));
        QCOMPARE(box("TxtDiscRate")->text(), QStringLiteral("10.00"));
        QCOMPARE(box("TxtDiscVal")->text(), QStringLiteral("22.00"));
        charge("TxtAORate", QStringLiteral("2"));
        QCOMPARE(box("TxtAOVal")->text(), QStringLiteral("3.96"));
        charge("TxtLORate", QStringLiteral("1"));
        QCOMPARE(box("TxtLOVal")->text(), QStringLiteral("2.02"));
        // 199.94 to the company's rupee.
        QCOMPARE(label("LblNet"), QStringLiteral("200.00"));
        QCOMPARE(box("TxtRound")->text(), QStringLiteral("0.06"));
        // The second discount on the net so far: 1 % of 199.94.
        charge("txtDisc2RateSP", QStringLiteral("1"));
        QCOMPARE(box("txtDisc2ValSP")->text(), QStringLiteral("2.00"));
        QCOMPARE(label("LblNet"), QStringLiteral("198.00"));
        QCOMPARE(box("TxtRound")->text(), QStringLiteral("0.06"));
        // The footer rates enter every line's landing cost; no sales rate: the profit is negative.
        QCOMPARE(form->rows()->text(0, kLandingCost), QStringLiteral("36.35"));
        QCOMPARE(form->rows()->text(1, kLandingCost), QStringLiteral("9.09"));
        QCOMPARE(label("lblInfo"), QStringLiteral("Total profit: -199.93"));
        // A grid edit afterwards: the charges follow their rates.
        purchaseWindowCell(grid, 1, kQty, QStringLiteral("12"));
        QCOMPARE(label("LblGross"), QStringLiteral("320.00"));
        QCOMPARE(box("TxtDiscVal")->text(), QStringLiteral("32.00"));
        QCOMPARE(box("TxtAOVal")->text(), QStringLiteral("5.76"));
        QCOMPARE(box("TxtLOVal")->text(), QStringLiteral("2.94"));
        QCOMPARE(box("txtDisc2ValSP")->text(), QStringLiteral("2.91"));
        QCOMPARE(label("LblNet"), QStringLiteral("288.00"));
        QCOMPARE(box("TxtRound")->text(), QStringLiteral("0.09"));
        const QString saved = number->text();
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(
            db::scalar(g().cnYear,
                       "select printf('%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f', DiscRate, DiscVal, "
                       "AddOthRate, AddOthVal, LessOthRate, LessOthVal, SPDisc2Rate, SPDisc2Val, RoundUp) "
                       "from SP")
                .toString(),
            QStringLiteral("10.00|32.00|2.00|5.76|1.00|2.94|1.00|2.91|0.09"));
        QCOMPARE(db::scalar(g().cnYear, "select printf('%.2f', DocAmt) from File1").toString(),
                 QStringLiteral("288.00"));
        purchaseWindowType(number, saved);
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(box("TxtDiscRate")->text(), QStringLiteral("10.00"));
        QCOMPARE(box("TxtDiscVal")->text(), QStringLiteral("32.00"));
        QCOMPARE(box("TxtLOVal")->text(), QStringLiteral("2.94"));
        QCOMPARE(box("txtDisc2ValSP")->text(), QStringLiteral("2.91"));
        QCOMPARE(box("TxtRound")->text(), QStringLiteral("0.09"));
        QCOMPARE(label("LblNet"), QStringLiteral("288.00"));
        QCOMPARE(msgs.count(), 0);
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
        const auto [form, grid, rows] = newPurchaseGrid();
        QVERIFY(form);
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
        // Enter on the name of the blank last row leaves the grid for the footer's first charge.
        grid->setFocus();
        grid->setCurrentIndex(rows->index(1, kProduct));
        QTest::keyClick(grid, Qt::Key_Return);
        purchaseWindowSettle();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TxtDiscRate"));
        // A code that names no product keeps its editor; emptied, Enter on the blank line leaves the
        // cursor on the code, not on the quantity of a line without a product.
        purchaseWindowCell(grid, 1, kCode, QStringLiteral("rice"));
        QCOMPARE(msgs.last().text, QStringLiteral("There is no product with this code!"));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("rice"));
        editor->clear();
        QTest::keyClick(editor, Qt::Key_Return);
        purchaseWindowSettle();
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(grid->currentIndex().column(), int(kCode));
        QCOMPARE(rows->lineCount(), 1);
    }

    // The tax type is picked by its first letter in either case: the list completes a typed "v"
    // to "vAT", which names VAT as "V" does; a letter that names none keeps the line's type.
    void taxTypeByFirstLetter_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("code");
        QTest::newRow("V") << "V" << QString() << "VAT"
                           << "1";
        QTest::newRow("v") << "v" << QString() << "VAT"
                           << "1";
        QTest::newRow("c") << "c" << QString() << "CST"
                           << "2";
        QTest::newRow("s") << "s" << QString() << "S.T."
                           << "10";
        QTest::newRow("c then x keeps CST") << "c"
                                            << "x"
                                            << "CST"
                                            << "2";
    }
    void taxTypeByFirstLetter()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, type);
        QFETCH(QString, code);
        const auto [form, grid, rows] = newPurchaseGrid();
        QVERIFY(form);
        MsgRecorder msgs;
        using namespace PurchaseGrid;
        purchaseWindowLine(grid, 0, kCode, QStringLiteral("r1"), QStringLiteral("2"), QStringLiteral("10"));
        QVERIFY(!grid->isColumnHidden(kTaxType));
        for (const QString& key : {first, second}) {
            if (!key.isEmpty())
                purchaseWindowCell(grid, 0, kTaxType, key);
        }
        QCOMPARE(rows->text(0, kTaxType), type);
        QCOMPARE(rows->text(0, kTaxTypeId), code);
        // The rate then takes without "Please select the tax type."
        purchaseWindowCell(grid, 0, kTaxRate, QStringLiteral("5"));
        QCOMPARE(rows->text(0, kTaxValue), QStringLiteral("1.00"));
        QCOMPARE(msgs.count(), 0);
    }

    // A product placed at the window: by name the opening stock's rate (no party rate or earlier
    // purchase), by code not; the second line of the product shows the closing stock plus the first
    // line's quantity; a name not in the master, answered No, leaves the line empty.
    void productEntry()
    {
        TestData::Year(g().cnYear, 1, 1)
            .row(QStringLiteral("OpStk"), QStringLiteral("OpStkId"), 1,
                 {{"NewId", 1}, {"OldId", 1}, {"DocId", 85}, {"PrdId", kWinRice}, {"Qty", 20}, {"Rate", 40}});
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("sha01"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = form->rows();
        using namespace PurchaseGrid;
        const auto cells = [rows](int row) {
            QStringList c;
            for (int col : {kCode, kProduct, kStock, kQty, kRate, kAmount, kTotal})
                c << rows->text(row, col);
            return c.join(u'|');
        };
        purchaseWindowCell(grid, 0, kProduct, QStringLiteral("basmati rice"));
        QCOMPARE(cells(0), QStringLiteral("R1|Basmati Rice|20|1.00|40.00|40.00|40.00"));
        purchaseWindowCell(grid, 0, kQty, QStringLiteral("4"));
        purchaseWindowCell(grid, 1, kCode, QStringLiteral("r1"));
        QCOMPARE(cells(1), QStringLiteral("r1|Basmati Rice|24|1.00|0.00|0.00|0.00"));
        purchaseWindowCell(grid, 1, kRate, QStringLiteral("10"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblGross"))->text(), QStringLiteral("170.00"));
        QCOMPARE(msgs.count(), 0);
        msgs.queueAnswer(Msg::Answer::No);
        purchaseWindowCell(grid, 2, kProduct, QStringLiteral("Green Tea"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(
            msgs.last().text,
            QStringLiteral(
                "The following product not found in master.\nGreen Tea\n\nDo you want to add in master?"));
        QCOMPARE(rows->lineCount(), 2);
        QCOMPARE(rows->text(2, kProductId), QString());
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

    // "Print La&bel" works on the saved purchase: off while nothing is saved on screen, on for a
    // purchase shown or being edited; it opens the label window on that purchase, whose lines count
    // the received and the free quantity.
    void printLabel()
    {
        // The company enters free quantities (entry-form option 5).
        QString ext1 = db::scalar(g().cnSet, "select ifnull(Ext1, '') from FormDef where upper(FormName) = "
                                             "'FRMPURNEW'")
                           .toString()
                           .leftJustified(5, u'0');
        ext1[4] = u'1';
        db::exec(g().cnSet, "update FormDef set Ext1 = ? where upper(FormName) = 'FRMPURNEW'", {ext1});
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        MsgRecorder msgs;
        purchaseWindowSettleAsProposed();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("TxtDocNo"));
        auto* label = form->findChild<QPushButton*>(QStringLiteral("cmdLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Print La&bel"));
        QVERIFY(!label->isEnabled());
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("sha01"));
        using namespace PurchaseGrid;
        purchaseWindowLine(grid, 0, kCode, QStringLiteral("r1"), QStringLiteral("10"), QStringLiteral("40"));
        purchaseWindowCell(grid, 0, kFreeQty, QStringLiteral("2"));
        purchaseWindowLine(grid, 1, kCode, QStringLiteral("s1"), QStringLiteral("3"), QStringLiteral("5"));
        const QString saved = number->text();
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        purchaseWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QVERIFY(!label->isEnabled());
        purchaseWindowType(number, saved);
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QVERIFY(label->isEnabled());
        const qint64 spId = db::scalar(g().cnYear, "select SpId from SP").toLongLong();
        QStringList shown;
        Dialogs::answer(QStringLiteral("frmLabel"), [&shown](QDialog& d) {
            shown << d.windowTitle();
            for (const PrdLabels::Line& l : static_cast<frmLabel&>(d).lines())
                shown << l.count + u'|' + l.name + u'|' + QString::number(l.prdId);
        });
        QTest::keyClick(label, Qt::Key_Space);
        purchaseWindowSettle();
        QCOMPARE(shown, (QStringList{QStringLiteral("Print Label"), QStringLiteral("12|Basmati Rice|140"),
                                     QStringLiteral("3|Sugar|142")}));
        // Being edited, the labels are still the saved purchase's.
        purchaseWindowEdit(form);
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        QVERIFY(label->isEnabled());
        shown.clear();
        label->click();
        purchaseWindowSettle();
        QCOMPARE(shown.size(), 3);
        QVERIFY(spId > 0);
        QCOMPARE(msgs.count(), 0);
    }

    // A company that chooses products by code range: a key on a line's code opens the code dialog
    // (the key typed nowhere) with the line's code and product; a range found puts its product on
    // the line under the code typed in the dialog and moves on to the quantity (the received one,
    // the document quantity being hidden in this company); a removal agreed to
    // takes the line away; "No" and Esc leave the line with what was typed on it.
    void codeRange_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("answer"); // 0 no question, 1 Yes, 2 No
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("cursorCol");
        const QString kept = QStringLiteral("R1|Basmati Rice|4|10.00;S1|Sugar|2|5.00");
        const QString question =
            QStringLiteral("There is no such record in the Table.\rDo you want to remove current Product.");
        QTest::newRow("range found") << "ab"
                                     << "0012" << false << 0 << "ab0012|Toor Dal|1.00|0.00;S1|Sugar|2|5.00"
                                     << "" << int(PurchaseGrid::kQty);
        QTest::newRow("numeric range") << "CD"
                                       << "15" << false << 0 << "CD15|Toor Dal|1.00|0.00;S1|Sugar|2|5.00"
                                       << "" << int(PurchaseGrid::kQty);
        QTest::newRow("no range, removed")
            << "ab"
            << "51" << false << 1 << "S1|Sugar|2|5.00" << question << int(PurchaseGrid::kCode);
        QTest::newRow("no range, kept") << "ab"
                                        << "51" << false << 2 << kept << question << int(PurchaseGrid::kCode);
        QTest::newRow("escape") << "ab"
                                << "0012" << true << 0 << kept << "" << int(PurchaseGrid::kCode);
    }
    void codeRange()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, code);
        QFETCH(bool, escape);
        QFETCH(int, answer);
        QFETCH(QString, lines);
        QFETCH(QString, message);
        QFETCH(int, cursorCol);
        CompanySettings::Strings company = CompanySettings::load(g().cnSys, g().intCompId);
        company.res1 = company.res1.leftJustified(13, u'0');
        company.res1[12] = u'1';
        CompanySettings::save(g().cnSys, g().intCompId, company);
        TestData::Masters(g().cnMaster)
            .row("PrdCodRng", "PrdCodId", 11,
                 {{"SrNo", 1},
                  {"PrdId", kWinDal},
                  {"NewId", 1},
                  {"FromPrefix", "AB"},
                  {"FromCode", "1"},
                  {"ToPrefix", "AB"},
                  {"ToCode", "50"}})
            .row("PrdCodRng", "PrdCodId", 12,
                 {{"SrNo", 2},
                  {"PrdId", kWinDal},
                  {"NewId", 1},
                  {"FromPrefix", "CD"},
                  {"FromCode", "9"},
                  {"ToPrefix", "CD"},
                  {"ToCode", "120"}});
        FrmPurNew* form = newPurchase();
        QVERIFY(form);
        QCOMPARE(form->settings().intCodeRange, 1);
        MsgRecorder msgs;
        purchaseWindowType(form->findChild<QLineEdit*>(QStringLiteral("TxtParty")), QStringLiteral("sha01"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = form->rows();
        using namespace PurchaseGrid;
        // The lines are typed by name: a key on the code would open the dialog.
        purchaseWindowLine(grid, 0, kProduct, QStringLiteral("basmati rice"), QStringLiteral("4"),
                           QStringLiteral("10"));
        purchaseWindowLine(grid, 1, kProduct, QStringLiteral("sugar"), QStringLiteral("2"),
                           QStringLiteral("5"));
        QCOMPARE(msgs.count(), 0);
        QStringList asked;
        Dialogs::answer(QStringLiteral("frmPrefixCode"), [&](QDialog& d) {
            asked << static_cast<frmPrefixCode&>(d).outcome().lineCode;
            d.findChild<QLineEdit*>(QStringLiteral("txtPrefix"))->setText(prefix);
            d.findChild<QLineEdit*>(QStringLiteral("txtCode"))->setText(code);
            if (!escape)
                static_cast<frmPrefixCode&>(d).lookUp();
        });
        if (answer)
            msgs.queueAnswer(answer == 1 ? Msg::Answer::Yes : Msg::Answer::No);
        grid->setFocus();
        grid->setCurrentIndex(rows->index(0, kCode));
        QTest::keyClick(grid, Qt::Key_X);
        purchaseWindowSettle();
        QCOMPARE(asked, QStringList{QStringLiteral("R1")});
        QStringList shown;
        for (int r = 0; r < rows->lineCount(); ++r)
            shown << QStringList{rows->text(r, kCode), rows->text(r, kProduct), rows->text(r, kQty),
                                 rows->text(r, kRate)}
                         .join(u'|');
        QCOMPARE(shown.join(u';'), lines);
        QCOMPARE(msgs.count() ? msgs.last().text : QString(), message);
        QCOMPARE(rows->rowCount(), rows->lineCount() + 1);
        QCOMPARE(grid->currentIndex().column(), cursorCol);
        QCOMPARE(QApplication::focusWidget(), grid);
        // The footer follows the lines.
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblGross"))->text(),
                 lines.startsWith(u'R') ? QStringLiteral("50.00") : QStringLiteral("10.00"));
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseWindow)
#include "tst_purchasewindow.moc"
