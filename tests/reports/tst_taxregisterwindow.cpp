// The tax register window as the four menu items open it: the captions and boxes of each register,
// a second menu item of the open window, Ok with the From date after the To date, and the reverse
// calculation's question, rows and run (kept apart from another window's, deleted on closing).
#include "AppPaths.h"
#include "DocRegisterFixture.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "RegisterForms.h"
#include "RegisterParamWindow.h"
#include "TaxRegisterBox.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TypeAhead.h"
#include "db/Query.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The window is built but not shown, so a test that needs focus or keys must call show() itself.
// find() is dereferenced at once, so the form name must be a registered one. The variant carries
// the register, 1 to 4 as in registers_data(). The caller owns the window, and letting go of the
// pointer is how these tests close it for good.
std::unique_ptr<RegisterParamWindow> taxRegWindow(int reg, const QString& caption)
{
    FormRequest r;
    r.formName = QStringLiteral("RptTaxRegNew");
    r.variant = reg;
    r.caption = caption;
    return std::make_unique<RegisterParamWindow>(*RegisterForms::find(r.formName), r);
}

// The two boxes are looked up by object name and used straight away, so the names in the window
// and here must change together. From is set before To, so the window may hold a From date after
// its To date for a moment.
void taxRegWindowPeriod(RegisterParamWindow& w, const QDate& from, const QDate& to)
{
    w.findChild<QDateEdit*>("DTPFrDt")->setDate(from);
    w.findChild<QDateEdit*>("DTPToDt")->setDate(to);
}

// click() runs the connected slots before it returns, so the messages, the host's windows and
// lastRequest() can be checked on the next line without waiting.
void taxRegWindowOk(RegisterParamWindow& w)
{
    w.findChild<QPushButton*>("cmdOk")->click();
}

} // namespace

class TstTaxRegisterWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row as well as each test function, so
    // global state set by one row does not reach the next.
    void init() { resetGlobals(); }
    void cleanup() { resetGlobals(); }
    void registers_data();
    void registers();
    void fromAfterTo();
    void reverseCalculation();
    void oneKind_data();
    void oneKind();
    void escapeClosesTheOpenListFirst();
    void tabLeavesTheDateBoxes();
};

// The register decides two things separately. Odd numbers are sales and even ones purchase, which
// sets the captions and whether cash memos are offered. 1 and 2 go by product and 3 and 4 by bill,
// which sets the product frame and the template.
void TstTaxRegisterWindow::registers_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("ret");
    QTest::addColumn<bool>("cashMemo");
    QTest::addColumn<bool>("products");
    QTest::addColumn<QString>("templateName");
    QTest::newRow("sales by product") << 1 << "Sales"
                                      << "Sales Return" << true << true << "RptTaxRegDtPrd.rpt";
    QTest::newRow("purchase by product") << 2 << "Purchase"
                                         << "Purchase Return" << false << true << "RptTaxRegDtPrd.rpt";
    QTest::newRow("sales by bill") << 3 << "Sales"
                                   << "Sales Return" << true << false << "RptTaxReg.rpt";
    QTest::newRow("purchase by bill") << 4 << "Purchase"
                                      << "Purchase Return" << false << false << "RptTaxReg.rpt";
}

