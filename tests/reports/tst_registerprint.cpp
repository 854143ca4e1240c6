// Every register through its template: to the preview window and to a PDF file read back as text,
// on the register fixture year.
#include "Globals.h"
#include "HostRecorder.h"
#include "PdfText.h"
#include "RegisterBuild.h"
#include "RegisterFixture.h"
#include "RegisterRunPrint.h"
#include "RegisterSelection.h"
#include "ReportEngine.h"
#include "ReportPreview.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>

using RegisterSelectionChoice = RegisterSelection::Choice;
using RegisterSelectionKind = RegisterSelection::Kind;

namespace {

// The request of a register; the run-based ones first build their rows under the run given.
using RegisterPrintMaker =
    std::function<Printing::ReportRequest(const RegisterFixture&, ReportRuns::Run&, int, const QString&)>;

// The base of the journal-read rows: April 2008 of company 1, year 1, with no account filter and
// no special layout. Callers change fields on the returned copy. Both ends of the period count:
// receipt R/5 is dated 30/04/2008, the last day, and is expected in print.
RegisterSelectionChoice registerPrintChoice(RegisterSelectionKind kind)
{
    RegisterSelectionChoice c;
    c.kind = kind;
    c.from = QDate(2008, 4, 1);
    c.to = QDate(2008, 4, 30);
    c.companyId = 1;
    c.yearId = 1;
    return c;
}

// The choice is captured by value, and has to be: previewAndPdf_data goes on changing its one
// variable after each row, and the maker is called only after that function has returned. With a
// reference every row would read a dead variable.
RegisterPrintMaker registerPrintFromJournal(const RegisterSelectionChoice& c)
{
    // The fixture and the run go unused, because these registers take their whole selection from
    // the choice. The parameters are there so that both sorts of maker share one signature and one
    // test body.
    return [c](const RegisterFixture&, ReportRuns::Run&, int destination, const QString& file) {
        return RegisterSelection::request(c, destination, file);
    };
}

// The returned maker does work each time it is called: it builds the rows under the given run and
// then makes the request for that run. previewAndPdf calls it twice on the same run, so a second
// build must not add to the rows of the first; the journal total read from the PDF would otherwise
// be 200.00 and not 100.00.
RegisterPrintMaker registerPrintFromRun(RegisterRunPrint::Kind kind)
{
    return [kind](const RegisterFixture& fx, ReportRuns::Run& run, int destination, const QString& file) {
        // One period serves both the build and the request, so the dates in the title are those
        // the rows were picked by.
        const RegisterBuild::Period p = RegisterFixture::april();
        // The kinds fall into two families: voucher books listing documents line by line, and
        // summaries with one row per account. A new kind needs its case here, or its request is
        // made for a run whose rows were never built.
        switch (kind) {
        case RegisterRunPrint::Kind::Journal:
            RegisterBuild::buildVouchers(run, RegisterBuild::Book::Journal, p, fx.files);
            break;
        case RegisterRunPrint::Kind::DebitNote:
            RegisterBuild::buildVouchers(run, RegisterBuild::Book::DebitNote, p, fx.files);
            break;
        case RegisterRunPrint::Kind::CreditNote:
            RegisterBuild::buildVouchers(run, RegisterBuild::Book::CreditNote, p, fx.files);
            break;
        case RegisterRunPrint::Kind::ExpenseSummary:
            RegisterBuild::buildSummary(run, RegisterBuild::Summary::Expense, p, fx.files);
            break;
        case RegisterRunPrint::Kind::IncomeSummary:
            RegisterBuild::buildSummary(run, RegisterBuild::Summary::Income, p, fx.files);
            break;
        }
        // The request knows the run only by this number, so it is what ties the printed pages to
        // the rows just built.
        const qint64 id = run.id(fx.files.work);
        return RegisterRunPrint::request(kind, id, p.from, p.to, destination, file);
    };
}

// Flattens a document to one line with single spaces, so that an expected text can span
// neighbouring cells and pages. Runs of spaces inside a cell shrink too: "J  V  Register  From"
// becomes "J V Register From". A document without pages gives an empty string.
QString registerPrintText(const Printing::ReportDocument& doc)
{
    QStringList all;
    for (const Printing::ReportPage& page : doc.pages)
        all << page.texts().join(u' ');
    return all.join(u' ').simplified();
}

} // namespace

