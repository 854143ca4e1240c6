// The sales MIS hub: each option opens its report's window as the report's own menu item would,
// with the kind and caption the hub sets; Ok with nothing chosen opens nothing.
#include "FormRequest.h"
#include "Globals.h"
#include "HostRecorder.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "frmSalesMIS.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Drives the hub form without opening real report windows: a HostRecorder stands in as host and
// collects what each Ok asks for. The data table names an option button and the form, docId and
// caption its request must carry; the test ticks that button, presses Ok twice and compares.
// Without a ticked button the request list has to stay empty. Each data row builds its own
// recorder and hub, recorder first, and cleanup puts the shared seams and globals back.
class TstSalesMis : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        TestSeams::reset();
        resetGlobals();
    }

    void nothingChosenOpensNothing()
    {
        HostRecorder host;
        frmSalesMIS w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Sales MIS"));
        w.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        QVERIFY(host.requests.isEmpty());
    }

    void optionOpensItsWindow_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("docId");
        QTest::addColumn<QString>("caption");
        // The first two rows expect docId 7, the others -1, and only this one expects a caption.
        QTest::newRow("customer wise summary") << "optCustSum"
                                               << "RptPartyWiseSum" << 7 << "Customer wise summary";
        QTest::newRow("salesman wise summary") << "optSMSum"
                                               << "RptSalesSM" << 7 << "";
        QTest::newRow("group wise sales") << "optGrpSale"
                                          << "RptGrpSal" << -1 << "";
        QTest::newRow("shops visited") << "optShopVisit"
                                       << "rptShopsVisited" << -1 << "";
        QTest::newRow("sales and return") << "optSalNReturn"
                                          << "RptSalesNReturn" << -1 << "";
    }

    void optionOpensItsWindow()
    {
        QFETCH(QString, option);
        QFETCH(QString, form);
        QFETCH(int, docId);
        QFETCH(QString, caption);
        HostRecorder host;
        frmSalesMIS w;
        // The option column has to equal the radio button's object name, because findChild looks
        // the button up by that string.
        w.findChild<QRadioButton*>(option)->setChecked(true);
        w.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        w.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        // Each Ok opens the window again; the hub stays as it was.
        QCOMPARE(host.requests.size(), 2);
        QCOMPARE(host.requests.first().formName, form);
        QCOMPARE(host.requests.first().docId, docId);
        QCOMPARE(host.requests.first().caption, caption);
        QVERIFY(w.findChild<QRadioButton*>(option)->isChecked());
    }
};

ZENTAVO_TEST_MAIN(TstSalesMis)
#include "tst_salesmis.moc"
