// The state of the Num Lock and Caps Lock keys, for the main window's status bar. Qt hands it over
// only inside each key event's native modifiers, whose bits are the platform's own.
#pragma once

#include <QString>

namespace LockKeys {

struct State
{
    bool known = false; // false on a platform whose bits are not known here
    bool num = false;
    bool caps = false;
};

// From a key event's native modifiers on the platform named as QGuiApplication::platformName()
// names it ("xcb", "windows").
State fromNative(const QString& platform, quint32 nativeModifiers);

// The status bar's texts: "NUM" and "CAPS" while the key is on, nothing while it is off.
QString numText(const State& state);
QString capsText(const State& state);

} // namespace LockKeys
