/*
 * Builds the main window from the tables in MenuTree and turns each menu or toolbar choice into a
 * command or an open form. Choices meet in runTarget: command words are handled there, routed ones
 * go through ShowForm, which looks up the form for the current company and year, and both kinds of
 * form end in openForm. Enabled states are kept by signals: an item without a window is switched
 * off again, and submenus follow their items. Company, year, user and open-form flags live in the
 * shared Globals, so a company change alters what the same item opens.
 */
#include "MDIZntCor1.h"

#include "AppPaths.h"
#include "Backup.h"
#include "Dispatch.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "LockKeys.h"
#include "MenuTree.h"
#include "Msg.h"
#include "ReopenableForm.h"
#include "VMChkRgt.h"
#include "WindowRights.h"
#include "YearSession.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Not an owner: the constructor sets it and the destructor clears it, so current() gives nullptr
// outside the window's life.
MDIZntCor1* g_current = nullptr;

// The global a route raises while its window is open. Flag::None gives nullptr, which
// raiseFlagWhileOpen takes as nothing to do.
int* flagOf(Dispatch::Flag flag)
{
    switch (flag) {
    case Dispatch::Flag::Sales:
        return &g().intSalFormOpen;
    case Dispatch::Flag::Purchase:
        return &g().intPurFormOpen;
    case Dispatch::Flag::Challan:
        return &g().intDCFormOpen;
    case Dispatch::Flag::None:
        break;
    }
    return nullptr;
}

// Turns the guard name of a menu or button argument into its global. A name other than these two
// gives nullptr, and runTarget then opens the form without the one-at-a-time check.
int* guardFlag(const QString& name)
{
    if (name == QLatin1String("intSOFormOpen"))
        return &g().intSOFormOpen;
    if (name == QLatin1String("intPOFormOpen"))
        return &g().intPOFormOpen;
    return nullptr;
}

// The caption of a menu item as the user reads it; empty for a name that is no item.
QString menuCaption(const QString& itemName)
{
    // Every "&" is dropped as a shortcut mark: "&File" becomes "File".
    const MenuTree::Entry* e = MenuTree::find(itemName);
    return e ? QString::fromLatin1(e->caption).remove(u'&').trimmed() : QString();
}

// The user is told which window is missing by its caption, never by its class name.
QString unavailableText(const FormRequest& request)
{
    // The request's own caption comes first, then the menu item's; the sentence without a name is
    // left for when both are empty.
    QString caption = request.caption.trimmed();
    if (caption.isEmpty())
        caption = menuCaption(request.menuName);
    if (caption.isEmpty())
        return QStringLiteral("This window is not available in this version of the program.");
    return QStringLiteral("The window '%1' is not available in this version of the program.").arg(caption);
}

void reportDbError(const db::DbError& e)
{
    LibErrorBoxes::show(
        e, LibErrorBoxes::supportBoxFor(e, QStringLiteral("Velmora library detected following error."),
                                        QStringLiteral("Velmora internal error"), false));
}

// The window raises its flag while it is open; closing it clears the flag, as the entry forms do.
void raiseFlagWhileOpen(QWidget* w, int* flag)
{
    // A form that did not open (null widget) must not raise the flag, since no window would ever
    // clear it and later choices would stay refused.
    if (!w || !flag)
        return;
    *flag = -1;
    // Tied to the widget's destruction, not to its closing: a form that is only hidden keeps its
    // flag at -1. The lambda holds the bare pointer, so the flag must outlive the window; the
    // callers pass members of Globals.
    QObject::connect(w, &QObject::destroyed, [flag] { *flag = 0; });
}

} // namespace

