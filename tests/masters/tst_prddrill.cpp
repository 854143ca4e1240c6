// The product drill-down (figures of every level, the stock lines of a day, the window's Enter and
// Esc) and the quick stock (stock on a date, rates and tax of the company's general rows).
#include "FrmPrdStk.h"
#include "HostRecorder.h"
#include "Msg.h"
#include "PrdDrill.h"
#include "PrdFixture.h"
#include "PrdQuickStock.h"
#include "TestMain.h"
#include "frmPrdInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Main group 1 "Garments" / sub group 1 "Shirts": product 2 "Tee" bought 5 on 10 May (P 1 from
// "Mills"), sold 2 the same day (S 7), 1 short on 2 Jun (SH 3). Main group 2 "Idle" / sub group 2
// "Caps": product 1 "Cap" with an opening stock of 10 only. Main group 3 "Empty" / sub group 3:
// product 3 with nothing.
struct DrillFixture : PrdFixture
{
    // The figures tested below all come from these rows. The SF2 quantities are positive and the
    // direction comes from the document's kind, so "Tee" closes at 5 - 2 - 1 = 2. Changing a
    // quantity or a date here changes the expected texts of several tests.
    DrillFixture()
    {
        g().cnSet1 = t.make("VMDATSet1.mdb", db::FileKind::Catalogue);
        // Runs first because it supplies main group 1 and sub group 1; the inserts below continue
        // from id 2 and refer to both.
        groups();
        db::exec(
            m,
            "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) values (2, 1, 'Idle'), (3, 1, 'Empty')");
        db::exec(m,
                 "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) values (2, 1, 2, 'Caps'), "
                 "(3, 1, 3, 'Nothing')");
        db::exec(
            m, "insert into PrdMst (PrdId, NewId, PrdName, PrdGrpId, PrdUnit1Id) values (1, 1, 'Cap', 2, 1), "
               "(2, 1, 'Tee', 1, 1), (3, 1, 'Unused', 3, 1)");
        db::exec(m, "insert into ActMst (ActId, NewId, ActName) values (500, 1, 'Mills')");
        // Stock rows carry their own copy of the sub group and main group ids. Here it is 2 and 2,
        // the same pair PrdMst and PrdGrpMst give for product 1, and the two must stay in step.
        db::exec(year2,
                 "insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, PrdGrpId, PrdGrpMnId) values "
                 "(1, 1, 2, 85, 1, 10, 2, 2)");
        // Party 500 is the account "Mills". The sale and the shortage have party 0, so their lines
        // can take no name from an account.
        db::exec(year2,
                 "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId) values "
                 "(1, 'P', 1, 1, 2, 8, '2023-05-10', 500), (2, 'S', 7, 1, 2, 7, '2023-05-10', 0), "
                 "(3, 'SH', 3, 1, 2, 82, '2023-06-02', 0)");
        db::exec(year2, "insert into SF2 (SF2Id, SF1Id, PrdId, Qty, PrdGrpId, PrdGrpMnId) values "
                        "(11, 1, 2, 5, 1, 1), (12, 2, 2, 2, 1, 1), (13, 3, 2, 1, 1, 1)");
    }
    // The first list holds the classes counted as receipts, the second those counted as issues,
    // each code in its own quotes. Every call builds a new scope, so a test can change one without
    // touching the next.
    PrdDrill::Scope scope()
    {
        return PrdDrill::openScope(QStringLiteral("'PURC'"), QStringLiteral("'SALE','SHST'"));
    }
};

// Compares a row as text in the order name, opening, receipts, issues, closing. Going through
// qtyText fixes two decimals, so no test compares floating-point values.
QStringList drillFigures(const PrdDrill::Row& r)
{
    return {r.text, PrdDrill::qtyText(r.opening), PrdDrill::qtyText(r.receipts), PrdDrill::qtyText(r.issues),
            PrdDrill::qtyText(r.closing)};
}

