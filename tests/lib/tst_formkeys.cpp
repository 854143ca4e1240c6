// The keyboard behaviour of forms: Enter moving on like Tab, select-all on focus, the drop-down
// list opening on keyboard focus, and F12 pressing the save button. Driven on a real window.
#include "Dialogs.h"
#include "FormButtons.h"
#include "LibFun01Keys.h"
#include "TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// A small entry form: boxes with and without the NOENTER tag, a date, a list, a grid, buttons.
struct EntryForm
{
    explicit EntryForm(bool withKeys = true, QWidget* window = nullptr)
    {
        form = window ? window : new QWidget;
        owned.reset(window ? nullptr : form);
        auto* lay = new QVBoxLayout(form);
        auto add = [&](QWidget* w, const char* name, const char* tag = nullptr) {
            w->setObjectName(QString::fromLatin1(name));
            if (tag)
                w->setProperty("Tag", QString::fromLatin1(tag));
            lay->addWidget(w);
            return w;
        };
        txtFirst = static_cast<QLineEdit*>(add(new QLineEdit, "txtFirst"));
        txtKeep = static_cast<QLineEdit*>(add(new QLineEdit, "txtKeep", "NOENTER"));
        txtLower = static_cast<QLineEdit*>(add(new QLineEdit, "txtLower", "noenter"));
        cmdPick = static_cast<QPushButton*>(add(new QPushButton("..."), "cmdPick"));
        FormButtons::markSkippedByEnter(cmdPick);
        dtpDate = static_cast<QDateEdit*>(add(new QDateEdit(QDate(2004, 6, 10)), "dtpDate"));
        cmbKind = static_cast<QComboBox*>(add(new QComboBox, "cmbKind"));
        cmbKind->addItems({"Cash", "Credit", "Card"});
        cmbParty = static_cast<QComboBox*>(add(new QComboBox, "cmbParty"));
        cmbParty->setEditable(true);
        cmbParty->addItems({"Anand Traders", "Bharat Stores"});
        fgItems = static_cast<QTableWidget*>(add(new QTableWidget(2, 2), "fgItems", "NOENTER"));
        txtRemark = static_cast<QPlainTextEdit*>(add(new QPlainTextEdit, "txtRemark", "NOENTER"));
        txtLast = static_cast<QLineEdit*>(add(new QLineEdit, "txtLast"));
        cmdSave = static_cast<QPushButton*>(add(new QPushButton("&Save (F12)"), "cmdSave"));
        cmdClose = static_cast<QPushButton*>(add(new QPushButton("C&lose"), "cmdClose"));
        if (withKeys)
            LibFun01::InstallFormKeys(form);
        form->show();
        QApplication::setActiveWindow(form);
    }

    QWidget* find(const QString& name) const { return form->findChild<QWidget*>(name); }

    QWidget* form = nullptr;
    std::unique_ptr<QWidget> owned;
    QLineEdit* txtFirst;
    QLineEdit* txtKeep;
    QLineEdit* txtLower;
    QPushButton* cmdPick; // a picker's "...", passed over by Enter
    QDateEdit* dtpDate;
    QComboBox* cmbKind;
    QComboBox* cmbParty;
    QTableWidget* fgItems;
    QPlainTextEdit* txtRemark;
    QLineEdit* txtLast;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
};

QString focusName()
{
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

void pressEnter(int key = Qt::Key_Return)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
}

} // namespace

class TstFormKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void enterMovesOn_data();
    void enterMovesOn();
    void controlStillHandlesEnter();
    void enterDoesNotPressDialogDefaultButton();
    void handlerThatMovesFocusIsRespected();
    void enterOnButtonPressesIt();
    void enterPassesTwoSkippedControls_data();
    void enterPassesTwoSkippedControls();
    void standaloneHelpers();
    void selectAllOnFocus();
    void listOpensOnKeyboardFocus();
    void tabInOpenListTakesEntryAndMoves();
    void nameTypedIntoClosedList_data();
    void nameTypedIntoClosedList();
    void f12PressesSaveButton();
    void modalLoopGivesTheKeyboardBack();
};

