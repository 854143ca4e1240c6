// The excise invoice's side of the RG23D register: the entries the picker lists with what each
// still holds, what a chosen entry puts into the line, the issue movements of the save, and the
// invoice's accounts voucher with its rounding line.
#include "DocumentWriter.h"
#include "ExciseSalePosting.h"
#include "ExciseSaleRows.h"
#include "MsgRecorder.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "db/Query.h"
#include "frmPrdNoQty.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Members are destroyed in reverse order, so the two connection handles go before the TestDb that
// made them. Keep t declared first.
struct ExciseSaleFiles
{
    TestDb t;
    QSqlDatabase master, year;
};

// Product 10 "Cement" bought from "Shree Suppliers" (50) on 1 May: entry 12 / page 3 of 10 bags at
// a duty of 2.50 a bag and a cess of 2 %, entry 7 / page 1 of 5 bags. Invoice 20 (25 May) sold 4
// bags of entry 12.
void exciseSaleFixture(ExciseSaleFiles& f)
{
    f.master = f.t.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    f.year = f.t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
    TestData::Masters(f.master)
        .account(50, QStringLiteral("Shree Suppliers"), 4)
        .product(10, QStringLiteral("Cement"));
    TestData::Year y(f.year);
    y.document(TestData::Doc(1, QStringLiteral("EP"), 1)
                   .id(1)
                   .date(QStringLiteral("2024-05-01"))
                   .set(QStringLiteral("Act2Id"), 50)
                   .set(QStringLiteral("UpStk"), QStringLiteral("1"))
                   .line(TestData::Line(10, 10)
                             .id(11)
                             .set(QStringLiteral("ExRate"), 8)
                             .set(QStringLiteral("ExPUnit"), 2.5)
                             .set(QStringLiteral("EduRate"), 2))
                   .line(TestData::Line(10, 5).id(12).set(QStringLiteral("ExPUnit"), 1.25)));
    y.document(TestData::Doc(2, QStringLiteral("ES"), 1)
                   .id(20)
                   .date(QStringLiteral("2024-05-25"))
                   .set(QStringLiteral("UpStk"), QStringLiteral("1"))
                   .line(TestData::Line(10, 4).id(21)));
    // The captured y must still hold the open year file when the lambda runs. Both entries belong
    // to product 10, and their numbers are stored as text, which is what makes their sort order
    // worth testing.
    const auto entry = [&](qint64 id, const char* no, const char* page) {
        y.row(QStringLiteral("PrdEnt"), QStringLiteral("PrdEntId"), id,
              {{QStringLiteral("PrdId"), 10},
               {QStringLiteral("RgEntNo"), QLatin1String(no)},
               {QStringLiteral("RgPgNo"), QLatin1String(page)}});
    };
    // Receipts and issues are both stored as positive quantities, so the sign has to come from the
    // kind of document: DocId 1 brings in and DocId 2 takes out.
    const auto move = [&](qint64 id, qint64 entryId, int docId, qint64 spId, qint64 detId, const char* date,
                          double qty) {
        y.row(QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"), id,
              {{QStringLiteral("PrdEntId"), entryId},
               {QStringLiteral("DocId"), docId},
               {QStringLiteral("SpId"), spId},
               {QStringLiteral("SpDetId"), detId},
               {QStringLiteral("DocDate"), QLatin1String(date)},
               {QStringLiteral("PrdQty"), qty}});
    };
    entry(1, "12", "3");
    entry(2, "7", "1");
    move(1, 1, 1, 1, 11, "2024-05-01", 10);
    move(2, 2, 1, 1, 12, "2024-05-01", 5);
    // Leaves entry 12 with 10 - 4 = 6 bags while entry 7 keeps its 5. The balances expected by the
    // tests below rest on these three movements.
    move(3, 1, 2, 20, 21, "2024-05-25", 4);
}

// Builds an entry in memory, so the pick rules can be tested without a database. The page, the
// purchase quantity and the duty rates are fixed; just the number and the balance vary. prdEntId
// and purchaseLineId are not set here.
ExciseSaleRows::RgEntry exciseSaleEntry(const QString& no, double remaining)
{
    ExciseSaleRows::RgEntry e;
    e.entryNo = no;
    e.pageNo = QStringLiteral("3");
    e.purchaseQty = 10;
    e.remaining = remaining;
    e.exRate = 8;
    e.exPerUnit = 2.5;
    e.cessRate = 2;
    e.purchaseId = 1;
    return e;
}

