// The checks before a purchase is saved, in their order, each with its message, title and the
// control the focus goes to; a hidden purchase-account box saves against account 3.
#include "PurchaseSaveChecks.h"
#include "PurchaseSaveFixture.h"
#include "TestMain.h"

#include <QTest>

namespace {

namespace G = PurchaseGrid;
using namespace PurchaseSaveFixture;

QString purchaseChecksText(const Documents::Refusal& r)
{
    return r.text + QLatin1Char('|') + r.title + QLatin1Char('|') + r.focus + QLatin1Char('|') +
           QString::number(r.row);
}

} // namespace

class TstPurchaseSaveChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("passes") << ""
                                << "|||-1";
        QTest::newRow("no party, also for cash") << "noParty"
                                                 << "Please select the party.|Validation message|TxtParty|-1";
        QTest::newRow("no purchase account")
            << "noAccount"
            << "Please enter Purchase Account Name.|Validation message|txtActCode|-1";
        QTest::newRow("no number") << "noNumber"
                                   << "Please enter the document number.|Validation message|TxtDocNo|-1";
        QTest::newRow("no lines") << "noLines"
                                  << "Please select at least one product.|Validation message|Fg|-1";
        QTest::newRow("one quantity column, none typed")
            << "noQty"
            << "Qty and Free Qty both can not be zero.|Message|Fg|1";
        QTest::newRow("a received line without total")
            << "noTotal"
            << "Total Amount can not be zero.|Validation Message|Fg|1";
        QTest::newRow("net zero") << "noNet"
                                  << "The net value is zero.|Validation message|Fg|-1";
        QTest::newRow("due days -1") << "dueDays"
                                     << "The due date should be greather than or equal to document "
                                        "date|Validation message|DTPDueDate|-1";
    }

    void checks()
    {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.settings.intQtyLayout = 2;
        doc.lines << purchaseSaveLine(2, kSaveWheat, 2, 50);
        if (change == QLatin1String("noParty"))
            doc.header.partyId = 0, doc.header.cash = true;
        else if (change == QLatin1String("noAccount"))
            doc.header.accountId = 0;
        else if (change == QLatin1String("noNumber"))
            doc.header.docNo = 0;
        else if (change == QLatin1String("noLines"))
            doc.lines.clear();
        else if (change == QLatin1String("noQty"))
            doc.lines[1][G::kQty].clear();
        else if (change == QLatin1String("noTotal"))
            doc.lines[1][G::kTotal] = QStringLiteral("0.00");
        else if (change == QLatin1String("noNet"))
            doc.footer.net = 0;
        else if (change == QLatin1String("dueDays"))
            doc.header.dueDays = QStringLiteral("-1");
        QCOMPARE(purchaseChecksText(PurchaseSaveChecks::check(doc, true)), refusal);
    }

    void hiddenAccountBoxTakesAccountThree()
    {
        PurchaseSave::Document doc = purchaseSaveDocument();
        doc.header.accountId = 0;
        QVERIFY(PurchaseSaveChecks::check(doc, false).ok());
        QCOMPARE(doc.header.accountId, qint64(3));
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseSaveChecks)
#include "tst_purchasesavechecks.moc"
