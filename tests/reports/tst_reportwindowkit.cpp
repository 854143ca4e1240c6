// A report window written as a declaration on the report kit: its options (an account code, a
// destination), its build (the ledger build under its run session) and its outputs. The kit runs
// the checks, the build, the error box and the delivery; the window has no Ok logic of its own.
#include "BooksFixture.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "MsgRecorder.h"
#include "ReportWindowKit.h"
#include "TestDb.h"
#include "TestMain.h"
#include "XlsxReader.h"
#include "db/Query.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The declared window: the account's ledger of May 2023 to the screen (a list kept here) or to a
// workbook.
class KitLedgerWindow : public QWidget
{
public:
    // Each control has the window as its parent, which owns and deletes it. The two radio buttons
    // share that parent, so Qt makes them exclusive: checking Excel unchecks Screen.
    KitLedgerWindow()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(txtActCode = new QLineEdit(this));
        layout->addWidget(optScreen = new QRadioButton(QStringLiteral("&Screen"), this));
        layout->addWidget(optSheet = new QRadioButton(QStringLiteral("&Excel"), this));
        layout->addWidget(txtFileName = new QLineEdit(this));
        layout->addWidget(lblWait = new QLabel(this));
        optScreen->setChecked(true);
    }

    // Copies the fields into the build options, describes the report as a set of functions, and
    // hands it to the kit in the last line. The functions capture locals by reference, so they are
    // valid just while this call runs and the kit must not keep them.
    void accept()
    {
        using ReportWindowKit::Output;
        LedgerBuild::Options o;
        o.from = QDate(2023, 5, 1);
        o.to = QDate(2023, 5, 31);
        // Empty or non-numeric text converts to 0, which the check below refuses, so the
        // conversion needs no error handling of its own.
        o.actId = txtActCode->text().toLongLong();
        o.companyId = 1;
        o.yearId = 2;
        LedgerBuild::Rows rows;
        ReportWindowKit::Report report;
        // A check that returns false has already told the operator why. The kit adds no box of its
        // own, and refusedCheckBuildsNothing counts on exactly one.
        report.check = [&] {
            if (o.actId > 0)
                return true;
            Msg::show(QStringLiteral("Please select the account."), Msg::Icon::Information,
                      QStringLiteral("Kit"));
            return false;
        };
        report.title = QStringLiteral("Kit ledger");
        report.work = QStringLiteral("Building...");
        report.waitLabel = lblWait;
        report.waitText = QStringLiteral("Generating Report please Wait.");
        // The wait line is copied from inside the build because it is cleared again by the time
        // accept returns. The rows are read back by the id of this run, so rows of another run in
        // the same table do not mix in.
        report.build = [&](WorkProgress& progress) {
            waitSeen = lblWait->text();
            const qint64 run = LedgerBuild::build(session, o, CompanyFiles::current(), &progress);
            rows = LedgerBuild::readRows(g().cnWork, session.table(), run);
        };
        report.failure = QStringLiteral("The kit ledger was not built.");
        report.output = [&] { return optSheet->isChecked() ? Output::Spreadsheet : Output::Screen; };
        // Emptied first, so a second Ok lists the new run instead of adding to the old one.
        report.deliver[Output::Screen] = [&] {
            screen.clear();
            for (const LedgerBuild::Row& r : rows)
                screen << rows.particulars(r);
        };
        report.deliver[Output::Spreadsheet] = [&] {
            XlsxWriter::Sheet sheet;
            sheet.name = QStringLiteral("Ledger");
            sheet.headings = {QStringLiteral("Date"), QStringLiteral("Particulars"),
                              QStringLiteral("Balance")};
            // Columns count from 0, so 2 is Balance, the third heading.
            sheet.amountColumns = {2};
            // A row without a valid date gets an empty value in the first column, which keeps the
            // other two values under their headings.
            for (const LedgerBuild::Row& r : rows)
                sheet.rows << QVariantList{r.docDate.isValid() ? QVariant(r.docDate) : QVariant(),
                                           rows.particulars(r), r.balAmt};
            ReportWindowKit::deliverSpreadsheet(txtFileName->text(), {sheet});
        };
        ReportWindowKit::accept(report);
    }

    QLineEdit* txtActCode = nullptr;
    QRadioButton* optScreen = nullptr;
    QRadioButton* optSheet = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lblWait = nullptr;
    // Kept in the window rather than in accept because the run has to outlive the call. Its id is
    // 0 until a build succeeds, and the next build replaces the run it holds.
    LedgerBuild::Session session;
    QStringList screen; // what the last screen output listed
    QString waitSeen;   // the wait line while the build ran
};

} // namespace

