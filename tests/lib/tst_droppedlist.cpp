// A key that leaves a dropped-down list to act on the window (a save key, a button's letter,
// Tab) takes the entry the list shows highlighted, closes the list and then acts, once; Escape
// closes the list and keeps the entry the box had. Driven on a bare form with the forms' keys.
#include "LibFun01Keys.h"
#include "TestMain.h"
#include "TypeAhead.h"
#include "TypedKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

// A form of a unit list, a name box with a list of names typed into, a box after them, and two
// buttons that note what the unit list and the name box hold when they act.
struct DroppedListForm
{
    QWidget form;
    QComboBox* unit = new QComboBox(&form);
    QLineEdit* name = new QLineEdit(&form);
    QLineEdit* after = new QLineEdit(&form);
    QPushButton* save = new QPushButton(QStringLiteral("&Save (F12)"), &form);
    QPushButton* open = new QPushButton(QStringLiteral("&Open"), &form);
    QCompleter* names = new QCompleter(
        new QStringListModel({QStringLiteral("Kumar Stores"), QStringLiteral("Kumar Traders")}, &form),
        &form);
    QStringList log;

    DroppedListForm()
    {
        auto* layout = new QVBoxLayout(&form);
        for (QWidget* w :
             {static_cast<QWidget*>(unit), static_cast<QWidget*>(name), static_cast<QWidget*>(after),
              static_cast<QWidget*>(save), static_cast<QWidget*>(open)})
            layout->addWidget(w);
        unit->addItems({QStringLiteral("Plate"), QStringLiteral("Kilogram"), QStringLiteral("Dozen")});
        names->setCaseSensitivity(Qt::CaseInsensitive);
        name->setCompleter(names);
        QObject::connect(unit, &QComboBox::activated, &form,
                         [this](int row) { log << QStringLiteral("chose ") + unit->itemText(row); });
        QObject::connect(save, &QPushButton::clicked, &form,
                         [this] { log << acted(QStringLiteral("save")); });
        QObject::connect(open, &QPushButton::clicked, &form,
                         [this] { log << acted(QStringLiteral("open")); });
        LibFun01::InstallFormKeys(&form);
        form.resize(300, 200);
        form.show();
        form.activateWindow();
    }

    QString acted(const QString& what) const
    {
        return what + QLatin1Char(' ') + unit->currentText() + QLatin1Char('/') + name->text() +
               (QApplication::activePopupWidget() ? QStringLiteral(" under a list") : QString());
    }
};

void droppedListSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TstDroppedList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyLeavingTheUnitList_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected"); // the log, then the unit and the box with the focus
        QTest::newRow("F12") << int(Qt::Key_F12) << int(Qt::NoModifier)
                             << "chose Kilogram,save Kilogram/|Kilogram|unit";
        QTest::newRow("a button's letter")
            << int(Qt::Key_O) << int(Qt::AltModifier) << "chose Kilogram,open Kilogram/|Kilogram|unit";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "chose Kilogram|Kilogram|name";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "|Plate|unit";
    }

    // "K" typed into the open unit list highlights Kilogram without choosing it.
    void keyLeavingTheUnitList()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        DroppedListForm f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        f.unit->setFocus();
        f.unit->showPopup();
        droppedListSettle();
        QVERIFY(f.unit->view()->isVisible());
        TypedKeys::type(QStringLiteral("K"));
        QCOMPARE(f.unit->view()->currentIndex().row(), 1);
        QCOMPARE(f.unit->currentText(), QStringLiteral("Plate"));
        TypedKeys::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        droppedListSettle();
        const QWidget* focus = QApplication::focusWidget();
        const QString at = focus == f.unit   ? QStringLiteral("unit")
                           : focus == f.name ? QStringLiteral("name")
                                             : QStringLiteral("other");
        QCOMPARE(f.log.join(QLatin1Char(',')) + QLatin1Char('|') + f.unit->currentText() + QLatin1Char('|') +
                     at,
                 expected);
        QVERIFY(!f.unit->view()->isVisible());
    }

    void keyLeavingAListOfNames_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected"); // the log, then the name box
        QTest::newRow("F12") << int(Qt::Key_F12) << int(Qt::NoModifier)
                             << "save Plate/Kumar Traders|Kumar Traders";
        QTest::newRow("a button's letter")
            << int(Qt::Key_O) << int(Qt::AltModifier) << "open Plate/Kumar Traders|Kumar Traders";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier)
                                << "|Kumar Traders"; // the arrows put the name in the box
    }

    // "kum" typed opens the list of names; Down twice highlights the second.
    void keyLeavingAListOfNames()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        DroppedListForm f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        f.name->setFocus();
        TypedKeys::type(QStringLiteral("kum"));
        droppedListSettle();
        QVERIFY(f.names->popup()->isVisible());
        TypedKeys::press(Qt::Key_Down);
        TypedKeys::press(Qt::Key_Down);
        QCOMPARE(f.names->popup()->currentIndex().row(), 1);
        TypedKeys::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        droppedListSettle();
        QCOMPARE(f.log.join(QLatin1Char(',')) + QLatin1Char('|') + f.name->text(), expected);
        QVERIFY(!f.names->popup()->isVisible());
    }

    // A list that says what Enter takes from it gives that to a save key, not its current name.
    void aListsOwnTakeIsUsed()
    {
        DroppedListForm f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        TypeAhead::takeOnLeave(f.names->popup(), [&f] { f.name->setText(QStringLiteral("taken")); });
        f.name->setFocus();
        TypedKeys::type(QStringLiteral("kum"));
        droppedListSettle();
        TypedKeys::press(Qt::Key_Down);
        TypedKeys::press(Qt::Key_F12);
        droppedListSettle();
        QCOMPARE(f.log, QStringList{QStringLiteral("save Plate/taken")});
    }
};

ZENTAVO_TEST_MAIN(TstDroppedList)
#include "tst_droppedlist.moc"
