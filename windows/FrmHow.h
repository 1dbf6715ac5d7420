#pragma once

#include "HelpDialog.h"

namespace quorrel::ui {

// How the board is played with the mouse; between the What window and the tips.
class FrmHow : public HelpDialog {
public:
    explicit FrmHow(QWidget* owner);

    QLabel* Label2 = nullptr;
    QLabel* LblHow = nullptr;
    QPushButton* CmdWhat = nullptr;
    QPushButton* CmdTip1 = nullptr;
    QPushButton* CmdClose = nullptr;
};

} // namespace quorrel::ui
