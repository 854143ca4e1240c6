// The stand-alone sales return as a profile of the one entry window: its footer (the discount on
// the gross, the other charges on what it leaves, no rounding) and a return typed at the keyboard
// and saved, every side of a bill's voucher the other way round.
#include "AccountForms.h"
#include "BillWiseReport.h"
#include "Dialogs.h"
#include "FormRegistry.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridRows.h"
#include "LedgerBuild.h"
#include "MsgRecorder.h"
#include "OpenYear.h"
#include "SalesBillProfile.h"
#include "SalesInvoiceChoice.h"
#include "SalesReturnCopy.h"
#include "SalesReturnProfile.h"
#include "SavedByForm.h"
#include "SessionContext.h"
#include "SoldAndReturned.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TwoInOneProfiles.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "db/Query.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

Q_DECLARE_METATYPE(QList<Msg::Answer>)

namespace {

constexpr qint64 kReturnFormParty = 150;
constexpr qint64 kReturnFormRice = 160;
constexpr qint64 kReturnFormOther = 151;
constexpr qint64 kReturnFormWheat = 161;

void returnFormSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

void returnFormType(const QString& keys)
{
    TypedKeys::type(keys, returnFormSettle);
    returnFormSettle();
}

QString returnFormRows(const char* sql)
{
    return TestData::rowsText(g().cnYear, sql, {});
}

} // namespace

class TstSalesRetForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void footer_data();
    void footer();
    void savedAndPosted();
    void resavedWithoutItsJournals();
    void partyLedgerReadsTheReturn();
    void outstandingAndRegisterReadTheReturn();
    void deletedWithItsJournals();
    void copiedFromAnInvoice_data();
    void copiedFromAnInvoice();
    void copySavedUnderTheNextFreeNumber();
    void newPartyProposedGroup_data();
    void newPartyProposedGroup();
    void pairReturnRefused_data();
    void pairReturnRefused();

private:
    // A new return SR (the next number) for Gupta Stores with one line of rice, the old bill's
    // box holding the text typed; the questions answered as queued.
    std::unique_ptr<Entry::VariantWindow> typedReturn();
    // The company's files as the books read them.
    CompanyFiles companyFiles() const;
    void writeInvoices();
    TestDb m_db;
    QSqlDatabase m_work;
    bool m_invoices = false;
};

void TstSalesRetForm::initTestCase()
{
    openYear(
        m_db,
        {.newRes1 = QStringLiteral(""), .newRes2 = QStringLiteral(""), .lastDocDate = QDate(2024, 6, 10)});
    Globals& s = g();
    TestData::Masters(s.cnMaster)
        .account(kReturnFormParty, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}})
        .account(kReturnFormOther, "Sharma Traders", 4, {{"ActUsrCode1", "SHA01"}})
        .account(300, "Discount Allowed", 11)
        .account(301, "VAT Payable", 12)
        .account(302, "Freight", 11)
        .account(303, "Rebate", 11)
        .product(kReturnFormRice, "Basmati Rice", {{"PrdCode", "R1"}})
        .product(kReturnFormWheat, "Wheat", {{"PrdCode", "W1"}})
        .saleRate(kReturnFormRice, "2024-04-01", 250)
        .saleRate(kReturnFormRice, "2024-06-01", 270);
    m_work = m_db.make(QStringLiteral("DataWork.mdb"), db::FileKind::Work);
    // The catalogue names the entry forms a refusal points to.
    s.cnSet1 = m_db.make(QStringLiteral("Catalogue.mdb"), db::FileKind::Catalogue);
    db::exec(s.cnSet, "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (1, 1, 2, ?, 11)",
             {"2024-04-01"});
    db::execBatch(s.cnSet, "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (1, ?, ?, ?)",
                  {{1, "", 300}, {2, "1", 301}, {5, "", 302}, {6, "", 303}});
}

