// The restaurant's sales and KOT reports: which bills and tickets a choice prints (categories and
// pay modes, both ends of the period), the checks of Ok in their order, and a report written to a
// file from the window.
#include "ReportEngine.h"
#include "ReportLayout.h"
#include "ReportOutputBox.h"
#include "RestReportWindow.h"
#include "RestReports.h"
#include "RestaurantFixture.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Bills of 2023: id, type, pay mode, date, net. The cash account is the party of every bill.
void restReportBills(RestaurantFixture& f)
{
    // Bills 1 to 5 lie between 10 and 12 June and add up to 240 + 500 + 120 + 80 + 900 = 1840.
    // Bill 6, on 30 June, shows whether the end of a period is respected. Expected rows and totals
    // in several tests come from these figures, so a change here changes them too.
    const QList<std::tuple<int, QString, QString, QString, double>> bills{
        {1, "1", "1", "2023-06-10", 240}, {2, "2", "3", "2023-06-10", 500}, {3, "2", "4", "2023-06-11", 120},
        {4, "2", "1", "2023-06-11", 80},  {5, "3", "2", "2023-06-12", 900}, {6, "1", "3", "2023-06-30", 60}};
    for (const auto& [id, type, mode, date, net] : bills)
        db::exec(
            f.year,
            "insert into HotBill1 (Bill1Id, NewId, OldId, BillType, BillPrefix, BillNo, BillDate, PayMode, "
            "NetAmt, PartyId) values (?, 1, 2, ?, '', ?, ?, ?, ?, 1)",
            {id, type, id, date, mode, net});
    // The lines match the net of their bills: 4 x 60 = 240, 5 x 60 + 5 x 40 = 500 and 3 x 40 =
    // 120. Bills 4 to 6 have no lines, so they add nothing to a report by product.
    db::exec(f.year, "insert into HotBill2 (Bill2Id, Bill1Id, PrdId, Qty, Rate) values (1, 1, 1, 4, 60), "
                     "(2, 2, 1, 5, 60), (3, 2, 2, 5, 40), (4, 3, 2, 3, 40)");
}

// Categories and pay modes keep the defaults of Choice. The product-wise test relies on those
// defaults letting bills 1 to 3 through.
RestReports::Choice restReportChoice(int number, const QDate& from, const QDate& to)
{
    RestReports::Choice c;
    c.layout = {RestReports::Family::Sales, number};
    c.from = from;
    c.to = to;
    return c;
}

} // namespace

// The tests take two routes to a report. Some fill a RestReports::Choice, turn it into a request
// and lay it out with Printing::buildReport, which gives row counts and page texts to compare. The
// others work the controls of RestReportWindow, call print() and look at lastRequest(), which can
// be laid out again in the same way.
class TstRestReports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void salesSelection_data();
    void salesSelection();
    void productWiseTotals();
    void kotReport_data();
    void kotReport();
    void okChecks_data();
    void okChecks();
    void toAFile();
    void masterLists_data();
    void masterLists();
};

void TstRestReports::salesSelection_data()
{
    QTest::addColumn<QString>("categories"); // ticked boxes, "1" per box
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("total");
    // Both ends of the period count: bills 1 and 2 fall on its first day and bill 5 on its last.
    // Only bill 6 is left out.
    QTest::newRow("all ticked, the range")
        << "11111"
        << "1111" << QDate(2023, 6, 10) << QDate(2023, 6, 12) << 5 << "1840.00";
    // The box at index i stands for code i + 1, so "01000" selects type 2 and "0011" selects modes
    // 3 and 4. That leaves bills 2 and 3, 500 + 120 = 620; bill 4 is also of type 2 but has mode
    // 1.
    QTest::newRow("parcel by card") << "01000"
                                    << "0011" << QDate(2023, 4, 1) << QDate(2024, 3, 31) << 2 << "620.00";
    QTest::newRow("one day") << "11111"
                             << "1111" << QDate(2023, 6, 11) << QDate(2023, 6, 11) << 2 << "200.00";
    // No bill has type 4 or 5. With no rows the total is not compared, so the "0.00" only fills
    // the column.
    QTest::newRow("special categories only")
        << "00011"
        << "1111" << QDate(2023, 4, 1) << QDate(2024, 3, 31) << 0 << "0.00";
}

void TstRestReports::salesSelection()
{
    QFETCH(QString, categories);
    QFETCH(QString, modes);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    RestaurantFixture f;
    restReportBills(f);
    RestReports::Choice c = restReportChoice(1, from, to);
    for (int i = 0; i < 5; ++i)
        c.categories[i] = categories.at(i) == u'1';
    for (int i = 0; i < 4; ++i)
        c.payModes[i] = modes.at(i) == u'1';
    const Printing::ReportDocument doc = Printing::buildReport(RestReports::request(c));
    QTEST(doc.rowCount, "rows");
    QFETCH(QString, total);
    // The total is looked for on the last page. contains() on a string list needs a whole text to
    // be equal, so "840.00" would not match "1840.00"; on failure the page's texts are printed.
    if (doc.rowCount > 0)
        QVERIFY2(doc.pages.last().texts().contains(total), qPrintable(doc.pages.last().texts().join('|')));
    // Every term is written, a cleared box's with code 0.
    QCOMPARE(RestReports::request(c).selectionParams().size(), 5 + 4 + 2);
}

