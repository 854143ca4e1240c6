// The sales window's command buttons as the operator uses them: Save writes the bill typed (after
// the party's bill-wise dialog) and returns the window to its opened state; a refusal or another
// PC's lock keeps everything typed so that Save works again; Close asks first.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "CompanySettings.h"
#include "Dialogs.h"
#include "FrmBilAdjDoc.h"
#include "FrmSalBilNew.h"
#include "GoldenFile.h"
#include "GridRows.h"
#include "ReportPreview.h"
#include "RptSales.h"
#include "SalesForms.h"
#include "SalesGrid.h"
#include "SalesWindowFixture.h"
#include "ShortBusyWait.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypedKeys.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The account id the fixture creates the party under; the tests look for the same id in Act1Id of
// SP and in ActId of File1, so a bill booked to another account fails them.
constexpr qint64 kSalBilSaveParty = 130;
constexpr qint64 kSalBilSaveProduct = 1;

} // namespace

// A test opens the sales window from the main window's menu, types a bill, presses a button and
// then reads the year database and the window itself. Answers to dialogs and questions are set up
// before the button is pressed, because they are needed while the press is still running; by the
// time it returns, the bill is saved or refused.
class TstSalBilSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

    // A new invoice numbered 31 for the party, one line of 5 at 100.00 typed in the grid.
    FrmSalBilNew* typedInvoice(bool withParty = true)
    {
        // QVERIFY leaves its function with a plain return, which a function returning a pointer
        // does not allow. A window that did not open is therefore handed back as null, and the
        // caller has to check it before using the form.
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        if (!form)
            return nullptr;
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        // Without the party the bill is complete but for its customer: the refusal test needs it
        // that way, and the customer group test then names its own party by code.
        if (withParty)
            SalesWindowFixture::enterText(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                                          QStringLiteral("Kumar Agencies"));
        SalesWindowFixture::typeLine(form, kSalBilSaveProduct);
        return form;
    }

    // A line typed into the grid: its product, rate and VAT rate set, its quantity typed and taken
    // by Enter, so that the window works it out as an operator's line.
    static void typeTaxedLine(FrmSalBilNew* form, int row, qint64 product, const char* rate,
                              const char* taxRate, const char* qty)
    {
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        // The product, rate and tax cells are filled straight in the row model. The quantity alone
        // goes through the keyboard, so it must come last: its Enter is what makes the window work
        // out the amounts from the cells already set.
        form->rows()->setText(row, SalesGrid::kProductId, QString::number(product));
        form->rows()->setText(row, SalesGrid::kRate, QLatin1String(rate));
        form->rows()->setText(row, SalesGrid::kTaxType, QStringLiteral("VAT"));
        form->rows()->setText(row, SalesGrid::kTaxTypeId, QStringLiteral("1"));
        form->rows()->setText(row, SalesGrid::kTaxRate, QLatin1String(taxRate));
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(row, SalesGrid::kQty));
        // The first digit goes to the grid, which opens the cell's editor; the editor then has the
        // keyboard, so the other digits and Enter go to whatever has the focus. For "10" the grid
        // gets 1 and the editor gets 0. A quantity of one digit leaves nothing for the second call
        // to type.
        QTest::keyClicks(grid, QLatin1String(qty).left(1));
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(qty).mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Tax on the lines, the company's rates set to include the tax (3) or not (1).
    static void salesWithLineTax(int taxPickUp)
    {
        // Discount per cent, tax per row, free quantity given, no exempted rate.
        SalesWindowFixture::writeSalesFormOptions({{1, u'1'}, {3, u'2'}, {4, u'1'}, {9, u'2'}});
        // The current settings are read, one entry is changed and the whole set is written back,
        // so the rest of the company's settings stay. Call this before the window is opened: an
        // open window goes on with the settings it has taken.
        CompanySettings::Strings company = CompanySettings::current();
        company.put(CompanySettings::TaxPickUp, QString::number(taxPickUp));
        CompanySettings::save(g().cnSys, g().intCompId, company);
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so a row never
    // sees bills or settings left by the one before. If a check fails here, the test itself is
    // skipped.
    void init()
    {
        SettingsFixture::openCompany();
        SalesWindowFixture::addPartyAndStock(kSalBilSaveParty, QStringLiteral("Kumar Agencies"),
                                             QStringLiteral("KUM"), kSalBilSaveProduct);
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        // The main window owns the sales windows opened in it. It is destroyed first, so that none
        // of them is still alive when the test seams are reset and the company is put away. This
        // runs after a failed test too.
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    // Save & Print hands the bill just saved, with its net in words, to the print dialog (the
    // company set to print through the dialog); the window is ready for the next bill.
    void saveAndPrintHandsTheSavedBillToTheDialog()
    {
        CompanySettings::Strings company = CompanySettings::current();
        company.put(CompanySettings::BillPrinting, QStringLiteral("3"));
        CompanySettings::save(g().cnSys, g().intCompId, company);
        MsgRecorder msgs;
        FrmSalBilNew* form = typedInvoice();
        QVERIFY(form);
        // Shows that the window took the print mode stored above; otherwise a missing print dialog
        // further on could be mistaken for a fault in the printing.
        QCOMPARE(form->settings().intBillPrintMode, 3);
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        // The document is copied out of the dialog, as the dialog is gone when the checks run. It
        // is declared before the button is pressed because the handler writes to it by reference
        // during the press.
        SalesBillPrint::Document printed;
        Dialogs::answer(QStringLiteral("RptSales"), [&printed](QDialog& d) {
            printed = static_cast<RptSales&>(d).document();
            d.reject();
        });
        SalesWindowFixture::press(form, "CmdsavePrint");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        const qint64 spId =
            db::scalar(g().cnYear, "select SPId from SP where DocId = 7 and DocNo = 31").toLongLong();
        // When no row is found, the empty result converts to 0, so this check also proves that
        // bill 31 was written before its id is compared with the printed one.
        QVERIFY(spId > 0);
        QCOMPARE(printed.spId, spId);
        QCOMPARE(printed.docKind, 7);
        // Both amounts are compared as text with two decimals, so a tiny binary difference between
        // the stored and the printed value does not matter.
        QCOMPARE(QString::number(printed.billAmt, 'f', 2),
                 db::scalar(g().cnYear, "select printf('%.2f', DocAmt) from File1 where ActId = ?",
                            {kSalBilSaveParty})
                     .toString());
        QCOMPARE(printed.billAmt, 500.0);
        QCOMPARE(printed.amountInWords, QStringLiteral("Rupees Five Hundred"));
        QVERIFY(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text().isEmpty());
    }

    void saveWritesTheBillAndReopens()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = typedInvoice();
        QVERIFY(form);
        // 5 at 100.00. Checking the amount before the save tells a line that was never worked out
        // from a bill that was saved wrongly.
        QCOMPARE(form->rows()->text(0, SalesGrid::kAmount), QStringLiteral("500.00"));
        // The line's quantity break-up, as the break-up dialog keeps it for this window.
        db::exec(g().cnWork,
                 "insert into SPDetQty (Qty1, Qty2, PrdId, Extra, SpId, SrNo, TempId, TempLanId) "
                 "values (2, 3, ?, 1, 0, 1, 1, ?)",
                 {kSalBilSaveProduct, form->intTempLanId()});
        // Counts how often the bill-wise dialog came up. A save that skipped it would leave 0 and
        // one that asked twice would give 2; the bill's rows alone might not show either.
        int settled = 0;
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [&settled](QDialog& d) {
            ++settled;
            QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click());
        });
        SalesWindowFixture::press(form, "CmdSave");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(settled, 1);

        QSqlQuery sp = db::exec(g().cnYear, "select SPId, DocNo, Act1Id from SP where DocId = 7");
        QVERIFY(sp.next());
        QCOMPARE(sp.value(1).toLongLong(), qint64(31));
        QCOMPARE(sp.value(2).toLongLong(), kSalBilSaveParty);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPDet where SpId = ?", {sp.value(0)}).toInt(),
                 1);
        QCOMPARE(db::scalar(g().cnYear, "select printf('%.2f', DocAmt) from File1 where ActId = ?",
                            {kSalBilSaveParty})
                     .toString(),
                 QStringLiteral("500.00"));
        // The break-up was entered under SpId 0 and this window's temporary id, and must now stand
        // under the saved bill's id. SQLite joins a real number as 2.0 and an integer as 1, hence
        // the mixed look of the expected text.
        QCOMPARE(db::scalar(g().cnYear,
                            "select Qty1 || '/' || Qty2 || '/' || SrNo from SPDetQty where SpId = ?",
                            {sp.value(0)})
                     .toString(),
                 QStringLiteral("2.0/3.0/1"));
        // The window's temporary rows must go once they are saved, or the next bill typed in this
        // window would find the break-up of the last one.
        QCOMPARE(db::scalar(g().cnWork, "select count(*) from SPDetQty where TempLanId = ?",
                            {form->intTempLanId()})
                     .toInt(),
                 0);
        // The window is back in its opened state, ready for the next bill.
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QString());
        // With no bill typed there is nothing to save, so the button is off again; this and the
        // empty grid are what mark the opened state.
        QVERIFY(!form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->isEnabled());
        QCOMPARE(form->rows()->lineCount(), 0);
        QCOMPARE(QApplication::focusWidget(), form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix")));
    }

    void refusalKeepsWhatWasTyped()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = typedInvoice(false);
        QVERIFY(form);
        // No answer is set up for the bill-wise dialog: the missing party has to be refused before
        // the save gets that far.
        SalesWindowFixture::press(form, "CmdSave");
        QCOMPARE(msgs.last().text, QStringLiteral("Please select the party."));
        QCOMPARE(QApplication::focusWidget(), form->findChild<QLineEdit*>(QStringLiteral("TxtParty")));
        QCOMPARE(form->rows()->lineCount(), 1);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP where DocId = 7").toInt(), 0);
    }

    // A party of a group of type Customer is named by its code and billed as a sundry debtor is.
    void customerGroupPartyBilledByItsCode()
    {
        // The limit of 10000 is well above the bill of 500, so no credit question comes in the way
        // and the message count can stay at 0 throughout.
        TestData::Masters(g().cnMaster)
            .group(40, QStringLiteral("Local Debtors"), QStringLiteral("CUST"))
            .account(131, QStringLiteral("Sharma Kirana"), 40, {{"ActUsrCode1", "SHK"}, {"OldId", 1}})
            .creditLimit(131, 10000);
        MsgRecorder msgs;
        FrmSalBilNew* form = typedInvoice(false);
        QVERIFY(form);
        auto* code = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        code->setFocus();
        QTest::keyClicks(code, QStringLiteral("SHK"));
        QTest::keyClick(code, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        // The box shows the code the operator typed, while its Tag property holds the account id.
        // The Tag is checked as well because the text alone would read SHK even if no account had
        // been found.
        QCOMPARE(code->property("Tag").toLongLong(), qint64(131));
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
                 QStringLiteral("Sharma Kirana"));
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        SalesWindowFixture::press(form, "CmdSave");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        // rowsText puts a bar between columns and a semicolon between rows, so this text also
        // proves there is a single sales bill.
        QCOMPARE(TestData::rowsText(g().cnYear, "select DocNo, Act1Id from SP where DocId = 7"),
                 QStringLiteral("31|131"));
        QCOMPARE(TestData::rowsText(g().cnYear, "select ActId, DocAmt from File1 where ActId = 131"),
                 QStringLiteral("131|500"));
    }

    void lockedFileKeepsTheBillForAnotherSave()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = typedInvoice();
        QVERIFY(form);
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        {
            const ShortBusyWait held; // the lock outlasts the save
            // The second connection plays the other PC. It needs a name of its own, since adding a
            // database without one would replace the default connection.
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("salbil-other"));
            other.setDatabaseName(g().cnYear.databaseName());
            QVERIFY(other.open());
            // BEGIN IMMEDIATE takes SQLite's write lock at once, without anything being written.
            // The save pressed next can then not start its own writing until the ROLLBACK lets the
            // lock go.
            QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE"));
            SalesWindowFixture::press(form, "CmdSave");
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            other.close();
        }
        // Removing a connection while a QSqlDatabase for it still exists makes Qt warn that it is
        // in use. The block above ends the life of that object first.
        QSqlDatabase::removeDatabase(QStringLiteral("salbil-other"));
        QVERIFY(
            msgs.last().text.startsWith(QStringLiteral("Someone else on network is working on same bill")));
        QCOMPARE(msgs.last().title, QStringLiteral("Help message - Save bill after some time"));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QStringLiteral("31"));
        QCOMPARE(form->rows()->lineCount(), 1);

        // The message about the lock is still recorded; unless it is cleared, the count of 0 after
        // the second save could not hold.
        msgs.clear();
        SalesWindowFixture::press(form, "CmdSave");
        QCOMPARE(msgs.count(), 0);
        // Exactly 1 also shows that the first, blocked save left no part of the bill behind in SP.
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP where DocId = 7 and DocNo = 31").toInt(), 1);
    }

    void creditLimitAnsweredNoSavesNothing()
    {
        // A limit of 100 against a bill of 500 is sure to raise the question; the limit must be
        // lowered before the save checks it.
        db::exec(g().cnMaster, QStringLiteral("UPDATE ActLimit SET ActLimitDr = 100 WHERE ActId = ?"),
                 {kSalBilSaveParty});
        MsgRecorder msgs;
        FrmSalBilNew* form = typedInvoice();
        QVERIFY(form);
        msgs.queueAnswer(Msg::Answer::No);
        SalesWindowFixture::press(form, "CmdSave");
        QCOMPARE(msgs.last().title, QStringLiteral("Credit limit control"));
        QVERIFY(
            msgs.last().text.startsWith(QStringLiteral("The credit limit of Kumar Agencies is 100.00 Dr")));
        QVERIFY(msgs.last().text.endsWith(QStringLiteral("Do you want to make this bill?")));
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP where DocId = 7").toInt(), 0);
        QCOMPARE(form->rows()->lineCount(), 1);
    }

    // With the company's bills printed in text mode straight to the printer, Save & Print and the
    // Print of a saved bill write the bill on its text layout and send it to the printer setting's
    // file: no print dialog, no preview. Without the kind's margins nothing is written.
    void textModePrintsStraightToThePrinter_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("margins");
        QTest::addColumn<QString>("message");
        QTest::newRow("save and print") << "{Alt+A}" << true << "";
        // Alt+S saves and leaves the cursor in the prefix box, Tab goes on to the number box, 31
        // and Enter bring the saved bill back, and Alt+P prints it.
        QTest::newRow("print the saved bill") << "{Alt+S}{Tab}31\r{Alt+P}" << true << "";
        QTest::newRow("save and print without margins")
            << "{Alt+A}" << false << "Printing format margin is not defined.";
    }
    void textModePrintsStraightToThePrinter()
    {
        QFETCH(QString, keys);
        QFETCH(bool, margins);
        QFETCH(QString, message);
        CompanySettings::Strings company = CompanySettings::current();
        company.put(CompanySettings::BillPrinting, QStringLiteral("0"));
        CompanySettings::save(g().cnSys, g().intCompId, company);
        const QTemporaryDir folder;
        // The printer's name is the path of a plain file in a temporary folder, so the test can
        // read what was sent; the folder and the file go when the test ends.
        const QString printer = QDir(folder.path()).filePath(QStringLiteral("printer.out"));
        db::exec(g().cnSet, "delete from PrintSet");
        db::exec(g().cnSet, "insert into PrintSet (NewId, PrintName, LocFldr) values (1, ?, ?)",
                 {printer, folder.path()});
        db::exec(g().cnSet, "insert into PrnFrmt (NewId, OldId, DocId, FrmtName) values (1, 2, 7, '14')");
        if (margins)
            db::exec(g().cnFrmt,
                     "insert into Frmt1 (DocId, FrmtName, TopMargin, BotMargin) values (7, 'Bill', 2, 3)");
        db::exec(g().cnMaster, "update PrdMst set PrdName = 'Basmati Rice' where PrdId = ?",
                 {kSalBilSaveProduct});
        // The date and the product name are fixed because both the bill's text and the stored
        // golden file must agree to the last character on whatever day the test runs.
        g().varLastDocDate = QDate(2024, 6, 14); // the day a new bill starts on
        MsgRecorder msgs;
        FrmSalBilNew* form = typedInvoice();
        QVERIFY(form);
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        // The print dialog is not expected, but it gets an answer all the same: should it appear,
        // it is counted and closed instead of waiting for an operator.
        int dialogs = 0;
        Dialogs::answer(QStringLiteral("RptSales"), [&dialogs](QDialog& d) {
            ++dialogs;
            d.reject();
        });
        TypedKeys::typeThroughQuestions(keys);
        TypedKeys::settle();
        // Holds for the row without margins too: the bill is saved first, and the missing margins
        // stop the printing, not the save.
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP where DocId = 7 and DocNo = 31").toInt(), 1);
        QCOMPARE(dialogs, 0);
        QVERIFY(m_window->findChildren<Printing::ReportPreview*>().isEmpty());
        QFile printed(printer);
        if (message.isEmpty()) {
            QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
            QVERIFY(printed.open(QIODevice::ReadOnly));
            ZENTAVO_COMPARE_GOLDEN(printed.readAll(), "tests/sales/fixtures/Bill8X6-saved.txt");
        } else {
            QCOMPARE(msgs.count(), 1);
            QCOMPARE(msgs.last().text, message);
            QVERIFY(!printed.exists());
        }
    }

    // Rates inclusive of tax with the tax in the products: the window works out each line's tax as
    // the part of its amount the rate holds (10 at 112.50 at 12.5 %: 125.00; 20 at 52.00 at 4 %:
    // 40.00) and the net as the amounts, 2165.00. Saved and printed straight on the litre tax
    // invoice, the bill shows that tax as included in its total, not added to it.
    void inclusiveBillPrintsItsTaxAsIncluded()
    {
        salesWithLineTax(3);
        CompanySettings::Strings company = CompanySettings::current();
        company.put(CompanySettings::BillPrinting, QStringLiteral("0"));
        CompanySettings::save(g().cnSys, g().intCompId, company);
        const QTemporaryDir folder;
        const QString printer = QDir(folder.path()).filePath(QStringLiteral("printer.out"));
        db::exec(g().cnSet, "delete from PrintSet");
        db::exec(g().cnSet, "insert into PrintSet (NewId, PrintName, LocFldr) values (1, ?, ?)",
                 {printer, folder.path()});
        db::exec(g().cnSet, "insert into PrnFrmt (NewId, OldId, DocId, FrmtName) values (1, 2, 7, '20')");
        db::exec(g().cnFrmt,
                 "insert into Frmt1 (DocId, FrmtName, TopMargin, BotMargin) values (7, 'Bill', 0, 0)");
        constexpr qint64 kSugar = 2;
        db::exec(g().cnMaster, "update PrdMst set PrdName = 'Cow Ghee' where PrdId = ?",
                 {kSalBilSaveProduct});
        db::exec(g().cnMaster, "insert into PrdMst (PrdId, NewId, PrdName) values (?, 1, 'Sugar M-30')",
                 {kSugar});
        db::exec(g().cnYear, "insert into OpStk (NewId, OldId, PrdId, Qty) values (1, 1, ?, 100)", {kSugar});
        g().varLastDocDate = QDate(2024, 6, 14);
        MsgRecorder msgs;
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        SalesWindowFixture::enterText(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                                      QStringLiteral("Kumar Agencies"));
        typeTaxedLine(form, 0, kSalBilSaveProduct, "112.50", "12.50", "10");
        typeTaxedLine(form, 1, kSugar, "52.00", "4.00", "20");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        // 10 at 112.50 is 1125.00, and 1125.00 * 12.5 / 112.5 gives 125.00; 20 at 52.00 is
        // 1040.00, and 1040.00 * 4 / 104 gives 40.00. The net is 1125.00 + 1040.00, with no tax
        // added on top.
        QCOMPARE(form->rows()->text(0, SalesGrid::kTaxValue), QStringLiteral("125.00"));
        QCOMPARE(form->rows()->text(1, SalesGrid::kTaxValue), QStringLiteral("40.00"));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("2165.00"));
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        TypedKeys::typeThroughQuestions(QStringLiteral("{Alt+A}"));
        TypedKeys::settle();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        // %g drops trailing zeros, so 112.50 reads 112.5. The tax stands on the lines, 125 and 40
        // in Disc2Val, while the bill's own STaxVal stays 0.
        QCOMPARE(TestData::rowsText(
                     g().cnYear, "select printf('%g|%g|%g|%g|%s|%g', D.Qty, D.Rate, D.Disc2Rate, D.Disc2Val, "
                                 "D.PrdExt5, S.STaxVal) from SPDet as D join SP as S on S.SPId = D.SpId "
                                 "where S.DocId = 7 and S.DocNo = 31 order by D.SrNo"),
                 QStringLiteral("10|112.5|12.5|125|1|0;20|52|4|40|1|0"));
        QFile printed(printer);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        ZENTAVO_COMPARE_GOLDEN(printed.readAll(), "tests/sales/fixtures/Yrvl8X6-inclusive-saved.txt");
    }

    // A bill is shown, edited and saved by how it was saved, whatever the setting is now: saved at
    // rates with the tax (10 at 112.50 at 12.5 %, 20 at 52.00 at 4 %) or without it (10 at 100.00,
    // 20 at 50.00), both 2165.00, then the setting changed and the bill opened in a new window: its
    // line totals and net as saved; Edit and Save with nothing changed keep every row.
    void savedBillKeepsItsReading_data()
    {
        QTest::addColumn<int>("savedAt");
        QTest::addColumn<int>("shownAt");
        QTest::addColumn<QStringList>("typed"); // rate of each line
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("saved with the tax inside, shown at rates without")
            << 3 << 1 << QStringList{"112.50", "52.00"} << QStringList{"1125.00", "1040.00"};
        // 10 at 100.00 is 1000.00 and 12.5 % more makes 1125.00; 20 at 50.00 is 1000.00 and 4 %
        // more makes 1040.00. The totals match the other row's, so a bill read by the wrong
        // setting shows up at once.
        QTest::newRow("saved with the tax added, shown at rates with it")
            << 1 << 3 << QStringList{"100.00", "50.00"} << QStringList{"1125.00", "1040.00"};
    }
    void savedBillKeepsItsReading()
    {
        QFETCH(int, savedAt);
        QFETCH(int, shownAt);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, totals);
        salesWithLineTax(savedAt);
        constexpr qint64 kSugar = 2;
        db::exec(g().cnMaster, "insert into PrdMst (PrdId, NewId, PrdName) values (?, 1, 'Sugar M-30')",
                 {kSugar});
        db::exec(g().cnYear, "insert into OpStk (NewId, OldId, PrdId, Qty) values (1, 1, ?, 100)", {kSugar});
        MsgRecorder msgs;
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        SalesWindowFixture::enterText(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                                      QStringLiteral("Kumar Agencies"));
        // qPrintable points into a temporary that lives until the end of this statement; that is
        // enough, as the line is typed before the call returns.
        typeTaxedLine(form, 0, kSalBilSaveProduct, qPrintable(typed.at(0)), "12.50", "10");
        typeTaxedLine(form, 1, kSugar, qPrintable(typed.at(1)), "4.00", "20");
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("2165.00"));
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        SalesWindowFixture::press(form, "CmdSave");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        // Takes every column of the seven tables in rowid order as one text. A row that the second
        // save writes anew must therefore come back with the same ids and values, and in the same
        // place.
        const auto rows = [] {
            QString out;
            for (const char* table : {"SP", "SPDet", "File1", "File2", "AgA1", "SF1", "SF2"})
                out += QLatin1String(table) + QStringLiteral(": ") +
                       TestData::rowsText(
                           g().cnYear,
                           QStringLiteral("select * from %1 order by rowid").arg(QLatin1String(table))) +
                       u'\n';
            return out;
        };
        const QString saved = rows();
        // Guards the comparison at the end: two empty snapshots would be equal and prove nothing.
        QVERIFY(saved.contains(QStringLiteral("2165")));
        SettingsFixture::closeForm(form);

        // The setting is changed between closing one window and opening the next, so the new
        // window starts under it and has only the saved bill to tell how its rates were meant.
        salesWithLineTax(shownAt);
        form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        // An id above 0 means the number brought up the saved bill; a number not found would have
        // begun a new one.
        QCOMPARE(form->lngTrnId > 0, true);
        QCOMPARE(form->rows()->text(0, SalesGrid::kTotal), totals.at(0));
        QCOMPARE(form->rows()->text(1, SalesGrid::kTotal), totals.at(1));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("2165.00"));
        g().intNoEditPass = 1; // no password asked for the edit
        SalesWindowFixture::press(form, "CmdEdit");
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        SalesWindowFixture::press(form, "CmdSave");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(rows(), saved);
        // A new bill takes today's setting.
        QCOMPARE(form->settings().intTaxPickMode, shownAt);
    }

    void closeAsksFirst()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        // The form may be deleted by the closing; the QPointer then turns null, where the plain
        // pointer would be left dangling.
        QPointer<FrmSalBilNew> alive(form);
        msgs.queueAnswer(Msg::Answer::No);
        SalesWindowFixture::press(form, "CmdClose");
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to Quit?"));
        QCOMPARE(int(msgs.last().buttons), int(Msg::Buttons::YesNo));
        QVERIFY(alive && alive->isVisible());
        SalesWindowFixture::press(form, "CmdClose");
        // Hidden or deleted both count as closed, and the check is repeated for a while because
        // the closing may finish later in the event loop.
        QTRY_VERIFY(!alive || !alive->isVisible());
    }
};

ZENTAVO_TEST_MAIN(TstSalBilSave)
#include "tst_salbilsave.moc"
