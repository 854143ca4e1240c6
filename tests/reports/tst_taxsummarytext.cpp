// The standard tax summary's printed form: the fixture's sales of April and May byte for byte (the
// 20-character company name behind 18 blanks, the printed columns of a full choice), and a page
// that ends after its 55th bill line with " P.T.O. " and the next page's 12 heading lines; the
// parameter window's procedures driven as a caller drives them, to a text stream and a printer.
#include "Globals.h"
#include "GoldenFile.h"
#include "MsgRecorder.h"
#include "PdfText.h"
#include "TaxSummary.h"
#include "TaxSummaryFixture.h"
#include "TaxSummaryPrint.h"
#include "TaxSummaryText.h"
#include "TestMain.h"
#include "rptTaxReportNew.h"

#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

class TstTaxSummaryText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void salesOfTwoMonths();
    void pageEnd();
    void formPrintsTextAsACallerDrivesIt();
    void formPrintsOnThePrinter();
    void printerPageEnds();
    void closedStreamSaysSo();
};

namespace {

// The parameter window on the fixture's sales of April and May, every column chosen.
void taxPrintForm(rptTaxReportNew& w)
{
    w.DTPFrDt->setDate(QDate(2023, 4, 1));
    w.DTPToDt->setDate(QDate(2023, 5, 31));
    w.otpSales->setChecked(true);
}

} // namespace

// The caller opens the stream, prints the first heading, walks the bills, prints the totals and
// closes the stream: the same text, byte for byte, as the text destination sends.
void TstTaxSummaryText::formPrintsTextAsACallerDrivesIt()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    TaxSummary::saveFlags(f.year, TaxSummary::allColumns());
    MsgRecorder msgs;
    rptTaxReportNew w;
    taxPrintForm(w);
    QVERIFY(w.optWinMode->isChecked());
    QVERIFY(w.frPrMode->isHidden());
    w.optText->setChecked(true);
    QTemporaryDir dir;
    QFile stream(dir.filePath("TaxPrint.txt"));
    QVERIFY(stream.open(QIODevice::WriteOnly));
    w.taxPrint().setTextStream(&stream);
    w.taxPrint().pageNo = 1;
    w.PrintTaxPageHead();
    w.PrintTaxSummary();
    w.PrintTaxPageFoot(2);
    stream.close();
    w.taxPrint().setTextStream(nullptr);
    QCOMPARE(msgs.count(), 0);
    QVERIFY(!w.Pg->isHidden());
    QCOMPARE(w.Pg->maximum(), 12);
    QCOMPARE(w.Pg->value(), 12);
    QVERIFY(stream.open(QIODevice::ReadOnly));
    ZENTAVO_COMPARE_GOLDEN(stream.readAll(), "tests/reports/fixtures/TaxSummary.txt");
}

// Window Mode draws the same print on the printer: the heading, the bill lines from the left
// margin with their dates as dd-MM-yyyy, the totals.
void TstTaxSummaryText::formPrintsOnThePrinter()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    TaxSummary::Flags flags{};
    flags[TaxSummary::ColDocDate] = flags[TaxSummary::ColBillNo] = flags[TaxSummary::ColParty] = true;
    flags[TaxSummary::ColExciseDPer] = flags[TaxSummary::ColNetAmt] = true;
    TaxSummary::saveFlags(f.year, flags);
    MsgRecorder msgs;
    rptTaxReportNew w;
    taxPrintForm(w);
    QTemporaryDir dir;
    const QString path = dir.filePath("TaxPrint.pdf");
    {
        std::unique_ptr<QPrinter> printer = pdfPrinter(path);
        QPainter painter;
        QVERIFY(painter.begin(printer.get()));
        w.taxPrint().setPainter(&painter);
        w.taxPrint().pageNo = 1;
        w.PrintTaxPageHead();
        w.PrintTaxSummary();
        w.PrintTaxPageFoot(2);
        painter.end();
        w.taxPrint().setPainter(nullptr);
    }
    QCOMPARE(msgs.count(), 0);
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QString page = pages.first().simplified();
    for (const char* piece :
         {"Velmora Traders Pune", "Tax Summery Report.", "From:01-04-2023 To:31-05-2023 Page No:-1",
          "DocDate", "Excise Duty", "Percentage", "Net Amt", "01-05-2023 MF/1 Kumar Agencies 10.00 110.00",
          "5.14 3715.00"})
        QVERIFY2(page.contains(QString::fromLatin1(piece)), piece);
    QVERIFY(!page.contains("P.T.O."));
}

