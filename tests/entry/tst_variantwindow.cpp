// A form that is nothing but a profile: a made-up goods issue memo (serial, product code and name,
// quantity, rate and total shown, its product key hidden; a discount on the gross and freight on
// what is left) laid out by the one entry window and driven at the keyboard: a memo entered and
// saved with the stock journal and the voucher its profile declares, shown again by its number,
// edited, a second memo and the series walked with PgUp and PgDn, and the first deleted with all
// it posted. No class is written for the form.
#include "AccountLookup.h"
#include "ChargeBoxes.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "GridRows.h"
#include "MsgRecorder.h"
#include "OpenYear.h"
#include "ProfileRegistry.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "db/Query.h"
#include "frmActMst.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

constexpr int kMemoKind = 95;
constexpr qint64 kMemoCustomer = 150;
constexpr qint64 kMemoSalesAccount = 2; // the books' own sales account
constexpr qint64 kMemoDiscountAccount = 300;
constexpr qint64 kMemoFreightAccount = 301;

Entry::Profile memoProfile()
{
    using Documents::CellRule;
    using Documents::EditorKind;
    using Documents::ItemLine;
    using Field = Documents::LineCalc::Field;
    using Entry::LoadRule;
    Entry::Profile p;
    p.docId = kMemoKind;
    p.formName = QStringLiteral("FrmIssueMemo");
    p.caption = QStringLiteral("Goods Issue Memo");
    p.columns = {
        {.key = "sr", .caption = "Sr.", .width = 30, .rule = CellRule::Serial, .load = LoadRule::None},
        {.key = "code", .caption = "Code", .editor = EditorKind::Text, .load = LoadRule::ProductCode},
        {.key = "name", .caption = "Product Name", .width = 220, .load = LoadRule::ProductName},
        {.key = "qty",
         .caption = "Qty",
         .editor = EditorKind::Amount,
         .rule = CellRule::Trimmed,
         .decimals = 3,
         .stored = "Qty",
         .figure = &ItemLine::qty,
         .field = Field::Qty},
        {.key = "rate",
         .caption = "Rate",
         .editor = EditorKind::Amount,
         .rule = CellRule::Fixed,
         .stored = "Rate",
         .figure = &ItemLine::rate,
         .field = Field::Rate},
        {.key = "total",
         .caption = "Total",
         .width = 100,
         .rule = CellRule::Fixed,
         .load = LoadRule::Derived,
         .figure = &ItemLine::totAmount},
        {.key = "prdId", .caption = "PrdId", .width = 0, .rule = CellRule::Whole, .stored = "PrdId"},
    };
    p.headerFields = {QStringLiteral("txtRmk")};
    p.defaults.mainAccount = kMemoSalesAccount;
    p.footer = {{Entry::ChargeKind::Discount, QStringLiteral("Discount"), Entry::ChargeBase::Gross, -1},
                {Entry::ChargeKind::AddOther, QStringLiteral("Freight"), Entry::ChargeBase::Running, +1}};
    p.numbering.askNew = QStringLiteral("Do you want to add new memo?");
    p.posting = {.stock = true, .accounts = true, .billWise = false, .side = Entry::Side::Sale};
    p.stockSwitch = Entry::StockSwitch::Always;
    return p;
}

void memoSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Keys to the control with the focus, the events handled after each.
void memoType(const QString& keys)
{
    TypedKeys::type(keys, memoSettle);
}

QString memoRows(const QSqlDatabase& cn, const char* sql)
{
    return TestData::rowsText(cn, sql, {});
}

QString memoGrid(const Documents::GridRows& rows)
{
    QStringList lines;
    for (int r = 0; r < rows.lineCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rows.columnCount(); ++c)
            cells << rows.text(r, c);
        lines << cells.join(u'|');
    }
    return lines.join(u';');
}

QString memoFooter(QWidget* w)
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

// The window shown and active, a new memo begun.
bool memoOpenNew(Entry::VariantWindow& w)
{
    w.resize(1000, 600);
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        return false;
    w.startNew();
    memoSettle();
    return true;
}

// The party boxes: code, key and name.
QString memoParty(const QWidget& w)
{
    const auto* code = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    return QStringList({code->text(), code->property("Tag").toString(),
                        w.findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText()})
        .join(u'|');
}

} // namespace

class TstVariantWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void enterSaveShowEditSeriesDelete();
    void openedByItsFormName();
    void sourceNamingTheCashParty();
    void partyAddedFromTheNameBox();

private:
    TestDb m_db;
};

