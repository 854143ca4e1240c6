// The hold of keys typed ahead of a move made later, on a bare window: a shortcut pressed among
// the keys acts after the move and the keys before it; keys typed ahead of a move that opens a
// dialog go to that dialog.
#include "BlinkingChoice.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "TestMain.h"
#include "TypeAhead.h"
#include "TypedKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A window of two boxes and F12, which notes what the second box holds when it acts.
struct TypeAheadHoldWindow
{
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    QStringList f12Saw;

    TypeAheadHoldWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), &window);
        f12->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(f12, &QShortcut::activated, &window,
                         [this] { f12Saw << QLatin1Char('[') + second->text() + QLatin1Char(']'); });
    }
};

// Counts the Escape presses that reach a window (no control of it took them).
class TypeAheadHoldEscapes : public QObject
{
public:
    TypeAheadHoldEscapes(QWidget* window, int* count) : QObject(window), m_count(count)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            ++*m_count;
        return false;
    }

private:
    int* m_count;
};

// A document window's head: a number box that asks whether to add a new document (a real question
// box) once Enter leaves it, then the date and the party, Enter moving on as in every form.
struct TypeAheadHoldQuestion
{
    QWidget form;
    QLineEdit* number = new QLineEdit(&form);
    QDateEdit* date = new QDateEdit(QDate(2026, 12, 16), &form);
    QLineEdit* party = new QLineEdit(&form);

    // later: the window moves the cursor to the date once the events queued have been handled
    // (else at once, while the question is still closing).
    explicit TypeAheadHoldQuestion(bool later)
    {
        auto* layout = new QVBoxLayout(&form);
        for (QWidget* box : std::initializer_list<QWidget*>{number, date, party})
            layout->addWidget(box);
        date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        LibFun01::InstallFormKeys(&form);
        QObject::connect(number, &QLineEdit::editingFinished, &form, [this, later] {
            if (!number->isEnabled() || !number->hasFocus() || number->text().isEmpty())
                return;
            if (Msg::show(QStringLiteral("Do you want to add new GRN?"), Msg::Icon::Question,
                          QStringLiteral("Question"), Msg::Buttons::YesNo) != Msg::Answer::Yes) {
                number->setFocus();
                number->selectAll();
                return;
            }
            number->setEnabled(false);
            if (later)
                TypeAhead::focusLater(date);
            else
                date->setFocus();
        });
    }

    QString landed() const
    {
        const QWidget* focus = QApplication::focusWidget();
        const QString at = focus == number  ? "number"
                           : focus == party ? "party"
                           : focus == date  ? "date"
                                            : "?";
        return QStringList({number->text(), date->text(), party->text(), at}).join(u'|');
    }
};

