// The stock ledger windows: their checks and date correction, the party screen, the templates
// each run prints through, the file destinations (a fixed file in the program folder, or the
// typed name in the print folder), and closing a window.
#include "Dialogs.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "ProductForms.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "RptStkLdgParty.h"
#include "RptStkLdgTreeSel.h"
#include "RptStkVal.h"
#include "StockFixture.h"
#include "StockLedgerFifo.h"
#include "StockLedgerParty.h"
#include "StockLedgerTemplate.h"
#include "StockLedgerWindow.h"
#include "StockProductTree.h"
#include "StockReportFile.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TypedKeys.h"
#include "db/Query.h"
#include "rptBnkStkSt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// The fixture with a settings file whose print folder lies in the test's folder.
struct StockWindowsFixture
{
    explicit StockWindowsFixture(TestDb& t) : fx(t)
    {
        settings = t.make("X1.sdb", db::FileKind::Settings);
        g().cnSet = settings;
        printFolder = t.path("print");
        db::exec(settings, "insert into PrintSet (PrintSetId, NewId, LocFldr) values (1, 1, ?)",
                 {printFolder});
        g().strWorkDb = t.path("DataWork.mdb");
    }
    StockFixture fx;
    QSqlDatabase settings;
    QString printFolder;
};

void stockWindowsPick(QWidget* form, const QString& code)
{
    auto* box = form->findChild<QLineEdit*>("txtPrdId");
    box->setFocus();
    box->setText(code);
    QTest::keyClick(box, Qt::Key_Return);
}

// Every event queued now handled, as the screen settles between keys typed slowly.
void stockWindowsSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// A key as the keyboard gives it: to the control with the focus when it is pressed.
void stockWindowsPress(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The text of the box with the focus selected and deleted, by keys.
void stockWindowsClearBox()
{
    stockWindowsPress(Qt::Key_End);
    stockWindowsPress(Qt::Key_Home, Qt::ShiftModifier);
    stockWindowsPress(Qt::Key_Delete);
}

int stockWindowsRows(const QSqlDatabase& work)
{
    return db::scalar(work, "SELECT COUNT(*) FROM StkLdgr").toInt();
}

int stockWindowsValuationRows(const QSqlDatabase& work)
{
    return db::scalar(work, "SELECT COUNT(*) FROM TempTbl1").toInt();
}

QByteArray stockWindowsFixture(const QString& name)
{
    QFile f(TestPaths::source(QStringLiteral("tests/reports/fixtures/") + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstStockWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))}); }
    void ledgerWindowChecks();
    void advanceSearchPicksOrClears();
    void dateOutsideTheYearIsReplaced();
    void fileGoesToThePrintFolder();
    void fixedFiles_data();
    void fixedFiles();
    void templatesPrintTheRun_data();
    void templatesPrintTheRun();
    void partyWindowShowsItsScreen();
    void treeWindows_data();
    void treeWindows();
    void bankStatementClearsItsWaitLine();
};

void TstStockWindows::ledgerWindowChecks()
{
    TestDb t;
    StockWindowsFixture w(t);
    MsgRecorder boxes;
    RptStockLedger form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* ok = form.findChild<QPushButton*>("cmdOk");
    ok->click();
    QCOMPARE(boxes.last().text, QString("Please select a product for Ledger"));
    QCOMPARE(boxes.last().title, QString("Billing.."));

    // Keys typed straight on, as an operator types who reads the refusals afterwards. A code not
    // known is refused on Enter and its box takes the focus back: the keys typed after it clear the
    // code there and go back up to the name. A name not known is refused as its box is left: the
    // keys after it clear the name and go on to the code, where a code in small letters with
    // blanks finds its product.
    auto* code = form.findChild<QLineEdit*>("txtPrdId");
    auto* name = form.findChild<QComboBox*>("cboProduct");
    code->setFocus();
    boxes.clear();
    TypedKeys::type("zz9\r");
    QCOMPARE(name->currentText(), QString());
    stockWindowsClearBox();
    stockWindowsPress(Qt::Key_Backtab, Qt::ShiftModifier);
    TypedKeys::type("Brass Sheet");
    stockWindowsPress(Qt::Key_Tab);
    stockWindowsClearBox();
    stockWindowsPress(Qt::Key_Tab);
    TypedKeys::type(" sr1 \r");
    stockWindowsSettle();
    QStringList refusals;
    for (const Msg::Shown& shown : boxes.shown())
        refusals << shown.text;
    QCOMPARE(refusals, QStringList({"Product Not found", "Product not found."}));
    QCOMPARE(name->currentText(), QString("Steel Rod"));
    QCOMPARE(code->property("Tag").toLongLong(), 1);
    form.findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 6, 1));
    form.findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2023, 5, 31));
    boxes.clear();
    ok->click();
    QCOMPARE(boxes.last().text, QString("Start Date should not be greater than end date"));
    QCOMPARE(stockWindowsRows(w.fx.files.work), 0);
    QVERIFY(ok->isEnabled());
}

