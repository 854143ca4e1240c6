// A delivery challan another PC saves again, or deletes, after a bill took it in and before the
// bill is saved: the bill would be billed at figures the challan no longer holds (10 billed against
// 7 delivered), so its save is refused inside its transaction with the collision message (the
// deleted challan's own words when it is gone), writes nothing, and the window keeps what was
// typed; taken in again, the challan is billed as it stands. In the sales window through its
// picker and its challan box, and in the classic bill form through its DC No box.
#include "../settings/SettingsFixture.h"
#include "FrmBilAdjDoc.h"
#include "FrmSalBilNew.h"
#include "GridRows.h"
#include "OtherPcSave.h"
#include "SalesGrid.h"
#include "SalesWindowFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "db/DbError.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr qint64 kChallanResavedParty = 130;

void challanResavedSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Challan C1 (key 50) of the party: 10 of product 1 at 10.00.
void challanResavedChallan()
{
    TestData::Year(g().cnYear, g().intCompId, g().intYearId)
        .document(TestData::Doc(10, QStringLiteral("C"), 1)
                      .id(50)
                      .date(g().dtYearFrom.toString(Qt::ISODate))
                      .party(kChallanResavedParty)
                      .line(TestData::Line(1, 10).id(1).unit(1).rate(10)));
}

} // namespace

class TstChallanResaved : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        SalesWindowFixture::addPartyAndStock(kChallanResavedParty, QStringLiteral("Kumar Agencies"),
                                             QStringLiteral("KUM"), 1);
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    // Each row: the path the challan was taken by, what the other PC did to it, the message.
    void changedSincePickedRefusesTheBill_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("again"); // the quantity billed once the challan is taken in again; 0 not
        const QString collision(db::kCollisionMessage);
        const QString deleted(
            "Can't save. Somebody else has deleted the challan 'C1'. Please choose another and save again.");
        // The line written again as the challan's save writes it: under the next key.
        const QString rewritten("insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, UnitId, Rate) "
                                "values (2, 50, 1, 1, 10, 1, 10)");
        const QList<std::tuple<const char*, QStringList, QString>> changes{
            {"left as it was", {}, QString()},
            {"reading flipped", {"update SP set TaxIncl = 1 where SPId = 50"}, collision},
            {"quantity cut", {"update SPDet set Qty = 7 where SpId = 50"}, collision},
            {"lines rewritten", {"delete from SPDet where SpId = 50", rewritten}, collision},
            {"rate doubled", {"update SPDet set Rate = 20 where SpId = 50"}, collision},
            {"deleted", {"delete from SPDet where SpId = 50", "delete from SP where SPId = 50"}, deleted},
        };
        for (const char* path : {"picked", "typed", "bill form"})
            for (const auto& [change, statements, message] : changes)
                QTest::addRow("%s, %s", path, change) << QString(path) << statements << message
                                                      << (QString(change) == "quantity cut" ? 7.0 : 0.0);
    }

    void changedSincePickedRefusesTheBill()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, message);
        QFETCH(double, again);
        MsgRecorder msgs;
        challanResavedChallan();
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        QWidget* form = nullptr;
        Documents::GridRows* rows = nullptr;
        const bool billForm = path == "bill form";
        if (billForm) {
            db::exec(g().cnSet, "update FormDef set FormName = 'frmSalesBill' where MenuName = 'mnuSales1'");
            auto* bill = SettingsFixture::openFromMenu<Entry::VariantWindow>(*m_window, "mnuSales1");
            QVERIFY(bill);
            form = bill;
            rows = bill->rows();
            auto* prefix = bill->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
            prefix->setFocus();
            prefix->selectAll();
            TypedKeys::type(QStringLiteral("CB\r\r\r"), challanResavedSettle);
            QCOMPARE(msgs.count() > 0 ? msgs.last().text : QString(),
                     QString("Do you want to add new Sales bill?"));
            msgs.clear();
        } else {
            auto* window = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
            QVERIFY(window);
            form = window;
            rows = window->rows();
            SalesWindowFixture::enterText(window->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                          QStringLiteral("31"));
            if (path == "picked")
                SalesWindowFixture::enterText(
                    window->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                    QStringLiteral("Kumar Agencies"));
        }
        auto* box = form->findChild<QLineEdit*>(QStringLiteral("TxtDcNo"));
        // The challan taken in as the operator does: picked, or its number typed into the box.
        const auto takeIn = [&] {
            if (path == "picked") {
                SalesWindowFixture::pickAllChallans(form);
                return;
            }
            if (!billForm) {
                SalesWindowFixture::enterText(box, QString());
                SalesWindowFixture::enterText(box, QStringLiteral("C1"));
                return;
            }
            box->setFocus();
            box->setText(QStringLiteral("C1"));
            TypedKeys::type(QStringLiteral("\r"), challanResavedSettle);
        };
        takeIn();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(rows->lineCount(), 1);
        QCOMPARE(rows->number(0, billForm ? 4 : SalesGrid::kQty), 10.0);

        {
            // Another PC, on a connection of its own, saves or deletes the challan meanwhile.
            const OtherPcSave otherPc(g().cnYear.databaseName(), meanwhile, 0);
        }
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        challanResavedSettle();
        QCOMPARE(msgs.count() > 0 ? msgs.last().text : QString(), message);
        if (message.isEmpty()) {
            // Untouched, the challan is billed and taken.
            const qint64 bill = db::scalar(g().cnYear, "select SPId from SP where DocId = 7").toLongLong();
            QVERIFY(bill > 0);
            QCOMPARE(db::scalar(g().cnYear, "select LinkId from SP where SPId = 50").toLongLong(), bill);
            return;
        }
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP where DocId = 7").toInt(), 0);
        for (const char* table : {"SF1", "File1", "AgA1"})
            QCOMPARE(db::scalar(g().cnYear, QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
        QCOMPARE(
            db::scalar(g().cnYear, "select coalesce(max(LinkId), 0) from SP where SPId = 50").toLongLong(),
            qint64(0));
        // What was typed stays for the operator to take the challan in again.
        QCOMPARE(rows->lineCount(), 1);
        QCOMPARE(rows->number(0, billForm ? 4 : SalesGrid::kQty), 10.0);
        QCOMPARE(box->text(), QString(path == "picked" ? "" : "C1"));
        if (again == 0)
            return;
        // Taken in again, the challan is billed as it stands now.
        takeIn();
        QCOMPARE(rows->number(0, billForm ? 4 : SalesGrid::kQty), again);
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        challanResavedSettle();
        QVERIFY2(msgs.count() == 1, qPrintable(msgs.last().text));
        QCOMPARE(TestData::rowsText(g().cnYear, "select SPDet.Qty, (select LinkId from SP where SPId = 50) = "
                                                "SP.SPId from SP join SPDet using (SPId) where SP.DocId = 7"),
                 QStringLiteral("%1|1").arg(again));
    }
};

ZENTAVO_TEST_MAIN(TstChallanResaved)
#include "tst_challanresaved.moc"
