#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quorrel::ui {

class OuterFrame;

// The win dialog: play the same size again, choose another, or quit.
class FrmWinDom : public QDialog {
public:
    // Opens the dialog modally over the board and returns once the player has chosen.
    // Every choice unloads the board; the caller must not touch it afterwards.
    static void showModal(QWidget* board);

    explicit FrmWinDom(QWidget* board);
    ~FrmWinDom() override;
    void load();
    // Ends the dialog's modal loop; the dialog itself goes when showModal returns.
    void unload();

    QLabel* Label1 = nullptr;
    QPushButton* CmdSame = nullptr;
    QPushButton* CmdMenu = nullptr;
    QPushButton* CmdQuit = nullptr;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    OuterFrame* frame_ = nullptr;
    bool unloaded_ = false;
};

} // namespace quorrel::ui
