#pragma once

#include "HelpDialog.h"

namespace quorrel::ui {

// What the puzzle is about. The reduced form, opened from the start window, leads nowhere
// else: it has neither the How button nor the closing line that points to it.
class FrmWhat : public HelpDialog {
public:
    enum class Form { Full, Reduced };

    FrmWhat(QWidget* owner, Form form);

    QLabel* Label2 = nullptr;
    QLabel* LblWhat = nullptr;
    QLabel* LblHow = nullptr;
    QPushButton* CmdHow = nullptr;
    QPushButton* CmdClose = nullptr;
};

} // namespace quorrel::ui
