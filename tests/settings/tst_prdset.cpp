// The general settings: the strings read into the form's state and written back, position by
// position, and the save of the print, caption, heading and code-range tables.
#include "CompanySettings.h"
#include "Globals.h"
#include "MsgRecorder.h"
#include "PrdSetStore.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmPrdSet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace CS = CompanySettings;

namespace {

// The system, settings and masters files of company 1, its settings strings as a new company has
// them, and the product-field table the save touches.
struct CompanyFiles
{
    // Members are initialised in the order they are declared, so the file maker has to come before
    // the databases made from it. saveTables and failedStringsSaveStops also unpack the members by
    // position.
    TestDb files;
    QSqlDatabase sys = files.make("VMSYSDB.MDB", db::FileKind::System);
    QSqlDatabase set = files.make("X1.sdb", db::FileKind::Settings);
    // Only the one table the save writes to is created here.
    QSqlDatabase mst = files.plain("M1.sdb", {"Create table PrdFld (PrdFldId INTEGER, NewId INTEGER, "
                                              "PrdFldName TEXT, PrdFldValId TEXT)"});
    const CS::Strings fresh = CS::newCompany();

    CompanyFiles()
    {
        // The row for company 1 must exist beforehand, because saving the strings updates it.
        db::exec(sys, "Insert into NewMst (NewId, NewRes1, NewRes2) values (1, ?, ?)",
                 {fresh.res1, fresh.res2});
    }

    // The files as the settings window reads them: the open company 1 of the program's globals.
    void openAsCompanyOne()
    {
        // The window takes its connections and company number from the globals, not as arguments.
        // The tests call resetGlobals before this, so that values from an earlier test do not leak
        // in.
        g().cnSys = sys;
        g().cnSet = set;
        g().cnSet1 = files.make("VMDATSet1.mdb", db::FileKind::Catalogue);
        g().cnMaster = mst;
        g().intCompId = 1;
    }
};

} // namespace

// The settings travel one path: fromStrings turns the two stored strings into a State of ticks and
// choices, and toStrings writes a State over the old strings. save stores that result with the
// print values, and frmPrdSet puts controls on top. The early tests check the conversion alone,
// the middle ones the tables, the last ones the window.
class TstPrdSet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newCompanyLoads();
    void untouchedSaveRewritesOnlyFixedPositions();
    void copies_data();
    void copies();
    void noneChosen_data();
    void noneChosen();
    void res2GrowsAndKeepsItsStart();
    void kotKeepsLength();
    void everyPositionWrittenIsNamed();
    void saveTables();
    void failedStringsSaveStops();
    void formSavesUntouchedCompany();
    void numberBoxesTakeTheirRange();
    void tabStripHandsOnTheFocus_data();
    void tabStripHandsOnTheFocus();
    void storedPrinterNotHere_data();
    void storedPrinterNotHere();
};

void TstPrdSet::newCompanyLoads()
{
    const PrdSetStore::State st = PrdSetStore::fromStrings(CS::newCompany());
    // Ticks are keyed by the name of the box in the window, while choices are keyed by option name
    // and hold the stored character as text.
    QVERIFY(st.ticked["ChPrdCode"]);
    QVERIFY(!st.ticked["ChEnbNoCtrl"]);
    QVERIFY(st.ticked["ChkPurRate"]);
    QVERIFY(st.round);
    // Unit 6 and style 2 appear in the window as "1 Rupee" and "Half Rounding".
    QCOMPARE(st.roundUnit, 6);
    QCOMPARE(st.roundStyle, 2);
    QVERIFY(!st.ticked["ChDupPrd"]);
    QCOMPARE(st.chosen["NegativeStock"], QString("2"));
    QCOMPARE(st.chosen["NegativeCash"], QString("2"));
    QCOMPARE(st.chosen["ProductCodeSystem"], QString("1"));
    QCOMPARE(st.chosen["OrderExcessQty"], QString("2"));
    QCOMPARE(st.chosen["ProductNumberSystem"], QString("1"));
    QCOMPARE(st.chosen["SalesRatePickUp"], QString("5"));
    QCOMPARE(st.chosen["PurchaseRatePickUp"], QString("1"));
    QCOMPARE(st.chosen["ChallanRatePickUp"], QString("2"));
    QVERIFY(!st.ticked["chkUpRateGen"]);
    QVERIFY(st.ticked["chkUpRatePrty"]);
    QCOMPARE(st.chosen["TaxPickUp"], QString("1"));
    QCOMPARE(st.chosen["TaxUpdate"], QString("1"));
    QVERIFY(st.ticked["chkPickDisc"]);
    QCOMPARE(st.chosen["CreditLimit"], QString("1"));
    QVERIFY(!st.ticked["ChkDC"]);
    QCOMPARE(st.chosen["BillPrinting"], QString("2"));
    QVERIFY(!st.ticked["chkKOTAuto"]);
    QCOMPARE(st.chosen["BusinessSystem"], QString("0"));
    QCOMPARE(st.copies, QString("1"));
    // This option's character comes after the 48 a new company has, so it reads as no choice.
    QCOMPARE(st.chosen["StoreDeletedBills"], QString());
}

