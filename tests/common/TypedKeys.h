// Keys typed as the window system gives them, for the tests of keys typed ahead of the screen.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace TypedKeys {

// Each character of keys to the control with the focus when it is pressed ("\r" is Enter, "\t"
// F12), through the window's shortcuts as a key from the keyboard goes; between (when given) runs
// after each key, else no event is handled between them.
inline void type(const QString& keys, const std::function<void()>& between = {})
{
    for (const QChar c : keys) {
        QWidget* to = QApplication::focusWidget();
        QVERIFY(to);
        if (c == u'\r')
            QTest::keyClick(to, Qt::Key_Return);
        else if (c == u'\t')
            QTest::keyClick(to, Qt::Key_F12);
        else
            QTest::keyClicks(to, QString(c));
        if (between)
            between();
    }
}

// One key (with its modifiers) as the keyboard gives it: offered to the window's shortcuts first,
// to the control with the focus, or to an open list (which holds the keyboard while it is open).
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* to = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
    QVERIFY(to);
    QTest::keyClick(to, key, modifiers);
}

// Keys typed back to back through a question ("{Alt+N}" and the like name a key with its
// modifiers): as type, but a key that opens a modal window (Enter
// on a number the window asks about) has the keys after it typed into that window from within its
// loop, once it has the keyboard, and the keys after the key that closes it go on once its loop
// has ended, as the window system's hand-over of keys to a modal window gives them ("\r" is
// Enter). No event is handled between two keys to one window.
inline void typeThroughQuestions(const QString& keys)
{
    struct Typing
    {
        QString keys;
        int next = 0;
        QList<const QWidget*> typingIn; // the modal windows keys are being typed into now
        void on()
        {
            const QWidget* modal = QApplication::activeModalWidget();
            typingIn.append(modal);
            struct Done
            {
                QList<const QWidget*>& list;
                ~Done() { list.removeLast(); }
            } done{typingIn};
            while (next < keys.size()) {
                if (modal && !modal->isVisible())
                    return; // the rest go once the modal loop has ended
                // A window that has just opened or closed takes the keyboard a moment later.
                for (int wait = 0; wait < 50 && !takesKeys(); ++wait)
                    QCoreApplication::processEvents();
                QWidget* to = QApplication::focusWidget();
                QVERIFY2(to && takesKeys(), qPrintable(QStringLiteral("no window takes key %1").arg(next)));
                // Fires only inside a modal loop the key opens, or one a key passed on by a box it
                // opened opens once the box has closed: the keys after it are typed there.
                QTimer inner;
                inner.setSingleShot(true);
                QObject::connect(&inner, &QTimer::timeout, [this, &inner, modal] {
                    const QWidget* now = QApplication::activeModalWidget();
                    if (now && now != modal && now->isVisible() && !typingIn.contains(now))
                        on();
                    if (next < keys.size())
                        inner.start(0);
                });
                inner.start(0);
                const QChar c = keys.at(next++);
                const qsizetype close = c == u'{' ? keys.indexOf(u'}', next) : -1;
                if (close > next) {
                    // A key by its name, as a shortcut writes it: "{Alt+N}", "{Tab}", "{Shift+Tab}".
                    const QKeyCombination k = QKeySequence::fromString(keys.mid(next, close - next))[0];
                    next = int(close) + 1;
                    QTest::keyClick(to, k.key(), k.keyboardModifiers());
                } else if (c == u'\r') {
                    QTest::keyClick(to, Qt::Key_Return);
                } else {
                    QTest::keyClicks(to, QString(c));
                }
                inner.stop();
            }
        }
        static bool takesKeys()
        {
            const QWidget* focus = QApplication::focusWidget();
            const QWidget* modal = QApplication::activeModalWidget();
            return focus && focus->window()->isVisible() && focus->window()->isActiveWindow() &&
                   (!modal || focus->window() == modal);
        }
    } typing{keys, 0, {}};
    typing.on();
}

// What the keys left queued is handled (a few rounds: an editor opens, a cell is written, the
// cursor moves).
inline void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Text typed into a grid's cell and Enter pressed, back to back: the first key opens the cell's
// editor, the rest and Enter go to whatever has the focus then; then the events settle.
inline void cell(QTableView* grid, int row, int col, const QString& text)
{
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, col));
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
}

} // namespace TypedKeys
