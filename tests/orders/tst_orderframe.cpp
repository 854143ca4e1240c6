// The frame of the order and challan family as data: each form's header boxes (label, length, key
// filter, hidden), the question its closing asks, and the series of its profile window.
#include "OrderFrame.h"
#include "OrderKind.h"
#include "OrderProfileOf.h"
#include "TestMain.h"

#include <QTest>

using namespace Orders;

// Qt Test runs each test slot once per row of the slot that shares its name with _data added. Each
// body asks the frame code for one form's data, flattens the result into a single string with |
// between the parts, and compares it with the row's text. A changed label, order, flag or count
// therefore fails that form's row and shows both strings in full.
class TstOrderFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxes_data()
    {
        // Qt Test checks each streamed value against its column's type, so the rows cast the form
        // constants to int to match this column.
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("boxes");
        // name:label:length:filter(A any, Q no quote, D digits, F figure)[:hidden]
        const QString head = QStringLiteral("TxtDocPrefix::20:Q|txtDocNo::0:D|TxtParty::0:Q|CmbParty::0:Q|");
        const QString dispatch = QStringLiteral(
            "TxtDispDocNo:Dispatch Doc No:20:A|DTPDispDocDate:Dispatch Date:0:A|TxtDispTrue:Dispatch "
            "Through:50:A|TxtDestination:Destination:50:A|TxtTermDelevary:Terms Of Delivery:50:A|"
            "CmbFrieghtType:Frieght Type:0:A|TxtFrieghtValue:Frieght Value:0:F|");
        // Like head, this piece ends in | so that another can follow it; rmk has none because it
        // closes every row.
        const QString due = QStringLiteral("TxtDueDays:DueDays:4:D|DTPDueDate:DueDate:0:A|TxtOrderNo:Order "
                                           "No:20:A|DTPOrderDate:Order Date:0:A|");
        const QString rmk = QStringLiteral("txtRmk:Narration:0:A");
        QTest::newRow("frmDC") << int(kChallan)
                               << head + due + dispatch +
                                      "TxtBillNo:Bill Number:0:Q:hidden|DTPBillDate:Bill Date:0:A:hidden|" +
                                      rmk;
        QTest::newRow("frmDC171") << int(kChallan171) << head + due + dispatch + rmk;
        QTest::newRow("frmGRN") << int(kGoodsReceived) << head + due + rmk;
        // The order number is spelled out here because its label, length and filter differ from
        // those in due: no length limit and no quotes, against 20 and any key.
        QTest::newRow("FrmSO") << int(kSalesOrder)
                               << head + "TxtOrderNo:Customer PO No:0:Q|DTPOrderDate:PO Date:0:A|" + rmk;
        QTest::newRow("FrmPO") << int(kPurchaseOrder) << head + rmk;
        // head cannot be reused, since its prefix box has filter Q and this form's has A.
        QTest::newRow("frmQuatation: the prefix takes any key")
            << int(kQuotation)
            << "TxtDocPrefix::20:A|txtDocNo::0:D|TxtParty::0:Q|CmbParty::0:Q|TxtBillNo:Your Ref No.:0:A|"
               "DTPBillDate:Bill Date:0:A|" +
                   rmk;
    }
    void boxes()
    {
        QFETCH(int, docId);
        QFETCH(QString, boxes);
        QStringList got;
        for (const HeaderBox& b : headerBoxes(docId)) {
            // The filter's numeric value picks the letter, so 0 gives A, 1 Q, 2 D and 3 F;
            // reordering that enum or adding a fifth value means changing this string too. An
            // empty label leaves two colons together, as in TxtDocPrefix::20:Q.
            got << b.name + u':' + b.label + u':' + QString::number(b.maxLength) + u':' +
                       QString(QLatin1String("AQDF").at(int(b.filter))) +
                       (b.hidden ? QStringLiteral(":hidden") : QString());
        }
        QCOMPARE(got.join(u'|'), boxes);
    }

    void close_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("question");
        // The parts are text, title, default button and the moment of asking; an empty title
        // leaves the two bars together.
        QTest::newRow("frmDC") << int(kChallan) << "Are you sure to Quit?||yes|close";
        QTest::newRow("frmGRN") << int(kGoodsReceived) << "Are you sure to Quit?||yes|close";
        QTest::newRow("FrmSO") << int(kSalesOrder) << "Are you sure to Quit?||no|close";
        QTest::newRow("FrmPO") << int(kPurchaseOrder) << "Are you sure to Quit?||no|close";
        QTest::newRow("frmDC171") << int(kChallan171)
                                  << "Are you sure do you want to exit DC?|Confirmation question|yes|unload";
        // Text and title are both empty here, yet the default button and the moment are still
        // compared.
        QTest::newRow("frmQuatation") << int(kQuotation) << "||yes|close";
    }
    void close()
    {
        QFETCH(int, docId);
        QFETCH(QString, question);
        const CloseQuestion q = closeQuestion(docId);
        QCOMPARE(q.text + u'|' + q.title + u'|' + (q.noIsDefault ? "no" : "yes") + u'|' +
                     (q.onUnload ? "unload" : "close"),
                 question);
    }

    // The series of each form's profile window: the noun its end messages and empty search name ("" the
    // bills' "Last Bill of the series" under "Search Bill"), the question before a new document and
    // whether No keeps the typed number. (The messages themselves: tst_orderwindow seriesWalk,
    // seriesEmpty.)
    void series_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("texts");
        QTest::newRow("frmDC: no question") << int(kChallan) << "DC||";
        QTest::newRow("frmDC171") << int(kChallan171) << "DC|Do you want to add new delivery challan?|";
        QTest::newRow("frmGRN") << int(kGoodsReceived) << "GRN|Do you want to add new GRN?|";
        // The leading bar stands for an empty series noun.
        QTest::newRow("FrmSO") << int(kSalesOrder) << "|Do you want to add new purchase voucher?|";
        QTest::newRow("FrmPO") << int(kPurchaseOrder) << "|Do you want to add new purchase voucher?|";
        QTest::newRow("frmQuatation: No keeps the number")
            << int(kQuotation) << "Bill|Do you want to add new Quotation?|kept";
    }
    void series()
    {
        QFETCH(int, docId);
        QFETCH(QString, texts);
        const Entry::Profile p = orderProfileOf(docId);
        // This refers into p, so p has to stay a named local for as long as n is read.
        const Entry::ProfileNumbering& n = p.numbering;
        // The flag reads in reverse: emptyOnNo set prints nothing, and clear prints kept, so frmDC
        // with no question gives DC||.
        QCOMPARE(n.seriesNoun + u'|' + n.askNew + u'|' + (n.emptyOnNo ? "" : "kept"), texts);
    }
};

ZENTAVO_TEST_MAIN(TstOrderFrame)
#include "tst_orderframe.moc"
