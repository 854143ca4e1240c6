// The two-in-one sales forms (a bill and its return on two tabs of one entry window): opened by
// their entry-form names with each form's fields and defaults, the footers of both documents and
// how the return's net meets the bill's, and a bill and a return typed at the keyboard: the line a
// product fills, the grid's refusals, the rows moving up when a product is cleared, the payment
// mode and the salesman.
#include "Dialogs.h"
#include "Dispatch.h"
#include "FooterTyping.h"
#include "FormRegistry.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridRows.h"
#include "ItemSheet.h"
#include "MdlMisc.h"
#include "MsgRecorder.h"
#include "OpenYear.h"
#include "RecalcRun.h"
#include "RecalcSettings.h"
#include "RptSales.h"
#include "RptSalesSR.h"
#include "SalesBillProfile.h"
#include "StoredBillRows.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TwoInOneProfiles.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

constexpr qint64 kTwoInOneParty = 150;
constexpr qint64 kTwoInOneCash = 170;
constexpr qint64 kTwoInOneSalesman = 180;

void twoInOneSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

void twoInOneType(const QString& keys)
{
    TypedKeys::type(keys, twoInOneSettle);
}

QString twoInOneLine(const Documents::GridRows& rows, int row)
{
    QStringList cells;
    for (int c = 0; c < rows.columnCount(); ++c)
        cells << rows.text(row, c);
    return cells.join(u'|');
}

// The line's cells but its balance stock, which the documents of other cases move.
QString twoInOneLineBesideStock(const Documents::GridRows& rows, int row)
{
    QStringList cells = twoInOneLine(rows, row).split(u'|');
    cells.removeAt(3);
    return cells.join(u'|');
}

QString twoInOneTexts(QWidget* w, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names) {
        if (auto* l = w->findChild<QLabel*>(name))
            texts << l->text();
        else if (auto* b = w->findChild<QLineEdit*>(name))
            texts << b->text();
        else
            texts << QStringLiteral("-");
    }
    return texts.join(u' ');
}

QString twoInOneRows(const char* sql)
{
    return TestData::rowsText(g().cnYear, sql, {});
}

std::unique_ptr<Entry::VariantWindow> twoInOneOpen(const char* formDefName)
{
    const Dispatch::Route* route = Dispatch::routeFor(QLatin1String(formDefName));
    if (!route)
        return {};
    auto* w = qobject_cast<Entry::VariantWindow*>(
        FormRegistry::create(FormRequest{.formName = QString::fromLatin1(route->opens)}));
    return std::unique_ptr<Entry::VariantWindow>(w);
}

// The form opened by its entry-form name, shown and active; null when it did not open.
std::unique_ptr<Entry::VariantWindow> twoInOneShown(const char* formDefName)
{
    std::unique_ptr<Entry::VariantWindow> w = twoInOneOpen(formDefName);
    if (!w)
        return w;
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return {};
    return w;
}

// Keys typed into a box over what it holds.
void twoInOneRetype(QWidget* w, const char* box, const QString& keys)
{
    w->findChild<QLineEdit*>(QLatin1String(box))->setFocus();
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(keys);
}

// The form shown with a new bill under prefix OC (its next number, today's date) and its return's
// tab in front; null when it did not open.
std::unique_ptr<Entry::VariantWindow> twoInOneNewBillsReturn(const char* formDefName)
{
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown(formDefName);
    if (!w)
        return w;
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("OC\r\r\r"));
    w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    twoInOneSettle();
    return w;
}

// Keys typed into a grid's cell.
void twoInOneCell(QWidget* w, const char* grid, int row, int column, const QString& keys)
{
    auto* g = w->findChild<QTableView*>(QLatin1String(grid));
    g->setFocus();
    g->setCurrentIndex(g->model()->index(row, column));
    twoInOneType(keys);
}

// The day the tests type their bills on, the bill-wise settlement saved as proposed.
void twoInOneWorkDay()
{
    g().varLastDocDate = QDate(2024, 5, 10);
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
}

// The form shown with a new bill's return (twoInOneNewBillsReturn) on the day the tests type
// their bills, the old bill OB of the number typed into its Old Bill No box and left, the
// messages recorded from then on; null when the form did not open.
std::unique_ptr<Entry::VariantWindow> twoInOneOldBillTyped(const QString& formDef, int number,
                                                           MsgRecorder& answers)
{
    twoInOneWorkDay();
    std::unique_ptr<Entry::VariantWindow> w = twoInOneNewBillsReturn(formDef.toLatin1().constData());
    if (!w)
        return w;
    answers.clear();
    twoInOneRetype(w.get(), "TxtBillNo", QStringLiteral("ob%1\r").arg(number));
    return w;
}

// The old bill OB of the number, on the tests' day in April, each line (quantity, rate, tax kind,
// rate and value, and where given its excise duty) of Basmati Rice, with its own tax on its footer.
void twoInOneOldBill(int number, const QList<QList<double>>& lines, double footerTax = 0)
{
    TestData::Doc old = TestData::Doc(7, "OB", number)
                            .date("2024-04-20")
                            .party(kTwoInOneParty)
                            .set("CNTId", kTwoInOneParty)
                            .set("Act2Id", 2)
                            .set("STaxType", 1)
                            .set("STaxVal", footerTax);
    for (const QList<double>& l : lines)
        old.line(TestData::Line(160, l[0])
                     .rate(l[1])
                     .set("PrdExt5", l[2] > 0 ? QVariant(QString::number(int(l[2]))) : QVariant())
                     .set("Disc2Rate", l[3])
                     .set("Disc2Val", l[4])
                     .set("ExVal", l.value(5)));
    TestData::Year(g().cnYear).document(old);
}

// An account of the company's, made where the year has none of its number yet.
void twoInOneAccount(qint64 id, const QString& name, qint64 group)
{
    if (db::scalar(g().cnMaster, "select count(*) from ActMst where ActId = ?", {id}).toInt() == 0)
        TestData::Masters(g().cnMaster).account(id, name, group);
}

// The posting definition of the bills (the discount to account 301, VAT to 302), once for the year.
void twoInOneBillPostings()
{
    twoInOneAccount(301, QStringLiteral("Discount Allowed"), 11);
    twoInOneAccount(302, QStringLiteral("VAT Payable"), 12);
    if (TestData::rowsText(g().cnSet, "select count(*) from TaxSet1 where DocId = 7", {}) !=
        QLatin1String("0"))
        return;
    db::exec(g().cnSet, "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (7, 1, 2, ?, 7)",
             {"2024-04-01"});
    db::execBatch(g().cnSet,
                  "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (7, ?, ?, ?)",
                  {{1, "", 301}, {2, "1", 302}});
}

// The bill and return each opening of the two-in-one print dialogs offered ("bill return", their
// keys), answered by closing it.
QStringList& twoInOneOffered()
{
    static QStringList offered;
    return offered;
}

void twoInOneAnswerPrint()
{
    twoInOneOffered().clear();
    for (const char* name : {"RptSalesSR", "RptSalesSRWm"})
        Dialogs::answer(QLatin1String(name), [](QDialog& d) {
            const auto& sr = static_cast<RptSalesSR&>(d);
            twoInOneOffered() << QStringLiteral("%1 %2").arg(sr.invoiceId()).arg(sr.returnId());
            d.reject();
        });
}

} // namespace

class TstTwoInOne : public QObject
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
    void formsOpened_data();
    void formsOpened();
    void footers_data();
    void footers();
    void checksInOrder_data();
    void checksInOrder();
    void billAndReturnAtTheKeyboard();
    void paymentModeAndSalesman();
    void creditBeforeTheParty_data();
    void creditBeforeTheParty();
    void pairRolledBackTogether();
    void cardBill();
    void returnJournals();
    void challanAndDeletedBill();
    void challanLineShowsItsStock();
    void returnResaved();
    void seriesSteps();
    void returnNumberAndItsDelete();
    void nettedReturnDeleted();
    void returnCopiedFromAnOldBill();
    void oldBillHoldingItsTaxNotCopied_data();
    void oldBillHoldingItsTaxNotCopied();
    void oldBillLineTaxCarried_data();
    void oldBillLineTaxCarried();
    void nettedOldBillTaxReversed_data();
    void nettedOldBillTaxReversed();
    void billOpened_data();
    void billOpened();
    void billPosted_data();
    void billPosted();
    void hiddenBoxesAndTabKeys();
    void pairDeleteRefused();
    void emptiedReturnEditedElsewhere();

private:
    TestDb m_db;
};

void TstTwoInOne::initTestCase()
{
    openYear(m_db);
    Globals& s = g();
    TestData::Masters(s.cnMaster)
        .account(kTwoInOneParty, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}})
        .account(kTwoInOneCash, "Counter Cash", 2, {{"ActUsrCode1", "CA1"}})
        .account(kTwoInOneSalesman, "Ramesh", 23, {{"ActUsrCode1", "SM1"}})
        .account(181, "Suresh", 4, {{"ActUsrCode1", "SM2"}})
        .account(195, "Union Bank", 3)
        .product(160, "Basmati Rice", {{"PrdCode", "R1"}})
        .product(161, "Sona Masuri", {{"PrdCode", "R2"}})
        .product(162, "Toor Dal", {{"PrdCode", "D1"}})
        .saleRate(160, "2024-04-01", 40)
        .saleRate(160, "2024-04-01", 45, kTwoInOneParty)
        .saleRate(161, "2024-04-01", 30)
        .saleRate(162, "2024-04-01", 90)
        // The old bill's date values a returned line: the rate of March is not the rate of May.
        .saleRate(161, "2024-05-01", 32);
    db::exec(
        s.cnSet,
        "insert into CapSet (CapSetId, NewId, DocId, FldCap2, FldCap3, FldCap4) values (1, 1, 7, 'Octroi', "
        "'Freight', null)");
    Sales::registerTwoInOneProfiles();
    Sales::registerBillProfiles();
}

// Each entry-form name opens its form: the first bill of the year proposes no prefix and return
// number 1; the reduced form starts on Cash without sales account, tax kind or freight, the other
// two on Credit with freight "Paid", tax "VAT" and account 2; the reduced return has no stock
// column.
void TstTwoInOne::formsOpened_data()
{
    QTest::addColumn<QString>("formDef");
    // cash, account tag, tax, freight, return qty column, salesman box, the bill's and the return's
    // footer captions (the company's for the bill: its tax only on the reduced form)
    QTest::addColumn<QString>("expected");
    QTest::newRow("full")
        << "frmSalNRet"
        << "cash 0|2|VAT|Paid|4|no salesman|Discount,Tax,Freight,|Discount,S.Tax,Add Other,Less Other";
    QTest::newRow("netted, with a salesman")
        << "frmSalNRetNew"
        << "cash 0|2|VAT|Paid|4|salesman|Discount,Tax,Freight,|Discount,S.Tax,Add Other,Less Other";
    QTest::newRow("reduced")
        << "frmSalNRetWm"
        << "cash 1|-|-|-|3|no salesman|Discount,Octroi,Freight,|Discount,S.Tax,Add Other,Less Other";
}

void TstTwoInOne::formsOpened()
{
    QFETCH(QString, formDef);
    std::unique_ptr<Entry::VariantWindow> w = twoInOneOpen(formDef.toLatin1().constData());
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Sales Invoice (2 in one)"));
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    QVERIFY(tabs);
    QCOMPARE(tabs->tabText(0) + "/" + tabs->tabText(1), QString("Sales &Bill/Re&turn"));
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->text(), QString());
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("TxtDocNoR"))->text(), QString("1"));
    auto* account = w->findChild<QLineEdit*>(QStringLiteral("txtActCode"));
    auto* tax = w->findChild<QComboBox*>(QStringLiteral("CboTax"));
    auto* freight = w->findChild<QComboBox*>(QStringLiteral("CmbFrieghtType"));
    const Entry::Profile& ret = *w->profile().attached;
    const QString got =
        QStringList{QStringLiteral("cash %1").arg(
                        w->findChild<QRadioButton*>(QStringLiteral("optCash"))->isChecked()),
                    account ? account->property("Tag").toString() : QStringLiteral("-"),
                    tax ? tax->currentText() : QStringLiteral("-"),
                    freight ? freight->currentText() : QStringLiteral("-"),
                    QString::number(ret.column(Entry::kQtyKey)),
                    w->findChild<QLineEdit*>(QStringLiteral("txtSalCode")) ? QStringLiteral("salesman")
                                                                           : QStringLiteral("no salesman"),
                    FooterTyping::captions(w.get(), 4, QString()),
                    FooterTyping::captions(w.get(), 4, QStringLiteral("R"))}
            .join(u'|');
    QTEST(got, "expected");
}

