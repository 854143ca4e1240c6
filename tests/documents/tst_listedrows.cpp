// A grid of fixed lines listed from what a window read, over a real view with the one delegate: of
// 2,000 lines only those on the screen have their texts worked out, the serial column numbers the
// rows, a cell typed at the keyboard reaches the window's rule as its column's rule wrote it, and
// a column locked takes no typing.
#include "GridDelegate.h"
#include "ListedRows.h"
#include "TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace Documents;

namespace {

constexpr int kListedLines = 2000;
constexpr int kListedAmount = 2;

QList<GridColumn> listedColumns()
{
    QList<GridColumn> columns(3);
    columns[0].rule = CellRule::Serial;
    columns[0].width = 40;
    columns[1].width = 100;
    GridColumn& amount = columns[kListedAmount];
    amount.width = 100;
    amount.editable = true;
    amount.editor = EditorKind::Amount;
    amount.rule = CellRule::Fixed;
    amount.keepOnLeave = false;
    amount.rightAligned = true;
    return columns;
}

// The window's lines: a name and an amount each; the rows whose text was asked for.
struct ListedLines
{
    QList<double> amounts = QList<double>(kListedLines, 0.0);
    QSet<int> asked;
    QList<QString> taken;

    ListedRows* rows(QObject* parent)
    {
        return new ListedRows(
            listedColumns(),
            [this](int row, int col) {
                asked.insert(row);
                return col == 1 ? QStringLiteral("Bill %1").arg(row + 1)
                                : QString::number(amounts.at(row), 'f', 2);
            },
            [this](int row, int col, const QString& text) {
                taken << QStringLiteral("%1|%2|%3").arg(row).arg(col).arg(text);
                amounts[row] = text.toDouble();
            },
            parent);
    }
};

} // namespace

class TstListedRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheLinesShownAreWorkedOut()
    {
        ListedLines lines;
        QTableView view;
        ListedRows* rows = lines.rows(&view);
        view.setModel(rows);
        bindGrid(&view, rows->columns());
        view.resize(300, 200);
        rows->relist(kListedLines);
        view.setCurrentIndex(rows->index(0, kListedAmount));
        QCOMPARE(rows->rowCount(), kListedLines);
        QVERIFY(lines.asked.isEmpty()); // nothing shown yet, nothing worked out
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!lines.asked.isEmpty());
        QVERIFY2(lines.asked.size() < 50, qPrintable(QString::number(lines.asked.size())));
        QCOMPARE(rows->text(1999, 0), QStringLiteral("2000"));
        QCOMPARE(rows->index(1999, 1).data().toString(), QStringLiteral("Bill 2000"));
        QCOMPARE(rows->index(5, kListedAmount).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(rows->headerData(kListedAmount, Qt::Horizontal).toString(), QString());
    }

    void typedCellReachesTheWindow()
    {
        ListedLines lines;
        QTableView view;
        ListedRows* rows = lines.rows(&view);
        view.setModel(rows);
        bindGrid(&view, rows->columns());
        rows->relist(kListedLines);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
        view.setFocus();
        view.setCurrentIndex(rows->index(3, kListedAmount));
        QTest::keyClick(&view, '1');
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box);
        QTest::keyClicks(box, "2.5");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(lines.taken, QList<QString>{QStringLiteral("3|2|12.50")});
        QCOMPARE(rows->text(3, kListedAmount), QStringLiteral("12.50"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), rows->index(3, kListedAmount));
        // Locked, the column takes no typing; the name column never did.
        rows->setEditable(kListedAmount, false);
        QVERIFY(!(rows->flags(rows->index(3, kListedAmount)) & Qt::ItemIsEditable));
        QVERIFY(!(rows->flags(rows->index(3, 1)) & Qt::ItemIsEditable));
        rows->setEditable(kListedAmount, true);
        QVERIFY(rows->flags(rows->index(3, kListedAmount)) & Qt::ItemIsEditable);
    }
};

ZENTAVO_TEST_MAIN(TstListedRows)
#include "tst_listedrows.moc"