void TstPrdSet::untouchedSaveRewritesOnlyFixedPositions()
{
    const CS::Strings fresh = CS::newCompany();
    QCOMPARE(fresh.res1.size(), 48);
    // Reading and writing back without a change is not quite neutral: some positions get a fixed
    // value whatever was stored.
    const PrdSetStore::Applied a = PrdSetStore::toStrings(PrdSetStore::fromStrings(fresh), fresh);
    QCOMPARE(a.strings.res1.size(), 48);
    QString expected = fresh.res1;
    // Each pair is a position and the text written there; a two-character text also covers the
    // next position. Everything outside these pairs must come back unchanged.
    for (auto [pos, value] : {std::pair{6, "0"}, {10, "00"}, {14, "0"}, {43, "00"}, {46, "00"}})
        expected = CS::put(expected, pos, QString::fromLatin1(value));
    QCOMPARE(a.strings.res1, expected);
    QCOMPARE(a.billCopies, 1);
    QVERIFY(!a.copiesOutOfRange);
    // A deleted-bill choice makes it 49 long.
    PrdSetStore::State st = PrdSetStore::fromStrings(fresh);
    st.chosen["StoreDeletedBills"] = "1";
    // The choice is added at the end and moves none of the other positions.
    QCOMPARE(PrdSetStore::toStrings(st, fresh).strings.res1, expected + "1");
}

void TstPrdSet::copies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("message");
    QTest::newRow("empty") << ""
                           << "1" << false;
    QTest::newRow("zero") << "0"
                          << "1" << false;
    QTest::newRow("text") << "abc"
                          << "1" << false;
    // The fraction is cut off, not rounded: 2.7 gives 2.
    QTest::newRow("two point seven") << "2.7"
                                     << "2" << false;
    QTest::newRow("nine") << "9"
                          << "9" << false;
    // Above 9 the number no longer fits its single character. It falls back to 1 like the empty,
    // zero and text rows, but only this row sets the flag that makes the window show a message.
    QTest::newRow("twelve") << "12"
                            << "1" << true;
}

void TstPrdSet::copies()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, message);
    const CS::Strings fresh = CS::newCompany();
    PrdSetStore::State st = PrdSetStore::fromStrings(fresh);
    st.copies = typed;
    const PrdSetStore::Applied a = PrdSetStore::toStrings(st, fresh);
    QCOMPARE(a.strings.text(CS::BillCopies), stored);
    // The number handed on for the running program has to agree with the one written into the
    // string.
    QCOMPARE(a.billCopies, stored.toInt());
    QCOMPARE(a.copiesOutOfRange, message);
}

void TstPrdSet::noneChosen_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("written");
    // Options without a choice fall into three groups. The first three are written as a blank, the
    // next five as 0, and the rest keep what was stored.
    QTest::newRow("stock blank") << "NegativeStock"
                                 << " ";
    QTest::newRow("cash blank") << "NegativeCash"
                                << " ";
    QTest::newRow("order blank") << "OrderExcessQty"
                                 << " ";
    QTest::newRow("code system zero") << "ProductCodeSystem"
                                      << "0";
    QTest::newRow("number system zero") << "ProductNumberSystem"
                                        << "0";
    QTest::newRow("sales rate zero") << "SalesRatePickUp"
                                     << "0";
    QTest::newRow("purchase rate zero") << "PurchaseRatePickUp"
                                        << "0";
    QTest::newRow("dc rate zero") << "ChallanRatePickUp"
                                  << "0";
    // For the kept group the expected text is the value a new company starts with, such as 1 here
    // and 2 for BillPrinting.
    QTest::newRow("tax kept") << "TaxPickUp"
                              << "1";
    QTest::newRow("tax update kept") << "TaxUpdate"
                                     << "1";
    QTest::newRow("credit kept") << "CreditLimit"
                                 << "1";
    QTest::newRow("printing kept") << "BillPrinting"
                                   << "2";
    // Kept as well, though the stored value happens to be 0; everyPositionWrittenIsNamed tells the
    // two apart.
    QTest::newRow("system kept") << "BusinessSystem"
                                 << "0";
}

