// The recalculation of saved documents and pattis: a line's figures by the entry engine's
// calculation under the company's options; a year's documents written back and posted again
// (charges on their accounts, the rounding line, a voucher made once for a document without one);
// a failure inside one document leaves it as it was and stops the pass; the patti pass by the
// patti's posting rule; the window's run order and its messages.
#include "CompanySettings.h"
#include "FrmRecalc.h"
#include "MsgRecorder.h"
#include "ProgramForms.h"
#include "RecalcMark.h"
#include "RecalcRun.h"
#include "RecalcSetup.h"
#include "TestData.h"
#include "TestMain.h"
#include "WorkMeanwhile.h"
#include "YearEndFixture.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QTest>

namespace {

// The company's options: discount option, tax place, tax included in rates, duties and tax rounded
// to whole rupees; the net rounded to the rupee, a half going up.
void recalcOptions(const YearEnd::OpenYear& o, int discOption, int taxPlace, bool inclusive = false,
                   bool roundTaxes = false, bool mondha = false)
{
    QString ext1 = QStringLiteral("111111111111");
    ext1[1] = QChar('0' + discOption);
    ext1[3] = QChar('0' + taxPlace);
    db::exec(o.settings, QStringLiteral("DELETE FROM FormDef"));
    // The purchase window's options are the same.
    db::exec(o.settings,
             QStringLiteral("INSERT INTO FormDef (FormDefId, FormName, NewId, OldId, Ext1) VALUES (1, "
                            "'frmSalBilNew', 1, 2, ?), (2, 'FrmPurNew', 1, 2, ?)"),
             {ext1, ext1});
    CompanySettings::Strings s;
    s.put(CompanySettings::RoundUnit, QStringLiteral("6"));
    s.put(CompanySettings::RoundStyle, QStringLiteral("2"));
    s.put(CompanySettings::TaxPickUp, inclusive ? QStringLiteral("3") : QStringLiteral("1"));
    s.put(CompanySettings::RoundExciseAndVat, roundTaxes ? QStringLiteral("1") : QStringLiteral("0"));
    s.put(CompanySettings::BusinessSystem, mondha ? QStringLiteral("1") : QStringLiteral("0"));
    db::exec(o.sys, QStringLiteral("DELETE FROM NewMst"));
    db::exec(o.sys, QStringLiteral("INSERT INTO NewMst (NewId, NewRes1, NewRes2) VALUES (1, ?, ?)"),
             {s.res1, s.res2});
}

// A patti "P" of party 101 (kind 220), numbered by its key, with its net, commission and hamali.
void recalcPatti(TestData::Year& y, qint64 id, const QString& date, double net, double commission,
                 double hamali)
{
    y.row(QStringLiteral("Patti1"), QStringLiteral("Patti1Id"), id,
          {{QStringLiteral("NewId"), 1},
           {QStringLiteral("OldId"), 2},
           {QStringLiteral("DocId"), 220},
           {QStringLiteral("DocPref"), QStringLiteral("P")},
           {QStringLiteral("DocNo"), id},
           {QStringLiteral("DocDate"), date},
           {QStringLiteral("Act1Id"), 101},
           {QStringLiteral("NetAmt"), net},
           {QStringLiteral("ComAmt"), commission},
           {QStringLiteral("HamAmt"), hamali}});
}

Recalc::Place recalcPlace(const YearEnd::OpenYear& o)
{
    Recalc::Place p{{o.year, o.masters, o.settings}, o.sys, {}};
    p.ctx.companyId = 1;
    p.ctx.yearId = 2;
    p.ctx.engnDat = QStringLiteral("T1_2.sdb");
    p.ctx.yearFrom = o.from;
    p.ctx.yearTo = o.to;
    p.ctx.today = QDate(2008, 12, 1);
    return p;
}

// A sales invoice of one line per (quantity, rate, discount per cent, tax per cent).
TestData::Doc recalcInvoice(int docId, qint64 id, qint64 party, const QList<QList<double>>& lines)
{
    TestData::Doc d(docId, QStringLiteral("A"), id);
    d.id(id).date(QStringLiteral("2008-06-0%1").arg(id)).party(party).set(QStringLiteral("Act2Id"), 2);
    d.set(QStringLiteral("STaxType"), QStringLiteral("1"))
        .set(QStringLiteral("DueDays"), QStringLiteral("0"));
    for (const QList<double>& l : lines)
        d.line(TestData::Line(10, l[0])
                   .rate(l[1])
                   .set(QStringLiteral("Disc1Rate"), l[2])
                   .set(QStringLiteral("Disc2Rate"), l[3])
                   .set(QStringLiteral("PrdExt5"), QStringLiteral("1")));
    return d;
}

QString recalcVoucher(const QSqlDatabase& year, qint64 spId)
{
    return TestData::rowsText(
        year,
        QStringLiteral(
            "SELECT F1.ActId, F1.ActEffect, printf('%.2f', F1.DocAmt), F2.ChqNo, F2.ActId, F2.ActEffect, "
            "printf('%.2f', F2.Amt) FROM MdlsDefM M JOIN File1 F1 ON F1.File1Id = M.EngnFrTrnId JOIN "
            "File2 F2 ON F2.File1Id = F1.File1Id WHERE M.MdlId = 2 AND M.EngnId = 1 AND M.MdlFrTrnId = ? "
            "ORDER BY F2.File2Id"),
        {spId});
}

// A second PC's run of the window over the boxes, to its end (Yes to its question).
void recalcOtherRun(const YearEnd::OpenYear& o, const QList<Recalc::Box>& boxes)
{
    FrmRecalc w(recalcPlace(o));
    for (const Recalc::Box b : boxes)
        w.box(b)->setChecked(true);
    w.run();
}

} // namespace

