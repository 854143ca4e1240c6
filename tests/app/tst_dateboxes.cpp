// Every kind of date box of the program, made as its windows make it and under the program's key
// filters, typed into back to back in each form an operator types a date: the box shows and keeps
// the date typed whatever its display, and keeps the date it had when the typed one does not exist.
#include "FormLayout.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "LibFun01Keys.h"
#include "OpBalBreakup.h"
#include "TestMain.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

enum class Box { Header, Layout, Plain, BreakupCell };

const QDate kShown(2026, 12, 30);

struct DateBoxKind
{
    const char* name;
    Box kind;
    const char* format;
};

struct DateTyped
{
    const char* keys;
    QDate date;
};

struct DateBoxForm
{
    QWidget form;
    QDateEdit* box = nullptr;
    QTableView* grid = nullptr;
    Documents::GridRows* rows = nullptr;
    QLineEdit* next = nullptr;

    DateBoxForm(Box kind, const QString& format)
    {
        auto* layout = new QVBoxLayout(&form);
        switch (kind) {
        case Box::Header:
            box = Entry::headerDateBox(QStringLiteral("dtpDate"), &form);
            break;
        case Box::Layout:
            box = FormLayout::makeDateEdit(&form, QStringLiteral("DTPFrDt"), kShown, format);
            break;
        case Box::Plain:
            box = new QDateEdit(&form);
            break;
        case Box::BreakupCell: {
            rows = new Documents::GridRows(OpBalBreakup::gridColumns([] { return QStringList(); }), &form);
            grid = Documents::gridView(QStringLiteral("fg"), &form);
            grid->setModel(rows);
            Documents::bindGrid(grid, rows->columns());
            rows->setText(0, OpBalBreakup::GridCol::Date, kShown.toString(Documents::dateFormat()));
            layout->addWidget(grid);
            break;
        }
        }
        if (box) {
            box->setDate(kShown);
            layout->addWidget(box);
        }
        next = new QLineEdit(&form);
        layout->addWidget(next);
        LibFun01::InstallFormKeys(&form);
        form.show();
        QApplication::setActiveWindow(&form);
    }

    // The keys back to back, then Tab (Enter in the grid's cell); the date the box or cell holds.
    QDate typed(const QString& keys)
    {
        if (grid) {
            grid->setFocus();
            grid->setCurrentIndex(rows->index(0, OpBalBreakup::GridCol::Date));
            QTest::keyClicks(grid, keys.left(1));
            QTest::keyClicks(QApplication::focusWidget(), keys.mid(1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
            return QDate::fromString(rows->text(0, OpBalBreakup::GridCol::Date), Documents::dateFormat());
        }
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return box->date();
    }
};

} // namespace

class TstDateBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedDates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("expected");
        const DateBoxKind boxes[] = {{"header dd-MM-yyyy", Box::Header, "dd-MM-yyyy"},
                                     {"layout dd-MMM-yyyy", Box::Layout, "dd-MMM-yyyy"},
                                     {"layout dd/MM/yyyy", Box::Layout, "dd/MM/yyyy"},
                                     {"layout dd/MMM/yyyy", Box::Layout, "dd/MMM/yyyy"},
                                     {"plain", Box::Plain, ""},
                                     {"break-up cell dd-MMM-yyyy", Box::BreakupCell, "dd-MMM-yyyy"}};
        const DateTyped typings[] = {{"15032026", QDate(2026, 3, 15)},
                                     {"15-03-2026", QDate(2026, 3, 15)},
                                     {"15/03/2026", QDate(2026, 3, 15)},
                                     {"15Mar2026", QDate(2026, 3, 15)},
                                     {"15-mar-2026", QDate(2026, 3, 15)},
                                     {"01042027", QDate(2027, 4, 1)},
                                     {"5-3-26", QDate(2026, 3, 5)},
                                     {"16", QDate(2026, 12, 16)},
                                     {"1603", QDate(2026, 3, 16)},
                                     {"31-04-2026", kShown},
                                     {"30022026", kShown},
                                     {"CUS1", kShown}};
        for (const auto& b : boxes)
            for (const auto& t : typings)
                QTest::addRow("%s, %s", b.name, t.keys)
                    << int(b.kind) << QString::fromLatin1(b.format) << QString::fromLatin1(t.keys) << t.date;
    }

    void typedDates()
    {
        QFETCH(int, kind);
        QFETCH(QString, format);
        QFETCH(QString, keys);
        QFETCH(QDate, expected);
        DateBoxForm f(Box(kind), format);
        QCOMPARE(f.typed(keys), expected);
        if (f.box) {
            QCOMPARE(f.box->text(), f.box->locale().toString(expected, f.box->displayFormat()));
            QCOMPARE(QApplication::focusWidget(), f.next);
        }
    }

    // The characters show as they are typed, until the year is whole; the day and the month are
    // the box's as soon as they are typed.
    void typingShowsAsTyped()
    {
        DateBoxForm f(Box::Layout, QStringLiteral("dd-MMM-yyyy"));
        f.box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.box, "15/03/20");
        QCOMPARE(f.box->text(), QStringLiteral("15/03/20"));
        QCOMPARE(f.box->date(), QDate(2026, 3, 15));
        QTest::keyClick(f.box, Qt::Key_Backspace);
        QTest::keyClicks(f.box, "127");
        QCOMPARE(f.box->text(), QStringLiteral("15-Mar-2127"));
        QCOMPARE(f.box->date(), QDate(2127, 3, 15));
        // Shift pressed on its own for the month's capital goes on with the typing.
        QTest::keyClicks(f.box, "16");
        QTest::keyClick(f.box, Qt::Key_Shift);
        QTest::keyClicks(f.box, "Apr2026");
        QCOMPARE(f.box->date(), QDate(2026, 4, 16));
    }

    // The window's save key pressed while a date is typed saves the date typed: it is taken as the
    // key is offered to the shortcuts; Escape gives the box back its date.
    void shortcutTakesTheTypedDate()
    {
        DateBoxForm f(Box::Layout, QStringLiteral("dd-MMM-yyyy"));
        QDate saved;
        auto* save = new QShortcut(QKeySequence(Qt::Key_F10), &f.form);
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        QDateEdit* box = f.box;
        QObject::connect(save, &QShortcut::activated, &f.form, [&saved, box] { saved = box->date(); });
        f.box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.box, "5-3-26");
        QTest::keyClick(f.box, Qt::Key_F10);
        QCOMPARE(saved, QDate(2026, 3, 5));
        QTest::keyClicks(f.box, "7-4");
        QTest::keyClick(f.box, Qt::Key_Escape);
        QCOMPARE(f.box->date(), QDate(2026, 3, 5));
    }
};

ZENTAVO_TEST_MAIN(TstDateBoxes)
#include "tst_dateboxes.moc"
