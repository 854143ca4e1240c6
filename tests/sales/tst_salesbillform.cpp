// The classic sales bill as a profile of the one entry window: opened by its entry-form name, its
// footer recipe, and bills typed at the keyboard and saved, cash and credit, with the rows a main
// sales bill writes (header, lines, stock, voucher by line kind, links, bill-wise items).
#include "BillWise.h"
#include "BillWiseReport.h"
#include "CashMemoProfile.h"
#include "Dialogs.h"
#include "Dispatch.h"
#include "FooterTyping.h"
#include "FormRegistry.h"
#include "FrmBilAdjDoc.h"
#include "FrmSalBilNew.h"
#include "Globals.h"
#include "GridRows.h"
#include "ItemSheet.h"
#include "LedgerBuild.h"
#include "MdlMisc.h"
#include "MsgRecorder.h"
#include "OpenYear.h"
#include "ProfileDocuments.h"
#include "SalesBillBxr.h"
#include "SalesBillProfile.h"
#include "SalesForms.h"
#include "SalesGrid.h"
#include "SalesInvoiceChoice.h"
#include "SalesKind.h"
#include "SalesReturnProfile.h"
#include "SalesSaveFixture.h"
#include "SaveContext.h"
#include "SavedByForm.h"
#include "SessionContext.h"
#include "ShortBusyWait.h"
#include "StoredBillRows.h"
#include "TaxSummary.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TwoInOneProfiles.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "VatComputation.h"
#include "db/Query.h"
#include "frmBillWiseInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 kBillFormParty = 150;
constexpr qint64 kBillFormDiscount = 300;
constexpr qint64 kBillFormTax = 301;

void billFormSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

void billFormType(const QString& keys)
{
    TypedKeys::type(keys, billFormSettle);
}

QString billFormRows(const char* sql)
{
    return TestData::rowsText(g().cnYear, sql, {});
}

QString billFormFooter(QWidget* w)
{
    QStringList texts;
    for (const char* name : {"LblGross", "TxtRate1", "TxtVal1", "TxtRate2", "TxtVal2", "LblNet"}) {
        if (auto* l = w->findChild<QLabel*>(QLatin1String(name)))
            texts << l->text();
        else if (auto* b = w->findChild<QLineEdit*>(QLatin1String(name)))
            texts << b->text();
    }
    return texts.join(u' ');
}

// The CST account of the posting definition (tax kind 2), made once.
void billFormCstAccount()
{
    if (db::scalar(g().cnMaster, "select count(*) from ActMst where ActId = 302").toInt() > 0)
        return;
    TestData::Masters(g().cnMaster).account(302, "CST Payable", 12);
    db::exec(g().cnSet,
             "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (1, 2, '2', 302)");
}

// A tax kind chosen at the keyboard in a line's Tax cell: the list opened, moved down steps from
// where it opens, Enter.
void billFormChooseTaxKind(QTableView* grid, int row, int steps)
{
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, 10));
    billFormType(QStringLiteral(" "));
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    billFormType(QStringLiteral("\r"));
}

// The window at the screen's width, shown and active; false when it did not become active.
bool billFormShown(Entry::VariantWindow& w)
{
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// The bill-wise dialog a credit bill's save opens, closed by its Save & Close.
void billFormSettledBySaving()
{
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
}

// The first line typed at the keyboard, 2 of R1 at 100; the bill-wise dialog the save of a credit
// bill opens is closed by its Save & Close. The grid.
QTableView* billFormTypeLine(Entry::VariantWindow& w)
{
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r2\r\r100\r"));
    billFormSettledBySaving();
    return grid;
}

// A new bill started under the prefix (its number and date as proposed) and a challan's number
// typed into the challan box and left; the box.
QLineEdit* billFormFromChallan(Entry::VariantWindow& w, const QString& prefix, const QString& typed)
{
    auto* prefixBox = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefixBox->setFocus();
    prefixBox->selectAll();
    billFormType(prefix + QStringLiteral("\r\r\r"));
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("TxtDcNo"));
    box->setFocus();
    box->setText(typed);
    billFormType(QStringLiteral("\r"));
    return box;
}

// The settlement a credit bill saved without the window takes: the whole net on account.
BillWise::Outcome billFormOnAccount(BillWise::Proposal& p)
{
    BillWise::acceptOnAccount(p);
    return BillWise::Outcome::OnAccount;
}

// The credit bill SB3 of 200.00 to Gupta Stores on 10 May 2024 that cashBillThenCreditBill types,
// saved through the form's own save when that case has not run: its key.
qint64 billFormCreditBill()
{
    const QString bill =
        QStringLiteral("select SPId from SP where DocId = 7 and DocPref = 'SB' and DocNo = 3");
    if (const qint64 id = db::scalar(g().cnYear, bill).toLongLong(); id > 0)
        return id;
    const Entry::Profile p = Sales::salesBillProfile();
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::Connections cn{g().cnYear, g().cnMaster, g().cnSet};
    const Entry::Context ctx = Entry::sessionContext();
    const Entry::ProfileDocument doc = ProfileDocuments::document(
        p, QStringLiteral("SB"), 3, QDate(2024, 5, 10), kBillFormParty, {1, 20, 160, 160});
    const Entry::SaveResult saved =
        Entry::save(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, doc), billFormOnAccount);
    if (saved.outcome != Entry::Outcome::Saved)
        qWarning("SB3 not saved: %s", qPrintable(saved.refusal.text));
    return saved.written.id;
}

} // namespace

class TstSalesBillForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Edit and Delete of these forms ask the edit/delete password even with the company's switch
    // off: each case types the company's (none set), unless it answers otherwise.
    void init()
    {
        Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) { d.accept(); });
    }
    void openedByItsFormName_data();
    void openedByItsFormName();
    void lineFigures_data();
    void lineFigures();
    void footerRecipe_data();
    void footerRecipe();
    void cashBillThenCreditBill();
    void stockSwitchOffTheEnterWalk_data();
    void stockSwitchOffTheEnterWalk();
    void partyLedgerReadsTheBill();
    void creditRefusesTheCashAccount();
    void paymentModeClearsTheParty_data();
    void paymentModeClearsTheParty();
    void headerBoxesSaved();
    void printedAsInvoiceCumChallan();
    void dateKeptInTheYear();
    void challanImport_data();
    void challanImport();
    void challanImportByItsRecord_data();
    void challanImportByItsRecord();
    void challanFiguresCarried_data();
    void challanFiguresCarried();
    void challanBilledWhateverTheBox_data();
    void challanBilledWhateverTheBox();
    void challanTakenMeanwhile_data();
    void challanTakenMeanwhile();
    void challanFollowsTheLines_data();
    void challanFollowsTheLines();
    void lineTaxBill();
    void lineTaxKindOfTheBill_data();
    void lineTaxKindOfTheBill();
    void lineTaxKindOfALoadedBill();
    void loadedLineTotalLeavesItsTax();
    void cardBill_data();
    void cardBill();
    void lineTaxFollowsEveryFigure_data();
    void lineTaxFollowsEveryFigure();
    void amountTypedAndSavedAtOnce();
    void productPickFillsTheLine_data();
    void productPickFillsTheLine();
    void cardBillOnCreditIsOutstanding();
    void chargeRateLeftShowsItsValue_data();
    void chargeRateLeftShowsItsValue();
    void resavedUnderAnotherParty();
    void busyFileKeepsTheBill();
    void emptiedLineRenumbers();
    void unitCell_data();
    void unitCell();
    void balanceStockShown_data();
    void balanceStockShown();
    void billWiseInformation();
    void customerGroupPartyBilled();
    void companyLocks_data();
    void companyLocks();
    void editPasswordRefused();
    void closeAndPasswordByForm_data();
    void closeAndPasswordByForm();
    void discountWithoutAccount();
    void mainWindowBillDeleted();
    void twoInOneReturnGoesWithItsRows_data();
    void twoInOneReturnGoesWithItsRows();
    // A challan's lines on a bill shown again.
    void windowBillKeepsItsChallan();
    void challanLineDeleted_data();
    void challanLineDeleted();
    // What a saved bill's links say when it is shown and saved again.
    void storedLinksRead_data();
    void storedLinksRead();
    // A bill shown in a form that has no place for part of it.
    void partsEveryFormHolds_data();
    void partsEveryFormHolds();
    void changedColumnsWrittenTheRestKept();
    // A two-in-one pair deleted on either tab of a form that shows it.
    void pairDeletedOnEitherTab_data();
    void pairDeletedOnEitherTab();

private:
    // The company's open files, with a work file of this test's own, as the report windows take them.
    CompanyFiles companyFiles();

    TestDb m_db;
};

void TstSalesBillForm::initTestCase()
{
    openYear(
        m_db,
        {.newRes1 = QStringLiteral(""), .newRes2 = QStringLiteral(""), .lastDocDate = QDate(2024, 5, 10)});
    Globals& s = g();
    // The catalogue names the entry forms a refusal points to.
    s.cnSet1 = m_db.make(QStringLiteral("Catalogue.mdb"), db::FileKind::Catalogue);
    TestData::Masters(s.cnMaster)
        .account(kBillFormParty, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}})
        .account(kBillFormDiscount, "Discount Allowed", 11)
        .account(kBillFormTax, "VAT Payable", 12)
        .product(160, "Basmati Rice", {{"PrdCode", "R1"}});
    db::exec(s.cnSet, "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (1, 1, 2, ?, 7)",
             {"2024-04-01"});
    db::exec(s.cnSet, "insert into CapSet (CapSetId, NewId, DocId, FldCap3, FldCap4) values (1, 1, 7, "
                      "'Freight', 'Rebate')");
    db::execBatch(s.cnSet, "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (1, ?, ?, ?)",
                  {{1, "", kBillFormDiscount}, {2, "1", kBillFormTax}});
}

// The entry-form table's names open the profiles' windows in place of the main sales window. Each
// row: the name, the grid's columns, whether the card option is offered.
void TstSalesBillForm::openedByItsFormName_data()
{
    QTest::addColumn<QString>("formName");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("card");
    QTest::addColumn<QString>("captions"); // the footer's, the company's for the add and less other
    QTest::newRow("classic") << "frmSalesBill" << 13 << false << "Discount,Tax,Freight,Rebate";
    QTest::newRow("tax on every line") << "frmSalPrdTax" << 17 << false << "Discount,Tax,Freight,Rebate";
    QTest::newRow("card payment") << "frmSalesWm01" << 10 << true << "Discount,Tax,Freight,Rebate";
}

void TstSalesBillForm::openedByItsFormName()
{
    QFETCH(QString, formName);
    QFETCH(int, columns);
    QFETCH(bool, card);
    Sales::registerBillProfiles();
    const Dispatch::Route* route = Dispatch::routeFor(formName);
    QVERIFY(route);
    std::unique_ptr<QWidget> w(
        FormRegistry::create(FormRequest{.formName = QString::fromLatin1(route->opens)}));
    auto* bill = qobject_cast<Entry::VariantWindow*>(w.get());
    QVERIFY(bill);
    QCOMPARE(bill->windowTitle(), QString("Sales Bill\\Invoice"));
    QCOMPARE(bill->findChild<QTableView*>(QStringLiteral("Fg"))->model()->columnCount(), columns);
    QCOMPARE(bill->findChild<QRadioButton*>(QStringLiteral("optCard")) != nullptr, card);
    QCOMPARE(Dispatch::docKindFor(QStringLiteral("frmSalesBill")), std::optional<int>(7));
    QTEST(FooterTyping::captions(bill, 4), "captions");
}

// A line of the sales bill forms: its discount per cent of its amount, a discount value giving the
// rate, an amount giving the rate. Each row: quantity, rate, discount rate, the figure typed and
// where; the rate, amount, discount rate and value, total after it.
void TstSalesBillForm::lineFigures_data()
{
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("discRate");
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("expected");
    using Field = Documents::LineCalc::Field;
    QTest::newRow("discount rate 10 on 250.00")
        << 1.0 << 250.0 << 0.0 << int(Field::DiscRate) << 10.0 << "250.00 250.00 10.00 25.00 225.00";
    QTest::newRow("discount value 25 on 250.00")
        << 1.0 << 250.0 << 0.0 << int(Field::DiscValue) << 25.0 << "250.00 250.00 10.00 25.00 225.00";
    QTest::newRow("amount 100 for 3")
        << 3.0 << 0.0 << 0.0 << int(Field::Amount) << 100.0 << "33.33 100.00 0.00 0.00 100.00";
    QTest::newRow("quantity after a discount rate")
        << 1.0 << 250.0 << 10.0 << int(Field::Qty) << 2.0 << "250.00 500.00 10.00 50.00 450.00";
}

void TstSalesBillForm::lineFigures()
{
    QFETCH(double, qty);
    QFETCH(double, rate);
    QFETCH(double, discRate);
    QFETCH(int, field);
    QFETCH(double, typed);
    Documents::ItemLine line;
    line.prdId = 160;
    line.qty = qty;
    line.rate = rate;
    line.amount = qty * rate;
    line.discRate = discRate;
    line.discValue = line.amount * discRate / 100;
    line.totAmount = line.amount - line.discValue;
    const Documents::LineCalc::Outcome out = Documents::LineCalc::enter(
        Documents::LineCalc::Field(field), line, typed, Sales::salesBillProfile().line);
    QVERIFY(out.accepted);
    const Documents::ItemLine& l = out.line;
    QStringList got;
    for (double v : {l.rate, l.amount, l.discRate, l.discValue, l.totAmount})
        got << QString::number(v, 'f', 2);
    QTEST(got.join(u' '), "expected");
}

// Discount on the gross, tax on what is left, add-other and less-other on the running total; a
// typed value gives its rate. Each row: the four rates, the four values, the net.
void TstSalesBillForm::footerRecipe_data()
{
    QTest::addColumn<QList<double>>("rates");
    QTest::addColumn<int>("typed");
    QTest::addColumn<double>("typedValue");
    QTest::addColumn<QString>("expected");
    QTest::newRow("discount and tax") << QList<double>{10, 4, 0, 0} << -1 << 0.0
                                      << QString("10.00 4.00 0.00 0.00 | 100.00 36.00 0.00 0.00 | 936.00");
    QTest::newRow("discount value typed") << QList<double>{0, 0, 0, 0} << 0 << 50.0
                                          << QString("5.00 0.00 0.00 0.00 | 50.00 0.00 0.00 0.00 | 950.00");
    QTest::newRow("all four") << QList<double>{10, 4, 2, 1} << -1 << 0.0
                              << QString("10.00 4.00 2.00 1.00 | 100.00 36.00 18.00 9.00 | 945.00");
    QTest::newRow("rate of three places") << QList<double>{12.346, 0, 0, 0} << -1 << 0.0
                                          << QString("12.35 0.00 0.00 0.00 | 123.46 0.00 0.00 0.00 | 876.54");
}

void TstSalesBillForm::footerRecipe()
{
    QFETCH(QList<double>, rates);
    QFETCH(int, typed);
    QFETCH(double, typedValue);
    Documents::ItemLine line;
    line.totAmount = 1000;
    Entry::ProfileFooter f;
    f.rates = rates;
    f.values.fill(0.0, 4);
    f.typed = typed;
    if (typed >= 0)
        f.values[typed] = typedValue;
    Entry::calcFooter(Sales::salesBillProfile(), {line}, f);
    QStringList rateTexts;
    QStringList valueTexts;
    for (int i = 0; i < 4; ++i) {
        rateTexts << QString::number(f.rates[i], 'f', 2);
        valueTexts << QString::number(f.values[i], 'f', 2);
    }
    const QString got =
        rateTexts.join(u' ') + " | " + valueTexts.join(u' ') + " | " + QString::number(f.net, 'f', 2);
    QTEST(got, "expected");
}

// The stock switch stands between the date and the cash/credit choice off the Enter walk: Tab from
// the date reaches it and its key turns it, whichever bill form.
void TstSalesBillForm::stockSwitchOffTheEnterWalk_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("classic") << "FrmSalesBill";
    QTest::newRow("tax on each line") << "FrmSalPrdTax";
}

void TstSalesBillForm::stockSwitchOffTheEnterWalk()
{
    QFETCH(QString, form);
    MsgRecorder answers;
    Entry::VariantWindow w(form == QLatin1String("FrmSalesBill") ? Sales::salesBillProfile()
                                                                 : Sales::salesLineTaxProfile());
    QVERIFY(billFormShown(w));
    auto* stock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
    QVERIFY(stock);
    w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    TypedKeys::typeThroughQuestions(QStringLiteral("{Alt+N}{Tab}"));
    QCOMPARE(QApplication::focusWidget(), stock);
    QVERIFY(!stock->isChecked());
    TypedKeys::typeThroughQuestions(QStringLiteral("{Alt+K}"));
    QTRY_VERIFY(stock->isChecked());
    QCOMPARE(answers.count(), 0);
}