class TstRecalc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lineFigures_data();
    void lineFigures();
    void documentsWrittenAndPosted();
    void mondhaCharges();
    void secondLineDiscountPosted();
    void failureLeavesTheDocument();
    void missingAccountStopsThePass();
    void pattisPostedAgain();
    void pattiMissingAccountStopsThePass();
    void windowRunOrder();
    void unfinishedRunIsTold();
    void runClearsOnlyWhatItCovers_data();
    void runClearsOnlyWhatItCovers();
    void markNumbersNeverGivenTwice_data();
    void markNumbersNeverGivenTwice();
    void optionsChangedBetweenPasses_data();
    void optionsChangedBetweenPasses();
    void optionsChangedWithinPass();
    void overtakenWithinPass();
};

// The recalculation works a document out by the form that saved it: the program's forms, as it
// registers them when it starts.
void TstRecalc::initTestCase()
{
    ProgramForms::registerAll();
}

void TstRecalc::lineFigures_data()
{
    QTest::addColumn<int>("discOption");
    QTest::addColumn<int>("taxPlace");
    QTest::addColumn<bool>("inclusive");
    QTest::addColumn<bool>("roundTaxes");
    QTest::addColumn<double>("qty2");
    QTest::addColumn<double>("disc1Rate");
    QTest::addColumn<QString>("taxKind");
    QTest::addColumn<double>("disc1Val");
    QTest::addColumn<double>("taxVal");
    QTest::addColumn<bool>("clearsTaxRate");
    // One line: quantity 1 at 112.50, tax 12.5 per cent.
    QTest::newRow("tax included") << 1 << 2 << true << false << 0.0 << 0.0 << "1" << 0.0 << 12.5 << false;
    QTest::newRow("tax included, rounded: halves to even")
        << 1 << 2 << true << true << 0.0 << 0.0 << "1" << 0.0 << 12.0 << false;
    QTest::newRow("tax added") << 1 << 2 << false << false << 0.0 << 0.0 << "1" << 0.0 << 14.06 << false;
    QTest::newRow("tax added, no tax kind")
        << 1 << 2 << false << false << 0.0 << 0.0 << "3" << 0.0 << 0.0 << false;
    QTest::newRow("discount per second quantity")
        << 2 << 2 << false << false << 4.0 << 2.5 << "1" << 10.0 << 12.81 << false;
    QTest::newRow("discount per second quantity of 0")
        << 2 << 2 << false << false << 0.0 << 2.5 << "1" << 0.0 << 14.06 << false;
    QTest::newRow("tax in the footer") << 1 << 1 << false << false << 0.0 << 0.0 << "1" << 0.0 << 0.0 << true;
}

void TstRecalc::lineFigures()
{
    QFETCH(int, discOption);
    QFETCH(int, taxPlace);
    QFETCH(bool, inclusive);
    QFETCH(bool, roundTaxes);
    QFETCH(double, qty2);
    QFETCH(double, disc1Rate);
    QFETCH(QString, taxKind);
    Recalc::Settings s;
    s.discOption = discOption;
    s.taxPlace = taxPlace;
    s.roundTaxes = roundTaxes;
    Recalc::StoredLine l;
    l.qty = 1;
    l.qty2 = qty2;
    l.rate = 112.5;
    l.disc1Rate = disc1Rate;
    l.taxRate = 12.5;
    l.taxKind = taxKind;
    const Recalc::LineFigures f = Recalc::recalcLine(l, 7, Recalc::Pass::Sales, s, inclusive);
    QFETCH(double, disc1Val);
    QFETCH(double, taxVal);
    QFETCH(bool, clearsTaxRate);
    QCOMPARE(f.line.discValue, disc1Val);
    QCOMPARE(f.line.taxVal, taxVal);
    QCOMPARE(f.clearTaxRate, clearsTaxRate);
}

