// The purchase entry form's options the excise purchase needs: a message for each one the company
// left undefined, in their order.
#include "ExcisePurchase.h"
#include "TestMain.h"

#include <QTest>

class TstExcisePurchaseSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missing_data()
    {
        QTest::addColumn<QString>("ext1");
        QTest::addColumn<QString>("messages");
        QTest::newRow("all defined") << "0001100002"
                                     << "";
        // An empty string has no character for any option and must read as nothing defined: all
        // three messages come, for tax, free quantity and exempted rate in that order.
        QTest::newRow("no row")
            << ""
            << "You had not defined where you want tax, in footer or in products.Please go the menu "
               "'Utilities\\Entry Form Settings' and select 'Discount options'|You have not defined Free Qty "
               "should be given or not.Please go the menu 'Utilities\\Entry Form Settings' and select 'Free "
               "Qty "
               "Option'|You have not defined Exempted Rate should be or not.Please go the menu "
               "'Utlities\\Entry "
               "Form Settings' and select 'Exempted Rate Option'";
        // Differs from the fully defined string in the fifth and the last character, 0 for 1 and 1
        // for 2, yet only the free quantity is reported; the other two options still count as
        // defined.
        QTest::newRow("free quantity only")
            << "0001000001"
            << "You have not defined Free Qty should be given or not.Please go "
               "the menu 'Utilities\\Entry Form Settings' and select 'Free Qty "
               "Option'";
    }

    void missing()
    {
        QFETCH(QString, ext1);
        QFETCH(QString, messages);
        // Joining with | lets one comparison check the messages' text, number and order; with none
        // missing the joined text is empty.
        QCOMPARE(ExcisePurchase::missingOptionMessages(ext1).join(u'|'), messages);
    }
};

ZENTAVO_TEST_MAIN(TstExcisePurchaseSettings)
#include "tst_excisepurchasesettings.moc"
