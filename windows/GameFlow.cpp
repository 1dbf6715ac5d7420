#include "GameFlow.h"

#include "BoardWindow.h"
#include "HelpWindows.h"
#include "StartWindow.h"
#include "TipTable.h"
#include "WinDialog.h"

#include "Game.h"
#include "RandomSource.h"

#include <QCoreApplication>

namespace quorrel::ui {

GameFlow::GameFlow() = default;

GameFlow::~GameFlow() {
    destroyAll();
}

StartWindow* GameFlow::startWindow() const {
    return startWindow_;
}
BoardWindow* GameFlow::board() const {
    return board_;
}
WinDialog* GameFlow::winDialog() const {
    return winDialog_;
}

// The program also ends when its last window has gone. Checked once the handling that
// unloaded it has returned, since a flow step may unload a window and load the next.
void GameFlow::endIfNoWindowLeft() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            if (!startWindow_ && !board_ && !winDialog_ && !ending_) {
                ending_ = true;
                QCoreApplication::exit(0);
            }
        },
        Qt::QueuedConnection);
}

// What the board reports, and which window that opens or closes. The board emits while its
// own handler holds it, so every slot runs before that handler returns: the win dialog's
// loop, for one, runs as the last step of the drop.
void GameFlow::connectBoard(BoardWindow* board) {
    QObject::connect(board, &BoardWindow::whatRequested, board,
                     [board] { openWhat(board, board->highDouble()); });
    QObject::connect(board, &BoardWindow::howRequested, board,
                     [board] { openHow(board, board->highDouble()); });
    QObject::connect(board, &BoardWindow::tipRequested, board,
                     [board](int tip) { openTip(board, tip, board->highDouble()); });
    QObject::connect(board, &BoardWindow::hintsRequested, board, [board] { openHints(board); });
    QObject::connect(board, &BoardWindow::keysRequested, board, [board] { openKeys(board); });
    QObject::connect(board, &BoardWindow::aboutRequested, board, [board] { openAbout(board); });
    QObject::connect(board, &BoardWindow::newPuzzleRequested, board, [this] {
        showStartWindow();
        unloadBoard();
    });
    QObject::connect(board, &BoardWindow::exitRequested, board, [this] { endProgram(); });
    // Every choice in the win dialog unloads this board.
    QObject::connect(board, &BoardWindow::won, board, [this, board] { showWinDialog(board); });
}

void GameFlow::showWinDialog(BoardWindow* board) {
    const Int highDouble = board->highDouble();
    // A child of the board, so that it goes with the board whatever happens to either.
    const QPointer<WinDialog> dialog = new WinDialog(board, highDouble);
    winDialog_ = dialog;
    QObject::connect(dialog, &WinDialog::sameSizeChosen, dialog, [this, highDouble] {
        unloadBoard();
        unloadWinDialog();
        showBoard(highDouble);
    });
    QObject::connect(dialog, &WinDialog::changeSizeChosen, dialog, [this] {
        unloadBoard();
        unloadWinDialog();
        showStartWindow();
    });
    QObject::connect(dialog, &WinDialog::quitChosen, dialog, [this] {
        unloadBoard();
        unloadWinDialog();
    });
    dialog->load();
    dialog->exec();
    delete dialog.data();
}

void GameFlow::showStartWindow() {
    if (startWindow_) {
        startWindow_->show();
        return;
    }
    auto* window = new StartWindow;
    openOnPlayerScreen(window);
    startWindow_ = window;
    QObject::connect(window, &StartWindow::puzzleRequested, window, [this](Int highDouble) {
        // The board is on the screen before the start window goes.
        showBoard(highDouble);
        unloadStartWindow();
    });
    QObject::connect(window, &StartWindow::quitRequested, window, [this] { endProgram(); });
    window->load();
}

void GameFlow::showBoard(Int highDouble) {
    if (board_) {
        board_->show();
        return;
    }
    // Seeded from the clock now, just before the puzzle is laid out.
    random_ = givenRandom_ ? givenRandom_ : std::function<double()>(ClockRandom());
    auto* board = new BoardWindow(std::make_unique<Game>(highDouble), random_, tipMenuCaptions());
    openOnPlayerScreen(board);
    board_ = board;
    connectBoard(board);
    board->load();
}

QScreen* GameFlow::playerScreen() const {
    if (board_) return board_->screen();
    if (startWindow_) return startWindow_->screen();
    return lastScreen_;
}

void GameFlow::openOnPlayerScreen(QWidget* window) const {
    if (QScreen* screen = playerScreen()) window->setScreen(screen);
}

namespace {
// The window leaves the registry before it unloads, so nothing it runs meanwhile finds it;
// the monitor it was on is kept for the next one.
template <class Window> bool unload(QPointer<Window>& registered, QPointer<QScreen>& screen) {
    if (Window* window = registered) {
        screen = window->screen();
        registered = nullptr;
        window->unload();
        return true;
    }
    return false;
}
} // namespace

void GameFlow::unloadStartWindow() {
    if (unload(startWindow_, lastScreen_)) endIfNoWindowLeft();
}
void GameFlow::unloadBoard() {
    if (unload(board_, lastScreen_)) endIfNoWindowLeft();
}
void GameFlow::unloadWinDialog() {
    if (unload(winDialog_, lastScreen_)) endIfNoWindowLeft();
}

void GameFlow::setRandomSource(std::function<double()> random) {
    givenRandom_ = std::move(random);
}

void GameFlow::endProgram() {
    unloadWinDialog();
    unloadBoard();
    unloadStartWindow();
    ending_ = true;
    QCoreApplication::exit(0);
}

void GameFlow::destroyAll() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The win dialog, where one is open, goes with its board.
    delete board_.data();
    delete startWindow_.data();
}

} // namespace quorrel::ui
