// Which controls each state of a document window lets the operator reach, under the settings that
// take buttons away: one row per case, the enabled controls compared as a list of names.
#include "DocumentState.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Turns the flags that Entry::frameControls returns into one line of names, so that a whole window
// state is compared as a single string. The controls rows pair a document state and three settings
// with the expected line, and a failure shows both lists of names. The typing rows check
// Entry::takesTyping separately, by state alone.
QString documentStateNames(const Entry::FrameControls& c)
{
    QStringList on;
    // The order here fixes the order of the names in the result, so the expected strings must
    // follow it. A flag added here has to be added to the rows in the same place. The remove flag
    // is written as "delete".
    const std::pair<bool, const char*> flags[] = {{c.boxes, "boxes"},
                                                  {c.number, "number"},
                                                  {c.prefix, "prefix"},
                                                  {c.search, "search"},
                                                  {c.edit, "edit"},
                                                  {c.remove, "delete"},
                                                  {c.print, "print"},
                                                  {c.grid, "grid"},
                                                  {c.gridTyping, "typing"},
                                                  {c.copyIn, "copy"},
                                                  {c.editShown, "edit-shown"},
                                                  {c.deleteShown, "delete-shown"}};
    for (const auto& [set, name] : flags)
        if (set)
            on << QString::fromLatin1(name);
    return on.join(QLatin1Char(' '));
}

} // namespace

class TstDocumentState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void controls_data();
    void controls();
    void typing_data();
    void typing();
};

void TstDocumentState::controls_data()
{
    // The state travels as an int and is cast back in the test, which keeps the enum itself out of
    // the data table.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("prints");
    QTest::addColumn<bool>("editShown");
    QTest::addColumn<bool>("deleteShown");
    QTest::addColumn<QString>("enabled");
    using S = Entry::DocumentState;
    QTest::newRow("opened") << int(S::Opened) << true << true << true
                            << "number prefix search edit-shown delete-shown";
    // Number, prefix and search are all closed while a new document is being entered; copying
    // lines in is open in this state alone.
    QTest::newRow("new document") << int(S::Entering) << true << true << true
                                  << "boxes grid typing copy edit-shown delete-shown";
    // The grid is enabled without typing: a shown document's lines can be reached but not changed.
    QTest::newRow("shown") << int(S::Viewing) << true << true << true
                           << "prefix search edit delete print grid edit-shown delete-shown";
    // An order prints from its own dialog.
    QTest::newRow("shown, no printing") << int(S::Viewing) << false << true << true
                                        << "prefix search edit delete grid edit-shown delete-shown";
    // Editing keeps the stored number and takes no copy over the document.
    QTest::newRow("edit") << int(S::Editing) << true << true << true
                          << "boxes grid typing edit-shown delete-shown";
    // The settings clear only the two "-shown" names. Edit and delete stay in the list, since the
    // enabled flags follow the state and not whether the button is shown.
    QTest::newRow("shown, edit and delete removed")
        << int(S::Viewing) << true << false << false << "prefix search edit delete print grid";
    QTest::newRow("opened, delete removed")
        << int(S::Opened) << true << true << false << "number prefix search edit-shown";
}

void TstDocumentState::controls()
{
    QFETCH(int, state);
    QFETCH(bool, prints);
    QFETCH(bool, editShown);
    QFETCH(bool, deleteShown);
    QFETCH(QString, enabled);
    const Entry::FrameControls c =
        Entry::frameControls(Entry::DocumentState(state), {prints, editShown, deleteShown});
    // The full string is compared, so a control enabled by mistake fails the row just as a missing
    // one does.
    QCOMPARE(documentStateNames(c), enabled);
}

// The answers agree with the "typing" name in the rows above: true for Entering and Editing, false
// for Opened and Viewing.
void TstDocumentState::typing_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("typing");
    QTest::newRow("opened") << int(Entry::DocumentState::Opened) << false;
    QTest::newRow("new") << int(Entry::DocumentState::Entering) << true;
    QTest::newRow("shown") << int(Entry::DocumentState::Viewing) << false;
    QTest::newRow("edit") << int(Entry::DocumentState::Editing) << true;
}

void TstDocumentState::typing()
{
    QFETCH(int, state);
    QFETCH(bool, typing);
    QCOMPARE(Entry::takesTyping(Entry::DocumentState(state)), typing);
}

ZENTAVO_TEST_GUILESS_MAIN(TstDocumentState)
#include "tst_documentstate.moc"
