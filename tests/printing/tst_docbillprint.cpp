/*
 * Checks how saved documents are printed as bills, quotations, two-in-one sales or return bills
 * and excise bills, and when printing is refused. Most tests build a BillPrintFixture, save
 * documents in it, set the kind's template or text code with format() and then print. The result
 * is read back from the PDF or the text print file, and messages from a MsgRecorder created just
 * before the call. Other tests stop at the report request and compare its formulas, or drive the
 * dialogs that start these prints. Templates come from one folder set before the first test, while
 * the seams and the printer factory are reset after each.
 */
#include "BillPrintBoxes.h"
#include "BillPrintCodes.h"
#include "BillPrintFixture.h"
#include "DocBillPrint.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "ReportRender.h"
#include "RptQuotBill.h"
#include "RptSalesBill.h"
#include "RptSalesSRWm.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TestSeams.h"
#include "TypedKeys.h"
#include "db/Query.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>

using DocBillPrint::Output;
using DocBillPrint::Result;

namespace {

// Only the destination and the file name are set; everything else keeps Output's defaults. Tests
// pass a path from the fixture and read the PDF back with pdfPages().
Output docBillPrintFile(const QString& path)
{
    Output o;
    o.destination = Printing::Destination::File;
    o.fileName = path;
    return o;
}

} // namespace

class TstDocBillPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void headingByKind_data();
    void headingByKind();
    void invoiceMadeAtTheOfficeCarriesItsAddress();
    void partCaptionsNameTheParts();
    void withoutTemplateSaysSo_data();
    void withoutTemplateSaysSo();
    void textCodes_data();
    void textCodes();
    void quotationSpellsItsSavedNet();
    void quotationWithoutFormat();
    void billAmountIsThePostedNet();
    void twoInOnePrintsTheChosenDocument_data();
    void twoInOnePrintsTheChosenDocument();
    void twoInOneTextModePrintsTheTextLayout();
    void twoInOneReceiptPrintsTheChosenDocument();
    void twoInOneRefusals_data();
    void twoInOneRefusals();
    void dialogsCaptionsAndModes();
    void twoInOneDialogAtTheKeyboard();
    void exciseBillShowsItsPurchase();
};

// Qt Test runs this once, before the first test. cleanup() does not touch the folder, so it holds
// for the whole run.
void TstDocBillPrint::initTestCase()
{
    Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))});
}

// Qt Test runs this after each test and each data row, also when a check failed and the test
// returned early. That matters for the printer factory: some tests install a lambda that refers to
// their own local printerAsked, and it must not be called once that variable is gone.
void TstDocBillPrint::cleanup()
{
    TestSeams::reset();
    Printing::setPrinterFactory({});
}

void TstDocBillPrint::headingByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("caption");
    QTest::newRow("invoice") << 7 << "Sales Invoice"
                             << "Sales Invoice Report";
    QTest::newRow("purchase") << 8 << "Purchase Voucher"
                              << "Purchase Voucher Report";
    QTest::newRow("grn") << 9 << "GRN"
                         << "GRN Report";
    QTest::newRow("challan") << 10 << "Delivery Challan"
                             << "Delivery Challan Report";
    QTest::newRow("sales return") << 11 << "Sales Return"
                                  << "Sales Return Report";
    QTest::newRow("purchase return") << 12 << "Purchase Return"
                                     << "Purchase Return Report";
    // Kind 171 shares the heading of kind 10 but has an empty caption. A dialog opened for it then
    // shows "Report View", as dialogsCaptionsAndModes() checks.
    QTest::newRow("challan 171 keeps the caption") << 171 << "Delivery Challan"
                                                   << "";
    QTest::newRow("225 has neither") << 225 << ""
                                     << "";
}

