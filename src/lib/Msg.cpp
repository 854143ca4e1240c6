// Message boxes: a QMessageBox unless a handler has been installed.
#include "Msg.h"

#include "ModalReturn.h"
#include "TitleFit.h"

#include <QApplication>
#include <QMessageBox>

namespace Msg {
namespace {

Handler& handler()
{
    static Handler h;
    return h;
}

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Answer fromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

} // namespace

Answer show(const QString& text, Icon icon, const QString& title, Buttons buttons)
{
    const Shown shown{icon, title, text, buttons};
    if (handler())
        return handler()(shown);
    QMessageBox box(toQt(icon), title, text, toQt(buttons), QApplication::activeWindow());
    if (buttons == Buttons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    TitleFit::fitMessageBox(box);
    const ModalReturn keys;
    return fromQt(box.exec());
}

void info(const QString& text, const QString& title)
{
    show(text, Icon::Information, title);
}

void validation(const QString& text, const QString& title)
{
    show(text, Icon::Information, title);
}

void critical(const QString& text, const QString& title)
{
    show(text, Icon::Critical, title);
}

bool askYesNo(const QString& text, const QString& title)
{
    return show(text, Icon::Question, title, Buttons::YesNo) == Answer::Yes;
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace Msg
