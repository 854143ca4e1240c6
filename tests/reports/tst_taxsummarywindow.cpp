// The tax summary's windows as an operator uses them: the parameter window's Ok to the screen (a
// new "Tax Report" window each time, its rows a run of TempTax deleted when it closes) and to a
// workbook (through the save dialog; nothing when it is cancelled); no column choice;
// the column options dialog (fixed boxes, the purchase bill number, Select All, one stored row).
#include "AppPaths.h"
#include "Dialogs.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "OtherPcSave.h"
#include "PdfText.h"
#include "ReportRender.h"
#include "RptLvTax.h"
#include "ShortBusyWait.h"
#include "TaxSummaryFixture.h"
#include "TaxSummaryText.h"
#include "TestData.h"
#include "TestMain.h"
#include "TextPage.h"
#include "XlsxReader.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmColOptions.h"
#include "rptTaxReportNew.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// The list's rows, shown columns only, cells joined by "|"; the header first.
QStringList taxWindowRows(const QTreeWidget& lv)
{
    QStringList out;
    QStringList head;
    for (int c = 1; c < lv.columnCount(); ++c)
        head << lv.headerItem()->text(c);
    out << head.join(u'|');
    for (int r = 0; r < lv.topLevelItemCount(); ++r) {
        QStringList cells{lv.topLevelItem(r)->text(0)};
        for (int c = 1; c < lv.columnCount(); ++c)
            cells << lv.topLevelItem(r)->text(c);
        out << cells.join(u'|');
    }
    return out;
}

void taxWindowPeriod(rptTaxReportNew& w, const QDate& from, const QDate& to)
{
    w.DTPFrDt->setDate(from);
    w.DTPToDt->setDate(to);
}

TaxSummary::Flags taxWindowFlags(std::initializer_list<int> columns)
{
    TaxSummary::Flags f{};
    for (const int c : columns)
        f[c] = true;
    return f;
}

} // namespace

class TstTaxSummaryWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Dialogs::reset(); }
    void opening();
    void screen();
    void noColumnChoice();
    void workbook();
    void textPrint();
    void windowPrintTurnsThePaper();
    void columnOptions_data();
    void columnOptions();
    void columnOptionsMeetALock();
};

void TstTaxSummaryWindow::opening()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    rptTaxReportNew w;
    QCOMPARE(w.windowTitle(), QString("VAT Computation Report"));
    QCOMPARE(w.DTPFrDt->date(), QDate(2023, 4, 1));
    QVERIFY(w.otpSales->isChecked());
    QVERIFY(w.optStd->isChecked());
    QVERIFY(w.optScreen->isChecked());
    QVERIFY(!w.cmbTaxType->isEnabled());
    QCOMPARE(w.cmbTaxType->currentText(), QString("All Tax"));
    QCOMPARE(w.DTPFrDt->displayFormat(), QString("dd-MMM-yyyy"));
}

void TstTaxSummaryWindow::screen()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    TaxSummary::saveFlags(
        f.year, taxWindowFlags({TaxSummary::ColDocDate, TaxSummary::ColBillNo, TaxSummary::ColBillNoNew,
                                TaxSummary::ColParty, TaxSummary::ColExciseDPer, TaxSummary::ColNetAmt}));
    HostRecorder host;
    MsgRecorder msgs;
    rptTaxReportNew w;
    taxWindowPeriod(w, QDate(2023, 4, 1), QDate(2023, 5, 31));
    w.optSalMnuf->setChecked(true);
    w.cmdOk->click();
    QCOMPARE(msgs.count(), 0);
    RptLvTax* first = host.last<RptLvTax>();
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), QString("Tax Report"));
    QCOMPARE(first->lblHd->text(),
             QString("Tax Summery Report of Sales Manufacturing From :- 01-Apr-2023  TO :- 31-May-2023"));
    QCOMPARE(taxWindowRows(*first->lvwsales),
             (QStringList{"Date|Doc No|Party|Excise Duty|Net Amount", " | | | |Percentage|Value",
                          "1|01-May-2023|MF/1|Kumar Agencies|10.00|110.00",
                          "2|02-May-2023|MF/2|Kumar Agencies|12.00|112.00",
                          "3|03-May-2023|MF/3|Kumar Agencies|14.00|228.00", "Total| | | |12.00|450.00"}));
    QVERIFY(first->lvwsales->topLevelItem(4)->font(5).bold());
    // A second Ok opens a further window; Purchase All shows the party's bill number.
    w.optPurchase->setChecked(true);
    w.cmdOk->click();
    RptLvTax* second = host.last<RptLvTax>();
    QVERIFY(second != first);
    QCOMPARE(
        taxWindowRows(*second->lvwsales),
        (QStringList{"Date|Doc No|Bill No|Party|Excise Duty|Net Amount", " | | | | |Percentage|Value",
                     "1|10-Apr-2023|P/1|INV-77|Kumar Agencies|0.00|530.40", "Total| | | | |0.00|530.40"}));
    QCOMPARE(TestData::rowsText(f.work, "SELECT RowNo, DocNo FROM TempTax ORDER BY RunId, RowNo"),
             QString("1|MF/1;2|MF/2;3|MF/3;1|P/1"));
    // Each window's rows go with it.
    delete first;
    QCOMPARE(TestData::rowsText(f.work, "SELECT RowNo, DocNo FROM TempTax ORDER BY RunId, RowNo"),
             QString("1|P/1"));
}

