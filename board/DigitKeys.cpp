#include "DigitKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace quorrel::ui {

namespace {
// The digit row's keys by place, 1 to 9 and then 0: X keycodes, which xcb reports as the
// native scan code, and so does Wayland, through xkbcommon's numbering of the same keys.
constexpr quint32 DigitRowFirst = 10;
constexpr quint32 DigitRowLast = 19;

// The core modifier bits of X's state, which xcb reports as the native modifiers and
// Wayland as xkbcommon's, in the same order. Caps Lock and Num Lock (Mod2) change nothing
// here; any other bit is a held modifier, AltGr's Mod5 among them, which Qt's Wayland
// platform does not report as a modifier of its own.
constexpr quint32 CoreModifiers = 0xff;
constexpr quint32 LockBits = 0x02 | 0x10;

bool numbersKeysByPlace() {
    const QString platform = QGuiApplication::platformName();
    // The offscreen platform has no keyboard of its own: its key events come from a
    // program that speaks for an X or Wayland one.
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")) ||
           platform == QLatin1String("offscreen");
}
} // namespace

int digitOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9)
        return mods == Qt::NoModifier || mods == Qt::ShiftModifier ? key.key() - Qt::Key_0 : -1;
    const quint32 place = key.nativeScanCode();
    if (mods != Qt::NoModifier || place < DigitRowFirst || place > DigitRowLast ||
        (key.nativeModifiers() & CoreModifiers & ~LockBits) != 0 || !numbersKeysByPlace())
        return -1;
    return int((place - DigitRowFirst + 1) % 10);
}

} // namespace quorrel::ui