// Both footers by the forms' recipe: a discount on the base, every other charge on the base less
// the discount; the full form charges the bill's gross and takes the return off what is payable,
// the netted form charges the bill less the return. A typed value gives its rate only on a base
// above 0 (else the rate keeps its figure). Rounded to the rupee upwards where asked.
void TstTwoInOne::footers_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("gross");
    QTest::addColumn<double>("returned");
    QTest::addColumn<QList<double>>("rates");
    QTest::addColumn<int>("typed");
    QTest::addColumn<double>("typedValue");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<QString>("expected"); // rates | values | round net payable

    const int full = int(Sales::TwoInOne::Full);
    const int netted = int(Sales::TwoInOne::Netted);
    QTest::newRow("full: the return off the net")
        << full << 1000.0 << 100.0 << QList<double>{10, 4, 0, 0} << -1 << 0.0 << false
        << "10.00 4.00 0.00 0.00 | 100.00 36.00 0.00 0.00 | 0.00 936.00 836.00";
    QTest::newRow("netted: the return off the gross")
        << netted << 1000.0 << 100.0 << QList<double>{10, 4, 0, 0} << -1 << 0.0 << false
        << "10.00 4.00 0.00 0.00 | 90.00 32.40 0.00 0.00 | 0.00 842.40 900.00";
    QTest::newRow("a discount value typed")
        << full << 1000.0 << 0.0 << QList<double>{0, 4, 2, 1} << 0 << 50.0 << false
        << "5.00 4.00 2.00 1.00 | 50.00 38.00 19.00 9.50 | 0.00 997.50 997.50";
    QTest::newRow("a tax value typed on everything discounted")
        << full << 1000.0 << 0.0 << QList<double>{100, 4, 0, 0} << 1 << 5.0 << false
        << "100.00 4.00 0.00 0.00 | 1000.00 5.00 0.00 0.00 | 0.00 5.00 5.00";
    QTest::newRow("netted: a return above the bill")
        << netted << 1000.0 << 1200.0 << QList<double>{3, 0, 0, 0} << 0 << 10.0 << false
        << "3.00 0.00 0.00 0.00 | 10.00 0.00 0.00 0.00 | 0.00 -210.00 -200.00";
    QTest::newRow("rounded up to the rupee")
        << full << 936.2 << 0.0 << QList<double>{0, 0, 0, 0} << -1 << 0.0 << true
        << "0.00 0.00 0.00 0.00 | 0.00 0.00 0.00 0.00 | 0.80 937.00 937.00";
}

void TstTwoInOne::footers()
{
    QFETCH(int, form);
    QFETCH(double, gross);
    QFETCH(double, returned);
    QFETCH(QList<double>, rates);
    QFETCH(int, typed);
    QFETCH(double, typedValue);
    QFETCH(bool, rounded);
    Documents::ItemLine line;
    line.totAmount = gross;
    Entry::ProfileFooter f;
    f.rates = rates;
    f.values.fill(0.0, 4);
    f.typed = typed;
    if (typed >= 0)
        f.values[typed] = typedValue;
    f.attachedNet = returned;
    std::function<double(double)> round;
    if (rounded)
        round = [](double net) { return MdlMisc::RoundAmountBy(net, QStringLiteral("6"), 1); };
    Entry::calcFooter(Sales::twoInOneProfile(Sales::TwoInOne(form)), {line}, f, round);
    QStringList rateTexts;
    QStringList valueTexts;
    for (int i = 0; i < 4; ++i) {
        rateTexts << QString::number(f.rates[i], 'f', 2);
        valueTexts << QString::number(f.values[i], 'f', 2);
    }
    const QString got = rateTexts.join(u' ') + " | " + valueTexts.join(u' ') + " | " +
                        QString::number(f.round, 'f', 2) + " " + QString::number(f.net, 'f', 2) + " " +
                        QString::number(f.payable, 'f', 2);
    QTEST(got, "expected");
}

// The checks before a save, in order: each row breaks one more rule of a bill that passes them all
// (the earliest broken rule is told, with the grid's row where it names one).
void TstTwoInOne::checksInOrder_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QString("") << QString("|-1");
    QTest::newRow("due date") << QString("due")
                              << QString("The due date should be greather than or equal to document date|-1");
    QTest::newRow("a line's total") << QString("due total") << QString("Total Amount can not be zero.|1");
    QTest::newRow("no lines") << QString("due total lines")
                              << QString("Please select at least one product.|0");
    QTest::newRow("number") << QString("due total lines number")
                            << QString("Please enter the document number.|-1");
    QTest::newRow("sales account") << QString("due total lines number account")
                                   << QString("please select Sales Account.|-1");
    QTest::newRow("card bank") << QString("due total lines number account card")
                               << QString(
                                      "Bank account for Credit Card not defined.\nPlease define the Bank|-1");
    QTest::newRow("party") << QString("due total lines number account card party")
                           << QString("Please select the party.|-1");
}

void TstTwoInOne::checksInOrder()
{
    QFETCH(QString, broken);
    const Entry::Profile p = Sales::twoInOneProfile(Sales::TwoInOne::Full);
    const QStringList rules = broken.split(u' ', Qt::SkipEmptyParts);
    Entry::ProfileDocument d;
    d.partyId = rules.contains("party") ? 0 : kTwoInOneParty;
    d.card = rules.contains("card");
    d.mainAccount = rules.contains("account") ? 0 : 2;
    d.identity.docNo = rules.contains("number") ? 0 : 7;
    d.identity.date = QDate(2024, 5, 10);
    d.identity.dueDate = rules.contains("due") ? QDate(2024, 5, 9) : QDate(2024, 5, 10);
    QStringList line(p.columns.size());
    line[p.column(Entry::kTotalKey)] = QStringLiteral("90.00");
    if (!rules.contains("lines")) {
        d.lines << line;
        line[p.column(Entry::kTotalKey)] =
            rules.contains("total") ? QStringLiteral("0.00") : QStringLiteral("5.00");
        d.lines << line;
    }
    d.footer.net = 95;
    const Documents::Refusal r = Entry::check(p, d, QStringLiteral("Fg"));
    QTEST(QString(r.text + "|" + QString::number(r.row)), "expected");
}

// A new bill of the full form at the keyboard: a product by code fills its line at the party's rate
// with quantity 1.00 and a new row; a rate typed works the line out; a rate of 0 is refused without
// a word; the grid refuses a figure before the product and after a zero quantity; an unknown name
// and code are refused with their words; a cleared product in the middle moves the rows below up;
// the return's line is valued as of the old bill's date, its net reaches the bill's footer, and its
// discount leaves the bill's boxes as they were.
void TstTwoInOne::billAndReturnAtTheKeyboard()
{
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneOpen("frmSalNRet");
    QVERIFY(w);
    w->resize(1366, 740);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    twoInOneType(QStringLiteral("\r\r"));
    QCOMPARE(answers.last().text, QString("Do you want to add new Sales bill?"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Entering));
    twoInOneType(QStringLiteral("\r\rGUP01\r"));
    Documents::GridRows& rows = *w->rows();
    auto* grid = w->findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    twoInOneType(QStringLiteral("R1\r"));
    // Sr, code, name, stock, qty, unit, rate, amount, disc rate, disc value, total, PrdId, UnitId.
    QCOMPARE(twoInOneLine(rows, 0), QString("1|R1|Basmati Rice|0.00|1.00||45.00|45.00|||45.00|160|"));
    QCOMPARE(rows.rowCount(), 2);

    // A figure on the empty row waits for its product.
    answers.clear();
    grid->setCurrentIndex(grid->model()->index(1, 4));
    twoInOneType(QStringLiteral("5"));
    QCOMPARE(answers.last().text, QString("Please select the product first."));

    // Quantity 2, discount 10 %, rate 12.5: 25.00, 2.50, 22.50. A rate of 0 is refused silently.
    grid->setCurrentIndex(grid->model()->index(0, 8));
    twoInOneType(QStringLiteral("10\r"));
    grid->setCurrentIndex(grid->model()->index(0, 4));
    twoInOneType(QStringLiteral("2\r"));
    grid->setCurrentIndex(grid->model()->index(0, 6));
    answers.clear();
    twoInOneType(QStringLiteral("0\r"));
    QCOMPARE(answers.count(), 0);
    // The editor stays open on the refused rate.
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
            grid->isAncestorOf(QApplication::focusWidget()));
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneType(QStringLiteral("12.5\r"));
    QCOMPARE(twoInOneLine(rows, 0), QString("1|R1|Basmati Rice|0.00|2||12.50|25.00|10.00|2.50|22.50|160|"));

    // Two more lines by code; an unknown code is refused.
    grid->setCurrentIndex(grid->model()->index(1, 1));
    twoInOneType(QStringLiteral("R2\r"));
    grid->setCurrentIndex(grid->model()->index(2, 1));
    answers.clear();
    twoInOneType(QStringLiteral("ZZ\r"));
    QCOMPARE(answers.last().text, QString("There is no product with this code!"));
    // The editor keeps the code typed, to be mended.
    TypedKeys::press(Qt::Key_Backspace);
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneType(QStringLiteral("D1\r"));
    QCOMPARE(rows.lineCount(), 3);
    // An unknown name is refused with the name typed.
    grid->setCurrentIndex(grid->model()->index(3, 2));
    answers.clear();
    twoInOneType(QStringLiteral("no such rice\r"));
    QCOMPARE(answers.last().text, QString("The following product not found in master.\nno such rice"));
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneType(QStringLiteral("\r"));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LblGross"))->text(), QString("144.50"));

    // The middle line's product cleared: the line below moves up and the serials run 1, 2.
    grid->setCurrentIndex(grid->model()->index(1, 1));
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneSettle();
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneSettle();
    twoInOneType(QStringLiteral("\r"));
    QCOMPARE(rows.lineCount(), 2);
    QCOMPARE(rows.text(1, 0) + rows.text(1, 1) + "|" + rows.text(2, 0), QString("2D1|3"));

    // The return: its line valued as of the old bill's date, its net off what is payable.
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(1);
    w->findChild<QDateEdit*>(QStringLiteral("DTPBillDate"))->setDate(QDate(2024, 4, 20));
    auto* returnGrid = w->findChild<QTableView*>(QStringLiteral("FgR"));
    returnGrid->setFocus();
    returnGrid->setCurrentIndex(returnGrid->model()->index(0, 1));
    twoInOneType(QStringLiteral("R2\r"));
    Documents::GridRows& returned = *w->attachedSheet()->rows();
    QCOMPARE(twoInOneLine(returned, 0), QString("1|R2|Sona Masuri|0.00|1.00|30.00|30.00|||30.00|161|"));
    const QStringList bill{QStringLiteral("LblGross"),     QStringLiteral("TxtRate1"),
                           QStringLiteral("TxtVal1"),      QStringLiteral("LblNet"),
                           QStringLiteral("lblSalRetAmt"), QStringLiteral("lblAmtPay")};
    QCOMPARE(twoInOneTexts(w.get(), bill), QString("112.50 0.00 0.00 112.50 30.00 82.50"));
    w->findChild<QLineEdit*>(QStringLiteral("TxtVal1R"))->setFocus();
    twoInOneType(QStringLiteral("3\r"));
    QCOMPARE(twoInOneTexts(w.get(), {QStringLiteral("TxtRate1R"), QStringLiteral("LblNetR")}),
             QString("10.00 27.00"));
    QCOMPARE(twoInOneTexts(w.get(), bill), QString("112.50 0.00 0.00 112.50 27.00 85.50"));

    // Saved together: the return after the bill, the bill's LinkId naming it, each with its lines,
    // stock and voucher (the return's credits the party). Save & Print then offers both.
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    twoInOneAnswerPrint();
    TypedKeys::press(Qt::Key_A, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(twoInOneRows(
                 "select SPId, DocId, DocPref, DocNo, Act1Id, LinkId, DiscVal, BillNo from SP order by SPId"),
             QString("1|7||1|150|2|0|;2|11||1|150|0|3|"));
    QCOMPARE(twoInOneOffered(), QStringList{QStringLiteral("1 2")});
    QCOMPARE(twoInOneRows("select SPId, SrNo, PrdId, Qty, Rate from SPDet order by SPId, SrNo"),
             QString("1|1|160|2|12.5;1|2|162|1|90;2|1|161|1|30"));
    QCOMPARE(twoInOneRows("select DocId, ActId, ActEffect, DocAmt from File1 order by File1Id"),
             QString("7|150|1|112.5;11|150|2|27"));
    QCOMPARE(twoInOneRows("select count(*) from SF2"), QString("3"));
    // The next bill proposes the next return number.
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("TxtDocNoR"))->text(), QString("2"));

    // Shown again with its return.
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    twoInOneType(QStringLiteral("\r1\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(returned.lineCount(), 1);
    QCOMPARE(twoInOneTexts(w.get(), bill), QString("112.50 0.00 0.00 112.50 27.00 85.50"));

    // Edited, its return emptied: the return goes with its stock and voucher in the bill's save.
    grid->setFocus();
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Editing));
    tabs->setCurrentIndex(1);
    returnGrid->setFocus();
    returnGrid->setCurrentIndex(returnGrid->model()->index(0, 1));
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneSettle();
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneSettle();
    twoInOneType(QStringLiteral("\r"));
    QCOMPARE(returned.lineCount(), 0);
    TypedKeys::press(Qt::Key_A, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(twoInOneRows("select SPId, DocId, LinkId from SP order by SPId"), QString("1|7|0"));
    // The bill alone is offered: its return went with this save.
    QCOMPARE(twoInOneOffered().last(), QStringLiteral("1 0"));
    QCOMPARE(twoInOneRows("select DocId, DocAmt from File1 order by File1Id"), QString("7|112.5"));
    QCOMPARE(twoInOneRows("select count(*) from SF2"), QString("2"));
}