void TstTaxRegisterWindow::registers()
{
    QFETCH(int, reg);
    QFETCH(QString, main);
    QFETCH(QString, ret);
    QFETCH(bool, cashMemo);
    QFETCH(bool, products);
    QFETCH(QString, templateName);
    TestDb t;
    // The database, the fixture and the recorders are declared before the window. Locals are
    // destroyed in reverse order, so the window goes first and can still reach them while it
    // closes.
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = taxRegWindow(reg, "Tax Register - Sales");
    QCOMPARE(w->windowTitle(), QString("Tax Register - Sales"));
    TaxRegisterBox* box = w->taxBox();
    QVERIFY(box);
    QCOMPARE(box->optSal->text(), main);
    QCOMPARE(box->optSalRet->text(), ret);
    // The window is never shown here, so isVisible() would be false for every box. isVisibleTo()
    // asks whether the box would appear if the window did, which is what the register controls.
    QCOMPARE(box->optCashMem->isVisibleTo(w.get()), cashMemo);
    QCOMPARE(box->optSalNCM->isVisibleTo(w.get()), cashMemo);
    QCOMPARE(box->Frame2->isVisibleTo(w.get()), products);
    // The sales account list follows the sales registers 1 and 3, the same rows that have cashMemo
    // set.
    QCOMPARE(box->CmbActSal->isVisibleTo(w.get()), reg == 1 || reg == 3);
    // Index 7 is the last of the eight entries, so "No tax" has to stay at the end of the list.
    QCOMPARE(box->CboTax->count(), 8);
    QCOMPARE(box->CboTax->itemText(7), QString("No tax"));
    QCOMPARE(box->cmbParty->currentText(), QString("All Parties"));
    taxRegWindowPeriod(*w, QDate(2008, 4, 1), QDate(2008, 4, 30));
    // Whatever was recorded while the window opened and the dates were set is dropped, so the
    // count below belongs to Ok alone.
    msgs.clear();
    taxRegWindowOk(*w);
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(w->lastRequest().reportFileName(), templateName);
    QVERIFY(w->findChild<QLabel*>("lblRpt")->text().endsWith(templateName));
    QCOMPARE(host.windows.size(), 1);
    // A second menu item re-captions the open window and sets its register.
    FormRequest again;
    // Register 2 goes to 1, while 1, 3 and 4 go to 2. The new register therefore always differs
    // from the old one and is always by product, so the product frame must appear even when the
    // window was opened by bill (3 or 4).
    again.variant = reg == 2 ? 1 : 2;
    again.caption = "Tax Register - Purchase Product Wise";
    w->reopened(again);
    // The caption says Purchase even when the new register is 1, which shows that the title comes
    // from the request and is not worked out from the register.
    QCOMPARE(w->windowTitle(), again.caption);
    // box was fetched before reopened() and is still used here, so reopening must change the
    // existing box and not put a new one in its place.
    QCOMPARE(box->optSal->text(), again.variant == 2 ? QString("Purchase") : QString("Sales"));
    QVERIFY(box->Frame2->isVisibleTo(w.get()));
}

void TstTaxRegisterWindow::fromAfterTo()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    auto w = taxRegWindow(1, "Tax Register - Sales");
    // 30 April to 1 April, both valid dates, so their order is the only thing to refuse.
    taxRegWindowPeriod(*w, QDate(2008, 4, 30), QDate(2008, 4, 1));
    msgs.clear();
    taxRegWindowOk(*w);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString("Invalid Date Entered.\rPlease Enter New Date"));
    QCOMPARE(msgs.last().title, QString("Date Input Error"));
    QCOMPARE(msgs.last().icon, Msg::Icon::Warning);
    // The refusal replaces both dates, not just the wrong one: neither 30 April nor 1 April is
    // left in the boxes.
    QCOMPARE(w->findChild<QDateEdit*>("DTPFrDt")->date(), QDate::currentDate());
    QCOMPARE(w->findChild<QDateEdit*>("DTPToDt")->date(), QDate::currentDate());
    QCOMPARE(host.windows.size(), 0);
    // The window has printed nothing before, so its last request must still be empty after the
    // refusal.
    QVERIFY(w->lastRequest().reportFileName().isEmpty());
}

