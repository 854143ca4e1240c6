// The stock ledgers' builds: the single ledger, the rate layers, the party-wise ledger, the
// checks, and runs kept apart.
#include "StockFixture.h"
#include "StockLedgerFifo.h"
#include "StockLedgerParty.h"
#include "StockScreen.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QTest>

using StockLedgerLayer = StockLedger::Layer;
using StockLedgerLine = StockLedger::Line;

namespace {

// No quantity gives an empty text, which keeps it apart from a quantity of 0. The expected lines
// rely on this: "40||||0" is a line without receipt, issue or closing stock.
QString stockLedgerQty(const std::optional<double>& v)
{
    return v ? QString::number(*v) : QString();
}

// One line as the tests compare it.
QString stockLedgerText(const StockLedgerLine& l)
{
    // Each arg call fills the lowest placeholders still open, so the order of the calls is the
    // order of the fields: date, number, type, party, opening, receipt, issue, closing, rate,
    // challan, and the two ids. A new field has to be added at the same position here and in the
    // expected texts.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12")
        .arg(l.docDate.toString(Qt::ISODate), l.docNo, l.docType, l.partyName)
        .arg(l.opQty)
        .arg(stockLedgerQty(l.rctQty), stockLedgerQty(l.isuQty), stockLedgerQty(l.clStk))
        .arg(l.rate)
        .arg(l.dcNo)
        .arg(l.trnId)
        .arg(l.docId);
}

// The lines are read back from the work table by run id, so a comparison covers what was written,
// not what the build had in memory.
QStringList stockLedgerTexts(const QSqlDatabase& work, qint64 run)
{
    QStringList out;
    for (const StockLedgerLine& l : StockLedger::readLines(work, run))
        out << stockLedgerText(l);
    return out;
}

// Layers are written as quantity@rate in list order, so "10@40 20@42" also checks which layer
// stands first.
QString stockLayersText(const QList<StockLedgerLayer>& layers)
{
    QStringList parts;
    for (const StockLedgerLayer& l : layers)
        parts << QStringLiteral("%1@%2").arg(l.qty).arg(l.rate);
    return parts.join(u' ');
}

// Every field of a line, its key counted from the run's first (the table numbers on from its
// next free key).
QStringList stockLedgerAllFields(const QList<StockLedgerLine>& lines)
{
    QStringList out;
    // The first key becomes 1 whatever it was: held keys 1, 2, 3 and table keys 7, 8, 9 give the
    // same texts, while a gap or a changed order still shows. An empty list never enters the loop,
    // so first() is not called on it.
    for (const StockLedgerLine& l : lines)
        out << QStringList{QString::number(l.tempId - lines.first().tempId + 1),
                           QString::number(l.prdId),
                           l.prdCode,
                           l.prdName,
                           l.prdMnGrp,
                           l.prdSubGrp,
                           l.location,
                           QString::number(l.mdlId),
                           QString::number(l.docUnitId),
                           l.unit,
                           stockLedgerText(l)}
                   .join(u'|');
    return out;
}

// Counts the rows of every run in the table, so a test with several sessions has to allow for the
// rows of the others.
int stockLedgerCount(const QSqlDatabase& work, const char* table)
{
    return db::scalar(work, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
}

} // namespace

// Lets a list of layers be a column of the test data and be fetched from it.
Q_DECLARE_METATYPE(QList<StockLedgerLayer>)

class TstStockLedger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ledgerOfTheMonth_data();
    void ledgerOfTheMonth();
    void lineFields();
    void negativeOpeningStock();
    void checks_data();
    void checks();
    void productLookups();
    void layers_data();
    void layers();
    void fifoBuild();
    void partyLedger_data();
    void partyLedger();
    void partyScreen();
    void failingBuildLeavesNothing();
    void closingDeletesOwnRowsOnly();
    void heldRowsAreWhatTheTableGets_data();
    void heldRowsAreWhatTheTableGets();
    void partiesBeyondOneRead();
    void masterChangesShowAtTheNextRun();
};