MDIZntCor1::MDIZntCor1(QWidget* parent, const std::function<void()>& beforeFirstText) : QMainWindow(parent)
{
    g_current = this;
    WindowHost::setHost(this);
    setObjectName(QStringLiteral("MDIZntCor1"));
    setWindowTitle(kCaption);
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A maximized report preview must not make every form activated after it maximized too.
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_mdi);

    buildMenus();
    buildToolBar();
    if (beforeFirstText)
        beforeFirstText();
    buildStatusBar();
    // Has to follow both build steps, as it walks the m_actions and m_menus they fill.
    refreshAvailability();
    resize(1024, 720);
}

MDIZntCor1::~MDIZntCor1()
{
    // The hook installed in buildStatusBar captures this and writes to a panel, so it must go
    // before the panels do.
    VMChkRgt::setStatusHook({});
    // Host and current window are cleared only if they still point here, so destroying this window
    // cannot wipe out another that has taken its place.
    if (WindowHost::host() == this)
        WindowHost::setHost(nullptr);
    if (g_current == this)
        g_current = nullptr;
}

MDIZntCor1* MDIZntCor1::current()
{
    return g_current;
}

void MDIZntCor1::buildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar2"));
    const char* names[5] = {"sbCompany", "sbPeriod", "sbUser", "sbNum", "sbCaps"};
    // The first three panels share the spare width 7:4:3; the two lock-key panels get none and
    // rely on the minimum width set below, so the bar does not shift when a key's text comes or
    // goes.
    const int stretch[5] = {7, 4, 3, 0, 0};
    for (int i = 0; i < 5; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QString::fromLatin1(names[i]));
        statusBar()->addPermanentWidget(m_panels[i], stretch[i]);
    }
    // The lock keys' panels name a key while it is on; every key typed in the program says.
    for (int i : {3, 4})
        m_panels[i]->setMinimumWidth(m_panels[i]->fontMetrics().horizontalAdvance(QStringLiteral("CAPS")) +
                                     8);
    // Installed on the application, so key events for any widget pass through eventFilter. The
    // panels must exist by now, because showLockKeys writes to them without a null check.
    qApp->installEventFilter(this);
    m_panels[2]->setText(VMChkRgt::UserStatus());
    // The text is set once by hand above, since the hook only brings later changes.
    VMChkRgt::setStatusHook([this](const QString& text) { m_panels[2]->setText(text); });
}

void MDIZntCor1::showLockKeys(const LockKeys::State& state)
{
    if (!state.known)
        return;
    m_panels[3]->setText(LockKeys::numText(state));
    m_panels[4]->setText(LockKeys::capsText(state));
}

