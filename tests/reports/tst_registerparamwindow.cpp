// The register parameter windows as an operator meets them: the dates pulled into the year, a
// second menu item of an open window, the load-time settings, and what Ok refuses or sends.
#include "DocRegisterFixture.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "RegisterWindowTest.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// Lies inside the fixture's year, 1 April 2008 to 31 March 2009. As setDate raises no
// editingFinished, setting the period gives no message either.
void paramWindowApril(QWidget* w)
{
    paramWindowChild<QDateEdit>(w, "DTPFrDt")->setDate(QDate(2008, 4, 1));
    paramWindowChild<QDateEdit>(w, "DTPToDt")->setDate(QDate(2008, 4, 30));
}

// Everything Ok does has happened when this returns, so the tests read messages and request
// straight after it.
void paramWindowOk(QWidget* w)
{
    paramWindowChild<QPushButton>(w, "cmdOk")->click();
}

} // namespace

// Each test makes its own database and fixture as local objects, with the recorders and the window
// after them. They are destroyed in reverse, so the window goes first and the database last. Most
// checks compare the number of messages and host windows before and after an Ok, which makes the
// places where msgs is cleared part of the test.
class TstRegisterParamWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Also done before the first test, so that it starts from the same globals as those that
    // follow a cleanup.
    void init() { resetGlobals(); }
    void cleanup() { resetGlobals(); }
    void dateLeftIsPulledIntoTheYear();
    void secondMenuItemChangesCaptionAndKindOnly();
    void summaryOfReturnsAndOutOfYear();
    void generalRegisterByTaxPosition();
    void cashCreditTitleAndCaption();
    void generalPurchaseRegisterFillsItsLocations();
    void paymentModes();
    void fileWithoutName();
    void partyTypedAndLookedUp();
    void plainPurchaseRegisters_data();
    void plainPurchaseRegisters();
    void closeClickedLeavesDatesAlone_data();
    void closeClickedLeavesDatesAlone();
};

// Checks the correction made when a date is left, at both ends of the year. Changing the date
// alone does nothing yet; the emitted editingFinished stands for leaving the picker.
void TstRegisterParamWindow::dateLeftIsPulledIntoTheYear()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    auto w = paramWindowOpen(QStringLiteral("RptSummary"), 7);
    msgs.clear(); // today lies after the fixture year: the To date opened on the year end
    QCOMPARE(paramWindowChild<QDateEdit>(w.get(), "DTPToDt")->date(), QDate(2009, 3, 31));
    auto* to = paramWindowChild<QDateEdit>(w.get(), "DTPToDt");
    to->setDate(QDate(2009, 5, 1));
    Q_EMIT to->editingFinished();
    // 1 May 2009 lies after the year, so it becomes the year's last day, 31 March 2009, and the
    // message names that date.
    QCOMPARE(to->date(), QDate(2009, 3, 31));
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text,
             QStringLiteral("Date is after the selected financial year. 31-03-2009 will be assigned."));
    auto* from = paramWindowChild<QDateEdit>(w.get(), "DTPFrDt");
    from->setDate(QDate(2008, 1, 1));
    Q_EMIT from->editingFinished();
    // 1 January 2008 lies before the year and becomes its first day. The correction gives a
    // message of its own, the second in the count.
    QCOMPARE(from->date(), QDate(2008, 4, 1));
    QCOMPARE(msgs.count(), 2);
}

// A window that is already open gets a second request through reopened(). It takes over kind and
// caption, while the operator's choices stay as they are.
void TstRegisterParamWindow::secondMenuItemChangesCaptionAndKindOnly()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    auto summary = paramWindowOpen(QStringLiteral("RptSummary"), 7, QStringLiteral("Sales register summary"));
    auto* type = paramWindowChild<QComboBox>(summary.get(), "cmbRptType");
    // Moves away from the first entry, so that a box filled again by reopened() would show up as a
    // lost choice.
    type->setCurrentIndex(2);
    FormRequest again;
    again.docId = 8;
    again.caption = QStringLiteral("Purchase register summary");
    summary->reopened(again);
    QCOMPARE(summary->windowTitle(), QStringLiteral("Purchase register summary"));
    QCOMPARE(summary->docId(), 8);
    // Three entries and still "Labour Charges": the list was neither filled a second time nor set
    // back.
    QCOMPARE(type->count(), 3);
    QCOMPARE(type->currentText(), QStringLiteral("Labour Charges"));

    // The cash / credit register names itself at load; the purchase menu gives no caption.
    auto cashCredit = paramWindowOpen(QStringLiteral("rptSalesCsCr"), 7);
    QCOMPARE(cashCredit->windowTitle(), QStringLiteral("Sales Register - Cash / Credit"));
    again.caption.clear();
    cashCredit->reopened(again);
    // An empty caption leaves the title alone, but the kind still changes from 7 to 8.
    QCOMPARE(cashCredit->windowTitle(), QStringLiteral("Sales Register - Cash / Credit"));
    QCOMPARE(cashCredit->docId(), 8);
}

