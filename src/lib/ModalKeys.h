// Keys typed while a modal window is opening. The window system makes a new modal window (a
// question, a refusal's message) the focus window a few milliseconds after it is shown; keys it
// reports meanwhile are addressed to the window under it, which the modal window blocks, and Qt
// drops them before any event filter sees them. An operator who knows the message that comes
// presses Enter to answer it before it has appeared; that key, and every key typed behind it,
// must reach the message and then the window under it, in the order typed.
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

class QWindow;

namespace ModalKeys {

// The keys the window system has reported that Qt has queued but not yet delivered. Qt delivers a
// key a moment after it is reported, to the window it was reported to, and drops it without a
// trace when that window has closed meanwhile (a question answered by its letter, the date typed
// right behind the answer) or a modal window opened meanwhile blocks it (the question the Enter
// before it opened). Such keys are taken back before they are dropped, to be handed again to the
// window that has the keyboard then.
class KeysInFlight
{
public:
    struct Key
    {
        quintptr window = 0; // the native window it was reported to
        quint32 code = 0;    // native scan code
        quint32 time = 0;    // the window system's time stamp
        bool press = true;
        QByteArray native; // the event as reported, to be sent again
    };

    // A key passed on to Qt (the oldest are forgotten beyond 64: Qt has long delivered them).
    void passed(Key key);
    // Qt delivered the key (a press also when it is offered as a shortcut): it and every key
    // queued before it have gone their way.
    void delivered(quint32 code, quint32 time, bool press);
    // The keys still queued that which picks, in the order reported; they are no longer tracked.
    QList<Key> takeBack(const std::function<bool(const Key&)>& which);
    bool isEmpty() const { return m_keys.isEmpty(); }

private:
    QList<Key> m_keys;
};

// Whether a key the window system reported to keyWindow (null: no window of this program) is
// meant for modal, the application's modal window (null: none): true when modal is shown and
// blocks keyWindow. A key to the modal window itself, to a window it opened, or to a popup list
// (a drop-down over the modal) is left as it is.
bool forTheModal(const QWindow* keyWindow, const QWindow* modal);

// Hands such keys to the modal window once the window system has given it the keyboard, ahead of
// every key typed after them. Once for the program, on the platforms that need it (X11); a no-op
// elsewhere.
void install();

} // namespace ModalKeys
