// Where a centred window goes: in the exact middle of the screen when it fits, moved off
// any panel, and never with its title bar or left edge out of the player's reach when it
// does not fit.
#include "Twips.h"

#include <QtTest>

using quorrel::ui::centredPosition;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void centredPositionKeepsTheFrameReachable_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("at");
        const QRect big(0, 0, 1280, 1024);
        const QRect small(0, 0, 800, 600);
        QTest::newRow("fits: exact middle") << big << big << QSize(444, 258) << QPoint(418, 383);
        QTest::newRow("fits: odd remainders round down")
            << big << big << QSize(445, 259) << QPoint(417, 382);
        QTest::newRow("fits exactly") << small << small << QSize(800, 600) << QPoint(0, 0);
        QTest::newRow("too wide: 8:8 on 800 x 600")
            << small << small << QSize(864, 448) << QPoint(0, 76);
        QTest::newRow("too tall") << small << small << QSize(300, 700) << QPoint(250, 0);
        QTest::newRow("too big both ways") << small << small << QSize(1896, 972) << QPoint(0, 0);
        // A panel along the top of the screen: a window too tall for what it leaves stays
        // below it; one that would reach under it moves down just clear of it; one that
        // stays clear of it is centred on the whole screen, as ever.
        const QRect belowPanel(0, 30, 1280, 994);
        QTest::newRow("too tall under a panel")
            << big << belowPanel << QSize(948, 1000) << QPoint(166, 30);
        QTest::newRow("would reach under a top panel")
            << big << belowPanel << QSize(948, 980) << QPoint(166, 30);
        QTest::newRow("clear of a top panel")
            << big << belowPanel << QSize(948, 900) << QPoint(166, 62);
        // Panels along the bottom and the left.
        QTest::newRow("would reach under a bottom panel")
            << big << QRect(0, 0, 1280, 980) << QSize(400, 970) << QPoint(440, 10);
        QTest::newRow("would reach under a left panel")
            << big << QRect(64, 0, 1216, 1024) << QSize(1200, 300) << QPoint(64, 362);
        // A second screen to the right of the first.
        const QRect right(1280, 0, 1024, 768);
        QTest::newRow("too wide on a second screen")
            << right << right << QSize(1100, 500) << QPoint(1280, 134);
    }
    void centredPositionKeepsTheFrameReachable() {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QSize, outer);
        QFETCH(QPoint, at);
        QCOMPARE(centredPosition(screen, available, outer), at);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
