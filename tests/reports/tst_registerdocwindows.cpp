// The short, dispatch, shortage, pending-documents, salesman and one-document register windows as
// an operator meets them: the boxes a menu's kind shows, the bills picked through "&Select", what
// Ok refuses, and what it sends or writes.
#include "AppPaths.h"
#include "ChallanRegisterFixture.h"
#include "Dialogs.h"
#include "DocumentListDialog.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "RegisterForms.h"
#include "RegisterParamWindow.h"
#include "RegisterWindowTest.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "db/Query.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Builds the request a menu would hand over and gives back the window without showing it. Because
// the window stays unshown, the tests ask its children isHidden(), which reports an explicit hide;
// isVisible() would be false for every child. The menu's own number travels in variant, the kinds
// of document in kinds and the key of one document in showId.
std::unique_ptr<RegisterParamWindow> docWindowOpen(const QString& form, int docId, int variant = 0,
                                                   const QList<int>& kinds = {}, qint64 showId = 0)
{
    FormRequest r;
    r.formName = form;
    r.docId = docId;
    r.variant = variant;
    r.docKinds = kinds;
    r.showId = showId;
    // The form name must be one that RegisterForms::find knows, since its result is dereferenced
    // at once.
    return std::make_unique<RegisterParamWindow>(*RegisterForms::find(form), r);
}

// Sets both pickers from code. setDate does not raise editingFinished, so whatever a window checks
// when a date is left does not run here, and the dates reach Ok exactly as given, even a From
// later than To.
void docWindowPeriod(QWidget* w, const QDate& from, const QDate& to)
{
    paramWindowChild<QDateEdit>(w, "DTPFrDt")->setDate(from);
    paramWindowChild<QDateEdit>(w, "DTPToDt")->setDate(to);
}

// The click runs the window's whole Ok handling before it returns, so messages and lastRequest()
// can be read on the next line. A disabled button would ignore the click.
void docWindowOk(QWidget* w)
{
    paramWindowChild<QPushButton>(w, "cmdOk")->click();
}

// Leaves an editable box after typing into it.
void docWindowType(QComboBox* box, const QString& text)
{
    box->lineEdit()->setText(text);
    // Setting the text from code does not raise editingFinished. Without this emit the window
    // would not learn that the box had been left, and would not look up the typed name.
    Q_EMIT box->lineEdit()->editingFinished();
}

// The keys of the bill search's ticked rows.
QList<qint64> docWindowTicked(const DocumentListDialog& d)
{
    // Rows are read from top to bottom, so a comparison with {23, 25} also checks their order. The
    // tick sits in the document number column, while the key is text in a column of its own.
    QList<qint64> keys;
    for (int i = 0; i < d.lvwDoc->topLevelItemCount(); ++i)
        if (d.lvwDoc->topLevelItem(i)->checkState(DocumentListDialog::DocNoCol) == Qt::Checked)
            keys << d.lvwDoc->topLevelItem(i)->text(DocumentListDialog::KeyCol).toLongLong();
    return keys;
}

} // namespace

// Each test gets a fresh database and fixture, opens a window through docWindowOpen, fills its
// boxes by object name and clicks Ok. The outcome is then read in three places: the recorded
// messages, lastRequest() with its template, condition and bound values, and the windows recorded
// by the host. A refusal shows as a message together with an empty report file name.
class TstRegisterDocWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The fixture is built on the database, so the database comes first. useInProgram comes
        // last because the windows under test work through the program's globals, such as
        // g().cnWork.
        m_db = std::make_unique<TestDb>();
        m_fx = std::make_unique<ChallanRegisterFixture>(*m_db);
        m_fx->useInProgram(*m_db);
    }
    void cleanup()
    {
        // Goes in the reverse order of init: seams and globals first, then the fixture, and the
        // database it was built on last. Qt Test calls this after a failed test and after each
        // data row too, so a prepared dialog answer does not reach the next one.
        TestSeams::reset();
        resetGlobals();
        m_fx.reset();
        m_db.reset();
    }
    void salesmanBillsPickedOkAndCancel();
    void salesmanAccountChoiceByKind_data();
    void salesmanAccountChoiceByKind();
    void shortRegisterKindsAndDates();
    void shortRegisterToTextFile();
    void pendingChallansRunsAndEmptyPeriod();
    void pendingChallanReport();
    void dispatchFromTheMenu();
    void shortageOfPurchasesAndKindsWithout();
    void quotationPrintedWithItsTerms();

