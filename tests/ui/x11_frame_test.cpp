// Where the windows land on a real X server with a window manager (openbox), which frames
// a window only after it is shown and may first take the position it was given for the
// inside of the frame. Every centred window must end up with its frame exactly in the
// middle of the screen, on every way to it, and one too big for the screen must keep its
// title bar and left edge on it. The test starts its own Xvfb and openbox; without them
// it is skipped.
#include "BoardKit.h"
#include "ModalKit.h"
#include "TestKit.h"
#include "X11Kit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "StartWindow.h"
#include "WinDialog.h"

#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cstdio>

using namespace quorrel;
using namespace quorrel::ui;

namespace {
constexpr QSize Screen{800, 600};

// Waits until the window manager has framed the window and the window has settled: it
// looks for its frame for up to 600 ms after being shown.
bool settled(QWidget* window) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000 && window->frameGeometry() == window->geometry())
        QTest::qWait(20);
    QTest::qWait(800);
    return window->frameGeometry() != window->geometry();
}

// The frame's top-left corner of a centred window: the middle of the screen on each axis
// where the window fits, the screen's edge where it does not.
QPoint centred(QSize outer) {
    return {outer.width() <= Screen.width() ? (Screen.width() - outer.width()) / 2 : 0,
            outer.height() <= Screen.height() ? (Screen.height() - outer.height()) / 2 : 0};
}

#define VERIFY_CENTRED(window, outer)                                                              \
    do {                                                                                           \
        QVERIFY2(settled(window), "the window manager never framed the window");                   \
        QCOMPARE((window)->frameGeometry().size(), outer);                                         \
        QCOMPARE((window)->frameGeometry().topLeft(), centred(outer));                             \
    } while (false)

const QSize StartWindowOuter(250, 264);
QSize boardOuter(int n) {
    return {(n + 2) * 38 + 20 + (n + 1) * 46 + 50, (n + 1) * 38 + 106};
}

// The start window's list at `n`:`n`, then Create Puzzle.
void createPuzzle(int n) {
    StartWindow* start = testkit::flow().startWindow();
    QVERIFY(start);
    start->sizeList()->setCurrentRow(n - 3);
    QTest::mouseClick(start->createPuzzleButton(), Qt::LeftButton);
    testkit::settle();
    QVERIFY(testkit::flow().board());
}

// Wins the board and answers the win dialog.
void winAndAnswer(BoardWindow* board, const std::function<void(WinDialog*)>& answer) {
    bool answered = false;
    testkit::withModal([board] { emit board->won(); },
                       [&](QDialog* modal) {
                           auto* win = dynamic_cast<WinDialog*>(modal);
                           QVERIFY(win);
                           answered = true;
                           // As long as a player takes to read it, at the least.
                           QTest::qWait(300);
                           answer(win);
                       });
    testkit::settle();
    QVERIFY(answered);
}
} // namespace

class X11FrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), Screen); }
    void cleanup() { boardkit::reset(); }

    // The first window, the board from Create Puzzle, and the board of every Same Size, by
    // mouse and by key, again and again: how soon the window manager frames the new board
    // varies.
    void centredOnEveryWayToABoard() {
        testkit::flow().showStartWindow();
        VERIFY_CENTRED(testkit::flow().startWindow(), StartWindowOuter);
        createPuzzle(3);
        VERIFY_CENTRED(testkit::flow().board(), boardOuter(3));
        for (int round = 0; round < 6; ++round) {
            winAndAnswer(testkit::flow().board(), [round](WinDialog* win) {
                if (round % 2)
                    QTest::keyClick(win, Qt::Key_Return);
                else
                    QTest::mouseClick(win->sameSizeButton(), Qt::LeftButton);
            });
            VERIFY_CENTRED(testkit::flow().board(), boardOuter(3));
        }
        winAndAnswer(testkit::flow().board(), [](WinDialog* win) {
            QTest::mouseClick(win->changeSizeButton(), Qt::LeftButton);
        });
        VERIFY_CENTRED(testkit::flow().startWindow(), StartWindowOuter);
    }

    // 8:8 and 9:9 are wider than an 800 x 600 screen: they are drawn smaller, just as
    // wide as the screen with their real frame, and centred like every board.
    void tooWideABoardIsDrawnToFit() {
        for (int n : {8, 9}) {
            testkit::flow().showStartWindow();
            createPuzzle(n);
            for (int game = 0; game < 2; ++game) {
                BoardWindow* board = testkit::flow().board();
                QVERIFY(settled(board));
                const QSize outer = board->frameGeometry().size();
                QVERIFY2(outer.width() <= Screen.width() && outer.width() >= Screen.width() - 2,
                         qPrintable(QString::number(outer.width())));
                QVERIFY(outer.height() < boardOuter(n).height());
                VERIFY_CENTRED(board, outer);
                if (game == 0)
                    winAndAnswer(board, [](WinDialog* win) {
                        QTest::mouseClick(win->sameSizeButton(), Qt::LeftButton);
                    });
            }
            boardkit::reset();
        }
    }
};

int main(int argc, char** argv) {
    return x11kit::runOnX11(Screen, argc, argv, [&] {
        X11FrameTest test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "x11_frame_test.moc"
