// The "VAT Computation Report" window: Ok computes the period and shows the 55 rows of the
// statement (replacing the earlier ones), writes the text file of a plain name in the program's
// folder (asking before it replaces one), prints the list on the text printer, and tells that no
// statement was produced when the lines cannot be read.
#include "AppPaths.h"
#include "Globals.h"
#include "GoldenFile.h"
#include "MsgRecorder.h"
#include "RptVatComputation.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "VatFixture.h"
#include "db/Query.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// A file that cannot be opened reads as empty, the same as an empty file. Tests that need a file
// to be absent therefore ask QFile::exists() instead.
QByteArray vatWindowRead(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void vatWindowWrite(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed QVERIFY leaves only this helper, not the test that called it; the failure is still
    // recorded. The file is closed when f goes out of scope, so the bytes are on disk once the
    // helper returns.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The window's controls by their names.
struct VatWindow
{
    // The controls are looked up by object name, and findChild() gives null for a name the form
    // does not have, so renaming a control there breaks these tests. The period is set to the
    // quarter whose figures the tests expect.
    VatWindow() : w(new RptVatComputation)
    {
        from = w->findChild<QDateEdit*>("DTPFrDt");
        to = w->findChild<QDateEdit*>("DTPToDt");
        list = w->findChild<QTreeWidget*>("lvwsales");
        file = w->findChild<QLineEdit*>("TxtFile");
        ok = w->findChild<QPushButton*>("cmdOk");
        from->setDate(QDate(2023, 4, 1));
        to->setDate(QDate(2023, 6, 30));
    }
    // The controls are children of the window and go with it; only w is deleted.
    ~VatWindow() { delete w; }
    // A copy would delete the same window a second time.
    VatWindow(const VatWindow&) = delete;
    VatWindow& operator=(const VatWindow&) = delete;

    // Checking the button fires its signals as a click would; refusedFileNames() relies on this to
    // have the file field enabled.
    void choose(const char* option) { w->findChild<QRadioButton*>(option)->setChecked(true); }
    // Rows count from 1 here, as in the statement's own tests, while the tree counts from 0.
    QString cell(int row, int column) const { return list->topLevelItem(row - 1)->text(column); }

    RptVatComputation* w;
    QDateEdit* from;
    QDateEdit* to;
    QTreeWidget* list;
    QLineEdit* file;
    QPushButton* ok;
};

QString vatWindowFile(const QString& name)
{
    // The folder is asked from the window's class, so tests look where the window writes. It is
    // not the temporary folder of TestDb, so the files have to be removed by hand.
    return AppPaths::join(RptVatComputation::fileFolder(), name);
}

} // namespace

class TstVatWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { VatFixture::setCompany(); }
    void cleanup()
    {
        // A vat.txt left by one test would make the next one meet the question about replacing it.
        // remove() just returns false when the file is not there.
        QFile::remove(vatWindowFile("vat.txt"));
        QFile::remove(vatWindowFile("LvwPrint.txt"));
        TestSeams::reset();
        resetGlobals();
    }
    void opensOnTheYearWithScreenChosen();
    void emptyPeriodShowsZerosAndOkReplacesTheRows();
    void screenShowsThePayables();
    void refusedFileNames_data();
    void refusedFileNames();
    void fileWrittenAndReplacedOnlyWhenAsked();
    void textPrinterGetsTheList();
    void unreadableLinesProduceNoStatement();
};

void TstVatWindow::opensOnTheYearWithScreenChosen()
{
    // No database is made here: opening the window needs only the globals set by init().
    const RptVatComputation w;
    QCOMPARE(w.windowTitle(), QString("VAT Computation Report"));
    QCOMPARE(w.findChild<QDateEdit*>("DTPFrDt")->date(), QDate(2023, 4, 1));
    QVERIFY(w.findChild<QRadioButton*>("optScreen")->isChecked());
    QVERIFY(w.findChild<QRadioButton*>("optWinMode")->isChecked());
    QVERIFY(!w.findChild<QLineEdit*>("TxtFile")->isEnabled());
    const QTreeWidget* list = w.findChild<QTreeWidget*>("lvwsales");
    QCOMPARE(list->topLevelItemCount(), 0);
    QCOMPARE(list->headerItem()->text(1), QString("Basic Amount"));
}

