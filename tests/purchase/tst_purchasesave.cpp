// The purchase save on the shared save run: header and line rows as stored, the cash purchase's
// books party, the accounts voucher under the posting definitions (none, discount only, round-off
// with a tax account, a return mirrored), the stock and batch rows with the free quantity, a number
// another PC took meanwhile, "Don't Update Stock" on a re-save, the excise register rewritten per
// product, a goods received note another purchase took meanwhile (refused, nothing written), and
// another PC's lock: the collision message, nothing written, rates included.
#include "PurchaseLoad.h"
#include "PurchaseSaveFixture.h"
#include "ShortBusyWait.h"
#include "StatementSteps.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <limits>

namespace {

namespace G = PurchaseGrid;
using namespace PurchaseSaveFixture;

// Another PC in the middle of its save: holds the year file's write lock until destroyed.
class PurchaseSaveOtherPc
{
public:
    // Opens a second connection to the same SQLite file and starts a transaction on it. The path
    // has to be that of the year file the save under test writes to, or the lock holds up nothing.
    explicit PurchaseSaveOtherPc(const QString& path)
    {
        // Qt keeps connections by name, so this one needs a name of its own to stay apart from the
        // fixture's. The name is fixed, so two of these objects must not exist at once.
        m_cn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("purchase-other-pc"));
        m_cn.setDatabaseName(path);
        m_cn.open();
        // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first
        // write and block nobody. The query object is gone after this statement, but the
        // transaction belongs to the connection and stays open.
        QSqlQuery(m_cn).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    // Gives the lock back without having changed anything, then takes the connection out of Qt's
    // list so that the name can be used again.
    ~PurchaseSaveOtherPc()
    {
        QSqlQuery(m_cn).exec(QStringLiteral("ROLLBACK"));
        m_cn.close();
        // The member must let go of the connection before removeDatabase is called; Qt warns that
        // the connection is still in use when a QSqlDatabase copy of it is alive.
        m_cn = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("purchase-other-pc"));
    }

private:
    // The lock lasts as long as this connection's open transaction.
    QSqlDatabase m_cn;
};

} // namespace

