// A saved voucher printed as its print window's Ok prints it: each kind's template to a PDF file
// read back as text, the cheque of a payment and then the voucher again, the refusals in their
// words, the window's caption and options, and the text print on 8x6 stationery to the print
// folder.
#include "../settings/SettingsFixture.h"
#include "BillPrintBoxes.h"
#include "Dialogs.h"
#include "DocumentPrintOptions.h"
#include "PdfText.h"
#include "PrintFormats.h"
#include "ReportData.h"
#include "ReportOutputBox.h"
#include "RptPayVchr.h"
#include "RptVoucherWP.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TestSeams.h"
#include "VoucherForms.h"
#include "VoucherFrame.h"
#include "VoucherPrint.h"
#include "VoucherWriter.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// init() inserts these two accounts into the company; the vouchers below use them as header or
// line.
constexpr qint64 kPrintRavi = 110;
constexpr qint64 kPrintInterest = 120;

// Voucher V/7 of the kind, dated 10-Jun-2024: the header account and one line on the other side.
qint64 printVoucher(int docId, qint64 header, qint64 line, double amount, const QString& effect,
                    const QString& chqNo = {})
{
    // Written straight through the voucher writer, not through the save of the voucher window, so
    // the print tests depend only on the stored rows.
    VoucherWriter::AccountsVoucher v;
    v.docPref = QStringLiteral("V");
    v.docNo = 7;
    v.companyId = 1;
    v.yearId = 1;
    v.date = QDate(2024, 6, 10);
    v.docId = docId;
    v.actId = header;
    v.grpId = 3;
    v.effect = effect;
    v.amount = amount;
    v.docRmk = QStringLiteral("Being the amount for June");
    v.chqNo = chqNo;
    v.chqDate = QDate(2024, 6, 8);
    v.match = VoucherWriter::LineMatch::Replace;
    // The line goes on the side opposite the header with the same amount, so the voucher balances:
    // a header credited 250.50 gets a line debited 250.50.
    const QString other = effect == VoucherWriter::kDebit ? VoucherWriter::kCredit : VoucherWriter::kDebit;
    v.lines = {VoucherWriter::PostingLine{QString(), line, 4, other, amount, {}}};
    // The id of the row just written is what VoucherPrint::print() and the print windows take;
    // tests that go through the voucher window find the voucher by its number instead.
    return TestData::Year(g().cnYear, 1, 1).voucher(v).lastId();
}

// Shows voucher V/7 in the window, typed into its number boxes.
void printShow(VoucherFrame* form)
{
    // The prefix is typed before the number, and Return ends each box. selectAll() makes the
    // typing replace what the window offered, and the events are processed so that the first entry
    // has taken effect before the second starts.
    for (QLineEdit* box : {form->txtDocNo0, form->txtDocNo1}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, box == form->txtDocNo0 ? "V" : "7");
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
}

// The remaining members keep their defaults, so a caller sets only what differs, as templates()
// does with the cheque.
VoucherPrint::Choice printToFile(const QString& path)
{
    VoucherPrint::Choice c;
    c.destination = Printing::Destination::File;
    c.fileName = path;
    return c;
}

} // namespace

// The tests share global state (the open company, the template folders, the message and dialog
// seams), so init() and cleanup() build it up and take it down around each one.
class TstVoucherPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so changes a
    // test makes to the print settings do not reach the next.
    void init()
    {
        SettingsFixture::openCompany();
        // The templates are read from the source tree, so a changed template is tested without
        // being installed.
        Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))});
        // One statement run twice, with one list of bound values per account; the order of the
        // values must follow the four question marks.
        db::execBatch(
            g().cnMaster,
            QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                           "VALUES (?, ?, ?, 1, 1, ?)"),
            {{kPrintRavi, QStringLiteral("Ravi Traders"), 4, QStringLiteral("RT")},
             {kPrintInterest, QStringLiteral("Interest Received"), 12, QStringLiteral("IR")}});
        // The tests that open a voucher window from the main menu rely on the forms being
        // registered by then.
        VoucherForms::registerForms();
        g().intNoEditPass = 1;
    }
    // Runs after a failed test as well. The template folders are kept outside the test object and
    // would otherwise stay set for whatever runs next.
    void cleanup()
    {
        Printing::setTemplateFolders({});
        TestSeams::reset();
    }

    void templates_data();
    void templates();
    void refusals_data();
    void refusals();
    void windowCaptionAndOptions();
    void chequeThenVoucher();
    void textOnEightBySix();
    void receiptPrintModeThreeOnFiveBySix_data();
    void receiptPrintModeThreeOnFiveBySix();
    void olderWindowMarginsAndCodes();
};

