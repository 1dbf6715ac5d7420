#pragma once

#include <QMargins>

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

} // namespace quorrel::ui