bool MDIZntCor1::eventFilter(QObject* watched, QEvent* event)
{
    // The rights unlock the toolbar as a whole once somebody logs in, by then on the company the
    // buttons route to: each button is then as usable as the item it stands for.
    if (watched == m_toolBar && event->type() == QEvent::EnabledChange && m_toolBar->isEnabled())
        refreshToolButtons();
    // Both press and release are read, so the panels also follow a lock key whose state shows only
    // in the later event. The event is only looked at and goes on to its receiver.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        showLockKeys(LockKeys::fromNative(QGuiApplication::platformName(), key->nativeModifiers()));
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIZntCor1::buildMenus()
{
    // The entries must list a submenu before its contents, because a parent is looked up among the
    // menus made so far. With an unknown parent, a submenu lands on the menu bar, while a plain
    // item or separator is left out.
    for (const MenuTree::Entry& e : MenuTree::entries()) {
        const QString name = QString::fromLatin1(e.name);
        const QString parentName = QString::fromLatin1(e.parent);
        QMenu* parent = parentName.isEmpty() ? nullptr : m_menus.value(parentName);
        if (e.isSeparator()) {
            if (parent) {
                QAction* sep = parent->addSeparator();
                sep->setObjectName(name);
            }
            continue;
        }
        if (MenuTree::isSubmenu(e)) {
            QMenu* m = parent ? parent->addMenu(QString::fromLatin1(e.caption))
                              : menuBar()->addMenu(QString::fromLatin1(e.caption));
            m->setObjectName(name);
            // The menu and its action carry the same name, and the action also goes into
            // m_actions, so action(name) finds submenus as well as items.
            m->menuAction()->setObjectName(name);
            m_menus.insert(name, m);
            m_actions.insert(name, m->menuAction());
            followItems(m);
            if (parent)
                m_parentMenu.insert(m, parent);
            continue;
        }
        if (!parent)
            continue;
        QAction* a = parent->addAction(QString::fromLatin1(e.caption));
        a->setObjectName(name);
        if (*e.shortcut)
            a->setShortcut(QKeySequence::fromString(QString::fromLatin1(e.shortcut)));
        m_actions.insert(name, a);
        connect(a, &QAction::triggered, this, [this, name] { menuChosen(name); });
        // This connection comes before the one to updateSubmenu, and Qt calls slots in the order
        // they were connected. An item with no window is thus already disabled again when its menu
        // counts the usable items.
        keepDisabledWhenUnavailable(a, name);
        connect(a, &QAction::enabledChanged, this, [this, parent] { updateSubmenu(parent); });
    }
    // The window list is rebuilt at each opening, so it needs no upkeep when forms open, close or
    // change title.
    if (QMenu* windows = m_menus.value(QStringLiteral("mnuWind")))
        connect(windows, &QMenu::aboutToShow, this, &MDIZntCor1::fillWindowMenu);
}

void MDIZntCor1::buildToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto& buttons = MenuTree::toolButtons();
    // The index i is captured and later used on the same MenuTree::toolButtons() list, so that
    // list must keep its order while the program runs.
    for (int i = 0; i < buttons.size(); ++i) {
        const QString name = QString::fromLatin1(buttons.at(i).name);
        const QString text = QString::fromLatin1(buttons.at(i).text);
        QAction* a = m_toolBar->addAction(text);
        // Button texts are plain words: an "&" in them is shown, not taken as a shortcut mark.
        a->setIconText(QString(text).replace(u'&', QStringLiteral("&&")));
        a->setObjectName(name);
        // Buttons share this hash with the menu items. A button named like an item would replace
        // it here, and action(name) would no longer find the item.
        m_actions.insert(name, a);
        connect(a, &QAction::triggered, this, [this, i] { toolButtonPressed(i); });
        keepDisabledWhenUnavailable(a, name);
    }
    // Lets eventFilter see the toolbar's EnabledChange, the moment when the buttons are checked
    // again.
    m_toolBar->installEventFilter(this);
}

// Sets each button both ways, unlike refreshAvailability, which only disables: a button off for
// one company may be usable for the next.
void MDIZntCor1::refreshToolButtons()
{
    for (const MenuTree::ToolButton& b : MenuTree::toolButtons()) {
        const QString name = QString::fromLatin1(b.name);
        if (QAction* a = m_actions.value(name))
            a->setEnabled(isAvailable(name));
    }
}

// Acts after the fact: whoever enables the action, this slot turns it off again if its window is
// missing. The inner setEnabled(false) emits the signal once more, but with enabled false, so it
// stops there.
void MDIZntCor1::keepDisabledWhenUnavailable(QAction* action, const QString& name)
{
    connect(action, &QAction::enabledChanged, this, [this, action, name](bool enabled) {
        if (enabled && !isAvailable(name))
            action->setEnabled(false);
    });
}

// Menu entries are searched first, toolbar buttons only when no entry has the name. A name found
// in neither leaves the target empty and counts as available.
bool MDIZntCor1::isAvailable(const QString& itemName) const
{
    QString target;
    if (const MenuTree::Entry* e = MenuTree::find(itemName)) {
        target = QString::fromLatin1(e->target);
    } else {
        for (const MenuTree::ToolButton& b : MenuTree::toolButtons()) {
            if (itemName == QLatin1String(b.name))
                target = QString::fromLatin1(b.target);
        }
    }
    // Targets with "@" are commands that runTarget carries out itself, so they need no registered
    // form.
    if (target.isEmpty() || target.startsWith(u'@'))
        return true;
    // A routed item opens the document window that the company's entry-form setting names; until
    // that window is built there is nothing it could open.
    if (target.startsWith(QLatin1String("ShowForm"))) {
        // Nine characters is the length of "ShowForm:", so "ShowForm:abc" asks about the menu abc,
        // while a bare "ShowForm" asks about the item's own name. runTarget splits the target the
        // same way.
        const QString menu = target == QLatin1String("ShowForm") ? itemName : target.mid(9);
        return Dispatch::routedWindowBuilt(g().cnSet, g().intCompId, g().intYearId, menu);
    }
    return FormRegistry::has(target);
}

