// Which keys reported to a window are meant for the modal window that is opening over it, and which
// keys queued in Qt are taken back when their window closes: the decisions the X11 key hand-over
// makes for every key (the hand-over itself needs an X server).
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

    // Keys passed on to Qt and not yet delivered when the question they were typed to closes (a
    // letter answered it, the date typed right behind): those still queued for the question are
    // taken back in the order typed, the key delivered and those before it are not, nor the keys
    // of another window; a key delivered (or taken as a shortcut) settles every key before it.
    void keysStillQueuedAreTakenBack()
    {
        using Key = ModalKeys::KeysInFlight::Key;
        constexpr quintptr question = 7;
        constexpr quintptr main = 3;
        ModalKeys::KeysInFlight keys;
        keys.passed({question, 29, 100, true, {}});  // y
        keys.passed({question, 29, 101, false, {}}); // its release
        keys.passed({question, 10, 102, true, {}});  // 1
        keys.passed({main, 10, 103, false, {}});
        keys.passed({question, 17, 104, true, {}}); // 8
        keys.delivered(29, 100, true);
        auto described = [](const QList<Key>& list) {
            QStringList out;
            for (const Key& k : list)
                out << QStringLiteral("%1:%2%3").arg(k.code).arg(k.time).arg(k.press ? "" : "r");
            return out.join(u' ');
        };
        QCOMPARE(described(keys.takeBack([](const Key& k) { return k.window == question; })),
                 QString("29:101r 10:102 17:104"));
        QVERIFY(!keys.isEmpty());
        keys.delivered(10, 103, false);
        QVERIFY(keys.isEmpty());

        // A key of another window delivered after them: the keys before it have gone their way.
        keys.passed({question, 10, 200, true, {}});
        keys.passed({main, 11, 201, true, {}});
        keys.delivered(11, 201, true);
        QCOMPARE(described(keys.takeBack([](const Key&) { return true; })), QString());
        // Only the latest 64 are kept.
        for (quint32 t = 0; t < 70; ++t)
            keys.passed({main, 12, t, true, {}});
        QCOMPARE(keys.takeBack([](const Key& k) { return k.time < 6; }).size(), 0);
        QCOMPARE(keys.takeBack([](const Key&) { return true; }).size(), 64);
    }
};

ZENTAVO_TEST_MAIN(TstModalKeys)
#include "tst_modalkeys.moc"
