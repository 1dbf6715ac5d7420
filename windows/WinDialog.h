#pragma once

#include "Types.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quorrel::ui {

class FixedWindow;

// The win dialog: play the same size again, choose another, or quit.
// It is opened modally over the board; each choice is reported while the dialog's loop
// runs, and the one who opened it unloads the board and the dialog.
class WinDialog : public QDialog {
    Q_OBJECT

public:
    // F1 explains the double-`highDouble` game, as on the board behind.
    WinDialog(QWidget* board, Int highDouble);
    void load();
    // Ends the dialog's modal loop.
    void unload();

    QLabel* messageLabel() const { return messageLabel_; }
    QPushButton* sameSizeButton() const { return sameSizeButton_; }
    QPushButton* changeSizeButton() const { return changeSizeButton_; }
    QPushButton* quitButton() const { return quitButton_; }

signals:
    void sameSizeChosen();
    void changeSizeChosen();
    void quitChosen();

protected:
    // Ending the dialog any other way than through unload is Quit.
    void reject() override;

private:
    QLabel* messageLabel_ = nullptr;
    QPushButton* sameSizeButton_ = nullptr;
    QPushButton* changeSizeButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    FixedWindow* fixed_ = nullptr;
    Int highDouble_;
    bool unloaded_ = false;
};

} // namespace quorrel::ui
