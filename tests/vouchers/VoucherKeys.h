// The keys an operator presses in the voucher windows, for the tests that drive them: events let
// through, a box typed and left by Enter, a grid cell typed (the first key opens its editor), and
// where the grid's cursor is.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace VoucherKeys {

inline void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

inline void type(QWidget* box, const QString& text)
{
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    settle();
}

inline void cell(QTableView* grid, const QString& text)
{
    QTest::keyClicks(grid, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
}

inline QString cursor(QTableView* grid)
{
    return QStringLiteral("%1,%2").arg(grid->currentIndex().row()).arg(grid->currentIndex().column());
}

} // namespace VoucherKeys