void TstDocBillPrint::headingByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, heading);
    QFETCH(QString, caption);
    QCOMPARE(DocBillPrint::heading(kind), heading);
    QCOMPARE(DocBillPrint::caption(kind), caption);
    BillPrintFixture f;
    const Printing::ReportRequest rq =
        DocBillPrint::documentRequest(kind, 1, QStringLiteral("RptSalStdVAT.rpt"));
    // Without a heading the formula is left out, not sent empty. That is why kind 225 ends up
    // below with the layout's own title, "Quotation", while kind 7 gets "Sales Invoice".
    QCOMPARE(rq.hasFormula(QStringLiteral("RptHdng")), !heading.isEmpty());
    // Printed on the quotation's layout, the preview's title is the heading printed.
    const qint64 id = f.document(kind, {});
    const Printing::ReportDocument doc =
        Printing::buildReport(DocBillPrint::documentRequest(kind, id, QStringLiteral("RptQuatationSR.rpt")));
    QCOMPARE(doc.title, heading.isEmpty() ? QStringLiteral("Quotation") : heading);
}

// An invoice with SttsId 2 takes the address and city from the company fields ending in R; the
// other invoice and the challan keep the usual address. "X.rpt" serves only as a name here, since
// the test reads the request and builds no report.
void TstDocBillPrint::invoiceMadeAtTheOfficeCarriesItsAddress()
{
    BillPrintFixture f;
    g().strCompAdd1R = QStringLiteral("Head Office, 5 Camp");
    g().strCompCityR = QStringLiteral("Mumbai");
    g().strCompPhone2 = QStringLiteral("020-999");
    const qint64 works = f.invoice(QStringLiteral("A"), 1, 1, 1);
    const qint64 office = f.document(7, {{QStringLiteral("SttsId"), QStringLiteral("2")}});
    const qint64 challan = f.document(10, {{QStringLiteral("SttsId"), QStringLiteral("2")}});
    const auto add1 = [](int kind, qint64 id) {
        return DocBillPrint::documentRequest(kind, id, QStringLiteral("X.rpt"))
            .formula(QStringLiteral("CompAdd1"));
    };
    QCOMPARE(add1(7, works), QVariant(QStringLiteral("12 Market Yard")));
    QCOMPARE(add1(7, office), QVariant(QStringLiteral("Head Office, 5 Camp")));
    QCOMPARE(add1(10, challan), QVariant(QStringLiteral("12 Market Yard"))); // only invoices
    const Printing::ReportRequest rq = DocBillPrint::documentRequest(7, office, QStringLiteral("X.rpt"));
    QCOMPARE(rq.formula(QStringLiteral("CompCity")), QVariant(QStringLiteral("Mumbai")));
    // The phone does not change with the address: it is not the 020-999 put in strCompPhone2
    // above.
    QCOMPARE(rq.formula(QStringLiteral("CompPhone")), QVariant(QStringLiteral("020-2612345")));
    // The report is selected by the document's id and nothing else.
    QCOMPARE(rq.selectionParams(), (QVariantList{office}));
}

// The three-part templates name a line's parts by the company's captions, as many as each prints,
// from its own formula slot.
void TstDocBillPrint::partCaptionsNameTheParts()
{
    BillPrintFixture f;
    const QString dc3 = QStringLiteral("RptDC3Part.rpt");
    // The company has no captions yet, so even a three-part template gets no part formula.
    QVERIFY(!DocBillPrint::documentRequest(10, 1, dc3).hasFormula(QStringLiteral("Part1")));
    // The captions belong to a company, so the row carries the current company's id in NewId.
    db::exec(g().cnMaster,
             "insert into PrdCaption (PrdCapId, NewId, Cap1, Cap2, Cap3, Cap4, Cap5) values "
             "(1, ?, 'Size', 'Colour', 'Make', 'Grade', 'Lot')",
             {g().intCompId});
    using F = Printing::NamedFormula;
    const Printing::ReportRequest rq = DocBillPrint::documentRequest(10, 1, dc3);
    // Three parts fill slots 11 to 13. The fourth caption, 'Grade', is in the table but gets no
    // formula, because the template sets the number of parts.
    QCOMPARE(rq.formulas().value(11), (F{"Part1", "Size"}));
    QCOMPARE(rq.formulas().value(12), (F{"Part2", "Colour"}));
    QCOMPARE(rq.formulas().value(13), (F{"Part3", "Make"}));
    QVERIFY(!rq.hasFormula(QStringLiteral("Part4")));
    // Same kind and same captions, but another template name: the name decides whether parts are
    // sent at all.
    QVERIFY(!DocBillPrint::documentRequest(10, 1, QStringLiteral("RptDC.rpt"))
                 .hasFormula(QStringLiteral("Part1")));
    Printing::ReportRequest quotation;
    // The arguments after the request are the number of parts and the first slot. 5 parts from
    // slot 10 end at slot 14, and 4 parts from slot 15 end at slot 18. The slots must stay as they
    // are for each layout, since a formula is looked up here by its position.
    DocBillPrint::setPartCaptions(quotation, 5, 10);
    QCOMPARE(quotation.formulas().value(10), (F{"Part1", "Size"}));
    QCOMPARE(quotation.formulas().value(14), (F{"Part5", "Lot"}));
    Printing::ReportRequest cashMemo;
    DocBillPrint::setPartCaptions(cashMemo, 4, 15);
    QCOMPARE(cashMemo.formulas().value(18), (F{"Part4", "Grade"}));
    QVERIFY(!cashMemo.hasFormula(QStringLiteral("Part5")));
}

