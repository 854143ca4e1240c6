// The sales-and-return list: the eight layouts' rows from counter bills (tenders, linked returns),
// counter returns and the other sales and returns, by date, user and bill; and its windows: the
// options window's Ok, the list window's columns, headings and text print.
#include "AppPaths.h"
#include "Globals.h"
#include "GoldenFile.h"
#include "HostRecorder.h"
#include "MsgRecorder.h"
#include "RptLVSales.h"
#include "RptSalesNReturn.h"
#include "SalesDeskFixture.h"
#include "SoldAndReturned.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "frmSalesMIS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// The rows as "cell|cell|..." lines, a total row marked with a leading "*".
QStringList salesReturnLines(const QList<mdlVMWLvwPrnt::ListRow>& rows)
{
    // Cells are joined as they are, so an empty user name shows as a line starting with a bar, as
    // in "|05-Apr-2008|450.00|0.00|450.00". Only the row's bold flag gives the star, so the
    // expected lists check that flag too.
    QStringList lines;
    for (const mdlVMWLvwPrnt::ListRow& r : rows)
        lines << (r.bold ? QStringLiteral("*") : QString()) + r.cells.join(QLatin1Char('|'));
    return lines;
}

} // namespace

// Checks the report at two levels. layouts() calls SoldAndReturned::rows directly and compares
// every row as text; the other tests go through the options window's cmdOk_Click and look at the
// list, the text listing or the written file. Each test, and each data row, gets a fresh database
// and fixture from init().
class TstSoldAndReturned : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The order matters: the fixture is built on the database, and useInProgram then ties both
        // to the program before a window or query runs.
        m_db = std::make_unique<TestDb>();
        m_fx = std::make_unique<SalesDeskFixture>(*m_db);
        m_fx->useInProgram(*m_db);
    }
    void cleanup()
    {
        // Qt Test runs this after a failed test too, so shared state set by one test does not
        // reach the next. The locale is put back because optionsWindowOpensOneListPerOk changes
        // the process-wide default.
        TestSeams::reset();
        resetGlobals();
        QLocale::setDefault(QLocale::c());
        // The fixture goes before the database it was built on.
        m_fx.reset();
        m_db.reset();
    }
    void layouts_data();
    void layouts();
    void optionsWindowOpensOneListPerOk();
    void listColumnsAndTextPrint();
    void printerAndFile();

private:
    // Declared before m_fx, so that even without cleanup() the database would be destroyed after
    // the fixture, members being destroyed in reverse order.
    std::unique_ptr<TestDb> m_db;
    std::unique_ptr<SalesDeskFixture> m_fx;
};