// A cash bill and a credit bill typed at the keyboard: the cash account debited with the party as
// the named customer and no bill-wise item; the party debited on credit with its bill-wise item in
// the same commit; the footer's discount and tax on the accounts of the posting definition and the
// sales line the net with the discount added and the tax taken off.
void TstSalesBillForm::cashBillThenCreditBill()
{
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));

    prefix->setFocus();
    billFormType(QStringLiteral("SB\r"));
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QString("1"));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(answers.last().text, QString("Do you want to add new Sales bill?"));
    // Cash chosen first: choosing the mode empties the party.
    w.findChild<QRadioButton*>(QStringLiteral("optCash"))->setChecked(true);
    billFormType(QStringLiteral("\r\rGUP01\r"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r4\r\r250\r"));
    QCOMPARE(w.rows()->text(0, 10), QString("1000.00"));
    // A rate of three places is used as typed while it is typed, at two places once left.
    auto* discountRate = w.findChild<QLineEdit*>(QStringLiteral("TxtRate1"));
    discountRate->setFocus();
    billFormType(QStringLiteral("12.346"));
    QCOMPARE(billFormFooter(&w), QString("1000.00 12.346 123.46 0.00 0.00 876.54"));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(billFormFooter(&w), QString("1000.00 12.35 123.50 0.00 0.00 876.50"));
    discountRate->setFocus();
    billFormType(QStringLiteral("10\r\r4\r"));
    QCOMPARE(billFormFooter(&w), QString("1000.00 10.00 100.00 4.00 36.00 936.00"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(
        billFormRows("select SPId, DocPref, DocNo, DocId, Grp1Id, Act1Id, CNTId, Act2Id, DiscVal, STaxType, "
                     "STaxVal, UpStk from SP"),
        QString("1|SB|1|7|2|1|150|2|100|1|36|1"));
    QCOMPARE(billFormRows("select SrNo, PrdId, Qty, Rate, Disc1Val from SPDet"), QString("1|160|4|250|0"));
    QCOMPARE(billFormRows("select SrNo, PrdId, Qty from SF2"), QString("1|160|4"));
    QCOMPARE(billFormRows("select GrpId, ActId, ActEffect, DocAmt from File1"), QString("2|1|1|936"));
    QCOMPARE(billFormRows("select coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2 order by ChqNo"),
             QString("|2|2|1000;6|300|1|100;7|301|2|36"));
    QCOMPARE(billFormRows("select count(*) from AgA1"), QString("0"));

    // The credit bill: the party debited, its bill-wise item written in the same save.
    billFormSettledBySaving();
    prefix->setFocus();
    billFormType(QStringLiteral("\r\r\r\rGUP01\r"));
    QVERIFY(w.findChild<QRadioButton*>(QStringLiteral("optCredit"))->isChecked());
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r2\r\r100\r"));
    // Another PC saved a bill under number 2 meanwhile: this one takes the next free number, no
    // message.
    db::exec(g().cnYear, "insert into SP (SPId, DocPref, DocNo, DocId, NewId, OldId, DocDate) "
                         "values (50, 'SB', 2, 7, 1, 2, '2024-05-10')");
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(billFormRows("select SPId, DocNo, Grp1Id, Act1Id, CNTId from SP where SPId = 51"),
             QString("51|3|4|150|150"));
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QString("3"));
    QCOMPARE(billFormRows("select ActId, DocAmt from File1 where DocNo = 3"), QString("150|200"));
    QCOMPARE(billFormRows("select count(*) from AgA1"), QString("1"));

    // Shown again: the cash bill comes back on Cash with its customer.
    prefix->setFocus();
    billFormType(QStringLiteral("\r1\r"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    QVERIFY(w.findChild<QRadioButton*>(QStringLiteral("optCash"))->isChecked());
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtParty"))->text(), QString("GUP01"));
    QCOMPARE(billFormFooter(&w), QString("1000.00 10.00 100.00 4.00 36.00 936.00"));

    // Re-saved without its discount: the discount line goes, the tax line is rewritten in place.
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    discountRate->setFocus();
    discountRate->selectAll();
    billFormType(QStringLiteral("0\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(billFormRows("select DiscVal, STaxVal from SP where SPId = 1"), QString("0|40"));
    QCOMPARE(billFormRows("select coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2 where File1Id = 1 "
                          "order by ChqNo"),
             QString("|2|2|1000;7|301|2|40"));
}

CompanyFiles TstSalesBillForm::companyFiles()
{
    CompanyFiles files;
    files.year = g().cnYear;
    files.masters = g().cnMaster;
    files.settings = g().cnSet;
    files.work = m_db.make(QStringLiteral("DataWork.mdb"), db::FileKind::Work);
    return files;
}

// The party's ledger reads the credit bill as it reads a main sales bill: the party debited with the
// net, the sales account named.
void TstSalesBillForm::partyLedgerReadsTheBill()
{
    QVERIFY(billFormCreditBill() > 0);
    CompanyFiles files = companyFiles();
    LedgerBuild::Session ledger;
    LedgerBuild::Options o;
    o.from = g().dtYearFrom;
    o.to = g().dtYearTo;
    o.actId = kBillFormParty;
    o.companyId = 1;
    o.yearId = 2;
    QStringList got;
    const LedgerBuild::Rows rows =
        LedgerBuild::readRows(files.work, LedgerBuild::kLedgerTable, LedgerBuild::build(ledger, o, files));
    for (const LedgerBuild::Row& row : rows)
        got << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(row.docDate.toString(Qt::ISODate), rows.docNo(row).trimmed(),
                        rows.particulars(row).trimmed())
                   .arg(row.drAmt, 0, 'f', 2)
                   .arg(row.crAmt, 0, 'f', 2);
    // The cash bill debited the cash account: it is not in the party's ledger.
    QCOMPARE(got.join(u';'),
             QString("2024-04-01||Opening Balance|0.00|0.00;2024-05-10|SB3|Sales Account|200.00|0.00"));
}

// On credit the cash account is no party; on cash it is taken.
void TstSalesBillForm::creditRefusesTheCashAccount()
{
    TestData::Masters(g().cnMaster).account(170, "Counter Cash", 2, {{"ActUsrCode1", "CA1"}});
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    billFormType(QStringLiteral("SB\r\r\r\rCA1\r"));
    QCOMPARE(answers.last().text, QString("There is no party with this code."));
    auto* code = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    w.findChild<QRadioButton*>(QStringLiteral("optCash"))->setChecked(true);
    answers.clear();
    code->setFocus();
    code->setText(QStringLiteral("CA1"));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(answers.last().text, QString());
    QCOMPARE(code->property("Tag").toString(), QString("170"));
}

// Choosing a mode on a bill being typed empties its party and lists the mode's parties, cash
// accounts on cash only; the card form takes a cash account named in any mode, the classic only on
// cash. Each row: the form, the mode chosen, whether a cash account is listed before and after, and
// the party's key once the cash account's code is typed ("" refused).
void TstSalesBillForm::paymentModeClearsTheParty_data()
{
    QTest::addColumn<bool>("card");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("listedAtStart");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("taken");
    QTest::newRow("classic, credit to cash") << false << "optCash" << false << true << "170";
    QTest::newRow("card form, cash to card") << true << "optCard" << true << false << "170";
    QTest::newRow("card form, cash to credit") << true << "optCredit" << true << false << "170";
}

void TstSalesBillForm::paymentModeClearsTheParty()
{
    QFETCH(bool, card);
    QFETCH(QString, mode);
    if (db::scalar(g().cnMaster, "select count(*) from ActMst where ActId = 170").toInt() == 0)
        TestData::Masters(g().cnMaster).account(170, "Counter Cash", 2, {{"ActUsrCode1", "CA1"}});
    MsgRecorder answers;
    Entry::VariantWindow w(card ? Sales::salesCardProfile() : Sales::salesBillProfile());
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("PM\r\r"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
    auto* party = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    auto* names = w.findChild<QComboBox*>(QStringLiteral("CmbParty"));
    QTEST(names->findText(QStringLiteral("Counter Cash")) >= 0, "listedAtStart");
    party->setFocus();
    billFormType(QStringLiteral("GUP01\r"));
    QCOMPARE(party->property("Tag").toString(), QString("150"));
    w.findChild<QRadioButton*>(mode)->setChecked(true);
    QCOMPARE(QStringList({party->text(), party->property("Tag").toString(), names->currentText()}).join(u'|'),
             QString("||"));
    QTEST(names->findText(QStringLiteral("Counter Cash")) >= 0, "listed");
    party->setFocus();
    billFormType(QStringLiteral("CA1\r"));
    QTEST(party->property("Tag").toString(), "taken");
}

// The header's own boxes at the keyboard: the due days and due date kept in step, a sales account
// by code (a party's code refused), the tax kind, the challan, order and dispatch papers and the
// freight, all saved in the bill's header; the number saved stays in view.
void TstSalesBillForm::headerBoxesSaved()
{
    TestData::Masters(g().cnMaster).account(180, "Counter Sales", 6, {{"ActUsrCode1", "CS1"}});
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto box = [&w](const char* name) { return w.findChild<QLineEdit*>(QLatin1String(name)); };
    auto* dueDate = w.findChild<QDateEdit*>(QStringLiteral("DTPDueDate"));
    QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("CmbFrieghtType"))->currentText(), QString("Paid"));
    QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("CboTax"))->currentText(), QString("VAT"));
    box("TxtDocPrefix")->setFocus();
    box("TxtDocPrefix")->selectAll();
    billFormType(QStringLiteral("HB\r\r"));
    QCOMPARE(box("txtDocNo")->text(), QString("1"));
    w.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 4, 1));
    box("TxtDueDays")->setFocus();
    billFormType(QStringLiteral("30\r"));
    QCOMPARE(dueDate->date(), QDate(2024, 5, 1));
    dueDate->setDate(QDate(2024, 4, 25));
    QCOMPARE(box("TxtDueDays")->text(), QString("24"));

    box("txtActCode")->setFocus();
    box("txtActCode")->selectAll();
    billFormType(QStringLiteral("GUP01\r"));
    QCOMPARE(answers.last().text, QString("There is no party with this code."));
    box("txtActCode")->selectAll();
    billFormType(QStringLiteral("CS1\r"));
    QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("cmbActName"))->currentText(), QString("Counter Sales"));
    w.findChild<QComboBox*>(QStringLiteral("CboTax"))->setCurrentIndex(1);
    box("TxtParty")->setFocus();
    billFormType(QStringLiteral("GUP01\r"));
    box("TxtDcNo")->setFocus();
    billFormType(QStringLiteral("X1\r"));
    box("TxtOrderNo")->setFocus();
    billFormType(QStringLiteral("PO9\r"));
    box("TxtDispTrue")->setFocus();
    billFormType(QStringLiteral("By road\r"));
    box("TxtFrieghtValue")->setFocus();
    billFormType(QStringLiteral("12.5\r"));
    auto* grid = billFormTypeLine(w);
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.last().text, QString());
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows("select DocDate, DueDays, Act2Id, Grp2Id, STaxType, DcNo, PONo, DispThrough, "
                          "TPTName, FreightType, FreightVal from SP where DocPref = 'HB'"),
             QString("2024-04-01|24|180|6|2|X1|PO9|By road|By road|2|12.5"));
    QCOMPARE(box("TxtDocPrefix")->text(), QString("HB"));
    QCOMPARE(box("txtDocNo")->text(), QString("1"));

    // A due date before the bill's date is refused.
    billFormType(QStringLiteral("\r\r"));
    QCOMPARE(box("txtDocNo")->text(), QString("2"));
    box("TxtParty")->setFocus();
    billFormType(QStringLiteral("GUP01\r"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r1\r\r100\r"));
    dueDate->setDate(w.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->date().addDays(-1));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.last().text, QString("The due date should be greather than or equal to document date"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
}

// A date after the year's end becomes its last day after the message, when the box is left and
// when the bill is saved.
// A bill typed and not saved, printed on the customer's invoice-cum-delivery-challan from what
// the form shows: the party and number, the grid's quantity, rate, discount rate and total, the
// footer's figures, the order, challan and dispatch boxes.
void TstSalesBillForm::printedAsInvoiceCumChallan()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    db::exec(g().cnSet, "delete from PrintSet where NewId = ?", {g().intCompId});
    db::exec(g().cnSet, "insert into PrintSet (NewId, PrintName, LocFldr) values (?, ?, ?)",
             {g().intCompId, folder.filePath(QStringLiteral("printer")), folder.path()});
    MsgRecorder answers;
    // No sales bill form open: nothing to print.
    QCOMPARE(SalesBillBxr::PrintBill(), TextBill::Outcome::Refused);
    QCOMPARE(answers.last().text, QString("Bill not found."));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("SalesBillBxr.txt"))));
    answers.clear();
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto box = [&w](const char* name) { return w.findChild<QLineEdit*>(QLatin1String(name)); };
    box("TxtDocPrefix")->setFocus();
    box("TxtDocPrefix")->selectAll();
    billFormType(QStringLiteral("BX\r\r"));
    QCOMPARE(answers.last().text, QString("Do you want to add new Sales bill?"));
    answers.clear();
    w.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 4, 2));
    box("TxtParty")->setFocus();
    billFormType(QStringLiteral("GUP01\r"));
    box("TxtDcNo")->setFocus();
    billFormType(QStringLiteral("DC/77\r"));
    w.findChild<QDateEdit*>(QStringLiteral("DTPDCDate"))->setDate(QDate(2024, 4, 1));
    box("TxtOrderNo")->setFocus();
    billFormType(QStringLiteral("ORD-2024-0042\r"));
    w.findChild<QDateEdit*>(QStringLiteral("DTPOrderDate"))->setDate(QDate(2024, 3, 28));
    box("TxtDispTrue")->setFocus();
    billFormType(QStringLiteral("Tempo MH12 KT 2211\r"));
    box("TxtDestination")->setFocus();
    billFormType(QStringLiteral("Hadapsar\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r2\r\r100\r\r5\r"));
    box("TxtVal3")->setFocus();
    billFormType(QStringLiteral("25\r"));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(SalesBillBxr::PrintBill(), TextBill::Outcome::Printed);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
    QFile printed(folder.filePath(QStringLiteral("SalesBillBxr.txt")));
    QVERIFY(printed.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(printed.readAll()).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 67); // 66 lines and the end of the last
    // Quantity, rate, discount rate and total amount of the grid row; the footer as shown.
    const QList<std::pair<int, QString>> expected{
        {8, " M/s. Gupta Stores                                   Bill No. :BX 1"},
        {10, "                                                     Date     :02/04/2024"},
        {15, "  1 Basmati Rice                           2   100.00     5.00      190.00"},
        {49, " C.S.T.No.                                         Gross     :      190.00"},
        {50, " B.S.T.No.                                         Discount  :       -0.00"},
        {51, " Rs. Rupees Two Hundred  Fifteen                   Transport :       25.00"},
        {52, "                                                   Round Off :        0.00"},
        {53, "---------------------------------------------------------------------------"},
        {54, "                                                        Net Amt :   215.00 "},
        {55, " Order No  :ORD-2024  Dated :28/03/2024  Dispatch To : Hadapsar"},
        {56, " Challan No:DC/77     Dated :01/04/2024  Throught    : Tempo MH12 KT 2211"},
    };
    for (const auto& [line, text] : expected)
        QCOMPARE(lines.at(line - 1), QChar(15) + text);
}

void TstSalesBillForm::dateKeptInTheYear()
{
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->selectAll();
    billFormType(QStringLiteral("YE\r\r"));
    auto* date = w.findChild<QDateEdit*>(QStringLiteral("dtpDate"));
    QVERIFY(date->hasFocus());
    date->setDate(QDate(2025, 4, 5));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(answers.last().text,
             QString("Date is after the selected financial year. 31-03-2025 will be assigned."));
    QCOMPARE(date->date(), QDate(2025, 3, 31));
}

// A challan typed into the challan box: found by prefix and number typed together (any case,
// blanks around), its party, papers and lines taken, the bill's own stock switch ticked and locked;
// a number two challans could be read as names none; a challan a bill took is refused; a line saved
// at rate 0 takes rate 1 when the party has no sale rate. Each row: the text typed, the message, the
// lines taken ("" none), whether the switch is ticked and locked.
void TstSalesBillForm::challanImport_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("locked");
    const QString taken("R1|Basmati Rice|3.00|40.00|120.00;R1|Basmati Rice|2.00|1.00|2.00");
    QTest::newRow("lower case") << "dc12"
                                << "" << taken << true;
    QTest::newRow("blanks around") << " DC12 "
                                   << "" << taken << true;
    QTest::newRow("no such challan") << "DC13"
                                     << ""
                                     << "" << false;
    QTest::newRow("read two ways") << "DX12"
                                   << ""
                                   << "" << false;
    QTest::newRow("billed already") << "DC14"
                                    << "Invoice is already prepared from this DC."
                                    << "" << false;
    // Saved: the bill names its challan and moves no stock; the challan is then taken.
    QTest::newRow("saved") << "DC12"
                           << "" << taken << true;
}

void TstSalesBillForm::challanImport()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, lines);
    QFETCH(bool, locked);
    if (db::scalar(g().cnYear, "select count(*) from SP where DocId = 10").toInt() == 0) {
        TestData::Year(g().cnYear)
            .document(TestData::Doc(10, "DC", 12)
                          .id(90)
                          .date("2024-05-02")
                          .party(kBillFormParty)
                          .set("Destination", "Pune")
                          .line(TestData::Line(160, 3).rate(40))
                          .line(TestData::Line(160, 2).rate(0)))
            .document(TestData::Doc(10, "DX", 12)
                          .id(91)
                          .date("2024-05-02")
                          .party(kBillFormParty)
                          .line(TestData::Line(160, 1).rate(5)))
            .document(TestData::Doc(10, "DX1", 2)
                          .id(92)
                          .date("2024-05-02")
                          .party(kBillFormParty)
                          .line(TestData::Line(160, 1).rate(5)))
            .document(TestData::Doc(10, "DC", 14)
                          .id(93)
                          .date("2024-05-02")
                          .party(kBillFormParty)
                          .line(TestData::Line(160, 1).rate(5)))
            .document(TestData::Doc(7, "OLD", 1)
                          .id(94)
                          .date("2024-05-02")
                          .party(kBillFormParty)
                          .set("DCGRN", 93)
                          .line(TestData::Line(160, 1).rate(5)));
    }
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->selectAll();
    billFormType(QStringLiteral("CI\r\r"));
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("TxtDcNo"));
    box->setFocus();
    box->setText(typed);
    answers.clear();
    billFormType(QStringLiteral("\r"));
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), message);
    QStringList got;
    for (int r = 0; r < w.rows()->lineCount(); ++r)
        got << QStringList{w.rows()->text(r, 1), w.rows()->text(r, 2), w.rows()->text(r, 4),
                           w.rows()->text(r, 6), w.rows()->text(r, 10)}
                   .join(u'|');
    QCOMPARE(got.join(u';'), lines);
    auto* noStock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
    QCOMPARE(noStock->isChecked(), locked);
    QCOMPARE(noStock->isEnabled(), !locked);
    if (!locked)
        return;
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtParty"))->text(), QString("GUP01"));
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtDestination"))->text(), QString("Pune"));
    QCOMPARE(w.findChild<QDateEdit*>(QStringLiteral("DTPDCDate"))->date(), QDate(2024, 5, 2));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblGross"))->text(), QString("122.00"));
    if (QLatin1String(QTest::currentDataTag()) != QLatin1String("saved"))
        return;
    billFormSettledBySaving();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(billFormRows("select DCGRN, DcNo, UpStk, Destination from SP where DocPref = 'CI'"),
             QString("90|DC12|2|Pune"));
    QCOMPARE(billFormRows(
                 "select count(*) from SF1 join SP on SF1.DocPrefix = SP.DocPref where SP.DocPref = 'CI'"),
             QString("0"));
    w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    billFormType(QStringLiteral("\r\r"));
    box->setFocus();
    box->setText(QStringLiteral("dc12"));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(answers.last().text, QString("Invoice is already prepared from this DC."));
}

// A form's bill adds the tax on top of its rates: a challan saved with the tax inside its rates
// (by the sales window, whose rates held the tax) is refused by its number, naming the window
// that takes it, the keyboard kept in the box and nothing taken; one that added its tax is taken
// at its rates as stored. The classic form and the line-tax form alike.
void TstSalesBillForm::challanImportByItsRecord_data()
{
    QTest::addColumn<bool>("lineTax");
    QTest::addColumn<int>("record"); // the challan's TaxIncl
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("rates");  // the rates of the lines taken
    QTest::addColumn<QString>("footer"); // gross, charges and net
    // The rows share the company: each its own challan, DC16 to DC19.
    const auto refused = [](int number) {
        return QStringLiteral(
                   "DC no. DC%1 was saved with rates inclusive of tax, and this bill adds the tax to "
                   "its rates. Make its bill in the Sales Invoice window (Utilities › Entry Form Setting "
                   "› Sales Invoice › Sales Invoice - Standard with settings).")
            .arg(number);
    };
    const QString none = QStringLiteral("0.00 0.00 0.00 0.00 0.00 0.00");
    // The line's one tax rate is the bill's footer tax, its value on the bill's gross.
    QTest::newRow("classic form, tax added") << false << 0 << ""
                                             << "100.00"
                                             << "1000.00 0.00 0.00 4.00 40.00 1040.00";
    QTest::newRow("classic form, tax inside") << false << 1 << refused(17) << "" << none;
    QTest::newRow("line-tax form, tax added") << true << 0 << ""
                                              << "100.00"
                                              << "1000 0.00 0.00 0.00 0.00 1000.00";
    QTest::newRow("line-tax form, tax inside") << true << 1 << refused(19) << ""
                                               << "0 0.00 0.00 0.00 0.00 0.00";
}

void TstSalesBillForm::challanImportByItsRecord()
{
    QFETCH(bool, lineTax);
    QFETCH(int, record);
    QFETCH(QString, message);
    QFETCH(QString, rates);
    QFETCH(QString, footer);
    const int number = 16 + 2 * int(lineTax) + record;
    TestData::Year(g().cnYear)
        .document(TestData::Doc(10, "DC", number)
                      .id(80 + number)
                      .date("2024-05-02")
                      .party(kBillFormParty)
                      .set("TaxIncl", record)
                      .line(TestData::Line(160, 10)
                                .rate(record == 1 ? 104 : 100)
                                .set("Disc2Rate", 4)
                                .set("PrdExt5", "01")));
    MsgRecorder answers;
    Entry::VariantWindow w(lineTax ? Sales::salesLineTaxProfile() : Sales::salesBillProfile());
    QVERIFY(billFormShown(w));
    // A new bill of its own prefix: the question a new number asks is answered before the challan.
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("CT\r\r"));
    answers.clear();
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("TxtDcNo"));
    box->setFocus();
    box->setText(QStringLiteral("dc%1").arg(number));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), message);
    QStringList got;
    for (int r = 0; r < w.rows()->lineCount(); ++r)
        got << w.rows()->text(r, 6);
    QCOMPARE(got.join(u';'), rates);
    QCOMPARE(billFormFooter(&w), footer);
    auto* noStock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
    QCOMPARE(noStock->isChecked(), message.isEmpty());
    if (message.isEmpty())
        return;
    QCOMPARE(answers.last().title, QStringLiteral("Validation Message"));
    QCOMPARE(QApplication::focusWidget(), box);
}

// The lines a challan brought keep their link whatever the challan box holds afterwards: the bill
// saves naming the challan, which is then billed, and the next bill cannot take it again. The
// challan moved their stock: the stock switch stays ticked and locked (its key unticks nothing),
// also when the bill is edited, and the bill moves no stock of its own. Each row: what the box
// holds at the save.
void TstSalesBillForm::challanBilledWhateverTheBox_data()
{
    QTest::addColumn<QString>("boxAtSave");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("emptied") << ""
                             << "CE";
    QTest::newRow("a number of no challan") << "DE99"
                                            << "CF";
}

void TstSalesBillForm::challanBilledWhateverTheBox()
{
    QFETCH(QString, boxAtSave);
    QFETCH(QString, prefix);
    const qint64 challan = QString::fromLatin1(QTest::currentDataTag()) == "emptied" ? 195 : 196;
    const int number = int(challan) - 190;
    if (db::scalar(g().cnYear, "select count(*) from SP where SPId = 195").toInt() == 0)
        for (const qint64 id : {195, 196})
            TestData::Year(g().cnYear)
                .document(TestData::Doc(10, "DE", int(id) - 190)
                              .id(id)
                              .date("2024-05-02")
                              .party(kBillFormParty)
                              .line(TestData::Line(160, 3).rate(40)));
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefixBox = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    auto* box = billFormFromChallan(w, prefix, QStringLiteral("DE%1").arg(number));
    QCOMPARE(w.rows()->lineCount(), 1);
    box->setFocus();
    box->setText(boxAtSave);
    billFormType(QStringLiteral("\r"));
    // The lines and the stock switch stay as the challan left them.
    QCOMPARE(w.rows()->text(0, 4), QString("3.00"));
    auto* noStock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
    QCOMPARE(QString("%1 %2").arg(noStock->isChecked()).arg(noStock->isEnabled()), QString("1 0"));
    TypedKeys::press(Qt::Key_K, Qt::AltModifier);
    billFormSettle();
    QVERIFY(noStock->isChecked());
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    const QString bill =
        billFormRows(qPrintable(QStringLiteral("select SPId from SP where DocPref = '%1'").arg(prefix)));
    QCOMPARE(billFormRows(qPrintable(
                 QStringLiteral("select DCGRN || '|' || UpStk from SP where DocPref = '%1'").arg(prefix))),
             QString::number(challan) + QStringLiteral("|2"));
    QCOMPARE(billFormRows(
                 qPrintable(QStringLiteral("select count(*) from SF1 where DocPrefix = '%1'").arg(prefix))),
             QString("0"));
    QCOMPARE(billFormRows(qPrintable(QStringLiteral("select LinkId from SP where SPId = %1").arg(challan))),
             bill);

    // Such a bill stored moving its stock (as an earlier fault saved it) is ticked again by its
    // edit, and its save moves no stock.
    db::exec(g().cnYear, "update SP set UpStk = '1' where SPId = ?", {bill});
    prefixBox->setFocus();
    prefixBox->selectAll();
    billFormType(prefix + QStringLiteral("\r"));
    w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->setText(QStringLiteral("1"));
    billFormType(QStringLiteral("\r"));
    QVERIFY(!noStock->isChecked());
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(QString("%1 %2").arg(noStock->isChecked()).arg(noStock->isEnabled()), QString("1 0"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(billFormRows(qPrintable(QStringLiteral("select UpStk from SP where SPId = %1").arg(bill))),
             QString("2"));

    prefixBox->setFocus();
    prefixBox->selectAll();
    billFormType(prefix + QStringLiteral("\r\r\r"));
    box->setFocus();
    box->setText(QStringLiteral("DE%1").arg(number));
    answers.clear();
    billFormType(QStringLiteral("\r"));
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(),
             QString("Invoice is already prepared from this DC."));
    QCOMPARE(w.rows()->lineCount(), 0);
}

// A challan another PC's bill took, or another PC deleted, after this bill imported it: the save
// is refused inside its transaction naming why, writes nothing and keeps what was typed. Each
// row: the challan's key and number, the bill's prefix, what the other PC did and the refusal.
void TstSalesBillForm::challanTakenMeanwhile_data()
{
    QTest::addColumn<qint64>("challan");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("refusal");
    const QString deleted(
        "Can't save. Somebody else has deleted the challan 'DM%1'. Please choose another and "
        "save again.");
    QTest::newRow("billed") << qint64(9401) << "CM"
                            << "billed"
                            << "Invoice is already prepared from this DC.";
    QTest::newRow("deleted") << qint64(9403) << "CN"
                             << "deleted" << deleted.arg(3);
    QTest::newRow("deleted, its key another bill's") << qint64(9404) << "CO"
                                                     << "key reused" << deleted.arg(4);
}

void TstSalesBillForm::challanTakenMeanwhile()
{
    QFETCH(qint64, challan);
    QFETCH(QString, prefix);
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    const int number = int(challan - 9400);
    TestData::Year(g().cnYear)
        .document(TestData::Doc(10, "DM", number)
                      .id(challan)
                      .date("2024-05-02")
                      .party(kBillFormParty)
                      .line(TestData::Line(160, 3).rate(40)));
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* box = billFormFromChallan(w, prefix, QStringLiteral("dm%1").arg(number));
    QCOMPARE(w.rows()->lineCount(), 1);
    if (meanwhile == "billed") {
        TestData::Year(g().cnYear)
            .document(TestData::Doc(7, "OT", 1)
                          .id(9402)
                          .date("2024-05-03")
                          .party(kBillFormParty)
                          .set("DCGRN", challan)
                          .line(TestData::Line(160, 3).rate(40)));
        db::exec(g().cnYear, "update SP set LinkId = 9402 where SPId = ?", {challan});
    } else {
        db::exec(g().cnYear, "delete from SPDet where SpId = ?", {challan});
        db::exec(g().cnYear, "delete from SP where SPId = ?", {challan});
        if (meanwhile == "key reused")
            db::exec(g().cnYear, "insert into SP (SPId, DocId, DocPref, DocNo) values (?, 7, 'OT', ?)",
                     {challan, number});
    }
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), refusal);
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
    QCOMPARE(
        billFormRows(qPrintable(QStringLiteral("select count(*) from SP where DocPref = '%1'").arg(prefix))),
        QString("0"));
    QCOMPARE(QString("%1|%2").arg(box->text(), w.rows()->text(0, 4)),
             QStringLiteral("dm%1|3.00").arg(number));
    if (meanwhile == "billed")
        QCOMPARE(billFormRows("select LinkId from SP where SPId = 9401"), QString("9402"));
}