private:
    // Declared before m_fx so that the fixture would also be destroyed first if the members were
    // still set when the object goes.
    std::unique_ptr<TestDb> m_db;
    std::unique_ptr<ChallanRegisterFixture> m_fx;
};

// Follows one salesman window through four steps: pick two bills and print, reopen the search and
// cancel, reopen it and untick everything, then print for all. The window keeps its pick between
// these steps, so their order matters.
void TstRegisterDocWindows::salesmanBillsPickedOkAndCancel()
{
    // The recorders are declared before the window and therefore outlive it, including anything
    // the window does while it is being destroyed.
    MsgRecorder msgs;
    HostRecorder host;
    auto w = docWindowOpen(QStringLiteral("RptSalesSM"), 7);
    QCOMPARE(w->windowTitle(), QStringLiteral("Sales Man Wise Report"));
    // This choice is on from the start and is not touched again. It leads to rptSMPrdSum.rpt and
    // to the product wise summary title checked at the end.
    QVERIFY(paramWindowChild<QRadioButton>(w.get(), "optSMPrd")->isChecked());
    QCOMPARE(paramWindowChild<QLabel>(w.get(), "lblInfo")->text(), QStringLiteral("-"));
    docWindowPeriod(w.get(), QDate(2008, 4, 1), QDate(2008, 4, 30));
    paramWindowChild<QRadioButton>(w.get(), "OptSelected")->setChecked(true);
    auto* salesman = paramWindowChild<QComboBox>(w.get(), "CmbSelected");
    QCOMPARE(salesman->count(), 2); // Anil, Bala: the accounts of group 23
    // A quote typed into the box does nothing.
    QTest::keyClicks(salesman->lineEdit(), QStringLiteral("an'il"));
    // Five keys were sent and four characters arrived. Key events are used instead of setText so
    // that the text passes through the box as an operator's typing would.
    QCOMPARE(salesman->currentText(), QStringLiteral("anil"));
    Q_EMIT salesman->lineEdit()->editingFinished();
    // The lower case name was matched to Anil, and his key is kept in the box's Tag property. The
    // same 30 comes back below as the last bound value, for SManId.
    QCOMPARE(salesman->property("Tag").toLongLong(), 30);

    // Anil's bills of April are offered: S/3 and T/1; both ticked and taken.
    QList<qint64> offered;
    // The answer has to be in place before cmdSrchBill is clicked, because the search opens and is
    // answered inside that click. The cast relies on the name frmSrchBill standing for a
    // DocumentListDialog.
    Dialogs::answer(QStringLiteral("frmSrchBill"), [&](QDialog& d) {
        auto& s = static_cast<DocumentListDialog&>(d);
        QCOMPARE(s.windowTitle(), QStringLiteral("Search Bill"));
        for (int i = 0; i < s.lvwDoc->topLevelItemCount(); ++i) {
            offered << s.lvwDoc->topLevelItem(i)->text(DocumentListDialog::KeyCol).toLongLong();
            s.lvwDoc->topLevelItem(i)->setCheckState(DocumentListDialog::DocNoCol, Qt::Checked);
        }
        // cmdDoc0 is the search's Ok and cmdDoc1, used further down, its Cancel.
        s.cmdDoc0->click();
    });
    paramWindowChild<QPushButton>(w.get(), "cmdSrchBill")->click();
    QCOMPARE(offered, (QList<qint64>{23, 25}));
    QCOMPARE(w->pickedBills(), (QList<qint64>{23, 25}));
    docWindowOk(w.get());
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(paramWindowChild<QLabel>(w.get(), "lblInfo")->text(),
             QStringLiteral("Displaying Report of Selected Bills"));
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("rptSMPrdSum.rpt"));
    // There is one placeholder for each picked bill, then the period, the kind, NewId, OldId and
    // the salesman. That makes eight question marks, and the eight bound values below must keep
    // the same order.
    QCOMPARE(
        w->lastRequest().selectionFormula(),
        QStringLiteral("{SP.SPId} in [?, ?] and {SP.DocDate} >= ? and {SP.DocDate} <= ? and {SP.DocId} = ? "
                       "and {SP.NewId} = ? and {SP.OldId} = ? and {SP.SManId} = ?"));
    QCOMPARE(w->lastRequest().selectionParams(),
             (QVariantList{23, 25, QDate(2008, 4, 1), QDate(2008, 4, 30), 7, 1, 1, 30}));

    // Opened again: the bills picked before are ticked; Cancel keeps them.
    QList<qint64> ticked;
    Dialogs::answer(QStringLiteral("frmSrchBill"), [&](QDialog& d) {
        auto& s = static_cast<DocumentListDialog&>(d);
        // Read before the first row is unticked, so it shows the state the search opened with. Had
        // Cancel let the untick through, the pick would come back as {25}.
        ticked = docWindowTicked(s);
        s.lvwDoc->topLevelItem(0)->setCheckState(DocumentListDialog::DocNoCol, Qt::Unchecked);
        s.cmdDoc1->click();
    });
    paramWindowChild<QPushButton>(w.get(), "cmdSrchBill")->click();
    QCOMPARE(ticked, (QList<qint64>{23, 25}));
    QCOMPARE(w->pickedBills(), (QList<qint64>{23, 25}));

    // Ok with no bill ticked empties the pick: the report covers all bills again.
    Dialogs::answer(QStringLiteral("frmSrchBill"), [](QDialog& d) {
        auto& s = static_cast<DocumentListDialog&>(d);
        for (int i = 0; i < s.lvwDoc->topLevelItemCount(); ++i)
            s.lvwDoc->topLevelItem(i)->setCheckState(DocumentListDialog::DocNoCol, Qt::Unchecked);
        s.cmdDoc0->click();
    });
    paramWindowChild<QPushButton>(w.get(), "cmdSrchBill")->click();
    // An empty pick means no restriction by bill, not a report without bills.
    QVERIFY(w->pickedBills().isEmpty());
    paramWindowChild<QRadioButton>(w.get(), "OptAll")->setChecked(true);
    docWindowOk(w.get());
    QCOMPARE(paramWindowChild<QLabel>(w.get(), "lblInfo")->text(),
             QStringLiteral("Displaying Report of All Bills"));
    // Five values remain: the two dates, kind 7, NewId and OldId. The keys 23 and 25 and the
    // salesman's 30 are gone, so neither the bill list nor the salesman condition is left.
    QCOMPARE(w->lastRequest().selectionParams(),
             (QVariantList{QDate(2008, 4, 1), QDate(2008, 4, 30), 7, 1, 1}));
    QCOMPARE(w->lastRequest().formula(QStringLiteral("RptTitle")).toString(),
             QStringLiteral("Sales Man Wise Product Wise Summary Report - from 01-04-2008 to 30-04-2008"));
}

