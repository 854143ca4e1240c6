#include "LockKeys.h"

namespace LockKeys {

namespace {

// X11 key state: LockMask for Caps Lock, Mod2Mask for Num Lock (the usual keyboard mapping).
constexpr quint32 kLockKeysX11Caps = 0x02;
constexpr quint32 kLockKeysX11Num = 0x10;
// Qt's Windows key mapper: its own bits for the two lock keys.
constexpr quint32 kLockKeysWinCaps = 0x100;
constexpr quint32 kLockKeysWinNum = 0x200;

} // namespace

State fromNative(const QString& platform, quint32 nativeModifiers)
{
    State s;
    if (platform == u"xcb") {
        s.known = true;
        s.caps = (nativeModifiers & kLockKeysX11Caps) != 0;
        s.num = (nativeModifiers & kLockKeysX11Num) != 0;
    } else if (platform == u"windows") {
        s.known = true;
        s.caps = (nativeModifiers & kLockKeysWinCaps) != 0;
        s.num = (nativeModifiers & kLockKeysWinNum) != 0;
    }
    return s;
}

QString numText(const State& state)
{
    return state.known && state.num ? QStringLiteral("NUM") : QString();
}

QString capsText(const State& state)
{
    return state.known && state.caps ? QStringLiteral("CAPS") : QString();
}

} // namespace LockKeys