// Each line repeats the period's opening stock while the closing stock runs on. For the whole
// month that is 40 + 20 = 60, 60 - 30 = 30, 30 + 2 = 32 and 32 - 5 = 27. The opening line carries
// a rate of 40, the voucher lines a rate of 0.
void TstStockLedger::ledgerOfTheMonth_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("noOpening");
    QTest::addColumn<QStringList>("expected");
    // The sale's challan comes from its linked document; the kind-84 voucher moves nothing.
    QTest::newRow("whole month") << QDate(2023, 5, 1) << QDate(2023, 5, 31) << false
                                 << QStringList{
                                        "2023-05-01||OPST|Opening Stock|40|0|0|40|40||0|0",
                                        "2023-05-03|P/ 11|PURC|Mehta Steel|40|20|0|60|0||0|0",
                                        "2023-05-10|S/ 5|SALE|Kumar Stores|40|0|30|30|0|DC-77|0|0",
                                        "2023-05-10|EX/ 1|EXSTK|Excess of Stock|40|2|0|32|0||0|0",
                                        "2023-05-20|SH/ 1|SHSTK|Shortage of Stock|40|0|5|27|0||0|0",
                                        "2023-05-25|OS/ 1|OPSTK|Opening Stock|40||||0||0|0",
                                    };
    // What happened before the start is folded into the opening: 50 - 10 + 20 - 30 + 2 = 32.
    QTest::newRow("from the middle") << QDate(2023, 5, 11) << QDate(2023, 5, 31) << false
                                     << QStringList{
                                            "2023-05-11||OPST|Opening Stock|32|0|0|32|40||0|0",
                                            "2023-05-20|SH/ 1|SHSTK|Shortage of Stock|32|0|5|27|0||0|0",
                                            "2023-05-25|OS/ 1|OPSTK|Opening Stock|32||||0||0|0",
                                        };
    // The stock now runs from 0 and not from 40, so the lines close at 20, -10, -8 and -13. A
    // negative closing stock is shown as it is.
    QTest::newRow("without opening stock") << QDate(2023, 5, 1) << QDate(2023, 5, 31) << true
                                           << QStringList{
                                                  "2023-05-03|P/ 11|PURC|Mehta Steel|0|20|0|20|0||0|0",
                                                  "2023-05-10|S/ 5|SALE|Kumar Stores|0|0|30|-10|0|DC-77|0|0",
                                                  "2023-05-10|EX/ 1|EXSTK|Excess of Stock|0|2|0|-8|0||0|0",
                                                  "2023-05-20|SH/ 1|SHSTK|Shortage of Stock|0|0|5|-13|0||0|0",
                                                  "2023-05-25|OS/ 1|OPSTK|Opening Stock|0||||0||0|0",
                                              };
    // With nothing before the start, the opening is the bare 50, and the April sale of 10 becomes
    // a line of its own.
    QTest::newRow("from the year's first day: the opening stock alone")
        << QDate(2023, 4, 1) << QDate(2023, 5, 31) << false
        << QStringList{
               "2023-04-01||OPST|Opening Stock|50|0|0|50|40||0|0",
               "2023-04-15|S/ 2|SALE|Kumar Stores|50|0|10|40|0||0|0",
               "2023-05-03|P/ 11|PURC|Mehta Steel|50|20|0|60|0||0|0",
               "2023-05-10|S/ 5|SALE|Kumar Stores|50|0|30|30|0|DC-77|0|0",
               "2023-05-10|EX/ 1|EXSTK|Excess of Stock|50|2|0|32|0||0|0",
               "2023-05-20|SH/ 1|SHSTK|Shortage of Stock|50|0|5|27|0||0|0",
               "2023-05-25|OS/ 1|OPSTK|Opening Stock|50||||0||0|0",
           };
    // From the purchase's day to the shortage's: the sale of April is in the opening, both
    // days' vouchers are in the period, the kind-84 voucher of 25 May is not.
    QTest::newRow("3 May to 20 May") << QDate(2023, 5, 3) << QDate(2023, 5, 20) << false
                                     << QStringList{
                                            "2023-05-03||OPST|Opening Stock|40|0|0|40|40||0|0",
                                            "2023-05-03|P/ 11|PURC|Mehta Steel|40|20|0|60|0||0|0",
                                            "2023-05-10|S/ 5|SALE|Kumar Stores|40|0|30|30|0|DC-77|0|0",
                                            "2023-05-10|EX/ 1|EXSTK|Excess of Stock|40|2|0|32|0||0|0",
                                            "2023-05-20|SH/ 1|SHSTK|Shortage of Stock|40|0|5|27|0||0|0",
                                        };
    // The quantities are those of the whole month; just the prefixes differ. A date stored with a
    // time still lists under its plain day.
    QTest::newRow("stored dates and prefixes")
        << QDate(2023, 5, 1) << QDate(2023, 5, 31) << false
        << QStringList{
               "2023-05-01||OPST|Opening Stock|40|0|0|40|40||0|0",
               "2023-05-03|P/ 11|PURC|Mehta Steel|40|20|0|60|0||0|0",
               "2023-05-10|\u20b9/ 5|SALE|Kumar Stores|40|0|30|30|0|DC-77|0|0",
               "2023-05-10|EX/ 1|EXSTK|Excess of Stock|40|2|0|32|0||0|0",
               "2023-05-20|\u20b9/ 1|SHSTK|Shortage of Stock|40|0|5|27|0||0|0",
               "2023-05-25|P/ 1|OPSTK|Opening Stock|40||||0||0|0",
           };
    // The sale's challan is not found where no document links to a stock voucher (only to the
    // accounts vouchers, or not at all); nothing else of the lines changes.
    const QStringList unlinked{
        "2023-05-01||OPST|Opening Stock|40|0|0|40|40||0|0",
        "2023-05-03|P/ 11|PURC|Mehta Steel|40|20|0|60|0||0|0",
        "2023-05-10|S/ 5|SALE|Kumar Stores|40|0|30|30|0||0|0",
        "2023-05-10|EX/ 1|EXSTK|Excess of Stock|40|2|0|32|0||0|0",
        "2023-05-20|SH/ 1|SHSTK|Shortage of Stock|40|0|5|27|0||0|0",
        "2023-05-25|OS/ 1|OPSTK|Opening Stock|40||||0||0|0",
    };
    // This row and the next expect the same lines because both leave the sale without a challan,
    // once through links that do not count and once through no links at all.
    QTest::newRow("links to accounts vouchers only")
        << QDate(2023, 5, 1) << QDate(2023, 5, 31) << false << unlinked;
    QTest::newRow("no links") << QDate(2023, 5, 1) << QDate(2023, 5, 31) << false << unlinked;
    // Issues to and receipts from production name no party; a kind met again after another keeps
    // its own texts.
    QTest::newRow("production") << QDate(2023, 6, 1) << QDate(2023, 6, 30) << true
                                << QStringList{
                                       "2023-06-01|PI/ 1||Issue to production|0|0|4|-4|0||0|0",
                                       "2023-06-02|S/ 9|SALE|Kumar Stores|0|0|3|-7|0||0|0",
                                       "2023-06-03|PR/ 1||Receive from production|0|6|0|-1|0||0|0",
                                       "2023-06-04|PI/ 2||Issue to production|0|0|2|-3|0||0|0",
                                       "2023-06-05|S/ 10|SALE|Mehta Steel|0|0|1|-4|0||0|0",
                                   };
    // The parties' names are read together: an account, a department of the same id on an issue
    // of kind 209 (its own master), and an account no longer in the masters (no name).
    QTest::newRow("parties") << QDate(2023, 6, 1) << QDate(2023, 6, 30) << true
                             << QStringList{
                                    "2023-06-01|S/ 11|SALE||0|0|3|-3|0||0|0",
                                    "2023-06-02|IS/ 1||Stores Dept|0|0|2|-5|0||0|0",
                                    "2023-06-03|S/ 12|SALE|Mehta Steel|0|0|1|-6|0||0|0",
                                    "2023-06-04|IS/ 2||Stores Dept|0|0|1|-7|0||0|0",
                                };
    // One day with three vouchers: 50 - 10 + 20 before it.
    QTest::newRow("10 May alone") << QDate(2023, 5, 10) << QDate(2023, 5, 10) << false
                                  << QStringList{
                                         "2023-05-10||OPST|Opening Stock|60|0|0|60|40||0|0",
                                         "2023-05-10|S/ 5|SALE|Kumar Stores|60|0|30|30|0|DC-77|0|0",
                                         "2023-05-10|EX/ 1|EXSTK|Excess of Stock|60|2|0|32|0||0|0",
                                     };
}

