// Alt+letter for windows inside the main window: the window in front answers its own buttons'
// and labels' letters, the menu bar its letters that the window marks on no control. Driven
// through Qt's own shortcut handling on a main window with a menu bar and a work area.
#include "TestMain.h"
#include "TypeAhead.h"
#include "TypedKeys.h"
#include "WindowHost.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// A main window whose menu bar holds "&Entries" and "&Masters", with a work area.
struct AreaMainWindow
{
    AreaMainWindow()
    {
        main = std::make_unique<QMainWindow>();
        main->resize(900, 600);
        for (const char* title : {"&Entries", "&Masters"}) {
            QMenu* menu = main->menuBar()->addMenu(QString::fromLatin1(title));
            menu->addAction(QStringLiteral("Sales invoice"));
        }
        area = new QMdiArea;
        main->setCentralWidget(area);
    }
    ~AreaMainWindow() { closeMenu(); }

    bool showActive()
    {
        main->show();
        main->activateWindow();
        return QTest::qWaitForWindowActive(main.get());
    }

    // The title of the open menu, empty when none is open.
    static QString openMenu()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu ? menu->title() : QString();
    }
    static void closeMenu()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    std::unique_ptr<QMainWindow> main;
    QMdiArea* area = nullptr;
};

// A bill window: a text box holding the focus, "&Edit" and "C&lose" buttons, a "&Cash sale"
// check box and a "&Party" label for a second text box.
struct BillWindow
{
    explicit BillWindow(QMdiArea* area)
    {
        form = new QWidget;
        auto* lay = new QVBoxLayout(form);
        txtFirst = new QLineEdit;
        txtParty = new QLineEdit;
        auto* lblParty = new QLabel(QStringLiteral("&Party"));
        lblParty->setBuddy(txtParty);
        chkCash = new QCheckBox(QStringLiteral("&Cash sale"));
        cmdEdit = new QPushButton(QStringLiteral("&Edit"));
        cmdClose = new QPushButton(QStringLiteral("C&lose"));
        for (QWidget* w : {static_cast<QWidget*>(txtFirst), static_cast<QWidget*>(lblParty),
                           static_cast<QWidget*>(txtParty), static_cast<QWidget*>(chkCash),
                           static_cast<QWidget*>(cmdEdit), static_cast<QWidget*>(cmdClose)})
            lay->addWidget(w);
        sub = WindowHost::addToArea(area, form);
    }

    QWidget* form;
    QMdiSubWindow* sub;
    QLineEdit* txtFirst;
    QLineEdit* txtParty;
    QCheckBox* chkCash;
    QPushButton* cmdEdit;
    QPushButton* cmdClose;
};

void pressAlt(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
}

} // namespace

class TstAreaMnemonics : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowLettersFirst_data();
    void windowLettersFirst();
    void sharedLetterCyclesFocus();
    void menuLettersAndSettledCaptions_data();
    void menuLettersAndSettledCaptions();
    void keysAfterTheLetterFollowTheClick();
    void letterOverAnOpenList_data();
    void letterOverAnOpenList();
    void onlyTheWindowInFront();
    void dialogOfItsOwn();
};

void TstAreaMnemonics::windowLettersFirst_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("editState"); // "", "disabled" or "hidden"
    QTest::addColumn<QString>("clicked");   // the button clicked, empty for none
    QTest::addColumn<QString>("menu");      // the menu that opens, empty for none
    QTest::addColumn<QString>("focus");     // the control that has the focus after
    const auto row = [](const char* name, Qt::Key key, const char* editState, const char* clicked,
                        const char* menu, const char* focus) {
        QTest::newRow(name) << int(key) << QString::fromLatin1(editState) << QString::fromLatin1(clicked)
                            << QString::fromLatin1(menu) << QString::fromLatin1(focus);
    };
    row("Alt+E clicks Edit", Qt::Key_E, "", "&Edit", "", "txtFirst");
    row("Alt+L clicks Close", Qt::Key_L, "", "C&lose", "", "txtFirst");
    row("Alt+C ticks the check box", Qt::Key_C, "", "&Cash sale", "", "chkCash");
    row("Alt+P goes to the label's box", Qt::Key_P, "", "", "", "txtParty");
    row("Alt+M is the menu's", Qt::Key_M, "", "", "&Masters", "");
    row("disabled Edit leaves Alt+E to the menu", Qt::Key_E, "disabled", "", "&Entries", "");
    row("hidden Edit leaves Alt+E to the menu", Qt::Key_E, "hidden", "", "&Entries", "");
    // A letter that names nothing in the window nor the menu bar is not typed into the box.
    row("Alt+S names nothing", Qt::Key_S, "", "", "", "txtFirst");
}

