// Alt+letters in the real main window: a document window in front takes the letters its own
// buttons and labels mark, the menu bar's titles marking the same letters ("&Reports",
// "&Entries", "M.&I.S.") included; the menu bar takes them with no window open. Each key comes
// from the keyboard (the offer to the shortcuts first), and only where it lands is checked: the
// buttons' own work is their windows' tests'.
#include "../settings/SettingsFixture.h"
#include "AreaMnemonics.h"
#include "MsgRecorder.h"
#include "NewDocument.h"
#include "ProgramForms.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "VariantWindow.h"
#include "db/Query.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

void windowLettersSettle()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

// The title of the menu open, empty when none is.
QString windowLettersOpenMenu()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? menu->title().trimmed() : QString();
}

void windowLettersCloseMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// The Alt letters that two or more of the window's controls answer now, each as "name Alt+X: the
// controls" (a control by its name, or by its caption when it has none).
QStringList windowLettersShared(QWidget* form, const QString& name)
{
    QStringList shared;
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
        const QList<QWidget*> controls = AreaMnemonics::controlsFor(form, key);
        if (controls.size() < 2)
            continue;
        QStringList marks;
        for (const QWidget* w : controls) {
            const auto* label = qobject_cast<const QLabel*>(w);
            marks << (!w->objectName().isEmpty() ? w->objectName()
                      : label                    ? label->text()
                                                 : static_cast<const QAbstractButton*>(w)->text());
        }
        shared << QStringLiteral("%1 Alt+%2: %3").arg(name, QChar(key), marks.join(u','));
    }
    return shared;
}

} // namespace

class TstWindowLetters : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        ProgramForms::registerAll();
        m_window = SettingsFixture::activeMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        windowLettersCloseMenus();
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    void childLettersOverTheMenuBar_data();
    void childLettersOverTheMenuBar();
    void menuBarWithNoWindow();
    void profileWindowsMarkEachLetterOnce();
    void entryWindowsMarkEachLetterOnce();
    void otherWindowsMarkEachLetterOnce();
};

void TstWindowLetters::childLettersOverTheMenuBar_data()
{
    QTest::addColumn<QString>("menuItem"); // the item that opens the window, or "form:" and its name
    QTest::addColumn<bool>("newDocument"); // New pressed first (the cash memo opens on a new one)
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("target"); // the button clicked, or the box that takes the focus
    QTest::addColumn<bool>("unfocused"); // no control holds the keyboard (a dialog just closed)
    QTest::newRow("sales bill, Alt+R is Search, not Reports")
        << "mnuSales1" << false << int(Qt::Key_R) << "CmdSearch" << false;
    QTest::newRow("sales bill, Alt+E is Edit, not Entries")
        << "mnuSales1" << false << int(Qt::Key_E) << "CmdEdit" << false;
    QTest::newRow("quotation, Alt+R is Terms, not Reports")
        << "mnuQtn1" << true << int(Qt::Key_R) << "" << false;
    QTest::newRow("profile form, Alt+I is Narration, not M.I.S.")
        << "form:FrmCMPrdTax" << false << int(Qt::Key_I) << "txtRmk" << false;
    QTest::newRow("sales bill, no control focused, Alt+R is Search")
        << "mnuSales1" << false << int(Qt::Key_R) << "CmdSearch" << true;
    QTest::newRow("profile form, Alt+R is Search")
        << "form:FrmSalesBill" << false << int(Qt::Key_R) << "CmdSearch" << false;
}

