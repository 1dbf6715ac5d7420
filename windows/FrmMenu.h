#pragma once

#include "Unloadable.h"

#include <QDialog>

class QAction;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace quorrel::ui {

class FixedWindow;

// The start window: asks for the highest double and starts a game.
class FrmMenu : public QDialog, public Unloadable {
public:
    FrmMenu();
    void load();

    QMenuBar* menuBar = nullptr;
    QAction* MnuHuh = nullptr;
    QWidget* client = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* ListPipSize = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* CmdGen = nullptr;
    QPushButton* CmdQuit = nullptr;

private:
    void layoutClient();
    void createPuzzle();
    void quit();
    void huh();
    void keepSelection();

    FixedWindow* fixed_ = nullptr;
    int selectedRow_ = 3;
};

} // namespace quorrel::ui
