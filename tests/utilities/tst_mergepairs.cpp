// A two-in-one pair merged into another company's year with every kind ticked is the pair its form
// saved: each pair the three forms save (the form that nets the return off the bill's voucher, the
// full form and the short one with the return beside the bill), compared with the source's by
// every column of the bill, the return and their vouchers (the return's journals among them), items,
// stock and links. The netted
// pair keeps one voucher of the bill less its return and an item of as much, nothing posted for the
// return; the parts of the merged bill are those the source's read, so the form that made it holds
// it (its Edit and Save, keys typed, write back every column as merged); the recalculation of the
// merged year writes nothing of it.
#include "BillParts.h"
#include "Dialogs.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "LibRG.h"
#include "MergeTransactions.h"
#include "MergeYear.h"
#include "MsgRecorder.h"
#include "OpenYear.h"
#include "ProfileDocuments.h"
#include "ProgramForms.h"
#include "RecalcRun.h"
#include "RecalcSettings.h"
#include "RecalcSetup.h"
#include "SalesBillProfileFixture.h"
#include "SalesSaveFixture.h"
#include "SaveContext.h"
#include "StoredBillRows.h"
#include "TestData.h"
#include "TestMain.h"
#include "TrialBuild.h"
#include "TwoInOneProfiles.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "db/Query.h"

#include <QTest>

class TstMergePairs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void pairMergedAsSaved_data();
    void pairMergedAsSaved();
    void nettedPairTaxReversedMergedAsSaved();
    void nettedReturnComesWithItsBill();
    void nettedPairEditedInItsForm();
};

namespace {

using namespace SalesSaveFixture;

// Both companies' files: the save fixture's company with its unit, each year 2 of company 1.
struct MergePairsYear
{
    Files files;
    QSqlDatabase sys;
};

MergePairsYear mergePairsYear(TestDb& t)
{
    MergePairsYear y{make(t), systemRoundingToRupee(t)};
    TestData::Masters(y.files.master).row("UnitMst", "UnitId", 1, {{"UnitName", "Kg"}});
    return y;
}

// The pair of the form on credit: the bill of two lines of 21 @ 10.00 at the footer rates (discount,
// tax), its return of two lines of 1 @ 10.00 at its own, taken off the bill's gross by the form that
// nets it.
qint64 mergePairsSave(const MergePairsYear& y, Sales::TwoInOne form, const QList<double>& rates,
                      const QList<double>& returnRates = {}, bool taxReversed = false)
{
    const Entry::Profile pair = Sales::twoInOneProfile(form);
    const auto round = [&y](double a) { return MdlMisc::RoundAmount(y.sys, 1, a, -1); };
    Entry::ProfileDocument carried = ProfileDocuments::document(*pair.attached, "R", 1, QDate(2024, 5, 10),
                                                                kParty, {2, 1, kProduct, kOtherProduct});
    if (!returnRates.isEmpty()) {
        for (int i = 0; i < returnRates.size() && i < pair.attached->footer.size(); ++i)
            carried.footer.rates[i] = returnRates[i];
        QList<Documents::ItemLine> lines(2);
        for (Documents::ItemLine& l : lines) {
            l.qty = 1;
            l.rate = 10;
            l.amount = l.subTot = l.totAmount = 10;
        }
        carried.footer.typed = -1;
        Entry::calcFooter(*pair.attached, lines, carried.footer, round);
        carried.taxKind = pair.attached->taxKinds.isEmpty() ? 0 : pair.attached->taxKinds.first().value;
    }
    Entry::ProfileDocument bill = ProfileDocuments::document(pair, "T", 1, QDate(2024, 5, 10), kParty,
                                                             {2, 21, kProduct, kOtherProduct});
    for (int i = 0; i < rates.size() && i < pair.footer.size(); ++i)
        bill.footer.rates[i] = rates[i];
    QList<Documents::ItemLine> items(2);
    for (Documents::ItemLine& l : items) {
        l.qty = 21;
        l.rate = 10;
        l.amount = l.subTot = l.totAmount = 210;
    }
    bill.footer.attachedNet = form == Sales::TwoInOne::Netted ? carried.footer.net : 0;
    // The return's tax taken over from its old bill at the bill's own kind and rate.
    if (taxReversed)
        Entry::takeAttached(pair, bill.footer, carried.footer, true);
    bill.footer.typed = -1;
    Entry::calcFooter(pair, items, bill.footer, round);
    bill.taxKind = pair.taxKinds.isEmpty() ? 0 : pair.taxKinds.first().value;
    bill.cash = carried.cash = false;
    const Entry::PairResult r = SalesBillProfileFixture::savePair(y.files, bill, carried, form);
    if (r.outcome != Entry::Outcome::Saved)
        qWarning("%s", qPrintable(r.refusal.text));
    return r.outcome == Entry::Outcome::Saved ? r.first.written.id : 0;
}

// The pair's rows (StoredBillRows) but the stale-edit marks, which every row written takes afresh,
// and its posting links.
QString mergePairsRows(const QSqlDatabase& year, qint64 bill)
{
    g().cnYear = year;
    QString rows = StoredBillRows::rows(
        bill, StoredBillRows::renewed() + QStringList{"SP.MadeMark", "File1.MadeMark", "SF1.MadeMark"});
    const qint64 carried = db::scalar(year, "SELECT LinkId FROM SP WHERE SPId = ?", {bill}).toLongLong();
    if (carried > 0)
        rows +=
            StoredBillRows::rows(carried, StoredBillRows::renewed() +
                                              QStringList{"SP.MadeMark", "File1.MadeMark", "SF1.MadeMark"});
    return rows + QStringLiteral("MdlsDefM:\n  ") +
           TestData::rowsText(year, "SELECT * FROM MdlsDefM WHERE MdlFrTrnId IN (?, ?) ORDER BY MdlDefMId",
                              {bill, carried});
}

// The party's ledger balance and what it owes bill-wise.
QString mergePairsOwed(const QSqlDatabase& year)
{
    return QStringLiteral("%1|%2")
        .arg(TrialBuild::closingBalances(year, QDate(2025, 3, 31), 1, 2).value(kParty))
        .arg(db::scalar(year,
                        "SELECT coalesce(sum(CASE ActEffect WHEN '1' THEN DocAmt ELSE -DocAmt END), 0) "
                        "FROM AgA1 WHERE ActId = ?",
                        {kParty})
                 .toDouble());
}

// The merge of the source's year into the open one.
MergeYear::Place mergePairsPlace(const MergePairsYear& s, const MergePairsYear& o, TestDb& open)
{
    MergeYear::Place p;
    p.masters = {s.files.master, o.files.master, 1, 1, 2};
    p.sourceYear = s.files.year;
    p.sourceSettings = s.files.settings;
    p.sourceYearId = 2;
    p.sourceFrom = QDate(2024, 4, 1);
    p.sourceTo = QDate(2025, 3, 31);
    p.cn = {o.files.year, o.files.master, o.files.settings};
    p.catalogue = open.make(QStringLiteral("VMDATSet1.mdb"), db::FileKind::Catalogue);
    p.ctx = SaveContext::yearTwo();
    return p;
}

} // namespace

