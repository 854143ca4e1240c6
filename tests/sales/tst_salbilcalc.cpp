// The sales window as the operator types a line: Enter in the grid's editor checks the figure,
// fills the line, moves on and renews the footer; a quantity beyond the stock is refused or asked
// by the company's stock control; the footer's charges follow their rates until one is typed; the
// lorry receipt shows its own charges.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "FooterTyping.h"
#include "FrmSalBilNew.h"
#include "GridRows.h"
#include "LineCalc.h"
#include "SalesForms.h"
#include "SalesGrid.h"
#include "SalesWindowFixture.h"
#include "TestMain.h"
#include "WindowGoes.h"
#include "WindowHost.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

constexpr qint64 kSalBilCalcProduct = 1;

// Discount per cent of amount, tax in the footer, free quantity given, no exempted rate; stock
// control by NewRes1 position 8; rounding to the rupee, up.
void salBilCalcSettings(QChar stockControl)
{
    SalesWindowFixture::writeSalesFormOptions({{1, u'1'}, {3, u'1'}, {4, u'1'}, {9, u'2'}});
    SalesWindowFixture::changeCompanyOptions({{3, u'6'}, {4, u'1'}, {7, stockControl}});
    // The company shows the footer tax.
    db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlName = 'TxtSTaxRate'"));
    // Ten in stock at the start of the year.
    db::exec(g().cnYear, QStringLiteral("INSERT INTO OpStk (NewId, OldId, PrdId, Qty) VALUES (1, 1, ?, 10)"),
             {kSalBilCalcProduct});
}

} // namespace

