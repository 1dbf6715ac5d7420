#include "HelpWindows.h"

namespace quorrel::ui {

void openWhat(QWidget*) {}
void openReducedWhat(QWidget*) {}
void openHow(QWidget*) {}
void openTip(QWidget*, int) {}
void openAbout(FrmDomMain*) {}

} // namespace quorrel::ui