// The maker travels through a test data column, which Qt keeps by meta type. The macro specialises
// a Qt template, so it stands at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(RegisterPrintMaker)

class TstRegisterPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each data row as well as before each plain test, so no row starts
    // with the program state set by the one before.
    void init() { resetGlobals(); }
    void previewAndPdf_data();
    void previewAndPdf();
    void receiptPreviewListsThePeriod();
    void runPagesExactly_data();
    void runPagesExactly();
};

// Each row gives a maker, the texts its PDF must contain and the texts it must not. The values are
// streamed in the order of the columns. Spaces in an expected text are single, since the PDF text
// is simplified before the search.
void TstRegisterPrint::previewAndPdf_data()
{
    QTest::addColumn<RegisterPrintMaker>("maker");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");

    // The total is the sum of the three receipts of April: 5000.00 + 2500.00 + 1200.00 = 8700.00.
    // The absent numbers would show a receipt slipping in from outside the selection.
    RegisterSelectionChoice c = registerPrintChoice(RegisterSelectionKind::Receipt);
    QTest::newRow("receipts by date")
        << registerPrintFromJournal(c)
        << QStringList{"Velmora Traders",
                       "Receipt Register for All From 01/04/2008 to 30/04/2008",
                       "05/04/2008 R/1 Cash Ramesh Traders 5000.00",
                       "12/04/2008 R/2 State Bank Suresh & Co 456789 2500.00",
                       "30/04/2008 R/5 State Bank Ramesh Traders 111222 1200.00",
                       "Total 8700.00",
                       "Page 1 of 1"}
        << QStringList{"R/3", "R/4", "R/9"};
    // Sorting by number changes neither the receipts chosen nor their sum, so the first row and
    // the total are the same as by date.
    c.sortByNumber = true;
    QTest::newRow("receipts by number")
        << registerPrintFromJournal(c)
        << QStringList{"05/04/2008 R/1 Cash Ramesh Traders 5000.00", "Total 8700.00"} << QStringList{"R/3"};
    // A fresh choice drops sortByNumber from the row before; the same is done wherever an earlier
    // filter must not carry over.
    c = registerPrintChoice(RegisterSelectionKind::Receipt);
    // The bank gets a column between cheque number and amount: the R/2 row reads "456789 Canara
    // Bank 2500.00" here and "456789 2500.00" without it.
    c.drawnOn = true;
    QTest::newRow("receipts with the drawn-on bank")
        << registerPrintFromJournal(c)
        << QStringList{"Drawn On", "12/04/2008 R/2 State Bank Suresh & Co 456789 Canara Bank 2500.00",
                       "Total 8700.00"}
        << QStringList{};
    c = registerPrintChoice(RegisterSelectionKind::Receipt);
    // A list number turns the receipt register into a deposit list with its own title, date format
    // and column order: cheque number and bank come before the party. Of the April receipts just
    // R/2 is on list 2, so the total is its 2500.00.
    c.list = 2;
    QTest::newRow("cheque deposit list 2")
        << registerPrintFromJournal(c)
        << QStringList{"Cheque deposit list - 2 All From 01-Apr-2008 to 30-Apr-2008",
                       "12/04/2008 R/2 456789 Canara Bank Suresh & Co 2500.00", "Total 2500.00"}
        << QStringList{"R/1", "R/5"};
    c = registerPrintChoice(RegisterSelectionKind::Receipt);
    c.otherSelected = true;
    // Account 8 picks by the other side of the receipt and not by the bank: R/5 also went through
    // State Bank, yet it is absent, and R/2 of Suresh & Co stays.
    c.otherAccountId = 8;
    QTest::newRow("receipts from a chosen debit account")
        << registerPrintFromJournal(c) << QStringList{"R/2 State Bank Suresh & Co", "Total 2500.00"}
        << QStringList{"R/1", "R/5"};
    c = registerPrintChoice(RegisterSelectionKind::Payment);
    QTest::newRow("payments") << registerPrintFromJournal(c)
                              << QStringList{"Payment Register for All From 01/04/2008 to 30/04/2008",
                                             "15/04/2008 P/1 Cash Freight 300.00",
                                             "25/04/2008 P/2 State Bank Rent 000123 1000.00", "Total 1300.00"}
                              << QStringList{"R/1"};
    // The filter is switched on with no account given. That must select nothing, not fall back to
    // all payments; the title and a total of 0.00 are still printed.
    c.otherSelected = true;
    QTest::newRow("payments, credit frame selected and left empty: an empty register")
        << registerPrintFromJournal(c) << QStringList{"Payment Register for All", "Total 0.00"}
        << QStringList{"P/1", "P/2"};
    c = registerPrintChoice(RegisterSelectionKind::CashDeposit);
    // With an account selected the title reads "for State Bank" where the other registers read
    // "for All".
    c.accountSelected = true;
    c.accountId = 2;
    c.accountName = QStringLiteral("State Bank");
    QTest::newRow("cash deposits")
        << registerPrintFromJournal(c)
        << QStringList{"Cash Deposit Register for State Bank From 01/04/2008 to 30/04/2008",
                       "10/04/2008 C/1 State Bank Cash Paid in 2000.00", "Total 2000.00"}
        << QStringList{"W/1"};
    // The bank selected for the deposits stays in force here; just the direction changes, so C/1
    // of 2000.00 gives way to W/1 of 500.00.
    c.kind = RegisterSelectionKind::CashWithdrawal;
    QTest::newRow("cash withdrawals") << registerPrintFromJournal(c)
                                      << QStringList{"Cash Withdrawal Register for State Bank",
                                                     "28/04/2008 W/1 State Bank Cash 500.00", "Total 500.00"}
                                      << QStringList{"C/1"};
    // Rows are grouped by account, each group with its own total: 300.00 for Freight and 1000.00
    // for Rent make 1300.00. J/1 also debits Rent with 100.00 but stays out, as this register
    // lists no journal vouchers; the expense summary below does count it.
    c = registerPrintChoice(RegisterSelectionKind::Expense);
    QTest::newRow("expenses") << registerPrintFromJournal(c)
                              << QStringList{"Expences Report for All From 01/04/2008 to 30/04/2008",
                                             "Freight 15/04/2008 P/1 Cash Lorry hire 300.00",
                                             "Total of Freight 300.00",
                                             "Rent 25/04/2008 P/2 State Bank 1000.00",
                                             "Total of Rent 1000.00",
                                             "Grand Total 1300.00"}
                              << QStringList{"J/1"};
    c = registerPrintChoice(RegisterSelectionKind::Income);
    // The period is stretched to the end of May because the receipt expected, R/3, is dated
    // 02/05/2008. D/1 stays out although it credits Commission Received with 150.00.
    c.to = QDate(2008, 5, 31);
    QTest::newRow("income") << registerPrintFromJournal(c)
                            << QStringList{"Income Report for All",
                                           "Commission Received 02/05/2008 R/3 Cash 700.00",
                                           "Grand Total 700.00"}
                            << QStringList{"R/1", "D/1"};
    // Each line shows the cash side and the other account with its amount. C/1 is absent although
    // cash is one side of it, and so is R/2, which went to the bank.
    c = registerPrintChoice(RegisterSelectionKind::CashControl);
    c.accountSelected = true;
    c.accountId = 1;
    c.accountName = QStringLiteral("Cash");
    QTest::newRow("cash control of the cash account")
        << registerPrintFromJournal(c)
        << QStringList{"Cash Control Report for Cash From 01/04/2008 to 30/04/2008",
                       "R/1 Cash 5000.00 Ramesh Traders 5000.00 Cash received",
                       "P/1 Cash 300.00 Freight 300.00 Lorry hire", "Total of the lines 300.00 5999.00"}
        << QStringList{"R/2", "C/1", "R/9"};
    // One voucher spread over three lines: the debit of 100.00 to Rent equals the credits of 60.00
    // and 40.00, so both column totals are 100.00. D/1 lies in the same month and must be kept out
    // by the book asked for.
    QTest::newRow("journal register")
        << registerPrintFromRun(RegisterRunPrint::Kind::Journal)
        << QStringList{"J V Register From 01/04/2008 to 30/04/2008", "18/04/2008 J/1 Rent 100.00",
                       "Ramesh Traders 60.00", "Suresh & Co 40.00 Rent shared", "Total 100.00 100.00"}
        << QStringList{"D/1"};
    QTest::newRow("debit note register")
        << registerPrintFromRun(RegisterRunPrint::Kind::DebitNote)
        << QStringList{"Debit Note Register From", "22/04/2008 D/1 Ramesh Traders 150.00",
                       "Commission Received 150.00", "Total 150.00 150.00"}
        << QStringList{"J/1"};
    QTest::newRow("credit note register")
        << registerPrintFromRun(RegisterRunPrint::Kind::CreditNote)
        << QStringList{"Credit Note Register From", "23/04/2008 K/1 Suresh & Co 80.00", "Total 80.00 80.00"}
        << QStringList{"J/1"};
    // Closing is opening plus debit less credit: for Rent 200.00 + 1100.00 - 0.00 = 1300.00 Dr.
    // The 1100.00 is P/2 of 1000.00 plus the 100.00 of J/1. Debit and credit are totalled, 300.00
    // + 1100.00 = 1400.00; the balances are not.
    QTest::newRow("expense summary") << registerPrintFromRun(RegisterRunPrint::Kind::ExpenseSummary)
                                     << QStringList{"Expences Summary From 01/04/2008 to 30/04/2008",
                                                    "1 Freight 0.00 Dr 300.00 0.00 300.00 Dr",
                                                    "2 Rent 200.00 Dr 1100.00 0.00 1300.00 Dr",
                                                    "Total 1400.00 0.00"}
                                     << QStringList{"Commission"};
    // Here the balance changes side: 0.00 + 80.00 - 150.00 is 70.00 below zero and is printed as
    // 70.00 Cr. A zero balance is printed with Dr.
    QTest::newRow("income summary") << registerPrintFromRun(RegisterRunPrint::Kind::IncomeSummary)
                                    << QStringList{"Income Summary From",
                                                   "1 Commission Received 0.00 Dr 80.00 150.00 70.00 Cr",
                                                   "Total 80.00 150.00"}
                                    << QStringList{"Freight"};
}