// Each row: the gross, the rates, the value typed (charge and figure; -1 none), whether the
// figures stand as stored; then the rates, the values and the net.
void TstSalesRetForm::footer_data()
{
    QTest::addColumn<double>("gross");
    QTest::addColumn<QList<double>>("rates");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("expected");
    QTest::newRow("four charges as stored")
        << 1000.0 << QList<double>{10, 5, 0, 0} << QList<double>{100, 45, 10, 5} << -1 << true
        << QString("10.00 5.00 0.00 0.00 | 100.00 45.00 10.00 5.00 | 950.00");
    QTest::newRow("rates") << 1000.0 << QList<double>{10, 5, 2, 1} << QList<double>{0, 0, 0, 0} << -1 << false
                           << QString("10.00 5.00 2.00 1.00 | 100.00 45.00 18.00 9.00 | 954.00");
    QTest::newRow("tax value typed") << 250.0 << QList<double>{0, 0, 0, 0} << QList<double>{0, 12.5, 0, 0}
                                     << 1 << false
                                     << QString("0.00 5.00 0.00 0.00 | 0.00 12.50 0.00 0.00 | 262.50");
}

void TstSalesRetForm::footer()
{
    QFETCH(double, gross);
    QFETCH(QList<double>, rates);
    QFETCH(QList<double>, values);
    QFETCH(int, typed);
    QFETCH(bool, held);
    Documents::ItemLine line;
    line.totAmount = gross;
    Entry::ProfileFooter f;
    f.rates = rates;
    f.values = values;
    f.typed = typed;
    f.held = held;
    // A rounding that would show if the return rounded its net.
    Entry::calcFooter(Sales::salesReturnProfile(), {line}, f, [](double net) { return net + 0.4; });
    QStringList r;
    QStringList v;
    for (int i = 0; i < 4; ++i) {
        r << QString::number(f.rates[i], 'f', 2);
        v << QString::number(f.values[i], 'f', 2);
    }
    const QString got = r.join(u' ') + " | " + v.join(u' ') + " | " + QString::number(f.net, 'f', 2);
    QTEST(got, "expected");
}

// A return typed at the keyboard: a product fills quantity 1.00 and the party's sale rate on the
// date of the bill returned against (May's rate, though June's is in force on the return); saved
// with a line discount and the four footer charges. The party is credited with the net, the sales
// account debited with quantity x rate, the discounts credited together, tax and add-other
// debited, less-other credited; no customer apart from the party.
void TstSalesRetForm::savedAndPosted()
{
    Sales::registerSalesReturn();
    MsgRecorder answers;
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    std::unique_ptr<QWidget> made(
        FormRegistry::create(FormRequest{.formName = QStringLiteral("FrmSalesRet")}));
    auto* w = qobject_cast<Entry::VariantWindow*>(made.get());
    QVERIFY(w);
    w->resize(1366, 700);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    returnFormType(QStringLiteral("SR\r\r\rGUP01\r"));
    if (QWidget* list = QApplication::activePopupWidget())
        list->close();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Entering));
    // The books' sales account proposed, though it names no company.
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("txtActCode"))->property("Tag").toString(),
             QString("2"));
    QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cmbActName"))->currentText(), QString("Sales Account"));
    w->findChild<QDateEdit*>(QStringLiteral("DTPBillDate"))->setDate(QDate(2024, 5, 20));
    auto* grid = w->findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    returnFormType(QStringLiteral("R1\r"));
    QCOMPARE(w->rows()->text(0, 4), QString("1.00"));
    QCOMPARE(w->rows()->text(0, 5), QString("250.00"));
    grid->setCurrentIndex(grid->model()->index(0, 4));
    returnFormType(QStringLiteral("4\r"));
    grid->setCurrentIndex(grid->model()->index(0, 7));
    returnFormType(QStringLiteral("10\r"));
    QCOMPARE(w->rows()->text(0, 9), QString("900.00"));
    // The footer: discount 10 %, tax 5 %, add-other 10.00 typed as its value, less-other 1 %.
    w->findChild<QLineEdit*>(QStringLiteral("TxtRate1"))->setFocus();
    returnFormType(QStringLiteral("10\r\r5\r"));
    auto* addOther = w->findChild<QLineEdit*>(QStringLiteral("TxtVal3"));
    addOther->setFocus();
    addOther->selectAll();
    returnFormType(QStringLiteral("10\r"));
    auto* lessOther = w->findChild<QLineEdit*>(QStringLiteral("TxtRate4"));
    lessOther->setFocus();
    lessOther->selectAll();
    returnFormType(QStringLiteral("1\r"));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QString("852.40"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    returnFormSettle();
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(
        returnFormRows("select DocPref, DocNo, DocId, Act1Id, CNTId, Act2Id, DiscVal, STaxVal, AddOthVal, "
                       "LessOthVal, UpStk from SP"),
        QString("SR|1|11|150|0|2|90|40.5|10|8.1|1"));
    QCOMPARE(returnFormRows("select SrNo, PrdId, Qty, Rate, Disc1Rate, Disc1Val from SPDet"),
             QString("1|160|4|250|10|100"));
    QCOMPARE(returnFormRows("select ActId, ActEffect, DocAmt from File1"), QString("150|2|852.4"));
    QCOMPARE(returnFormRows("select coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2 order by ChqNo"),
             QString("|2|1|1000;6|300|2|190;7|301|1|40.5;8|302|1|10;9|303|2|8.1"));
    QCOMPARE(answers.count(), 0);
}

