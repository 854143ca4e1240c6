// What the sales window tests share: the real main window with the sales and account forms, shown
// and active, and a party with a credit limit and a product in stock for a bill to take.
#pragma once

#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "Dialogs.h"
#include "FrmMultiDocSrch.h"
#include "FrmSalBilNew.h"
#include "Globals.h"
#include "SalesForms.h"
#include "SalesGrid.h"
#include "db/Query.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace SalesWindowFixture {

// F3 on the grid's cell, then in the pick list it opens: `downs` presses of Down and Enter. The
// texts the list offered, none when no list opened.
inline QStringList pickFromList(QTableView* grid, int downs)
{
    QStringList offered;
    QTimer::singleShot(0, grid, [&offered, downs] {
        auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!list)
            return;
        for (QAction* a : list->actions())
            offered << a->text();
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    QTest::keyClick(grid, Qt::Key_F3);
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    return offered;
}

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
// company asks when a bill passes it), and the product with 100 in the opening stock.
inline void addPartyAndStock(qint64 partyId, const QString& name, const QString& code, qint64 productId)
{
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                            "VALUES (?, ?, 4, 1, 1, ?)"),
             {partyId, name, code});
    db::exec(g().cnYear, QStringLiteral("INSERT INTO OpStk (NewId, OldId, PrdId, Qty) VALUES (1, 1, ?, 100)"),
             {productId});
    // The product's own row, which a save checks is still there (no name: lines show none).
    db::exec(g().cnMaster, QStringLiteral("INSERT OR IGNORE INTO PrdMst (PrdId, NewId) VALUES (?, 1)"),
             {productId});
    db::exec(g().cnMaster,
             QStringLiteral("INSERT INTO ActLimit (NewId, ActId, ActLimitDr) VALUES (1, ?, 10000)"),
             {partyId});
}

// The first line: the product at 100.00, its quantity 5 typed into the grid and taken by Enter,
// so that the window checks and calculates it as an operator's line.
inline void typeLine(FrmSalBilNew* form, qint64 productId)
{
    form->rows()->setText(0, SalesGrid::kProductId, QString::number(productId));
    form->rows()->setText(0, SalesGrid::kRate, QStringLiteral("100.00"));
    auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
    grid->setFocus();
    grid->setCurrentIndex(form->rows()->index(0, SalesGrid::kQty));
    QTest::keyClicks(grid, QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

// The sales window's options (Ext1 of its form definition) written afresh: '0' in all thirty
// places but those given (place from 0, its character).
inline void writeSalesFormOptions(const QList<QPair<int, QChar>>& places)
{
    QString ext1(30, QLatin1Char('0'));
    for (const auto& [at, c] : places)
        ext1[at] = c;
    db::exec(g().cnSet, QStringLiteral("UPDATE FormDef SET Ext1 = ? WHERE FormName = 'frmSalBilNew'"),
             {ext1});
}

// The company's options (NewRes1 of company 1) with the places given (from 0) changed.
inline void changeCompanyOptions(const QList<QPair<int, QChar>>& places)
{
    QString res1 =
        db::scalar(g().cnSys, QStringLiteral("SELECT NewRes1 FROM NewMst WHERE NewId = 1")).toString();
    for (const auto& [at, c] : places)
        res1[at] = c;
    db::exec(g().cnSys, QStringLiteral("UPDATE NewMst SET NewRes1 = ? WHERE NewId = 1"), {res1});
}

// The box given the text at once and then left, as the window sees a box typed and left: its
// editingFinished handler takes the text.
inline void enterText(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->setText(text);
    Q_EMIT box->editingFinished();
    QCoreApplication::processEvents();
}

// What the window shows in its label or box of that name (a label first).
inline QString shownText(QWidget* form, const char* name)
{
    if (auto* label = form->findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    return form->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

// Clicks the window's button of that name, which must be there and enabled.
inline void press(QWidget* form, const char* name)
{
    auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    button->click();
    QCoreApplication::processEvents();
}

// The window's challan picker pressed and every challan it lists for the party taken.
inline void pickAllChallans(QWidget* form)
{
    Dialogs::answer(QStringLiteral("FrmMultiDocSrch"), [](QDialog& d) {
        auto& p = static_cast<FrmMultiDocSrch&>(d);
        for (int i = 0; i < p.lvwDoc->topLevelItemCount(); ++i)
            p.lvwDoc->topLevelItem(i)->setCheckState(0, Qt::Checked);
        p.cmdDoc0->click();
    });
    press(form, "CmdDC");
}

// Products 1 "Soap Bar" (code "SB1") at 12 and 2 "Tea Pack" ("TP2") at 120, both in unit 1 "Pcs".
inline void addSoapAndTea()
{
    const QSqlDatabase m = g().cnMaster;
    db::exec(m, QStringLiteral("INSERT OR REPLACE INTO UnitMst (UnitId, UnitSName) VALUES (1, 'Pcs')"));
    const QString prd = QStringLiteral(
        "INSERT INTO PrdMst (PrdId, NewId, PrdName, PrdCode, PrdUnit1Id) VALUES (?, 1, ?, ?, 1)");
    db::exec(m, prd, {1, QStringLiteral("Soap Bar"), QStringLiteral("SB1")});
    db::exec(m, prd, {2, QStringLiteral("Tea Pack"), QStringLiteral("TP2")});
    const QString rate =
        QStringLiteral("INSERT INTO PrtyWRate (NewId, PrdId, RateType, DefType, ActId, RateDate, "
                       "SalRate) VALUES (1, ?, '1', '1', 0, '2024-04-01', ?)");
    db::exec(m, rate, {1, 12.0});
    db::exec(m, rate, {2, 120.0});
}

} // namespace SalesWindowFixture