// Each row gives a layout number, a period, a user and the complete list expected. Even layout
// numbers split the sales figure into cash and credit; odd ones show it as one amount. The net is
// always sales less returns.
void TstSoldAndReturned::layouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // 0 takes all users, -1 is su and 2 is Meena. su needs a value of its own because 0 already
    // means no restriction.
    QTest::addColumn<int>("user");
    QTest::addColumn<QStringList>("rows");
    // April 2008 holds the main set of documents, May the case of one user's run broken by
    // another's, and March 2009 has none, which leaves just the total rows.
    const QDate apr1(2008, 4, 1), apr30(2008, 4, 30), may1(2008, 5, 1), may31(2008, 5, 31);
    const QDate mar1(2009, 3, 1), mar31(2009, 3, 31);

    // The counter bill A10 of 1000 (600 cash, 300 card, its linked return CR1 of 100 in ReturnAmt)
    // counts 1000 sold and 100 returned; CR1 itself counts nowhere; CR2 (not linked) is a return.
    QTest::newRow("1 date wise") << 1 << apr1 << apr30 << 0
                                 << QStringList{"05-Apr-2008|1700.00|100.00|1600.00",
                                                "06-Apr-2008|0.00|30.00|-30.00",
                                                "12-Apr-2008|80.00|0.00|80.00",
                                                "20-Apr-2008|150.00|0.00|150.00",
                                                "22-Apr-2008|0.00|25.00|-25.00",
                                                "*Total Amount|1930.00|155.00|1775.00"};
    // Only counter documents carry figures in the cash / credit split; other days show zeros.
    QTest::newRow("2 date wise cash/credit")
        << 2 << apr1 << apr30 << 0
        << QStringList{
               "05-Apr-2008|800.00|450.00|100.00|1150.00", "06-Apr-2008|0.00|0.00|30.00|-30.00",
               "12-Apr-2008|0.00|0.00|0.00|0.00",          "20-Apr-2008|0.00|0.00|0.00|0.00",
               "22-Apr-2008|0.00|0.00|0.00|0.00",          "*Total Amount|800.00|450.00|130.00|1120.00"};
    // Read in date order: every run of one user's documents is closed by its user total; Meena's
    // day of returns only is written at the change of date.
    QTest::newRow("3 user wise date wise")
        << 3 << apr1 << apr30 << 0
        << QStringList{"|05-Apr-2008|450.00|0.00|450.00",        "*User Total Amount| |450.00|0.00|450.00",
                       "su|05-Apr-2008|250.00|0.00|250.00",      "*User Total Amount| |250.00|0.00|250.00",
                       "Ravi|05-Apr-2008|1000.00|100.00|900.00", "*User Total Amount| |1000.00|100.00|900.00",
                       "Meena|06-Apr-2008|0.00|30.00|-30.00",    "*User Total Amount| |0.00|30.00|-30.00",
                       "|12-Apr-2008|80.00|0.00|80.00",          "|20-Apr-2008|150.00|0.00|150.00",
                       "|22-Apr-2008|0.00|25.00|-25.00",         "*User Total Amount| |230.00|25.00|205.00",
                       "*Total Amount| |1930.00|155.00|1775.00"};
    // Users 0, Ravi, 0 on one date: a row and a user total for each run.
    QTest::newRow("3 users A, B, A on one date")
        << 3 << may1 << may31 << 0
        << QStringList{"|03-May-2008|120.00|0.00|120.00",   "*User Total Amount| |120.00|0.00|120.00",
                       "Ravi|03-May-2008|10.00|0.00|10.00", "*User Total Amount| |10.00|0.00|10.00",
                       "|03-May-2008|20.00|0.00|20.00",     "*User Total Amount| |20.00|0.00|20.00",
                       "*Total Amount| |150.00|0.00|150.00"};
    // Only counter documents appear, so the rows with an empty user name in layout 3 are gone.
    // Ravi's credit of 400 is the bill's 1000 less 600 cash, more than the 300 on card; 600 + 400
    // - 100 gives the net of 900.
    QTest::newRow("4 user wise date wise cash/credit")
        << 4 << apr1 << apr30 << 0 << QStringList{"su|05-Apr-2008|200.00|50.00|0.00|250.00",
                                                  "*User Total Amount| |200.00|50.00|0.00|250.00",
                                                  "Ravi|05-Apr-2008|600.00|400.00|100.00|900.00",
                                                  "*User Total Amount| |600.00|400.00|100.00|900.00",
                                                  "Meena|06-Apr-2008|0.00|0.00|30.00|-30.00",
                                                  "*User Total Amount| |0.00|0.00|30.00|-30.00",
                                                  "*Total Amount| |800.00|450.00|130.00|1120.00"};
    // The last cell is an id that the list window keeps in a hidden column; the total row has
    // none. On 5 April the bills follow that id (1, 2, 40, 43), so A9 comes before A10 here,
    // unlike in layout 6.
    QTest::newRow("5 bill wise")
        << 5 << apr1 << apr30 << 0
        << QStringList{"05-Apr-2008|S/1|400.00|0.00|400.00|1",  "05-Apr-2008|C/1|50.00|0.00|50.00|2",
                       "05-Apr-2008|A9|250.00|0.00|250.00|40",  "05-Apr-2008|A10|1000.00|100.00|900.00|43",
                       "06-Apr-2008|CR2|0.00|30.00|-30.00|42",  "12-Apr-2008|L/1|80.00|0.00|80.00|3",
                       "20-Apr-2008|E/1|150.00|0.00|150.00|4",  "22-Apr-2008|R/1|0.00|25.00|-25.00|5",
                       "*Total Amount| |1930.00|155.00|1775.00"};
    // Bill numbers in text order: A10 before A9.
    QTest::newRow("6 bill wise cash/credit") << 6 << apr1 << apr30 << 0
                                             << QStringList{"05-Apr-2008|A10|600.00|400.00|100.00|900.00|43",
                                                            "05-Apr-2008|A9|200.00|50.00|0.00|250.00|40",
                                                            "06-Apr-2008|CR2|0.00|0.00|30.00|-30.00|42",
                                                            "*Total Amount| |800.00|450.00|130.00|1120.00"};
    // Like layouts 4, 6 and 8 this one takes counter documents only, though it has no cash and
    // credit split. Sales are therefore 1250 and not 1930: S/1, C/1, L/1 and E/1, together 680,
    // are missing, and so is the return R/1 of 25.
    QTest::newRow("7 user wise bill wise")
        << 7 << apr1 << apr30 << 0 << QStringList{"su|05-Apr-2008|A9|250.00|0.00|250.00|40",
                                                  "*User Total Amount| | |250.00|0.00|250.00",
                                                  "Ravi|05-Apr-2008|A10|1000.00|100.00|900.00|43",
                                                  "*User Total Amount| | |1000.00|100.00|900.00",
                                                  "Meena|06-Apr-2008|CR2|0.00|30.00|-30.00|42",
                                                  "*User Total Amount| | |0.00|30.00|-30.00",
                                                  "*Total Amount| | |1250.00|130.00|1120.00"};
    // The same bills as layout 7 with the sales split: 800 + 450 is its 1250, so the net of 1120
    // must agree between the two. Total rows leave the date and bill cells blank, which keeps the
    // figures under their columns.
    QTest::newRow("8 user wise bill wise cash/credit")
        << 8 << apr1 << apr30 << 0 << QStringList{"su|05-Apr-2008|A9|200.00|50.00|0.00|250.00|40",
                                                  "*User Total Amount| | |200.00|50.00|0.00|250.00",
                                                  "Ravi|05-Apr-2008|A10|600.00|400.00|100.00|900.00|43",
                                                  "*User Total Amount| | |600.00|400.00|100.00|900.00",
                                                  "Meena|06-Apr-2008|CR2|0.00|0.00|30.00|-30.00|42",
                                                  "*User Total Amount| | |0.00|0.00|30.00|-30.00",
                                                  "*Total Amount| | |800.00|450.00|130.00|1120.00"};
    // Only A9 is su's. Documents without a user name, such as S/1 of the same day, must not slip
    // in with user -1.
    QTest::newRow("5 of su only") << 5 << apr1 << apr30 << -1
                                  << QStringList{"05-Apr-2008|A9|250.00|0.00|250.00|40",
                                                 "*Total Amount| |250.00|0.00|250.00"};
    // Meena has just the return CR2, so the sales total is zero and the net negative.
    QTest::newRow("1 of Meena only") << 1 << apr1 << apr30 << 2
                                     << QStringList{"06-Apr-2008|0.00|30.00|-30.00",
                                                    "*Total Amount|0.00|30.00|-30.00"};
    // No documents: the total rows with zeros.
    QTest::newRow("1 empty") << 1 << mar1 << mar31 << 0 << QStringList{"*Total Amount|0.00|0.00|0.00"};
    QTest::newRow("2 empty") << 2 << mar1 << mar31 << 0 << QStringList{"*Total Amount|0.00|0.00|0.00|0.00"};
    // The user wise layouts close the last user's run even when nothing was read, so an empty
    // period gives a user total as well as the grand total.
    QTest::newRow("3 empty") << 3 << mar1 << mar31 << 0
                             << QStringList{"*User Total Amount| |0.00|0.00|0.00",
                                            "*Total Amount| |0.00|0.00|0.00"};
    QTest::newRow("4 empty") << 4 << mar1 << mar31 << 0
                             << QStringList{"*User Total Amount| |0.00|0.00|0.00|0.00",
                                            "*Total Amount| |0.00|0.00|0.00|0.00"};
    // The blank cell stands where the bill number would be; the zeros must still fall under the
    // amount columns.
    QTest::newRow("5 empty") << 5 << mar1 << mar31 << 0 << QStringList{"*Total Amount| |0.00|0.00|0.00"};
    QTest::newRow("6 empty") << 6 << mar1 << mar31 << 0 << QStringList{"*Total Amount| |0.00|0.00|0.00|0.00"};
    QTest::newRow("7 empty") << 7 << mar1 << mar31 << 0
                             << QStringList{"*User Total Amount| | |0.00|0.00|0.00",
                                            "*Total Amount| | |0.00|0.00|0.00"};
    QTest::newRow("8 empty") << 8 << mar1 << mar31 << 0
                             << QStringList{"*User Total Amount| | |0.00|0.00|0.00|0.00",
                                            "*Total Amount| | |0.00|0.00|0.00|0.00"};
    // From after To selects nothing.
    QTest::newRow("5 reversed period")
        << 5 << apr30 << apr1 << 0 << QStringList{"*Total Amount| |0.00|0.00|0.00"};
}