// The return edited and saved again: the journal voucher tied to it goes in the same save (its
// own voucher posts the charges); the return keeps its keys.
void TstSalesRetForm::resavedWithoutItsJournals()
{
    const qint64 id =
        db::scalar(g().cnYear, "select SPId from SP where DocPref = 'SR' and DocNo = 1", {}).toLongLong();
    db::exec(g().cnYear, "insert into File1 (File1Id, NewId, OldId, DocId, LinkId, DocPref, DocNo) "
                         "values (800, 1, 2, '69', 7, 'J', 1)");
    db::exec(g().cnYear,
             "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (800, 800, 301, '1', 5)");
    db::exec(g().cnYear,
             "insert into MdlsDefM (MdlDefMId, MdlId, EngnId, MdlFrTrnId, EngnFrTrnId) "
             "values (800, 2, 1, ?, 800)",
             {id});
    const char* lines =
        "select File2Id from File2 where File1Id = (select File1Id from File1 where DocId = '11') "
        "order by File2Id";
    const QString linesBefore = returnFormRows(lines);
    MsgRecorder answers;
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    Entry::VariantWindow w(Sales::salesReturnProfile(), id);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    returnFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    // The books' sales account shown by its key, though it names no company.
    QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("cmbActName"))->currentText(), QString("Sales Account"));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    returnFormSettle();
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QCOMPARE(returnFormRows("select count(*) from File1 where File1Id = 800"), QString("0"));
    QCOMPARE(returnFormRows("select count(*) from File2 where File1Id = 800"), QString("0"));
    QCOMPARE(returnFormRows("select count(*) from MdlsDefM where MdlDefMId = 800"), QString("0"));
    QCOMPARE(TestData::rowsText(g().cnYear, "select DocNo from SP where SPId = ?", {id}), QString("1"));
    QCOMPARE(returnFormRows("select ActId, DocAmt from File1"), QString("150|852.4"));
    // The voucher's lines are found again by their kind: the same keys.
    QCOMPARE(returnFormRows(lines), linesBefore);
}

// The party's ledger reads the return: the party credited with the net, the accounts against it.
void TstSalesRetForm::partyLedgerReadsTheReturn()
{
    const CompanyFiles files = companyFiles();
    LedgerBuild::Session ledger;
    LedgerBuild::Options o;
    o.from = g().dtYearFrom;
    o.to = g().dtYearTo;
    o.actId = kReturnFormParty;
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
    // The voucher has several other lines: the ledger names them below its one credit.
    QCOMPARE(got.join(u';'), QString("2024-04-01||Opening Balance|0.00|0.00;"
                                     "2024-06-10|SR1|(As per following detail)|0.00|852.40;"
                                     "||Sales Account|0.00|0.00;||Discount Allowed|0.00|0.00;"
                                     "||VAT Payable|0.00|0.00;||Freight|0.00|0.00;||Rebate|0.00|0.00"));
}