// Each test makes its own TestDb and files, so no test depends on the rows or numbers of another.
// The usual path is to take the fixture's purchase (PB 12, ten of rice at 100), change what the
// case is about, save it through purchaseSaveRun and read the tables back as text. A re-save is
// the same Document with spId set to the id the first save returned. A slot ending in _data feeds
// its rows to the slot of the same name, which runs once per row.
class TstPurchaseSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Saves one line with the less common columns filled in and compares the stored header and
    // line column by column, which pins both what is copied from the document and what the save
    // derives itself.
    void headerAndLineRows()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        QStringList& l = doc.lines[0];
        l[G::kFreeQty] = QStringLiteral("2");
        l[G::kDiscRate] = QStringLiteral("5.0000");
        l[G::kDiscValue] = QStringLiteral("50.00");
        l[G::kExciseValue] = QStringLiteral("25.00");
        l[G::kExumRate] = QStringLiteral("3");
        // Longer than the column keeps: the row read back below holds a shorter run of the same
        // letter, so remarks are cut to fit and the save is not refused for them.
        l[G::kRemarks] = QString(40, u'r');
        l[G::kGrnNo] = QStringLiteral("G1");
        // The class is typed with spaces, yet PrdExt5 comes back empty, because this document does
        // not set the tax place to 2. In taxPerProductByClass, which does, the classes are stored
        // in that column.
        l[G::kTaxTypeId] = QStringLiteral(" 1 ");
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        // Act1Id and CNTId both hold the supplier here; the cash purchase is where they part.
        // LinkId and DCGRN stay 0 although the line shows note number G1, since that is text and
        // no note id was given.
        QCOMPARE(
            purchaseSaveRow(f.year,
                            "select DocPref, DocNo, DocId, DocDate, Grp1Id, Act1Id, Grp2Id, Act2Id, CNTId, "
                            "BillNo, BillDate, DispDocDate, IssTime, UpStk, SttsId, LinkId, DCGRN from SP "
                            "where SPId = ?",
                            {r.spId}),
            QString("DocPref=PB|DocNo=12|DocId=8|DocDate=2024-05-10|Grp1Id=5|Act1Id=100|Grp2Id=7|"
                    "Act2Id=50|CNTId=100|BillNo=INV-77|BillDate=2008-04-05|DispDocDate=2024-05-12|"
                    "IssTime=00:00|UpStk=1|SttsId=1|LinkId=0|DCGRN=0"));
        // Derived values: ExPUnit is the excise over the quantity, 25 / 10 = 2.5. RetlCode joins
        // prefix, number and bill date, PB + 12 + 20080405. The free quantity goes to Qty3 and
        // leaves Qty at 10, and the discount leaves Rate at 100. LnkDocNo is stored with a space
        // after the number.
        QCOMPARE(
            purchaseSaveRow(f.year,
                            "select SrNo, PrdId, Qty, UnitId, Rate, Disc1Rate, Disc1Val, ExVal, ExPUnit, "
                            "RetlCode, Qty1, Qty2, Qty3, ExumRate, LnkDocNo, PrdExt4, PrdExt5 from SPDet "
                            "where SpId = ?",
                            {r.spId}),
            QString("SrNo=1|PrdId=10|Qty=10|UnitId=1|Rate=100|Disc1Rate=5|Disc1Val=50|ExVal=25|"
                    "ExPUnit=2.5|RetlCode=PB1220080405|Qty1=10|Qty2=0|Qty3=2|ExumRate=3|LnkDocNo=G1 |"
                    "PrdExt4=rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr|PrdExt5="));
    }

    // The cash flag changes the party the books see, not the supplier on record: Act1Id and the
    // voucher go to account 1 of group 2, while CNTId still names supplier 100.
    void cashPurchaseBooksTheCashAccount()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.header.cash = true;
        int asked = 0;
        const PurchaseSave::Result r = purchaseSaveRun(f, doc, &asked);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        QCOMPARE(purchaseSaveRow(f.year, "select Grp1Id, Act1Id, CNTId from SP where SPId = ?", {r.spId}),
                 QString("Grp1Id=2|Act1Id=1|CNTId=100"));
        QCOMPARE(purchaseSaveRow(f.year, "select GrpId, ActId, ActEffect, DocAmt from File1", {}),
                 QString("GrpId=2|ActId=1|ActEffect=2|DocAmt=1000"));
        // The counter was handed to the save run, and a cash purchase must leave it at 0.
        QCOMPARE(asked, 0);
    }

    // In the lines column the voucher's entries are joined by semicolons, each written as a
    // leading code, the account, the side and the amount. Side 1 is debit and 2 is credit; the
    // purchase account's own entry has an empty code. The goods are 1000.00 in each row, and the
    // net must agree with the other figures, as the test hands them to the save without
    // calculating them.
    void postings_data()
    {
        QTest::addColumn<QString>("definitions");
        QTest::addColumn<int>("docId");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("round");
        QTest::addColumn<double>("net");
        QTest::addColumn<QString>("lines");
        // 1000 - 50 + 40 + 0.40 = 990.40, all of it on account 50 because no other account is
        // defined.
        QTest::newRow("no definition: the net on the purchase line")
            << "" << 8 << 50.0 << 40.0 << 0.40 << 990.40 << "|50|1|990.40";
        // The discount has its own account and is credited there, so the purchase line carries the
        // goods and the tax, 1000 + 40 = 1040.00; less the 50.00 credit this gives the net of
        // 990.00.
        QTest::newRow("discount account only: the tax stays on the purchase line")
            << "disc" << 8 << 50.0 << 40.0 << 0.0 << 990.0 << "|50|1|1040.00;6|40|2|50.00";
        // With no discount given there is no discount entry, although the definition has an
        // account for one: 1000.00 + 0.40 + 40.00 = 1040.40.
        QTest::newRow("round-off with a tax account")
            << "disc+tax" << 8 << 0.0 << 40.0 << 0.40 << 1040.40 << "|50|1|1000.00;17|26|1|0.40;7|41|1|40.00";
        // Document kind 12 has the same amounts with the sides exchanged: 1000.00, 0.40 and 40.00
        // are credited and 50.00 is debited, which comes to 990.40 on the credit side.
        QTest::newRow("a return mirrors every side")
            << "disc+tax" << 12 << 50.0 << 40.0 << 0.40 << 990.40
            << "|50|2|1000.00;17|26|2|0.40;6|40|1|50.00;7|41|2|40.00";
    }

    // Puts the row's figures straight into the footer, saves, and checks the voucher twice: entry
    // by entry, and as a sum that has to match the net however the amounts were split over
    // accounts.
    void postings()
    {
        QFETCH(QString, definitions);
        QFETCH(int, docId);
        QFETCH(double, discount);
        QFETCH(double, tax);
        QFETCH(double, round);
        QFETCH(double, net);
        QFETCH(QString, lines);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, definitions);
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.docId = docId;
        doc.footer.discVal = discount;
        // With the tax in the footer, the footer's class chooses the account; class 1 leads to
        // account 41 where the definition has tax accounts.
        doc.footer.taxKind = QStringLiteral("1");
        doc.footer.sTaxVal = tax;
        doc.footer.round = round;
        doc.footer.net = net;
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        QCOMPARE(purchaseSaveVoucher(f.year, r.spId), lines);
        // Debits less credits must equal the net, and for the return its negative. Both sides are
        // formatted to two decimals and compared as text, so tiny differences from adding doubles
        // do not matter. The year file holds just this voucher, so the sum needs no filter.
        QCOMPARE(db::scalar(f.year,
                            "select printf('%.2f', sum(case when ActEffect = '1' then Amt else -Amt end)) "
                            "from File2")
                     .toString(),
                 QString(docId == 12 ? "-990.40" : QString::number(net, 'f', 2)));
    }

    // Tax per product: each line's class (column 40) posts to its own class's account, also on a
    // re-save that changes the classes; the grid's tax box plays no part.
    void taxPerProductByClass()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc+tax");
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.settings.intTaxPlace = 2;
        doc.footer.taxKind = QStringLiteral("2"); // what a tax box would hold: not read
        doc.lines << purchaseSaveLine(2, kSaveWheat, 5, 100) << purchaseSaveLine(3, kSaveRice, 1, 100);
        const QList<std::pair<const char*, const char*>> taxes{{"1", "40.00"}, {"2", "25.00"}, {"1", "4.00"}};
        for (int i = 0; i < taxes.size(); ++i) {
            doc.lines[i][G::kTaxTypeId] = QString::fromLatin1(taxes[i].first);
            doc.lines[i][G::kTaxValue] = QString::fromLatin1(taxes[i].second);
        }
        // Goods 1000 + 500 + 100 = 1600 and taxes 40 + 25 + 4 = 69.
        doc.footer.net = 1669.00;
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        // Lines of the same class are added into one entry: 40.00 + 4.00 = 44.00 on account 41 for
        // class 1, and 25.00 on account 42 for class 2. The goods of all three lines stay together
        // on account 50.
        QCOMPARE(purchaseSaveVoucher(f.year, r.spId), QString("|50|1|1600.00;7|41|1|44.00;7|42|1|25.00"));
        // The inner select puts the rows in line order before group_concat joins them, so the text
        // shows which line has which class.
        QCOMPARE(db::scalar(f.year, "select group_concat(PrdExt5, '|') from (select PrdExt5 from SPDet "
                                    "order by SrNo)")
                     .toString(),
                 QString("1|2|1"));

        // Re-saved with the wheat's class changed to "1": one tax line, the CST line gone.
        doc.spId = r.spId;
        doc.lines[1][G::kTaxTypeId] = QStringLiteral("1");
        QCOMPARE(int(purchaseSaveRun(f, doc).outcome), int(PurchaseSave::Outcome::Saved));
        QCOMPARE(purchaseSaveVoucher(f.year, r.spId), QString("|50|1|1600.00;7|41|1|69.00"));
        // Counts the whole table, so it also finds entries of the first save left behind under
        // another voucher, which the check of this purchase's voucher could miss.
        QCOMPARE(purchaseSaveCount(f.year, "File2"), 2);
    }

    // Tax per product under a definition whose class account (VAT Input for class "1", CST Input for
    // class "2") is missing from the company's accounts: refused in the words that name the
    // definition and the account, and nothing written; a class's account is checked as the main
    // accounts are.
    void classTaxAccountDeletedWhileOpen_data()
    {
        // One row per tax class, so that a check covering just one of the two class accounts would
        // fail here.
        QTest::addColumn<qint64>("account");
        QTest::newRow("class 1's") << kSaveTaxAccount;
        QTest::newRow("class 2's") << kSaveCstAccount;
    }
    void classTaxAccountDeletedWhileOpen()
    {
        QFETCH(qint64, account);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc+tax");
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.settings.intTaxPlace = 2;
        doc.lines << purchaseSaveLine(2, kSaveWheat, 5, 100);
        doc.lines[0][G::kTaxTypeId] = QStringLiteral("1");
        doc.lines[0][G::kTaxValue] = QStringLiteral("40.00");
        doc.lines[1][G::kTaxTypeId] = QStringLiteral("2");
        doc.lines[1][G::kTaxValue] = QStringLiteral("25.00");
        doc.footer.net = 1565.00;
        // Deleted after the fixture has set up the definition, which therefore still names the
        // account. The save has to find this out itself when it posts.
        db::exec(f.master, "delete from ActMst where ActId = ?", {account});
        // The callback answers the bill-wise question by accepting the amount on account, so that
        // answer gives no ground for a refusal and the missing account is what decides the
        // outcome.
        const PurchaseSave::Result r =
            PurchaseSave::save(f.connections(), doc, purchaseSaveContext(), [](BillWise::Proposal& p) {
                BillWise::acceptOnAccount(p);
                return BillWise::Outcome::OnAccount;
            });
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Refused));
        QCOMPARE(
            r.refusal.text,
            QStringLiteral("The posting definition of Purchase - Standard dated 01-04-2024 names account "
                           "number %1, which is not among the company's accounts: nothing is posted to "
                           "it. Name an existing account in that definition, or make the account again.")
                .arg(account));
        // The voucher is what cannot be made, yet the header, line and stock tables must be empty
        // too: the purchase is saved as a whole or not at all.
        for (const char* table : {"SP", "SPDet", "SF1", "File1", "File2", "AgA1", "MdlsDefM"})
            QCOMPARE(purchaseSaveCount(f.year, table), 0);
    }

    // A purchase saved into a year where its supplier and its product already have 2,000
    // purchases, batches and bill-wise items: no statement of the save reads them one by one (the
    // batch found by its code, the supplier's open items of the other side only), so the save
    // costs the same in a full year as in an empty one. Counted in SQLite's steps, not timed.
    void saveReadsNoMoreInAFullYear()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc+tax");
        // This opening clause yields the numbers 1 to 2000 and is put in front of each INSERT
        // below, so that one statement fills a table with 2,000 rows or more.
        const QString n =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < 2000) ");
        // The same i serves as id in the different tables, so the rows refer to each other as
        // those of real purchases do. Numbers run from 1001 to 3000 and batch codes from B1 to
        // B2000, clear of PB 12 and its batch. MdlsDefM gets two rows per purchase: 2 * i - 1 - e
        // gives ids 1 and 0 for the first, 3 and 2 for the second, with no id used twice.
        for (
            const char* fill :
            {"INSERT INTO SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Act1Id, Act2Id) SELECT i, "
             "'PB', 1000 + i, 1, 2, 8, '2024-05-01', 100, 50 FROM n",
             "INSERT INTO SPDet (SpDetId, SpId, SrNo, PrdId, Qty, Rate) SELECT i, i, 1, 10, 1, 10 FROM n",
             "INSERT INTO SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate, PartyId) SELECT i, "
             "'PB', "
             "1000 + i, 1, 2, 8, '2024-05-01', 100 FROM n",
             "INSERT INTO SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty) SELECT i, i, 1, 10, 1 FROM n",
             "INSERT INTO PrdEnt (PrdEntId, NewId, PrdId, RgEntNo) SELECT i, 1, 10, 'B' || i FROM n",
             "INSERT INTO PrdEntDet (PrdEntDetId, PrdEntId, NewId, OldId, DocId, SpId, SpDetId, SF2Id, "
             "DocDate, "
             "PrdQty) SELECT i, i, 1, 2, 8, i, i, i, '2024-05-01', 1 FROM n",
             "INSERT INTO File1 (File1Id, DocPref, DocNo, NewId, OldId, DocId, DocDate, ActId, ActEffect, "
             "DocAmt) "
             "SELECT i, 'PB', 1000 + i, 1, 2, 8, '2024-05-01', 100, '2', 10 FROM n",
             "INSERT INTO File2 (File2Id, File1Id, ActId, ActEffect, Amt) SELECT i, i, 50, '1', 10 FROM n",
             "INSERT INTO MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) SELECT 2 * i - 1 - e, "
             "2, "
             "i, 1 + e, i FROM n, (SELECT 0 AS e UNION ALL SELECT 1)",
             "INSERT INTO AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, File1Id, ActId, "
             "ActEffect, DocAmt) SELECT i, 1, 2, 1, 8, 'PB', 1000 + i, '2024-05-01', i, 100, '2', 10 FROM n"})
            db::exec(f.year, n + QLatin1String(fill));
        PurchaseSave::Document doc = purchaseSaveDocument();
        // With this rate the line also gets a batch, so the search for an existing batch code
        // among the 2,000 is part of what is counted.
        doc.lines[0][G::kExumRate] = QStringLiteral("3");
        // Made after the filling, so that the inserts above are not counted as the save's work.
        StatementSteps steps(f.year);
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        // Reading 2,000 rows one by one takes at least one step for each, so a statement that does
        // so cannot stay under 1,000. The failure message gives the busiest statement.
        QVERIFY2(steps.most() < 1000, qPrintable(steps.busiest()));
        // None of the filled codes matches this purchase's, so exactly one batch is added to the
        // 2,000.
        QCOMPARE(purchaseSaveCount(f.year, "PrdEnt"), 2001);
        // The filled rows use ids up to 2000, so this finds the row of the new purchase alone.
        QCOMPARE(purchaseSaveRow(f.year, "select DocNo, ActEffect, DocAmt from AgA1 where AgA1Id > 2000", {}),
                 QString("DocNo=12|ActEffect=2|DocAmt=1000"));
    }

    // The stock column lists the quantities of the stock rows in line order. The first line has 10
    // and 2 free, which makes 12 or 10 depending on the option; the second has 10 and nothing
    // free.
    void freeQuantityAndBatches_data()
    {
        QTest::addColumn<int>("freeOption");
        QTest::addColumn<QString>("stock");
        QTest::newRow("free quantity enters stock") << 1 << "12|10";
        QTest::newRow("free quantity outside stock") << 2 << "10|10";
    }

    // Buys the same product on three lines of one bill. They share one batch code and so one batch
    // row, while the batch movements are kept per line.
    void freeQuantityAndBatches()
    {
        QFETCH(int, freeOption);
        QFETCH(QString, stock);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.settings.intFreeQtyOpt = freeOption;
        doc.lines[0][G::kFreeQty] = QStringLiteral("2");
        doc.lines << purchaseSaveLine(2, kSaveRice, 10, 100);
        for (QStringList& l : doc.lines)
            l[G::kExumRate] = QStringLiteral("3.5");
        // A line with no quantity at all enters no stock, and its batch movement names no stock line.
        doc.lines << purchaseSaveLine(3, kSaveRice, 0, 100);
        doc.lines[2][G::kExumRate] = QStringLiteral("3.5");
        // Two lines of 10 at 100.00; the third has no quantity and adds nothing.
        doc.footer.net = 2000;
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        // Three lines were saved but two quantities come back, as the empty line has no stock row.
        QCOMPARE(
            db::scalar(f.year,
                       "select group_concat(printf('%g', Qty), '|') from (select Qty from SF2 order by SrNo)")
                .toString(),
            stock);
        // The rate from the grid is kept on the batch in PrdExt3, and the code is the same prefix,
        // number and bill date that the purchase line stores in RetlCode.
        QCOMPARE(purchaseSaveRow(f.year, "select PrdEntId, NewId, PrdId, RgEntNo, PrdExt3 from PrdEnt", {}),
                 QString("PrdEntId=1|NewId=1|PrdId=10|RgEntNo=PB1220080405|PrdExt3=3.5"));
        QCOMPARE(purchaseSaveCount(f.year, "PrdEnt"), 1);
        // Each movement is shown as its quantity and whether it names a stock row. The expected
        // text is the same for both options: the batch counts the free quantity, 12, even when
        // stock takes in just 10.
        QCOMPARE(db::scalar(f.year,
                            "select group_concat(printf('%g', PrdQty) || '/' || (SF2Id > 0), '|') from "
                            "(select PrdQty, SF2Id from PrdEntDet order by SpDetId)")
                     .toString(),
                 QString("12/1|10/1|0/0"));
    }

    // Number 14 is saved before 12, so the highest number and the last one saved differ. A third
    // purchase then asks for 12 again and gets 14 + 1 = 15, not the free 13.
    void numberTakenMeanwhile()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document other = purchaseSaveDocument();
        other.header.docNo = 14;
        QCOMPARE(int(purchaseSaveRun(f, other).outcome), int(PurchaseSave::Outcome::Saved));
        PurchaseSave::Document same = purchaseSaveDocument();
        same.header.docNo = 12;
        QCOMPARE(int(purchaseSaveRun(f, same).outcome), int(PurchaseSave::Outcome::Saved));
        PurchaseSave::Document mine = purchaseSaveDocument();
        // The prefix belongs to the same series as PB whatever its case and outer spaces; taken
        // literally it would start a series of its own, where 12 is free.
        mine.header.prefix = QStringLiteral(" pb ");
        const PurchaseSave::Result r = purchaseSaveRun(f, mine);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        QCOMPARE(r.docNo, qint64(15));
        // The save also writes the number it gave into the caller's document, so a later save of
        // that object carries the number on record.
        QCOMPARE(mine.header.docNo, qint64(15));
    }

    // An edit renumbered: the header, its vouchers and the party's bill-wise rows take the typed
    // number, or the series' next when another document holds it; without the flag the edit keeps
    // its number.
    void renumberedEdit_data()
    {
        // The saved column holds prefix and number as they must read afterwards in all the tables
        // that carry them.
        QTest::addColumn<bool>("renumber");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("a free number") << true << "PB" << 20 << "PB|20";
        // 14 belongs to the other purchase under PB, and "pb " counts as that series, so the
        // number becomes 15. The typed prefix keeps its small letters and loses the space.
        QTest::newRow("a number taken: the next of the series") << true << "pb " << 14 << "pb|15";
        // Another prefix is another series: 3 is free there and is taken as typed, even though PB
        // has already reached 14.
        QTest::newRow("another prefix") << true << "PX" << 3 << "PX|3";
        // Without the flag neither of the typed values is used, and the purchase stays PB 12.
        QTest::newRow("not agreed: the number stays") << false << "PB" << 20 << "PB|12";
    }

    // Saves a neighbour as 14 and the purchase itself as 12, then saves the second again under the
    // typed prefix and number. The number must change together in the header, the voucher, the
    // stock header and the bill-wise row, as each keeps its own copy.
    void renumberedEdit()
    {
        QFETCH(bool, renumber);
        QFETCH(QString, prefix);
        QFETCH(int, typed);
        QFETCH(QString, saved);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document other = purchaseSaveDocument();
        other.header.docNo = 14;
        QCOMPARE(int(purchaseSaveRun(f, other).outcome), int(PurchaseSave::Outcome::Saved));
        PurchaseSave::Document doc = purchaseSaveDocument();
        const PurchaseSave::Result first = purchaseSaveRun(f, doc);
        QCOMPARE(int(first.outcome), int(PurchaseSave::Outcome::Saved));
        // The voucher made last is the second purchase's. Its id is kept so that the check further
        // down proves this very row was renumbered, not replaced by a new one.
        const qint64 file1 = db::scalar(f.year, "select max(File1Id) from File1").toLongLong();
        // Makes sure a bill-wise row under the old number exists, so that its renumbering below is
        // really tested.
        QCOMPARE(db::scalar(f.year, "select count(*) from AgA1 where DocNo = 12").toInt(), 1);

        doc.spId = first.spId;
        doc.renumber = renumber;
        doc.header.prefix = prefix;
        doc.header.docNo = typed;
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        QCOMPARE(r.spId, first.spId);
        const QString number = saved.section(u'|', 1);
        QCOMPARE(r.docNo, number.toLongLong());
        QCOMPARE(
            db::scalar(f.year, "select DocPref || '|' || DocNo from SP where SPId = ?", {r.spId}).toString(),
            saved);
        QCOMPARE(db::scalar(f.year, "select DocPref || '|' || DocNo from File1 where File1Id = ?", {file1})
                     .toString(),
                 saved);
        // In this fresh year file the second purchase has stock header 2, and the edit must keep
        // that id.
        QCOMPARE(db::scalar(f.year, "select DocPrefix || '|' || DocNo from SF1 where SF1Id = 2").toString(),
                 saved);
        // Leaves out the neighbour's row by its number. A row still under 12 beside the renumbered
        // one would show up as a second value in the joined text.
        QCOMPARE(
            db::scalar(f.year, "select group_concat(DocPref || '|' || DocNo) from AgA1 where DocNo <> 14")
                .toString(),
            saved);
        // The edit changes the existing header and adds no third one.
        QCOMPARE(purchaseSaveCount(f.year, "SP"), 2);
    }

    // A first save enters stock and batch; the second, of the same purchase with the flag set,
    // must take both out again and not just leave them as they were.
    void noStockUpdateOnResave()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.lines[0][G::kExumRate] = QStringLiteral("3");
        const PurchaseSave::Result first = purchaseSaveRun(f, doc);
        QCOMPARE(purchaseSaveCount(f.year, "SF2"), 1);
        QCOMPARE(purchaseSaveCount(f.year, "PrdEntDet"), 1);
        doc.spId = first.spId;
        doc.header.noStockUpdate = true;
        QCOMPARE(int(purchaseSaveRun(f, doc).outcome), int(PurchaseSave::Outcome::Saved));
        QCOMPARE(purchaseSaveCount(f.year, "SF1"), 0);
        QCOMPARE(purchaseSaveCount(f.year, "SF2"), 0);
        QCOMPARE(purchaseSaveCount(f.year, "PrdEntDet"), 0);
        // UpStk is the stored form of the flag: 1 when stock is updated, as in headerAndLineRows,
        // and 2 when it is not.
        QCOMPARE(db::scalar(f.year, "select UpStk from SP").toString(), QString("2"));
        // The link row from the purchase to its stock document is kept and set to 0, so it does
        // not point at the stock header that was removed.
        QCOMPARE(purchaseSaveRow(f.year, "select EngnFrTrnId from MdlsDefM where EngnId = 2", {}),
                 QString("EngnFrTrnId=0"));
        // The batch code stays on the purchase line even though the batch movement is gone.
        QCOMPARE(db::scalar(f.year, "select RetlCode from SPDet").toString(), QString("PB1220080405"));
    }

    // Follows the register through its life: written with one row per product, rewritten when the
    // purchase is saved again, and removed when the purchase is deleted.
    void exciseRegisterPerProduct()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.docId = Purchase::kExciseMfgPurchase;
        doc.lines << purchaseSaveLine(2, kSaveRice, 5, 120) << purchaseSaveLine(3, kSaveWheat, 2, 50);
        doc.lines[0][G::kExciseRate] = doc.lines[1][G::kExciseRate] = QStringLiteral("10");
        doc.lines[0][G::kExciseValue] = QStringLiteral("100.00");
        doc.lines[1][G::kExciseValue] = QStringLiteral("60.00");
        doc.lines[1][G::kDiscValue] = QStringLiteral("20.00");
        // The second discount comes off the assessable value (1000 less 50 gives 950); a product's
        // cesses are the sums over its lines.
        doc.lines[0][G::kDisc2Value] = QStringLiteral("50.00");
        doc.lines[0][G::kEcValue] = QStringLiteral("2.00");
        doc.lines[1][G::kEcValue] = QStringLiteral("1.20");
        doc.lines[0][G::kHECessValue] = QStringLiteral("1.00");
        doc.lines[1][G::kHECessValue] = QStringLiteral("0.60");
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
        // Reads just the rows of this purchase, ordered by product, one text per product. Rates
        // and cesses are formatted because they come from dividing and adding doubles.
        auto register_ = [&] {
            QStringList out;
            QSqlQuery q = db::exec(
                f.year,
                "select ExPrdId, ExQty, printf('%.4f', Rate), AssVal, ExAmt, ExDocPref, ExDocNo, DocType, "
                "printf('%.2f', ETAmt), printf('%.2f', HEAmt) from Ex1 where ExTrnId = ? order by ExPrdId",
                {r.spId});
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < 10; ++i)
                    row << q.value(i).toString();
                out << row.join(u'|');
            }
            return out.join(u';');
        };
        // Rice: quantity 10 + 5 = 15; rate (1000 + 600) / 15 = 106.6667, before discounts;
        // assessable value (1000 - 50) + (600 - 20) = 1530; excise 100 + 60 = 160; cesses 2.00 +
        // 1.20 and 1.00 + 0.60. Wheat has no excise and still gets a row, with zero amounts.
        QCOMPARE(register_(), QString("10|15|106.6667|1530|160|PB|12|PURC|3.20|1.60;"
                                      "11|2|50.0000|100|0|PB|12|PURC|0.00|0.00"));
        // A re-save without the wheat drops its row.
        doc.spId = r.spId;
        doc.lines.removeLast();
        QCOMPARE(int(purchaseSaveRun(f, doc).outcome), int(PurchaseSave::Outcome::Saved));
        QCOMPARE(register_(), QString("10|15|106.6667|1530|160|PB|12|PURC|3.20|1.60"));
        // Deleting the purchase takes its rows; another document's stay.
        db::exec(f.year, "insert into Ex1 (Ex1Id, ExTrnId, ExDocId, ExPrdId) values (900, ?, ?, 10)",
                 {r.spId + 1, Purchase::kExciseMfgPurchase});
        QVERIFY(PurchaseLoad::remove(f.connections(), purchaseSaveContext(), Purchase::kExciseMfgPurchase,
                                     r.spId, {})
                    .deleted);
        QCOMPARE(register_(), QString());
        // Row 900 has the same document kind and product but the next transaction id, so a delete
        // that goes by kind or product alone would take it too. The whole table is read, as the
        // helper above would not show it.
        QCOMPARE(db::scalar(f.year, "select group_concat(Ex1Id) from Ex1").toString(), QString("900"));
    }

    // A goods received note another purchase took after this window picked it (another PC): the
    // save is refused inside its transaction and writes nothing; the purchase that took the note
    // itself saves again.
    void grnTakenMeanwhileRefused_data()
    {
        // A note can be taken in two ways: a purchase names it in DCGRN, or the note's own LinkId
        // points to a purchase. The note is row 40 and the other purchase row 70; %1 stands for
        // the other document's kind.
        QTest::addColumn<QString>("otherPurchase");
        QTest::addColumn<bool>("refused");
        const QString named = "insert into SP (SPId, DocId, NewId, OldId, DCGRN) values (70, %1, 1, 2, 40)";
        QTest::newRow("named by a purchase voucher") << named.arg(8) << true;
        QTest::newRow("named by a purchase of kind 6") << named.arg(6) << true;
        QTest::newRow("picked by a purchase")
            << "insert into SP (SPId, DocId, NewId, OldId) values (70, 8, 1, 2);"
               "update SP set LinkId = 70 where SPId = 40"
            << true;
        // No row 70 is inserted here, so the link leads nowhere and the note is free to be taken.
        QTest::newRow("linked to a purchase since gone")
            << "update SP set LinkId = 70 where SPId = 40" << false;
        // A document of kind 7 naming the note in DCGRN does not count as having taken it, unlike
        // kinds 8 and 6 above.
        QTest::newRow("named by a kind that takes no note") << named.arg(7) << false;
    }

    // The row's statements stand for the work of the other PC and run before the save, which has
    // to see them when it looks at the note again.
    void grnTakenMeanwhileRefused()
    {
        QFETCH(QString, otherPurchase);
        QFETCH(bool, refused);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, QString());
        // The note itself is a row of SP with kind 9 and the same supplier, not yet linked to a
        // purchase.
        db::exec(f.year,
                 "insert into SP (SPId, DocId, NewId, OldId, Act1Id, UpStk) values (40, 9, 1, 2, ?, '1')",
                 {kSaveSupplier});
        // The text is cut at the semicolons because Qt's SQLite driver runs one statement per
        // call.
        for (const QString& statement : otherPurchase.split(';', Qt::SkipEmptyParts))
            db::exec(f.year, statement);
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.lines[0][G::kGrnId] = QStringLiteral("40");
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        if (!refused) {
            QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Saved));
            // Saving writes the purchase's id over the old link, so from now on the note counts as
            // taken by this purchase.
            QCOMPARE(db::scalar(f.year, "select LinkId from SP where SPId = 40").toLongLong(), r.spId);
            doc.spId = r.spId;
            // The link now leads to the purchase being saved, and that must not be mistaken for
            // another one's claim.
            QCOMPARE(int(purchaseSaveRun(f, doc).outcome), int(PurchaseSave::Outcome::Saved));
            return;
        }
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Refused));
        QCOMPARE(r.refusal.text, QString("Purchase is already prepared from this GRN."));
        QCOMPARE(r.refusal.title, QString("Validation Message"));
        QCOMPARE(int(r.refusal.icon), int(Documents::Refusal::Icon::Information));
        // The note and the other purchase make two rows; a third would be the header of the
        // refused save.
        QCOMPARE(db::scalar(f.year, "select count(*) from SP").toInt(),
                 otherPurchase.contains("insert") ? 2 : 1);
        for (const char* table : {"SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
            QCOMPARE(purchaseSaveCount(f.year, table), 0);
    }

    // Saves while another connection holds the year file, expects the collision message and empty
    // tables, then saves the same document again once the lock is gone.
    void lockedFileWritesNothing()
    {
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc+tax");
        PurchaseSave::Document doc = purchaseSaveDocument();
        // Both rate updates are switched on so that the save also has something to write to the
        // master file, which the other connection does not lock.
        doc.settings.intUpdGenRate = 1;
        doc.settings.intUpdPartyRate = 1;
        {
            const ShortBusyWait held; // the lock outlasts the save
            // Made after the shortened wait and so destroyed before it. The closing brace gives
            // the lock back, and the checks and the second save below depend on that.
            PurchaseSaveOtherPc other(t.path("T1_2.sdb"));
            const PurchaseSave::Result r = purchaseSaveRun(f, doc);
            QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Refused));
            QCOMPARE(
                r.refusal.text,
                QString("Someone else on network is working on same bill OR same data. Please save this bill "
                        "after some time. Id:\r\n0"));
            QCOMPARE(r.refusal.title, QString("Help message - Save bill after some time"));
        }
        for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
            QCOMPARE(purchaseSaveCount(f.year, table), 0);
        // The master file was free all along, so this shows that the rates are not written when
        // the year file's part fails.
        QCOMPARE(purchaseSaveCount(f.master, "PrtyWRate"), 0);
        // The same object is used again without changes: a refused save leaves the document fit
        // for another try.
        const PurchaseSave::Result again = purchaseSaveRun(f, doc);
        QCOMPARE(int(again.outcome), int(PurchaseSave::Outcome::Saved));
        QCOMPARE(purchaseSaveCount(f.year, "SP"), 1);
        // One line with both rate updates on leaves two rate rows.
        QCOMPARE(purchaseSaveCount(f.master, "PrtyWRate"), 2);
    }

    // Figures and texts no box lets an operator type, handed to the save as a caller might: each
    // is refused with a message saying what is wrong, and nothing is written.
    void badInputRefused_data()
    {
        // The field column names the place that gets the bad value, and the refusal column holds
        // the whole message, so a change in its wording fails here too.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal");
        const QString tail = QStringLiteral(" is outside what this program can keep: amounts, rates and "
                                            "quantities may be at most 999999999999.99. Please correct it; "
                                            "nothing was saved.");
        // A value that is not a number has a message of its own, as it cannot be called too large;
        // the infinite and the very large ones share the text about the limit.
        const QString footerNan =
            QStringLiteral("A figure of the footer is not a number. Please correct it; nothing was saved.");
        QTest::newRow("footer discount rate nan") << "discRate"
                                                  << "nan" << footerNan;
        // An infinite value is described in words, while 1e308 is shown as a figure, 1e+308.
        QTest::newRow("second discount inf") << "disc2Val"
                                             << "inf"
                                             << "A figure of the footer (too large)" + tail;
        QTest::newRow("transport 1e308") << "trptVal"
                                         << "1e308"
                                         << "A figure of the footer (1e+308)" + tail;
        QTest::newRow("tax rate 1e308") << "sTaxRate"
                                        << "1e308"
                                        << "A figure of the footer (1e+308)" + tail;
        // Line figures travel as text in the grid, so this value is turned into a number by the
        // save, and the message names the line instead of the footer.
        QTest::newRow("line rate 1e308") << "rate"
                                         << "1e308"
                                         << "A figure of line 1 (1e+308)" + tail;
        QTest::newRow("prefix of 10,000 characters")
            << "prefix" << QString(10000, u'P') << "The prefix may be at most 20 characters.";
    }

    // Spoils one field of an otherwise good purchase, so the refusal can come from that field
    // alone, and then makes sure no table received a row.
    void badInputRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        TestDb t;
        const PurchaseSaveFiles f = purchaseSaveFiles(t, "disc+tax");
        PurchaseSave::Document doc = purchaseSaveDocument();
        PurchaseSave::Footer& ft = doc.footer;
        // Used by the three footer cases of 1e308 and 1e308 only; the line rate and the prefix are
        // handed on as text, and the two special values are set directly.
        const double number = value.toDouble();
        // The last branch takes whatever is not named before it, which is the prefix. A new row
        // with another field name needs its own branch, or its value ends up in the prefix.
        if (field == "discRate")
            ft.discRate = std::numeric_limits<double>::quiet_NaN();
        else if (field == "disc2Val")
            ft.disc2Val = std::numeric_limits<double>::infinity();
        else if (field == "trptVal")
            ft.trptVal = number;
        else if (field == "sTaxRate")
            ft.sTaxRate = number;
        else if (field == "rate")
            doc.lines[0][G::kRate] = value;
        else
            doc.header.prefix = value;
        const PurchaseSave::Result r = purchaseSaveRun(f, doc);
        QCOMPARE(int(r.outcome), int(PurchaseSave::Outcome::Refused));
        QCOMPARE(r.refusal.text, refusal);
        for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
            QCOMPARE(purchaseSaveCount(f.year, table), 0);
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseSave)
#include "tst_purchasesave.moc"
