// Gives the keyboard back to the window that had it when a modal dialog or message box ends.
#pragma once

#include <QPointer>
#include <QWidget>

// Some window managers leave no window active when a modal window closes right after one of its
// own message boxes (a save's "Saved." box, then the dialog itself): the keys then go nowhere and a
// keyboard-only operator is stuck. Held around a modal loop, this activates again the window that
// was active before the loop, if it is still shown.
class ModalReturn
{
public:
    ModalReturn();
    ~ModalReturn();
    ModalReturn(const ModalReturn&) = delete;
    ModalReturn& operator=(const ModalReturn&) = delete;

private:
    QPointer<QWidget> m_before;
};