void MDIZntCor1::refreshAvailability()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        if (!isAvailable(it.key()))
            it.value()->setEnabled(false);
    }
    // Needed even when nothing was disabled above: a submenu whose items were already off gets its
    // state here for the first time.
    for (QMenu* m : std::as_const(m_menus))
        updateSubmenu(m);
}

void MDIZntCor1::followItems(QMenu* submenu)
{
    // Records the state before the first signal, so updateSubmenu has a wish to combine with the
    // items.
    m_menuWanted.insert(submenu, submenu->menuAction()->isEnabled());
    connect(submenu->menuAction(), &QAction::enabledChanged, this, [this, submenu](bool enabled) {
        // A change made by updateSubmenu is not a wish of the rights. Were it recorded, a submenu
        // closed for lack of usable items would count as forbidden and stay shut when an item came
        // back.
        if (m_settingMenu)
            return;
        m_menuWanted.insert(submenu, enabled);
        updateSubmenu(submenu);
        // The rights may have set the submenu as its items already had it: the menu holding it
        // looks again all the same (a menu of locked submenus is locked itself).
        if (QMenu* parent = m_parentMenu.value(submenu))
            updateSubmenu(parent);
    });
}

// Recomputes a submenu from the recorded wish and its items, then climbs to the parent if the
// result changed. With the wish true and all items off, the submenu goes off but the wish stays
// true; one item enabled later gives true and true, and it opens again.
void MDIZntCor1::updateSubmenu(QMenu* submenu)
{
    const QList<QAction*> items = submenu->actions();
    // A menu filled when it opens (the window list) has no items to follow.
    bool anyItem = items.isEmpty();
    for (QAction* a : items) {
        // Separators are enabled actions too, so without this test a menu holding nothing else
        // usable would look usable.
        if (!a->isSeparator() && a->isEnabled())
            anyItem = true;
    }
    // A submenu is usable when the rights allow it and it holds at least one usable item.
    const bool enabled = m_menuWanted.value(submenu, true) && anyItem;
    QAction* own = submenu->menuAction();
    // Climbing only on a real change ends the recursion early; at the latest it ends at a menu
    // with no parent.
    if (own->isEnabled() != enabled) {
        // Raised just around this one call, whose signal runs the followItems slot at once. It is
        // lowered before climbing so that the parent starts from a clear flag.
        m_settingMenu = true;
        own->setEnabled(enabled);
        m_settingMenu = false;
        if (QMenu* parent = m_parentMenu.value(submenu))
            updateSubmenu(parent);
    }
}

void MDIZntCor1::load()
{
    Globals& s = g();
    // Reset before chooseFirstDialog, which sets it to -1 when there is no company.
    s.intFirstRun = 0;
    s.intLocId = 1;
    VMChkRgt::LockMenusAtStart(this);
    chooseFirstDialog(true);
}

bool MDIZntCor1::NoCompanyExists()
{
    try {
        return !db::exists(g().cnSys, QStringLiteral("SELECT 1 FROM NewMst"));
    } catch (const db::DbError&) {
        Msg::show(QStringLiteral(
                      "All data files are not present. Please make available all the files then proceed."),
                  Msg::Icon::Information, QStringLiteral("Information message"));
        // Queued because this can run at start-up before the event loop, where a direct exit()
        // would have no effect. The queued call is carried out once the loop runs.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        // A failed query answers false, as if a company existed, so callers go on to the company
        // selection and not to the form for a first company until the queued exit takes effect.
        return false;
    }
}