void typeAheadHoldSettle()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TstTypeAheadHold : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysAndShortcutsWaitForTheMove_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        // expected: "first box|second box|[the second box as F12 saw it], each time|the dialog's box"
        QTest::newRow("F12 after the move and the keys before it") << "to second"
                                                                   << "ab\t"
                                                                   << "|looked upab|[looked upab]|";
        QTest::newRow("F12 between keys acts in its turn") << "to second"
                                                           << "a\tb\t"
                                                           << "|looked upab|[looked upa],[looked upab]|";
        QTest::newRow("keys ahead of a dialog go to the dialog") << "dialog"
                                                                 << "ab\rc"
                                                                 << "c|||ab";
        QTest::newRow("F12 ahead of a dialog waits for it to close") << "dialog"
                                                                     << "a\rb\t"
                                                                     << "b||[]|a";
    }

    void keysAndShortcutsWaitForTheMove()
    {
        QFETCH(QString, move);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        TypeAheadHoldWindow w;
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.first->setFocus();
        QString dialogTook;
        if (move == QLatin1String("to second")) {
            TypeAhead::later(&w.window, &w.window, [second = w.second] {
                second->setText(QStringLiteral("looked up"));
                second->setFocus();
            });
        } else {
            TypeAhead::later(&w.window, &w.window, [window = &w.window, first = w.first, &dialogTook] {
                QDialog dialog(window);
                auto* box = new QLineEdit(&dialog);
                (new QVBoxLayout(&dialog))->addWidget(box);
                QObject::connect(box, &QLineEdit::returnPressed, &dialog, &QDialog::accept);
                // Only so that a failing hold cannot hang the test: the keys close it at once.
                QTimer::singleShot(5000, &dialog, &QDialog::reject);
                dialog.exec();
                dialogTook = box->text();
                first->setFocus();
            });
        }
        TypedKeys::type(keys);
        typeAheadHoldSettle();
        // The window system gives the window the keyboard back once a dialog has closed.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        typeAheadHoldSettle();
        QCOMPARE(QStringList({w.first->text(), w.second->text(), w.f12Saw.join(u','), dialogTook}).join(u'|'),
                 expected);
        QCOMPARE(TypeAhead::heldKeys(&w.window), 0);
    }

    // A number the window asks about, Enter, the answer and the next boxes typed back to back:
    // every key lands where it would had the typist waited for the question to close. Its
    // button's letter answers it at once (Qt's message box would wait for the press animation,
    // and the keys typed meanwhile went to the closing question).
    void keysAfterAQuestionFollowTheAnswer_data()
    {
        QTest::addColumn<bool>("later");
        QTest::addColumn<bool>("dateBefore");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Yes by its letter, the cursor moved at once") << false << false << "5\ry18\rRavi"
                                                                     << "5|18-12-2026|Ravi|party";
        QTest::newRow("Yes by its letter, the cursor moved later") << true << false << "5\ry18\rRavi"
                                                                   << "5|18-12-2026|Ravi|party";
        QTest::newRow("Yes by Enter") << true << false << "5\r\r18\rRavi"
                                      << "5|18-12-2026|Ravi|party";
        QTest::newRow("No by its letter: the number typed again") << false << false << "5\rn7"
                                                                  << "7|16-12-2026||number";
        // The cursor put on the date while the question was closing: the date is entered as any
        // box the program moves to (its day chosen), not as the box the window last left.
        QTest::newRow("a document before: its date left at the year, moved at once")
            << false << true << "5\ry18\rRavi"
            << "5|18-12-2026|Ravi|party";
        QTest::newRow("a document before: its date left at the year, moved later")
            << true << true << "5\ry18\rRavi"
            << "5|18-12-2026|Ravi|party";
    }
    void keysAfterAQuestionFollowTheAnswer()
    {
        QFETCH(bool, later);
        QFETCH(bool, dateBefore);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        TypeAheadHoldQuestion w(later);
        w.form.show();
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        if (dateBefore) {
            w.date->setFocus(Qt::TabFocusReason);
            w.date->setCurrentSection(QDateTimeEdit::YearSection);
        }
        w.number->setFocus();
        TypedKeys::typeThroughQuestions(keys);
        typeAheadHoldSettle();
        QCOMPARE(w.landed(), expected);
        QCOMPARE(TypeAhead::heldKeys(&w.form), 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A modal window shown but not yet made active (the window system does that a moment later):
    // F12 of the window behind it does nothing, as any other key to a blocked window; once the
    // modal window has gone, F12 acts again.
    void shortcutBehindAModalWindowDoesNothing()
    {
        TypeAhead::guardShortcuts();
        TypeAheadHoldWindow w;
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.first->setFocus();
        {
            QDialog message(&w.window);
            message.setAttribute(Qt::WA_ShowWithoutActivating);
            message.setWindowModality(Qt::ApplicationModal);
            message.show();
            QCOMPARE(QApplication::activeModalWidget(), &message);
            QTest::keyClick(w.first, Qt::Key_F12);
            QCOMPARE(w.f12Saw.size(), 0);
        }
        QTest::keyClick(w.first, Qt::Key_F12);
        QCOMPARE(w.f12Saw, QStringList{QStringLiteral("[]")});
    }

    // A button's letter in a window of its own: the keys typed right after it go where its click
    // puts the cursor.
    void keysAfterAButtonsLetterFollowTheClick()
    {
        TypeAhead::guardShortcuts();
        TypeAheadHoldWindow w;
        auto* button = new QPushButton(QStringLiteral("&New"), &w.window);
        w.window.layout()->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, w.second,
                         [second = w.second] { second->setFocus(); });
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.first->setFocus();
        QTest::keyClick(w.first, Qt::Key_N, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        QCOMPARE(w.first->text() + "|" + w.second->text(), QStringLiteral("|ab"));
    }

    // A list opened and closed before any event is handled, the cursor moved on: the window
    // system hands the closed list the keyboard late (the test platform does so too). The cursor
    // stays where it went, and a key reported to the closed list goes there as well.
    void closedListTakesNoFocusLate_data()
    {
        QTest::addColumn<bool>("completer");
        QTest::newRow("a box's name list (a completer's)") << true;
        QTest::newRow("a pick list's own list") << false;
    }
    void closedListTakesNoFocusLate()
    {
        QFETCH(bool, completer);
        TypeAhead::guardShortcuts();
        TypeAheadHoldWindow w;
        auto* box = new QComboBox(&w.window);
        box->addItems({QStringLiteral("Cash"), QStringLiteral("Mehta Supply")});
        box->setEditable(completer);
        w.window.layout()->addWidget(box);
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        box->setFocus();
        QWidget* list = box->view()->window();
        if (completer) {
            box->completer()->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
            box->completer()->complete();
            list = box->completer()->popup();
        } else {
            box->showPopup();
        }
        QVERIFY(list->isVisible());
        list->hide();
        w.second->setFocus();
        typeAheadHoldSettle();
        QCOMPARE(QGuiApplication::focusWindow(), list->windowHandle());
        QTest::keyClick(list->windowHandle(), 'a');
        w.window.activateWindow();
        typeAheadHoldSettle();
        QCOMPARE(QApplication::focusWidget(), w.second);
        TypedKeys::type(QStringLiteral("b"));
        QCOMPARE(w.second->text(), QString("ab"));
        QCOMPARE(box->currentText(), QString("Cash"));
    }

    // An entry chosen with Enter in a list box of a window without a form's keys, under a desktop
    // style that blinks the chosen entry: the keys typed while the list closes go on from the box.
    void keysTypedWhileTheChosenEntryBlinksGoOn()
    {
        TypeAhead::guardShortcuts();
        BlinkingChoice style;
        TypeAheadHoldWindow w;
        auto* box = new QComboBox(&w.window);
        box->setStyle(&style);
        box->addItems({QStringLiteral("Cash"), QStringLiteral("Mehta Supply")});
        w.window.layout()->addWidget(box);
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        box->setFocus();
        box->showPopup();
        QWindow* keyboard = w.window.windowHandle();
        QTest::keyClick(keyboard, Qt::Key_Down);
        bool typed = false;
        QMetaObject::invokeMethod(
            &w.window,
            [&] {
                for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_A, Qt::Key_B})
                    QTest::keyClick(keyboard, key);
                typed = true;
            },
            Qt::QueuedConnection);
        QTest::keyClick(keyboard, Qt::Key_Return);
        typeAheadHoldSettle();
        QVERIFY(typed);
        QCOMPARE(box->currentText() + "|" + w.first->text(), QStringLiteral("Mehta Supply|ab"));
    }

    // Escape in an open list: the list closes on it before the key is pressed, and the window
    // system then reports the key to the closed list. It is the list's: the window under it does
    // not get it (it would close, losing what was typed in it).
    void escapeThatClosedAListStaysTheLists()
    {
        TypeAhead::guardShortcuts();
        TypeAheadHoldWindow w;
        auto* box = new QComboBox(&w.window);
        box->addItems({QStringLiteral("Cash"), QStringLiteral("Party 1499")});
        w.window.layout()->addWidget(box);
        int escapes = 0;
        TypeAheadHoldEscapes seen(&w.window, &escapes);
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        box->setFocus();
        box->showPopup();
        QWidget* list = box->view()->window();
        QVERIFY(list->isVisible());
        list->hide();
        typeAheadHoldSettle();
        QTest::keyClick(list->windowHandle(), Qt::Key_Escape);
        typeAheadHoldSettle();
        QCOMPARE(escapes, 0);
        // An Escape in a box of the window is the window's.
        QTest::keyClick(w.first, Qt::Key_Escape);
        QCOMPARE(escapes, 1);
    }
};

ZENTAVO_TEST_MAIN(TstTypeAheadHold)
#include "tst_typeaheadhold.moc"
