// One Escape over a dropped-down list closes the list and nothing else, in every kind of window
// (a dialog in the work area, which rejects itself on Escape; a window whose Close the work area
// presses; a window with its own Escape key; a dialog of its own); the next Escape closes the
// window. The window system may hand the key to the list as a shortcut offer only, the list
// closing then, and the key itself to the box the list drops from: both orders are driven.
#include "FormButtons.h"
#include "LibFun01Keys.h"
#include "TestMain.h"
#include "WindowHost.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

class TstEscapeOverList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listFirstThenWindow_data();
    void listFirstThenWindow();
};

void TstEscapeOverList::listFirstThenWindow_data()
{
    QTest::addColumn<QString>("window"); // areaDialog, areaWindow, ownEscape, dialog
    QTest::addColumn<bool>("offerOnly"); // the list sees only the shortcut offer of the key
    for (const char* window : {"areaDialog", "areaWindow", "ownEscape", "dialog"}) {
        QTest::addRow("%s, key to the list", window) << QString::fromLatin1(window) << false;
        QTest::addRow("%s, offer to the list", window) << QString::fromLatin1(window) << true;
    }
}

void TstEscapeOverList::listFirstThenWindow()
{
    QFETCH(QString, window);
    QFETCH(bool, offerOnly);
    QMainWindow main;
    main.resize(800, 600);
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    const bool isDialog = window.endsWith(QLatin1String("ialog"));
    QWidget* form = isDialog ? new QDialog : new QWidget;
    auto* lay = new QVBoxLayout(form);
    auto* cboKind = new QComboBox;
    cboKind->addItems({QStringLiteral("Sales"), QStringLiteral("Purchase")});
    auto* cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"));
    lay->addWidget(cboKind);
    lay->addWidget(cmdClose);
    QObject::connect(cmdClose, &QPushButton::clicked, form, &QWidget::close);
    if (window == QLatin1String("ownEscape"))
        FormButtons::escapePresses(form, cmdClose);
    LibFun01::InstallFormKeys(form);
    const QPointer<QWidget> guard(form);
    std::unique_ptr<QWidget> own;
    if (window == QLatin1String("dialog")) {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    } else {
        WindowHost::addToArea(area, form);
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
    }
    cboKind->setFocus();
    cboKind->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget* list = cboKind->view();

    if (offerOnly) {
        QKeyEvent offer(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(list, &offer);
        cboKind->hidePopup();
        QTest::keyPress(cboKind, Qt::Key_Escape);
        QTest::keyRelease(cboKind, Qt::Key_Escape);
    } else {
        QTest::keyClick(list, Qt::Key_Escape);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!cboKind->view()->isVisible());
    QVERIFY2(guard && guard->isVisible(), "the window closed with the list");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(!guard || !guard->isVisible());
}

ZENTAVO_TEST_MAIN(TstEscapeOverList)
#include "tst_escapeoverlist.moc"