// The bill takes the challan exactly while a line the challan brought is on it, whatever the
// challan box says: with its only line deleted the stock switch is free again (its tick as it
// stands), the box no longer names the challan (emptied) and the bill names no challan, which
// stays free; a number of no challan typed then is kept as text; a line of the bill's own typed
// beside the challan's keeps the switch locked and moves its goods, the challan's line none (the
// challan moved them). Each row: the bill's prefix, whether the challan's
// line is deleted, what the box holds at the save (the challan's number: left as typed), whether
// the switch is then unticked, and what is saved: the bill's DCGRN, UpStk and DcNo, its stock
// lines, the challan's LinkId ("bill": the bill's key).
void TstSalesBillForm::challanFollowsTheLines_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("boxAtSave");
    QTest::addColumn<bool>("untick");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("linkId");
    QTest::newRow("box emptied, switch left ticked") << "CP" << true << "" << false << "0|2|"
                                                     << ""
                                                     << "0";
    QTest::newRow("box emptied, switch unticked") << "CQ" << true << "" << true << "0|1|"
                                                  << "161|2"
                                                  << "0";
    QTest::newRow("a number of no challan typed") << "CR" << true << "DL99" << true << "0|1|DL99"
                                                  << "161|2"
                                                  << "0";
    QTest::newRow("own line beside the challan's") << "CS" << false << "DL4" << false << "9504|2|DL4"
                                                   << "161|2"
                                                   << "bill";
}

void TstSalesBillForm::challanFollowsTheLines()
{
    QFETCH(QString, prefix);
    QFETCH(bool, deleted);
    QFETCH(QString, boxAtSave);
    QFETCH(bool, untick);
    QFETCH(QString, saved);
    QFETCH(QString, stock);
    QFETCH(QString, linkId);
    const int number = prefix.at(1).unicode() - 'P' + 1;
    const qint64 challan = 9500 + number;
    if (db::scalar(g().cnMaster, "select count(*) from PrdMst where PrdId = 161").toInt() == 0)
        TestData::Masters(g().cnMaster).product(161, "Sugar", {{"PrdCode", "S1"}});
    // The rows' challans DL1 to DL4, made before any bill takes the next key.
    if (db::scalar(g().cnYear, "select count(*) from SP where SPId = 9501").toInt() == 0)
        for (const int n : {1, 2, 3, 4})
            TestData::Year(g().cnYear)
                .document(TestData::Doc(10, "DL", n)
                              .id(9500 + n)
                              .date("2024-05-02")
                              .party(kBillFormParty)
                              .line(TestData::Line(160, 3).rate(40)));
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* box = billFormFromChallan(w, prefix, QStringLiteral("DL%1").arg(number));
    QCOMPARE(w.rows()->lineCount(), 1);
    auto* noStock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
    const auto switchState = [noStock] {
        return QString("%1 %2").arg(int(noStock->isChecked())).arg(int(noStock->isEnabled()));
    };
    QCOMPARE(switchState(), QString("1 0"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    if (deleted) {
        // The product name emptied: the line goes.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 2));
        billFormType(QStringLiteral(" "));
        TypedKeys::press(Qt::Key_Delete);
        TypedKeys::press(Qt::Key_Return);
        billFormSettle();
        QCOMPARE(w.rows()->lineCount(), 0);
        QCOMPARE(box->text(), QString());
    }
    // The box emptied and left; a box still naming the challan is not touched again.
    if (boxAtSave != box->text()) {
        box->setFocus();
        box->setText(boxAtSave);
        billFormType(QStringLiteral("\r"));
    }
    const int own = w.rows()->lineCount();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(own, 1));
    billFormType(QStringLiteral("S1\r\r2\r\r30\r"));
    QCOMPARE(w.rows()->text(own, 10), QString("60.00"));
    QCOMPARE(switchState(), QString(deleted ? "1 1" : "1 0"));
    if (untick) {
        TypedKeys::press(Qt::Key_K, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(switchState(), QString("0 1"));
    }
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    const QString bill =
        billFormRows(qPrintable(QStringLiteral("select SPId from SP where DocPref = '%1'").arg(prefix)));
    QCOMPARE(billFormRows(qPrintable(
                 QStringLiteral("select DCGRN || '|' || UpStk || '|' || DcNo from SP where DocPref = '%1'")
                     .arg(prefix))),
             saved);
    QCOMPARE(billFormRows(qPrintable(QStringLiteral("select PrdId, Qty from SF2 where SF1Id in (select SF1Id "
                                                    "from SF1 where DocPrefix = '%1') order by SrNo")
                                         .arg(prefix))),
             stock);
    QCOMPARE(billFormRows(qPrintable(QStringLiteral("select LinkId from SP where SPId = %1").arg(challan))),
             linkId == "bill" ? bill : linkId);
}

// The bill with a tax on every line: a line's discount and tax worked out as it is typed, the
// footer's discount and tax the lines' totals (read only, out of the net), add-other on the lines'
// amounts less their discounts; every line stores the bill's tax kind, whose account takes the
// lines' tax, the header keeping no discount or tax.
void TstSalesBillForm::lineTaxBill()
{
    billFormCstAccount();
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesLineTaxProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblGr"))->text(), QString("Total "));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("PT\r\r"));
    // A day of its own, for the tax statements below.
    w.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 6, 20));
    billFormType(QStringLiteral("\r\rGUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    auto typeAt = [&](int row, int col, const QString& keys) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, col));
        billFormType(keys);
    };
    auto line = [&w](int row) {
        QStringList cells;
        for (int col : {7, 9, 10, 11, 12, 13})
            cells << w.rows()->text(row, col);
        return cells.join(u' ');
    };
    typeAt(0, 1, QStringLiteral("R1\r\r2\r\r50\r\r10\r\r\r4\r"));
    QCOMPARE(line(0), QString("100.00 10.00  4.00 3.60 93.60"));
    typeAt(1, 1, QStringLiteral("R1\r\r1\r\r50\r"));
    billFormChooseTaxKind(grid, 1, 1);
    typeAt(1, 11, QStringLiteral("4\r"));
    QCOMPARE(line(1), QString("50.00  CST 4.00 2.00 52.00"));
    auto text = [&w](const char* name) {
        if (auto* l = w.findChild<QLabel*>(QLatin1String(name)))
            return l->text();
        return w.findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    QCOMPARE(QStringList({text("lblPrdGrossVal"), text("lblPrdDiscVal"), text("lblPrdTaxVal"),
                          text("LblGross"), text("TxtVal1"), text("TxtVal2")})
                 .join(u' '),
             QString("150.00 10.00 5.60 145.6 10.00 5.60")); // the gross as its plain number
    // The footer's tax is the lines': neither its rate nor its value takes typing.
    for (const char* name : {"TxtRate2", "TxtVal2"}) {
        auto* box = w.findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY(box->isReadOnly() && box->focusPolicy() == Qt::NoFocus);
    }
    w.findChild<QLineEdit*>(QStringLiteral("TxtRate3"))->setFocus();
    billFormType(QStringLiteral("10\r"));
    QCOMPARE(text("TxtVal3") + u' ' + text("LblNet"), QString("14.00 159.60"));
    billFormSettledBySaving();
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(billFormRows("select DiscVal, STaxType, STaxVal, AddOthVal from SP where DocPref = 'PT'"),
             QString("0||0|14"));
    QCOMPARE(billFormRows("select PrdExt5, Disc2Rate, Disc2Val, Disc1Val from SPDet join SP on SP.SPId = "
                          "SPDet.SpId where SP.DocPref = 'PT' order by SrNo"),
             QString("2|4|3.6|10;2|4|2|0"));
    QCOMPARE(
        billFormRows(
            "select coalesce(File2.ChqNo, ''), File2.ActId, File2.ActEffect, Amt from File2 join File1 on "
            "File1.File1Id = File2.File1Id where File1.DocPref = 'PT' order by File2.ChqNo, File2.ActId"),
        QString("|2|2|164;6|300|1|10;7|302|2|5.6"));

    // The VAT computation statement and the tax summary read the lines' tax under their kind:
    // CST 5.60 on 140.00, no VAT.
    const QDate day(2024, 6, 20);
    const VatComputation::ClassTotals sale =
        VatComputation::compute(g().cnYear, {day, day, g().intCompId, g().intYearId})
            .of(VatComputation::DocClass::Sale);
    const int four = int(VatComputation::RateClass::Four);
    QCOMPARE(QStringList({QString::number(sale.basic[four], 'f', 2), QString::number(sale.vat[four], 'f', 2),
                          QString::number(sale.cstBasicAll, 'f', 2), QString::number(sale.cstAll, 'f', 2)})
                 .join(u'|'),
             QString("0.00|0.00|140.00|5.60"));
    const TaxSummary::Summary summary = TaxSummary::build(
        g().cnYear, g().cnMaster, {day, day, g().intCompId, g().intYearId, TaxSummary::SalesAll});
    QCOMPARE(summary.bills.size(), 1);
    QStringList taxed;
    for (int col : {TaxSummary::ColVat4Bas, TaxSummary::ColVat4Val, TaxSummary::ColCSTBas,
                    TaxSummary::ColCSTVal, TaxSummary::ColNetAmt})
        taxed << TaxSummary::cellText(summary.bills.first(), col);
    QCOMPARE(taxed.join(u'|'), QString("0.00|0.00|140.00|5.60|159.60"));

    // Saved again as it stands: each tax line is found again by its kind and account.
    const char* lines =
        "select File2.File2Id, coalesce(File2.ChqNo, ''), File2.ActId, Amt from File2 join File1 on "
        "File1.File1Id = File2.File1Id where File1.DocPref = 'PT' order by File2.File2Id";
    const QString before = billFormRows(lines);
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("PT\r"));
    w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->setText(QStringLiteral("1"));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(w.rows()->text(1, 10), QString("CST"));
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows(lines), before);
}

// The line-taxed bill has one tax kind, the one last chosen on any line (VAT until one is): a
// product chosen by its name shows it, one chosen by its code shows none; every line is saved under
// it, whatever kind a line shows, and the lines' whole tax goes to its account (none without one:
// the sales account then takes the tax). Line 1: code R1, 2 at 50.00 less 10 %, tax 4 % (3.60);
// line 2: the name, 1 at 50.00, tax 4 % (2.00). Each row: the bill's prefix, the kind chosen on
// line 1 after it is typed and on line 2 as the last thing before the save (list steps down from
// VAT, -1 none); the Tax cells, each line's PrdExt5, the header's tax kind and value and the
// voucher's lines.
void TstSalesBillForm::lineTaxKindOfTheBill_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("voucher");
    QTest::newRow("VAT selected") << "K1" << -1 << -1 << "|VAT"
                                  << "1;1|0||0"
                                  << "|2|2|150;6|300|1|10;7|301|2|5.6";
    QTest::newRow("CST chosen on the second line last") << "K2" << -1 << 1 << "|CST"
                                                        << "2;2|0||0"
                                                        << "|2|2|150;6|300|1|10;7|302|2|5.6";
    QTest::newRow("CST chosen on the first line, the second by name") << "K3" << 1 << -1 << "CST|CST"
                                                                      << "2;2|0||0"
                                                                      << "|2|2|150;6|300|1|10;7|302|2|5.6";
    QTest::newRow("LST, no tax account") << "K4" << -1 << 2 << "|LST"
                                         << "3;3|0||0"
                                         << "|2|2|155.6;6|300|1|10";
}