// A kind whose template the company has not set is refused in one message, whichever print asked.
void TstDocBillPrint::withoutTemplateSaysSo_data()
{
    QTest::addColumn<int>("print"); // 0 a document bill, 1 a two-in-one invoice, 2 its return
    QTest::newRow("challan") << 0;
    QTest::newRow("two-in-one invoice") << 1;
    QTest::newRow("two-in-one return") << 2;
}

void TstDocBillPrint::withoutTemplateSaysSo()
{
    QFETCH(int, print);
    BillPrintFixture f;
    // Saves the one document the row needs: kind 10 for the challan, 7 for the invoice, 11 for the
    // return. No format() call follows, and that is the condition under test.
    const qint64 spId = f.document(print == 2 ? 11 : print == 1 ? 7 : 10, {});
    MsgRecorder boxes;
    // The same id is passed as invoice and as return, because only one document exists; the flag
    // says which of the two is meant.
    const Result r = print == 0 ? DocBillPrint::printDocumentBill(10, spId, Output{})
                                : DocBillPrint::printSalesOrReturn(spId, spId, print == 2, Output{});
    QCOMPARE(r, Result::Refused);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Report file name not found"));
    QCOMPARE(boxes.last().title, QStringLiteral("Validation Message"));
    QCOMPARE(boxes.last().icon, Msg::Icon::Information);
}

void TstDocBillPrint::textCodes_data()
{
    QTest::addColumn<QString>("code"); // "-" for no row
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("printed");
    QTest::newRow("14") << "14"
                        << "" << true;
    // Code 33 prints nothing and shows no message either, unlike the refused codes below.
    QTest::newRow("33") << "33"
                        << "" << false;
    QTest::newRow("no row") << "-" << BillPrintCodes::invalidText() << false;
    // Code 4 is the receipt, which the two-in-one print accepts; for a document bill it gets the
    // same message as a missing row.
    QTest::newRow("receipt is not offered") << "4" << BillPrintCodes::invalidText() << false;
    QTest::newRow("3") << "3" << QString(BillPrintCodes::kNotAllowed) << false;
}

void TstDocBillPrint::textCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(bool, printed);
    BillPrintFixture f;
    f.margin(11, 0, 0);
    const qint64 party = f.account(QStringLiteral("Patil Stores"), QStringLiteral("Sundry Debtors"));
    const qint64 spId = f.document(11, {{QStringLiteral("Act1Id"), party}});
    f.line(spId, f.product(QStringLiteral("Soap")), 2, f.unit(QStringLiteral("Nos")), 10);
    // In format() the second argument tells the two settings of a kind apart: 1 holds the
    // template's name and 2 the text code. "-" adds no row at all, which is not the same as a row
    // with an empty code.
    if (code != u"-")
        f.format(11, 2, code);
    MsgRecorder boxes;
    Output o;
    o.destination = Printing::Destination::Printer;
    o.text = true;
    QCOMPARE(DocBillPrint::printDocumentBill(11, spId, o) == Result::Printed, printed);
    QCOMPARE(f.printFileExists(QStringLiteral("Bill8X6.txt")), printed);
    QCOMPARE(boxes.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(boxes.last().text, message);
}