void TstFormKeys::cleanup()
{
    // A list left open by a failing check would swallow the next test's keys.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void TstFormKeys::enterMovesOn_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("untagged box") << "txtFirst" << int(Qt::Key_Return) << "txtKeep";
    QTest::newRow("keypad Enter") << "txtFirst" << int(Qt::Key_Enter) << "txtKeep";
    QTest::newRow("NOENTER box keeps focus") << "txtKeep" << int(Qt::Key_Return) << "txtKeep";
    QTest::newRow("lower-case tag moves, past the picker button")
        << "txtLower" << int(Qt::Key_Return) << "dtpDate";
    QTest::newRow("Enter on the picker button moves on") << "cmdPick" << int(Qt::Key_Return) << "dtpDate";
    QTest::newRow("date picker") << "dtpDate" << int(Qt::Key_Return) << "cmbKind";
    QTest::newRow("editable combo") << "cmbParty" << int(Qt::Key_Return) << "fgItems";
    QTest::newRow("NOENTER grid keeps Enter") << "fgItems" << int(Qt::Key_Return) << "fgItems";
    QTest::newRow("NOENTER multi-line text") << "txtRemark" << int(Qt::Key_Return) << "txtRemark";
    QTest::newRow("last box to button") << "txtLast" << int(Qt::Key_Return) << "cmdSave";
}

void TstFormKeys::enterMovesOn()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, expected);
    EntryForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    f.find(from)->setFocus();
    QCOMPARE(focusName(), from);
    f.form->setAttribute(Qt::WA_KeyboardFocusChange, false);
    QSignalSpy picked(f.cmdPick, &QPushButton::clicked);
    pressEnter(key);
    QCOMPARE(focusName(), expected);
    QCOMPARE(picked.count(), 0);
    // Moved as by Tab, the control reached draws its focus frame (a check box, a button).
    QCOMPARE(f.form->testAttribute(Qt::WA_KeyboardFocusChange), expected != from);
    if (from == "txtRemark")
        QCOMPARE(f.txtRemark->toPlainText(), QString("\n")); // the box used Enter itself
}

void TstFormKeys::controlStillHandlesEnter()
{
    EntryForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    QSignalSpy first(f.txtFirst, &QLineEdit::returnPressed);
    QSignalSpy kept(f.txtKeep, &QLineEdit::returnPressed);
    // The date edit finishes its editing on Enter, while it still has the focus.
    QStringList focusAtDateDone;
    QObject::connect(f.dtpDate, &QDateEdit::editingFinished, f.form, [&] { focusAtDateDone << focusName(); });
    f.txtFirst->setFocus();
    pressEnter(); // moves to txtKeep
    pressEnter(); // stays
    QCOMPARE(first.count(), 1);
    QCOMPARE(kept.count(), 1);
    f.dtpDate->setFocus();
    pressEnter();
    QVERIFY(!focusAtDateDone.isEmpty());
    QCOMPARE(focusAtDateDone.first(), QString("dtpDate"));
    QCOMPARE(focusName(), QString("cmbKind"));
}

void TstFormKeys::enterDoesNotPressDialogDefaultButton()
{
    QDialog dialog;
    EntryForm f(true, &dialog);
    f.cmdClose->setDefault(true);
    QSignalSpy closeClicked(f.cmdClose, &QPushButton::clicked);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    f.txtFirst->setFocus();
    pressEnter();
    QCOMPARE(focusName(), QString("txtKeep"));
    QCOMPARE(closeClicked.count(), 0);
    QVERIFY(dialog.isVisible());
}

void TstFormKeys::handlerThatMovesFocusIsRespected()
{
    EntryForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    QObject::connect(f.txtFirst, &QLineEdit::returnPressed, f.txtLast, [&] { f.txtLast->setFocus(); });
    f.txtFirst->setFocus();
    pressEnter();
    QCOMPARE(focusName(), QString("txtLast"));
}

void TstFormKeys::enterOnButtonPressesIt()
{
    EntryForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    QSignalSpy clicked(f.cmdClose, &QPushButton::clicked);
    f.cmdClose->setFocus();
    pressEnter();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(focusName(), QString("cmdClose"));
}

void TstFormKeys::enterPassesTwoSkippedControls_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("from the box before them") << "txtBefore";
    QTest::newRow("from the first of them") << "cmdPick";
}

