// The frame's number box and command buttons in a window: which of them each state enables, in
// their tab order, and the series keys of the prefix box.
#include "DocumentFrame.h"
#include "TestMain.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Puts the frame's boxes and buttons into a real window and checks them from outside, through
// widget state and simulated keys. The table rows each give a state and the names expected from
// it; the enabled test applies that state, gathers the names of enabled and hidden controls into
// one string and compares it with the row. The series test sends keys to the two boxes and reads
// the results from a signal spy and the number box's text.
class TstDocumentFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void enabled_data();
    void enabled();
    void seriesKeys();
};

void TstDocumentFrame::enabled_data()
{
    // The state travels as an int and is cast back to the enum when the frame's controls are
    // worked out.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("deleteShown");
    QTest::addColumn<QString>("controls"); // enabled controls, then "|" and the hidden ones
    using S = Entry::DocumentState;
    QTest::newRow("opened") << int(S::Opened) << true
                            << "TxtDocPrefix txtDocNo CmdNew CmdSearch CmdCancel CmdClose|";
    QTest::newRow("new") << int(S::Entering) << true << "CmdSave CmdsavePrint CmdCancel CmdClose|";
    QTest::newRow("shown") << int(S::Viewing) << true
                           << "TxtDocPrefix CmdEdit CmdDelete CmdSearch CmdPrint CmdCancel CmdClose|";
    QTest::newRow("edit") << int(S::Editing) << true << "CmdSave CmdsavePrint CmdCancel CmdClose|";
    // CmdDelete stands on both sides of the bar: hiding a button leaves its enabled flag as it
    // was.
    QTest::newRow("shown, delete removed")
        << int(S::Viewing) << false
        << "TxtDocPrefix CmdEdit CmdDelete CmdSearch CmdPrint CmdCancel CmdClose|CmdDelete";
}

void TstDocumentFrame::enabled()
{
    QFETCH(int, state);
    QFETCH(bool, deleteShown);
    QFETCH(QString, controls);
    QWidget window;
    auto* frame = new Entry::DocumentFrame(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(frame->prefix);
    layout->addWidget(frame->number);
    layout->addLayout(frame->addButtons());
    window.show();
    frame->apply(Entry::frameControls(Entry::DocumentState(state), {true, true, deleteShown}));
    QStringList on;
    QStringList hidden;
    // The order here is the order of names in the expected strings, so a control moved or added
    // here changes the rows too.
    const QList<QWidget*> all{frame->prefix, frame->number,    frame->newButton, frame->edit,
                              frame->save,   frame->savePrint, frame->remove,    frame->search,
                              frame->print,  frame->cancel,    frame->close};
    for (QWidget* w : all) {
        if (w->isEnabled())
            on << w->objectName();
        // isHidden tells whether the widget itself was hidden, whereas isVisible would also depend
        // on its window being shown.
        if (w->isHidden())
            hidden << w->objectName();
    }
    QCOMPARE(on.join(QLatin1Char(' ')) + QLatin1Char('|') + hidden.join(QLatin1Char(' ')), controls);
}

void TstDocumentFrame::seriesKeys()
{
    QWidget window;
    auto* frame = new Entry::DocumentFrame(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(frame->prefix);
    layout->addWidget(frame->number);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy steps(frame, &Entry::DocumentFrame::seriesStep);
    frame->prefix->setFocus();
    QTest::keyClick(frame->prefix, Qt::Key_PageUp);
    QTest::keyClick(frame->prefix, Qt::Key_PageDown);
    // The keys belong to the prefix box alone.
    frame->number->setFocus();
    QTest::keyClick(frame->number, Qt::Key_PageUp);
    // Three keys were pressed, so a count of two shows the number box sent no step. It also ends
    // the test before the reads below could go past the list.
    QCOMPARE(steps.size(), 2);
    QCOMPARE(steps.at(0).at(0).value<Entry::Direction>(), Entry::Direction::Next);
    QCOMPARE(steps.at(1).at(0).value<Entry::Direction>(), Entry::Direction::Previous);
    // The number box takes digits only, up to nine.
    frame->number->clear();
    // Typed key by key into the emptied box: the "a" is dropped, leaving 123456789012, of which
    // the last three digits no longer fit.
    QTest::keyClicks(frame->number, QStringLiteral("12a3456789012"));
    QCOMPARE(frame->number->text(), QStringLiteral("123456789"));
}

ZENTAVO_TEST_MAIN(TstDocumentFrame)
#include "tst_documentframe.moc"