void TstSalesBillForm::lineTaxKindOfTheBill()
{
    QFETCH(QString, prefix);
    QFETCH(int, first);
    QFETCH(int, last);
    billFormCstAccount();
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesLineTaxProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* docPrefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    docPrefix->setFocus();
    docPrefix->selectAll();
    billFormType(prefix + QStringLiteral("\r\r\r\rGUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    auto typeAt = [&](int row, int col, const QString& keys) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, col));
        billFormType(keys);
    };
    typeAt(0, 1, QStringLiteral("R1\r\r2\r\r50\r\r10\r"));
    typeAt(0, 11, QStringLiteral("4\r"));
    if (first >= 0)
        billFormChooseTaxKind(grid, 0, first);
    typeAt(1, 2, QStringLiteral("Basmati Rice\r"));
    QCOMPARE(w.rows()->text(1, 4) + u' ' + w.rows()->text(1, 13), QString("1.00 0.00"));
    typeAt(1, 6, QStringLiteral("50\r"));
    typeAt(1, 11, QStringLiteral("4\r"));
    if (last >= 0)
        billFormChooseTaxKind(grid, 1, last);
    QCOMPARE(w.rows()->text(0, 12) + u' ' + w.rows()->text(1, 12), QString("3.60 2.00"));
    QTEST(QString(w.rows()->text(0, 10) + u'|' + w.rows()->text(1, 10)), "cells");
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    const QString bill = QStringLiteral(" where SP.DocPref = '%1'").arg(prefix);
    const QString kinds =
        billFormRows(
            qPrintable(QStringLiteral("select group_concat(PrdExt5, ';') from (select PrdExt5 from SPDet "
                                      "join SP on SP.SPId = SPDet.SpId") +
                       bill + QStringLiteral(" order by SrNo)"))) +
        u'|' + billFormRows(qPrintable(QStringLiteral("select STaxVal, STaxType, DiscVal from SP") + bill));
    QTEST(kinds, "kinds");
    QTEST(billFormRows(qPrintable(
              QStringLiteral(
                  "select coalesce(File2.ChqNo, ''), File2.ActId, File2.ActEffect, Amt from File2 join "
                  "File1 on File1.File1Id = File2.File1Id where File1.DocPref = '%1' order by "
                  "File2.ChqNo, File2.ActId")
                  .arg(prefix))),
          "voucher");
}

// A bill saved with lines of two kinds (another form's, or before one kind was the bill's) loads
// with each line's kind shown and the last line's as the bill's: saved again with no kind chosen,
// every line takes it, and so does a product then chosen by its name.
void TstSalesBillForm::lineTaxKindOfALoadedBill()
{
    billFormCstAccount();
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesLineTaxProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("K5\r\r\r\rGUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    auto typeAt = [&](int row, int col, const QString& keys) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, col));
        billFormType(keys);
    };
    for (int row : {0, 1}) {
        typeAt(row, 1, QStringLiteral("R1\r\r1\r\r50\r"));
        typeAt(row, 11, QStringLiteral("4\r"));
    }
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    const char* kinds =
        "select group_concat(PrdExt5, ';') from (select PrdExt5 from SPDet join SP on SP.SPId = "
        "SPDet.SpId where SP.DocPref = 'K5' order by SrNo)";
    const char* taxLines =
        "select File2.ActId, Amt from File2 join File1 on File1.File1Id = File2.File1Id where "
        "File1.DocPref = 'K5' and File2.ChqNo = '7'";
    QCOMPARE(billFormRows(kinds), QString("1;1"));
    // Line `srNo` stored as CST, then the bill shown again.
    const auto storedCstAndShown = [&](int srNo) {
        db::exec(g().cnYear,
                 "update SPDet set PrdExt5 = '2' where SrNo = ? and SpId = (select SPId from SP where "
                 "DocPref = 'K5')",
                 {srNo});
        prefix->setFocus();
        prefix->selectAll();
        billFormType(QStringLiteral("K5\r"));
        w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->setText(QStringLiteral("1"));
        billFormType(QStringLiteral("\r"));
    };
    storedCstAndShown(1);
    QCOMPARE(w.rows()->text(0, 10) + u'|' + w.rows()->text(1, 10), QString("CST|VAT"));
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows(kinds), QString("1;1"));
    QCOMPARE(billFormRows(taxLines), QString("301|4"));

    // The last line CST: the bill is CST, and a product chosen by its name shows it.
    storedCstAndShown(2);
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    typeAt(2, 2, QStringLiteral("Basmati Rice\r"));
    QCOMPARE(w.rows()->text(2, 10), QString("CST"));
    typeAt(2, 6, QStringLiteral("50\r"));
    typeAt(2, 11, QStringLiteral("4\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows(kinds), QString("2;2;2"));
    QCOMPARE(billFormRows(taxLines), QString("302|6"));
}

// A line-taxed bill shown again shows each line's total as its quantity times its rate less its
// discount, its tax left out, and the gross, tax and net of its lines; a line whose quantity is
// then edited is worked out again, its tax in its total, the other line keeping its figure, and
// the footer follows. Line 1: 2 at 50.00 less 10 %, tax 4 % (3.60); line 2: 1 at 50.00, tax 4 %.
void TstSalesBillForm::loadedLineTotalLeavesItsTax()
{
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesLineTaxProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("PU\r\r\r\rGUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    auto typeAt = [&](int row, int col, const QString& keys) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, col));
        billFormType(keys);
    };
    typeAt(0, 1, QStringLiteral("R1\r\r2\r\r50\r\r10\r\r\r4\r"));
    typeAt(1, 1, QStringLiteral("R1\r\r1\r\r50\r"));
    typeAt(1, 11, QStringLiteral("4\r"));
    const auto shown = [&w]() -> QString {
        const auto text = [&w](const char* name) -> QString {
            if (auto* l = w.findChild<QLabel*>(QLatin1String(name)))
                return l->text();
            return w.findChild<QLineEdit*>(QLatin1String(name))->text();
        };
        QStringList cells;
        for (int row : {0, 1})
            for (int col : {4, 7, 9, 12, 13})
                cells << w.rows()->text(row, col);
        return cells.join(u' ') + QStringLiteral(" | ") +
               QStringList({text("LblGross"), text("lblPrdTaxVal"), text("LblNet")}).join(u' ');
    };
    QCOMPARE(shown(), QString("2 100.00 10.00 3.60 93.60 1 50.00  2.00 52.00 | 145.6 5.60 145.60"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("PU\r"));
    w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->setText(QStringLiteral("1"));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(shown(), QString("2 100.00 10.00 3.60 90.00 1 50.00 0.00 2.00 50.00 | 145.6 5.60 145.60"));
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    QCOMPARE(shown(), QString("2 100.00 10.00 3.60 90.00 1 50.00 0.00 2.00 50.00 | 145.6 5.60 145.60"));
    // 3 at 50.00 less 10 % (15.00), tax 4 % on 135.00 (5.40).
    typeAt(0, 4, QStringLiteral("3\r"));
    QCOMPARE(shown(), QString("3 150.00 15.00 5.40 140.40 1 50.00 0.00 2.00 50.00 | 192.4 7.40 192.40"));
}

// The card-payment bill: it starts on Cash; a card sale debits the bank of card receipts in force on
// its date (the customer named apart) and reloads as a card sale, whatever group the bank is of; a
// date no bank is defined for is refused. Each row: the date, the debit as "Act1Id|Grp1Id|CNTId|
// File1.ActId", or the message.
void TstSalesBillForm::cardBill_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in August") << QDate(2024, 8, 15) << "57|14|150|57";
    QTest::newRow("in July") << QDate(2024, 7, 15) << "41|3|150|41";
    QTest::newRow("before any bank") << QDate(2024, 4, 1)
                                     << "Bank account for Credit Card not defined.\nPlease define the Bank";
}

void TstSalesBillForm::cardBill()
{
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    if (db::scalar(g().cnMaster, "select count(*) from ActDef2").toInt() == 0) {
        TestData::Masters(g().cnMaster).account(41, "Card Bank", 3).account(57, "Card Receipts", 14);
        db::execBatch(g().cnMaster, "insert into ActDef2 (NewId, CrdDate, CrdActId1) values (1, ?, ?)",
                      {{"2024-04-02", 41}, {"2024-08-01", 57}});
    }
    MsgRecorder answers;
    // A card bill debits a bank of card receipts: its bill-wise item is settled on account.
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesCardProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.findChild<QRadioButton*>(QStringLiteral("optCash"))->isChecked());
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("CD\r\r"));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtActCode"))->property("Tag").toString(), QString("2"));
    w.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(date);
    w.findChild<QRadioButton*>(QStringLiteral("optCard"))->setChecked(true);
    w.findChild<QLineEdit*>(QStringLiteral("TxtParty"))->setFocus();
    billFormType(QStringLiteral("GUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    // The cursor passes over the stock and key columns: from the name to the quantity, from the
    // amount to the next line's code.
    billFormType(QStringLiteral("R1\r\r"));
    QCOMPARE(grid->currentIndex().column(), 4);
    // The arrows pass over the stock both ways.
    QTest::keyClick(grid, Qt::Key_Left);
    billFormSettle();
    QCOMPARE(grid->currentIndex().column(), 2);
    QTest::keyClick(grid, Qt::Key_Right);
    billFormSettle();
    QCOMPARE(grid->currentIndex().column(), 4);
    billFormType(QStringLiteral("2\r\r50\r"));
    QCOMPARE(w.rows()->text(0, 7), QString("100.00"));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(grid->currentIndex().row() * 100 + grid->currentIndex().column(), 101);
    billFormType(QStringLiteral("R1\r\r1\r\r50.50\r"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblGross"))->text(), QString("150.50"));
    const QString number = w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    if (answers.count() > 0) {
        QCOMPARE(answers.last().text, expected);
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
        return;
    }
    QCOMPARE(
        billFormRows(qPrintable(QStringLiteral("select SP.Act1Id, SP.Grp1Id, SP.CNTId, File1.ActId from "
                                               "SP join File1 on File1.DocPref = SP.DocPref and File1.DocNo "
                                               "= SP.DocNo where SP.DocPref = 'CD' and SP.DocNo = %1")
                                    .arg(number))),
        expected);
    const QString where = QStringLiteral(" from SP where DocPref = 'CD' and DocNo = ") + number;
    const QString bill = QStringLiteral(" where DocPref = 'CD' and DocNo = ") + number;
    // A new card bill writes the papers it has no boxes for empty, the day's date for the order and
    // dispatch, and names no return.
    QCOMPARE(
        billFormRows(qPrintable(QStringLiteral("select DueDays, PONo, DispThrough, DispDocNo, Destination, "
                                               "TermsDelevary, FreightType, TPTName, PODate = DispDocDate, "
                                               "PODate, FreightVal, LinkId") +
                                where)),
        QStringLiteral("||||||||1|%1|0|0").arg(QDate::currentDate().toString(Qt::ISODate)));
    // Another form's return named by the bill (a two-in-one bill) stays with it through a re-save.
    db::exec(g().cnYear, QStringLiteral("update SP set LinkId = 99") + bill);
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("CD\r"));
    w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->setText(number);
    billFormType(QStringLiteral("\r"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    QVERIFY(w.findChild<QRadioButton*>(QStringLiteral("optCard"))->isChecked());
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtParty"))->text(), QString("GUP01"));
    // Saved again on another day, whose bank in force is another: the bank it debited stays.
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    w.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(date.addMonths(date.month() == 8 ? -1 : 1));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows(qPrintable(QStringLiteral("select Act1Id, CNTId, LinkId") + where)),
             expected.section(u'|', 0, 0) + QStringLiteral("|150|99"));
}

// On the bill with a tax on every line, every figure typed works the whole line out again, its tax
// on the amount less the discount included. The line before: quantity 2, rate 50.00, discount 10 %,
// tax 4 %. Each row: the figure typed and where; the rate, amount, discount rate and value, tax
// and total after it.
void TstSalesBillForm::lineTaxFollowsEveryFigure_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("expected");
    using Field = Documents::LineCalc::Field;
    QTest::newRow("quantity 3") << int(Field::Qty) << 3.0 << "50.00 150.00 10.00 15.00 5.40 140.40";
    QTest::newRow("rate 60") << int(Field::Rate) << 60.0 << "60.00 120.00 10.00 12.00 4.32 112.32";
    QTest::newRow("amount 200") << int(Field::Amount) << 200.0 << "100.00 200.00 10.00 20.00 7.20 187.20";
    QTest::newRow("discount rate 20")
        << int(Field::DiscRate) << 20.0 << "50.00 100.00 20.00 20.00 3.20 83.20";
    QTest::newRow("discount value 5") << int(Field::DiscValue) << 5.0 << "50.00 100.00 5.00 5.00 3.80 98.80";
    QTest::newRow("tax rate 5") << int(Field::TaxRate) << 5.0 << "50.00 100.00 10.00 10.00 4.50 94.50";
}

void TstSalesBillForm::lineTaxFollowsEveryFigure()
{
    QFETCH(int, field);
    QFETCH(double, typed);
    Documents::ItemLine line;
    line.prdId = 160;
    line.qty = 2;
    line.rate = 50;
    line.amount = 100;
    line.discRate = 10;
    line.discValue = 10;
    line.taxRate = 4;
    line.taxVal = 3.6;
    line.totAmount = 93.6;
    line.taxTypeId = 1; // VAT, as the line's kind cell names it
    const Documents::LineCalc::Outcome out = Documents::LineCalc::enter(
        Documents::LineCalc::Field(field), line, typed, Sales::salesLineTaxProfile().line);
    QVERIFY(out.accepted);
    const Documents::ItemLine& l = out.line;
    QStringList got;
    for (double v : {l.rate, l.amount, l.discRate, l.discValue, l.taxVal, l.totAmount})
        got << QString::number(v, 'f', 2);
    QTEST(got.join(u' '), "expected");
}

// An amount typed into a line and the bill saved at once, without Enter: the figure not entered is
// not taken, and the bill posts the net of its lines as they stand.
void TstSalesBillForm::amountTypedAndSavedAtOnce()
{
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesLineTaxProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("AS\r\r\r\rGUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r2\r\r50\r"));
    grid->setCurrentIndex(grid->model()->index(0, 11));
    billFormType(QStringLiteral("4\r"));
    grid->setCurrentIndex(grid->model()->index(0, 7));
    billFormType(QStringLiteral("200"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows("select SPDet.Qty, SPDet.Rate, SPDet.Disc2Val, File1.DocAmt from SP join SPDet on "
                          "SPDet.SPId = SP.SPId join File1 on File1.DocPref = SP.DocPref and File1.DocNo = "
                          "SP.DocNo where SP.DocPref = 'AS'"),
             QString("2|50|4|104"));
}

// A product chosen starts its line at quantity 1.00 and the party's sale rate on the bill's date
// (not the general one), the amount and total from them; Enter walks on and the bill saves with no
// figure typed. Each row: the form, the product typed by its code (else its name), the keys after
// it, the line's quantity, rate and total cells.
void TstSalesBillForm::productPickFillsTheLine_data()
{
    QTest::addColumn<int>("form"); // 0 classic, 1 tax on every line, 2 card
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<QString>("cells");
    for (int form : {0, 1, 2}) {
        const char* name = form == 0 ? "classic" : form == 1 ? "line tax" : "card";
        QTest::newRow(qPrintable(QStringLiteral("%1 by code").arg(QLatin1String(name))))
            << form << true << "1.00|270.00|270.00";
        QTest::newRow(qPrintable(QStringLiteral("%1 by name").arg(QLatin1String(name))))
            << form << false << "1.00|270.00|270.00";
    }
}

void TstSalesBillForm::productPickFillsTheLine()
{
    QFETCH(int, form);
    QFETCH(bool, byCode);
    QFETCH(QString, cells);
    constexpr qint64 kDal = 175;
    if (db::scalar(g().cnMaster, "select count(*) from PrdMst where PrdId = ?", {kDal}).toInt() == 0)
        TestData::Masters(g().cnMaster)
            .product(kDal, "Toor Dal", {{"PrdCode", "TD1"}})
            .saleRate(kDal, "2024-04-01", 250)
            .saleRate(kDal, "2024-04-01", 270, kBillFormParty);
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(form == 0   ? Sales::salesBillProfile()
                           : form == 1 ? Sales::salesLineTaxProfile()
                                       : Sales::salesCardProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString prefix = QStringLiteral("PF%1%2").arg(form).arg(byCode ? 1 : 2);
    auto* prefixBox = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefixBox->setFocus();
    prefixBox->selectAll();
    billFormType(prefix + QStringLiteral("\r\r"));
    if (form != 2)
        billFormType(QStringLiteral("\r"));
    w.findChild<QLineEdit*>(QStringLiteral("TxtParty"))->setFocus();
    billFormType(QStringLiteral("GUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    const Entry::Profile& p = w.profile();
    grid->setCurrentIndex(grid->model()->index(0, p.column(byCode ? Entry::kCodeKey : Entry::kNameKey)));
    billFormType(byCode ? QStringLiteral("td1\r\r") : QStringLiteral(" toor DAL \r\r"));
    QCOMPARE(w.rows()->text(0, p.column(Entry::kQtyKey)) + u'|' +
                 w.rows()->text(0, p.column(Entry::kRateKey)) + u'|' +
                 w.rows()->text(0, p.column(Entry::kTotalKey)),
             cells);
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(
        billFormRows(qPrintable(
            QStringLiteral("select SPDet.Qty, SPDet.Rate, SPDet.PrdId, File1.DocAmt from SP join SPDet on "
                           "SPDet.SPId = SP.SPId join File1 on File1.DocPref = SP.DocPref and "
                           "File1.DocNo = SP.DocNo where SP.DocPref = '%1'")
                .arg(prefix))),
        QString("1|270|175|270"));
}

// A card-form bill on credit writes the party's bill-wise item through the adjustment dialog, so it
// is outstanding in the party's pending bills; saved again on cash the item goes, on credit again it
// comes back, and the delete takes it away.
void TstSalesBillForm::cardBillOnCreditIsOutstanding()
{
    CompanyFiles files = companyFiles();
    files.catalogue = m_db.make(QStringLiteral("VMDATSet1.mdb"), db::FileKind::Catalogue);
    const auto pending = [&files] {
        ReportRuns::Run run({BillWiseReport::kTable});
        BillWiseReport::PendingOptions o;
        o.scope = {.companyId = 1, .yearId = 2, .locId = 1, .asOn = QDate(2024, 6, 30)};
        o.actId = kBillFormParty;
        BillWiseReport::buildPending(run, o, files);
        QStringList got;
        for (const BillWiseReport::Row& r : BillWiseReport::readRows(files.work, run.id(files.work)))
            if (r.docPref == QLatin1String("CC"))
                got << QStringLiteral("%1%2|%3").arg(r.docPref).arg(r.docNo).arg(r.balAmt, 0, 'f', 2);
        return got.join(u';');
    };
    MsgRecorder answers;
    int adjusted = 0;
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [&adjusted](QDialog& d) {
        ++adjusted;
        QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click());
    });
    Entry::VariantWindow w(Sales::salesCardProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    auto* party = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    const auto choose = [&](const char* mode) {
        w.findChild<QRadioButton*>(QLatin1String(mode))->setChecked(true);
        party->setFocus();
        party->selectAll();
        billFormType(QStringLiteral("GUP01\r"));
    };
    const auto save = [&] {
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    };
    const auto edit = [&] {
        prefix->setFocus();
        prefix->selectAll();
        billFormType(QStringLiteral("CC\r"));
        w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->setText(QStringLiteral("1"));
        billFormType(QStringLiteral("\r"));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    };
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("CC\r\r"));
    w.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 6, 5));
    choose("optCredit");
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r2\r\r60\r"));
    save();
    QCOMPARE(adjusted, 1);
    QCOMPARE(billFormRows("select count(*) from AgA1 where DocPref = 'CC' and ActId = 150"), QString("1"));
    QCOMPARE(pending(), QString("CC1|120.00"));

    // On cash the cash account is debited: the party's item goes in the same save.
    edit();
    choose("optCash");
    save();
    QCOMPARE(billFormRows("select Act1Id from SP where DocPref = 'CC'"), QString("1"));
    QCOMPARE(billFormRows("select count(*) from AgA1 where DocPref = 'CC'"), QString("0"));
    QCOMPARE(pending(), QString());

    edit();
    choose("optCredit");
    save();
    QCOMPARE(adjusted, 2);
    QCOMPARE(pending(), QString("CC1|120.00"));

    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("CC\r"));
    w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->setText(QStringLiteral("1"));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    TypedKeys::press(Qt::Key_D, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(billFormRows("select count(*) from SP where DocPref = 'CC'"), QString("0"));
    QCOMPARE(billFormRows("select count(*) from AgA1 where DocPref = 'CC'"), QString("0"));
    QCOMPARE(pending(), QString());
}

// A discount rate typed with three places reads at two once its box is left, by Enter or for another
// box, and the value box, the tax on what is left and the net follow the rate as it
// now reads. Each row: the form, how the rate box is left.
void TstSalesBillForm::chargeRateLeftShowsItsValue_data()
{
    QTest::addColumn<int>("form");      // 0 classic, 1 card, 2 two-in-one
    QTest::addColumn<QString>("leave"); // Enter, or the box the focus goes to
    QTest::newRow("classic, Enter") << 0 << "\r";
    QTest::newRow("classic, to its value") << 0 << "TxtVal1";
    QTest::newRow("classic, to the tax") << 0 << "TxtRate2";
    QTest::newRow("card, to its value") << 1 << "TxtVal1";
    QTest::newRow("two in one, Enter") << 2 << "\r";
    QTest::newRow("two in one, to its value") << 2 << "TxtVal1";
}

void TstSalesBillForm::chargeRateLeftShowsItsValue()
{
    QFETCH(int, form);
    QFETCH(QString, leave);
    MsgRecorder answers;
    Entry::VariantWindow w(form == 0   ? Sales::salesBillProfile()
                           : form == 1 ? Sales::salesCardProfile()
                                       : Sales::twoInOneProfile(Sales::TwoInOne::Full));
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("DR\r\r"));
    if (form != 1)
        billFormType(QStringLiteral("\r"));
    QVERIFY(w.state() == Entry::DocumentState::Entering);
    const Entry::Profile& p = w.profile();
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    for (const auto& [key, text] : {std::pair{Entry::kCodeKey, "R1\r"}, std::pair{Entry::kQtyKey, "4\r"},
                                    std::pair{Entry::kRateKey, "250\r"}}) {
        grid->setCurrentIndex(grid->model()->index(0, p.column(key)));
        billFormType(QString::fromLatin1(text));
    }
    auto* tax = w.findChild<QLineEdit*>(QStringLiteral("TxtRate2"));
    tax->setFocus();
    tax->selectAll();
    billFormType(QStringLiteral("4\r"));
    auto* rate = w.findChild<QLineEdit*>(QStringLiteral("TxtRate1"));
    rate->setFocus();
    rate->selectAll();
    billFormType(QStringLiteral("12.346") + (leave == QLatin1String("\r") ? leave : QString()));
    // Left for its value box, as Tab or a click does.
    if (leave != QLatin1String("\r")) {
        w.findChild<QLineEdit*>(leave)->setFocus();
        billFormSettle();
    }
    QStringList texts;
    for (const char* name : {"TxtRate1", "TxtVal1", "TxtRate2", "TxtVal2", "LblNet"}) {
        if (auto* l = w.findChild<QLabel*>(QLatin1String(name)))
            texts << l->text();
        else
            texts << w.findChild<QLineEdit*>(QLatin1String(name))->text();
    }
    // 1000 less 123.50, and 4 % on the 876.50 left: 35.06; the net 911.56.
    QCOMPARE(texts.join(u' '), QString("12.35 123.50 4.00 35.06 911.56"));
}

// A credit bill saved again under another party: the first party's bill-wise item goes in the same
// save and the new party's is written.
void TstSalesBillForm::resavedUnderAnotherParty()
{
    if (db::scalar(g().cnMaster, "select count(*) from ActMst where ActId = 151").toInt() == 0)
        TestData::Masters(g().cnMaster).account(151, "Mehta Traders", 4, {{"ActUsrCode1", "MEH01"}});
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("RP\r\r\r\rGUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r2\r\r100\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(billFormRows("select ActId, DocAmt from AgA1 where DocPref = 'RP'"), QString("150|200"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("RP\r"));
    w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->setText(QStringLiteral("1"));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    auto* party = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    party->setFocus();
    party->selectAll();
    billFormType(QStringLiteral("MEH01\r"));
    // A tax added on the way: its line is added to the voucher.
    w.findChild<QLineEdit*>(QStringLiteral("TxtRate2"))->setFocus();
    billFormType(QStringLiteral("4\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows("select Act1Id, CNTId from SP where DocPref = 'RP'"), QString("151|151"));
    QCOMPARE(billFormRows("select ActId, DocAmt from AgA1 where DocPref = 'RP'"), QString("151|208"));
    QCOMPARE(billFormRows(
                 "select coalesce(File2.ChqNo, ''), File2.ActId, File2.ActEffect, Amt from File2 join "
                 "File1 on File1.File1Id = File2.File1Id where File1.DocPref = 'RP' order by File2.ChqNo"),
             QString("|2|2|200;7|301|2|8"));
}

// A credit bill saved while another PC holds the year file: the collision message, nothing written
// (no bill, no bill-wise item), the bill kept on the screen to be saved again.
void TstSalesBillForm::busyFileKeepsTheBill()
{
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("BF\r\r\r\rGUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r2\r\r100\r"));
    answers.clear();
    {
        const ShortBusyWait held; // the lock outlasts the save
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("billform-other"));
        other.setDatabaseName(g().cnYear.databaseName());
        QVERIFY(other.open());
        QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE"));
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        billFormSettle();
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("billform-other"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QString(StaleEdit::kCollisionTitle));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
    QCOMPARE(w.rows()->lineCount(), 1);
    QCOMPARE(billFormRows("select count(*) from SP where DocPref = 'BF'") + u'|' +
                 billFormRows("select count(*) from AgA1 where DocPref = 'BF'"),
             QString("0|0"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows("select count(*) from SP where DocPref = 'BF'") + u'|' +
                 billFormRows("select count(*) from AgA1 where DocPref = 'BF'"),
             QString("1|1"));
}

// A product name emptied on the second of four lines takes the line away: the lines below move up
// and are numbered 1 to 3, the footer without it.
void TstSalesBillForm::emptiedLineRenumbers()
{
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("ER\r\r\r\rGUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    for (int row = 0; row < 4; ++row) {
        grid->setCurrentIndex(grid->model()->index(row, 1));
        billFormType(QStringLiteral("R1\r\r1\r\r%1\r").arg(10 * (row + 1)));
    }
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblGross"))->text(), QString("100.00"));
    grid->setCurrentIndex(grid->model()->index(1, 2));
    billFormType(QStringLiteral(" "));
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    TypedKeys::press(Qt::Key_Delete);
    TypedKeys::press(Qt::Key_Return);
    billFormSettle();
    QStringList lines;
    for (int r = 0; r < w.rows()->lineCount(); ++r)
        lines << w.rows()->text(r, 0) + u':' + w.rows()->text(r, 10);
    QCOMPARE(lines.join(u' '), QString("1:10.00 2:30.00 3:40.00"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblGross"))->text(), QString("80.00"));
}

// The balance stock column shows the product's closing stock on the bill's date once the product is
// chosen.
// The unit of a line on each sales bill form, typed by its short name after the quantity: a name of
// no unit is refused with the name and the cell stays open; a unit of the masters is written as
// typed with its key beside it and saved with the line, the line's figures as they were, and the
// cursor goes on to the rate.
void TstSalesBillForm::unitCell_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("classic") << 0 << "UA";
    QTest::newRow("tax on every line") << 1 << "UB";
    QTest::newRow("card payment") << 2 << "UC";
    QTest::newRow("two in one") << 3 << "UD";
}

void TstSalesBillForm::unitCell()
{
    QFETCH(int, form);
    QFETCH(QString, prefix);
    if (db::scalar(g().cnMaster, "select count(*) from UnitMst where UnitId = 902").toInt() == 0)
        TestData::Masters(g().cnMaster)
            .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 902,
                 {{"UnitName", "Dozen"}, {"UnitSName", "Dozen"}});
    MsgRecorder answers;
    billFormSettledBySaving();
    const Entry::Profile profile = form == 0   ? Sales::salesBillProfile()
                                   : form == 1 ? Sales::salesLineTaxProfile()
                                   : form == 2 ? Sales::salesCardProfile()
                                               : Sales::twoInOneProfile(Sales::TwoInOne::Full);
    const int unit = profile.column(Entry::kUnitNameKey);
    const int unitId = profile.column(Entry::kUnitKey);
    const int rate = profile.column(Entry::kRateKey);
    const int total = profile.column(Entry::kTotalKey);
    Entry::VariantWindow w(profile);
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    box->setFocus();
    box->selectAll();
    billFormType(prefix + QStringLiteral("\r\r"));
    w.findChild<QRadioButton*>(QStringLiteral("optCredit"))->setChecked(true);
    w.findChild<QLineEdit*>(QStringLiteral("TxtParty"))->setFocus();
    billFormType(QStringLiteral("GUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r2\r"));
    QCOMPARE(grid->currentIndex().column(), unit);
    const auto figures = [&]() -> QString { return w.rows()->text(0, 4) + u'|' + w.rows()->text(0, total); };
    const QString before = figures();
    answers.clear();
    billFormType(QStringLiteral("Gross\r"));
    QCOMPARE(answers.last().text, QString("The following Unit not found in master.\r\nGross"));
    QVERIFY(QApplication::focusWidget() != grid);
    // Esc leaves the cell as it was; the unit typed again in it.
    TypedKeys::press(Qt::Key_Escape);
    billFormSettle();
    QCOMPARE(w.rows()->text(0, unit) + u'|' + w.rows()->text(0, unitId), QString("|"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, unit));
    billFormType(QStringLiteral("dozen\r"));
    QCOMPARE(w.rows()->text(0, unit) + u'|' + w.rows()->text(0, unitId), QString("dozen|902"));
    QCOMPARE(figures(), before);
    QCOMPARE(grid->currentIndex().column(), rate);
    // Back to the unit, erased and Enter: unit and id go, the cursor stays for the unit typed again.
    TypedKeys::press(Qt::Key_Left);
    billFormType(QStringLiteral("\b\b\b\b\b\r"));
    QCOMPARE(w.rows()->text(0, unit) + u'|' + w.rows()->text(0, unitId), QString("|"));
    QCOMPARE(grid->currentIndex().column(), unit);
    billFormType(QStringLiteral("dozen\r"));
    QCOMPARE(grid->currentIndex().column(), rate);
    billFormType(QStringLiteral("50\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows(QStringLiteral("select SPDet.UnitId, SPDet.Qty, SPDet.Rate from SPDet join SP on "
                                         "SP.SPId = SPDet.SPId where SP.DocPref = '%1'")
                              .arg(prefix)
                              .toLatin1()
                              .constData()),
             QString("902|2|50"));
}

void TstSalesBillForm::balanceStockShown_data()
{
    QTest::addColumn<int>("form"); // 0 classic, 1 tax on every line, 2 card payment
    QTest::newRow("classic") << 0;
    QTest::newRow("tax on every line") << 1;
    QTest::newRow("card payment") << 2;
}

void TstSalesBillForm::balanceStockShown()
{
    QFETCH(int, form);
    if (db::scalar(g().cnMaster, "select count(*) from PrdMst where PrdId = 170").toInt() == 0) {
        TestData::Masters(g().cnMaster).product(170, "Durum Wheat", {{"PrdCode", "W1"}});
        TestData::Year(g().cnYear).stockVoucher(70, 8, "P", 1, "2024-04-05", 0, {TestData::Line(170, 20)});
    }
    MsgRecorder answers;
    Entry::VariantWindow w(form == 0   ? Sales::salesBillProfile()
                           : form == 1 ? Sales::salesLineTaxProfile()
                                       : Sales::salesCardProfile());
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("BS\r\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("W1\r"));
    QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QString("Bal. Stk."));
    QCOMPARE(w.rows()->text(0, 3), QString("20.00"));
}

// "Bill Wise Information" offers the ten kinds, "(All Documents)" chosen, no account; Close shuts
// it without a question.
void TstSalesBillForm::billWiseInformation()
{
    MsgRecorder answers;
    SalesForms::registerForms();
    QPointer<QWidget> w = FormRegistry::create(FormRequest{.formName = QStringLiteral("frmBillWiseInfo")});
    QVERIFY(w);
    w->show();
    auto* kinds = w->findChild<QComboBox*>(QStringLiteral("cboDoc"));
    QStringList texts;
    for (int i = 0; i < kinds->count(); ++i)
        texts << QStringLiteral("%1=%2").arg(kinds->itemText(i)).arg(kinds->itemData(i).toInt());
    QCOMPARE(texts.join(u';'), QString("(All Documents)=0;Sales Bills=1;Sales Return=2;Purchase Bills=3;"
                                       "Purchase Return=4;Receipt Vouchers=5;Payment Vouchers=6;Debit Note=7;"
                                       "Credit Note=8;Journal Voucher=9"));
    QCOMPARE(kinds->currentText(), QString("(All Documents)"));
    QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cboAct"))->count(), 0);
    w->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    QTRY_VERIFY(w.isNull());
    QCOMPARE(answers.count(), 0);
}

// The company's locks on sales bills refuse Edit and Delete in the routine itself (Alt+E, Alt+D),
// with their reason; the bill stays shown and stored.
void TstSalesBillForm::companyLocks_data()
{
    QTest::addColumn<QString>("res2");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("state");
    const QString blank(26, u' ');
    QTest::newRow("edit locked") << QString(blank + "1") << int(Qt::Key_E)
                                 << QString("This company does not allow its sales bills to be edited.")
                                 << int(Entry::DocumentState::Viewing);
    QTest::newRow("delete locked") << QString(blank + "01") << int(Qt::Key_D)
                                   << QString("This company does not allow its sales bills to be deleted.")
                                   << int(Entry::DocumentState::Viewing);
    QTest::newRow("delete lock leaves edit")
        << QString(blank + "01") << int(Qt::Key_E) << QString() << int(Entry::DocumentState::Editing);
}

void TstSalesBillForm::companyLocks()
{
    QFETCH(QString, res2);
    QFETCH(int, key);
    QFETCH(QString, message);
    QFETCH(int, state);
    db::exec(g().cnSys, "update NewMst set NewRes2 = ? where NewId = 1", {res2});
    const qint64 bill = billFormCreditBill();
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile(), bill);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    TypedKeys::press(Qt::Key(key), Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count() > 0 ? answers.shown().first().text : QString(), message);
    QCOMPARE(int(w.state()), state);
    QCOMPARE(TestData::rowsText(g().cnYear, "select count(*) from SP where SPId = ?", {bill}), QString("1"));
}

// With the edit and delete password required, a password not given refuses Edit and Delete in the
// routine itself: the bill stays shown and stored.
void TstSalesBillForm::editPasswordRefused()
{
    db::exec(g().cnSys, "update NewMst set NewRes2 = '' where NewId = 1");
    const qint64 bill = billFormCreditBill();
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile(), bill);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    g().intNoEditPass = 0;
    int asked = 0;
    Dialogs::answer(QStringLiteral("frmEdtDelPass"), [&asked](QDialog& d) {
        ++asked;
        d.reject();
    });
    for (Qt::Key key : {Qt::Key_E, Qt::Key_D}) {
        TypedKeys::press(key, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    }
    g().intNoEditPass = 1;
    QCOMPARE(asked, 2);
    QCOMPARE(TestData::rowsText(g().cnYear, "select count(*) from SP where SPId = ?", {bill}), QString("1"));
}

// A footer discount where the posting definition in force on the bill's date names no discount
// account: no discount line, the sales account takes the net with the discount inside it.
// Each sales form's close question and edit password: "Are you sure to Quit?" takes Enter as No on
// the bill forms, the cash memo and the two-in-one forms (Yes on the return), and with the
// company's password switch off Edit still asks it on the bill and two-in-one forms, not on the
// cash memo or the return. Each row: the form, its document's kind, whether Enter answers No,
// whether Edit asks the password.
void TstSalesBillForm::closeAndPasswordByForm_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("docId");
    QTest::addColumn<bool>("defaultNo");
    QTest::addColumn<bool>("asksPassword");
    QTest::newRow("FrmSalesBill") << 0 << 7 << true << true;
    QTest::newRow("FrmSalPrdTax") << 1 << 7 << true << true;
    QTest::newRow("FrmSalesWm01") << 2 << 7 << true << true;
    QTest::newRow("FrmCMPrdTax") << 3 << 5 << true << false;
    QTest::newRow("FrmSalNRet") << 4 << 7 << true << true;
    QTest::newRow("FrmSalNRetNew") << 5 << 7 << true << true;
    QTest::newRow("FrmSalNRetWm") << 6 << 7 << true << true;
    QTest::newRow("FrmSalesRet") << 7 << 11 << false << false;
}

void TstSalesBillForm::closeAndPasswordByForm()
{
    QFETCH(int, form);
    QFETCH(int, docId);
    QFETCH(bool, defaultNo);
    QFETCH(bool, asksPassword);
    const qint64 id = 9200 + docId;
    if (db::scalar(g().cnYear, "select count(*) from SP where SPId = ?", {id}).toInt() == 0)
        TestData::Year(g().cnYear)
            .document(TestData::Doc(docId, "PW", 1)
                          .id(id)
                          .date("2024-05-03")
                          .party(kBillFormParty)
                          .line(TestData::Line(160, 2).rate(10)));
    const Entry::Profile profile = form == 0   ? Sales::salesBillProfile()
                                   : form == 1 ? Sales::salesLineTaxProfile()
                                   : form == 2 ? Sales::salesCardProfile()
                                   : form == 3 ? Sales::cashMemoProfile()
                                   : form == 4 ? Sales::twoInOneProfile(Sales::TwoInOne::Full)
                                   : form == 5 ? Sales::twoInOneProfile(Sales::TwoInOne::Netted)
                                   : form == 6 ? Sales::twoInOneProfile(Sales::TwoInOne::Reduced)
                                               : Sales::salesReturnProfile();
    QCOMPARE(profile.formName, QString::fromLatin1(QTest::currentDataTag()));
    MsgRecorder answers;
    Entry::VariantWindow w(profile, id);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(g().intNoEditPass, 1);
    int asked = 0;
    Dialogs::answer(QStringLiteral("frmEdtDelPass"), [&asked](QDialog& d) {
        ++asked;
        d.reject();
    });
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(asked > 0, asksPassword);
    QCOMPARE(int(w.state()),
             int(asksPassword ? Entry::DocumentState::Viewing : Entry::DocumentState::Editing));
    answers.clear();
    answers.queueAnswer(Msg::Answer::No);
    w.findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    billFormSettle();
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QString("Are you sure to Quit?"));
    QCOMPARE(int(answers.last().buttons),
             int(defaultNo ? Msg::Buttons::YesNoDefaultNo : Msg::Buttons::YesNo));
    QVERIFY(w.isVisible());
}