void TstPrdSet::noneChosen()
{
    QFETCH(QString, option);
    QFETCH(QString, written);
    const CS::Strings fresh = CS::newCompany();
    PrdSetStore::State st = PrdSetStore::fromStrings(fresh);
    st.chosen[option] = QString();
    const PrdSetStore::Applied a = PrdSetStore::toStrings(st, fresh);
    // The option is looked up by name, so a name in the table must be spelled exactly as in
    // CompanySettings for its value to be compared.
    for (const CS::Option& o : CS::all()) {
        if (QString::fromLatin1(o.name) == option)
            QCOMPARE(a.strings.text(o), written);
    }
    // A missing choice is written as a character, never as nothing. Otherwise every later position
    // would move up by one.
    QCOMPARE(a.strings.res1.size(), 48);
}

void TstPrdSet::res2GrowsAndKeepsItsStart()
{
    CS::Strings s = CS::newCompany();
    // Seventeen different letters, so that any of them overwritten or shifted would show.
    s.res2 = QStringLiteral("ABCDEFGHIJKLMNOPQ");
    PrdSetStore::State st = PrdSetStore::fromStrings(s);
    st.ticked["chkEditPass"] = true;
    st.ticked["chkPostStkOff"] = true;
    st.ticked["chkPickDisc"] = false;
    st.ticked["ChPrdCode"] = false;
    const PrdSetStore::Applied a = PrdSetStore::toStrings(st, s);
    // The 17 letters stay, the two ticks put a 1 at the 18th and at the 31st character, the 19th
    // is blank padding, and the options between get 0: 17 + 1 + 1 + 12 = 31 characters.
    QCOMPARE(a.strings.res2, QString("ABCDEFGHIJKLMNOPQ1 000000000001"));
    QCOMPARE(a.noEditPass, 1);
    // An unticked box is not always stored as 0: unticking chkPickDisc gives 2 here, and unticking
    // ChPrdCode gives 1.
    QCOMPARE(a.strings.text(CS::PickDiscount), QString("2"));
    QCOMPARE(a.strings.text(CS::ProductCodeLocked), QString("1"));
    // A short NewRes1 is padded so that every value lands at its own position.
    CS::Strings shortOne = s;
    // Only four characters are stored, so every later option reads as having no choice.
    shortOne.res1 = "0016";
    const PrdSetStore::Applied b = PrdSetStore::toStrings(PrdSetStore::fromStrings(shortOne), shortOne);
    QCOMPARE(b.strings.res1.size(), 48);
    QCOMPARE(b.strings.text(CS::SalesRatePickUp), QString("0"));
    // TaxPickUp keeps what was stored when there is no choice, and here that is the padding blank.
    // SalesRatePickUp belongs to the group that writes 0.
    QCOMPARE(b.strings.text(CS::TaxPickUp), QString(" "));
}

void TstPrdSet::kotKeepsLength()
{
    const CS::Strings fresh = CS::newCompany();
    PrdSetStore::State st = PrdSetStore::fromStrings(fresh);
    st.ticked["chkKOTAuto"] = true;
    const PrdSetStore::Applied a = PrdSetStore::toStrings(st, fresh);
    QCOMPARE(a.strings.res1.size(), 48);
    // The tick fills three characters in place, starting at index 35, so the string does not grow.
    QCOMPARE(a.strings.res1.mid(35, 3), QString("001"));
    QVERIFY(PrdSetStore::fromStrings(a.strings).ticked["chkKOTAuto"]);
}