void TstRecalc::documentsWrittenAndPosted()
{
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2);
    TestData::Masters(f.open.masters)
        .account(105, QStringLiteral("Discount Allowed"), 10)
        .account(106, "VAT Output", 8);
    postingDefinition(f.open.settings, 7, QStringLiteral("2008-04-01"), {{1, 105}, {2, 106}});
    TestData::Year y(f.open.year);
    // 2 x 50.00 less 10 % with 5 % tax: 94.50, rounded to 95.00.
    y.document(recalcInvoice(7, 1, 100, {{10, 5, 10, 5}, {2, 25, 10, 5}}));
    // Nothing to split: one main line of the net.
    y.document(recalcInvoice(7, 2, 100, {{1, 100.3, 0, 0}}));
    // Tax of 0.30 rounded off: the rounding line debits 0.30.
    y.document(recalcInvoice(7, 3, 100, {{1, 100, 0, 0.3}}));
    // An excise purchase keeps its net unrounded.
    y.document(TestData::Doc(1, QStringLiteral("E"), 1)
                   .id(4)
                   .date(QStringLiteral("2008-06-04"))
                   .party(101)
                   .set(QStringLiteral("STaxType"), QStringLiteral("1"))
                   .set(QStringLiteral("RoundUp"), 0.6)
                   .line(TestData::Line(11, 1).rate(100.4)));

    const Recalc::Place place = recalcPlace(f.open);
    const Recalc::Settings settings = Recalc::readSettings(f.open.settings, f.open.sys, 1, 2);
    QCOMPARE(settings.notices.size(), 0);
    for (int run = 1; run <= 2; ++run) {
        const Recalc::PassResult r = Recalc::recalcDocuments(place, Recalc::kindsOf(Recalc::Box::Sales),
                                                             Recalc::Pass::Sales, settings);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.written, 3);
        QCOMPARE(
            TestData::rowsText(
                f.open.year, "SELECT SpDetId, Disc1Val, Disc2Val FROM SPDet WHERE SpId = 1 ORDER BY SpDetId"),
            "1|5|2.25;2|5|2.25");
        QCOMPARE(
            TestData::rowsText(f.open.year, "SELECT SPId, RoundUp FROM SP WHERE SPId <= 3 ORDER BY SPId"),
            "1|0.5;2|-0.3;3|-0.3");
        QCOMPARE(recalcVoucher(f.open.year, 1), "100|1|95.00||2|2|100.00;100|1|95.00|6|105|1|10.00;"
                                                "100|1|95.00|7|106|2|4.50;100|1|95.00|17|26|2|0.50");
        QCOMPARE(recalcVoucher(f.open.year, 2), "100|1|100.00||2|2|100.00");
        QCOMPARE(recalcVoucher(f.open.year, 3),
                 "100|1|100.00||2|2|100.00;100|1|100.00|7|106|2|0.30;100|1|100.00|17|26|1|0.30");
        // A voucher and link made once: the second run finds them.
        QCOMPARE(db::scalar(f.open.year, "SELECT count(*) FROM File1").toInt(), 3);
        QCOMPARE(db::scalar(f.open.year, "SELECT count(*) FROM MdlsDefM").toInt(), 3);
    }
    const Recalc::PassResult excise =
        Recalc::recalcDocuments(place, {1}, Recalc::Pass::PurchaseExcise, settings);
    QVERIFY(excise.ok());
    QCOMPARE(TestData::rowsText(f.open.year,
                                "SELECT RoundUp, File1.DocAmt FROM SP, MdlsDefM, File1 WHERE SPId = 4 "
                                "AND MdlFrTrnId = 4 AND File1.File1Id = EngnFrTrnId"),
             "0|100.4");
}

void TstRecalc::mondhaCharges()
{
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2, false, false, true);
    TestData::Year y(f.open.year);
    // 10 x 50.00 less 10 %, VAT 5 % on the lines; a sub-dealer's rate 2.00, a second charge of 3 %
    // and a third of 1.50 per unit; an excise and higher cess stored by the bill.
    y.document(recalcInvoice(7, 1, 100, {{10, 50, 10, 5}}));
    y.document(recalcInvoice(11, 2, 100, {{10, 50, 10, 5}}));
    db::exec(f.open.year,
             "UPDATE SPDet SET SubRate = 2, EduRate = 3, ExRate = 1.5, ExVal = 7, HECessVal = 0.14");
    const Recalc::Settings settings = Recalc::readSettings(f.open.settings, f.open.sys, 1, 2);
    QVERIFY(settings.mondha);
    const Recalc::Place place = recalcPlace(f.open);
    QVERIFY(Recalc::recalcDocuments(place, {7}, Recalc::Pass::Sales, settings).ok());
    QVERIFY(Recalc::recalcDocuments(place, {11}, Recalc::Pass::SaleReturn, settings).ok());
    // Charges 20.00, 13.50 and 15.00 in the net beside the tax 22.50 on 450.00: 521.00. The sale
    // keeps the second as its cess and its excise as stored; the return's duties go to 0.
    QCOMPARE(TestData::rowsText(f.open.year,
                                "SELECT SpId, Disc1Val, Disc2Val, ExVal, EduVal, HECessVal FROM SPDet "
                                "ORDER BY SpId"),
             "1|50|22.5|7|13.5|0.14;2|50|22.5|0|0|0");
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT File1.DocAmt FROM File1 ORDER BY File1Id"), "521;521");
}

