#pragma once

namespace quorrel::ui {

// Gives the board's own controls the roles a screen reader expects: a square is a cell of
// the board, a bar a button that a press toggles like a click. Names come from the
// repaint (AccessibleNames.h); this only adds what the widget classes cannot say.
// Safe to call more than once.
void installBoardAccessibility();

} // namespace quorrel::ui