// Covers how the kind and the menu's number act on separate parts of the window. The kind decides
// the account box, its label and the entries of both boxes; the number decides whether the group
// controls are shown.
void TstRegisterDocWindows::salesmanAccountChoiceByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("decide");
    QTest::addColumn<QString>("label");    // empty: the account box and its label hidden
    QTest::addColumn<QString>("accounts"); // the account box's entries, "|" between
    QTest::addColumn<QString>("firstGroup");
    QTest::addColumn<bool>("groupShown"); // the group box and "Group wise total summary"
    // Here the group box is shown although it has no entries, which is why the first group is
    // empty while the last column is true.
    QTest::newRow("sales invoice from the hub") << 7 << 0 << QString() << QString() << QString() << true;
    QTest::newRow("sales invoice, decide 1") << 7 << 1 << QString() << QString() << QString() << false;
    QTest::newRow("second sales form") << 87 << 0 << QStringLiteral("Sales account.")
                                       << QStringLiteral("All sales accounts|Counter Sales|Sales A/c")
                                       << QStringLiteral("All groups") << true;
    // The boxes are filled the same way as with decide 2. The group box still starts with "All
    // groups" although it is hidden, so visibility and contents have to be checked separately.
    QTest::newRow("purchase, decide 1")
        << 86 << 1 << QStringLiteral("Purchase account.")
        << QStringLiteral("All purchase accounts|Purchase A/c") << QStringLiteral("All groups") << false;
    QTest::newRow("purchase, decide 2")
        << 86 << 2 << QStringLiteral("Purchase account.")
        << QStringLiteral("All purchase accounts|Purchase A/c") << QStringLiteral("All groups") << true;
}

