#pragma once

#include "HelpDialog.h"

#include <QCoreApplication>

namespace quorrel::ui {

// What the puzzle is about. The reduced form, opened from the start window, leads nowhere
// else: it has neither the How button nor the closing line that points to it.
class WhatWindow : public HelpDialog {
    // Its texts are translated in its own context, not in QDialog's.
    Q_DECLARE_TR_FUNCTIONS(WhatWindow)

public:
    enum class Form { Full, Reduced };

    WhatWindow(QWidget* owner, Form form);

private:
    QLabel* headingLabel_ = nullptr;
    QLabel* bodyLabel_ = nullptr;
    QLabel* closingLineLabel_ = nullptr;
    QPushButton* howButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace quorrel::ui
