#pragma once

namespace quorrel::ui {

// Frames whichever control has the keyboard focus, in every window, with the same mark
// as the board's keyboard cursor, so that a player on the keyboard always sees where the
// keys go; the style's own focus hint is faint or missing. Safe to call more than once.
void installFocusMarks();

} // namespace quorrel::ui