// A cash account's code is a party only under Cash; a mode chosen on a new bill empties its party
// and lists the mode's parties; a salesman's code outside the salesmen's group is refused.
void TstTwoInOne::paymentModeAndSalesman()
{
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneOpen("frmSalNRetNew");
    QVERIFY(w);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    twoInOneType(QStringLiteral("X\r\r\r\rCA1\r"));
    QCOMPARE(answers.last().text, QString("There is no party with this code."));
    auto* code = w->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    code->setText(QStringLiteral("GUP01"));
    twoInOneType(QStringLiteral("\r"));
    QCOMPARE(code->property("Tag").toString(), QString("150"));
    w->findChild<QRadioButton*>(QStringLiteral("optCash"))->setChecked(true);
    QCOMPARE(code->text() + "|" + code->property("Tag").toString(), QString("|"));
    answers.clear();
    code->setFocus();
    code->setText(QStringLiteral("CA1"));
    twoInOneType(QStringLiteral("\r"));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(code->property("Tag").toString(), QString("170"));

    auto* salesman = w->findChild<QLineEdit*>(QStringLiteral("txtSalCode"));
    salesman->setFocus();
    twoInOneType(QStringLiteral("SM2\r"));
    QCOMPARE(answers.last().text, QString("There is no SalesMan with this code."));
    salesman->setText(QStringLiteral("sm1"));
    twoInOneType(QStringLiteral("\r"));
    QCOMPARE(salesman->property("Tag").toString(), QString("180"));
    QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cmbSalMan"))->currentText(), QString("Ramesh"));
}

// The header's walk by Enter takes the payment options before the party: Credit chosen, the party
// typed by its code, and Enter from its name goes on to the box below, the party kept.
void TstTwoInOne::creditBeforeTheParty_data()
{
    QTest::addColumn<QString>("formDef");
    QTest::addColumn<QString>("keys"); // from the prefix
    QTest::addColumn<QString>("next"); // the box Enter leads to from the party's name
    QTest::newRow("full") << "frmSalNRet"
                          << "\r\r\r\rGUP01\r\r"
                          << "txtActCode";
    QTest::newRow("netted") << "frmSalNRetNew"
                            << "\r\r\r\rGUP01\r\r"
                            << "txtActCode";
    QTest::newRow("reduced") << "frmSalNRetWm"
                             << "\r\r\r{Down}{Down}\rGUP01\r\r"
                             << "TxtDcNo";
    QTest::newRow("card") << "frmSalesWm01"
                          << "\r\r\r{Down}{Down}\rGUP01\r\r"
                          << "txtActCode";
}

void TstTwoInOne::creditBeforeTheParty()
{
    QFETCH(QString, formDef);
    QFETCH(QString, keys);
    QFETCH(QString, next);
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown(formDef.toLatin1().constData());
    QVERIFY(w);
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    TypedKeys::typeThroughQuestions(keys);
    twoInOneSettle();
    QVERIFY(w->findChild<QRadioButton*>(QStringLiteral("optCredit"))->isChecked());
    auto* code = w->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    QCOMPARE(code->text() + "|" + code->property("Tag").toString() + "|" +
                 w->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
             QString("GUP01|150|Gupta Stores"));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
}

