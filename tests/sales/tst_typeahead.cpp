// Keys typed ahead of the screen on the sales invoice: every sequence typed at once, with no event
// handled between the keys, ends as the same keys typed one at a time do, whatever the program
// moves later (the grid's cursor after an entry is looked up, the focus after a check).
#include "../settings/SettingsFixture.h"
#include "FrmSalBilNew.h"
#include "GridRows.h"
#include "MsgRecorder.h"
#include "SalesGrid.h"
#include "SalesWindowFixture.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypeAhead.h"
#include "TypedKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWindow>

namespace {

void typeAheadSettle()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

// What the keys left: where the focus is, the grid's cursor and first two lines, every text box.
QStringList typeAheadState(FrmSalBilNew* form)
{
    QStringList state;
    const QWidget* focus = QApplication::focusWidget();
    state << QStringLiteral("focus %1").arg(focus ? focus->objectName() : QString());
    auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
    state
        << QStringLiteral("cursor %1,%2").arg(grid->currentIndex().row()).arg(grid->currentIndex().column());
    Documents::GridRows* rows = form->rows();
    for (int r = 0; r < qMin(2, rows->rowCount()); ++r)
        for (int c = 0; c < rows->columnCount(); ++c)
            state << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(rows->text(r, c));
    for (const QLineEdit* box : form->findChildren<QLineEdit*>())
        if (!box->objectName().isEmpty() && box->isVisible())
            state << QStringLiteral("%1 %2").arg(box->objectName(), box->text());
    for (const QDateEdit* box : form->findChildren<QDateEdit*>())
        state << QStringLiteral("%1 %2").arg(box->objectName(), box->date().toString(Qt::ISODate));
    return state;
}

} // namespace

class TstTypeAhead : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

    // A new invoice numbered 21, the focus where start says: "number" the number box, "header"
    // the last header box before the grid, else the grid's cell on line 1 of that column.
    FrmSalBilNew* newInvoice(const QString& start, int col)
    {
        auto* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        if (!form)
            return nullptr;
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        number->setFocus();
        number->setText(QStringLiteral("21"));
        if (start == QLatin1String("number"))
            return form;
        Q_EMIT number->editingFinished();
        typeAheadSettle();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        if (start == QLatin1String("header")) {
            QWidget* last = grid->previousInFocusChain();
            while (last &&
                   (!last->isEnabled() || !last->isVisibleTo(form) || !(last->focusPolicy() & Qt::TabFocus)))
                last = last->previousInFocusChain();
            if (last)
                last->setFocus(Qt::TabFocusReason);
            return form;
        }
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(0, col));
        return form;
    }

    QStringList typed(const QString& start, int col, const QString& keys, bool slow)
    {
        MsgRecorder msgs; // every question answered Yes
        FrmSalBilNew* form = newInvoice(start, col);
        if (!form)
            return {QStringLiteral("no window")};
        TypedKeys::type(keys, slow ? typeAheadSettle : nullptr);
        typeAheadSettle();
        QStringList state = typeAheadState(form);
        for (const Msg::Shown& shown : msgs.shown())
            state << QStringLiteral("message %1").arg(shown.text);
        if (TypeAhead::heldKeys(form) != 0)
            return {QStringLiteral("keys still held")};
        SettingsFixture::closeForm(form);
        return state;
    }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        SalesWindowFixture::addSoapAndTea();
        db::exec(g().cnMaster,
                 QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                                "VALUES (9101, 'MEHTA SUPPLY', 4, 1, 1, 'MEHTA')"));
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    void fastKeysLandAsSlowKeys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("checkCol");
        QTest::addColumn<QString>("checkText");
        QTest::newRow("number box on to the date and beyond") << "number" << 0 << "\r\r\r" << -1 << QString();
        QTest::newRow("last header box into the grid")
            << "header" << 0 << "\rSB1\r" << SalesGrid::kProductId << "1";
        QTest::newRow("code cell on to the quantity")
            << "grid" << SalesGrid::kCode << "SB1\r5\r" << SalesGrid::kQty << "5";
        QTest::newRow("name cell on to the quantity")
            << "grid" << SalesGrid::kProduct << "Tea Pack\r7\r" << SalesGrid::kQty << "7";
        QTest::newRow("empty line's product out of the grid to the footer")
            << "grid" << SalesGrid::kProduct << "\r3" << -1 << QString();
    }

    void fastKeysLandAsSlowKeys()
    {
        QFETCH(QString, start);
        QFETCH(int, col);
        QFETCH(QString, keys);
        QFETCH(int, checkCol);
        QFETCH(QString, checkText);
        const QStringList slow = typed(start, col, keys, true);
        const QStringList fast = typed(start, col, keys, false);
        if (checkCol >= 0)
            QVERIFY2(slow.contains(QStringLiteral("0,%1 %2").arg(checkCol).arg(checkText)),
                     qPrintable(slow.join('\n')));
        for (int i = 0; i < qMax(slow.size(), fast.size()); ++i)
            QVERIFY2(fast.value(i) == slow.value(i),
                     qPrintable(QStringLiteral("typed at once: %1\none at a time: %2\n")
                                    .arg(fast.value(i), slow.value(i))));
    }

    // The party's name list had the keyboard while it was open; the window system reports that
    // only after the list has closed and the keys typed after it have taken the cursor through the
    // header into the grid (the test platform, too, makes a list the focus window a moment after
    // it opens). The closed list takes neither the focus nor the keys reported to it meanwhile:
    // the product code lands in the grid, not after the party's name.
    void closedListMadeTheFocusWindowLateTakesNoKeys()
    {
        MsgRecorder msgs;
        FrmSalBilNew* form = newInvoice(QStringLiteral("header"), 0);
        QVERIFY(form);
        auto* party = form->findChild<QComboBox*>(QStringLiteral("CmbParty"));
        party->setFocus(Qt::OtherFocusReason);
        // The name typed opens the list at once; Enter takes the name and closes it, and one more
        // goes from the vehicle past "Don't Update Stock" to the grid, before any event is handled.
        QTest::keyClicks(party, QStringLiteral("MEHTA SUPPLY"));
        QAbstractItemView* list = party->completer()->popup();
        QVERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        TypedKeys::type(QStringLiteral("\r"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        QCOMPARE(QApplication::focusWidget(), grid);
        typeAheadSettle();
        QCOMPARE(QGuiApplication::focusWindow(), list->windowHandle()); // late, as at the keyboard
        for (const char key : {'S', 'B'})
            QTest::keyClick(list->windowHandle(), key);
        m_window->activateWindow();
        typeAheadSettle();
        TypedKeys::type(QStringLiteral("1\r"));
        typeAheadSettle();
        QCOMPARE(party->currentText(), QString("MEHTA SUPPLY"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kCode), QString("SB1"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kProductId), QString("1"));
        QCOMPARE(msgs.count(), 0);
        SettingsFixture::closeForm(form);
    }
};

ZENTAVO_TEST_MAIN(TstTypeAhead)
#include "tst_typeahead.moc"
