// A new bill of the sales window walked with Enter from New to its first line, every key typed
// back to back into the real window as an operator types who knows the walk: the product code
// typed as soon as the header is done lands in the grid's code cell and the bill saves the line.
#include "../settings/SettingsFixture.h"
#include "Dialogs.h"
#include "FrmBilAdjDoc.h"
#include "FrmSalBilNew.h"
#include "MsgRecorder.h"
#include "SalesWindowFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypedKeys.h"

#include <QApplication>
#include <QCheckBox>

class TstHeaderWalk : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        SalesWindowFixture::addSoapAndTea();
        TestData::Masters(g().cnMaster)
            .account(9101, QStringLiteral("MEHTA SUPPLY"), 4, {{"ActUsrCode1", "MEHTA"}, {"OldId", 1}});
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    // New, the day, Enter through the due days and the due date to the party's code, the code,
    // Enter through the party's name and the vehicle to the grid, then the product's code, its
    // quantity and Save. The stock switch beside the vehicle is not a stop of the Enter walk.
    void productCodeRightAfterTheHeader_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("docId");
        QTest::newRow("sales invoice") << "mnuSales1" << 7;
        QTest::newRow("sales return") << "mnuSalRet1" << 11;
    }
    void productCodeRightAfterTheHeader()
    {
        QFETCH(QString, menu);
        QFETCH(int, docId);
        g().varLastDocDate = QDate(2024, 6, 10);
        MsgRecorder msgs; // every question answered Yes
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        auto* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, menu.toLatin1().constData());
        QVERIFY(form);
        QVERIFY(form->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"))->isVisibleTo(form));
        TypedKeys::typeThroughQuestions(QStringLiteral("{Alt+N}16\r\r\rMEHTA\r\r\rSB1\r5\r{Alt+S}"));
        TypedKeys::settle();
        QVERIFY(!QApplication::activeModalWidget());
        QStringList shown;
        for (const Msg::Shown& m : msgs.shown())
            shown << m.text;
        QCOMPARE(shown.filter(QStringLiteral("There is no product")), QStringList());
        QCOMPARE(
            TestData::rowsText(g().cnYear,
                               "select SP.DocDate, SP.Act1Id, SPDet.PrdId, SPDet.Qty from SP join SPDet on "
                               "SPDet.SpId = SP.SpId where SP.DocId = ?",
                               {docId}),
            QStringLiteral("2024-06-16|9101|1|5"));
        SettingsFixture::closeForm(form);
    }
};

ZENTAVO_TEST_MAIN(TstHeaderWalk)
#include "tst_headerwalk.moc"