// The party's bill-wise outstanding holds the return as a credit item of its net, and the
// sales-and-return register counts it among the returns.
void TstSalesRetForm::outstandingAndRegisterReadTheReturn()
{
    CompanyFiles files = companyFiles();
    files.catalogue = m_db.make(QStringLiteral("VMDATSet1.mdb"), db::FileKind::Catalogue);
    ReportRuns::Run run({BillWiseReport::kTable});
    BillWiseReport::PendingOptions o;
    o.scope = {.companyId = 1, .yearId = 2, .locId = 1, .asOn = QDate(2024, 6, 30)};
    o.actId = kReturnFormParty;
    QCOMPARE(BillWiseReport::buildPending(run, o, files), 1);
    QStringList got;
    for (const BillWiseReport::Row& r : BillWiseReport::readRows(files.work, run.id(files.work)))
        got << QStringLiteral("%1%2|%3|%4|%5")
                   .arg(r.docPref)
                   .arg(r.docNo)
                   .arg(r.docDate.toString(Qt::ISODate))
                   .arg(r.docAmt, 0, 'f', 2)
                   .arg(r.balAmt, 0, 'f', 2);
    QCOMPARE(got, QStringList{"SR1|2024-06-10|-852.40|-852.40"});
    SoldAndReturned::Query q;
    q.layout = 5; // bill-wise
    q.from = QDate(2024, 6, 1);
    q.to = QDate(2024, 6, 30);
    q.companyId = 1;
    q.yearId = 2;
    QStringList register_;
    for (const mdlVMWLvwPrnt::ListRow& r : SoldAndReturned::rows(g().cnYear, g().cnSys, q))
        register_ << r.cells.join(u'|');
    // Date, bill, sales, returns, net and the bill's key.
    QCOMPARE(register_,
             (QStringList{"10-Jun-2024|SR1|0.00|852.40|-852.40|1", "Total Amount| |0.00|852.40|-852.40"}));
}

// The return deleted: its rows, stock, voucher, bill-wise item and the journal voucher another
// form tied to it (its discount, link 6) go in one transaction, or nothing goes when a statement
// fails; an unrelated journal stays.
void TstSalesRetForm::deletedWithItsJournals()
{
    const qint64 id =
        db::scalar(g().cnYear, "select SPId from SP where DocPref = 'SR' and DocNo = 1", {}).toLongLong();
    QVERIFY(id > 0);
    db::execBatch(g().cnYear,
                  "insert into File1 (File1Id, NewId, OldId, DocId, LinkId, DocPref, DocNo) "
                  "values (?, 1, 2, '69', ?, 'J', ?)",
                  {{900, 6, 1}, {901, 6, 2}});
    db::execBatch(g().cnYear,
                  "insert into File2 (File2Id, File1Id, ActId, ActEffect, Amt) values (?, ?, 300, '1', 5)",
                  {{900, 900}, {901, 901}});
    db::execBatch(g().cnYear,
                  "insert into MdlsDefM (MdlDefMId, MdlId, EngnId, MdlFrTrnId, EngnFrTrnId) "
                  "values (?, 2, 1, ?, ?)",
                  {{900, id, 900}, {901, id + 100, 901}});
    QCOMPARE(returnFormRows("select count(*) from AgA1"), QString("1"));
    // The quantity break-up and batch rows the main sales window keeps of a return it saved.
    db::exec(g().cnYear, "insert into SPDetQty (SpId, SrNo, Qty1) values (?, 1, 1)", {id});
    db::exec(g().cnYear, "insert into PrdEntDet (SpId, DocId) values (?, 11)", {id});
    MsgRecorder answers;
    Entry::VariantWindow w(Sales::salesReturnProfile(), id);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    // A delete that fails on its last statements removes nothing at all.
    const char* everything =
        "select (select count(*) from SP) || '/' || (select count(*) from SF1) || '/' || "
        "(select count(*) from File1) || '/' || (select count(*) from File2) || '/' || "
        "(select count(*) from MdlsDefM) || '/' || (select count(*) from AgA1)";
    const QString before = returnFormRows(everything);
    db::exec(g().cnYear,
             "create trigger zt_refuse before delete on SP begin select raise(abort, 'refused'); end");
    TypedKeys::press(Qt::Key_D, Qt::AltModifier);
    returnFormSettle();
    QVERIFY(answers.last().text.startsWith(QStringLiteral("(Deleting) ")));
    QCOMPARE(returnFormRows(everything), before);
    db::exec(g().cnYear, "drop trigger zt_refuse");
    answers.clear();
    TypedKeys::press(Qt::Key_D, Qt::AltModifier);
    returnFormSettle();
    QCOMPARE(answers.shown().first().text, QString("Are you sure to delete the bill?"));
    QCOMPARE(returnFormRows("select count(*) from SP"), QString("0"));
    QCOMPARE(returnFormRows("select count(*) from SPDet"), QString("0"));
    QCOMPARE(
        returnFormRows("select (select count(*) from SPDetQty) || '/' || (select count(*) from PrdEntDet)"),
        QString("0/0"));
    QCOMPARE(returnFormRows("select count(*) from SF1"), QString("0"));
    QCOMPARE(returnFormRows("select count(*) from AgA1"), QString("0"));
    QCOMPARE(returnFormRows("select File1Id from File1"), QString("901"));
    QCOMPARE(returnFormRows("select File2Id from File2"), QString("901"));
    QCOMPARE(returnFormRows("select MdlDefMId from MdlsDefM"), QString("901"));
}