class TstReportWindowKit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { BooksFixture::setCompany(); }
    void refusedCheckBuildsNothing();
    void buildThenScreenThenAgain();
    void failedBuildShowsTheErrorAndDeliversNothing();
    void spreadsheetOutputReadsBack();
    void buildEndings_data();
    void buildEndings();
    void fileNameRefusal();
};

// The account field is left empty, so the id is 0 and the check fails. A run id of 0 and an empty
// ActLedg show that the build was not reached, not merely that its result was dropped.
void TstReportWindowKit::refusedCheckBuildsNothing()
{
    TestDb t;
    BooksFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    KitLedgerWindow w;
    w.accept();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("Please select the account."));
    QCOMPARE(w.session.runId(), qint64(0));
    QVERIFY(w.screen.isEmpty());
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
}

void TstReportWindowKit::buildThenScreenThenAgain()
{
    TestDb t;
    BooksFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    KitLedgerWindow w;
    w.txtActCode->setText("1");
    w.accept();
    QCOMPARE(boxes.count(), 0);
    // Cash in May: the opening balance, the deposit to the bank and the rent paid.
    QCOMPARE(w.screen, (QStringList{"Opening Balance", "State Bank", "Rent"}));
    QCOMPARE(w.waitSeen, QString("Generating Report please Wait."));
    // The wait line was set before the build, as waitSeen shows, and must be blank again
    // afterwards.
    QCOMPARE(w.lblWait->text(), QString());
    const qint64 first = w.session.runId();
    QVERIFY(first > 0);
    // A second Ok replaces the run: one run's rows in the table.
    w.accept();
    QVERIFY(w.session.runId() != first);
    // Had the first run been left in place, these two counts would be 2 and 6 instead of 1 and 3.
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(DISTINCT RunId) FROM ActLedg").toInt(), 1);
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 3);
}