void TstRecalc::secondLineDiscountPosted()
{
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2);
    TestData::Masters(f.open.masters).account(105, QStringLiteral("Discount Allowed"), 10);
    postingDefinition(f.open.settings, 7, QStringLiteral("2008-04-01"), {{1, 105}});
    TestData::Year y(f.open.year);
    // 2 x 50.00 less 10 %, then 5 % of the 90.00 left: 85.50, rounded to 86.00.
    y.document(recalcInvoice(7, 1, 100, {{2, 50, 10, 0}}));
    db::exec(f.open.year, "UPDATE SPDet SET Disc3Rate = 5");
    const Recalc::PassResult r =
        Recalc::recalcDocuments(recalcPlace(f.open), {7}, Recalc::Pass::Sales,
                                Recalc::readSettings(f.open.settings, f.open.sys, 1, 2));
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT Disc1Val, Disc3Val FROM SPDet"), "10|4.5");
    // Both line discounts on the discount account.
    QCOMPARE(recalcVoucher(f.open.year, 1), "100|1|86.00||2|2|100.00;100|1|86.00|6|105|1|14.50;"
                                            "100|1|86.00|17|26|2|0.50");
}

void TstRecalc::failureLeavesTheDocument()
{
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2);
    TestData::Year y(f.open.year);
    for (qint64 id = 1; id <= 3; ++id)
        y.document(recalcInvoice(7, id, 100, {{2, 50, 10, 0}}));
    db::exec(f.open.year, "UPDATE SPDet SET Disc1Val = 7.77");
    // The second invoice's line is written again and fails (a document that comes out as stored
    // writes nothing).
    db::exec(f.open.year, "CREATE TRIGGER recalc_fails BEFORE UPDATE ON SPDet WHEN OLD.SpId = 2 BEGIN SELECT "
                          "RAISE(ABORT, 'the file is damaged'); END");

    const Recalc::PassResult r =
        Recalc::recalcDocuments(recalcPlace(f.open), Recalc::kindsOf(Recalc::Box::Sales), Recalc::Pass::Sales,
                                Recalc::readSettings(f.open.settings, f.open.sys, 1, 2));
    QCOMPARE(r.written, 1);
    QCOMPARE(r.failed, "A2 (kind 7) of 02-06-2008");
    QVERIFY(r.error.contains("the file is damaged"));
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT SpId, Disc1Val FROM SPDet ORDER BY SpId"),
             "1|10;2|7.77;3|7.77");
    QCOMPARE(db::scalar(f.open.year, "SELECT group_concat(MdlFrTrnId) FROM MdlsDefM").toString(), "1");
}

// A posting definition whose discount account was never made (or was deleted): the pass stops at
// the first document that would post to it, says which definition and account, and writes nothing
// of that document; the one before it, which posts no discount, is written.
void TstRecalc::missingAccountStopsThePass()
{
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2);
    TestData::Masters(f.open.masters).account(106, "VAT Output", 8);
    postingDefinition(f.open.settings, 7, QStringLiteral("2008-04-01"), {{1, 105}, {2, 106}});
    TestData::Year y(f.open.year);
    y.document(recalcInvoice(7, 1, 100, {{1, 100.3, 0, 0}}));
    y.document(recalcInvoice(7, 2, 100, {{10, 5, 10, 5}}));
    y.document(recalcInvoice(7, 3, 100, {{10, 5, 10, 5}}));
    db::exec(f.open.year, "UPDATE SPDet SET Disc1Val = 7.77");
    const Recalc::PassResult r =
        Recalc::recalcDocuments(recalcPlace(f.open), Recalc::kindsOf(Recalc::Box::Sales), Recalc::Pass::Sales,
                                Recalc::readSettings(f.open.settings, f.open.sys, 1, 2));
    QCOMPARE(r.written, 1);
    QCOMPARE(r.failed, "A2 (kind 7) of 02-06-2008");
    QCOMPARE(r.error, "The posting definition of Sales invoice - Standard dated 01-04-2008 names account "
                      "number 105, which is not among the company's accounts: nothing is posted to it. Name "
                      "an existing account in that definition, or make the account again.");
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT SpId, Disc1Val FROM SPDet ORDER BY SpId"),
             "1|0;2|7.77;3|7.77");
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT count(*) FROM File2 WHERE ActId = 105"), "0");
}