// The pair of the form saved (mergePairsSave), its vouchers and what its party owes; merged, the
// same rows, vouchers and dues, every part of it held by its form; recalculated, no row changed.
void mergePairsAsSaved(int form, const QList<double>& rates, const QList<double>& returnRates,
                       const QString& vouchers, const QString& owed, bool taxReversed,
                       const QString& payable = QString());

void TstMergePairs::initTestCase()
{
    // The recalculation works a document out by the form that saved it.
    ProgramForms::registerAll();
}

void TstMergePairs::cleanup()
{
    g().cnYear = QSqlDatabase();
}

// Each row: the form, the bill's and the return's footer rates (discount, tax), the vouchers of the
// pair (kind and amount; the full form moves the return's tax off its sales account by a journal,
// kind 69), the party's ledger balance and what it owes bill-wise.
void TstMergePairs::pairMergedAsSaved_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QList<double>>("rates");
    QTest::addColumn<QList<double>>("returnRates");
    QTest::addColumn<QString>("vouchers");
    QTest::addColumn<QString>("owed");
    QTest::newRow("netted") << int(Sales::TwoInOne::Netted) << QList<double>{} << QList<double>{} << "7|400"
                            << "400|400";
    // 4 % on what the return leaves of the gross: 16.00 (on the whole gross, 16.80 and the net rounded
    // to the rupee).
    QTest::newRow("netted, 4 % tax") << int(Sales::TwoInOne::Netted) << QList<double>{0, 4} << QList<double>{}
                                     << "7|416"
                                     << "416|416";
    // The return posts its own 20.00, never settled bill-wise: 20.00 stays open once the bill is paid.
    // The bill's net rounded to the rupee: 399.20 less 0.20.
    QTest::newRow("netted, the return taxed 4 %")
        << int(Sales::TwoInOne::Netted) << QList<double>{} << QList<double>{0, 4} << "7|399"
        << "399|399";
    QTest::newRow("full") << int(Sales::TwoInOne::Full) << QList<double>{} << QList<double>{} << "7|420;11|20"
                          << "400|420";
    QTest::newRow("full, 4 % tax") << int(Sales::TwoInOne::Full) << QList<double>{0, 4} << QList<double>{}
                                   << "7|437;11|20"
                                   << "417|437";
    QTest::newRow("full, the return taxed 4 %")
        << int(Sales::TwoInOne::Full) << QList<double>{} << QList<double>{0, 4} << "7|420;11|20.8;69|0.8"
        << "399.2|420";
    QTest::newRow("short") << int(Sales::TwoInOne::Reduced) << QList<double>{} << QList<double>{}
                           << "7|420;11|20"
                           << "400|420";
    QTest::newRow("short, 4 % tax") << int(Sales::TwoInOne::Reduced) << QList<double>{0, 4} << QList<double>{}
                                    << "7|437;11|20"
                                    << "417|437";
}