void TstVatWindow::emptyPeriodShowsZerosAndOkReplacesTheRows()
{
    TestDb t;
    const VatFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    VatWindow v;
    // A period that ends before it starts holds no voucher. It is computed like any other, giving
    // zeros and no message.
    v.from->setDate(QDate(2023, 6, 30));
    v.to->setDate(QDate(2023, 4, 1));
    v.ok->click();
    QCOMPARE(v.list->topLevelItemCount(), 55);
    QCOMPARE(v.cell(30, 1), QString("0.00"));
    QCOMPARE(v.cell(55, 1), QString("0.00"));
    v.from->setDate(QDate(2023, 4, 1));
    v.to->setDate(QDate(2023, 6, 30));
    v.ok->click();
    // Still 55 and not 110: the second run replaces the rows instead of adding to them.
    QCOMPARE(v.list->topLevelItemCount(), 55);
    QCOMPARE(v.cell(30, 1), QString("2000.00"));
    QCOMPARE(boxes.count(), 0);
}

void TstVatWindow::screenShowsThePayables()
{
    TestDb t;
    const VatFixture fx(t);
    fx.makeCurrent();
    VatWindow v;
    v.ok->click();
    QCOMPARE(v.cell(53, 1), QString("2.40"));
    QCOMPARE(v.cell(55, 0), QString("Other"));
    QCOMPARE(v.cell(55, 1), QString("-5.00"));
    // The mask drops the vertical part of the alignment, so only the right alignment is compared.
    QCOMPARE(v.list->topLevelItem(54)->textAlignment(1) & Qt::AlignRight, int(Qt::AlignRight));
    const QTreeWidgetItem* caption = v.list->topLevelItem(0);
    QVERIFY(caption->font(0).bold());
    QCOMPARE(caption->foreground(0).color(), QColor(0, 0, 255));
    QVERIFY(!caption->font(1).bold());
}

void TstVatWindow::refusedFileNames_data()
{
    QTest::addColumn<QString>("name");
    // Besides names that are empty after trimming, everything with a folder, a drive or a wildcard
    // is refused; only a plain file name passes.
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("a parent folder") << "../vat.txt";
    QTest::newRow("a folder") << "out/vat.txt";
    QTest::newRow("a Windows path") << "C:\\vat.txt";
    QTest::newRow("a wildcard") << "vat*.txt";
}

void TstVatWindow::refusedFileNames()
{
    QFETCH(QString, name);
    TestDb t;
    const VatFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    VatWindow v;
    v.choose("optFile");
    QVERIFY(v.file->isEnabled());
    v.file->setText(name);
    v.ok->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("Please enter correct file name."));
    QCOMPARE(boxes.last().title, QString("Validation message"));
    // Both places are checked, since "../vat.txt" would land in the parent folder if it were
    // accepted.
    QVERIFY(!QFile::exists(vatWindowFile("../vat.txt")));
    QVERIFY(!QFile::exists(vatWindowFile("vat.txt")));
}

