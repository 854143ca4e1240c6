// A key that leaves a dropped-down list to act on the window (a save key, a button's letter,
// Tab) takes the entry Enter would take, closes the list and then acts, once; Escape closes the
// list and keeps what the box had. The three lists the forms drop: a pick list's own list, a
// completer's list of names, and a header's list of names dropped as a name is typed.
#include "HeaderBoxes.h"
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

// A form of a unit pick list, a name box with a completer, a header party list, a box after them,
// and two buttons that note what the boxes hold when they act (and whether a list was still open).
struct DroppedListForm
{
    QWidget form;
    QComboBox* unit = new QComboBox(&form);
    QLineEdit* name = new QLineEdit(&form);
    QComboBox* party = Entry::headerListBox(QStringLiteral("CmbParty"), &form);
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
             {static_cast<QWidget*>(unit), static_cast<QWidget*>(name), static_cast<QWidget*>(party),
              static_cast<QWidget*>(after), static_cast<QWidget*>(save), static_cast<QWidget*>(open)})
            layout->addWidget(w);
        unit->addItems({QStringLiteral("Plate"), QStringLiteral("Kilogram"), QStringLiteral("Dozen")});
        names->setCaseSensitivity(Qt::CaseInsensitive);
        name->setCompleter(names);
        party->addItems({QStringLiteral("Kumar Stores"), QStringLiteral("Mehta Supply"),
                         QStringLiteral("Mehta Traders")});
        party->setCurrentIndex(-1);
        QObject::connect(unit, &QComboBox::activated, &form,
                         [this](int row) { log << QStringLiteral("chose ") + unit->itemText(row); });
        QObject::connect(save, &QPushButton::clicked, &form,
                         [this] { log << acted(QStringLiteral("save")); });
        QObject::connect(open, &QPushButton::clicked, &form,
                         [this] { log << acted(QStringLiteral("open")); });
        LibFun01::InstallFormKeys(&form);
        form.resize(300, 240);
        form.show();
        form.activateWindow();
    }

    // What the boxes hold: "unit/name/party", and whether a list is still open.
    QString held() const
    {
        return unit->currentText() + QLatin1Char('/') + name->text() + QLatin1Char('/') +
               party->currentText();
    }
    QString acted(const QString& what) const
    {
        return what + QLatin1Char(' ') + held() +
               (QApplication::activePopupWidget() ? QStringLiteral(" under a list") : QString());
    }
    QString focus() const
    {
        const QWidget* at = QApplication::focusWidget();
        if (at == unit)
            return QStringLiteral("unit");
        if (at == name)
            return QStringLiteral("name");
        if (at == party || party->isAncestorOf(at))
            return QStringLiteral("party");
        return at == after ? QStringLiteral("after") : QStringLiteral("other");
    }
};

void droppedListSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Drops the list and highlights an entry without choosing it: "K" in the unit list (Kilogram);
// "kum" and Down twice in the names (Kumar Traders); "meh" in the party list (Mehta Supply).
QAbstractItemView* droppedListOpen(DroppedListForm& f, const QString& list)
{
    if (list == u"unit") {
        f.unit->setFocus();
        f.unit->showPopup();
        droppedListSettle();
        TypedKeys::type(QStringLiteral("K"));
        return f.unit->view();
    }
    if (list == u"names") {
        f.name->setFocus();
        TypedKeys::type(QStringLiteral("kum"));
        droppedListSettle();
        TypedKeys::press(Qt::Key_Down);
        TypedKeys::press(Qt::Key_Down);
        return f.names->popup();
    }
    f.party->setFocus();
    TypedKeys::type(QStringLiteral("meh"));
    droppedListSettle();
    return f.party->completer()->popup();
}

} // namespace

class TstDroppedList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyLeavingTheList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected"); // the log | unit/name/party | the box with the focus
        const int none = int(Qt::NoModifier);
        const int alt = int(Qt::AltModifier);
        QTest::newRow("unit: F12") << "unit" << int(Qt::Key_F12) << none
                                   << "chose Kilogram,save Kilogram//|Kilogram//|unit";
        QTest::newRow("unit: a button's letter")
            << "unit" << int(Qt::Key_O) << alt << "chose Kilogram,open Kilogram//|Kilogram//|unit";
        QTest::newRow("unit: Tab") << "unit" << int(Qt::Key_Tab) << none << "chose Kilogram|Kilogram//|name";
        QTest::newRow("unit: Escape") << "unit" << int(Qt::Key_Escape) << none << "|Plate//|unit";
        QTest::newRow("names: F12") << "names" << int(Qt::Key_F12) << none
                                    << "save Plate/Kumar Traders/|Plate/Kumar Traders/|name";
        QTest::newRow("names: a button's letter")
            << "names" << int(Qt::Key_O) << alt << "open Plate/Kumar Traders/|Plate/Kumar Traders/|name";
        // The arrows put the name in the box as they move.
        QTest::newRow("names: Escape")
            << "names" << int(Qt::Key_Escape) << none << "|Plate/Kumar Traders/|name";
        QTest::newRow("party: F12") << "party" << int(Qt::Key_F12) << none
                                    << "save Plate//Mehta Supply|Plate//Mehta Supply|party";
        QTest::newRow("party: a button's letter")
            << "party" << int(Qt::Key_O) << alt << "open Plate//Mehta Supply|Plate//Mehta Supply|party";
        QTest::newRow("party: Tab") << "party" << int(Qt::Key_Tab) << none << "|Plate//Mehta Supply|after";
        QTest::newRow("party: Escape") << "party" << int(Qt::Key_Escape) << none << "|Plate//meh|party";
    }

    void keyLeavingTheList()
    {
        QFETCH(QString, list);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        DroppedListForm f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        QAbstractItemView* view = droppedListOpen(f, list);
        QVERIFY(view->isVisible());
        QVERIFY(f.log.isEmpty());
        TypedKeys::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        droppedListSettle();
        QCOMPARE(f.log.join(QLatin1Char(',')) + QLatin1Char('|') + f.held() + QLatin1Char('|') + f.focus(),
                 expected);
        QVERIFY(!view->isVisible());
    }

    // A list that says what Enter takes from it gives that to a save key, not its current name.
    void aListsOwnTakeIsUsed()
    {
        DroppedListForm f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        TypeAhead::takeOnLeave(f.names->popup(), [name = f.name] { name->setText(QStringLiteral("taken")); });
        droppedListOpen(f, QStringLiteral("names"));
        TypedKeys::press(Qt::Key_F12);
        droppedListSettle();
        QCOMPARE(f.log, QStringList{QStringLiteral("save Plate/taken/")});
    }
};

ZENTAVO_TEST_MAIN(TstDroppedList)
#include "tst_droppedlist.moc"