void MDIZntCor1::chooseFirstDialog(bool firstRun)
{
    // With a company open, the login comes up without asking the system database.
    if (g().intCompId > 0) {
        openForm(QStringLiteral("frmLoginCor1"));
    } else if (NoCompanyExists()) {
        if (firstRun)
            g().intFirstRun = -1;
        openForm(QStringLiteral("frmCompInfo"));
    } else {
        openForm(QStringLiteral("frmSelZntCor1"));
    }
}

void MDIZntCor1::showCompanyStatus(const QString& company, const QString& period)
{
    m_panels[0]->setText(company);
    m_panels[1]->setText(period);
}

QString MDIZntCor1::companyStatus() const
{
    return m_panels[0]->text();
}

QString MDIZntCor1::periodStatus() const
{
    return m_panels[1]->text();
}

QString MDIZntCor1::lockKeysStatus() const
{
    return m_panels[3]->text() + u'|' + m_panels[4]->text();
}

QString MDIZntCor1::userStatus() const
{
    return m_panels[2]->text();
}

void MDIZntCor1::menuChosen(const QString& name)
{
    const MenuTree::Entry* e = MenuTree::find(name);
    if (!e)
        return;
    runTarget(QString::fromLatin1(e->target), name, e->docId, QString::fromLatin1(e->formCaption),
              e->arguments());
}

void MDIZntCor1::toolButtonPressed(int index)
{
    const MenuTree::ToolButton& b = MenuTree::toolButtons().at(index);
    // The company is tested before the user, so without a company the message is about that, even
    // for a button reserved for su. User -1 is su.
    if (g().intCompId == 0) {
        Msg::show(QStringLiteral("Please select the company then proceed."), Msg::Icon::Information,
                  QStringLiteral("Informative message."));
        return;
    }
    if (b.superuserOnly && g().intUserId != -1) {
        Msg::show(QStringLiteral("This short cut is for user 'su' only"), Msg::Icon::Information,
                  QStringLiteral("User 'su' is not log in"));
        return;
    }
    // -1 means the button brings no document kind of its own; the one in its arguments stays.
    runTarget(QString::fromLatin1(b.target), QString::fromLatin1(b.name), -1, QString(), b.arguments());
}

// Reads the target in a fixed order: words with "@" are commands, "ShowForm" and "ShowForm:" go
// through the company's entry-form table, and anything else is taken as the name of a form to open
// directly.
void MDIZntCor1::runTarget(const QString& target, const QString& itemName, int docId, const QString& caption,
                           const MenuTree::Arguments& args)
{
    if (target == QLatin1String("@LogIn")) {
        chooseFirstDialog(true);
        return;
    }
    if (target == QLatin1String("@LogOut")) {
        // User 0 means nobody is logged in; su is -1, so the test must be for zero and not for a
        // positive number.
        if (g().intUserId == 0) {
            Msg::show(QStringLiteral("Nobody is logged in"), Msg::Icon::Warning, kCaption);
            return;
        }
        if (Msg::show(QStringLiteral("Are you sure you want to log out?"), Msg::Icon::Question,
                      QStringLiteral("Confirmation message."), Msg::Buttons::YesNo) != Msg::Answer::Yes)
            return;
        logOut();
        return;
    }
    if (target == QLatin1String("@SelComp")) {
        // Unlike "@LogIn", this offers the selection even with a company open and leaves
        // intFirstRun alone.
        openForm(NoCompanyExists() ? QStringLiteral("frmCompInfo") : QStringLiteral("frmSelZntCor1"));
        return;
    }
    if (target == QLatin1String("@Exit")) {
        exitProgram();
        return;
    }
    if (target == QLatin1String("ShowForm")) {
        ShowForm(g().cnSet, g().cnSet1, itemName);
        return;
    }
    if (target.startsWith(QLatin1String("ShowForm:"))) {
        ShowForm(g().cnSet, g().cnSet1, target.mid(9));
        return;
    }

    // Orders: one window of each at a time; a second choice is refused without a word.
    int* guard = guardFlag(args.guard);
    // Flags use -1 for open and 0 for closed.
    if (guard && *guard == -1)
        return;
    FormRequest request = args.request;
    request.formName = target;
    request.menuName = itemName;
    request.caption = caption;
    // Later values win: the arguments' kind is replaced by the item's docId if that is 0 or more,
    // and that again by the kind looked up for kindOfMenu. If the lookup gives none, the earlier
    // kind stays and the form still opens.
    if (docId >= 0)
        request.docId = docId;
    if (!args.kindOfMenu.isEmpty()) {
        if (const std::optional<int> kind = GetIntDocId(g().cnSet, g().cnSet1, args.kindOfMenu))
            request.docId = *kind;
    }
    QWidget* w = openForm(request);
    if (guard)
        raiseFlagWhileOpen(w, guard);
}