// Two controls in a row that the Enter walk passes over (a box's picker, a switch beside it):
// Enter goes on to the box after both, pressing neither.
void TstFormKeys::enterPassesTwoSkippedControls()
{
    QFETCH(QString, from);
    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* before = new QLineEdit(&form);
    before->setObjectName(QStringLiteral("txtBefore"));
    QPushButton* pick = FormButtons::make(QStringLiteral("..."), QStringLiteral("cmdPick"), &form);
    auto* other = new QPushButton(QStringLiteral("&Other"), &form);
    other->setObjectName(QStringLiteral("cmdOther"));
    FormButtons::markSkippedByEnter(other);
    auto* after = new QLineEdit(&form);
    after->setObjectName(QStringLiteral("txtAfter"));
    for (QWidget* w : std::initializer_list<QWidget*>{before, pick, other, after})
        lay->addWidget(w);
    LibFun01::InstallFormKeys(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy picked(pick, &QPushButton::clicked);
    QSignalSpy pressed(other, &QPushButton::clicked);
    form.findChild<QWidget*>(from)->setFocus();
    QCOMPARE(focusName(), from);
    pressEnter();
    QCOMPARE(focusName(), QString("txtAfter"));
    QCOMPARE(picked.count(), 0);
    QCOMPARE(pressed.count(), 0);
}

void TstFormKeys::standaloneHelpers()
{
    EntryForm f(false);
    QVERIFY(QTest::qWaitForWindowActive(f.form));

    f.txtFirst->setFocus();
    QVERIFY(!LibFun01::EnterAsTabOnKeyDown(f.txtFirst, Qt::Key_Return));
    QCOMPARE(focusName(), QString("txtFirst"));
    QVERIFY(!LibFun01::EnterAsTab(f.txtFirst, Qt::Key_A));
    QCOMPARE(focusName(), QString("txtFirst"));
    QVERIFY(LibFun01::EnterAsTab(f.txtFirst, Qt::Key_Return));
    QCOMPARE(focusName(), QString("txtKeep"));
    QVERIFY(!LibFun01::EnterAsTab(f.txtKeep, Qt::Key_Return));
    QCOMPARE(focusName(), QString("txtKeep"));

    f.dtpDate->setFocus();
    QVERIFY(LibFun01::EnterAsTabOnKeyDown(f.dtpDate, Qt::Key_Return));
    QCOMPARE(focusName(), QString("cmbKind"));

    // Without the form behaviour, Enter in a box leaves the focus where it is.
    f.txtFirst->setFocus();
    pressEnter();
    QCOMPARE(focusName(), QString("txtFirst"));

    f.txtLast->setText("12.50");
    f.txtLast->deselect();
    LibFun01::SelectAllText(f.txtLast);
    QCOMPARE(f.txtLast->selectedText(), QString("12.50"));
}

void TstFormKeys::selectAllOnFocus()
{
    EntryForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    f.txtKeep->setText("Bharat Stores");
    f.txtLast->setText("1,250.00");

    // From the program.
    f.txtKeep->setFocus();
    QCOMPARE(f.txtKeep->selectedText(), QString("Bharat Stores"));

    // By mouse: the click would place the cursor; the whole text is selected after it.
    QTest::mouseClick(f.txtLast, Qt::LeftButton, {}, QPoint(5, f.txtLast->height() / 2));
    QCOMPARE(focusName(), QString("txtLast"));
    QCOMPARE(f.txtLast->selectedText(), QString("1,250.00"));

    // A second click in the box that has the focus places the cursor as usual.
    QTest::mouseClick(f.txtLast, Qt::LeftButton, {}, QPoint(5, f.txtLast->height() / 2));
    QVERIFY(!f.txtLast->hasSelectedText());

    // By keyboard, with Enter.
    f.txtFirst->setFocus();
    pressEnter();
    QCOMPARE(f.txtKeep->selectedText(), QString("Bharat Stores"));
}

void TstFormKeys::listOpensOnKeyboardFocus()
{
    EntryForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    f.cmbKind->setCurrentIndex(0);
    QSignalSpy activated(f.cmbKind, &QComboBox::activated);

    f.dtpDate->setFocus();
    pressEnter();
    QCOMPARE(focusName(), QString("cmbKind"));
    QTRY_VERIFY(f.cmbKind->view()->isVisible());

    QTest::keyClick(f.cmbKind->view(), Qt::Key_Down);
    QTest::keyClick(f.cmbKind->view(), Qt::Key_Return);
    QVERIFY(!f.cmbKind->view()->isVisible());
    QCOMPARE(f.cmbKind->currentText(), QString("Credit"));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(focusName(), QString("cmbParty"));
    QTest::qWait(20);
    QVERIFY2(!f.cmbParty->view()->isVisible(), "an editable combo must stay closed for typing");

    // Given the focus by the program, the list stays closed.
    f.txtFirst->setFocus();
    f.cmbKind->setFocus();
    QTest::qWait(20);
    QVERIFY(!f.cmbKind->view()->isVisible());
}

void TstFormKeys::tabInOpenListTakesEntryAndMoves()
{
    EntryForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    f.cmbKind->setCurrentIndex(0);
    f.cmbKind->setFocus(Qt::TabFocusReason); // as Tab from the date edit would give it
    QTRY_VERIFY(f.cmbKind->view()->isVisible());
    QTest::keyClick(f.cmbKind->view(), Qt::Key_Down);
    QTest::keyClick(f.cmbKind->view(), Qt::Key_Down);
    QTest::keyClick(f.cmbKind->view(), Qt::Key_Tab);
    QVERIFY(!f.cmbKind->view()->isVisible());
    QCOMPARE(f.cmbKind->currentText(), QString("Card"));
    QCOMPARE(focusName(), QString("cmbParty"));

    // Shift+Tab takes the entry and goes back; the list of a combo tagged NOENTER takes Enter
    // and leaves the focus on the combo.
    f.cmbKind->setProperty("Tag", "NOENTER");
    QTest::keyClick(f.cmbParty, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(f.cmbKind->view()->isVisible());
    QTest::keyClick(f.cmbKind->view(), Qt::Key_Up);
    QTest::keyClick(f.cmbKind->view(), Qt::Key_Return);
    QVERIFY(!f.cmbKind->view()->isVisible());
    QCOMPARE(f.cmbKind->currentText(), QString("Credit"));
    QCOMPARE(focusName(), QString("cmbKind"));
}

void TstFormKeys::nameTypedIntoClosedList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a name with a space") << "Party 1499"
                                         << "Party 1499";
    QTest::newRow("its start") << "Party 14"
                               << "Party 1400";
    QTest::newRow("a name without one") << "Cr"
                                        << "Credit";
}

// A list box given the focus by the program keeps its list closed; a name typed into it is looked
// for whole, its space included, and the list stays closed.
void TstFormKeys::nameTypedIntoClosedList()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    EntryForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    f.cmbKind->addItems({"Party 1000", "Party 1400", "Party 1499"});
    f.cmbKind->setCurrentIndex(0);
    f.cmbKind->setFocus();
    QVERIFY(!f.cmbKind->view()->isVisible());
    QTest::keyClicks(f.cmbKind, typed);
    QCOMPARE(f.cmbKind->currentText(), chosen);
    QVERIFY(!f.cmbKind->view()->isVisible());
}