// The data row gives the period and the expected lines. Rows that need other vouchers or masters
// are recognised by their tag and change the database after the fixture has filled it and before
// the build reads it, so a renamed tag must be renamed here too.
void TstStockLedger::ledgerOfTheMonth()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, noOpening);
    QFETCH(QStringList, expected);
    TestDb t;
    StockFixture fx(t);
    // Vouchers as some saves leave them: a date with its time of day, a prefix beyond ASCII and
    // another voucher's prefix.
    if (QByteArray(QTest::currentDataTag()) == "stored dates and prefixes") {
        // This is the excess voucher of 10 May. Its time of day must neither show in the line nor
        // move it out of the period.
        db::exec(fx.files.year, "UPDATE SF1 SET DocDate = '2023-05-10 17:45:00' WHERE SF1Id = 3");
        // Keys 2 and 4 are the sale and the shortage. The rupee sign lies outside ASCII, so a
        // prefix read in the wrong encoding would show in both lines.
        db::exec(fx.files.year, "UPDATE SF1 SET DocPrefix = '\u20b9/' WHERE SF1Id IN (2, 4)");
        // The opening-stock voucher now shares the purchase's prefix but must keep its own type
        // and text.
        db::exec(fx.files.year, "UPDATE SF1 SET DocPrefix = 'P/' WHERE SF1Id = 5");
    }
    if (QByteArray(QTest::currentDataTag()) == "links to accounts vouchers only")
        db::exec(fx.files.year, "UPDATE MdlsDefM SET EngnId = 1");
    if (QByteArray(QTest::currentDataTag()) == "no links")
        db::exec(fx.files.year, "DELETE FROM MdlsDefM");
    if (QByteArray(QTest::currentDataTag()) == "production") {
        // Gives a voucher a single line of product 1 with the quantity asked for.
        const auto line = [](double qty) { return QList<TestData::Line>{TestData::Line(1, qty)}; };
        // The kinds alternate on purpose: 179, 7, 180, 179, 7. Texts remembered from the previous
        // voucher, or from the last one of the same kind, would show on the wrong line, such as a
        // party name on an issue to production.
        TestData::Year(fx.files.year)
            .stockVoucher(21, 179, "PI/", 1, "2023-06-01", 0, line(4))
            .stockVoucher(22, 7, "S/", 9, "2023-06-02", 502, line(3))
            .stockVoucher(23, 180, "PR/", 1, "2023-06-03", 0, line(6))
            .stockVoucher(24, 179, "PI/", 2, "2023-06-04", 0, line(2))
            .stockVoucher(25, 7, "S/", 10, "2023-06-05", 501, line(1));
    }
    if (QByteArray(QTest::currentDataTag()) == "parties") {
        // A plain CREATE TABLE fails if the table exists, so this relies on the fixture not making
        // it.
        db::exec(fx.files.masters, "CREATE TABLE DeptMst (DeptId INTEGER PRIMARY KEY, DeptName TEXT)");
        // The department gets id 501, which is also the account Mehta Steel. Were names looked up
        // by id alone, one of the two would appear on the other's voucher.
        db::exec(fx.files.masters, "INSERT INTO DeptMst VALUES (501, 'Stores Dept')");
        const auto line = [](double qty) { return QList<TestData::Line>{TestData::Line(1, qty)}; };
        // Account 999 is in no master, so the first line must come out with an empty name and
        // still keep its quantities. The kinds alternate again, so accounts and departments are
        // wanted in the same run.
        TestData::Year(fx.files.year)
            .stockVoucher(21, 7, "S/", 11, "2023-06-01", 999, line(3))
            .stockVoucher(22, 209, "IS/", 1, "2023-06-02", 501, line(2))
            .stockVoucher(23, 7, "S/", 12, "2023-06-03", 501, line(1))
            .stockVoucher(24, 209, "IS/", 2, "2023-06-04", 501, line(1));
    }
    StockLedger::Session s;
    StockLedger::Options o = StockFixture::may();
    o.from = from;
    o.to = to;
    o.noOpeningStock = noOpening;
    QCOMPARE(stockLedgerTexts(fx.files.work, StockLedger::build(s, o, fx.files)), expected);
}