void TstRecalc::pattisPostedAgain()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Masters(f.open.masters).account(107, QStringLiteral("Commission"), 11);
    postingDefinition(f.open.settings, 220, QStringLiteral("2008-05-01"), {{8, 107}});
    TestData::Year y(f.open.year);
    recalcPatti(y, 1, QStringLiteral("2008-06-01"), 1000, 0, 0);
    recalcPatti(y, 2, QStringLiteral("2008-06-02"), 900, 50, 20);
    // Before the first definition: its lines stay, its amount follows the patti.
    recalcPatti(y, 3, QStringLiteral("2008-04-10"), 480, 40, 0);
    y.posting(TestData::Posting(220, QStringLiteral("P"), 3, QStringLiteral("2008-04-10"))
                  .id(9)
                  .account(101, 5, QStringLiteral("2"), 500)
                  .line(30, 7, QStringLiteral("1"), 520)
                  .line(107, 11, QStringLiteral("2"), 20));
    // With its voucher and a definition in force: its lines are written again from the definition
    // (its commission gets its line), not only its amount.
    recalcPatti(y, 4, QStringLiteral("2008-06-03"), 700, 30, 0);
    y.posting(TestData::Posting(220, QStringLiteral("P"), 4, QStringLiteral("2008-06-03"))
                  .id(10)
                  .account(101, 5, QStringLiteral("2"), 650)
                  .line(30, 7, QStringLiteral("1"), 650));
    for (const auto& [link, patti, voucher] : QList<std::tuple<int, int, int>>{{1, 3, 9}, {2, 4, 10}})
        y.row(QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"), link,
              {{QStringLiteral("MdlId"), 26},
               {QStringLiteral("MdlFrTrnId"), patti},
               {QStringLiteral("MdlToTrnId"), patti},
               {QStringLiteral("EngnId"), 1},
               {QStringLiteral("EngnFrTrnId"), voucher},
               {QStringLiteral("EngnToTrnId"), voucher}});

    const Recalc::PassResult r = Recalc::recalcPattis(recalcPlace(f.open));
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.written, 4);
    QCOMPARE(TestData::rowsText(
                 f.open.year,
                 "SELECT M.MdlFrTrnId, printf('%.2f', F1.DocAmt), F2.ChqNo, F2.ActId, F2.ActEffect, "
                 "printf('%.2f', F2.Amt) FROM MdlsDefM M JOIN File1 F1 ON F1.File1Id = M.EngnFrTrnId "
                 "JOIN File2 F2 ON F2.File1Id = F1.File1Id WHERE M.MdlId = 26 ORDER BY M.MdlFrTrnId, "
                 "F2.File2Id"),
             "1|1000.00||30|1|1000.00;2|900.00||30|1|950.00;2|900.00|25|107|2|50.00;"
             "3|480.00||30|1|520.00;3|480.00||107|2|20.00;4|700.00||30|1|730.00;4|700.00|25|107|2|30.00");
}

// The patti definition's hamali account was never made: the pass stops at the first patti that
// would post to it, in the words of the sales pass, and leaves its voucher as it was; the one
// before it, which has no hamali, is written.
void TstRecalc::pattiMissingAccountStopsThePass()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Masters(f.open.masters).account(107, QStringLiteral("Commission"), 11);
    postingDefinition(f.open.settings, 220, QStringLiteral("2008-05-01"), {{8, 107}, {9, 108}});
    TestData::Year y(f.open.year);
    for (const auto& [id, hamali] : QList<std::pair<int, double>>{{1, 0}, {2, 20}})
        recalcPatti(y, id, QStringLiteral("2008-06-0%1").arg(id), 900, 50, hamali);
    const Recalc::PassResult r = Recalc::recalcPattis(recalcPlace(f.open));
    QCOMPARE(r.written, 1);
    QCOMPARE(r.error, "The posting definition of Patti - Entry dated 01-05-2008 names account number 108, "
                      "which is not among the company's accounts: nothing is posted to it. Name an existing "
                      "account in that definition, or make the account again.");
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT MdlFrTrnId FROM MdlsDefM WHERE MdlId = 26"), "1");
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT count(*) FROM File2 WHERE ActId = 108"), "0");
}

void TstRecalc::windowRunOrder()
{
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2);
    TestData::Year y(f.open.year);
    y.document(recalcInvoice(7, 1, 100, {{2, 50, 10, 0}}));
    // A purchase's second footer discount: 5 % of 90.00.
    y.document(recalcInvoice(8, 2, 101, {{2, 50, 10, 0}}).set(QStringLiteral("SPDisc2Rate"), 5));
    db::exec(f.open.year, "UPDATE SPDet SET Disc1Val = 7.77");

    MsgRecorder msgs;
    FrmRecalc w(recalcPlace(f.open));
    w.run();
    QCOMPARE(msgs.last().text, QString(Recalc::kNothingDone));

    w.box(Recalc::Box::Sales)->setChecked(true);
    w.box(Recalc::Box::Purchase)->setChecked(true);
    msgs.clear();
    msgs.queueAnswer(Msg::Answer::No);
    w.run();
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text,
             "Sales Recalulation is Complited.\rAre you want to continue Purchase Recalulation?");
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT SpId, Disc1Val FROM SPDet ORDER BY SpId"),
             "1|10;2|7.77");
    QVERIFY(!w.box(Recalc::Box::Sales)->isEnabled());
    QVERIFY(w.box(Recalc::Box::Purchase)->isChecked());

    msgs.clear();
    w.run();
    // What was done, kind by kind.
    QCOMPARE(msgs.last().text, QString(Recalc::kDone) + "\r\rPurchase: 1 of 1 recalculated.");
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT SpId, Disc1Val FROM SPDet ORDER BY SpId"), "1|10;2|10");

    // An excise trading invoice keeps its sales-tax type (its printed Stock Transfer, Against
    // Form...), the open company's and year's as any other.
    y.document(
        recalcInvoice(2, 3, 100, {{1, 10, 0, 0}}).set(QStringLiteral("STaxType"), QStringLiteral("3")));
    TestData::Year(f.open.year, 1, 7)
        .document(
            recalcInvoice(2, 4, 100, {{1, 10, 0, 0}}).set(QStringLiteral("STaxType"), QStringLiteral("3")));
    w.box(Recalc::Box::SalesExciseTrading)->setChecked(true);
    w.run();
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT SPId, STaxType FROM SP WHERE DocId = 2 ORDER BY SPId"),
             "3|3;4|3");
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT SPDisc2Val, RoundUp FROM SP WHERE SPId = 2"), "4.5|0.5");
}

