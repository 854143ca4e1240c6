// The tax of a document whose lines each name a tax class: each class's tax on the account the
// posting definition gives that class, classes sharing an account on one line, a class without an
// account left on the main line, the footer's tax beside them; found in a settings file and
// balanced to the paisa on either side.
#include "AccountsPosting.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"

#include <QTest>

namespace {

const Entry::Account kPostingMain{50, 7};
constexpr qint64 kPostingVat = 41;
constexpr qint64 kPostingCst = 42;

// Kind|account|effect|amount of each line, in the order written.
QString accountsPostingText(const QList<VoucherWriter::PostingLine>& lines)
{
    QStringList out;
    for (const VoucherWriter::PostingLine& l : lines)
        out << QStringLiteral("%1|%2|%3|%4").arg(l.kind).arg(l.actId).arg(l.effect).arg(l.amount, 0, 'f', 2);
    return out.join(u';');
}

// classes: "kind=amount" pairs joined by ",".
Entry::Charges accountsPostingCharges(double net, double footerTax, const QString& classes)
{
    Entry::Charges c;
    c.net = net;
    c.footerTax = footerTax;
    for (const QString& pair : classes.split(u',', Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(u'=');
        c.lineTaxByClass << Entry::ClassTax{kv[0], kv[1].toDouble()};
        c.lineTax += kv[1].toDouble();
    }
    return c;
}

} // namespace

class TstAccountsPosting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void taxByClass_data();
    void taxByClass();
    void groupsInOneRead();
};

void TstAccountsPosting::taxByClass_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("footerTax");
    QTest::addColumn<QString>("classes");
    QTest::addColumn<QString>("taxKind");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("expected");

    const int purchase = int(Entry::Side::Purchase);
    const int sale = int(Entry::Side::Sale);
    // Definition: class "1" VAT 41, class "2" CST 42, class "3" VAT 41 again, class "4" none.
    QTest::newRow("two classes, two tax lines")
        << 1090.00 << 0.0 << "1=40.00,2=50.00"
        << "" << purchase << "|50|1|1000.00;7|41|1|40.00;7|42|1|50.00";
    QTest::newRow("the same on a sale, every side the other way")
        << 1090.00 << 0.0 << "1=40.00,2=50.00"
        << "" << sale << "|50|2|1000.00;7|41|2|40.00;7|42|2|50.00";
    QTest::newRow("classes sharing an account share its line")
        << 1090.00 << 0.0 << "1=40.00,2=20.00,3=30.00"
        << "" << purchase << "|50|1|1000.00;7|41|1|70.00;7|42|1|20.00";
    QTest::newRow("a class without an account stays on the main line")
        << 1090.00 << 0.0 << "4=50.00,1=40.00"
        << "" << purchase << "|50|1|1050.00;7|41|1|40.00";
    QTest::newRow("the footer's tax on its kind's account beside the classes")
        << 1100.00 << 10.0 << "2=50.00,1=40.00"
        << "1" << purchase << "|50|1|1000.00;7|41|1|50.00;7|42|1|50.00";
    QTest::newRow("a class whose tax is 0 gives no line") << 1040.00 << 0.0 << "2=0,1=40.00"
                                                          << "" << purchase << "|50|1|1000.00;7|41|1|40.00";
    QTest::newRow("no split: the whole tax on the document's kind")
        << 1090.00 << 90.0 << ""
        << "2" << purchase << "|50|1|1000.00;7|42|1|90.00";
    // Each class to the paisa first, so the voucher balances to the paisa.
    QTest::newRow("figures beyond the paisa") << 1010.13 << 0.0 << "1=5.125,2=5.004"
                                              << "" << purchase << "|50|1|1000.00;7|41|1|5.13;7|42|1|5.00";
}

void TstAccountsPosting::taxByClass()
{
    QFETCH(double, net);
    QFETCH(double, footerTax);
    QFETCH(QString, classes);
    QFETCH(QString, taxKind);
    QFETCH(int, side);
    QFETCH(QString, expected);

    TestDb t;
    const QSqlDatabase master = t.make("M1.sdb", db::FileKind::Masters);
    const QSqlDatabase settings = t.make("X1.sdb", db::FileKind::Settings);
    TestData::Masters(master)
        .account(kPostingMain.id, "Purchase A/c", int(kPostingMain.grpId))
        .account(kPostingVat, "VAT Input", 8)
        .account(kPostingCst, "CST Input", 9);
    db::exec(settings, "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (1, 1, 2, ?, 8)",
             {"2024-04-01"});
    db::execBatch(settings,
                  "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (1, 2, ?, ?)",
                  {{"1", kPostingVat}, {"2", kPostingCst}, {"3", kPostingVat}});

    const Entry::Charges c = accountsPostingCharges(net, footerTax, classes);
    const Entry::Accounts a = Entry::findAccounts(settings, master, 1, 2, 8, QDate(2024, 5, 10), taxKind, c);
    const QList<VoucherWriter::PostingLine> lines =
        Entry::postingLines(kPostingMain, c, a, Entry::Side(side));
    QCOMPARE(accountsPostingText(lines), expected);
    for (const VoucherWriter::PostingLine& l : lines)
        QCOMPARE(l.grpId, l.actId == kPostingVat   ? qint64(8)
                          : l.actId == kPostingCst ? qint64(9)
                                                   : kPostingMain.grpId);

    VoucherWriter::AccountsVoucher v;
    v.effect = Entry::partyEffect(Entry::Side(side));
    v.amount = net;
    v.lines = lines;
    QCOMPARE(VoucherWriter::imbalancePaise(v), qint64(0));
}

// Several accounts' groups read at once come back in the order asked, an account not on file or
// none asked (0) as group 0, one asked twice twice.
void TstAccountsPosting::groupsInOneRead()
{
    TestDb t;
    const QSqlDatabase master = t.make("M1.sdb", db::FileKind::Masters);
    TestData::Masters(master).account(100, "Ravi Traders", 4).account(300, "Local Sales", 12);
    QCOMPARE(Entry::accountGroups(master, {100, 0, 300, 999, 100}), (QList<qint64>{4, 0, 12, 0, 4}));
    QCOMPARE(Entry::accountGroups(master, {0, -1}), (QList<qint64>{0, 0}));
    QCOMPARE(Entry::accountGroups(master, {}), QList<qint64>());
}

ZENTAVO_TEST_GUILESS_MAIN(TstAccountsPosting)
#include "tst_accountsposting.moc"