void TstVoucherPrint::templates_data()
{
    // The document type alone does not pick the template: 68 appears twice, once as the payment
    // voucher and once, with the flag set, as its cheque.
    QTest::addColumn<int>("docId");
    QTest::addColumn<bool>("cheque");
    QTest::addColumn<QStringList>("wanted"); // texts on the page, blanks run together
    // The words for 250.50, hyphens included. templates() passes on what amountInWords(250.5)
    // returns, so a match covers both the wording and its place on the page.
    const QString words = "Rupees Two Hundred Fifty- And Paise Fifty- Only";
    QTest::newRow("receipt") << 67 << false
                             << QStringList{"Shree Traders",
                                            "RECEIPT VOUCHER",
                                            "No. V7",
                                            "Date: 10/06/2024",
                                            "Received By Account: State Bank",
                                            "Ch. No.: 004512 Dated: 08/06/2024 Drawn On Bank:",
                                            "Received From Account",
                                            "Ravi Traders 250.50",
                                            "Total 250.50",
                                            "In Words: " + words,
                                            "Narration: Being the amount for June"};
    // The header account is the one paid from, and the line's account the one paid to.
    QTest::newRow("payment") << 68 << false
                             << QStringList{
                                    "PAYMENT VOUCHER", "Paid By Account: State Bank", "Paid To",
                                    "Debit Amount",    "Ravi Traders 250.50",         "In Words: " + words};
    // A journal lists the header account as its first line, and so has a total for each side.
    QTest::newRow("journal") << 69 << false
                             << QStringList{"JOURNAL VOUCHER", "1 State Bank 250.50", "2 Ravi Traders 250.50",
                                            "Total 250.50 250.50"};
    // The amount column is named after the side of the lines, not of the note: a debit note debits
    // its header account and heads the column "Credit Amount". The credit note is the reverse.
    QTest::newRow("debit note") << 70 << false
                                << QStringList{"DEBIT NOTE", "To: State Bank", "Credit Amount",
                                               "For, Shree Traders"};
    QTest::newRow("credit note") << 71 << false << QStringList{"CREDIT NOTE", "Debit Amount", "Total 250.50"};
    QTest::newRow("cash withdrawal") << 63 << false
                                     << QStringList{"CASH WITHDRAWAL", "Withdrawal from Bank: State Bank",
                                                    "By Cheque No.: 004512", words, "250.50"};
    // The date wanted is the voucher's, 10 June, and not the stored cheque date, 8 June.
    QTest::newRow("cheque") << 68 << true << QStringList{"10/06/2024", "Ravi Traders", words, "250.50"};
}

void TstVoucherPrint::templates()
{
    QFETCH(int, docId);
    QFETCH(bool, cheque);
    QFETCH(QStringList, wanted);
    // The header is credited for 68, 63 and 71 and debited for the other types; printVoucher()
    // then puts Ravi on the opposite side. For the payment 68 that means State Bank credited and
    // Ravi debited.
    const qint64 id = printVoucher(
        docId, SettingsFixture::BankA, kPrintRavi, 250.5,
        docId == 68 || docId == 63 || docId == 71 ? VoucherWriter::kCredit : VoucherWriter::kDebit, "004512");
    // The folder and the PDF in it are deleted when this goes out of scope, so the pages are read
    // within the same test.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("voucher.pdf");
    // Created before the print so that a message box raised on the way is recorded and counted.
    MsgRecorder boxes;
    VoucherPrint::Choice c = printToFile(pdf);
    c.cheque = cheque;
    QCOMPARE(int(VoucherPrint::print(docId, id, c, VoucherPrint::amountInWords(250.5))),
             int(VoucherPrint::Result::Printed));
    QCOMPARE(boxes.count(), 0);
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    // Both texts have their runs of blanks and line breaks reduced to single blanks, so "Ravi
    // Traders 250.50" matches although name and amount stand in separate columns. A failure prints
    // the whole page.
    for (const QString& w : wanted)
        QVERIFY2(pages.first().simplified().contains(w.simplified()),
                 qPrintable(w + "\n---\n" + pages.first()));
    // The name, words and amount could stand on the payment voucher too; the missing heading is
    // what shows that the cheque template was used.
    if (cheque)
        QVERIFY(!pages.first().contains("PAYMENT VOUCHER"));
}

