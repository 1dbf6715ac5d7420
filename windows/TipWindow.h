#pragma once

#include "HelpDialog.h"

#include "Types.h"
#include <QCoreApplication>

namespace quorrel::ui {

enum class TipButton;

// One of the nine tip windows, TipWindow1 to TipWindow9, built from its row of the tip table.
class TipWindow : public HelpDialog {
    // Its texts are translated in its own context, not in QDialog's.
    Q_DECLARE_TR_FUNCTIONS(TipWindow)

public:
    // Tip 1 counts the digits of the double-`highDouble` set.
    TipWindow(QWidget* owner, int tip, Int highDouble);

    int tip() const { return tip_; }

private:
    QLabel* headingLabel_ = nullptr;
    QLabel* bodyLabel_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* button(TipButton role) const;

    int tip_;
};

} // namespace quorrel::ui
