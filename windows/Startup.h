#pragma once

namespace quorrel::ui::Startup {

// What the program sets before its QApplication exists.
void beforeApplication();
// What it sets once the QApplication exists, before the start window opens: names, the
// style, and the window icon, which follows the first frame (setIconAfterFirstPaint).
void setUpApplication();
// Sets the application's window icon right after the first window's first paint.
void setIconAfterFirstPaint();

} // namespace quorrel::ui::Startup
