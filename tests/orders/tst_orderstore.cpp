// The sales and purchase orders (kinds 3 and 4) and the quotation (77) on the entry engine: the
// checks before a save in their order, the columns a purchase and a sales order write, a rewrite
// that keeps the header's key, prefix and number and gives the lines new keys, the guard of an
// order a bill was made from (its own link column, never LinkId) outside and inside the
// transaction, a file another PC holds, the quotation's terms written, read back, replaced and
// deleted in grid order, and the sales window's quotation pick-up reading what the save wrote.
#include "ChallanFixture.h"
#include "LibFun01Rates.h"
#include "OrderGuard.h"
#include "OrderStore.h"
#include "OtherPcSave.h"
#include "QuotedProducts.h"
#include "TestData.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QTest>

using namespace ChallanFixture;

namespace {

constexpr int kSo = Orders::kSalesOrder;
constexpr int kPo = Orders::kPurchaseOrder;
constexpr int kQt = Orders::kQuotation;

Entry::Context orderStoreContext()
{
    Entry::Context c = context();
    c.userId = -1; // the superuser
    return c;
}

// An order or quotation of three lines (Bolt 2 x 12.50 = 25, Nut 1.5 x 40 = 60, Washer 3 x 5 = 15),
// its gross and net 100; the quotation's lines are of tax class 1.
OrderStore::Order orderStoreOrder(int docId, const QString& prefix, qint64 number)
{
    OrderStore::Order o = challan(docId, prefix, number, threeLines());
    o.partyId = docId == kPo ? ChallanFixture::kSupplier : ChallanFixture::kCustomer;
    // The tax class is set for the quotation alone, at the position its variant gives; the order
    // kinds are built without it.
    if (docId == kQt) {
        for (QStringList& l : o.lines)
            l[Orders::variant(kQt)->at.taxClassId] = QStringLiteral("1");
    }
    o.gross = o.net;
    return o;
}

void orderStoreTerms(const Files& f)
{
    // The quotation tests use the keys 7 and 8 for their terms, and the master rows here must
    // carry the same keys and names.
    TestData::Masters(f.master)
        .row("TermMst", "TermId", 7, {{"TermName", "Delivery"}})
        .row("TermMst", "TermId", 8, {{"TermName", "Payment"}});
}

// A bill of the kind in SP, dated 2024-01-05, numbered A12, naming the order in column.
void orderStoreBill(const Files& f, qint64 spId, int docId, const char* column, qint64 orderId)
{
    // The row is put straight into the table, past the bill's own save, so a test can link a bill
    // through whichever column it names. The date is stored as 2024-01-05 and appears in the
    // guard's messages as 05-01-2024.
    TestData::Year(f.year).row("SP", "SPId", spId,
                               {{"NewId", 1},
                                {"OldId", 2},
                                {"DocId", docId},
                                {"DocPref", "A"},
                                {"DocNo", 12},
                                {"DocDate", "2024-01-05"},
                                {QLatin1String(column), orderId}});
}

// The line keys are part of the text, so lines deleted and written again with equal figures can
// still be told apart from lines left alone. That is why the tests use it to show that a refused
// save wrote nothing.
QString orderStoreLines(const QSqlDatabase& year)
{
    return TestData::rowsText(year,
                              "select SpOrdDetId, SpOrdId, SrNo, PrdId, Qty, UnitId, Rate, Disc1Val, PrdAmt "
                              "from SPOrdDet order by SpOrdDetId");
}

} // namespace

// The tests build a good entry with orderStoreOrder, change what matters, go through OrderStore's
// check, save, load or remove, and then read the raw tables. Orders live in SPOrd and SPOrdDet, a
// quotation in SP, SPDet and SPTerm, which is also where the bills of the guard tests go. Each
// test that saves has a database of its own, so keys start at 1 and can be written into the
// expected texts.
class TstOrderStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
    void savePurchaseOrder();
    void saveSalesOrderWithoutCustomerNumber();
    void rewriteKeepsHeader();
    void guard_data();
    void guard();
    void guardInsideTheTransaction();
    void fileHeldByAnotherPc();
    void quotationWithTerms();
    void quotationRewriteAndDelete();
    void quotationReadBySalesPickUp();
};