CompanyFiles TstSalesRetForm::companyFiles() const
{
    CompanyFiles files;
    files.year = g().cnYear;
    files.masters = g().cnMaster;
    files.settings = g().cnSet;
    files.work = m_work;
    return files;
}

void TstSalesRetForm::writeInvoices()
{
    if (m_invoices)
        return;
    m_invoices = true;
    // The sales bill "a " 12 of Sharma Traders: a line with its own discount and two sold at no
    // rate; a cash memo and another year's bill numbered as the text typed for them.
    using TestData::Doc;
    using TestData::Line;
    TestData::Year(g().cnYear)
        .document(Doc(7, "a ", 12)
                      .date("2024-05-02")
                      .party(kReturnFormOther)
                      .set("CNTId", kReturnFormOther)
                      .set("DiscRate", 10)
                      .set("DiscVal", 50)
                      .set("STaxRate", 5)
                      .set("STaxVal", 22.5)
                      .set("AddOthVal", 3)
                      .set("LessOthVal", 1.5)
                      .line(Line(kReturnFormRice, 2).rate(200).set("Disc1Rate", 10).set("Disc1Val", 40))
                      .line(Line(kReturnFormRice, 1).rate(0))
                      .line(Line(kReturnFormWheat, 3).rate(0)))
        .document(Doc(5, "a ", 13).date("2024-05-02").party(kReturnFormOther).line(Line(kReturnFormRice, 1)))
        // The sales window's bill at rates inclusive of tax: 10 at 104.00 with its 4 % VAT inside.
        .document(Doc(7, "a ", 15)
                      .date("2024-05-02")
                      .party(kReturnFormOther)
                      .set("CNTId", kReturnFormOther)
                      .set("TaxIncl", 1)
                      .line(Line(kReturnFormRice, 10)
                                .rate(104)
                                .set("Disc2Rate", 4)
                                .set("Disc2Val", 40)
                                .set("PrdExt5", "01")));
    TestData::Year(g().cnYear, 1, 1)
        .document(Doc(7, "a ", 14).date("2023-05-02").party(kReturnFormOther).line(Line(kReturnFormRice, 1)));
}

std::unique_ptr<Entry::VariantWindow> TstSalesRetForm::typedReturn()
{
    writeInvoices();
    auto w = std::make_unique<Entry::VariantWindow>(Sales::salesReturnProfile());
    w->resize(1366, 700);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return {};
    w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    returnFormType(QStringLiteral("SR\r\r\rGUP01\r"));
    if (QWidget* list = QApplication::activePopupWidget())
        list->close();
    auto* grid = w->findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    returnFormType(QStringLiteral("R1\r"));
    return w;
}

