// Escape in every window the main window's menus open, as the operator opens them (the superuser,
// a fresh company): each window with a Close or Cancel, and each dialog, closes on Escape from the
// control that has the focus when it opens; a list dropped from that control closes first, alone.
// A question the window's Close asks (a voucher's "Are you sure to quit?") is answered Yes.
#include "FormButtons.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MenuTree.h"
#include "MsgRecorder.h"
#include "ProgramForms.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypedKeys.h"
#include "VMChkRgt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// What a key or a choice leaves queued is handled, a closed window deleted.
void shellEscapeSettle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

class TstShellEscape : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init()
    {
        ShellFixture::startPrepared(QStringLiteral("shellescape"), ShellFixture::makeCompany);
        ShellFixture::openCompany();
    }
    void cleanup()
    {
        TestSeams::reset();
        ShellFixture::finish();
    }

    void escapeCloses_data();
    void escapeCloses();
};

void TstShellEscape::initTestCase()
{
    ProgramForms::registerAll();
}

void TstShellEscape::escapeCloses_data()
{
    QTest::addColumn<QString>("item");
    for (const MenuTree::Entry& e : MenuTree::entries()) {
        const QString target = QString::fromLatin1(e.target);
        if (e.isSeparator() || MenuTree::isSubmenu(e) || target.isEmpty() || target.startsWith(u'@'))
            continue;
        QTest::newRow(e.name) << QString::fromLatin1(e.name);
    }
}

void TstShellEscape::escapeCloses()
{
    QFETCH(QString, item);
    MsgRecorder msgs;
    auto w = ShellFixture::shownOnScreen();
    QVERIFY(w);
    VMChkRgt::UnlockAllMenus(w.get());
    g().intUserId = -1;
    g().intLoggedIn = -1;
    QAction* action = w->action(item);
    QVERIFY(action);
    if (!action->isEnabled())
        QSKIP("not offered in this version");
    action->trigger();
    shellEscapeSettle();
    QMdiSubWindow* sub = w->mdiArea()->activeSubWindow();
    const QPointer<QWidget> form = sub ? sub->widget() : nullptr;
    if (!form)
        QSKIP(qPrintable(QStringLiteral("no window stays open: ") + msgs.last().text));
    // An information window with only its OK (About) is not one Escape is for.
    if (!FormButtons::escapeButton(form) && !qobject_cast<QDialog*>(form))
        QSKIP("neither Close nor Cancel");
    for (int i = 0; i < 3; ++i)
        msgs.queueAnswer(Msg::Answer::Yes);
    const int asked = msgs.count();

    // A list dropped from the box that has the focus closes alone.
    if (auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        combo && !combo->isEditable() && combo->count() > 0) {
        if (!combo->view()->isVisible())
            combo->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        TypedKeys::press(Qt::Key_Escape);
        shellEscapeSettle();
        QVERIFY(!combo->view()->isVisible());
        QVERIFY2(form, "the window closed with its list");
        QCOMPARE(msgs.count(), asked);
        QTest::keyClick(combo, Qt::Key_Escape); // the box keeps the focus
        shellEscapeSettle();
        QVERIFY2(!form, qPrintable(QStringLiteral("still open; asked: ") + msgs.last().text));
        return;
    }

    TypedKeys::press(Qt::Key_Escape);
    shellEscapeSettle();
    QVERIFY2(!form, qPrintable(QStringLiteral("still open; asked: ") + msgs.last().text));
}

ZENTAVO_TEST_MAIN(TstShellEscape)
#include "tst_shellescape.moc"
