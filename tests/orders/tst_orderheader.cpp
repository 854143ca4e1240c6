// The header of the order and challan family on the engine's look-ups each form's profile window
// calls: the prefix and number New proposes over each kind's own documents, the document date kept
// inside the year, the party by code and by name (the adding question, the challans' due days), and
// the challan's four setting messages when the company has no entry-form rows. (The reset that
// forgets the party: tst_orderwindow states.)
#include "AccountLookup.h"
#include "DocumentNumbers.h"
#include "DocumentSeries.h"
#include "DueDays.h"
#include "LibFun01Format.h"
#include "MsgRecorder.h"
#include "OrderProfileOf.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

using namespace Orders;

namespace {

constexpr qint64 kCustomer = 100;
constexpr qint64 kSalesAccount = 101;
constexpr qint64 kSupplier = 102;

QSqlDatabase orderHeaderMasters(TestDb& t)
{
    const QSqlDatabase master = t.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    // Group 4 "Sundry Debtors" (ASST), 5 "Sundry Creditors" (LIAB), 6 "Sales Accounts" (SALE).
    TestData::Masters(master)
        .account(kCustomer, "Ravi Traders", 4, {{"ActUsrCode1", "RAV01"}})
        .account(kSalesAccount, "Counter Sales", 6, {{"ActUsrCode1", "CS"}})
        .account(kSupplier, "Mehta Suppliers", 5, {{"ActUsrCode1", "MEH"}})
        .row("ActLimit", "ActLimitId", 1, {{"ActId", kCustomer}, {"NewId", 1}, {"ActLimitDays", 30}});
    return master;
}

QString orderHeaderCheck(const Entry::HeaderCheck& c)
{
    static const char* next[] = {"accept", "refuse", "ask"};
    return QString::fromLatin1(next[int(c.next)]) + u'|' + c.message + u'|' +
           (c.clear ? QStringLiteral("clear") : QString()) + u'|' + QString::number(c.account.actId) + u'|' +
           c.account.name + u'|' + c.account.code + u'|' + c.account.dueDays;
}

} // namespace

class TstOrderHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each kind counts its own documents; a prefix is one series whatever its case and blanks.
    void numbering_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<qint64>("number");
        for (const Variant& v : variants()) {
            const QByteArray f = QByteArray(v.formName) + ": ";
            // The kind has documents under "a" (1..4) and " A " (7), the latest dated under " A ".
            const bool has = v.docId != kGoodsReceived;
            const QString latest = v.docId == kChallan171 ? QStringLiteral("X") : (has ? " A " : "");
            QTest::newRow(QByteArray(f + "New for A").constData()) << v.docId << "A"
                                                                   << "X" << latest << qint64(has ? 8 : 1);
            QTest::newRow(QByteArray(f + "New for a new prefix").constData()) << v.docId << "B"
                                                                              << "X" << latest << qint64(1);
        }
    }
    void numbering()
    {
        QFETCH(int, docId);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, prefix);
        QFETCH(qint64, number);
        TestDb files;
        const QSqlDatabase year = files.make(QStringLiteral("Y.mdb"), db::FileKind::Year);
        TestData::Year y(year, 1, 2);
        // Documents of every kind but the goods received note, each kind in its own store; a
        // challan's numbers never count for another kind.
        for (const Variant& v : variants()) {
            if (v.docId == kGoodsReceived)
                continue;
            for (int n = 1; n <= 4; ++n) {
                const TestData::Doc doc = TestData::Doc(v.docId, QStringLiteral("a"), n).date("2024-05-01");
                v.orderStore ? y.order(doc) : y.document(doc);
            }
            const TestData::Doc later = TestData::Doc(v.docId, QStringLiteral(" A "), 7).date("2024-06-01");
            v.orderStore ? y.order(later) : y.document(later);
        }
        // As the form's window proposes them: the idle prefix (the challan of kind 171 keeps the
        // prefix shown), then the number of the prefix typed.
        const Entry::Profile p = orderProfileOf(docId);
        const Entry::DocumentKind kind = Entry::documentKind(p);
        QCOMPARE(p.keepPrefix ? shown : Entry::latestPrefix(year, kind, 1, 2), prefix);
        QCOMPARE(Entry::nextNumber(year, kind, 1, 2, typed), number);
        QCOMPARE(Entry::nextNumber(year, kind, 1, 3, typed), qint64(1));
    }

    void dates_data()
    {
        QTest::addColumn<QDate>("typed");
        QTest::addColumn<QDate>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("a day after the year") << QDate(2025, 4, 1) << QDate(2025, 3, 31)
                                              << "Date is after the selected financial year. 31-03-2025 will "
                                                 "be assigned.";
        QTest::newRow("the year's last day") << QDate(2025, 3, 31) << QDate(2025, 3, 31) << "";
        QTest::newRow("a day before the year")
            << QDate(2024, 3, 31) << QDate(2024, 4, 1)
            << "Date is ealier than the selected financial year. 01-04-2024 "
               "will be assigned.";
    }
    void dates()
    {
        QFETCH(QDate, typed);
        QFETCH(QDate, kept);
        QFETCH(QString, message);
        MsgRecorder msgs;
        QCOMPARE(LibFun01::ClampDateToYear(QDate(2024, 4, 1), QDate(2025, 3, 31), typed), kept);
        QCOMPARE(msgs.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(msgs.last().text, message);
            QCOMPARE(msgs.last().title, QStringLiteral("Validation message"));
            QCOMPARE(msgs.last().icon, Msg::Icon::Information);
        }
    }

    void party_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("check");
        const QString ask =
            QStringLiteral("ask|There is no party with this name.\n Do you want to add new one?|");
        QTest::newRow("code in lower case with blanks") << int(kGoodsReceived) << "code"
                                                        << "  rav01 "
                                                        << "accept|||100|Ravi Traders|RAV01|30";
        QTest::newRow("code unknown") << int(kQuotation) << "code"
                                      << "XYZ"
                                      << "refuse|There is no party with this code.||0|||";
        QTest::newRow("code of a sales account")
            << int(kQuotation) << "code"
            << "cs"
            << "refuse|There is no party with this code.|clear|101|Counter "
               "Sales|CS|";
        QTest::newRow("frmDC171: name brings the credit days") << int(kChallan171) << "name"
                                                               << " ravi TRADERS "
                                                               << "accept|||100|Ravi Traders|RAV01|30";
        QTest::newRow("frmDC: name brings the credit days") << int(kChallan) << "name"
                                                            << "Ravi Traders"
                                                            << "accept|||100|Ravi Traders|RAV01|30";
        QTest::newRow("frmGRN: due days left alone") << int(kGoodsReceived) << "name"
                                                     << "Ravi Traders"
                                                     << "accept|||100|Ravi Traders|RAV01|";
        QTest::newRow("frmDC171: a party without credit days") << int(kChallan171) << "name"
                                                               << "Mehta Suppliers"
                                                               << "accept|||102|Mehta Suppliers|MEH|0";
        QTest::newRow("a name only in a SALE group asks to add")
            << int(kChallan171) << "name"
            << "Counter Sales" << ask + "clear|101|Counter Sales|CS|";
        QTest::newRow("an unknown name asks to add") << int(kSalesOrder) << "name"
                                                     << "New Party" << ask + "|0|||";
        QTest::newRow("an emptied name clears code and id") << int(kQuotation) << "name"
                                                            << "  "
                                                            << "accept||clear|0|||";
    }
    void party()
    {
        QFETCH(int, docId);
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(QString, check);
        TestDb files;
        const QSqlDatabase master = orderHeaderMasters(files);
        // As the form's window checks the party boxes: the due days follow a party named only where
        // the profile takes them from it.
        const Entry::Profile p = orderProfileOf(docId);
        const QStringList types = Entry::acceptedPartyTypes(p, false);
        Entry::HeaderCheck c = how == QLatin1String("code") ? Entry::codeCheck(master, 1, typed, types)
                                                            : Entry::partyNameCheck(master, 1, typed, types);
        if (how == QLatin1String("name") &&
            !(p.dueDaysFromParty && c.next == Entry::HeaderCheck::Next::Accept))
            c.account.dueDays.clear();
        QCOMPARE(orderHeaderCheck(c), check);
    }

    // A party added from the name box goes to the customers' group on the sales side, to the
    // suppliers' on the purchase side (the sales order too).
    void newPartyGroup_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<qint64>("group");
        QTest::newRow("frmDC") << int(kChallan) << qint64(4);
        QTest::newRow("frmDC171") << int(kChallan171) << qint64(4);
        QTest::newRow("frmQuatation") << int(kQuotation) << qint64(4);
        QTest::newRow("frmGRN") << int(kGoodsReceived) << qint64(5);
        QTest::newRow("FrmSO") << int(kSalesOrder) << qint64(5);
        QTest::newRow("FrmPO") << int(kPurchaseOrder) << qint64(5);
    }
    void newPartyGroup()
    {
        QFETCH(int, docId);
        QFETCH(qint64, group);
        QCOMPARE(variant(docId)->newPartyGroup, group);
    }

    void dueDays()
    {
        const QDate date(2024, 5, 10);
        QCOMPARE(Entry::dueDateOf(date, QStringLiteral("30")), QDate(2024, 6, 9));
        QCOMPARE(Entry::dueDateOf(date, QString()), date);
        QCOMPARE(Entry::dueDaysOf(date, QDate(2024, 5, 8)), QStringLiteral("-2"));
    }

    // The challan on a company without its entry-form rows: the four messages in order, then it
    // opens with every option 0, the extra quantity column hidden and two rate decimals.
    void challanWithoutFormRows()
    {
        TestDb files;
        const QSqlDatabase set = files.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
        const QSqlDatabase sys = files.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
        db::exec(sys, QStringLiteral("INSERT INTO NewMst (NewId, NewRes1, NewRes2) VALUES (1, ?, '')"),
                 {QStringLiteral("0000000000000000000003")});
        const ChallanSettings s = challanSettingsFrom(readChallanSource(set, sys, 1, 1));
        const QString menu =
            QStringLiteral("Please go the menu 'Utilities\\Entry Form Settings' and select ");
        QCOMPARE(
            missingOptionMessages(s),
            QStringList({QStringLiteral("You have not defined that how the discount is to be calculated.") +
                             menu + QStringLiteral("'Discount options'"),
                         QStringLiteral("You had not defined where you want tax, in footer or in products.") +
                             menu + QStringLiteral("'Discount options'"),
                         QStringLiteral("You have not defined Free Qty should be given or not.") + menu +
                             QStringLiteral("'Free Qty Option'"),
                         QStringLiteral("You have not defined Exempted Rate should be or not.Please go the "
                                        "menu 'Utlities\\Entry Form Settings' and select 'Exempted Rate "
                                        "Option'")}));
        QCOMPARE(s.sales.intDiscOption, 0);
        QCOMPARE(s.sales.intTaxPlace, 0);
        QCOMPARE(s.intShowQty1, 0);
        QCOMPARE(s.rateDecimals(), 2);
        QCOMPARE(s.intRatePickUp, 3);
        const Entry::DocumentKind kind = documentKind(kChallan, s);
        QCOMPARE(kind.columns.at(4).grid.width, 0);
        QCOMPARE(kind.columns.at(7).grid.decimals, 2);

        // With the rows, nothing is missing and the extra quantity column shows under its caption.
        db::exec(set,
                 QStringLiteral("INSERT INTO FormDef (NewId, OldId, FormName, Ext1, CapQty1) VALUES (1, 1, "
                                "'frmSalBilNew', '01211000010000003', ''), (1, 1, 'FRMDC', "
                                "'0000000000000000001', 'Bags')"));
        const ChallanSettings with = challanSettingsFrom(readChallanSource(set, sys, 1, 1));
        QCOMPARE(missingOptionMessages(with), QStringList());
        QCOMPARE(with.rateDecimals(), 3);
        QCOMPARE(with.strCapQty1, QStringLiteral("Bags"));
        QCOMPARE(documentKind(kChallan, with).columns.at(4).grid.width, 66);
    }
};

ZENTAVO_TEST_MAIN(TstOrderHeader)
#include "tst_orderheader.moc"