void TstRegisterDocWindows::salesmanAccountChoiceByKind()
{
    QFETCH(int, kind);
    QFETCH(int, decide);
    QFETCH(QString, label);
    QFETCH(QString, accounts);
    QFETCH(QString, firstGroup);
    QFETCH(bool, groupShown);
    // The decide column travels as the request's variant. In these rows 0 and 2 show the group
    // controls and 1 hides them.
    auto w = docWindowOpen(QStringLiteral("RptSalesSM"), kind, decide);
    auto* account = paramWindowChild<QComboBox>(w.get(), "cmbActName");
    auto* accountLabel = paramWindowChild<QLabel>(w.get(), "Label1_1");
    QCOMPARE(account->isHidden(), label.isEmpty());
    QCOMPARE(accountLabel->isHidden(), label.isEmpty());
    if (!label.isEmpty())
        QCOMPARE(accountLabel->text(), label);
    QStringList entries;
    for (int i = 0; i < account->count(); ++i)
        entries << account->itemText(i);
    // Compares the entries in order, so the "All ..." entry must come first. For the sales invoice
    // rows the joined text must be empty, as the box is hidden and unfilled.
    QCOMPARE(entries.join(QLatin1Char('|')), accounts);
    auto* groups = paramWindowChild<QComboBox>(w.get(), "cmbActGrp");
    QCOMPARE(groups->count() > 0 ? groups->itemText(0) : QString(), firstGroup);
    if (!firstGroup.isEmpty()) {
        QVERIFY(groups->count() > 1);
        QCOMPARE(groups->currentIndex(), 0);
        // Greater than 0 rules out two cases at once: -1, when the group is missing, and 0, the
        // place of "All groups".
        QVERIFY(groups->findText(QStringLiteral("Sales Accounts")) > 0);
    }
    QCOMPARE(groups->isHidden(), !groupShown);
    QCOMPARE(paramWindowChild<QLabel>(w.get(), "Label1_2")->isHidden(), !groupShown);
    QCOMPARE(paramWindowChild<QRadioButton>(w.get(), "optGrSum")->isHidden(), !groupShown);
    // A menu showing the window again applies its own value.
    FormRequest again;
    again.formName = QStringLiteral("RptSalesSM");
    again.docId = kind;
    // Picks the number with the opposite effect. For the purchase row with decide 2 the groups are
    // shown, so 1 is sent and they must disappear; for decide 1 they are hidden, so 2 is sent and
    // they must appear.
    again.variant = groupShown ? 1 : 2;
    w->reopened(again);
    // The expected value is turned round compared with the checks above: what was shown must now
    // be hidden, and the other way about.
    QCOMPARE(groups->isHidden(), groupShown);
    QCOMPARE(paramWindowChild<QRadioButton>(w.get(), "optGrSum")->isHidden(), groupShown);
}