// First prints a summary of kind 11, then tries the same window with a To date before the year.
// The window count of 1 is compared twice, so a report printed in spite of the refusal would be
// noticed.
void TstRegisterParamWindow::summaryOfReturnsAndOutOfYear()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = paramWindowOpen(QStringLiteral("RptSummary"), 11, QStringLiteral("Sales return summary"));
    paramWindowChild<QComboBox>(w.get(), "cmbRptType")->setCurrentIndex(1);
    paramWindowApril(w.get());
    msgs.clear();
    paramWindowOk(w.get());
    QCOMPARE(msgs.count(), 0);
    const Printing::ReportRequest& rq = w->lastRequest();
    QCOMPARE(rq.reportFileName(), QStringLiteral("RptSales.rpt"));
    QCOMPARE(rq.selectionFormula(),
             QStringLiteral("{File1.DocDate} >= ? and {File1.DocDate} <= ? and "
                            "{File1.NewId} = ? and {File1.OldId} = ? and {File1.DocId} = ?"));
    // The values follow the order of the placeholders above: both dates, NewId, OldId and the
    // kind, 11, at the end.
    QCOMPARE(rq.selectionParams(), (QVariantList{QDate(2008, 4, 1), QDate(2008, 4, 30), 1, 1, 11}));
    // This register sets no title formula at all, which is different from setting an empty one.
    QVERIFY(!rq.hasFormula(QStringLiteral("RptTitle")));
    QVERIFY(paramWindowChild<QLabel>(w.get(), "lblRpt")->text().endsWith(QStringLiteral("RptSales.rpt")));
    QCOMPARE(host.windows.size(), 1);

    // A To date before the year start: refused, the From date takes the focus, nothing printed.
    paramWindowChild<QDateEdit>(w.get(), "DTPToDt")->setDate(QDate(2008, 3, 1));
    paramWindowOk(w.get());
    QCOMPARE(msgs.count(), 1);
    // 1 March 2008 is also earlier than the From date of 1 April, but the message is the one about
    // the year.
    QCOMPARE(msgs.last().text, QStringLiteral("Out of financial year."));
    QCOMPARE(msgs.last().title, QStringLiteral("Validation Message"));
    QCOMPARE(w->focusWidget(), paramWindowChild<QDateEdit>(w.get(), "DTPFrDt"));
    QCOMPARE(host.windows.size(), 1);
}

