#pragma once

#include "Types.h"

class QWidget;

namespace quorrel::ui {

// A drag of a pile domino that the board's window carries itself, where the window
// system's own drag would cost the keyboard: on Wayland a compositor's drag takes the
// keyboard from every window for its length, and weston never gives it back. The pile and
// every place to drop on lie in that one window, so nothing is lost: the pointer stays
// with the pile label it was pressed on, the cursor shows whether a release would drop,
// and the release drops the domino on the square or bar under it; a release anywhere else
// or Esc drops nothing. Returns at once; the drag ends with the release.
void dragInWindow(QWidget* pileLabel, Int domino);

} // namespace quorrel::ui