// Switches one open window between its kinds with SalOrPurOrRet and checks after each switch which
// boxes are left, then what Ok refuses and prints. Dates and texts carry over from one step to the
// next.
void TstRegisterDocWindows::shortRegisterKindsAndDates()
{
    MsgRecorder msgs;
    HostRecorder host;
    // The variant 1 opens the window as the sales register. It is the same indicator that
    // SalOrPurOrRet takes further down.
    auto w = docWindowOpen(QStringLiteral("RptShortReg"), -1, 1);
    QVERIFY(!paramWindowChild<QComboBox>(w.get(), "CmbActSal")->isHidden());
    QVERIFY(paramWindowChild<QComboBox>(w.get(), "CmbActPur")->isHidden());
    QVERIFY(paramWindowChild<QComboBox>(w.get(), "cmbSubDlr")->isHidden());

    // An indicator outside 1 to 8: refused, nothing changes.
    w->SalOrPurOrRet(9);
    // The recorder has not been cleared since it was made, so a count of 1 also proves that
    // opening the window gave no message.
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QStringLiteral("Invalid Indicator Passed"));
    QVERIFY(!paramWindowChild<QComboBox>(w.get(), "CmbActSal")->isHidden());
    QVERIFY(paramWindowChild<QComboBox>(w.get(), "cmbSubDlr")->isHidden());
    // The sub dealer's sales show the sub dealer's box; purchases the purchase accounts.
    w->SalOrPurOrRet(7);
    QVERIFY(!paramWindowChild<QComboBox>(w.get(), "cmbSubDlr")->isHidden());
    QVERIFY(!paramWindowChild<QLabel>(w.get(), "Label5")->isHidden());
    // Coming from 7, the purchase register must take the sub dealer's box away again as well as
    // exchange the two account boxes.
    w->SalOrPurOrRet(3);
    QVERIFY(paramWindowChild<QComboBox>(w.get(), "CmbActSal")->isHidden());
    QVERIFY(!paramWindowChild<QComboBox>(w.get(), "CmbActPur")->isHidden());
    QVERIFY(paramWindowChild<QComboBox>(w.get(), "cmbSubDlr")->isHidden());

    // From after To: refused, the pickers back to the year start and the To date.
    w->SalOrPurOrRet(1);
    msgs.clear();
    docWindowPeriod(w.get(), QDate(2008, 5, 11), QDate(2008, 5, 10));
    docWindowOk(w.get());
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QStringLiteral("Invalid Date Entered.\nPlease Enter New Date"));
    QCOMPARE(msgs.last().title, QStringLiteral("Date Input Error"));
    QCOMPARE(msgs.last().icon, Msg::Icon::Warning);
    // From was 11 May and To 10 May. From falls back to the start of the year, 1 April, while To
    // keeps the date that was entered.
    QCOMPARE(paramWindowChild<QDateEdit>(w.get(), "DTPFrDt")->date(), QDate(2008, 4, 1));
    QCOMPARE(paramWindowChild<QDateEdit>(w.get(), "DTPToDt")->date(), QDate(2008, 5, 10));
    // The request still has no template, so the refusal came before any report was prepared.
    QVERIFY(w->lastRequest().reportFileName().isEmpty());

    // "All Account" left in the box: no account condition, the title names it.
    docWindowPeriod(w.get(), QDate(2008, 4, 1), QDate(2008, 4, 30));
    docWindowType(paramWindowChild<QComboBox>(w.get(), "CmbActSal"), QStringLiteral("All Account"));
    docWindowOk(w.get());
    // Still the one message about the dates: neither leaving the box nor this Ok added another.
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptShortRegSal.rpt"));
    QCOMPARE(w->lastRequest().formula(QStringLiteral("RptTitle")).toString(),
             QStringLiteral("Sales Report of All Account From 01-Apr-2008 To 30-Apr-2008"));
    QVERIFY(!w->lastRequest().selectionFormula().contains(QStringLiteral("Act2Id")));
    // The first sub dealer narrows the sub dealer's sales to him.
    w->SalOrPurOrRet(7);
    // Entry 1 is Anil, as the title below shows; entry 0 is not a sub dealer's name.
    paramWindowChild<QComboBox>(w.get(), "cmbSubDlr")->setCurrentIndex(1);
    docWindowOk(w.get());
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptSbDlrSal.rpt"));
    QVERIFY(w->lastRequest().selectionFormula().endsWith(QStringLiteral("{SP.SManId} = ?")));
    // The period and "All Account" were not entered again. Changing the kind kept both, and the
    // title now names the sub dealer in front of the account.
    QCOMPARE(
        w->lastRequest().formula(QStringLiteral("RptTitle")).toString(),
        QStringLiteral("Sub dealer sales Report of Anil of All Account From 01-Apr-2008 To 30-Apr-2008"));
}

