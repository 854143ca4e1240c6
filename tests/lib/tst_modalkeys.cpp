// Which keys reported to a window are meant for the modal window that is opening over it: the
// decision the X11 key hand-over makes for every key (the hand-over itself needs an X server).
#include "ModalKeys.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

class TstModalKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void forTheModal_data()
    {
        QTest::addColumn<QString>("keyWindow");
        QTest::addColumn<QString>("modal");
        QTest::addColumn<Qt::WindowModality>("modality");
        QTest::addColumn<bool>("expected");
        // Windows: "main" (the document window), "other" (a second main window), "dialog" (the
        // modal, opened over main), "child" (a native child of main), "popup" (a list dropped down
        // over the dialog), "inner" (a window the dialog opened), "hidden" (a closed modal over
        // main), "" (none, or no window of this program).
        QTest::newRow("key to the window under an application-modal message")
            << "main"
            << "dialog" << Qt::ApplicationModal << true;
        QTest::newRow("key to a native child of that window") << "child"
                                                              << "dialog" << Qt::ApplicationModal << true;
        QTest::newRow("key to another main window") << "other"
                                                    << "dialog" << Qt::ApplicationModal << true;
        QTest::newRow("key to the message itself") << "dialog"
                                                   << "dialog" << Qt::ApplicationModal << false;
        QTest::newRow("key to a list dropped down over it") << "popup"
                                                            << "dialog" << Qt::ApplicationModal << false;
        QTest::newRow("key to a window the message opened") << "inner"
                                                            << "dialog" << Qt::ApplicationModal << false;
        QTest::newRow("no modal window") << "main"
                                         << "" << Qt::ApplicationModal << false;
        QTest::newRow("modal window already closed") << "main"
                                                     << "hidden" << Qt::ApplicationModal << false;
        QTest::newRow("key to no window of the program") << ""
                                                         << "dialog" << Qt::ApplicationModal << false;
        QTest::newRow("window-modal: the window it was opened over") << "main"
                                                                     << "dialog" << Qt::WindowModal << true;
        QTest::newRow("window-modal: a window it does not block") << "other"
                                                                  << "dialog" << Qt::WindowModal << false;
        QTest::newRow("not modal at all") << "main"
                                          << "dialog" << Qt::NonModal << false;
    }
    void forTheModal()
    {
        QFETCH(QString, keyWindow);
        QFETCH(QString, modal);
        QFETCH(Qt::WindowModality, modality);
        QFETCH(bool, expected);

        QWindow main;
        QWindow other;
        QWindow child(&main);
        QWindow dialog;
        dialog.setTransientParent(&main);
        dialog.setModality(modality);
        QWindow hidden;
        hidden.setTransientParent(&main);
        hidden.setModality(Qt::ApplicationModal);
        QWindow inner;
        inner.setTransientParent(&dialog);
        QWindow popup(static_cast<QScreen*>(nullptr));
        popup.setFlags(Qt::Popup);
        popup.setTransientParent(&dialog);
        for (QWindow* w : {&main, &other, &dialog, &inner, &popup})
            w->show();
        child.show();

        const QHash<QString, const QWindow*> named{
            {QStringLiteral("main"), &main},    {QStringLiteral("other"), &other},
            {QStringLiteral("child"), &child},  {QStringLiteral("dialog"), &dialog},
            {QStringLiteral("popup"), &popup},  {QStringLiteral("inner"), &inner},
            {QStringLiteral("hidden"), &hidden}};
        QCOMPARE(ModalKeys::forTheModal(named.value(keyWindow), named.value(modal)), expected);
    }
};

ZENTAVO_TEST_MAIN(TstModalKeys)
#include "tst_modalkeys.moc"