// An opening below zero still gets its line, here with a rate of 0. There is no movement after 10
// May, so it is the one line of the run.
void TstStockLedger::negativeOpeningStock()
{
    TestDb t;
    StockFixture fx(t);
    StockLedger::Session s;
    StockLedger::Options o = StockFixture::may();
    o.prdId = 2;
    o.prdCode = "CW2";
    o.from = QDate(2023, 5, 11);
    // Copper Wire has no opening stock and sold 4 on 10 May: it opens the period at -4.
    QCOMPARE(stockLedgerTexts(fx.files.work, StockLedger::build(s, o, fx.files)),
             (QStringList{"2023-05-11||OPST|Opening Stock|-4|0|0|-4|0||0|0"}));
}

// Checks the product's fields, which the compared text leaves out, on each line and not just on
// the opening one.
void TstStockLedger::lineFields()
{
    TestDb t;
    StockFixture fx(t);
    StockLedger::Session s;
    const QList<StockLedgerLine> lines =
        StockLedger::readLines(fx.files.work, StockLedger::build(s, StockFixture::may(), fx.files));
    QCOMPARE(lines.size(), 6);
    for (const StockLedgerLine& l : lines) {
        QCOMPARE(l.prdId, qint64(1));
        QCOMPARE(l.prdCode, QString("SR1"));
        QCOMPARE(l.prdName, QString("Steel Rod"));
        QCOMPARE(l.location, QString("Rack A"));
    }
    // Keys ascend in the order written.
    for (qsizetype i = 1; i < lines.size(); ++i)
        QVERIFY(lines[i].tempId > lines[i - 1].tempId);
}

// An empty text means the options are accepted. The focus is the name of the control the window
// should return to, so it has to match the control's name exactly. A yearCheck of 1 selects the
// common wording of the year check, 0 the ledger's own.
void TstStockLedger::checks_data()
{
    QTest::addColumn<qint64>("prdId");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("yearCheck");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");
    const QDate a(2023, 5, 1), b(2023, 5, 31);
    QTest::newRow("no product") << qint64(0) << a << b << 0 << "Please select a product for Ledger"
                                << "Billing.."
                                << "cboProduct";
    // Both dates lie within the year, so it is their order alone that is refused.
    QTest::newRow("start after end") << qint64(1) << b << a << 0
                                     << "Start Date should not be greater than end date"
                                     << "Billing.."
                                     << "dtpStartDate";
    // A period of a single day is allowed; the start must lie after the end to be refused.
    QTest::newRow("equal dates") << qint64(1) << a << a << 0 << ""
                                 << ""
                                 << "";
    // This is the first day after the year's end on 31 March 2024, so the limit is tested right at
    // its edge.
    QTest::newRow("end after the year")
        << qint64(1) << a << QDate(2024, 4, 1) << 0 << "Out of financial year."
        << "Validation Message"
        << "dtpEndDate";
    // This is the day before the year begins, and the focus goes to the start date, not the end
    // date.
    QTest::newRow("start before the year")
        << qint64(1) << QDate(2023, 3, 31) << b << 0 << "Out of financial year."
        << "Validation Message"
        << "dtpStartDate";
    // The dates are those of the earlier row with the end after the year; what differs is the
    // text, while title and focus stay the same.
    QTest::newRow("common check, end outside")
        << qint64(1) << a << QDate(2024, 4, 1) << 1 << "Date is out of financial year"
        << "Validation Message"
        << "dtpEndDate";
}

void TstStockLedger::checks()
{
    QFETCH(qint64, prdId);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, yearCheck);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, focus);
    StockLedger::Options o = StockFixture::may();
    o.prdId = prdId;
    o.from = from;
    o.to = to;
    // The year's first and last day are passed in, so the check needs no database and no fixture.
    const Documents::Refusal r = StockLedger::checkOptions(o, QDate(2023, 4, 1), QDate(2024, 3, 31),
                                                           yearCheck ? StockLedger::YearCheck::CommonText
                                                                     : StockLedger::YearCheck::OwnText);
    QCOMPARE(r.text, text);
    QCOMPARE(r.title, title);
    QCOMPARE(r.focus, focus);
}

// The lookups return the id, or 0 when nothing matches. They ignore upper and lower case and the
// blanks around the typed text.
void TstStockLedger::productLookups()
{
    TestDb t;
    StockFixture fx(t);
    QCOMPARE(StockLedger::productByCode(fx.files.masters, 1, " sr1 "), qint64(1));
    QCOMPARE(StockLedger::productByName(fx.files.masters, 1, "copper wire"), qint64(2));
    // A quote is data, not SQL.
    QCOMPARE(StockLedger::productByCode(fx.files.masters, 1, "SR1' OR '1'='1"), qint64(0));
    // The same masters are searched under another number, 2 in place of 1, and the product must
    // not be found.
    QCOMPARE(StockLedger::productByName(fx.files.masters, 2, "Steel Rod"), qint64(0));
    // The two messages differ in a capital letter and a full stop, and both are compared exactly.
    QCOMPARE(StockLedger::unknownCode().text, QString("Product Not found"));
    QCOMPARE(StockLedger::unknownName().text, QString("Product not found."));
    QCOMPARE(StockLedger::partyByName(fx.files.masters, 1, " kumar stores"), qint64(502));
    QCOMPARE(StockLedger::partyByCode(fx.files.masters, 1, "ms1"), qint64(501));
    // An account of an expense group is no party.
    QCOMPARE(StockLedger::partyByName(fx.files.masters, 1, "Freight"), qint64(0));
    // One of a group of type Supplier is.
    TestData::Masters(fx.files.masters)
        .group(240, "Local Creditors", "SUPL")
        .account(590, "Verma Mills", 240, {{"ActUsrCode1", "VM1"}});
    // The account was added with the code VM1, so this also shows that a party's code is matched
    // without regard to case.
    QCOMPARE(StockLedger::partyByCode(fx.files.masters, 1, "vm1"), qint64(590));
}