// Tells the user itself when the table names no form, so ShowForm and GetIntDocId can just return
// without a second message.
std::optional<QString> MDIZntCor1::routedFormName(const QSqlDatabase& conSet, const QString& menu)
{
    const std::optional<QString> formName =
        Dispatch::formNameForMenu(conSet, g().intCompId, g().intYearId, menu);
    if (!formName)
        Msg::show(Dispatch::kNoEntryForm, Msg::Icon::Information, Dispatch::kNoEntryFormTitle);
    return formName;
}

// Looks up the form name for the menu, finds its route, fills a request from it and hands that to
// openForm. Database errors end here in a message box and a nullptr, so they do not travel out
// into the Qt slot that called.
QWidget* MDIZntCor1::ShowForm(const QSqlDatabase& conSet, const QSqlDatabase& conSet1, const QString& menu,
                              qint64 showId)
{
    Q_UNUSED(conSet1);
    const Globals& s = g();
    try {
        const std::optional<QString> formName = routedFormName(conSet, menu);
        if (!formName)
            return nullptr;
        const Dispatch::Route* route = Dispatch::routeFor(*formName);
        if (!route) {
            // Named by the menu item the user chose; the stored form name means nothing to them.
            const QString caption = menuCaption(menu);
            Msg::show(QStringLiteral("The entry form chosen for %1 is not known to this program. "
                                     "Please choose another in 'Utilities\\Entry Form Setting'.")
                          .arg(caption.isEmpty() ? QStringLiteral("this menu")
                                                 : QStringLiteral("'%1'").arg(caption)),
                      Msg::Icon::Information, Dispatch::kNoEntryFormTitle);
            return nullptr;
        }
        FormRequest request;
        request.formName = QString::fromLatin1(route->opens);
        request.menuName = menu;
        request.docId = route->docId;
        request.caption = QString::fromLatin1(route->caption);
        request.showId = showId;
        request.variant = route->intDecide;
        request.newWindow = route->newWindow;
        // Only this form takes a column layout. For company 3 and year 7 the query reads Ext1 from
        // the rows with NewId 3 and OldId 7, lowest FormDefId first.
        if (request.formName == QLatin1String("FrmSalBilNew")) {
            const LibFun01::FieldValue ext1 = LibFun01::GetFieldValue(
                conSet,
                QStringLiteral(
                    "SELECT Ext1 FROM FormDef WHERE FormName = 'FrmSalBilNew' AND NewId = ? AND OldId = ? "
                    "ORDER BY FormDefId"),
                {s.intCompId, s.intYearId});
            request.columnLayout = Dispatch::salColTypeFromExt1(ext1.toText());
        }
        // Checked before opening and refused without a message; the flag is the one raised below
        // for a route with Flag::Purchase.
        if (route->purchaseGuard && s.intPurFormOpen == -1)
            return nullptr;
        QWidget* w = openForm(request);
        // Only routes that ask for a new window raise a flag; one that may bring an open window
        // forward leaves the flags alone.
        if (route->newWindow)
            raiseFlagWhileOpen(w, flagOf(route->flag));
        return w;
    } catch (const db::DbError& e) {
        reportDbError(e);
        return nullptr;
    }
}