// Three lines of 1 at 100 make 300, the amount the words must spell.
void TstDocBillPrint::quotationSpellsItsSavedNet()
{
    BillPrintFixture f;
    const qint64 spId = f.document(77, {{QStringLiteral("DocNo"), 4}});
    for (int i = 1; i <= 3; ++i)
        f.line(spId, f.product(QStringLiteral("Item %1").arg(i)), 1, f.unit(QStringLiteral("Nos")), 100,
               {{QStringLiteral("SrNo"), i}});
    f.format(77, 1, QStringLiteral("RptQtnNew.rpt"));
    MsgRecorder boxes;
    const QString pdf = f.path(QStringLiteral("qtn.pdf"));
    // The text layout is passed but has no effect here: with a file as destination the quotation
    // is printed on its template.
    QCOMPARE(DocBillPrint::printQuotation(spId, docBillPrintFile(pdf), DocBillPrint::QuotationText::SixBySix),
             Result::Printed);
    QCOMPARE(boxes.count(), 0);
    const QString text = pdfPages(pdf).join(u'\n');
    QVERIFY2(text.contains(QStringLiteral("Rupees Three Hundred")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Quotation No: 4")));
}

// The net the bill templates print and spell is what the bill posted (98.00), not its stored
// lines added up again (98.01).
void TstDocBillPrint::billAmountIsThePostedNet()
{
    BillPrintFixture f;
    // The two ways of reaching the net differ on this bill. On a bill where they agreed, the check
    // would pass whichever one was used.
    const qint64 spId = f.postedRoundedBill();
    const Printing::ReportRequest rq = DocBillPrint::documentRequest(7, spId, QStringLiteral("X.rpt"));
    QCOMPARE(rq.formula(QStringLiteral("BillAmt")), QVariant(98.0));
}

// A quotation without a format gets a message of its own, which tells the user where to set one,
// and not the "Report file name not found" of the other prints.
void TstDocBillPrint::quotationWithoutFormat()
{
    BillPrintFixture f;
    const qint64 spId = f.document(77, {});
    MsgRecorder boxes;
    QCOMPARE(DocBillPrint::printQuotation(spId, Output{}, DocBillPrint::QuotationText::Standard),
             Result::Refused);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Printing format for this has not been set.\r\n\r\nGo to menu "
                            "'Utilities\\Document print format setting', set the format and "
                            "proceed."));
    QCOMPARE(boxes.last().title, QStringLiteral("Validation Message"));
}

void TstDocBillPrint::twoInOnePrintsTheChosenDocument_data()
{
    QTest::addColumn<bool>("returnChosen");
    QTest::addColumn<QString>("billNo");
    QTest::newRow("sales bill") << false << "Bill No: S 21";
    QTest::newRow("sales return") << true << "Bill No: R 5";
}

// Both documents are saved and passed in each row, so only returnChosen can decide which is
// printed.
void TstDocBillPrint::twoInOnePrintsTheChosenDocument()
{
    QFETCH(bool, returnChosen);
    QFETCH(QString, billNo);
    BillPrintFixture f;
    const qint64 invoice = f.invoice(QStringLiteral("S"), 21, 1, 1);
    const qint64 ret =
        f.document(11, {{QStringLiteral("DocPref"), QStringLiteral("R")}, {QStringLiteral("DocNo"), 5}});
    f.line(ret, f.product(QStringLiteral("Soap")), 1, f.unit(QStringLiteral("Nos")), 10);
    // Both kinds get the same template, so the bill number is what tells the two printed pages
    // apart.
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    f.format(11, 1, QStringLiteral("RptSalStdVAT.rpt"));
    MsgRecorder boxes;
    const QString pdf = f.path(QStringLiteral("sr.pdf"));
    QCOMPARE(DocBillPrint::printSalesOrReturn(invoice, ret, returnChosen, docBillPrintFile(pdf)),
             Result::Printed);
    const QString text = pdfPages(pdf).join(u'\n');
    QVERIFY2(text.contains(billNo), qPrintable(text));
    // Both rows expect these words, the return included, although heading(11) is "Sales Return".
    QVERIFY(text.contains(QStringLiteral("Sales Invoice")));
}

