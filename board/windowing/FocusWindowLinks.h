#pragma once

namespace quorrel::ui {

// Qt links the focused window's focus-object signal to the application while it has the
// focus and unlinks it when another window takes the focus. A window whose native window
// goes while it has the focus (a menu that closes) loses the focus without being
// unlinked, and the next time it opens it is linked once more: every opening of a menu
// left one more link behind. This unlinks a window when its native window goes. Safe to
// call more than once.
void installFocusWindowLinks();

} // namespace quorrel::ui