// The row must exist: topLevelItem() gives null beyond the last row and is used unchecked.
QStringList drillRowTexts(const QTreeWidget* list, int row, int columns)
{
    QStringList t;
    for (int c = 0; c < columns; ++c)
        t << list->topLevelItem(row)->text(c);
    return t;
}

} // namespace

// Qt Test runs the private slots in the order declared, and each test builds its own fixture, so
// none relies on rows another one left.
class TstPrdDrill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void levels();
    void stockLines();
    void windowKeys();
    void emptyCompanySaidWithoutProgress();
    void quickStock_data();
    void quickStock();
    void quickStockWindow();
};

void TstPrdDrill::levels()
{
    DrillFixture f;
    int read = 0;
    const auto mains = PrdDrill::mainGroups(f.scope(), &read);
    // The count is of groups read, not of rows returned: three are read and two come back.
    QCOMPARE(read, 3);
    QCOMPARE(mains.size(), 2); // "Empty" has nothing at all
    QCOMPARE(drillFigures(mains.at(0)), (QStringList{"Garments", "0.00", "5.00", "3.00", "2.00"}));
    // Opening stock only: no movement, closing equals opening.
    QCOMPARE(drillFigures(mains.at(1)), (QStringList{"Idle", "10.00", "0.00", "0.00", "10.00"}));

    const auto groups = PrdDrill::groups(f.scope(), 2, &read);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(drillFigures(groups.at(0)), (QStringList{"Caps", "10.00", "0.00", "0.00", "10.00"}));
    const auto products = PrdDrill::products(f.scope(), 1, &read);
    QCOMPARE(products.size(), 1);
    QCOMPARE(drillFigures(products.at(0)), (QStringList{"Tee", "0.00", "5.00", "3.00", "2.00"}));
    QVERIFY(PrdDrill::products(f.scope(), 3, &read).isEmpty());
    // Product 3 was read and then dropped for having no figures, so an empty result can still
    // report a count of 1.
    QCOMPARE(read, 1);

    const auto months = PrdDrill::months(f.scope(), 2);
    // All twelve months are listed, April first, with or without movement. Each opening is the
    // closing before it: May 0 + 5 - 2 = 3, June 3 - 1 = 2, and that 2 is carried through to
    // March.
    QCOMPARE(months.size(), 12);
    QCOMPARE(drillFigures(months.at(0)), (QStringList{"April", "0.00", "0.00", "0.00", "0.00"}));
    QCOMPARE(drillFigures(months.at(1)), (QStringList{"May", "0.00", "5.00", "2.00", "3.00"}));
    QCOMPARE(drillFigures(months.at(2)), (QStringList{"June", "3.00", "0.00", "1.00", "2.00"}));
    QCOMPARE(drillFigures(months.at(11)), (QStringList{"March", "2.00", "0.00", "0.00", "2.00"}));
    // The last months fall in the next calendar year, so a month row has to carry its year as
    // well.
    QCOMPARE(months.at(11).year, 2024);

    const auto days = PrdDrill::days(f.scope(), 2, 5, 2023);
    QCOMPARE(days.size(), 1);
    QCOMPARE(drillFigures(days.at(0)), (QStringList{"10-May-2023", "0.00", "5.00", "2.00", "3.00"}));
    // Days, unlike months, are listed only when something moved: July has a stock of 2 but no
    // rows.
    QVERIFY(PrdDrill::days(f.scope(), 2, 7, 2023).isEmpty());

    // With no issue classes the issue columns are 0 while the closing stock still falls.
    PrdDrill::Scope noIssues = f.scope();
    noIssues.issCodes.clear();
    QCOMPARE(drillFigures(PrdDrill::months(noIssues, 2).at(2)),
             (QStringList{"June", "3.00", "0.00", "0.00", "2.00"}));
}

