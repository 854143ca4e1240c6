// The account master report: the real template with the company heading, to the preview window,
// the printer and a PDF file; File without a name is refused before anything runs.
#include "AccountFixture.h"
#include "AccountForms.h"
#include "AccountMasterReport.h"
#include "FormRegistry.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportEngine.h"
#include "ReportPreview.h"
#include "ReportRender.h"
#include "RptActMst.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "db/Query.h"
#include "frmActMstRp.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

using namespace Printing;

namespace {

// Kiran goes in before Alpha, so a report that kept the insertion order would fail the name-order
// check in the preview test. Accounts 40 and 41 share group 4, which the report heads as Sundry
// Debtors; 42 sits in group 5. Only account 40 gets a code and an ActDet row, so it is the one
// whose code, city and phone can be checked beside the name.
void addAccounts(AccountFixture& f)
{
    f.addAccount(40, "Kiran Traders", 4, "K01");
    f.addAccount(41, "Alpha Stores", 4);
    f.addAccount(42, "Suresh & Sons", 5);
    db::exec(f.masters, "INSERT INTO ActDet (ActId, MCity, MPhoneO) VALUES (40, 'Pune', '020-5550199')");
}

} // namespace

// Two tests work on the request and the engine directly; the other three drive a form through its
// own controls. Each one builds its own AccountFixture, and where printing is involved the printer
// factory is replaced, so output lands in a PDF that can be read back or in a counter that has to
// stay at zero.
class TstActMstReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after every test function. The factories installed below capture locals of
    // their test by reference, so one left in place would point at destroyed objects when the next
    // test prints.
    void cleanup()
    {
        TestSeams::reset();
        setPrinterFactory({});
    }
    void requestCarriesTheCompanyAndTheMastersFile();
    void previewListsAccountsUnderTheirGroups();
    void printerAndPdfFile();
    void fileWithoutANameIsRefused();
    void emptyShellPrintsNothing();
};

void TstActMstReport::requestCarriesTheCompanyAndTheMastersFile()
{
    AccountFixture f;
    // The first argument comes back as the window state. A file name that is not empty turns the
    // destination into File; the preview test passes an empty one and gets a window.
    const ReportRequest rq = AccountMasterReport::request(2, "/tmp/x.pdf");
    QCOMPARE(rq.reportFileName(), QString("RptActMst.rpt"));
    QCOMPARE(rq.windowState(), 2);
    QCOMPARE(rq.formula("CompName"), QVariant("Velmora Demo Traders"));
    QCOMPARE(rq.formula("CompPhone"), QVariant("020-5550101"));
    // The template reads two tables, and both have to be pointed at the masters file of the open
    // company.
    QCOMPARE(rq.dataFile(0), g().strMasterDb);
    QCOMPARE(rq.dataFile(1), g().strMasterDb);
    QCOMPARE(rq.destination(), Destination::File);
    QCOMPARE(rq.printFileName(), QString("/tmp/x.pdf"));
}

void TstActMstReport::previewListsAccountsUnderTheirGroups()
{
    AccountFixture f;
    addAccounts(f);
    ReportRequest rq = AccountMasterReport::request(0, QString());
    AccountMasterReport::selectCompany(rq, 1);
    ReportPreview* preview = runReport(rq, nullptr);
    QVERIFY(preview);
    QCOMPARE(preview->windowTitle(), QString("Account Master Report"));
    const QStringList texts = preview->document().pages.first().texts();
    // The heading has to be the first five texts of the page, in this order, so an extra or lost
    // heading line fails here.
    QCOMPARE(texts.mid(0, 5), (QStringList{"Velmora Demo Traders", "12 Main Road", "Pune - 411001",
                                           "Phone: 020-5550101", "Account Master"}));
    const int debtors = texts.indexOf("Group: Sundry Debtors");
    // Greater than 0 rather than not -1: the group line can be neither absent nor the very first
    // text, since the heading stands above it.
    QVERIFY(debtors > 0);
    // Alpha before Kiran inside the group; the code, city and phone beside the name.
    const int alpha = texts.indexOf("Alpha Stores");
    const int kiran = texts.indexOf("Kiran Traders");
    QVERIFY(debtors < alpha && alpha < kiran);
    // Taking four texts from the name onwards checks that code, city and phone follow it directly,
    // not just that they occur somewhere on the page.
    QCOMPARE(texts.mid(kiran, 4), (QStringList{"Kiran Traders", "K01", "Pune", "020-5550199"}));
    QVERIFY(texts.contains("Suresh & Sons"));
    QVERIFY(!texts.contains("Opening balance difference")); // outside every group
    // The total stands on the last page and counts 11: the three accounts added here and eight
    // that were there before.
    QVERIFY(preview->document().pages.last().texts().contains("Total accounts: 11"));
    delete preview;
}

