// The excise purchase in the real main window: opened from its two menu items (the purchase and
// the opening stock, each a window of its own), a voucher typed at the keyboard with a supplier
// who made the goods, saved with its RG23D receipt, shown again and refused deletion while a sale
// draws on its entry; a line keyed back to back for a supplier of no kind, its excise and cess
// rates working the duty out; a line whose cess was worked out kept until its total is above 0, and the
// lines' total excise duty beside the footer; an order of another supplier taken in only when the
// operator agrees.
#include "../settings/SettingsFixture.h"
#include "Dialogs.h"
#include "ExcisePurchase.h"
#include "FrmBilAdjDoc.h"
#include "GridRows.h"
#include "TestData.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "VariantWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

constexpr qint64 kExciseWinMaker = 41;
constexpr qint64 kExciseWinTrader = 42;

void exciseWindowBox(QWidget* form, const char* name, const QString& text)
{
    auto* box = form->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY(box);
    box->setFocus();
    box->setText(text);
    Q_EMIT box->editingFinished();
    TypedKeys::settle();
}

QString exciseWindowLine(Entry::VariantWindow* form, int row)
{
    QStringList cells;
    for (int col :
         {ExcisePurchase::kQty, ExcisePurchase::kRate, ExcisePurchase::kAmount, ExcisePurchase::kTotal,
          ExcisePurchase::kExRate, ExcisePurchase::kExPerUnit, ExcisePurchase::kExTotal,
          ExcisePurchase::kCessRate, ExcisePurchase::kCessVal, ExcisePurchase::kEntry})
        cells << form->rows()->text(row, col);
    return cells.join(u'|');
}

} // namespace

class TstExcisePurchaseWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;
    std::unique_ptr<MsgRecorder> m_answers;

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        TestData::Masters(g().cnMaster)
            .account(kExciseWinMaker, "Sharma Manufacturers", 5, {{"ActUsrCode1", "SHM"}})
            .account(kExciseWinTrader, "Gupta Traders", 5, {{"ActUsrCode1", "GUP"}})
            .row("UnitMst", "UnitId", 901, {{"UnitSName", "Kgs"}})
            .product(10, "Rice", {{"PrdCode", "R1"}, {"PrdUnit1Id", 901}});
        db::exec(g().cnMaster, "insert into ActDet (ActId, MType) values (?, '1')", {kExciseWinMaker});
        ExcisePurchase::registerForms();
        // The supplier's bill-wise settlement, saved as the dialog offers it.
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        m_answers = std::make_unique<MsgRecorder>();
        m_window = SettingsFixture::activeMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        Dialogs::reset();
        m_window.reset();
        m_answers.reset();
        SettingsFixture::finish();
    }

    void opensBothKinds()
    {
        auto* purchase = SettingsFixture::openFromMenu<Entry::VariantWindow>(*m_window, "mnuPurEx1");
        QVERIFY(purchase);
        QCOMPARE(purchase->windowTitle(), QStringLiteral("Purchase voucher excise"));
        auto* opening = SettingsFixture::openFromMenu<Entry::VariantWindow>(*m_window, "mnuOpStkEx1");
        QVERIFY(opening && opening != purchase);
        QCOMPARE(opening->windowTitle(), QStringLiteral("Opening stock excise"));
        QCOMPARE(opening->profile().docId, ExcisePurchase::kOpeningStock);
        QVERIFY(!opening->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->isVisibleTo(opening));
    }

    void typedSavedShownDeleted()
    {
        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuPurEx1");
        QVERIFY(form);
        QCOMPARE(form->state(), Entry::DocumentState::Entering);
        form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setText(QStringLiteral("EX"));
        form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 10));
        exciseWindowBox(form, "TxtParty", "shm");
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
                 "Sharma Manufacturers");
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        TypedKeys::cell(grid, 0, ExcisePurchase::kCode, "R1");
        TypedKeys::cell(grid, 0, ExcisePurchase::kQty, "10");
        TypedKeys::cell(grid, 0, ExcisePurchase::kRate, "50");
        TypedKeys::cell(grid, 0, ExcisePurchase::kCessRate, "2");
        // The manufacturer's excise rate gives the duty and the cess.
        TypedKeys::cell(grid, 0, ExcisePurchase::kExRate, "8");
        QCOMPARE(exciseWindowLine(form, 0),
                 QStringLiteral("10|50.00|500.00|500.00|8.00|4.0000|40.0000|2.00|0.8000|EX1"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("540.80"));
        QVERIFY(form->save());
        QCOMPARE(TestData::rowsText(g().cnYear, "select DocId, Act1Id, Act2Id, UpStk from SP"),
                 QStringLiteral("1|3|41|1"));
        QCOMPARE(TestData::rowsText(g().cnYear, "select e.RgEntNo, e.RgPgNo, d.DocId, d.PrdQty from PrdEnt e "
                                                "join PrdEntDet d using (PrdEntId)"),
                 QStringLiteral("EX1|EX1|1|10"));
        QCOMPARE(TestData::rowsText(g().cnYear, "select ExPUnit, ExVal, EduVal from SPDet"),
                 QStringLiteral("4|40|0.8"));

        // Shown again: the stored duty, and no typing until Edit.
        QVERIFY(form->showDocument(1));
        QCOMPARE(form->state(), Entry::DocumentState::Viewing);
        QCOMPARE(exciseWindowLine(form, 0),
                 QStringLiteral("10|50.00|500.00|500.00|8.00|4.0000|40.0000|2.00|0.8000|EX1"));
        QVERIFY(!form->findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"))->isEnabled());
        QVERIFY(!form->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->isEnabled());
        TypedKeys::cell(grid, 0, ExcisePurchase::kQty, "5");
        QCOMPARE(form->rows()->text(0, ExcisePurchase::kQty), QStringLiteral("10"));

        // A sale drawing on the entry keeps the voucher.
        db::exec(g().cnYear,
                 "insert into SP (SPId, DocId, DocDate, UpStk) values (900, 2, '2024-05-20', '1')");
        db::exec(g().cnYear,
                 "insert into PrdEntDet (PrdEntId, DocId, SpId, DocDate, PrdQty) values (1, 2, 900, "
                 "'2024-05-20', 3)");
        g().intNoEditPass = 1;
        m_answers->clear();
        form->remove();
        QCOMPARE(m_answers->last().text,
                 QStringLiteral("Against this purchase voucher some sales has been made.\r\n"
                                "Therefore this voucher can not be deleted."));
        QCOMPARE(TestData::rowsText(g().cnYear, "select count(*) from SP where DocId = 1"),
                 QStringLiteral("1"));
        db::exec(g().cnYear, "delete from PrdEntDet where SpId = 900");
        form->remove();
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select (select count(*) from SP where DocId = 1), "
                                    "(select count(*) from PrdEntDet), (select count(*) from PrdEnt)"),
                 QStringLiteral("0|0|1"));
    }

    // A supplier of no kind, as a new account is, and the line keyed from left to right back to
    // back: the excise rate typed after the quantity and rate gives the duty and the cess rate its
    // cess, on the screen and in the saved line.
    void keyedLineOfAnotherSupplier()
    {
        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuPurEx1");
        QVERIFY(form);
        form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setText(QStringLiteral("EX"));
        form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 10));
        exciseWindowBox(form, "TxtParty", "gup");
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(), "Gupta Traders");
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(0, ExcisePurchase::kCode));
        m_answers->clear();
        // Code, name; quantity 10 (the product's unit taken), unit; rate 50, amount, total; excise
        // rate 10, duty per unit, duty total; cess rate 2.
        TypedKeys::type(QStringLiteral("R1\r\r10\r\r50\r\r\r10\r\r\r2\r"));
        TypedKeys::settle();
        QCOMPARE(m_answers->count(), 0);
        QCOMPARE(exciseWindowLine(form, 0),
                 QStringLiteral("10|50.00|500.00|500.00|10.00|5.0000|50.0000|2.00|1.0000|EX1"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("lblExAmt"))->text(), QStringLiteral("50.00"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("551.00"));
        // The supplier's bill may say otherwise: a duty total keyed over changes only itself.
        TypedKeys::cell(grid, 0, ExcisePurchase::kExTotal, "48");
        QCOMPARE(exciseWindowLine(form, 0),
                 QStringLiteral("10|50.00|500.00|500.00|10.00|5.0000|48.0000|2.00|1.0000|EX1"));
        TypedKeys::cell(grid, 0, ExcisePurchase::kCessRate, "2");
        QCOMPARE(form->rows()->text(0, ExcisePurchase::kCessVal), QStringLiteral("0.9600"));
        QVERIFY(form->save());
        QCOMPARE(TestData::rowsText(g().cnYear, "select ExRate, ExPUnit, ExVal, EduRate, EduVal from SPDet"),
                 QStringLiteral("10|5|48|2|0.96"));
    }

    // The duty per unit of another supplier's bill keyed at the keyboard: the line's duty is it
    // times the quantity, in the net, the supplier's credit and the saved line.
    void dutyPerUnitOfAnotherSupplier()
    {
        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuPurEx1");
        QVERIFY(form);
        form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setText(QStringLiteral("EX"));
        form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 10));
        exciseWindowBox(form, "TxtParty", "gup");
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(0, ExcisePurchase::kCode));
        // Code, name; quantity 10, unit; rate 50; past the amount, the total and the excise rate;
        // 10 a unit.
        TypedKeys::type(QStringLiteral("R1\r\r10\r\r50\r\r\r\r10\r"));
        TypedKeys::settle();
        QCOMPARE(exciseWindowLine(form, 0),
                 QStringLiteral("10|50.00|500.00|500.00||10.0000|100.0000||0.0000|EX1"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("600.00"));
        QVERIFY(form->save());
        QCOMPARE(TestData::rowsText(g().cnYear, "select ExPUnit, ExVal from SPDet"),
                 QStringLiteral("10|100"));
        QCOMPARE(TestData::rowsText(g().cnYear, "select ActId, ActEffect, DocAmt from File1"),
                 QStringLiteral("42|2|600"));
    }

    // Enter walks a line as the Right arrow does, through every column shown, the unit and the
    // line's total among them.
    void enterGoesAsTheRightArrow()
    {
        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuPurEx1");
        QVERIFY(form);
        form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 10));
        exciseWindowBox(form, "TxtParty", "gup");
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        TypedKeys::cell(grid, 0, ExcisePurchase::kCode, "R1");
        QStringList walks;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Right}) {
            grid->setFocus();
            grid->setCurrentIndex(form->rows()->index(0, ExcisePurchase::kCode));
            QStringList columns;
            for (int i = 0; i < 13; ++i) {
                TypedKeys::press(key);
                TypedKeys::settle();
                columns << QString::number(grid->currentIndex().column());
            }
            walks << columns.join(u',');
        }
        QCOMPARE(walks.join(u'|'), QStringLiteral("2,3,4,5,6,11,12,13,14,15,16,17,18|"
                                                  "2,3,4,5,6,11,12,13,14,15,16,17,18"));
    }

    // Two vouchers keyed back to back as the operator counts the columns, the events between the
    // keys handled as the keyboard's keys come: the excise rate, the cess rate and the entry land
    // where they were typed, and are saved so.
    void linesKeyedByTheColumnsSeen()
    {
        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuPurEx1");
        QVERIFY(form);
        form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setText(QStringLiteral("EX"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        const auto loop = [] { QCoreApplication::processEvents(); };
        m_answers->clear();
        for (int voucher = 0; voucher < 2; ++voucher) {
            if (voucher > 0) {
                TypedKeys::press(Qt::Key_N, Qt::AltModifier);
                TypedKeys::settle();
            }
            form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 10));
            exciseWindowBox(form, "TxtParty", "gup");
            grid->setFocus();
            grid->setCurrentIndex(form->rows()->index(0, ExcisePurchase::kCode));
            // Code, name; quantity 10, unit; rate 50, amount, total; excise rate 12, duty per
            // unit, duty total; cess rate 2, cess; entry 77.
            TypedKeys::type(QStringLiteral("R1\r\r10\r\r50\r\r\r12\r\r\r2\r\r77\r"), loop);
            TypedKeys::settle();
            QCOMPARE(exciseWindowLine(form, 0),
                     QStringLiteral("10|50.00|500.00|500.00|12.00|6.0000|60.0000|2.00|1.2000|77"));
            QVERIFY(form->save());
        }
        QCOMPARE(m_answers->count(), 0);
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select s.DocNo, d.Qty, d.Rate, d.ExRate, d.ExVal, d.EduRate, "
                                    "d.EduVal, d.RgEntNo from SPDet d join SP s using (SPId) "
                                    "order by s.DocNo"),
                 QStringLiteral("1|10|50|12|60|2|1.2|77;2|10|50|12|60|2|1.2|77"));
    }

    void leavingALineAndTheExciseTotal()
    {
        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuPurEx1");
        QVERIFY(form);
        form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 10));
        exciseWindowBox(form, "TxtParty", "shm");
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        auto* total = form->findChild<QLabel*>(QStringLiteral("lblExAmt"));
        QVERIFY(total);
        QCOMPARE(total->text(), QStringLiteral("0.00"));
        // Rice has no purchase rate: its line totals 0, but nothing of it has been worked out yet.
        TypedKeys::cell(grid, 0, ExcisePurchase::kCode, "R1");
        QCOMPARE(form->rows()->text(0, ExcisePurchase::kTotal), QStringLiteral("0.00"));
        QCOMPARE(form->rows()->text(0, ExcisePurchase::kCessVal), QString());
        m_answers->clear();
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(0, ExcisePurchase::kQty));
        TypedKeys::press(Qt::Key_Down);
        TypedKeys::settle();
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(m_answers->count(), 0);

        // A quantity works the cess out: now the cursor and the focus stay on the line.
        TypedKeys::press(Qt::Key_Up);
        TypedKeys::cell(grid, 0, ExcisePurchase::kQty, "5");
        QCOMPARE(form->rows()->text(0, ExcisePurchase::kCessVal), QStringLiteral("0.0000"));
        TypedKeys::press(Qt::Key_Down);
        TypedKeys::settle();
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(m_answers->count(), 1);
        QCOMPARE(m_answers->last().text,
                 QStringLiteral("Total Amount should not be less than or equal to zero."));
        QCOMPARE(m_answers->last().title, QStringLiteral("Validation message"));
        form->findChild<QLineEdit*>(QStringLiteral("txtRmk"))->setFocus(Qt::TabFocusReason);
        TypedKeys::settle();
        QCOMPARE(m_answers->count(), 2);
        QCOMPARE(QApplication::focusWidget(), grid);
        // Another window may be turned to; the opening stock has no total excise label.
        auto* opening = SettingsFixture::openFromMenu<Entry::VariantWindow>(*m_window, "mnuOpStkEx1");
        QVERIFY(opening && !opening->findChild<QLabel*>(QStringLiteral("lblExAmt")));
        TypedKeys::settle();
        QCOMPARE(m_answers->count(), 2);
        QVERIFY(opening->isAncestorOf(QApplication::focusWidget()));

        // Rate 20 and the maker's excise rate 8: duty 8.0000; a second line of 3 at 33.33 with 12.5 %
        // adds 12.4988.
        TypedKeys::cell(grid, 0, ExcisePurchase::kRate, "20");
        TypedKeys::cell(grid, 0, ExcisePurchase::kExRate, "8");
        QCOMPARE(total->text(), QStringLiteral("8.00"));
        TypedKeys::press(Qt::Key_Down);
        TypedKeys::settle();
        QCOMPARE(grid->currentIndex().row(), 1);
        TypedKeys::cell(grid, 1, ExcisePurchase::kCode, "R1");
        TypedKeys::cell(grid, 1, ExcisePurchase::kQty, "3");
        TypedKeys::cell(grid, 1, ExcisePurchase::kRate, "33.33");
        TypedKeys::cell(grid, 1, ExcisePurchase::kExRate, "12.5");
        QCOMPARE(form->rows()->text(1, ExcisePurchase::kExTotal), QStringLiteral("12.4988"));
        QCOMPARE(total->text(), QStringLiteral("20.50"));
        QCOMPARE(m_answers->count(), 2);
        QVERIFY(form->save());
        QCOMPARE(total->text(), QStringLiteral("0.00"));
        QVERIFY(form->showDocument(1));
        QCOMPARE(total->text(), QStringLiteral("20.50"));
        form->reset();
        QCOMPARE(total->text(), QStringLiteral("0.00"));
    }

    void orderOfAnotherSupplier()
    {
        TestData::Year(g().cnYear, 1, 1)
            .order(TestData::Doc(4, "PO", 12)
                       .id(7)
                       .date("2024-05-02")
                       .set("ActId", kExciseWinMaker)
                       .set("DiscRate", 10)
                       .set("DiscVal", 20)
                       .line(TestData::Line(10, 4).rate(50).unit(901)));
        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuPurEx1");
        QVERIFY(form);
        form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 10));
        exciseWindowBox(form, "TxtParty", "GUP");
        // A trading supplier names the maker; one who made the goods hides it.
        auto* maker = form->findChild<QLineEdit*>(QStringLiteral("txtMfrCode"));
        QLabel* partyLabel = nullptr;
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->buddy() == form->findChild<QLineEdit*>(QStringLiteral("TxtParty")))
                partyLabel = l;
        QVERIFY(maker && partyLabel);
        QVERIFY(maker->isVisibleTo(form));
        QCOMPARE(partyLabel->text(), QStringLiteral("Supplier"));
        exciseWindowBox(form, "txtMfrCode", "shm");
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("cmbMfr"))->currentText(),
                 "Sharma Manufacturers");
        m_answers->clear();
        m_answers->queueAnswer(Msg::Answer::No);
        exciseWindowBox(form, "TxtOrderNo", "po12 ");
        QCOMPARE(m_answers->last().text,
                 QStringLiteral("This order no. is not of selected party. Do you want to "
                                "copy and change the party name."));
        QCOMPARE(form->rows()->lineCount(), 0);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->text(), QStringLiteral("GUP"));
        m_answers->queueAnswer(Msg::Answer::Yes);
        exciseWindowBox(form, "TxtOrderNo", "po12 ");
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->text(), QStringLiteral("SHM"));
        QVERIFY(!maker->isVisibleTo(form));
        QCOMPARE(partyLabel->text(), QStringLiteral("Manufr"));
        QCOMPARE(form->rows()->lineCount(), 1);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("180.00"));
        QVERIFY(form->save());
        // The hidden maker is kept as chosen.
        QCOMPARE(TestData::rowsText(g().cnYear, "select Act2Id, PONo, LinkId, DiscVal, CNTId from SP"),
                 QStringLiteral("41|po12 |7|20|41"));
    }

    // An order's line of 10 x 100.00 taken in with its own discount or without one: the gross, the
    // net, the supplier's credit and bill-wise item are what the line's total says, and the voucher
    // shown again shows the same.
    void orderLineDiscountCreditsTheLineTotal_data()
    {
        QTest::addColumn<double>("discRate");
        QTest::addColumn<double>("discVal");
        QTest::addColumn<QString>("line"); // qty|rate|amount|total|...
        QTest::addColumn<QString>("net");
        QTest::newRow("line discount 100.00") << 10.0 << 100.0 << "10|100.00|1000.00|900.00||||||PX1"
                                              << "900.00";
        QTest::newRow("no line discount") << 0.0 << 0.0 << "10|100.00|1000.00|1000.00||||||PX1"
                                          << "1000.00";
    }
    void orderLineDiscountCreditsTheLineTotal()
    {
        QFETCH(double, discRate);
        QFETCH(double, discVal);
        QFETCH(QString, line);
        QFETCH(QString, net);
        TestData::Year(g().cnYear, 1, 1)
            .order(TestData::Doc(4, "PO", 13)
                       .id(8)
                       .date("2024-05-02")
                       .set("ActId", kExciseWinTrader)
                       .line(TestData::Line(10, 10)
                                 .rate(100)
                                 .unit(901)
                                 .set("Disc1Rate", discRate)
                                 .set("Disc1Val", discVal)));
        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuPurEx1");
        QVERIFY(form);
        form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setText(QStringLiteral("PX"));
        form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 10));
        exciseWindowBox(form, "TxtOrderNo", "PO13");
        QCOMPARE(form->rows()->lineCount(), 1);
        QCOMPARE(exciseWindowLine(form, 0), line);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblGross"))->text(), net);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), net);
        QVERIFY(form->save());
        const qint64 id = db::scalar(g().cnYear, "select SPId from SP where DocId = 1").toLongLong();
        // The supplier is credited on the voucher's header, the purchase account debited.
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select ActId, ActEffect, printf('%.2f', DocAmt) from File1 union all "
                                    "select ActId, ActEffect, printf('%.2f', Amt) from File2"),
                 QStringLiteral("42|2|%1;3|1|%1").arg(net));
        QCOMPARE(TestData::rowsText(g().cnYear, "select printf('%.2f', DocAmt) from AgA1 where ActId = ?",
                                    {kExciseWinTrader}),
                 net);
        QCOMPARE(TestData::rowsText(g().cnYear, "select Disc1Rate, Disc1Val from SPDet"),
                 QStringLiteral("%1|%2").arg(discRate).arg(discVal));
        form->reset();
        QVERIFY(form->showDocument(id));
        QCOMPARE(form->rows()->text(0, ExcisePurchase::kTotal), net);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblGross"))->text(), net);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), net);
    }
};

ZENTAVO_TEST_MAIN(TstExcisePurchaseWindow)
#include "tst_excisepurchasewindow.moc"