// Sends the sales register to a text file instead of the screen. It writes a real file into the
// program folder, so the test clears that name before the run and after it.
void TstRegisterDocWindows::shortRegisterToTextFile()
{
    MsgRecorder msgs;
    HostRecorder host;
    auto w = docWindowOpen(QStringLiteral("RptShortReg"), -1, 1);
    docWindowPeriod(w.get(), QDate(2008, 4, 1), QDate(2008, 4, 30));
    docWindowType(paramWindowChild<QComboBox>(w.get(), "CmbActSal"), QStringLiteral("Sales A/c"));
    paramWindowChild<QRadioButton>(w.get(), "optFile")->setChecked(true);
    paramWindowChild<QLineEdit>(w.get(), "txtFileName")->setText(QStringLiteral("abc"));
    // The operator types "abc"; the window adds the extension .Txt and places the file in the
    // program folder.
    const QString path = AppPaths::join(AppPaths::programFolder(), QStringLiteral("abc.Txt"));
    // A file left by an earlier run that stopped halfway could pass for this run's output. The
    // result is ignored, since usually there is nothing to remove.
    QFile::remove(path);
    msgs.clear();
    docWindowOk(w.get());
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text,
             QStringLiteral("Report Transferd in ") + path + QStringLiteral(" File Successfully."));
    QCOMPARE(msgs.last().title, QStringLiteral("Stock Transfer Out Report ( To File )"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // QVERIFY2 prints the whole file when the text is not found, which shows at once what was
    // written instead.
    QVERIFY2(text.contains(QStringLiteral("Sales Report of Sales A/c From 01-Apr-2008 To 30-Apr-2008")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Total")) && text.contains(QStringLiteral("137.00")),
             qPrintable(text));
    // A report sent to a file opens no window for the host to record.
    QVERIFY(host.windows.isEmpty());
    // Closed before it is removed, because Windows does not delete a file that is still open.
    file.close();
    QFile::remove(path);
}

// Both windows write their rows to the same work table, TmpPend, and tell them apart by RunId. The
// test checks that a new run replaces the rows of its own window and leaves those of the other
// alone.
void TstRegisterDocWindows::pendingChallansRunsAndEmptyPeriod()
{
    MsgRecorder msgs;
    HostRecorder host;
    auto w = docWindowOpen(QStringLiteral("RptPendDocs"), -1, 1, {10, 89});
    QVERIFY(paramWindowChild<QRadioButton>(w.get(), "optPend")->isChecked());
    docWindowPeriod(w.get(), QDate(2008, 4, 1), QDate(2008, 4, 30));
    docWindowOk(w.get());
    QCOMPARE(msgs.count(), 0);
    const qint64 first = w->pendingRunId();
    QVERIFY(first > 0);
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptNonPendDC.rpt"));
    QCOMPARE(w->lastRequest().formula(QStringLiteral("RptHdng")).toString(),
             QStringLiteral("Pending DC Report from 01/04/2008 to 30/04/2008"));
    // The run number is the one bound value. Period and kinds have already been applied when the
    // rows were written, so the report just picks its run.
    QCOMPARE(w->lastRequest().selectionParams(), (QVariantList{first}));
    QCOMPARE(db::scalar(g().cnWork, QStringLiteral("select count(*) from TmpPend where RunId = ?"), {first})
                 .toInt(),
             1);

    // Another window's run is left alone by this window's next run.
    auto other = docWindowOpen(QStringLiteral("RptPendDocs"), -1, 1, {10, 89});
    docWindowPeriod(other.get(), QDate(2008, 4, 1), QDate(2008, 5, 31));
    docWindowOk(other.get());
    // April and May together give this run two rows, against one for April alone. The different
    // numbers make it clear below whose rows are left.
    const qint64 theirs = other->pendingRunId();

    // A period without challans: said so, and an empty report of a run without rows.
    docWindowPeriod(w.get(), QDate(2008, 6, 1), QDate(2008, 6, 30));
    docWindowOk(w.get());
    // The first message of the whole test, so the two runs before it, one in each window, gave
    // none.
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QStringLiteral("There is no such records"));
    QCOMPARE(msgs.last().title, QStringLiteral("Informative message"));
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptNonPendDC.rpt"));
    const qint64 second = w->pendingRunId();
    // Asks for both runs in one count: the first run's row was deleted when the second began, and
    // the second found nothing to write.
    QCOMPARE(db::scalar(g().cnWork, QStringLiteral("select count(*) from TmpPend where RunId in (?, ?)"),
                        {first, second})
                 .toInt(),
             0);
    QCOMPARE(db::scalar(g().cnWork, QStringLiteral("select count(*) from TmpPend where RunId = ?"), {theirs})
                 .toInt(),
             2);
    // Closing a window deletes its own rows only.
    other.reset();
    // Counts the whole table while w is still open. That gives 0 because w's last run had no rows
    // and the two of the other window went with it.
    QCOMPARE(db::scalar(g().cnWork, QStringLiteral("select count(*) from TmpPend")).toInt(), 0);
}

// The same idea as the pending documents window, but with its own work table, SPTmp, which holds
// the keys of the challans not yet taken.
void TstRegisterDocWindows::pendingChallanReport()
{
    MsgRecorder msgs;
    HostRecorder host;
    auto w = docWindowOpen(QStringLiteral("RptPendDC"), -1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Pending DC Report"));
    QVERIFY(paramWindowChild<QProgressBar>(w.get(), "PrgBar1")->isHidden());
    // Takes the run as an argument so that an older run can be looked at after a newer one has
    // replaced it. The rows are sorted, so the lists can be compared directly.
    const auto keys = [](qint64 run) {
        QList<qint64> ids;
        QSqlQuery q = db::exec(
            g().cnWork, QStringLiteral("select SpTmpId from SPTmp where RunId = ? order by SpTmpId"), {run});
        while (q.next())
            ids << q.value(0).toLongLong();
        return ids;
    };
    // D/1 and D/3 are taken (a bill's DCGRN, a bill's LinkId); D/2 is named only by a return.
    docWindowPeriod(w.get(), QDate(2008, 4, 1), QDate(2008, 5, 31));
    docWindowOk(w.get());
    QCOMPARE(msgs.count(), 0);
    const qint64 first = w->pendingRunId();
    QVERIFY(first > 0);
    // Two of the four challans remain. The return that names D/2 does not count as taking it, so
    // D/2 is still pending.
    QCOMPARE(keys(first), (QList<qint64>{21, 26}));
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptPendDC.rpt"));
    QCOMPARE(w->lastRequest().formula(QStringLiteral("RptHdng")).toString(),
             QStringLiteral("Pending DC Report from 01/04/2008 to 31/05/2008"));
    QCOMPARE(w->lastRequest().selectionParams(), (QVariantList{first}));
    // Checks the same two challans through the request itself, not just through the rows in the
    // work table.
    QCOMPARE(DocRegisterFixture::documents(w->lastRequest()), (QStringList{"D/2", "D/4"}));

    // The next run replaces the window's rows; a period without challans prints an empty report.
    docWindowPeriod(w.get(), QDate(2008, 6, 1), QDate(2008, 6, 30));
    docWindowOk(w.get());
    // This window prints the empty report without a word, unlike the pending documents window,
    // which says that there are no such records.
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptPendDC.rpt"));
    QVERIFY(keys(first).isEmpty());
    QVERIFY(keys(w->pendingRunId()).isEmpty());
    docWindowPeriod(w.get(), QDate(2008, 4, 1), QDate(2008, 4, 30));
    docWindowOk(w.get());
    // April alone gives 21, so 26 belongs to May. It also shows that the window still works
    // normally after an empty run.
    QCOMPARE(keys(w->pendingRunId()), (QList<qint64>{21}));
    w.reset();
    QCOMPARE(db::scalar(g().cnWork, QStringLiteral("select count(*) from SPTmp")).toInt(), 0);
}

// A refused period is corrected in the same window and then printed, so the second half also shows
// that the refusal left nothing behind.
void TstRegisterDocWindows::dispatchFromTheMenu()
{
    MsgRecorder msgs;
    HostRecorder host;
    auto w = docWindowOpen(QStringLiteral("RptDispatch"), 10);
    docWindowPeriod(w.get(), QDate(2008, 4, 10), QDate(2008, 4, 9));
    docWindowOk(w.get());
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QStringLiteral("From date is greater than To date."));
    QCOMPARE(msgs.last().title, QStringLiteral("Message"));
    // focusWidget() gives the child that was last given the focus within this window, even though
    // the window is not shown or active. The operator is sent to the To date.
    QCOMPARE(w->focusWidget(), paramWindowChild<QDateEdit>(w.get(), "DTPToDt"));
    QVERIFY(w->lastRequest().reportFileName().isEmpty());
    docWindowPeriod(w.get(), QDate(2008, 4, 1), QDate(2008, 4, 30));
    docWindowOk(w.get());
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("rptDispatch.rpt"));
    QCOMPARE(w->lastRequest().formula(QStringLiteral("RptTitle")).toString(),
             QStringLiteral("Dispatch Report from 01-04-2008 To 30-04-2008"));
    QCOMPARE(w->lastRequest().selectionParams(),
             (QVariantList{QDate(2008, 4, 1), QDate(2008, 4, 30), 10, 1, 1}));
}

