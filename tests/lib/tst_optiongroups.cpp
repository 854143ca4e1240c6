// Arrow keys in groups of options: the order options read in on the screen, the walk of a group
// (checking and focusing, round from the last to the first, past hidden and disabled options),
// and options standing on a window beside a box of options of its own.
#include "LibFun01Keys.h"
#include "OptionGroups.h"
#include "TestMain.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

using Rects = QList<QRect>;
using Order = std::vector<int>;

namespace {

// A window with one box of options laid out in `layout` (each letter an option named by it, in
// that order on the screen), made in the order `made`, and a line box after the group.
struct OptionBox
{
    OptionBox(const QString& made, const QString& layout, QBoxLayout::Direction direction)
    {
        window = std::make_unique<QWidget>();
        before = new QLineEdit(window.get());
        auto* box = new QGroupBox(QStringLiteral("Destination"), window.get());
        for (const QChar c : made) {
            auto* o = new QRadioButton(QString(c), box);
            o->setObjectName(QString(c));
        }
        auto* line = new QBoxLayout(direction, box);
        for (const QChar c : layout)
            line->addWidget(option(c));
        after = new QLineEdit(window.get());
        auto* outer = new QVBoxLayout(window.get());
        outer->addWidget(before);
        outer->addWidget(box);
        outer->addWidget(after);
        LibFun01::InstallFormKeys(window.get());
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    QRadioButton* option(QChar name) const { return window->findChild<QRadioButton*>(QString(name)); }

    // The checked option's name, "*" after it when it has the focus too.
    QString checked() const
    {
        for (QRadioButton* o : window->findChildren<QRadioButton*>()) {
            if (o->isChecked())
                return o->objectName() + (o->hasFocus() ? QStringLiteral("*") : QString());
        }
        return QStringLiteral("none");
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
};

} // namespace

class TstOptionGroups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readingOrder_data();
    void readingOrder();
    void arrows_data();
    void arrows();
    void arrowClicks();
    void tabEntersAtTheChoice_data();
    void tabEntersAtTheChoice();
    void nestedBoxesKeepTheirChoice();
};

void TstOptionGroups::readingOrder_data()
{
    QTest::addColumn<Rects>("rects");
    QTest::addColumn<Order>("order");
    QTest::newRow("column") << Rects{{10, 40, 80, 20}, {10, 10, 80, 20}, {10, 70, 80, 20}} << Order{1, 0, 2};
    QTest::newRow("row") << Rects{{200, 10, 80, 20}, {10, 10, 80, 20}, {100, 10, 80, 20}} << Order{1, 2, 0};
    QTest::newRow("grid by rows") << Rects{{100, 40, 80, 20},
                                           {10, 40, 80, 20},
                                           {100, 10, 80, 20},
                                           {10, 10, 80, 20}}
                                  << Order{3, 2, 1, 0};
    // A taller option centred in its row reads with the row, not after it.
    QTest::newRow("row of mixed heights")
        << Rects{{100, 10, 80, 20}, {10, 0, 80, 44}, {200, 14, 80, 16}} << Order{1, 0, 2};
    QTest::newRow("one") << Rects{{5, 5, 10, 10}} << Order{0};
    QTest::newRow("none") << Rects{} << Order{};
}

void TstOptionGroups::readingOrder()
{
    QFETCH(Rects, rects);
    QFETCH(Order, order);
    QCOMPARE(OptionGroups::readingOrder(rects), order);
}

void TstOptionGroups::arrows_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("across");
    QTest::addColumn<QString>("off");      // options hidden (lower case: disabled)
    QTest::addColumn<QString>("keys");     // D down, U up, R right, L left, T tab
    QTest::addColumn<QStringList>("seen"); // what is checked (and focused) after each key
    QTest::newRow("column down and up") << "SPF"
                                        << "SPF" << false << ""
                                        << "DDUU" << QStringList{"P*", "F*", "P*", "S*"};
    QTest::newRow("column round the ends") << "SPF"
                                           << "SPF" << false << ""
                                           << "UD" << QStringList{"F*", "S*"};
    QTest::newRow("column right and left") << "SPF"
                                           << "SPF" << false << ""
                                           << "RRL" << QStringList{"P*", "F*", "P*"};
    QTest::newRow("row down and right") << "SPF"
                                        << "SPF" << true << ""
                                        << "DRL" << QStringList{"P*", "F*", "P*"};
    QTest::newRow("laid out apart from the making") << "SPF"
                                                    << "PSF" << false << ""
                                                    << "DDD" << QStringList{"F*", "P*", "S*"};
    QTest::newRow("past a hidden option") << "SPF"
                                          << "SPF" << false << "P"
                                          << "DU" << QStringList{"F*", "S*"};
    QTest::newRow("past a disabled option") << "SPF"
                                            << "SPF" << false << "p"
                                            << "DU" << QStringList{"F*", "S*"};
    QTest::newRow("tab leaves the group") << "SPF"
                                          << "SPF" << false << ""
                                          << "DT" << QStringList{"P*", "P"};
    QTest::newRow("alone: nothing to go to") << "SPF"
                                             << "SPF" << false << "PF"
                                             << "DR" << QStringList{"S*", "S*"};
}

