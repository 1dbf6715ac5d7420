#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace quorrel::x11 {

// The real keyboard of the X server that the application runs on, pressed through the
// XTest extension key by key, as a player's fingers press it: each key by its place, an
// X keycode, which means the same key on every layout (10 to 19 are the digit row's 1 to
// 0, 50 the left Shift, 108 the right Alt, AltGr on many layouts).
class XTestKeys {
public:
    // Null when there is no X display or it lacks XTest.
    static std::unique_ptr<XTestKeys> open();
    virtual ~XTestKeys() = default;

    // Presses the keys at `held` in turn, taps `key` and lets the held ones go in the
    // reverse order. Returns at once: the application reads them when it runs. With
    // `holdMs`, `key` stays down that long, as a player's finger keeps it, while the
    // application runs on: a Wayland compositor grants a menu's grab only for the latest key
    // event, so a menu opened by a key whose release came with its press is closed at once.
    virtual void tap(unsigned key, const std::vector<unsigned>& held = {}, int holdMs = 0) = 0;
};

// The same keyboard for a compositor that takes no input from the X server (sway's
// headless one): each tap runs wtype, which types into the Wayland display through a virtual
// keyboard, the keys by the names the X server's layout gives their places. A tap starts
// once the one before it has ended. Null without an X display to read the names from.
std::unique_ptr<XTestKeys> wtypeKeys();

// Sets the X server's keyboard to the named XKB layout, as `setxkbmap` does from a
// desktop's keyboard settings; returns why it could not, or an empty string.
QString setLayout(const QString& layout);

} // namespace quorrel::x11