void TstRegisterDocWindows::shortageOfPurchasesAndKindsWithout()
{
    MsgRecorder msgs;
    HostRecorder host;
    auto w = docWindowOpen(QStringLiteral("RptRegWJ"), 8);
    docWindowPeriod(w.get(), QDate(2008, 4, 1), QDate(2008, 4, 30));
    docWindowOk(w.get());
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(w->lastRequest().reportFileName(), QStringLiteral("RptPurRegWJ122.rpt"));
    // The window's request reads rows of running number, product and location. Product 13 has no
    // location, hence the blank at the end of "2 13 ", which must stay in the expected text.
    QCOMPARE(requestTableTexts(w->lastRequest(), QStringLiteral("TempLocation")),
             (QStringList{"1 11 Rack A", "2 13 "}));
    QVERIFY(
        paramWindowChild<QLabel>(w.get(), "lblrpt")->text().endsWith(QStringLiteral("RptPurRegWJ122.rpt")));

    for (int kind : {150, 171}) {
        auto refused = docWindowOpen(QStringLiteral("RptRegWJ"), kind);
        docWindowPeriod(refused.get(), QDate(2008, 4, 1), QDate(2008, 4, 30));
        // Cleared after the window is opened and the dates are set, so the single message can come
        // from nothing but Ok.
        msgs.clear();
        docWindowOk(refused.get());
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("There is no register of this kind of document."));
        QVERIFY(refused->lastRequest().reportFileName().isEmpty());
    }
    // The one window is that of the purchase register at the top; the two refused kinds added
    // none.
    QVERIFY(host.windows.size() == 1);
}

