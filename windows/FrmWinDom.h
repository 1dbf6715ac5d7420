#pragma once

#include "Types.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QPushButton;

namespace quorrel::ui {

class FixedWindow;

// The win dialog: play the same size again, choose another, or quit.
class FrmWinDom : public QDialog {
    // Its texts are translated in its own context, not in QDialog's.
    Q_DECLARE_TR_FUNCTIONS(FrmWinDom)

public:
    // Opens the dialog modally over the board and returns once the player has chosen.
    // Every choice unloads the board; the caller must not touch it afterwards. Same Size
    // plays `highDouble` again.
    static void showModal(QWidget* board, Int highDouble);

    FrmWinDom(QWidget* board, Int highDouble);
    ~FrmWinDom() override;
    void load();
    // Ends the dialog's modal loop; the dialog itself goes when showModal returns.
    void unload();

    QLabel* Label1 = nullptr;
    QPushButton* CmdSame = nullptr;
    QPushButton* CmdMenu = nullptr;
    QPushButton* CmdQuit = nullptr;

protected:
    // Ending the dialog any other way than through unload is Quit.
    void reject() override;

private:
    FixedWindow* fixed_ = nullptr;
    Int highDouble_;
    bool unloaded_ = false;
};

} // namespace quorrel::ui
