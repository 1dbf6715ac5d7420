#pragma once

#include <QString>

class QWidget;

// A window's title as the X server and the window manager hold it, and as the title bar
// draws it.
namespace quorrel::titlebarkit {

// _NET_WM_NAME of the top-level `window` on the X server: the title the game gave it.
QString serverTitle(const QWidget* window);
// _NET_WM_VISIBLE_NAME: the title the window manager shows instead, where it chose one
// (such as "Quorrel <2>"); empty where it did not.
QString visibleTitle(const QWidget* window);

// Why the title bar of the active `window` does not show its title whole, or an empty
// string when it does. The title bar is compared with one of a window of the same kind and
// title, wide enough for any title: the text drawn there must be found whole in this one.
QString titleCutOff(QWidget* window);

} // namespace quorrel::titlebarkit
