// Escape in every window the main window's menus open, as the operator opens them (the superuser,
// a fresh company): each window with a Close or Cancel, and each dialog, closes on Escape from the
// control that has the focus when it opens; a list dropped from that control closes first, alone.
// A question the window's Close asks (a voucher's "Are you sure to quit?") is answered Yes.
// Before Escape, every group of options of the window is walked with the arrow keys: Down and Right
// check another option of the group and Up and Left come back, the window's other controls then
// as a click of the mouse on that option leaves them, and Tab leaves the group.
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

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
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

// The groups of two or more options shown in form: the buttons of an exclusive group, else the
// radio buttons of one parent.
QList<QList<QAbstractButton*>> shellEscapeOptionGroups(QWidget* form)
{
    QMap<QObject*, QList<QAbstractButton*>> groups;
    for (QRadioButton* r : form->findChildren<QRadioButton*>()) {
        if (r->isVisible() && r->isEnabled())
            groups[r->group() && r->group()->exclusive() ? static_cast<QObject*>(r->group())
                                                         : r->parentWidget()]
                << r;
    }
    QList<QList<QAbstractButton*>> shown;
    for (const QList<QAbstractButton*>& g : std::as_const(groups)) {
        if (g.size() > 1)
            shown << g;
    }
    return shown;
}

// Which options of form outside group are checked.
QList<bool> shellEscapeOthersChecked(QWidget* form, const QList<QAbstractButton*>& group)
{
    QList<bool> checked;
    for (QRadioButton* r : form->findChildren<QRadioButton*>()) {
        if (!group.contains(r))
            checked << r->isChecked();
    }
    return checked;
}

// What a choice steers in the window: which of its controls are enabled and shown.
QStringList shellEscapeSteered(QWidget* form)
{
    QStringList states;
    for (QWidget* w : form->findChildren<QWidget*>())
        states << w->objectName() + u':' + QString::number(w->isEnabled()) + QString::number(w->isVisible());
    return states;
}

// The key from the option with the focus; the option of group it leaves checked and focused.
QAbstractButton* shellEscapeArrow(const QList<QAbstractButton*>& group, Qt::Key key)
{
    TypedKeys::press(key);
    shellEscapeSettle();
    QAbstractButton* checked = nullptr;
    for (QAbstractButton* b : group) {
        if (b->isChecked()) {
            if (checked)
                return nullptr; // two checked: no group
            checked = b;
        }
    }
    return checked && checked->hasFocus() ? checked : nullptr;
}

void shellEscapeClickOption(QAbstractButton* option)
{
    // A list the focus dropped on the way is not what the click is for.
    if (QWidget* list = QApplication::activePopupWidget())
        list->close();
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    shellEscapeSettle();
}

// Each group walked from its first option and left with the option it had.
void shellEscapeWalkOptions(QWidget* form)
{
    for (int n = 0; n < shellEscapeOptionGroups(form).size(); ++n) {
        // What is shown may have changed with the groups walked before.
        const QList<QAbstractButton*> group = shellEscapeOptionGroups(form).value(n);
        if (group.isEmpty())
            break;
        QAbstractButton* const chosen = [&group] {
            for (QAbstractButton* b : group) {
                if (b->isChecked())
                    return b;
            }
            return group.first();
        }();
        QAbstractButton* first = group.first();
        const QString where = form->objectName() + u'/' + first->objectName();
        shellEscapeClickOption(first);
        first->setFocus(Qt::TabFocusReason);
        QVERIFY2(first->isChecked() && first->hasFocus(), qPrintable(where));
        const QList<bool> others = shellEscapeOthersChecked(form, group);
        QAbstractButton* next = shellEscapeArrow(group, Qt::Key_Down);
        QVERIFY2(next && next != first, qPrintable(where + QStringLiteral(": Down")));
        QVERIFY2(shellEscapeOthersChecked(form, group) == others,
                 qPrintable(where + QStringLiteral(": others")));
        const QStringList byKey = shellEscapeSteered(form);
        shellEscapeClickOption(first);
        shellEscapeClickOption(next);
        QCOMPARE(byKey, shellEscapeSteered(form));
        next->setFocus(Qt::TabFocusReason);
        QVERIFY2(shellEscapeArrow(group, Qt::Key_Up) == first, qPrintable(where + QStringLiteral(": Up")));
        QAbstractButton* right = shellEscapeArrow(group, Qt::Key_Right);
        QVERIFY2(right && right != first, qPrintable(where + QStringLiteral(": Right")));
        QVERIFY2(shellEscapeArrow(group, Qt::Key_Left) == first,
                 qPrintable(where + QStringLiteral(": Left")));
        TypedKeys::press(Qt::Key_Tab);
        shellEscapeSettle();
        QVERIFY2(!group.contains(QApplication::focusWidget()), qPrintable(where + QStringLiteral(": Tab")));
        shellEscapeClickOption(chosen);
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
    const QPointer<QWidget> focus = QApplication::focusWidget();
    shellEscapeWalkOptions(form);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(form);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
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