void TstPrdSet::everyPositionWrittenIsNamed()
{
    // Each named option of either string is either shown by a control or written with a fixed value.
    const CS::Strings fresh = CS::newCompany();
    CS::Strings marked;
    // A '#' is no valid value and toStrings never writes it by itself, so one that survives marks
    // a place left alone. The lengths 49 and 31 reach the last option of each string, including
    // the one for deleted bills.
    marked.res1 = QString(49, u'#');
    marked.res2 = QString(31, u'#');
    const PrdSetStore::Applied a = PrdSetStore::toStrings(PrdSetStore::fromStrings(marked), marked);
    for (const CS::Option& o : CS::all()) {
        // This save does not write these two positions of the second string at all.
        const bool kept = o.field == CS::Field::Res2 && (o.position == 1 || o.position == 19);
        // These options read '#' as no choice and then keep what was stored, so the mark stays. A
        // new option that behaves this way has to be added to the list.
        const bool keptByNone =
            QStringList{"TaxPickUp",          "TaxUpdate",           "CreditLimit",          "BillPrinting",
                        "SalesDefaultButton", "TaxRateModification", "ProductNumberColumns", "BusinessSystem",
                        "StoreDeletedBills",  "Reserved19"}
                .contains(QString::fromLatin1(o.name));
        // The test works both ways: an option that should be written but still has its mark fails,
        // and so does a kept one that was overwritten.
        QCOMPARE(a.strings.text(o).contains(u'#'), kept || keptByNone);
    }
    Q_UNUSED(fresh);
}

void TstPrdSet::saveTables()
{
    resetGlobals();
    CompanyFiles c;
    // The names bind by position to the five members of CompanyFiles, as references, so the open
    // databases are used and not copies.
    auto& [files, sys, set, mst, fresh] = c;
    // Row 6 exists with another name and value, while row 7 is missing. The save must put the
    // first right and add the second.
    db::exec(mst, "Insert into PrdFld values (6, 1, 'Renamed', '3')");
    PrdSetStore::State st = PrdSetStore::fromStrings(fresh);
    st.copies = "3";
    PrdSetStore::PrintValues p;
    p.printer = "LPT1";
    p.folder = "/tmp/x";
    p.cap1 = "";
    p.cap2 = QString(40, u'c');
    PrdSetStore::save(sys, set, mst, 1, st, p);
    // Beyond the tables, save also updates the globals, so the running program uses the new copies
    // and folder at once.
    QCOMPARE(g().intBillCopies, 3);
    QCOMPARE(g().strLocFldr, QString("/tmp/x"));
    QCOMPARE(CS::load(sys, 1).text(CS::BillCopies), QString("3"));
    const PrdSetStore::Stored s = PrdSetStore::loadPrint(set, 1);
    // An empty caption is stored as one blank, and the 40-character one is cut to 30.
    QCOMPARE(s.cap1, QString(" "));
    QCOMPARE(s.cap2, QString(30, u'c'));
    QCOMPARE(s.printer, QString("LPT1"));
    // No document was set in the print values, so no heading rows are written.
    QCOMPARE(db::scalar(set, "Select count(*) from RptHead").toInt(), 0);
    QCOMPARE(db::scalar(mst, "Select PrdFldName || PrdFldValId from PrdFld where PrdFldId = 6").toString(),
             QString("Start product code0"));
    QCOMPARE(db::scalar(mst, "Select PrdFldName from PrdFld where PrdFldId = 7 and NewId = 1").toString(),
             QString("End product code"));

    p.docId = 7;
    // The second line is longer than what is kept: 120 characters are cut to 100. The empty ones
    // hold their places so that "Head 5" remains the fifth.
    p.lines = QStringList{"Head 1", QString(120, u'x'), "", "", "Head 5"};
    PrdSetStore::save(sys, set, mst, 1, st, p);
    // The same values saved again must update rows and not add them. After three saves there is
    // still one PrintSet row and two PrdFld rows.
    PrdSetStore::save(sys, set, mst, 1, st, p);
    QCOMPARE(db::scalar(set, "Select count(*) from PrintSet").toInt(), 1);
    QCOMPARE(db::scalar(mst, "Select count(*) from PrdFld").toInt(), 2);
    const QStringList lines = PrdSetStore::headingLines(set, 1, 7);
    QCOMPARE(lines.at(0), QString("Head 1"));
    QCOMPARE(lines.at(1).size(), 100);
    // A document without headings still gives five lines, all empty, so callers can index them
    // without a check.
    QCOMPARE(PrdSetStore::headingLines(set, 1, 8), QStringList(5));
    resetGlobals();
}

void TstPrdSet::failedStringsSaveStops()
{
    resetGlobals();
    CompanyFiles c;
    auto& [files, sys, set, mst, fresh] = c;
    // The trigger makes every update of the settings strings fail, as a locked file would.
    db::exec(sys, "Create trigger NoUpd before update on NewMst begin select raise(abort, 'locked'); end");
    PrdSetStore::State st = PrdSetStore::fromStrings(fresh);
    st.copies = "4";
    PrdSetStore::PrintValues p;
    p.printer = "LPT1";
    QVERIFY_THROWS_EXCEPTION(db::DbError, PrdSetStore::save(sys, set, mst, 1, st, p));
    // The strings are saved before the globals and the other tables change. After the failure the
    // 4 copies have not reached the program, and no print or product-field row exists.
    QCOMPARE(g().intBillCopies, 0);
    QCOMPARE(db::scalar(set, "Select count(*) from PrintSet").toInt(), 0);
    QCOMPARE(db::scalar(mst, "Select count(*) from PrdFld").toInt(), 0);
    resetGlobals();
}