namespace {

// What the return shows: its party, the old bill's date, each line's code, quantity, rate, amount,
// discount and total, and the net.
QString returnFormShown(Entry::VariantWindow& w)
{
    QStringList lines;
    for (int r = 0; r < w.rows()->lineCount(); ++r) {
        QStringList cells;
        for (int c : {1, 4, 5, 6, 8, 9})
            cells << w.rows()->text(r, c);
        lines << cells.join(u':');
    }
    return QStringList{w.findChild<QLineEdit*>(QStringLiteral("TxtParty"))->property("Tag").toString(),
                       w.findChild<QDateEdit*>(QStringLiteral("DTPBillDate"))->date().toString(Qt::ISODate),
                       lines.join(u';'), w.findChild<QLabel*>(QStringLiteral("LblNet"))->text()}
        .join(u'|');
}

} // namespace

// The old bill's number typed as the prefix and number run together: a sales bill of the year is
// copied in (party, its date as the bill's, footer as it stood, the lines in place of those typed;
// a line sold at no rate takes the party's sale rate of the return's date, or 1); a cash memo and
// another year's bill are not found; a No to either question changes nothing.
void TstSalesRetForm::copiedFromAnInvoice_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<Msg::Answer>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("askedAgain");
    const QString unchanged("150|2024-06-10|R1:1.00:270.00:270.00::270.00|270.00");
    const QString copy(SalesReturnCopy::kCopyQuestion);
    const QString party(SalesReturnCopy::kOtherParty);
    QTest::newRow("copied") << " a12 " << QList<Msg::Answer>{Msg::Answer::Yes, Msg::Answer::Yes}
                            << QStringList{copy, party}
                            << QString("151|2024-05-02|R1:2:200.00:400.00:40.00:360.00;"
                                       "R1:1:270.00:270.00:0.00:270.00;W1:3:1.00:3.00:0.00:3.00|607.00")
                            << 0;
    QTest::newRow("party kept") << "A12" << QList<Msg::Answer>{Msg::Answer::Yes, Msg::Answer::No}
                                << QStringList{copy, party} << unchanged << 2;
    QTest::newRow("copy declined") << "A12" << QList<Msg::Answer>{Msg::Answer::No} << QStringList{copy}
                                   << unchanged << 2;
    QTest::newRow("tax inside its rates")
        << "A15" << QList<Msg::Answer>{Msg::Answer::Yes}
        << QStringList{copy,
                       QStringLiteral("Bill no. a15 was saved with rates inclusive of tax, and this return "
                                      "adds the tax to its rates. Make its return in the Sales Invoice "
                                      "window.")}
        << unchanged << 2;
    QTest::newRow("cash memo") << "A13" << QList<Msg::Answer>{} << QStringList{} << unchanged << 0;
    QTest::newRow("other year") << "A14" << QList<Msg::Answer>{} << QStringList{} << unchanged << 0;
}

void TstSalesRetForm::copiedFromAnInvoice()
{
    QFETCH(QString, typed);
    QFETCH(QList<Msg::Answer>, answers);
    MsgRecorder msgs;
    for (Msg::Answer a : answers)
        msgs.queueAnswer(a);
    const std::unique_ptr<Entry::VariantWindow> w = typedReturn();
    QVERIFY(w);
    QCOMPARE(returnFormShown(*w), QString("150|2024-06-10|R1:1.00:270.00:270.00::270.00|270.00"));
    auto* bill = w->findChild<QLineEdit*>(QStringLiteral("TxtBillNo"));
    bill->setFocus();
    returnFormType(typed + QStringLiteral("\r"));
    QStringList asked;
    for (const Msg::Shown& m : msgs.shown())
        asked << m.text;
    QTEST(asked, "asked");
    QTEST(returnFormShown(*w), "shown");
    QCOMPARE(bill->text(), typed);
    // Left again with the text of a copy taken (Enter once more, or Tab): nothing is asked twice;
    // an offer refused is made again.
    const int before = msgs.count();
    bill->setFocus();
    returnFormType(QStringLiteral("\r"));
    QTEST(msgs.count() - before, "askedAgain");
}