// A direction of 1 is a receipt, -1 an issue and 0 neither. The rows fix the rules one at a time,
// and several of them start from the picture an earlier row ends with.
void TstStockLedger::layers_data()
{
    QTest::addColumn<QList<StockLedgerLayer>>("before");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("after");
    QTest::newRow("first receipt") << QList<StockLedgerLayer>{} << 1 << 10.0 << 5.0 << "10@5";
    // The oldest layer goes first: 10 from the layer at 5, then 5 of the 10 at 6. The rate given
    // with the issue has no effect while there is stock to take.
    QTest::newRow("issue 15 of 10@5 and 10@6")
        << QList<StockLedgerLayer>{{10, 5}, {10, 6}} << -1 << 15.0 << 6.0 << "5@6";
    // The receipt is added to the layer with its rate and does not go to the end, so 4 more at 5
    // make 14@5 and the order stays.
    QTest::newRow("receipt joins its rate")
        << QList<StockLedgerLayer>{{10, 5}, {10, 6}} << 1 << 4.0 << 5.0 << "14@5 10@6";
    // The difference of 0.004 counts as the same rate, and the layer keeps its 5.
    QTest::newRow("rate within half a paisa")
        << QList<StockLedgerLayer>{{10, 5}} << 1 << 4.0 << 5.004 << "14@5";
    // A difference of 0.01 is enough for a layer of its own, placed last.
    QTest::newRow("rate a paisa away")
        << QList<StockLedgerLayer>{{10, 5}} << 1 << 4.0 << 5.01 << "10@5 4@5.01";
    // The emptied layer stays in this line's picture with a quantity of 0 and is dropped when the
    // next line is worked out.
    QTest::newRow("issue uses a layer up exactly")
        << QList<StockLedgerLayer>{{8, 5}} << -1 << 8.0 << 9.0 << "0@5";
    QTest::newRow("the next line drops it") << QList<StockLedgerLayer>{{0, 5}} << 1 << 3.0 << 6.0 << "3@6";
    // The 10 in stock are used up and the 2 still missing stand as a negative layer at the issue's
    // own rate, 7.
    QTest::newRow("issue 12 of 10@5 at 7") << QList<StockLedgerLayer>{{10, 5}} << -1 << 12.0 << 7.0 << "-2@7";
    // A receipt at another rate does not fill the shortfall; the two stand side by side.
    QTest::newRow("then a receipt 10@6")
        << QList<StockLedgerLayer>{{-2, 7}} << 1 << 10.0 << 6.0 << "-2@7 10@6";
    // The next issue settles the shortfall too: 3 for itself and the 2 still missing take 5 from
    // the 10 at 6, leaving 5@6.
    QTest::newRow("then an issue of 3")
        << QList<StockLedgerLayer>{{-2, 7}, {10, 6}} << -1 << 3.0 << 8.0 << "5@6";
    // At an equal rate the receipt joins the negative layer, -2 + 5 = 3.
    QTest::newRow("a receipt at the shortfall's rate")
        << QList<StockLedgerLayer>{{-2, 7}} << 1 << 5.0 << 7.0 << "3@7";
    // The quantity of 3 is ignored, but the empty layer is dropped all the same.
    QTest::newRow("no direction keeps the picture")
        << QList<StockLedgerLayer>{{0, 4}, {10, 5}} << 0 << 3.0 << 1.0 << "10@5";
}

void TstStockLedger::layers()
{
    QFETCH(QList<StockLedgerLayer>, before);
    QFETCH(int, direction);
    QFETCH(double, qty);
    QFETCH(double, rate);
    QFETCH(QString, after);
    QCOMPARE(stockLayersText(StockLedger::nextLayers(before, direction, qty, rate)), after);
}