// The place of the tax is read from the settings when the window loads. The test therefore opens
// one window without the setting and another after writing it.
void TstRegisterParamWindow::generalRegisterByTaxPosition()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    // A settings database without a FormDef row for the sales bill form, which is what brings up
    // the message.
    g().cnSet = t.make("X1.sdb", db::FileKind::Settings);
    MsgRecorder msgs;
    HostRecorder host;
    {
        // The inner block destroys this window before the setting is written, so the next one
        // loads anew.
        auto unset = paramWindowOpen(QStringLiteral("RptSalesReport"), 7);
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(
            msgs.last().text,
            QStringLiteral("You had not defined where you want tax, in footer or in products.Please go the "
                           "menu 'Utilities\\Entry Form Settings' and select 'Discount options'"));
        QCOMPARE(msgs.last().title, QStringLiteral("Informative message"));
    }
    // Must be written before the next window is opened. The form name and the ids 1 and 1 are what
    // this row is stored under.
    db::exec(g().cnSet,
             QStringLiteral(
                 "insert into FormDef (FormDefId, NewId, OldId, FormName, Ext1) values (1, 1, 1, ?, ?)"),
             {QStringLiteral("frmSalBilNew"), QStringLiteral("1112000")});
    msgs.clear();
    auto w = paramWindowOpen(QStringLiteral("RptSalesReport"), 7, QStringLiteral("Sales register general"));
    QCOMPARE(msgs.count(), 0);
    paramWindowChild<QComboBox>(w.get(), "cmbRptType")->setCurrentIndex(2);
    paramWindowApril(w.get());
    paramWindowOk(w.get());
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptSalRptPrdTax.rpt"));
    QCOMPARE(w->lastRequest().formula(QStringLiteral("RptTitle")).toString(),
             QStringLiteral("Sales with Labour Charges report - from 01/04/2008 to 30/04/2008"));
    // The chosen type replaced the kind the window was opened with: 7 became 228 when Ok was
    // clicked.
    QCOMPARE(w->docId(), 228);
    // Standard again resolves within the same group.
    paramWindowChild<QComboBox>(w.get(), "cmbRptType")->setCurrentIndex(0);
    paramWindowOk(w.get());
    // Here the window starts from 228, not from 7. Going back to the first type must still find 7,
    // so the types can be changed in either direction.
    QCOMPARE(w->docId(), 7);
    QCOMPARE(host.windows.size(), 2);
}

// A To date after the year is corrected and the report printed, whereas the summary refuses one
// that lies before the year.
void TstRegisterParamWindow::cashCreditTitleAndCaption()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = paramWindowOpen(QStringLiteral("rptSalesCsCr"), 7);
    paramWindowChild<QComboBox>(w.get(), "cmbRptType")->setCurrentIndex(1);
    paramWindowChild<QDateEdit>(w.get(), "DTPFrDt")->setDate(QDate(2008, 4, 1));
    // A To date after the year end becomes the year end, and the run goes on.
    paramWindowChild<QDateEdit>(w.get(), "DTPToDt")->setDate(QDate(2009, 6, 30));
    msgs.clear();
    // The picker was never left, as no editingFinished was emitted, so the correction and its
    // message come from Ok itself.
    paramWindowOk(w.get());
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text,
             QStringLiteral("Date is after the selected financial year. 31-03-2009 will be assigned."));
    // The range ends on 31-03-2009, although 30 June was entered, so the corrected date is the one
    // that reaches the report. "Manufacturing" comes from the chosen type.
    QCOMPARE(w->lastRequest().formula(QStringLiteral("DateRange")).toString(),
             QStringLiteral("Sales Register Manufacturing Cash / Credit From : 01-04-2008 To : 31-03-2009"));
    // The caption stays as it was set at load.
    QCOMPARE(w->windowTitle(), QStringLiteral("Sales Register - Cash / Credit"));
    QCOMPARE(host.windows.size(), 1);
}

// This register prepares rows in the work table TempLocation before it prints. The test checks
// their contents, their replacement by a second run and their removal with the window.
void TstRegisterParamWindow::generalPurchaseRegisterFillsItsLocations()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = paramWindowOpen(QStringLiteral("RptSalesDateWiseNew"), 8,
                             QStringLiteral("Purchase register general"));
    paramWindowApril(w.get());
    msgs.clear();
    paramWindowOk(w.get());
    // The second Ok is intended: if the first run's rows stayed, the table would hold four rows
    // instead of two.
    paramWindowOk(w.get());
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptDateWisePur112.rpt"));
    // The window's run holds one row per product bought in the period, numbered from 1; its
    // earlier run's rows are gone.
    QSqlQuery q =
        db::exec(fx.files.work, QStringLiteral("select TId, PrdId, Location from TempLocation order by TId"));
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toInt())
                    .arg(q.value(2).toString());
    // The numbers start at 1 again in the second run. Product 13 has no location, which reads as
    // empty text and leaves the blank at the end.
    QCOMPARE(rows, (QStringList{"1 11 Rack A", "2 13 "}));
    QCOMPARE(requestTableTexts(w->lastRequest(), QStringLiteral("TempLocation")).size(), 2);
    QVERIFY(paramWindowChild<QLabel>(w.get(), "lblrpt")
                ->text()
                .endsWith(QStringLiteral("RptDateWisePur112.rpt")));
    // Each Ok gives the host a window, although both came from the same parameter window.
    QCOMPARE(host.windows.size(), 2);
    // Closing the window removes its rows.
    w.reset();
    QCOMPARE(db::scalar(fx.files.work, QStringLiteral("select count(*) from TempLocation")).toInt(), 0);
}