// On the printer a page ends when three lines or less of room are left: the P.T.O. foot, then the
// next page's heading with the next number.
void TstTaxSummaryText::printerPageEnds()
{
    TaxSummaryFixture::setCompany();
    TaxSummary::Summary s;
    for (int i = 1; i <= 90; ++i) {
        TaxSummary::Bill b;
        b.date = QDate(2023, 4, 1);
        b.docNo = QStringLiteral("S/%1").arg(i);
        TaxSummary::figure(b.figures, TaxSummary::ColNetAmt) = i;
        s.bills << b;
    }
    TaxSummary::figure(s.totals, TaxSummary::ColNetAmt) = 4095;
    TaxSummary::Flags flags{};
    flags[TaxSummary::ColBillNo] = flags[TaxSummary::ColNetAmt] = true;
    TaxSummaryPrint print(flags, TaxSummary::SalesAll, QDate(2023, 4, 1), QDate(2023, 4, 30));
    print.setMode(TaxSummaryPrint::Mode::Window);
    QTemporaryDir dir;
    const QString path = dir.filePath("Pages.pdf");
    {
        std::unique_ptr<QPrinter> printer = pdfPrinter(path);
        QPainter painter;
        QVERIFY(painter.begin(printer.get()));
        print.setPainter(&painter);
        print.PrintTaxPageHead();
        print.PrintTaxSummary(s);
        print.PrintTaxPageFoot(2);
        painter.end();
    }
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages.at(0).contains("P.T.O."));
    QVERIFY(pages.at(0).contains("Page No:-1"));
    QVERIFY(pages.at(1).contains("Page No:-2"));
    QVERIFY(pages.at(1).contains("S/90"));
    QVERIFY(pages.at(1).contains("4095.00"));
    QVERIFY(!pages.at(1).contains("P.T.O."));
    QCOMPARE(print.pageNo, 2);
}

// A text print whose stream the caller has not opened says so at each write.
void TstTaxSummaryText::closedStreamSaysSo()
{
    TaxSummaryFixture::setCompany();
    MsgRecorder msgs;
    TaxSummaryPrint print(TaxSummary::allColumns(), TaxSummary::SalesAll, QDate(2023, 4, 1),
                          QDate(2023, 4, 30));
    print.setMode(TaxSummaryPrint::Mode::Text);
    print.PrintTaxPageHead();
    print.PrintTaxBillRow(TaxSummary::Bill{});
    QCOMPARE(msgs.count(), 2);
    QCOMPARE(msgs.shown().at(0).text, QString("(Displaying) 20540 The text print is not open."));
    QCOMPARE(msgs.shown().at(1).text, QString("Printing values 20540 The text print is not open."));
    QCOMPARE(msgs.last().title, QString("Information Message"));
    // With no print mode the walk prints nothing and ends no page.
    print.setMode(TaxSummaryPrint::Mode::None);
    print.PrintTaxBillRow(TaxSummary::Bill{});
    print.PrintTaxPageFoot(2);
    QCOMPARE(msgs.count(), 2);
}

void TstTaxSummaryText::salesOfTwoMonths()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    const QDate from(2023, 4, 1);
    const QDate to(2023, 5, 31);
    const TaxSummary::Summary s =
        TaxSummary::build(f.year, f.masters, {from, to, 1, 2, TaxSummary::SalesAll});
    const QByteArray text =
        TaxSummaryText::write(s, TaxSummary::allColumns(), TaxSummary::SalesAll, from, to);
    QVERIFY(text.split('\n').at(2).startsWith(QByteArray(QByteArray(18, ' ') + "\x0eVelmora Traders Pune")));
    ZENTAVO_COMPARE_GOLDEN(text, "tests/reports/fixtures/TaxSummary.txt");
}

void TstTaxSummaryText::pageEnd()
{
    TaxSummaryFixture::setCompany();
    TaxSummary::Summary s;
    for (int i = 1; i <= 56; ++i) {
        TaxSummary::Bill b;
        b.date = QDate(2023, 4, 1);
        b.docNo = QStringLiteral("S/%1").arg(i);
        TaxSummary::figure(b.figures, TaxSummary::ColNetAmt) = i;
        s.bills << b;
    }
    TaxSummary::figure(s.totals, TaxSummary::ColNetAmt) = 1596;
    TaxSummary::Flags flags{};
    flags[TaxSummary::ColBillNo] = flags[TaxSummary::ColNetAmt] = true;
    const QStringList lines =
        QString::fromLatin1(
            TaxSummaryText::write(s, flags, TaxSummary::SalesAll, QDate(2023, 4, 1), QDate(2023, 4, 30)))
            .split(QStringLiteral("\r\n"));
    // 12 heading lines, bills 1 to 55, the page end, 12 heading lines, bill 56, the totals, "".
    QCOMPARE(lines.size(), 12 + 55 + 1 + 12 + 1 + 3 + 1);
    QCOMPARE(lines.at(66), QString(QChar(15)) + "S/55              55.00");
    QCOMPARE(lines.at(67), QString(QChar(18)) + QString(60, '-') + " P.T.O. " + QString(12, '-'));
    QCOMPARE(lines.at(75), "From:01-04-2023  To:30-04-2023" + QString(30, ' ') + " Page No:- 2");
    QCOMPARE(lines.at(80), QString(QChar(15)) + "S/56              56.00");
    QCOMPARE(lines.at(82), QString(QChar(15)) + "                1596.00");
}

ZENTAVO_TEST_MAIN(TstTaxSummaryText)
#include "tst_taxsummarytext.moc"