void TstRecalc::unfinishedRunIsTold()
{
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2);
    TestData::Year y(f.open.year);
    for (qint64 id = 1; id <= 3; ++id)
        y.document(recalcInvoice(7, id, 100, {{2, 50, 10, 0}}));
    // The run stops at the second invoice, out of step and written again, as a run killed there would.
    db::exec(f.open.year, "UPDATE SPDet SET Disc1Val = 7.77 WHERE SpId = 2");
    db::exec(f.open.year, "CREATE TRIGGER recalc_fails BEFORE UPDATE ON SPDet WHEN OLD.SpId = 2 BEGIN SELECT "
                          "RAISE(ABORT, 'the file is damaged'); END");
    MsgRecorder msgs;
    {
        FrmRecalc w(recalcPlace(f.open));
        w.show();
        QCOMPARE(msgs.count(), 0);
        w.box(Recalc::Box::Sales)->setChecked(true);
        w.box(Recalc::Box::Patti)->setChecked(true);
        w.run();
        QCOMPARE(msgs.last().title, QString(Recalc::kErrorTitle));
    }
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT NewId, OldId, Kinds FROM RecalcRun"),
             "1|2|Sales, Patti");
    QVERIFY(RecalcMark::unfinished(f.open.year, 1, 2));
    QVERIFY(!RecalcMark::unfinished(f.open.year, 1, 3));

    // Opening the window (and the year) says so, until a run completes.
    msgs.clear();
    RecalcMark::tellIfUnfinished(f.open.year, 1, 2);
    QCOMPARE(msgs.last().text, QString(RecalcMark::kUnfinished));
    db::exec(f.open.year, "DROP TRIGGER recalc_fails");
    {
        msgs.clear();
        FrmRecalc w(recalcPlace(f.open));
        w.show();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QString(RecalcMark::kUnfinished));
        // Run again: the kinds of the stopped run, gone through in full.
        w.box(Recalc::Box::Sales)->setChecked(true);
        w.box(Recalc::Box::Patti)->setChecked(true);
        w.run();
        QVERIFY(msgs.last().text.startsWith(QString(Recalc::kDone)));
    }
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT count(*) FROM RecalcRun"), "0");
    msgs.clear();
    FrmRecalc w(recalcPlace(f.open));
    w.show();
    RecalcMark::tellIfUnfinished(f.open.year, 1, 2);
    QCOMPARE(msgs.count(), 0);
}

// The marks of other runs beside one run that completes: one left before it (stopped or still going)
// and one another PC writes as this run starts. The completed run takes away its own and an
// earlier one whose kinds it went through; a later run may still stop midway and is still told.
void TstRecalc::runClearsOnlyWhatItCovers_data()
{
    QTest::addColumn<QString>("earlier"); // kinds of a mark left before the run, "" for none
    QTest::addColumn<QString>("later");   // kinds of a mark another PC writes as the run starts
    QTest::addColumn<QString>("left");    // the marks left after the run
    QTest::newRow("another PC's run begun meanwhile") << ""
                                                      << "Sales"
                                                      << "2|Sales";
    QTest::newRow("earlier run of the same kind") << "Sales"
                                                  << ""
                                                  << "";
    QTest::newRow("earlier run of another kind") << "Patti"
                                                 << ""
                                                 << "1|Patti";
    QTest::newRow("earlier run of more kinds") << "Sales, Patti"
                                               << ""
                                               << "1|Sales, Patti";
    QTest::newRow("both") << "Sales"
                          << "Sales, Purchase"
                          << "3|Sales, Purchase";
}

void TstRecalc::runClearsOnlyWhatItCovers()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    QFETCH(QString, left);
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2);
    TestData::Year(f.open.year).document(recalcInvoice(7, 1, 100, {{2, 50, 10, 0}}));
    if (!earlier.isEmpty())
        RecalcMark::start(f.open.year, 1, 2, QDateTime(QDate(2008, 11, 30), QTime(9, 0)),
                          earlier.split(", "));
    if (!later.isEmpty()) {
        db::exec(f.open.year, "CREATE TABLE OtherPcRun (Kinds TEXT)");
        db::exec(f.open.year, "INSERT INTO OtherPcRun (Kinds) VALUES (?)", {later});
        db::exec(f.open.year,
                 "CREATE TRIGGER other_pc_starts AFTER INSERT ON RecalcRun BEGIN INSERT INTO RecalcRun "
                 "(RecalcRunId, NewId, OldId, StartedAt, Kinds) SELECT (SELECT max(RecalcRunId) + 1 FROM "
                 "RecalcRun), 1, 2, '2008-12-01T10:00:01', Kinds FROM OtherPcRun; END");
    }
    MsgRecorder msgs;
    FrmRecalc w(recalcPlace(f.open));
    w.box(Recalc::Box::Sales)->setChecked(true);
    w.run();
    QVERIFY(msgs.last().text.startsWith(QString(Recalc::kDone)));
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT RecalcRunId, Kinds FROM RecalcRun ORDER BY RecalcRunId"),
             left);
    QCOMPARE(RecalcMark::unfinished(f.open.year, 1, 2), !left.isEmpty());
}