void TstPrdDrill::stockLines()
{
    DrillFixture f;
    const auto may = PrdDrill::lines(f.scope(), 2, QDate(2023, 5, 10));
    QCOMPARE(may.size(), 2);
    QCOMPARE(may.at(0).docNo, QStringLiteral("P 1"));
    QCOMPARE(may.at(0).particulars, QStringLiteral("Mills"));
    QCOMPARE(may.at(0).receipt, QStringLiteral("5.00"));
    // The side a line does not use reads "0", not "0.00".
    QCOMPARE(may.at(0).issue, QStringLiteral("0"));
    QCOMPARE(may.at(1).issue, QStringLiteral("2.00"));
    QCOMPARE(may.at(1).docId, 7);
    const auto june = PrdDrill::lines(f.scope(), 2, QDate(2023, 6, 2));
    QCOMPARE(june.size(), 1);
    // The type shown for a line is not the class code given to the scope, which is 'SHST'. With no
    // party, the particulars describe the kind of entry instead.
    QCOMPARE(june.at(0).type, QStringLiteral("SHSTK"));
    QCOMPARE(june.at(0).particulars, QStringLiteral("Shortage of Stock"));
    QCOMPARE(june.at(0).issue, QStringLiteral("1.00"));
    // Stock entries of kind 147 are never listed.
    db::exec(f.year2, "update SF1 set DocId = 147 where SF1Id = 3");
    // Only the kind was changed; the date and the SF2 line are still there, so the kind alone
    // hides the entry.
    QVERIFY(PrdDrill::lines(f.scope(), 2, QDate(2023, 6, 2)).isEmpty());
}

