// The return window over a bill, as the operator uses it: it opens with the bill's header and the
// next return number (telling the options the company has not chosen), takes a line with the
// return's figures and no stock check, keeps itself and its lines when O&K is refused, hands the
// bill its return on O&K, and the bill saved with it posts both documents in one save.
#include "../settings/SettingsFixture.h"
#include "Dialogs.h"
#include "FooterCaptions.h"
#include "FrmBilAdjDoc.h"
#include "FrmSalBilNew.h"
#include "FrmSalRet.h"
#include "GridRows.h"
#include "LineImports.h"
#include "MsgRecorder.h"
#include "SalesFooterBox.h"
#include "SalesGrid.h"
#include "SalesGridEntry.h"
#include "SalesReturnImport.h"
#include "SalesReturnKind.h"
#include "SalesSaveFixture.h"
#include "SalesWindowFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

constexpr qint64 kSalesRetProduct = 7;
constexpr qint64 kSalesRetParty = 41;

// Discount per cent of amount, tax on the lines, free quantity given, exempted rate in use; the
// stock control refuses an issue beyond the stock (a return is no issue); the net is not rounded.
void salesRetSettings()
{
    SalesWindowFixture::writeSalesFormOptions({{1, u'1'}, {3, u'2'}, {4, u'1'}, {9, u'1'}});
    // Place 3 '0': no rounding of the net.
    SalesWindowFixture::changeCompanyOptions({{3, u'0'}, {7, u'1'}});
}

SalesReturnHold::BillSide salesRetBill()
{
    SalesReturnHold::BillSide bill;
    bill.date = QDate(2024, 4, 10);
    bill.cash = true;
    bill.party = {kSalesRetParty, QStringLiteral("RAV"), QStringLiteral("Ravi Traders")};
    bill.salesman = {0, QString(), QString()};
    bill.billNet = 1000;
    return bill;
}

