#pragma once

#include "Types.h"
#include "Unloadable.h"

#include <QDialog>

class QAction;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace quorrel::ui {

class FixedWindow;

// The start window: asks for the highest double and reports it to start a game.
class FrmMenu : public QDialog, public Unloadable {
    Q_OBJECT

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

signals:
    // Create Puzzle, with the chosen highest double; emitted while the window is held.
    void puzzleRequested(quorrel::Int highDouble);

private:
    void layoutClient();
    void createPuzzle();
    void quit();
    void huh();
    void keepSelection();
    void nameList();

    FixedWindow* fixed_ = nullptr;
    int selectedRow_ = 3;
};

} // namespace quorrel::ui