void TstAreaMnemonics::windowLettersFirst()
{
    QFETCH(int, key);
    QFETCH(QString, editState);
    QFETCH(QString, clicked);
    QFETCH(QString, menu);
    QFETCH(QString, focus);

    AreaMainWindow main;
    BillWindow bill(main.area);
    bill.txtFirst->setObjectName(QStringLiteral("txtFirst"));
    bill.txtParty->setObjectName(QStringLiteral("txtParty"));
    bill.chkCash->setObjectName(QStringLiteral("chkCash"));
    if (editState == QLatin1String("disabled"))
        bill.cmdEdit->setEnabled(false);
    else if (editState == QLatin1String("hidden"))
        bill.cmdEdit->hide();
    QVERIFY(main.showActive());
    bill.txtFirst->setFocus();
    QCOMPARE(QApplication::focusWidget(), bill.txtFirst);

    QStringList clicks;
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(bill.cmdEdit), static_cast<QAbstractButton*>(bill.cmdClose),
          static_cast<QAbstractButton*>(bill.chkCash)})
        QObject::connect(b, &QAbstractButton::clicked, b, [&clicks, b] { clicks << b->text(); });

    pressAlt(Qt::Key(key));

    if (!clicked.isEmpty())
        QTRY_COMPARE(clicks, QStringList{clicked});
    else
        QTest::qWait(150); // longer than a click's animation
    QCOMPARE(clicks, clicked.isEmpty() ? QStringList() : QStringList{clicked});
    QCOMPARE(AreaMainWindow::openMenu(), menu);
    QCOMPARE(bill.chkCash->isChecked(), clicked == QLatin1String("&Cash sale"));
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // Nothing was typed into the box that had the focus.
    QCOMPARE(bill.txtFirst->text(), QString());
}

// Keys typed right after Alt+E, no event handled between, go where Edit's click puts the cursor.
void TstAreaMnemonics::keysAfterTheLetterFollowTheClick()
{
    AreaMainWindow main;
    BillWindow bill(main.area);
    QObject::connect(bill.cmdEdit, &QPushButton::clicked, bill.txtParty,
                     [&bill] { bill.txtParty->setFocus(); });
    QVERIFY(main.showActive());
    bill.txtFirst->setFocus();
    pressAlt(Qt::Key_E);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    QCOMPARE(bill.txtFirst->text() + "|" + bill.txtParty->text(), QStringLiteral("|ab"));
}

void TstAreaMnemonics::letterOverAnOpenList_data()
{
    QTest::addColumn<QString>("list");    // "combo": a combo's own list; "names": a completer's
    QTest::addColumn<int>("key");         // pressed with Alt while the list is open
    QTest::addColumn<QString>("outcome"); // the buttons clicked, the menu open, the box's text
    QTest::newRow("combo, the window's letter") << "combo" << int(Qt::Key_E) << "&Edit||Purchase";
    QTest::newRow("combo, the menu's letter") << "combo" << int(Qt::Key_M) << "|&Masters|Purchase";
    QTest::newRow("names, the window's letter") << "names" << int(Qt::Key_E) << "&Edit||Rajesh";
}

// A list dropped from a box holds the keyboard while it is open: the window's letter still
// presses the window's button (the list taking its entry and closing first), never the menu's.
void TstAreaMnemonics::letterOverAnOpenList()
{
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    TypeAhead::guardShortcuts(); // as every form's keys install it: a key that leaves a list
    AreaMainWindow main;
    BillWindow bill(main.area);
    auto* cboKind = new QComboBox;
    cboKind->addItems({QStringLiteral("Sales"), QStringLiteral("Purchase"), QStringLiteral("Challan")});
    bill.form->layout()->addWidget(cboKind);
    auto* completer =
        new QCompleter(QStringList{QStringLiteral("Rajesh"), QStringLiteral("Ramesh")}, bill.txtFirst);
    bill.txtFirst->setCompleter(completer);
    QVERIFY(main.showActive());
    QStringList clicks;
    QObject::connect(bill.cmdEdit, &QPushButton::clicked, bill.cmdEdit, [&clicks] { clicks << "&Edit"; });
    if (list == QLatin1String("combo")) {
        cboKind->setFocus();
        cboKind->showPopup();
    } else {
        bill.txtFirst->setFocus();
        QTest::keyClicks(bill.txtFirst, QStringLiteral("Ra"));
    }
    QTRY_VERIFY(QApplication::activePopupWidget());
    TypedKeys::press(Qt::Key_Down);

    TypedKeys::press(Qt::Key(key), Qt::AltModifier);

    QTRY_COMPARE(clicks.join(u','), outcome.section(u'|', 0, 0));
    const QString text = list == QLatin1String("combo") ? cboKind->currentText() : bill.txtFirst->text();
    QCOMPARE(clicks.join(u',') + u'|' + AreaMainWindow::openMenu() + u'|' + text, outcome);
    QVERIFY(!cboKind->view()->isVisible());
    QVERIFY(!completer->popup()->isVisible() || AreaMainWindow::openMenu() != QString());
}