// Compares the whole list at once, so a row too many, a changed order or a wrong total fails the
// case. The company and year are fixed at 1 for each row; only layout, period and user vary.
void TstSoldAndReturned::layouts()
{
    QFETCH(int, layout);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, user);
    QFETCH(QStringList, rows);
    SoldAndReturned::Query q;
    q.layout = layout;
    q.from = from;
    q.to = to;
    q.userId = user;
    q.companyId = 1;
    q.yearId = 1;
    QCOMPARE(salesReturnLines(SoldAndReturned::rows(m_fx->files.year, m_fx->users, q)), rows);
}

void TstSoldAndReturned::optionsWindowOpensOneListPerOk()
{
    MsgRecorder msgs;
    HostRecorder host;
    // Set before the windows are made. The heading for a single user is expected as 01/04/2008,
    // day first as UK English writes it, and must not depend on the machine's own locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The hub opens the options window as its menu item would.
    frmSalesMIS hub;
    hub.optSalNReturn->setChecked(true);
    hub.cmdOk_Click();
    // The hub's Ok is only recorded as a request and makes no window, so the test constructs the
    // options window itself. That is also why host.windows holds just the two lists at the end.
    QCOMPARE(host.requests.size(), 1);
    QCOMPARE(host.requests.first().formName, QStringLiteral("RptSalesNReturn"));

    RptSalesNReturn w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Report View"));
    // The buttons are indexed from 0 and the layouts numbered from 1: layouts[3] carries the text
    // "4. ..." and layouts[5] gives layout 6, bill wise cash/credit.
    QCOMPARE(w.layouts.size(), 8);
    QCOMPARE(w.layouts[3]->text(),
             QStringLiteral("4. Sales and return report User wise Date wise summary cash/credit"));
    QVERIFY(!w.cmbUName->isEnabled());
    QCOMPARE(w.cmbUName->itemText(0), QStringLiteral("su"));
    // The item data is the user id the query takes, so su must carry -1 here, the value the "5 of
    // su only" row uses.
    QCOMPARE(w.cmbUName->itemData(0).toInt(), -1);
    QCOMPARE(w.cmbUName->itemText(2), QStringLiteral("Meena"));
    w.DTPFr->setDate(QDate(2008, 4, 1));
    w.DTPTo->setDate(QDate(2008, 4, 30));
    w.layouts[5]->setChecked(true);
    // File enables its name, Printer the print modes.
    QVERIFY(!w.frPrMode->isEnabled());
    w.findChild<QRadioButton*>(QStringLiteral("optFile"))->setChecked(true);
    QVERIFY(w.findChild<QLineEdit*>(QStringLiteral("txtFileName"))->isEnabled());
    QVERIFY(!w.frPrMode->isEnabled());
    w.findChild<QRadioButton*>(QStringLiteral("optPrinter"))->setChecked(true);
    QVERIFY(!w.findChild<QLineEdit*>(QStringLiteral("txtFileName"))->isEnabled());
    QVERIFY(w.frPrMode->isEnabled());
    // The page label follows the print mode at once, A4 for this button and 12 inch for text mode,
    // without waiting for Ok.
    w.OptText66->setChecked(true);
    QCOMPARE(w.labPage->text(), QStringLiteral("Page Size - A4 Size Paper Size"));
    w.optTextMode->setChecked(true);
    QCOMPARE(w.labPage->text(), QStringLiteral("Page Size - 12 Inch Paper Size"));
    // Back to Screen before Ok: with File or Printer chosen cmdOk_Click returns null and no list
    // opens.
    w.findChild<QRadioButton*>(QStringLiteral("optScreen"))->setChecked(true);
    QVERIFY(!w.frPrMode->isEnabled());
    RptLVSales* first = w.cmdOk_Click();
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), QStringLiteral("Sales and Return Report"));
    QCOMPARE(first->head1->text(), QStringLiteral("Sales and return report Bill wise cash/credit"));
    // For all users the dates are written 01-Apr-2008 whatever the locale; the heading for one
    // user further down has another wording and the locale's short date.
    QCOMPARE(first->head2->text(),
             QStringLiteral("Sales of All Users. From Date :- 01-Apr-2008 To :- 30-Apr-2008"));
    // The bills A10, A9 and CR2 plus the total row.
    QCOMPARE(first->list->topLevelItemCount(), 4);

    // A second Ok opens a second, independent list: su's bills, bill wise.
    w.layouts[4]->setChecked(true);
    // Ticking chkAll is what enables the user list, so a ticked box means one chosen user and an
    // unticked one all users.
    w.chkAll->setChecked(true);
    QVERIFY(w.cmbUName->isEnabled());
    w.cmbUName->setCurrentIndex(0);
    RptLVSales* second = w.cmdOk_Click();
    QVERIFY(second && second != first);
    QCOMPARE(host.windows.size(), 2);
    QCOMPARE(second->head1->text(), QStringLiteral("Sales and return report Bill wise"));
    QCOMPARE(second->head2->text(),
             QStringLiteral("Sales of su User. From Date - 01/04/2008 To - 30/04/2008"));
    // su's single bill A9 and the total.
    QCOMPARE(second->list->topLevelItemCount(), 2);
    QCOMPARE(second->list->topLevelItem(0)->text(1), QStringLiteral("A9"));
    // The first list must keep its own four rows after the options have changed and a second Ok
    // has run, so the lists may not share their rows with each other or with the options window.
    QCOMPARE(first->list->topLevelItemCount(), 4);
    QCOMPARE(msgs.count(), 0);
}