// A failure while the return is written rolls the bill back with it; the typed bill and return
// stay on screen and a second Save writes both. The reduced form posts its whole net to the
// sales account, whatever its footer.
void TstTwoInOne::pairRolledBackTogether()
{
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneOpen("frmSalNRetWm");
    QVERIFY(w);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    const QString before = twoInOneRows("select count(*) from SP");
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    twoInOneType(QStringLiteral("W\r\r\r\rCA1\r"));
    auto* grid = w->findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    twoInOneType(QStringLiteral("D1\r"));
    w->findChild<QLineEdit*>(QStringLiteral("TxtRate1"))->setFocus();
    twoInOneType(QStringLiteral("10\r"));
    w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    auto* returnGrid = w->findChild<QTableView*>(QStringLiteral("FgR"));
    returnGrid->setFocus();
    returnGrid->setCurrentIndex(returnGrid->model()->index(0, 1));
    twoInOneType(QStringLiteral("R1\r"));

    // Save & Print: the reduced form's dialog offers the bill and its return once both are saved;
    // a failed save offers nothing.
    twoInOneAnswerPrint();
    db::exec(g().cnYear, "create trigger returnFails before insert on SP when new.DocId = 11 "
                         "begin select raise(abort, 'disk I/O'); end");
    answers.clear();
    TypedKeys::press(Qt::Key_A, Qt::AltModifier);
    twoInOneSettle();
    QVERIFY(answers.last().text.contains(QStringLiteral("disk I/O")));
    QCOMPARE(twoInOneRows("select count(*) from SP"), before);
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Entering));
    QCOMPARE(w->rows()->lineCount() + w->attachedSheet()->rows()->lineCount(), 2);
    QVERIFY(twoInOneOffered().isEmpty());

    db::exec(g().cnYear, "drop trigger returnFails");
    TypedKeys::press(Qt::Key_A, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(twoInOneOffered(),
             QStringList{twoInOneRows("select SPId || ' ' || LinkId from SP where DocPref = 'W'")});
    QCOMPARE(
        twoInOneRows(
            "select b.DocNo, b.Act1Id, b.CNTId, r.DocId, r.DocNo from SP b join SP r on r.SPId = b.LinkId "
            "where b.DocPref = 'W'"),
        QString("1|1|170|11|1"));
    QCOMPARE(twoInOneRows("select coalesce(f2.ChqNo, ''), f2.ActId, f2.Amt from File2 f2 join File1 f1 on "
                          "f1.File1Id = f2.File1Id where f1.DocPref = 'W' and "
                          "f1.DocId = '7'"),
             QString("|2|81"));

    // Deleted: the bill and its return with everything they posted, in one transaction.
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    twoInOneType(QStringLiteral("W\r1\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    answers.clear();
    TypedKeys::press(Qt::Key_D, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(answers.shown().first().text, QString("Are you sure to delete the bill?"));
    QCOMPARE(twoInOneRows("select count(*) from SP"), before);
    QCOMPARE(twoInOneRows("select count(*) from File1 where DocPref = 'W' or DocId = '11'"), QString("0"));
    QCOMPARE(twoInOneRows("select count(*) from SPDet where SPId not in (select SPId from SP)"),
             QString("0"));
    QCOMPARE(
        twoInOneRows("select count(*) from SF1 where SF1Id not in (select MdlToTrnId from MdlsDefM where "
                     "EngnId = 2)"),
        QString("0"));
}

// A card bill debits the bank that the card definitions name on its date, the customer kept apart;
// without a definition on or before the date it is refused. Shown again it comes back on Card.
void TstTwoInOne::cardBill()
{
    TestData::Masters(g().cnMaster).account(190, "State Bank", 3).account(191, "City Bank", 3);
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneOpen("frmSalNRet");
    QVERIFY(w);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    twoInOneType(QStringLiteral("C\r\r"));
    auto* date = w->findChild<QDateEdit*>(QStringLiteral("dtpDate"));
    date->setDate(QDate(2024, 11, 15));
    Q_EMIT date->editingFinished(); // the due date follows
    w->findChild<QRadioButton*>(QStringLiteral("optCard"))->setChecked(true);
    auto* code = w->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    code->setFocus();
    twoInOneType(QStringLiteral("GUP01\r"));
    auto* grid = w->findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    twoInOneType(QStringLiteral("D1\r"));
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(answers.last().text,
             QString("Bank account for Credit Card not defined.\nPlease define the Bank"));

    db::execBatch(
        g().cnMaster,
        "insert into ActDef2 (ActDef2Id, NewId, CrdDate, CrdActId1, CrdActId2) values (?, 1, ?, ?, 0)",
        {{1, "2024-04-01", 190}, {2, "2024-10-01", 191}});
    grid->setFocus();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(twoInOneRows("select Act1Id, CNTId from SP where DocPref = 'C'"), QString("191|150"));
    QCOMPARE(twoInOneRows("select ActId, DocAmt from File1 where DocPref = 'C'"), QString("191|90"));

    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    twoInOneType(QStringLiteral("C\r1\r"));
    QVERIFY(w->findChild<QRadioButton*>(QStringLiteral("optCard"))->isChecked());
    QCOMPARE(code->text(), QString("GUP01"));
}

// The full form's return credits the party with its whole net on the sales account; each charge
// with an account of the returns' posting definition is moved off the sales account by a journal
// voucher of its own, every side reversed as a return reverses a bill: the return's sales account
// ends debited with its gross. A re-save keeps each voucher that keeps its account in place with
// its number and removes the one whose amount went; the bill's delete takes every voucher.
void TstTwoInOne::returnJournals()
{
    TestData::Masters(g().cnMaster)
        .account(301, "Discount Allowed", 11)
        .account(302, "VAT Payable", 12)
        .account(303, "Packing Recovered", 12)
        .account(304, "Rate Difference", 11);
    db::exec(g().cnSet,
             "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (11, 1, 2, ?, 11)",
             {"2024-04-01"});
    db::execBatch(g().cnSet,
                  "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (11, ?, ?, ?)",
                  {{1, "", 301}, {2, "1", 302}, {5, "", 303}, {6, "", 304}});
    twoInOneWorkDay();
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRet");
    QVERIFY(w);
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("J\r\r\r\rGUP01\r"));
    auto* grid = w->findChild<QTableView*>(QStringLiteral("Fg"));
    twoInOneCell(w.get(), "Fg", 0, 1, QStringLiteral("D1\r"));
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(1);
    twoInOneSettle();
    // The return's number as its number box leaves it (the box is closed while a bill is typed).
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefR"))->setText(QStringLiteral("R"));
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocNoR"))->setText(QStringLiteral("12"));
    twoInOneCell(w.get(), "FgR", 0, 1, QStringLiteral("D1\r"));
    twoInOneCell(w.get(), "FgR", 0, 5, QStringLiteral("100\r"));
    // Discount 10, tax 20 % of 90, add other 5, less other 2: net 111.
    twoInOneRetype(w.get(), "TxtVal1R", QStringLiteral("10\r"));
    twoInOneRetype(w.get(), "TxtRate2R", QStringLiteral("20\r"));
    twoInOneRetype(w.get(), "TxtVal3R", QStringLiteral("5\r"));
    twoInOneRetype(w.get(), "TxtVal4R", QStringLiteral("2\r"));
    QCOMPARE(twoInOneTexts(w.get(), {QStringLiteral("TxtVal2R"), QStringLiteral("TxtVal3R"),
                                     QStringLiteral("LblNetR")}),
             QString("18.00 5.00 111.00"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    const QString returnId = twoInOneRows("select SPId from SP where DocId = 11 and DocPref = 'R'");
    QCOMPARE(
        twoInOneRows("select r.DocNo, r.Act2Id from SP b join SP r on r.SPId = b.LinkId where b.DocPref = "
                     "'J' and b.DocNo = 1"),
        QString("12|2"));
    // The return's own voucher: the party credited, the sales account debited, each with the net.
    QCOMPARE(twoInOneRows("select f.ActId, f.ActEffect, f.DocAmt, l.ActId, l.ActEffect, l.Amt from File1 f "
                          "join File2 l on l.File1Id = f.File1Id where f.DocId = '11' and f.DocPref = 'R'"),
             QString("150|2|111|2|1|111"));
    const char* journals =
        "select f.DocNo, f.DocPref, f.ActId, f.ActEffect, f.DocAmt, f.LinkId, f.DocRmk, l.ActId, "
        "l.ActEffect, "
        "l.Amt from File1 f join File2 l on l.File1Id = f.File1Id where f.DocId = '69' order by f.DocNo";
    QCOMPARE(twoInOneRows(journals),
             QString("1||301|2|10|6|JV Passed from Sales Return No R12 dated on 10-May-2024|2|1|10;"
                     "2||302|1|18|7|JV Passed from Sales Return No R12 dated on 10-May-2024|2|2|18;"
                     "3||303|1|5|8|JV Passed from Sales Return No R12 dated on 10-May-2024|2|2|5;"
                     "4||304|2|2|9|JV Passed from Sales Return No R12 dated on 10-May-2024|2|1|2"));
    // What the return leaves on the sales account: its gross, debited.
    QCOMPARE(twoInOneRows("select sum(case when ActEffect = '1' then Amt else -Amt end) from File2 where "
                          "ActId = 2 and File1Id in (select File1Id from File1 where DocId in ('11', '69'))"),
             QString("100"));
    QCOMPARE(twoInOneRows(QStringLiteral("select count(*) from MdlsDefM m join File1 f on f.File1Id = "
                                         "m.EngnFrTrnId where f.DocId = '69' and m.MdlFrTrnId = %1")
                              .arg(returnId)
                              .toLatin1()
                              .constData()),
             QString("4"));
    const QString taxVoucher = twoInOneRows("select File1Id from File1 where DocId = '69' and LinkId = 7");

    // Re-saved without its discount and with tax 10 %: the discount's voucher goes with its link,
    // the tax's keeps its key and number with the new amount, as the add-other's with its rate
    // (5.56 %) now taken on 100.
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("J\r1\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    grid->setFocus();
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    twoInOneSettle();
    tabs->setCurrentIndex(1);
    twoInOneRetype(w.get(), "TxtVal1R", QStringLiteral("0\r"));
    twoInOneRetype(w.get(), "TxtRate2R", QStringLiteral("10\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(twoInOneRows(journals),
             QString("2||302|1|10|7|JV Passed from Sales Return No R12 dated on 10-May-2024|2|2|10;"
                     "3||303|1|5.56|8|JV Passed from Sales Return No R12 dated on 10-May-2024|2|2|5.56;"
                     "4||304|2|2.22|9|JV Passed from Sales Return No R12 dated on 10-May-2024|2|1|2.22"));
    QCOMPARE(twoInOneRows("select File1Id from File1 where DocId = '69' and LinkId = 7"), taxVoucher);
    const char* orphans = "select count(*) from MdlsDefM m where m.EngnId = 1 and not exists (select 1 from "
                          "File1 f where f.File1Id = m.EngnFrTrnId)";
    QCOMPARE(twoInOneRows(orphans), QString("0"));

    // Deleted: the bill, its return and every voucher they passed.
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("J\r1\r"));
    // The window shown takes the keys (its number box closed with the document on show).
    QTest::keyClick(w.get(), Qt::Key_D, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(twoInOneRows("select count(*) from SP where DocPref in ('J', 'R')"), QString("0"));
    QCOMPARE(twoInOneRows("select count(*) from File1 where DocId = '69'"), QString("0"));
    QCOMPARE(twoInOneRows(orphans), QString("0"));
    QCOMPARE(twoInOneRows("select count(*) from File2 where File1Id not in (select File1Id from File1)"),
             QString("0"));
}

// A number a deleted bill keeps is no new bill's; a challan typed into the bill brings its party
// and lines (another party's only when the operator agrees) and the stock stays the challan's; a
// bill whose party is then changed is refused; a challan billed is not taken twice, and is free
// again once its bill is deleted; a line of rate 0 with no sale rate comes at 1; a cash challan
// turns a Credit bill to Cash.
void TstTwoInOne::challanAndDeletedBill()
{
    TestData::Year(g().cnYear)
        .document(TestData::Doc(207, "K", 7)
                      .date("2024-05-10")
                      .party(kTwoInOneParty)
                      .line(TestData::Line(162, 1).rate(90)))
        .document(TestData::Doc(10, "A", 12)
                      .date("2024-05-08")
                      .party(181)
                      .set("Grp1Id", 4)
                      .line(TestData::Line(160, 2).rate(50))
                      .line(TestData::Line(162, 1).rate(0)));
    const QString challanId = twoInOneRows("select SPId from SP where DocId = 10 and DocPref = 'A'");
    twoInOneWorkDay();
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRet");
    QVERIFY(w);
    auto* number = w->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("K\r"));
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("7\r"));
    QCOMPARE(answers.last().text + "|" + answers.last().title,
             QString("This is deleted bill.|Informative message"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(QApplication::focusWidget(), number);
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("8\r\r\rGUP01\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Entering));

    // Another party's challan: No changes nothing; Yes takes its party and lines, its rate of 0
    // the product's sale rate, and leaves the stock to the challan.
    auto* dc = w->findChild<QLineEdit*>(QStringLiteral("TxtDcNo"));
    auto* code = w->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    auto* noStock = w->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
    dc->setFocus();
    answers.clear();
    answers.queueAnswer(Msg::Answer::No);
    twoInOneType(QStringLiteral("a12\r"));
    QCOMPARE(answers.last().text,
             QString("This DC no. is not of selected party. Do you want to copy and change the party name."));
    QCOMPARE(code->property("Tag").toString() + "|" + QString::number(w->rows()->lineCount()),
             QString("150|0"));
    dc->setFocus();
    twoInOneType(QStringLiteral("\r"));
    QCOMPARE(code->property("Tag").toString() + "|" + QString::number(w->rows()->lineCount()),
             QString("181|2"));
    QCOMPARE(twoInOneLineBesideStock(*w->rows(), 1),
             QString("2|D1|Toor Dal|1.00||90.00|90.00|||90.00|162|0"));
    QVERIFY(noStock->isChecked() && !noStock->isEnabled());

    // The party changed back: the challan is not his.
    twoInOneRetype(w.get(), "TxtParty", QStringLiteral("GUP01\r"));
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(answers.last().text, QString("Party Name of DC and Sales Invoice is not matching."));
    twoInOneRetype(w.get(), "TxtParty", QStringLiteral("SM2\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(twoInOneRows("select Act1Id, DCGRN, UpStk from SP where DocPref = 'K' and DocId = 7"),
             QString("181|%1|2").arg(challanId));
    QCOMPARE(
        twoInOneRows("select count(*) from SF2 s join SF1 h on h.SF1Id = s.SF1Id where h.DocPrefix = 'K'"),
        QString("0"));

    // The challan billed is refused to the next bill.
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("K\r\r\rSM2\r"));
    dc->setFocus();
    answers.clear();
    twoInOneType(QStringLiteral("A12\r"));
    QCOMPARE(answers.last().text, QString("Invoice is already prepared from this DC."));
    QCOMPARE(w->rows()->lineCount(), 0);

    // That bill deleted: its challan is free for the next bill at once.
    QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier);
    twoInOneSettle();
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("K\r"));
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("8\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    QTest::keyClick(w.get(), Qt::Key_D, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(twoInOneRows("select count(*) from SP where DocPref = 'K' and DocId = 7"), QString("0"));
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("K\r\r\rSM2\r"));
    dc->setFocus();
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("A12\r"));
    QCOMPARE(w->rows()->lineCount(), 2);

    // A line of rate 0 whose product has no sale rate, the party's or anyone's, comes at rate 1.
    TestData::Masters(g().cnMaster).product(163, "Chana Dal", {{"PrdCode", "D2"}});
    TestData::Year(g().cnYear)
        .document(TestData::Doc(10, "A", 13)
                      .date("2024-05-09")
                      .party(181)
                      .set("Grp1Id", 4)
                      .line(TestData::Line(163, 3).rate(0)))
        .document(TestData::Doc(10, "A", 14)
                      .date("2024-05-09")
                      .party(1)
                      .set("Grp1Id", 2)
                      .line(TestData::Line(160, 2).rate(50)));
    dc->setFocus();
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("A13\r"));
    QCOMPARE(w->rows()->lineCount(), 1);
    QCOMPARE(twoInOneLineBesideStock(*w->rows(), 0), QString("1|D2|Chana Dal|3.00||1.00|3.00|||3.00|163|0"));

    // A cash challan typed on a Credit bill turns the bill to Cash with the challan's party, and
    // the bill is saved so.
    auto* cash = w->findChild<QRadioButton*>(QStringLiteral("optCash"));
    QVERIFY(!cash->isChecked());
    dc->setFocus();
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    answers.clear();
    answers.queueAnswer(Msg::Answer::Yes);
    twoInOneType(QStringLiteral("A14\r"));
    QVERIFY(cash->isChecked());
    QCOMPARE(code->property("Tag").toString() + "|" +
                 w->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
             QString("1|Cash"));
    QCOMPARE(twoInOneLineBesideStock(*w->rows(), 0),
             QString("1|R1|Basmati Rice|2.00||50.00|100.00|||100.00|160|0"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(twoInOneRows("select s.Act1Id, s.Grp1Id, s.UpStk from SP s join SP c on c.SPId = s.DCGRN "
                          "where s.DocId = 7 and c.DocPref = 'A' and c.DocNo = 14"),
             QString("1|2|2"));
}

// A new bill with a two-line return: the return's key is the bill's next, each line with its stock
// line. Re-saved with a return line fewer and "Don't Update Stock" ticked: the return keeps its key,
// prefix and number; the bill's stock journal goes and its stock link names none. A return another
// PC deleted meanwhile refuses the save in the return's words, and nothing of the bill is stored.
void TstTwoInOne::returnResaved()
{
    g().varLastDocDate = QDate(2024, 5, 10);
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRet");
    QVERIFY(w);
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("M\r\r\r\rGUP01\r"));
    auto* grid = w->findChild<QTableView*>(QStringLiteral("Fg"));
    twoInOneCell(w.get(), "Fg", 0, 1, QStringLiteral("D1\r"));
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(1);
    twoInOneSettle();
    auto* returnGrid = w->findChild<QTableView*>(QStringLiteral("FgR"));
    twoInOneCell(w.get(), "FgR", 0, 1, QStringLiteral("R1\r"));
    twoInOneCell(w.get(), "FgR", 1, 1, QStringLiteral("R2\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    const QString pair =
        twoInOneRows("select b.SPId + 1 = r.SPId, r.SPId, r.DocPref, r.DocNo from SP b join SP r "
                     "on r.SPId = b.LinkId where b.DocPref = 'M' and b.DocId = 7");
    QVERIFY2(pair.startsWith(QLatin1String("1|")), qPrintable(pair));
    const QString returnId = pair.section(u'|', 1, 1);
    const QString returnStock =
        QStringLiteral("select count(*) from SF2 s join SF1 h on h.SF1Id = s.SF1Id where h.DocId = 11 and "
                       "h.SF1Id = (select EngnFrTrnId from MdlsDefM where EngnId = 2 and MdlFrTrnId = %1)")
            .arg(returnId);
    QCOMPARE(twoInOneRows(returnStock.toLatin1().constData()), QString("2"));
    QCOMPARE(
        twoInOneRows(QStringLiteral("select count(*) from SPDet where SpId = %1").arg(returnId).toLatin1()),
        QString("2"));

    // Edited: a return line fewer, the bill's stock switched off.
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("M\r1\r"));
    QTest::keyClick(w.get(), Qt::Key_E, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Editing));
    auto* noStock = w->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
    noStock->setFocus();
    TypedKeys::press(Qt::Key_Space);
    QVERIFY(noStock->isChecked());
    tabs->setCurrentIndex(1);
    twoInOneSettle();
    returnGrid->setFocus();
    returnGrid->setCurrentIndex(returnGrid->model()->index(1, 1));
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneSettle();
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneSettle();
    twoInOneType(QStringLiteral("\r"));
    QCOMPARE(w->attachedSheet()->rows()->lineCount(), 1);
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(twoInOneRows("select r.SPId, r.DocPref, r.DocNo from SP b join SP r on r.SPId = b.LinkId where "
                          "b.DocPref = 'M' and b.DocId = 7"),
             pair.section(u'|', 1));
    QCOMPARE(
        twoInOneRows(QStringLiteral("select count(*) from SPDet where SpId = %1").arg(returnId).toLatin1()),
        QString("1"));
    QCOMPARE(twoInOneRows(returnStock.toLatin1().constData()), QString("1"));
    QCOMPARE(
        twoInOneRows("select b.UpStk, m.EngnFrTrnId from SP b join MdlsDefM m on m.MdlFrTrnId = b.SPId and "
                     "m.EngnId = 2 where b.DocPref = 'M' and b.DocId = 7"),
        QString("2|0"));
    QCOMPARE(twoInOneRows("select count(*) from SF1 where DocId = 7 and DocPrefix = 'M'"), QString("0"));

    // Another PC deletes the return while this one edits the pair.
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("M\r1\r"));
    QTest::keyClick(w.get(), Qt::Key_E, Qt::AltModifier);
    twoInOneSettle();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 4));
    twoInOneType(QStringLiteral("3\r"));
    db::exec(g().cnYear, QStringLiteral("delete from SP where SPId = %1").arg(returnId));
    // Every row of the documents, their stock, vouchers, links and bill-wise items: the refused save
    // writes neither the bill's changes nor the return's.
    const auto everything = [] {
        QStringList rows;
        for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "AgA1", "AgA2"})
            rows << twoInOneRows(
                QByteArray("select * from ").append(table).append(" order by rowid").constData());
        return rows.join(u'\n');
    };
    const QString before = everything();
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(answers.last().text + "|" + answers.last().title,
             QString("Can't save. Somebody else has deleted this record.|Sales Return"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Editing));
    QCOMPARE(everything(), before);
}

