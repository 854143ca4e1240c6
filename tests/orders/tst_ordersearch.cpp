// The order and challan window's Search button in the real main window: the goods received note
// picked is shown; nothing picked with nothing on the screen empties the number box (the prefix
// too on the challan of kind 171) and gives the prefix box the keys; the sales order form lists
// the orders and shows the one picked.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "DocumentListDialog.h"
#include "OrderForms.h"
#include "OrderWindows.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "VariantWindow.h"
#include "db/Query.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

// Each test stores its documents directly, opens the form in a real main window and clicks
// CmdSearch, with an answer for the search dialog prepared beforehand. What counts is the state
// afterwards: the boxes, the form's state, the key of the document shown and the focus. A fresh
// company is opened for each test and closed after it.
class TstOrderSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

private Q_SLOTS:
    void init() { SettingsFixture::openCompany(); }
    void cleanup()
    {
        // The window goes first, while the company it works on is still open.
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    void searchButton_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("routedTo"); // the challan menu's entry-form row names the form
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("boxes"); // prefix and number after the search
        QTest::addColumn<int>("state");
        using S = Entry::DocumentState;
        QTest::newRow("note picked") << "mnuMRN1"
                                     << "" << false << "G|3" << int(S::Viewing);
        // Cancelling keeps the typed prefix G and clears the number 7; on the challan of kind 171
        // in the next row both boxes end up empty.
        QTest::newRow("note, cancelled") << "mnuMRN1"
                                         << "" << true << "G|" << int(S::Opened);
        QTest::newRow("challan 171, cancelled") << "mnuDC1"
                                                << "frmDC171" << true << "|" << int(S::Opened);
    }

    void searchButton()
    {
        QFETCH(QString, menu);
        QFETCH(QString, routedTo);
        QFETCH(bool, cancel);
        QFETCH(QString, boxes);
        QFETCH(int, state);
        TestData::Masters(g().cnMaster).account(150, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}});
        // Both kinds are stored for each row, so the first entry listed also shows that the dialog
        // lists the form's own kind.
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(9, "G", 3)
                          .id(40)
                          .date(g().dtYearFrom.addDays(10).toString(Qt::ISODate))
                          .party(150))
            .document(TestData::Doc(171, "D", 4)
                          .id(41)
                          .date(g().dtYearFrom.addDays(10).toString(Qt::ISODate))
                          .party(150));
        // The menu row has to be redirected before the form is opened from that menu below.
        if (!routedTo.isEmpty())
            db::exec(g().cnSet, QStringLiteral("UPDATE FormDef SET FormName = ? WHERE MenuName = ?"),
                     {routedTo, menu});
        OrderForms::registerForms();
        AccountForms::registerForms();
        m_window = SettingsFixture::mainWindow();
        m_window->show();
        m_window->activateWindow();
        // The focus check at the end needs an active window; without one
        // QApplication::focusWidget() gives null.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto* form = SettingsFixture::openFromMenu<QWidget>(*m_window, menu.toLatin1().constData());
        QVERIFY(form);
        auto* prefix = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        // Typed, not yet left.
        prefix->setText(QStringLiteral("%1").arg(orderWindowKind(form) == 9 ? "G" : "D"));
        number->setText(QStringLiteral("7"));
        QString listed;
        // The answer must be in place before the click, because the click opens the dialog and the
        // checks after it expect the dialog to be closed again. The listed text is taken before a
        // button ends it.
        Dialogs::answer(QStringLiteral("frmSearchDoc"), [&](QDialog& d) {
            auto& list = static_cast<DocumentListDialog&>(d);
            listed = list.lvwDoc->topLevelItem(0)->text(DocumentListDialog::DocNoCol);
            (cancel ? list.cmdDoc1 : list.cmdDoc0)->click();
        });
        form->findChild<QPushButton*>(QStringLiteral("CmdSearch"))->click();
        QCOMPARE(listed, orderWindowKind(form) == 9 ? QStringLiteral("G3") : QStringLiteral("D4"));
        QCOMPARE(prefix->text() + QLatin1Char('|') + number->text(), boxes);
        QCOMPARE(int(orderWindowState(form)), state);
        // 40 is the key of the stored note, and 0 means that no document is shown.
        QCOMPARE(orderWindowShown(form),
                 state == int(Entry::DocumentState::Viewing) ? qint64(40) : qint64(0));
        if (state == int(Entry::DocumentState::Opened))
            QCOMPARE(QApplication::focusWidget(), prefix);
    }

    // Opens the form by its name instead of a menu and picks the one stored order. The order
    // search answers under another dialog name than the challan search, so an answer for
    // frmSearchDoc would not serve here.
    void salesOrderPicked()
    {
        TestData::Masters(g().cnMaster)
            .account(150, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}})
            .product(160, "Basmati Rice", {{"PrdCode", "R1"}});
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .order(TestData::Doc(3, "SO", 5)
                       .id(4)
                       .date(g().dtYearFrom.addDays(10).toString(Qt::ISODate))
                       .party(150)
                       .line(TestData::Line(160, 2).rate(50)));
        OrderForms::registerForms();
        m_window = SettingsFixture::mainWindow();
        FormRequest request;
        request.formName = QStringLiteral("FrmSO");
        auto* form = qobject_cast<Entry::VariantWindow*>(m_window->openForm(request));
        QVERIFY(form);
        QString listed;
        // The orders' own list ("Search for Order").
        Dialogs::answer(QStringLiteral("frmSrchOrd"), [&](QDialog& d) {
            auto& list = static_cast<DocumentListDialog&>(d);
            listed = list.lvwDoc->topLevelItem(0)->text(DocumentListDialog::DocNoCol);
            list.cmdDoc0->click();
        });
        form->findChild<QPushButton*>(QStringLiteral("CmdSearch"))->click();
        // This list puts two blanks between prefix and number, unlike the "G3" of the challan
        // list.
        QCOMPARE(listed, QStringLiteral("SO  5"));
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(form->shownId(), qint64(4));
    }
};

ZENTAVO_TEST_MAIN(TstOrderSearch)
#include "tst_ordersearch.moc"