void TstTaxRegisterWindow::reverseCalculation()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    // The steps share one window and build on each other. lastRequest() stays empty through the
    // two refusals, and the rows of the accepted run must still be there when the second window
    // makes its own.
    auto w = taxRegWindow(1, "Tax Register - Sales");
    taxRegWindowPeriod(*w, QDate(2008, 4, 1), QDate(2008, 4, 30));
    w->taxBox()->chkRev->setChecked(true);
    // A period without products: refused with a message, nothing written or printed.
    taxRegWindowPeriod(*w, QDate(2008, 6, 1), QDate(2008, 6, 30));
    msgs.clear();
    taxRegWindowOk(*w);
    // One message means that the question was not asked at all: the period is checked for products
    // before the user is asked anything.
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString("There is no product in the documents of this period, so there is "
                                       "nothing to calculate in reverse fashion."));
    QCOMPARE(msgs.last().title, QString("Validation message"));
    QVERIFY(w->lastRequest().reportFileName().isEmpty());
    // No: refused with a message; nothing is written and nothing printed.
    taxRegWindowPeriod(*w, QDate(2008, 4, 1), QDate(2008, 4, 30));
    msgs.clear();
    // The answer has to be queued before Ok, because the question is asked and answered inside the
    // click. The two messages are then the question and the refusal that follows it.
    msgs.queueAnswer(Msg::Answer::No);
    taxRegWindowOk(*w);
    QCOMPARE(msgs.count(), 2);
    QCOMPARE(msgs.shown().at(0).title, QString("It may take some time"));
    QCOMPARE(msgs.shown().at(0).icon, Msg::Icon::Question);
    QVERIFY(msgs.shown().at(0).text.contains("Now it will start searching tax definition for 3 products"));
    QCOMPARE(msgs.last().text,
             QString("The reverse calculation was not run, so the register is not printed.\r"
                     "Clear \"Perform reverse calculation\" to print the tax the documents "
                     "carry."));
    QCOMPARE(db::scalar(fx.files.work, "SELECT count(*) FROM TempTax").toInt(), 0);
    QVERIFY(w->lastRequest().reportFileName().isEmpty());
    // The count of products stays in the window after the No; it is the same 3 that the question
    // named.
    QCOMPARE(w->taxBox()->pic->text(), QString("3"));
    // Yes: one row per product of the period, without a rate definition type 0 and rate 0.
    taxRegWindowOk(*w);
    // The queued No was used up by the earlier question, and with nothing queued the run goes
    // ahead. The run number is kept now because the first window is gone by the end of the test.
    const qint64 first = w->runId();
    QVERIFY(first > 0);
    // Three rows for the 3 products announced: 11 and 12 in group 31, 13 in group 32. Had the
    // refused attempt written rows, they would show up here as duplicates.
    QCOMPARE(TestData::rowsText(fx.files.work,
                                "SELECT PrdId, TaxType, TaxRate, PrdGrpId FROM TempTax ORDER BY PrdId"),
             QString("11|0|0|31;12|0|0|31;13|0|0|32"));
    // The reverse calculation changes the template: register 1 prints RptTaxRegDtPrd.rpt without
    // it.
    QCOMPARE(w->lastRequest().reportFileName(), QString("RptTaxRegDtPrdRGrp.rpt"));
    // A second window's run never mixes with the first; each goes when its window closes.
    auto other = taxRegWindow(1, "Tax Register - Sales");
    taxRegWindowPeriod(*other, QDate(2008, 5, 1), QDate(2008, 5, 31));
    other->taxBox()->chkRev->setChecked(true);
    taxRegWindowOk(*other);
    QVERIFY(other->runId() != first);
    // The first column is 0 for the lowest run number and 1 for a higher one, so the check needs
    // no fixed numbers but does need the later run to have the greater one. April gave 11, 12 and
    // 13, May gives 12 and 13, and products 12 and 13 stand once under each run.
    QCOMPARE(TestData::rowsText(fx.files.work,
                                "SELECT RunId > (SELECT min(RunId) FROM TempTax), PrdId FROM TempTax "
                                "ORDER BY RunId, PrdId"),
             QString("0|11;0|12;0|13;1|12;1|13"));
    // Destroying the first window must delete its three rows and leave the two of the window that
    // is still open.
    w.reset();
    QCOMPARE(TestData::rowsText(fx.files.work, "SELECT PrdId FROM TempTax ORDER BY PrdId"), QString("12;13"));
    other.reset();
    QCOMPARE(db::scalar(fx.files.work, "SELECT count(*) FROM TempTax").toInt(), 0);
}