void TstVoucherPrint::refusals_data()
{
    // A key that refusals() turns into a setup: "text" and "file" have their own branches, and the
    // other two share the last one.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("said"); // title|text
    QTest::newRow("text mode without a text format") << "text"
                                                     << "Validation Message|Printing format is not defined.";
    // The name tried is two blanks, which counts as no name.
    QTest::newRow("file without a name") << "file"
                                         << "Validation message|Please enter correct file name.";
    QTest::newRow("no template chosen") << "no template"
                                        << "Validation Message|Report File not Selected.";
    QTest::newRow("template file missing") << "missing"
                                           << "Validation Message|Report File not Selected.";
}

void TstVoucherPrint::refusals()
{
    QFETCH(QString, how);
    QFETCH(QString, said);
    const qint64 id = printVoucher(69, kPrintRavi, kPrintInterest, 100, VoucherWriter::kDebit);
    VoucherPrint::Choice c;
    if (how == "text") {
        // No text format was added for document type 69, so text mode has no layout to use.
        // textOnEightBySix() adds one and gets past this point.
        c.destination = Printing::Destination::Printer;
        c.text = true;
    } else if (how == "file") {
        c.destination = Printing::Destination::File;
        c.fileName = "  ";
    } else {
        // Only the path is needed, since the print is expected to be refused; the temporary folder
        // itself is gone at the end of this statement.
        c = printToFile(QTemporaryDir().filePath("x.pdf"));
        // The row with OldId 1 holds the template's name, while text formats are put in a row with
        // OldId 2. One case clears the name, the other names a file that is in no template folder,
        // and both get the same message.
        db::exec(g().cnSet, QStringLiteral("UPDATE PrnFrmt SET FrmtName = ? WHERE DocId = 69 AND OldId = 1"),
                 {how == "missing" ? QStringLiteral("RptNotThere.rpt") : QString()});
    }
    MsgRecorder boxes;
    QCOMPARE(int(VoucherPrint::print(69, id, c, QString())), int(VoucherPrint::Result::Refused));
    // Exactly one box: the refusal is told once, by print() itself.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title + "|" + boxes.last().text, said);
}

void TstVoucherPrint::windowCaptionAndOptions()
{
    // The id 1 belongs to no voucher written here. That does not matter, because Ok is not
    // pressed; only captions and enabled states are read.
    RptVoucherWP d(69, 1, QString(), false);
    // Captions are compared letter for letter, so changing the text in the window means changing
    // it here.
    QCOMPARE(d.windowTitle(), QString("Jernal Voucher Report"));
    auto* fileName = d.findChild<QLineEdit*>("txtFileName");
    auto* modes = d.findChild<QGroupBox*>("frPrMode");
    d.frDest->optFile->setChecked(true);
    // The pair reads file name box, then print mode group, with 1 for enabled. Printing to a file
    // asks for a name and not for a mode, and choosing the printer turns both around.
    QCOMPARE(QString("%1|%2").arg(fileName->isEnabled()).arg(modes->isEnabled()), QString("1|0"));
    d.frDest->optPrinter->setChecked(true);
    QCOMPARE(QString("%1|%2").arg(fileName->isEnabled()).arg(modes->isEnabled()), QString("0|1"));
    QCOMPARE(RptVoucherWP(67, 1, QString(), false).windowTitle(), QString("Receipt Voucher Report"));
    // Type 64 has no caption of its own and gets the general one.
    QCOMPARE(RptVoucherWP(64, 1, QString(), false).windowTitle(), QString("Report View"));
}