// A copy saved while another PC took the return's number: it goes under the next free number,
// without a word, and the number box shows it; the return names the old bill and its date.
void TstSalesRetForm::copySavedUnderTheNextFreeNumber()
{
    MsgRecorder msgs;
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    const std::unique_ptr<Entry::VariantWindow> w = typedReturn();
    QVERIFY(w);
    const QString number = w->findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text();
    QCOMPARE(number, QString("1"));
    w->findChild<QLineEdit*>(QStringLiteral("TxtBillNo"))->setFocus();
    returnFormType(QStringLiteral("A12\r"));
    QCOMPARE(msgs.count(), 2);
    TestData::Year(g().cnYear)
        .document(
            TestData::Doc(11, "SR", 1).date("2024-06-10").party(kReturnFormParty).line({kReturnFormRice, 1}));
    msgs.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    returnFormSettle();
    QCOMPARE(msgs.count(), 0);
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Opened));
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QString("2"));
    QCOMPARE(returnFormRows("select DocNo, Act1Id, CNTId, BillNo, BillDate, DiscVal, STaxVal, AddOthVal, "
                            "LessOthVal from SP where DocId = 11 and DocNo = 2"),
             QString("2|151|0|A12|2024-05-02|50|22.5|3|1.5"));
    QCOMPARE(returnFormRows("select SPDet.SrNo, PrdId, Qty, Rate, Disc1Val from SPDet join SP using (SPId) "
                            "where DocId = 11 and DocNo = 2 order by SPDet.SrNo"),
             QString("1|160|2|200|40;2|160|1|270|0;3|161|3|1|0"));
    QCOMPARE(returnFormRows("select DocAmt from File1 where DocId = '11'"), QString("607"));
}

// A return the two-in-one form saved with its bill is the pair's: this form shows it, refuses Edit
// (naming the two-in-one form and how to choose it) and so never gives it a bill-wise item of its
// own, which the pair never writes; Delete stays. The form named keeps the pair as it was saved: a
// return with a voucher of its own the two-in-one form without salesman or, where the Sales Invoice
// menu opens it, the short form; a return netted off the bill's voucher the form that nets it.
void TstSalesRetForm::pairReturnRefused_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("netted");
    QTest::addColumn<QString>("place");
    QTest::newRow("no form chosen")
        << QString() << false
        << QString(
               "the two-in-one Sales Invoice form without salesman (Utilities › Entry Form Setting › Sales "
               "Invoice › Sales Invoice (2 in one) - without salesman)");
    QTest::newRow("the short form chosen")
        << QString("frmSalNRetWm") << false << QString("the short two-in-one Sales Invoice form");
    QTest::newRow("netted, no form chosen")
        << QString() << true
        << QString(
               "the two-in-one Sales Invoice form (Utilities › Entry Form Setting › Sales Invoice › Sales "
               "Invoice (2 in one))");
    QTest::newRow("netted, the short form chosen")
        << QString("frmSalNRetWm") << true
        << QString(
               "the two-in-one Sales Invoice form (Utilities › Entry Form Setting › Sales Invoice › Sales "
               "Invoice (2 in one))");
}