// Without a payment mode Ok refuses; with one ticked it prints. The boxes are cleared one by one,
// so the test does not depend on which are ticked at the start.
void TstRegisterParamWindow::paymentModes()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = paramWindowOpen(QStringLiteral("rptSalesTbl"), -1);
    paramWindowApril(w.get());
    for (const char* box : {"PayMode0", "PayMode1", "PayMode2", "PayMode3"})
        paramWindowChild<QCheckBox>(w.get(), box)->setChecked(false);
    msgs.clear();
    paramWindowOk(w.get());
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QStringLiteral("Select at least one payment mode"));
    QVERIFY(host.windows.isEmpty());
    paramWindowChild<QCheckBox>(w.get(), "PayMode0")->setChecked(true);
    paramWindowOk(w.get());
    // Still the refusal from before, so the second Ok went through without a message.
    QCOMPARE(msgs.count(), 1);
    // Skips the first two bound values and compares the other five. They are texts, "1" or "0",
    // not numbers or booleans.
    QCOMPARE(w->lastRequest().selectionParams().mid(2),
             (QVariantList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("0")}));
    QCOMPARE(w->lastRequest().formula(QStringLiteral("frdate")).toString(), QStringLiteral("01/04/2008"));
    QCOMPARE(host.windows.size(), 1);
}

// Choosing the file output and leaving the name empty must stop Ok before anything is printed or
// prepared.
void TstRegisterParamWindow::fileWithoutName()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = paramWindowOpen(QStringLiteral("RptGrpSal"), -1);
    paramWindowApril(w.get());
    // click() raises clicked as an operator's choice does; setChecked would raise toggled alone.
    paramWindowChild<QRadioButton>(w.get(), "optFile")->click();
    msgs.clear();
    paramWindowOk(w.get());
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QStringLiteral("Please enter correct file name."));
    QCOMPARE(msgs.last().title, QStringLiteral("Validation message"));
    // The focus goes to the empty name box, and focusWidget() reports that even though the window
    // is not shown.
    QCOMPARE(w->focusWidget(), paramWindowChild<QLineEdit>(w.get(), "txtFileName"));
    QVERIFY(host.windows.isEmpty());
    QVERIFY(w->lastRequest().reportFileName().isEmpty());
}

// The party box is taken through a known name, an unknown one and none at all. What Ok does
// depends on the key kept in the box's Tag, not on the text that is shown.
void TstRegisterParamWindow::partyTypedAndLookedUp()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = paramWindowOpen(QStringLiteral("RptPrtyWsePur"), 8);
    auto* box = paramWindowChild<QComboBox>(w.get(), "CmbSelected");
    // The box can be used once OptSelected is chosen; until then it is filled but disabled.
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->count(), 4);
    QCOMPARE(box->itemText(0), QStringLiteral("Cash"));
    QVERIFY(paramWindowChild<QRadioButton>(w.get(), "optFile")->isHidden());
    paramWindowChild<QRadioButton>(w.get(), "OptSelected")->click();
    QVERIFY(box->isEnabled());
    paramWindowApril(w.get());
    msgs.clear();

    // A name in lower case with blanks around it is found; the box keeps what was typed.
    box->setEditText(QStringLiteral("  kiran mills "));
    Q_EMIT box->lineEdit()->editingFinished();
    QCOMPARE(msgs.count(), 0);
    // The name was matched without regard to case or to the blanks around it, and gave key 10. The
    // text itself is not tidied up, as the next check shows.
    QCOMPARE(box->property("Tag").toLongLong(), 10);
    QCOMPARE(box->currentText(), QStringLiteral("  kiran mills "));
    paramWindowOk(w.get());
    QCOMPARE(w->lastRequest().selectionParams().last(), QVariant(qint64(10)));

    // An unknown name: the message, and Ok prints nothing.
    box->setEditText(QStringLiteral("Mohan"));
    Q_EMIT box->lineEdit()->editingFinished();
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QStringLiteral("Party Name does not found"));
    QCOMPARE(msgs.last().title, QStringLiteral("Validation Message"));
    // The key 10 of the party found before is removed altogether. Had it stayed, Ok would print
    // Kiran Mills under the name Mohan.
    QVERIFY(!box->property("Tag").isValid());
    paramWindowOk(w.get());
    // Ok gives a second message, and the window count stays at the 1 from the first report.
    QCOMPARE(msgs.count(), 2);
    QCOMPARE(host.windows.size(), 1);

    // Left empty, Selected matches no purchase.
    box->setEditText(QString());
    Q_EMIT box->lineEdit()->editingFinished();
    paramWindowOk(w.get());
    QCOMPARE(msgs.count(), 2);
    // An empty name is not an error: there is no message, and the key 0 is bound. The report is
    // printed, so the host now has two windows.
    QCOMPARE(w->lastRequest().selectionParams().last(), QVariant(qint64(0)));
    QCOMPARE(host.windows.size(), 2);
}

