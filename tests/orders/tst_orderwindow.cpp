// The order and challan window in the real main window: opened from the menu items of the goods
// received note and the quotation and from the challan menu routed to kind 171, its states through
// the frame, a goods received note saved, shown, edited and deleted with the stock following,
// figures typed through the grid into the line and the footer, a line taken away by emptying its
// product, the challan's question when the window is closed, the series walked with the keys and
// the buttons, a typed number that is free, and the challan's product list in quotation mode; the
// sales order's question on a blank customer's order number, the purchase order's refusal of a line
// of 0, the refusals of an order an invoice was made from, and a quotation with two terms typed,
// saved and shown again.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "Dialogs.h"
#include "FooterTyping.h"
#include "GridRows.h"
#include "LibRG.h"
#include "OrderForms.h"
#include "OrderWindows.h"
#include "TestData.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "WindowGoes.h"
#include "db/Query.h"
#include "frmJZSelPrdGrp.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

constexpr qint64 kOrderWinCustomer = 150;
constexpr qint64 kOrderWinRice = 160;
constexpr qint64 kOrderWinDal = 161;
constexpr qint64 kOrderWinSugar = 162;
constexpr qint64 kOrderWinSupplier = 151;

void orderWindowData()
{
    TestData::Masters(g().cnMaster)
        .account(kOrderWinCustomer, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}})
        .account(kOrderWinSupplier, "Sharma Suppliers", 5, {{"ActUsrCode1", "SHA01"}})
        .product(kOrderWinRice, "Basmati Rice", {{"PrdCode", "R1"}})
        .product(kOrderWinDal, "Toor Dal", {{"PrdCode", "D1"}})
        .product(kOrderWinSugar, "Sugar", {{"PrdCode", "S1"}})
        .row("UnitMst", "UnitId", 905, {{"UnitName", "Pieces"}, {"UnitSName", "PCS"}})
        .row("TermMst", "TermId", 7, {{"TermName", "Delivery"}})
        .row("TermMst", "TermId", 8, {{"TermName", "Payment"}});
}

// The company's challan rate pick-up set to 3: frmDC works from the party's quotations.
void orderWindowQuotationMode()
{
    QString res1 =
        db::scalar(g().cnSys, QStringLiteral("SELECT NewRes1 FROM NewMst WHERE NewId = 1")).toString();
    res1 = res1.leftJustified(30, QLatin1Char('0'));
    res1[21] = QLatin1Char('3');
    db::exec(g().cnSys, QStringLiteral("UPDATE NewMst SET NewRes1 = ? WHERE NewId = 1"), {res1});
}

void orderWindowSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// The party box given a code and left, as the operator does.
void orderWindowParty(QWidget* form, const QString& code)
{
    auto* party = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    party->setFocus();
    party->setText(code);
    Q_EMIT party->editingFinished();
    orderWindowSettle();
}

// Types into the cell at (row, col): the first key opens its editor, the rest go there, Enter.
void orderWindowCell(QTableView* grid, int row, int col, const QString& text)
{
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, col));
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    orderWindowSettle();
}

QString orderWindowEnabled(QWidget* form)
{
    QStringList on;
    for (const char* name :
         {"TxtDocPrefix", "txtDocNo", "dtpDate", "TxtParty", "CmbParty", "Fg", "txtRmk", "CmdNew", "CmdEdit",
          "CmdSave", "CmdsavePrint", "CmdDelete", "CmdSearch", "CmdPrint", "CmdCancel", "CmdClose"}) {
        auto* w = form->findChild<QWidget*>(QString::fromLatin1(name));
        if (w && w->isEnabled())
            on << QString::fromLatin1(name);
    }
    return on.join(QLatin1Char(' '));
}

QString orderWindowRow(const Documents::GridRows& rows, int row, const QList<int>& columns)
{
    QStringList cells;
    for (int c : columns)
        cells << rows.text(row, c);
    return cells.join(QLatin1Char('|'));
}

} // namespace

class TstOrderWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;
    // Answers what a test does not record itself (New asks on most forms of the family).
    std::unique_ptr<MsgRecorder> m_answers;

    void showMainWindow()
    {
        m_window = SettingsFixture::mainWindow();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // The company's entry-form row of the menu names the form; the main window reads it when it
    // opens, so it is opened again.
    void routeMenu(const QString& menu, const QString& formName)
    {
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef SET FormName = ? WHERE MenuName = ?"),
                 {formName, menu});
        m_window.reset();
        showMainWindow();
    }

    // A new document of the form opened from its menu item, the cursor in the grid's first line.
    Entry::VariantWindow* newDocument(const char* menu)
    {
        return SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, menu);
    }

    // The form of that name opened as a drill-down or the entry-form table would.
    Entry::VariantWindow* openByName(const QString& formName)
    {
        return qobject_cast<Entry::VariantWindow*>(openWindow(formName));
    }

    // The same, the window of whichever kind the form is.
    QWidget* openWindow(const QString& formName)
    {
        FormRequest request;
        request.formName = formName;
        return m_window->openForm(request);
    }

    // A new goods received note (a profile of the one entry window), from its menu item.
    Entry::VariantWindow* newNote()
    {
        return SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuMRN1");
    }

    // The same, with New pressed.
    Entry::VariantWindow* newByName(const char* formName)
    {
        auto* form = openByName(QString::fromLatin1(formName));
        if (!form)
            return nullptr;
        form->findChild<QPushButton*>(QStringLiteral("CmdNew"))->click();
        orderWindowSettle();
        return form;
    }

    // The sales or purchase order form (a profile of the one entry window) with New pressed.
    Entry::VariantWindow* newOrder(const char* formName)
    {
        FormRequest request;
        request.formName = QString::fromLatin1(formName);
        auto* form = qobject_cast<Entry::VariantWindow*>(m_window->openForm(request));
        if (!form)
            return nullptr;
        form->findChild<QPushButton*>(QStringLiteral("CmdNew"))->click();
        orderWindowSettle();
        return form;
    }

    // A new sales order with one line typed: 10 of r1 at 100.
    Entry::VariantWindow* salesOrderWithLine()
    {
        Entry::VariantWindow* form = newOrder("FrmSO");
        if (!form)
            return nullptr;
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        orderWindowCell(grid, 0, 3, QStringLiteral("10"));
        orderWindowCell(grid, 0, 5, QStringLiteral("100"));
        return form;
    }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        orderWindowData();
        OrderForms::registerForms();
        AccountForms::registerForms();
        m_answers = std::make_unique<MsgRecorder>();
        showMainWindow();
    }
    void cleanup()
    {
        m_window.reset();
        m_answers.reset();
        SettingsFixture::finish();
    }

    void opensFromItsMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("routedTo"); // the challan menu's entry-form row names the form
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("footer");  // the footer boxes shown
        QTest::addColumn<QString>("enabled"); // besides the number boxes, New, Cancel and Close
        QTest::newRow("goods received note") << "mnuMRN1"
                                             << "" << 9 << "GRN"
                                             << "LblNet"
                                             << "CmdSearch";
        QTest::newRow("quotation") << "mnuQtn1"
                                   << "" << 77 << "Quotation"
                                   << "LblNet"
                                   << "CmdSearch";
        QTest::newRow("challan 171") << "mnuDC1"
                                     << "frmDC171" << 171 << "DC"
                                     << "LblNet"
                                     << "CmdSearch";
    }
    void opensFromItsMenus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, routedTo);
        QFETCH(int, docId);
        QFETCH(QString, title);
        QFETCH(QString, footer);
        QFETCH(QString, enabled);
        if (!routedTo.isEmpty())
            routeMenu(menu, routedTo);
        MsgRecorder msgs;
        auto* form = SettingsFixture::openFromMenu<QWidget>(*m_window, menu.toLatin1().constData());
        QVERIFY(form);
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(orderWindowKind(form), docId);
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(orderWindowState(form), Entry::DocumentState::Opened);
        QCOMPARE(orderWindowEnabled(form), QStringLiteral("TxtDocPrefix txtDocNo CmdNew %1CmdCancel CmdClose")
                                               .arg(enabled.isEmpty() ? QString() : enabled + u' '));
        QStringList shown;
        for (const char* name : {"LblGross", "TxtDiscRate", "TxtSTaxRate", "TxtRound", "LblNet"}) {
            if (form->findChild<QWidget*>(QString::fromLatin1(name)))
                shown << QString::fromLatin1(name);
        }
        QCOMPARE(shown.join(u' '), footer);
        // Opened again, the same window comes forward.
        QCOMPARE(SettingsFixture::openFromMenu<QWidget>(*m_window, menu.toLatin1().constData()), form);
    }

    // Opened, New, Cancel: the controls each state enables. A reset forgets the party.
    void states()
    {
        Entry::VariantWindow* form = newDocument("mnuQtn1");
        QVERIFY(form);
        QCOMPARE(form->state(), Entry::DocumentState::Entering);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QStringLiteral("1"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(grid->currentIndex().column(), 1);
        QCOMPARE(
            orderWindowEnabled(form),
            QStringLiteral("dtpDate TxtParty CmbParty Fg txtRmk CmdSave CmdsavePrint CmdCancel CmdClose"));
        auto* party = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        party->setFocus();
        party->setText(QStringLiteral(" gup01 "));
        Q_EMIT party->editingFinished();
        orderWindowSettle();
        QCOMPARE(party->property("Tag").toString(), QStringLiteral("150"));
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
                 QStringLiteral("Gupta Stores"));
        form->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        orderWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(party->property("Tag").toString(), QString());
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(), QString());
    }

    // The quotation's line rows typed through the grid: 4 x 12.346 shows rate 12.35 and amount
    // 49.38; then amount 100, disc 10 %, tax 4 % -> 10.00 / 3.60 / 93.60; the net follows the lines.
    void quotationFigures()
    {
        Entry::VariantWindow* form = newDocument("mnuQtn1");
        QVERIFY(form);
        MsgRecorder msgs;
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        const Documents::GridRows& rows = *form->rows();
        // Columns: 3 qty, 5 rate, 6 amount, 7 disc %, 8 disc value, 10 tax %, 11 tax value, 12 total.
        const QList<int> figures{3, 5, 6, 7, 8, 10, 11, 12};
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        QCOMPARE(rows.text(0, 2), QStringLiteral("Basmati Rice"));
        orderWindowCell(grid, 0, 3, QStringLiteral("4"));
        orderWindowCell(grid, 0, 5, QStringLiteral("12.346"));
        QCOMPARE(orderWindowRow(rows, 0, figures), QStringLiteral("4|12.35|49.38|||||49.38"));
        auto* net = form->findChild<QLabel*>(QStringLiteral("LblNet"));
        QCOMPARE(net->text(), QStringLiteral("49.38"));

        orderWindowCell(grid, 0, 6, QStringLiteral("100"));
        orderWindowCell(grid, 0, 7, QStringLiteral("10"));
        orderWindowCell(grid, 0, 10, QStringLiteral("4"));
        QCOMPARE(orderWindowRow(rows, 0, figures),
                 QStringLiteral("4|25.00|100.00|10.00|10.00|4.00|3.60|93.60"));
        QCOMPARE(net->text(), QStringLiteral("93.60"));
        QCOMPARE(msgs.count(), 0);
    }

    // Three lines of the goods received note; emptying the middle line's code takes it away, the
    // serials run 1, 2 and the net is the sum of the two lines left.
    void lineRemoved()
    {
        Entry::VariantWindow* form = newNote();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        const Documents::GridRows& rows = *form->rows();
        const char* codes[] = {"r1", "d1", "s1"};
        const char* amounts[] = {"100", "250.50", "49.5"};
        for (int r = 0; r < 3; ++r) {
            orderWindowCell(grid, r, 1, QString::fromLatin1(codes[r]));
            orderWindowCell(grid, r, 4, QStringLiteral("2"));
            orderWindowCell(grid, r, 7, QString::fromLatin1(amounts[r]));
        }
        auto* net = form->findChild<QLabel*>(QStringLiteral("LblNet"));
        QCOMPARE(net->text(), QStringLiteral("400.00"));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 1));
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        orderWindowSettle();
        QCOMPARE(orderWindowRow(rows, 0, {0, 1, 7}), QStringLiteral("1|R1|100.00"));
        QCOMPARE(orderWindowRow(rows, 1, {0, 1, 7}), QStringLiteral("2|S1|49.50"));
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(net->text(), QStringLiteral("149.50"));
    }

    // A goods received note of two lines saved (the window idle again, nothing asked), shown again
    // as saved, edited down to one line and deleted; the closing stock of rice follows each step.
    void noteSavedShownEditedDeleted()
    {
        g().intNoEditPass = 1; // the company asks no edit password
        Entry::VariantWindow* form = newNote();
        QVERIFY(form);
        MsgRecorder msgs;
        auto* party = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        party->setFocus();
        party->setText(QStringLiteral(" sha01 "));
        Q_EMIT party->editingFinished();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        orderWindowCell(grid, 0, 4, QStringLiteral("2"));
        orderWindowCell(grid, 0, 6, QStringLiteral("50"));
        orderWindowCell(grid, 1, 1, QStringLiteral("d1"));
        orderWindowCell(grid, 1, 4, QStringLiteral("3"));
        orderWindowCell(grid, 1, 6, QStringLiteral("10"));
        auto rice = [] {
            return LibRG::GetProductStock(g().dtYearFrom, g().dtYearTo, kOrderWinRice, g().cnYear,
                                          QStringLiteral("CL"), g().intCompId, g().intYearId);
        };
        auto stored = []() -> QString {
            return TestData::rowsText(g().cnYear, "select SPId, DocNo, DocId, Act1Id, UpStk from SP") + u'/' +
                   TestData::rowsText(g().cnYear,
                                      "select SrNo, PrdId, Qty, Rate from SPDet order by SpDetId");
        };
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        orderWindowSettle();
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(stored(), QStringLiteral("1|1|9|151|1/1|160|2|50;2|161|3|10"));
        QCOMPARE(rice(), 2.0);

        QVERIFY(form->showDocument(1));
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        const Documents::GridRows& rows = *form->rows();
        QCOMPARE(orderWindowRow(rows, 0, {0, 1, 2, 3, 4, 5, 6, 7}),
                 QStringLiteral("1|R1|Basmati Rice|2.00|2.00||50.00|100.00"));
        QCOMPARE(orderWindowRow(rows, 1, {0, 1, 2, 4, 6, 7}),
                 QStringLiteral("2|D1|Toor Dal|3.00|10.00|30.00"));
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(party->text(), QStringLiteral("SHA01"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("130.00"));
        QCOMPARE(orderWindowEnabled(form),
                 QStringLiteral("TxtDocPrefix Fg CmdEdit CmdDelete CmdSearch CmdPrint "
                                "CmdCancel CmdClose"));

        form->findChild<QPushButton*>(QStringLiteral("CmdEdit"))->click();
        orderWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Editing);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        orderWindowSettle();
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        orderWindowSettle();
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(stored(), QStringLiteral("1|1|9|151|1/1|161|3|10"));
        QCOMPARE(rice(), 0.0);

        // The number box opens the saved note.
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        number->setFocus();
        number->setText(QStringLiteral("1"));
        Q_EMIT number->editingFinished();
        orderWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(form->shownId(), qint64(1));
        form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))->click();
        orderWindowSettle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to delete the GRN?"));
        QCOMPARE(stored(), QStringLiteral("/"));
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select (select count(*) from SF1) + (select count(*) from SF2) + "
                                    "(select count(*) from MdlsDefM)"),
                 QStringLiteral("0"));
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
    }

    // A drill-down opens frmDC171 on its saved challan, shown as stored.
    void drillDownShowsTheChallan()
    {
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(171, "D", 4)
                          .id(7)
                          .date(g().dtYearFrom.toString(Qt::ISODate))
                          .party(kOrderWinCustomer)
                          .line(TestData::Line(kOrderWinDal, 2.5).rate(40).set("Disc1Val", 5)));
        MsgRecorder msgs;
        FormRequest request;
        request.formName = QStringLiteral("frmDC171");
        request.showId = 7;
        auto* form = qobject_cast<Entry::VariantWindow*>(m_window->openForm(request));
        QVERIFY(form);
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(form->shownId(), qint64(7));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QStringLiteral("4"));
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
                 QStringLiteral("Gupta Stores"));
        QCOMPARE(orderWindowRow(*form->rows(), 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
                 QStringLiteral("1|D1|Toor Dal|2.5|40.00|100.00|0.00|5.00|95.00|161"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("95.00"));
        QCOMPARE(msgs.count(), 0);
    }

    // A name not in the master on the note: No keeps the cell open and the line empty; Yes adds the
    // product (empty code, in the group picked) and fills the line. A code not in the master is
    // refused and never offered for adding.
    void productAddedByName()
    {
        TestData::Masters(g().cnMaster).productGroup(31, "Sweets");
        Entry::VariantWindow* form = newNote();
        QVERIFY(form);
        MsgRecorder msgs;
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        const Documents::GridRows& rows = *form->rows();
        const QString question = QStringLiteral(
            "The following product not found in master.\nJaggery\n\nDo you want to add in master?");
        msgs.queueAnswer(Msg::Answer::No);
        orderWindowCell(grid, 0, 2, QStringLiteral("Jaggery"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, question);
        QCOMPARE(msgs.last().title, QStringLiteral("Confirmation question"));
        QCOMPARE(rows.text(0, 8), QString());
        QCOMPARE(db::scalar(g().cnMaster, "select count(*) from PrdMst where PrdName = 'Jaggery'").toInt(),
                 0);
        Dialogs::answer("frmJZSelPrdGrp", [](QDialog& d) {
            auto& picker = static_cast<frmJZSelPrdGrp&>(d);
            picker.CboGroup->setCurrentIndex(picker.CboGroup->findData(31));
            picker.accept();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        orderWindowSettle();
        QCOMPARE(msgs.count(), 2);
        QCOMPARE(msgs.last().text, question);
        const QString added =
            TestData::rowsText(g().cnMaster, "select PrdId, coalesce(PrdCode, ''), PrdGrpId from "
                                             "PrdMst where PrdName = 'Jaggery'");
        QCOMPARE(added.section(u'|', 1), QStringLiteral("|31"));
        QCOMPARE(orderWindowRow(rows, 0, {1, 2, 8}), QStringLiteral("|Jaggery|") + added.section(u'|', 0, 0));

        orderWindowCell(grid, 0, 4, QStringLiteral("1"));
        msgs.clear();
        orderWindowCell(grid, 1, 1, QStringLiteral("zz9"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("There is no product with this code!"));
        QCOMPARE(msgs.last().title, QStringLiteral("Validation message"));
    }

    // frmDC with field settings that hide some header boxes and name the bill boxes the challan
    // never shows: the boxes after a hidden one close up in their order, and the bill boxes stay
    // hidden (shown, they stood over the number box, out of the layout).
    void fieldSettingsCloseUpTheHeader()
    {
        db::exec(g().cnSet, "DELETE FROM EntFrmDef WHERE NewId = 1 AND DocId = 10");
        db::exec(g().cnSet,
                 "INSERT INTO EntFrmDef (NewId, DocId, DueDate, DispThrough, Destination, DcNo, "
                 "BillNo, DispDocNo, TermsDelevary, FreightVal) VALUES (1, 10, 0, 0, 1, 1, 1, 1, 0, 1)");
        Entry::VariantWindow* form = newByName("frmDC");
        QVERIFY(form);
        for (const char* name : {"TxtBillNo", "DTPBillDate", "TxtDispTrue", "TxtTermDelevary"})
            QVERIFY2(form->findChild<QWidget*>(QLatin1String(name))->isHidden(), name);
        auto at = [form](const char* name) {
            return form->findChild<QWidget*>(QLatin1String(name))->geometry();
        };
        // Dispatch through is hidden: the destination follows the dispatch date on its row.
        QCOMPARE(at("TxtDestination").y(), at("DTPDispDocDate").y());
        QVERIFY(at("TxtDestination").x() > at("DTPDispDocDate").x());
        QVERIFY(at("TxtDestination").x() - at("DTPDispDocDate").right() < 120);
    }

    // frmDC: a product fills quantity 1 and its sale rate; the same product on line 2 shows the
    // closing stock less line 1's quantity.
    void balanceStock()
    {
        TestData::Masters(g().cnMaster).saleRate(kOrderWinRice, "2000-01-01", 12.5);
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .row("OpStk", "OpStkId", 1,
                 {{"NewId", g().intCompId},
                  {"OldId", g().intYearId},
                  {"DocId", 85},
                  {"SrNo", 1},
                  {"PrdId", kOrderWinRice},
                  {"Qty", 10},
                  {"Rate", 5}});
        MsgRecorder msgs;
        Entry::VariantWindow* form = newByName("frmDC");
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        const Documents::GridRows& rows = *form->rows();
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        // The line starts with quantity 1 at the product's sale rate.
        QCOMPARE(orderWindowRow(rows, 0, {3, 5, 7, 8, 14}), QStringLiteral("10.00|1|12.50|12.50|12.50"));
        orderWindowCell(grid, 0, 5, QStringLiteral("4"));
        orderWindowCell(grid, 0, 7, QStringLiteral("5"));
        orderWindowCell(grid, 1, 1, QStringLiteral("r1"));
        QCOMPARE(rows.text(1, 3), QStringLiteral("6.00"));
    }

    // frmDC with the company's quotation pick-up: a product quoted to the party takes the rate,
    // discount, tax and tax class of the party's latest quotation; one never quoted to it is taken
    // at 0 (not at its sale rate), for the operator to price.
    void quotationPickUp()
    {
        orderWindowQuotationMode();
        TestData::Masters(g().cnMaster)
            .saleRate(kOrderWinRice, "2000-01-01", 12.5)
            .saleRate(kOrderWinDal, "2000-01-01", 8);
        const QString day = g().dtYearFrom.toString(Qt::ISODate);
        const auto line = [](qint64 prdId, double rate, double disc, double tax, const char* code) {
            return TestData::Line(prdId, 1)
                .rate(rate)
                .set("Disc1Rate", disc)
                .set("Disc2Rate", tax)
                .set("PrdExt5", code);
        };
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(77, "Q", 1)
                          .date(day)
                          .party(kOrderWinCustomer)
                          .line(line(kOrderWinRice, 20, 10, 5, "01")))
            .document(TestData::Doc(77, "Q", 2)
                          .date(day)
                          .party(kOrderWinSupplier)
                          .line(line(kOrderWinDal, 30, 1, 1, "02")));
        MsgRecorder msgs;
        Entry::VariantWindow* form = newByName("frmDC");
        QVERIFY(form);
        auto* party = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        party->setFocus();
        party->setText(QStringLiteral("gup01"));
        Q_EMIT party->editingFinished();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        const Documents::GridRows& rows = *form->rows();
        const QList<int> figures{5, 7, 8, 9, 10, 11, 12, 13, 14, 17};
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        QCOMPARE(orderWindowRow(rows, 0, figures),
                 QStringLiteral("1|20.00|20.00|10.00|2.00|VAT|5.00|0.90|18.90|1"));
        orderWindowCell(grid, 1, 1, QStringLiteral("d1"));
        // Dal is quoted only to the supplier.
        QCOMPARE(orderWindowRow(rows, 1, figures), QStringLiteral("1|0.00||0.00|||0.00|||"));
        QCOMPARE(msgs.count(), 0);
    }

    // The challan's quotation mode: a party chosen by name narrows the product box to the products
    // of its latest quotation; a party without one is told so and the list stays as it was. A code
    // typed is still found in the whole master.
    void quotedProductList()
    {
        orderWindowQuotationMode();
        const QString day = g().dtYearFrom.toString(Qt::ISODate);
        const QString later = g().dtYearFrom.addDays(3).toString(Qt::ISODate);
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(77, "Q", 1)
                          .date(day)
                          .party(kOrderWinCustomer)
                          .line(TestData::Line(kOrderWinSugar, 1)))
            .document(TestData::Doc(77, "Q", 2)
                          .date(later)
                          .party(kOrderWinCustomer)
                          .line(TestData::Line(kOrderWinRice, 1))
                          .line(TestData::Line(kOrderWinDal, 2)));
        MsgRecorder msgs;
        Entry::VariantWindow* form = newByName("frmDC");
        QVERIFY(form);
        auto list = [form] {
            QStringList names;
            for (int r = 0; r < form->productList()->rowCount(); ++r)
                names << form->productList()->item(r)->text();
            return names.join(u'|');
        };
        const QString every = QStringLiteral("Basmati Rice|Sugar|Toor Dal");
        QCOMPARE(list(), every);
        auto* name = form->findChild<QComboBox*>(QStringLiteral("CmbParty"));
        auto choose = [name](const QString& party) {
            name->setFocus();
            name->setEditText(party);
            Q_EMIT name->lineEdit()->editingFinished();
            orderWindowSettle();
        };
        choose(QStringLiteral("sharma suppliers "));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("Not found any quotation for this customer."));
        QCOMPARE(msgs.last().title, QStringLiteral("Help message"));
        QVERIFY(msgs.last().icon == Msg::Icon::Information);
        QCOMPARE(list(), every);
        choose(QStringLiteral("Gupta Stores"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(list(), QStringLiteral("Basmati Rice|Toor Dal"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        orderWindowCell(grid, 0, 1, QStringLiteral("s1"));
        QCOMPARE(form->rows()->text(0, 2), QStringLiteral("Sugar"));
        QCOMPARE(msgs.count(), 1);
    }

    // The series of the challan and the note walked with PgUp/PgDn in the prefix box and with the
    // two buttons: "a" walks the documents stored under "A " and "A" in the order entered, never
    // another prefix's or kind's; the ends say the kind's message and show the end document again.
    // A number typed under "a" shows its document, and the first press from the last one shows it
    // again without a word.
    void seriesWalk_data()
    {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<QString>("noun");
        QTest::newRow("frmDC171, keys") << "frmDC171" << 171 << false << "DC";
        QTest::newRow("frmGRN, buttons") << "frmGRN" << 9 << true << "GRN";
        QTest::newRow("frmDC, keys") << "frmDC" << 10 << false << "DC";
    }
    void seriesWalk()
    {
        QFETCH(QString, formName);
        QFETCH(int, kind);
        QFETCH(bool, buttons);
        QFETCH(QString, noun);
        const QString day = g().dtYearFrom.toString(Qt::ISODate);
        const int other = kind == 9 ? 10 : 9;
        auto doc = [&](int docId, const char* prefix, qint64 number, qint64 id) {
            return TestData::Doc(docId, QString::fromLatin1(prefix), number)
                .id(id)
                .date(day)
                .party(kOrderWinCustomer)
                .line(TestData::Line(kOrderWinRice, double(number)).rate(10));
        };
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(doc(kind, "A ", 1, 41))
            .document(doc(kind, "B", 5, 42))
            .document(doc(other, "A", 2, 43))
            .document(doc(kind, "A", 3, 44))
            .document(doc(kind, " a", 2, 45));
        MsgRecorder msgs;
        QWidget* form = openWindow(formName);
        QVERIFY(form);
        auto* prefix = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        prefix->setFocus();
        prefix->selectAll();
        QTest::keyClicks(prefix, QStringLiteral("a"));
        QStringList walked;
        auto press = [&](bool up) {
            msgs.clear();
            if (buttons)
                form->findChild<QPushButton*>(up ? QStringLiteral("cmdUp") : QStringLiteral("cmdDown"))
                    ->click();
            else
                QTest::keyClick(prefix, up ? Qt::Key_PageUp : Qt::Key_PageDown);
            orderWindowSettle();
            walked << number->text() + u':' +
                          (msgs.count() ? msgs.last().text + u'/' + msgs.last().title : QString());
        };
        for (bool up : {true, true, true, true, false, false, false})
            press(up);
        const QString last = QStringLiteral("Last %1 of the series/").arg(noun);
        const QString first = QStringLiteral("First %1 of the series/").arg(noun);
        QCOMPARE(walked.join(u';'), QStringLiteral("1:;3:;2:;2:") + last + ";3:;1:;1:" + first);
        QCOMPARE(orderWindowState(form), Entry::DocumentState::Viewing);
        QCOMPARE(orderWindowShown(form), qint64(41));
        QCOMPARE(orderWindowEnabled(form),
                 QStringLiteral("TxtDocPrefix Fg CmdEdit CmdDelete CmdSearch CmdPrint CmdCancel CmdClose"));

        // A number typed under "a": its document; the first press from it (the series' last) shows
        // it again without a word, the next one says so.
        form->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        orderWindowSettle();
        prefix->setFocus();
        prefix->selectAll();
        QTest::keyClicks(prefix, QStringLiteral("a"));
        QTest::keyClick(prefix, Qt::Key_Return);
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("2"));
        QTest::keyClick(number, Qt::Key_Return);
        orderWindowSettle();
        QCOMPARE(orderWindowShown(form), qint64(45));
        prefix->setFocus();
        walked.clear();
        press(true);
        press(true);
        QCOMPARE(walked.join(u';'), QStringLiteral("2:;2:") + last);
        QCOMPARE(orderWindowShown(form), qint64(45));
    }

    // A prefix with no document of the kind: "No records" under the kind's search title, the
    // window idle.
    void seriesEmpty()
    {
        MsgRecorder msgs;
        QWidget* form = openWindow(QStringLiteral("frmGRN"));
        QVERIFY(form);
        auto* prefix = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        prefix->setFocus();
        msgs.clear();
        QTest::keyClick(prefix, Qt::Key_PageDown);
        orderWindowSettle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text + u'|' + msgs.last().title, QStringLiteral("No records|Search GRN"));
        QCOMPARE(orderWindowState(form), Entry::DocumentState::Opened);
        QCOMPARE(orderWindowShown(form), qint64(0));
    }

    // The quotation's keys walk its saved quotations and show each with its lines.
    void seriesShowsTheQuotations()
    {
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(77, "Q", 1)
                          .id(3)
                          .date(g().dtYearFrom.toString(Qt::ISODate))
                          .party(kOrderWinCustomer)
                          .line(TestData::Line(kOrderWinRice, 1).rate(20)));
        MsgRecorder msgs;
        auto* form = qobject_cast<Entry::VariantWindow*>(openWindow(QStringLiteral("frmQuatation")));
        QVERIFY(form);
        auto* prefix = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        prefix->setFocus();
        msgs.clear();
        QTest::keyClick(prefix, Qt::Key_PageUp);
        orderWindowSettle();
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(form->shownId(), qint64(3));
        QCOMPARE(orderWindowRow(*form->rows(), 0, {0, 1, 3, 5, 12}), QStringLiteral("1|R1|1|20.00|20.00"));
    }

    // A number typed that no document has: frmDC starts the new challan at once; the others ask
    // their question first; No empties both boxes (nothing is on screen) and keeps the keyboard in
    // the number box; Yes starts the document under the typed number.
    void freeNumberTyped_data()
    {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("boxes");
        QTest::newRow("frmDC: no question") << "frmDC" << true << ""
                                            << "K|7";
        QTest::newRow("frmGRN, Yes") << "frmGRN" << true << "Do you want to add new GRN?"
                                     << "K|7";
        QTest::newRow("frmGRN, No") << "frmGRN" << false << "Do you want to add new GRN?"
                                    << "|";
        QTest::newRow("frmDC171, No") << "frmDC171" << false << "Do you want to add new delivery challan?"
                                      << "|";
    }
    void freeNumberTyped()
    {
        QFETCH(QString, formName);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        QFETCH(QString, boxes);
        MsgRecorder msgs;
        QWidget* form = openWindow(formName);
        QVERIFY(form);
        auto* prefix = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        prefix->setText(QStringLiteral("K"));
        number->setFocus();
        QTest::keyClicks(number, QStringLiteral("7"));
        msgs.clear();
        if (!yes)
            msgs.queueAnswer(Msg::Answer::No);
        QTest::keyClick(number, Qt::Key_Return);
        orderWindowSettle();
        QCOMPARE(msgs.count(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty()) {
            QCOMPARE(msgs.last().text + u'|' + msgs.last().title, question + QStringLiteral("|Question"));
            QVERIFY(msgs.last().icon == Msg::Icon::Question);
        }
        QCOMPARE(prefix->text() + u'|' + number->text(), boxes);
        QCOMPARE(orderWindowState(form), yes ? Entry::DocumentState::Entering : Entry::DocumentState::Opened);
        if (!yes)
            QCOMPARE(QApplication::focusWidget(), number);
    }

    // The unit cell: "pcs " is PCS, kept as typed (the grid's list editor drops the trailing
    // blank) with PCS's UnitId; a unit of no master is refused
    // with its name and the row unchanged.
    void unitPicked()
    {
        Entry::VariantWindow* form = newNote();
        QVERIFY(form);
        MsgRecorder msgs;
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        const Documents::GridRows& rows = *form->rows();
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        orderWindowCell(grid, 0, 4, QStringLiteral("2"));
        orderWindowCell(grid, 0, 5, QStringLiteral("pcs "));
        QCOMPARE(orderWindowRow(rows, 0, {5, 9}), QStringLiteral("pcs|905"));
        QCOMPARE(msgs.count(), 0);
        orderWindowCell(grid, 0, 5, QStringLiteral("box"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("The following Unit not found in master.\r\nbox"));
        QCOMPARE(msgs.last().title, QStringLiteral("Informative message"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        orderWindowSettle();
        QCOMPARE(orderWindowRow(rows, 0, {5, 9}), QStringLiteral("pcs|905"));
    }

    // A unit typed over the line's and Save pressed before Enter (refused: no party yet): the box
    // closes without taking it, so the line keeps its unit, on screen and in the file saved next.
    void unitLeftForSave_data()
    {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("party");
        QTest::newRow("delivery challan") << "frmDC"
                                          << "GUP01";
        QTest::newRow("goods received note") << "frmGRN"
                                             << "SHA01";
        QTest::newRow("sales order") << "FrmSO"
                                     << "GUP01";
    }
    void unitLeftForSave()
    {
        QFETCH(QString, formName);
        QFETCH(QString, party);
        Entry::VariantWindow* form = newByName(formName.toLatin1().constData());
        QVERIFY(form);
        MsgRecorder msgs;
        const Entry::Profile& profile = form->profile();
        const int unit = profile.column(Entry::kUnitNameKey);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        orderWindowCell(grid, 0, profile.column(Entry::kQtyKey), QStringLiteral("2"));
        orderWindowCell(grid, 0, unit, QStringLiteral("pcs"));
        orderWindowCell(grid, 0, profile.column(Entry::kRateKey), QStringLiteral("50"));
        grid->setCurrentIndex(grid->model()->index(0, unit));
        TypedKeys::type(QStringLiteral("y"));
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        orderWindowSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Please select the party."));
        QCOMPARE(orderWindowRow(*form->rows(), 0, {unit, profile.column(Entry::kUnitKey)}),
                 QStringLiteral("pcs|905"));
        orderWindowParty(form, party);
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        orderWindowSettle();
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(
            TestData::rowsText(g().cnYear, "select UnitId from SPDet union all select UnitId from SPOrdDet"),
            QStringLiteral("905"));
    }

    // F3 on frmDC's rate cell of a product with no rate levels (all zero) writes "0.00" and
    // recalculates nothing.
    void rateLevelsEmpty()
    {
        TestData::Masters(g().cnMaster)
            .row("PrtyWRate", "PrtyWRateId", 1,
                 {{"NewId", 1},
                  {"PrdId", kOrderWinRice},
                  {"RateType", "1"},
                  {"RateDate", "2000-01-01"},
                  {"SalRate", 0},
                  {"RateA", 0}});
        MsgRecorder msgs;
        auto* form = openByName(QStringLiteral("frmDC"));
        QVERIFY(form);
        msgs.clear();
        form->findChild<QPushButton*>(QStringLiteral("CmdNew"))->click();
        orderWindowSettle();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        orderWindowCell(grid, 0, 5, QStringLiteral("4"));
        orderWindowCell(grid, 0, 7, QStringLiteral("12.5"));
        const Documents::GridRows& rows = *form->rows();
        QCOMPARE(orderWindowRow(rows, 0, {5, 7, 8}), QStringLiteral("4|12.50|50.00"));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 7));
        QTest::keyClick(grid, Qt::Key_F3);
        orderWindowSettle();
        QCOMPARE(orderWindowRow(rows, 0, {5, 7, 8}), QStringLiteral("4|0.00|50.00"));
        QCOMPARE(msgs.count(), 0);
    }

    // The sales order (reached by tests and drill-down, not by a menu): a line of 1000.00, then the
    // footer boxes typed one after the other: discount 10, sales tax 4, add other 1, less other 2 ->
    // 100.00 / 36.00 / 9.00 / 18.00, net 927.00.
    void salesOrderFooter()
    {
        MsgRecorder msgs;
        Entry::VariantWindow* form = salesOrderWithLine();
        QVERIFY(form);
        QCOMPARE(form->profile().docId, 3);
        // New starts the order at once: no question before its first number.
        QCOMPARE(msgs.count(), 0);
        auto* gross = form->findChild<QLabel*>(QStringLiteral("LblGross"));
        QCOMPARE(gross->text(), QStringLiteral("1000.00"));
        const char* steps[][2] = {
            {"TxtDiscRate", "10"}, {"TxtSTaxRate", "4"}, {"TxtAORate", "1"}, {"TxtLORate", "2"}};
        for (const auto& step : steps) {
            auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(step[0]));
            QVERIFY2(box, step[0]);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(step[1]));
            Q_EMIT box->editingFinished();
            orderWindowSettle();
        }
        QStringList values;
        for (const char* name : {"TxtDiscRate", "TxtDiscVal", "TxtSTaxVal", "TxtAOVal", "TxtLOVal"})
            values << form->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
        QCOMPARE(values.join(u' '), QStringLiteral("10.00 100.00 36.00 9.00 18.00"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("927.00"));
        QCOMPARE(msgs.count(), 0);
    }

    // The footer typed at the keyboard, box by box with Enter, over a line of 1000.00 (the purchase
    // order's net rounded to the rupee, up): a rate gives its value, a value its rate, the charges
    // stand on the gross after the discount, "1/2" reads as 1 and a letter is not taken, and Enter
    // walks the boxes in the order they stand (it once went by a hash's order, skipping boxes). Each
    // step is "box=typed"; the figures are the footer boxes in the order Enter walks them.
    void footerTypedWithEnter_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("round");
        QTest::addColumn<QString>("net");
        QTest::newRow("discount rate") << "FrmSO"
                                       << "TxtDiscRate=10"
                                       << "10.00 100.00 0.00 0.00 0.00 0.00 0.00 0.00"
                                       << ""
                                       << "900.00";
        QTest::newRow("discount value") << "FrmSO"
                                        << "TxtDiscVal=150"
                                        << "15.00 150.00 0.00 0.00 0.00 0.00 0.00 0.00"
                                        << ""
                                        << "850.00";
        QTest::newRow("half reads as one") << "FrmSO"
                                           << "TxtDiscRate=1/2"
                                           << "1.00 10.00 0.00 0.00 0.00 0.00 0.00 0.00"
                                           << ""
                                           << "990.00";
        QTest::newRow("letter not taken") << "FrmSO"
                                          << "TxtDiscRate=a5"
                                          << "5.00 50.00 0.00 0.00 0.00 0.00 0.00 0.00"
                                          << ""
                                          << "950.00";
        QTest::newRow("charges after the discount") << "FrmSO"
                                                    << "TxtDiscRate=10;TxtSTaxVal=45;TxtAORate=2;TxtLOVal=27"
                                                    << "10.00 100.00 5.00 45.00 2.00 18.00 3.00 27.00"
                                                    << ""
                                                    << "936.00";
        QTest::newRow("purchase order rounded") << "FrmPO"
                                                << "TxtDiscRate=2.5;TxtLORate=1.5;TxtSTaxRate=4"
                                                << "2.50 25.00 1.50 14.63 4.00 38.41"
                                                << "0.22"
                                                << "999.00";
    }
    void footerTypedWithEnter()
    {
        QFETCH(QString, form);
        QFETCH(QString, steps);
        QFETCH(QString, figures);
        QFETCH(QString, round);
        QFETCH(QString, net);
        if (form == QLatin1String("FrmPO")) {
            QString res1 = db::scalar(g().cnSys, QStringLiteral("SELECT NewRes1 FROM NewMst WHERE NewId = 1"))
                               .toString();
            res1[3] = QLatin1Char('6');
            res1[4] = QLatin1Char('1');
            db::exec(g().cnSys, QStringLiteral("UPDATE NewMst SET NewRes1 = ? WHERE NewId = 1"), {res1});
        }
        Entry::VariantWindow* order = newOrder(form.toLatin1().constData());
        QVERIFY(order);
        auto* grid = order->findChild<QTableView*>(QStringLiteral("Fg"));
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        if (form == QLatin1String("FrmSO"))
            orderWindowCell(grid, 0, 3, QStringLiteral("10"));
        orderWindowCell(grid, 0, 5,
                        form == QLatin1String("FrmSO") ? QStringLiteral("100") : QStringLiteral("1000"));
        QCOMPARE(order->findChild<QLabel*>(QStringLiteral("LblGross"))->text(), QStringLiteral("1000.00"));
        MsgRecorder msgs;
        const QStringList walk = form == QLatin1String("FrmSO")
                                     ? QStringList{"TxtDiscRate", "TxtDiscVal", "TxtSTaxRate", "TxtSTaxVal",
                                                   "TxtAORate",   "TxtAOVal",   "TxtLORate",   "TxtLOVal"}
                                     : QStringList{"TxtDiscRate", "TxtDiscVal",  "TxtLORate",
                                                   "TxtLOVal",    "TxtSTaxRate", "TxtSTaxVal"};
        order->activateWindow();
        for (const QString& step : steps.split(u';')) {
            const QString name = FooterTyping::typeStep(order, step);
            QVERIFY(!name.isEmpty());
            // Enter walks on to the next footer box, in the order they stand.
            const qsizetype at = walk.indexOf(name);
            if (at + 1 < walk.size())
                QCOMPARE(QApplication::focusWidget()->objectName(), walk[at + 1]);
        }
        QCOMPARE(FooterTyping::texts(order, walk), figures);
        auto* rounded = order->findChild<QLabel*>(QStringLiteral("TxtRound"));
        QCOMPARE(rounded ? rounded->text() : QString(), round);
        QCOMPARE(order->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), net);
        QCOMPARE(msgs.count(), 0);
    }

    // The window going while the operator is in a footer box with a figure typed: the box loses the
    // focus as the window is destroyed, and nothing may reach back into the half-gone window.
    void windowGoesWithFocusInFooter_data() { WindowGoes::addRows(); }
    void windowGoesWithFocusInFooter()
    {
        QFETCH(bool, mainWindowGoes);
        Entry::VariantWindow* form = salesOrderWithLine();
        QVERIFY(form);
        MsgRecorder msgs;
        auto* discRate = form->findChild<QLineEdit*>(QStringLiteral("TxtDiscRate"));
        discRate->setFocus();
        discRate->selectAll();
        QTest::keyClicks(discRate, QStringLiteral("10"));
        QCOMPARE(discRate->text(), QStringLiteral("10"));
        QVERIFY(WindowGoes::destroyWithFocusIn(discRate, form, m_window, mainWindowGoes));
        if (!mainWindowGoes) {
            // The program goes on: the window opens again, its footer new.
            FormRequest request;
            request.formName = QStringLiteral("FrmSO");
            QWidget* again = m_window->openForm(request);
            QVERIFY(again);
            QCOMPARE(again->findChild<QLineEdit*>(QStringLiteral("TxtDiscRate"))->text(),
                     QStringLiteral("0.00"));
        }
        QCOMPARE(msgs.count(), 0);
    }

    // The challan of kind 10 without the sales window's entry-form row: the four informative
    // messages in order, and the window still opens.
    void challanWithoutFormRows()
    {
        db::exec(g().cnSet,
                 QStringLiteral("DELETE FROM FormDef WHERE upper(FormName) IN ('FRMSALBILNEW', 'FRMDC')"));
        MsgRecorder msgs;
        auto* form = openByName(QStringLiteral("frmDC"));
        QVERIFY(form);
        QCOMPARE(orderWindowKind(form), 10);
        QCOMPARE(msgs.count(), 4);
        const char* starts[] = {"You have not defined that how the discount is to be calculated.",
                                "You had not defined where you want tax, in footer or in products.",
                                "You have not defined Free Qty should be given or not.",
                                "You have not defined Exempted Rate should be or not."};
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(msgs.shown().at(i).text.startsWith(QLatin1String(starts[i])), starts[i]);
            QCOMPARE(msgs.shown().at(i).title, QStringLiteral("Informative message"));
        }
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        // The extra quantity column stays hidden without the form's row.
        QVERIFY(form->rows()->column(4).hidden());
    }

    // The challan of kind 171 asks before the window closes by any way; No keeps it open.
    void challanAsksOnClose()
    {
        routeMenu(QStringLiteral("mnuDC1"), QStringLiteral("frmDC171"));
        QPointer<Entry::VariantWindow> form =
            SettingsFixture::openFromMenu<Entry::VariantWindow>(*m_window, "mnuDC1");
        QVERIFY(form);
        MsgRecorder msgs;
        msgs.queueAnswer(Msg::Answer::No);
        form->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        orderWindowSettle();
        QVERIFY(form);
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure do you want to exit DC?"));
        QCOMPARE(msgs.last().title, QStringLiteral("Confirmation question"));
        msgs.queueAnswer(Msg::Answer::Yes);
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(msgs.count(), 2);
        QVERIFY(!form || !form->isVisible());
    }

    // FrmSO with no customer's order number asks first; No keeps the entry with the focus on the
    // box, Yes saves it with PONo empty and PODate from its picker, the window idle again.
    void salesOrderAsksForTheCustomerNumber()
    {
        Entry::VariantWindow* form = salesOrderWithLine();
        QVERIFY(form);
        orderWindowParty(form, QStringLiteral("GUP01"));
        form->findChild<QDateEdit*>(QStringLiteral("DTPOrderDate"))->setDate(g().dtYearFrom.addDays(3));
        MsgRecorder msgs;
        const QString question = QStringLiteral("Customer Order No is not entered. Do you want to continue?");
        msgs.queueAnswer(Msg::Answer::No);
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        orderWindowSettle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, question);
        QCOMPARE(msgs.last().icon, Msg::Icon::Question);
        QCOMPARE(form->state(), Entry::DocumentState::Entering);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TxtOrderNo"));
        QCOMPARE(db::scalar(g().cnYear, QStringLiteral("select count(*) from SPOrd")).toInt(), 0);
        msgs.queueAnswer(Msg::Answer::Yes);
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        orderWindowSettle();
        QCOMPARE(msgs.count(), 2);
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select SPOrdId, DocNo, DocId, ActId, PONo, PODate, RoundUp, DocAmt "
                                    "from SPOrd"),
                 QStringLiteral("1|1|3|150||%1|0|0").arg(g().dtYearFrom.addDays(3).toString(Qt::ISODate)));
        QCOMPARE(TestData::rowsText(g().cnYear, "select SrNo, PrdId, Qty, Rate, PrdAmt from SPOrdDet"),
                 QStringLiteral("1|160|10|100|1000"));
        // Shown again as saved.
        QVERIFY(form->showDocument(1));
        QCOMPARE(orderWindowRow(*form->rows(), 0, {0, 1, 2, 3, 5, 6, 9}),
                 QStringLiteral("1|R1|Basmati Rice|10|100.00|1000.00|1000.00"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("1000.00"));
    }

    // An order's line at the keyboard: a product taken by its code goes on to the quantity, Enter
    // walks the figures up to the line's total (read only) and then back to the code of the same
    // line.
    void orderLineWalk()
    {
        Entry::VariantWindow* form = newOrder("FrmSO");
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QStringList visited;
        auto type = [&](const QString& text) {
            if (!text.isEmpty()) {
                QTest::keyClicks(grid, text.left(1));
                QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            orderWindowSettle();
            visited << QString::number(grid->currentIndex().row()) + u':' +
                           QString::number(grid->currentIndex().column());
        };
        for (const char* text : {"r1", "10", "", "100", "", "", ""})
            type(QString::fromLatin1(text));
        QCOMPARE(visited.join(u' '), QStringLiteral("0:3 0:4 0:5 0:6 0:7 0:8 0:1"));
        QCOMPARE(orderWindowRow(*form->rows(), 0, {1, 3, 5, 6, 9}),
                 QStringLiteral("R1|10|100.00|1000.00|1000.00"));
    }

    // FrmPO with a line whose total is 0 on line 2: refused with the cursor on line 2, nothing
    // written; the save of the rest then writes the purchase order's own columns.
    void purchaseOrderLineOfZeroRefused()
    {
        Entry::VariantWindow* form = newOrder("FrmPO");
        QVERIFY(form);
        orderWindowParty(form, QStringLiteral("SHA01"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        orderWindowCell(grid, 0, 5, QStringLiteral("20"));
        orderWindowCell(grid, 1, 1, QStringLiteral("d1"));
        orderWindowCell(grid, 1, 5, QStringLiteral("30"));
        orderWindowCell(grid, 2, 1, QStringLiteral("s1"));
        orderWindowCell(grid, 2, 5, QStringLiteral("10"));
        form->rows()->setText(1, 9, QStringLiteral("0.00"));
        MsgRecorder msgs;
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        orderWindowSettle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("Total Amount can not be zero."));
        QCOMPARE(msgs.last().title, QStringLiteral("Validation Message"));
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(db::scalar(g().cnYear, QStringLiteral("select count(*) from SPOrd")).toInt(), 0);
        form->rows()->removeLine(1);
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        orderWindowSettle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select DocId, ActId, PONo, PODate = EffDate, DocAmt, LinkId, UserId "
                                    "from SPOrd"),
                 QStringLiteral("4|151||1|0|0|%1").arg(g().intUserId));
        QCOMPARE(
            TestData::rowsText(g().cnYear, "select SrNo, PrdId, Qty, Rate from SPOrdDet order by SpOrdDetId"),
            QStringLiteral("1|160|1|20;2|162|1|10"));
    }

    // A sales order named by an invoice: Edit refuses at once, without the password; Delete asks
    // the password first, then refuses; nothing changes.
    void orderNamedByAnInvoiceRefused()
    {
        const QString yearStart = g().dtYearFrom.toString(Qt::ISODate);
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .order(TestData::Doc(3, "SO", 5)
                       .id(4)
                       .date(yearStart)
                       .party(kOrderWinCustomer)
                       .line(TestData::Line(kOrderWinRice, 2).rate(50)))
            .document(
                TestData::Doc(7, "A", 12).id(9).date(yearStart).party(kOrderWinCustomer).set("OrdLinkId", 4))
            // A bill whose LinkId merely holds the same number refuses nothing.
            .document(TestData::Doc(7, "A", 13).id(10).date(yearStart).set("LinkId", 4));
        FormRequest request;
        request.formName = QStringLiteral("FrmSO");
        request.showId = 4;
        auto* form = qobject_cast<Entry::VariantWindow*>(m_window->openForm(request));
        QVERIFY(form);
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        int prompts = 0;
        Dialogs::answer("frmEdtDelPass", [&prompts](QDialog& d) {
            ++prompts;
            d.accept();
        });
        MsgRecorder msgs;
        const QString bill = QStringLiteral("A12 Dated %1' is prepared using this SO.")
                                 .arg(g().dtYearFrom.toString(QStringLiteral("dd-MM-yyyy")));
        form->findChild<QPushButton*>(QStringLiteral("CmdEdit"))->click();
        orderWindowSettle();
        QCOMPARE(prompts, 0);
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("Can't Edit/Update. Sales Invoice '") + bill);
        QCOMPARE(msgs.last().icon, Msg::Icon::Critical);
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))->click();
        orderWindowSettle();
        QCOMPARE(prompts, 1);
        QCOMPARE(msgs.count(), 2);
        QCOMPARE(msgs.last().text, QStringLiteral("Can't Delete. Sales Invoice '") + bill);
        QCOMPARE(TestData::rowsText(g().cnYear, "select SPOrdId, DocNo from SPOrd"), QStringLiteral("4|5"));
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
    }

    // In the quotation's date, Alt+Y reaches the party and the code typed at once lands there; a
    // word typed into the date is refused whole, its digit too, and the date stays.
    void quotationDateAndParty()
    {
        Entry::VariantWindow* form = newDocument("mnuQtn1");
        QVERIFY(form);
        auto* date = form->findChild<QDateEdit*>(QStringLiteral("dtpDate"));
        auto* party = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        date->setFocus();
        const QDate before = date->date();
        QTest::keyClicks(QApplication::focusWidget(), "CUS1");
        QCOMPARE(date->date(), before);
        QCOMPARE(QApplication::focusWidget(), date);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), party);
        QTest::keyClicks(QApplication::focusWidget(), "GUP01");
        QCOMPARE(party->text(), QStringLiteral("GUP01"));
        QCOMPARE(date->date(), before);
    }

    // Escape and Ctrl+F4 at the box with the focus close a window being typed into through its
    // Close, which asks where the window asks: the goods received note asks (No keeps it open),
    // the quotation asks nothing and Ctrl+F4 closes it even while Escape is kept from its typing.
    void closeKeys_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("answer"); // -1: no question
        QTest::addColumn<bool>("closed");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("GRN, Escape, No")
            << "mnuMRN1" << int(Qt::Key_Escape) << 0 << int(Msg::Answer::No) << false;
        QTest::newRow("GRN, Ctrl+F4, Yes")
            << "mnuMRN1" << int(Qt::Key_F4) << ctrl << int(Msg::Answer::Yes) << true;
        QTest::newRow("quotation, Ctrl+F4") << "mnuQtn1" << int(Qt::Key_F4) << ctrl << -1 << true;
    }
    void closeKeys()
    {
        QFETCH(QString, menu);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QWidget* form = SettingsFixture::newFromMenu<QWidget>(*m_window, menu.toLatin1().constData());
        QVERIFY(form);
        QPointer<QWidget> guard(form);
        MsgRecorder msgs;
        if (answer >= 0)
            msgs.queueAnswer(Msg::Answer(answer));
        auto* narration = form->findChild<QLineEdit*>(QStringLiteral("txtRmk"));
        narration->setFocus();
        QTest::keyClicks(narration, "Typed");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        orderWindowSettle();
        QCOMPARE(msgs.count(), answer >= 0 ? 1 : 0);
        if (answer >= 0)
            QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to Quit?"));
        QCOMPARE(guard.isNull(), closed);
        if (guard)
            SettingsFixture::closeForm(form);
    }

    // The orders' quit question takes Enter as No, so that a stray Enter keeps an order being typed;
    // the goods received note's takes it as Yes.
    void quitQuestionDefault_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("buttons");
        QTest::newRow("sales order") << "FrmSO" << int(Msg::Buttons::YesNoDefaultNo);
        QTest::newRow("purchase order") << "FrmPO" << int(Msg::Buttons::YesNoDefaultNo);
        QTest::newRow("goods received note") << "frmGRN" << int(Msg::Buttons::YesNo);
    }

    void quitQuestionDefault()
    {
        QFETCH(QString, form);
        QFETCH(int, buttons);
        Entry::VariantWindow* window = newByName(form.toLatin1().constData());
        QVERIFY(window);
        QPointer<QWidget> guard(window);
        MsgRecorder msgs;
        msgs.queueAnswer(Msg::Answer::No);
        auto* narration = window->findChild<QLineEdit*>(QStringLiteral("txtRmk"));
        narration->setFocus();
        QTest::keyClicks(narration, "Typed");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        orderWindowSettle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to Quit?"));
        QCOMPARE(int(msgs.last().buttons), buttons);
        QVERIFY(guard);
        SettingsFixture::closeForm(window);
    }

    // The quotation's Close asks nothing, so Escape leaves a quotation being typed alone and
    // closes the window only once nothing is being typed.
    void escapeKeepsAQuotationBeingTyped()
    {
        Entry::VariantWindow* form = newDocument("mnuQtn1");
        QVERIFY(form);
        QPointer<Entry::VariantWindow> guard(form);
        orderWindowParty(form, QStringLiteral("GUP01"));
        auto* narration = form->findChild<QLineEdit*>(QStringLiteral("txtRmk"));
        narration->setFocus();
        QTest::keyClicks(narration, "Rates firm");
        QTest::keyClick(narration, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        orderWindowSettle();
        QVERIFY(!guard.isNull());
        QVERIFY(form->isVisible());
        QCOMPARE(form->state(), Entry::DocumentState::Entering);
        QCOMPARE(narration->text(), QStringLiteral("Rates firm"));
        form->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        orderWindowSettle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        orderWindowSettle();
        QVERIFY(guard.isNull());
    }

    // The quotation's tax type is the operator's alone: a product chosen leaves it empty, "vat"
    // takes VAT with its code, and emptying the cell empties the code the save would store.
    void quotationTaxTypeChosenAndEmptied()
    {
        Entry::VariantWindow* form = newDocument("mnuQtn1");
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        const Documents::GridRows& rows = *form->rows();
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        QCOMPARE(orderWindowRow(rows, 0, {9, 15}), QStringLiteral("|"));
        orderWindowCell(grid, 0, 9, QStringLiteral("vat"));
        QCOMPARE(orderWindowRow(rows, 0, {9, 15}), QStringLiteral("VAT|1"));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 9));
        // The first key opens the cell less its last letter; two more leave it empty.
        QTest::keyClick(grid, Qt::Key_Backspace);
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        orderWindowSettle();
        QCOMPARE(orderWindowRow(rows, 0, {9, 15}), QStringLiteral("|"));
    }

    // A quotation of two lines and two terms typed at the keyboard: a value before its term and a
    // term left without a value are refused; the save writes the lines and the terms in grid
    // order, and the quotation shown again shows its terms.
    void quotationWithTwoTerms()
    {
        Entry::VariantWindow* form = newDocument("mnuQtn1");
        QVERIFY(form);
        orderWindowParty(form, QStringLiteral("GUP01"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        orderWindowCell(grid, 0, 1, QStringLiteral("r1"));
        orderWindowCell(grid, 0, 5, QStringLiteral("40"));
        orderWindowCell(grid, 1, 1, QStringLiteral("d1"));
        orderWindowCell(grid, 1, 5, QStringLiteral("25"));
        auto* terms = form->findChild<QTableView*>(QStringLiteral("fgTerm"));
        QVERIFY(terms);
        MsgRecorder msgs;
        // The key is refused with a message (an operator's Enter closes it, so none is typed here).
        terms->setFocus();
        terms->setCurrentIndex(terms->model()->index(0, 2));
        QTest::keyClicks(terms, QStringLiteral("x"));
        orderWindowSettle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("Please select the term first."));
        QCOMPARE(msgs.last().title, QStringLiteral("Validation message"));
        QCOMPARE(terms->currentIndex().column(), 1);
        orderWindowCell(terms, 0, 1, QStringLiteral("payment"));
        orderWindowCell(terms, 0, 2, QStringLiteral("30 days"));
        orderWindowCell(terms, 1, 1, QStringLiteral("Delivery"));
        // Delete on a term asks with No as the default; No keeps the row.
        terms->setCurrentIndex(terms->model()->index(1, 1));
        msgs.queueAnswer(Msg::Answer::No);
        QTest::keyClick(terms, Qt::Key_Delete);
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to delete this entry?"));
        QCOMPARE(msgs.last().buttons, Msg::Buttons::YesNoDefaultNo);
        QCOMPARE(terms->model()->index(1, 1).data().toString(), QStringLiteral("Delivery"));
        // Save with the second term's value still blank.
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        orderWindowSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Value should not be blank."));
        QCOMPARE(terms->currentIndex().row(), 1);
        QCOMPARE(db::scalar(g().cnYear, QStringLiteral("select count(*) from SP")).toInt(), 0);
        orderWindowCell(terms, 1, 2, QStringLiteral("ex works"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("65.00"));
        const int before = msgs.count();
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        orderWindowSettle();
        QCOMPARE(msgs.count(), before);
        QCOMPARE(form->state(), Entry::DocumentState::Opened);
        QCOMPARE(TestData::rowsText(g().cnYear, "select SPId, DocId, Act1Id from SP"),
                 QStringLiteral("1|77|150"));
        QCOMPARE(
            TestData::rowsText(g().cnYear, "select SpDetId, SrNo, PrdId, Rate from SPDet order by SpDetId"),
            QStringLiteral("1|1|160|40;2|2|161|25"));
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select SPTermId, SPId, TermId, TermVal from SPTerm order by SPTermId"),
                 QStringLiteral("1|1|8|30 days;2|1|7|ex works"));
        QCOMPARE(form->rows()->lineCount(), 0);
        QVERIFY(form->showDocument(1));
        const auto& termRows = *qobject_cast<Documents::GridRows*>(terms->model());
        QCOMPARE(orderWindowRow(termRows, 0, {0, 1, 2, 3}), QStringLiteral("1|Payment|30 days|8"));
        QCOMPARE(orderWindowRow(termRows, 1, {0, 1, 2, 3}), QStringLiteral("2|Delivery|ex works|7"));
        QCOMPARE(termRows.rowCount(), 3);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("65.00"));
    }
};

ZENTAVO_TEST_MAIN(TstOrderWindow)
#include "tst_orderwindow.moc"