void TstWindowLetters::childLettersOverTheMenuBar()
{
    QFETCH(QString, menuItem);
    QFETCH(bool, newDocument);
    QFETCH(int, key);
    QFETCH(QString, target);
    QFETCH(bool, unfocused);
    MsgRecorder msgs;
    if (menuItem.startsWith(QLatin1String("form:"))) {
        QVERIFY(m_window->openForm(menuItem.mid(5)));
    } else {
        QAction* a = m_window->action(menuItem);
        QVERIFY(a && a->isEnabled());
        a->trigger();
    }
    windowLettersSettle();
    QMdiSubWindow* sub = m_window->mdiArea()->activeSubWindow();
    QVERIFY(sub && sub->widget());
    QWidget* form = sub->widget();
    if (newDocument) {
        // A new document, as the operator types one: its boxes open (a question answered Yes).
        auto* neu = form->findChild<QAbstractButton*>(QStringLiteral("CmdNew"));
        QVERIFY(neu && neu->isEnabled());
        neu->click();
        windowLettersSettle();
    }
    // Edit is there once a saved document is shown; a new one's Edit stands in for it (with Edit
    // disabled the letter is the menu bar's, as tst_areamnemonics shows).
    if (target == QLatin1String("CmdEdit"))
        form->findChild<QAbstractButton*>(target)->setEnabled(true);

    QWidget* control = nullptr;
    QSignalSpy* clicks = nullptr;
    std::unique_ptr<QSignalSpy> spy;
    auto* button = target.isEmpty() ? nullptr : form->findChild<QAbstractButton*>(target);
    if (button) {
        QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(target));
        // The button's own work (a search dialog) is not this test's: only its click is heard.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        spy = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
        clicks = spy.get();
    } else if (!target.isEmpty()) {
        control = form->findChild<QWidget*>(target);
        QVERIFY2(control && control->isEnabled(), qPrintable(target));
    }
    // The terms grid has no name of its own: its label's buddy is where Alt+R goes.
    if (target.isEmpty()) {
        for (auto* label : form->findChildren<QLabel*>())
            if (label->text() == QLatin1String("Te&rms"))
                control = label->buddy();
        QVERIFY(control && control->isEnabled());
    }

    if (unfocused) {
        QApplication::focusWidget()->clearFocus();
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }
    QTest::keyClick(m_window->windowHandle(), Qt::Key(key), Qt::AltModifier);
    windowLettersSettle();

    QCOMPARE(windowLettersOpenMenu(), QString());
    if (clicks)
        QCOMPARE(clicks->count(), 1);
    else
        QCOMPARE(QApplication::focusWidget(), control);
}

