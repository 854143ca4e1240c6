// A document footer typed as the operator does: a step "box=typed" takes the box, selects its text,
// types the figure and presses Enter; the boxes' texts are read back in a given order.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace FooterTyping {

// Types one step into the form's box of that name and lets the events settle. Returns the box's
// name, or an empty string (the failure recorded) when the form has no such box.
inline QString typeStep(QWidget* form, const QString& step)
{
    const QString name = step.section(u'=', 0, 0);
    auto* box = form->findChild<QLineEdit*>(name);
    if (!QTest::qVerify(box != nullptr, "box", qPrintable(name), __FILE__, __LINE__))
        return {};
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, step.section(u'=', 1));
    QTest::keyClick(box, Qt::Key_Return);
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    return name;
}

// The texts of the form's boxes of those names, joined by single blanks.
inline QString texts(QWidget* form, const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names) {
        auto* box = form->findChild<QLineEdit*>(name);
        shown << (box ? box->text() : QStringLiteral("(none)"));
    }
    return shown.join(u' ');
}

// The captions of the form's footer charges, by the labels of their rate boxes (TxtRate1 ...,
// each name followed by suffix), joined by commas.
inline QString captions(QWidget* form, int count, const QString& suffix = {})
{
    QStringList shown;
    for (int i = 1; i <= count; ++i) {
        QWidget* box = form->findChild<QLineEdit*>(QStringLiteral("TxtRate%1").arg(i) + suffix);
        for (QLabel* l : form->findChildren<QLabel*>()) {
            if (box && l->buddy() == box)
                shown << l->text();
        }
    }
    return shown.join(u',');
}

} // namespace FooterTyping
