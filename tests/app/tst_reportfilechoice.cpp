// "File" in a report window's output choice, at the keyboard: its letter sends the focus to the
// file-name box, so a name typed straight after lands there, whichever family's parts built the
// window's options; the arrow keys walk the options past it.
#include "BillWiseForms.h"
#include "FormRegistry.h"
#include "MsgRecorder.h"
#include "ReportForms.h"
#include "ShellFixture.h"
#include "TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

// Opens report windows through the form registry and drives them with key events, then checks
// which control has the focus, which option is checked and what text arrived. The forms are
// registered once, before any test, because the registry creates windows by name. The company is
// started and opened before each test or data row and finished after it. Both tests get their
// window from one helper, which hands it over only once it is active.
class TstReportFileChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        ReportForms::registerForms();
        BillWiseForms::registerForms();
    }
    void init()
    {
        ShellFixture::startPrepared(QStringLiteral("reportfilechoice"), ShellFixture::makeCompany);
        ShellFixture::openCompany();
    }
    void cleanup() { ShellFixture::finish(); }

    void nameTypedAfterFile_data();
    void nameTypedAfterFile();
    void arrowsWalkPastFile();

private:
    static QWidget* openWindow(const QString& form);
};

void TstReportFileChoice::nameTypedAfterFile_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box"); // the file-name box's control name
    // The columns are declared as QString, so the literals are converted here; a row streaming
    // another type would not match them.
    const auto row = [](const char* what, const char* form, const char* box) {
        QTest::newRow(what) << QString::fromLatin1(form) << QString::fromLatin1(box);
    };
    row("trial balance", "rptTotBal", "txtFileName");
    row("ledger", "rptLedger", "txtFileName");
    row("profit and loss", "RptPNL", "txtFileName");
    row("traditional day book", "rptDayBook", "txtFileName");
    row("bill-wise outstanding", "rptBWOST", "txtFileName");
    // Object names are matched case-sensitively, so each row spells its box exactly as that form
    // does: TxtFilename here, txtFileName in most others.
    row("credit limit: the box shows for File", "RptCrLimit", "TxtFilename");
    row("VAT computation", "RptVatComputation", "TxtFile");
    row("opening balances: the shared output box", "RptOpBal", "txtFileName");
}

void TstReportFileChoice::nameTypedAfterFile()
{
    QFETCH(QString, form);
    QFETCH(QString, box);
    MsgRecorder msgs;
    const QPointer<QWidget> window = openWindow(form);
    QVERIFY(window);
    auto* optFile = window->findChild<QRadioButton*>(QStringLiteral("optFile"));
    auto* fileName = window->findChild<QLineEdit*>(box);
    QVERIFY(optFile && fileName);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    // The focus is asked for again after Alt+F, so the text goes wherever the letter left it;
    // typing straight into fileName would pass even if the focus had not moved.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("tb.txt"));

    QVERIFY(optFile->isChecked());
    QCOMPARE(QApplication::focusWidget(), fileName);
    QCOMPARE(fileName->text(), QStringLiteral("tb.txt"));
    window->close();
}

// The arrow keys walk the options as in any group: onto "File" and on past it.
void TstReportFileChoice::arrowsWalkPastFile()
{
    MsgRecorder msgs;
    const QPointer<QWidget> window = openWindow(QStringLiteral("rptLedger"));
    QVERIFY(window);
    auto* optPrinter = window->findChild<QRadioButton*>(QStringLiteral("optPrinter"));
    QVERIFY(optPrinter);
    // Checked and focused together, so the walk starts from the printer option whatever the window
    // chose when it opened.
    optPrinter->setChecked(true);
    optPrinter->setFocus(Qt::TabFocusReason);
    QTest::keyClick(optPrinter, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optFile"));
    QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("optFile"))->isChecked());
    // Sent to the option that now has the focus: had "File" passed the focus on to its box, the
    // name check above would have failed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optPreview"));
    QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("optPreview"))->isChecked());
    window->close();
}

// Returns null when the form cannot be created or does not become active in time, so callers
// verify the result before using it.
QWidget* TstReportFileChoice::openWindow(const QString& form)
{
    QWidget* window = FormRegistry::create(FormRequest{.formName = form});
    if (!window)
        return nullptr;
    // Closing deletes the window, which is why the tests hold it in a QPointer and never delete
    // it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the tests
    // send their keys to it.
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

ZENTAVO_TEST_MAIN(TstReportFileChoice)
#include "tst_reportfilechoice.moc"
