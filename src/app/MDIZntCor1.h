// The main window: the menu tree, toolbar and status bar around the area where every form opens,
// the first dialog of a start, the log-in, log-out and exit commands, and the dispatch of menu
// choices to forms (the routed entry menus through the company's entry-form table).
#pragma once

#include "FormRegistry.h"
#include "LockKeys.h"
#include "WindowHost.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSqlDatabase>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace MenuTree {
struct Arguments;
}

// The window host of the program: it installs itself when it is made.
class MDIZntCor1 : public QMainWindow, public WindowHost::Host
{
    Q_OBJECT
public:
    // The menus and the toolbar are built first: they measure no text. `beforeFirstText` runs
    // then, before the status bar first measures text (start-up waits there for the font
    // configuration read on a thread of its own).
    explicit MDIZntCor1(QWidget* parent = nullptr, const std::function<void()>& beforeFirstText = {});
    ~MDIZntCor1() override;

    // The one main window of the process (nullptr before it is made).
    static MDIZntCor1* current();

    QMdiArea* mdiArea() const { return m_mdi; }
    QAction* action(const QString& name) const { return m_actions.value(name); }
    QMenu* menu(const QString& name) const { return m_menus.value(name); }
    QToolBar* toolBar() const { return m_toolBar; }

    // The load: start values, the rights lock, then the first dialog.
    void load();
    // The first dialog: the login with a company open; the company form when there is no
    // company (first-company mode when firstRun); else the company selection.
    void chooseFirstDialog(bool firstRun);
    static bool NoCompanyExists();

    // Status bar panels 1 and 2: company and period; empty texts clear them.
    void showCompanyStatus(const QString& company, const QString& period);
    QString companyStatus() const;
    QString periodStatus() const;
    QString userStatus() const;

    // Dispatch. ShowForm opens the form that the entry-form table names for the menu, on the
    // document showId (0 a new one), and returns it (nullptr when nothing opened, after telling
    // the user why). GetIntDocId gives that form's document kind; nullopt when the table names no
    // form or the form has no kind. conSet1 is not used.
    QWidget* ShowForm(const QSqlDatabase& conSet, const QSqlDatabase& conSet1, const QString& menu,
                      qint64 showId = 0);
    std::optional<int> GetIntDocId(const QSqlDatabase& conSet, const QSqlDatabase& conSet1,
                                   const QString& menu);

    // Opens a form as a child window: a registered single-window form already open is brought to
    // the front (unless the request asks for a new window). A request that names only a menu opens
    // through ShowForm. Returns the form's widget, or nullptr (after telling the user) when no
    // window exists for that form in this build.
    QWidget* openForm(const FormRequest& request) override;
    QWidget* openForm(const QString& formName) { return openForm(FormRequest{.formName = formName}); }
    // Shows a window made elsewhere (a report preview, a report window) as a child window.
    void showWindow(QWidget* window) override;
    bool mayOpen(const FormRequest& request) override;
    bool allows(const FormRequest& request) override;
    QWidget* findForm(const QString& formName) const;

    // Captions of the child windows other than except.
    QStringList openWindowCaptions(const QWidget* except = nullptr) const;
    // Lists the other open windows and says so; true when there are any.
    bool refuseWhileWindowsOpen(const QWidget* except = nullptr);

    // Log-out: refused while other windows are open; ends with no company open. True when done.
    bool logOut(const QWidget* except = nullptr);
    // Asks, then closes the program (the backup question follows).
    void exitProgram();

    // Which items have their window in this build; the rest stay disabled whatever rights say.
    void refreshAvailability();
    bool isAvailable(const QString& itemName) const;

    inline static const QString kCaption = QStringLiteral("Zentavo Core 1.2");

    // The NUM and CAPS panels of the status bar; a state not known leaves them as they are.
    void showLockKeys(const LockKeys::State& state);
    QString lockKeysStatus() const; // the two panels' texts, "NUM|CAPS" with both on

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The form the entry-form table names for a menu; tells the user when it names none.
    static std::optional<QString> routedFormName(const QSqlDatabase& conSet, const QString& menu);
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void menuChosen(const QString& name);
    void toolButtonPressed(int index);
    void runTarget(const QString& target, const QString& itemName, int docId, const QString& caption,
                   const MenuTree::Arguments& args);
    void fillWindowMenu();
    void keepDisabledWhenUnavailable(QAction* action, const QString& name);
    // Each toolbar button enabled when the window it opens is there for the open company.
    void refreshToolButtons();
    // A submenu follows its items: disabled while none of them is enabled, and enabled again, as
    // far as the rights allow it, once one is.
    void followItems(QMenu* submenu);
    void updateSubmenu(QMenu* submenu);

    QMdiArea* m_mdi = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_panels[5] = {};
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QPointer<QWidget>> m_single; // open single-window forms by name
    bool m_closing = false;
    QHash<QMenu*, bool> m_menuWanted;   // what the rights last asked of each submenu
    QHash<QMenu*, QMenu*> m_parentMenu; // the menu each submenu sits in
    bool m_settingMenu = false;
};