void TstSoldAndReturned::listColumnsAndTextPrint()
{
    HostRecorder host;
    RptSalesNReturn w;
    w.DTPFr->setDate(QDate(2008, 4, 1));
    w.DTPTo->setDate(QDate(2008, 4, 30));
    w.layouts[4]->setChecked(true);
    RptLVSales* list = w.cmdOk_Click();
    QVERIFY(list);
    // listing() hands over the columns, rows and title that the printing code works from, so what
    // is checked on it here holds for the printed text as well.
    const mdlVMWLvwPrnt::ListData data = list->listing();
    QStringList columns;
    for (const mdlVMWLvwPrnt::ListColumn& c : data.columns)
        columns << QStringLiteral("%1 %2 %3").arg(c.text).arg(c.twips).arg(c.align);
    // Amount columns carry align 1, text columns 0. SPId has a width of 0 and must be the sixth
    // column, the place where layout 5 puts the id.
    QCOMPARE(columns, (QStringList{"Date 3000 0", "Bill No. 1500 0", "Sales Amt 1800 1", "Return Amt 1800 1",
                                   "Net Amt 1800 1", "SPId 0 0"}));
    QVERIFY(list->list->isColumnHidden(5));
    // The totals stand out; the print carries the title and the period line.
    QVERIFY(list->list->topLevelItem(8)->font(2).bold());
    // Item 8 is the total: eight bills come before it, numbered from 0.
    QCOMPARE(list->list->topLevelItem(8)->foreground(2).color(), QColor(Qt::blue));
    // Title and period line travel in one string, each closed by "~", so neither text may hold
    // that character if they are to be told apart.
    QCOMPARE(data.tag, QStringLiteral("Sales and return report Bill wise~Sales of All Users. From Date :- "
                                      "01-Apr-2008 To :- 30-Apr-2008~"));
    QCOMPARE(list->list->property("Tag").toString(), QStringLiteral("NOENTER"));
    // The page length of 40 has to match the one printerAndFile sets, because both tests compare
    // with the same golden file.
    ZENTAVO_COMPARE_GOLDEN(mdlVMWLvwPrnt::textListing(data, 40),
                           "tests/reports/fixtures/SalesReturnBillWise.txt");
}