// Runs' marks started and finished in turn, as PCs recalculating the year at once make them:
// "A+Sales" run A starts on the kinds, "A-" run A finishes having gone through them, "5=Sales" a
// mark an older build left under number 5. A number once given is never given again, so a run
// that finishes after its mark was cleared takes away no later run's.
void TstRecalc::markNumbersNeverGivenTwice_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("left"); // the marks left, number and kinds
    QTest::newRow("a run ends after a later one cleared its mark")
        << QStringList{"A+Sales", "B+Sales", "B-", "C+Purchase", "A-"} << "3|Purchase";
    QTest::newRow("a later run takes a number after every mark is gone")
        << QStringList{"A+Sales", "A-", "B+Sales, Patti"} << "2|Sales, Patti";
    QTest::newRow("the cleared number ends no run begun after")
        << QStringList{"A+Sales", "B+Sales, Purchase", "B-", "C+Sales", "A-", "D+Patti"} << "3|Sales;4|Patti";
    QTest::newRow("an older build's mark counts") << QStringList{"5=Sales", "A+Purchase", "A-"} << "5|Sales";
    QTest::newRow("after an older build's marks all went")
        << QStringList{"5=Sales", "A+Sales", "A-", "B+Patti"} << "7|Patti";
}

void TstRecalc::markNumbersNeverGivenTwice()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, left);
    TestDb t;
    YearEndFixture f(t);
    QHash<QString, qint64> marks;
    QHash<QString, QStringList> kinds;
    const QDateTime at(QDate(2008, 11, 30), QTime(9, 0));
    for (const QString& step : steps) {
        const QString run = step.left(1);
        if (step.contains(u'=')) {
            db::exec(f.open.year,
                     "INSERT INTO RecalcRun (RecalcRunId, NewId, OldId, StartedAt, Kinds) VALUES (?, 1, 2, "
                     "'2008-11-29T09:00:00', ?)",
                     {step.section(u'=', 0, 0).toLongLong(), step.section(u'=', 1)});
        } else if (step.at(1) == u'+') {
            kinds[run] = step.mid(2).split(", ");
            marks[run] = RecalcMark::start(f.open.year, 1, 2, at, kinds[run]);
        } else {
            RecalcMark::finish(f.open.year, 1, 2, marks[run], kinds[run]);
        }
    }
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT RecalcRunId, Kinds FROM RecalcRun ORDER BY RecalcRunId"),
             left);
}

// The options changed while a run stands between its sales and its purchases (at its question):
// the purchases are not worked out by options other than those the sales were, the run says so
// and its mark stays, unless another run went through the year by the new options meanwhile. With
// the options changed back after that run, the first run still writes nothing more: the other
// run ended its mark.
void TstRecalc::optionsChangedBetweenPasses_data()
{
    QTest::addColumn<bool>("otherRun");
    QTest::addColumn<QString>("figures"); // the lines' first discounts after the run
    QTest::addColumn<QString>("left");    // the marks left
    QTest::addColumn<bool>("back");       // the options changed back after the other run
    QTest::addColumn<QString>("said");    // the run's last message
    QTest::newRow("no other run") << false << "1|10;2|7.77"
                                  << "1|Sales, Purchase" << false << QString(Recalc::kOptionsChanged);
    QTest::newRow("another run to its end") << true << "1|20;2|20"
                                            << "" << false << QString(Recalc::kOptionsChanged);
    QTest::newRow("another run to its end, the options changed back")
        << true << "1|20;2|20"
        << "" << true << QString(Recalc::kOvertaken);
}