// A refusal is written as six parts, so "|||-1|-1|0" is an entry that passes: no text, title or
// focus, no grid cell, not quiet. Each row states how often the question was put as well, since a
// needless question would not show in the refusal.
void TstOrderStore::check_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QString>("change");  // what differs from a good entry
    QTest::addColumn<bool>("goOn");       // the answer to the customer's order number question
    QTest::addColumn<QString>("refusal"); // text|title|focus|row|column|quiet
    QTest::addColumn<int>("questions");   // how often the question was asked
    QTest::newRow("SO good") << kSo << "" << true << "|||-1|-1|0" << 0;
    QTest::newRow("SO no party") << kSo << "party" << true
                                 << "Please select the party.|Validation message|TxtParty|-1|-1|0" << 0;
    QTest::newRow("SO no number") << kSo << "number" << true
                                  << "Please enter the document number.|Validation message|txtDocNo|-1|-1|0"
                                  << 0;
    // Answering No stops the save without a message: the refusal is quiet and just names the box
    // to go to. Answering Yes in the next row lets the same entry pass.
    QTest::newRow("SO no customer order, No") << kSo << "orderNo" << false << "||TxtOrderNo|-1|-1|1" << 1;
    QTest::newRow("SO no customer order, Yes") << kSo << "orderNo" << true << "|||-1|-1|0" << 1;
    // Both the order number and the lines are missing here. The refusal names TxtOrderNo, which
    // shows that the question comes before the check of the lines.
    QTest::newRow("SO blank customer order asks before the lines")
        << kSo << "orderNo lines" << false << "||TxtOrderNo|-1|-1|1" << 1;
    QTest::newRow("PO never asks") << kPo << "orderNo" << false << "|||-1|-1|0" << 0;
    QTest::newRow("SO no line") << kSo << "lines" << true
                                << "Please select at least one product.|Validation message|Fg|-1|-1|0" << 0;
    QTest::newRow("SO line 2 total 0")
        << kSo << "line2" << true << "Total Amount can not be zero.|Validation Message|Fg|1|9|0" << 0;
    QTest::newRow("PO line 2 total 0")
        << kPo << "line2" << true << "Total Amount can not be zero.|Validation Message|Fg|1|9|0" << 0;
    QTest::newRow("PO gross 0") << kPo << "gross" << true
                                << "The gross value of voucher is zero.|Validation message|Fg|-1|-1|0" << 0;
    QTest::newRow("SO net 0") << kSo << "net" << true
                              << "The net value is zero.|Validation message|Fg|-1|-1|0" << 0;
    QTest::newRow("quotation line 2 total 0")
        << kQt << "line2" << true << "Total Amount should not be zero.|Validation message|Fg|1|12|0" << 0;
    QTest::newRow("quotation net 0") << kQt << "net" << true
                                     << "The Net value of voucher is zero.|Validation message|Fg|-1|-1|0"
                                     << 0;
    QTest::newRow("quotation good") << kQt << "orderNo" << true << "|||-1|-1|0" << 0;
}

void TstOrderStore::check()
{
    QFETCH(int, docId);
    QFETCH(QString, change);
    QFETCH(bool, goOn);
    QFETCH(QString, refusal);
    QFETCH(int, questions);
    OrderStore::Order o = orderStoreOrder(docId, QStringLiteral("S"), 1);
    const Orders::Variant& v = *Orders::variant(docId);
    // The change may hold several words, as "orderNo lines" does. They are looked for as parts of
    // the text, which works because none of the words is contained in another; a new word has to
    // keep to that.
    if (change.contains(QLatin1String("party")))
        o.partyId = 0;
    if (change.contains(QLatin1String("number")))
        o.identity.docNo = 0;
    // Blanks instead of an empty text, so the row also shows that a number made of spaces counts
    // as missing.
    if (change.contains(QLatin1String("orderNo")))
        o.header.orderNo = QStringLiteral("  ");
    if (change.contains(QLatin1String("lines")))
        o.lines.clear();
    if (change.contains(QLatin1String("line2")))
        o.lines[1][v.at.total] = QStringLiteral("0.00");
    if (change.contains(QLatin1String("gross")))
        o.gross = QStringLiteral("0.00");
    if (change.contains(QLatin1String("net")))
        o.net = QStringLiteral("0.00");
    int asked = 0;
    // The question is a callback, so the check can be tested without a dialog. It counts its calls
    // and gives the answer of the data row.
    const Documents::Refusal r = OrderStore::check(v, o, [&asked, goOn] {
        ++asked;
        return goOn;
    });
    QCOMPARE(QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(r.text, r.title, r.focus)
                 .arg(r.row)
                 .arg(r.column)
                 .arg(int(r.quiet)),
             refusal);
    QCOMPARE(asked, questions);
}

