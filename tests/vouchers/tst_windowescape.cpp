// Escape at the keyboard in the windows that are not dialogs, opened as the operator opens them in
// the real main window: a voucher asks its question before it closes (in browse and with a new
// voucher typed), the data management window and the ledger's windows close at once.
#include "../settings/SettingsFixture.h"
#include "ReportForms.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "VoucherForms.h"
#include "VoucherFrame.h"
#include "VoucherKeys.h"
#include "WindowHost.h"
#include "frmLedger.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

class TstWindowEscape : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        VoucherForms::registerForms();
        ReportForms::registerForms();
    }
    void cleanup() { TestSeams::reset(); }

    void escapeCloses_data();
    void escapeCloses();
};

void TstWindowEscape::escapeCloses_data()
{
    QTest::addColumn<QString>("opened");   // the menu item, or "ledger screen"
    QTest::addColumn<bool>("newVoucher");  // New pressed and a narration typed first
    QTest::addColumn<QString>("question"); // the question asked before closing; "": none
    QTest::newRow("receipt voucher") << "mnuRctVoc1" << false << "Receipt Voucher (WP)|Are you sure to quit?";
    QTest::newRow("journal voucher being typed")
        << "mnuJV1" << true << "Journal Voucher (WP)|Are you sure to quit?";
    QTest::newRow("data management") << "mnuRecal1" << false << "";
    QTest::newRow("account ledger") << "mnuActLeg1" << false << "";
    QTest::newRow("ledger screen") << "ledger screen" << false << "";
}

void TstWindowEscape::escapeCloses()
{
    QFETCH(QString, opened);
    QFETCH(bool, newVoucher);
    QFETCH(QString, question);
    MsgRecorder msgs;
    auto w = SettingsFixture::activeMainWindow();
    QVERIFY(w);
    QWidget* form = nullptr;
    if (opened == QLatin1String("ledger screen")) {
        form = new frmLedger({}, QStringLiteral("Ledger"), QDate(2025, 3, 31), false);
        WindowHost::showWindow(form);
    } else {
        form = SettingsFixture::openFromMenu<QWidget>(*w, opened.toLatin1().constData());
    }
    QVERIFY(form);
    QPointer<QWidget> guard(form);
    VoucherKeys::settle();
    if (newVoucher) {
        auto* voucher = qobject_cast<VoucherFrame*>(form);
        voucher->cmdVchr[0]->click();
        VoucherKeys::settle();
        QCOMPARE(voucher->state(), VoucherFrame::State::Entering);
        voucher->txtRmk->setFocus();
        QTest::keyClicks(voucher->txtRmk, "Rent");
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && form->isAncestorOf(focus));
    msgs.clear();
    if (!question.isEmpty()) {
        // No keeps the window and what was typed.
        msgs.queueAnswer(Msg::Answer::No);
        QTest::keyClick(focus, Qt::Key_Escape);
        VoucherKeys::settle();
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().title + "|" + msgs.last().text, question);
        QVERIFY(!guard.isNull());
        if (newVoucher)
            QCOMPARE(qobject_cast<VoucherFrame*>(form)->txtRmk->text(), QString("Rent"));
        msgs.clear();
        focus = QApplication::focusWidget();
        QVERIFY(focus && form->isAncestorOf(focus));
    }
    QTest::keyClick(focus, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VoucherKeys::settle();
    QVERIFY(guard.isNull());
    QCOMPARE(msgs.count(), question.isEmpty() ? 0 : 1);
    QTRY_COMPARE(w->mdiArea()->subWindowList().size(), 0);
}

ZENTAVO_TEST_MAIN(TstWindowEscape)
#include "tst_windowescape.moc"
