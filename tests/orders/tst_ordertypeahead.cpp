// Keys typed ahead of the screen on the quotation: a header typed at once, with no event handled
// between the keys, ends as the same keys typed one at a time do.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "MsgRecorder.h"
#include "OrderForms.h"
#include "TestData.h"
#include "TestMain.h"
#include "TypeAhead.h"
#include "TypedKeys.h"
#include "VariantWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

namespace {

// Six passes are a fixed bound, not a wait for some condition: handling one event may post
// another, which a later pass then picks up.
void orderTypeAheadSettle()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TstOrderTypeAhead : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

    // The keys from the prefix box of a quotation just opened; what they left: the focus, the
    // header's boxes, messages.
    QStringList typed(const QString& keys, bool slow)
    {
        // Recording starts before the form is opened, so a message shown while it opens also ends
        // up in the compared state.
        MsgRecorder msgs;
        auto* form = SettingsFixture::openFromMenu<Entry::VariantWindow>(*m_window, "mnuQtn1");
        if (!form)
            return {QStringLiteral("no window")};
        form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
        orderTypeAheadSettle();
        // The slow run passes the settle function along with the keys. The fast run passes
        // nullptr, so its events wait for the settle that follows.
        TypedKeys::type(keys, slow ? orderTypeAheadSettle : nullptr);
        orderTypeAheadSettle();
        QStringList state;
        const QWidget* focus = QApplication::focusWidget();
        state << QStringLiteral("focus %1").arg(focus ? focus->objectName() : QString());
        for (const char* name : {"txtDocNo", "TxtParty"})
            state << QString::fromLatin1(name) + " " +
                         form->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
        state << "CmbParty " + form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText();
        state << "dtpDate " +
                     form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->date().toString(Qt::ISODate);
        for (const Msg::Shown& shown : msgs.shown())
            state << QStringLiteral("message %1").arg(shown.text);
        // Added only when keys remain held, so a fast run that leaves some behind has an extra
        // line and differs from the slow one.
        if (TypeAhead::heldKeys(form) != 0)
            state << QStringLiteral("keys still held");
        // The menu brings an open window forward again, so without this close the second run would
        // start from the first run's header.
        SettingsFixture::closeForm(form);
        return state;
    }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        // The test row types GUP01 and expects this account's name in CmbParty, so code and name
        // must match that row.
        TestData::Masters(g().cnMaster).account(150, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}});
        OrderForms::registerForms();
        AccountForms::registerForms();
        m_window = SettingsFixture::activeMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        SettingsFixture::finish();
    }

    void headerTypedAtOnceLandsAsTypedSlowly_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("party");
        // The first two Enters pass the prefix and the number with nothing typed, 15 goes to the
        // date and GUP01 to the party.
        QTest::newRow("prefix, number, date, party code") << "\r\r15\rGUP01\r\r"
                                                          << "Gupta Stores";
    }

    void headerTypedAtOnceLandsAsTypedSlowly()
    {
        QFETCH(QString, keys);
        QFETCH(QString, party);
        const QStringList slow = typed(keys, true);
        const QStringList fast = typed(keys, false);
        // Checked before the comparison because two runs failing alike, both returning "no window"
        // for instance, would compare equal.
        QVERIFY2(slow.contains("CmbParty " + party), qPrintable(slow.join('\n')));
        QCOMPARE(fast.join('\n'), slow.join('\n'));
    }
};

ZENTAVO_TEST_MAIN(TstOrderTypeAhead)
#include "tst_ordertypeahead.moc"