// Prints a single document. Its key, 28, comes with the request, so there is no period to enter
// and the date picker is hidden.
void TstRegisterDocWindows::quotationPrintedWithItsTerms()
{
    MsgRecorder msgs;
    HostRecorder host;
    auto w = docWindowOpen(QStringLiteral("RptBill"), 77, 0, {}, 28);
    QCOMPARE(w->windowTitle(), QStringLiteral("Quotation Report"));
    QVERIFY(paramWindowChild<QDateEdit>(w.get(), "DTPFrDt")->isHidden());
    docWindowOk(w.get());
    QCOMPARE(msgs.count(), 0);
    const Printing::ReportRequest& rq = w->lastRequest();
    QCOMPARE(rq.reportFileName(), QStringLiteral("RptQuatationSR.rpt"));
    QCOMPARE(rq.selectionParams(), (QVariantList{28}));
    const Printing::SubreportSettings terms = rq.subreports().value(QStringLiteral("SUBRPTTERM"));
    QCOMPARE(terms.selection, QStringLiteral("{SPTerm.SPId} = ?"));
    // The terms have a condition and bound values of their own. The document's key must therefore
    // be given twice, once to the report and once to its subreport.
    QCOMPARE(terms.params, (QVariantList{28}));
    QCOMPARE(host.windows.size(), 1);
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included below;
// without it the program would not link.
ZENTAVO_TEST_MAIN(TstRegisterDocWindows)
#include "tst_registerdocwindows.moc"