// Saves an order whose header figures are filled in and compares the stored header, the lines and
// what load makes of them. It pins down which typed figures a purchase order does not take over as
// well as those it does.
void TstOrderStore::savePurchaseOrder()
{
    TestDb t;
    const Files f = make(t);
    OrderStore::Order o = orderStoreOrder(kPo, QStringLiteral("po"), 4);
    o.header.round = QStringLiteral("0.40");
    // The figures fit together: 2 % of 100 is 2, and 4 % of the remaining 98 is 3.92.
    o.header.discRate = QStringLiteral("2.00");
    o.header.discValue = QStringLiteral("2.00");
    o.header.taxRate = QStringLiteral("4.00");
    o.header.taxValue = QStringLiteral("3.92");
    o.header.orderNo = QStringLiteral("ignored");
    o.header.narration = QStringLiteral("urgent");
    const Entry::SaveResult r =
        OrderStore::save(f.connections(), orderStoreContext(), Orders::documentKind(kPo), o);
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(r.written.id, 1);
    // PONo is empty although "ignored" was typed, and PODate is the day of the save. DocAmt stays
    // 0, so whoever needs the order's value has to get it from the lines and the header figures.
    QCOMPARE(
        TestData::rowsText(f.year,
                           "select SPOrdId, DocPref, DocNo, NewId, OldId, SttsId, OrdIsOpen, SManId, DocId, "
                           "DocDate, EffDate, GrpId, ActId, Act1Id, CNTId, PONo, PODate, DiscRate, DiscVal, "
                           "STaxRate, STaxVal, RoundUp, DocAmt, DocRmk, LinkId, UserId from SPOrd"),
        QStringLiteral("1|po|4|1|2|1|1|0|4|2023-06-15|2023-07-20|5|102|102|0||2023-07-20|2|2|4|3.92|0.4|0|"
                       "urgent|0|-1"));
    QCOMPARE(orderStoreLines(f.year),
             QStringLiteral("1|1|1|1|2|901|12.5|0|25;2|1|2|3|1.5|902|40|0|60;3|1|3|4|3|901|5|0|15"));
    // Nothing moves stock or the accounts.
    QCOMPARE(db::scalar(f.year, QStringLiteral("select count(*) from SF1")).toInt(), 0);
    QCOMPARE(db::scalar(f.year, QStringLiteral("select count(*) from File1")).toInt(), 0);
    // Read back as the window shows it.
    const OrderStore::Shown shown =
        OrderStore::load(f.connections(), orderStoreContext(), Orders::documentKind(kPo), 1);
    QVERIFY(shown.found);
    // The window's grid has more than the table stores: code, name and unit are filled in from the
    // product and unit keys, and rate and amounts come back with two decimals while the quantity
    // does not.
    QCOMPARE(shown.order.lines.value(1).join(u'|'),
             QStringLiteral("2|N1|Nut|1.5|Kgs|40.00|60.00|0.00|0.00|60.00|3|902"));
    QCOMPARE(shown.order.header.round, QStringLiteral("0.40"));
    QCOMPARE(shown.order.header.taxValue, QStringLiteral("3.92"));
    QCOMPARE(shown.order.gross, QStringLiteral("100.00"));
    // A quotation's key is not an order: another kind is not found.
    QVERIFY(!OrderStore::load(f.connections(), orderStoreContext(), Orders::documentKind(kSo), 1).found);
}