class TstSalBilCalc : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

    // A new invoice with one line of the product at rate 100, its quantity cell current.
    FrmSalBilNew* newInvoice(const char* menuItem = "mnuSales1")
    {
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, menuItem);
        if (!form)
            return nullptr;
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        number->setFocus();
        number->setText(QStringLiteral("21"));
        Q_EMIT number->editingFinished();
        QCoreApplication::processEvents();
        form->rows()->setText(0, SalesGrid::kProductId, QString::number(kSalBilCalcProduct));
        form->rows()->setText(0, SalesGrid::kRate, QStringLiteral("100.00"));
        return form;
    }

    // A new invoice of one line of 15 at 100 (footer tax shown), "10" typed into the footer's box of
    // that name, which keeps the focus.
    FrmSalBilNew* invoiceTypedInFooter(const QString& box)
    {
        salBilCalcSettings(QLatin1Char('0'));
        FrmSalBilNew* form = newInvoice();
        if (!form)
            return nullptr;
        typeInto(form, 0, SalesGrid::kQty, QStringLiteral("15"));
        auto* typed = form->findChild<QLineEdit*>(box);
        typed->setFocus();
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("10"));
        return form;
    }

    // Types a figure into a cell and presses Enter, as the operator does.
    static void typeInto(FrmSalBilNew* form, int row, int col, const QString& text)
    {
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(row, col));
        // The first key opens the editor over the cell; the rest go to the editor.
        QTest::keyClicks(grid, text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        SettingsFixture::finish();
    }

    // Stock 10: 8 with 2 free passes; a quantity of 9 is refused and the editor keeps it.
    void quantityFillsTheLineAndTheFooter()
    {
        salBilCalcSettings(QLatin1Char('1'));
        // The free quantity shown: the company's default field definitions hide it.
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlType = 'FG' AND "
                                           "CtrlName2 = '7'"));
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));

        typeInto(form, 0, SalesGrid::kQty, QStringLiteral("8"));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->rows()->text(0, SalesGrid::kQty), QStringLiteral("8"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("800.00"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kTaxValue), QStringLiteral("0"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kTotal), QStringLiteral("800.00"));
        // Enter moved on to the next column shown.
        QCOMPARE(grid->currentIndex().column(), SalesGrid::kFreeQty);
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("800.00"));
        QCOMPARE(SalesWindowFixture::shownText(form, "lblPrdQtyVal"), QStringLiteral("8.00"));

        typeInto(form, 0, SalesGrid::kFreeQty, QStringLiteral("2"));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->rows()->text(0, SalesGrid::kFreeQty), QStringLiteral("2"));

        typeInto(form, 0, SalesGrid::kQty, QStringLiteral("9"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QString(Documents::LineCalc::kStockShort));
        QCOMPARE(msgs.last().title, QStringLiteral("Validation message"));
        // Refused: the editor stays open over the cell with what was typed, the line unchanged.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("9"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("800.00"));
    }

    // A rate typed with more places than the rate decimals (2) is calculated as typed: 2 at 33.335
    // is 66.67 (33.33 would give 66.66); the cell then shows the rate to its places.
    void rateCalculatedAsTyped()
    {
        salBilCalcSettings(QLatin1Char('0'));
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        typeInto(form, 0, SalesGrid::kQty, QStringLiteral("2"));
        typeInto(form, 0, SalesGrid::kRate, QStringLiteral("33.335"));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("66.67"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kRate), QStringLiteral("33.34"));
    }

    // Enter on an emptied editor: a rate cannot be 0, so the rate stays; a quantity of 0 is taken.
    void emptiedEditorOnEnter()
    {
        salBilCalcSettings(QLatin1Char('1'));
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        typeInto(form, 0, SalesGrid::kQty, QStringLiteral("4"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("400.00"));

        const auto emptyAndEnter = [&](int col) {
            grid->setFocus();
            grid->setCurrentIndex(form->rows()->index(0, col));
            QTest::keyClick(grid, Qt::Key_Space); // the editor opens on the cell's text, selected
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        };
        emptyAndEnter(SalesGrid::kRate);
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->rows()->text(0, SalesGrid::kRate), QStringLiteral("100.00"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("400.00"));
        QVERIFY(grid->currentIndex().column() > SalesGrid::kRate);

        emptyAndEnter(SalesGrid::kQty);
        QCOMPARE(form->rows()->text(0, SalesGrid::kQty), QStringLiteral("0"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("0.00"));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("0.00"));
    }

    // Stock control 2 asks; No keeps the editor open, Yes takes the quantity.
    void stockControlAsks()
    {
        salBilCalcSettings(QLatin1Char('2'));
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        msgs.queueAnswer(Msg::Answer::No);
        typeInto(form, 0, SalesGrid::kQty, QStringLiteral("11"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().title, QStringLiteral("Stock control message"));
        QVERIFY(form->rows()->text(0, SalesGrid::kAmount).isEmpty());

        msgs.queueAnswer(Msg::Answer::Yes);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(msgs.count(), 2);
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("1100.00"));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("1100.00"));
    }

    // The footer's discount and tax follow their rates; a typed discount value keeps its amount
    // and its rate follows, until a grid edit renews the value from the rate.
    void footerChargesFollowTheLines()
    {
        salBilCalcSettings(QLatin1Char('0'));
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        typeInto(form, 0, SalesGrid::kQty, QStringLiteral("15"));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("1500.00"));

        auto* discValue = form->findChild<QLineEdit*>(QStringLiteral("TxtDiscVal"));
        discValue->setFocus();
        discValue->selectAll();
        QTest::keyClicks(discValue, QStringLiteral("150"));
        QCOMPARE(SalesWindowFixture::shownText(form, "TxtDiscRate"), QStringLiteral("10.00"));
        auto* taxRate = form->findChild<QLineEdit*>(QStringLiteral("TxtSTaxRate"));
        taxRate->setFocus();
        taxRate->selectAll();
        QTest::keyClicks(taxRate, QStringLiteral("4"));
        QCOMPARE(SalesWindowFixture::shownText(form, "TxtSTaxVal"), QStringLiteral("54.00"));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("1404.00"));

        // A second line raises the gross to 2000: the discount follows its rate of 10.
        form->rows()->setText(1, SalesGrid::kProductId, QString::number(kSalBilCalcProduct));
        form->rows()->setText(1, SalesGrid::kRate, QStringLiteral("100.00"));
        typeInto(form, 1, SalesGrid::kQty, QStringLiteral("5"));
        QCOMPARE(SalesWindowFixture::shownText(form, "TxtDiscVal"), QStringLiteral("200.00"));
        QCOMPARE(SalesWindowFixture::shownText(form, "TxtDiscRate"), QStringLiteral("10.00"));
        QCOMPARE(SalesWindowFixture::shownText(form, "TxtSTaxVal"), QStringLiteral("72.00"));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("1872.00"));
        QCOMPARE(SalesWindowFixture::shownText(form, "TxtRound"), QStringLiteral("0.00"));

        const Documents::ItemFooter footer = form->footer();
        QCOMPARE(footer.discValue, 200.0);
        QCOMPARE(footer.taxValue, 72.0);
        QCOMPARE(footer.net, 1872.0);
        QCOMPARE(form->lines().size(), 2);
        QVERIFY(taxRate->isVisible());
    }

    // The footer typed at the keyboard over a line of 1500.00, box by box with Enter, the net
    // rounded to the rupee, up: a rate gives its value, a value its rate (shown with two decimals
    // when left; transport keeps its text as typed), the tax stands on the gross after the
    // discount and less-other on it after add-other, transport may be given back, advance and
    // mandi tax add to the net when left. Each step is "box=typed"; the figures are the footer's
    // boxes in the order Enter walks them. Enter on the empty line goes on to the footer (it once
    // went past it, to the header's Copy Voucher button).
    void footerTypedWithEnter_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("round");
        QTest::addColumn<QString>("net");
        QTest::newRow("discount rate")
            << "TxtDiscRate=10"
            << "10.00 150.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00"
            << "0.00"
            << "1350.00";
        QTest::newRow("discount value")
            << "TxtDiscVal=155.5"
            << "10.37 155.50 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00"
            << "0.50"
            << "1345.00";
        QTest::newRow("tax after the discount")
            << "TxtDiscRate=10;TxtSTaxRate=4"
            << "10.00 150.00 4.00 54.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00"
            << "0.00"
            << "1404.00";
        QTest::newRow("tax value") << "TxtSTaxVal=75"
                                   << "0.00 0.00 5.00 75.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00"
                                   << "0.00"
                                   << "1575.00";
        QTest::newRow("add and less other")
            << "TxtAORate=2;TxtLOVal=45"
            << "0.00 0.00 0.00 0.00 2.00 30.00 2.94 45.00 0.00 0.00 0.00 0.00 0.00 0.00"
            << "0.00"
            << "1485.00";
        QTest::newRow("transport given back")
            << "txtTrptVal=-20"
            << "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 -1.33 -20 0.00 0.00 0.00 0.00"
            << "0.00"
            << "1480.00";
        QTest::newRow("transport rate")
            << "txtTrptRate=1.5"
            << "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 1.5 22.50 0.00 0.00 0.00 0.00"
            << "0.50"
            << "1523.00";
        QTest::newRow("advance and mandi tax")
            << "txtAdvance=100;txtMandiTax=12.5"
            << "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 100.00 0.00 12.50 0.00"
            << "0.50"
            << "1613.00";
    }
    void footerTypedWithEnter()
    {
        QFETCH(QString, steps);
        QFETCH(QString, figures);
        QFETCH(QString, round);
        QFETCH(QString, net);
        salBilCalcSettings(QLatin1Char('0'));
        // The company shows the transport charges and the freight.
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlName IN "
                                           "('txtTrptRate', 'CmbFrieghtType')"));
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice();
        QVERIFY(form);
        typeInto(form, 0, SalesGrid::kQty, QStringLiteral("15"));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("1500.00"));
        form->activateWindow();
        // Enter on the empty line's product leaves the grid for the footer, which Enter walks (the tax
        // kind's list drops and is left with Enter too), then Save.
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(1, SalesGrid::kProduct));
        QTest::keyClick(grid, Qt::Key_Return);
        QCoreApplication::processEvents();
        QStringList walked;
        for (int i = 0; i < 17 && !walked.endsWith(QStringLiteral("CmdSave")); ++i) {
            if (!QApplication::focusWidget()->objectName().isEmpty())
                walked << QApplication::focusWidget()->objectName();
            if (!walked.endsWith(QStringLiteral("CmdSave")))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        QCOMPARE(walked.join(u' '),
                 QStringLiteral(
                     "TxtDiscRate TxtDiscVal TxtSTaxRate TxtSTaxVal TxtAORate TxtAOVal TxtLORate TxtLOVal "
                     "txtTrptRate txtTrptVal txtAdvance txtAdvFright txtMandiTax TxtFrieghtValue CmdSave"));
        auto* taxKind = form->findChild<QComboBox*>(QStringLiteral("CboTax"));
        QStringList kinds;
        for (int i = 0; i < taxKind->count(); ++i)
            kinds << taxKind->itemText(i) + u'=' + taxKind->itemData(i).toString();
        QCOMPARE(kinds.join(u' '), QStringLiteral("VAT=1 CST=2 LST=3 RST=4 URD=11 S.T.=10"));
        QCOMPARE(taxKind->currentText(), QStringLiteral("VAT"));
        const QStringList walk{"TxtDiscRate", "TxtDiscVal",   "TxtSTaxRate", "TxtSTaxVal",     "TxtAORate",
                               "TxtAOVal",    "TxtLORate",    "TxtLOVal",    "txtTrptRate",    "txtTrptVal",
                               "txtAdvance",  "txtAdvFright", "txtMandiTax", "TxtFrieghtValue"};
        for (const QString& step : steps.split(u';'))
            QVERIFY(!FooterTyping::typeStep(form, step).isEmpty());
        QCOMPARE(FooterTyping::texts(form, walk), figures);
        QCOMPARE(SalesWindowFixture::shownText(form, "TxtRound"), round);
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), net);
        QCOMPARE(msgs.count(), 0);
    }

    // A save clears the window with the focus still in the charge box typed last; the focus then
    // leaving that box must leave it as empty as the other charge boxes of the fresh document.
    void clearedFooterStaysEmpty_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("discount value") << QStringLiteral("TxtDiscVal");
        QTest::newRow("discount rate") << QStringLiteral("TxtDiscRate");
        QTest::newRow("advance") << QStringLiteral("txtAdvance");
    }
    void clearedFooterStaysEmpty()
    {
        QFETCH(QString, box);
        MsgRecorder msgs;
        FrmSalBilNew* form = invoiceTypedInFooter(box);
        QVERIFY(form);
        QCOMPARE(QApplication::focusWidget()->objectName(), box);

        form->SetDefaults();
        form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
        QCoreApplication::processEvents();
        for (const char* name : {"TxtDiscRate", "TxtDiscVal", "TxtSTaxRate", "TxtSTaxVal", "TxtAOVal",
                                 "TxtLOVal", "txtAdvance", "TxtRound", "LblNet", "LblGross"})
            QCOMPARE(SalesWindowFixture::shownText(form, name), QString());
        QCOMPARE(msgs.count(), 0);
    }

    // A window going while the operator is in a footer charge box with a figure typed: the box
    // loses the focus as the window is destroyed, and nothing may reach back into the half-gone
    // window (its lines, its settings). Run under the address sanitizer this read freed members.
    void windowGoesWithFocusInFooter_data() { WindowGoes::addRows(); }
    void windowGoesWithFocusInFooter()
    {
        QFETCH(bool, mainWindowGoes);
        MsgRecorder msgs;
        FrmSalBilNew* form = invoiceTypedInFooter(QStringLiteral("TxtDiscRate"));
        QVERIFY(form);
        auto* discRate = form->findChild<QLineEdit*>(QStringLiteral("TxtDiscRate"));
        QCOMPARE(SalesWindowFixture::shownText(form, "TxtDiscVal"), QStringLiteral("150.00"));
        QVERIFY(WindowGoes::destroyWithFocusIn(discRate, form, m_window, mainWindowGoes));
        if (!mainWindowGoes) {
            // The program goes on: the window opens again, new.
            FrmSalBilNew* again = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
            QVERIFY(again);
            QCOMPARE(again->lines().size(), 0);
        }
        QCOMPARE(msgs.count(), 0);
    }

    // The lorry receipt's charges take the place of the document charges; its net is not rounded
    // and it keeps no rounding.
    void lorryReceiptCharges()
    {
        salBilCalcSettings(QLatin1Char('0'));
        MsgRecorder msgs;
        auto* form = qobject_cast<FrmSalBilNew*>(
            WindowHost::openForm(FormRequest{.formName = QStringLiteral("FrmSalBilNew"),
                                             .docId = Sales::kLorryReceipt,
                                             .caption = QStringLiteral("Lorry Receipt"),
                                             .variant = 8}));
        QVERIFY(form);
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("FrameLR"))->isHidden());
        QVERIFY(form->findChild<QWidget*>(QStringLiteral("TxtDiscRate"))->isHidden() ||
                !form->findChild<QWidget*>(QStringLiteral("TxtDiscRate"))->isVisibleTo(form));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        number->setFocus();
        number->setText(QStringLiteral("5"));
        Q_EMIT number->editingFinished();
        QCoreApplication::processEvents();
        form->rows()->setText(0, SalesGrid::kProductId, QString::number(kSalBilCalcProduct));
        form->rows()->setText(0, SalesGrid::kRate, QStringLiteral("1000.00"));
        typeInto(form, 0, SalesGrid::kQty, QStringLiteral("1"));

        const auto type = [form](const char* name, const QString& text) {
            auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(name));
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
        };
        type("txtHamaliLR", QStringLiteral("50"));
        type("txtDoorLR", QStringLiteral("30"));
        type("txtValSurLR", QStringLiteral("20"));
        type("txtSTRateLR", QStringLiteral("4.5"));
        QCOMPARE(SalesWindowFixture::shownText(form, "txtSubTotLR"), QStringLiteral("1100.00"));
        QCOMPARE(SalesWindowFixture::shownText(form, "txtSTValLR"), QStringLiteral("49.50"));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("1149.50"));
        QCOMPARE(SalesWindowFixture::shownText(form, "TxtRound"), QStringLiteral("0.00"));
        QCOMPARE(form->footer().roundOff, 0.0);
        QCOMPARE(form->footer().lorry.hamali, 50.0);

        // Enter on the empty line's product leaves the grid for the charges, typed in their order.
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        form->activateWindow();
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(1, SalesGrid::kProduct));
        QTest::keyClick(grid, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString("txtHamaliLR"));
        QStringList walked;
        for (QWidget* w = QApplication::focusWidget(); walked.size() < 8; w = w->nextInFocusChain()) {
            if (w->isVisibleTo(form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                walked << w->objectName();
        }
        QCOMPARE(walked, (QStringList{"txtHamaliLR", "txtDoorLR", "txtValSurLR", "txtSTChrLR", "txtAddOthLR",
                                      "txtSTRateLR", "CmbFrieghtType", "TxtFrieghtValue"}));

        // Every charge box and its caption has a place of its own: the S.T. rate is not laid over
        // the sub-total.
        QWidget* frame = form->findChild<QWidget*>(QStringLiteral("FrameLR"));
        const QList<QWidget*> parts = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : parts) {
            for (QWidget* b : parts) {
                if (a != b && !a->isHidden() && !b->isHidden())
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " over " + b->objectName()));
            }
        }
    }
};

ZENTAVO_TEST_MAIN(TstSalBilCalc)
#include "tst_salbilcalc.moc"