// PgUp and PgDn walk the bills of the prefix shown: from 5 of 4, 5, 6 up to 6, then "Last Bill of
// the series" staying on 6; down from 5 to 4; a prefix without bills has "No records".
void TstTwoInOne::seriesSteps()
{
    TestData::Year y(g().cnYear);
    for (int n : {4, 5, 6})
        y.document(TestData::Doc(7, "S", n)
                       .date("2024-05-10")
                       .party(kTwoInOneParty)
                       .line(TestData::Line(162, 1).rate(90)));
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRet");
    QVERIFY(w);
    auto* prefix = w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    auto* number = w->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
    const auto showFive = [&] {
        if (w->state() != Entry::DocumentState::Opened)
            QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier); // Cancel: back to the number
        twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("S\r"));
        TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
        twoInOneType(QStringLiteral("5\r"));
        prefix->setFocus();
    };
    showFive();
    QCOMPARE(number->text(), QString("5"));
    answers.clear();
    TypedKeys::press(Qt::Key_PageUp);
    QCOMPARE(number->text(), QString("6"));
    QCOMPARE(answers.count(), 0);
    TypedKeys::press(Qt::Key_PageUp);
    QCOMPARE(number->text() + "|" + answers.last().text, QString("6|Last Bill of the series"));
    showFive();
    TypedKeys::press(Qt::Key_PageDown);
    QCOMPARE(number->text(), QString("4"));

    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("NONE"));
    answers.clear();
    TypedKeys::press(Qt::Key_PageUp);
    QCOMPARE(answers.last().text + "|" + answers.last().title, QString("No records|Search Bill"));
}

// A return number typed on the idle window: a free one, on Yes, starts a new bill carrying a return
// under it (focus in the return's date); a saved one opens the bill that carries it; No to a free
// one puts back the return on screen; a return no bill of the form carries is refused. The
// return's own delete asks the password and its question (a closed prompt or No removes nothing),
// a failure in its middle leaves every row, and then removes the return with everything it posted
// and the bill's link to it, the bill as it was.
void TstTwoInOne::returnNumberAndItsDelete()
{
    twoInOneWorkDay();
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRet");
    QVERIFY(w);
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    auto* numberR = w->findChild<QLineEdit*>(QStringLiteral("TxtDocNoR"));
    auto* prefix = w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setText(QStringLiteral("Q"));
    tabs->setCurrentIndex(1);
    twoInOneSettle();
    twoInOneRetype(w.get(), "TxtDocPrefR", QStringLiteral("RN\r"));
    QCOMPARE(QApplication::focusWidget(), numberR);
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("5\r"));
    QCOMPARE(answers.last().text, QString("Do you want to add new sales return?"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Entering));
    QCOMPARE(twoInOneTexts(w.get(), {"TxtDocPrefix", "txtDocNo", "TxtDocPrefR", "TxtDocNoR"}),
             QString("Q 1 RN 5"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("DTPDateR"));
    twoInOneCell(w.get(), "FgR", 0, 1, QStringLiteral("R2\r"));
    tabs->setCurrentIndex(0);
    twoInOneRetype(w.get(), "TxtParty", QStringLiteral("GUP01\r"));
    twoInOneCell(w.get(), "Fg", 0, 1, QStringLiteral("D1\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    const QString billId = twoInOneRows("select SPId from SP where DocPref = 'Q' and DocId = 7");
    const QString returnId = twoInOneRows("select SPId from SP where DocPref = 'RN' and DocId = 11");
    QCOMPARE(
        twoInOneRows("select b.DocNo, r.DocNo from SP b join SP r on r.SPId = b.LinkId where b.DocPref = "
                     "'Q'"),
        QString("1|5"));

    // Typed again: the bill that carries it opens with it.
    tabs->setCurrentIndex(1);
    twoInOneRetype(w.get(), "TxtDocPrefR", QStringLiteral("rn\r"));
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("5\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(QString::number(w->shownId()), billId);
    QCOMPARE(twoInOneTexts(w.get(), {"TxtDocPrefix", "txtDocNo"}), QString("Q 1"));
    QCOMPARE(w->attachedSheet()->rows()->lineCount(), 1);
    QCOMPARE(QApplication::focusWidget(), numberR);

    // No to a new return: the number on screen comes back, the keys stay in the box.
    answers.queueAnswer(Msg::Answer::No);
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("6\r"));
    QCOMPARE(answers.last().text, QString("Do you want to add new sales return?"));
    QCOMPARE(numberR->text() + "|" + QString::number(w->shownId()), "5|" + billId);
    QCOMPARE(QApplication::focusWidget(), numberR);

    // A return of no two-in-one bill does not open here.
    TestData::Year(g().cnYear)
        .document(TestData::Doc(11, "RN", 7)
                      .date("2024-05-10")
                      .party(kTwoInOneParty)
                      .line(TestData::Line(162, 1).rate(90)));
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("7\r"));
    QCOMPARE(answers.last().text, QString("This number is already used."));
    QCOMPARE(QString::number(w->shownId()), billId);
    twoInOneRetype(w.get(), "TxtDocNoR", QStringLiteral("5\r"));

    // Print offers the bill or its return in one dialog; "&2.Print" prints the return alone on the
    // sales print of its kind.
    twoInOneAnswerPrint();
    QList<SalesBillPrint::Document> printed;
    Dialogs::answer(QStringLiteral("RptSales"), [&printed](QDialog& d) {
        printed << static_cast<RptSales&>(d).document();
        d.reject();
    });
    TypedKeys::press(Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(w.get(), Qt::Key_2, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(twoInOneOffered(), QStringList{QStringLiteral("%1 %2").arg(billId, returnId)});
    QCOMPARE(printed.size(), 1);
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(printed[0].docKind).arg(printed[0].spId).arg(printed[0].billAmt),
             QStringLiteral("11 %1 32").arg(returnId));

    // The return's own delete: a closed password prompt, then No, remove nothing.
    const QString everything =
        QStringLiteral(
            "select (select count(*) from SP), (select count(*) from SPDet), (select count(*) from SF2), "
            "(select count(*) from File1), (select count(*) from File2), (select count(*) from MdlsDefM), "
            "(select LinkId from SP where SPId = %1)")
            .arg(billId);
    const QString before = twoInOneRows(everything.toLatin1().constData());
    auto* removeR = w->findChild<QPushButton*>(QStringLiteral("CmdDelR"));
    QVERIFY(removeR->isEnabled());
    g().intNoEditPass = 0;
    Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) { d.reject(); });
    answers.clear();
    removeR->click();
    twoInOneSettle();
    g().intNoEditPass = 1;
    QCOMPARE(answers.count(), 0);
    QCOMPARE(twoInOneRows(everything.toLatin1().constData()), before);
    answers.queueAnswer(Msg::Answer::No);
    QTest::keyClick(w.get(), Qt::Key_1, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(answers.last().text, QString("Are you sure to Delete Sales Return Entry?"));
    QCOMPARE(twoInOneRows(everything.toLatin1().constData()), before);

    // A failure in the middle of the delete leaves every row.
    db::exec(g().cnYear, QStringLiteral("create trigger returnStays before delete on SP when old.SPId = %1 "
                                        "begin select raise(abort, 'disk I/O'); end")
                             .arg(returnId));
    answers.clear();
    removeR->click();
    twoInOneSettle();
    QVERIFY(answers.last().text.contains(QStringLiteral("disk I/O")));
    QCOMPARE(twoInOneRows(everything.toLatin1().constData()), before);
    QCOMPARE(w->attachedSheet()->rows()->lineCount(), 1);
    db::exec(g().cnYear, "drop trigger returnStays");

    // Yes: the return goes with its stock, voucher and links; the bill stays, naming none.
    const QString bill = QStringLiteral("select DocAmt from File1 where DocId = '7' and DocPref = 'Q'");
    const QString billAmount = twoInOneRows(bill.toLatin1().constData());
    removeR->click();
    twoInOneSettle();
    QCOMPARE(twoInOneRows(QStringLiteral("select count(*) from SP where SPId = %1").arg(returnId).toLatin1()),
             QString("0"));
    QCOMPARE(twoInOneRows(QStringLiteral("select LinkId from SP where SPId = %1").arg(billId).toLatin1()),
             QString("0"));
    QCOMPARE(
        twoInOneRows(
            QStringLiteral("select count(*) from MdlsDefM where MdlFrTrnId = %1").arg(returnId).toLatin1()),
        QString("0"));
    QCOMPARE(twoInOneRows("select count(*) from File1 where DocId = '11' and DocPref = 'RN'"), QString("0"));
    QCOMPARE(twoInOneRows("select count(*) from SF1 where DocId = 11 and DocPrefix = 'RN'"), QString("0"));
    QCOMPARE(twoInOneRows(bill.toLatin1().constData()), billAmount);
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(QString::number(w->shownId()), billId);
    QCOMPARE(w->attachedSheet()->rows()->lineCount(), 0);
    QVERIFY(!removeR->isEnabled());
}

// On the netted form the bill's charges fall on its gross less the return: deleting the return alone
// writes the bill again without it (its discount now on the whole gross, its voucher with the new
// net) and removes the return, in one transaction.
void TstTwoInOne::nettedReturnDeleted()
{
    twoInOneWorkDay();
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRetNew");
    QVERIFY(w);
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("NT\r\r\r\rGUP01\r"));
    twoInOneCell(w.get(), "Fg", 0, 1, QStringLiteral("D1\r"));
    twoInOneCell(w.get(), "Fg", 1, 1, QStringLiteral("R1\r"));
    twoInOneRetype(w.get(), "TxtRate1", QStringLiteral("10\r"));
    w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    twoInOneSettle();
    twoInOneCell(w.get(), "FgR", 0, 1, QStringLiteral("D1\r"));
    // 135 less the return's 90 leaves 45, discounted 10 %: 40.50.
    QCOMPARE(twoInOneTexts(w.get(), {"TxtVal1", "LblNet"}), QString("4.50 40.50"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    const char* billRows =
        "select b.DiscVal, f.DocAmt, b.LinkId > 0 from SP b join File1 f on f.DocId = '7' and "
        "f.DocPref = b.DocPref and f.DocNo = b.DocNo where b.DocPref = 'NT' and b.DocId = 7";
    QCOMPARE(twoInOneRows(billRows), QString("4.5|40.5|1"));
    const QString returnId = twoInOneRows("select LinkId from SP where DocPref = 'NT' and DocId = 7");

    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("NT\r1\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    // The return's buttons are on its tab.
    w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    twoInOneSettle();
    QTest::keyClick(w.get(), Qt::Key_1, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(twoInOneRows(billRows), QString("13.5|121.5|0"));
    QCOMPARE(twoInOneRows(QStringLiteral("select count(*) from SP where SPId = %1").arg(returnId).toLatin1()),
             QString("0"));
    QCOMPARE(
        twoInOneRows(QStringLiteral("select count(*) from SPDet where SPId = %1").arg(returnId).toLatin1()),
        QString("0"));
    QCOMPARE(twoInOneTexts(w.get(), {"TxtVal1", "LblNet"}), QString("13.50 121.50"));
}

// "Old Bill No" names a bill by its prefix and number in either case; on Yes its lines (their
// discounts, a rate of 0 the party's rate on the bill's date), charges and date fill the return, its
// customer and papers the bill tab, but not its challan; the return credits the account the old bill
// debited (the cash account for a cash bill). No to another party's bill copies nothing; the bill
// being edited is refused; an ambiguous number names no bill.
void TstTwoInOne::returnCopiedFromAnOldBill()
{
    TestData::Year(g().cnYear)
        .document(TestData::Doc(7, "OB", 12)
                      .date("2024-04-20")
                      .party(1)
                      .set("CNTId", kTwoInOneParty)
                      .set("Act2Id", 2)
                      .set("STaxType", "2")
                      .set("DcNo", "DC/3")
                      .set("DCGRN", 999)
                      .set("Destination", "Pune")
                      .set("DiscRate", 5)
                      .set("DiscVal", 11.1)
                      .line(TestData::Line(160, 2).rate(50).set("Disc1Rate", 10).set("Disc1Val", 10))
                      .line(TestData::Line(161, 1).rate(0))
                      .line(TestData::Line(162, 1).rate(90)));
    twoInOneWorkDay();
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneNewBillsReturn("frmSalNRet");
    QVERIFY(w);
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    answers.clear();
    twoInOneRetype(w.get(), "TxtBillNo", QStringLiteral("ob12\r"));
    QCOMPARE(answers.last().text, QString("Do you want to copy the contents of the bill?"));
    const Documents::GridRows& returned = *w->attachedSheet()->rows();
    QCOMPARE(returned.rowCount(), 4);
    QCOMPARE(twoInOneLine(returned, 0),
             QString("1|R1|Basmati Rice||2.00|50.00|100.00|10.00|10.00|90.00|160|0"));
    QCOMPARE(twoInOneLine(returned, 1), QString("2|R2|Sona Masuri||1.00|32.00|32.00|0.00|0.00|32.00|161|0"));
    QCOMPARE(returned.text(3, 0), QString("4"));
    QCOMPARE(twoInOneTexts(w.get(), {"TxtRate1R", "TxtVal1R", "LblGrossR", "TxtBillNo", "LblParty"}),
             QString("5.00 11.10 212.00 ob12 ") +
                 TestData::rowsText(g().cnMaster, "select ActName from ActMst where ActId = 1", {}));
    QCOMPARE(w->findChild<QDateEdit*>(QStringLiteral("DTPBillDate"))->date(), QDate(2024, 4, 20));
    QCOMPARE(twoInOneTexts(w.get(), {"TxtParty", "TxtDcNo", "TxtDestination"}), QString("GUP01  Pune"));

    tabs->setCurrentIndex(0);
    twoInOneCell(w.get(), "Fg", 0, 1, QStringLiteral("D1\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(twoInOneRows("select b.Act1Id, b.DCGRN, r.Act1Id, r.CNTId, r.Act2Id, r.STaxType, r.BillNo, "
                          "r.BillDate from SP b join SP r on r.SPId = b.LinkId where b.DocPref = 'OC'"),
             QString("150|0|1|150|2|2|ob12|2024-04-20"));

    // Another party's bill: No copies nothing.
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("OC\r\r\r\rSM2\r"));
    tabs->setCurrentIndex(1);
    twoInOneSettle();
    answers.clear();
    answers.queueAnswer(Msg::Answer::Yes);
    answers.queueAnswer(Msg::Answer::No);
    twoInOneRetype(w.get(), "TxtBillNo", QStringLiteral("OB12\r"));
    QCOMPARE(
        answers.last().text,
        QString("This Bill no. is not of selected party. Do you want to copy and change the party name."));
    QCOMPARE(returned.lineCount(), 0);
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->text(), QString("SM2"));

    // The bill being edited is not its own old bill.
    QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier);
    twoInOneSettle();
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("OB\r"));
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("12\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    QTest::keyClick(w.get(), Qt::Key_E, Qt::AltModifier);
    twoInOneSettle();
    tabs->setCurrentIndex(1);
    twoInOneSettle();
    twoInOneRetype(w.get(), "TxtBillNo", QStringLiteral("OB12\r"));
    QCOMPARE(answers.last().text + "|" + answers.last().title,
             QString("OldNo Bill No and current Sales Bill can not be same.|Validation Message"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("TxtBillNo"));

    // OB1/2 beside OB/12: "OB12" names neither.
    TestData::Year(g().cnYear)
        .document(TestData::Doc(7, "OB1", 2)
                      .date("2024-04-20")
                      .party(kTwoInOneParty)
                      .line(TestData::Line(162, 1).rate(90)));
    QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier);
    twoInOneSettle();
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("OC\r\r\r"));
    tabs->setCurrentIndex(1);
    twoInOneSettle();
    answers.clear();
    twoInOneRetype(w.get(), "TxtBillNo", QStringLiteral("OB12\r"));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(returned.lineCount(), 0);
}