void TstSalesRetForm::pairReturnRefused()
{
    QFETCH(QString, choice);
    QFETCH(bool, netted);
    QFETCH(QString, place);
    // The menu's choice lasts only for the row.
    const auto unchosen = qScopeGuard([] {
        db::exec(g().cnSet, "delete from FormDef where MenuName = ? and NewId = ? and OldId = ?",
                 {QStringLiteral("mnuSales1"), g().intCompId, g().intYearId});
    });
    if (!choice.isEmpty()) {
        SalesInvoiceChoice::choose(choice);
        if (QTest::currentTestFailed())
            return;
    }
    static int rowNumber = 0;
    const QString prefix = QStringLiteral("PR%1").arg(++rowNumber);
    // The bill of 3 rice @ 70.00 on credit, its return of 1 @ 10.00 saved with it: beside it, or
    // taken off its gross by the form that nets it.
    const Entry::PairResult saved =
        SavedByForm::twoInOnePair(netted ? Sales::TwoInOne::Netted : Sales::TwoInOne::Full,
                                  {.prefix = prefix,
                                   .date = QDate(2024, 6, 10),
                                   .party = kReturnFormParty,
                                   .product = 160,
                                   .round = [](double a) { return a; }},
                                  [](BillWise::Proposal& proposal) {
                                      BillWise::acceptOnAccount(proposal);
                                      return BillWise::Outcome::OnAccount;
                                  });
    QCOMPARE(int(saved.outcome), int(Entry::Outcome::Saved));
    const qint64 id = saved.attached.written.id;
    const auto item = [&prefix] {
        return TestData::rowsText(
            g().cnYear, "select count(*) from AgA1 where DocId = 11 and DocPref = ? and DocNo = 1", {prefix});
    };
    QCOMPARE(item(), QString("0"));
    const auto rows = [id]() -> QString {
        return TestData::rowsText(g().cnYear, "select * from SP where SPId = ?", {id}) + '\n' +
               TestData::rowsText(g().cnYear, "select * from SPDet where SpId = ? order by SpDetId", {id});
    };
    const QString before = rows();

    MsgRecorder answers;
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    Entry::VariantWindow w(Sales::salesReturnProfile(), id);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    returnFormSettle();
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(),
             QString("This return was saved with its bill as a two-in-one pair, which this form cannot keep: "
                     "saved here, the return would be settled apart from its bill.\nPlease edit it with its "
                     "bill in " +
                     place + ". Here it may be printed or deleted."));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    returnFormSettle();
    QCOMPARE(item(), QString("0"));
    QCOMPARE(rows(), before);
}

ZENTAVO_TEST_MAIN(TstSalesRetForm)
// A name of no party typed in the party box and Yes to the offer opens the account master on that
// name, proposing the group the form adds its parties to. Each row: the form, the group proposed.
void TstSalesRetForm::newPartyProposedGroup_data()
{
    QTest::addColumn<bool>("returnForm");
    QTest::addColumn<qint64>("group");
    QTest::newRow("the return form") << true << qint64(5);
    QTest::newRow("the bill form") << false << qint64(4);
}

void TstSalesRetForm::newPartyProposedGroup()
{
    QFETCH(bool, returnForm);
    QFETCH(qint64, group);
    AccountForms::registerForms();
    // The groups are the company's, as the account master lists them.
    db::exec(g().cnMaster, "update ActGrpMst set NewId = 1 where ActGrpId in (4, 5)");
    const QString groupName =
        db::scalar(g().cnMaster, "select ActGrpName from ActGrpMst where ActGrpId = ?", {group}).toString();
    QVERIFY(!groupName.isEmpty());
    MsgRecorder answers;
    Entry::VariantWindow w(returnForm ? Sales::salesReturnProfile() : Sales::salesBillProfile());
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
    returnFormType(returnForm ? QStringLiteral("NP\r\r\r") : QStringLiteral("NB\r\r\r"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
    auto* name = w.findChild<QComboBox*>(QStringLiteral("CmbParty"));
    name->setFocus();
    name->setEditText(QStringLiteral("Joshi Brothers"));
    Q_EMIT name->lineEdit()->editingFinished();
    returnFormType(QString());
    QCOMPARE(answers.last().text, QString("There is no party with this name.\n Do you want to add new one?"));
    QWidget* master = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmActMst") && top->isVisible())
            master = top;
    QVERIFY(master);
    const std::unique_ptr<QWidget> goes(master); // the next case starts without it
    QCOMPARE(master->findChild<QComboBox*>(QStringLiteral("cmbGrp"))->currentText(), groupName);
    QCOMPARE(master->findChild<QLineEdit*>(QStringLiteral("txtActName"))->text(), QString("JOSHI BROTHERS"));
}

#include "tst_salesretform.moc"