// Printer and File send the listing the list window would print, and open no list.
void TstSoldAndReturned::printerAndFile()
{
    MsgRecorder msgs;
    HostRecorder host;
    // Ok offers no way to pass a page length, so it is set beforehand; with another value the page
    // breaks would differ from the golden file.
    mdlVMWLvwPrnt::setTextPageLength(40);
    RptSalesNReturn w;
    w.DTPFr->setDate(QDate(2008, 4, 1));
    w.DTPTo->setDate(QDate(2008, 4, 30));
    w.layouts[4]->setChecked(true);
    const QString name = QStringLiteral("SalesReturn.txt");
    const QString path = AppPaths::join(AppPaths::programFolder(), name);
    // A file left by an earlier run would let the open below succeed even if Ok had written
    // nothing.
    QFile::remove(path);
    w.findChild<QRadioButton*>(QStringLiteral("optFile"))->setChecked(true);
    // File without a name is refused.
    QVERIFY(!w.cmdOk_Click());
    QCOMPARE(msgs.last().text, QStringLiteral("Please enter correct file name."));
    // A bare name is enough: the file is then looked for in the program folder, where the path
    // above was built.
    w.findChild<QLineEdit*>(QStringLiteral("txtFileName"))->setText(name);
    // Drops the refusal just checked, so that the count after the next Ok covers that Ok alone.
    msgs.clear();
    // Null again, but now because the listing went to a file. The return value is the same for a
    // refusal, so the message count and the written file tell the two apart.
    QVERIFY(!w.cmdOk_Click());
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(host.windows.size(), 0);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    ZENTAVO_COMPARE_GOLDEN(written.readAll(), "tests/reports/fixtures/SalesReturnBillWise.txt");
    // Closed before it is removed, since Windows does not delete a file that is still open.
    written.close();
    QFile::remove(path);
    // Printer in text mode: the same listing in LvwPrint.txt for the text printer.
    const QString printed = AppPaths::join(AppPaths::programFolder(), QStringLiteral("LvwPrint.txt"));
    // Removed first for the same reason as the file above: finding it afterwards proves that this
    // Ok wrote it.
    QFile::remove(printed);
    w.findChild<QRadioButton*>(QStringLiteral("optPrinter"))->setChecked(true);
    w.optTextMode->setChecked(true);
    QVERIFY(!w.cmdOk_Click());
    QCOMPARE(host.windows.size(), 0);
    QFile sent(printed);
    QVERIFY(sent.open(QIODevice::ReadOnly));
    ZENTAVO_COMPARE_GOLDEN(sent.readAll(), "tests/reports/fixtures/SalesReturnBillWise.txt");
}

ZENTAVO_TEST_MAIN(TstSoldAndReturned)
#include "tst_soldandreturned.moc"