void TstReportWindowKit::failedBuildShowsTheErrorAndDeliversNothing()
{
    TestDb t;
    BooksFixture fx(t);
    fx.makeCurrent();
    // The trigger refuses the row numbered 2 rather than the first, so the build fails with part
    // of its rows possibly stored. The final count of 0 then shows that such a part was taken back
    // as well.
    db::exec(fx.files.work, "CREATE TRIGGER KitFails BEFORE INSERT ON ActLedg WHEN NEW.SrNo = 2 "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    MsgRecorder boxes;
    KitLedgerWindow w;
    w.txtActCode->setText("1");
    w.accept();
    QCOMPARE(boxes.count(), 1);
    // One box carries both the database's own words and the window's failure text. Its caption is
    // the kit's default, since this window sets no errorCaption.
    QVERIFY(boxes.last().text.contains("disk full"));
    QVERIFY(boxes.last().text.contains("The kit ledger was not built."));
    QCOMPARE(boxes.last().title, QString("Informative message"));
    QVERIFY(w.screen.isEmpty());
    QCOMPARE(w.session.runId(), qint64(0));
    QCOMPARE(w.lblWait->text(), QString());
    QCOMPARE(db::scalar(fx.files.work, "SELECT COUNT(*) FROM ActLedg").toInt(), 0);
}

// Writes the ledger to a real workbook and compares what is read back cell by cell, headings
// included, so the column order and the cell types are tested along with the values.
void TstReportWindowKit::spreadsheetOutputReadsBack()
{
    TestDb t;
    BooksFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    QTemporaryDir dir;
    KitLedgerWindow w;
    w.txtActCode->setText("1");
    w.optSheet->setChecked(true);
    w.txtFileName->setText(dir.filePath("Cash.xlsx"));
    w.accept();
    QCOMPARE(boxes.count(), 0);
    // The program's own reader opens the workbook: 1, 3 and 20 May 2023 are days 45047, 45049 and
    // 45066 of the spreadsheet's calendar; the balances are the rows' own (the opening row carries
    // none).
    QString error;
    const QList<XlsReader::Row> read = XlsxReader::readFirstSheet(dir.filePath("Cash.xlsx"), 1, 4, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QList<QVariantList> got;
    for (const XlsReader::Row& r : read)
        got << QVariantList{r.cell(0), r.cell(1), r.cell(2)};
    // Dates come back as day numbers, hence the doubles. The balance falls from 3630 to 2930 in
    // the last row, so the rent paid was 700.
    const QList<QVariantList> want{{QString("Date"), QString("Particulars"), QString("Balance")},
                                   {45047.0, QString("Opening Balance"), 0.0},
                                   {45049.0, QString("State Bank"), 3630.0},
                                   {45066.0, QString("Rent"), 2930.0}};
    QCOMPARE(got, want);
    // A file that cannot be written is told, and nothing else goes wrong.
    w.txtFileName->setText(dir.filePath("missing/Cash.xlsx"));
    // The build runs again and succeeds; what fails is the delivery, because the folder named in
    // the path does not exist.
    w.accept();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.startsWith("The workbook was not written."));
}

// How a build ends, and what the operator is told: a stop in the build's own words, a failure the
// window names, the error box, what the build passed over before an empty run, a delivery that
// throws, a delivery that told its own failure (the printer could not be used), and a delivery.
// Only a report that went out runs what the window does then (its Ok disabled).
enum class KitEnding {
    Stop,
    // This ending and ErrorBox throw the same error from the build. They differ in whether the
    // report has a refusalOf to turn it into a message of its own.
    OwnWords,
    ErrorBox,
    FoundThenEmpty,
    DeliveryFails,
    // Unlike DeliveryFails, which throws, this delivery shows its own box and returns false.
    DeliveryToldFailure,
    Delivered
};

// The told and captions lists run in parallel: entry n of one belongs to the same box as entry n
// of the other. The delivered column says that delivery was started, wentOut that it succeeded, so
// both failing deliveries have true and then false.
void TstReportWindowKit::buildEndings_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<bool>("wentOut");
    QTest::newRow("stop") << int(KitEnding::Stop) << QStringList{"No record found"}
                          << QStringList{"Information"} << false << false << false;
    QTest::newRow("own words") << int(KitEnding::OwnWords) << QStringList{"Missing records in File2 of 7"}
                               << QStringList{"Information"} << false << false << false;
    // The box joins the report's failure text and the exception's text with a blank line between
    // them. A delivery that throws, further down, shows the exception's text alone, because the
    // register itself was built.
    QTest::newRow("error box") << int(KitEnding::ErrorBox)
                               << QStringList{"The register was not built.\n\nlines missing"}
                               << QStringList{"Kit error"} << false << false << false;
    // The order matters: what the build passed over is told first, then that nothing is left to
    // print.
    QTest::newRow("found, then empty")
        << int(KitEnding::FoundThenEmpty) << QStringList{"Voucher 7 has no lines.", "No records found"}
        << QStringList{"Information", "Empty"} << false << false << false;
    QTest::newRow("delivery fails") << int(KitEnding::DeliveryFails) << QStringList{"printer gone"}
                                    << QStringList{"Kit error"} << false << true << false;
    QTest::newRow("delivery told its failure")
        << int(KitEnding::DeliveryToldFailure) << QStringList{"(Printing) The printer cannot be used."}
        << QStringList{"Message"} << false << true << false;
    QTest::newRow("delivered") << int(KitEnding::Delivered) << QStringList{} << QStringList{} << true << true
                               << true;
}

