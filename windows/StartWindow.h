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
class StartWindow : public QDialog, public Unloadable {
    Q_OBJECT

public:
    StartWindow();
    void load();

    QMenuBar* menuBar() const { return menuBar_; }
    QAction* huhEntry() const { return huhEntry_; }
    // Everything below the menu bar.
    QWidget* client() const { return client_; }
    QLabel* questionLabel() const { return questionLabel_; }
    QListWidget* sizeList() const { return sizeList_; }
    QLabel* boxPicture() const { return boxPicture_; }
    QPushButton* createPuzzleButton() const { return createPuzzleButton_; }
    QPushButton* quitButton() const { return quitButton_; }

signals:
    // Create Puzzle, with the chosen highest double; emitted while the window is held.
    void puzzleRequested(quorrel::Int highDouble);
    // Quit: the program ends.
    void quitRequested();

private:
    void layoutClient();
    void createPuzzle();
    void quit();
    void huh();
    void keepSelection();
    void nameList();

    QMenuBar* menuBar_ = nullptr;
    QAction* huhEntry_ = nullptr;
    QWidget* client_ = nullptr;
    QLabel* questionLabel_ = nullptr;
    QListWidget* sizeList_ = nullptr;
    QLabel* boxPicture_ = nullptr;
    QPushButton* createPuzzleButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;
    FixedWindow* fixed_ = nullptr;
    int selectedRow_ = 3;
};

} // namespace quorrel::ui