void TstMergePairs::pairMergedAsSaved()
{
    QFETCH(int, form);
    QFETCH(QList<double>, rates);
    QFETCH(QList<double>, returnRates);
    QFETCH(QString, vouchers);
    QFETCH(QString, owed);
    mergePairsAsSaved(form, rates, returnRates, vouchers, owed, false);
}

// The netted pair whose return's 4 % (0.80 on 20.00) the bill's 4 % reversed: charged on 420.00 less
// the return before its tax, 16.00, net 416.00; merged as saved.
void TstMergePairs::nettedPairTaxReversedMergedAsSaved()
{
    mergePairsAsSaved(int(Sales::TwoInOne::Netted), {0, 4}, {0, 4}, "7|416", "416|416", true, "416");
}

void mergePairsAsSaved(int form, const QList<double>& rates, const QList<double>& returnRates,
                       const QString& vouchers, const QString& owed, bool taxReversed, const QString& payable)
{
    TestDb source;
    const MergePairsYear s = mergePairsYear(source);
    const qint64 bill = mergePairsSave(s, Sales::TwoInOne(form), rates, returnRates, taxReversed);
    QVERIFY(bill > 0);
    const char* const vouchersSql = "SELECT DocId, DocAmt FROM File1 ORDER BY File1Id";
    QCOMPARE(TestData::rowsText(s.files.year, vouchersSql), vouchers);
    QCOMPARE(mergePairsOwed(s.files.year), owed);
    const QString saved = mergePairsRows(s.files.year, bill);
    const QList<Entry::BillPart> parts =
        Entry::storedParts(s.files.year, s.files.master, s.files.settings, bill);

    TestDb open;
    const MergePairsYear o = mergePairsYear(open);
    const MergeYear::Place p = mergePairsPlace(s, o, open);
    const MergeTransactions::Outcome out = MergeTransactions::run(p, MergeTransactions::allKinds());
    QVERIFY2(!out.failed, qPrintable(out.lines.join(u'\n')));
    QCOMPARE(out.lines.mid(2, 2), QStringList({"Sales Invoice Merged : 1", "Sales Return Merged : 1"}));
    QCOMPARE(out.notMerged, QStringList());
    const qint64 merged = db::scalar(o.files.year, "SELECT SPId FROM SP WHERE DocId = 7").toLongLong();
    QCOMPARE(TestData::rowsText(o.files.year, vouchersSql), vouchers);
    QCOMPARE(mergePairsOwed(o.files.year), owed);
    const QString asMerged = mergePairsRows(o.files.year, merged);
    QVERIFY2(StoredBillRows::changed(saved, asMerged).isEmpty(),
             qPrintable(StoredBillRows::changed(saved, asMerged)));
    QCOMPARE(Entry::storedParts(o.files.year, o.files.master, o.files.settings, merged), parts);
    // What the forms show payable, the return netted or beside.
    QCOMPARE(Entry::storedTotals(o.files.year, merged).net, Entry::storedTotals(s.files.year, bill).net);
    if (!payable.isEmpty())
        QCOMPARE(QString::number(Entry::storedTotals(o.files.year, merged).net), payable);
    // Its form holds every part of it.
    QCOMPARE(Entry::partsNotHeld(parts, Entry::heldParts(Sales::twoInOneProfile(Sales::TwoInOne(form)))),
             QList<Entry::BillPart>());

    // The sales and the sales-return passes of the recalculation write nothing of it.
    const Recalc::Place place{p.cn, o.sys, p.ctx};
    const Recalc::Settings settings = Recalc::readSettings(o.files.settings, o.sys, 1, 2);
    g().cnYear = o.files.year;
    const QString before =
        StoredBillRows::rows(merged, {}) +
        StoredBillRows::rows(
            db::scalar(o.files.year, "SELECT LinkId FROM SP WHERE SPId = ?", {merged}).toLongLong(), {});
    for (const Recalc::Box box : {Recalc::Box::Sales, Recalc::Box::SaleReturn}) {
        const Recalc::PassResult r =
            Recalc::recalcDocuments(place, Recalc::kindsOf(box), Recalc::passOf(box), settings);
        QVERIFY2(r.ok(), qPrintable(Recalc::errorText(r)));
    }
    g().cnYear = o.files.year;
    const QString after =
        StoredBillRows::rows(merged, {}) +
        StoredBillRows::rows(
            db::scalar(o.files.year, "SELECT LinkId FROM SP WHERE SPId = ?", {merged}).toLongLong(), {});
    QVERIFY2(StoredBillRows::changed(before, after).isEmpty(),
             qPrintable(StoredBillRows::changed(before, after)));
}

