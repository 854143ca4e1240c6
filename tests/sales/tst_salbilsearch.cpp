// The sales window's Search button: the bill picked in the list is shown; a bill that another PC
// moved to another kind or company, or deleted, while the list was open is not, and the bill that
// was on the screen is shown again, as after Cancel.
#include "DocumentListDialog.h"
#include "SalesWindowFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

class TstSalBilSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    void pickedBillShownWhileStillOurs_data()
    {
        QTest::addColumn<QString>("meanwhile"); // done to bill A5 before Ok; "" nothing
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("shown"); // the number on the screen after the search
        QTest::newRow("picked") << "" << false << "5";
        QTest::newRow("cancelled") << "" << true << "3";
        QTest::newRow("now a purchase") << "update SP set DocId = 8 where SPId = 52" << false << "3";
        QTest::newRow("now another company") << "update SP set NewId = 9 where SPId = 52" << false << "3";
        QTest::newRow("deleted") << "delete from SP where SPId = 52" << false << "3";
    }

    void pickedBillShownWhileStillOurs()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, cancel);
        QFETCH(QString, shown);
        SalesWindowFixture::addPartyAndStock(130, QStringLiteral("Kumar Agencies"), QStringLiteral("KUM"), 1);
        const QDate date = g().dtYearFrom.addDays(10);
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(7, "A", 3).id(51).date(date.toString(Qt::ISODate)).party(130))
            .document(TestData::Doc(7, "A", 5).id(52).date(date.toString(Qt::ISODate)).party(130));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        auto* search = form->findChild<QPushButton*>(QStringLiteral("CmdSearch"));
        // Bill A3 on the screen: the first row, Ok at once.
        Dialogs::answer(QStringLiteral("frmSearchDoc"),
                        [](QDialog& d) { static_cast<DocumentListDialog&>(d).cmdDoc0->click(); });
        search->click();
        QCOMPARE(number->text(), QStringLiteral("3"));
        QCOMPARE(form->lngTrnId, qint64(51));

        QString listed;
        Dialogs::answer(QStringLiteral("frmSearchDoc"), [&](QDialog& d) {
            auto& list = static_cast<DocumentListDialog&>(d);
            QTreeWidgetItem* second = list.lvwDoc->topLevelItem(1);
            listed = list.lvwDoc->topLevelItem(0)->text(DocumentListDialog::DocNoCol) + QLatin1Char(',') +
                     second->text(DocumentListDialog::DocNoCol);
            list.lvwDoc->setCurrentItem(second);
            if (!meanwhile.isEmpty())
                db::exec(g().cnYear, meanwhile);
            (cancel ? list.cmdDoc1 : list.cmdDoc0)->click();
        });
        search->click();
        QCOMPARE(listed, QStringLiteral("A3,A5"));
        QCOMPARE(number->text(), shown);
        QCOMPARE(form->lngTrnId, shown == QLatin1String("5") ? qint64(52) : qint64(51));
    }
};

ZENTAVO_TEST_MAIN(TstSalBilSearch)
#include "tst_salbilsearch.moc"