// The return adds its tax on top of its rates: an old bill the sales window saved with the tax
// inside its rates (10 at 104.00 with its 4 % VAT inside) is not copied after Yes, told by its number
// and the window that takes it, the keyboard kept in the box; the bill tab keeps its party. One
// saved with the tax added (10 at 100.00 with 4 % on top) is copied at its rates.
void TstTwoInOne::oldBillHoldingItsTaxNotCopied_data()
{
    QTest::addColumn<QString>("formDef");
    QTest::addColumn<int>("number"); // the old bill's, under prefix OB (the class's cases share a year)
    QTest::addColumn<int>("record"); // the old bill's TaxIncl
    QTest::addColumn<QString>("message");
    // the return's first line, then the bill tab's party code, then the return's tax rate and
    // value and its net
    QTest::addColumn<QString>("lines");
    const QString refused = QStringLiteral(
        "Bill no. OB%1 was saved with rates inclusive of tax, and this return adds the tax to its rates. "
        "Make its return in the Sales Invoice window (Utilities › Entry Form Setting › Sales Invoice › "
        "frmSalBilNew).|Validation Message");
    QTest::newRow("full, tax inside") << "frmSalNRet" << 41 << 1 << refused.arg(41) << "||0.00 0.00 0.00";
    QTest::newRow("netted, tax inside")
        << "frmSalNRetNew" << 42 << 1 << refused.arg(42) << "||0.00 0.00 0.00";
    // The tax the bill added on its line is the return's tax, of the line's kind and rate.
    QTest::newRow("full, tax added")
        << "frmSalNRet" << 43 << 0 << ""
        << "1|R1|Basmati Rice||10.00|100.00|1000.00|0.00|0.00|1000.00|160|0|GUP01|4.00 40.00 1040.00";
}

void TstTwoInOne::oldBillHoldingItsTaxNotCopied()
{
    QFETCH(QString, formDef);
    QFETCH(int, number);
    QFETCH(int, record);
    QFETCH(QString, message);
    QFETCH(QString, lines);
    TestData::Year(g().cnYear)
        .document(TestData::Doc(7, "OB", number)
                      .date("2024-04-20")
                      .party(kTwoInOneParty)
                      .set("CNTId", kTwoInOneParty)
                      .set("Act2Id", 2)
                      .set("TaxIncl", record)
                      .line(TestData::Line(160, 10)
                                .rate(record == 1 ? 104 : 100)
                                .set("Disc2Rate", 4)
                                .set("Disc2Val", 40)
                                .set("PrdExt5", "01")));
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneOldBillTyped(formDef, number, answers);
    QVERIFY(w);
    QCOMPARE(answers.shown().value(0).text, QString("Do you want to copy the contents of the bill?"));
    QCOMPARE(answers.count() > 1 ? answers.last().text + u'|' + answers.last().title : QString(), message);
    const Documents::GridRows& returned = *w->attachedSheet()->rows();
    const QString first = returned.lineCount() > 0 ? twoInOneLine(returned, 0) : QString();
    QCOMPARE(first + u'|' + w->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->text() + u'|' +
                 twoInOneTexts(w.get(), {QStringLiteral("TxtRate2R"), QStringLiteral("TxtVal2R"),
                                         QStringLiteral("LblNetR")}),
             lines);
    if (!message.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("TxtBillNo"));
}

// An old bill that added its tax on its lines at one kind and rate gives its return that tax: the
// return's tax boxes take the rate, its value the lines' tax; saved, the return credits the goods
// with their tax and moves the tax off the sales account to the kind's account by its journal. A
// bill of more than one rate, or of a line tax besides a tax on the bill, is refused, naming the
// Sales Invoice window; the netted form, whose bill's charges fall on what the return leaves, refuses
// it naming the form that keeps the return beside its bill. Nothing is copied on a refusal.
void TstTwoInOne::oldBillLineTaxCarried_data()
{
    QTest::addColumn<QString>("formDef");
    QTest::addColumn<int>("number"); // the old bill's, under prefix OB
    // per line: quantity, rate, tax kind, rate and value, and where given its excise duty
    QTest::addColumn<QList<QList<double>>>("bill");
    QTest::addColumn<double>("footerTax"); // the old bill's own tax on its footer
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("footer"); // the return's gross, tax rate and value, net
    QTest::addColumn<QString>("saved"); // the return's tax kind, rate and value; its voucher; the VAT journal
    const QList<double> vat4{10, 100, 1, 4, 40};
    const QString window = QStringLiteral(
        "Make its return in the Sales Invoice window (Utilities › Entry Form Setting › Sales Invoice › "
        "frmSalBilNew).");
    QTest::newRow("full, one rate") << "frmSalNRet" << 51 << QList<QList<double>>{vat4} << 0.0 << ""
                                    << "1000.00 4.00 40.00 1040.00"
                                    << "1|4|40|1040|302|40";
    QTest::newRow("full, two rates")
        << "frmSalNRet" << 52 << QList<QList<double>>{vat4, {1, 100, 1, 5, 5}} << 0.0
        << "Bill no. OB52 carries its tax on its lines at VAT 4.00 % and VAT 5.00 %, and this return takes "
           "one tax for the whole return. " +
               window
        << "0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("full, a line without tax")
        << "frmSalNRet" << 53 << QList<QList<double>>{vat4, {1, 100, 0, 0, 0}} << 0.0
        << "Bill no. OB53 carries its tax on its lines at VAT 4.00 % and no tax, and this return takes one "
           "tax for the whole return. " +
               window
        << "0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("full, a tax on the bill besides")
        << "frmSalNRet" << 54 << QList<QList<double>>{vat4} << 10.0
        << "Bill no. OB54 carries its tax on its lines at VAT 4.00 % besides a tax on the bill, and this "
           "return takes one tax for the whole return. " +
               window
        << "0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("full, an excise duty")
        << "frmSalNRet" << 57 << QList<QList<double>>{{10, 100, 0, 0, 0, 20}} << 0.0
        << "Bill no. OB57 holds an excise duty of 20.00 on its lines, which this return has no place for. " +
               window
        << "0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("netted")
        << "frmSalNRetNew" << 55 << QList<QList<double>>{vat4} << 0.0
        << "Bill no. OB55 carries its tax on its lines at VAT 4.00 %, and this bill's charges fall on what "
           "its return leaves of it, that tax and all. Make the return in the two-in-one Sales Invoice form "
           "without salesman (Utilities › Entry Form Setting › Sales Invoice › frmSalNRet)."
        << "0.00 0.00 0.00 0.00"
        << "";
    QTest::newRow("short form: the rate alone")
        << "frmSalNRetWm" << 56 << QList<QList<double>>{vat4} << 0.0 << ""
        << "1000.00 4.00 40.00 1040.00"
        << "";
}

