#pragma once

#include "HelpDialog.h"

#include <QCoreApplication>

namespace quorrel::ui {

// How the board is played with the mouse; between the What window and the tips.
class HowWindow : public HelpDialog {
    // Its texts are translated in its own context, not in QDialog's.
    Q_DECLARE_TR_FUNCTIONS(HowWindow)

public:
    explicit HowWindow(QWidget* owner);

private:
    QLabel* headingLabel_ = nullptr;
    QLabel* bodyLabel_ = nullptr;
    QPushButton* whatButton_ = nullptr;
    QPushButton* tipsButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace quorrel::ui