// The printer in text mode on the full and netted forms' dialog prints the bill on its text layout,
// as the reduced form's does: not its template sent to the system's printer (unnamed there, it
// could not be used, and no text bill came out).
void TstDocBillPrint::twoInOneTextModePrintsTheTextLayout()
{
    BillPrintFixture f;
    const qint64 invoice = f.invoice(QStringLiteral("S"), 21, 1, 1);
    // The template is set on purpose: the text layout must win although a template is available.
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    f.format(7, 2, QStringLiteral("4"));
    bool printerAsked = false;
    // The factory notes that it was asked and returns no printer. A print that took the template's
    // way to the system printer would set printerAsked and could not succeed.
    Printing::setPrinterFactory([&](const QString&) {
        printerAsked = true;
        return std::unique_ptr<QPrinter>();
    });
    MsgRecorder boxes;
    Output o;
    o.destination = Printing::Destination::Printer;
    o.text = true;
    // The 0 stands for a form without a return.
    QCOMPARE(DocBillPrint::printSalesOrReturn(invoice, 0, false, o), Result::Printed);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!printerAsked);
    // Latin-1 turns every byte into one character, so printer control codes in the file cannot
    // spoil the decoding.
    const QString receipt = QString::fromLatin1(f.printed(QStringLiteral("SalesBill99.txt")));
    QVERIFY2(receipt.contains(QStringLiteral("21")), qPrintable(receipt));
}

void TstDocBillPrint::twoInOneReceiptPrintsTheChosenDocument()
{
    // The receipt layout prints the saved document that was chosen, the return here, not the
    // invoice that happens to be on the form.
    BillPrintFixture f;
    const qint64 invoice = f.invoice(QStringLiteral("S"), 21, 1, 1);
    const qint64 ret =
        f.document(11, {{QStringLiteral("DocPref"), QStringLiteral("R")}, {QStringLiteral("DocNo"), 5}});
    f.line(ret, f.product(QStringLiteral("Soap")), 1, f.unit(QStringLiteral("Nos")), 10);
    // Only the return's kind has a text code. Had the invoice been chosen, the print would have
    // found none and been refused.
    f.format(11, 2, QStringLiteral("4"));
    MsgRecorder boxes;
    Output o;
    o.destination = Printing::Destination::Printer;
    o.text = true;
    QCOMPARE(DocBillPrint::printSalesOrReturn(invoice, ret, true, o), Result::Printed);
    QCOMPARE(boxes.count(), 0);
    const QString receipt = QString::fromLatin1(f.printed(QStringLiteral("SalesBill99.txt")));
    QVERIFY2(receipt.contains(QStringLiteral("Soap")), qPrintable(receipt));
    QVERIFY(!receipt.contains(QStringLiteral("Item")));
}

// What the two-in-one print refuses before any template runs, though the company has one: a text
// format the two-in-one dialogs have no layout for, and a file without a name. Each row: the
// destination, the text format code ("-" no row), the message, its title ("*" the program's name).
void TstDocBillPrint::twoInOneRefusals_data()
{
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const int printer = int(Printing::Destination::Printer);
    const int file = int(Printing::Destination::File);
    // "*" is replaced by the application's name in the test, as that is known only at run time.
    QTest::newRow("no text format") << printer << "-" << BillPrintCodes::invalidText() << "*";
    QTest::newRow("text format 2") << printer << "2" << QString(BillPrintCodes::kNotAllowed)
                                   << "Validation message";
    // This row has no text code either, yet the message is about the file name: for a file the
    // code is not what stops the print, even with text mode on.
    QTest::newRow("file without a name") << file << "-"
                                         << "Please enter correct file name."
                                         << "Validation message";
}

