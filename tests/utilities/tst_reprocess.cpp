// The reset and reprocess of postings: the refusals of a choice; a counter bill paid by two means
// gets one debit line per means against its net, a pharma sale its own kind and net (its lines'
// tax in it), a bill whose means do not add up is named and not posted; journals carry the
// session's status and the lines' units; a document that moves no stock keeps a link naming no
// journal; a second run leaves one journal per document; a failure inside one document leaves its
// rows and the walk goes on; the reset removes what its options say and counts it, and a process
// after it gives each document a journal of its own.
#include "CompanySettings.h"
#include "RecalcRun.h"
#include "Reprocess.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"

#include <QTest>

namespace {

Recalc::Place reprocessPlace(const YearEnd::OpenYear& o)
{
    Recalc::Place p{{o.year, o.masters, o.settings}, o.sys, {}};
    p.ctx.companyId = 1;
    p.ctx.yearId = 2;
    p.ctx.sttsId = QStringLiteral("3");
    p.ctx.engnDat = QStringLiteral("T1_2.sdb");
    p.ctx.today = QDate(2008, 12, 1);
    return p;
}

Reprocess::Choice reprocessChoice(std::initializer_list<Reprocess::Option> options,
                                  const QDate& from = {2008, 4, 1}, const QDate& to = {2009, 3, 31})
{
    Reprocess::Choice c;
    for (const Reprocess::Option o : options)
        c.ticked[int(o)] = true;
    c.from = from;
    c.to = to;
    return c;
}

// A bill of two lines (2 x 50.00 and 1 x 100.00, unit 1) and its means of payment.
TestData::Doc reprocessBill(int docId, qint64 id, const QString& isoDate, const TestData::Row& payments)
{
    TestData::Doc d(docId, QStringLiteral("C"), id);
    d.id(id).date(isoDate).party(100).set(QStringLiteral("UpStk"), QStringLiteral("1"));
    for (const auto& p : payments)
        d.set(p.first, p.second);
    d.line(TestData::Line(10, 2).rate(50).unit(1)).line(TestData::Line(11, 1).rate(100).unit(1));
    return d;
}

} // namespace

class TstReprocess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refusals_data();
    void refusals();
    void documentsPostedAfresh();
    void counterNetByTheBillsRecord_data();
    void counterNetByTheBillsRecord();
    void resetRemovesByOption();
    void resetThenProcessKeepsEachJournal();
    void resetThenProcessKeepsEachVoucher();
};

void TstReprocess::refusals_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("message");
    QTest::newRow("reset, nothing ticked")
        << false << QDate(2008, 4, 1) << true << "Please select document option";
    QTest::newRow("start, nothing ticked")
        << false << QDate(2008, 4, 1) << false << "Please select at least one transaction type.";
    QTest::newRow("dates the wrong way round")
        << true << QDate(2008, 3, 31) << true << "To date should be either more than or equal to from date.";
    QTest::newRow("one day") << true << QDate(2008, 4, 1) << false << "";
}

void TstReprocess::refusals()
{
    QFETCH(bool, ticked);
    QFETCH(QDate, to);
    QFETCH(bool, reset);
    Reprocess::Choice c;
    c.ticked[int(Reprocess::Option::Challans)] = ticked;
    c.from = QDate(2008, 4, 1);
    c.to = to;
    QTEST(Reprocess::refusal(c, reset), "message");
}