// Compares the lines and, beside each, the layers left after it. The layers of a picture always
// add up to the closing stock: 40, 60, 30, 32 and 27.
void TstStockLedger::fifoBuild()
{
    TestDb t;
    StockFixture fx(t);
    StockLedger::Session s;
    const qint64 run = StockLedger::buildFifo(s, StockFixture::may(), fx.files);
    const QList<StockLedgerLine> lines = StockLedger::readLines(fx.files.work, run);
    QStringList texts, pictures;
    for (const StockLedgerLine& l : lines) {
        texts << stockLedgerText(l);
        // Layers belong to one line of one run, so both the run id and the line's key are needed
        // to read them.
        pictures << stockLayersText(StockLedger::readLayers(fx.files.work, run, l.tempId));
    }
    // Unlike the plain ledger, this one has the purchase and sale rates on their lines, shows no
    // challan on the sale, and names no party for the last voucher.
    QCOMPARE(texts, (QStringList{
                        "2023-05-01||OPST|Opening Stock|40|0|0|40|40||0|0",
                        "2023-05-03|P/ 11|PURC|Mehta Steel|40|20|0|60|42||0|0",
                        "2023-05-10|S/ 5|SALE|Kumar Stores|40|0|30|30|55||0|0",
                        "2023-05-10|EX/ 1|EXSTK|Excess of Stock|40|2|0|32|0||0|0",
                        "2023-05-20|SH/ 1|SHSTK|Shortage of Stock|40|0|5|27|0||0|0",
                        "2023-05-25|OS/ 1|OPSTK||40||||0||0|0",
                    }));
    // The sale of 30 takes from the 40 at 40 and leaves 10 there. The excess of 2 has no rate and
    // opens a layer at 0. The shortage takes 5 more from the oldest layer, and the last voucher
    // moves nothing, so its picture repeats the one before.
    QCOMPARE(pictures, (QStringList{"40@40", "40@40 20@42", "10@40 20@42", "10@40 20@42 2@0",
                                    "5@40 20@42 2@0", "5@40 20@42 2@0"}));
}

// The stock is seen from the party's dealings: what it supplied counts up and what it bought
// counts down. It runs separately for each product, so Steel Rod goes from -10 to -40 while Copper
// Wire starts afresh from 0 and ends at -4.
void TstStockLedger::partyLedger_data()
{
    QTest::addColumn<qint64>("party");
    QTest::addColumn<bool>("all");
    QTest::addColumn<qint64>("product");
    QTest::addColumn<QStringList>("expected");
    // The supplier's receipt: no earlier dealings, so no opening line.
    QTest::newRow("supplier") << qint64(501) << true << qint64(0)
                              << QStringList{"2023-05-03|P/ 11|PURC|Mehta Steel|0|20|0|20|42||1|8"};
    // The customer took 10 in April: that stands as a negative opening.
    QTest::newRow("customer, all products")
        << qint64(502) << true << qint64(0)
        << QStringList{"2023-05-01||OPST|Kumar Stores|-10|0|0|-10|40||-1|85",
                       "2023-05-10|S/ 5|SALE|Kumar Stores|-10|0|30|-40|55||2|7",
                       "2023-05-10|S/ 5|SALE|Kumar Stores|0|0|4|-4|100||2|7"};
    // With one product chosen, the line is the same one that the run over all products gives for
    // it.
    QTest::newRow("customer, one product")
        << qint64(502) << false << qint64(2)
        << QStringList{"2023-05-10|S/ 5|SALE|Kumar Stores|0|0|4|-4|100||2|7"};
    // No dealings at all give an empty list, without even an opening line.
    QTest::newRow("a party without vouchers") << qint64(503) << true << qint64(0) << QStringList{};
}

// Builds the same ledger twice, written directly and held in memory, and compares the two in every
// field. The written run stays in its own session, so its rows are still there when the held ones
// are written after them.
void TstStockLedger::partyLedger()
{
    QFETCH(qint64, party);
    QFETCH(bool, all);
    QFETCH(qint64, product);
    QFETCH(QStringList, expected);
    TestDb t;
    StockFixture fx(t);
    StockLedger::Session s;
    StockLedger::PartyOptions o;
    o.period = StockFixture::may();
    o.period.prdId = product;
    o.allProducts = all;
    o.partyId = party;
    // The options carry the name beside the id, so it is read from the masters to keep the two in
    // step.
    o.partyName =
        db::scalar(fx.files.masters, "select ActName from ActMst where ActId = ?", {party}).toString();
    const qint64 written = StockLedger::buildParty(s, o, fx.files);
    QCOMPARE(stockLedgerTexts(fx.files.work, written), expected);
    // The product is passed by itself as 1, so the -40 also holds for the data row that lists
    // product 2 alone.
    if (party == 502)
        QCOMPARE(StockLedger::partyStock(fx.files, o, 1, "CL"), -40.0);
    // The window's lines, held: what the table gets when an output asks for the run id, after
    // the run written above.
    const int before = stockLedgerCount(fx.files.work, "StkLdgr");
    StockLedger::Session window;
    const QList<StockLedgerLine> held = StockLedger::partyLines(window, o, fx.files);
    QCOMPARE(int(held.size()), int(expected.size()));
    // Held lines are numbered from 1 for their own run, whatever keys the table has already given
    // out.
    for (qsizetype i = 0; i < held.size(); ++i)
        QCOMPARE(held[i].tempId, i + 1);
    QVERIFY(window.holdsRows());
    QCOMPARE(stockLedgerCount(fx.files.work, "StkLdgr"), before);
    // This call writes the held lines; up to here the count of the table has not moved.
    const qint64 run = window.tableRunId();
    QCOMPARE(stockLedgerAllFields(StockLedger::readLines(fx.files.work, run)), stockLedgerAllFields(held));
    QCOMPARE(stockLedgerAllFields(StockLedger::readLines(fx.files.work, written)),
             stockLedgerAllFields(held));
    // Asking again gives the same id, and the count below shows that the lines were written once.
    QCOMPARE(window.tableRunId(), run);
    QCOMPARE(stockLedgerCount(fx.files.work, "StkLdgr"), before + int(held.size()));
}