// Sends the same register to both destinations, 0 for the preview window and 2 for a PDF file, and
// compares each with the expected texts. The PDF is held to the full texts, the preview to the
// first word of each.
void TstRegisterPrint::previewAndPdf()
{
    QFETCH(RegisterPrintMaker, maker);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    // Declared before the fixture and the runs, so the database outlives everything that works on
    // it.
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    // Another window's run in the same table is never printed.
    ReportRuns::Run other({"JVTempReg"});
    // The other run holds the April journal. If a register read the table without its run id, J/1
    // would show up in the note registers, which list it as absent, and the journal totals would
    // double.
    RegisterBuild::buildVouchers(other, RegisterBuild::Book::Journal, RegisterFixture::april(), fx.files);
    ReportRuns::Run run({"JVTempReg"});

    HostRecorder host;
    // For destination 0 the result is the preview itself, and the test has to delete it. The text
    // is taken out first, as the document belongs to the preview.
    auto* preview = Printing::runReport(maker(fx, run, 0, {}));
    QVERIFY(preview);
    QVERIFY(preview->pageCount() >= 1);
    const QString previewText = registerPrintText(preview->document());
    delete preview;

    const QString path = t.path("register.pdf");
    // The maker runs a second time, so a run-based register is built again under the same run
    // before it is written to the file.
    QVERIFY(Printing::runReportReported(maker(fx, run, 2, path)));
    const QString pdf = pdfPages(path).join(u' ').simplified();
    for (const QString& s : shown) {
        // The message carries the whole PDF text, because the expected text alone would not show
        // what was printed in its place.
        QVERIFY2(pdf.contains(s), qPrintable(s + QStringLiteral(" not in: ") + pdf));
        // Just the part up to the first space is looked for: "05/04/2008" for a receipt row,
        // "Total" for "Total 8700.00".
        QVERIFY2(previewText.simplified().contains(s.section(u' ', 0, 0)), qPrintable(s));
    }
    // This is a plain substring search, so an absent text must not be part of any text the
    // register rightly prints: "R/1" would also be found in "R/10".
    for (const QString& s : absent)
        QVERIFY2(!pdf.contains(s), qPrintable(s));
}