// The tax register of one kind: its four kinds, the detail or the summary alone, dates taken as
// typed (no clamp to the year), and From after To refused with both dates set to today.
void TstTaxRegisterWindow::oneKind_data()
{
    // The option is the object name of a radio button, and kinds is how many selection parameters
    // the chosen kind adds. The return rows have an empty shown list, so for them only the file,
    // the template, the heading and the parameter count are checked.
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("summary");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QStringList>("shown"); // in the file, blanks run together
    // The detail lists each bill and then its sums: 50.00 for C/1 and 400.00 for S/1 make 450.00,
    // both for the 0 % rate and for the whole register.
    QTest::newRow("sales, detail") << "optSal" << false << "RptTaxRegJZ.rpt"
                                   << "Tax Register Sales for the period from 01-Apr-2008 To 30-Apr-2008"
                                   << 19
                                   << QStringList{"05/04/2008 C/1 Cash 50.00 0.00 50.00",
                                                  "05/04/2008 S/1 Ramesh Traders 400.00 0.00 400.00",
                                                  "Total Other tax @ 0.00 % 450.00 0.00 450.00",
                                                  "Total 450.00 0.00 450.00"};
    QTest::newRow("purchase, summary")
        << "optPur" << true << "RptTaxRegJZSum.rpt"
        << "Tax Register Purchase for the period from 01-Apr-2008 To 30-Apr-2008" << 19
        << QStringList{"Amount Other tax @ 0.00 % 3270.00 0.00 3270.00 Total 3270.00 0.00 3270.00"};
    QTest::newRow("sales return")
        << "optSalRet" << false << "RptTaxRegJZ.rpt"
        << "Tax Register Sales Return for the period from 01-Apr-2008 To 30-Apr-2008" << 5 << QStringList{};
    QTest::newRow("purchase return")
        << "optPurRet" << true << "RptTaxRegJZSum.rpt"
        << "Tax Register Purchase Return for the period from 01-Apr-2008 To 30-Apr-2008" << 4
        << QStringList{};
}

void TstTaxRegisterWindow::oneKind()
{
    QFETCH(QString, option);
    QFETCH(bool, summary);
    QFETCH(QString, templateName);
    QFETCH(QString, heading);
    QFETCH(int, kinds);
    QFETCH(QStringList, shown);
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    HostRecorder host;
    FormRequest r;
    r.formName = QStringLiteral("RptTaxRegJZ");
    auto w = std::make_unique<RegisterParamWindow>(*RegisterForms::find(r.formName), r);
    QCOMPARE(w->windowTitle(), QString("Tax reports"));
    // The defaults are checked before anything is chosen, because the first data row chooses the
    // same two buttons and could not tell a wrong default afterwards.
    QVERIFY(w->findChild<QRadioButton*>("optSal")->isChecked());
    QVERIFY(w->findChild<QRadioButton*>("optDet")->isChecked());
    w->findChild<QRadioButton*>(option)->setChecked(true);
    w->findChild<QRadioButton*>(summary ? "optSum" : "optDet")->setChecked(true);
    taxRegWindowPeriod(*w, QDate(2008, 4, 1), QDate(2008, 4, 30));
    msgs.clear();
    // Printing to a file lets the test read what was printed. The name is typed without an
    // extension, and the file is expected in the program folder with .Txt added.
    w->findChild<QRadioButton*>("optFile")->setChecked(true);
    w->findChild<QLineEdit*>("txtFileName")->setText("TaxByKind");
    taxRegWindowOk(*w);
    QFile printed(AppPaths::join(AppPaths::programFolder(), "TaxByKind.Txt"));
    QVERIFY(printed.open(QIODevice::ReadOnly));
    // simplified() turns every run of blanks and line ends into one space. Column widths then do
    // not matter, and an expected text may span lines, as the purchase summary's does from
    // "Amount" to "Total".
    const QString text = QString::fromLatin1(printed.readAll()).simplified();
    for (const QString& line : shown)
        QVERIFY2(text.contains(line), qPrintable(text));
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().title, QString("Stock Transfer Out Report ( To File )"));
    QCOMPARE(w->lastRequest().reportFileName(), templateName);
    // The parameter count that follows is 23 for sales and purchase (2 + 19 + 2), 9 for the sales
    // return and 8 for the purchase return.
    QCOMPARE(w->lastRequest().formula(QStringLiteral("RptHead")).toString(), heading);
    // The period, the kinds, the company and the year.
    QCOMPARE(w->lastRequest().selectionParams().size(), 2 + kinds + 2);
    // From after To: refused, both dates today, nothing printed.
    taxRegWindowPeriod(*w, QDate(2008, 5, 2), QDate(2008, 5, 1));
    // Messages were not cleared after the file was printed, so last() is read here instead of a
    // count.
    taxRegWindowOk(*w);
    QCOMPARE(msgs.last().text, QString("Invalid Date Entered.\rPlease Enter New Date"));
    QCOMPARE(w->findChild<QDateEdit*>("DTPFrDt")->date(), QDate::currentDate());
}

