// The company settings strings: every named position, and writes that never move a value.
#include "CompanySettings.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

using namespace CompanySettings;

// Pins down the layout of the two settings strings, in which an option is found by its field, its
// position counted from 1 and its length. The tests compare the defaults of a new company with a
// table of positions, check that the option list covers the strings without overlap, and then try
// reading, writing and a round trip through the database. Stored strings are read by position
// alone, so a shifted option would make existing data mean something else.
class TstCompanySettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newCompanyStrings();
    void positions_data();
    void positions();
    void optionsNeitherOverlapNorLeaveGaps();
    void numericReadOfBlankOrLetterIsZero();
    void putPadsAndKeepsTheRest_data();
    void putPadsAndKeepsTheRest();
    void loadAndSave();
};

void TstCompanySettings::newCompanyStrings()
{
    const Strings s = newCompany();
    // The string has 48 characters, so an option at position 49 has no stored value yet. The 17
    // blanks of the second string end just before position 18 in the same way.
    QCOMPARE(s.res1, QString("001626122111012105101201111112200020000000010101"));
    QCOMPARE(s.res2, QString(17, ' '));
}

// Each position a reader uses, read from the new company's strings.
void TstCompanySettings::positions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    struct Row
    {
        const Option& o;
        int pos;
        const char* value;
    };
    // Positions run through the first string up to 49 and then start again at 18 for options of
    // the second. An empty value means that the position lies past the end of the new company's
    // string, which differs from a stored "0".
    const Row rows[] = {
        {ProductCodeLocked, 1, "0"},
        {NumberControlOn, 2, "0"},
        {UpdatePurchaseRate, 3, "1"},
        {RoundUnit, 4, "6"},
        {RoundStyle, 5, "2"},
        {DuplicateOpeningStock, 7, "1"},
        {NegativeStock, 8, "2"},
        {NegativeCash, 9, "2"},
        {ProductCodeSystem, 12, "1"},
        {ProductRangeSelection, 13, "0"},
        {OrderExcessQty, 15, "2"},
        {ProductNumberSystem, 16, "1"},
        {StoreQtyInNarration, 17, "0"},
        {SalesRatePickUp, 18, "5"},
        {SalesmanAsSubDealer, 20, "0"},
        {PurchaseRatePickUp, 21, "1"},
        {ChallanRatePickUp, 22, "2"},
        {UpdateGeneralRates, 23, "0"},
        {UpdatePartyRates, 24, "1"},
        {TaxPickUp, 25, "1"},
        {TaxUpdate, 26, "1"},
        {PickDiscount, 27, "1"},
        {CreditLimit, 28, "1"},
        {ChallanEffectInAccounts, 32, "0"},
        {CreditLimitPassword, 33, "0"},
        {BillPrinting, 35, "2"},
        {KotAutoNumber, 38, "0"},
        {BuyDownInfo, 39, "0"},
        {SalesDefaultButton, 40, "0"},
        {TaxRateModification, 41, "0"},
        {ProductNumberColumns, 42, "0"},
        {BusinessSystem, 45, "0"},
        {BillCopies, 48, "1"},
        {StoreDeletedBills, 49, ""},
        {NoEditPassword, 18, ""},
        {RoundExciseAndVat, 21, ""},
        {NoEditSalesBill, 27, ""},
        {NoDeleteSalesBill, 28, ""},
        {PostAccountsOffline, 30, ""},
        {PostStockOffline, 31, ""},
    };
    for (const Row& r : rows) {
        int index = 0;
        // The option is looked up by name because the data column carries an index into all(). The
        // loop ends only on a match, so an option listed above must also be in all().
        while (QString::fromLatin1(all().at(index).name) != QString::fromLatin1(r.o.name))
            ++index;
        QTest::newRow(r.o.name) << index << r.pos << QString::fromLatin1(r.value);
    }
}

void TstCompanySettings::positions()
{
    QFETCH(int, index);
    QFETCH(int, position);
    QFETCH(QString, value);
    const Option& o = all().at(index);
    QCOMPARE(o.position, position);
    QCOMPARE(newCompany().text(o), value);
}

void TstCompanySettings::optionsNeitherOverlapNorLeaveGaps()
{
    // This relies on all() listing the options of a field in ascending position. Each must start
    // where the one before it ends: after one at 10 with length 2, the next has to be at 12. A
    // higher start is a gap, a lower one an overlap.
    for (const Field f : {Field::Res1, Field::Res2}) {
        int next = 1;
        for (const Option& o : all()) {
            if (o.field != f)
                continue;
            if (f == Field::Res2 && o.position == 20)
                next = 20; // position 19 is written by nobody
            QVERIFY2(o.position == next, o.name);
            next = o.position + o.length;
        }
    }
}

void TstCompanySettings::numericReadOfBlankOrLetterIsZero()
{
    Strings s;
    // Position 1 holds a digit, 2 a blank and 3 a letter, and the string ends before 4.
    s.res1 = "9 A";
    QCOMPARE(s.numeric(ProductCodeLocked), 9);
    QCOMPARE(s.numeric(NumberControlOn), 0);
    QCOMPARE(s.numeric(UpdatePurchaseRate), 0);
    QCOMPARE(s.numeric(RoundUnit), 0); // past the end
    // numeric() gives 0 for a missing position, but is() compares the text, and an empty text is
    // not "0".
    QVERIFY(!s.is(RoundUnit, "0"));
}

void TstCompanySettings::putPadsAndKeepsTheRest_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");
    QTest::newRow("inside") << "12345" << 2 << "x"
                            << "1x345";
    // As many characters are overwritten as the value has, so "ab" at 2 replaces "23" and the
    // length stays 6.
    QTest::newRow("multi") << "123456" << 2 << "ab"
                           << "1ab456";
    QTest::newRow("just past end") << "123" << 4 << "x"
                                   << "123x";
    // Position 5 in a string of 2 needs blanks at 3 and 4 first, so that the value lands on its
    // own position.
    QTest::newRow("padded") << "12" << 5 << "x"
                            << "12  x";
    QTest::newRow("empty") << "" << 3 << "1"
                           << "  1";
}

void TstCompanySettings::putPadsAndKeepsTheRest()
{
    QFETCH(QString, before);
    QFETCH(int, position);
    QFETCH(QString, value);
    QFETCH(QString, after);
    QCOMPARE(put(before, position, value), after);
}

void TstCompanySettings::loadAndSave()
{
    TestDb t;
    QSqlDatabase cn = t.make("VMSYSDB.MDB", db::FileKind::System);
    Strings s = newCompany();
    // The row is stored with the defaults before the option is changed, so the "1" read back can
    // only have come from save().
    db::exec(cn, "INSERT INTO NewMst (NewId, NewRes1, NewRes2) VALUES (4, ?, ?)", {s.res1, s.res2});
    s.put(NoEditPassword, "1");
    save(cn, 4, s);
    const Strings back = load(cn, 4);
    // The 17 leading blanks must survive the round trip; if they were trimmed, the "1" would move
    // from position 18 to 1.
    QCOMPARE(back.res2, QString(17, ' ') + "1");
    QVERIFY(back.is(NoEditPassword, "1"));
    // A company without a row gives empty strings, not an error.
    QCOMPARE(load(cn, 5).res1, QString());
}

ZENTAVO_TEST_GUILESS_MAIN(TstCompanySettings)
#include "tst_companysettings.moc"