void TstVoucherPrint::chequeThenVoucher()
{
    // The id is not kept, because the window finds the voucher by its prefix and number.
    printVoucher(68, SettingsFixture::BankA, kPrintRavi, 250.5, VoucherWriter::kCredit, "100200");
    MsgRecorder boxes;
    auto w = SettingsFixture::mainWindow();
    w->show();
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, "mnuPayVoc1");
    QVERIFY(form);
    printShow(form);
    QCOMPARE(int(form->state()), int(VoucherFrame::State::Viewing));
    QTemporaryDir dir;
    QStringList printed; // what each print put on its page
    // The handler has to be in place before a button opens the print window. It stays in force for
    // both openings, filling in the window and pressing Ok as an operator would.
    Dialogs::answer(QStringLiteral("RptVoucherWP"), [&](QDialog& d) {
        auto& p = static_cast<RptVoucherWP&>(d);
        p.frDest->optFile->setChecked(true);
        // The count of pages printed so far numbers the files, p0.pdf and then p1.pdf, and it
        // grows only after the file has been read back.
        p.frDest->txtFileName->setText(dir.filePath(QString("p%1.pdf").arg(printed.size())));
        p.cmdOk->click();
        // value(0) gives an empty text if the PDF has no page, so the checks below fail with a
        // message instead of an out-of-range access.
        printed << pdfPages(dir.filePath(QString("p%1.pdf").arg(printed.size()))).value(0).simplified();
    });
    QPushButton* chequeButton = form->findChild<QPushButton*>("cmdChq");
    QVERIFY(chequeButton && chequeButton->isEnabled());
    // This button prints the cheque, and the print button after it the voucher. The order matters:
    // the second page shows that the choice of the cheque does not carry over to the next print.
    chequeButton->click();
    form->cmdVchr[4]->click();
    QCOMPARE(printed.size(), 2);
    QVERIFY2(!printed[0].contains("PAYMENT VOUCHER") && printed[0].contains("Ravi Traders"),
             qPrintable(printed[0]));
    QVERIFY2(printed[1].contains("PAYMENT VOUCHER"), qPrintable(printed[1]));
    QCOMPARE(boxes.count(), 0);
    SettingsFixture::closeForm(form);
}

void TstVoucherPrint::textOnEightBySix()
{
    const qint64 id = printVoucher(69, kPrintRavi, kPrintInterest, 100, VoucherWriter::kDebit);
    QTemporaryDir dir;
    // The print folder and a file standing for the text printer.
    db::exec(g().cnSet, QStringLiteral("DELETE FROM PrintSet WHERE NewId = 1"));
    // PrintName is a file in the temporary folder, so what would go to the printer can be read
    // back; LocFldr is where the text file RptJVWP.txt is expected.
    db::exec(g().cnSet, QStringLiteral("INSERT INTO PrintSet (NewId, PrintName, LocFldr) VALUES (1, ?, ?)"),
             {dir.filePath("printer.out"), dir.path()});
    VoucherPrint::Choice c;
    c.destination = Printing::Destination::Printer;
    c.text = true;
    // The row with OldId 2 gives the text format of journals, code '8', the 8x6 stationery.
    db::exec(
        g().cnSet,
        QStringLiteral("INSERT INTO PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName) VALUES (9001, 1, 2, "
                       "69, '8')"));
    MsgRecorder boxes;
    // No margins for the kind yet: said, nothing written.
    QCOMPARE(int(VoucherPrint::print(69, id, c, QString())), int(VoucherPrint::Result::Refused));
    QCOMPARE(boxes.last().title + "|" + boxes.last().text,
             QString("Validation message.|Please define settings of Voucher printing."));
    // The margins only have to be defined; 0 and 0 are enough for the print to go through.
    PrintFormats::saveMargin(g().cnFrmt, 69, {QString(), 0, 0});
    // Drops the refusal just checked, so that the count below covers the second print alone.
    boxes.clear();
    QCOMPARE(int(VoucherPrint::print(69, id, c, QString())), int(VoucherPrint::Result::Printed));
    QCOMPARE(boxes.count(), 0);
    QVERIFY(QFile::exists(dir.filePath("RptJVWP.txt")));
    QFile f(dir.filePath("printer.out"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Splitting at LF gives 37 pieces for 36 ended lines, the last one empty, and leaves the CR at
    // the end of each line.
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 37); // 36 lines, each ended by CR LF
    // The header account first, on its debit side: 7 blanks, serial, name in 35, amount in 15.
    QCOMPARE(lines[10], QByteArray("       1  Ravi Traders") + QByteArray(32, ' ') + "100.00\r");
}

void TstVoucherPrint::receiptPrintModeThreeOnFiveBySix_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QByteArray>("columns");
    // The two blanks after \x0f also end the hex escape; a digit or a letter from a to f in that
    // place would be read as part of it.
    QTest::newRow("receipt") << "mnuRctVoc1" << QByteArray("\x0f  Received By Account: State Bank\r")
                             << QByteArray("\x0f          Sr Received From Account") + QByteArray(28, ' ') +
                                    "Credit Amount\r";
    // The receipt with debit and credit lines prints them in two columns.
    QTest::newRow("receipt with debit and credit lines")
        << "mnuRctVocDC1"
        << QByteArray("\x0f  Received By Account: State Bank") + QByteArray(26, ' ') +
               "Debit Amount :250.50\r"
        << QByteArray("\x0f          Sr Received From Account") + QByteArray(19, ' ') +
               "  Debit Amt Credit Amt\r";
}