// The netted pair merged by a run with Sales alone ticked: the return comes with its bill, the pair
// being one document of its form; a later run with Sales Return ticked finds it there.
void TstMergePairs::nettedReturnComesWithItsBill()
{
    TestDb source;
    const MergePairsYear s = mergePairsYear(source);
    QVERIFY(mergePairsSave(s, Sales::TwoInOne::Netted, {}) > 0);
    TestDb open;
    const MergePairsYear o = mergePairsYear(open);
    MergeYear::Place p = mergePairsPlace(s, o, open);
    QCOMPARE(MergeTransactions::run(p, {MergeTransactions::Kind::Sale}).lines,
             QStringList({"Sales Invoice Merged : 1", "", "Accounts"}));
    QCOMPARE(TestData::rowsText(o.files.year, "SELECT SPId, DocId, LinkId FROM SP ORDER BY SPId"),
             QStringLiteral("1|7|2;2|11|0"));
    QCOMPARE(TestData::rowsText(o.files.year, "SELECT DocId, DocAmt FROM File1"), QStringLiteral("7|400"));
    p.merged.clear();
    p.mergedWithBill.clear();
    const MergeTransactions::Outcome next = MergeTransactions::run(p, {MergeTransactions::Kind::SaleReturn});
    QCOMPARE(next.notMerged,
             QStringList({"Sales Return: 1 not merged, its number already in this year: R/1."}));
    QCOMPARE(db::scalar(o.files.year, "SELECT count(*) FROM SP").toInt(), 2);
}

// The netted pair merged into the year the program has open, opened in the form that nets the
// return: shown as the pair it is, Edit takes it (its parts all held) and Save with nothing changed
// writes back every column as merged.
void TstMergePairs::nettedPairEditedInItsForm()
{
    TestDb source;
    const MergePairsYear s = mergePairsYear(source);
    QVERIFY(mergePairsSave(s, Sales::TwoInOne::Netted, {}) > 0);
    TestDb open;
    openYear(open, {.newRes1 = QStringLiteral(""), .newRes2 = QStringLiteral("")});
    TestData::Masters(g().cnMaster).row("UnitMst", "UnitId", 1, {{"UnitName", "Kg"}});
    MergeYear::Place p;
    p.masters = {s.files.master, g().cnMaster, 1, 1, 2};
    p.sourceYear = s.files.year;
    p.sourceSettings = s.files.settings;
    p.sourceYearId = 2;
    p.cn = {g().cnYear, g().cnMaster, g().cnSet};
    p.catalogue = open.make(QStringLiteral("VMDATSet1.mdb"), db::FileKind::Catalogue);
    p.ctx = SaveContext::yearTwo();
    QVERIFY(!MergeTransactions::run(p, MergeTransactions::allKinds()).failed);
    const qint64 bill = db::scalar(g().cnYear, "SELECT SPId FROM SP WHERE DocId = 7").toLongLong();
    const QString merged = StoredBillRows::withCarried(bill);
    QVERIFY(merged.contains(QStringLiteral("DocAmt=400.0")));

    MsgRecorder answers;
    Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) { d.accept(); });
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    Entry::VariantWindow w(Sales::twoInOneProfile(Sales::TwoInOne::Netted), bill);
    w.resize(1366, 700);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto settle = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    TypedKeys::press(Qt::Key_E, Qt::AltModifier);
    settle();
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    settle();
    QCOMPARE(answers.count() > 0 ? answers.last().text : QString(), QString());
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
    QVERIFY2(StoredBillRows::changed(merged, StoredBillRows::withCarried(bill)).isEmpty(),
             qPrintable(StoredBillRows::changed(merged, StoredBillRows::withCarried(bill))));
    Dialogs::reset();
}

ZENTAVO_TEST_MAIN(TstMergePairs)
#include "tst_mergepairs.moc"
