#pragma once

#include "HelpDialog.h"

#include <QCoreApplication>

namespace quorrel::ui {

// What the puzzle is about. The reduced form, opened from the start window, leads nowhere
// else: it has neither the How button nor the closing line that points to it.
class FrmWhat : public HelpDialog {
    // Its texts are translated in its own context, not in QDialog's.
    Q_DECLARE_TR_FUNCTIONS(FrmWhat)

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