// Turns the party ledger's lines into the rows of the screen: a heading for each product, its
// lines, a total, and a grand total at the end.
void TstStockLedger::partyScreen()
{
    TestDb t;
    StockFixture fx(t);
    StockLedger::Session s;
    StockLedger::PartyOptions o;
    o.period = StockFixture::may();
    o.partyId = 502;
    o.partyName = "Kumar Stores";
    QStringList shown;
    // Clears the list first, so each call leaves the texts of one set of items. Only the first
    // seven cells are compared.
    const auto show = [&](const QList<StockScreen::Item>& items) {
        shown.clear();
        for (const StockScreen::Item& it : items)
            shown << it.texts.mid(0, 7).join(u'|');
    };
    show(StockScreen::partyItems(
        StockLedger::readLines(fx.files.work, StockLedger::buildParty(s, o, fx.files))));
    // The negative opening leaves its cell blank but counts in the received sums.
    QCOMPARE(shown, (QStringList{
                        " Steel Rod| | | |Kg| | ",
                        " |01-May-2023||OPST| | |-10.00",
                        " |10-May-2023|S/ 5|SALE| |30.00|-40.00",
                        "Product Total| | | |-10.00|30.00| ",
                        " | | | | | | ",
                        " Copper Wire| | | |Mtr| | ",
                        " |10-May-2023|S/ 5|SALE| |4.00|-4.00",
                        "Product Total| | | |0.00|4.00| ",
                        "Grand Total| | | |-10.00|34.00| ",
                    }));
    // Without lines there is still the grand total, in bold and with zero sums, and no product
    // total or blank row.
    const QList<StockScreen::Item> empty = StockScreen::partyItems({});
    QCOMPARE(empty.size(), 1);
    QCOMPARE(empty[0].texts.mid(0, 6).join(u'|'), QString("Grand Total| | | |0.00|0.00"));
    QVERIFY(empty[0].bold);
    // Options left at their defaults name no party, which is enough to be refused.
    const Documents::Refusal none = StockLedger::checkPartyOptions({}, QDate(2023, 4, 1), QDate(2024, 3, 31));
    QCOMPARE(none.text, QString("Select the party."));
    QCOMPARE(none.focus, QString("CmbParty"));
}

void TstStockLedger::failingBuildLeavesNothing()
{
    TestDb t;
    StockFixture fx(t);
    StockLedger::Session s;
    // The first run succeeds and leaves 6 lines, so there is something for the failing run to
    // clear away.
    QVERIFY(StockLedger::build(s, StockFixture::may(), fx.files) > 0);
    QCOMPARE(stockLedgerCount(fx.files.work, "StkLdgr"), 6);
    // The names cannot be read: the build fails after its opening line was gathered.
    db::exec(fx.files.masters, "ALTER TABLE ActMst RENAME TO ActMstGone");
    // The same session is used again. After the failure neither the new run's opening line nor the
    // 6 lines of the earlier run remain, and the session's run id is back at 0, so no output can
    // pick up stale rows.
    QVERIFY_THROWS_EXCEPTION(db::DbError, StockLedger::build(s, StockFixture::may(), fx.files));
    QCOMPARE(stockLedgerCount(fx.files.work, "StkLdgr"), 0);
    QCOMPARE(s.runId(), qint64(0));
}

// Two of the sessions are held by pointer so that each can be ended at a chosen moment; ending a
// session deletes its run.
void TstStockLedger::closingDeletesOwnRowsOnly()
{
    TestDb t;
    StockFixture fx(t);
    auto plain = std::make_unique<StockLedger::Session>();
    auto fifo = std::make_unique<StockLedger::Session>();
    StockLedger::Session other;
    const qint64 a = StockLedger::build(*plain, StockFixture::may(), fx.files);
    const qint64 b = StockLedger::buildFifo(*fifo, StockFixture::may(), fx.files);
    const qint64 c = StockLedger::build(other, StockFixture::may(), fx.files);
    QVERIFY(a != b && b != c && a != c);
    // Three runs of 6 lines each.
    QCOMPARE(stockLedgerCount(fx.files.work, "StkLdgr"), 18);
    // Only the rate-layer run writes here, one row for each layer of each line: 1 + 2 + 2 + 3 + 3
    // + 3 = 14.
    QCOMPARE(stockLedgerCount(fx.files.work, "TempStkRate"), 14);
    // Takes away its 6 lines and all 14 layer rows, and leaves the 12 lines of the two plain runs.
    fifo.reset();
    QCOMPARE(stockLedgerCount(fx.files.work, "StkLdgr"), 12);
    QCOMPARE(stockLedgerCount(fx.files.work, "TempStkRate"), 0);
    plain.reset();
    QCOMPARE(StockLedger::readLines(fx.files.work, a).size(), 0);
    // The last session is still open, so its run must be complete after both others have gone.
    QCOMPARE(StockLedger::readLines(fx.files.work, c).size(), 6);
}

// The rows differ in how the opening line comes about: present, suppressed, negative and alone, or
// absent because the product does not exist.
void TstStockLedger::heldRowsAreWhatTheTableGets_data()
{
    QTest::addColumn<qint64>("prdId");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<bool>("noOpening");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("whole month") << qint64(1) << QDate(2023, 5, 1) << false << 6;
    QTest::newRow("without opening stock") << qint64(1) << QDate(2023, 5, 1) << true << 5;
    QTest::newRow("negative opening alone") << qint64(2) << QDate(2023, 5, 11) << false << 1;
    // A product that is not in the masters gives no lines, not even an opening line of 0, and the
    // empty run must still pass through the write without an error.
    QTest::newRow("unknown product") << qint64(999) << QDate(2023, 5, 1) << false << 0;
}