void TstSalesBillForm::discountWithoutAccount()
{
    db::exec(g().cnSet, "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (2, 1, 2, ?, 7)",
             {"2024-09-01"});
    db::exec(g().cnSet, "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (2, 2, '1', ?)",
             {kBillFormTax});
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("ND\r\r"));
    w.findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 9, 10));
    w.findChild<QRadioButton*>(QStringLiteral("optCash"))->setChecked(true);
    billFormType(QStringLiteral("\r\rGUP01\r"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billFormType(QStringLiteral("R1\r\r1\r\r1000\r"));
    w.findChild<QLineEdit*>(QStringLiteral("TxtRate1"))->setFocus();
    billFormType(QStringLiteral("10\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows("select DocAmt from File1 where DocPref = 'ND'"), QString("900"));
    QCOMPARE(billFormRows(
                 "select coalesce(File2.ChqNo, ''), File2.ActId, File2.ActEffect, Amt from File2 join "
                 "File1 on File1.File1Id = File2.File1Id where File1.DocPref = 'ND' order by File2.ChqNo"),
             QString("|2|2|900"));
}

// A bill the main sales window saved (a challan it picked, quantity break-up and batch rows, a
// return attached) deleted from this form, the company keeping deleted bills: the form keeps no
// deleted bill (its number is free again), and what the main window kept besides goes with it:
// the challan is offered again, the break-up and batch rows and the return are removed. Left
// behind, they would belong to the next document saved, which takes the deleted bill's key.
void TstSalesBillForm::mainWindowBillDeleted()
{
    db::exec(g().cnSys, "update NewMst set NewRes1 = ?, NewRes2 = '' where NewId = 1",
             {QVariant(QString(48, u'0') + u'1')});
    TestData::Year(g().cnYear)
        .document(TestData::Doc(10, "MC", 1)
                      .id(9001)
                      .date("2024-05-02")
                      .party(kBillFormParty)
                      .set("LinkId", 9003)
                      .line(TestData::Line(160, 2).rate(10)))
        .document(TestData::Doc(11, "MR", 1)
                      .id(9002)
                      .date("2024-05-03")
                      .party(kBillFormParty)
                      .line(TestData::Line(160, 1).rate(10)))
        .document(TestData::Doc(7, "MW", 1)
                      .id(9003)
                      .date("2024-05-03")
                      .party(kBillFormParty)
                      .set("LinkId", 9002)
                      .line(TestData::Line(160, 2).rate(10)));
    db::exec(g().cnYear, "insert into SPDetQty (SpId, SrNo, PrdId, Qty1, Qty2) values (9003, 1, 160, 1, 1)");
    db::exec(g().cnYear, "insert into SPDetQty (SpId, SrNo, PrdId, Qty1) values (9002, 1, 160, 1)");
    db::exec(g().cnYear, "insert into PrdEntDet (SpId, DocId) values (9003, 7)");
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile(), 9003);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    TypedKeys::press(Qt::Key_D, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count() > 0 ? answers.shown().first().text : QString(),
             QString("Are you sure to delete the bill?"));
    QCOMPARE(billFormRows("select SPId, DocId, LinkId from SP where SPId between 9001 and 9003"),
             QString("9001|10|0"));
    QCOMPARE(billFormRows("select (select count(*) from SPDet where SPId in (9002, 9003)), (select count(*) "
                          "from SPDetQty where SpId in (9002, 9003)), (select count(*) from PrdEntDet where "
                          "SpId = 9003)"),
             QString("0|0|0"));
    db::exec(g().cnSys, "update NewMst set NewRes1 = '' where NewId = 1");
}

// A return the main sales window saved with its bill, shown on the two-in-one window's second
// tab: removed there alone or with the bill, its break-up and batch rows go too (the next
// document of its key would take them over).
void TstSalesBillForm::twoInOneReturnGoesWithItsRows_data()
{
    QTest::addColumn<bool>("withTheBill");
    QTest::newRow("the return alone") << false;
    QTest::newRow("with the bill") << true;
}

void TstSalesBillForm::twoInOneReturnGoesWithItsRows()
{
    QFETCH(bool, withTheBill);
    for (const char* table : {"SPDetQty", "PrdEntDet", "SPDet", "SP"})
        db::exec(g().cnYear, QStringLiteral("delete from %1 where SPId in (9012, 9013)").arg(table));
    db::exec(g().cnSys, "update NewMst set NewRes1 = ?, NewRes2 = '' where NewId = 1",
             {QVariant(QString(48, u'0') + u'1')});
    TestData::Year(g().cnYear)
        .document(TestData::Doc(11, "TR", 1)
                      .id(9012)
                      .date("2024-05-03")
                      .party(kBillFormParty)
                      .line(TestData::Line(160, 1).rate(10)))
        .document(TestData::Doc(7, "TW", 1)
                      .id(9013)
                      .date("2024-05-03")
                      .party(kBillFormParty)
                      .set("LinkId", 9012)
                      .line(TestData::Line(160, 2).rate(10)));
    db::exec(g().cnYear, "insert into SPDetQty (SpId, SrNo, PrdId, Qty1, Qty2) values (9013, 1, 160, 1, 1)");
    db::exec(g().cnYear, "insert into SPDetQty (SpId, SrNo, PrdId, Qty1) values (9012, 1, 160, 1)");
    db::exec(g().cnYear, "insert into PrdEntDet (SpId, DocId) values (9012, 11)");
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::twoInOneProfile(Sales::TwoInOne::Full), 9013);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    if (withTheBill) {
        TypedKeys::press(Qt::Key_D, Qt::AltModifier);
    } else {
        auto* removeReturn = w.findChild<QPushButton*>("CmdDelR");
        QVERIFY(removeReturn && removeReturn->isEnabled());
        removeReturn->click();
    }
    billFormSettle();
    QCOMPARE(billFormRows("select SPId, LinkId from SP where SPId between 9012 and 9013"),
             withTheBill ? QString() : QString("9013|0"));
    QCOMPARE(billFormRows("select (select count(*) from SPDetQty where SpId = 9012), (select count(*) from "
                          "PrdEntDet where SpId = 9012), (select count(*) from SPDetQty where SpId = 9013)"),
             withTheBill ? QString("0|0|0") : QString("0|0|1"));
    db::exec(g().cnSys, "update NewMst set NewRes1 = '' where NewId = 1");
}

// A party of a group of type Customer is named by its code on the bill form and billed.
void TstSalesBillForm::customerGroupPartyBilled()
{
    TestData::Masters(g().cnMaster)
        .group(240, "Local Debtors", "CUST")
        .account(195, "Sharma Kirana", 240, {{"ActUsrCode1", "SHK"}});
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesBillProfile());
    QVERIFY(billFormShown(w));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billFormType(QStringLiteral("CG\r\r"));
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QString("1"));
    auto* party = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    party->setFocus();
    answers.clear();
    billFormType(QStringLiteral("SHK\r"));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(party->property("Tag").toString(), QString("195"));
    billFormTypeLine(w);
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(billFormRows("select DocNo, Act1Id from SP where DocPref = 'CG'"), QString("1|195"));
    QCOMPARE(billFormRows("select ActId, DocAmt from File1 where DocPref = 'CG'"), QString("195|200"));
}

// A bill the main sales window made from a picked challan names the challan on its line alone
// (LnkTrnId; DCGRN 0), moves no stock and has the challan billed. Shown on the bill form, edited
// and saved with nothing changed, it stays so: the stock switch ticked and locked, the line still
// linked, the challan still billed, and no other bill takes the challan.
void TstSalesBillForm::windowBillKeepsItsChallan()
{
    TestData::Year(g().cnYear)
        .document(TestData::Doc(10, "DW", 1)
                      .id(9701)
                      .date("2024-05-02")
                      .party(kBillFormParty)
                      .line(TestData::Line(160, 3).rate(40)));
    SalesSave::Document doc;
    doc.docId = Sales::kSalesInvoice;
    doc.header.prefix = QStringLiteral("WB");
    doc.header.docNo = 1;
    doc.header.date = QDate(2024, 5, 10);
    doc.header.dueDate = doc.header.date;
    doc.header.dueDays = QStringLiteral("0");
    doc.header.partyId = kBillFormParty;
    doc.header.partyName = QStringLiteral("Gupta Stores");
    doc.header.salesAccountId = 2;
    doc.header.noStockUpdate = true;
    QStringList line = SalesSaveFixture::line(1, 160, 3, 40);
    line[SalesGrid::kChallanId] = QStringLiteral("9701");
    line[SalesGrid::kChallanNo] = QStringLiteral("DW1");
    doc.lines << line;
    doc.footer.gross = doc.footer.net = 120;
    doc.footer.totalQty = 3;
    const qint64 bill = SalesSaveStore::save({g().cnYear, g().cnMaster, g().cnSet}, doc,
                                             Entry::sessionContext(), billFormOnAccount)
                            .spId;
    QVERIFY(bill > 0);
    const QString stored("select SP.DCGRN, SP.UpStk, SPDet.LnkTrnId, (select LinkId from SP c where c.SPId = "
                         "9701), (select count(*) from SF1 where DocPrefix = 'WB') from SP join SPDet on "
                         "SPDet.SpId = SP.SPId where SP.SPId = ?");
    const QString asSaved = QStringLiteral("0|2|9701|%1|0").arg(bill);
    QCOMPARE(TestData::rowsText(g().cnYear, stored, {bill}), asSaved);

    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesBillProfile(), bill);
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    auto* noStock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
    QCOMPARE(QString("%1 %2").arg(int(noStock->isChecked())).arg(int(noStock->isEnabled())), QString("1 0"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(TestData::rowsText(g().cnYear, stored, {bill}), asSaved);

    // The next bill cannot take the challan.
    billFormFromChallan(w, QStringLiteral("WC"), QStringLiteral("dw1"));
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(),
             QString("Invoice is already prepared from this DC."));
    QCOMPARE(w.rows()->lineCount(), 0);
}

// A challan's line deleted from a bill with the bill's own line beside it, or replaced by one: the
// stock switch is free again at the deletion (ticked, enabled), the challan box no longer names
// the challan, and the save names no challan, frees it and moves the own goods out of stock once
// when the switch is unticked; also on a bill shown again, whose own line is not the challan's.
// Each row: the bill's prefix and challan, whether the bill is saved and shown again before the
// deletion, whether its own line is typed before the deletion (else after it), whether the switch
// is unticked, and what is saved: DCGRN, UpStk and DcNo, the stock lines, the challan's LinkId.
void TstSalesBillForm::challanLineDeleted_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<qint64>("challan");
    QTest::addColumn<bool>("shownAgain");
    QTest::addColumn<bool>("ownBefore");
    QTest::addColumn<bool>("untick");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("stock");
    QTest::newRow("own line typed, challan's deleted")
        << "LA" << qint64(9711) << false << true << true << "0|1|"
        << "161|2";
    QTest::newRow("shown again, challan's deleted beside the own line")
        << "LB" << qint64(9712) << true << true << true << "0|1|"
        << "161|2";
    QTest::newRow("shown again, its only line replaced by an own line")
        << "LC" << qint64(9713) << true << false << false << "0|2|"
        << "";
}

void TstSalesBillForm::challanLineDeleted()
{
    QFETCH(QString, prefix);
    QFETCH(qint64, challan);
    QFETCH(bool, shownAgain);
    QFETCH(bool, ownBefore);
    QFETCH(bool, untick);
    QFETCH(QString, saved);
    QFETCH(QString, stock);
    if (db::scalar(g().cnMaster, "select count(*) from PrdMst where PrdId = 161").toInt() == 0)
        TestData::Masters(g().cnMaster).product(161, "Sugar", {{"PrdCode", "S1"}});
    const QString number = QStringLiteral("DK%1").arg(challan - 9710);
    // The rows' challans DK1 to DK3, made before any bill takes the next key.
    if (db::scalar(g().cnYear, "select count(*) from SP where SPId = 9711").toInt() == 0)
        for (const int n : {1, 2, 3})
            TestData::Year(g().cnYear)
                .document(TestData::Doc(10, "DK", n)
                              .id(9710 + n)
                              .date("2024-05-02")
                              .party(kBillFormParty)
                              .line(TestData::Line(160, 3).rate(40)));
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* box = billFormFromChallan(w, prefix, number);
    auto* noStock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
    const auto switchState = [noStock] {
        return QString("%1 %2").arg(int(noStock->isChecked())).arg(int(noStock->isEnabled()));
    };
    QCOMPARE(switchState(), QString("1 0"));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    const auto typeOwnLine = [&] {
        const int row = w.rows()->lineCount();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, 1));
        billFormType(QStringLiteral("S1\r\r2\r\r30\r"));
        QCOMPARE(w.rows()->text(row, 10), QString("60.00"));
    };
    if (ownBefore) {
        typeOwnLine();
        QCOMPARE(switchState(), QString("1 0"));
    }
    const QString bill = QStringLiteral("(select SPId from SP where DocPref = '%1')").arg(prefix);
    if (shownAgain) {
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
        // Each line names what it came from: the challan, or nothing (the bill's own).
        QCOMPARE(
            billFormRows(qPrintable(QStringLiteral("select SP.DCGRN, SPDet.LnkTrnId from SPDet join SP on "
                                                   "SP.SPId = SPDet.SpId where SP.SPId = %1 order by SrNo")
                                        .arg(bill))),
            QStringLiteral("%1|%1").arg(challan) + (ownBefore ? QStringLiteral(";%1|0").arg(challan) : ""));
        auto* prefixBox = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        prefixBox->setFocus();
        prefixBox->selectAll();
        billFormType(prefix + QStringLiteral("\r"));
        w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->setText(QStringLiteral("1"));
        billFormType(QStringLiteral("\r"));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
        QCOMPARE(switchState(), QString("1 0"));
        QCOMPARE(box->text(), number);
    }
    // The product name emptied: the challan's line goes.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 2));
    billFormType(QStringLiteral(" "));
    TypedKeys::press(Qt::Key_Delete);
    TypedKeys::press(Qt::Key_Return);
    billFormSettle();
    QCOMPARE(w.rows()->lineCount(), ownBefore ? 1 : 0);
    QCOMPARE(switchState(), QString("1 1"));
    QCOMPARE(box->text(), QString());
    if (!ownBefore)
        typeOwnLine();
    QCOMPARE(switchState(), QString("1 1"));
    if (untick) {
        TypedKeys::press(Qt::Key_K, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(switchState(), QString("0 1"));
    }
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(
        billFormRows(qPrintable(
            QStringLiteral("select DCGRN || '|' || UpStk || '|' || DcNo from SP where SPId = %1").arg(bill))),
        saved);
    QCOMPARE(billFormRows(qPrintable(QStringLiteral("select PrdId, Qty from SF2 where SF1Id in (select SF1Id "
                                                    "from SF1 where DocPrefix = '%1') order by SrNo")
                                         .arg(prefix))),
             stock);
    QCOMPARE(billFormRows(qPrintable(
                 QStringLiteral("select count(*) from SPDet where SpId = %1 and LnkTrnId <> 0").arg(bill))),
             QString("0"));
    QCOMPARE(TestData::rowsText(g().cnYear, "select LinkId from SP where SPId = ?", {challan}), QString("0"));
}