void TstPrdDrill::windowKeys()
{
    DrillFixture f;
    {
        // Entered at the main groups: Esc at the months goes back to the products.
        frmPrdInfo w;
        // The level entered at is remembered: it decides whether Esc at the months goes back a
        // level or closes the window.
        w.DecideDisp(QStringLiteral("MGRP"));
        QTreeWidget* list = w.currentList();
        QCOMPARE(list->objectName(), QStringLiteral("lwPrdGrpMn"));
        QCOMPARE(list->topLevelItemCount(), 2);
        // No row is selected first, so Enter acts on the top row: Garments, then Shirts, then Tee.
        // currentList() is asked again after each key because every level has its own list.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(w.currentList()->objectName(), QStringLiteral("lwPrdGrp"));
        QTest::keyClick(w.currentList(), Qt::Key_Return);
        QCOMPARE(w.currentList()->objectName(), QStringLiteral("lwPrd"));
        QTest::keyClick(w.currentList(), Qt::Key_Return);
        QCOMPARE(w.currentList()->objectName(), QStringLiteral("lwYear"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblPrd"))->text(), QStringLiteral("Tee"));
        QCOMPARE(w.currentList()->property("PrintTitle").toString(),
                 QStringLiteral("Monthly accounts summary of Tee~"));
        QCOMPARE(w.currentList()->topLevelItem(0)->textAlignment(4), int(Qt::AlignRight | Qt::AlignVCenter));
        QTest::keyClick(w.currentList(), Qt::Key_Escape);
        QCOMPARE(w.currentList()->objectName(), QStringLiteral("lwPrd"));
    }
    {
        // Entered at a product's months: down to a day line, Enter opens its document; Esc at the
        // months closes the window.
        HostRecorder host;
        auto* w = new frmPrdInfo;
        // Esc closes this window at the end and isVisible() is still asked afterwards, so it must
        // not delete itself; the delete below frees it.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // Needed for the last check, which a window never shown would pass as well.
        w->show();
        QList<QPair<qint64, int>> opened;
        w->setOpenDocument([&opened](qint64 sf1, int docId) { opened << qMakePair(sf1, docId); });
        w->DecideDisp(QStringLiteral("YER"), 2);
        QTreeWidget* year = w->currentList();
        QCOMPARE(year->objectName(), QStringLiteral("lwYear"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblGrp"))->text(), QStringLiteral("Shirts"));
        // Row 1 is May. April, the top row, has no days to open.
        year->setCurrentItem(year->topLevelItem(1));
        QTest::keyClick(year, Qt::Key_Return);
        QTreeWidget* month = w->currentList();
        QCOMPARE(drillRowTexts(month, 0, 5), (QStringList{"10-May-2023", "0.00", "5.00", "2.00", "3.00"}));
        QTest::keyClick(month, Qt::Key_Return);
        QTreeWidget* day = w->currentList();
        QCOMPARE(day->objectName(), QStringLiteral("lwDay"));
        QCOMPARE(drillRowTexts(day, 1, 6), (QStringList{"10-May-2023", "S 7", "SALE", "", "0", "2.00"}));
        day->setCurrentItem(day->topLevelItem(1));
        QTest::keyClick(day, Qt::Key_Return);
        // The callback gets the SF1Id and the DocId of the line: entry 2, of kind 7.
        QCOMPARE(opened, (QList<QPair<qint64, int>>{{2, 7}}));
        // Without a stand-in the line opens the sales window the company's settings give the
        // sales menu, on the bill linked to the stock entry.
        db::exec(f.year2, "insert into MdlsDefM (MdlDefMId, MdlId, EngnId, EngnFrTrnId, MdlFrTrnId) values "
                          "(1, 6, 2, 2, 70)");
        frmPrdInfo plain;
        plain.DecideDisp(QStringLiteral("YER"), 2);
        // The same path by keys alone: Down from April to May, Enter to the days, Enter to the
        // lines, Down to the sale, Enter to open it.
        QTest::keyClick(plain.currentList(), Qt::Key_Down);
        QTest::keyClick(plain.currentList(), Qt::Key_Return);
        QTest::keyClick(plain.currentList(), Qt::Key_Return);
        QTest::keyClick(plain.currentList(), Qt::Key_Down);
        QTest::keyClick(plain.currentList(), Qt::Key_Return);
        // The recorder has been there since before the first window, so a single request also
        // shows that the window with its own callback sent nothing to the host.
        QCOMPARE(host.requests.size(), 1);
        QCOMPARE(host.requests.at(0).menuName, QStringLiteral("mnuSales1"));
        // 70 is the MdlFrTrnId of the row above, not the SF1Id 2 that the callback received.
        QCOMPARE(host.requests.at(0).showId, qint64(70));
        // The first window still stands at its day list; three times Esc leads to the days of May,
        // to the months, and out.
        QTest::keyClick(day, Qt::Key_Escape);
        QCOMPARE(w->currentList(), month);
        QTest::keyClick(month, Qt::Key_Escape);
        QTest::keyClick(w->currentList(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        delete w;
    }
}

// A company without main groups is said in a box the keyboard reaches: the reading's progress has
// gone by then.
void TstPrdDrill::emptyCompanySaidWithoutProgress()
{
    DrillFixture f;
    // Sub groups and products stay, so the message depends on the main groups alone.
    db::exec(f.m, "delete from PrdGrpMn");
    QStringList said;
    bool progressOpen = false;
    // The handler runs at the moment the box would show, the only time the progress can be caught
    // beside it. allWidgets() lists hidden widgets too, so one merely hidden would also count.
    Msg::setHandler([&](const Msg::Shown& shown) {
        said << shown.text;
        for (QWidget* w : QApplication::allWidgets())
            progressOpen = progressOpen || w->objectName() == QLatin1String("workProgress");
        return Msg::Answer::Ok;
    });
    frmPrdInfo w;
    w.DecideDisp(QStringLiteral("MGRP"));
    // Removed here because it holds references to this test's local variables.
    Msg::setHandler({});
    QCOMPARE(said, QStringList{QString(PrdDrill::kNoMainGroups)});
    QVERIFY(!progressOpen);
    QCOMPARE(w.currentList()->topLevelItemCount(), 0);
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("PicMsg"))->text(),
             QStringLiteral("Completed 0 product main groups"));
}

void TstPrdDrill::quickStock_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("figures"); // stock, tax type, tax %, sale rate, MRP, rate A
    // No rate row is dated this early, so every rate text is empty, while the stock still shows
    // the opening 10.
    QTest::newRow("before the year: opening stock")
        << QDate(2023, 3, 1) << QStringList{"10.00 NOS", "", "", "", "", ""};
    QTest::newRow("general rows only")
        << QDate(2023, 6, 1) << QStringList{"10.00 NOS", "VAT", "5", "40", "50", "38"};
    // Each figure comes from the latest row that has it: the July row gives 42, and its zeros
    // leave MRP 50, the tax and rate A 38 from May.
    QTest::newRow("later tax row ignored before its date")
        << QDate(2023, 8, 1) << QStringList{"10.00 NOS", "VAT", "5", "42", "50", "38"};
    // A row counts from its own date on. Its zero sale rate leaves the 42 of July.
    QTest::newRow("later tax row on its date")
        << QDate(2023, 9, 1) << QStringList{"10.00 NOS", "CST", "2", "42", "50", "38"};
}

void TstPrdDrill::quickStock()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, figures);
    DrillFixture f;
    // General rows of product 1, a party's special rate (RateType 2) and another company's row.
    db::exec(f.m,
             "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, DefType, RateDate, ActId, SalRate, "
             "MRP, TaxType, TaxRate, RateA) values "
             "(1, 1, 1, '1', '1', '2023-05-01', 0, 40, 50, 1, 5, 38), "
             "(2, 1, 1, '1', '1', '2023-07-01', 0, 42, 0, 0, 0, 0), "
             "(3, 1, 1, '1', '1', '2023-09-01', 0, 0, 0, 2, 2, 0), "
             "(4, 1, 1, '2', '1', '2023-07-15', 500, 99, 99, 4, 9, 99), "
             "(5, 2, 1, '1', '1', '2023-07-20', 0, 77, 77, 3, 7, 77)");
    // Product 1 has no movements, so its stock is 10 on each date and only the rates vary. Had row
    // 4 or 5 been taken, 99 or 77 would appear from August on.
    const PrdQuickStock::Figures s = PrdQuickStock::show(f.m, f.year2, 1, 2, 1, date);
    QCOMPARE((QStringList{s.stock, s.taxType, s.taxPercent, s.salRate, s.mrp, s.rates.at(0)}), figures);
}

void TstPrdDrill::quickStockWindow()
{
    {
        PrdFixture f;
        auto* w = new FrmPrdStk;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QVERIFY(!w->loaded());
        QCOMPARE(f.msgs.last().text, QStringLiteral("No products found in the master to show stock."));
        // Waits with the event loop running, as the window may close only after show() has
        // returned.
        QTRY_VERIFY(!w->isVisible());
        delete w;
    }
    // Created after the block above, so the two fixtures never exist at the same time.
    DrillFixture f;
    FrmPrdStk w;
    QVERIFY(w.loaded());
    w.findChild<QPushButton*>(QStringLiteral("CmdShow"))->click();
    QCOMPARE(f.msgs.last().text, QStringLiteral("Please select product to show stock."));
    auto* name = w.findChild<QComboBox*>(QStringLiteral("CboPrd"));
    // The leading blank and the small letter must still find "Tee".
    name->setCurrentText(QStringLiteral(" tee"));
    QVERIFY(w.checkName());
    // The day before the shortage of 2 June: 5 - 2 = 3, where a later date would give 2.
    w.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2023, 5, 31));
    w.findChild<QPushButton*>(QStringLiteral("CmdShow"))->click();
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblStk"))->text(), QStringLiteral("3.00 NOS"));
    // Leaving a box whose text did not change (Show puts the focus back in the code box) keeps
    // the figures.
    QVERIFY(w.checkName());
    QVERIFY(w.checkCode());
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblStk"))->text(), QStringLiteral("3.00 NOS"));
    w.findChild<QLineEdit*>(QStringLiteral("TxtPrdCode"))->setText(QStringLiteral("nope"));
    QVERIFY(!w.checkCode());
    QCOMPARE(f.msgs.last().text, QStringLiteral("Product code not found in the master."));
    // A failed code also clears the figures, so those of "Tee" do not stand beside an unknown
    // code.
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("LblStk"))->text().isEmpty());
}

// The Q_OBJECT class is declared in a source file, so its moc output has to be included below.
ZENTAVO_TEST_MAIN(TstPrdDrill)
#include "tst_prddrill.moc"
