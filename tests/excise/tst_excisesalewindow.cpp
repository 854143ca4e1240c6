// The excise trading invoice in the real main window, at the keyboard: opened from its menu item,
// a line taken out of an RG entry through the picker (a product already on the invoice refused, a
// cancelled pick taking its line away), saved with its issue, shown again with what the entry holds
// for the line and the purchase's supplier, and deleted with the issue; the duty of a purchase
// keyed in its own window carried per unit into the invoice's line and the RG23D register.
#include "../settings/SettingsFixture.h"
#include "Dialogs.h"
#include "ExcisePurchase.h"
#include "ExcisePurchaseFixture.h"
#include "ExciseRegisters.h"
#include "ExciseSale.h"
#include "ExciseSaleGrid.h"
#include "FrmBilAdjDoc.h"
#include "GridRows.h"
#include "ReportRuns.h"
#include "SessionContext.h"
#include "TestData.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "db/Query.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

using namespace ExciseSaleGrid;

QString exciseSaleWinNote(QWidget* form, const char* name)
{
    auto* l = form->findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("(none)");
}

// The window as it stands, kept where ZENTAVO_SHOTS names a folder (a look at the layout).
void exciseSaleWinShot(QWidget* form, const char* name)
{
    const QString folder = qEnvironmentVariable("ZENTAVO_SHOTS");
    if (!folder.isEmpty())
        form->window()->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

} // namespace

class TstExciseSaleWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;
    std::unique_ptr<MsgRecorder> m_answers;

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        TestData::Masters(g().cnMaster)
            .account(ExcisePurchaseFixture::kSupplier, "Sharma Traders", 5)
            .account(120, "Kapoor Stores", 5, {{"ActUsrCode1", "KAP"}})
            .row("UnitMst", "UnitId", 901, {{"UnitSName", "Kgs"}})
            .product(ExcisePurchaseFixture::kRice, "Rice", {{"PrdCode", "R1"}, {"PrdUnit1Id", 901}})
            .product(ExcisePurchaseFixture::kWheat, "Wheat", {{"PrdCode", "W1"}, {"PrdUnit1Id", 901}});
        // 10 Kgs of rice received under entry E1, page P1 on 10 May.
        QStringList line = ExcisePurchaseFixture::line(1, ExcisePurchaseFixture::kRice, 10, 50, "E1", "P1");
        line[ExcisePurchase::kUnitId] = QStringLiteral("901");
        const Entry::Profile purchase = ExcisePurchase::profile(ExcisePurchase::kPurchase);
        const Entry::DocumentKind kind = Entry::documentKind(purchase);
        const Entry::Connections cn{g().cnYear, g().cnMaster, g().cnSet};
        const Entry::Context ctx = Entry::sessionContext();
        const Entry::SaveResult saved = Entry::save(
            cn, ctx, kind,
            Entry::saveRequest(purchase, kind, ctx, cn,
                               ExcisePurchaseFixture::voucher(ExcisePurchase::kPurchase, "EP", 1, {line})),
            {});
        QCOMPARE(saved.outcome, Entry::Outcome::Saved);
        TestData::Year(g().cnYear, 1, 1)
            .order(TestData::Doc(3, "SO", 12)
                       .id(7)
                       .date("2024-05-15")
                       .set("ActId", 120)
                       .set("DiscRate", 10)
                       .set("STaxRate", 5)
                       .line(TestData::Line(ExcisePurchaseFixture::kWheat, 4).rate(50).unit(901)));
        ExciseSale::registerForms();
        ExcisePurchase::registerForms();
        // The party's bill-wise settlement, saved as the dialog offers it.
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        m_answers = std::make_unique<MsgRecorder>();
        m_window = SettingsFixture::activeMainWindow();
        QVERIFY(m_window);
        m_window->resize(1366, 768);
    }
    void cleanup()
    {
        Dialogs::reset();
        m_window.reset();
        m_answers.reset();
        SettingsFixture::finish();
    }

    // A purchase keyed at the keyboard from a supplier of no kind, its duty worked out from the
    // rates typed; the invoice takes the line out of its entry with the duty per unit and the cess
    // rate, and carries the duty of the quantity sold into its line, its totals and the RG23D
    // register.
    void keyedPurchaseDutyCarriedToTheSale()
    {
        db::exec(g().cnMaster, "update ActMst set ActUsrCode1 = 'SHT' where ActId = ?",
                 {ExcisePurchaseFixture::kSupplier});
        auto* purchase = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuPurEx1");
        QVERIFY(purchase);
        purchase->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setText(QStringLiteral("EX"));
        purchase->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 12));
        auto* supplier = purchase->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        supplier->setFocus();
        QTest::keyClicks(supplier, "sht");
        QTest::keyClick(supplier, Qt::Key_Return);
        TypedKeys::settle();
        auto* purchaseGrid = purchase->findChild<QTableView*>(QStringLiteral("Fg"));
        purchaseGrid->setFocus();
        purchaseGrid->setCurrentIndex(purchaseGrid->model()->index(0, ExcisePurchase::kCode));
        TypedKeys::type(QStringLiteral("W1\r\r10\r\r50\r\r\r10\r\r\r2\r"));
        TypedKeys::settle();
        QVERIFY(purchase->save());
        QCOMPARE(TestData::rowsText(g().cnYear, "select d.ExPUnit, d.ExVal, d.EduRate, d.EduVal from SPDet d "
                                                "join SP using (SPId) where SP.DocPref = 'EX'"),
                 QStringLiteral("5|50|2|1"));
        purchase->close();

        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuSalEx1");
        QVERIFY(form);
        form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 20));
        auto* party = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        party->setFocus();
        QTest::keyClicks(party, "kap");
        QTest::keyClick(party, Qt::Key_Return);
        TypedKeys::settle();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Dialogs::answer(QStringLiteral("frmPrdNoQty"),
                        [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); });
        TypedKeys::cell(grid, 0, kCode, "W1");
        QCOMPARE(form->rows()->text(0, kEntry), QStringLiteral("EX2"));
        TypedKeys::cell(grid, 0, kQty, "4");
        TypedKeys::cell(grid, 0, kRate, "80");
        QStringList cells;
        for (int col : {kQty, kAmount, kExRate, kExPerUnit, kExTotal, kCessRate, kCessVal})
            cells << form->rows()->text(0, col);
        QCOMPARE(cells.join(u'|'), QStringLiteral("4.00|320.00|10.00|5.00|20.00|2.00|0.40"));
        QCOMPARE(exciseSaleWinNote(form, "lblExAmt"), QStringLiteral("20.00"));
        QCOMPARE(exciseSaleWinNote(form, "lblTotEDuCess"), QStringLiteral("0.40"));
        QVERIFY(form->save());
        const qint64 id = db::scalar(g().cnYear, "select SPId from SP where DocId = 2").toLongLong();
        QCOMPARE(
            TestData::rowsText(g().cnYear,
                               "select d.RgEntNo, d.Qty, d.ExRate, d.ExPUnit, d.ExVal, d.EduRate, d.EduVal, "
                               "e.DocId, e.PrdQty from SPDet d join PrdEntDet e on e.SpDetId = d.SpDetId "
                               "and e.SpId = d.SPId where d.SPId = ?",
                               {id}),
            QStringLiteral("EX2|4|10|5|20|2|0.4|2|4"));
        // On credit: the customer's pending bill at the invoice's amount, and the supplier's of the
        // purchase at its own.
        QCOMPARE(TestData::rowsText(
                     g().cnYear,
                     "select i.DocId, i.DocPref || i.DocNo, i.ActId, i.ActEffect, i.DocAmt, f.DocAmt "
                     "from AgA1 i join File1 f using (File1Id) where i.DocPref <> 'EP' "
                     "order by i.AgA1Id"),
                 QStringLiteral("1|EX2|100|2|551|551;2|1|120|1|320|320"));

        // The register's issue line names the sold line and its duty.
        ReportRuns::Session run({"PrdPur", "PrdSal"});
        const qint64 runId = run.restart(g().cnWork);
        QCOMPARE(ExciseRegisters::fillRG23D(
                     {g().cnYear, g().cnMaster, g().cnWork, g().intCompId, g().intYearId, g().dtYearFrom},
                     QDate(2024, 5, 1), QDate(2024, 5, 31), runId),
                 3);
        const qint64 soldLine =
            db::scalar(g().cnWork, "select SpDetId from PrdSal where RunId = ? and SpId = ?", {runId, id})
                .toLongLong();
        QCOMPARE(TestData::rowsText(g().cnYear, "select ExPUnit * Qty, ExVal from SPDet where SpDetId = ?",
                                    {soldLine}),
                 QStringLiteral("20|20"));
    }

    // The packing method of a line, from the packing master: the list by name with its first entry
    // offered, a name looked up for its TypeId (refused when none has it; emptied, the cursor stays),
    // saved and shown again by its name. An empty master lists nothing and leaves the line without a method.
    void packingMethod_data()
    {
        QTest::addColumn<bool>("master");
        QTest::newRow("three methods") << true;
        QTest::newRow("no packing master rows") << false;
    }

    void packingMethod()
    {
        QFETCH(bool, master);
        if (master)
            for (const auto& [id, name] : QList<QPair<int, QString>>{{5, "Drum"}, {3, "Bag"}, {7, "Box"}})
                db::exec(g().cnMaster, "insert into PackMst (TypeId, PackType) values (?, ?)", {id, name});
        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuSalEx1");
        QVERIFY(form);
        form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 20));
        auto* party = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        party->setFocus();
        QTest::keyClicks(party, "kap");
        QTest::keyClick(party, Qt::Key_Return);
        TypedKeys::settle();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        QVERIFY(!grid->isColumnHidden(kPack));
        Dialogs::answer(QStringLiteral("frmPrdNoQty"),
                        [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); });
        TypedKeys::cell(grid, 0, kCode, "R1");
        TypedKeys::cell(grid, 0, kRate, "120");
        QCOMPARE(form->rows()->lineCount(), 1);

        // Space opens the list on the empty cell: the first method offered.
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(0, kPack));
        QTest::keyClick(grid, Qt::Key_Space);
        TypedKeys::settle();
        auto* list = qobject_cast<QComboBox*>(grid->indexWidget(form->rows()->index(0, kPack)));
        QVERIFY(list);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        QCOMPARE(entries.join(u'|'), master ? QStringLiteral("Bag|Box|Drum") : QString());
        QCOMPARE(list->currentText(), master ? QStringLiteral("Bag") : QString());
        m_answers->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        TypedKeys::settle();
        QCOMPARE(m_answers->count(), 0);
        QCOMPARE(form->rows()->text(0, kPack), master ? QStringLiteral("Bag") : QString());
        QCOMPARE(form->rows()->text(0, kPackId), master ? QStringLiteral("3") : QString());

        // A name the master does not have is refused, the box kept open with it.
        TypedKeys::cell(grid, 0, kPack, "crate");
        QCOMPARE(m_answers->count(), 1);
        QCOMPARE(m_answers->last().text, QStringLiteral("Packing Method does not found in Packing Master"));
        QCOMPARE(m_answers->last().title, QStringLiteral("Validation Message"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        TypedKeys::settle();
        QCOMPARE(form->rows()->text(0, kPack), master ? QStringLiteral("Bag") : QString());
        if (master) {
            // Erased and Enter: the method and its key go and the cursor stays for one typed
            // again; only a method found moves on.
            grid->setFocus();
            grid->setCurrentIndex(form->rows()->index(0, kPack));
            TypedKeys::type(QStringLiteral("\b\b\b\r"), [] { TypedKeys::settle(); });
            QCOMPARE(form->rows()->text(0, kPack) + u'|' + form->rows()->text(0, kPackId),
                     QStringLiteral("|"));
            QCOMPARE(grid->currentIndex().column(), int(kPack));
            TypedKeys::type(QStringLiteral("box \r"), [] { TypedKeys::settle(); });
            QCOMPARE(m_answers->count(), 1);
            QCOMPARE(form->rows()->text(0, kPackId), QStringLiteral("7"));
            QCOMPARE(grid->currentIndex().column(), int(kQty));
        }
        QVERIFY(form->save());
        const qint64 id = db::scalar(g().cnYear, "select SPId from SP where DocId = 2").toLongLong();
        QCOMPARE(TestData::rowsText(g().cnYear, "select PackId from SPDet where SPId = ?", {id}),
                 master ? QStringLiteral("7") : QStringLiteral("0"));
        QVERIFY(form->showDocument(id));
        QCOMPARE(form->rows()->text(0, kPack), master ? QStringLiteral("Box") : QString());
        QCOMPARE(form->rows()->text(0, kPackId), master ? QStringLiteral("7") : QStringLiteral("0"));
    }

    void typedSavedShownDeleted()
    {
        auto* form = SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuSalEx1");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Sales Invoice"));
        // Chosen again, the same window comes forward.
        QCOMPARE(SettingsFixture::openFromMenu<Entry::VariantWindow>(*m_window, "mnuSalEx1"), form);
        form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 5, 20));
        auto* party = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        party->setFocus();
        QTest::keyClicks(party, "kap");
        QTest::keyClick(party, Qt::Key_Return);
        TypedKeys::settle();
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(), "Kapoor Stores");

        // Kept by its code: "Stock Transfer" comes back as itself.
        form->findChild<QComboBox*>(QStringLiteral("CboTax"))->setCurrentIndex(1);
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        Dialogs::answer(QStringLiteral("frmPrdNoQty"), [](QDialog& d) {
            exciseSaleWinShot(&d, "excise-sale-picker");
            d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        TypedKeys::cell(grid, 0, kCode, "r1");
        QCOMPARE(form->rows()->lineCount(), 1);
        QCOMPARE(form->rows()->text(0, kQty), QStringLiteral("10.00"));
        QCOMPARE(form->rows()->text(0, kEntry), QStringLiteral("E1"));
        QCOMPARE(form->rows()->text(0, kAvailable), QStringLiteral("10"));
        TypedKeys::cell(grid, 0, kRate, "120");
        QCOMPARE(form->rows()->text(0, kAmount), QStringLiteral("1200.00"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("1200.00"));
        grid->setCurrentIndex(grid->model()->index(0, kRate));
        TypedKeys::settle();
        QCOMPARE(exciseSaleWinNote(form, "lblSupp"), QStringLiteral("Sharma Traders"));
        // A sales order named brings its discount and VAT rates, not its lines.
        auto* order = form->findChild<QLineEdit*>(QStringLiteral("TxtOrdNo"));
        order->setFocus();
        QTest::keyClicks(order, " so12");
        QTest::keyClick(order, Qt::Key_Return);
        TypedKeys::settle();
        QCOMPARE(form->rows()->lineCount(), 1);
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("1134.00"));
        QCOMPARE(form->findChild<QDateEdit*>(QStringLiteral("DTPOrdDate"))->date(), QDate(2024, 5, 15));

        // The same product again is refused; a cancelled pick takes its line away.
        TypedKeys::cell(grid, 1, kCode, "R1");
        QCOMPARE(m_answers->last().text, QStringLiteral("This product is already selected!"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        TypedKeys::settle();
        Dialogs::answer(QStringLiteral("frmPrdNoQty"),
                        [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
        TypedKeys::cell(grid, 1, kCode, "W1");
        QCOMPARE(form->rows()->lineCount(), 1);
        exciseSaleWinShot(form, "excise-sale-typed");

        QVERIFY(form->save());
        const qint64 id = db::scalar(g().cnYear, "select SPId from SP where DocId = 2").toLongLong();
        QCOMPARE(TestData::rowsText(
                     g().cnYear,
                     "select Act1Id, Act2Id, UpStk, LinkId, DiscVal, STaxVal from SP where SPId = ?", {id}),
                 QStringLiteral("120|2|1|7|120|54"));
        // The line's hidden discount and tax figures are numbers, none text a register would join.
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select typeof(Disc1Rate), typeof(Disc1Val), typeof(Disc2Rate), "
                                    "typeof(Disc2Val), Disc2Val from SPDet where SpId = ?",
                                    {id}),
                 QStringLiteral("real|real|real|real|0"));
        QCOMPARE(TestData::rowsText(g().cnYear, "select DocId, PrdQty from PrdEntDet where SpId = ?", {id}),
                 QStringLiteral("2|10"));

        // Shown again: what the entry holds for the line (nothing left, plus its own 10) and its
        // supplier.
        QVERIFY(form->showDocument(id));
        QCOMPARE(form->rows()->text(0, kAvailable), QStringLiteral("10"));
        grid->setCurrentIndex(grid->model()->index(0, kQty));
        TypedKeys::settle();
        QCOMPARE(exciseSaleWinNote(form, "lblSupp"), QStringLiteral("Sharma Traders"));
        QCOMPARE(exciseSaleWinNote(form, "lblExAmt"), QStringLiteral("0.00"));
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CboTax"))->currentText(),
                 QStringLiteral("Stock Transfer"));
        exciseSaleWinShot(form, "excise-sale-shown");
        // Print: the text bill, refused while the company has no bill print settings.
        form->findChild<QPushButton*>(QStringLiteral("CmdPrint"))->click();
        TypedKeys::settle();
        QCOMPARE(m_answers->last().text, QStringLiteral("Please define settings of bill printing."));

        g().intNoEditPass = 1;
        m_answers->clear();
        m_answers->queueAnswer(Msg::Answer::Yes);
        form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))->click();
        TypedKeys::settle();
        QCOMPARE(m_answers->shown().first().text,
                 QStringLiteral("Are you sure you want to delete this sales invoice?"));
        QCOMPARE(m_answers->last().text, QStringLiteral("Data has been deleted successfully"));
        QCOMPARE(TestData::rowsText(g().cnYear, "select (select count(*) from SP where DocId = 2), "
                                                "(select count(*) from PrdEntDet where DocId = 2)"),
                 QStringLiteral("0|0"));
        // An empty series.
        form->findChild<QPushButton*>(QStringLiteral("cmdUp"))->click();
        TypedKeys::settle();
        QCOMPARE(m_answers->last().text, QStringLiteral("No records"));
    }
};

ZENTAVO_TEST_MAIN(TstExciseSaleWindow)
#include "tst_excisesalewindow.moc"
