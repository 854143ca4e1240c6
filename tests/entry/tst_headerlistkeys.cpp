// A header's list of names, dropped as a name is typed: a key that leaves it to act on the window
// (F12, a button's letter, Tab) takes the name Enter would take, closes the list, then acts;
// Escape keeps what was typed.
#include "HeaderBoxes.h"
#include "LibFun01Keys.h"
#include "TestMain.h"
#include "TypedKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A party box, a box after it, and two buttons that note what the party box holds when they act.
struct HeaderListKeysForm
{
    QWidget form;
    QComboBox* party = Entry::headerListBox(QStringLiteral("CmbParty"), &form);
    QLineEdit* after = new QLineEdit(&form);
    QPushButton* save = new QPushButton(QStringLiteral("&Save (F12)"), &form);
    QPushButton* open = new QPushButton(QStringLiteral("&Open"), &form);
    QStringList log;

    HeaderListKeysForm()
    {
        auto* layout = new QVBoxLayout(&form);
        for (QWidget* w : {static_cast<QWidget*>(party), static_cast<QWidget*>(after),
                           static_cast<QWidget*>(save), static_cast<QWidget*>(open)})
            layout->addWidget(w);
        party->addItems({QStringLiteral("Kumar Stores"), QStringLiteral("Mehta Supply"),
                         QStringLiteral("Mehta Traders")});
        party->setCurrentIndex(-1);
        QObject::connect(save, &QPushButton::clicked, &form,
                         [this] { log << QStringLiteral("save ") + party->currentText(); });
        QObject::connect(open, &QPushButton::clicked, &form,
                         [this] { log << QStringLiteral("open ") + party->currentText(); });
        LibFun01::InstallFormKeys(&form);
        form.resize(300, 200);
        form.show();
        form.activateWindow();
    }
};

void headerListKeysSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TstHeaderListKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyLeavingTheList_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected"); // the log, the party box, the box with the focus
        QTest::newRow("F12") << int(Qt::Key_F12) << int(Qt::NoModifier)
                             << "save Mehta Supply|Mehta Supply|party";
        QTest::newRow("a button's letter")
            << int(Qt::Key_O) << int(Qt::AltModifier) << "open Mehta Supply|Mehta Supply|party";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "|Mehta Supply|after";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "|meh|party";
    }

    // "meh" typed drops the list with the first name that begins with it highlighted.
    void keyLeavingTheList()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        HeaderListKeysForm f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        f.party->setFocus();
        TypedKeys::type(QStringLiteral("meh"));
        headerListKeysSettle();
        QAbstractItemView* list = f.party->completer()->popup();
        QVERIFY(list->isVisible());
        TypedKeys::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        headerListKeysSettle();
        const QWidget* focus = QApplication::focusWidget();
        const QString at = f.party->isAncestorOf(focus) || focus == f.party ? QStringLiteral("party")
                           : focus == f.after                               ? QStringLiteral("after")
                                                                            : QStringLiteral("other");
        QCOMPARE(f.log.join(QLatin1Char(',')) + QLatin1Char('|') + f.party->currentText() + QLatin1Char('|') +
                     at,
                 expected);
        QVERIFY(!list->isVisible());
    }
};

ZENTAVO_TEST_MAIN(TstHeaderListKeys)
#include "tst_headerlistkeys.moc"