void TstTaxSummaryWindow::noColumnChoice()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    db::exec(f.year, "DELETE FROM TaxDetails");
    HostRecorder host;
    MsgRecorder msgs;
    rptTaxReportNew w;
    w.cmdOk->click();
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text,
             QString("You have not selected any coloumn options. Please select required coloumn option"));
    QCOMPARE(msgs.last().title, QString("Information Message"));
    RptLvTax* shown = host.last<RptLvTax>();
    QVERIFY(shown);
    QCOMPARE(shown->lvwsales->topLevelItemCount(), 0);
}

void TstTaxSummaryWindow::workbook()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    QTemporaryDir dir;
    const QString chosen = dir.filePath("Tax.xlsx");
    Dialogs::answer("SaveDialog", [&chosen](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(chosen);
        d.accept();
    });
    HostRecorder host;
    MsgRecorder msgs;
    rptTaxReportNew w;
    taxWindowPeriod(w, QDate(2024, 1, 1), QDate(2024, 1, 31));
    w.OptXls->setChecked(true);
    w.cmdOk->click();
    QCOMPARE(msgs.count(), 0);
    QVERIFY(!host.last<RptLvTax>());
    QString error;
    const QList<XlsReader::Row> rows = XlsxReader::readFirstSheet(chosen, 10, 10, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // No bill: the Total row is row 10, "Total" under CST No (E), 0 in every amount column.
    QCOMPARE(rows.first().cell(4), QVariant(QString("Total")));
    QCOMPARE(rows.first().cell(5), QVariant(0.0));
    QCOMPARE(rows.first().cell(27), QVariant(0.0));
    QCOMPARE(rows.first().cells.size(), 28);
    // Cancel in the save dialog writes nothing, neither the last name nor a workbook of its own.
    Dialogs::answer("SaveDialog", [](QDialog& d) { d.reject(); });
    QVERIFY(QFile::remove(chosen));
    const QString programWorkbook = QDir(AppPaths::programFolder()).filePath("TaxInformation.xlsx");
    QFile::remove(programWorkbook);
    w.cmdOk->click();
    QCOMPARE(msgs.count(), 0);
    QVERIFY(!QFile::exists(chosen));
    QVERIFY(!QFile::exists(programWorkbook));
}

void TstTaxSummaryWindow::textPrint()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    g().cnSet = t.make("X1.sdb", db::FileKind::Settings);
    HostRecorder host;
    MsgRecorder msgs;
    rptTaxReportNew w;
    taxWindowPeriod(w, QDate(2023, 4, 1), QDate(2023, 5, 31));
    w.optSalMnuf->setChecked(true);
    w.optTextPrint->setChecked(true);
    // The customised summary has no text print: choosing it goes back to the screen.
    w.optCustom->setChecked(true);
    QVERIFY(!w.optTextPrint->isEnabled());
    QVERIFY(w.optScreen->isChecked());
    w.optStd->setChecked(true);
    QVERIFY(w.optTextPrint->isEnabled());
    w.optTextPrint->setChecked(true);
    const QString path = TextPage::printFolderFile("TaxSummary.txt");
    QFile::remove(path);
    w.cmdOk->click();
    QVERIFY(!host.last<RptLvTax>());
    // The file the printer is sent is the summary's text print.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const TaxSummary::Summary s = TaxSummary::build(
        f.year, f.masters,
        TaxSummary::Period{QDate(2023, 4, 1), QDate(2023, 5, 31), 1, 2, TaxSummary::SalesManufacturing});
    QCOMPARE(file.readAll(),
             TaxSummaryText::write(s, TaxSummary::allColumns(), TaxSummary::SalesManufacturing,
                                   QDate(2023, 4, 1), QDate(2023, 5, 31)));
}

// The page boxes of a PDF file: width x height in points, one entry per page.
static QStringList taxWindowPageBoxes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList boxes;
    const QRegularExpression box(QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"));
    for (auto m = box.globalMatch(QString::fromLatin1(file.readAll())); m.hasNext();) {
        const QRegularExpressionMatch one = m.next();
        boxes << QStringLiteral("%1x%2")
                     .arg(qRound(one.captured(1).toDouble()))
                     .arg(qRound(one.captured(2).toDouble()));
    }
    return boxes;
}