// "Advance Search" fills both boxes with the product picked; a search closed without a pick leaves
// no product chosen.
void TstStockWindows::advanceSearchPicksOrClears()
{
    TestDb t;
    StockWindowsFixture w(t);
    ProductForms::registerForms();
    MsgRecorder boxes;
    RptStockLedger form;
    auto* code = form.findChild<QLineEdit*>("txtPrdId");
    auto* name = form.findChild<QComboBox*>("cboProduct");
    auto* search = form.findChild<QPushButton*>("cmdAdvSrchPrd");
    QVERIFY(search);
    Dialogs::answer(QStringLiteral("frmSrchPrd"), [](QDialog&) { g().lngSrchPrdId = 4; });
    search->click();
    QCOMPARE(code->text(), QString("BT4"));
    QCOMPARE(name->currentText(), QString("Bolt"));
    QCOMPARE(code->property("Tag").toLongLong(), 4);
    Dialogs::answer(QStringLiteral("frmSrchPrd"), [](QDialog& d) { d.reject(); });
    search->click();
    QCOMPARE(code->text(), QString());
    QCOMPARE(name->currentText(), QString());
    QCOMPARE(code->property("Tag").toLongLong(), 0);
    QCOMPARE(boxes.count(), 0);
    Dialogs::reset();
}

void TstStockWindows::dateOutsideTheYearIsReplaced()
{
    TestDb t;
    StockWindowsFixture w(t);
    MsgRecorder boxes;
    RptStockLedger form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    stockWindowsPick(&form, "SR1");
    form.findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 3, 31));
    form.findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2023, 5, 31));
    form.findChild<QRadioButton*>("optFile")->setChecked(true);
    form.findChild<QLineEdit*>("txtFileName")->setText("ledger");
    boxes.clear();
    form.findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.shown().first().text,
             QString("Date is ealier than the selected financial year. 01-04-2023 will be assigned."));
    QCOMPARE(form.findChild<QDateEdit*>("dtpStartDate")->date(), QDate(2023, 4, 1));
    // The run went on over the corrected period: the opening stock and every line of April and May.
    QCOMPARE(
        db::scalar(w.fx.files.work, "SELECT COUNT(*) FROM StkLdgr WHERE RunId = ?", {form.runId()}).toInt(),
        7);
}

// A report without a fixed file (the valuation) writes the typed name in the print folder.
void TstStockWindows::fileGoesToThePrintFolder()
{
    TestDb t;
    StockWindowsFixture w(t);
    g().strMasterDb = t.path("M1.sdb");
    MsgRecorder boxes;
    const QString target = QDir(w.printFolder).filePath("may.pdf");
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto* form = new RptStkVal;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->findChild<QDateEdit*>("dtpDate")->setDate(QDate(2023, 5, 31));
        form->findChild<QRadioButton*>("optFile")->setChecked(true);
        auto* ok = form->findChild<QPushButton*>("cmdOk");
        if (attempt == 0) {
            // No name: refused before anything is built.
            ok->click();
            QCOMPARE(boxes.last().text, QString("Please enter correct file name."));
            QCOMPARE(stockWindowsValuationRows(w.fx.files.work), 0);
        }
        // A folder in the typed name is not followed: the file goes to the print folder.
        form->findChild<QLineEdit*>("txtFileName")->setText("../elsewhere/may");
        boxes.clear();
        if (attempt == 2)
            boxes.queueAnswer(Msg::Answer::No);
        ok->click();
        if (attempt == 0) {
            QCOMPARE(boxes.last().text, QString());
            QVERIFY(QFile::exists(target));
            QVERIFY(!ok->isEnabled());
            QFile::resize(target, 3);
        } else {
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.last().text,
                     QString("The file %1 already exists. Do you want to replace it?").arg(target));
            QCOMPARE(boxes.last().buttons, Msg::Buttons::YesNo);
            // Yes writes the report again; No keeps the file and builds nothing.
            QCOMPARE(QFileInfo(target).size() > 3, attempt == 1);
            QCOMPARE(ok->isEnabled(), attempt == 2);
            if (attempt == 1)
                QFile::resize(target, 3);
        }
        delete form;
    }
    QVERIFY(!QFile::exists(QDir(t.path("elsewhere")).filePath("may.pdf")));
    QCOMPARE(stockWindowsValuationRows(w.fx.files.work), 0);
}

