#pragma once

class QWidget;

namespace quorrel::ui {

// Marks a widget that only decorates (a line, a frame of the keyboard cursor) so that
// screen readers pass over it: it reports itself as not shown to them.
void hideFromScreenReaders(QWidget* decoration);

} // namespace quorrel::ui