void TstTwoInOne::oldBillLineTaxCarried()
{
    QFETCH(QString, formDef);
    QFETCH(int, number);
    QFETCH(QList<QList<double>>, bill);
    QFETCH(double, footerTax);
    QFETCH(QString, message);
    QFETCH(QString, footer);
    QFETCH(QString, saved);
    twoInOneOldBill(number, bill, footerTax);
    // The tax the return moves off the sales account goes to the VAT account of its journal.
    if (db::scalar(g().cnSet, "select count(*) from TaxSet1 where TaxSet1Id = 11").toInt() == 0) {
        twoInOneAccount(302, QStringLiteral("VAT Payable"), 12);
        db::exec(g().cnSet,
                 "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (11, 1, 2, ?, 11)",
                 {"2024-04-01"});
        db::exec(g().cnSet,
                 "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (11, 2, '1', 302)");
    }
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneOldBillTyped(formDef, number, answers);
    QVERIFY(w);
    QCOMPARE(answers.count() > 1 ? answers.last().text : QString(), message);
    QCOMPARE(twoInOneTexts(w.get(), {QStringLiteral("LblGrossR"), QStringLiteral("TxtRate2R"),
                                     QStringLiteral("TxtVal2R"), QStringLiteral("LblNetR")}),
             footer);
    if (!message.isEmpty()) {
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("TxtBillNo"));
        QCOMPARE(w->attachedSheet()->rows()->lineCount(), 0);
    }
    if (saved.isEmpty())
        return;
    // A bill of its own beside the return, then saved.
    w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    twoInOneSettle();
    twoInOneCell(w.get(), "Fg", 0, 1, QStringLiteral("D1\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    const QByteArray ret =
        QStringLiteral("select r.SPId from SP b join SP r on r.SPId = b.LinkId where b.DocPref = 'OC' and "
                       "r.BillNo = 'ob%1'")
            .arg(number)
            .toLatin1();
    const QString id = twoInOneRows(ret.constData());
    const QByteArray figures =
        QStringLiteral("select STaxType, STaxRate, STaxVal from SP where SPId = %1").arg(id).toLatin1();
    const QByteArray voucher =
        QStringLiteral(
            "select distinct f.DocAmt from File1 f join MdlsDefM m on m.EngnFrTrnId = f.File1Id where "
            "m.MdlFrTrnId = %1 and f.DocId = '11'")
            .arg(id)
            .toLatin1();
    const QByteArray journal =
        QStringLiteral("select f.ActId, f.DocAmt from File1 f join MdlsDefM m on m.EngnFrTrnId = "
                       "f.File1Id where m.MdlFrTrnId = %1 and f.DocId = '69'")
            .arg(id)
            .toLatin1();
    QCOMPARE(twoInOneRows(figures.constData()) + u'|' + twoInOneRows(voucher.constData()) + u'|' +
                 twoInOneRows(journal.constData()),
             saved);
}

// On the netted form an old bill taxed on its lines at the bill's own kind and rate (10 at 100.00
// with 4 % VAT, 40.00) is carried: the return's tax boxes show its tax, and the bill of 2000.00 at
// 4 % charges what the return leaves of its gross before that tax (1000.00), its tax reversing the
// return's once: 40.00, net 1040.00. Saved, the bill's voucher and item are of 1040.00, the return
// posting nothing; shown again it is as saved, Edit and Save with nothing changed write every row
// back, and the year's recalculation changes none. An old bill of another kind or rate is refused,
// naming the form that keeps the return beside its bill, and nothing copied.
void TstTwoInOne::nettedOldBillTaxReversed_data()
{
    QTest::addColumn<int>("number"); // the old bill's, under prefix OB
    QTest::addColumn<int>("kind");   // of the old bill's line tax at 4 %
    QTest::addColumn<QString>("billRate");
    QTest::addColumn<QString>("message");
    // the bill's gross, the return's net, what the charges fall on, the bill's tax rate and value
    // and net; then the return's gross, tax rate and value and net
    QTest::addColumn<QString>("footer");
    const QString refused = QStringLiteral(
        "Bill no. OB%1 carries its tax on its lines at %2, and this bill's charges fall on what its "
        "return leaves of it, that tax and all. Make the return in the two-in-one Sales Invoice form "
        "without salesman (Utilities › Entry Form Setting › Sales Invoice › frmSalNRet).");
    QTest::newRow("at the bill's rate")
        << 61 << 1 << "4"
        << ""
        << "2000.00 1040.00 1000.00 4.00 40.00 1040.00 / 1000.00 4.00 40.00 1040.00";
    QTest::newRow("at another rate") << 62 << 1 << "5" << refused.arg(62).arg("VAT 4.00 %")
                                     << "2000.00 0.00 2000.00 5.00 100.00 2100.00 / 0.00 0.00 0.00 0.00";
    QTest::newRow("of another kind") << 63 << 2 << "4" << refused.arg(63).arg("CST 4.00 %")
                                     << "2000.00 0.00 2000.00 4.00 80.00 2080.00 / 0.00 0.00 0.00 0.00";
}

void TstTwoInOne::nettedOldBillTaxReversed()
{
    QFETCH(int, number);
    QFETCH(int, kind);
    QFETCH(QString, billRate);
    QFETCH(QString, message);
    QFETCH(QString, footer);
    twoInOneOldBill(number, {{10, 100, double(kind), 4, 40}});
    twoInOneBillPostings();
    twoInOneWorkDay();
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRetNew");
    QVERIFY(w);
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("OT\r\r\r"));
    twoInOneCell(w.get(), "Fg", 0, 1, QStringLiteral("D1\r"));
    twoInOneCell(w.get(), "Fg", 0, 6, QStringLiteral("2000\r"));
    twoInOneRetype(w.get(), "TxtRate2", billRate + "\r");
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(1);
    twoInOneSettle();
    answers.clear();
    twoInOneRetype(w.get(), "TxtBillNo", QStringLiteral("ob%1\r").arg(number));
    QCOMPARE(answers.count() > 1 ? answers.last().text : QString(), message);
    const QStringList boxes{"LblGross", "lblSalRetAmt", "lblAmtPay", "TxtRate2", "TxtVal2", "LblNet",
                            "/",        "LblGrossR",    "TxtRate2R", "TxtVal2R", "LblNetR"};
    const auto shown = [&w, &boxes] { return twoInOneTexts(w.get(), boxes).replace(" - ", " / "); };
    QCOMPARE(shown(), footer);
    if (!message.isEmpty()) {
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("TxtBillNo"));
        QCOMPARE(w->attachedSheet()->rows()->lineCount(), 0);
        return;
    }
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(answers.count() > 1 ? answers.last().text : QString(), QString());
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    const qint64 bill =
        db::scalar(g().cnYear,
                   "select b.SPId from SP b join SP r on r.SPId = b.LinkId where b.DocPref = 'OT' "
                   "and b.DocId = 7 and r.BillNo = ?",
                   {QStringLiteral("ob%1").arg(number)})
            .toLongLong();
    QVERIFY(bill > 0);
    // The bill's voucher and item of what the customer pays; the return's tax as the old bill's
    // lines charged it; nothing posted for the return.
    QCOMPARE(TestData::rowsText(
                 g().cnYear,
                 "select b.STaxType, b.STaxRate, b.STaxVal, r.STaxType, r.STaxRate, r.STaxVal, (select "
                 "group_concat(f.DocAmt) from File1 f join MdlsDefM m on m.EngnFrTrnId = f.File1Id and "
                 "m.EngnId = 1 where m.MdlFrTrnId = b.SPId), (select group_concat(a.DocAmt) from AgA1 a "
                 "where a.DocPref = b.DocPref and a.DocNo = b.DocNo and a.DocId = b.DocId), (select count(*) "
                 "from MdlsDefM m where m.EngnId = 1 and m.MdlFrTrnId = r.SPId) from SP b join SP r on "
                 "r.SPId = b.LinkId where b.SPId = ?",
                 {bill}),
             QString("1|4|40|1|4|40|1040.0|1040.0|0"));
    const QString docNo = db::scalar(g().cnYear, "select DocNo from SP where SPId = ?", {bill}).toString();
    const QString before = StoredBillRows::withCarried(bill);
    twoInOneRetype(w.get(), "TxtDocPrefix", "OT\r" + docNo + "\r");
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(shown(), footer);
    QTest::keyClick(w.get(), Qt::Key_E, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Editing));
    QCOMPARE(shown(), footer);
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QVERIFY2(StoredBillRows::changed(before, StoredBillRows::withCarried(bill)).isEmpty(),
             qPrintable(StoredBillRows::changed(before, StoredBillRows::withCarried(bill))));
    // The year's recalculation tells the bill and its return by the netted form's figures, which
    // it keeps as stored.
    const Recalc::Settings settings =
        Recalc::readSettings(g().cnSet, g().cnSys, g().intCompId, g().intYearId);
    const qint64 carried =
        db::scalar(g().cnYear, "select LinkId from SP where SPId = ?", {bill}).toLongLong();
    QStringList chosen;
    for (const auto& [id, pass] :
         {std::pair{bill, Recalc::Pass::Sales}, {carried, Recalc::Pass::SaleReturn}}) {
        const Recalc::Choice c = Recalc::chosenRules(Recalc::Place::current(), id, pass, settings);
        chosen << (c.rules == Recalc::Rules::Form ? QStringLiteral("form: ")
                                                  : QStringLiteral("not the form: ")) +
                      c.why;
    }
    QCOMPARE(chosen.join(u'|'), QString("form: a form gives its figures and its voucher's shape|form: a form "
                                        "gives its figures and its voucher's shape"));
}

// A saved bill of three lines opens with its three lines and an empty fourth; its payment mode is
// the one of the group it names (a cash group's Cash, a bank group's Card, any other Credit), its
// party the customer named, else the account debited; its footer as saved.
void TstTwoInOne::billOpened_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<qint64>("debited");
    QTest::addColumn<int>("group");
    QTest::addColumn<qint64>("customer");
    QTest::addColumn<QString>("expected"); // the mode chosen, the party's code
    QTest::newRow("cash group") << "OPA" << kTwoInOneCash << 2 << kTwoInOneParty << "optCash GUP01";
    QTest::newRow("bank group") << "OPB" << qint64(195) << 3 << kTwoInOneParty << "optCard GUP01";
    QTest::newRow("debtors") << "OPC" << kTwoInOneParty << 4 << kTwoInOneParty << "optCredit GUP01";
    QTest::newRow("no customer named") << "OPD" << kTwoInOneParty << 4 << qint64(0) << "optCredit GUP01";
}

