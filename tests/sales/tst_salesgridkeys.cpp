// The sales grid at the keyboard: a whole invoice typed with Enter to move on (products by name,
// one added to the master on the spot, quantities and a rate), a name typed in full taken by one
// Enter or by leaving the box, a line dropped by leaving its emptied name, the row check when the
// cursor leaves a line without a quantity, and an unknown unit that keeps its editor open.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "BatchPickStore.h"
#include "Dialogs.h"
#include "FrmPackQty.h"
#include "FrmSalBilNew.h"
#include "GridRows.h"
#include "ItemLists.h"
#include "PackQtyStore.h"
#include "PriceLevels.h"
#include "SalesForms.h"
#include "SalesGrid.h"
#include "SalesGridEntry.h"
#include "SalesRowCheck.h"
#include "SalesWindowFixture.h"
#include "ShortBusyWait.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "WindowHost.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Discount per cent of amount, tax in the footer, no exempted rate, rates with three decimals;
// stock not controlled. Products: 1 "Soap Bar" at 12, 2 "Tea Pack" at 120 for 12 units (rate
// factor 12), unit 1 "Pcs".
void gridKeysData()
{
    SalesWindowFixture::writeSalesFormOptions({{1, u'1'}, {3, u'1'}, {4, u'1'}, {9, u'2'}, {16, u'3'}});
    SalesWindowFixture::changeCompanyOptions({{3, u'6'}, {4, u'1'}, {7, u'0'}});
    db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlName = 'TxtSTaxRate'"));
    SalesWindowFixture::addSoapAndTea();
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO PrdDetFld (PrdId, PrdFldId, PrdFldVal) VALUES (2, 9, '12')"));
}

void gridKeysSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Types into the cell under the cursor: the first key opens its editor, the rest go there.
void gridKeysType(QTableView* grid, const QString& text)
{
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    gridKeysSettle();
}

// Enter on the grid until the cursor stands in the column (of any row); false after 60 presses.
bool gridKeysEnterTo(QTableView* grid, int col)
{
    for (int i = 0; i < 60; ++i) {
        if (grid->currentIndex().column() == col && grid->hasFocus())
            return true;
        QTest::keyClick(grid, Qt::Key_Return);
        gridKeysSettle();
    }
    return false;
}

} // namespace

class TstSalesGridKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

    // A new invoice with the cursor on the first row's product cell.
    FrmSalBilNew* newInvoice()
    {
        auto* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        if (!form)
            return nullptr;
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        number->setFocus();
        number->setText(QStringLiteral("21"));
        Q_EMIT number->editingFinished();
        gridKeysSettle();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(0, SalesGrid::kProduct));
        return form;
    }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        gridKeysData();
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    // Soap Bar 5 at 12, Tea Pack 1 (10 a unit by its factor), a new "Hair Oil" added on the spot
    // at a typed rate of 12 with quantity 2: 60 + 10 + 24 = 94.
    void threeLineInvoiceByKeyboard()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = form->rows();

        gridKeysType(grid, QStringLiteral("soap bar"));
        QCOMPARE(rows->text(0, SalesGrid::kProductId), QStringLiteral("1"));
        QCOMPARE(rows->text(0, SalesGrid::kRate), QStringLiteral("12.000"));
        QVERIFY(gridKeysEnterTo(grid, SalesGrid::kQty));
        gridKeysType(grid, QStringLiteral("5"));
        QCOMPARE(rows->text(0, SalesGrid::kQty), QStringLiteral("5"));
        QCOMPARE(rows->text(0, SalesGrid::kAmount), QStringLiteral("60.00"));

        QVERIFY(gridKeysEnterTo(grid, SalesGrid::kProduct));
        QCOMPARE(grid->currentIndex().row(), 1);
        gridKeysType(grid, QStringLiteral("Tea Pack"));
        QCOMPARE(rows->text(1, SalesGrid::kRateFactor), QStringLiteral("12"));
        QCOMPARE(rows->text(1, SalesGrid::kAmount), QStringLiteral("10.00"));

        QVERIFY(gridKeysEnterTo(grid, SalesGrid::kProduct));
        QCOMPARE(grid->currentIndex().row(), 2);
        msgs.queueAnswer(Msg::Answer::Yes);
        gridKeysType(grid, QStringLiteral("Hair Oil"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("The following product not found in master.\nHair Oil\n\n"
                                                  "Do you want to add in master?"));
        QVERIFY(rows->number(2, SalesGrid::kProductId) > 2);
        QCOMPARE(db::scalar(g().cnMaster, QStringLiteral("select count(*) from PrdMst where PrdName = ?"),
                            {QStringLiteral("Hair Oil")})
                     .toInt(),
                 1);
        QVERIFY(gridKeysEnterTo(grid, SalesGrid::kQty));
        gridKeysType(grid, QStringLiteral("2"));
        QVERIFY(gridKeysEnterTo(grid, SalesGrid::kRate));
        gridKeysType(grid, QStringLiteral("12"));
        QCOMPARE(rows->text(2, SalesGrid::kRate), QStringLiteral("12.000"));
        QCOMPARE(rows->text(2, SalesGrid::kAmount), QStringLiteral("24.00"));

        // Enter on the product cell of the blank row ends the entry: the focus leaves the grid.
        QVERIFY(gridKeysEnterTo(grid, SalesGrid::kProduct));
        QCOMPARE(grid->currentIndex().row(), 3);
        QTest::keyClick(grid, Qt::Key_Return);
        gridKeysSettle();
        QVERIFY(!grid->hasFocus());
        QCOMPARE(rows->lineCount(), 3);
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("94.00"));
        QCOMPARE(msgs.count(), 1);
    }

    // The product list narrows as the name is typed; Enter on an entry takes it with one key.
    void filteredListTakesEntryWithOneEnter()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        QTest::keyClicks(grid, QStringLiteral("t"));
        auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(box);
        QTest::keyClicks(box, QStringLiteral("e"));
        QCompleter* filter = box->completer();
        QVERIFY(filter);
        QCOMPARE(filter->completionCount(), 1);
        QVERIFY(filter->popup()->isVisible());
        QTest::keyClick(filter->popup(), Qt::Key_Down);
        QTest::keyClick(filter->popup(), Qt::Key_Return);
        gridKeysSettle();
        QCOMPARE(form->rows()->text(0, SalesGrid::kProduct), QStringLiteral("Tea Pack"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kProductId), QStringLiteral("2"));
        QCOMPARE(msgs.count(), 0);
    }

    // A name typed in full while the narrowed list is open: one Enter takes it.
    void typedNameTakenWithOneEnter()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        QTest::keyClicks(grid, QStringLiteral("T"));
        auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(box);
        QTest::keyClicks(box, QStringLiteral("ea Pack"));
        QVERIFY(box->completer()->popup()->isVisible());
        QTest::keyClick(box->completer()->popup(), Qt::Key_Return);
        gridKeysSettle();
        QCOMPARE(form->rows()->text(0, SalesGrid::kProductId), QStringLiteral("2"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("10.00"));
        // The list's pop-up took the window's activation with it (offscreen it is not handed back).
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(msgs.count(), 0);
    }

    // A name typed and left with Tab is taken as Enter takes it; opening the box on a line and
    // leaving it with its own name keeps the line's figures.
    void typedNameTakenOnLeaving()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = form->rows();
        QTest::keyClicks(grid, QStringLiteral("S"));
        auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(box);
        QTest::keyClicks(box, QStringLiteral("oap Bar"));
        QTest::keyClick(
            box->completer()->popup()->isVisible() ? static_cast<QWidget*>(box->completer()->popup()) : box,
            Qt::Key_Tab);
        gridKeysSettle();
        QCOMPARE(rows->text(0, SalesGrid::kProductId), QStringLiteral("1"));
        QCOMPARE(rows->text(0, SalesGrid::kProduct), QStringLiteral("Soap Bar"));
        // The list's pop-up took the window's activation with it (offscreen it is not handed back).
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCOMPARE(QApplication::focusWidget(), grid);
        QVERIFY(gridKeysEnterTo(grid, SalesGrid::kQty));
        gridKeysType(grid, QStringLiteral("5"));
        QCOMPARE(rows->text(0, SalesGrid::kAmount), QStringLiteral("60.00"));
        grid->setCurrentIndex(rows->index(0, SalesGrid::kProduct));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Space);
        box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Tab);
        gridKeysSettle();
        QCOMPARE(rows->text(0, SalesGrid::kQty), QStringLiteral("5"));
        QCOMPARE(rows->text(0, SalesGrid::kAmount), QStringLiteral("60.00"));
        QCOMPARE(rows->lineCount(), 1);
        QCOMPARE(msgs.count(), 0);
    }

    // F3 on the rate: the product's levels "Std: 12.5" and "B: 11.75"; B writes 11.75 in full,
    // becomes the remembered level and renews the line.
    void rateListPicksLevel()
    {
        db::exec(g().cnMaster,
                 QStringLiteral(
                     "INSERT INTO PrtyWRate (NewId, PrdId, RateType, DefType, ActId, RateDate, SalRate, "
                     "RateA, RateB) VALUES (1, 1, '1', '1', 0, '2024-05-01', 12.5, 0, 11.75)"));
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        gridKeysType(grid, QStringLiteral("Soap Bar"));
        grid->setCurrentIndex(form->rows()->index(0, SalesGrid::kRate));
        grid->setFocus();
        const QStringList offered = SalesWindowFixture::pickFromList(grid, 2);
        QCOMPARE(offered, (QStringList{QStringLiteral("Std: 12.5"), QStringLiteral("B: 11.75")}));
        QCOMPARE(form->rows()->text(0, SalesGrid::kRate), QStringLiteral("11.75"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("11.75"));
        QCOMPARE(form->gridEntry()->rateLevel(), QStringLiteral("B"));
        // The next product by name takes the remembered level.
        grid->setCurrentIndex(form->rows()->index(1, SalesGrid::kProduct));
        gridKeysType(grid, QStringLiteral("Soap Bar"));
        QCOMPARE(form->rows()->text(1, SalesGrid::kRate), QStringLiteral("11.750"));
    }

    // Emptying the code of a line above the last removes it: the lines below move up with their
    // break-up rows and the serials stay 1, 2; on the last line it only clears the code and name.
    void emptiedCodeRemovesLine()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = form->rows();
        for (int r = 0; r < 3; ++r) {
            grid->setCurrentIndex(rows->index(r, SalesGrid::kCode));
            grid->setFocus();
            gridKeysType(grid, r == 1 ? QStringLiteral("TP2") : QStringLiteral("SB1"));
        }
        QCOMPARE(rows->lineCount(), 3);
        PackQtyStore::save(g().cnWork, {0, 3, 1, form->intTempLanId()}, 1, {{2, 5}});
        grid->setCurrentIndex(rows->index(1, SalesGrid::kCode));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Space);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box);
        box->clear();
        QTest::keyClick(box, Qt::Key_Return);
        gridKeysSettle();
        QCOMPARE(rows->lineCount(), 2);
        QCOMPARE(rows->text(1, SalesGrid::kCode), QStringLiteral("SB1"));
        QCOMPARE(rows->text(1, SalesGrid::kSerial), QStringLiteral("2"));
        QCOMPARE(PackQtyStore::rowsOf(g().cnWork, {0, 2, 1, form->intTempLanId()}).size(), 1);
        QVERIFY(PackQtyStore::rowsOf(g().cnWork, {0, 3, 1, form->intTempLanId()}).isEmpty());

        grid->setCurrentIndex(rows->index(1, SalesGrid::kCode));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Space);
        box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box);
        box->clear();
        QTest::keyClick(box, Qt::Key_Return);
        gridKeysSettle();
        QCOMPARE(rows->lineCount(), 2);
        QCOMPARE(rows->text(1, SalesGrid::kCode), QString());
        QCOMPARE(rows->text(1, SalesGrid::kProduct), QString());
        QCOMPARE(msgs.count(), 0);
    }

    // Leaving an emptied product name drops its line: the lines below move up with their
    // break-up rows, the serials stay 1, 2 and the footer loses the line's amount; the last line
    // goes the same way. Enter on an emptied name only clears the line's product.
    void leavingEmptiedNameRemovesLine()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = form->rows();
        const QStringList names{QStringLiteral("Soap Bar"), QStringLiteral("Tea Pack"),
                                QStringLiteral("Soap Bar")};
        for (int r = 0; r < 3; ++r) {
            grid->setCurrentIndex(rows->index(r, SalesGrid::kProduct));
            grid->setFocus();
            gridKeysType(grid, names.at(r));
        }
        QCOMPARE(rows->lineCount(), 3);
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("34.00"));
        PackQtyStore::save(g().cnWork, {0, 3, 1, form->intTempLanId()}, 1, {{2, 5}});
        const auto emptyAndLeave = [grid, rows](int row, Qt::Key key) {
            grid->setCurrentIndex(rows->index(row, SalesGrid::kProduct));
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Space);
            auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
            QVERIFY(box);
            box->clearEditText();
            QTest::keyClick(box, key);
            gridKeysSettle();
        };

        emptyAndLeave(1, Qt::Key_Tab);
        QCOMPARE(rows->lineCount(), 2);
        QCOMPARE(rows->text(1, SalesGrid::kProduct), QStringLiteral("Soap Bar"));
        QCOMPARE(rows->text(1, SalesGrid::kSerial), QStringLiteral("2"));
        QCOMPARE(rows->text(2, SalesGrid::kSerial), QStringLiteral("3"));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("24.00"));
        QCOMPARE(PackQtyStore::rowsOf(g().cnWork, {0, 2, 1, form->intTempLanId()}).size(), 1);
        QVERIFY(PackQtyStore::rowsOf(g().cnWork, {0, 3, 1, form->intTempLanId()}).isEmpty());

        emptyAndLeave(1, Qt::Key_Tab);
        QCOMPARE(rows->lineCount(), 1);
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("12.00"));
        QVERIFY(PackQtyStore::rowsOf(g().cnWork, {0, 2, 1, form->intTempLanId()}).isEmpty());

        emptyAndLeave(0, Qt::Key_Return);
        QCOMPARE(rows->lineCount(), 1);
        QCOMPARE(rows->text(0, SalesGrid::kProductId), QString());
        QCOMPARE(rows->text(0, SalesGrid::kProduct), QString());
        QCOMPARE(rows->text(0, SalesGrid::kCode), QString());
        QCOMPARE(msgs.count(), 0);
    }

    // A line whose quantity and free quantity are 0 keeps the cursor: the message, and back.
    void rowWithoutQuantityKeepsTheCursor()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        gridKeysType(grid, QStringLiteral("Soap Bar"));
        form->rows()->setText(0, SalesGrid::kQty, QStringLiteral("0"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        gridKeysSettle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QString(SalesRowCheck::kNoQuantity));
        QCOMPARE(msgs.last().title, QStringLiteral("Validation message"));
        QCOMPARE(grid->currentIndex().row(), 0);
    }

    // An unknown unit: the message, and its box stays open with the text; a known one is taken.
    void unknownUnitKeepsTheEditor()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        gridKeysType(grid, QStringLiteral("Soap Bar"));
        grid->setCurrentIndex(form->rows()->index(0, SalesGrid::kUnit));
        grid->setFocus();
        gridKeysType(grid, QStringLiteral("Box"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QString(Entry::ItemLists::kUnitNotFound) + QStringLiteral("\r\nBox"));
        auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("cmbUnit"));
        QCOMPARE(box->currentText(), QStringLiteral("Box"));
        box->setEditText(QStringLiteral("pcs"));
        QTest::keyClick(box, Qt::Key_Return);
        gridKeysSettle();
        QCOMPARE(form->rows()->text(0, SalesGrid::kUnit), QStringLiteral("pcs"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kUnitId), QStringLiteral("1"));
    }

    // Batch-wise stock: the picker offers Soap Bar's batches after the fill. Cancel leaves the
    // line as the fill wrote it; Ok writes the batch and its balance as the quantity; the same
    // batch on a second line is refused and the picker stays open.
    void batchPicker()
    {
        QString ext1 = db::scalar(g().cnSet, QStringLiteral("SELECT Ext1 FROM FormDef WHERE FormName = "
                                                            "'frmSalBilNew'"))
                           .toString();
        ext1[9] = QLatin1Char('1');
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef SET Ext1 = ? WHERE FormName = 'frmSalBilNew'"),
                 {ext1});
        db::exec(g().cnYear,
                 QStringLiteral("INSERT INTO PrdEnt (PrdEntId, NewId, OldId, PrdId, RgEntNo, PrdExt3) "
                                "VALUES (4, 1, 1, 1, 'B-04', '1.5')"));
        db::exec(g().cnYear,
                 QStringLiteral(
                     "INSERT INTO PrdEntDet (PrdEntId, NewId, OldId, GdnId, LocId, DocId, DocDate, BasQty) "
                     "VALUES (4, 1, 1, 1, 1, 85, '2024-04-01', 7)"));
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Documents::GridRows* rows = form->rows();
        int offered = 0;
        Dialogs::answer(QStringLiteral("FrmExumRateQty"), [&offered](QDialog& d) {
            offered = d.findChild<QTreeWidget*>(QStringLiteral("lvwClrQty"))->topLevelItemCount();
            d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        gridKeysType(grid, QStringLiteral("Soap Bar"));
        QCOMPARE(offered, 1);
        QCOMPARE(rows->text(0, SalesGrid::kQty), QStringLiteral("1.00"));
        QCOMPARE(rows->text(0, SalesGrid::kBatchId), QStringLiteral("0"));
        // "EC Val" as the fill computed it: Cancel wrote no "0" into it.
        QCOMPARE(rows->text(0, 24), QStringLiteral("0.00"));

        Dialogs::answer(QStringLiteral("FrmExumRateQty"),
                        [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); });
        grid->setCurrentIndex(rows->index(0, SalesGrid::kProduct));
        grid->setFocus();
        gridKeysType(grid, QStringLiteral(" "));
        QCOMPARE(rows->text(0, SalesGrid::kBatch), QStringLiteral("B-04"));
        QCOMPARE(rows->text(0, SalesGrid::kExumRate), QStringLiteral("1.50"));
        QCOMPARE(rows->text(0, SalesGrid::kQty), QStringLiteral("7"));
        QCOMPARE(rows->text(0, SalesGrid::kBatchId), QStringLiteral("4"));
        QCOMPARE(rows->text(0, SalesGrid::kAmount), QStringLiteral("84.00"));

        bool stayedOpen = false;
        Dialogs::answer(QStringLiteral("FrmExumRateQty"), [&stayedOpen](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
            stayedOpen = d.result() != QDialog::Accepted;
            d.reject();
        });
        grid->setCurrentIndex(rows->index(1, SalesGrid::kProduct));
        grid->setFocus();
        gridKeysType(grid, QStringLiteral("Soap Bar"));
        QVERIFY(stayedOpen);
        QCOMPARE(msgs.last().text, QString(BatchPickStore::kSameBatch));
        QCOMPARE(rows->text(1, SalesGrid::kBatchId), QStringLiteral("0"));
    }

    // F5 on the quantity: the break-up 3 x 50 and 2 x 25 gives 5 packs and 200, kept in the work file.
    void quantityBreakUp()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        gridKeysType(grid, QStringLiteral("Soap Bar"));
        Dialogs::answer(QStringLiteral("FrmPackQty"), [](QDialog& d) {
            auto* pack = qobject_cast<FrmPackQty*>(&d);
            pack->rows()->appendLine({QString(), QStringLiteral("3"), QStringLiteral("50")});
            pack->rows()->appendLine({QString(), QStringLiteral("2"), QStringLiteral("25")});
            d.findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        });
        grid->setCurrentIndex(form->rows()->index(0, SalesGrid::kQty));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F5);
        gridKeysSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Record saved."));
        QCOMPARE(form->rows()->text(0, SalesGrid::kQty1), QStringLiteral("5.00"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kQty), QStringLiteral("200.00"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("2400.00"));
        QCOMPARE(db::scalar(g().cnWork,
                            QStringLiteral("select count(*) from SpDetQty where TempLanId = ? and SrNo = 1"),
                            {form->intTempLanId()})
                     .toInt(),
                 2);
        // Cancel keeps both the rows and the line.
        Dialogs::answer(QStringLiteral("FrmPackQty"), [](QDialog& d) {
            qobject_cast<FrmPackQty*>(&d)->rows()->appendLine(
                {QString(), QStringLiteral("9"), QStringLiteral("9")});
            d.findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        });
        QTest::keyClick(grid, Qt::Key_F5);
        gridKeysSettle();
        QCOMPARE(form->rows()->text(0, SalesGrid::kQty), QStringLiteral("200.00"));
        QCOMPARE(db::scalar(g().cnWork,
                            QStringLiteral("select sum(Qty1 * Qty2) from SpDetQty where TempLanId = ?"),
                            {form->intTempLanId()})
                     .toDouble(),
                 200.0);
    }

    // F5 on the quantity, the break-up typed and OK pressed while another PC holds the shared work
    // file's write lock: the collision message, the dialog still open (shown, not closed) with its
    // rows and nothing written; OK again once the lock is gone saves them, and the line takes their totals.
    void quantityBreakUpMeetsALockedWorkFile()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        gridKeysType(grid, QStringLiteral("Soap Bar"));
        const QString otherPc = QStringLiteral("pack-other-pc");
        QStringList afterLockedOk;
        Dialogs::answer(QStringLiteral("FrmPackQty"), [&](QDialog& d) {
            // On screen, as the operator has it.
            d.show();
            auto* pack = qobject_cast<FrmPackQty*>(&d);
            pack->rows()->appendLine({QString(), QStringLiteral("3"), QStringLiteral("50")});
            pack->rows()->appendLine({QString(), QStringLiteral("2"), QStringLiteral("25")});
            auto* ok = d.findChild<QPushButton*>(QStringLiteral("CmdSave"));
            {
                const ShortBusyWait held; // the other PC's lock outlasts the OK
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherPc);
                other.setDatabaseName(g().cnWork.databaseName());
                QVERIFY(other.open());
                QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
                ok->click();
                QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
                other.close();
            }
            QSqlDatabase::removeDatabase(otherPc);
            afterLockedOk
                << msgs.last().text << msgs.last().title
                << QString::number(int(d.result() == QDialog::Accepted))
                << QString::number(int(d.isVisible())) << QString::number(pack->rows()->lineCount())
                << QString::number(
                       db::scalar(g().cnWork, QStringLiteral("select count(*) from SpDetQty")).toInt());
            ok->click();
        });
        grid->setCurrentIndex(form->rows()->index(0, SalesGrid::kQty));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_F5);
        gridKeysSettle();
        QCOMPARE(afterLockedOk,
                 QStringList({QString(db::kCollisionMessage),
                              QStringLiteral("Help message - Save bill after some time"), QStringLiteral("0"),
                              QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")}));
        QCOMPARE(msgs.last().text, QStringLiteral("Record saved."));
        QCOMPARE(form->rows()->text(0, SalesGrid::kQty1), QStringLiteral("5.00"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kQty), QStringLiteral("200.00"));
        QCOMPARE(db::scalar(g().cnWork,
                            QStringLiteral("select count(*) from SpDetQty where TempLanId = ? and SrNo = 1"),
                            {form->intTempLanId()})
                     .toInt(),
                 2);
    }
};

ZENTAVO_TEST_MAIN(TstSalesGridKeys)
#include "tst_salesgridkeys.moc"
