#pragma once

#include <QMargins>
#include <QSize>
#include <Qt>

#include <optional>

class QWidget;

namespace quorrel::ui {

// The frame the window manager will draw around `window`, learnt before the window is
// first mapped, so that it can be shown at once at its final size and place. `window`
// has its native window and is not mapped yet.
//
// On X11 the window manager is asked for its estimate (_NET_REQUEST_FRAME_EXTENTS). One
// that offers none, or a wrong one, is shown a stand-in of the same kind, minimised, which
// it frames without ever showing it. No answer on other platforms, or when none comes in
// good time: the frame is then learnt once the window is shown.
std::optional<QMargins> frameBeforeMapping(QWidget* window);

// Asks on X11, ahead of time, for the frame of a window with these flags, so that the
// window manager works out its answer while the first window is still being built; the
// next frameBeforeMapping takes that answer. The window asked about is a window of its
// own: an unmapped one where the window manager gives estimates, else a minimised one.
// The game's window itself is not made native this early: made so before its place is
// set, it has been seen at another place.
void askForFrameAhead(Qt::WindowFlags flags, QSize size);

} // namespace quorrel::ui
