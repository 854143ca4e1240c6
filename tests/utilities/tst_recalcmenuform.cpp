// The recalculation of a bill the classic sales bill form saved, in a company whose Sales Invoice
// menu opens that form or the sales window: its voucher gone, the form the company bills in writes
// it again (its line discount netted into the sales line, as that form posts it), and the form can
// still edit it; with the window on the menu the window's options write it. A bill whose figures
// are out of step with its rates is worked out as ever, whichever the menu opens.
#include "BillParts.h"
#include "BillWise.h"
#include "EntryFormSetting.h"
#include "FrmRecalc.h"
#include "Globals.h"
#include "LibRG.h"
#include "MsgRecorder.h"
#include "OpenYear.h"
#include "PostingDefinitions.h"
#include "ProfileDocuments.h"
#include "ProgramForms.h"
#include "RecalcRun.h"
#include "SalesBillProfile.h"
#include "SalesInvoiceChoice.h"
#include "SavedByForm.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "WorkMeanwhile.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QTest>

#include <memory>

namespace {

constexpr qint64 kMenuParty = 170;
constexpr qint64 kMenuRice = 180;
constexpr qint64 kMenuDiscount = 300;
constexpr qint64 kMenuTax = 301;

// The voucher's lines besides the party's: "kind|account|side|amount" each (side 1 debit, 2
// credit), ";" apart.
QString menuFormVoucher(qint64 bill)
{
    return TestData::rowsText(
        g().cnYear,
        "select coalesce(f.ChqNo, ''), f.ActId, f.ActEffect, f.Amt from File2 f join MdlsDefM m on "
        "m.EngnFrTrnId = f.File1Id and m.EngnId = 1 and m.MdlId = 2 where m.MdlFrTrnId = ? order by "
        "f.File2Id",
        {bill});
}

// The classic form's bill of 3 @ 70.00 less 10 % on its line (21.00), net 189.00, on credit: its key.
qint64 menuFormClassicBill()
{
    const Entry::Profile p = Sales::salesBillProfile();
    Entry::ProfileDocument d =
        ProfileDocuments::document(p, QStringLiteral("CB"), 1, QDate(2024, 5, 10), kMenuParty,
                                   {.count = 1, .qty = 3, .product = kMenuRice});
    d.lines[0][p.column(Entry::kRateKey)] = QStringLiteral("70.00");
    if (p.column(QLatin1StringView("amount")) >= 0)
        d.lines[0][p.column(QLatin1StringView("amount"))] = QStringLiteral("210.00");
    d.lines[0][p.column(QLatin1StringView("discRate"))] = QStringLiteral("10.00");
    d.lines[0][p.column(QLatin1StringView("discValue"))] = QStringLiteral("21.00");
    d.lines[0][p.column(Entry::kTotalKey)] = QStringLiteral("189.00");
    Documents::ItemLine l;
    l.qty = 3;
    l.rate = 70;
    l.amount = 210;
    l.discRate = 10;
    l.discValue = 21;
    l.subTot = l.totAmount = 189;
    d.footer.typed = -1;
    Entry::calcFooter(p, {l}, d.footer, [](double a) { return a; });
    d.taxKind = 1;
    return SavedByForm::bill(p, d, [](BillWise::Proposal& proposal) {
        BillWise::acceptOnAccount(proposal);
        return BillWise::Outcome::OnAccount;
    });
}

// The company's choice for the Sales Invoice menu (menu), made after the sales window's options
// are set: the discount on the amount, the tax in the footer, no free quantity or exempted rate
// (choosing another form leaves them the window's). Then the classic form's bill, saved and damaged:
// its voucher gone ("voucher gone"), or 20 % typed over its line's 10 % by hand ("rate changed").
// Its key, 0 when it was not saved as the form saves it.
qint64 menuFormDamagedBill(const QString& menu, const QString& damage)
{
    SalesInvoiceChoice::choose(QStringLiteral("frmSalBilNew"), [](EntryFormSetting::Options& options) {
        options.disc = 1;
        options.tax = 1;
        options.ticked[QStringLiteral("chkFreeQty")] = false;
        options.ticked[QStringLiteral("chkTaxExump")] = false;
    });
    if (menu != QLatin1String("frmSalBilNew"))
        SalesInvoiceChoice::choose(menu);
    const qint64 bill = menuFormClassicBill();
    if (bill <= 0 || menuFormVoucher(bill) != QLatin1String("|2|2|189"))
        return 0;
    if (damage == QLatin1String("voucher gone")) {
        const qint64 file1Id = db::scalar(g().cnYear,
                                          "select EngnFrTrnId from MdlsDefM where MdlId = 2 and EngnId = 1 "
                                          "and MdlFrTrnId = ?",
                                          {bill})
                                   .toLongLong();
        db::exec(g().cnYear, "delete from File2 where File1Id = ?", {file1Id});
        db::exec(g().cnYear, "delete from File1 where File1Id = ?", {file1Id});
    } else {
        db::exec(g().cnYear, "update SPDet set Disc1Rate = 20 where SpId = ?", {bill});
    }
    return bill;
}

} // namespace

class TstRecalcMenuForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void billWrittenByTheMenusForm_data();
    void billWrittenByTheMenusForm();
    void menuChangedWhileAPassRuns();

private:
    std::unique_ptr<TestDb> m_db;
};