void TstVatWindow::fileWrittenAndReplacedOnlyWhenAsked()
{
    TestDb t;
    const VatFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    VatWindow v;
    // An empty period on screen first: the file's run leaves the list as it is.
    v.from->setDate(QDate(2023, 7, 1));
    v.to->setDate(QDate(2023, 7, 31));
    v.ok->click();
    QCOMPARE(v.cell(30, 1), QString("0.00"));
    v.from->setDate(QDate(2023, 4, 1));
    v.to->setDate(QDate(2023, 6, 30));
    v.choose("optFile");
    // The blanks around the name are trimmed: the file is read back below as "vat.txt".
    v.file->setText(" vat.txt ");
    v.ok->click();
    QCOMPARE(boxes.count(), 0);
    ZENTAVO_COMPARE_GOLDEN(vatWindowRead(vatWindowFile("vat.txt")),
                           "tests/reports/fixtures/VatComputation.txt");
    // Row 30 would show 2000.00 had the file's run filled the list; it still holds July's zero.
    QCOMPARE(v.cell(30, 1), QString("0.00"));

    // Content that differs from a statement shows whether the file was touched after the answer
    // No.
    vatWindowWrite(vatWindowFile("vat.txt"), "kept");
    // The answer is queued before the click, because the question comes up and is answered while
    // click() runs.
    boxes.queueAnswer(Msg::Answer::No);
    v.ok->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("The file \"vat.txt\" already exists. Do you want to replace it?"));
    QCOMPARE(boxes.last().buttons, Msg::Buttons::YesNo);
    QCOMPARE(vatWindowRead(vatWindowFile("vat.txt")), QByteArray("kept"));

    boxes.queueAnswer(Msg::Answer::Yes);
    v.ok->click();
    // The recorder keeps counting over the whole test, so the second question makes 2.
    QCOMPARE(boxes.count(), 2);
    ZENTAVO_COMPARE_GOLDEN(vatWindowRead(vatWindowFile("vat.txt")),
                           "tests/reports/fixtures/VatComputation.txt");
}

void TstVatWindow::textPrinterGetsTheList()
{
    TestDb t;
    const VatFixture fx(t);
    fx.makeCurrent();
    const QString capture = t.path("capture.prn");
    g().cnSet = t.plain("X1.sdb", {"CREATE TABLE PrintSet (NewId INTEGER, LocFldr TEXT, PrintName TEXT)"});
    // The printer's name is the path of a file in the test's folder, so what is sent to the
    // printer can be read back from there.
    db::exec(g().cnSet, "INSERT INTO PrintSet VALUES (1, '', ?)", {capture});
    MsgRecorder boxes;
    VatWindow v;
    // Two choices are needed: the printer as the target, and text instead of the Windows mode the
    // window opens with.
    v.choose("optPrinter");
    v.choose("optText");
    v.ok->click();
    QCOMPARE(boxes.count(), 0);
    // The statement stays on screen, and the printer got the list as the list print writes it.
    QCOMPARE(v.list->topLevelItemCount(), 55);
    const QByteArray printed = vatWindowRead(capture);
    // Two unreadable files would compare equal, both being empty; the contains() checks below rule
    // that out.
    QCOMPARE(printed, vatWindowRead(vatWindowFile("LvwPrint.txt")));
    QVERIFY(printed.contains("VAT Payable (Sales - Purchase)"));
    QVERIFY(printed.contains("Sales Return"));
    QVERIFY(printed.contains("-5.00"));
}

void TstVatWindow::unreadableLinesProduceNoStatement()
{
    TestDb t;
    const VatFixture fx(t);
    fx.makeCurrent();
    MsgRecorder boxes;
    VatWindow v;
    // A good run first puts rows on screen, so that the empty list further down proves they were
    // cleared.
    v.ok->click();
    QCOMPARE(v.cell(53, 1), QString("2.40"));
    // Without this table the lines cannot be read, and every later Ok in this test fails.
    db::exec(fx.year, "DROP TABLE SPDet");
    v.ok->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QString("Information message"));
    // Only the start of the message is fixed; the whole text is printed if the check fails.
    QVERIFY2(boxes.last().text.startsWith("No statement was produced."), qPrintable(boxes.last().text));
    // No statement stays on screen; nothing is written for a file either.
    QCOMPARE(v.list->topLevelItemCount(), 0);
    v.choose("optFile");
    v.file->setText("vat.txt");
    v.ok->click();
    QCOMPARE(boxes.count(), 2);
    QVERIFY(!QFile::exists(vatWindowFile("vat.txt")));
}

ZENTAVO_TEST_MAIN(TstVatWindow)
#include "tst_vatwindow.moc"