void TstStockLedger::heldRowsAreWhatTheTableGets()
{
    QFETCH(qint64, prdId);
    QFETCH(QDate, from);
    QFETCH(bool, noOpening);
    QFETCH(int, lineCount);
    TestDb t;
    StockFixture fx(t);
    StockLedger::Session s;
    StockLedger::Options o = StockFixture::may();
    o.prdId = prdId;
    o.from = from;
    o.noOpeningStock = noOpening;
    // Another run's rows first, so the table's keys do not start at 1.
    StockLedger::Session other;
    StockLedger::build(other, StockFixture::may(), fx.files);
    const int before = stockLedgerCount(fx.files.work, "StkLdgr");
    QVERIFY(before > 0);
    // Copied to a plain list so that the held lines can be compared field by field with those read
    // from the table.
    const QList<StockLedgerLine> held = StockLedger::lines(s, o, fx.files).toList();
    QCOMPARE(int(held.size()), lineCount);
    for (qsizetype i = 0; i < held.size(); ++i)
        QCOMPARE(held[i].tempId, i + 1);
    // Held, not written: the table gets the lines when an output asks for the run id.
    QVERIFY(s.holdsRows());
    QCOMPARE(stockLedgerCount(fx.files.work, "StkLdgr"), before);
    const qint64 run = s.tableRunId();
    // The run keeps one id from the build to the table, so an id taken before the write still
    // finds the rows after it.
    QCOMPARE(run, s.runId());
    const QList<StockLedgerLine> read = StockLedger::readLines(fx.files.work, run);
    QCOMPARE(stockLedgerAllFields(read), stockLedgerAllFields(held));
    // The other run has used up the first keys, so the table's keys start above that count
    // although the held ones start at 1. The comparison above still holds because it counts keys
    // from the run's first.
    if (!read.isEmpty())
        QVERIFY(read.first().tempId > before);
    // A second ask writes nothing more.
    QCOMPARE(s.tableRunId(), run);
    QCOMPARE(stockLedgerCount(fx.files.work, "StkLdgr"), before + lineCount);
}
void TstStockLedger::partiesBeyondOneRead()
{
    // More parties than one read of names takes, one of them gone from the masters: each line
    // still names its own party, and the gone one none.
    TestDb t;
    StockFixture fx(t);
    const int parties = 1203;
    TestData::Masters masters(fx.files.masters);
    TestData::Year year(fx.files.year);
    for (int i = 0; i < parties; ++i) {
        const qint64 party = 2000 + i;
        // Party 2777 gets a voucher but no account, so its name is missing somewhere in the middle
        // of the list, where a shift of the names by one would show.
        if (i != 777)
            masters.account(party, QStringLiteral("Party %1").arg(party), 202);
        // Each party gets one voucher issuing 1 of product 1, with a number that follows from i,
        // so the expected number, name and stock of a line can all be worked out from its
        // position.
        year.stockVoucher(100 + i, 7, "S/", 100 + i, "2023-06-01", party, {TestData::Line(1, 1)});
    }
    StockLedger::Session s;
    StockLedger::Options o = StockFixture::may();
    o.from = QDate(2023, 6, 1);
    o.to = QDate(2023, 6, 30);
    o.noOpeningStock = true;
    const StockLedger::Lines held = StockLedger::lines(s, o, fx.files);
    QCOMPARE(int(held.size()), parties);
    for (int i = 0; i < parties; ++i) {
        // All vouchers fall on one day, so the lines must keep the order of the vouchers for
        // position i to belong to party 2000 + i.
        const StockLedgerLine l = held.at(i);
        QCOMPARE(l.docNo, QStringLiteral("S/ %1").arg(100 + i));
        QCOMPARE(l.partyName, i == 777 ? QString() : QStringLiteral("Party %1").arg(2000 + i));
        // Each sale takes 1 from a stock that starts at 0, so the line at i closes at -1 - i: -1
        // for the first and -1203 for the last.
        QCOMPARE(*l.clStk, double(-1 - i));
    }
}

void TstStockLedger::masterChangesShowAtTheNextRun()
{
    // The product's and the parties' names are kept between runs of one ledger: a rename in the
    // masters shows at the next run, and a run without one shows what the first read.
    TestDb t;
    StockFixture fx(t);
    StockLedger::Session s;
    const StockLedger::Options o = StockFixture::may();
    const auto names = [&] {
        const StockLedger::Lines held = StockLedger::lines(s, o, fx.files);
        return QStringList{held.at(1).prdName, held.at(1).partyName, held.at(2).partyName};
    };
    QCOMPARE(names(), (QStringList{"Steel Rod", "Mehta Steel", "Kumar Stores"}));
    // Nothing has changed between these two runs, so the second must repeat the first.
    QCOMPARE(names(), (QStringList{"Steel Rod", "Mehta Steel", "Kumar Stores"}));
    // The two masters are changed one after the other, so each run shows that a change in one is
    // noticed and the names from the other stay right.
    db::exec(fx.files.masters, "UPDATE PrdMst SET PrdName = 'Steel Bar' WHERE PrdId = 1");
    QCOMPARE(names(), (QStringList{"Steel Bar", "Mehta Steel", "Kumar Stores"}));
    db::exec(fx.files.masters, "UPDATE ActMst SET ActName = 'Kumar Traders' WHERE ActName = 'Kumar Stores'");
    QCOMPARE(names(), (QStringList{"Steel Bar", "Mehta Steel", "Kumar Traders"}));
}

ZENTAVO_TEST_GUILESS_MAIN(TstStockLedger)
#include "tst_stockledger.moc"