// The recalculation works a bill out by the forms the program registers as it starts.
void TstRecalcMenuForm::initTestCase()
{
    ProgramForms::registerAll();
}

void TstRecalcMenuForm::init()
{
    m_db = std::make_unique<TestDb>();
    openYear(*m_db, {.newRes1 = QStringLiteral(""), .newRes2 = QStringLiteral("")});
    Globals& s = g();
    s.cnSet1 = m_db->make(QStringLiteral("Catalogue.mdb"), db::FileKind::Catalogue);
    TestData::Masters(s.cnMaster)
        .account(kMenuParty, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}})
        .product(kMenuRice, "Basmati Rice", {{"PrdCode", "R1"}})
        .account(kMenuDiscount, "Discount Allowed", 11)
        .account(kMenuTax, "VAT Payable", 12);
    // The bill's discount and its tax have accounts of their own, as the posting setting saves them.
    PostingDefs::Accounts accounts(PostingDefs::amountKinds().size(), 0);
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        const PostingDefs::AmountKind& k = PostingDefs::amountKinds().at(i);
        if (k.valType == 1)
            accounts[i] = kMenuDiscount;
        if (k.valType == 2 && QLatin1String(k.sTaxType) == "1")
            accounts[i] = kMenuTax;
    }
    QVERIFY(PostingDefs::save(s.cnSet, s.cnMaster, s.intCompId, s.intYearId, 7, QDate(2024, 4, 1), accounts)
                .refusal.ok());
}

void TstRecalcMenuForm::cleanup()
{
    resetGlobals();
    db::closeAll();
    m_db.reset();
}

void TstRecalcMenuForm::billWrittenByTheMenusForm_data()
{
    QTest::addColumn<QString>("menu");   // the form the Sales Invoice menu opens
    QTest::addColumn<QString>("damage"); // "voucher gone" or "rate changed"
    QTest::addColumn<QString>("voucher");
    QTest::addColumn<double>("net");
    QTest::addColumn<bool>("classicHolds"); // the classic form may edit the bill afterwards
    // The classic form's posting: the sales line takes the net of the line's discount.
    const QString classic = QStringLiteral("|2|2|189");
    // The window's: the sales line the gross, the discount to its account.
    const QString window = QStringLiteral("|2|2|210;6|300|1|21");
    QTest::newRow("classic on the menu, voucher gone") << "frmSalesBill"
                                                       << "voucher gone" << classic << 189.0 << true;
    QTest::newRow("window on the menu, voucher gone") << "frmSalBilNew"
                                                      << "voucher gone" << window << 189.0 << false;
    // 20 % typed over the line's 10 % by hand: no form gives the figures, the window works them out.
    const QString refigured = QStringLiteral("|2|2|210;6|300|1|42");
    QTest::newRow("classic on the menu, rate changed") << "frmSalesBill"
                                                       << "rate changed" << refigured << 168.0 << false;
    QTest::newRow("window on the menu, rate changed") << "frmSalBilNew"
                                                      << "rate changed" << refigured << 168.0 << false;
}

void TstRecalcMenuForm::billWrittenByTheMenusForm()
{
    QFETCH(QString, menu);
    QFETCH(QString, damage);
    QFETCH(QString, voucher);
    QFETCH(double, net);
    QFETCH(bool, classicHolds);
    const qint64 bill = menuFormDamagedBill(menu, damage);
    QVERIFY(bill > 0);
    MsgRecorder msgs;
    FrmRecalc w(Recalc::Place::current());
    for (int i = 0; i < Recalc::kBoxes; ++i)
        w.box(Recalc::Box(i))->setChecked(Recalc::Box(i) == Recalc::Box::Sales);
    w.run();
    QCOMPARE(menuFormVoucher(bill), voucher);
    QCOMPARE(LibRG::GetDocNetAmount(bill, g().cnYear), net);
    const QList<Entry::BillPart> notHeld =
        Entry::partsNotHeld(Entry::storedParts(g().cnYear, g().cnMaster, g().cnSet, bill),
                            Entry::heldParts(Sales::salesBillProfile()));
    QCOMPARE(notHeld.isEmpty(), classicHolds);
}

// The menu's choice is part of what a run finds unchanged before each document: moved from the
// classic form to the form with tax on every line while the sales pass runs (the window's options
// as they were), the pass stops and writes nothing.
void TstRecalcMenuForm::menuChangedWhileAPassRuns()
{
    const qint64 bill = menuFormDamagedBill(QStringLiteral("frmSalesBill"), QStringLiteral("voucher gone"));
    QVERIFY(bill > 0);
    MsgRecorder msgs;
    const Recalc::Settings settings =
        Recalc::readSettings(g().cnSet, g().cnSys, g().intCompId, g().intYearId);
    WorkMeanwhile meanwhile([] { SalesInvoiceChoice::choose(QStringLiteral("frmSalPrdTax")); });
    const Recalc::PassResult r =
        Recalc::recalcDocuments(Recalc::Place::current(), Recalc::kindsOf(Recalc::Box::Sales),
                                Recalc::Pass::Sales, settings, &meanwhile);
    QVERIFY(r.optionsChanged);
    QCOMPARE(r.written, 0);
    QCOMPARE(menuFormVoucher(bill), QString());
}

ZENTAVO_TEST_MAIN(TstRecalcMenuForm)
#include "tst_recalcmenuform.moc"