void TstWindowLetters::menuBarWithNoWindow()
{
    QVERIFY(m_window->mdiArea()->subWindowList().isEmpty());
    QTest::keyClick(m_window->windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(windowLettersOpenMenu(), QStringLiteral("&Reports"));
}

// Every window laid out from a profile, its boxes open on a new document: no Alt letter is marked
// by two of its controls (the second would only take the focus in turn, and a typist's Alt+I
// would land in the destination one time and the narration the next).
void TstWindowLetters::profileWindowsMarkEachLetterOnce()
{
    MsgRecorder msgs;
    QStringList shared;
    for (const char* name :
         {"FrmSalesBill", "FrmSalesWm01", "FrmSalPrdTax", "FrmCMPrdTax", "FrmSalesRet", "FrmSalNRet",
          "FrmSalNRetNew", "FrmSalNRetWm", "FrmSO", "FrmPO", "frmDC", "frmDC171", "frmGRN", "frmQuatation",
          "FrmPur", "FrmPurWJ", "FrmPurRet", "FrmPur150"}) {
        QVERIFY2(m_window->openForm(QLatin1String(name)), name);
        windowLettersSettle();
        QMdiSubWindow* sub = m_window->mdiArea()->activeSubWindow();
        QVERIFY2(sub, name);
        // The order family's windows stand on the orders window, which lays itself out alike.
        auto* form = qobject_cast<Entry::VariantWindow*>(sub->widget());
        if (!form) {
            sub->close();
            windowLettersSettle();
            continue;
        }
        form->startNew();
        windowLettersSettle();
        shared << windowLettersShared(form, QLatin1String(name));
        sub->close();
        windowLettersSettle();
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
}

// Every window of the Entries menu, and each entry screen a company may choose for its sales,
// purchase and challan items, as it opens and on a new document: no Alt letter is answered by two
// of its controls at once. Two would take the focus in turn and press nothing: the patti's Alt+N
// went to its number box ("No") instead of New, and the keys typed behind it went astray.
void TstWindowLetters::entryWindowsMarkEachLetterOnce()
{
    MsgRecorder msgs; // every question answered Yes
    QMenu* entries = nullptr;
    for (QAction* title : m_window->menuBar()->actions())
        if (title->text() == QLatin1String("&Entries"))
            entries = title->menu();
    QVERIFY(entries);
    QList<std::pair<QString, QString>> runs; // the menu item and the entry screen chosen for it
    for (const QAction* item : entries->actions())
        if (item->objectName().startsWith(QLatin1String("mnu")) && !item->menu())
            runs.append({item->objectName(), QString()});
    QVERIFY(runs.size() > 20);
    for (const char* form : {"frmSalesBill", "frmSalesWm01", "frmSalPrdTax", "frmSalNRet", "frmSalNRetWm",
                             "frmSalNRetNew", "FRMPI", "FRMLR"})
        runs.append({QStringLiteral("mnuSales1"), QLatin1String(form)});
    for (const char* form : {"frmPur", "frmPurWJ", "frmPur150", "frmPurRet", "frmPurExMfg", "frmPurLabChr"})
        runs.append({QStringLiteral("mnuPurch1"), QLatin1String(form)});
    runs.append({QStringLiteral("mnuDC1"), QStringLiteral("frmDC171")});

    QStringList shared;
    for (const auto& [item, screen] : runs) {
        if (!screen.isEmpty()) {
            db::exec(g().cnSet, "DELETE FROM FormDef WHERE MenuName = ?", {item});
            db::exec(g().cnSet, "INSERT INTO FormDef (NewId, OldId, MenuName, FormName) VALUES (?, ?, ?, ?)",
                     {g().intCompId, g().intYearId, item, screen});
        }
        for (const bool newDocument : {false, true}) {
            const QString name = item + (screen.isEmpty() ? QString() : u' ' + screen) +
                                 (newDocument ? QStringLiteral(", new") : QString());
            QWidget* form = nullptr;
            if (newDocument) {
                form = NewDocument::open(*m_window, item);
            } else if (QAction* a = m_window->action(item); a && a->isEnabled()) {
                a->trigger();
                windowLettersSettle();
                QMdiSubWindow* opened = m_window->mdiArea()->activeSubWindow();
                form = opened ? opened->widget() : nullptr;
            }
            QVERIFY2(form, qPrintable(name));
            QMdiSubWindow* sub = m_window->mdiArea()->activeSubWindow();
            shared << windowLettersShared(form, name);
            SettingsFixture::closeForm(sub);
            windowLettersSettle();
        }
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
}

// Every other window a menu item opens in the work area, as it opens: no Alt letter is answered by
// two of its controls, but where the window's own captions mark one twice (the report windows'
// "&Printer" and "&Print Preview", the data management window's numbered buttons). The register
// window's "From" took its file output's letter, the renumbering's "Show List" its Close's.
void TstWindowLetters::otherWindowsMarkEachLetterOnce()
{
    MsgRecorder msgs; // every question answered Yes
    const QStringList ownCaptions{"mnuStkMnt1 Alt+S",  "mnuStkMntRpt2 Alt+S", "mnuBWOST2 Alt+E",
                                  "mnuTaxRpt2 Alt+T",  "mnuOUTDbt2 Alt+P",    "mnuOutCrd2 Alt+P",
                                  "mnuSchedul2 Alt+P", "mnuRecal1 Alt+D",     "mnuRecal1 Alt+R"};
    // The items that end the session or change the company or year open no window to look at.
    const QStringList session{"mnuLogIn",  "mnuLogOut",    "mnuSelComp",  "mnuAddComp1",
                              "mnuGenYr1", "mnuUpNxtBal1", "mnuRemComp1", "mnuExit"};
    QList<QAction*> entries;
    for (QAction* title : m_window->menuBar()->actions())
        if (title->text() == QLatin1String("&Entries"))
            entries = title->menu()->actions();
    QVERIFY(!entries.isEmpty());
    QStringList shared;
    int windows = 0;
    for (QAction* a : m_window->findChildren<QAction*>()) {
        const QString item = a->objectName();
        if (!item.startsWith(QLatin1String("mnu")) || a->menu() || !a->isEnabled() || entries.contains(a) ||
            session.contains(item))
            continue;
        const qsizetype before = m_window->mdiArea()->subWindowList().size();
        a->trigger();
        windowLettersSettle();
        QMdiSubWindow* sub = m_window->mdiArea()->activeSubWindow();
        if (!sub || m_window->mdiArea()->subWindowList().size() == before)
            continue;
        ++windows;
        for (const QString& letters : windowLettersShared(sub->widget(), item))
            if (!ownCaptions.contains(letters.section(u':', 0, 0)))
                shared << letters;
        SettingsFixture::closeForm(sub);
        windowLettersSettle();
    }
    QVERIFY(windows > 50);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
}

ZENTAVO_TEST_MAIN(TstWindowLetters)
#include "tst_windowletters.moc"
