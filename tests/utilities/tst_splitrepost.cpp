// The split reposting: an invoice's discount and tax on their own accounts with the sales line
// balancing the party's amount; a charge without an account stays in the sales line; a rounding
// line stays; a document without an accounts voucher is skipped and named, one whose voucher
// cannot be written is named and left as it was; a sales return's tax gets a journal voucher
// numbered after the year's last (the tax account debited, as a return reverses a bill), found
// again by the next run.
#include "RecalcRun.h"
#include "RecalcSetup.h"
#include "SplitRepost.h"
#include "TestData.h"
#include "TestMain.h"
#include "YearEndFixture.h"
#include "db/Query.h"

#include <QTest>

namespace {

// A document with its charges and its accounts voucher (party against the sales line, and a
// rounding line when given), linked to it.
void splitDocument(TestData::Year& y, int docId, qint64 id, const QString& isoDate, double disc, double tax,
                   double partyAmount, double roundLine = 0, bool linked = true)
{
    y.document(TestData::Doc(docId, QStringLiteral("R"), id)
                   .id(id)
                   .date(isoDate)
                   .party(100)
                   .set(QStringLiteral("Act2Id"), 2)
                   .set(QStringLiteral("STaxType"), QStringLiteral("1"))
                   .set(QStringLiteral("DiscVal"), disc)
                   .set(QStringLiteral("STaxVal"), tax)
                   .line(TestData::Line(10, 1).rate(100)));
    const QString partySide = docId == 11 ? QStringLiteral("2") : QStringLiteral("1");
    const QString other = docId == 11 ? QStringLiteral("1") : QStringLiteral("2");
    TestData::Posting p(docId, QStringLiteral("R"), id, isoDate);
    p.id(id).account(100, 4, partySide, partyAmount).line(2, 6, other, partyAmount - roundLine);
    if (roundLine != 0)
        p.line(26, 8, other, roundLine, {{QStringLiteral("ChqNo"), QStringLiteral("17")}});
    y.posting(p);
    if (linked)
        y.row(QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"), 0,
              {{QStringLiteral("MdlId"), 2},
               {QStringLiteral("MdlFrTrnId"), id},
               {QStringLiteral("MdlToTrnId"), id},
               {QStringLiteral("EngnId"), 1},
               {QStringLiteral("EngnFrTrnId"), id},
               {QStringLiteral("EngnToTrnId"), id}});
}

QString splitLines(const QSqlDatabase& year, qint64 file1Id)
{
    return TestData::rowsText(
        year,
        "SELECT ChqNo, ActId, ActEffect, printf('%.2f', Amt) FROM File2 WHERE File1Id = ? "
        "ORDER BY ActEffect, ChqNo",
        {file1Id});
}

} // namespace

class TstSplitRepost : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chargesOnTheirAccounts();
};

void TstSplitRepost::chargesOnTheirAccounts()
{
    TestDb t;
    YearEndFixture f(t);
    TestData::Masters(f.open.masters)
        .account(105, QStringLiteral("Discount Allowed"), 10)
        .account(106, QStringLiteral("VAT Output"), 8);
    postingDefinition(f.open.settings, 7, QStringLiteral("2008-04-01"), {{2, 106}});
    postingDefinition(f.open.settings, 7, QStringLiteral("2008-06-01"), {{1, 105}, {2, 106}});
    postingDefinition(f.open.settings, 11, QStringLiteral("2008-04-01"), {{2, 106}});
    TestData::Year y(f.open.year);
    splitDocument(y, 7, 1, QStringLiteral("2008-06-05"), 10, 5, 95);
    splitDocument(y, 7, 2, QStringLiteral("2008-05-05"), 10, 5, 95);
    splitDocument(y, 7, 3, QStringLiteral("2008-06-06"), 0, 5, 100.5, 0.5);
    splitDocument(y, 7, 4, QStringLiteral("2008-06-07"), 10, 5, 95, 0, false);
    splitDocument(y, 11, 5, QStringLiteral("2008-06-05"), 0, 5, 105);
    // A voucher that cannot be written keeps its lines; the walk goes on.
    splitDocument(y, 7, 6, QStringLiteral("2008-06-08"), 10, 5, 95);
    db::exec(f.open.year,
             "CREATE TRIGGER split_fails BEFORE INSERT ON File2 WHEN NEW.File1Id = 6 BEGIN SELECT "
             "RAISE(ABORT, 'the file is damaged'); END");
    y.posting(TestData::Posting(69, QString(), 7, QStringLiteral("2008-05-01"))
                  .id(50)
                  .account(102, 10, QStringLiteral("1"), 1)
                  .line(104, 1, QStringLiteral("2"), 1));
    const Recalc::Place place{{f.open.year, f.open.masters, f.open.settings}, f.open.sys, {1, 2}};

    for (int run = 1; run <= 2; ++run) {
        const SplitRepost::KindResult sales = SplitRepost::repostKind(place, 7);
        QCOMPARE(sales.reposted, 3);
        QCOMPARE(sales.skipped, QStringList({"R4 (kind 7) of 07-06-2008"}));
        QCOMPARE(sales.failed, QStringList({"R6 (kind 7) of 08-06-2008: the file is damaged"}));
        QCOMPARE(splitLines(f.open.year, 6), "|2|2|95.00");
        QCOMPARE(splitLines(f.open.year, 1), "6|105|1|10.00;|2|2|100.00;7|106|2|5.00");
        QCOMPARE(splitLines(f.open.year, 2), "|2|2|90.00;7|106|2|5.00");
        QCOMPARE(splitLines(f.open.year, 3), "|2|2|95.00;17|26|2|0.50;7|106|2|5.00");
        QCOMPARE(db::scalar(f.open.year, "SELECT DocAmt FROM File1 WHERE File1Id = 1").toDouble(), 95.0);

        QCOMPARE(SplitRepost::repostKind(place, 11).reposted, 1);
        QCOMPARE(splitLines(f.open.year, 5), "|2|1|105.00");
        QCOMPARE(TestData::rowsText(
                     f.open.year,
                     "SELECT F.DocNo, F.ActId, F.ActEffect, F.DocAmt, F.LinkId, F.DocRmk, L.ActId, "
                     "L.ActEffect, L.Amt FROM MdlsDefM M JOIN File1 F ON F.File1Id = M.EngnFrTrnId JOIN "
                     "File2 L ON L.File1Id = F.File1Id WHERE M.MdlFrTrnId = 5 AND F.DocId = '69'"),
                 "8|106|1|5|7|JV Passed from Sales Return No R5 dated on 05-Jun-2008|2|2|5");
        QCOMPARE(db::scalar(f.open.year, "SELECT count(*) FROM File1 WHERE DocId = '69'").toInt(), 2);
    }
}

ZENTAVO_TEST_MAIN(TstSplitRepost)
#include "tst_splitrepost.moc"
