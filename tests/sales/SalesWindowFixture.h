// What the sales window tests share: the real main window with the sales and account forms, shown
// and active, and a party with a credit limit and a product in stock for a bill to take.
#pragma once

#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "Globals.h"
#include "SalesForms.h"
#include "db/Query.h"

#include <QTest>

namespace SalesWindowFixture {

// The main window with the sales and account forms registered, shown and made active; null when
// the window did not become active.
inline std::unique_ptr<MDIZntCor1> shownMainWindow()
{
    SalesForms::registerForms();
    AccountForms::registerForms();
    auto w = SettingsFixture::mainWindow();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    return w;
}

// A party under sundry debtors with the code given and a debit limit of 10,000 (so that the
// company asks when a bill passes it), and 100 of the product in the opening stock.
inline void addPartyAndStock(qint64 partyId, const QString& name, const QString& code, qint64 productId)
{
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                            "VALUES (?, ?, 4, 1, 1, ?)"),
             {partyId, name, code});
    db::exec(g().cnYear, QStringLiteral("INSERT INTO OpStk (NewId, OldId, PrdId, Qty) VALUES (1, 1, ?, 100)"),
             {productId});
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO ActLimit (NewId, ActId, ActLimitDr) VALUES (1, ?, 10000)"),
             {partyId});
}

} // namespace SalesWindowFixture