// Types a figure into a cell of the return's grid and presses Enter.
void salesRetType(FrmSalRet& w, int row, int col, const QString& text)
{
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(w.rows()->index(row, col));
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A line of the product at 12.50 with a 2 % discount and 4 % VAT, before its quantity.
void salesRetLine(FrmSalRet& w, int row)
{
    Documents::GridRows* r = w.rows();
    if (row == r->lineCount())
        r->appendLine();
    r->setText(row, SalesGrid::kProductId, QString::number(kSalesRetProduct));
    r->setText(row, SalesGrid::kProduct, QStringLiteral("Soap"));
    r->setText(row, SalesGrid::kRate, QStringLiteral("12.50"));
    r->setText(row, SalesGrid::kDiscRate, QStringLiteral("2"));
    r->setText(row, SalesGrid::kTaxType, QStringLiteral("VAT"));
    r->setText(row, SalesGrid::kTaxTypeId, QStringLiteral("1"));
    r->setText(row, SalesGrid::kTaxRate, QStringLiteral("4.00"));
}

// The return's window as O&K finds it: one line of the product, quantity 2 at 100.00, its
// figures written as Enter on the quantity would, then the footer renewed.
void salesRetTwoAtHundred(FrmSalRet& w)
{
    Documents::GridRows* r = w.rows();
    r->setText(0, SalesGrid::kProductId, QString::number(kSalesRetProduct));
    r->setText(0, SalesGrid::kProduct, QStringLiteral("Soap"));
    r->setText(0, SalesGrid::kQty, QStringLiteral("2"));
    r->setText(0, SalesGrid::kRate, QStringLiteral("100.00"));
    r->setText(0, SalesGrid::kAmount, QStringLiteral("200.00"));
    r->setText(0, SalesGrid::kSubTotal, QStringLiteral("200"));
    r->setText(0, SalesGrid::kTotal, QStringLiteral("200.00"));
    w.footerBox()->gridEdited();
}

// Bill 31 of Kumar Agencies (added with stock of the product) being written in the sales window:
// one line of 5 at 100.00.
FrmSalBilNew* salesRetNewBill(MDIZntCor1& main)
{
    SalesWindowFixture::addPartyAndStock(kSalesRetParty + 1, QStringLiteral("Kumar Agencies"),
                                         QStringLiteral("KUM"), kSalesRetProduct);
    auto* bill = SettingsFixture::openFromMenu<FrmSalBilNew>(main, "mnuSales1");
    if (!bill)
        return nullptr;
    SalesWindowFixture::enterText(bill->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                  QStringLiteral("31"));
    SalesWindowFixture::enterText(bill->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                                  QStringLiteral("Kumar Agencies"));
    SalesWindowFixture::typeLine(bill, kSalesRetProduct);
    return bill;
}

// Bill 31 (salesRetNewBill), worked out adding the tax (pick-up 1), holding for its save a return
// of 2 at 100.00 made in the return window and left by Cancel; null when it did not come so.
FrmSalBilNew* salesRetBillHoldingAReturn(MDIZntCor1& main)
{
    FrmSalBilNew* bill = salesRetNewBill(main);
    if (!bill || bill->settings().intTaxPickMode != 1)
        return nullptr;
    Dialogs::answer(QStringLiteral("FrmSalRet"), [](QDialog& d) {
        salesRetTwoAtHundred(static_cast<FrmSalRet&>(d));
        SalesWindowFixture::press(&d, "CmdCancel");
    });
    SalesWindowFixture::press(bill, "cmdReturn");
    return bill->heldReturn() ? bill : nullptr;
}

// Shows saved bill 31 again in the bill window and takes it into editing (no password asked).
void salesRetEditBill(FrmSalBilNew* bill)
{
    SalesWindowFixture::enterText(bill->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                  QStringLiteral("31"));
    g().intNoEditPass = 1;
    SalesWindowFixture::press(bill, "CmdEdit");
}

// The bill's Return, answered by pressing the return window's Delete, its question answered as
// given (none: no question expected).
void salesRetDeleteFromBill(FrmSalBilNew* bill, MsgRecorder& msgs, std::optional<Msg::Answer> answer)
{
    Dialogs::answer(QStringLiteral("FrmSalRet"), [&msgs, answer](QDialog& d) {
        if (answer)
            msgs.queueAnswer(*answer);
        SalesWindowFixture::press(&d, "cmdDelete");
        if (d.isVisible())
            d.reject();
    });
    SalesWindowFixture::press(bill, "cmdReturn");
}

// The sources a return takes lines from: order SO/12 of the party in SPOrd (Soap 2 at 40.00 less
// 5.00, and 3 saved at rate 0 with no rate to find), challan DC/7 (key 60, Soap 4 at 25.00 with
// 4 % VAT of kind "10") and challan DC/8 (key 61) that bill 62 took.
void salesRetSources()
{
    const QSqlDatabase y = g().cnYear;
    db::exec(
        y,
        QStringLiteral("INSERT INTO SPOrd (SPOrdId, DocPref, DocNo, NewId, OldId, DocId, DocDate, ActId, "
                       "DiscRate, DiscVal) VALUES (1, 'SO/', 12, 1, 1, 3, '2024-04-02', ?, 2, 1.5)"),
        {kSalesRetParty});
    db::execBatch(y,
                  "INSERT INTO SPOrdDet (SpOrdDetId, SpOrdId, SrNo, PrdId, UnitId, Qty, Rate, Disc1Rate, "
                  "Disc1Val) VALUES (?, 1, ?, ?, 0, ?, ?, ?, ?)",
                  {{1, 1, kSalesRetProduct, 2, 40, 6.25, 5}, {2, 2, kSalesRetProduct, 3, 0, 0, 0}});
    db::execBatch(y,
                  "INSERT INTO SP (SPId, NewId, OldId, DocId, DocPref, DocNo, DocDate, Act1Id, LinkId, "
                  "PONo, DocRmk, UpStk) VALUES (?, 1, 1, ?, ?, ?, '2024-04-03', ?, ?, ?, ?, '1')",
                  {{60, 10, "DC", 7, kSalesRetParty, 0, "P-9", "Sent by van"},
                   {61, 10, "DC", 8, kSalesRetParty, 62, "", ""},
                   {62, 7, "", 5, kSalesRetParty, 61, "", ""}});
    db::exec(y,
             QStringLiteral("INSERT INTO SPDet (SpDetId, SpId, SrNo, PrdId, UnitId, Qty, Rate, Disc2Rate, "
                            "PrdExt5) VALUES (?, ?, 1, ?, 1, ?, 25, 4, '10')"),
             {1, 60, kSalesRetProduct, 4});
    db::exec(y,
             QStringLiteral("INSERT INTO SPDet (SpDetId, SpId, SrNo, PrdId, UnitId, Qty, Rate, Disc2Rate, "
                            "PrdExt5) VALUES (?, ?, 1, ?, 1, ?, 25, 4, '10')"),
             {2, 61, kSalesRetProduct, 1});
}

QStringList salesRetGridLines(FrmSalRet& w)
{
    QStringList got;
    Documents::GridRows* r = w.rows();
    for (int row = 0; row < r->lineCount(); ++row)
        got << QStringList{r->text(row, SalesGrid::kSerial),   r->text(row, SalesGrid::kProduct),
                           r->text(row, SalesGrid::kQty),      r->text(row, SalesGrid::kRate),
                           r->text(row, SalesGrid::kAmount),   r->text(row, SalesGrid::kDiscValue),
                           r->text(row, SalesGrid::kTaxValue), r->text(row, SalesGrid::kTotal)}
                   .join(QLatin1Char('|'));
    return got;
}

// Types a number into a header box of the return and leaves it with Tab.
void salesRetTypeNumber(FrmSalRet& w, const char* box, const QString& text)
{
    auto* b = w.findChild<QLineEdit*>(QString::fromLatin1(box));
    b->setFocus();
    b->clear();
    QTest::keyClicks(b, text);
    QTest::keyClick(b, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
} // namespace

class TstSalesRetWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        db::exec(g().cnMaster,
                 QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                                "VALUES (?, 'Ravi Traders', 4, 1, 1, 'RAV')"),
                 {kSalesRetParty});
        db::exec(
            g().cnMaster,
            QStringLiteral("INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdUnit1Id) VALUES (?, 1, 'Soap', 1)"),
            {kSalesRetProduct});
    }
    void cleanup()
    {
        Dialogs::reset();
        SettingsFixture::finish();
    }

    // Nothing chosen in the entry-form settings: the four messages in their order, then the window.
    // The company's captions of kind 7 name the add-other and less-other charges.
    void opensWithMessagesAndCaptions()
    {
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef SET Ext1 = '' WHERE FormName = 'frmSalBilNew'"));
        FooterCaptions::save(g().cnSet, 1, 7,
                             {QString(), QStringLiteral("Packing"), QStringLiteral("Breakage"), QString()});
        MsgRecorder msgs;
        FrmSalRet w(salesRetBill(), std::nullopt, 0);
        QCOMPARE(msgs.count(), 4);
        const QStringList starts{QStringLiteral("You have not defined that how the discount"),
                                 QStringLiteral("You had not defined where you want tax"),
                                 QStringLiteral("You have not defined Free Qty"),
                                 QStringLiteral("You have not defined Exempted Rate")};
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(msgs.shown()[i].text.startsWith(starts[i]), qPrintable(msgs.shown()[i].text));
            QCOMPARE(msgs.shown()[i].title, QStringLiteral("Informative message"));
        }
        QCOMPARE(SalesWindowFixture::shownText(&w, "LblAO"), QStringLiteral("Packing"));
        QCOMPARE(SalesWindowFixture::shownText(&w, "LblLO"), QStringLiteral("Breakage"));
    }

    // A new bill's first return: number 1 of the empty prefix, the bill's party, date and cash
    // choice, none of them open to change.
    void newReturnTakesTheBillsHeader()
    {
        salesRetSettings();
        MsgRecorder msgs;
        FrmSalRet w(salesRetBill(), std::nullopt, 0);
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Sales and Return"));
        QCOMPARE(SalesWindowFixture::shownText(&w, "txtDocNo"), QStringLiteral("1"));
        QCOMPARE(SalesWindowFixture::shownText(&w, "TxtDocPrefix"), QString());
        QCOMPARE(SalesWindowFixture::shownText(&w, "TxtParty"), QStringLiteral("RAV"));
        QCOMPARE(w.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->date(), QDate(2024, 4, 10));
        QVERIFY(w.findChild<QRadioButton*>(QStringLiteral("optCash"))->isChecked());
        for (const char* name : {"TxtDocPrefix", "txtDocNo", "dtpDate", "optCash", "optCredit", "TxtParty",
                                 "CmbParty", "txtSMan", "cmbSMan"})
            QVERIFY2(!w.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
    }

    // A line typed as the operator does: the return's figures, no stock to check (none in stock
    // and the company refuses issues beyond it), the footer renewed.
    void lineTakesTheReturnsFigures()
    {
        salesRetSettings();
        MsgRecorder msgs;
        FrmSalRet w(salesRetBill(), std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        salesRetLine(w, 0);
        salesRetType(w, 0, SalesGrid::kQty, QStringLiteral("10"));
        QCOMPARE(msgs.count(), 0);
        Documents::GridRows* r = w.rows();
        QCOMPARE(r->text(0, SalesGrid::kAmount), QStringLiteral("125.00"));
        QCOMPARE(r->text(0, SalesGrid::kDiscValue), QStringLiteral("2.50"));
        QCOMPARE(r->text(0, SalesGrid::kTaxValue), QStringLiteral("4.90"));
        QCOMPARE(r->text(0, SalesGrid::kTotal), QStringLiteral("127.40"));
        QCOMPARE(SalesWindowFixture::shownText(&w, "LblNet"), QStringLiteral("127.40"));
    }

    // An emptied code takes its line away with its quantity break-ups; when the break-ups cannot
    // be renumbered the line stays, so grid and break-ups keep agreeing.
    void lineStaysWhenItsBreakUpsCannotFollow()
    {
        salesRetSettings();
        MsgRecorder msgs;
        FrmSalRet w(salesRetBill(), std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        salesRetLine(w, 0);
        salesRetType(w, 0, SalesGrid::kQty, QStringLiteral("10"));
        salesRetLine(w, 1);
        salesRetType(w, 1, SalesGrid::kQty, QStringLiteral("5"));
        Documents::GridRows* r = w.rows();
        QCOMPARE(r->lineCount(), 2);
        r->setText(0, SalesGrid::kCode, QStringLiteral("S1"));
        db::exec(g().cnWork, QStringLiteral("ALTER TABLE SpDetQty RENAME TO SpDetQtyAway"));
        auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(r->index(0, SalesGrid::kCode));
        QTest::keyClick(grid, Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(r->lineCount(), 2);
        QCOMPARE(r->text(0, SalesGrid::kQty), QStringLiteral("10"));
        QCOMPARE(r->text(1, SalesGrid::kQty), QStringLiteral("5"));
        db::exec(g().cnWork, QStringLiteral("ALTER TABLE SpDetQtyAway RENAME TO SpDetQty"));
    }

    // A whole line at the keyboard, Enter to move on: the product by its code (its name, unit, tax
    // and sale rate filled in), then Enter walks the shown cells of the line one by one, taking
    // the quantity, free quantity and discount typed on the way, to the next line's code; Enter on
    // the blank line's name leaves the grid. The cells visited and every figure as shown.
    void typedLineWalksCellByCell()
    {
        salesRetSettings();
        // The company's field definitions hide no grid column: the walk passes every one the
        // layout shows (those they hide are passed over, as hidden columns are).
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlType = 'FG'"));
        const QSqlDatabase m = g().cnMaster;
        db::exec(m, QStringLiteral("INSERT OR REPLACE INTO UnitMst (UnitId, UnitSName) VALUES (1, 'Pcs')"));
        db::exec(m, QStringLiteral("UPDATE PrdMst SET PrdCode = 'SP7' WHERE PrdId = ?"), {kSalesRetProduct});
        db::exec(m,
                 QStringLiteral("INSERT INTO PrtyWRate (NewId, PrdId, RateType, DefType, ActId, RateDate, "
                                "SalRate) VALUES (1, ?, '1', '1', 0, '2024-04-01', 12.5)"),
                 {kSalesRetProduct});
        MsgRecorder msgs;
        FrmSalRet w(salesRetBill(), std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = w.rows();
        QCOMPARE(grid->currentIndex().column(), SalesGrid::kProduct);
        grid->setCurrentIndex(rows->index(0, SalesGrid::kCode));
        salesRetType(w, 0, SalesGrid::kCode, QStringLiteral("sp7"));
        QCOMPARE(rows->text(0, SalesGrid::kProductId), QString::number(kSalesRetProduct));
        QCOMPARE(rows->text(0, SalesGrid::kProduct), QStringLiteral("Soap"));
        QCOMPARE(rows->text(0, SalesGrid::kRate), QStringLiteral("12.50"));

        // What is typed where the walk passes; every other cell is passed with Enter.
        const QMap<int, QString> typed{{SalesGrid::kQty, QStringLiteral("10")},
                                       {SalesGrid::kFreeQty, QStringLiteral("1")},
                                       {SalesGrid::kDiscRate, QStringLiteral("2")},
                                       {SalesGrid::kTaxType, QStringLiteral("VAT")},
                                       {SalesGrid::kTaxRate, QStringLiteral("4")}};
        QList<int> visited;
        for (int i = 0; i < 60 && grid->currentIndex().row() == 0; ++i) {
            const int col = grid->currentIndex().column();
            visited << col;
            if (typed.contains(col)) {
                QTest::keyClicks(grid, typed.value(col).left(1));
                QTest::keyClicks(QApplication::focusWidget(), typed.value(col).mid(1));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        // The shown cells after the code (the product found, the name is passed over): quantity,
        // free quantity, unit, rate, amount, the discount pair, the additional pair, tax type, rate
        // and value, remarks.
        const QList<int> walk{SalesGrid::kQty,       SalesGrid::kFreeQty, SalesGrid::kUnit,
                              SalesGrid::kRate,      SalesGrid::kAmount,  SalesGrid::kDiscRate,
                              SalesGrid::kDiscValue, SalesGrid::kAddRate, SalesGrid::kAddValue,
                              SalesGrid::kTaxType,   SalesGrid::kTaxRate, SalesGrid::kTaxValue,
                              SalesGrid::kRemarks};
        QCOMPARE(visited, walk);
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(grid->currentIndex().column(), SalesGrid::kCode);
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(salesRetGridLines(w),
                 QStringList{QStringLiteral("1|Soap|10|12.50|125.00|2.50|4.90|127.40")});
        QCOMPARE(rows->text(0, SalesGrid::kFreeQty), QStringLiteral("1"));
        QCOMPARE(rows->text(0, SalesGrid::kUnit), QStringLiteral("Pcs"));
        QCOMPARE(rows->text(0, SalesGrid::kTaxType), QStringLiteral("VAT"));
        QCOMPARE(rows->text(0, SalesGrid::kTaxRate), QStringLiteral("4.00"));
        QCOMPARE(SalesWindowFixture::shownText(&w, "LblNet"), QStringLiteral("127.40"));

        // Enter on the blank line's name ends the entry.
        grid->setCurrentIndex(rows->index(1, SalesGrid::kProduct));
        QTest::keyClick(grid, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!grid->hasFocus());
        QCOMPARE(rows->lineCount(), 1);
    }

    // Keys refused before an editor opens: a figure of a line without a product, a discount on a
    // line whose amount is 0; leaving a line with no quantity keeps the cursor on it.
    void refusalsOfTheGrid()
    {
        salesRetSettings();
        MsgRecorder msgs;
        FrmSalRet w(salesRetBill(), std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(w.rows()->index(0, SalesGrid::kQty));
        QTest::keyClicks(grid, QStringLiteral("5"));
        QCOMPARE(msgs.last().text, QStringLiteral("Please select the product first."));
        salesRetLine(w, 0);
        grid->setFocus();
        grid->setCurrentIndex(w.rows()->index(0, SalesGrid::kDiscRate));
        QTest::keyClicks(grid, QStringLiteral("5"));
        QCOMPARE(msgs.last().text, QStringLiteral("Amount can not be zero."));
        QCOMPARE(msgs.last().title, QStringLiteral("Validation Message"));
        // Qty 0 on the line: moving to the next row is refused and the cursor stays.
        w.rows()->appendLine();
        grid->setCurrentIndex(w.rows()->index(0, SalesGrid::kProduct));
        QTest::keyClick(grid, Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(msgs.last().text, QString(SalesReturn::kLineQuantity));
        QCOMPARE(grid->currentIndex().row(), 0);
    }

    // The header's own look-ups: credit days move the due date and back; a party code of a cash
    // account counts only on a cash return (the box taking typing as an unlocked window's does),
    // and O&K then asks for the party the window has lost.
    void headerChecks_data()
    {
        QTest::addColumn<bool>("cash");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        QTest::newRow("credit") << false << QStringLiteral("There is no party with this code.") << QString();
        QTest::newRow("cash") << true << QString() << QStringLiteral("Counter Cash");
    }
    void headerChecks()
    {
        QFETCH(bool, cash);
        QFETCH(QString, message);
        QFETCH(QString, name);
        salesRetSettings();
        db::exec(g().cnMaster, QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, "
                                              "ActUsrCode1) SELECT 43, 'Counter Cash', ActGrpId, 1, 1, 'CSH' "
                                              "FROM ActGrpMst WHERE ActGrpType = 'CASH' LIMIT 1"));
        MsgRecorder msgs;
        SalesReturnHold::BillSide bill = salesRetBill();
        bill.cash = cash;
        bill.dueDays = QStringLiteral("15");
        FrmSalRet w(bill, std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* due = w.findChild<QDateEdit*>(QStringLiteral("DTPDueDate"));
        QCOMPARE(due->date(), QDate(2024, 4, 25));
        due->setDate(QDate(2024, 4, 30));
        QCOMPARE(SalesWindowFixture::shownText(&w, "TxtDueDays"), QStringLiteral("20"));

        auto* party = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        party->setEnabled(true);
        SalesWindowFixture::enterText(party, QStringLiteral("csh"));
        QCOMPARE(msgs.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(msgs.last().text, message);
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(), name);
        QCOMPARE(party->property("Tag").toLongLong(), cash ? 43 : 0);
        salesRetLine(w, 0);
        salesRetType(w, 0, SalesGrid::kQty, QStringLiteral("1"));
        SalesWindowFixture::press(&w, "CmdCancel");
        QCOMPARE(bool(w.hold()), cash);
        if (!cash)
            QCOMPARE(msgs.last().text, QString(SalesReturnHold::kNoParty));
    }

    // O&K with batch-wise stock: a line may take back what its batch holds for the return: its
    // balance (opening 100, receipts 40, issues 70) with what the saved return itself moved (6).
    void okChecksTheBatchBalance_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("free");
        QTest::addColumn<bool>("held");
        QTest::newRow("all it holds") << QStringLiteral("76") << QString() << true;
        QTest::newRow("a paisa more") << QStringLiteral("76.01") << QString() << false;
        QTest::newRow("with the free quantity") << QStringLiteral("70") << QStringLiteral("7") << false;
    }
    void okChecksTheBatchBalance()
    {
        QFETCH(QString, qty);
        QFETCH(QString, free);
        QFETCH(bool, held);
        salesRetSettings();
        const QSqlDatabase y = g().cnYear;
        db::exec(y,
                 QStringLiteral("INSERT INTO PrdEnt (PrdEntId, NewId, OldId, PrdId, RgEntNo, PrdExt3) "
                                "VALUES (5, 1, 1, ?, 'B-05', '0')"),
                 {kSalesRetProduct});
        const QString sp = QStringLiteral("INSERT INTO SP (SPId, NewId, OldId, DocId, DocDate, UpStk) "
                                          "VALUES (?, 1, 1, ?, '2024-04-05', '1')");
        db::exec(y, sp, {8, 1});
        db::exec(y, sp, {9, 7});
        const QString det =
            QStringLiteral("INSERT INTO PrdEntDet (PrdEntId, NewId, OldId, DocId, SpId, DocDate, "
                           "PrdQty, BasQty, GdnId, LocId) VALUES (5, 1, 1, ?, ?, ?, ?, ?, 1, ?)");
        db::exec(y, det, {85, 0, QStringLiteral("2024-04-01"), 100.0, 100.0, g().intLocId});
        db::exec(y, det, {1, 8, QStringLiteral("2024-04-05"), 40.0, 40.0, g().intLocId});
        db::exec(y, det, {7, 9, QStringLiteral("2024-04-05"), 70.0, 70.0, g().intLocId});
        // The saved return being rewritten (no header here, so its movement is not a receipt yet).
        db::exec(y, det, {11, 20, QStringLiteral("2024-04-10"), 6.0, 6.0, g().intLocId});
        MsgRecorder msgs;
        SalesReturnHold::BillSide bill = salesRetBill();
        bill.postedReturnId = 20;
        FrmSalRet w(bill, std::nullopt, 0);
        Documents::GridRows* r = w.rows();
        salesRetLine(w, 0);
        r->setText(0, SalesGrid::kBatchId, QStringLiteral("5"));
        r->setText(0, SalesGrid::kQty, qty);
        r->setText(0, SalesGrid::kFreeQty, free);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        SalesWindowFixture::press(&w, "CmdCancel");
        QCOMPARE(bool(w.hold()), held);
        QCOMPARE(msgs.count(), held ? 0 : 1);
        if (!held) {
            QCOMPARE(msgs.last().text, QString(SalesReturnHold::kBatchShort));
            QCOMPARE(msgs.last().title, QStringLiteral("Message"));
            QVERIFY(w.isVisible());
        }
    }

    // A source typed into its box as the box is left: an order's lines replace the grid's (a line
    // saved at rate 0 stays 0 for the operator) with their own tax (none here) and its footer
    // discount; a challan's lines are taken with its tax, tie the return to it (no stock moved,
    // lines locked) and the hold names it; a challan a bill took is refused and the keyboard stays
    // in its box.
    void importsFromTypedSources_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("challan");
        QTest::addColumn<bool>("noStock");
        QTest::newRow("order") << "TxtOrderNo"
                               << " so/12 "
                               << QStringList{"1|Soap|2|40.00|80.00|5.00|0.00|75.00",
                                              "2|Soap|3|0.00|0.00|0.00|0.00|0.00"}
                               << "73.50" << QString() << qint64(0) << false;
        QTest::newRow("challan") << "TxtDcNo"
                                 << "dc7" << QStringList{"1|Soap|4.00|25.00|100.00|0.00|4.00|104.00"}
                                 << "104.00" << QString() << qint64(60) << true;
        QTest::newRow("used challan") << "TxtDcNo"
                                      << "DC8" << QStringList{} << "0.00"
                                      << "Invoice is already prepared from this DC." << qint64(0) << false;
    }
    void importsFromTypedSources()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        QFETCH(QString, net);
        QFETCH(QString, message);
        QFETCH(qint64, challan);
        QFETCH(bool, noStock);
        salesRetSettings();
        salesRetSources();
        // The company shows both boxes on its returns.
        db::exec(
            g().cnSet,
            QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlName IN ('TxtOrderNo', 'TxtDcNo')"));
        MsgRecorder msgs;
        SalesReturnHold::BillSide bill = salesRetBill();
        // The challan is made out to the party, so it goes with a credit bill (a cash bill's
        // challan is made out to the cash account).
        bill.cash = challan == 0;
        FrmSalRet w(bill, std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* typedBox = w.findChild<QLineEdit*>(box);
        QVERIFY2(typedBox->isVisible(), "hidden");
        QVERIFY2(typedBox->isEnabled(), "disabled");
        // Typed and left with Tab, as the operator does.
        typedBox->setFocus();
        QTest::keyClicks(typedBox, typed);
        QTest::keyClick(typedBox, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(salesRetGridLines(w), lines);
        QCOMPARE(SalesWindowFixture::shownText(&w, "LblNet"), net);
        QCOMPARE(msgs.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(msgs.last().text, message);
            QCOMPARE(msgs.last().title, QStringLiteral("Validation Message"));
            QCOMPARE(QApplication::focusWidget(), typedBox);
            return;
        }
        auto* stock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
        QCOMPARE(stock->isChecked(), noStock);
        QVERIFY(!stock->isEnabled());
        if (challan > 0) {
            QCOMPARE(SalesWindowFixture::shownText(&w, "TxtOrderNo"), QStringLiteral("P-9"));
            QCOMPARE(SalesWindowFixture::shownText(&w, "txtRmk"), QStringLiteral("Sent by van"));
            QCOMPARE(w.rows()->text(0, SalesGrid::kTaxType), QStringLiteral("S.T."));
            // The challan's quantity is not the return's to change.
            salesRetType(w, 0, SalesGrid::kQty, QStringLiteral("9"));
            QCOMPARE(msgs.count(), 1);
            QCOMPARE(
                msgs.last().text,
                QStringLiteral("Can't Edit or Delete product.\nThis product is imported from DC: 'dc7'"));
            QCOMPARE(w.rows()->text(0, SalesGrid::kQty), QStringLiteral("4.00"));
            msgs.clear();
        }
        SalesWindowFixture::press(&w, "CmdCancel");
        QCOMPARE(msgs.count(), 0);
        QVERIFY(w.hold());
        QCOMPARE(w.hold()->value.header.challanId, challan);
        QCOMPARE(w.hold()->value.header.noStockUpdate, noStock);
        QCOMPARE(w.hold()->value.lines.size(), lines.size());
    }

    // The return goes with its bill and is worked out by the bill's reading (whether its rates
    // hold the tax): a challan typed into it is taken only as it was saved, so one of another
    // reading than the bill's is refused by its number, the keyboard kept in its box.
    void challanOfAnotherReadingThanItsBill_data()
    {
        QTest::addColumn<int>("billPickUp");
        QTest::addColumn<int>("record"); // the challan's TaxIncl
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("both add the tax") << 1 << 0 << "1|Soap|4.00|25.00|100.00|0.00|4.00|104.00"
                                          << "";
        QTest::newRow("both hold it") << 3 << 1 << "1|Soap|4.00|26.00|104.00|0.00|4.00|104.00"
                                      << "";
        QTest::newRow("the bill holds it")
            << 3 << 0 << ""
            << "DC no. DC9 is not taken: its rates are exclusive of tax and this bill's are inclusive.";
        QTest::newRow("the challan holds it")
            << 1 << 1 << ""
            << "DC no. DC9 is not taken: its rates are inclusive of tax and this bill's are exclusive.";
    }
    void challanOfAnotherReadingThanItsBill()
    {
        QFETCH(int, billPickUp);
        QFETCH(int, record);
        QFETCH(QString, line);
        QFETCH(QString, message);
        salesRetSettings();
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(10, QStringLiteral("DC"), 9)
                          .id(63)
                          .date(QStringLiteral("2024-04-03"))
                          .party(kSalesRetParty)
                          .set(QStringLiteral("TaxIncl"), record)
                          .line(TestData::Line(kSalesRetProduct, 4)
                                    .unit(1)
                                    .rate(record == 1 ? 26 : 25)
                                    .set(QStringLiteral("Disc2Rate"), 4)
                                    .set(QStringLiteral("PrdExt5"), QStringLiteral("10"))));
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlName = 'TxtDcNo'"));
        MsgRecorder msgs;
        SalesReturnHold::BillSide bill = salesRetBill();
        bill.cash = false;
        bill.taxPickMode = billPickUp;
        FrmSalRet w(bill, std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        salesRetTypeNumber(w, "TxtDcNo", QStringLiteral("dc9"));
        auto* box = w.findChild<QLineEdit*>(QStringLiteral("TxtDcNo"));
        QCOMPARE(salesRetGridLines(w), line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(msgs.count(), message.isEmpty() ? 0 : 1);
        if (message.isEmpty()) {
            QCOMPARE(box->property("Tag").toLongLong(), qint64(63));
            return;
        }
        QCOMPARE(msgs.last().text, message);
        QCOMPARE(msgs.last().title, QStringLiteral("Validation Message"));
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->property("Tag").toLongLong(), qint64(0));
    }

    // A return held for the bill's save was worked out by the bill's reading and goes with it:
    // challans picked for the bill, or an order typed into it, then take their lines only when they
    // are of that reading; one of the other is refused by its number and the bill keeps the line
    // typed before, its reading and no order.
    void heldReturnKeepsTheBillsReading_data()
    {
        QTest::addColumn<bool>("order"); // an order typed (a sales window's), else a challan picked
        QTest::addColumn<int>("record"); // the source's TaxIncl
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lines"); // each line's challan and quantity, then the order box's key
        QTest::newRow("challan of the bill's reading") << false << 0 << ""
                                                       << "DC9:4.00|0";
        QTest::newRow("challan of the other")
            << false << 1
            << "DC no. DC9 is not taken: its rates are inclusive of tax and this bill's are exclusive."
            << ":5|0";
        QTest::newRow("order of the bill's reading") << true << 0 << ""
                                                     << ":4|64";
        QTest::newRow("order of the other")
            << true << 1
            << "Order no. SO9 is not taken: its rates are inclusive of tax and this bill's are exclusive."
            << ":5|0";
    }
    void heldReturnKeepsTheBillsReading()
    {
        QFETCH(bool, order);
        QFETCH(int, record);
        QFETCH(QString, message);
        QFETCH(QString, lines);
        salesRetSettings();
        std::unique_ptr<MDIZntCor1> main = SalesWindowFixture::shownMainWindow();
        QVERIFY(main);
        MsgRecorder msgs;
        const TestData::Doc source =
            TestData::Doc(order ? 2 : 10, order ? QStringLiteral("SO") : QStringLiteral("DC"), 9)
                .id(order ? 64 : 63)
                .date(QStringLiteral("2024-04-03"))
                .party(kSalesRetParty + 1)
                .set(QStringLiteral("TaxIncl"), record)
                .line(TestData::Line(kSalesRetProduct, 4).unit(1).rate(25));
        TestData::Year year(g().cnYear, g().intCompId, g().intYearId);
        if (order)
            year.order(source);
        else
            year.document(source);
        FrmSalBilNew* bill = salesRetBillHoldingAReturn(*main);
        QVERIFY(bill);
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        auto* box = bill->findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"));
        if (order)
            SalesWindowFixture::enterText(box, QStringLiteral("SO9"));
        else
            SalesWindowFixture::pickAllChallans(bill);
        QCOMPARE(msgs.count() > 0 ? msgs.last().text : QString(), message);
        QStringList got;
        for (int r = 0; r < bill->rows()->lineCount(); ++r)
            got << bill->rows()->text(r, SalesGrid::kChallanNo) + u':' +
                       bill->rows()->text(r, SalesGrid::kQty);
        QCOMPARE(got.join(u';') + u'|' + QString::number(box->property("Tag").toLongLong()), lines);
        QCOMPARE(bill->settings().intTaxPickMode, 1);
    }

    // The return goes by its bill's reading: an order typed into its own order box is taken only of
    // that reading, one of the other refused by its number, the return taking none of its lines.
    void returnRefusesAnOrderOfTheOtherReading_data()
    {
        QTest::addColumn<int>("pickUp"); // the bill's tax pick-up
        QTest::addColumn<int>("record"); // the order's TaxIncl
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lines");
        QTest::newRow("both add the tax") << 1 << 0 << "" << 1;
        QTest::newRow("both hold the tax") << 3 << 1 << "" << 1;
        QTest::newRow("the order holds it")
            << 1 << 1
            << "Order no. SO9 is not taken: its rates are inclusive of tax and this bill's are exclusive."
            << 0;
        QTest::newRow("the bill holds it")
            << 3 << 0
            << "Order no. SO9 is not taken: its rates are exclusive of tax and this bill's are inclusive."
            << 0;
    }
    void returnRefusesAnOrderOfTheOtherReading()
    {
        QFETCH(int, pickUp);
        QFETCH(int, record);
        QFETCH(QString, message);
        QFETCH(int, lines);
        salesRetSettings();
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlName = 'TxtOrderNo'"));
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .order(TestData::Doc(2, QStringLiteral("SO"), 9)
                       .id(64)
                       .date(QStringLiteral("2024-04-03"))
                       .party(kSalesRetParty)
                       .set(QStringLiteral("TaxIncl"), record)
                       .line(TestData::Line(kSalesRetProduct, 4).unit(1).rate(25)));
        MsgRecorder msgs;
        SalesReturnHold::BillSide bill = salesRetBill();
        bill.taxPickMode = pickUp;
        FrmSalRet w(bill, std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        salesRetTypeNumber(w, "TxtOrderNo", QStringLiteral("SO9"));
        QCOMPARE(msgs.count() > 0 ? msgs.last().text : QString(), message);
        QCOMPARE(w.rows()->lineCount(), lines);
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"))->property("Tag").toLongLong(),
                 lines > 0 ? qint64(64) : qint64(0));
        QCOMPARE(w.settings().intTaxPickMode, pickUp);
    }

    // The questions before an order's lines are taken: over a challan's lines (No keeps them and
    // the challan, Yes frees the lines and the stock box), and for an order of another party (No
    // takes nothing).
    // A challan's lines saved at rate 0 each take their own product's sale rate for the party: the
    // party's rate where it has one, else the general one, whatever the line before found (a
    // product without a party rate must not leave the next line without the party).
    void challanLinesAtRateZeroTakeEachProductsRate()
    {
        salesRetSettings();
        const QSqlDatabase m = g().cnMaster;
        db::exec(m,
                 QStringLiteral(
                     "INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdUnit1Id) VALUES (8, 1, 'Hair Oil', 1)"));
        const QString rate = QStringLiteral("INSERT INTO PrtyWRate (NewId, PrdId, RateType, DefType, ActId, "
                                            "RateDate, SalRate) VALUES (1, ?, ?, '1', ?, '2024-04-01', ?)");
        db::execBatch(m, rate,
                      {{kSalesRetProduct, "1", 0, 10.0}, {8, "1", 0, 15.0}, {8, "2", kSalesRetParty, 20.0}});
        const QSqlDatabase y = g().cnYear;
        db::exec(y,
                 QStringLiteral("INSERT INTO SP (SPId, NewId, OldId, DocId, DocPref, DocNo, DocDate, Act1Id, "
                                "LinkId, UpStk) VALUES (63, 1, 1, 10, 'DC', 9, '2024-04-03', ?, 0, '1')"),
                 {kSalesRetParty});
        db::execBatch(
            y,
            "INSERT INTO SPDet (SpDetId, SpId, SrNo, PrdId, UnitId, Qty, Rate) VALUES (?, 63, ?, ?, 1, "
            "1, 0)",
            {{3, 1, kSalesRetProduct}, {4, 2, 8}});
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlName = 'TxtDcNo'"));
        MsgRecorder msgs;
        FrmSalRet w(salesRetBill(), std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        salesRetTypeNumber(w, "TxtDcNo", QStringLiteral("dc9"));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(w.rows()->lineCount(), 2);
        QCOMPARE(w.rows()->text(0, SalesGrid::kRate), QStringLiteral("10.00"));
        QCOMPARE(w.rows()->text(1, SalesGrid::kRate), QStringLiteral("20.00"));
    }

    void orderAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("challanFirst");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("lines");
        QTest::addColumn<qint64>("challan");
        QTest::newRow("challan kept")
            << true << QString(SalesImport::kReplaceQuestion) << false << 1 << qint64(60);
        QTest::newRow("challan replaced")
            << true << QString(SalesImport::kReplaceQuestion) << true << 2 << qint64(0);
        QTest::newRow("other party declined")
            << false << QString(Entry::kOrderOfOtherParty) << false << 0 << qint64(0);
    }
    void orderAsksBeforeReplacing()
    {
        QFETCH(bool, challanFirst);
        QFETCH(QString, question);
        QFETCH(bool, yes);
        QFETCH(int, lines);
        QFETCH(qint64, challan);
        salesRetSettings();
        salesRetSources();
        db::exec(
            g().cnSet,
            QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlName IN ('TxtOrderNo', 'TxtDcNo')"));
        if (!challanFirst)
            db::exec(g().cnYear, QStringLiteral("UPDATE SPOrd SET ActId = ? WHERE SPOrdId = 1"),
                     {kSalesRetParty + 1});
        MsgRecorder msgs;
        FrmSalRet w(salesRetBill(), std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (challanFirst)
            salesRetTypeNumber(w, "TxtDcNo", QStringLiteral("DC7"));
        QCOMPARE(msgs.count(), 0);
        msgs.queueAnswer(yes ? Msg::Answer::Yes : Msg::Answer::No);
        salesRetTypeNumber(w, "TxtOrderNo", QStringLiteral("SO/12"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, question);
        QCOMPARE(msgs.last().title, QStringLiteral("Sales and Return"));
        QCOMPARE(w.rows()->lineCount(), lines);
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"))->property("Tag").toLongLong(),
                 yes ? qint64(1) : qint64(0));
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtDcNo"))->property("Tag").toLongLong(), challan);
        QCOMPARE(w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"))->isChecked(), challan > 0);
        // Passing through the challan box afterwards takes nothing back.
        salesRetTypeNumber(w, "TxtDcNo", SalesWindowFixture::shownText(&w, "TxtDcNo"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(w.rows()->lineCount(), lines);
        QCOMPARE(SalesWindowFixture::shownText(&w, "TxtDcNo"), QString(challan > 0 ? "DC7" : ""));
    }

    // F3 on the rate offers the product's levels; B writes its rate in full and is remembered, so
    // the next product typed takes its own level-B rate.
    void rateListLevelCarriesOn()
    {
        salesRetSettings();
        const QSqlDatabase m = g().cnMaster;
        db::exec(m,
                 QStringLiteral(
                     "INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdUnit1Id) VALUES (8, 1, 'Hair Oil', 1)"));
        const QString rate = QStringLiteral("INSERT INTO PrtyWRate (NewId, PrdId, RateType, DefType, ActId, "
                                            "RateDate, SalRate, RateA, RateB) VALUES (1, ?, '1', '1', 0, "
                                            "'2024-04-01', ?, 0, ?)");
        db::exec(m, rate, {kSalesRetProduct, 120.5, 118.0});
        db::exec(m, rate, {8, 60.0, 55.25});
        MsgRecorder msgs;
        FrmSalRet w(salesRetBill(), std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = w.rows();
        grid->setCurrentIndex(rows->index(0, SalesGrid::kProduct));
        salesRetType(w, 0, SalesGrid::kProduct, QStringLiteral("Soap"));
        QCOMPARE(rows->text(0, SalesGrid::kProductId), QString::number(kSalesRetProduct));
        grid->setCurrentIndex(rows->index(0, SalesGrid::kRate));
        grid->setFocus();
        const QStringList offered = SalesWindowFixture::pickFromList(grid, 2);
        QCOMPARE(offered, (QStringList{QStringLiteral("Std: 120.5"), QStringLiteral("B: 118")}));
        QCOMPARE(rows->text(0, SalesGrid::kRate), QStringLiteral("118.00"));
        QCOMPARE(w.gridEntry()->rateLevel(), QStringLiteral("B"));
        salesRetType(w, 1, SalesGrid::kProduct, QStringLiteral("Hair Oil"));
        QCOMPARE(rows->text(1, SalesGrid::kProductId), QStringLiteral("8"));
        QCOMPARE(rows->text(1, SalesGrid::kRate), QStringLiteral("55.25"));
        QCOMPARE(msgs.count(), 0);
    }

    // O&K without a party is refused: the window stays with its lines and hands nothing back.
    // With the party it hands the bill the return and closes.
    void okHoldsOnlyAnAcceptedReturn()
    {
        salesRetSettings();
        MsgRecorder msgs;
        SalesReturnHold::BillSide bill = salesRetBill();
        bill.party = {};
        FrmSalRet refused(bill, std::nullopt, 0);
        refused.show();
        QVERIFY(QTest::qWaitForWindowActive(&refused));
        salesRetLine(refused, 0);
        salesRetType(refused, 0, SalesGrid::kQty, QStringLiteral("10"));
        SalesWindowFixture::press(&refused, "CmdCancel");
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QString(SalesReturnHold::kNoParty));
        QVERIFY(refused.isVisible());
        QCOMPARE(refused.result(), int(QDialog::Rejected));
        QVERIFY(!refused.hold());
        QCOMPARE(refused.rows()->text(0, SalesGrid::kTotal), QStringLiteral("127.40"));

        FrmSalRet w(salesRetBill(), std::nullopt, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        salesRetLine(w, 0);
        salesRetType(w, 0, SalesGrid::kQty, QStringLiteral("10"));
        salesRetLine(w, 1);
        salesRetType(w, 1, SalesGrid::kQty, QStringLiteral("2"));
        SalesWindowFixture::press(&w, "CmdCancel");
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(w.hold());
        const SalesReturnHold::Hold& h = *w.hold();
        QCOMPARE(h.value.lines.size(), 2);
        QCOMPARE(h.value.lines[1].value(SalesGrid::kSerial), QStringLiteral("2"));
        QCOMPARE(h.value.header.docNo, qint64(1));
        QCOMPARE(h.net(), 152.88);
    }

    // A second visit shows the held lines; Close hands nothing back, so the bill keeps them.
    void secondVisitShowsTheHeldLines()
    {
        salesRetSettings();
        MsgRecorder msgs;
        std::optional<SalesReturnHold::Hold> held;
        {
            FrmSalRet first(salesRetBill(), std::nullopt, 0);
            first.show();
            QVERIFY(QTest::qWaitForWindowActive(&first));
            salesRetLine(first, 0);
            salesRetType(first, 0, SalesGrid::kQty, QStringLiteral("10"));
            first.findChild<QLineEdit*>(QStringLiteral("txtRmk"))->setText(QStringLiteral("Torn packs"));
            SalesWindowFixture::press(&first, "CmdCancel");
            held = first.hold();
        }
        QVERIFY(held);
        FrmSalRet again(salesRetBill(), held, 0);
        again.show();
        QVERIFY(QTest::qWaitForWindowActive(&again));
        QCOMPARE(again.rows()->lineCount(), 1);
        QCOMPARE(again.rows()->text(0, SalesGrid::kTotal), QStringLiteral("127.40"));
        QCOMPARE(SalesWindowFixture::shownText(&again, "txtRmk"), QStringLiteral("Torn packs"));
        QCOMPARE(SalesWindowFixture::shownText(&again, "LblNet"), QStringLiteral("127.40"));
        SalesWindowFixture::press(&again, "cmdClose");
        QCOMPARE(again.result(), int(QDialog::Rejected));
        QVERIFY(!again.hold());
        QCOMPARE(msgs.count(), 0);
    }

    // Delete of a saved return: the password and the question (No the default) first; then the
    // window empties and hands the bill the removal, which lands only with the bill's save, in
    // its transaction, taking every row the return's save wrote; the bill's Cancel leaves it.
    void deleteLandsWithTheBillsSave()
    {
        salesRetSettings();
        std::unique_ptr<MDIZntCor1> main = SalesWindowFixture::shownMainWindow();
        QVERIFY(main);
        MsgRecorder msgs;
        FrmSalBilNew* bill = salesRetNewBill(*main);
        QVERIFY(bill);
        Dialogs::answer(QStringLiteral("FrmSalRet"), [](QDialog& d) {
            salesRetTwoAtHundred(static_cast<FrmSalRet&>(d));
            SalesWindowFixture::press(&d, "CmdCancel");
        });
        SalesWindowFixture::press(bill, "cmdReturn");
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        SalesWindowFixture::press(bill, "CmdSave");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        const QSqlDatabase y = g().cnYear;
        const qint64 billId = db::scalar(y, "select SPId from SP where DocId = 7").toLongLong();
        const qint64 retId = db::scalar(y, "select SPId from SP where DocId = 11").toLongLong();
        QVERIFY(billId > 0 && retId > 0);
        const auto retRows = [&y, retId] {
            QStringList counts;
            for (const char* sql :
                 {"select count(*) from SP where SPId = ?", "select count(*) from SPDet where SpId = ?",
                  "select count(*) from SPDetQty where SpId = ?",
                  "select count(*) from PrdEntDet where SpId = ?",
                  "select count(*) from MdlsDefM where MdlFrTrnId = ? and MdlId = 2",
                  "select count(*) from File1 where DocId = 11",
                  "select count(*) from File2 where File1Id in "
                  "(select File1Id from File1 where DocId = 11)",
                  "select count(*) from SF1 where DocId = 11",
                  "select count(*) from SF2 where SF1Id in "
                  "(select SF1Id from SF1 where DocId = 11)"})
                counts << db::scalar(y, QString::fromLatin1(sql),
                                     QString::fromLatin1(sql).contains(u'?') ? db::Params{retId}
                                                                             : db::Params{})
                              .toString();
            return counts.join(u',');
        };
        db::exec(y,
                 "insert into SPDetQty (Qty1, Qty2, PrdId, Extra, SpId, SrNo, TempId) values (2, 1, ?, 1, ?, "
                 "1, 0)",
                 {kSalesRetProduct, retId});
        // The movement a batch line of the return would have written.
        db::exec(y,
                 "insert into PrdEntDet (PrdEntId, NewId, OldId, DocId, SpId, DocDate, PrdQty, BasQty) "
                 "values (5, 1, 1, 11, ?, '2024-04-10', 2, 2)",
                 {retId});
        const QString saved = retRows();
        QVERIFY2(!saved.contains(u'0'), qPrintable(saved));

        // With the password required, Delete asks it: a closed prompt changes nothing.
        salesRetEditBill(bill);
        g().intNoEditPass = 0;
        Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) { d.reject(); });
        salesRetDeleteFromBill(bill, msgs, std::nullopt);
        QVERIFY(!bill->heldReturn());
        QCOMPARE(msgs.count(), 0);
        g().intNoEditPass = 1;
        // No, the default answer, changes nothing.
        salesRetDeleteFromBill(bill, msgs, Msg::Answer::No);
        QCOMPARE(msgs.last().text, QString(SalesReturnHold::kConfirmDelete));
        QCOMPARE(msgs.last().buttons, Msg::Buttons::YesNoDefaultNo);
        QVERIFY(!bill->heldReturn());
        // Yes: the bill holds the removal, shows no return, and nothing is written yet.
        salesRetDeleteFromBill(bill, msgs, Msg::Answer::Yes);
        QVERIFY(bill->heldReturn() && bill->heldReturn()->removesSaved);
        QCOMPARE(bill->heldReturn()->replacesId, retId);
        QCOMPARE(SalesWindowFixture::shownText(bill, "lblReturn"), QStringLiteral("0"));
        QCOMPARE(retRows(), saved);
        // The bill's Cancel drops the removal: the return stays, still the bill's.
        SalesWindowFixture::press(bill, "CmdCancel");
        QVERIFY(!bill->heldReturn());
        QCOMPARE(retRows(), saved);
        QCOMPARE(db::scalar(y, "select LinkId from SP where SPId = ?", {billId}).toLongLong(), retId);

        // Deleted again and the bill saved: the return goes with everything its save wrote.
        salesRetEditBill(bill);
        salesRetDeleteFromBill(bill, msgs, Msg::Answer::Yes);
        const int shown = msgs.count();
        SalesWindowFixture::press(bill, "CmdSave");
        QVERIFY2(msgs.count() == shown, qPrintable(msgs.last().text));
        QCOMPARE(retRows(), QStringLiteral("0,0,0,0,0,0,0,0,0"));
        QCOMPARE(db::scalar(y, "select LinkId from SP where SPId = ?", {billId}).toLongLong(), qint64(0));
        QCOMPARE(db::scalar(y, "select count(*) from SPDet where SpId = ?", {billId}).toInt(), 1);
        QCOMPARE(SalesReturnHold::postedNet(y, billId), 0.0);
        // The bill's voucher stays whole: the party owes the bill's 500.
        QCOMPARE(db::scalar(y,
                            "select group_concat(ActEffect || '/' || printf('%.2f', DocAmt)) from File1 "
                            "where ActId = ?",
                            {kSalesRetParty + 1})
                     .toString(),
                 QStringLiteral("1/500.00"));
        // Shown again, the bill has no return; its Return offers a new one.
        salesRetEditBill(bill);
        QCOMPARE(SalesWindowFixture::shownText(bill, "lblReturn"), QStringLiteral("0"));
        Dialogs::answer(QStringLiteral("FrmSalRet"), [](QDialog& d) {
            auto& w = static_cast<FrmSalRet&>(d);
            QCOMPARE(w.rows()->lineCount(), 0);
            QCOMPARE(SalesWindowFixture::shownText(&w, "txtDocNo"), QStringLiteral("1"));
            w.reject();
        });
        SalesWindowFixture::press(bill, "cmdReturn");
    }

    // The bill's Return: the return held shows beside the bill's net; the bill saved with it
    // posts both documents in its one save, the return's voucher on the opposite sides, each
    // voucher balancing; a Cancel of the next bill drops what it held.
    void billSavedWithItsReturnPostsBoth()
    {
        salesRetSettings();
        std::unique_ptr<MDIZntCor1> main = SalesWindowFixture::shownMainWindow();
        QVERIFY(main);
        MsgRecorder msgs;
        FrmSalBilNew* bill = salesRetNewBill(*main);
        QVERIFY(bill);
        QCOMPARE(SalesWindowFixture::shownText(bill, "LblNet"), QStringLiteral("500.00"));

        int opened = 0;
        Dialogs::answer(QStringLiteral("FrmSalRet"), [&opened](QDialog& d) {
            ++opened;
            auto& w = static_cast<FrmSalRet&>(d);
            QCOMPARE(SalesWindowFixture::shownText(&w, "TxtParty"), QStringLiteral("KUM"));
            salesRetTwoAtHundred(w);
            SalesWindowFixture::press(&w, "CmdCancel");
        });
        SalesWindowFixture::press(bill, "cmdReturn");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(opened, 1);
        QVERIFY(bill->heldReturn());
        QCOMPARE(SalesWindowFixture::shownText(bill, "lblReturn"), QStringLiteral("200"));
        QCOMPARE(SalesWindowFixture::shownText(bill, "lblDiff"), QStringLiteral("300"));
        QCOMPARE(SalesWindowFixture::shownText(bill, "lblDiffCap"), QStringLiteral("Payable"));
        // Nothing of the return is written before the bill's save.
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP").toInt(), 0);
        // The return line's quantity break-up, as its dialog keeps it under the bill window's key.
        db::exec(g().cnWork,
                 "insert into SPDetQty (Qty1, Qty2, PrdId, Extra, SpId, SrNo, TempId, TempLanId) "
                 "values (2, 1, ?, 1, 0, 1, 2, ?)",
                 {kSalesRetProduct, bill->intTempLanId()});

        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        SalesWindowFixture::press(bill, "CmdSave");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        const qint64 billId =
            db::scalar(g().cnYear, "select SPId from SP where DocId = 7 and DocNo = 31").toLongLong();
        const qint64 retId = db::scalar(g().cnYear, "select SPId from SP where DocId = 11").toLongLong();
        QVERIFY(billId > 0 && retId > 0);
        QCOMPARE(db::scalar(g().cnYear, "select LinkId from SP where SPId = ?", {billId}).toLongLong(),
                 retId);
        QCOMPARE(db::scalar(g().cnYear, "select LinkId from SP where SPId = ?", {retId}).toLongLong(),
                 billId);
        QCOMPARE(
            db::scalar(g().cnYear, "select DocPref || '/' || DocNo || '/' || DocDate from SP where SPId = ?",
                       {retId})
                .toString(),
            db::scalar(g().cnYear, "select '/1/' || DocDate from SP where SPId = ?", {billId}).toString());
        // The bill debits the party 500, the return credits it 200: each voucher balances.
        QSqlQuery v = db::exec(g().cnYear,
                               "select File1Id, ActEffect, printf('%.2f', DocAmt) from File1 "
                               "where ActId = ? order by File1Id",
                               {kSalesRetParty + 1});
        QStringList vouchers;
        while (v.next()) {
            vouchers << v.value(1).toString() + u'/' + v.value(2).toString() + u'|' +
                            SalesSaveFixture::voucherLines(g().cnYear, v.value(0).toLongLong());
        }
        QCOMPARE(vouchers, QStringList({QStringLiteral("1/500.00||2|2|500.00"),
                                        QStringLiteral("2/200.00||2|1|200.00")}));
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPDet").toInt(), 2);
        // The window is ready for the next bill, with no return held.
        QVERIFY(!bill->heldReturn());
        QCOMPARE(SalesWindowFixture::shownText(bill, "lblReturn"), QString());
        // Shown again, the bill tells its return and the difference.
        SalesWindowFixture::enterText(bill->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(SalesWindowFixture::shownText(bill, "LblNet"), QStringLiteral("500.00"));
        QCOMPARE(SalesWindowFixture::shownText(bill, "lblReturn"), QStringLiteral("200"));
        QCOMPARE(SalesWindowFixture::shownText(bill, "lblDiff"), QStringLiteral("300"));

        // Edited, the bill's Return shows the saved return; held again with a third unit, the
        // bill's save rewrites that return in place.
        g().intNoEditPass = 1; // no edit/delete password asked
        SalesWindowFixture::press(bill, "CmdEdit");
        Dialogs::answer(QStringLiteral("FrmSalRet"), [](QDialog& d) {
            auto& w = static_cast<FrmSalRet&>(d);
            QCOMPARE(SalesWindowFixture::shownText(&w, "txtDocNo"), QStringLiteral("1"));
            QCOMPARE(w.rows()->lineCount(), 1);
            QCOMPARE(w.rows()->text(0, SalesGrid::kQty), QStringLiteral("2.00"));
            QCOMPARE(SalesWindowFixture::shownText(&w, "LblNet"), QStringLiteral("200.00"));
            Documents::GridRows* r = w.rows();
            r->setText(0, SalesGrid::kQty, QStringLiteral("3"));
            r->setText(0, SalesGrid::kAmount, QStringLiteral("300.00"));
            r->setText(0, SalesGrid::kSubTotal, QStringLiteral("300"));
            r->setText(0, SalesGrid::kTotal, QStringLiteral("300.00"));
            w.footerBox()->gridEdited();
            SalesWindowFixture::press(&w, "CmdCancel");
        });
        SalesWindowFixture::press(bill, "cmdReturn");
        QVERIFY(bill->heldReturn());
        QCOMPARE(bill->heldReturn()->replacesId, retId);
        QCOMPARE(SalesWindowFixture::shownText(bill, "lblDiff"), QStringLiteral("200"));
        SalesWindowFixture::press(bill, "CmdSave");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(db::scalar(g().cnYear, "select group_concat(SPId) from SP where DocId = 11").toString(),
                 QString::number(retId));
        QCOMPARE(db::scalar(g().cnYear, "select Qty from SPDet where SpId = ?", {retId}).toDouble(), 3.0);
        QCOMPARE(SalesReturnHold::postedNet(g().cnYear, billId), 300.0);
        // The return's break-up went with it into the year, and stays through the rewrite.
        QCOMPARE(db::scalar(g().cnYear,
                            "select group_concat(SrNo || ':' || Qty1 || 'x' || Qty2) from SPDetQty "
                            "where SpId = ?",
                            {retId})
                     .toString(),
                 QStringLiteral("1:2.0x1.0"));

        // Search lists the saved returns: from its own bill the return is shown to change; from
        // another bill it is shown to be looked at, neither held nor deleted from there.
        Dialogs::answer(QStringLiteral("frmSearchDoc"), [](QDialog& d) { d.accept(); });
        for (const bool own : {true, false}) {
            SalesReturnHold::BillSide side = salesRetBill();
            side.postedReturnId = own ? retId : 0;
            FrmSalRet w(side, std::nullopt, 0);
            w.findChild<QLineEdit*>(QStringLiteral("txtRmk"))->setText(QStringLiteral("typed"));
            SalesWindowFixture::press(&w, "CmdSearch");
            QCOMPARE(w.rows()->lineCount(), 1);
            QCOMPARE(w.rows()->text(0, SalesGrid::kQty), QStringLiteral("3.00"));
            QCOMPARE(SalesWindowFixture::shownText(&w, "LblNet"), QStringLiteral("300.00"));
            for (const char* name : {"CmdCancel", "cmdDelete", "Fg"})
                QCOMPARE(w.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), own);
        }
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
    }
};

ZENTAVO_TEST_MAIN(TstSalesRetWindow)
#include "tst_salesretwindow.moc"