std::optional<int> MDIZntCor1::GetIntDocId(const QSqlDatabase& conSet, const QSqlDatabase& conSet1,
                                           const QString& menu)
{
    Q_UNUSED(conSet1);
    try {
        const std::optional<QString> formName = routedFormName(conSet, menu);
        if (!formName)
            return std::nullopt;
        return Dispatch::docKindFor(*formName);
    } catch (const db::DbError& e) {
        reportDbError(e);
        return std::nullopt;
    }
}

// The QPointer turns null when its form is deleted, so a stale entry reads as not open and needs
// no removal.
QWidget* MDIZntCor1::findForm(const QString& formName) const
{
    const QPointer<QWidget> w = m_single.value(formName);
    return w.data();
}

QWidget* MDIZntCor1::openForm(const FormRequest& request)
{
    // ShowForm comes back here with the route's form name filled in, so the second pass goes on
    // past this test.
    if (request.formName.isEmpty() && !request.menuName.isEmpty())
        return ShowForm(g().cnSet, g().cnSet1, request.menuName, request.showId);
    if (!FormRegistry::has(request.formName)) {
        Msg::show(unavailableText(request), Msg::Icon::Information, QStringLiteral("Information message"));
        return nullptr;
    }
    // The rights are asked before looking for an open window, so bringing an existing form forward
    // needs the same right as opening it.
    if (!WindowRights::mayOpen(request, kCaption))
        return nullptr;
    // A request for a new window is neither matched against m_single nor stored there, so the
    // window found by name stays the earlier one.
    const bool single = FormRegistry::isSingleWindow(request.formName) && !request.newWindow;
    if (single) {
        if (QWidget* open = findForm(request.formName)) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) {
                // A minimized window would stay small if it were only activated, so it is restored
                // first.
                sub->showNormal();
                m_mdi->setActiveSubWindow(sub);
            }
            open->raise();
            open->activateWindow();
            // A window that takes a second menu's caption and kind hears of it.
            if (auto* reopenable = dynamic_cast<ReopenableForm*>(open))
                reopenable->reopened(request);
            // The caption and keyboard steps below are for new windows only; a form already open
            // learns of the new request through reopened().
            return open;
        }
    }
    QWidget* w = FormRegistry::create(request);
    if (!w)
        return nullptr;
    if (!request.caption.isEmpty())
        w->setWindowTitle(request.caption);
    QMdiSubWindow* sub = WindowHost::addToArea(m_mdi, w);
    sub->setWindowIcon(windowIcon());
    // Overwrites any entry left by a form of this name that has since been deleted.
    if (single)
        m_single.insert(request.formName, w);
    m_mdi->setActiveSubWindow(sub);
    // The keyboard starts in the named control, else in the form's first control, so the
    // operator can type at once however the window was opened.
    QWidget* target = request.focus.isEmpty() ? nullptr : w->findChild<QWidget*>(request.focus);
    // If the form has already put the keyboard in one of its own controls, that choice is kept;
    // only a control named in the request overrides it.
    if (!target && !w->isAncestorOf(QApplication::focusWidget())) {
        // The first control that can take the keyboard: a master opens with its boxes locked
        // until New, so that is often its first button.
        for (QWidget* next = w->nextInFocusChain(); next && next != w && w->isAncestorOf(next);
             next = next->nextInFocusChain()) {
            // isVisibleTo(w) asks whether the control would show once the form does, so the result
            // does not depend on the form being on screen yet.
            if (next->isEnabled() && (next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(w)) {
                target = next;
                break;
            }
        }
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    return w;
}

bool MDIZntCor1::mayOpen(const FormRequest& request)
{
    // Uses holdsFor, while allows() below uses WindowRights::mayOpen, the check that openForm
    // itself makes; the two host methods are not interchangeable.
    return WindowRights::holdsFor(request, kCaption);
}

bool MDIZntCor1::allows(const FormRequest& request)
{
    return WindowRights::mayOpen(request, kCaption);
}

void MDIZntCor1::showWindow(QWidget* window)
{
    WindowHost::addToArea(m_mdi, window)->setWindowIcon(windowIcon());
}

QStringList MDIZntCor1::openWindowCaptions(const QWidget* except) const
{
    QStringList captions;
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        // The exception may be given as the form or as the child window around it; both are
        // compared, so a form can pass itself without knowing its frame.
        if (sub->widget() && sub->widget() != except && sub != except)
            captions << sub->widget()->windowTitle();
    }
    return captions;
}

