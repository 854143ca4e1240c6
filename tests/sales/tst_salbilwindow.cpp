// The sales window in the real main window: opened from its menu item with the company's
// entry-form settings, opened without any, the number offered under a prefix with a deleted bill,
// a date before the year, a party chosen by name or added on the fly, and the keyboard reaching the
// grid from the header.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "AreaMnemonics.h"
#include "Dialogs.h"
#include "FrmSalBilNew.h"
#include "GridRows.h"
#include "SalesForms.h"
#include "SalesGrid.h"
#include "SalesWindowFixture.h"
#include "TestMain.h"
#include "WindowHost.h"
#include "frmActMst.h"
#include "frmActSelect.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

constexpr qint64 kDebtor = 120;
constexpr qint64 kSalBilSalesAct = 121;
constexpr qint64 kSalBilSalesman = 122;

// A debtor with 30 credit days, and sales A1 to A7 with A8 deleted and kept under kind 207.
void salBilWindowData()
{
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                            "VALUES (?, 'Gupta Traders', 4, 1, 1, 'GUP')"),
             {kDebtor});
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO ActLimit (NewId, ActId, ActLimitDays) VALUES (1, ?, 30)"),
             {kDebtor});
    for (int n = 1; n <= 8; ++n) {
        db::exec(g().cnYear,
                 QStringLiteral("INSERT INTO SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate) "
                                "VALUES (?, 'A', ?, 1, 1, ?, '2024-05-01')"),
                 {n, n, n == 8 ? 207 : 7});
        db::exec(g().cnYear, QStringLiteral("INSERT INTO SPDet (SpId, SrNo, PrdId) VALUES (?, 1, 1)"), {n});
    }
}

// Types into the box and ends the edit there, as the operator does.
void salBilType(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->setText(text);
    Q_EMIT box->editingFinished();
    QCoreApplication::processEvents();
}

} // namespace

class TstSalBilWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

    FrmSalBilNew* openInvoice()
    {
        return SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
    }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        salBilWindowData();
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        SettingsFixture::finish();
    }

    // The company's entry-form row: discount per cent of amount (digit 2 = 1), tax per row.
    void opensFromItsMenu()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("Sales Invoice"));
        QCOMPARE(form->lngDocId, 7);
        QCOMPARE(form->rows()->column(SalesGrid::kDiscRate).caption, QStringLiteral("Dis Rate A"));
        QVERIFY(!form->rows()->column(SalesGrid::kTaxRate).hidden());
        // The latest prefix of the kind is offered.
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->text(), QStringLiteral("A"));

        // A second window of the kind opens beside the first.
        FrmSalBilNew* second = openInvoice();
        QVERIFY(second);
        QVERIFY(second != form);
        // Each keeps its own temporary rows.
        QVERIFY(form->intTempLanId() > 0);
        QVERIFY(second->intTempLanId() > 0);
        QVERIFY(form->intTempLanId() != second->intTempLanId());
    }

    // The sales order keeps one window; the challan has no sales account or salesman.
    void otherKindsFromTheirMenus()
    {
        MsgRecorder msgs;
        auto* order = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSO1");
        QVERIFY(order);
        QCOMPARE(order->windowTitle(), QStringLiteral("Sales Order"));
        QVERIFY(!order->BlnSalOrOrd);
        QCOMPARE(order->lngDocId, 2);
        QVERIFY(order->rows()->column(SalesGrid::kChallanNo).hidden());
        QVERIFY(order->findChild<QLineEdit*>(QStringLiteral("TxtDueDays"))->isHidden());
        m_window->action(QStringLiteral("mnuSO1"))->trigger();
        QCOMPARE(m_window->findChildren<FrmSalBilNew*>().size(), 1);

        auto* challan = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuDC1");
        QVERIFY(challan);
        QCOMPARE(challan->lngDocId, 10);
        QVERIFY(challan->BlnSalOrOrd);
        QVERIFY(!challan->rows()->column(SalesGrid::kChallanNo).hidden());
        QVERIFY(challan->findChild<QComboBox*>(QStringLiteral("cmbSMan"))->isHidden());
        QVERIFY(challan->findChild<QComboBox*>(QStringLiteral("cmbActName"))->isHidden());
        QVERIFY(!challan->findChild<QLineEdit*>(QStringLiteral("TxtDueDays"))->isHidden());
    }

    void opensWithoutEntryFormSettings()
    {
        db::exec(g().cnSet, QStringLiteral("DELETE FROM FormDef"));
        MsgRecorder msgs;
        auto* form = qobject_cast<FrmSalBilNew*>(
            WindowHost::openForm(FormRequest{.formName = QStringLiteral("FrmSalBilNew"),
                                             .docId = 7,
                                             .caption = QStringLiteral("Sales Invoice"),
                                             .variant = 1}));
        QVERIFY(form);
        QCOMPARE(msgs.count(), 4);
        for (const Msg::Shown& shown : msgs.shown()) {
            QCOMPARE(shown.title, QStringLiteral("Informative message"));
            QCOMPARE(shown.icon, Msg::Icon::Information);
        }
        QCOMPARE(form->rows()->column(SalesGrid::kDiscRate).caption, QStringLiteral("Disc Rate "));
    }

    void numberUnderPrefixWithDeletedBill()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        auto* prefix = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        salBilType(prefix, QStringLiteral("a"));
        QCOMPARE(number->text(), QStringLiteral("9"));

        salBilType(number, QStringLiteral("8"));
        QCOMPARE(msgs.last().text, QStringLiteral("This is deleted bill."));
        QCOMPARE(msgs.last().icon, Msg::Icon::Warning);
        QVERIFY(number->isEnabled());

        salBilType(number, QStringLiteral("9"));
        QVERIFY(!number->isEnabled());
        QVERIFY(form->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->isEnabled());
    }

    void headerOfANewBill()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        salBilType(number, QStringLiteral("20"));

        // A date before the year becomes its first day, after the message.
        auto* date = form->findChild<QDateEdit*>(QStringLiteral("dtpDate"));
        date->setDate(QDate(2024, 3, 10));
        date->setFocus();
        Q_EMIT date->editingFinished();
        QCOMPARE(date->date(), QDate(2024, 4, 1));
        QVERIFY(
            msgs.last().text.startsWith(QStringLiteral("Date is ealier than the selected financial year.")));

        // A party chosen by name brings its credit days and the due date.
        auto* party = form->findChild<QComboBox*>(QStringLiteral("CmbParty"));
        salBilType(party->lineEdit(), QStringLiteral("gupta traders"));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->text(), QStringLiteral("GUP"));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->property("Tag").toLongLong(),
                 kDebtor);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDueDays"))->text(), QStringLiteral("30"));
        QCOMPARE(form->findChild<QDateEdit*>(QStringLiteral("DTPDueDate"))->date(), QDate(2024, 5, 1));

        // Enter moves on through the rest of the header into the grid.
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        party->setFocus();
        for (int i = 0; i < 8 && QApplication::focusWidget() != grid; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    // Widened to the screen, the grid shows every shown column up to the line's total without a
    // scroll bar: the product name gives way. Narrowed, the name stops at its least width and the
    // grid scrolls; widened again, the name is as designed.
    void productNameGivesWay()
    {
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        QWidget* frame = form->parentWidget();
        auto shownWidth = [grid] {
            int sum = 0;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    sum += grid->columnWidth(c);
            return sum;
        };
        frame->resize(1366, 640);
        QCoreApplication::processEvents();
        QVERIFY(grid->columnWidth(SalesGrid::kTotal) > 0);
        QVERIFY(grid->columnWidth(SalesGrid::kProduct) < 579);
        QCOMPARE(shownWidth(), grid->viewport()->width());

        frame->resize(700, 640);
        QCoreApplication::processEvents();
        QCOMPARE(grid->columnWidth(SalesGrid::kProduct), 240);

        frame->resize(2400, 640);
        QCoreApplication::processEvents();
        QCOMPARE(grid->columnWidth(SalesGrid::kProduct), 579);
    }

    // Rate pick-up 6: a party chosen by name narrows the product list to the products of its latest
    // quotation (another party's, or another kind's, do not count); without one, the message and
    // the list as it was.
    void quotationNarrowsTheProducts_data()
    {
        QTest::addColumn<bool>("hasQuotation");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("latest quotation")
            << true << QStringList{QStringLiteral("Cumin"), QStringLiteral("Dal")};
        QTest::newRow("none") << false << QStringList{};
    }
    void quotationNarrowsTheProducts()
    {
        QFETCH(bool, hasQuotation);
        QFETCH(QStringList, offered);
        QString res1 =
            db::scalar(g().cnSys, QStringLiteral("SELECT NewRes1 FROM NewMst WHERE NewId = 1")).toString();
        res1 = res1.leftJustified(30, QLatin1Char('0'));
        res1[17] = QLatin1Char('6');
        db::exec(g().cnSys, QStringLiteral("UPDATE NewMst SET NewRes1 = ? WHERE NewId = 1"), {res1});
        const char* const names[] = {"Atta", "Besan", "Cumin", "Dal"};
        for (int p = 0; p < 4; ++p)
            db::exec(g().cnMaster,
                     QStringLiteral("INSERT OR REPLACE INTO PrdMst (PrdId, PrdName, NewId) VALUES (?, ?, 1)"),
                     {901 + p, QString::fromLatin1(names[p])});
        // (SPId, DocId, party, date, products in line order)
        struct Doc
        {
            int spId, docId;
            qint64 party;
            const char* date;
            QList<int> products;
        };
        QList<Doc> docs{{60, 77, 555, "2024-06-01", {901}}, {61, 7, kDebtor, "2024-07-01", {902}}};
        if (hasQuotation)
            docs << Doc{50, 77, kDebtor, "2024-05-10", {901, 902}}
                 << Doc{51, 77, kDebtor, "2024-05-20", {904, 903, 904}};
        for (const Doc& d : docs) {
            db::exec(
                g().cnYear,
                QStringLiteral("INSERT INTO SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Act1Id) "
                               "VALUES (?, 'Q', ?, 1, 1, ?, ?, ?)"),
                {d.spId, d.spId, d.docId, QString::fromLatin1(d.date), d.party});
            for (int i = 0; i < d.products.size(); ++i)
                db::exec(g().cnYear, QStringLiteral("INSERT INTO SPDet (SpId, SrNo, PrdId) VALUES (?, ?, ?)"),
                         {d.spId, i + 1, d.products[i]});
        }

        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        QStringList before;
        for (int r = 0; r < form->productList()->rowCount(); ++r)
            before << form->productList()->item(r)->text();
        QVERIFY(before.contains(QStringLiteral("Atta")));
        salBilType(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")), QStringLiteral("20"));
        salBilType(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                   QStringLiteral("gupta traders"));
        QStringList after;
        for (int r = 0; r < form->productList()->rowCount(); ++r)
            after << form->productList()->item(r)->text();
        if (hasQuotation) {
            QCOMPARE(msgs.count(), 0);
            QCOMPARE(after, offered);
            QCOMPARE(form->productList()->item(0)->data(Qt::UserRole).toLongLong(), 903);
        } else {
            QCOMPARE(msgs.count(), 1);
            QCOMPARE(msgs.last().text, QStringLiteral("Not found any quotation for this customer."));
            QCOMPARE(msgs.last().title, QStringLiteral("Help message"));
            QCOMPARE(msgs.last().icon, Msg::Icon::Information);
            QCOMPARE(after, before);
        }
    }

    // Tab walks on from every button of the header: the dispatch box whose first date the
    // company hides took the Tab and gave the focus back to the button, so the keyboard stuck.
    void tabLeavesTheHeaderButtons_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("copy voucher") << QStringLiteral("cmdCopyVchr");
        QTest::newRow("return") << QStringLiteral("cmdReturn");
    }
    void tabLeavesTheHeaderButtons()
    {
        QFETCH(QString, from);
        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        salBilType(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")), QStringLiteral("20"));
        QVERIFY(form->findChild<QWidget*>(QStringLiteral("DTPDCDate"))->isHidden());
        auto* button = form->findChild<QWidget*>(from);
        QVERIFY(button && button->isVisible() && button->isEnabled());
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now && now != button);
        QVERIFY(now->isVisible());
        QCOMPARE(msgs.count(), 0);
    }

    // Enter goes from the due date straight to the party code, which takes what is typed;
    // cash or credit answers its letter from a header box and empties the party as a click does.
    void cashAndCreditByTheirLetters()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        salBilType(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")), QStringLiteral("20"));
        auto* due = form->findChild<QDateEdit*>(QStringLiteral("DTPDueDate"));
        auto* partyCode = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        due->setFocus();
        QTest::keyClick(due, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), partyCode);
        QTest::keyClicks(partyCode, QStringLiteral("GUP"));
        QCOMPARE(partyCode->text(), QStringLiteral("GUP"));

        auto* cash = form->findChild<QRadioButton*>(QStringLiteral("optCash"));
        auto* credit = form->findChild<QRadioButton*>(QStringLiteral("optCredit"));
        QVERIFY(credit->isChecked());
        QTest::keyClick(partyCode, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(cash->isChecked());
        QCOMPARE(partyCode->text(), QString());
        QCOMPARE(QApplication::focusWidget(), partyCode);
        QTest::keyClick(partyCode, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(credit->isChecked());
        QVERIFY(!cash->isChecked());
        QCOMPARE(msgs.count(), 0);
    }

    // A bill on screen keeps its prefix box enabled for the series; Alt+D is the Delete button's
    // alone, so it is pressed and not passed round between the two.
    void altDIsDelete()
    {
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        auto* prefix = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        salBilType(prefix, QStringLiteral("a"));
        salBilType(number, QStringLiteral("3"));
        QVERIFY(!number->isEnabled());
        QVERIFY(prefix->isEnabled());
        QCOMPARE(AreaMnemonics::controlsFor(form, Qt::Key_D),
                 QList<QWidget*>{form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))});
    }

    // Ctrl+G in the party list picks the party by group and account; the pick is checked as a
    // typed name is. Closing the picker changes nothing.
    void ctrlGPicksTheParty()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        salBilType(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")), QStringLiteral("22"));
        auto* party = form->findChild<QComboBox*>(QStringLiteral("CmbParty"));
        auto* code = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        party->setFocus();
        Dialogs::answer(QStringLiteral("frmActSelect"), [](QDialog& d) { d.reject(); });
        QTest::keyClick(party->lineEdit(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(code->text().isEmpty());
        Dialogs::answer(QStringLiteral("frmActSelect"), [](QDialog& d) {
            static_cast<frmActSelect&>(d).lngActIdSelect = kDebtor;
            d.accept();
        });
        QTest::keyClick(party->lineEdit(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(party->currentText(), QStringLiteral("Gupta Traders"));
        QCOMPARE(code->text(), QStringLiteral("GUP"));
        QCOMPARE(code->property("Tag").toLongLong(), kDebtor);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDueDays"))->text(), QStringLiteral("30"));
        QCOMPARE(msgs.count(), 0);
    }

    // The party, sales account and salesman boxes, each left with what the operator typed, after
    // the boxes held another account ("OLD", key 999, "Old Name"): what is taken, what is refused
    // with which message, and what a refusal empties. A question is answered No.
    void headerAccountBoxes_data()
    {
        QTest::addColumn<QString>("codeBox");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<bool>("typedInName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QString>("name");

        const QString party = QStringLiteral("TxtParty"), partyList = QStringLiteral("CmbParty");
        const QString act = QStringLiteral("txtActCode"), actList = QStringLiteral("cmbActName");
        const QString sman = QStringLiteral("txtSMan"), smanList = QStringLiteral("cmbSMan");
        const QString noCode = QStringLiteral("There is no party with this code.");
        const QString old = QStringLiteral("Old Name");
        QTest::newRow("party code") << party << partyList << false << "gup"
                                    << ""
                                    << "gup" << kDebtor << "Gupta Traders";
        QTest::newRow("party code unknown")
            << party << partyList << false << "XYZ" << noCode << "XYZ" << qint64(999) << old;
        QTest::newRow("party code of an income account")
            << party << partyList << false << "MEH" << noCode << "MEH" << qint64(0) << "";
        QTest::newRow("sales account code") << act << actList << false << "EXS"
                                            << ""
                                            << "EXS" << kSalBilSalesAct << "Export Sales";
        QTest::newRow("sales account code of a party")
            << act << actList << false << "GUP" << noCode << "GUP" << qint64(0) << "";
        QTest::newRow("sales account name") << act << actList << true << "export sales"
                                            << ""
                                            << "EXS" << kSalBilSalesAct << "Export Sales";
        QTest::newRow("sales account name unknown") << act << actList << true << "Nobody"
                                                    << "There is no account with this name!"
                                                    << "OLD" << qint64(999) << "Nobody";
        QTest::newRow("sales account name of a party") << act << actList << true << "Gupta Traders"
                                                       << "There is no party with this name."
                                                       << "" << qint64(0) << "Gupta Traders";
        QTest::newRow("salesman code") << sman << smanList << false << "RAM"
                                       << ""
                                       << "RAM" << kSalBilSalesman << "Ramesh";
        QTest::newRow("salesman code unknown") << sman << smanList << false << "XYZ"
                                               << "There is no salesman with this code."
                                               << "XYZ" << qint64(999) << old;
        // Any account may be named by its code; its name is shown beside its key.
        QTest::newRow("salesman code of another account")
            << sman << smanList << false << "MEH"
            << ""
            << "MEH" << qint64(SettingsFixture::Party) << "Mehta Stores";
        QTest::newRow("salesman name") << sman << smanList << true << "ramesh"
                                       << ""
                                       << "RAM" << kSalBilSalesman << "Ramesh";
        QTest::newRow("salesman name unknown")
            << sman << smanList << true << "Nobody"
            << "There is no party with this name.\n Do you want to add new one?"
            << "" << qint64(0) << "Nobody";
    }
    void headerAccountBoxes()
    {
        QFETCH(QString, codeBox);
        QFETCH(QString, nameBox);
        QFETCH(bool, typedInName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, code);
        QFETCH(qint64, key);
        QFETCH(QString, name);
        db::exec(g().cnMaster,
                 QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                                "VALUES (?, 'Export Sales', 6, 1, 1, 'EXS'), (?, 'Ramesh', 23, 1, 1, 'RAM')"),
                 {kSalBilSalesAct, kSalBilSalesman});
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        salBilType(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")), QStringLiteral("20"));
        auto* codeEdit = form->findChild<QLineEdit*>(codeBox);
        auto* list = form->findChild<QComboBox*>(nameBox);
        codeEdit->setText(QStringLiteral("OLD"));
        codeEdit->setProperty("Tag", 999);
        list->setEditText(QStringLiteral("Old Name"));

        MsgRecorder msgs;
        msgs.queueAnswer(Msg::Answer::No);
        salBilType(typedInName ? list->lineEdit() : codeEdit, typed);
        QCOMPARE(msgs.last().text, message);
        QCOMPARE(msgs.count(), message.isEmpty() ? 0 : 1);
        QCOMPARE(codeEdit->text(), code);
        QCOMPARE(codeEdit->property("Tag").toLongLong(), key);
        QCOMPARE(list->currentText(), name);
        QVERIFY(!m_window->findChild<frmActMst*>());
    }

    // Enter from the party code drops the party list without taking the typing: the keys go into
    // the box and highlight the first name that begins with them; Enter takes it and goes on as
    // Enter in the box does (the party checked, the next box); Escape closes the list, keeps the
    // typing and the keyboard.
    void partyListDropsOnEnter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("lastKey");
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("focus"); // "next": the box Enter reaches from the closed list
        QTest::newRow("Enter takes the highlighted name") << "gu" << int(Qt::Key_Return) << "Gupta Traders"
                                                          << "Gupta Traders"
                                                          << "GUP"
                                                          << "next";
        QTest::newRow("nothing typed, nothing highlighted") << "" << int(Qt::Key_Return) << ""
                                                            << ""
                                                            << ""
                                                            << "next";
        QTest::newRow("Escape keeps the typing") << "gu" << int(Qt::Key_Escape) << "Gupta Traders"
                                                 << "gu"
                                                 << ""
                                                 << "CmbParty";
    }
    void partyListDropsOnEnter()
    {
        QFETCH(QString, typed);
        QFETCH(int, lastKey);
        QFETCH(QString, highlighted);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QString, focus);
        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        salBilType(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")), QStringLiteral("20"));
        auto* partyCode = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        auto* party = form->findChild<QComboBox*>(QStringLiteral("CmbParty"));
        QAbstractItemView* list = party->completer()->popup();
        // Enter in the list box given the keyboard by the program: no list, the next box.
        party->setFocus();
        QTest::keyClick(party, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!list->isVisible());
        const QString next = QApplication::focusWidget()->objectName();
        QVERIFY(next != party->objectName());
        partyCode->setFocus();
        QTest::keyClick(partyCode, Qt::Key_Return);
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(QApplication::focusWidget(), party);
        QCOMPARE(list->model()->rowCount(), party->count());
        // The keys reach the list first, as the operator's do while it is open.
        for (const QChar c : typed)
            QTest::keyClick(QApplication::activePopupWidget(), c.toLatin1());
        QCoreApplication::processEvents();
        QCOMPARE(party->currentText(), typed);
        QVERIFY(list->isVisible());
        const QModelIndex current = list->currentIndex();
        QCOMPARE(current.isValid() && list->selectionModel()->isSelected(current) ? current.data().toString()
                                                                                  : QString(),
                 highlighted);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(lastKey));
        QCoreApplication::processEvents();
        QVERIFY(!list->isVisible());
        QCOMPARE(party->currentText(), name);
        QCOMPARE(partyCode->text(), code);
        QCOMPARE(partyCode->property("Tag").toLongLong(), code.isEmpty() ? 0 : kDebtor);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus == u"next" ? next : focus);
        QCOMPARE(msgs.count(), 0);
    }

    // The footer's tax kind and freight terms drop their list when the Enter walk reaches them
    // (tax charged in the footer, so its box shows); a key moves in the list, Enter takes the
    // entry and walks on, Escape keeps the entry the box had. Given the keyboard by the program,
    // a box does not drop.
    void footerListsDropOnEnter_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("lastKey");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("focus");
        QTest::newRow("tax kind, Down, Enter")
            << "CboTax" << int(Qt::Key_Down) << int(Qt::Key_Return) << "VAT"
            << "CST"
            << "TxtSTaxRate";
        QTest::newRow("tax kind, Down, Escape")
            << "CboTax" << int(Qt::Key_Down) << int(Qt::Key_Escape) << "VAT"
            << "VAT"
            << "CboTax";
        QTest::newRow("freight terms, Up, Enter")
            << "CmbFrieghtType" << int(Qt::Key_Up) << int(Qt::Key_Return) << "Paid"
            << "To Pay"
            << "TxtFrieghtValue";
    }
    void footerListsDropOnEnter()
    {
        QFETCH(QString, box);
        QFETCH(int, move);
        QFETCH(int, lastKey);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, focus);
        QString ext1 = db::scalar(g().cnSet, QStringLiteral("SELECT Ext1 FROM FormDef WHERE FormName = "
                                                            "'frmSalBilNew'"))
                           .toString()
                           .leftJustified(30, QLatin1Char('0'));
        ext1[3] = QLatin1Char('1');
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef SET Ext1 = ? WHERE FormName = 'frmSalBilNew'"),
                 {ext1});
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlType <> 'FG'"));
        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        salBilType(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")), QStringLiteral("20"));
        auto* list = form->findChild<QComboBox*>(box);
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->currentText(), before);
        // Given the keyboard by the program: no list.
        list->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(!list->view()->isVisible());
        QCOMPARE(QApplication::focusWidget(), list);
        // Reached as the Enter walk reaches a box: from another box, the focus moved on as by Tab.
        form->findChild<QLineEdit*>(QStringLiteral("TxtDiscVal"))->setFocus();
        list->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), list);
        QTRY_VERIFY(list->view()->isVisible());
        QCOMPARE(list->view()->model()->rowCount(), list->count());
        QTest::keyClick(list->view(), Qt::Key(move));
        QTest::keyClick(list->view(), Qt::Key(lastKey));
        QCoreApplication::processEvents();
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(list->currentText(), after);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(msgs.count(), 0);
    }

    // The freight list's caption shows and hides with its list, though the field settings name only
    // the list, its value and the value's caption.
    void freightCaptionFollowsItsList_data()
    {
        QTest::addColumn<int>("required");
        QTest::newRow("hidden by default") << 0;
        QTest::newRow("shown") << 1;
    }
    void freightCaptionFollowsItsList()
    {
        QFETCH(int, required);
        db::exec(g().cnSet,
                 QStringLiteral("UPDATE FormDef2 SET Required = ? WHERE CtrlName = 'CmbFrieghtType'"),
                 {required});
        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        for (const char* name : {"CmbFrieghtType", "TxtFrieghtValue", "LblFrType", "LblFrVal"})
            QCOMPARE(form->findChild<QWidget*>(QLatin1String(name))->isHidden(), required == 0);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblFrType"))->text(),
                 QStringLiteral("Frieght Type"));
        QCOMPARE(msgs.count(), 0);
    }

    // Enter walks past the columns the company's field definitions hide (the add value, the tax
    // rate and value by default): the cursor never rests on a cell the operator cannot see.
    void walkPassesColumnsTheFieldsHide()
    {
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        for (int col : {SalesGrid::kAddValue, SalesGrid::kTaxRate, SalesGrid::kTaxValue})
            QCOMPARE(grid->columnWidth(col), 0);
        QVERIFY(grid->columnWidth(SalesGrid::kTaxType) > 0);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, SalesGrid::kAddRate));
        QTest::keyClick(grid, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(grid->currentIndex().column(), int(SalesGrid::kTaxType));
        QTest::keyClick(grid, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(grid->currentIndex().column(), int(SalesGrid::kChallanNo));
    }

    // The arrow keys pass the columns the company's fields hide as the Enter walk does: a cursor
    // put on an unseen cell left the operator typing into it blind.
    void arrowsPassColumnsTheFieldsHide_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right past the tax rate and value")
            << int(SalesGrid::kTaxType) << int(Qt::Key_Right) << int(SalesGrid::kTotal);
        QTest::newRow("left back to the tax type")
            << int(SalesGrid::kTotal) << int(Qt::Key_Left) << int(SalesGrid::kTaxType);
        QTest::newRow("left past the additional value")
            << int(SalesGrid::kTaxType) << int(Qt::Key_Left) << int(SalesGrid::kAddRate);
        QTest::newRow("right past the additional value")
            << int(SalesGrid::kAddRate) << int(Qt::Key_Right) << int(SalesGrid::kTaxType);
    }

    void arrowsPassColumnsTheFieldsHide()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        salBilType(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")), QStringLiteral("20"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        QVERIFY(grid->isEnabled());
        for (int col : {SalesGrid::kAddValue, SalesGrid::kTaxRate, SalesGrid::kTaxValue})
            QCOMPARE(grid->columnWidth(col), 0);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, from));
        QTest::keyClick(grid, Qt::Key(key));
        QCoreApplication::processEvents();
        QCOMPARE(grid->currentIndex().column(), to);
    }

    // An unknown name opens the account master at once, the name in upper case; a name of an
    // account that is no party asks first.
    void unknownPartyOpensTheAccountMaster()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = openInvoice();
        QVERIFY(form);
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        salBilType(number, QStringLiteral("21"));
        auto* party = form->findChild<QComboBox*>(QStringLiteral("CmbParty"));

        msgs.queueAnswer(Msg::Answer::No);
        salBilType(party->lineEdit(), QStringLiteral("Mehta Stores"));
        QCOMPARE(msgs.last().text,
                 QStringLiteral("There is no party with this name.\n Do you want to add new one?"));
        QVERIFY(!m_window->findChild<frmActMst*>());

        msgs.clear();
        salBilType(party->lineEdit(), QStringLiteral("new buyer"));
        QCOMPARE(msgs.count(), 0);
        auto* master = m_window->findChild<frmActMst*>();
        QVERIFY(master);
        QCOMPARE(master->findChild<QLineEdit*>(QStringLiteral("txtActName"))->text(),
                 QStringLiteral("NEW BUYER"));
    }
};

ZENTAVO_TEST_MAIN(TstSalBilWindow)
#include "tst_salbilwindow.moc"