void TstFormKeys::f12PressesSaveButton()
{
    EntryForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    QSignalSpy saved(f.cmdSave, &QPushButton::clicked);
    f.txtRemark->setFocus();
    QTest::keyClick(f.txtRemark, Qt::Key_F12);
    QCOMPARE(saved.count(), 1);

    f.cmdSave->setEnabled(false);
    f.txtFirst->setFocus();
    QTest::keyClick(f.txtFirst, Qt::Key_F12);
    QCOMPARE(saved.count(), 1);

    // A form without the button's caption has nothing to press.
    f.cmdSave->setEnabled(true);
    f.cmdSave->setText("&Save");
    QTest::keyClick(f.txtFirst, Qt::Key_F12);
    QCOMPARE(saved.count(), 1);
}

// A window manager may leave another window active, or none, when a modal dialog closes; the
// window that had the keyboard before the dialog gets it back.
void TstFormKeys::modalLoopGivesTheKeyboardBack()
{
    QWidget before;
    before.setObjectName("before");
    before.show();
    before.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&before));
    QWidget elsewhere; // stands for the window the manager picked
    QDialog dialog(&before);
    dialog.setObjectName("dlgModalReturn");
    QTimer::singleShot(0, &dialog, [&] {
        dialog.accept();
        elsewhere.show();
        elsewhere.activateWindow();
    });
    QCOMPARE(Dialogs::exec(dialog), int(QDialog::Accepted));
    QVERIFY(QTest::qWaitForWindowActive(&before));
    QCOMPARE(QApplication::activeWindow(), &before);
}

ZENTAVO_TEST_MAIN(TstFormKeys)
#include "tst_formkeys.moc"
