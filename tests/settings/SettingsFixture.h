// A company with its first year (1 Apr 2024 to 31 Mar 2025) open in a fresh data folder, a few
// accounts of our own in its masters file, and the real main window with every settings window
// registered, so a test opens a window from its menu item as the operator does.
#pragma once

#include "../app/ShellFixture.h"
#include "CompanyStore.h"
#include "FormRegistry.h"
#include "Globals.h"
#include "MDIZntCor1.h"
#include "MsgRecorder.h"
#include "SettingsForms.h"
#include "VMChkRgt.h"
#include "YearSession.h"
#include "db/Query.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace SettingsFixture {

// Accounts added to the company: two banks, a tax account, an expense and a party.
enum Account : qint64 { BankA = 101, BankB = 102, VatAct = 103, CstAct = 104, Freight = 105, Party = 106 };

inline void openCompany()
{
    MsgRecorder quiet;
    // Made once per test process, then copied back for each case.
    ShellFixture::startPrepared(QStringLiteral("Shree Traders"), [] {
        CompanyStore::createCompany({{QStringLiteral("NewName"), QStringLiteral("Shree Traders")}},
                                    QDate(2024, 4, 1), QDate(2025, 3, 31));
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(YearSession::openYear(1, 1), YearSession::OpenResult::Opened);
    const QList<db::Params> rows{
        {BankA, QStringLiteral("State Bank"), 3, QStringLiteral("SBI")},
        {BankB, QStringLiteral("Union Bank"), 3, QStringLiteral("UBI")},
        {VatAct, QStringLiteral("VAT Payable"), 8, QStringLiteral("VAT")},
        {CstAct, QStringLiteral("CST Payable"), 8, QStringLiteral("CST")},
        {Freight, QStringLiteral("Freight Inward"), 10, QStringLiteral("FRT")},
        {Party, QStringLiteral("Mehta Stores"), 12, QStringLiteral("MEH")},
    };
    db::execBatch(g().cnMaster,
                  QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                                 "VALUES (?, ?, ?, 1, 1, ?)"),
                  rows);
}

// The main window with the menus unlocked.
inline std::unique_ptr<MDIZntCor1> mainWindow()
{
    SettingsForms::registerForms();
    auto w = std::make_unique<MDIZntCor1>();
    VMChkRgt::UnlockAllMenus(w.get());
    w->refreshAvailability();
    return w;
}

// The main window as the operator has it, shown and active; nullptr when it never became active.
inline std::unique_ptr<MDIZntCor1> activeMainWindow()
{
    auto w = mainWindow();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    return w;
}

// Chooses a menu item and returns the window it opened, of the expected class.
template <typename Form> Form* openFromMenu(MDIZntCor1& w, const char* menuItem)
{
    QAction* a = w.action(QString::fromLatin1(menuItem));
    if (!a || !a->isEnabled())
        return nullptr;
    a->trigger();
    QMdiSubWindow* sub = w.mdiArea()->activeSubWindow();
    return sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
}

// The same, then its New button pressed (a document window): a new document under the number
// offered, what New queued done.
template <typename Form> Form* newFromMenu(MDIZntCor1& w, const char* menuItem)
{
    Form* form = openFromMenu<Form>(w, menuItem);
    if (!form)
        return nullptr;
    form->template findChild<QPushButton*>(QStringLiteral("CmdNew"))->click();
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    return form;
}

// Closes a window opened in the main window (its frame goes with it).
inline void closeForm(QWidget* form)
{
    QPointer<QWidget> guard(form);
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

inline void finish()
{
    ShellFixture::finish();
}

} // namespace SettingsFixture