// Tab drops the account list; Escape then closes the list alone, as in any window, and keeps what
// was chosen; the next Escape presses Close.
void TstTaxRegisterWindow::escapeClosesTheOpenListFirst()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    // Register 3 is a sales register, so the account list that this test tabs into is visible.
    auto w = taxRegWindow(3, "Tax Register - Sales");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // This choice is the one that must survive the first Escape.
    w->findChild<QRadioButton*>("optSalRet")->setChecked(true);
    auto* account = w->findChild<QComboBox*>("CmbActSal");
    // The focus reason matters: the list is expected to drop because the box was entered by Tab.
    account->setFocus(Qt::TabFocusReason);
    // The list may open and close through the event loop, so both checks poll until the state is
    // reached or the time runs out.
    QTRY_VERIFY(account->view()->isVisible());
    // The key goes to whichever widget holds the focus, as a real key press would, and not
    // straight to the combo box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!account->view()->isVisible());
    QVERIFY(w->isVisible());
    QVERIFY(w->findChild<QRadioButton*>("optSalRet")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

// Tab and Shift+Tab go from box to box through the dates; the arrows step the part of a date.
void TstTaxRegisterWindow::tabLeavesTheDateBoxes()
{
    TestDb t;
    DocRegisterFixture fx(t);
    fx.useInProgram(t);
    MsgRecorder msgs;
    TypeAhead::guardShortcuts(); // as every form's keys install it
    auto w = taxRegWindow(3, "Tax Register - Sales");
    w->show();
    w->activateWindow();
    // The window must be active, not merely shown, because focusWidget() is null while no window
    // of the program has the focus.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    taxRegWindowPeriod(*w, QDate(2008, 4, 1), QDate(2008, 4, 30));
    auto* from = w->findChild<QDateEdit*>("DTPFrDt");
    auto* to = w->findChild<QDateEdit*>("DTPToDt");
    from->setFocus(Qt::TabFocusReason);
    // A plain QDateTimeEdit lets Tab walk through day, month and year before it leaves the box.
    // Starting on the day makes the next check meaningful: a single Tab must reach the To box, not
    // the month.
    QCOMPARE(from->currentSection(), QDateTimeEdit::DaySection);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), to);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* after = QApplication::focusWidget();
    // Which box follows the dates is left open; it only has to exist and be neither of them.
    QVERIFY(after && after != to && after != from);
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so that is what is sent.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), to);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), from);
    // Two Tabs from the From box pass the To box and land behind it. The Down key pressed there
    // must leave both dates as they were.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(from->date(), QDate(2008, 4, 1));
    QCOMPARE(to->date(), QDate(2008, 4, 30));
    // The arrows still step a date's part.
    from->setFocus(Qt::TabFocusReason);
    // Entering by Tab selects the day, so Up turns 1 April into 2 April.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(from->date(), QDate(2008, 4, 2));
}

// The .moc file has to be included after the class because a Q_OBJECT class defined in a .cpp file
// gets its meta-object code that way.
ZENTAVO_TEST_MAIN(TstTaxRegisterWindow)
#include "tst_taxregisterwindow.moc"