void TstOptionGroups::arrows()
{
    QFETCH(QString, made);
    QFETCH(QString, layout);
    QFETCH(bool, across);
    QFETCH(QString, off);
    QFETCH(QString, keys);
    QFETCH(QStringList, seen);
    OptionBox f(made, layout, across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (const QChar c : off) {
        if (c.isUpper())
            f.option(c)->hide();
        else
            f.option(c.toUpper())->setEnabled(false);
    }
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.option(u'S')->setChecked(true);
    f.option(u'S')->setFocus(Qt::TabFocusReason);
    QStringList got;
    for (const QChar k : keys) {
        const Qt::Key key = k == u'D'   ? Qt::Key_Down
                            : k == u'U' ? Qt::Key_Up
                            : k == u'R' ? Qt::Key_Right
                            : k == u'L' ? Qt::Key_Left
                                        : Qt::Key_Tab;
        QTest::keyClick(QApplication::focusWidget(), key);
        got << f.checked();
    }
    QCOMPARE(got, seen);
    if (keys.endsWith(u'T'))
        QCOMPARE(QApplication::focusWidget(), f.after);
}

// What listens to a choice hears an arrow key's as a click, so a box that follows "File" follows
// it by key; a key from an option that has the focus but is not chosen chooses the next.
void TstOptionGroups::arrowClicks()
{
    OptionBox f(QStringLiteral("SPF"), QStringLiteral("SPF"), QBoxLayout::TopToBottom);
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.after->setEnabled(false);
    QObject::connect(f.option(u'F'), &QRadioButton::toggled, f.after, &QWidget::setEnabled);
    QSignalSpy clicks(f.option(u'F'), &QAbstractButton::clicked);
    f.option(u'S')->setChecked(true);
    f.option(u'P')->setFocus(Qt::MouseFocusReason); // focused, not chosen: the key chooses
    QTest::keyClick(f.option(u'P'), Qt::Key_Down);
    QCOMPARE(f.checked(), QStringLiteral("F*"));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(f.after->isEnabled());
    QTest::keyClick(f.option(u'F'), Qt::Key_Up);
    QCOMPARE(f.checked(), QStringLiteral("P*"));
    QVERIFY(!f.after->isEnabled());
}

void TstOptionGroups::tabEntersAtTheChoice_data()
{
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("checked");
    QTest::newRow("Tab, the middle option chosen") << false << "P";
    QTest::newRow("Tab, the last") << false << "F";
    QTest::newRow("Shift+Tab, the first") << true << "S";
    QTest::newRow("Shift+Tab, the middle") << true << "P";
}

// Whichever way Tab comes into a group, it lands on the choice; the next Tab leaves the group.
void TstOptionGroups::tabEntersAtTheChoice()
{
    QFETCH(bool, back);
    QFETCH(QString, checked);
    OptionBox f(QStringLiteral("SPF"), QStringLiteral("SPF"), QBoxLayout::TopToBottom);
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.option(checked.at(0))->setChecked(true);
    QLineEdit* from = back ? f.after : f.before;
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(f.checked(), checked + u'*');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), back ? f.before : f.after);
}

// Options on the window itself and a box of options inside it are two choices, by mouse and by
// key alike.
void TstOptionGroups::nestedBoxesKeepTheirChoice()
{
    QWidget window;
    auto* byAccount = new QRadioButton(QStringLiteral("Select Account"), &window);
    auto* byGroup = new QRadioButton(QStringLiteral("Select Account Group"), &window);
    auto* box = new QGroupBox(QStringLiteral("Report"), &window);
    auto* detail = new QRadioButton(QStringLiteral("Detail"), box);
    auto* summary = new QRadioButton(QStringLiteral("Summary"), box);
    auto* boxLines = new QVBoxLayout(box);
    boxLines->addWidget(detail);
    boxLines->addWidget(summary);
    auto* lines = new QVBoxLayout(&window);
    for (QWidget* w :
         {static_cast<QWidget*>(byAccount), static_cast<QWidget*>(byGroup), static_cast<QWidget*>(box)})
        lines->addWidget(w);
    byAccount->setChecked(true);
    detail->setChecked(true);
    LibFun01::InstallFormKeys(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::mouseClick(byGroup, Qt::LeftButton, {}, QPoint(6, byGroup->height() / 2));
    QVERIFY(byGroup->isChecked() && !byAccount->isChecked());
    QVERIFY(detail->isChecked());
    summary->setFocus(Qt::TabFocusReason);
    QTest::keyClick(summary, Qt::Key_Up); // round to Detail, still in the box
    QVERIFY(detail->isChecked() && detail->hasFocus());
    QVERIFY(byGroup->isChecked());
    byGroup->setFocus(Qt::TabFocusReason);
    QTest::keyClick(byGroup, Qt::Key_Down); // round to Select Account, not into the box
    QVERIFY(byAccount->isChecked() && byAccount->hasFocus());
    QVERIFY(detail->isChecked());
}

ZENTAVO_TEST_MAIN(TstOptionGroups)
#include "tst_optiongroups.moc"