void TstActMstReport::printerAndPdfFile()
{
    AccountFixture f;
    addAccounts(f);
    MsgRecorder boxes;
    RptActMst w;
    const QString printed = f.files.path("printed.pdf");
    // The form asks the factory for its printer. Handing it one that writes a PDF lets the printed
    // pages be read back as text.
    setPrinterFactory([&](const QString&) { return pdfPrinter(printed); });
    w.optPrinter->setChecked(true);
    QVERIFY(w.cmdOk_Click());
    QVERIFY(pdfPages(printed).join("\n").contains("Kiran Traders"));

    // The blank in the file name is deliberate: the report has to be written under the name
    // exactly as typed.
    const QString file = f.files.path("accounts list.pdf");
    w.optFile->setChecked(true);
    w.txtFileName->setText(file);
    QVERIFY(w.cmdOk_Click());
    const QString text = pdfPages(file).join("\n");
    QVERIFY(text.contains("Velmora Demo Traders"));
    QVERIFY(text.contains("Group: Sundry Creditors"));
    QVERIFY(text.contains("Suresh & Sons"));
    // Neither the printer run nor the file run may raise a message box.
    QCOMPARE(boxes.count(), 0);
}

void TstActMstReport::fileWithoutANameIsRefused()
{
    AccountFixture f;
    AccountForms::registerForms();
    MsgRecorder boxes;
    // The form is created by its registered name instead of being constructed directly, so this
    // also proves that registerForms made the name known. The cast below gives null if another
    // form answers to it.
    std::unique_ptr<QWidget> form(FormRegistry::create(FormRequest{.formName = "RptActMst"}));
    auto* w = qobject_cast<RptActMst*>(form.get());
    QVERIFY(w);
    int printers = 0;
    setPrinterFactory([&](const QString&) {
        // Counts requests for a printer. The count has to stay 0, which shows that the name check
        // comes before any output is set up.
        ++printers;
        return pdfPrinter(f.files.path("never.pdf"));
    });
    w->optFile->setChecked(true);
    QVERIFY(!w->cmdOk_Click());
    QCOMPARE(boxes.last().text, QString("Please enter correct file name."));
    QCOMPARE(boxes.last().title, QString("Validation message"));
    QCOMPARE(printers, 0);
    QVERIFY(FormRegistry::has("frmActMst") && FormRegistry::has("frmActGrpMst"));
}

// The first print window of the list only offers where it would go: Ok prints nothing, Close closes.
void TstActMstReport::emptyShellPrintsNothing()
{
    AccountFixture f;
    MsgRecorder boxes;
    int printers = 0;
    setPrinterFactory([&](const QString&) {
        ++printers;
        return pdfPrinter(f.files.path("never.pdf"));
    });
    frmActMstRp w;
    w.show();
    // Size and visibility are read only after the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QString("Account Master Report"));
    QCOMPARE(w.size(), QSize(360, 213));
    QCOMPARE(w.outputBox->title(), QString("Out Put"));
    QCOMPARE(QStringList({w.optScreen->text(), w.optPrinter->text(), w.optFile->text()}),
             QStringList({"&Screen", "&Printer", "&File"}));
    QVERIFY(!w.txtFileName->isVisible());
    // Ok is clicked once under each of the three options, so no choice may lead to a printer or a
    // message.
    for (QRadioButton* option : {w.optScreen, w.optPrinter, w.optFile}) {
        option->setChecked(true);
        w.cmdOk->click();
    }
    QCOMPARE(printers, 0);
    QCOMPARE(boxes.count(), 0);
    // After three clicks on Ok the window is still open; only Close takes it away.
    QVERIFY(QApplication::topLevelWidgets().contains(&w) && w.isVisible());
    w.cmdClose->click();
    QVERIFY(!w.isVisible());
}

ZENTAVO_TEST_MAIN(TstActMstReport)
#include "tst_actmstreport.moc"