void TstReprocess::documentsPostedAfresh()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Masters(f.open.masters)
        .account(105, QStringLiteral("Card Bank"), 3)
        .row(QStringLiteral("ActDef2"), QStringLiteral("ActDef2Id"), 1,
             {{QStringLiteral("NewId"), 1},
              {QStringLiteral("CrdDate"), QStringLiteral("2008-04-01")},
              {QStringLiteral("CrdActId1"), 105}});
    TestData::Year y(f.open.year);
    y.document(reprocessBill(135, 1, QStringLiteral("2008-06-01"), {{"PayCash", 100}, {"PayCard", 100}}));
    y.document(reprocessBill(93, 2, QStringLiteral("2008-06-02"), {{"PayCheque", 150}, {"PayCredit", 60}}));
    // Its first line's tax is part of its net.
    db::exec(f.open.year, "UPDATE SPDet SET Disc2Val = 10 WHERE SpId = 2 AND SrNo = 1");
    y.document(reprocessBill(135, 3, QStringLiteral("2008-06-03"), {{"PayCash", 150}}));
    y.document(reprocessBill(4, 4, QStringLiteral("2008-06-04"), {{"UpStk", QStringLiteral("2")}}));
    y.document(reprocessBill(4, 5, QStringLiteral("2008-06-05"), {}));
    y.document(reprocessBill(4, 6, QStringLiteral("2009-04-01"), {}));
    db::exec(f.open.year,
             "CREATE TRIGGER reprocess_fails BEFORE INSERT ON SF2 WHEN (SELECT DocNo FROM SF1 WHERE "
             "SF1Id = NEW.SF1Id) = 5 BEGIN SELECT RAISE(ABORT, 'the file is damaged'); END");
    const Reprocess::Choice c =
        reprocessChoice({Reprocess::Option::Counter, Reprocess::Option::Pharma, Reprocess::Option::Challans});
    for (int run = 1; run <= 2; ++run) {
        const Reprocess::ProcessResult r = Reprocess::process(reprocessPlace(f.open), c);
        QCOMPARE(r.documents, 5);
        QCOMPARE(r.stockVouchers, 3);
        QCOMPARE(r.paymentVouchers, 2);
        QCOMPARE(r.notPosted, QStringList({"C3 (kind 135) of 03-06-2008"}));
        QCOMPARE(r.failed, QStringList({"C5 (kind 4) of 05-06-2008: the file is damaged"}));
        QCOMPARE(TestData::rowsText(
                     f.open.year,
                     "SELECT M.MdlFrTrnId, S.DocId, S.SttsId, group_concat(D.PrdId || ':' || D.UnitId) "
                     "FROM MdlsDefM M JOIN SF1 S ON S.SF1Id = M.EngnFrTrnId JOIN SF2 D ON D.SF1Id = "
                     "S.SF1Id WHERE M.EngnId = 2 GROUP BY M.MdlDefMId ORDER BY M.MdlFrTrnId"),
                 "1|135|3|10:1,11:1;2|93|3|10:1,11:1;3|135|3|10:1,11:1");
        QCOMPARE(db::scalar(f.open.year, "SELECT count(*) FROM SF1").toInt(), 3);
        QCOMPARE(TestData::rowsText(
                     f.open.year,
                     "SELECT MdlFrTrnId, EngnFrTrnId FROM MdlsDefM WHERE EngnId = 2 AND MdlFrTrnId = 4"),
                 "4|0");
        QCOMPARE(TestData::rowsText(
                     f.open.year,
                     "SELECT M.MdlFrTrnId, F1.DocId, F1.ActId, F1.ActEffect, printf('%.2f', F1.DocAmt), "
                     "F2.ChqNo, F2.ActId, F2.ActEffect, printf('%.2f', F2.Amt) FROM MdlsDefM M JOIN File1 "
                     "F1 ON F1.File1Id = M.EngnFrTrnId JOIN File2 F2 ON F2.File1Id = F1.File1Id WHERE "
                     "M.EngnId = 1 ORDER BY M.MdlFrTrnId, F2.File2Id"),
                 "1|135|2|2|200.00|12|1|1|100.00;1|135|2|2|200.00|13|105|1|100.00;"
                 "2|93|2|2|210.00|14|100|1|210.00");
    }
}

// A counter bill of 200.00 with a tax of 10.00 on its first line posts its net by its own record
// of its rates, whatever the company's tax pick-up says now: 210.00 where the tax was added on top,
// 200.00 where the rates held it. Paid in cash by that net, it is posted.
void TstReprocess::counterNetByTheBillsRecord_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("pickUp");
    QTest::addColumn<QString>("net");
    QTest::newRow("tax added, pick-up from the product master") << 0 << 1 << "210.00";
    QTest::newRow("tax added, rates inclusive now") << 0 << 3 << "210.00";
    QTest::newRow("rates holding the tax, pick-up from the product master now") << 1 << 1 << "200.00";
    QTest::newRow("rates holding the tax, rates inclusive") << 1 << 3 << "200.00";
}