// The counterpart of the purchase order: the sales order keeps the typed order date and the other
// additions and deductions, but no rounding.
void TstOrderStore::saveSalesOrderWithoutCustomerNumber()
{
    TestDb t;
    const Files f = make(t);
    OrderStore::Order o = orderStoreOrder(kSo, QStringLiteral("SO"), 1);
    o.header.orderNo = QString();
    o.header.orderDate = QDate(2023, 6, 12);
    o.header.round = QStringLiteral("0.40"); // the sales order stores no rounding
    o.header.addOtherValue = QStringLiteral("5.00");
    o.header.lessOtherRate = QStringLiteral("1.00");
    o.header.lessOtherValue = QStringLiteral("1.00");
    // The save goes through although the customer's number is missing. The question belongs to
    // OrderStore::check, which takes it as a callback; this call of save has none to put.
    const Entry::SaveResult r =
        OrderStore::save(f.connections(), orderStoreContext(), Orders::documentKind(kSo), o);
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(TestData::rowsText(f.year,
                                "select DocId, PONo, PODate, RoundUp, AddOthVal, LessOthRate, LessOthVal, "
                                "DocAmt, ActId from SPOrd"),
             QStringLiteral("3||2023-06-12|0|5|1|1|0|100"));
}

// Two orders are saved so that the rewrite of the first can be seen to leave the second alone. The
// rewrite replaces the lines as a whole and changes the header in place.
void TstOrderStore::rewriteKeepsHeader()
{
    TestDb t;
    const Files f = make(t);
    const Entry::DocumentKind kind = Orders::documentKind(kPo);
    OrderStore::save(f.connections(), orderStoreContext(), kind,
                     orderStoreOrder(kPo, QStringLiteral("P"), 1));
    OrderStore::save(f.connections(), orderStoreContext(), kind,
                     orderStoreOrder(kPo, QStringLiteral("P"), 2));
    // The edited order starts from what load returned and so carries its key, which makes the save
    // below a rewrite and not a third order.
    OrderStore::Shown shown = OrderStore::load(f.connections(), orderStoreContext(), kind, 1);
    OrderStore::Order edited = shown.order;
    // The typed prefix and number are not taken on a rewrite; a line goes, the others stay.
    edited.identity.prefix = QStringLiteral("X");
    edited.identity.docNo = 9;
    edited.lines.removeAt(0);
    // Without Bolt's 25 the lines come to 60 + 15 = 75.
    edited.gross = edited.net = QStringLiteral("75.00");
    // Another day and user, so that EffDate and UserId show who wrote last, while order 2 keeps
    // 2023-07-20 and -1.
    Entry::Context later = orderStoreContext();
    later.today = QDate(2023, 8, 1);
    later.userId = 3;
    const Entry::SaveResult r = OrderStore::save(f.connections(), later, kind, edited);
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(TestData::rowsText(f.year, "select SPOrdId, DocPref, DocNo, EffDate, UserId, LinkId from SPOrd"),
             QStringLiteral("1|P|1|2023-08-01|3|0;2|P|2|2023-07-20|-1|0"));
    // Order 1 lost its line keys 1 to 3. The two remaining lines were inserted after the highest
    // key in use, 6, and became 7 and 8, with SrNo counted from 1 again.
    QCOMPARE(orderStoreLines(f.year),
             QStringLiteral("4|2|1|1|2|901|12.5|0|25;5|2|2|3|1.5|902|40|0|60;6|2|3|4|3|901|5|0|"
                            "15;7|1|1|3|1.5|902|40|0|60;8|1|2|4|3|901|5|0|15"));
    // An order another PC deleted meanwhile is not written again.
    const QString lines = orderStoreLines(f.year);
    // Just the header is deleted, which leaves the lines in the table. Equal text before and after
    // therefore shows that the refused save neither removed nor added lines.
    db::exec(f.year, QStringLiteral("delete from SPOrd where SPOrdId = 1"));
    const Entry::SaveResult gone = OrderStore::save(f.connections(), later, kind, edited);
    QCOMPARE(int(gone.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(gone.refusal.text, QStringLiteral("Can't save. Somebody else has deleted this record."));
    QCOMPARE(orderStoreLines(f.year), lines);
}

// A bill blocks an order under two conditions, which the last two rows take apart: it must be of a
// kind that belongs to the order's side, and it must name the order in OrdLinkId. A purchase
// naming a sales order fails the first, a number in LinkId the second.
void TstOrderStore::guard_data()
{
    QTest::addColumn<int>("orderKind");
    QTest::addColumn<int>("billKind");
    QTest::addColumn<QString>("column"); // where the bill names the order
    QTest::addColumn<QString>("edit");   // the Edit refusal; "" none
    QTest::addColumn<QString>("remove"); // the Delete refusal; "" none
    QTest::newRow("SO by an invoice of kind 7")
        << kSo << 7 << "OrdLinkId"
        << "Can't Edit/Update. Sales Invoice 'A12 Dated 05-01-2024' is prepared using this SO."
        << "Can't Delete. Sales Invoice 'A12 Dated 05-01-2024' is prepared using this SO.";
    QTest::newRow("SO by a bill of kind 2")
        << kSo << 2 << "OrdLinkId"
        << "Can't Edit/Update. Sales Invoice 'A12 Dated 05-01-2024' is prepared "
           "using this SO."
        << "Can't Delete. Sales Invoice 'A12 Dated 05-01-2024' is prepared using "
           "this SO.";
    QTest::newRow("PO by a purchase of kind 1")
        << kPo << 1 << "OrdLinkId"
        << "Can't Edit/Update. Purchase Voucher 'A12 Dated 05-01-2024' is prepared using this PO."
        << "Can't Delete. Purchase Voucher 'A12 Dated 05-01-2024' is prepared using this PO.";
    QTest::newRow("PO by a purchase of kind 8")
        << kPo << 8 << "OrdLinkId"
        << "Can't Edit/Update. Purchase Voucher 'A12 Dated 05-01-2024' is prepared using this PO."
        << "Can't Delete. Purchase Voucher 'A12 Dated 05-01-2024' is prepared using this PO.";
    QTest::newRow("SO named by a purchase") << kSo << 1 << "OrdLinkId"
                                            << ""
                                            << "";
    QTest::newRow("a bill's LinkId holding the same number is another link") << kSo << 7 << "LinkId"
                                                                             << ""
                                                                             << "";
}

// Asks the guard twice directly, for Edit and for Delete, and then tries a real delete, which must
// agree with the answer for Delete in text and in effect.
void TstOrderStore::guard()
{
    QFETCH(int, orderKind);
    QFETCH(int, billKind);
    QFETCH(QString, column);
    QFETCH(QString, edit);
    QFETCH(QString, remove);
    TestDb t;
    const Files f = make(t);
    const Entry::DocumentKind kind = Orders::documentKind(orderKind);
    // The first order of a new database has key 1, which is the number the bill below names. The
    // bill's own key, 40, lies in another table and has no bearing on it.
    OrderStore::save(f.connections(), orderStoreContext(), kind,
                     orderStoreOrder(orderKind, QStringLiteral("O"), 1));
    orderStoreBill(f, 40, billKind, column.toLatin1().constData(), 1);
    const Documents::Refusal e = OrderGuard::refusal(f.year, orderKind, 1, OrderGuard::Change::Edit);
    QCOMPARE(e.text, edit);
    QCOMPARE(OrderGuard::refusal(f.year, orderKind, 1, OrderGuard::Change::Delete).text, remove);
    if (!edit.isEmpty()) {
        QCOMPARE(int(e.icon), int(Documents::Refusal::Icon::Critical));
        QCOMPARE(e.title, QString());
    }
    // The delete refuses under its own lock, or removes header and lines.
    const Entry::DeleteResult d = OrderStore::remove(f.connections(), orderStoreContext(), kind, 1, {});
    QCOMPARE(d.deleted, remove.isEmpty());
    QCOMPARE(d.refusal.text, remove);
    // One header and its three lines remain after a refusal, and none of them after a delete.
    QCOMPARE(db::scalar(f.year, QStringLiteral("select count(*) from SPOrd")).toInt(),
             remove.isEmpty() ? 0 : 1);
    QCOMPARE(db::scalar(f.year, QStringLiteral("select count(*) from SPOrdDet")).toInt(),
             remove.isEmpty() ? 0 : 3);
}

void TstOrderStore::guardInsideTheTransaction()
{
    // A bill made from the order after Edit was pressed refuses the rewrite; nothing is written.
    TestDb t;
    const Files f = make(t);
    const Entry::DocumentKind kind = Orders::documentKind(kSo);
    OrderStore::save(f.connections(), orderStoreContext(), kind,
                     orderStoreOrder(kSo, QStringLiteral("O"), 1));
    // The order is loaded before the bill exists, as when the operator opens it for editing. The
    // bill does not touch SPOrd, so a check of the order's own rows alone would not notice it.
    OrderStore::Order edited = OrderStore::load(f.connections(), orderStoreContext(), kind, 1).order;
    edited.lines.removeLast();
    orderStoreBill(f, 41, 7, "OrdLinkId", 1);
    const QString before = orderStoreLines(f.year);
    const Entry::SaveResult r = OrderStore::save(f.connections(), orderStoreContext(), kind, edited);
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Refused));
    QCOMPARE(
        r.refusal.text,
        QStringLiteral("Can't Edit/Update. Sales Invoice 'A12 Dated 05-01-2024' is prepared using this SO."));
    QCOMPARE(orderStoreLines(f.year), before);
}

