// A document window destroyed while a box of it has the focus: alone (the operator closes it) or
// with the main window (the program left). The box loses the focus while the window is being
// destroyed; a test then checks that nothing reached back into the half-gone window.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace WindowGoes {

// The rows of a test's _data(): the column "mainWindowGoes".
inline void addRows()
{
    QTest::addColumn<bool>("mainWindowGoes");
    QTest::newRow("window closed") << false;
    QTest::newRow("program left") << true;
}

// Destroys the form, or the main window holding it, with the focus in box. False (the failure
// recorded) when the box had not the focus or the form outlived it.
template <typename MainWindow>
bool destroyWithFocusIn(QWidget* box, QPointer<QWidget> form, std::unique_ptr<MainWindow>& mainWindow,
                        bool mainWindowGoes)
{
    if (!QTest::qCompare(QApplication::focusWidget(), box, "QApplication::focusWidget()", "box", __FILE__,
                         __LINE__))
        return false;
    if (mainWindowGoes)
        mainWindow.reset();
    else
        delete form.data();
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    return QTest::qVerify(form.isNull(), "form.isNull()", "", __FILE__, __LINE__);
}

} // namespace WindowGoes