void TstReprocess::counterNetByTheBillsRecord()
{
    QFETCH(int, record);
    QFETCH(int, pickUp);
    QFETCH(QString, net);
    TestDb t;
    YearEndFixture f(t);
    // The company's row as a new company starts it, then its pick-up as its settings window stores it.
    const CompanySettings::Strings fresh = CompanySettings::newCompany();
    if (!db::exists(f.open.sys, "SELECT 1 FROM NewMst WHERE NewId = 1"))
        TestData::Masters(f.open.sys, 1)
            .row(QStringLiteral("NewMst"), QStringLiteral("NewId"), 1,
                 {{QStringLiteral("NewRes1"), fresh.res1}, {QStringLiteral("NewRes2"), fresh.res2}});
    CompanySettings::Strings s = CompanySettings::load(f.open.sys, 1);
    s.put(CompanySettings::TaxPickUp, QString::number(pickUp));
    CompanySettings::save(f.open.sys, 1, s);
    QCOMPARE(CompanySettings::load(f.open.sys, 1).numeric(CompanySettings::TaxPickUp), pickUp);
    TestData::Doc bill(135, QStringLiteral("C"), 1);
    bill.id(1).date(QStringLiteral("2008-06-01")).party(100);
    bill.set(QStringLiteral("UpStk"), QStringLiteral("1"))
        .set(QStringLiteral("TaxIncl"), record)
        .set(QStringLiteral("PayCash"), net.toDouble());
    bill.line(TestData::Line(10, 2).rate(50).unit(1).set(QStringLiteral("Disc2Val"), 10.0))
        .line(TestData::Line(11, 1).rate(100).unit(1));
    TestData::Year(f.open.year).document(bill);
    const Reprocess::ProcessResult r =
        Reprocess::process(reprocessPlace(f.open), reprocessChoice({Reprocess::Option::Counter}));
    QCOMPARE(r.notPosted, QStringList());
    QCOMPARE(r.paymentVouchers, 1);
    QCOMPARE(TestData::rowsText(
                 f.open.year, "SELECT printf('%.2f', F1.DocAmt), F2.ChqNo, F2.ActId, printf('%.2f', F2.Amt) "
                              "FROM MdlsDefM M JOIN File1 F1 ON F1.File1Id = M.EngnFrTrnId JOIN File2 F2 ON "
                              "F2.File1Id = F1.File1Id WHERE M.EngnId = 1 AND M.MdlFrTrnId = 1"),
             QStringLiteral("%1|12|1|%1").arg(net));
}

void TstReprocess::resetRemovesByOption()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Year y(f.open.year);
    y.document(reprocessBill(135, 1, QStringLiteral("2008-06-01"), {{"PayCash", 200}}));
    y.document(reprocessBill(7, 2, QStringLiteral("2008-06-02"), {}));
    y.document(reprocessBill(4, 3, QStringLiteral("2008-07-02"), {}));
    const Recalc::Place place = reprocessPlace(f.open);
    const Reprocess::Choice all = reprocessChoice(
        {Reprocess::Option::Counter, Reprocess::Option::SalesStd, Reprocess::Option::Challans});
    QCOMPARE(Reprocess::process(place, all).stockVouchers, 3);

    // A standard sale ticked keeps every accounts voucher; the period bounds the stock vouchers.
    Reprocess::ResetResult r =
        Reprocess::reset(place, reprocessChoice({Reprocess::Option::Counter, Reprocess::Option::SalesStd},
                                                {2008, 6, 1}, {2008, 6, 1}));
    QCOMPARE(r.stockVouchers, 1);
    QCOMPARE(r.accountsVouchers, 0);
    r = Reprocess::reset(place, reprocessChoice({Reprocess::Option::Counter, Reprocess::Option::Challans}));
    QCOMPARE(r.stockVouchers, 1);
    QCOMPARE(r.accountsVouchers, 1);
    QCOMPARE(TestData::rowsText(f.open.year, "SELECT DocId FROM SF1"), "7");
    QCOMPARE(db::scalar(f.open.year, "SELECT count(*) FROM File1").toInt(), 0);
}