void TstOrderStore::fileHeldByAnotherPc()
{
    // The order of the two settings around make counts: the fixture's connections are made under a
    // wait of 50 ms, well below the 500 given to the other PC below, so the saves give up while
    // the file is held. The longer wait is set before the other PC comes in.
    db::setBusyTimeoutMs(50);
    TestDb t;
    const Files f = make(t);
    db::setBusyTimeoutMs(2000);
    orderStoreTerms(f);
    const Entry::DocumentKind so = Orders::documentKind(kSo);
    const Entry::DocumentKind qt = Orders::documentKind(kQt);
    // This order is saved while the file is still free, so that the delete further down has
    // something it could remove.
    OrderStore::save(f.connections(), orderStoreContext(), so, orderStoreOrder(kSo, QStringLiteral("O"), 1));
    const QString before = orderStoreLines(f.year);
    Entry::SaveResult order;
    Entry::SaveResult quotation;
    Entry::DeleteResult d;
    {
        // The other PC lasts as long as this block. The results are kept in variables declared
        // outside it and compared after it has gone, when the tables can be read freely.
        OtherPcSave other(t.path("T1_2.sdb"), {}, 500);
        order = OrderStore::save(f.connections(), orderStoreContext(), so,
                                 orderStoreOrder(kSo, QStringLiteral("O"), 2));
        quotation =
            OrderStore::save(f.connections(), orderStoreContext(), qt,
                             orderStoreOrder(kQt, QStringLiteral("Q"), 1), {{7, "Delivery", "7 days"}});
        d = OrderStore::remove(f.connections(), orderStoreContext(), so, 1, {});
    }
    // The message ends with the key concerned: 0 for a new order or quotation, which has none yet,
    // and 1 for the order to be deleted.
    const QString collision = QStringLiteral("Someone else on network is working on same bill OR same data. "
                                             "Please save this bill after some time. Id:\r\n");
    QCOMPARE(order.refusal.text, collision + "0");
    QCOMPARE(quotation.refusal.text, collision + "0");
    QVERIFY(!d.deleted);
    QCOMPARE(d.refusal.text, collision + "1");
    QCOMPARE(orderStoreLines(f.year), before);
    // The quotation is written to three tables; no header and no term may be left from the attempt
    // that was refused.
    QCOMPARE(db::scalar(f.year, QStringLiteral("select count(*) from SP")).toInt(), 0);
    QCOMPARE(db::scalar(f.year, QStringLiteral("select count(*) from SPTerm")).toInt(), 0);
}