void TstVariantWindow::initTestCase()
{
    openYear(m_db, {.system = false});
    Globals& s = g();
    TestData::Masters(s.cnMaster)
        .account(kMemoCustomer, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}})
        .account(kMemoDiscountAccount, "Discount Allowed", 11)
        .account(kMemoFreightAccount, "Freight Collected", 12)
        .product(160, "Basmati Rice", {{"PrdCode", "R1"}})
        .product(161, "Toor Dal", {{"PrdCode", "D1"}});
    db::exec(s.cnSet, "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (1, 1, 2, ?, ?)",
             {"2024-04-01", kMemoKind});
    db::execBatch(s.cnSet,
                  "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (1, ?, '', ?)",
                  {{1, kMemoDiscountAccount}, {5, kMemoFreightAccount}});
}

void TstVariantWindow::enterSaveShowEditSeriesDelete()
{
    const Globals& s = g();
    MsgRecorder answers;
    Entry::VariantWindow w(memoProfile());
    w.resize(1000, 600);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.findChild<QTableView*>(QStringLiteral("Fg"))->model()->columnCount(), 7);

    // A new memo: prefix, the number proposed, the question, date, party, two lines, the
    // narration, a discount of 10 % and freight of 15.00; Alt+S saves.
    w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    memoType(QStringLiteral("GM\r"));
    QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QString("1"));
    memoType(QStringLiteral("\r"));
    QCOMPARE(answers.last().text, QString("Do you want to add new memo?"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
    memoType(QStringLiteral("\rGUP01\r\r"));
    memoType(QStringLiteral("R1\r\r4\r25\rD1\r\r2.5\r40\r\r\r"));
    QCOMPARE(memoGrid(*w.rows()),
             QString("1|R1|Basmati Rice|4|25.00|100.00|160;2|D1|Toor Dal|2.5|40.00|100.00|161"));
    memoType(QStringLiteral("first issue\r10\r\r\r15\r"));
    QCOMPARE(memoFooter(&w), QString("200.00 10.00 20.00 8.33 15.00 195.00"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    memoSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));

    // What the profile declares: header and footer columns, lines, the stock journal, and the
    // voucher with the discount and the freight on their own accounts.
    QCOMPARE(memoRows(s.cnYear,
                      "select SPId, DocPref, DocNo, DocId, DocDate, Act1Id, Act2Id, DocRmk, DiscRate, "
                      "DiscVal, AddOthRate, AddOthVal, RoundUp from SP"),
             QString("1|GM|1|95|2024-05-10|150|2|first issue|10|20|8.33|15|0"));
    QCOMPARE(memoRows(s.cnYear, "select SrNo, PrdId, Qty, Rate from SPDet order by SrNo"),
             QString("1|160|4|25;2|161|2.5|40"));
    QCOMPARE(memoRows(s.cnYear, "select SrNo, PrdId, Qty, Rate from SF2 order by SrNo"),
             QString("1|160|4|25;2|161|2.5|40"));
    QCOMPARE(memoRows(s.cnYear, "select ActId, ActEffect, DocAmt from File1"), QString("150|1|195"));
    QCOMPARE(
        memoRows(s.cnYear, "select coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2 order by ChqNo"),
        QString("|2|2|200;6|300|1|20;8|301|2|15"));

    // Shown again by its number, read-only; Edit, the first line's quantity to 6, saved again.
    memoType(QStringLiteral("\r1\r"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    QCOMPARE(memoGrid(*w.rows()),
             QString("1|R1|Basmati Rice|4|25.00|100.00|160;2|D1|Toor Dal|2.5|40.00|100.00|161"));
    QCOMPARE(memoFooter(&w), QString("200.00 10.00 20.00 8.33 15.00 195.00"));
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    memoSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 3));
    memoType(QStringLiteral("6\r"));
    // The freight follows its rate again once a line changes.
    QCOMPARE(memoFooter(&w), QString("250.00 10.00 25.00 8.33 18.74 243.74"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    memoSettle();
    QCOMPARE(memoRows(s.cnYear, "select SrNo, PrdId, Qty from SPDet order by SrNo"),
             QString("1|160|6;2|161|2.5"));
    QCOMPARE(memoRows(s.cnYear, "select coalesce(ChqNo, ''), Amt from File2 order by ChqNo"),
             QString("|250;6|25;8|18.74"));

    // A second memo, then the series from the prefix box: PgDn to the first, PgUp back.
    w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    memoType(QStringLiteral("\r\r\rGUP01\r\rD1\r\r1\r80\r\r\r"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    memoSettle();
    QCOMPARE(memoRows(s.cnYear, "select SPId, DocNo, DocAmt from SP join File1 using (DocNo) order by SPId"),
             QString("1|1|243.74;2|2|80"));
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    TypedKeys::press(Qt::Key_PageUp);
    memoSettle();
    QCOMPARE(w.shownId(), qint64(1));
    TypedKeys::press(Qt::Key_PageUp);
    memoSettle();
    QCOMPARE(w.shownId(), qint64(2));
    TypedKeys::press(Qt::Key_PageUp);
    memoSettle();
    QCOMPARE(answers.last().text, QString("Last Bill of the series"));
    TypedKeys::press(Qt::Key_PageDown);
    memoSettle();
    QCOMPARE(w.shownId(), qint64(1));

    // Delete: the question, then the memo and all it posted go; the second stays.
    answers.clear();
    TypedKeys::press(Qt::Key_D, Qt::AltModifier);
    memoSettle();
    QCOMPARE(answers.last().text, QString("Are you sure to delete this document?"));
    QCOMPARE(memoRows(s.cnYear, "select SPId from SP"), QString("2"));
    QCOMPARE(memoRows(s.cnYear, "select count(*) from SPDet where SpId = 1"), QString("0"));
    QCOMPARE(memoRows(s.cnYear, "select DocNo from SF1"), QString("2"));
    QCOMPARE(memoRows(s.cnYear, "select DocNo from File1"), QString("2"));
    QCOMPARE(memoRows(s.cnYear, "select count(*) from MdlsDefM where MdlFrTrnId = 1"), QString("0"));
}

// The entry-form table names the form; the registry opens the profile's window under the caption
// the menu gives, on the document a drill-down names.
void TstVariantWindow::openedByItsFormName()
{
    Entry::registerProfile(memoProfile());
    FormRequest request;
    request.formName = QStringLiteral("FrmIssueMemo");
    request.caption = QStringLiteral("Issue Memo");
    request.showId = 2;
    std::unique_ptr<QWidget> w(FormRegistry::create(request));
    auto* memo = qobject_cast<Entry::VariantWindow*>(w.get());
    QVERIFY(memo);
    QCOMPARE(memo->windowTitle(), QString("Issue Memo"));
    QCOMPARE(memo->shownId(), qint64(2));
    QCOMPARE(int(memo->state()), int(Entry::DocumentState::Viewing));
    FormRegistry::remove(request.formName);
}

// A header box that brings in a document of the cash account (an order taken for cash): the
// books' cash account belongs to no company, and the party boxes still show its code and name.
void TstVariantWindow::sourceNamingTheCashParty()
{
    constexpr qint64 cash = 1;
    // The books' own accounts carry no company.
    db::exec(g().cnMaster, "delete from ActMst where ActId = ?", {cash});
    TestData::Masters(g().cnMaster, 0).account(cash, "Cash", 102, {{"ActUsrCode1", "CASH"}});
    MsgRecorder answers;
    Entry::Profile p = memoProfile();
    p.headerBoxes = {{.name = QStringLiteral("TxtOrderNo"),
                      .label = QStringLiteral("LblOrdNo"),
                      .caption = QStringLiteral("Or&der No"),
                      .stored = QStringLiteral("PONo")}};
    p.boxLeft = [](const QString&, const QString& text, const Entry::ProfileDocument&, QWidget*) {
        Entry::Profile::SourceTaken t;
        t.taken = !text.isEmpty();
        t.partyId = cash;
        t.keepLines = true;
        return t;
    };
    Entry::VariantWindow w(p);
    QVERIFY(memoOpenNew(w));
    auto* order = w.findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"));
    QVERIFY(order);
    order->setFocus();
    memoType(QStringLiteral("7\r"));
    QCOMPARE(memoParty(w), QString("CASH|1|Cash"));
}

// A name of no party typed, the offer to add it answered Yes: once the account master has saved
// it, the new party stands in the memo as if picked, and the memo saves under it without the
// code typed again.
void TstVariantWindow::partyAddedFromTheNameBox()
{
    const Globals& s = g();
    MsgRecorder answers;
    // The account master lists the company's own groups.
    db::exec(s.cnMaster, "update ActGrpMst set NewId = ? where ActGrpId = 4", {s.intCompId});
    frmActMst master;
    Entry::VariantWindow w(memoProfile());
    QVERIFY(memoOpenNew(w));
    w.findChild<QComboBox*>(QStringLiteral("CmbParty"))->setFocus();
    memoType(QStringLiteral("Ravi Traders\r"));
    QCOMPARE(answers.last().text, QString(Entry::kAddPartyQuestion));
    QCOMPARE(master.txtActName->text(), QString("RAVI TRADERS"));
    master.txtActCode->setText(QStringLiteral("RAVI"));
    QVERIFY2(master.cmdSave_Click(), qPrintable(answers.last().text));
    const qint64 added =
        db::scalar(s.cnMaster, "select ActId from ActMst where ActName = 'RAVI TRADERS'").toLongLong();
    QVERIFY(added > 0);
    QCOMPARE(memoParty(w), QStringLiteral("RAVI|%1|RAVI TRADERS").arg(added));

    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* grid = w.findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    memoType(QStringLiteral("R1\r\r4\r25\r"));
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    memoSettle();
    QVERIFY2(answers.count() == 0, qPrintable(answers.last().text));
    QCOMPARE(memoRows(s.cnYear, "select Act1Id from SP order by SPId desc limit 1"), QString::number(added));
}

ZENTAVO_TEST_MAIN(TstVariantWindow)
#include "tst_variantwindow.moc"
