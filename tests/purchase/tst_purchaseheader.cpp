// The purchase header's look-ups and checks: a party by code (case and blanks ignored) or by name,
// one of a group of type Supplier too, a purchase account's name refused as a party with the adding
// question, the purchase account by name, due days before the document date, and the supplier's bill number
// taken by the same party on an earlier credit purchase (not by another party, a cash purchase, another kind
// or the document itself; and not checked before a party is chosen).
#include "DueDays.h"
#include "PurchaseHeaderStore.h"
#include "PurchaseSettings.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"

#include <QTest>

using namespace PurchaseHeaderStore;

namespace {

// Fixed account keys, so that the expected texts below can name them as plain numbers: 100, 101,
// 50 and 102.
constexpr qint64 kSupplier = 100;
constexpr qint64 kOtherSupplier = 101;
constexpr qint64 kPurchaseAccount = 50;
constexpr qint64 kLocalSupplier = 102;

// Builds a small masters database in which only kSupplier has a limit row. Its 30 days are
// therefore the only due days other than 0 or blank in the lookups.
QSqlDatabase purchaseHeaderMasters(TestDb& t)
{
    const QSqlDatabase master = t.make("M1.sdb", db::FileKind::Masters);
    // Group 5 "Sundry Creditors" (LIAB) and 7 "Purchase Accounts" (PURC) come with every company;
    // group 40 is of type Supplier.
    TestData::Masters(master)
        .group(40, "Local Creditors", "SUPL")
        .account(kLocalSupplier, "Local Traders", 40, {{"ActUsrCode1", "LOC"}})
        .account(kSupplier, "Sharma Suppliers", 5, {{"ActUsrCode1", "SHA01"}})
        .account(kOtherSupplier, "Mehta Traders", 5, {{"ActUsrCode1", "MEH"}})
        .account(kPurchaseAccount, "Purchase A/c", 7, {{"ActUsrCode1", "PUR"}})
        .row("ActLimit", "ActLimitId", 1, {{"ActId", kSupplier}, {"NewId", 1}, {"ActLimitDays", 30}});
    return master;
}

// Flattens a check into eight parts: outcome, message, title, "clear", account key, name, code and
// due days. One comparison then covers them all, and a part that should be blank is checked too.
QString purchaseHeaderCheck(const Check& c)
{
    // The words are picked by the numeric value of c.next, so their order has to follow that of
    // its enumerators.
    static const char* next[] = {"accept", "refuse", "ask"};
    return QString::fromLatin1(next[int(c.next)]) + QLatin1Char('|') + c.message + QLatin1Char('|') +
           c.title + QLatin1Char('|') + (c.clear ? QStringLiteral("clear") : QString()) + QLatin1Char('|') +
           QString::number(c.account.actId) + QLatin1Char('|') + c.account.name + QLatin1Char('|') +
           c.account.code + QLatin1Char('|') + c.account.dueDays;
}

} // namespace