// The terms are handed over as Payment, then Delivery, against the order of their keys 8 and 7.
// Storing and loading must both keep that order, which a sort by TermId would turn round.
void TstOrderStore::quotationWithTerms()
{
    TestDb t;
    const Files f = make(t);
    orderStoreTerms(f);
    const Entry::DocumentKind kind = Orders::documentKind(kQt);
    OrderStore::Order o = orderStoreOrder(kQt, QStringLiteral("Q"), 1);
    o.lines.removeLast();
    o.header.billNo = QStringLiteral("REF-9");
    o.header.billDate = QDate(2023, 6, 1);
    const Entry::SaveResult r = OrderStore::save(f.connections(), orderStoreContext(), kind, o,
                                                 {{8, "Payment", "30 days"}, {7, "Delivery", "ex works"}});
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    // The quotation's header is a row of SP, told from a bill by DocId 77. UserId is 0 here
    // although the context's user is -1, whereas an order stores the -1.
    QCOMPARE(TestData::rowsText(f.year,
                                "select SPId, DocPref, DocNo, DocId, Act1Id, Grp2Id, Act2Id, PONo, PODate, "
                                "BillNo, BillDate, DiscVal, IssTime, UserId from SP"),
             QStringLiteral("1|Q|1|77|100|6|2||2023-07-20|REF-9|2023-06-01|0|00:00|0"));
    QCOMPARE(TestData::rowsText(f.year,
                                "select SpDetId, SpId, SrNo, PrdId, Qty, UnitId, Rate, RetlCode, PrdExt5, "
                                "MrpRate from SPDet order by SpDetId"),
             QStringLiteral("1|1|1|1|2|901|12.5| |1|0;2|1|2|3|1.5|902|40| |1|0"));
    QCOMPARE(
        TestData::rowsText(f.year, "select SPTermId, SPId, TermId, TermVal from SPTerm order by SPTermId"),
        QStringLiteral("1|1|8|30 days;2|1|7|ex works"));
    const OrderStore::Shown shown = OrderStore::load(f.connections(), orderStoreContext(), kind, 1);
    QVERIFY(shown.found);
    QCOMPARE(shown.terms.size(), 2);
    QCOMPARE(shown.terms[0].name + u'=' + shown.terms[0].value + u';' + shown.terms[1].name + u'=' +
                 shown.terms[1].value,
             QStringLiteral("Payment=30 days;Delivery=ex works"));
    QCOMPARE(shown.order.lines.value(0).join(u'|'),
             QStringLiteral("1|B1|Bolt|2|Nos|12.50|25.00|0.00|0.00|VAT|0.00|0.00|25.00|1|901|1"));
    QCOMPARE(shown.order.header.billNo, QStringLiteral("REF-9"));
    // Bolt 25 and Nut 60 make 85, although the order was handed over with the net of 100 it had
    // before Washer was removed. The net shown is thus worked out from the stored lines.
    QCOMPARE(shown.order.net, QStringLiteral("85.00"));
}