// The ledgers' and the bank statement's "File" writes their fixed file in the program folder,
// whatever name was typed (an empty name is still refused), and replaces an earlier one without
// asking; the text is compared byte for byte.
void TstStockWindows::fixedFiles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");
    QTest::newRow("ledger") << "RptStockLedger"
                            << "StkLdgr.doc"
                            << "StkLdgrMay.doc";
    QTest::newRow("ledger ratewise") << "RptStkLdgRate"
                                     << "StkLdgrRate.doc"
                                     << "StkLdgrRateMay.doc";
    QTest::newRow("bank statement") << "rptBnkStkSt"
                                    << "StockMVRpt.txt"
                                    << "StockMVRptBankMay.txt";
}

void TstStockWindows::fixedFiles()
{
    QFETCH(QString, window);
    QFETCH(QString, file);
    QFETCH(QString, golden);
    TestDb t;
    StockWindowsFixture w(t);
    MsgRecorder boxes;
    const QString target = StockReportFile::fixedPath(file);
    QFile::remove(target);
    for (int attempt = 0; attempt < 2; ++attempt) {
        QWidget* form = nullptr;
        if (window == "rptBnkStkSt")
            form = new rptBnkStkSt;
        else if (window == "RptStkLdgRate")
            form = new RptStkLdgRate;
        else
            form = new RptStockLedger;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        if (window != "rptBnkStkSt")
            stockWindowsPick(form, "SR1");
        form->findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 5, 1));
        form->findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2023, 5, 31));
        form->findChild<QRadioButton*>("optFile")->setChecked(true);
        auto* ok = form->findChild<QPushButton*>("cmdOk");
        if (attempt == 0) {
            ok->click();
            QCOMPARE(boxes.last().text, QString("Please enter correct file name."));
            QVERIFY(!QFile::exists(target));
        } else {
            QFile::resize(target, 3);
        }
        form->findChild<QLineEdit*>("txtFileName")->setText("../elsewhere/may");
        boxes.clear();
        ok->click();
        QCOMPARE(boxes.count(), 0);
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), stockWindowsFixture(golden));
        delete form;
    }
    QVERIFY(!QFile::exists(QDir(w.printFolder).filePath("may.pdf")));
    QVERIFY(!QFile::exists(QDir(w.printFolder).filePath("may")));
    QVERIFY(!QFile::exists(QDir(t.path("elsewhere")).filePath("may")));
}

void TstStockWindows::templatesPrintTheRun_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("plain") << int(StockLedgerTemplate::Kind::Plain) << 6
                           << QStringList{"From date : 01/05/2023    To Date : 31/05/2023", "Excess of Stock",
                                          "DC-77", "27.00"};
    QTest::newRow("party") << int(StockLedgerTemplate::Kind::Party) << 3
                           << QStringList{"Product Total", "Copper Wire", "Grand Total", "34.00"};
    // Six lines with 14 layers: each line prints once, with its layers under it.
    QTest::newRow("rate") << int(StockLedgerTemplate::Kind::Rate) << 14
                          << QStringList{"5.00 @ 40.00", "20.00 @ 42.00"};
}