void TstAreaMnemonics::menuLettersAndSettledCaptions_data()
{
    QTest::addColumn<QString>("buttons"); // added to the bill window, '|' between them
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clicked"); // the button clicked, empty for none
    QTest::addColumn<QString>("menu");    // the menu that opens, empty for none
    QTest::newRow("a button's letter the menu bar marks too is the button's")
        << "Add S&ub|Re&mark" << int(Qt::Key_M) << "Re&mark"
        << "";
    QTest::newRow("a settled caption over the window's other control")
        << "&Exempt" << int(Qt::Key_E) << "&Edit"
        << "";
    QTest::newRow("Close over Cancel, Clean Up and a check box")
        << "&Cancel|&Clean Up|&Close" << int(Qt::Key_C) << "&Close"
        << "";
    QTest::newRow("a letter of the window alone stays the window's")
        << "Add S&ub" << int(Qt::Key_U) << "Add S&ub"
        << "";
}

// A letter the menu bar marks is the window's when a control of the window marks it too; a
// caption settled once for all windows keeps its letter over the other controls of its window.
void TstAreaMnemonics::menuLettersAndSettledCaptions()
{
    QFETCH(QString, buttons);
    QFETCH(int, key);
    QFETCH(QString, clicked);
    QFETCH(QString, menu);

    AreaMainWindow main;
    BillWindow bill(main.area);
    QStringList clicks;
    QList<QAbstractButton*> all{bill.cmdEdit, bill.cmdClose, bill.chkCash};
    for (const QString& caption : buttons.split(u'|')) {
        auto* b = new QPushButton(caption);
        bill.form->layout()->addWidget(b);
        all << b;
    }
    for (QAbstractButton* b : all)
        QObject::connect(b, &QAbstractButton::clicked, b, [&clicks, b] { clicks << b->text(); });
    QVERIFY(main.showActive());
    bill.txtFirst->setFocus();

    pressAlt(Qt::Key(key));

    if (!clicked.isEmpty())
        QTRY_COMPARE(clicks, QStringList{clicked});
    else
        QTest::qWait(150);
    QCOMPARE(clicks.join(u'|'), clicked);
    QCOMPARE(AreaMainWindow::openMenu(), menu);
    QCOMPARE(bill.txtFirst->text(), QString());
}

void TstAreaMnemonics::sharedLetterCyclesFocus()
{
    AreaMainWindow main;
    BillWindow bill(main.area);
    // K is no title's letter of the menu bar: the two take turns.
    auto* cmdModify = new QPushButton(QStringLiteral("&Keep"));
    auto* cmdMark = new QPushButton(QStringLiteral("&Kind"));
    bill.form->layout()->addWidget(cmdModify);
    bill.form->layout()->addWidget(cmdMark);
    QVERIFY(main.showActive());
    bill.txtFirst->setFocus();
    QSignalSpy modified(cmdModify, &QPushButton::clicked);
    QSignalSpy marked(cmdMark, &QPushButton::clicked);

    pressAlt(Qt::Key_K);
    QCOMPARE(QApplication::focusWidget(), cmdModify);
    pressAlt(Qt::Key_K);
    QCOMPARE(QApplication::focusWidget(), cmdMark);
    pressAlt(Qt::Key_K);
    QCOMPARE(QApplication::focusWidget(), cmdModify);

    QTest::qWait(150);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(marked.count(), 0);
    QCOMPARE(AreaMainWindow::openMenu(), QString());
}

void TstAreaMnemonics::onlyTheWindowInFront()
{
    // Two bills in the area: Alt+E is the Edit of the one holding the focus, whichever is newer.
    AreaMainWindow main;
    BillWindow first(main.area);
    BillWindow second(main.area);
    QVERIFY(main.showActive());
    main.area->setActiveSubWindow(first.sub);
    first.txtFirst->setFocus();
    QCOMPARE(QApplication::focusWidget(), first.txtFirst);
    QSignalSpy firstEdit(first.cmdEdit, &QPushButton::clicked);
    QSignalSpy secondEdit(second.cmdEdit, &QPushButton::clicked);

    pressAlt(Qt::Key_E);

    QTRY_COMPARE(firstEdit.count(), 1);
    QCOMPARE(secondEdit.count(), 0);
    QCOMPARE(AreaMainWindow::openMenu(), QString());
}

void TstAreaMnemonics::dialogOfItsOwn()
{
    // A dialog of its own over the main window keeps Qt's handling: its letters are its own, and
    // a letter it does not use does not reach the bill behind it.
    AreaMainWindow main;
    BillWindow bill(main.area);
    QVERIFY(main.showActive());
    QDialog dialog(main.main.get());
    auto* lay = new QVBoxLayout(&dialog);
    auto* box = new QLineEdit;
    auto* cmdEdit = new QPushButton(QStringLiteral("&Edit"));
    lay->addWidget(box);
    lay->addWidget(cmdEdit);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    box->setFocus();
    QSignalSpy dialogEdit(cmdEdit, &QPushButton::clicked);
    QSignalSpy billClose(bill.cmdClose, &QPushButton::clicked);

    pressAlt(Qt::Key_E);
    QTRY_COMPARE(dialogEdit.count(), 1);
    pressAlt(Qt::Key_L);
    QTest::qWait(150);
    QCOMPARE(billClose.count(), 0);
    QVERIFY(dialog.isVisible());
}

ZENTAVO_TEST_MAIN(TstAreaMnemonics)
#include "tst_areamnemonics.moc"