void TstTwoInOne::billOpened()
{
    QFETCH(QString, prefix);
    QFETCH(qint64, debited);
    QFETCH(int, group);
    QFETCH(qint64, customer);
    TestData::Year(g().cnYear)
        .document(TestData::Doc(7, prefix, 1)
                      .date("2024-05-10")
                      .party(debited)
                      .set("Grp1Id", group)
                      .set("CNTId", customer)
                      .set("Act2Id", 2)
                      .set("DiscRate", 10)
                      .set("DiscVal", 27)
                      .set("STaxRate", 4)
                      .set("STaxVal", 9.72)
                      .line(TestData::Line(160, 1).rate(100))
                      .line(TestData::Line(161, 1).rate(80))
                      .line(TestData::Line(162, 1).rate(90)));
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRet");
    QVERIFY(w);
    twoInOneRetype(w.get(), "TxtDocPrefix", prefix + "\r");
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("1\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(w->rows()->rowCount(), 4);
    QCOMPARE(w->rows()->text(3, 0) + "|" + w->rows()->text(3, 1), QString("4|"));
    // A line shown has its product's closing stock on the bill's date.
    QCOMPARE(w->rows()->text(0, w->profile().column(Entry::kStockKey)).isEmpty(), false);
    QString mode;
    for (const char* option : {"optCash", "optCard", "optCredit"})
        if (w->findChild<QRadioButton*>(QLatin1String(option))->isChecked())
            mode = QLatin1String(option);
    QTEST(QString(mode + " " + w->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->text()), "expected");
    QCOMPARE(twoInOneTexts(w.get(), {"LblGross", "TxtRate1", "TxtVal1", "TxtRate2", "TxtVal2", "LblNet"}),
             QString("270.00 10.00 27.00 4.00 9.72 252.72"));
}

// A bill's voucher: the party debited with the net, the sales account credited with the gross, the
// discount ("6") debited and the tax ("7") credited to the accounts of the posting definition, each
// side 1050.00 for a net of 1000.00; a bill without charges has its sales line alone.
void TstTwoInOne::billPosted_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>(
        "expected"); // File1's party, side and amount; File2's kind, account, side, amount
    QTest::newRow("discount and tax") << "PA"
                                      << "50"
                                      << "80"
                                      << "150|1|1000 / |2|2|970;6|301|1|50;7|302|2|80 / 1050|1050";
    QTest::newRow("no charges") << "PB"
                                << "0"
                                << "0"
                                << "150|1|970 / |2|2|970 / 970|970";
}

void TstTwoInOne::billPosted()
{
    QFETCH(QString, prefix);
    QFETCH(QString, discount);
    QFETCH(QString, tax);
    twoInOneBillPostings();
    twoInOneWorkDay();
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRet");
    QVERIFY(w);
    twoInOneRetype(w.get(), "TxtDocPrefix", prefix + "\r\r\r\rGUP01\r");
    twoInOneCell(w.get(), "Fg", 0, 1, QStringLiteral("D1\r"));
    twoInOneCell(w.get(), "Fg", 0, 6, QStringLiteral("970\r"));
    twoInOneRetype(w.get(), "TxtVal1", discount + "\r");
    twoInOneRetype(w.get(), "TxtVal2", tax + "\r");
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    const QString file1 =
        QStringLiteral("select File1Id from File1 where DocId = '7' and DocPref = '%1'").arg(prefix);
    const QString got =
        twoInOneRows(QStringLiteral("select ActId, ActEffect, DocAmt from File1 where File1Id = (%1)")
                         .arg(file1)
                         .toLatin1()) +
        " / " +
        twoInOneRows(
            QStringLiteral("select coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2 where File1Id = "
                           "(%1) and ActId <> 150 order by coalesce(ChqNo, '')")
                .arg(file1)
                .toLatin1()) +
        " / " +
        twoInOneRows(
            QStringLiteral("select sum(case when ActEffect = '1' then Amt else 0 end) + (select DocAmt "
                           "from File1 where File1Id = (%1)), sum(case when ActEffect = '2' then Amt "
                           "else 0 end) from File2 where File1Id = (%1) and ActId <> 150")
                .arg(file1)
                .toLatin1());
    QTEST(got, "expected");
}

// The company's field settings hide a box of the bill with its label; Ctrl+Tab reaches the return's
// tab from the date box, and Ctrl+Shift+Tab comes back; the bill's refusal turns to the bill's tab.
void TstTwoInOne::hiddenBoxesAndTabKeys()
{
    db::exec(g().cnSet, "insert into EntFrmDef (NewId, DocId, PONo, TermsDelevary, Destination) values (1, "
                        "7, '0', '0', '1')");
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRet");
    db::exec(g().cnSet, "delete from EntFrmDef where NewId = 1 and DocId = 7");
    QVERIFY(w);
    QStringList shown;
    for (const char* name : {"TxtOrderNo", "LblOrderNo", "DTPOrderDate", "LblOrderDate", "TxtTermDelevary",
                             "LblTermDelevary", "TxtDestination", "LblDestination"})
        shown << QString::number(w->findChild<QWidget*>(QLatin1String(name))->isVisible());
    QCOMPARE(shown.join(u' '), QString("0 0 0 0 0 0 1 1"));

    MsgRecorder answers;
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("TK\r\r"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("dtpDate"));
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    TypedKeys::press(Qt::Key_Tab, Qt::ControlModifier);
    twoInOneSettle();
    QCOMPARE(tabs->currentIndex(), 1);
    TypedKeys::press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    twoInOneSettle();
    QCOMPARE(tabs->currentIndex(), 0);

    // A refusal of the bill is shown on the bill's tab, whichever tab Save was pressed on.
    TypedKeys::press(Qt::Key_Tab, Qt::ControlModifier);
    twoInOneSettle();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(answers.last().text + "|" + QString::number(tabs->currentIndex()),
             QString("Please select the party.|0"));
}

// A free number typed and answered No puts back the number the box held (the one proposed), the
// keys staying in the box. The pair's delete asks the password and "Are you sure to delete the bill?": a
// closed prompt, No, or a failure in the middle of the delete leave every row of bill and return.
// The netted form's save drops a return emptied of its lines; a return another PC edited meanwhile
// is not dropped: the save is refused with the collision message and that PC's edit stands, the
// bill as it was.
void TstTwoInOne::emptiedReturnEditedElsewhere()
{
    TestData::Year(g().cnYear)
        .document(TestData::Doc(7, "NE", 1)
                      .id(9301)
                      .date("2024-05-10")
                      .party(kTwoInOneParty)
                      .set("LinkId", 9302)
                      .set("Act2Id", 2)
                      .line(TestData::Line(160, 2).rate(12.5)))
        .document(TestData::Doc(11, "NE", 1)
                      .id(9302)
                      .date("2024-05-10")
                      .party(kTwoInOneParty)
                      .set("Act2Id", 2)
                      .line(TestData::Line(161, 1).rate(30)));
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRetNew");
    QVERIFY(w);
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("NE\r1\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(w->attachedSheet()->rows()->lineCount(), 1);
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Editing));
    w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    twoInOneSettle();
    auto* returnGrid = w->findChild<QTableView*>(QStringLiteral("FgR"));
    returnGrid->setFocus();
    returnGrid->setCurrentIndex(returnGrid->model()->index(0, 1));
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneSettle();
    TypedKeys::press(Qt::Key_Backspace);
    twoInOneSettle();
    twoInOneType(QStringLiteral("\r"));
    QCOMPARE(w->attachedSheet()->rows()->lineCount(), 0);
    // Another PC saves the return again with another quantity.
    db::exec(g().cnYear, "update SPDet set Qty = 3 where SPId = 9302");
    const char* pair = "select SPId, DocId, LinkId, (select group_concat(Qty) from SPDet d where d.SPId = "
                       "SP.SPId) from SP where SPId in (9301, 9302) order by SPId";
    const QString before = twoInOneRows(pair);
    QCOMPARE(before, QString("9301|7|9302|2.0;9302|11|0|3.0"));
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString(db::kCollisionMessage));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Editing));
    QCOMPARE(twoInOneRows(pair), before);
}

void TstTwoInOne::pairDeleteRefused()
{
    twoInOneWorkDay();
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRet");
    QVERIFY(w);
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("DL\r\r\r\rGUP01\r"));
    twoInOneCell(w.get(), "Fg", 0, 1, QStringLiteral("D1\r"));
    w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    twoInOneSettle();
    twoInOneCell(w.get(), "FgR", 0, 1, QStringLiteral("R1\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    twoInOneSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));

    // Leaving the prefix proposes the series' next number.
    auto* number = w->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("DL\r"));
    QCOMPARE(twoInOneTexts(w.get(), {"TxtDocPrefix", "txtDocNo"}), QString("DL 2"));
    answers.clear();
    answers.queueAnswer(Msg::Answer::No);
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("9\r"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QString("Do you want to add new Sales bill?"));
    QCOMPARE(twoInOneTexts(w.get(), {"TxtDocPrefix", "txtDocNo"}), QString("DL 2"));
    QCOMPARE(QApplication::focusWidget(), number);
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("1\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));

    const char* everything =
        "select (select count(*) from SP), (select count(*) from SPDet), (select count(*) from SF1), "
        "(select count(*) from SF2), (select count(*) from File1), (select count(*) from File2), "
        "(select count(*) from MdlsDefM)";
    const QString before = twoInOneRows(everything);
    auto* remove = w->findChild<QPushButton*>(QStringLiteral("CmdDelete"));
    g().intNoEditPass = 0;
    Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) { d.reject(); });
    answers.clear();
    remove->click();
    twoInOneSettle();
    g().intNoEditPass = 1;
    QCOMPARE(answers.count(), 0);
    QCOMPARE(twoInOneRows(everything), before);
    // The password is asked with the switch on again too: the company's (none) typed from here.
    Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) { d.accept(); });
    answers.queueAnswer(Msg::Answer::No);
    remove->click();
    twoInOneSettle();
    QCOMPARE(answers.last().text, QString("Are you sure to delete the bill?"));
    QCOMPARE(twoInOneRows(everything), before);

    // The bill's header fails last, after the return and the bill's postings went: all comes back.
    db::exec(g().cnYear, "create trigger billStays before delete on SP when old.DocId = 7 and old.DocPref = "
                         "'DL' begin select raise(abort, 'disk I/O'); end");
    answers.clear();
    remove->click();
    twoInOneSettle();
    QVERIFY(answers.last().text.contains(QStringLiteral("disk I/O")));
    QCOMPARE(twoInOneRows(everything), before);
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    db::exec(g().cnYear, "drop trigger billStays");
    remove->click();
    twoInOneSettle();
    QCOMPARE(twoInOneRows("select count(*) from SP where DocPref = 'DL'"), QString("0"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
}

// A line brought in from a challan shows its product's balance stock (the closing stock on the
// bill's date), as a line typed by its code does: 15 bought, the challan's 3 not yet out of stock.
void TstTwoInOne::challanLineShowsItsStock()
{
    TestData::Masters(g().cnMaster)
        .product(164, "Mustard Oil", {{"PrdCode", "O1"}})
        .saleRate(164, "2024-04-01", 120);
    TestData::Year(g().cnYear)
        .stockVoucher(9901, 8, "OP", 1, "2024-04-05", 0, {TestData::Line(164, 15)})
        .document(TestData::Doc(10, "OC", 1)
                      .date("2024-05-08")
                      .party(kTwoInOneParty)
                      .line(TestData::Line(164, 3).rate(120)));
    twoInOneWorkDay();
    MsgRecorder answers;
    std::unique_ptr<Entry::VariantWindow> w = twoInOneShown("frmSalNRet");
    QVERIFY(w);
    twoInOneRetype(w.get(), "TxtDocPrefix", QStringLiteral("OB\r"));
    TypedKeys::press(Qt::Key_A, Qt::ControlModifier);
    twoInOneType(QStringLiteral("1\r\r\rGUP01\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Entering));
    twoInOneRetype(w.get(), "TxtDcNo", QStringLiteral("OC1\r"));
    QCOMPARE(w->rows()->lineCount(), 1);
    twoInOneCell(w.get(), "Fg", 1, 1, QStringLiteral("O1\r"));
    QCOMPARE(w->rows()->lineCount(), 2);
    QCOMPARE(QString("%1|%2|%3").arg(w->rows()->text(0, 2), w->rows()->text(0, 3), w->rows()->text(1, 3)),
             QString("Mustard Oil|15.00|15.00"));
}

ZENTAVO_TEST_MAIN(TstTwoInOne)
#include "tst_twoinone.moc"