// A bill shown again reads its lines' challans from its stored links: a line whose link names no
// challan of the form's kinds (another bill, a return) is the bill's own line, so the stock switch
// is free and the save stores its link as 0 and moves its goods; a bill the form saved before its
// lines carried links (every link 0, the header naming the challan) keeps the challan through Edit
// and Save, every line then linked to it, and moves nothing. Each row: the bill's prefix, the
// links stored on its two lines, the challan its header names, whether it was saved out of stock,
// then the switch at Edit ("ticked enabled"), the challan box, and what the save stores: DCGRN and
// each line's link, the stock lines, the challan's LinkId ("bill": the bill's key).
void TstSalesBillForm::storedLinksRead_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QList<qint64>>("links");
    QTest::addColumn<qint64>("named");
    QTest::addColumn<bool>("noStock");
    QTest::addColumn<QString>("switchAtEdit");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("linkId");
    QTest::newRow("a line naming another bill")
        << "NA" << QList<qint64>{9732, 0} << qint64(0) << false << "0 1"
        << ""
        << "0|0;0|0"
        << "160|2;161|2"
        << "0";
    QTest::newRow("a line naming a return") << "NB" << QList<qint64>{9733, 0} << qint64(0) << false << "0 1"
                                            << ""
                                            << "0|0;0|0"
                                            << "160|2;161|2"
                                            << "0";
    QTest::newRow("a bill saved before its lines carried links")
        << "NC" << QList<qint64>{0, 0} << qint64(9731) << true << "1 0"
        << "DX1"
        << "9731|9731;9731|9731"
        << ""
        << "bill";
}

void TstSalesBillForm::storedLinksRead()
{
    QFETCH(QString, prefix);
    QFETCH(QList<qint64>, links);
    QFETCH(qint64, named);
    QFETCH(bool, noStock);
    QFETCH(QString, switchAtEdit);
    QFETCH(QString, box);
    QFETCH(QString, saved);
    QFETCH(QString, stock);
    QFETCH(QString, linkId);
    if (db::scalar(g().cnMaster, "select count(*) from PrdMst where PrdId = 161").toInt() == 0)
        TestData::Masters(g().cnMaster).product(161, "Sugar", {{"PrdCode", "S1"}});
    // The challan DX1, another bill and a return, each of the same party.
    if (db::scalar(g().cnYear, "select count(*) from SP where SPId = 9731").toInt() == 0)
        TestData::Year(g().cnYear)
            .document(TestData::Doc(10, "DX", 1)
                          .id(9731)
                          .date("2024-05-02")
                          .party(kBillFormParty)
                          .line(TestData::Line(160, 2).rate(10)))
            .document(TestData::Doc(7, "XB", 1)
                          .id(9732)
                          .date("2024-05-02")
                          .party(kBillFormParty)
                          .line(TestData::Line(160, 2).rate(10)))
            .document(TestData::Doc(11, "XR", 1)
                          .id(9733)
                          .date("2024-05-02")
                          .party(kBillFormParty)
                          .line(TestData::Line(160, 2).rate(10)));
    const Entry::Profile p = Sales::salesBillProfile();
    const Entry::DocumentKind kind = Entry::documentKind(p);
    const Entry::Connections cn{g().cnYear, g().cnMaster, g().cnSet};
    const Entry::Context ctx = Entry::sessionContext();
    Entry::ProfileDocument doc =
        ProfileDocuments::document(p, prefix, 1, QDate(2024, 5, 10), kBillFormParty,
                                   {.count = 2, .qty = 2, .product = 160, .other = 161});
    doc.challanId = named;
    doc.noStockUpdate = noStock;
    // The challan box keeps the number it showed.
    doc.boxValues.resize(p.headerBoxes.size());
    for (int i = 0; i < p.headerBoxes.size(); ++i)
        if (p.headerBoxes[i].name == p.challan.box)
            doc.boxValues[i] = box;
    const Entry::SaveResult first =
        Entry::save(cn, ctx, kind, Entry::saveRequest(p, kind, ctx, cn, doc), billFormOnAccount);
    QCOMPARE(int(first.outcome), int(Entry::Outcome::Saved));
    const qint64 bill = first.written.id;
    // The links as another program or an older save left them.
    for (int i = 0; i < links.size(); ++i)
        db::exec(g().cnYear, "update SPDet set LnkTrnId = ? where SpId = ? and SrNo = ?",
                 {links[i], bill, i + 1});

    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(p, bill);
    QVERIFY(billFormShown(w));
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    auto* noStockBox = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
    QCOMPARE(QString("%1 %2").arg(int(noStockBox->isChecked())).arg(int(noStockBox->isEnabled())),
             switchAtEdit);
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtDcNo"))->text(), box);
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select SP.DCGRN, SPDet.LnkTrnId from SPDet join SP on SP.SPId = SPDet.SpId "
                                "where SP.SPId = ? order by SPDet.SrNo",
                                {bill}),
             saved);
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select PrdId, Qty from SF2 where SF1Id in (select SF1Id from SF1 where "
                                "DocPrefix = ?) order by SrNo",
                                {prefix}),
             stock);
    QCOMPARE(TestData::rowsText(g().cnYear, "select LinkId from SP where SPId = 9731", {}),
             linkId == "bill" ? QString::number(bill) : linkId);
}

namespace {

// The bill of the table below saved as the row names it, under the prefix: 3 of R1 (product 160)
// at 70.00. "window line tax": the sales window's bill with 4 % VAT on its line (8.40), net
// 218.40; "window footer tax": the sales window's bill with 4 % VAT on the bill; "window rates with
// tax": the window's bill at the tax pick-up that holds the tax in the rates (3), 8.08 of VAT inside
// the 210.00; "window no tax kind": the window's bill of a product without tax, no tax kind on the
// bill or the line, at pick-up 1 or ("at rates with tax") 3; "classic": the classic form's bill with
// 4 % tax and 2 % added on the bill; "classic line discount": that form's bill with 10 % off its
// line (21.00), net 189.00; "card": the card-payment form's bill paid by card; "line-tax
// form": that form's bill with 4 % VAT on its line; "two-in-one": the two-in-one form's bill with
// its return of 1 @ 10.00; "short two-in-one": the same pair saved by the short form; "short taxed
// two-in-one": that pair with 4 % tax on the bill, posted with the sales; "netted two-in-one": the
// pair saved by the form that nets the return off the bill's voucher (200.00); "window line tax and
// Add%": the window's line-taxed bill with 5 % added to its line (10.50), 8.82 of tax, rounded off
// by -0.32 to 229.00; "window line tax and advances": the window's line-taxed bill with an advance
// and an advance freight of 10.00 each, rounded off by -0.40 to 238.00. Its key.
qint64 billFormPartsBill(const QString& saver, const QString& prefix)
{
    const Entry::Connections cn{g().cnYear, g().cnMaster, g().cnSet};
    const Entry::Context ctx = Entry::sessionContext();
    if (saver.startsWith(QLatin1String("window"))) {
        // At rates that include the tax, 3 @ 70.00 hold 8.08 of VAT at 4 %: the net is 210.00.
        const bool inclusive = saver.endsWith(QLatin1String("at rates with tax")) ||
                               saver == QLatin1String("window rates with tax");
        const bool noTax = saver.startsWith(QLatin1String("window no tax kind"));
        const bool lineTax = inclusive || saver.startsWith(QLatin1String("window line tax"));
        SalesSave::Document doc;
        doc.docId = Sales::kSalesInvoice;
        doc.settings.intTaxPlace = lineTax ? 2 : 1;
        if (inclusive)
            doc.settings.intTaxPickMode = 3;
        doc.header.prefix = prefix;
        doc.header.docNo = 1;
        doc.header.date = QDate(2024, 5, 10);
        doc.header.dueDate = doc.header.date;
        doc.header.dueDays = QStringLiteral("0");
        doc.header.partyId = kBillFormParty;
        doc.header.partyName = QStringLiteral("Gupta Stores");
        doc.header.salesAccountId = 2;
        QStringList line = SalesSaveFixture::line(1, 160, 3, 70);
        doc.footer.gross = 210;
        doc.footer.taxKind = noTax ? QString() : QStringLiteral("1");
        if (noTax) {
            // A product that carries no tax: no kind on the line or the bill.
        } else if (lineTax) {
            SalesSaveFixture::set(line, SalesGrid::kTaxRate, 4);
            SalesSaveFixture::set(line, SalesGrid::kTaxValue, inclusive ? 8.08 : 8.40);
            line[SalesGrid::kTaxTypeId] = QStringLiteral("1"); // the kind's code, as the window keeps it
            // The window's footer totals the lines' tax, which its voucher posts to the tax account.
            doc.footer.lineTaxTotal = inclusive ? 8.08 : 8.40;
        } else {
            doc.footer.sTaxRate = 4;
            doc.footer.sTaxVal = 8.40;
        }
        // The test company rounds no net.
        doc.footer.net = inclusive || noTax ? 210 : 218.40;
        if (saver.endsWith(QLatin1String("and Add%"))) {
            // 5 % added to the line (10.50), taxed with it: 4 % of 220.50, rounded off to 229.00.
            SalesSaveFixture::set(line, SalesGrid::kAddRate, 5);
            SalesSaveFixture::set(line, SalesGrid::kAddValue, 10.50);
            SalesSaveFixture::set(line, SalesGrid::kTaxValue, 8.82);
            doc.footer.lineTaxTotal = 8.82;
            doc.footer.round = -0.32;
            doc.footer.net = 229;
        } else if (saver.endsWith(QLatin1String("and advances"))) {
            // An advance and an advance freight of 10.00 each, rounded off to 238.00.
            doc.footer.advance = doc.footer.advFreight = 10;
            doc.footer.round = -0.40;
            doc.footer.net = 238;
        }
        doc.lines << line;
        doc.footer.totalQty = 3;
        if (saver.endsWith(QLatin1String("with its return"))) {
            // The window's return of 1 @ 10.00 saved with the bill: a voucher and a bill-wise item
            // of its own.
            SalesSave::AttachedReturn returned;
            returned.header.prefix = prefix;
            returned.header.docNo = 1;
            returned.header.date = doc.header.date;
            returned.lines << SalesSaveFixture::line(1, 160, 1, 10);
            returned.footer.gross = returned.footer.net = 10;
            doc.attachedReturn = returned;
        }
        return SalesSaveStore::save(cn, doc, ctx, billFormOnAccount).spId;
    }
    const auto round = [](double a) { return MdlMisc::RoundAmount(g().cnSys, 1, a, -1); };
    if (saver == QLatin1String("line-tax form")) {
        // The line-tax form's bill: 4 % VAT on the line, 8.40.
        const Entry::Profile p = Sales::salesLineTaxProfile();
        Entry::ProfileDocument d = ProfileDocuments::document(
            p, prefix, 1, QDate(2024, 5, 10), kBillFormParty, {.count = 1, .qty = 3, .product = 160});
        ProfileDocuments::setTaxedLines(p, d, {{160, 3, 70, 4}}, round);
        d.taxKind = 1;
        return SavedByForm::bill(p, d, billFormOnAccount);
    }
    if (saver.endsWith(QLatin1String("two-in-one"))) {
        // The two-in-one form's pair: the bill of 3 @ 70.00, its return of 1 @ 10.00 beside it, or
        // netted into it by the form that nets it; the short form's the same.
        const Sales::TwoInOne form = saver.startsWith(QLatin1String("short"))    ? Sales::TwoInOne::Reduced
                                     : saver.startsWith(QLatin1String("netted")) ? Sales::TwoInOne::Netted
                                                                                 : Sales::TwoInOne::Full;
        SavedByForm::Pair pair{.prefix = prefix,
                               .date = QDate(2024, 5, 10),
                               .party = kBillFormParty,
                               .product = 160,
                               .round = round};
        if (saver.startsWith(QLatin1String("short taxed")))
            pair.billChange = [&round](const Entry::Profile& p, Entry::ProfileDocument& bill) {
                // 4 % on the bill, which the short form posts with the sales.
                Documents::ItemLine l;
                l.qty = 3;
                l.rate = 70;
                l.amount = l.subTot = l.totAmount = 210;
                bill.footer.rates[1] = 4;
                bill.footer.typed = -1;
                Entry::calcFooter(p, {l}, bill.footer, round);
            };
        const Entry::PairResult r = SavedByForm::twoInOnePair(form, pair, billFormOnAccount);
        if (r.outcome != Entry::Outcome::Saved)
            qWarning("%s", qPrintable(r.refusal.text));
        return r.first.written.id;
    }
    const Entry::Profile p =
        saver == QLatin1String("card") ? Sales::salesCardProfile() : Sales::salesBillProfile();
    Entry::ProfileDocument d = ProfileDocuments::document(p, prefix, 1, QDate(2024, 5, 10), kBillFormParty,
                                                          {.count = 1, .qty = 3, .product = 160});
    d.lines[0][p.column(Entry::kRateKey)] = QStringLiteral("70.00");
    d.lines[0][p.column(Entry::kTotalKey)] = QStringLiteral("210.00");
    if (p.column(QLatin1StringView("amount")) >= 0)
        d.lines[0][p.column(QLatin1StringView("amount"))] = QStringLiteral("210.00");
    Documents::ItemLine l;
    l.qty = 3;
    l.rate = 70;
    l.amount = l.subTot = l.totAmount = 210;
    if (saver == QLatin1String("classic line discount")) {
        // 10 % off the line, 21.00, which the classic form nets into the sales account's line.
        d.lines[0][p.column(QLatin1StringView("discRate"))] = QStringLiteral("10.00");
        d.lines[0][p.column(QLatin1StringView("discValue"))] = QStringLiteral("21.00");
        d.lines[0][p.column(Entry::kTotalKey)] = QStringLiteral("189.00");
        l.discRate = 10;
        l.discValue = 21;
        l.subTot = l.totAmount = 189;
    }
    if (saver == QLatin1String("classic")) {
        d.footer.rates[1] = 4; // tax
        d.footer.rates[2] = 2; // add other
    }
    d.footer.typed = -1;
    Entry::calcFooter(p, {l}, d.footer, round);
    d.taxKind = 1;
    if (saver == QLatin1String("card")) {
        // The bank of card receipts, as the card bill's own test sets it up.
        if (db::scalar(g().cnMaster, "select count(*) from ActDef2").toInt() == 0) {
            TestData::Masters(g().cnMaster).account(41, "Card Bank", 3).account(57, "Card Receipts", 14);
            db::execBatch(g().cnMaster, "insert into ActDef2 (NewId, CrdDate, CrdActId1) values (1, ?, ?)",
                          {{"2024-04-02", 41}, {"2024-08-01", 57}});
        }
        d.card = true;
        d.cardBank = 41;
    }
    return SavedByForm::bill(p, d, billFormOnAccount);
}

} // namespace