void TstStockWindows::templatesPrintTheRun()
{
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(QStringList, texts);
    TestDb t;
    StockWindowsFixture w(t);
    StockLedger::Session s, other;
    const auto k = StockLedgerTemplate::Kind(kind);
    qint64 run = 0;
    if (k == StockLedgerTemplate::Kind::Party) {
        StockLedger::PartyOptions o;
        o.period = StockFixture::may();
        o.partyId = 502;
        o.partyName = "Kumar Stores";
        run = StockLedger::buildParty(s, o, w.fx.files);
    } else if (k == StockLedgerTemplate::Kind::Rate) {
        run = StockLedger::buildFifo(s, StockFixture::may(), w.fx.files);
    } else {
        run = StockLedger::build(s, StockFixture::may(), w.fx.files);
    }
    // Another window's run in the same table is not printed.
    StockLedger::build(other, StockFixture::may(), w.fx.files);
    Printing::ReportDocument doc;
    try {
        doc = Printing::buildReport(
            StockLedgerTemplate::request(k, run, StockFixture::may().from, StockFixture::may().to));
    } catch (const Printing::ReportError& e) {
        QFAIL(qPrintable(e.description()));
    }
    QCOMPARE(doc.rowCount, rows);
    QStringList all;
    for (const Printing::ReportPage& p : doc.pages)
        all << p.texts();
    for (const QString& text : texts)
        QVERIFY2(all.contains(text), qPrintable(text + " not in " + all.join(u'|')));
}

void TstStockWindows::partyWindowShowsItsScreen()
{
    TestDb t;
    StockWindowsFixture w(t);
    MsgRecorder boxes;
    QPointer<RptStkLdgParty> form = new RptStkLdgParty;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.last().text, QString("Select the party."));

    auto* code = form->findChild<QLineEdit*>("TxtParty");
    code->setFocus();
    code->setText("fr1");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(boxes.last().text, QString("There is no party with this code."));
    code->setText("ks1");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(form->findChild<QComboBox*>("CmbParty")->currentText(), QString("Kumar Stores"));
    form->findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 5, 1));
    form->findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2023, 5, 31));
    boxes.clear();
    form->findChild<QPushButton*>("cmdOk")->click();
    QCOMPARE(boxes.count(), 0);
    QPointer<QWidget> screen = form->lastScreen();
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), QString("LVWStkLdgPrty"));
    QCOMPARE(screen->findChild<QLabel*>("lblHdng")->text(),
             QString(" Partywise Stock Ledger  From : 01-May-2023 To : 31-May-2023  "));
    QCOMPARE(screen->findChild<QLabel*>("LblParty")->text(), QString("Kumar Stores"));
    auto* list = screen->findChild<QTreeWidget*>("lvwList");
    QCOMPARE(list->topLevelItemCount(), 9);
    QTreeWidgetItem* grand = list->topLevelItem(8);
    QCOMPARE(grand->text(0), QString("Grand Total"));
    QCOMPARE(grand->text(5), QString("34.00"));
    QVERIFY(grand->font(0).bold());
    QCOMPARE(list->topLevelItem(0)->foreground(0).color(), QColor(Qt::blue));
    QVERIFY(list->isColumnHidden(7));
    // Closing the window deletes its run; the screen keeps what it shows.
    form->close();
    QTRY_VERIFY(!form);
    QCOMPARE(stockWindowsRows(w.fx.files.work), 0);
    QCOMPARE(list->topLevelItemCount(), 9);
    delete screen;
}

// The three tree-chosen stock ledgers. The sub-group window (two levels) takes every product of a
// ticked sub group and has no list screen: its "&Screen" is the template's preview, and its file
// is compared byte for byte. The product window (three levels) lists the ticked products and,
// like the sub-group window, names an opening stock voucher by its account (none here); the
// menu's window names it "Opening Stock".
void TstStockWindows::treeWindows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("levels3");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("openingVoucherParty");
    using K = StockLedgerTreeWindow::Kind;
    QTest::newRow("sub groups") << int(K::SubGroups) << "Ferrous"
                                << "RptStkLdgrTree" << false << 6 << "";
    QTest::newRow("products") << int(K::Products) << "Steel Rod"
                              << "RptStkLdgrTreePrd" << true << 6 << "";
    QTest::newRow("selection") << int(K::Selection) << "Steel Rod"
                               << "RptStkLdgTreeSel" << true << 6 << "Opening Stock";
}