void TstRecalc::optionsChangedBetweenPasses()
{
    QFETCH(bool, otherRun);
    QFETCH(QString, figures);
    QFETCH(QString, left);
    QFETCH(bool, back);
    QFETCH(QString, said);
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2);
    TestData::Year y(f.open.year);
    // A kind only the sales window saves: no older form's rule keeps its figures.
    y.document(recalcInvoice(14, 1, 100, {{2, 50, 10, 0}}));
    y.document(recalcInvoice(8, 2, 101, {{2, 50, 10, 0}}));
    db::exec(f.open.year, "UPDATE SPDet SET Disc1Val = 7.77");
    QStringList shown;
    bool changed = false;
    Msg::setHandler([&](const Msg::Shown& m) {
        shown << m.text;
        if (m.buttons == Msg::Buttons::YesNo && !changed) {
            changed = true;
            // The discount now an amount per unit.
            recalcOptions(f.open, 3, 2);
            if (otherRun)
                recalcOtherRun(f.open, {Recalc::Box::Sales, Recalc::Box::Purchase});
            if (back)
                recalcOptions(f.open, 1, 2);
        }
        return m.buttons == Msg::Buttons::YesNo ? Msg::Answer::Yes : Msg::Answer::Ok;
    });
    {
        FrmRecalc w(recalcPlace(f.open));
        w.box(Recalc::Box::Sales)->setChecked(true);
        w.box(Recalc::Box::Purchase)->setChecked(true);
        w.run();
        Msg::setHandler({});
        QVERIFY(changed);
        QCOMPARE(TestData::rowsText(f.open.year, "SELECT SpId, Disc1Val FROM SPDet ORDER BY SpId"), figures);
        QVERIFY(w.box(Recalc::Box::Purchase)->isChecked());
    }
    QCOMPARE(shown.last(), said);
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT RecalcRunId, Kinds FROM RecalcRun ORDER BY RecalcRunId"),
             left);
}

// The options changed as a run's sales pass is under way, and another PC's run goes through the
// year by the new options to its end (clearing the first run's mark): the first run writes nothing
// more, and the year is the other run's.
void TstRecalc::optionsChangedWithinPass()
{
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2);
    TestData::Year y(f.open.year);
    y.document(recalcInvoice(7, 1, 100, {{2, 50, 10, 0}}));
    y.document(recalcInvoice(7, 2, 100, {{2, 50, 10, 0}}));
    db::exec(f.open.year, "UPDATE SPDet SET Disc1Val = 7.77");
    MsgRecorder msgs;
    const qint64 mark =
        RecalcMark::start(f.open.year, 1, 2, QDateTime(QDate(2008, 12, 1), QTime(9, 0)), {"Sales"});
    const Recalc::Settings settings = Recalc::readSettings(f.open.settings, f.open.sys, 1, 2);
    WorkMeanwhile meanwhile([&f] {
        recalcOptions(f.open, 3, 2);
        recalcOtherRun(f.open, {Recalc::Box::Sales});
    });
    const Recalc::PassResult r = Recalc::recalcDocuments(
        recalcPlace(f.open), Recalc::kindsOf(Recalc::Box::Sales), Recalc::Pass::Sales, settings, &meanwhile);
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT SpId, Disc1Val FROM SPDet ORDER BY SpId"), "1|20;2|20");
    QVERIFY(r.optionsChanged);
    QCOMPARE(r.written, 0);
    QCOMPARE(r.failed, "A1 (kind 7) of 01-06-2008");
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT count(*) FROM RecalcRun"), "0");
    // The run's end clears no later run's mark.
    RecalcMark::start(f.open.year, 1, 2, QDateTime(QDate(2008, 12, 1), QTime(9, 5)), {"Purchase"});
    RecalcMark::finish(f.open.year, 1, 2, mark, {"Sales"});
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT RecalcRunId, Kinds FROM RecalcRun"), "3|Purchase");
}

// A run held as it comes to its documents while the options go from one state to another, another
// PC's run goes through the year by the new ones to its end (ending the first run's mark), and the
// options go back: the first run finds its options as it read them, yet writes nothing more, and
// the year is the other run's.
void TstRecalc::overtakenWithinPass()
{
    TestDb t;
    YearEndFixture f(t);
    recalcOptions(f.open, 1, 2);
    TestData::Year y(f.open.year);
    y.document(recalcInvoice(7, 1, 100, {{2, 50, 10, 0}}));
    y.document(recalcInvoice(7, 2, 100, {{2, 50, 10, 0}}));
    y.document(recalcInvoice(7, 3, 100, {{2, 50, 10, 0}}));
    db::exec(f.open.year, "UPDATE SPDet SET Disc1Val = 7.77");
    MsgRecorder msgs;
    Recalc::Settings settings = Recalc::readSettings(f.open.settings, f.open.sys, 1, 2);
    settings.runMark =
        RecalcMark::start(f.open.year, 1, 2, QDateTime(QDate(2008, 12, 1), QTime(9, 0)), {"Sales"});
    WorkMeanwhile meanwhile([&f] {
        recalcOptions(f.open, 3, 2);
        recalcOtherRun(f.open, {Recalc::Box::Sales});
        recalcOptions(f.open, 1, 2);
    });
    const Recalc::PassResult r = Recalc::recalcDocuments(
        recalcPlace(f.open), Recalc::kindsOf(Recalc::Box::Sales), Recalc::Pass::Sales, settings, &meanwhile);
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT SpId, Disc1Val FROM SPDet ORDER BY SpId"),
             "1|20;2|20;3|20");
    QVERIFY(r.overtaken);
    QVERIFY(!r.optionsChanged);
    QCOMPARE(r.written, 0);
    QCOMPARE(r.failed, "A1 (kind 7) of 01-06-2008");
    QCOMPARE(r.error, QString(Recalc::kOvertaken));
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT count(*) FROM RecalcRun"), "0");
}

ZENTAVO_TEST_MAIN(TstRecalc)
#include "tst_recalc.moc"