// Each sales-bill form and the sales window (its tax on the bill, "FrmSalBilNew 1", or on each
// line, "FrmSalBilNew 2") shows a bill saved by every other one, the window's at the company's tax
// pick-up 1 and 3: each box as stored (its own figure, the rounding and net) when it has no place for part of
// it, and Edit then refuses it, naming what the form cannot hold (each figure no box shows with its amount)
// and where the bill can be edited; otherwise Edit and Save with nothing changed keep every stored row, every
// column. Each row: the form, the bill's saver (billFormPartsBill), the tax and net a form that holds the
// bill shows, the refusal ("" kept) and the footer's boxes of a refused bill.
void TstSalesBillForm::partsEveryFormHolds_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("saver");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("boxes");
    // No form is chosen for the menu here: each place is named with the way to choose it.
    const auto [window, windowSet, classic, lineTaxForm, cardForm, twoInOne, twoInOneNoSalesman,
                shortTwoInOne] = SalesInvoiceChoice::places();
    const QString notHere = QStringLiteral(
        ", which this form has no place for: saved here, the bill would lose it.\nPlease edit it in ");
    const QString rest = QStringLiteral(". Here it may be printed or deleted.");
    const auto refused = [&](const char* part, const QString& where) -> QString {
        return QStringLiteral("This bill holds ") + QLatin1String(part) + notHere + where + rest;
    };
    const QString lineTaxWhere = window + " or " + lineTaxForm;
    const QString footerTaxWhere = windowSet + ", " + classic + ", " + cardForm + " or " + twoInOne;
    // A form names each figure it has no box for with its amount; the window shows the lines' tax
    // beside the lines' totals whatever its setting.
    const QString lineTax = refused("a tax of 8.40 on its lines", lineTaxWhere);
    const QString footerTax = refused("a tax of 8.40 on the bill", footerTaxWhere);
    const QString inclusive = refused("rates that include their tax", window);
    const QString both = refused("a tax of 8.08 on its lines and rates that include their tax", window);
    const QString card = refused("a card payment", cardForm + ", " + twoInOne + " or " + shortTwoInOne);
    const QString apart = refused("charges posted to accounts of their own", footerTaxWhere);
    // A bill whose charges were posted with the sales, as only the short form posts them.
    const QString inSales = refused("charges posted with the sales", shortTwoInOne);
    const QString taxInSales =
        refused("a tax of 8.40 on the bill and charges posted with the sales", shortTwoInOne);
    const QString lineTaxApart =
        refused("a tax of 8.40 on its lines and charges posted to accounts of their own", lineTaxWhere);
    // A pair whose return posts a voucher of its own is held wherever the bill's whole net is
    // posted; one whose return is netted off the bill's voucher only where it is netted. A bill
    // that carries a return is pointed to where the return is shown beside it.
    const QString besideReturn = refused("a return with a voucher of its own",
                                         window + ", " + twoInOneNoSalesman + " or " + shortTwoInOne);
    const QString nettedReturn = refused("a return netted off its voucher", twoInOne);
    // The window's bill with its return: the netting form holds no bill whose return posts its own
    // voucher, and the two-in-one form without salesman is named in its place.
    const QString besideFooterTaxWhere = windowSet + " or " + twoInOneNoSalesman;
    const QString footerTaxBeside = refused("a tax of 8.40 on the bill", besideFooterTaxWhere);
    // A bill whose lines' discount was netted into the sales account's line, as the classic and
    // two-in-one forms post it: the window and the line-tax form would post it to the discount account.
    const QString discountWhere = classic + ", " + twoInOne + " or " + shortTwoInOne;
    const QString discountInSales = refused("a discount on its lines posted with the sales", discountWhere);
    // The window taxing the bill holds a bill taxed on its lines only under its other setting.
    const QString lineTaxElsewhere = refused("a tax on its lines", windowSet + " or " + lineTaxForm);
    const QMap<QString, QString> shown{{"window footer tax", "8.40 218.40"},
                                       {"window line tax", "8.40 218.40"},
                                       {"window line tax and Add%", "8.82 229.00"},
                                       {"window line tax and advances", "8.40 238.00"},
                                       {"window rates with tax", "8.08 210.00"},
                                       {"window no tax kind", "0.00 210.00"},
                                       {"window no tax kind at rates with tax", "0.00 210.00"},
                                       {"classic", "8.40 222.60"},
                                       {"classic line discount", "0.00 189.00"},
                                       {"card", "0.00 210.00"},
                                       {"line-tax form", "8.40 218.40"},
                                       {"two-in-one", "0.00 210.00"},
                                       {"short two-in-one", "0.00 210.00"},
                                       {"short taxed two-in-one", "8.40 218.40"},
                                       {"netted two-in-one", "0.00 200.00"},
                                       {"window footer tax with its return", "8.40 218.40"},
                                       {"window line tax with its return", "8.40 218.40"}};
    // What each form refuses; every other bill it saves unchanged.
    // The window's bills with an Add% value on their line or advances, which only the window
    // holds: every form names them with their amounts beside the lines' tax.
    const QString addition =
        refused("an Add% value of 10.50 on its lines and a tax of 8.82 on its lines", window);
    const QString advances =
        refused("a tax of 8.40 on its lines, an advance of 10.00 and an advance freight of 10.00", window);
    const QList<std::pair<const char*, QMap<QString, QString>>> forms{
        {"FrmSalBilNew 1",
         {{"classic line discount", discountInSales},
          {"window line tax with its return", refused("a tax on its lines", windowSet)},
          {"netted two-in-one", nettedReturn},
          {"short taxed two-in-one", inSales},
          {"window line tax", lineTaxElsewhere},
          {"window line tax and Add%", refused("a tax on its lines", windowSet)},
          {"window line tax and advances", refused("a tax on its lines", windowSet)},
          {"window rates with tax", refused("a tax on its lines", windowSet)},
          {"card", card},
          {"line-tax form", lineTaxElsewhere}}},
        {"FrmSalBilNew 2",
         {{"classic line discount", discountInSales},
          {"window footer tax with its return", footerTaxBeside},
          {"netted two-in-one", nettedReturn},
          {"short taxed two-in-one", taxInSales},
          {"window footer tax", footerTax},
          {"classic", footerTax},
          {"card", card}}},
        {"FrmSalesBill",
         {{"window line tax with its return", refused("a tax of 8.40 on its lines", window)},
          {"netted two-in-one", nettedReturn},
          {"short taxed two-in-one", inSales},
          {"window line tax", lineTax},
          {"window line tax and Add%", addition},
          {"window line tax and advances", advances},
          {"window rates with tax", both},
          {"card", card},
          {"line-tax form", lineTax}}},
        {"FrmSalPrdTax",
         {{"classic line discount", discountInSales},
          {"window footer tax with its return", footerTaxBeside},
          {"netted two-in-one", nettedReturn},
          {"short taxed two-in-one", taxInSales},
          {"window footer tax", footerTax},
          {"window line tax and Add%", refused("an Add% value of 10.50 on its lines", window)},
          {"window line tax and advances",
           refused("an advance of 10.00 and an advance freight of 10.00", window)},
          {"window rates with tax", inclusive},
          {"classic", footerTax},
          {"card", card}}},
        {"FrmSalesWm01",
         {{"classic line discount", refused("a discount of 21.00 on its lines", discountWhere)},
          {"window line tax with its return", refused("a tax of 8.40 on its lines", window)},
          {"netted two-in-one", nettedReturn},
          {"short taxed two-in-one", inSales},
          {"window line tax", lineTax},
          {"window line tax and Add%", addition},
          {"window line tax and advances", advances},
          {"window rates with tax", both},
          {"line-tax form", lineTax}}},
        {"FrmSalNRet",
         {{"window line tax with its return", refused("a tax of 8.40 on its lines", window)},
          {"netted two-in-one", nettedReturn},
          {"short taxed two-in-one", inSales},
          {"window line tax", lineTax},
          {"window line tax and Add%", addition},
          {"window line tax and advances", advances},
          {"window rates with tax", both},
          {"line-tax form", lineTax}}},
        // The netting form nets a return off its bill's gross: a pair whose return posts a voucher
        // of its own is shown as stored and kept for the forms that post the bill's whole net; every
        // other form and the window keep the netting form's pair for it.
        {"FrmSalNRetNew",
         {{"window footer tax with its return",
           refused("a return with a voucher of its own", besideFooterTaxWhere)},
          {"window line tax with its return",
           refused("a tax of 8.40 on its lines and a return with a voucher of its own", window)},
          {"two-in-one", besideReturn},
          {"short two-in-one", besideReturn},
          {"short taxed two-in-one",
           refused("charges posted with the sales and a return with a voucher of its own", shortTwoInOne)},
          {"window line tax", lineTax},
          {"window line tax and Add%", addition},
          {"window line tax and advances", advances},
          {"window rates with tax", both},
          {"line-tax form", lineTax}}},
        // The short form posts its whole net to the sales account: it has no place for a charge the
        // bill's voucher posted to an account of its own.
        {"FrmSalNRetWm",
         {{"window footer tax with its return",
           refused("charges posted to accounts of their own", besideFooterTaxWhere)},
          {"window line tax with its return",
           refused("a tax of 8.40 on its lines and charges posted to accounts of their own", window)},
          {"netted two-in-one", nettedReturn},
          {"window footer tax", apart},
          {"window line tax", lineTaxApart},
          {"window line tax and Add%",
           refused("an Add% value of 10.50 on its lines, a tax of 8.82 on its lines and charges posted to "
                   "accounts of their own",
                   window)},
          {"window line tax and advances",
           refused("a tax of 8.40 on its lines, an advance of 10.00, an advance freight of 10.00 and charges "
                   "posted to accounts of their own",
                   window)},
          {"window rates with tax",
           refused(
               "a tax of 8.08 on its lines, charges posted to accounts of their own and rates that include "
               "their tax",
               window)},
          {"classic", apart},
          {"line-tax form", lineTaxApart}}}};
    // The footer of each bill a form refuses, box by box as stored: the charges the header keeps,
    // the lines' sums, the rounding and net, on the two-in-one forms the return's net and what is
    // payable (the net less the return, or on the netting form the gross less a return netted into it).
    // The classic and card-payment forms' footers are alike: each shows a bill either refuses so.
    const QMap<QString, QString> classicBoxes{
        {"classic line discount",
         "Gross 189.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net 189.00"},
        {"card",
         "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net 210.00"},
        {"line-tax form",
         "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40"},
        {"netted two-in-one",
         "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net 200.00"},
        {"short taxed two-in-one",
         "Gross 210.00, Discount 0.00, Tax 8.40, Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40"},
        {"window line tax",
         "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40"},
        {"window line tax and Add%",
         "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round -0.32, Net 229.00"},
        {"window line tax and advances",
         "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round -0.40, Net 238.00"},
        {"window line tax with its return",
         "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40"},
        {"window rates with tax", "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, "
                                  "Round 0.00, Net 210.00"}};
    const QMap<QString, QMap<QString, QString>> boxes{
        {"FrmSalBilNew 1",
         {{"card", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210.00, Discount 0.00, "
                   "Tax 0.00, Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. Fright 0.00, Round 0.00, "
                   "Net 210.00, Difference 210"},
          {"classic line discount", "Lines' Gross 210.00, Lines' Discount 21.00, Lines' Tax 0.00, Gross "
                                    "189.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, "
                                    "Advance 0.00, Adv. Fright 0.00, Round 0.00, Net 189.00, Difference 189"},
          {"line-tax form", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 8.40, Gross 210.00, "
                            "Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. "
                            "Fright 0.00, Round 0.00, Net 218.40, Difference 218.4"},
          {"netted two-in-one", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210.00, "
                                "Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Advance 0.00, "
                                "Adv. Fright 0.00, Round 0.00, Net 200.00, Difference 200"},
          {"short taxed two-in-one",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210.00, Discount 0.00, Tax "
           "8.40, Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. Fright 0.00, Round 0.00, Net 218.40, "
           "Difference 208.4"},
          {"window line tax", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 8.40, Gross 210.00, "
                              "Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. "
                              "Fright 0.00, Round 0.00, Net 218.40, Difference 218.4"},
          {"window line tax and Add%",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 8.82, Gross 220.50, Discount 0.00, Tax "
           "0.00, Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. Fright 0.00, Round -0.32, Net 229.00, "
           "Difference 229"},
          {"window line tax and advances",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 8.40, Gross 210.00, Discount 0.00, Tax "
           "0.00, Add Other 0.00, Less Other 0.00, Advance 10.00, Adv. Fright 10.00, Round -0.40, Net "
           "238.00, Difference 238"},
          {"window line tax with its return",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 8.40, Gross 210.00, Discount 0.00, Tax "
           "0.00, Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. Fright 0.00, Round 0.00, Net 218.40, "
           "Difference 208.4"},
          {"window rates with tax",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 8.08, Gross 210.00, Discount 0.00, Tax "
           "0.00, Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. Fright 0.00, Round 0.00, Net 210.00, "
           "Difference 210"}}},
        {"FrmSalBilNew 2",
         {{"card", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210.00, Discount 0.00, "
                   "Tax , Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. Fright 0.00, Round 0.00, Net "
                   "210.00, Difference 210"},
          {"classic", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210.00, Discount "
                      "0.00, Tax , Add Other 4.20, Less Other 0.00, Advance 0.00, Adv. Fright 0.00, Round "
                      "0.00, Net 222.60, Difference 222.6"},
          {"classic line discount", "Lines' Gross 210.00, Lines' Discount 21.00, Lines' Tax 0.00, Gross "
                                    "189.00, Discount 0.00, Tax , Add Other 0.00, Less Other 0.00, Advance "
                                    "0.00, Adv. Fright 0.00, Round 0.00, Net 189.00, Difference 189"},
          {"netted two-in-one", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210.00, "
                                "Discount 0.00, Tax , Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. "
                                "Fright 0.00, Round 0.00, Net 200.00, Difference 200"},
          {"short taxed two-in-one", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross "
                                     "210.00, Discount 0.00, Tax , Add Other 0.00, Less Other 0.00, Advance "
                                     "0.00, Adv. Fright 0.00, Round 0.00, Net 218.40, Difference 208.4"},
          {"window footer tax", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210.00, "
                                "Discount 0.00, Tax , Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. "
                                "Fright 0.00, Round 0.00, Net 218.40, Difference 218.4"},
          {"window footer tax with its return",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210.00, Discount 0.00, Tax , "
           "Add Other 0.00, Less Other 0.00, Advance 0.00, Adv. Fright 0.00, Round 0.00, Net 218.40, "
           "Difference 208.4"}}},
        {"FrmSalesBill", classicBoxes},
        {"FrmSalPrdTax",
         {{"card", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210, Discount 0.00, "
                   "Tax 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net 210.00"},
          {"classic", "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210, Discount 0.00, "
                      "Tax 0.00, Add Other 4.20, Less Other 0.00, Round 0.00, Net 222.60"},
          {"classic line discount",
           "Lines' Gross 210.00, Lines' Discount 21.00, Lines' Tax 0.00, Gross 189, Discount 21.00, Tax "
           "0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net 189.00"},
          {"netted two-in-one",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210, Discount 0.00, Tax 0.00, "
           "Add Other 0.00, Less Other 0.00, Round 0.00, Net 200.00"},
          {"short taxed two-in-one",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210, Discount 0.00, Tax 0.00, "
           "Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40"},
          {"window footer tax",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210, Discount 0.00, Tax 0.00, "
           "Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40"},
          {"window footer tax with its return",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 0.00, Gross 210, Discount 0.00, Tax 0.00, "
           "Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40"},
          {"window line tax and Add%",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 8.82, Gross 218.82, Discount 0.00, Tax "
           "8.82, Add Other 0.00, Less Other 0.00, Round -0.32, Net 229.00"},
          {"window line tax and advances",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 8.40, Gross 218.4, Discount 0.00, Tax "
           "8.40, Add Other 0.00, Less Other 0.00, Round -0.40, Net 238.00"},
          {"window rates with tax",
           "Lines' Gross 210.00, Lines' Discount 0.00, Lines' Tax 8.08, Gross 210, Discount 0.00, Tax 8.08, "
           "Add Other 0.00, Less Other 0.00, Round 0.00, Net 210.00"}}},
        {"FrmSalesWm01", classicBoxes},
        {"FrmSalNRet",
         {{"line-tax form", "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round "
                            "0.00, Net 218.40, Sales Return 0.00, Amount Payable 218.40"},
          {"netted two-in-one", "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, "
                                "Round 0.00, Net 200.00, Sales Return 10.00, Amount Payable 200.00"},
          {"short taxed two-in-one",
           "Gross 210.00, Discount 0.00, Tax 8.40, Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40, "
           "Sales Return 10.00, Amount Payable 208.40"},
          {"window line tax", "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round "
                              "0.00, Net 218.40, Sales Return 0.00, Amount Payable 218.40"},
          {"window line tax and Add%",
           "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round -0.32, Net 229.00, "
           "Sales Return 0.00, Amount Payable 229.00"},
          {"window line tax and advances",
           "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round -0.40, Net 238.00, "
           "Sales Return 0.00, Amount Payable 238.00"},
          {"window line tax with its return",
           "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40, "
           "Sales Return 10.00, Amount Payable 208.40"},
          {"window rates with tax", "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, "
                                    "Round 0.00, Net 210.00, Sales Return 0.00, Amount Payable 210.00"}}},
        {"FrmSalNRetNew",
         {{"line-tax form", "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round "
                            "0.00, Net 218.40, Sales Return 0.00, Amount Payable 210.00"},
          {"short taxed two-in-one",
           "Gross 210.00, Discount 0.00, Tax 8.40, Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40, "
           "Sales Return 10.00, Amount Payable 208.40"},
          {"short two-in-one", "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, "
                               "Round 0.00, Net 210.00, Sales Return 10.00, Amount Payable 200.00"},
          {"two-in-one", "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round "
                         "0.00, Net 210.00, Sales Return 10.00, Amount Payable 200.00"},
          {"window footer tax with its return",
           "Gross 210.00, Discount 0.00, Tax 8.40, Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40, "
           "Sales Return 10.00, Amount Payable 208.40"},
          {"window line tax", "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round "
                              "0.00, Net 218.40, Sales Return 0.00, Amount Payable 210.00"},
          {"window line tax and Add%",
           "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round -0.32, Net 229.00, "
           "Sales Return 0.00, Amount Payable 210.00"},
          {"window line tax and advances",
           "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round -0.40, Net 238.00, "
           "Sales Return 0.00, Amount Payable 210.00"},
          {"window line tax with its return",
           "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net 218.40, "
           "Sales Return 10.00, Amount Payable 208.40"},
          {"window rates with tax", "Gross 210.00, Discount 0.00, Tax 0.00, Add Other 0.00, Less Other 0.00, "
                                    "Round 0.00, Net 210.00, Sales Return 0.00, Amount Payable 210.00"}}},
        {"FrmSalNRetWm",
         {{"classic", "Gross 210.00, Discount 0.00, R.S.T. 8.40, Add Other 4.20, Less Other 0.00, Round "
                      "0.00, Net 222.60, Sales Return 0.00, Amount Payable 222.60"},
          {"line-tax form", "Gross 210.00, Discount 0.00, R.S.T. 0.00, Add Other 0.00, Less Other 0.00, "
                            "Round 0.00, Net 218.40, Sales Return 0.00, Amount Payable 218.40"},
          {"netted two-in-one", "Gross 210.00, Discount 0.00, R.S.T. 0.00, Add Other 0.00, Less Other 0.00, "
                                "Round 0.00, Net 200.00, Sales Return 10.00, Amount Payable 200.00"},
          {"window footer tax", "Gross 210.00, Discount 0.00, R.S.T. 8.40, Add Other 0.00, Less Other 0.00, "
                                "Round 0.00, Net 218.40, Sales Return 0.00, Amount Payable 218.40"},
          {"window footer tax with its return",
           "Gross 210.00, Discount 0.00, R.S.T. 8.40, Add Other 0.00, Less Other 0.00, Round 0.00, Net "
           "218.40, Sales Return 10.00, Amount Payable 208.40"},
          {"window line tax", "Gross 210.00, Discount 0.00, R.S.T. 0.00, Add Other 0.00, Less Other 0.00, "
                              "Round 0.00, Net 218.40, Sales Return 0.00, Amount Payable 218.40"},
          {"window line tax and Add%",
           "Gross 210.00, Discount 0.00, R.S.T. 0.00, Add Other 0.00, Less Other 0.00, Round -0.32, Net "
           "229.00, Sales Return 0.00, Amount Payable 229.00"},
          {"window line tax and advances",
           "Gross 210.00, Discount 0.00, R.S.T. 0.00, Add Other 0.00, Less Other 0.00, Round -0.40, Net "
           "238.00, Sales Return 0.00, Amount Payable 238.00"},
          {"window line tax with its return",
           "Gross 210.00, Discount 0.00, R.S.T. 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net "
           "218.40, Sales Return 10.00, Amount Payable 208.40"},
          {"window rates with tax",
           "Gross 210.00, Discount 0.00, R.S.T. 0.00, Add Other 0.00, Less Other 0.00, Round 0.00, Net "
           "210.00, Sales Return 0.00, Amount Payable 210.00"}}},
    };
    for (const auto& [form, refusals] : forms)
        for (auto saver = shown.cbegin(); saver != shown.cend(); ++saver) {
            QTest::addRow("%s, %s bill", form, qPrintable(saver.key()))
                << QString::fromLatin1(form) << saver.key() << saver.value() << refusals.value(saver.key())
                << boxes.value(QLatin1String(form)).value(saver.key());
        }
}

namespace {

// The window closed, as the operator closes it, before it goes.
struct BillFormWindowCloser
{
    void operator()(FrmSalBilNew* w) const
    {
        w->close();
        delete w;
    }
};
using BillFormSalesWindow = std::unique_ptr<FrmSalBilNew, BillFormWindowCloser>;

// The sales window on the bill, its tax on the bill (taxPlace 1) or on each line (2) by its
// entry-form row, shown and active; null when it did not become active.
BillFormSalesWindow billFormSalesWindow(int taxPlace, qint64 bill)
{
    QString ext1(30, QLatin1Char('0'));
    ext1[1] = QLatin1Char('1'); // discount per cent of the amount
    ext1[3] = QChar(u'0' + taxPlace);
    ext1[4] = ext1[9] = QLatin1Char('2'); // no free quantity, no exempted rate
    db::exec(g().cnSet, "delete from FormDef where FormName = 'frmSalBilNew'");
    db::exec(g().cnSet, "insert into FormDef (FormName, NewId, OldId, Ext1) values ('frmSalBilNew', ?, ?, ?)",
             {g().intCompId, g().intYearId, ext1});
    BillFormSalesWindow w(new FrmSalBilNew(FormRequest{.formName = QStringLiteral("FrmSalBilNew"),
                                                       .docId = Sales::kSalesInvoice,
                                                       .showId = bill,
                                                       .variant = 1}));
    w->resize(1366, 700);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    return w;
}

// The bill a row of a table shows, saved by the row's saver (billFormPartsBill) under a prefix of its
// own: the letter, then the row's count in rowNumber.
qint64 billFormRowBill(const QString& saver, QChar letter, int& rowNumber)
{
    const QString prefix =
        QStringLiteral("%1%2%3").arg(letter, QChar('A' + rowNumber / 26), QChar('A' + rowNumber % 26));
    ++rowNumber;
    return billFormPartsBill(saver, prefix);
}

// The bill form of the entry-form name, the classic form's where it names none of the others.
Entry::Profile billFormProfile(const QString& form)
{
    return form == "FrmSalesWm01"    ? Sales::salesCardProfile()
           : form == "FrmSalPrdTax"  ? Sales::salesLineTaxProfile()
           : form == "FrmSalNRet"    ? Sales::twoInOneProfile(Sales::TwoInOne::Full)
           : form == "FrmSalNRetNew" ? Sales::twoInOneProfile(Sales::TwoInOne::Netted)
           : form == "FrmSalNRetWm"  ? Sales::twoInOneProfile(Sales::TwoInOne::Reduced)
                                     : Sales::salesBillProfile();
}

// The footer of a form as shown, box by box with its caption: the lines' sums where the form
// shows them, the gross, each charge's value, the rounding, the net and, on the two-in-one forms,
// the return's net and what is payable.
QString billFormFooterBoxes(const QWidget& w, const Entry::Profile& p)
{
    QStringList boxes;
    const auto add = [&w, &boxes](const QString& caption, const QString& name) {
        auto* label = w.findChild<QLabel*>(name);
        auto* box = w.findChild<QLineEdit*>(name);
        if (label || box)
            boxes << caption + QLatin1Char(' ') + (label ? label->text() : box->text());
    };
    add(QStringLiteral("Lines' Gross"), QStringLiteral("lblPrdGrossVal"));
    add(QStringLiteral("Lines' Discount"), QStringLiteral("lblPrdDiscVal"));
    add(QStringLiteral("Lines' Tax"), QStringLiteral("lblPrdTaxVal"));
    add(QStringLiteral("Gross"), QStringLiteral("LblGross"));
    for (int i = 0; i < p.footer.size(); ++i)
        add(QString(p.footer[i].caption).remove(QLatin1Char('&')).trimmed(),
            p.footer[i].valueName.isEmpty() ? QStringLiteral("TxtVal%1").arg(i + 1) : p.footer[i].valueName);
    add(QStringLiteral("Round"), QStringLiteral("TxtRound"));
    add(QStringLiteral("Net"), QStringLiteral("LblNet"));
    add(QStringLiteral("Sales Return"), QStringLiteral("lblSalRetAmt"));
    add(QStringLiteral("Amount Payable"), QStringLiteral("lblAmtPay"));
    return boxes.join(QStringLiteral(", "));
}

// The sales window's footer as shown, as billFormFooterBoxes reads a form's: the lines' tax, the
// gross, the bill's discount, tax, additions and deductions, the advances, the rounding, the net and
// what remains beside the return.
QString billFormWindowBoxes(const QWidget& w)
{
    Entry::Profile p;
    for (const auto& [caption, name] :
         QList<std::pair<const char*, const char*>>{{"Discount", "TxtDiscVal"},
                                                    {"Tax", "TxtSTaxVal"},
                                                    {"Add Other", "TxtAOVal"},
                                                    {"Less Other", "TxtLOVal"},
                                                    {"Advance", "txtAdvance"},
                                                    {"Adv. Fright", "txtAdvFright"}})
        p.footer << Entry::ProfileCharge{.caption = QString::fromLatin1(caption),
                                         .valueName = QString::fromLatin1(name)};
    QString boxes = billFormFooterBoxes(w, p);
    if (auto* difference = w.findChild<QLabel*>(QStringLiteral("lblDiff")))
        boxes += QStringLiteral(", Difference ") + difference->text();
    return boxes;
}

} // namespace

