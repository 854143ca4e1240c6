// The header's look-ups without a window: the next number of a prefix (deleted bills count as
// used), what a typed number is, the prefix a new document starts with, and the party found by
// name or code with its group and credit days.
#include "DocumentNumbers.h"
#include "DocumentSeries.h"
#include "SalesHeaderStore.h"
#include "SalesKind.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace SalesHeaderStore;

namespace {

constexpr int kInvoices = 7;

// Bills of company 1, year 1: A1..A3 invoices, A4 deleted, A5 a header without lines, b2 a
// challan; company 2 has A9.
void salesHeaderBills(const QSqlDatabase& year)
{
    // Fields are in the order of the initialisers in the table below; a new field in the middle
    // shifts them all.
    struct Bill
    {
        int spId;
        const char* prefix;
        int number;
        int company;
        // 207 is how the deleted A4 is stored: the invoice's 7 plus 200.
        int docId;
        const char* date;
        // False leaves the bill without an SPDet row, which makes its number Free to numberState
        // while nextNumber still counts it.
        bool lines;
    };
    // The dates run against the numbers on purpose of the prefix test: A5 has the highest A number
    // of company 1 but the earliest date, and C1 the latest. The " a " of bill 2 is stored with
    // its blanks and small letter, so a look-up has to fold the stored prefix as well as the typed
    // one.
    const Bill bills[] = {
        {1, "A", 1, 1, 7, "2024-04-02", true},  {2, " a ", 2, 1, 7, "2024-04-03", true},
        {3, "A", 3, 1, 7, "2024-04-01", true},  {4, "A", 4, 1, 207, "2024-04-04", true},
        {5, "A", 5, 1, 7, "2024-03-31", false}, {6, "B", 2, 1, 10, "2024-05-01", true},
        {7, "A", 9, 2, 7, "2024-04-01", true},  {8, "C", 1, 1, 7, "2024-04-05", true},
    };
    for (const Bill& b : bills) {
        // The values bind by position: company goes to NewId, and OldId is fixed at 1, the year
        // the tests ask for.
        db::exec(year,
                 QStringLiteral("INSERT INTO SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate) "
                                "VALUES (?, ?, ?, ?, 1, ?, ?)"),
                 {b.spId, QString::fromLatin1(b.prefix), b.number, b.company, b.docId,
                  QString::fromLatin1(b.date)});
        if (b.lines)
            db::exec(year, QStringLiteral("INSERT INTO SPDet (SpId, SrNo) VALUES (?, 1)"), {b.spId});
    }
}

} // namespace

// Every test function, and every row of a data-driven one, gets freshly made databases from init,
// so rows one test inserts never reach the next.
class TstSalesHeader : public QObject
{
    Q_OBJECT

    TestDb* m_files = nullptr;
    QSqlDatabase m_year;
    QSqlDatabase m_master;

private Q_SLOTS:
    void init()
    {
        m_files = new TestDb;
        m_year = m_files->make(QStringLiteral("T1_1.sdb"), db::FileKind::Year);
        m_master = m_files->make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
        salesHeaderBills(m_year);
    }
    void cleanup()
    {
        // The connection handles are let go before the TestDb that made them; Qt wants no
        // QSqlDatabase copy left when a connection is removed.
        m_year = {};
        m_master = {};
        delete m_files;
        m_files = nullptr;
    }