// The general and the party purchase registers of the plain windows print the family's registers
// of the purchases (kind 8) of the period: the screen or the printer, no file.
void TstRegisterParamWindow::plainPurchaseRegisters_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<int>("params"); // the selection's bound values
    QTest::newRow("general") << "frmPurRegGen"
                             << "Purchase Register - General"
                             << "rptPurReport150.rpt" << 5;
    // The party register binds one value more than the general one, 6 against 5.
    QTest::newRow("one party") << "frmPurRegParty"
                               << "Purchase Register - Party"
                               << "RptPrtyWse150.rpt" << 6;
}

void TstRegisterParamWindow::plainPurchaseRegisters()
{
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, templateName);
    QFETCH(int, params);
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = paramWindowOpen(form, 8);
    QCOMPARE(w->windowTitle(), caption);
    QVERIFY(paramWindowChild<QRadioButton>(w.get(), "optFile")->isHidden());
    paramWindowApril(w.get());
    // Just this form needs a party before Ok; the general one prints with the period alone.
    if (form == "frmPurRegParty") {
        paramWindowChild<QRadioButton>(w.get(), "OptSelected")->click();
        auto* box = paramWindowChild<QComboBox>(w.get(), "CmbSelected");
        box->setEditText(QStringLiteral("Kiran Mills"));
        Q_EMIT box->lineEdit()->editingFinished();
    }
    paramWindowOk(w.get());
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(w->lastRequest().reportFileName(), templateName);
    QCOMPARE(w->lastRequest().selectionParams().size(), params);
    // Checks that kind 8 is among the values, wherever it stands, because the two registers do not
    // bind the same number of them.
    QVERIFY(w->lastRequest().selectionParams().contains(QVariant(8)));
}

void TstRegisterParamWindow::closeClickedLeavesDatesAlone_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("messages");
    QTest::newRow("cash / credit: closing checks nothing") << "rptSalesCsCr" << 0;
    QTest::newRow("summary: the date left is pulled into the year") << "RptSummary" << 1;
}

// The year check hangs on leaving the date, and a click on Close leaves it. The table gives the
// number of messages: none for the cash / credit register and one for the summary.
void TstRegisterParamWindow::closeClickedLeavesDatesAlone()
{
    QFETCH(QString, form);
    QFETCH(int, messages);
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    auto w = paramWindowOpen(form, 7);
    w->show();
    // Here the window really has to be on the screen. Focus moves between children as it does for
    // an operator once the window is shown and active, and leaving the date depends on that.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    auto* to = paramWindowChild<QDateEdit>(w.get(), "DTPToDt");
    to->setFocus();
    // Lies after the year's end of 31 March 2009, so there is something to correct. The picker has
    // the focus but has not been left yet, and no check has run.
    to->setDate(QDate(2009, 6, 1));
    msgs.clear();
    // A mouse click can take the focus from the date picker on its way to the button. Calling
    // click() would press the button without moving the focus, and the summary's message would not
    // come.
    QTest::mouseClick(paramWindowChild<QPushButton>(w.get(), "cmdClose"), Qt::LeftButton);
    QCOMPARE(msgs.count(), messages);
}

// As the class is defined in this source file, its moc output is included below so that the slots
// can be found and the program links.
ZENTAVO_TEST_MAIN(TstRegisterParamWindow)
#include "tst_registerparamwindow.moc"
