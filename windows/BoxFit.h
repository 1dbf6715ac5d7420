#pragma once

class QMessageBox;
class QWidget;

namespace quorrel::ui {

// A message box over `owner` fits the area its screen leaves for windows, as the game's own
// windows do: one larger than it, with a title bar on top, is drawn smaller as a whole, text
// and button alike, from the face it was designed with. While it is open, a screen or panels
// that change under it have it fit again (at its size where there is room once more) and
// move inside what is left.
void fitToScreen(QMessageBox& box, const QWidget* owner);

} // namespace quorrel::ui