void TstRestReports::productWiseTotals()
{
    RestaurantFixture f;
    restReportBills(f);
    // The bill lines hold only product ids; the menu supplies the names Dosa and Idli for the
    // group headings.
    f.menu();
    const Printing::ReportDocument doc = Printing::buildReport(
        RestReports::request(restReportChoice(2, QDate(2023, 6, 10), QDate(2023, 6, 11))));
    // One row per bill line: one from bill 1, two from bill 2 and one from bill 3. Bill 4 is
    // inside the period but has no lines.
    QCOMPARE(doc.rowCount, 4);
    const QStringList texts = doc.pages.value(0).texts();
    QVERIFY(texts.contains("Product: Dosa"));
    QVERIFY(texts.contains("540.00")); // Dosa: 240 + 300
    QVERIFY(texts.contains("320.00")); // Idli: 200 + 120
    QVERIFY(texts.contains("ProductWise Sales Report from 10/06/2023 to 11/06/2023"));
}

void TstRestReports::kotReport_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("shown");
    // The date-wise and table-wise reports count one row per ticket, here two. The product-wise
    // one counts ticket lines, two tickets with two lines each, so four.
    QTest::newRow("date-wise") << 1 << 2 << "Date: 10-06-2023";
    QTest::newRow("product-wise") << 2 << 4 << "Product: Idli";
    QTest::newRow("table-wise") << 3 << 2 << "Table No.: 3";
}

void TstRestReports::kotReport()
{
    QFETCH(int, number);
    RestaurantFixture f;
    f.tables();
    f.menu();
    for (int no : {1, 2}) // 10 Jun 2023, table 3
        QVERIFY(KotStore::save(f.year, f.m, f.ticket(no, 103, {{1, 2, 60}, {2, 1, 40}}), 1, 2,
                               QDateTime::currentDateTime())
                    .refusal.ok());
    QVERIFY(KotStore::save(
                f.year, f.m,
                [&] {
                    // The ticket's date must be changed before it is saved, hence the lambda
                    // called on the spot. If this ticket were let in, the reports would show 3, 5
                    // and 3 rows instead of 2, 4 and 2.
                    auto t = f.ticket(3, 105, {{2, 1, 40}});
                    t.date = QDate(2023, 6, 11); // outside the period
                    return t;
                }(),
                1, 2, QDateTime::currentDateTime())
                .refusal.ok());
    // The choice is filled by hand because restReportChoice sets the Sales family.
    RestReports::Choice c;
    c.layout = {RestReports::Family::Kot, number};
    c.from = QDate(2023, 6, 1);
    c.to = QDate(2023, 6, 10);
    const Printing::ReportDocument doc = Printing::buildReport(RestReports::request(c));
    QTEST(doc.rowCount, "rows");
    QFETCH(QString, shown);
    QVERIFY2(doc.pages.value(0).texts().contains(shown), qPrintable(doc.pages.value(0).texts().join('|')));
}

void TstRestReports::okChecks_data()
{
    QTest::addColumn<QString>("categories");
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QDate d(2023, 6, 10);
    // Each row breaks one rule and satisfies the others, so the message identifies the check that
    // stopped the print. The focus column holds the object name of the control expected to have
    // the focus; where it is empty, the focus is not checked.
    QTest::newRow("no category, modes ticked") << "00000"
                                               << "1111" << d << d << false << "Select at least one category"
                                               << "rptType_0";
    QTest::newRow("no pay mode") << "10000"
                                 << "0000" << d << d << false << "Select at least one payment mode"
                                 << "PayMode_0";
    QTest::newRow("from after to") << "11111"
                                   << "1111" << d << d.addDays(-1) << false
                                   << "From Date can not be Greater than To Date"
                                   << "";
    QTest::newRow("file without a name") << "11111"
                                         << "1111" << d << d << true << "Please enter correct file name."
                                         << "txtFileName";
}