// Every slot that needs data builds its own database, so no row depends on what another one saved.
class TstPurchaseHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first column chooses the look-up that lookups() calls; the last is the text made by
    // purchaseHeaderCheck.
    void lookups_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("check");
        // The typed text is trimmed and matched without regard to case, and the code comes back as
        // stored, "SHA01".
        QTest::newRow("party code in lower case with blanks") << "partyCode"
                                                              << "  sha01 "
                                                              << "accept||||100|Sharma Suppliers|SHA01|30";
        QTest::newRow("party code unknown") << "partyCode"
                                            << "XYZ"
                                            << "refuse|There is no party with this code.|||0|||";
        // This account has no limit row. Looked up by code its due days stay blank, by name (the
        // next row) they are "0".
        QTest::newRow("party code of a Supplier group") << "partyCode"
                                                        << "loc"
                                                        << "accept||||102|Local Traders|LOC|";
        QTest::newRow("party name of a Supplier group") << "partyName"
                                                        << "Local Traders"
                                                        << "accept||||102|Local Traders|LOC|0";
        // The account exists but is in the wrong group, so the refusal still carries its details
        // and asks for the boxes to be cleared. An unknown code gives key 0 and no clearing.
        QTest::newRow("a purchase account's code is no party")
            << "partyCode"
            << "pur"
            << "refuse|There is no party with this code.||clear|50|Purchase A/c|PUR|";
        // Blanks alone count as empty, which is accepted with no account and without clearing. An
        // empty party name does ask for clearing.
        QTest::newRow("empty party code") << "partyCode"
                                          << "  "
                                          << "accept||||0|||";
        QTest::newRow("party name") << "partyName"
                                    << "mehta traders"
                                    << "accept||||101|Mehta Traders|MEH|0";
        // By name a purchase account leads to the question about adding a party, where its code is
        // simply refused. The details found are still returned.
        QTest::newRow("a purchase account's name asks to add a party")
            << "partyName"
            << "Purchase A/c"
            << "ask|There is no party with this name.\n Do you want to add new one?||clear|50|Purchase "
               "A/c|PUR|0";
        QTest::newRow("an unknown name asks too, due days 0")
            << "partyName"
            << "New Supplier"
            << "ask|There is no party with this name.\n Do you want to add new one?|||0|||0";
        QTest::newRow("empty party name empties the code") << "partyName"
                                                           << ""
                                                           << "accept|||clear|0|||";
        // The code "pur", refused above as a party, is accepted here because byCode is given the
        // purchase group types.
        QTest::newRow("purchase account by code") << "accountCode"
                                                  << "pur"
                                                  << "accept||||50|Purchase A/c|PUR|";
        QTest::newRow("purchase account by name") << "accountName"
                                                  << " PURCHASE A/C "
                                                  << "accept||||50|Purchase A/c|PUR|";
        // A name that is not found has its own message and title. The row below finds an account
        // of another group and gets the party message, with clearing and no title.
        QTest::newRow("purchase account name unknown")
            << "accountName"
            << "Freight"
            << "refuse|There is no account with this name!|Search message||0|||";
        QTest::newRow("a party is no purchase account")
            << "accountName"
            << "Sharma Suppliers"
            << "refuse|There is no party with this name.||clear|100|Sharma Suppliers|SHA01|30";
    }

    // byCode serves parties and purchase accounts alike, and the list of group types passed to it
    // decides which are accepted. The two name look-ups are separate functions.
    void lookups()
    {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(QString, check);
        TestDb t;
        const QSqlDatabase master = purchaseHeaderMasters(t);
        Check c;
        if (how == QLatin1String("partyCode"))
            c = byCode(master, 1, typed, partyGroupTypes());
        else if (how == QLatin1String("partyName"))
            c = partyByName(master, 1, typed);
        else if (how == QLatin1String("accountCode"))
            c = byCode(master, 1, typed, purchaseGroupTypes());
        else
            c = purchaseAccountByName(master, 1, typed);
        QCOMPARE(purchaseHeaderCheck(c), check);
    }

    void dueDaysBetweenDates()
    {
        // The first date is the document's, the second the due date. 8 May is 2 days before 10
        // May; from 10 May to 9 June there are 21 + 9 = 30 days.
        QCOMPARE(Entry::dueDaysOf(QDate(2024, 5, 10), QDate(2024, 5, 8)), QStringLiteral("-2"));
        QCOMPARE(Entry::dueDaysOf(QDate(2024, 5, 10), QDate(2024, 6, 9)), QStringLiteral("30"));
    }

    // The third column is the key of the document being edited, 0 for a new one; the last is where
    // the number was found, empty when it is free.
    void billNumbers_data()
    {
        QTest::addColumn<qint64>("party");
        QTest::addColumn<QString>("billNo");
        QTest::addColumn<qint64>("spId");
        QTest::addColumn<QString>("takenAt");
        // Saved: PB 12 (key 1) a credit purchase of the supplier with bill "inv-7"; key 2 a cash
        // purchase (Act1Id 1) with bill "C-1"; key 3 a sale of the supplier with bill "S-1"; key 4
        // another year's purchase with bill "Y-1".
        QTest::newRow("same party, earlier credit purchase") << kSupplier << " INV-7 " << qint64(0) << "PB12";
        // The only match is the document under edit itself, so saving it again with its own number
        // must not be stopped.
        QTest::newRow("re-editing that purchase") << kSupplier << "inv-7" << qint64(1) << "";
        QTest::newRow("another party") << kOtherSupplier << "INV-7" << qint64(0) << "";
        // The cash purchase is saved under account 1 and not under the supplier, so a search for
        // the supplier does not meet it.
        QTest::newRow("a cash purchase of the party") << kSupplier << "C-1" << qint64(0) << "";
        QTest::newRow("a sale's bill number") << kSupplier << "S-1" << qint64(0) << "";
        QTest::newRow("another year") << kSupplier << "Y-1" << qint64(0) << "";
        QTest::newRow("no party chosen yet") << qint64(0) << "INV-7" << qint64(0) << "";
        QTest::newRow("a quote in the number is only a character")
            << kSupplier << "INV-7' or '1'='1" << qint64(0) << "";
    }

    // Saves the same four documents for every row, so the rows differ only in what is asked.
    void billNumbers()
    {
        QFETCH(qint64, party);
        QFETCH(QString, billNo);
        QFETCH(qint64, spId);
        QFETCH(QString, takenAt);
        TestDb t;
        const QSqlDatabase year = t.make("T1_2.sdb", db::FileKind::Year);
        TestData::Year(year)
            .document(
                TestData::Doc(Purchase::kPurchase, "PB", 12).id(1).party(kSupplier).set("BillNo", "inv-7"))
            .document(TestData::Doc(Purchase::kPurchase, "PB", 13).id(2).party(1).set("BillNo", "C-1"))
            .document(TestData::Doc(7, "S", 1).id(3).party(kSupplier).set("BillNo", "S-1"));
        // Year 3 is written into the same database as year 2, so the file does not separate them:
        // only the year passed to billNumberTakenAt keeps "Y-1" out.
        TestData::Year(year, 1, 3)
            .document(
                TestData::Doc(Purchase::kPurchase, "PB", 1).id(4).party(kSupplier).set("BillNo", "Y-1"));
        // A match is reported as prefix and number joined, "PB" and 12 giving "PB12", the form
        // that billNumberTakenMessage takes.
        QCOMPARE(billNumberTakenAt(year, 1, 2, party, billNo, spId), takenAt);
    }

    void billNumberMessage()
    {
        // The place found is put at the end of the message unchanged.
        QCOMPARE(billNumberTakenMessage("PB12"),
                 QStringLiteral("This bill number of the selected party is already entered at PB12"));
        QCOMPARE(QString(kControlTitle), QStringLiteral("Control message"));
    }
};

ZENTAVO_TEST_GUILESS_MAIN(TstPurchaseHeader)
#include "tst_purchaseheader.moc"