void TstDocBillPrint::twoInOneRefusals()
{
    QFETCH(int, destination);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, title);
    BillPrintFixture f;
    const qint64 invoice = f.invoice(QStringLiteral("S"), 21, 1, 1);
    f.format(7, 1, QStringLiteral("RptSalStdVAT.rpt"));
    if (code != u"-")
        f.format(7, 2, code);
    bool printerAsked = false;
    Printing::setPrinterFactory([&](const QString&) {
        printerAsked = true;
        return std::unique_ptr<QPrinter>();
    });
    MsgRecorder boxes;
    Output o;
    o.destination = Printing::Destination(destination);
    o.text = true;
    QCOMPARE(DocBillPrint::printSalesOrReturn(invoice, 0, false, o), Result::Refused);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, message);
    QCOMPARE(boxes.last().title, title == u"*" ? QCoreApplication::applicationName() : title);
    // The refusal must come before a printer is asked for, so that nothing is started and then
    // dropped.
    QVERIFY(!printerAsked);
}

// Checks the state in which the dialogs open. Kinds 171 and 229 fall back to the title "Report
// View".
void TstDocBillPrint::dialogsCaptionsAndModes()
{
    BillPrintFixture f;
    QCOMPARE(RptSalesBill(7, 1).windowTitle(), QStringLiteral("Sales Invoice Report"));
    QCOMPARE(RptSalesBill(171, 1).windowTitle(), QStringLiteral("Report View"));
    QCOMPARE(RptSalesBill(229, 1).windowTitle(), QStringLiteral("Report View"));
    RptSalesBill d(10, 1);
    QVERIFY(d.frDest->optScreen->isChecked());
    // The print mode can be changed only while the printer is the destination. On screen it is
    // disabled but still holds a choice, index 0, and choosing the printer enables it at once.
    QVERIFY(!d.frPrMode->isEnabled());
    QCOMPARE(d.frPrMode->chosen(), 0); // Text Mode
    d.frDest->optPrinter->setChecked(true);
    QVERIFY(d.frPrMode->isEnabled());
    RptQuotBill q(1);
    QCOMPARE(q.windowTitle(), QStringLiteral("Quotation Report"));
    // chosen() is an index into options, so this compares the label of the default choice, the 6 X
    // 6 layout for quotations.
    QCOMPARE(q.frPrMode->options.at(q.frPrMode->chosen())->text(), QStringLiteral("Text Mode (6 X 6)"));
}

// The reduced form's dialog at the keyboard: it opens on the bill, "&Screen" and "Text Mode"; Down
// or Alt+R chooses the return (Alt+B the bill), Alt+F the file, Enter walks on to the file name,
// Alt+O prints the return there and the dialog stays open. A bill saved without a return offers
// none.
void TstDocBillPrint::twoInOneDialogAtTheKeyboard()
{
    BillPrintFixture f;
    const qint64 invoice = f.invoice(QStringLiteral("S"), 21, 1, 1);
    const qint64 ret =
        f.document(11, {{QStringLiteral("DocPref"), QStringLiteral("R")}, {QStringLiteral("DocNo"), 5}});
    f.line(ret, f.product(QStringLiteral("Soap")), 1, f.unit(QStringLiteral("Nos")), 10);
    // Only the return gets a template, so the print at the end can succeed only if the return was
    // really chosen.
    f.format(11, 1, QStringLiteral("RptSalStdVAT.rpt"));
    RptSalesSRWm d(invoice, ret);
    d.show();
    d.activateWindow();
    // Focus and key presses depend on the window being active; without this wait focusWidget()
    // could still be null and the keys would go nowhere.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Sales Invoice Report"));
    QCOMPARE(QApplication::focusWidget(), d.OptSales);
    QVERIFY(d.OptSales->isChecked() && d.frDest->optScreen->isChecked());
    QCOMPARE(d.frPrMode->chosen(), 0); // Text Mode
    // The arrow key moves the choice within the pair of options, and the two shortcuts after it
    // then go back to the bill and on to the return again.
    TypedKeys::press(Qt::Key_Down);
    QVERIFY(d.OPtSRet->isChecked());
    TypedKeys::press(Qt::Key_B, Qt::AltModifier);
    QVERIFY(d.OptSales->isChecked());
    TypedKeys::press(Qt::Key_R, Qt::AltModifier);
    QVERIFY(d.OPtSRet->isChecked());
    TypedKeys::press(Qt::Key_F, Qt::AltModifier);
    QVERIFY(d.frDest->optFile->isChecked());
    QVERIFY(!d.frPrMode->isEnabled());
    const QString pdf = f.path(QStringLiteral("ret.pdf"));
    // Enter as Tab, to the file name box, past what it passes.
    for (int i = 0; i < 4 && QApplication::focusWidget() != d.frDest->txtFileName; ++i)
        TypedKeys::type(QStringLiteral("\r"));
    QCOMPARE(QApplication::focusWidget(), d.frDest->txtFileName);
    TypedKeys::type(pdf);
    // Created only now, so it counts the messages of the print itself.
    MsgRecorder boxes;
    TypedKeys::press(Qt::Key_O, Qt::AltModifier);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(d.isVisible());
    QVERIFY(pdfPages(pdf).join(u'\n').contains(QStringLiteral("Bill No: R 5")));

    // With 0 as the return's id the bill stays chosen and the return option is disabled, here on
    // the other form's dialog.
    RptSalesSR alone(invoice, 0);
    QVERIFY(alone.OptSales->isChecked());
    QVERIFY(!alone.OPtSRet->isEnabled());
}

