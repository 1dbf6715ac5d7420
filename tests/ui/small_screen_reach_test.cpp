// Every window on a small screen, scaled up: each lies wholly in the area the screen leaves
// for windows, and so does every control on it, so that each can be reached. A window
// larger than that area is drawn smaller as a whole. Runs at 1366 x 768 at 150 % and at
// 200 % (tests/ui/CMakeLists.txt).
#include "WindowsKit.h"

#include <QScreen>
#include <QtTest>

using namespace quorrel;

namespace {
QString text(QRect r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void reachable(QWidget* window) {
    QVERIFY(window);
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(window->objectName() + " at " + text(window->frameGeometry()) +
                        " on " + text(area)));
    windowskit::controlsInside(window);
}
} // namespace

class SmallScreenReachTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowAndControlIsOnTheScreen_data() {
        QTest::addColumn<int>("window");
        const auto all = windowskit::everyWindow(reachable);
        for (int w = 0; w < all.size(); ++w) QTest::addRow("%s", qPrintable(all[w].first)) << w;
    }
    void everyWindowAndControlIsOnTheScreen() {
        QFETCH(int, window);
        windowskit::everyWindow(reachable)[window].second();
    }
};

QTEST_MAIN(SmallScreenReachTest)
#include "small_screen_reach_test.moc"