// Builds the document without a window or a file and collects its date and number cells in print
// order. Comparing whole lists catches a missing, doubled, extra or misplaced receipt, which a
// search for single texts would not.
void TstRegisterPrint::receiptPreviewListsThePeriod()
{
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    const Printing::ReportDocument doc = Printing::buildReport(
        RegisterSelection::request(registerPrintChoice(RegisterSelectionKind::Receipt)));
    QStringList dates, numbers;
    // Both patterns are anchored at each end, so just a cell that is a date or a number as a whole
    // counts. The dates inside the title, "From 01/04/2008 to 30/04/2008", are passed over.
    static const QRegularExpression date(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"));
    static const QRegularExpression number(QStringLiteral("^R/\\d+$"));
    for (const Printing::ReportPage& page : doc.pages)
        for (const QString& text : page.texts()) {
            if (date.match(text).hasMatch())
                dates << text;
            if (number.match(text).hasMatch())
                numbers << text;
        }
    // The inner parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    QCOMPARE(dates, (QStringList{"05/04/2008", "12/04/2008", "30/04/2008"}));
    QCOMPARE(numbers, (QStringList{"R/1", "R/2", "R/5"}));
}

// Here each row gives the complete list of texts on the page, in drawing order. Nothing is
// simplified, so double spaces in titles and leading spaces in names count.
void TstRegisterPrint::runPagesExactly_data()
{
    QTest::addColumn<RegisterPrintMaker>("maker");
    QTest::addColumn<QStringList>("texts");
    // Empty texts (the address line, a line row's date and number) are not drawn.
    const QStringList head{"Velmora Traders", "Pune"};
    // The credited accounts are indented by four spaces and the debited one is not. The narration,
    // "Rent shared", follows the last line of the voucher, and the totals close the page before
    // its number.
    QTest::newRow("journal register") << registerPrintFromRun(RegisterRunPrint::Kind::Journal)
                                      << head + QStringList{"J  V  Register  From  01/04/2008 to 30/04/2008",
                                                            "Date",
                                                            "Doc No",
                                                            "Particulars",
                                                            "Debit",
                                                            "Credit",
                                                            "18/04/2008",
                                                            "J/1",
                                                            "Rent",
                                                            "100.00",
                                                            "    Ramesh Traders",
                                                            "60.00",
                                                            "    Suresh & Co",
                                                            "40.00",
                                                            "Rent shared",
                                                            "Total",
                                                            "100.00",
                                                            "100.00",
                                                            "Page 1 of 1"};
    // The serial number, the balances with their Dr or Cr and the plain amounts are separate
    // texts. The total row has two figures, for the debit and credit columns.
    QTest::newRow("expense summary") << registerPrintFromRun(RegisterRunPrint::Kind::ExpenseSummary)
                                     << head + QStringList{"Expences Summary  From  01/04/2008 to 30/04/2008",
                                                           "Sr.",
                                                           "Account",
                                                           "Opening",
                                                           "Debit",
                                                           "Credit",
                                                           "Closing",
                                                           "1",
                                                           "Freight",
                                                           "0.00 Dr",
                                                           "300.00",
                                                           "0.00",
                                                           "300.00 Dr",
                                                           "2",
                                                           "Rent",
                                                           "200.00 Dr",
                                                           "1100.00",
                                                           "0.00",
                                                           "1300.00 Dr",
                                                           "Total",
                                                           "1400.00",
                                                           "0.00",
                                                           "Page 1 of 1"};
}

// Builds the pages directly, with no preview and no file, under a run that is alone in its table.
void TstRegisterPrint::runPagesExactly()
{
    QFETCH(RegisterPrintMaker, maker);
    QFETCH(QStringList, texts);
    TestDb t;
    RegisterFixture fx(t);
    fx.useInProgram(t);
    ReportRuns::Run run({"JVTempReg"});
    const Printing::ReportDocument doc = Printing::buildReport(maker(fx, run, 0, {}));
    // Checked before the first page is taken: on a mismatch QCOMPARE leaves the function, so
    // first() is never called on an empty list.
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(doc.pages.first().texts(), texts);
}

ZENTAVO_TEST_MAIN(TstRegisterPrint)
#include "tst_registerprint.moc"