// The amounts fit together: 2 soaps at 50 make 100, the duty is 2 x 4.50 = 9, and the net is 109.
// The caller passes the purchase's id along with the bill's, and the template prints where the
// goods came from.
void TstDocBillPrint::exciseBillShowsItsPurchase()
{
    BillPrintFixture f;
    const qint64 soap = f.product(QStringLiteral("Soap"));
    const qint64 oil = f.product(QStringLiteral("Oil"));
    const qint64 nos = f.unit(QStringLiteral("Nos"));
    const qint64 purchase = f.document(1, {{QStringLiteral("BillNo"), QStringLiteral("P-77")},
                                           {QStringLiteral("DocDate"), QStringLiteral("2026-04-02")}});
    f.line(purchase, soap, 10, nos, 40, {{QStringLiteral("ExPUnit"), 4.5}});
    // Oil is on the purchase but not on the bill. Its duty of 9.00 differs from the soap's 4.50,
    // so its line would be noticed if it were printed.
    f.line(purchase, oil, 10, nos, 90, {{QStringLiteral("ExPUnit"), 9}});
    const qint64 bill = f.document(2, {{QStringLiteral("DocNo"), 3}});
    f.line(bill, soap, 2, nos, 50, {{QStringLiteral("ExPUnit"), 4.5}, {QStringLiteral("SrNo"), 1}});
    f.format(2, 1, QStringLiteral("RptSalExc.rpt"));
    MsgRecorder boxes;
    const QString pdf = f.path(QStringLiteral("exc.pdf"));
    DocBillPrint::ExciseBill b;
    b.spId = bill;
    b.purchaseSpId = purchase;
    b.dutyAmount = 9;
    b.netAmount = 109;
    QCOMPARE(DocBillPrint::printExciseBill(b, docBillPrintFile(pdf)), Result::Printed);
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.last().text));
    const QString text = pdfPages(pdf).join(u'\n');
    // The date saved as 2026-04-02 is printed day first.
    QVERIFY2(text.contains(QStringLiteral("Purchased on bill P-77 of 02/04/2026, duty per unit 4.50")),
             qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("duty per unit 9.00"))); // only the bill's products
    QVERIFY(text.contains(QStringLiteral("Rupees Nine")));
    // The text is only the start of the net's words, which is enough to tell them from the duty's
    // "Rupees Nine".
    QVERIFY(text.contains(QStringLiteral("Rupees One Hundred")));
    QVERIFY2(text.contains(QStringLiteral("109.00")), qPrintable(text)); // the net agrees with its words
}

// The moc output is included below because the Q_OBJECT class is declared in this .cpp and not in
// a header.
ZENTAVO_TEST_MAIN(TstDocBillPrint)
#include "tst_docbillprint.moc"
