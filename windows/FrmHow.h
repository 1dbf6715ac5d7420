#pragma once

#include "HelpDialog.h"

#include <QCoreApplication>

namespace quorrel::ui {

// How the board is played with the mouse; between the What window and the tips.
class FrmHow : public HelpDialog {
    // Its texts are translated in its own context, not in QDialog's.
    Q_DECLARE_TR_FUNCTIONS(FrmHow)

public:
    explicit FrmHow(QWidget* owner);

    QLabel* Label2 = nullptr;
    QLabel* LblHow = nullptr;
    QPushButton* CmdWhat = nullptr;
    QPushButton* CmdTip1 = nullptr;
    QPushButton* CmdClose = nullptr;
};

} // namespace quorrel::ui