void TstVoucherPrint::receiptPrintModeThreeOnFiveBySix()
{
    QFETCH(QString, menu);
    QFETCH(QByteArray, firstLine);
    QFETCH(QByteArray, columns);
    // A receipt debits its header, so State Bank is the account received by and Ravi the credited
    // line. Both menu entries print this same stored voucher.
    printVoucher(67, SettingsFixture::BankA, kPrintRavi, 250.5, VoucherWriter::kDebit, "004512");
    QTemporaryDir dir;
    db::exec(g().cnSet, QStringLiteral("DELETE FROM PrintSet WHERE NewId = 1"));
    db::exec(g().cnSet, QStringLiteral("INSERT INTO PrintSet (NewId, PrintName, LocFldr) VALUES (1, ?, ?)"),
             {dir.filePath("printer.out"), dir.path()});
    // The code '9' selects the 5x6 stationery, whose text file is named RptRVWP5.txt.
    db::exec(
        g().cnSet,
        QStringLiteral("INSERT INTO PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName) VALUES (9001, 1, 2, "
                       "67, '9')"));
    PrintFormats::saveMargin(g().cnFrmt, 67, {QString(), 1, 1});
    // With this option saved for receipts, the print button prints at once as text and the print
    // window does not open. It has to be stored before the button is pressed.
    DocPrintOptions::save(g().cnSet, 1, 67, DocPrintOptions::TextPrinter);
    MsgRecorder boxes;
    auto w = SettingsFixture::mainWindow();
    w->show();
    auto* form = SettingsFixture::openFromMenu<VoucherFrame>(*w, qPrintable(menu));
    QVERIFY(form);
    printShow(form);
    int windows = 0;
    // Only counts. If the window opened after all, the count of 0 expected below would fail.
    Dialogs::answer(QStringLiteral("RptVoucherWP"), [&windows](QDialog&) { ++windows; });
    form->cmdVchr[4]->click();
    QCOMPARE(windows, 0);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(QFile::exists(dir.filePath("RptRVWP5.txt")));
    QFile f(dir.filePath("printer.out"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 37);
    // The 50-column heading's rule, and the body condensed.
    QCOMPARE(lines[6], "\x12" + QByteArray(50, '-') + "\r");
    QCOMPARE(lines[8], firstLine);
    // Both headings are equally wide: 28 blanks and "Credit Amount" take 41 places, as do 19
    // blanks and the two amount headings with their blanks.
    QCOMPARE(lines[11], columns);
    SettingsFixture::closeForm(form);
}

// The older print window: its margins are typed only while "&Screen" is chosen, digits only, and
// move the template's print down and right; as text it knows the codes "8" and "9" only.
void TstVoucherPrint::olderWindowMarginsAndCodes()
{
    const qint64 id = printVoucher(69, kPrintRavi, kPrintInterest, 100, VoucherWriter::kDebit);
    MsgRecorder boxes;
    // The window is not run as a dialog: its controls are set and its Ok pressed directly.
    RptPayVchr d(69, id, QString());
    QCOMPARE(d.windowTitle(), QString("Jernal Voucher Report"));
    auto* fileName = d.findChild<QLineEdit*>("txtFileName");
    // Reads the states in the order file name box, print mode frame, margin frame; each
    // destination enables exactly one of them.
    const auto enabled = [&] {
        return QString("%1|%2|%3")
            .arg(fileName->isEnabled())
            .arg(d.frPrMode->isEnabled())
            .arg(d.frMargin->isEnabled());
    };
    QVERIFY(d.frDest->optScreen->isChecked());
    QCOMPARE(enabled(), QString("0|0|1"));
    QVERIFY(d.TxtTop->text().isEmpty() && d.TxtLeft->text().isEmpty());
    // The letter, the minus sign and the point are dropped as they are typed, leaving 2880.
    QTest::keyClicks(d.TxtTop, "2a8-8.0");
    QCOMPARE(d.TxtTop->text(), QString("2880"));
    QTest::keyClicks(d.TxtLeft, "x1440");
    QCOMPARE(d.TxtLeft->text(), QString("1440"));
    d.frDest->optPrinter->setChecked(true);
    QCOMPARE(enabled(), QString("0|1|0"));
    d.frDest->optFile->setChecked(true);
    QCOMPARE(enabled(), QString("1|0|0"));

    // The same voucher with and without the margins: two inches lower, one inch to the right.
    QTemporaryDir dir;
    // The top-left corner of the page's words in points (pdftotext's word boxes).
    const auto corner = [&](const QString& name) {
        // The margins are whatever the two boxes hold at the time, so the caller sets or clears
        // them before calling.
        fileName->setText(dir.filePath(name));
        d.cmdOk->click();
        QProcess p;
        // Needs pdftotext on the search path. Without it there is no output, both corners stay at
        // the starting value, and the differences below come out as 0 and fail.
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), dir.filePath(name), QStringLiteral("-")});
        p.waitForFinished(60000);
        const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
        QPointF least(1e9, 1e9);
        // The raw string needs its own delimiter, re, because the pattern contains a closing
        // bracket followed by a quote, which would end a plain raw string early.
        const QRegularExpression word(QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)")re"));
        for (auto m = word.globalMatch(boxes); m.hasNext();) {
            const QRegularExpressionMatch one = m.next();
            // The least x and the least y are taken separately and may come from different words;
            // together they give the corner of the printed area.
            least.setX(qMin(least.x(), one.captured(1).toDouble()));
            least.setY(qMin(least.y(), one.captured(2).toDouble()));
        }
        return least;
    };
    // The file destination is chosen at this point, so the margin frame is disabled, yet the
    // figures typed earlier still count.
    const QPointF moved = corner("margins.pdf");
    // Empty boxes leave the template's own margins in force, which gives the page to compare with.
    d.TxtTop->clear();
    d.TxtLeft->clear();
    const QPointF plain = corner("plain.pdf");
    QCOMPARE(boxes.count(), 0);
    // The template's own margins are 10 mm (28.3 points); 2880 and 1440 twips are 144 and 72 points.
    QCOMPARE(qRound(moved.y() - plain.y()), 116);
    // 72 - 28.3 = 43.7, rounded to 44, and downwards 144 - 28.3 = 115.7, rounded to 116. The typed
    // margins take the place of the template's; they are not added to them.
    QCOMPARE(qRound(moved.x() - plain.x()), 44);

    // Text code "55" prints on 8x6 through the voucher print window, nothing through this one.
    db::exec(g().cnSet, QStringLiteral("DELETE FROM PrintSet WHERE NewId = 1"));
    db::exec(g().cnSet, QStringLiteral("INSERT INTO PrintSet (NewId, PrintName, LocFldr) VALUES (1, ?, ?)"),
             {dir.filePath("printer.out"), dir.path()});
    db::exec(g().cnSet,
             QStringLiteral("INSERT INTO PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName) VALUES "
                            "(9001, 1, 2, 69, '55')"));
    PrintFormats::saveMargin(g().cnFrmt, 69, {QString(), 0, 0});
    d.frDest->optPrinter->setChecked(true);
    d.optTextMode->setChecked(true);
    // Refused without a message: the count of boxes at the end of the test is still 0.
    QCOMPARE(int(d.cmdOk_Click()), int(VoucherPrint::Result::Refused));
    QVERIFY(!QFile::exists(dir.filePath("printer.out")));
    // The same voucher, format row and margins as for the older window, so the different outcome
    // comes from the window alone.
    RptVoucherWP newer(69, id, QString(), false);
    newer.frDest->optPrinter->setChecked(true);
    newer.optTextMode->setChecked(true);
    QCOMPARE(int(newer.cmdOk_Click()), int(VoucherPrint::Result::Printed));
    QVERIFY(QFile::exists(dir.filePath("printer.out")));
    QCOMPARE(boxes.count(), 0);
}

ZENTAVO_TEST_MAIN(TstVoucherPrint)
#include "tst_voucherprint.moc"