bool MDIZntCor1::refuseWhileWindowsOpen(const QWidget* except)
{
    return VMChkRgt::ReportOpenForms(openWindowCaptions(except));
}

bool MDIZntCor1::logOut(const QWidget* except)
{
    // LockMenus receives a function and not a ready list, so the captions are gathered when it
    // asks for them. On false nothing below runs, and the year and both status texts stay.
    const bool done = VMChkRgt::LockMenus(this, [this, except] { return openWindowCaptions(except); });
    if (!done)
        return false;
    YearSession::closeYear();
    showCompanyStatus(QString(), QString());
    return true;
}

void MDIZntCor1::exitProgram()
{
    if (Msg::show(QStringLiteral("Are you sure you want to Exit?"), Msg::Icon::Question,
                  QStringLiteral("Confirmation question."), Msg::Buttons::YesNo) == Msg::Answer::Yes)
        close();
}

void MDIZntCor1::closeEvent(QCloseEvent* event)
{
    // The backup question belongs to the first close event only; a repeated one goes straight to
    // closing the child windows.
    if (!m_closing) {
        m_closing = true;
        if (Msg::show(QStringLiteral("Do you want to take backup?"), Msg::Icon::Question,
                      QStringLiteral("Do you want to take back u?"),
                      Msg::Buttons::YesNo) == Msg::Answer::Yes) {
            // The forms are closed before the copy starts, so whatever they write on closing is
            // done before the files are read.
            m_mdi->closeAllSubWindows();
            const Backup::Result r =
                Backup::backupDataFiles(g().strDataPath, g().strDataPath, QDate::currentDate());
            if (r.ok()) {
                Msg::show(QStringLiteral("The backup of %1 data files has been taken in\n%2")
                              .arg(r.copied.size())
                              .arg(r.folder),
                          Msg::Icon::Information, QStringLiteral("Information message"));
            } else {
                Msg::show(
                    QStringLiteral("The backup in\n%1\nwas not taken; an earlier copy of today stays as it "
                                   "was. These files could not be copied:\n%2")
                        .arg(r.folder, r.failed.join(u'\n')),
                    Msg::Icon::Warning, QStringLiteral("Information message"));
            }
        }
    }
    m_mdi->closeAllSubWindows();
    event->accept();
}

void MDIZntCor1::fillWindowMenu()
{
    QMenu* windows = m_menus.value(QStringLiteral("mnuWind"));
    windows->clear();
    const QList<QMdiSubWindow*> subs = m_mdi->subWindowList();
    for (int i = 0; i < subs.size(); ++i) {
        QMdiSubWindow* sub = subs.at(i);
        // The number becomes the shortcut: the first window titled Stock shows as "1 Stock" and
        // opens with the key 1.
        QAction* a = windows->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == m_mdi->activeSubWindow());
        // Holds a bare pointer to the child window. The list is cleared and rebuilt on each
        // opening, so an entry is meant to live only until the next one.
        connect(a, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
    }
}
