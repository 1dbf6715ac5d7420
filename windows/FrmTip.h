#pragma once

#include "HelpDialog.h"

#include <QCoreApplication>
#include "Types.h"

namespace quorrel::ui {

enum class TipButton;

// One of the nine tip windows, FrmTip01 to FrmTip09, built from its row of the tip table.
class FrmTip : public HelpDialog {
    // Its texts are translated in its own context, not in QDialog's.
    Q_DECLARE_TR_FUNCTIONS(FrmTip)

public:
    // Tip 1 counts the digits of the double-`highDouble` set.
    FrmTip(QWidget* owner, int tip, Int highDouble);

    int tip() const { return tip_; }

    QLabel* Label1 = nullptr;
    QLabel* LblTip = nullptr;
    QPushButton* back = nullptr; // CmdHow in Tip 1, CmdBack in the others
    QPushButton* next = nullptr; // CmdTip2 .. CmdTip10, hidden in Tip 9
    QPushButton* CmdClose = nullptr;

private:
    QPushButton* button(TipButton role) const;

    int tip_;
};

} // namespace quorrel::ui