void TstStockWindows::treeWindows()
{
    QFETCH(int, kind);
    QFETCH(QString, node);
    QFETCH(QString, name);
    QFETCH(bool, levels3);
    QFETCH(int, rows);
    QFETCH(QString, openingVoucherParty);
    TestDb t;
    StockWindowsFixture w(t);
    g().strMasterDb = t.path("M1.sdb");
    MsgRecorder boxes;
    using K = StockLedgerTreeWindow::Kind;
    QPointer<StockLedgerTreeWindow> form;
    if (K(kind) == K::SubGroups)
        form = new RptStkLdgrTree;
    else if (K(kind) == K::Products)
        form = new RptStkLdgrTreePrd;
    else
        form = new RptStkLdgTreeSel;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->objectName(), name);
    QCOMPARE(form->windowTitle(), QString("Stock Ledger Report"));
    QTreeWidget* tree = form->productTree()->tree();
    const QList<QTreeWidgetItem*> found = tree->findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    // Sub groups sit under main groups in both shapes; products only in the three-level tree.
    QCOMPARE(tree->findItems("Steel Rod", Qt::MatchExactly | Qt::MatchRecursive).size(), levels3 ? 1 : 0);
    QCOMPARE(form->findChild<QPushButton*>("CmdAdv") != nullptr, K(kind) == K::Selection);
    found.first()->setCheckState(0, Qt::Checked);
    form->findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 5, 1));
    form->findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2023, 5, 31));
    auto* optScreen = form->findChild<QRadioButton*>("optScreen");
    auto* optPrinter = form->findChild<QRadioButton*>("optPrinter");
    if (K(kind) == K::SubGroups) {
        QCOMPARE(optScreen->text(), QString("&Screen"));
        QCOMPARE(optPrinter->text(), QString("&Printer"));
        const QString target = StockReportFile::fixedPath("StkLdgr.doc");
        QFile::remove(target);
        form->findChild<QRadioButton*>("optFile")->setChecked(true);
        form->findChild<QLineEdit*>("txtFileName")->setText("x");
        form->findChild<QPushButton*>("cmdOk")->click();
        QCOMPARE(boxes.count(), 0);
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), stockWindowsFixture("StkLdgrTreeFerrousMay.doc"));
        // Steel Rod's opening and five lines; Iron Sheet never moved: no line.
        QCOMPARE(stockWindowsRows(w.fx.files.work), rows);
        QCOMPARE(
            db::scalar(w.fx.files.work, "SELECT PartyName FROM StkLdgr WHERE DocType = 'OPSTK'").toString(),
            openingVoucherParty);
    } else {
        QCOMPARE(optScreen->text(), QString("Screen"));
        QCOMPARE(optPrinter->text(), QString("Print Preview"));
        optScreen->setChecked(true);
        form->findChild<QPushButton*>("cmdOk")->click();
        QCOMPARE(boxes.count(), 0);
        QPointer<QWidget> screen = form->lastScreen();
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QString("LVWStkLdg"));
        auto* list = screen->findChild<QTreeWidget*>("lvwList");
        QTreeWidgetItem* opening = list->findItems("OS/ 1", Qt::MatchExactly, 1).value(0);
        QVERIFY(opening);
        QCOMPARE(opening->text(3), openingVoucherParty);
        QCOMPARE(stockWindowsRows(w.fx.files.work), rows);
        delete screen;
    }
    // A report written to its file goes once per opening; one shown in a window of its own may be
    // run again once that window has closed.
    QCOMPARE(form->findChild<QPushButton*>("cmdOk")->isEnabled(), K(kind) != K::SubGroups);
    form->close();
    QTRY_VERIFY(!form);
    QCOMPARE(stockWindowsRows(w.fx.files.work), 0);
}

// "Generating Report. Please Wait ..." shows only while the statement is built: it is gone once
// the statement has gone to its file.
void TstStockWindows::bankStatementClearsItsWaitLine()
{
    TestDb t;
    StockWindowsFixture w(t);
    Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))});
    MsgRecorder boxes;
    rptBnkStkSt form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QDateEdit*>("dtpStartDate")->setDate(QDate(2023, 5, 1));
    form.findChild<QDateEdit*>("dtpEndDate")->setDate(QDate(2023, 5, 31));
    form.findChild<QRadioButton*>("optFile")->setChecked(true);
    form.findChild<QLineEdit*>("txtFileName")->setText("bank");
    form.findChild<QPushButton*>("cmdOk")->click();
    QVERIFY(QFile::exists(StockReportFile::fixedPath("StockMVRpt.txt")));
    QCOMPARE(form.findChild<QLabel*>("Picture1")->text(), QString());
    QVERIFY(!form.findChild<QPushButton*>("cmdOk")->isEnabled());
}

ZENTAVO_TEST_MAIN(TstStockWindows)
#include "tst_stockwindows.moc"