// "Paper Mode" is open only in Window Mode, and the list prints on the paper turned as chosen.
void TstTaxSummaryWindow::windowPrintTurnsThePaper()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    TaxSummary::saveFlags(f.year, taxWindowFlags({TaxSummary::ColDocDate, TaxSummary::ColNetAmt}));
    HostRecorder host;
    MsgRecorder msgs;
    rptTaxReportNew w;
    taxWindowPeriod(w, QDate(2023, 4, 1), QDate(2023, 5, 31));
    w.cmdOk->click();
    RptLvTax* shown = host.last<RptLvTax>();
    QVERIFY(shown);
    QVERIFY(shown->optText->isChecked());
    QVERIFY(!shown->frPaperMode->isEnabled());
    QVERIFY(shown->optLandscape->isChecked());
    shown->optWinMode->click();
    QVERIFY(shown->frPaperMode->isEnabled());
    QTemporaryDir dir;
    QString printed;
    Printing::setPrinterFactory([&](const QString&) { return pdfPrinter(printed); });
    printed = dir.filePath("landscape.pdf");
    shown->cmdPrint->click();
    QCOMPARE(taxWindowPageBoxes(printed), QStringList{"842x595"});
    shown->optPortate->click();
    printed = dir.filePath("portrait.pdf");
    shown->cmdPrint->click();
    Printing::setPrinterFactory({});
    QCOMPARE(taxWindowPageBoxes(printed), QStringList{"595x842"});
    QCOMPARE(msgs.count(), 0);
    shown->optText->click();
    QVERIFY(!shown->frPaperMode->isEnabled());
}

void TstTaxSummaryWindow::columnOptions_data()
{
    QTest::addColumn<bool>("purchase");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("stored"); // DocDate, BillNo, BillNoNew, Party, NetAmt
    QTest::newRow("sales: the bill number hidden and unchosen") << false << false << "1|1|0|0|1";
    QTest::newRow("sales, select all: the hidden box too") << false << true << "1|1|1|1|1";
    QTest::newRow("purchase: the bill number always chosen") << true << false << "1|1|1|0|1";
}

void TstTaxSummaryWindow::columnOptions()
{
    QFETCH(bool, purchase);
    QFETCH(bool, selectAll);
    QFETCH(QString, stored);
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    db::exec(f.year, "DELETE FROM TaxDetails");
    frmColOptions d(purchase ? "Purchase" : "");
    QCOMPARE(d.windowTitle(), QString("Customize Coloumns"));
    // No stored row: only the fixed boxes are chosen, and they cannot be unchosen.
    for (int c = 0; c < TaxSummary::kColumnCount; ++c) {
        const bool fixed = c == TaxSummary::ColDocDate || c == TaxSummary::ColBillNo ||
                           (purchase && c == TaxSummary::ColBillNoNew);
        QCOMPARE(d.box(c)->isChecked(), fixed);
        QCOMPARE(d.box(c)->isEnabled(), !fixed);
    }
    QCOMPARE(d.box(TaxSummary::ColBillNoNew)->isVisibleTo(&d), purchase);
    QCOMPARE(d.box(TaxSummary::ColCSTVal)->text(), QString("CST  Value"));
    if (selectAll) {
        d.ChkAll->setChecked(true);
        d.ChkAll->setChecked(false); // unchecking changes nothing
    } else {
        d.box(TaxSummary::ColNetAmt)->setChecked(true);
    }
    d.cmdOk->click();
    d.cmdOk->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(TestData::rowsText(f.year, "SELECT DocDate, BillNo, BillNoNew, Party, NetAmt FROM TaxDetails"),
             stored);
    // The next opening starts from the stored row.
    frmColOptions again(purchase ? "Purchase" : "");
    QVERIFY(again.box(TaxSummary::ColNetAmt)->isChecked());
    QCOMPARE(again.box(TaxSummary::ColParty)->isChecked(), selectAll);
}

// The choice saved while another PC commits to the year file: the collision message, the dialog
// left open with the boxes as chosen, nothing stored.
void TstTaxSummaryWindow::columnOptionsMeetALock()
{
    const ShortBusyWait shortWait(50);
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    db::exec(f.year, "DELETE FROM TaxDetails");
    MsgRecorder msgs;
    frmColOptions d(QString{});
    d.box(TaxSummary::ColNetAmt)->setChecked(true);
    {
        OtherPcSave other(t.path("T1_2.sdb"), {}, 400, "BEGIN EXCLUSIVE");
        d.cmdOk->click();
    }
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString(db::kCollisionMessage));
    QCOMPARE(msgs.last().title, QString("Information Message"));
    QVERIFY(d.box(TaxSummary::ColNetAmt)->isChecked());
    QCOMPARE(d.result(), 0);
    QCOMPARE(TestData::rowsText(f.year, "SELECT count(*) FROM TaxDetails"), QString("0"));
}

ZENTAVO_TEST_MAIN(TstTaxSummaryWindow)
#include "tst_taxsummarywindow.moc"