void TstPrdSet::formSavesUntouchedCompany()
{
    resetGlobals();
    CompanyFiles c;
    c.openAsCompanyOne();
    MsgRecorder msgs;
    frmPrdSet form;
    // The printers are given by hand, so the result does not depend on the computer running the
    // test.
    form.setPrinters({"LPT1"}, QString());
    QCOMPARE(form.findChild<QComboBox*>("CboRound")->currentText(), QString("1 Rupee"));
    QCOMPARE(form.findChild<QComboBox*>("CboRndStyle")->currentText(), QString("Half Rounding"));
    // A machine without a printer saves its settings all the same; the printer stays unchosen.
    QTest::mouseClick(form.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QCOMPARE(msgs.last().text, QString("Settings Saved"));
    QCOMPARE(PrdSetStore::loadPrint(g().cnSet, 1).printer, QString());
    form.findChild<QComboBox*>("CboPrinter")->setCurrentIndex(0);
    // setText skips the check applied to typed keys, so 12 gets as far as the save, whose own
    // range check is what is tested here.
    form.findChild<QLineEdit*>("txtCopies")->setText("12");
    QTest::mouseClick(form.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    // The first save showed one box, and the second showed two: the range message and then the
    // confirmation. The range message does not stop the save; it goes on with 1 copy.
    QCOMPARE(msgs.count(), 3);
    QCOMPARE(msgs.shown().at(1).text, PrdSetStore::kCopiesRange);
    QCOMPARE(msgs.last().text, QString("Settings Saved"));
    const QString res1 = CS::load(g().cnSys, 1).res1;
    QCOMPARE(res1.size(), 48);
    QCOMPARE(CS::load(g().cnSys, 1).text(CS::BillCopies), QString("1"));
    QCOMPARE(PrdSetStore::loadPrint(g().cnSet, 1).printer, QString("LPT1"));
    resetGlobals();
}

// Copies are 1 to 9: letters and a second digit are refused as they are typed.
void TstPrdSet::numberBoxesTakeTheirRange()
{
    resetGlobals();
    CompanyFiles c;
    c.openAsCompanyOne();
    MsgRecorder msgs;
    frmPrdSet form;
    auto* copies = form.findChild<QLineEdit*>("txtCopies");
    // A new company's box already holds "1", and with that in place the first digit typed would
    // count as a second one.
    copies->clear();
    // The x is refused, the 1 taken, and the 5 refused as a second digit.
    QTest::keyClicks(copies, "x15");
    QCOMPARE(copies->text(), QString("1"));
    copies->clear();
    QTest::keyClicks(copies, "abc");
    QCOMPARE(copies->text(), QString());
    resetGlobals();
}

void TstPrdSet::tabStripHandsOnTheFocus_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("focused");
    // The third value is the box that should get the focus; empty means the tab strip keeps it.
    // The ampersand in a caption marks its Alt key and is part of the tab's text.
    QTest::newRow("general") << 0 << "&General"
                             << "ChPrdCode";
    QTest::newRow("printer") << 1 << "&Printer/Others"
                             << "ChkPrn";
    QTest::newRow("heading") << 2 << "&Fixed Heading"
                             << "cboDoc";
    QTest::newRow("sales rate") << 3 << "S&ales Rate System"
                                << "";
    QTest::newRow("product number") << 4 << "Product &Number Control System"
                                    << "";
    QTest::newRow("tax") << 5 << "&Tax system"
                         << "";
    QTest::newRow("hotel") << 6 << "&Hotel Settings"
                           << "";
    QTest::newRow("systems") << 7 << "S&ystems"
                             << "";
}

// Tab from the last button onto the tab strip goes on to the first box of the General, Printer and
// Heading tabs; on the other tabs the strip keeps it. Shift+Tab stops on the strip.
void TstPrdSet::tabStripHandsOnTheFocus()
{
    QFETCH(int, tab);
    QFETCH(QString, caption);
    QFETCH(QString, focused);
    resetGlobals();
    CompanyFiles c;
    c.openAsCompanyOne();
    MsgRecorder msgs;
    frmPrdSet form;
    form.show();
    // Until the window is active the application has no focus widget, and the focus checks would
    // look at null.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* strip = form.findChild<QTabWidget*>("SSTab1");
    QCOMPARE(strip->count(), 8);
    QCOMPARE(strip->tabText(tab), caption);
    strip->setCurrentIndex(tab);
    auto* cancel = form.findChild<QPushButton*>("cmdCancel");
    cancel->setFocus();
    // Cancel is the last stop of the tab order, so Tab goes round to the strip.
    QTest::keyClick(cancel, Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now);
    if (focused.isEmpty())
        QCOMPARE(now, strip->tabBar());
    else
        QCOMPARE(now->objectName(), focused);
    // Handing the focus on must not switch to another tab.
    QCOMPARE(strip->currentIndex(), tab);
    if (focused.isEmpty())
        return;
    QTest::keyClick(now, Qt::Key_Backtab);
    // Goes back as far as the strip. It also stops at Cancel, so a strip that is skipped does not
    // make it run for ever; the check after the next key then fails, because that key has left
    // Cancel.
    while (QApplication::focusWidget() != strip->tabBar() && QApplication::focusWidget() != cancel)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // From the strip one more step back reaches Cancel. If the strip also handed the focus on when
    // going backwards, the user could never get past it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), cancel);
    resetGlobals();
}

// The print setting saved on one computer, opened on another: a printer named there and missing
// here is told of; a computer without a printer saved none, and the window opens without a box,
// so that the first keys typed reach it (Alt+T the Tax system tab, changing nothing).
void TstPrdSet::storedPrinterNotHere_data()
{
    QTest::addColumn<QStringList>("printers"); // the printers of the computer that saved
    QTest::addColumn<int>("chosen");           // the one chosen there; -1 none
    QTest::addColumn<QString>("box");          // what opening it here says; "" nothing
    QTest::newRow("saved without a printer") << QStringList{} << -1 << "";
    QTest::newRow("a printer of the other computer")
        << QStringList{"CounterPrinter"} << 0 << "Printer CounterPrinter not found in the collection.";
}

void TstPrdSet::storedPrinterNotHere()
{
    QFETCH(QStringList, printers);
    QFETCH(int, chosen);
    QFETCH(QString, box);
    resetGlobals();
    CompanyFiles c;
    c.openAsCompanyOne();
    MsgRecorder msgs;
    {
        // The window of the saving computer has its own block, so it is gone before the second one
        // opens.
        frmPrdSet there;
        there.setPrinters(printers, QString());
        // -1 clears the choice, which is how a computer without a printer saves.
        there.findChild<QComboBox*>("CboPrinter")->setCurrentIndex(chosen);
        QTest::mouseClick(there.findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
        QCOMPARE(msgs.last().text, QString("Settings Saved"));
    }
    QCOMPARE(PrdSetStore::loadPrint(g().cnSet, 1).printer, chosen < 0 ? QString() : printers.at(chosen));
    // Kept for comparison at the end, to show that opening the window and pressing Alt+T store
    // nothing.
    const CS::Strings saved = CS::load(g().cnSys, 1);
    msgs.clear();
    // setPrinters is not called, so this window uses the printers of the computer running the
    // test. The stored name is looked up while the window is being built, which is why the
    // messages are checked before show().
    frmPrdSet here;
    if (box.isEmpty()) {
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
    } else {
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, box);
        // The expected box is removed, so that the count at the end covers only what the key press
        // causes.
        msgs.clear();
    }
    here.show();
    QVERIFY(QTest::qWaitForWindowActive(&here));
    TypedKeys::press(Qt::Key_T, Qt::AltModifier);
    // Lets the key press be handled before the current tab is read.
    QCoreApplication::processEvents();
    auto* strip = here.findChild<QTabWidget*>("SSTab1");
    QCOMPARE(strip->tabText(strip->currentIndex()), QString("&Tax system"));
    // The letter has to act as the tab's Alt key. Had it gone to a box instead, the rounding style
    // might have changed.
    QCOMPARE(here.findChild<QComboBox*>("CboRndStyle")->currentText(), QString("Half Rounding"));
    QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
    QCOMPARE(CS::load(g().cnSys, 1).res1, saved.res1);
    QCOMPARE(CS::load(g().cnSys, 1).res2, saved.res2);
    resetGlobals();
}

ZENTAVO_TEST_MAIN(TstPrdSet)
#include "tst_prdset.moc"