void TstReportWindowKit::buildEndings()
{
    QFETCH(int, ending);
    QFETCH(QStringList, told);
    QFETCH(QStringList, captions);
    QFETCH(bool, accepted);
    QFETCH(bool, delivered);
    QFETCH(bool, wentOut);
    const auto e = KitEnding(ending);
    MsgRecorder boxes;
    bool sent = false;
    bool okDisabled = false;
    ReportWindowKit::Report report;
    // Stands in for a real build, so this test needs no database. In the endings not named here it
    // returns normally and the kit goes on to found and empty.
    report.build = [&](WorkProgress&) {
        if (e == KitEnding::Stop)
            throw ReportWindowKit::Stop(
                Documents::Refusal::info(QStringLiteral("No record found"), QStringLiteral("Information")));
        if (e == KitEnding::OwnWords || e == KitEnding::ErrorBox)
            throw std::runtime_error("lines missing");
    };
    // Set for one ending and left unset in the others, so that the same exception can be seen both
    // reworded as a refusal and in the plain error box.
    if (e == KitEnding::OwnWords)
        report.refusalOf = [](const std::exception&) {
            return Documents::Refusal::info(QStringLiteral("Missing records in File2 of 7"),
                                            QStringLiteral("Information"));
        };
    report.errorCaption = QStringLiteral("Kit error");
    report.failure = QStringLiteral("The register was not built.");
    report.found = [&] {
        if (e == KitEnding::FoundThenEmpty)
            Msg::show(QStringLiteral("Voucher 7 has no lines."), Msg::Icon::Information,
                      QStringLiteral("Information"));
    };
    report.empty = [&] { return e == KitEnding::FoundThenEmpty; };
    report.emptyText = QStringLiteral("No records found");
    report.emptyCaption = QStringLiteral("Empty");
    report.output = [] { return ReportWindowKit::Output::Printer; };
    // The flag is raised before anything can fail, so it records that the delivery was entered
    // even when it throws. The return value tells the kit whether the report went out; after false
    // it must not add a second box.
    report.deliverTemplate([&] {
        sent = true;
        if (e == KitEnding::DeliveryFails)
            throw std::runtime_error("printer gone");
        if (e == KitEnding::DeliveryToldFailure) {
            Msg::show(QStringLiteral("(Printing) The printer cannot be used."), Msg::Icon::Critical,
                      QStringLiteral("Message"));
            return false;
        }
        return true;
    });
    // Not to be confused with the local flag sent. This function runs after a delivery that
    // succeeded, which is why okDisabled and sent differ in the two failing deliveries.
    report.sent = [&] { okDisabled = true; };
    QCOMPARE(ReportWindowKit::accept(report), accepted);
    QCOMPARE(sent, delivered);
    QCOMPARE(okDisabled, wentOut);
    // Whole lists are compared, so an extra box, a missing one or a changed order fails the row.
    QStringList texts, titles;
    for (const Msg::Shown& m : boxes.shown()) {
        texts << m.text;
        titles << m.title;
    }
    QCOMPARE(texts, told);
    QCOMPARE(titles, captions);
}

// The result counts as false when there is nothing to refuse: a destination other than File needs
// no name, and a name that was given passes. Three spaces count as no name, and that refusal also
// names the control to put the focus on.
void TstReportWindowKit::fileNameRefusal()
{
    QVERIFY(!ReportWindowKit::fileNameRefusal(false, QString(), QStringLiteral("txtFileName")));
    QVERIFY(
        !ReportWindowKit::fileNameRefusal(true, QStringLiteral("day.pdf"), QStringLiteral("txtFileName")));
    const Documents::Refusal r =
        ReportWindowKit::fileNameRefusal(true, QStringLiteral("   "), QStringLiteral("txtFileName"));
    QCOMPARE(r.text, QStringLiteral("Please enter correct file name."));
    QCOMPARE(r.title, QStringLiteral("Validation message"));
    QCOMPARE(r.focus, QStringLiteral("txtFileName"));
}

// As Q_OBJECT is used in a .cpp file, the moc include has to follow the class here for the program
// to link.
ZENTAVO_TEST_MAIN(TstReportWindowKit)
#include "tst_reportwindowkit.moc"