void TstRestReports::okChecks()
{
    QFETCH(QString, categories);
    QFETCH(QString, modes);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, toFile);
    RestaurantFixture f;
    RestReportWindow w({RestReports::Family::Sales, 1});
    w.show();
    // QApplication::focusWidget() gives a widget only while a window of the application is active,
    // so the focus check at the end depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (int i = 0; i < 5; ++i)
        w.rptType[i]->setChecked(categories.at(i) == u'1');
    for (int i = 0; i < 4; ++i)
        w.PayMode[i]->setChecked(modes.at(i) == u'1');
    w.DTPFrDt->setDate(from);
    w.DTPToDt->setDate(to);
    // Only the choice of a file is made and no name is entered, which is what the last data row
    // needs.
    if (toFile)
        w.frDest->optFile->setChecked(true);
    QVERIFY(!w.print());
    QTEST(f.msgs.last().text, "message");
    QVERIFY(w.lastRequest().reportFileName().isEmpty()); // nothing printed
    QFETCH(QString, focus);
    // The null test turns a missing focus into a failed comparison with an empty name instead of a
    // crash.
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
}

void TstRestReports::toAFile()
{
    RestaurantFixture f;
    restReportBills(f);
    // The window is never shown and its boxes are left alone. The five rows expected below
    // therefore also depend on its initial ticks admitting types 1 to 3 and all four pay modes.
    RestReportWindow w({RestReports::Family::Sales, 3});
    QCOMPARE(w.windowTitle(), QString("PartyWise Sales Report"));
    QCOMPARE(w.objectName(), QString("rptSalRptHot"));
    w.DTPFrDt->setDate(QDate(2023, 6, 10));
    w.DTPToDt->setDate(QDate(2023, 6, 12));
    w.frDest->optFile->setChecked(true);
    w.frDest->txtFileName->setText(f.t.path("sales.pdf"));
    QVERIFY(w.print());
    QVERIFY(QFile::exists(f.t.path("sales.pdf")));
    QCOMPARE(w.lastRequest().reportFileName(), QString("rptSalesParty.rpt"));
    QCOMPARE(w.lastRequest().formula("frdate").toString(), QString("10/06/2023"));
    // The request that was printed is laid out once more, so the contents can be compared without
    // reading the PDF.
    const Printing::ReportDocument doc = Printing::buildReport(w.lastRequest());
    // Bills 1 to 5 are in the period. All carry PartyId 1, which gives the heading "Party: Cash".
    QCOMPARE(doc.rowCount, 5);
    QVERIFY(doc.pages.value(0).texts().contains("Party: Cash"));
}

void TstRestReports::masterLists_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("shown");
    QTest::newRow("captains") << 1 << "Captain Master Report"
                              << "RptCaptainMst" << 2 << "Ravi Kumar";
    QTest::newRow("cards") << 2 << "Card Master Report"
                           << "RptCrdMst" << 1 << "Debit Card";
    QTest::newRow("sections") << 3 << "Section Master Report"
                              << "RptSecMst" << 1 << "Garden";
    // The nine tables come from the fixture's tables(). "Garden" can appear in this list only
    // through the section that the test gives to table number 4.
    QTest::newRow("tables") << 4 << "Table Master Report"
                            << "RptTblMst" << 9 << "Garden";
}

void TstRestReports::masterLists()
{
    QFETCH(int, number);
    RestaurantFixture f;
    f.tables();
    db::exec(f.m, "insert into CaptainMst (CaptainId, CapCode, CapName) values (1, 'C1', 'Ravi Kumar'), "
                  "(2, 'C2', 'Asha Nair')");
    // The report prints the stored kind '2' as "Debit Card", the text expected by the cards row.
    db::exec(f.m, "insert into CrdMst (CrdId, CrdName, CrdType) values (1, 'Rupay', '2')");
    db::exec(f.m, "insert into SecMst (SecId, SecName, SecRmk) values (1, 'Garden', 'Open air')");
    db::exec(f.m, "update TblMst set SecId = 1 where TblNo = 4");
    QTEST(RestReports::masterFormName(number), "form");
    RestReportWindow w({RestReports::Family::Masters, number});
    QTEST(w.windowTitle(), "caption");
    // The object name is the same for all four lists; what differs by number is the caption and
    // the name from masterFormName.
    QCOMPARE(w.objectName(), QString("RptMaster"));
    // A master list has no period, so the date field is a null pointer here and code shared with
    // the sales reports must test it before use.
    QVERIFY(!w.DTPFrDt);
    w.frDest->optFile->setChecked(true);
    // With a file chosen but no name, print() returns false and leaves the window usable: the same
    // window prints once the name is set. The message differs from the one the sales window gives
    // in the same case.
    QVERIFY(!w.print());
    QCOMPARE(f.msgs.last().text, QString("Enter proper file name."));
    w.frDest->txtFileName->setText(f.t.path("list.pdf"));
    QVERIFY(w.print());
    QVERIFY(QFile::exists(f.t.path("list.pdf")));
    const Printing::ReportDocument doc = Printing::buildReport(w.lastRequest());
    QTEST(doc.rowCount, "rows");
    QFETCH(QString, shown);
    QVERIFY2(doc.pages.value(0).texts().contains(shown), qPrintable(doc.pages.value(0).texts().join('|')));
}

ZENTAVO_TEST_MAIN(TstRestReports)
#include "tst_restreports.moc"