// The journals a reset removes free their keys, which the process gives the next journals it writes:
// two challans whose journals were written the other way round from their keys (the later challan
// first), beside a sale's journal the reset keeps, reset and processed, each get a journal of their
// own, and every link names its own document's.
void TstReprocess::resetThenProcessKeepsEachJournal()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Year y(f.open.year);
    y.document(reprocessBill(4, 1, QStringLiteral("2008-06-01"), {}));
    y.document(reprocessBill(4, 2, QStringLiteral("2008-06-05"), {}));
    y.document(reprocessBill(7, 3, QStringLiteral("2008-06-03"), {}));
    const Recalc::Place place = reprocessPlace(f.open);
    QCOMPARE(Reprocess::process(place, reprocessChoice({Reprocess::Option::SalesStd})).stockVouchers, 1);
    QCOMPARE(
        Reprocess::process(place, reprocessChoice({Reprocess::Option::Challans}, {2008, 6, 5}, {2008, 6, 5}))
            .stockVouchers,
        1);
    QCOMPARE(Reprocess::process(place, reprocessChoice({Reprocess::Option::Challans})).stockVouchers, 2);
    const QString journals = "SELECT M.MdlFrTrnId, S.SF1Id, S.DocId, S.DocNo, count(D.SF2Id) FROM MdlsDefM M "
                             "JOIN SF1 S ON S.SF1Id = M.EngnFrTrnId JOIN SF2 D ON D.SF1Id = S.SF1Id WHERE "
                             "M.EngnId = 2 GROUP BY M.MdlDefMId ORDER BY M.MdlFrTrnId";
    QCOMPARE(TestData::rowsText(f.open.year, journals), "1|3|4|1|2;2|2|4|2|2;3|1|7|3|2");

    const Reprocess::Choice challans = reprocessChoice({Reprocess::Option::Challans});
    QCOMPARE(Reprocess::reset(place, challans).stockVouchers, 2);
    QCOMPARE(Reprocess::process(place, challans).stockVouchers, 2);
    QCOMPARE(TestData::rowsText(f.open.year, journals), "1|2|4|1|2;2|3|4|2|2;3|1|7|3|2");
    QCOMPARE(db::scalar(f.open.year, "SELECT count(*) FROM SF1").toInt(), 3);
}

// Two counter bills whose vouchers were written out of date order (the later bill's first): the
// reset of the counter bills removes both vouchers and their links with them, so that the process
// after it gives each bill a voucher of its own rather than writing one over the other's key.
void TstReprocess::resetThenProcessKeepsEachVoucher()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Year y(f.open.year);
    y.document(reprocessBill(135, 1, QStringLiteral("2008-06-01"), {{"PayCash", 200}}));
    y.document(reprocessBill(135, 2, QStringLiteral("2008-06-05"), {{"PayCash", 200}}));
    db::exec(f.open.year, "UPDATE SPDet SET Qty = 3 WHERE SpId = 2 AND SrNo = 1");
    db::exec(f.open.year, "UPDATE SP SET PayCash = 250 WHERE SPId = 2");
    const Recalc::Place place = reprocessPlace(f.open);
    const auto counter = [](const QDate& from, const QDate& to) {
        return reprocessChoice({Reprocess::Option::Counter}, from, to);
    };
    QCOMPARE(Reprocess::process(place, counter({2008, 6, 5}, {2008, 6, 5})).paymentVouchers, 1);
    QCOMPARE(Reprocess::process(place, counter({2008, 6, 1}, {2008, 6, 1})).paymentVouchers, 1);
    const QString vouchers = "SELECT M.MdlFrTrnId, F.File1Id, printf('%.2f', F.DocAmt) FROM MdlsDefM M JOIN "
                             "File1 F ON F.File1Id = M.EngnFrTrnId WHERE M.EngnId = 1 ORDER BY M.MdlFrTrnId";
    QCOMPARE(TestData::rowsText(f.open.year, vouchers), "1|2|200.00;2|1|250.00");

    const Reprocess::Choice year = counter({2008, 4, 1}, {2009, 3, 31});
    QCOMPARE(Reprocess::reset(place, year).accountsVouchers, 2);
    QCOMPARE(Reprocess::process(place, year).paymentVouchers, 2);
    QCOMPARE(TestData::rowsText(f.open.year, vouchers), "1|1|200.00;2|2|250.00");
    QCOMPARE(db::scalar(f.open.year, "SELECT count(*) FROM File1").toInt(), 2);
}

ZENTAVO_TEST_MAIN(TstReprocess)
#include "tst_reprocess.moc"
