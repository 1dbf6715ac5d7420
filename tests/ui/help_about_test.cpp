// The About window: its look, the keys that close it, its pointer and its place over the
// board window's top-left corner.
#include "BoardKit.h"
#include "HelpKit.h"
#include "ModalKit.h"

#include "Bar.h"
#include "BoardWindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cmath>

using namespace quorrel;
using namespace quorrel::helpkit;
using quorrel::testkit::ModalScript;
using ui::BoardWindow;

namespace {
// The About entry of the board's menu bar.
std::function<void()> about(BoardWindow* board) {
    return [board] { board->menuEntry(ui::BoardWindow::Entry::About)->trigger(); };
}

// Half the board's non-client height below its top edge, its whole frame width right of
// its left edge.
QPoint expectedCorner(const QMainWindow* board) {
    const QRect frame = board->frameGeometry();
    const QSize client = board->centralWidget()->size();
    return {frame.left() + frame.width() - client.width(),
            int(std::nearbyint(frame.top() + (frame.height() - client.height()) / 2.0))};
}
} // namespace

class HelpAboutTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        board = boardkit::openBoard(3);
        QVERIFY(board && QTest::qWaitForWindowExposed(board));
    }
    void cleanup() { boardkit::reset(); }

    void look() {
        inspect(about(board), [](QDialog* w) {
            QCOMPARE(w->objectName(), QString("AboutWindow"));
            QCOMPARE(w->windowTitle(), QString("About"));
            QVERIFY(
                !(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
            QCOMPARE(w->frameGeometry().size(), QSize(252, 138));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            // Teal behind the labels and pictures, between them and beside OK.
            const QImage shot = w->grab().toImage();
            for (QPoint at : {QPoint(4, 4), QPoint(60, 30), QPoint(w->width() - 4, w->height() - 4)})
                QCOMPARE(shot.pixelColor(at), QColor(0, 192, 192));

            const QList<std::tuple<const char*, QPoint, QString>> labels{
                {"writtenByLabel", {25, 16}, {}},
                {"authorLabel", {102, 16}, {}},
                {"dateLabel", {94, 40}, "today is the 20th"},
                {"versionLabel", {88, 64}, "email me if you find bugs"},
            };
            for (const auto& [name, at, tip] : labels) {
                auto* label = w->findChild<QLabel*>(name);
                QVERIFY2(label, name);
                QCOMPARE(label->pos(), at);
                QCOMPARE(label->size(), label->sizeHint());
                QCOMPARE(label->toolTip(), tip);
                QVERIFY(label->font().bold());
                QCOMPARE(label->font().pointSizeF(), 9.75);
                QVERIFY(!label->autoFillBackground());
                QVERIFY(w->rect().contains(label->geometry()));
            }
            QCOMPARE(w->findChild<QLabel*>("dateLabel")->text(), QString("Feb 2001"));
            QCOMPARE(w->findChild<QLabel*>("versionLabel")->text(), QString("Version 2.0"));
            QVERIFY(!w->findChild<QLabel*>("writtenByLabel")->text().isEmpty());
            QVERIFY(!w->findChild<QLabel*>("authorLabel")->text().isEmpty());
            // The credit line reads as one line: the name starts after the lead-in ends.
            QVERIFY(w->findChild<QLabel*>("writtenByLabel")->geometry().right() <
                    w->findChild<QLabel*>("authorLabel")->x());

            const QList<std::tuple<const char*, QRect, QString>> pictures{
                {"twoTwoPicture", {40, 40, 34, 38}, "two:two"},
                {"oneFourPicture", {176, 40, 38, 34}, "one:four"},
            };
            for (const auto& [name, at, tip] : pictures) {
                auto* image = w->findChild<QLabel*>(name);
                QVERIFY2(image, name);
                QCOMPARE(image->geometry(), at);
                QCOMPARE(image->pixmap().size(), at.size());
                QCOMPARE(image->toolTip(), tip);
            }

            QPushButton* ok = button(w, "okButton");
            QCOMPARE(ok->text(), QString("OK"));
            QCOMPARE(ok->geometry(), QRect(89, 96, 57, 25));
            QCOMPARE(ok->toolTip(), QString("click me to continue"));
            QVERIFY(ok->isDefault());
            QCOMPARE(QApplication::focusWidget(), ok);
            for (QWidget* child : w->findChildren<QWidget*>())
                if (child != ok) QCOMPARE(child->focusPolicy(), Qt::NoFocus);
            QCOMPARE(focusCycle(w, 1), QStringList({"okButton", "okButton"}));
        });
    }

    void pointer() {
        inspect(about(board), [this](QDialog* w) {
            const QCursor wow = w->cursor();
            QCOMPARE(wow.shape(), Qt::BitmapCursor);
            QCOMPARE(wow.hotSpot(), QPoint(2, 0));
            const QImage expected =
                QImage(":/about/wow-cursor.png").convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(wow.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected);
            for (const char* name :
                 {"writtenByLabel", "dateLabel", "oneFourPicture", "twoTwoPicture", "versionLabel"})
                QCOMPARE(w->findChild<QWidget*>(name)->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(button(w, "okButton")->cursor().shape(), Qt::ArrowCursor);
            QCOMPARE(board->cursor().shape(), Qt::ArrowCursor);
        });
    }

    void closes_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"Return", "Escape", "Space", "click", "close request"})
            QTest::newRow(how) << QString(how);
    }
    // Whichever way it closes, the board is back as it was, the wall marked on it included.
    void closes() {
        QFETCH(QString, how);
        QTest::mouseClick(boardkit::bar(board, boardkit::sideOf(0, boardkit::Right)),
                          Qt::LeftButton);
        const QByteArray puzzle = puzzleState(board);
        const QRect before = board->frameGeometry();
        QWidget* focus = board->focusWidget();
        ModalScript script;
        script << [&](QDialog* w) {
            if (how == "click")
                QTest::mouseClick(button(w, "okButton"), Qt::LeftButton);
            else if (how == "close request")
                QVERIFY(w->close());
            else
                type(w, how);
        };
        QCOMPARE(script.run(about(board)), 1);
        QCOMPARE(liveDialogs(), 0);
        QVERIFY(board->findChildren<QDialog*>().isEmpty());
        QVERIFY(board->isVisible());
        QCOMPARE(board->frameGeometry(), before);
        QCOMPARE(board->focusWidget(), focus);
        QCOMPARE(puzzleState(board), puzzle);
    }

    // Board positions as fractions of the free screen area; negative or beyond 1 put the
    // board, and so the About window, partly off the screen.
    void placement_data() {
        QTest::addColumn<QPointF>("where");
        QTest::newRow("top left of the screen") << QPointF(0, 0);
        QTest::newRow("centre") << QPointF(0.5, 0.5);
        QTest::newRow("bottom right") << QPointF(1, 1);
        QTest::newRow("partly off the top left") << QPointF(-0.2, -0.2);
        QTest::newRow("partly off the bottom right") << QPointF(1.2, 1.1);
    }
    void placement() {
        QFETCH(QPointF, where);
        const QRect screen = board->screen()->geometry();
        const QSize room = screen.size() - board->frameGeometry().size();
        const QPoint at(screen.left() + int(room.width() * where.x()),
                        screen.top() + int(room.height() * where.y()));
        board->move(at);
        // The offscreen platform settles a window partly off the screen a frame's width
        // away from where it was put; the About window follows wherever the board is.
        QTest::qWait(20);
        const QRect frame = board->frameGeometry();
        QVERIFY((frame.topLeft() - at).manhattanLength() <= 4);
        QCOMPARE(screen.contains(frame),
                 where.x() >= 0 && where.x() <= 1 && where.y() >= 0 && where.y() <= 1);
        const QPoint corner = expectedCorner(board);
        inspect(about(board), [&](QDialog* w) {
            QCOMPARE(w->frameGeometry().topLeft(), corner);
            // Over the corner: inside the board's frame, right of its left edge and
            // below its top edge.
            QVERIFY(frame.contains(corner));
            QVERIFY(corner.x() > frame.left() && corner.y() > frame.top());
        });
        QCOMPARE(board->frameGeometry(), frame);
    }

private:
    BoardWindow* board = nullptr;
};

QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