void TstSalesBillForm::partsEveryFormHolds()
{
    QFETCH(QString, form);
    QFETCH(QString, saver);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    QFETCH(QString, boxes);
    static int rowNumber = 0;
    const qint64 bill = billFormRowBill(saver, u'Q', rowNumber);
    QVERIFY(bill > 0);
    // The bill's rows and those of the return it carries, if any, but the keys and stamps a save
    // renews.
    const auto pairRows = [bill] { return StoredBillRows::withCarried(bill); };
    const QString before = pairRows();
    // The netting form's pair posts the bill less its return; its return posts no voucher.
    if (saver == QLatin1String("netted two-in-one"))
        QCOMPARE(
            TestData::rowsText(g().cnYear,
                               "select f.DocAmt from File1 f join MdlsDefM m on m.EngnFrTrnId = f.File1Id "
                               "and m.EngnId = 1 and m.MdlId = 2 join SP s on m.MdlFrTrnId = s.SPId or "
                               "m.MdlFrTrnId = s.LinkId where s.SPId = ?",
                               {bill}),
            QString("200"));
    if (form.startsWith("FrmSalBilNew")) {
        MsgRecorder answers;
        billFormSettledBySaving();
        const int taxPlace = form.endsWith('1') ? 1 : 2;
        // The window keeps its lines' quantity break-up in the work file, and shows the bill's sales
        // account, the template's made the company's own as a new company's are.
        if (!g().cnWork.isOpen())
            g().cnWork = m_db.make(QStringLiteral("SalesWork.mdb"), db::FileKind::Work);
        db::exec(g().cnMaster, "update ActMst set NewId = ? where ActId = 2", {g().intCompId});
        const BillFormSalesWindow w = billFormSalesWindow(taxPlace, bill);
        QVERIFY(w);
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QString("1"));
        const QString tax = taxPlace == 1 ? w->findChild<QLineEdit*>(QStringLiteral("TxtSTaxVal"))->text()
                                          : w->findChild<QLabel*>(QStringLiteral("lblPrdTaxVal"))->text();
        // A bill the window holds shows its tax where the window keeps it; one it refuses shows each
        // box's own figure as stored.
        if (refusal.isEmpty())
            QCOMPARE(tax + ' ' + w->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), shown);
        else
            QCOMPARE(billFormWindowBoxes(*w), boxes);
        // What the customer owes follows the net as stored, less the return a pair's bill carries
        // with a voucher of its own (1 @ 10.00); a netted return is inside the net already.
        const bool besideReturn =
            (saver.endsWith(QLatin1String("two-in-one")) && !saver.startsWith(QLatin1String("netted"))) ||
            saver.endsWith(QLatin1String("with its return"));
        const double returned = besideReturn ? 10 : 0;
        if (!refusal.isEmpty())
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblDiff"))->text() + ' ' +
                         w->findChild<QLabel*>(QStringLiteral("LblNet"))->text(),
                     QString::number(shown.section(' ', 1).toDouble() - returned) + ' ' +
                         shown.section(' ', 1));
        answers.clear();
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        billFormSettle();
        auto* save = w->findChild<QPushButton*>(QStringLiteral("CmdSave"));
        if (!refusal.isEmpty()) {
            QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), refusal);
            QVERIFY(!save->isEnabled());
            QVERIFY2(StoredBillRows::changed(before, pairRows()).isEmpty(),
                     qPrintable(StoredBillRows::changed(before, pairRows())));
            return;
        }
        QVERIFY(save->isEnabled());
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
        QVERIFY(!save->isEnabled());
        QVERIFY2(StoredBillRows::changed(before, pairRows()).isEmpty(),
                 qPrintable(StoredBillRows::changed(before, pairRows())));
        return;
    }
    const Entry::Profile p = billFormProfile(form);
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(p, bill);
    QVERIFY(billFormShown(w));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    const auto text = [&w](const char* name) {
        auto* box = w.findChild<QLineEdit*>(QLatin1String(name));
        auto* label = w.findChild<QLabel*>(QLatin1String(name));
        return box ? box->text() : label ? label->text() : QStringLiteral("?");
    };
    const int tax = [&p] {
        for (int i = 0; i < p.footer.size(); ++i)
            if (p.footer[i].kind == Entry::ChargeKind::Tax)
                return i;
        return -1;
    }();
    // A bill the form holds shows its tax where the form keeps it; one it refuses shows each box's
    // own figure as stored.
    if (refusal.isEmpty())
        QCOMPARE(
            text(p.footerShowsLines ? "lblPrdTaxVal" : qPrintable(QStringLiteral("TxtVal%1").arg(tax + 1))) +
                QLatin1Char(' ') + text("LblNet"),
            shown);
    else
        QCOMPARE(billFormFooterBoxes(w, p), boxes);
    // Its line as stored, 3 at 70.00 less the discount it has (21.00 or none), the line's tax out of
    // its total; the line-tax form's "Total" adds the tax a line carries on top of its rate, and no
    // tax the rates hold. The card form, without a discount column, shows the line's total as
    // stored all the same, its discount out of it.
    const bool discounted = saver == QLatin1String("classic line discount");
    QCOMPARE(w.rows()->text(0, p.column(Entry::kTotalKey)), QString(discounted ? "189.00" : "210.00"));
    if (p.footerShowsLines)
        QCOMPARE(text("LblGross"), saver == "window line tax and Add%" ? QString("218.82")
                                   : saver.startsWith("window line tax") || saver == "line-tax form"
                                       ? QString("218.4")
                                   : discounted ? QString("189")
                                                : QString("210"));
    answers.clear();
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    billFormSettle();
    if (!refusal.isEmpty()) {
        QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), refusal);
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
        QVERIFY2(StoredBillRows::changed(before, pairRows()).isEmpty(),
                 qPrintable(StoredBillRows::changed(before, pairRows())));
        return;
    }
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QVERIFY2(StoredBillRows::changed(before, pairRows()).isEmpty(),
             qPrintable(StoredBillRows::changed(before, pairRows())));
}

// An edit writes what the operator changed and keeps the rest as stored. The sales window's bill
// without a tax kind, shown in the classic form: its order number and date and its line's quantity
// changed, the other dates it never stored stay none, its empty tax kind and the line's columns
// the form does not write stay as they were. The classic form's bill in the sales window: its
// quantity changed, the dates and status the window's boxes show for none stay none.
void TstSalesBillForm::changedColumnsWrittenTheRestKept()
{
    MsgRecorder answers;
    billFormSettledBySaving();
    const auto typeAt = [](QWidget& w, int row, int col, const QString& keys) {
        auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, col));
        billFormType(keys);
    };
    const char* header =
        "select quote(PONo), quote(PODate), quote(DcDate), quote(DispDocDate), quote(BillDate), "
        "quote(LRDate), quote(IssDate), quote(STaxType), quote(SttsId) from SP where SPId = ?";
    const char* line =
        "select Qty, quote(PrdExt5), quote(RgEntNo), quote(LnkDocNo) from SPDet where SpId = ?";
    const char* posted = "select f.DocAmt from File1 f join MdlsDefM m on m.EngnFrTrnId = f.File1Id and "
                         "m.EngnId = 1 and m.MdlId = 2 where m.MdlFrTrnId = ?";
    {
        const qint64 bill = billFormPartsBill(QStringLiteral("window no tax kind"), QStringLiteral("KA"));
        QVERIFY(bill > 0);
        // The window's bill: the day it was made as its bill date and lorry receipt date.
        const QString stored = TestData::rowsText(g().cnYear, header, {bill});
        QCOMPARE(stored.section(u'|', 0, 3) + u'|' + stored.section(u'|', 6),
                 QString("''|NULL|NULL|NULL|NULL|''|''"));
        const QString storedLine = TestData::rowsText(g().cnYear, line, {bill});
        QCOMPARE(storedLine, QString("3|''|''|' '"));
        Entry::VariantWindow w(Sales::salesBillProfile(), bill);
        QVERIFY(billFormShown(w));
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
        w.findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"))->setFocus();
        billFormType(QStringLiteral("PO7\r"));
        w.findChild<QDateEdit*>(QStringLiteral("DTPOrderDate"))->setDate(QDate(2024, 5, 3));
        typeAt(w, 0, 4, QStringLiteral("4\r"));
        answers.clear();
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
        QCOMPARE(TestData::rowsText(g().cnYear, header, {bill}),
                 QString("'PO7'|'2024-05-03'|NULL|NULL|") + stored.section(u'|', 4));
        QCOMPARE(TestData::rowsText(g().cnYear, line, {bill}), QString("4|''|''|' '"));
        QCOMPARE(TestData::rowsText(g().cnYear, posted, {bill}), QString("280"));
    }
    {
        const qint64 bill = billFormPartsBill(QStringLiteral("classic"), QStringLiteral("KB"));
        QVERIFY(bill > 0);
        QCOMPARE(TestData::rowsText(g().cnYear, header, {bill}),
                 QString("''|NULL|NULL|NULL|NULL|NULL|NULL|'1'|NULL"));
        if (!g().cnWork.isOpen())
            g().cnWork = m_db.make(QStringLiteral("SalesWork.mdb"), db::FileKind::Work);
        db::exec(g().cnMaster, "update ActMst set NewId = ? where ActId = 2", {g().intCompId});
        const BillFormSalesWindow w = billFormSalesWindow(1, bill);
        QVERIFY(w);
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        billFormSettle();
        typeAt(*w, 0, SalesGrid::kQty, QStringLiteral("4\r"));
        answers.clear();
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        billFormSettle();
        QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
        QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("CmdSave"))->isEnabled());
        QCOMPARE(TestData::rowsText(g().cnYear, header, {bill}),
                 QString("''|NULL|NULL|NULL|NULL|NULL|NULL|'1'|NULL"));
        QCOMPARE(TestData::rowsText(g().cnYear, "select Qty from SPDet where SpId = ?", {bill}),
                 QString("4"));
        // 4 at 70.00 = 280.00, 4 % tax 11.20 and 2 % added 5.60 on the bill.
        QCOMPARE(TestData::rowsText(g().cnYear, posted, {bill}), QString("296.8"));
    }
}

// A two-in-one pair deleted on either tab, as the operator presses the keys: the bill's Delete (Alt+D)
// removes the pair, each of its rows and everything either posted; the return's own (Alt+1 on its
// tab) removes the return and what it posted. A return with a voucher of its own goes alone, the
// bill's every row as it was but its link to the return, whichever form shows it (the netting form
// shows such a pair as stored); a return netted off the bill's voucher goes with the bill written
// again without it, which only the netting form may do: the others refuse it, naming that form.
// Each row: the form, the bill's saver (billFormPartsBill), the tab, what of the bill's rows
// changed ("" none; "gone" all), and the refusal ("" none).
void TstSalesBillForm::pairDeletedOnEitherTab_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("saver");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("billChanged");
    QTest::addColumn<QString>("refusal");
    const QString twoInOne = SalesInvoiceChoice::places().twoInOne;
    // The netted pair's bill written again without its return: its net and voucher the whole 210.00.
    const QString nettedBillAlone = QStringLiteral("SP: LinkId -> 0\n"
                                                   "File1: DocAmt=200.0 -> 210.0\n"
                                                   "File2: Amt=200.0 -> 210.0\n"
                                                   "AgA1: DocAmt=200.0 -> 210.0");
    // A form that posts a pair's return beside its bill refuses the delete of a netted pair's return.
    const QString nettedRefused =
        QStringLiteral("This bill holds a return netted off its voucher, which this form has no place "
                       "for: saved here, the bill would lose it.\nPlease edit it in ") +
        twoInOne + QStringLiteral(". Here it may be printed or deleted.");
    QTest::newRow("netting form, beside pair, the return's delete")
        << "FrmSalNRetNew"
        << "two-in-one" << 1 << "SP: LinkId -> 0" << QString();
    QTest::newRow("netting form, short form's pair, the return's delete")
        << "FrmSalNRetNew"
        << "short two-in-one" << 1 << "SP: LinkId -> 0" << QString();
    QTest::newRow("netting form, short form's taxed pair, the return's delete")
        << "FrmSalNRetNew"
        << "short taxed two-in-one" << 1 << "SP: LinkId -> 0" << QString();
    QTest::newRow("netting form, beside pair, the bill's delete") << "FrmSalNRetNew"
                                                                  << "two-in-one" << 0 << "gone" << QString();
    QTest::newRow("netting form, its own pair, the return's delete")
        << "FrmSalNRetNew"
        << "netted two-in-one" << 1 << nettedBillAlone << QString();
    QTest::newRow("netting form, its own pair, the bill's delete")
        << "FrmSalNRetNew"
        << "netted two-in-one" << 0 << "gone" << QString();
    QTest::newRow("two-in-one form, its own pair, the return's delete")
        << "FrmSalNRet"
        << "two-in-one" << 1 << "SP: LinkId -> 0" << QString();
    QTest::newRow("two-in-one form, netted pair, the return's delete")
        << "FrmSalNRet"
        << "netted two-in-one" << 1 << QString() << nettedRefused;
    QTest::newRow("short form, netted pair, the return's delete")
        << "FrmSalNRetWm"
        << "netted two-in-one" << 1 << QString() << nettedRefused;
    QTest::newRow("two-in-one form, netted pair, the bill's delete")
        << "FrmSalNRet"
        << "netted two-in-one" << 0 << "gone" << QString();
}

void TstSalesBillForm::pairDeletedOnEitherTab()
{
    QFETCH(QString, form);
    QFETCH(QString, saver);
    QFETCH(int, tab);
    QFETCH(QString, billChanged);
    QFETCH(QString, refusal);
    static int rowNumber = 0;
    const qint64 bill = billFormRowBill(saver, u'P', rowNumber);
    QVERIFY(bill > 0);
    const qint64 carried =
        db::scalar(g().cnYear, "select LinkId from SP where SPId = ?", {bill}).toLongLong();
    QVERIFY(carried > 0);
    const QString none = StoredBillRows::rows(0, StoredBillRows::renewed());
    const QString billBefore = StoredBillRows::rows(bill, StoredBillRows::renewed());
    const QString returnBefore = StoredBillRows::rows(carried, StoredBillRows::renewed());
    QVERIFY(returnBefore != none);
    MsgRecorder answers;
    billFormSettledBySaving();
    Entry::VariantWindow w(billFormProfile(form), bill);
    QVERIFY(billFormShown(w));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    if (tab == 1)
        TypedKeys::press(Qt::Key_Tab, Qt::ControlModifier);
    billFormSettle();
    QCOMPARE(w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), tab);
    answers.clear();
    TypedKeys::press(tab == 1 ? Qt::Key_1 : Qt::Key_D, Qt::AltModifier);
    billFormSettle();
    const QString billAfter = StoredBillRows::rows(bill, StoredBillRows::renewed());
    const QString returnAfter = StoredBillRows::rows(carried, StoredBillRows::renewed());
    if (!refusal.isEmpty()) {
        QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), refusal);
        QVERIFY2(StoredBillRows::changed(billBefore, billAfter).isEmpty(),
                 qPrintable(StoredBillRows::changed(billBefore, billAfter)));
        QVERIFY2(StoredBillRows::changed(returnBefore, returnAfter).isEmpty(),
                 qPrintable(StoredBillRows::changed(returnBefore, returnAfter)));
        return;
    }
    QCOMPARE(answers.count() > 0 ? answers.shown().first().text : QString(),
             tab == 1 ? QString("Are you sure to Delete Sales Return Entry?")
                      : QString("Are you sure to delete the bill?"));
    // The return is gone with everything it posted, either way.
    QVERIFY2(StoredBillRows::changed(none, returnAfter).isEmpty(),
             qPrintable(StoredBillRows::changed(none, returnAfter)));
    if (billChanged == QLatin1String("gone")) {
        QVERIFY2(StoredBillRows::changed(none, billAfter).isEmpty(),
                 qPrintable(StoredBillRows::changed(none, billAfter)));
        return;
    }
    // The link's figure is the return's key: compared by name.
    QString changed = StoredBillRows::changed(billBefore, billAfter);
    changed.replace(QStringLiteral("LinkId=%1").arg(carried), QStringLiteral("LinkId"));
    QCOMPARE(changed, billChanged);
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(w.attachedSheet()->rows()->lineCount(), 0);
}

// A challan's line discount and line tax go where the bill has a place for them: the discount into
// the forms with its columns, the tax into the line-tax form's lines (their kinds one, the bill's
// one tax kind) or into a footer tax at the one kind and rate all the lines carry (a line without
// tax a rate of its own), its value on the bill's gross. What has no place is refused by the
// challan's number, naming the Sales Invoice window, nothing taken. Saved, the bill charges what
// the challan did.
void TstSalesBillForm::challanFiguresCarried_data()
{
    QTest::addColumn<QString>("form");
    // per line: quantity, rate, discount rate and value, tax kind, rate and value, and where given
    // its excise duty and its third discount
    QTest::addColumn<QList<QList<double>>>("challan");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lines");  // per line: discount value, tax kind, rate, value, total
    QTest::addColumn<QString>("footer"); // the tax kind box, then gross, charges and net
    // saved: the voucher's amount and the VAT account's, then each line's tax kind, rate and value
    QTest::addColumn<QString>("posted");
    const QString window = QStringLiteral(
        "Make its bill in the Sales Invoice window (Utilities › Entry Form Setting › Sales Invoice › Sales "
        "Invoice - Standard with settings).");
    const QList<double> vat4{3, 100, 0, 0, 1, 4, 12};
    QTest::newRow("classic, one rate: the footer's tax") << "FrmSalesBill" << QList<QList<double>>{vat4} << ""
                                                         << "|-|-|-|300.00"
                                                         << "VAT 300.00 0.00 0.00 4.00 12.00 312.00"
                                                         << "312|12||0|0";
    QTest::newRow("classic, CST") << "FrmSalesBill" << QList<QList<double>>{{3, 100, 0, 0, 2, 2, 6}} << ""
                                  << "|-|-|-|300.00"
                                  << "CST 300.00 0.00 0.00 2.00 6.00 306.00"
                                  << "";
    QTest::newRow("classic, two rates")
        << "FrmSalesBill" << QList<QList<double>>{vat4, {1, 100, 0, 0, 1, 5, 5}}
        << "DC no. DC%1 carries its tax on its lines at VAT 4.00 % and VAT 5.00 %, and this bill takes one "
           "tax for the whole bill. " +
               window
        << ""
        << "VAT 0.00 0.00 0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("classic, a line without tax")
        << "FrmSalesBill" << QList<QList<double>>{vat4, {1, 50, 0, 0, 0, 0, 0}}
        << "DC no. DC%1 carries its tax on its lines at VAT 4.00 % and no tax, and this bill takes one tax "
           "for the whole bill. " +
               window
        << ""
        << "VAT 0.00 0.00 0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("classic, a line discount")
        << "FrmSalesBill" << QList<QList<double>>{{10, 100, 10, 100, 0, 0, 0}} << ""
        << "100.00|-|-|-|900.00"
        << "VAT 900.00 0.00 0.00 0.00 0.00 900.00"
        << "900|||0|0";
    QTest::newRow("classic, an excise duty")
        << "FrmSalesBill" << QList<QList<double>>{{3, 100, 0, 0, 0, 0, 0, 15}}
        << "DC no. DC%1 holds an excise duty of 15.00 on its lines, which this bill has no place for. " +
               window
        << ""
        << "VAT 0.00 0.00 0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("line-tax form, a third discount")
        << "FrmSalPrdTax" << QList<QList<double>>{{3, 100, 0, 0, 1, 4, 12, 0, 5}}
        << "DC no. DC%1 holds a third discount of 5.00 on its lines, which this bill has no place for. No "
           "Sales "
           "Invoice form or window has a place for it."
        << ""
        << "- 0 0.00 0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("card, a line discount")
        << "FrmSalesWm01" << QList<QList<double>>{{10, 100, 10, 100, 0, 0, 0}}
        << "DC no. DC%1 carries a discount on its lines, which this bill has no place for. " + window << ""
        << "VAT 0.00 0.00 0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("card, one rate") << "FrmSalesWm01" << QList<QList<double>>{vat4} << ""
                                    << "-|-|-|-|300.00"
                                    << "VAT 300.00 0.00 0.00 4.00 12.00 312.00"
                                    << "";
    QTest::newRow("line-tax form: each line's tax")
        << "FrmSalPrdTax" << QList<QList<double>>{vat4, {1, 100, 0, 0, 1, 5, 5}} << ""
        << "|VAT|4.00|12.00|312.00;|VAT|5.00|5.00|105.00"
        << "- 417 0.00 0.00 0.00 17.00 417.00"
        << "417|17|1|4|12;1|5|5";
    QTest::newRow("line-tax form, CST: the bill's kind")
        << "FrmSalPrdTax" << QList<QList<double>>{{3, 100, 0, 0, 2, 2, 6}} << ""
        << "|CST|2.00|6.00|306.00"
        << "- 306 0.00 0.00 0.00 6.00 306.00"
        << "306||2|2|6";
    QTest::newRow("line-tax form, two kinds")
        << "FrmSalPrdTax" << QList<QList<double>>{vat4, {1, 100, 0, 0, 2, 2, 2}}
        << "DC no. DC%1 carries its tax on its lines under VAT and CST, and this bill saves every line under "
           "one tax kind. " +
               window
        << ""
        << "- 0 0.00 0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("two-in-one, one rate") << "FrmSalNRet" << QList<QList<double>>{vat4} << ""
                                          << "|-|-|-|300.00"
                                          << "VAT 300.00 0.00 0.00 4.00 12.00 312.00"
                                          << "";
    QTest::newRow("short two-in-one, one rate") << "FrmSalNRetWm" << QList<QList<double>>{vat4} << ""
                                                << "|-|-|-|300.00"
                                                << "- 300.00 0.00 0.00 4.00 12.00 312.00"
                                                << "";
}

void TstSalesBillForm::challanFiguresCarried()
{
    QFETCH(QString, form);
    QFETCH(QList<QList<double>>, challan);
    QFETCH(QString, message);
    QFETCH(QString, lines);
    QFETCH(QString, footer);
    QFETCH(QString, posted);
    // Each row its own challan and bill, DC40 on.
    static int row = 0;
    const int number = 40 + row++;
    TestData::Doc dc = TestData::Doc(10, "DC", number).date("2024-05-02").party(kBillFormParty);
    for (const QList<double>& l : challan)
        dc.line(TestData::Line(160, l[0])
                    .rate(l[1])
                    .set("Disc1Rate", l[2])
                    .set("Disc1Val", l[3])
                    .set("PrdExt5", l[4] > 0 ? QVariant(QString::number(int(l[4]))) : QVariant())
                    .set("Disc2Rate", l[5])
                    .set("Disc2Val", l[6])
                    .set("ExVal", l.value(7))
                    .set("DiscVal3", l.value(8)));
    TestData::Year(g().cnYear).document(dc);
    MsgRecorder answers;
    Entry::VariantWindow w(billFormProfile(form));
    QVERIFY(billFormShown(w));
    const QString prefix = QStringLiteral("CF%1").arg(number);
    auto* prefixBox = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefixBox->setFocus();
    prefixBox->selectAll();
    billFormType(prefix + QStringLiteral("\r\r\r"));
    answers.clear();
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("TxtDcNo"));
    box->setFocus();
    box->setText(QStringLiteral("DC%1").arg(number));
    billFormType(QStringLiteral("\r"));
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), message.arg(number));
    if (!message.isEmpty())
        QCOMPARE(QApplication::focusWidget(), box);
    QStringList got;
    for (int r = 0; r < w.rows()->lineCount(); ++r) {
        QStringList cells;
        for (const char* key : {"discValue", "taxKind", "taxRate", "taxValue", "total"}) {
            const int c = w.profile().column(QLatin1StringView(key));
            cells << (c >= 0 ? w.rows()->text(r, c) : QStringLiteral("-"));
        }
        got << cells.join(u'|');
    }
    QCOMPARE(got.join(u';'), lines);
    auto* kind = w.findChild<QComboBox*>(QStringLiteral("CboTax"));
    QCOMPARE((kind ? kind->currentText() : QStringLiteral("-")) + u' ' + billFormFooter(&w), footer);
    if (posted.isEmpty())
        return;
    billFormSettledBySaving();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billFormSettle();
    const QByteArray voucher =
        QStringLiteral("select f.DocAmt from File1 f where f.DocId = '7' and f.DocPref = '%1'")
            .arg(prefix)
            .toLatin1();
    const QByteArray vat =
        QStringLiteral("select sum(l.Amt) from File2 l join File1 f on f.File1Id = l.File1Id "
                       "where f.DocId = '7' and f.DocPref = '%1' and l.ActId = %2")
            .arg(prefix)
            .arg(kBillFormTax)
            .toLatin1();
    const QByteArray saved =
        QStringLiteral("select l.PrdExt5, l.Disc2Rate, l.Disc2Val from SPDet l join SP h on "
                       "h.SPId = l.SpId where h.DocId = 7 and h.DocPref = '%1' order by l.SrNo")
            .arg(prefix)
            .toLatin1();
    QCOMPARE(billFormRows(voucher.constData()) + u'|' + billFormRows(vat.constData()) + u'|' +
                 billFormRows(saved.constData()),
             posted);
}

ZENTAVO_TEST_MAIN(TstSalesBillForm)
#include "tst_salesbillform.moc"