// Follows one quotation through a rewrite with fewer terms, a rewrite with none and the delete,
// with a second quotation beside it that must keep its header, lines and term throughout.
void TstOrderStore::quotationRewriteAndDelete()
{
    TestDb t;
    const Files f = make(t);
    orderStoreTerms(f);
    const Entry::DocumentKind kind = Orders::documentKind(kQt);
    // Another quotation's terms are never touched.
    OrderStore::save(f.connections(), orderStoreContext(), kind, orderStoreOrder(kQt, QStringLiteral("Q"), 1),
                     {{7, "Delivery", "a week"}});
    OrderStore::save(f.connections(), orderStoreContext(), kind, orderStoreOrder(kQt, QStringLiteral("Q"), 2),
                     {{7, "Delivery", "at once"}, {8, "Payment", "cash"}});
    OrderStore::Order edited = OrderStore::load(f.connections(), orderStoreContext(), kind, 2).order;
    Entry::SaveResult r =
        OrderStore::save(f.connections(), orderStoreContext(), kind, edited, {{8, "Payment", "later"}});
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(TestData::rowsText(f.year, "select SPId, DocPref, DocNo from SP order by SPId"),
             QStringLiteral("1|Q|1;2|Q|2"));
    QCOMPARE(TestData::rowsText(f.year, "select SpDetId, SpId from SPDet where SpId = 2 order by SpDetId"),
             QStringLiteral("4|2;5|2;6|2"));
    // Term rows 2 and 3 are gone and the single new one has taken key 2 in the same way.
    QCOMPARE(
        TestData::rowsText(f.year, "select SPTermId, SPId, TermId, TermVal from SPTerm order by SPTermId"),
        QStringLiteral("1|1|7|a week;2|2|8|later"));
    // All terms removed: the old rows go.
    edited = OrderStore::load(f.connections(), orderStoreContext(), kind, 2).order;
    // An empty list of terms means that the quotation has none, not that its stored terms stay as
    // they are.
    r = OrderStore::save(f.connections(), orderStoreContext(), kind, edited, {});
    QCOMPARE(int(r.outcome), int(Entry::Outcome::Saved));
    QCOMPARE(TestData::rowsText(f.year, "select SPTermId, SPId from SPTerm order by SPTermId"),
             QStringLiteral("1|1"));
    // The delete takes header, lines and terms of the one quotation.
    OrderStore::save(f.connections(), orderStoreContext(), kind,
                     OrderStore::load(f.connections(), orderStoreContext(), kind, 2).order,
                     {{8, "Payment", "x"}});
    const Entry::DeleteResult d = OrderStore::remove(f.connections(), orderStoreContext(), kind, 2, {});
    QVERIFY(d.deleted);
    QCOMPARE(TestData::rowsText(f.year, "select SPId from SP"), QStringLiteral("1"));
    QCOMPARE(TestData::rowsText(f.year, "select distinct SpId from SPDet"), QStringLiteral("1"));
    QCOMPARE(TestData::rowsText(f.year, "select SPTermId, SPId from SPTerm"), QStringLiteral("1|1"));
}