    void nextNumbers_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("docId");
        QTest::addColumn<qint64>("next");
        // A5 has no lines but its number is taken all the same.
        QTest::newRow("deleted and headers count") << "A" << 7 << qint64(6);
        // The highest A of company 1 is 5, so 6 follows; counting company 2's A9 would give 10.
        QTest::newRow("prefix without case and blanks") << " a" << 7 << qint64(6);
        // B2 is a challan (DocId 10), so invoices under B start at 1, while the challan row below
        // gets 3.
        QTest::newRow("other kind's prefix") << "B" << 7 << qint64(1);
        QTest::newRow("challans") << "b" << 10 << qint64(3);
        QTest::newRow("no prefix") << "" << 7 << qint64(1);
    }
    void nextNumbers()
    {
        QFETCH(QString, prefix);
        QFETCH(int, docId);
        QFETCH(qint64, next);
        QCOMPARE(Entry::nextNumber(m_year, Sales::documentKind(docId), 1, 1, prefix), next);
    }

    void numberStates_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("spId");
        QTest::newRow("saved") << "A" << qint64(2) << int(Entry::NumberState::Used) << qint64(2);
        QTest::newRow("saved, prefix typed small")
            << "a" << qint64(1) << int(Entry::NumberState::Used) << qint64(1);
        // A deleted bill's number is neither Used nor Free, and no SPId comes back for it.
        QTest::newRow("deleted bill") << "A" << qint64(4) << int(Entry::NumberState::Shared) << qint64(0);
        // A typed 5 is Free although nextNumber passes over it and offers 6.
        QTest::newRow("header without lines")
            << "A" << qint64(5) << int(Entry::NumberState::Free) << qint64(0);
        QTest::newRow("beyond the last") << "A" << qint64(6) << int(Entry::NumberState::Free) << qint64(0);
        QTest::newRow("another company's") << "A" << qint64(9) << int(Entry::NumberState::Free) << qint64(0);
        QTest::newRow("a challan's") << "B" << qint64(2) << int(Entry::NumberState::Free) << qint64(0);
    }
    void numberStates()
    {
        QFETCH(QString, prefix);
        QFETCH(qint64, number);
        QFETCH(int, state);
        QFETCH(qint64, spId);
        // Starting at 0 lets the rows without a bill hold whether the call writes 0 or leaves the
        // variable alone.
        qint64 found = 0;
        QCOMPARE(
            int(Entry::numberState(m_year, Sales::documentKind(kInvoices), 1, 1, prefix, number, &found)),
            state);
        QCOMPARE(found, spId);
    }

    void latestPrefixIsOfTheLatestDate()
    {
        // C1 of 5 April wins over A4 of 4 April, though A has the higher numbers.
        QCOMPARE(Entry::latestPrefix(m_year, Sales::documentKind(kInvoices), 1, 1), QStringLiteral("C"));
        QCOMPARE(Entry::latestPrefix(m_year, Sales::documentKind(10), 1, 1), QStringLiteral("B"));
        // No bill has DocId 221, so the prefix is empty.
        QCOMPARE(Entry::latestPrefix(m_year, Sales::documentKind(221), 1, 1), QString());
    }

    void partiesByNameAndCode()
    {
        // Groups 4 and 2 tell the party from the cash account; account 122 belongs to company 2.
        db::exec(m_master,
                 QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, ActUsrCode1) VALUES "
                                "(120, 'Gupta Traders', 4, 1, 'GUP'), (121, 'Counter Cash', 2, 1, 'CSH'), "
                                "(122, 'Other Co Party', 4, 2, 'OTH')"));
        db::exec(m_master,
                 QStringLiteral("INSERT INTO ActLimit (NewId, ActId, ActLimitDays) VALUES (1, 120, 45)"));

        // Blanks around the name and its case do not matter.
        Account a = accountByName(m_master, 1, QStringLiteral("  gupta traders "), partyGroupTypes(false));
        QCOMPARE(a.actId, qint64(120));
        QCOMPARE(a.code, QStringLiteral("GUP"));
        QVERIFY(a.inGroups);
        QCOMPARE(a.dueDays, QStringLiteral("45"));

        // A cash account is a party of a cash sale only; it has no credit days.
        a = accountByCode(m_master, 1, QStringLiteral("csh"), partyGroupTypes(false));
        // An account outside the wanted groups is still found; only inGroups tells the caller it
        // does not fit.
        QCOMPARE(a.actId, qint64(121));
        QVERIFY(!a.inGroups);
        QCOMPARE(a.dueDays, QString());
        QVERIFY(accountByCode(m_master, 1, QStringLiteral("CSH"), partyGroupTypes(true)).inGroups);

        // The name exists, but under company 2, so the result is actId 0, the same as for an
        // unknown name.
        QCOMPARE(accountByName(m_master, 1, QStringLiteral("Other Co Party"), partyGroupTypes(true)).actId,
                 qint64(0));
        QCOMPARE(accountByName(m_master, 1, QStringLiteral("Nobody"), partyGroupTypes(true)).actId,
                 qint64(0));
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstSalesHeader)
#include "tst_salesheader.moc"