// Flattens the lines to kind/account/effect/amount, in the order they were returned, so one
// comparison checks count, order and content. A line with an empty kind starts with a slash, as
// the sales line does in "/2/2/1062.40".
QString exciseSaleLines(const QList<VoucherWriter::PostingLine>& lines)
{
    QStringList out;
    for (const VoucherWriter::PostingLine& l : lines)
        out << QStringLiteral("%1/%2/%3/%4").arg(l.kind).arg(l.actId).arg(l.effect).arg(l.amount, 0, 'f', 2);
    return out.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs a slot once for each row of the slot of the same name ending in _data. The class
// has no members, and the tests build their own databases, so no row sees what another wrote.
class TstExciseSaleRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both entries, by the number value of the entry number, with their receipt and balance; the
    // invoice being edited gets its own issue back.
    void entries_data()
    {
        QTest::addColumn<qint64>("invoice");
        QTest::addColumn<QString>("listed");
        QTest::newRow("a new invoice")
            << qint64(0)
            << "7/1/Shree Suppliers/5/5/2/1/12/0/1.25/0 12/3/Shree Suppliers/10/6/1/1/11/8/2.5/2";
        // The 4 bags the invoice itself issued are added back, 6 + 4 = 10. Entry 7, which it never
        // touched, stays at 5.
        QTest::newRow("invoice 20 edited") << qint64(20)
                                           << "7/1/Shree Suppliers/5/5/2/1/12/0/1.25/0 "
                                              "12/3/Shree Suppliers/10/10/1/1/11/8/2.5/2";
    }

    void entries()
    {
        QFETCH(qint64, invoice);
        QFETCH(QString, listed);
        ExciseSaleFiles f;
        exciseSaleFixture(f);
        QStringList got;
        for (const ExciseSaleRows::RgEntry& e :
             ExciseSaleRows::entries(f.year, f.master, 10, QDate(2024, 5, 31), invoice))
            got << QStringList{e.entryNo,
                               e.pageNo,
                               e.supplier,
                               QString::number(e.purchaseQty),
                               QString::number(e.remaining),
                               QString::number(e.prdEntId),
                               QString::number(e.purchaseId),
                               QString::number(e.purchaseLineId),
                               QString::number(e.exRate),
                               QString::number(e.exPerUnit),
                               QString::number(e.cessRate)}
                       .join(QLatin1Char('/'));
        // The joined text pins the order and the number of entries as well as their fields.
        QCOMPARE(got.join(QLatin1Char(' ')), listed);
    }

    // A loaded line's available column: its own issue given back, another invoice's kept.
    void lineAvailable_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<qint64>("invoice");
        QTest::addColumn<double>("available");
        // The leading blank must not stop the match with the stored "12". The balance is 10 - 4,
        // plus the invoice's own 4, which makes 10.
        QTest::newRow("invoice 20's own line") << " 12" << qint64(20) << 10.0;
        // Invoice 30 has no movements in the fixture, so nothing is given back and the 4 bags of
        // invoice 20 stay deducted.
        QTest::newRow("another invoice") << "12" << qint64(30) << 6.0;
        // An entry number that is not found gives a plain 0 and no error, so a loaded line can
        // still be shown.
        QTest::newRow("an entry that is gone") << "99" << qint64(20) << 0.0;
    }

    void lineAvailable()
    {
        QFETCH(QString, entry);
        QFETCH(qint64, invoice);
        QFETCH(double, available);
        ExciseSaleFiles f;
        exciseSaleFixture(f);
        // The date asked for is the very day of invoice 20. The 6 expected for invoice 30 shows
        // that issues dated on that day already count.
        QCOMPARE(ExciseSaleRows::lineAvailable(f.year, 10, entry, QStringLiteral("3"), QDate(2024, 5, 25),
                                               invoice),
                 available);
    }

    void pick_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("duty");
        QTest::addColumn<double>("cess");
        // The quantity is the smaller of stock and balance, here 3. Duty is 3 x 2.50 = 7.50, and
        // the cess is 2 % of that duty, not of the goods' value: 0.15.
        QTest::newRow("the stock is less than the entry holds") << 3.0 << 10.0 << 3.0 << 7.5 << 0.15;
        // Here the entry is the limit: 6 bags, duty 6 x 2.50 = 15.00, cess 0.30.
        QTest::newRow("the entry holds less than the stock") << 12.0 << 6.0 << 6.0 << 15.0 << 0.3;
    }

    void pick()
    {
        QFETCH(double, stock);
        QFETCH(double, remaining);
        QFETCH(double, qty);
        QFETCH(double, duty);
        QFETCH(double, cess);
        const ExciseSaleRows::Picked p =
            ExciseSaleRows::pick(exciseSaleEntry(QStringLiteral("12"), remaining), stock);
        QCOMPARE(p.qty, qty);
        // The available figure is the whole balance of the entry, even where the stock cut the
        // quantity down: 10 against a quantity of 3 in the first row.
        QCOMPARE(p.available, remaining);
        QCOMPARE(p.exTotal, duty);
        QCOMPARE(p.cessValue, cess);
        QCOMPARE(p.exPerUnit, 2.5);
        QCOMPARE(p.entryNo, QStringLiteral("12"));
    }

    void pickRefusal_data()
    {
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<QString>("message");
        // The others are the entry numbers on the invoice's remaining lines. Blanks around a
        // number are ignored, and a line without an entry does not count as a different one.
        QTest::newRow("same entry, typed apart")
            << QStringList{QStringLiteral(" 12 "), QString()} << 5.0 << 6.0 << QString();
        // One differing number is enough to refuse, even though the list also holds the matching
        // 12.
        QTest::newRow("another entry") << QStringList{QStringLiteral("12"), QStringLiteral("7")} << 5.0 << 6.0
                                       << "Please select products from one entry number only!";
        QTest::newRow("no stock") << QStringList{} << 0.0 << 6.0 << "There is no stock of this product.";
        // The stock of 5 does not help here: stock and balance must both be above zero.
        QTest::newRow("the entry is used up")
            << QStringList{} << 5.0 << 0.0 << "Nothing is left of this entry to sell.";
    }

    void pickRefusal()
    {
        QFETCH(QStringList, others);
        QFETCH(double, stock);
        QFETCH(double, remaining);
        QFETCH(QString, message);
        // An empty text means the pick is allowed.
        QCOMPARE(
            ExciseSaleRows::pickRefusal(exciseSaleEntry(QStringLiteral("12"), remaining), stock, others).text,
            message);
    }

    // The picker lists the entries with their balances; OK takes the chosen one, a refusal keeps it
    // open with its message.
    void picker()
    {
        ExciseSaleFiles f;
        exciseSaleFixture(f);
        MsgRecorder msgs;
        frmPrdNoQty picker;
        // The invoice is 0, so no issue is given back. The stock of 12 exceeds both balances, and
        // the last argument says that another line already uses entry 12.
        picker.showPrdNoQty(f.year, f.master, 10, QDate(2024, 5, 31), 0, 12, {QStringLiteral("12")});
        auto* list = picker.findChild<QTreeWidget*>(QStringLiteral("lvwClrQty"));
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(1)->text(4), QStringLiteral("6"));
        auto* ok = picker.findChild<QPushButton*>(QStringLiteral("cmdOk"));
        // Nothing has been selected by the test yet, so OK acts on the picker's own starting row.
        // The refusal that follows shows that this is entry 7, not 12.
        ok->click();
        QCOMPARE(msgs.last().text, QStringLiteral("Please select products from one entry number only!"));
        // Rejected is also the result of a QDialog that has not been closed, so this proves that
        // the pick was not accepted.
        QCOMPARE(picker.result(), int(QDialog::Rejected));
        list->setCurrentItem(list->topLevelItem(1));
        ok->click();
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        // The smaller of the stock 12 and the balance 6, with a duty of 6 x 2.50 = 15.
        QCOMPARE(picker.picked().qty, 6.0);
        QCOMPARE(picker.picked().exTotal, 15.0);
        QCOMPARE(picker.picked().pageNo, QStringLiteral("3"));
    }

    // The save's check inside its transaction, then the issue rows it writes and removes.
    void issues_data()
    {
        QTest::addColumn<QString>("entry2");
        QTest::addColumn<double>("qty2");
        QTest::addColumn<qint64>("invoice");
        QTest::addColumn<QString>("message");
        QTest::newRow("two lines of one entry fit") << "12" << 2.0 << qint64(0) << QString();
        // Either line would fit alone, but 4 + 2.5 = 6.5 is more than 6. The check has to add up
        // the lines of one entry and name the one that passes the limit.
        QTest::newRow("the second line overdraws")
            << "12" << 2.5 << qint64(0) << "Line 2 sells more than its RG entry holds on the invoice date.";
        // With its own 4 bags given back the entry holds 10, and the lines take 4 + 6 = 10.
        QTest::newRow("a re-save gets its own issue back") << "12" << 6.0 << qint64(20) << QString();
        QTest::newRow("an entry that is gone")
            << "99" << 1.0 << qint64(0) << "Line 2: entry 99, page 3 is no RG entry of its product.";
    }

    void issues()
    {
        QFETCH(QString, entry2);
        QFETCH(double, qty2);
        QFETCH(qint64, invoice);
        QFETCH(QString, message);
        ExciseSaleFiles f;
        exciseSaleFixture(f);
        // The rows with invoice 0 are run under id 30, which has no movements in the fixture and
        // so behaves like a new invoice.
        ExciseSaleRows::Invoice inv{invoice > 0 ? invoice : 30, 1, 2, 40, QStringLiteral("ES"), 2,
                                    QDate(2024, 5, 31)};
        QList<ExciseSaleRows::Issue> lines{
            {1, 10, QStringLiteral(" 12"), QStringLiteral("3 "), 4, 1, 100, 31, 41},
            {2, 10, entry2, QStringLiteral("3"), qty2, 1, 100, 32, 42}};
        QCOMPARE(ExciseSaleRows::resolve(f.year, inv, lines).text, message);
        // A refused invoice stops here, so the write is tested just for lines that passed the
        // check.
        if (!message.isEmpty())
            return;
        // The old issue must go before the new one is written. For invoice 20 the fixture's row of
        // 4 bags would otherwise remain, and the entry would be charged twice.
        ExciseSaleRows::removeIssues(f.year, inv.spId);
        ExciseSaleRows::writeIssues(f.year, inv, lines);
        // The inner select fixes the order that group_concat joins in. SQLite turns a real into
        // text with its decimal, hence 4.0 and the one decimal place in the expected text.
        const QString sql =
            QStringLiteral("select group_concat(PrdEntId || ':' || DocId || ':' || SpDetId || ':' || "
                           "SF2Id || ':' || PrdQty, ' ') from (select * from PrdEntDet where "
                           "SpId = ? order by PrdEntDetId)");
        QCOMPARE(db::scalar(f.year, sql, {inv.spId}).toString(),
                 QStringLiteral("1:2:31:41:4.0 1:2:32:42:%1").arg(qty2, 0, 'f', 1));
        ExciseSaleRows::removeIssues(f.year, inv.spId);
        QVERIFY(!db::exists(f.year, QStringLiteral("select 1 from PrdEntDet where SpId = ?"), {inv.spId}));
        // The purchase's receipts share the table, so the removal must be limited to the invoice's
        // own SpId.
        QVERIFY(db::exists(f.year, QStringLiteral("select 1 from PrdEntDet where SpId = 1")));
    }

    // The voucher's lines besides the party's debit of the rounded net; each balances it.
    void posting_data()
    {
        QTest::addColumn<double>("unrounded");
        QTest::addColumn<double>("rounded");
        QTest::addColumn<bool>("accounts");
        QTest::addColumn<QString>("lines");
        // Sales are credited with the unrounded 1062.40 and the party is debited 1062.00, so the
        // missing 0.40 goes to the debit side (effect 1).
        QTest::newRow("rounded down, no charges")
            << 1062.40 << 1062.00 << false << "/2/2/1062.40 17/26/1/0.40";
        // A difference of zero writes no rounding line at all.
        QTest::newRow("not rounded") << 1062.00 << 1062.00 << false << "/2/2/1062.00";
        // Rounding up turns the side: the party's 1063.00 is 0.50 above the sales credit, so the
        // 0.50 is a credit (effect 2).
        QTest::newRow("charges without accounts stay in sales")
            << 1062.50 << 1063.00 << false << "/2/2/1062.50 17/26/2/0.50";
        // Sales take what the charges leave: 1062.50 + 100 - 112.50 - 50 = 1000. Debits are 1063 +
        // 100 and credits 1000 + 112.50 + 50 + 0.50, both 1163.
        QTest::newRow("charges with accounts")
            << 1062.50 << 1063.00 << true
            << "/2/2/1000.00 6/30/1/100.00 7/31/2/112.50 8/32/2/50.00 17/26/2/0.50";
    }

    void posting()
    {
        QFETCH(double, unrounded);
        QFETCH(double, rounded);
        QFETCH(bool, accounts);
        QFETCH(QString, lines);
        // The charges of 100, 112.50 and 50 are present in every row. Whether they get lines of
        // their own depends on the accounts alone.
        const ExciseSalePosting::Figures fig{unrounded, rounded, 100, 112.5, 50};
        Entry::Accounts a;
        if (accounts) {
            a.discount = {30, 9};
            a.tax = {31, 10};
            a.addOther = {32, 11};
        }
        const QList<VoucherWriter::PostingLine> got = ExciseSalePosting::postingLines({2, 6}, fig, a);
        QCOMPARE(exciseSaleLines(got), lines);
        // The party's side is the voucher's own effect and amount, not one of its lines, so the
        // rounded net is set here before the balance is checked.
        VoucherWriter::AccountsVoucher v;
        v.effect = VoucherWriter::kDebit;
        v.amount = rounded;
        v.lines = got;
        QCOMPARE(VoucherWriter::imbalancePaise(v), qint64(0));
    }

    // The accounts come from the sales definition in force on the date, VAT by its kind "1".
    void accounts()
    {
        TestDb t;
        const QSqlDatabase set = t.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
        const QSqlDatabase master = t.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
        TestData::Masters(master)
            .account(60, QStringLiteral("Discount Allowed"), 9)
            .account(70, QStringLiteral("VAT Output"), 10);
        // Definition 1 is the sales one; definition 2 (purchases) names a freight account.
        for (const QVariantList& d : {QVariantList{1, 2}, QVariantList{2, 1}})
            db::exec(set,
                     QStringLiteral("insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) "
                                    "values (?, 1, 2, '2024-04-01', ?)"),
                     d);
        // The VAT row of kind "2" is inserted before kind "1", so taking the first VAT row found
        // would give account 33 instead of 70.
        for (const QVariantList& l :
             {QVariantList{1, 1, QString(), 60}, QVariantList{1, 2, QStringLiteral("2"), 33},
              QVariantList{1, 2, QStringLiteral("1"), 70}, QVariantList{2, 5, QString(), 34}})
            db::exec(set,
                     QStringLiteral(
                         "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (?, ?, ?, ?)"),
                     l);
        const Entry::Accounts a = ExciseSalePosting::findAccounts(set, master, 1, 2, QDate(2024, 5, 31),
                                                                  {1062.5, 1063, 100, 112.5, 50});
        QCOMPARE(a.discount.id, qint64(60));
        // The definition holds just the account's id; the group 9 has to be read from the masters.
        QCOMPARE(a.discount.grpId, qint64(9));
        QCOMPARE(a.tax.id, qint64(70));
        // The sales definition names no account for the other charges, and the 34 of the purchase
        // definition must not leak in, although the figures carry 50. With id 0 such a charge
        // stays in sales.
        QCOMPARE(a.addOther.id, qint64(0));
    }
};

// A class with Q_OBJECT in a .cpp file needs its generated .moc included after the declaration, or
// the program does not link.
ZENTAVO_TEST_MAIN(TstExciseSaleRows)
#include "tst_excisesalerows.moc"
