// The one way a window shows a refusal: its box as given, then the tab, the box (emptied for a
// duplicate) or the grid cell it names.
#include "MsgRecorder.h"
#include "RefusalBox.h"
#include "TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window of two tabs: a name box on the first, a grid and a code box on the second.
struct RefusalBoxForm
{
    RefusalBoxForm()
    {
        auto* lay = new QVBoxLayout(&form);
        tabs = new QTabWidget(&form);
        lay->addWidget(tabs);
        // Made without a parent; addTab() below takes the page over, so it is destroyed with the
        // form. The same goes for the second page.
        auto* first = new QWidget;
        auto* firstLay = new QVBoxLayout(first);
        txtName = new QLineEdit(first);
        // A refusal names its control by this object name, so the names here must match those in
        // the tests.
        txtName->setObjectName("txtName");
        // Both boxes start with text, so that an emptied box can be told from an untouched one.
        txtName->setText("Kilogram");
        firstLay->addWidget(txtName);
        tabs->addTab(first, "General");
        auto* second = new QWidget;
        auto* secondLay = new QVBoxLayout(second);
        txtCode = new QLineEdit(second);
        txtCode->setObjectName("txtCode");
        txtCode->setText("KG");
        secondLay->addWidget(txtCode);
        // Four rows by three columns, so that cell (2, 1) exists.
        grid = new QTableWidget(4, 3, second);
        grid->setObjectName("Fg");
        secondLay->addWidget(grid);
        tabs->addTab(second, "Values");
        // A widget has the keyboard focus only in a visible, active window, so without these two
        // calls the focus checks would fail.
        form.show();
        QApplication::setActiveWindow(&form);
    }
    // Held by value as the parent of everything below; the pointers own nothing and are valid as
    // long as the form lives.
    QWidget form;
    QTabWidget* tabs = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtCode = nullptr;
    QTableWidget* grid = nullptr;
};

} // namespace

class TstRefusalBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boxShowsTextTitleAndIcon_data();
    void boxShowsTextTitleAndIcon();
    void focusGoesToTheNamedBoxOnItsTab();
    void duplicateEmptiesTheBox();
    void cellRefusalSelectsTheCell();
    void unknownControlOnlyShowsTheBox();
};

// The two icon types are separate enums, so they pass through the table as plain integers. The
// cases pair each refusal icon with the message icon it must become.
void TstRefusalBox::boxShowsTextTitleAndIcon_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("shown");
    using I = Documents::Refusal::Icon;
    QTest::newRow("none") << int(I::None) << int(Msg::Icon::None);
    QTest::newRow("information") << int(I::Information) << int(Msg::Icon::Information);
    QTest::newRow("warning") << int(I::Warning) << int(Msg::Icon::Warning);
    QTest::newRow("critical") << int(I::Critical) << int(Msg::Icon::Critical);
}

void TstRefusalBox::boxShowsTextTitleAndIcon()
{
    QFETCH(int, icon);
    QFETCH(int, shown);
    MsgRecorder msgs;
    // No window is passed here: the box is shown without a control to go to.
    RefusalBox::show(
        Documents::Refusal::with(Documents::Refusal::Icon(icon), "Enter User Name.", "Validation Message"));
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(msgs.last().text, QString("Enter User Name."));
    QCOMPARE(msgs.last().title, QString("Validation Message"));
    QCOMPARE(int(msgs.last().icon), shown);
}

void TstRefusalBox::focusGoesToTheNamedBoxOnItsTab()
{
    MsgRecorder msgs;
    RefusalBoxForm f;
    Documents::Refusal r =
        Documents::Refusal::info("This code already exists.", "Validation message", "txtCode");
    // Tabs count from 0, so this is "Values". The form opens on "General", and a box on a hidden
    // page cannot take the focus, so the tab has to change first.
    r.tab = 1;
    RefusalBox::show(r, &f.form);
    QCOMPARE(f.tabs->currentIndex(), 1);
    // The focus may arrive only once events are processed, so the check is repeated for a while
    // rather than made once.
    QTRY_VERIFY(f.txtCode->hasFocus());
    QCOMPARE(f.txtCode->text(), QString("KG")); // kept: no duplicate
    QCOMPARE(msgs.count(), 1);
}

void TstRefusalBox::duplicateEmptiesTheBox()
{
    MsgRecorder msgs;
    RefusalBoxForm f;
    Documents::Refusal r =
        Documents::Refusal::info("Unit Name already exist", "Validation Message", "txtName");
    // Emptying is asked for by this flag alone; the refusal is otherwise of the same kind as the
    // one above, whose box keeps its text.
    r.clearBox = true;
    RefusalBox::show(r, &f.form);
    QCOMPARE(f.txtName->text(), QString());
    QTRY_VERIFY(f.txtName->hasFocus());
}

void TstRefusalBox::cellRefusalSelectsTheCell()
{
    MsgRecorder msgs;
    RefusalBoxForm f;
    // The 2 and 1 are the row and column, both from 0. No tab is given although the grid lies on
    // the second one, so the grid can get the focus only if its page is brought to the front as
    // well.
    RefusalBox::show(
        Documents::Refusal::info("Blank Value is not allowded.", "Validation Message", "Fg", 2, 1), &f.form);
    QCOMPARE(f.grid->currentRow(), 2);
    QCOMPARE(f.grid->currentColumn(), 1);
    QTRY_VERIFY(f.grid->hasFocus());
}

void TstRefusalBox::unknownControlOnlyShowsTheBox()
{
    MsgRecorder msgs;
    RefusalBoxForm f;
    // Gives the form a known state, on the first tab. No control is called CboPrinter, so after
    // the message the tab and the text must be as they were.
    f.txtName->setFocus();
    RefusalBox::show(Documents::Refusal::info("Printer Name contains spaces.", "Message", "CboPrinter"),
                     &f.form);
    QCOMPARE(msgs.count(), 1);
    QCOMPARE(f.tabs->currentIndex(), 0);
    QCOMPARE(f.txtName->text(), QString("Kilogram"));
}

ZENTAVO_TEST_MAIN(TstRefusalBox)
#include "tst_refusalbox.moc"