void TstOrderStore::quotationReadBySalesPickUp()
{
    // The sales window's pick-up 6 offers the products of the party's latest quotation and takes
    // their quoted rate, discount, tax and class; the challan's quotation mode reads the same.
    TestDb t;
    const Files f = make(t);
    const Entry::DocumentKind kind = Orders::documentKind(kQt);
    // The older quotation has all three products, the newer one lacks Nut. Mixing the two would
    // bring product 3 into the pick-up's list, which must be 1 and 4.
    OrderStore::Order older = orderStoreOrder(kQt, QStringLiteral("Q"), 1);
    older.identity.date = QDate(2023, 5, 1);
    OrderStore::save(f.connections(), orderStoreContext(), kind, older);
    OrderStore::Order o = orderStoreOrder(kQt, QStringLiteral("Q"), 2);
    o.lines.removeAt(1);
    const Orders::FigureColumns& at = Orders::variant(kQt)->at;
    // The figures are set as text in the grid's columns without working the amounts out again,
    // because the pick-up is checked for the quoted rates and the class alone. 13.25 differs from
    // the older quotation's 12.50, so reading the wrong one shows.
    o.lines[0][at.rate] = QStringLiteral("13.25");
    o.lines[0][at.discRate] = QStringLiteral("2.00");
    o.lines[0][at.taxRate] = QStringLiteral("4.00");
    o.lines[0][at.taxClassId] = QStringLiteral("2");
    QCOMPARE(int(OrderStore::save(f.connections(), orderStoreContext(), kind, o).outcome),
             int(Entry::Outcome::Saved));
    QCOMPARE(Entry::QuotedProducts::latest(f.year, 1, 2, ChallanFixture::kCustomer), (QList<qint64>{1, 4}));
    // The rate is read along two separate ways, here by the sales window's function and below by
    // the challan's, and both must find 13.25.
    QCOMPARE(LibFun01::GetLastRates(f.year, 1, kQt, 1, 2, 1, LibFun01::LastRate, ChallanFixture::kCustomer),
             13.25);
    const ChallanStore::QuotedFigures q =
        ChallanStore::quotedFigures(f.year, 1, 2, ChallanFixture::kCustomer, 1);
    QVERIFY(q.found);
    QCOMPARE(q.rate, 13.25);
    QCOMPARE(q.discRate, 2.0);
    QCOMPARE(q.taxRate, 4.0);
    QCOMPARE(q.taxClass, 2);
    // Another party has no quotation.
    QVERIFY(Entry::QuotedProducts::latest(f.year, 1, 2, ChallanFixture::kSupplier).isEmpty());
}

ZENTAVO_TEST_MAIN(TstOrderStore)
#include "tst_orderstore.moc"
