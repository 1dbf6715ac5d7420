// Every text of the game stays readable whatever the desktop's palette: the contrast of
// each caption is measured on the rendered pixels of its window, against what it is drawn
// on, under a light, a dark and a high-contrast application palette.
#include "BoardKit.h"
#include "HelpKit.h"
#include "PlayKit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "HelpWindows.h"
#include "StartWindow.h"
#include "TestKit.h"
#include "WinDialog.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

using namespace quorrel;
using ui::BoardWindow;

namespace {

// The least contrast that text must keep against its background (WCAG AA, body text).
constexpr double Readable = 4.5;

// A dark theme's colours, much as a desktop's dark scheme hands them to the application.
QPalette darkPalette() {
    const QColor window(53, 53, 53), text(238, 238, 236), dim(145, 145, 144);
    QPalette p(window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::ToolTipText, QPalette::BrightText})
        p.setColor(role, text);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::ToolTipBase})
        p.setColor(role, window);
    p.setColor(QPalette::Base, QColor(45, 45, 45));
    p.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(53, 132, 228));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dim);
    return p;
}

// A high-contrast scheme: white on black, a bright highlight.
QPalette highContrastPalette() {
    QPalette p(Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::ToolTipText, QPalette::BrightText})
        p.setColor(role, Qt::white);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                      QPalette::ToolTipBase})
        p.setColor(role, Qt::black);
    p.setColor(QPalette::Highlight, QColor(26, 235, 255));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, Qt::yellow);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(63, 242, 63));
    return p;
}

double luminance(QColor c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of what stands in `area` of a window's pixels: the commonest colour there is
// the background, and the pixel that stands out most from it is the ink (glyph edges blend
// into the background, their cores do not). 1 when nothing stands on the background.
double shownContrast(const QImage& shot, QRect area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double most = 1;
    for (const auto& [rgb, count] : counts)
        most = std::max(most, contrast(QColor(rgb), QColor(background)));
    return most;
}

struct Text {
    QString name;
    QRect area; // in the window's coordinates
};

// Where a window shows text: every label with a caption, and the caption of every button
// (its bevel and focus frame are not text). Controls outside the window are never seen.
QList<Text> textsOf(QWidget* window) {
    QList<Text> texts;
    const auto add = [&](QWidget* w, const QString& text, QRect local) {
        const QRect area(w->mapTo(window, local.topLeft()), local.size());
        if (w->isVisibleTo(window) && window->rect().contains(area))
            texts.append({w->objectName().isEmpty() ? text : w->objectName(), area});
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty()) add(label, label->text(), label->contentsRect());
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const QSize caption =
            button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) + QSize(2, 2);
        QRect area({}, caption);
        area.moveCenter(button->rect().center());
        add(button, button->text(), area & button->rect());
    }
    return texts;
}

// Every text of `window` keeps readable contrast; the message names the worst one.
void checkReadable(QWidget* window) {
    QVERIFY(window);
    const QImage shot = window->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QList<Text> texts = textsOf(window);
    QVERIFY2(!texts.isEmpty(), qPrintable(window->objectName()));
    double worst = HUGE_VAL;
    QString worstName;
    for (const Text& text : texts) {
        const QRectF area(QPointF(text.area.topLeft()) * scale, QSizeF(text.area.size()) * scale);
        const double ratio = shownContrast(shot, area.toRect());
        if (ratio < worst) {
            worst = ratio;
            worstName = text.name;
        }
    }
    QVERIFY2(worst >= Readable, qPrintable(QString("\"%1\" in %2: %3:1")
                                               .arg(worstName, window->objectName())
                                               .arg(worst, 0, 'f', 2)));
}

void inspectReadable(const std::function<void()>& open) {
    helpkit::inspect(open, [](QDialog* w) { checkReadable(w); });
}

} // namespace

class PaletteContrastTest : public QObject {
    Q_OBJECT

    QPalette light;

private slots:
    // The palette the application starts with here is the light one of its style.
    void initTestCase() { light = QApplication::palette(); }
    void cleanup() {
        boardkit::reset();
        QApplication::setPalette(light);
    }

    // Tip 7's walls are black: under a dark palette they must stand out from what is
    // around them as clearly as on a light one. Measured on the pixels just outside each
    // block's black bar below its corner square.
    void tipSevenWallsShowOnEveryPalette_data() {
        QTest::addColumn<QString>("palette");
        for (const char* palette : {"light", "dark", "high contrast"})
            QTest::newRow(palette) << palette;
    }
    void tipSevenWallsShowOnEveryPalette() {
        QFETCH(QString, palette);
        QApplication::setPalette(palette == "dark"            ? darkPalette()
                                 : palette == "high contrast" ? highContrastPalette()
                                                              : light);
        BoardWindow* board = boardkit::openBoard(3);
        QVERIFY(board && QTest::qWaitForWindowExposed(board));
        helpkit::inspect(
            [board] { board->tipEntry(7)->trigger(); },
            [](QDialog* w) {
                const QImage shot = w->grab().toImage();
                const qreal scale = shot.devicePixelRatio();
                for (const char* name :
                     {"horizontalBar2", "horizontalBar5", "horizontalBar8", "horizontalBar11"}) {
                    const auto* wall = w->findChild<QWidget*>(name);
                    QVERIFY(wall);
                    const QPoint inside = wall->geometry().center();
                    const QPoint below(inside.x(), wall->geometry().bottom() + 3);
                    const double ratio =
                        contrast(shot.pixelColor((QPointF(inside) * scale).toPoint()),
                                 shot.pixelColor((QPointF(below) * scale).toPoint()));
                    QVERIFY2(ratio >= Readable,
                             qPrintable(QString("%1: %2:1").arg(name).arg(ratio, 0, 'f', 2)));
                }
            });
    }

    void everyTextReadable_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("window");
        const QStringList windows{"board", "win",   "start", "reduced what", "what",  "how",
                                  "about", "hints", "tip 1", "tip 2",        "tip 3", "tip 4",
                                  "tip 5", "tip 6", "tip 7", "tip 8",        "tip 9"};
        for (const char* palette : {"light", "dark", "high contrast"})
            for (const QString& window : windows)
                QTest::addRow("%s, %s", palette, qPrintable(window)) << palette << window;
    }
    void everyTextReadable() {
        QFETCH(QString, palette);
        QFETCH(QString, window);
        QApplication::setPalette(palette == "dark"            ? darkPalette()
                                 : palette == "high contrast" ? highContrastPalette()
                                                              : light);

        if (window == "start" || window == "reduced what") {
            testkit::flow().showStartWindow();
            ui::StartWindow* start = testkit::flow().startWindow();
            QVERIFY(start && QTest::qWaitForWindowExposed(start));
            if (window == "start")
                checkReadable(start);
            else
                inspectReadable([start] { start->huhEntry()->trigger(); });
            return;
        }

        BoardWindow* board = boardkit::openBoard(window == "board" ? 6 : 3);
        QVERIFY(board && QTest::qWaitForWindowExposed(board));
        if (window == "board") {
            checkReadable(board);
        } else if (window == "win") {
            QVERIFY(playkit::winBoard(board, [](ui::WinDialog* win) {
                checkReadable(win);
                win->quitButton()->click();
            }));
        } else if (window == "what") {
            inspectReadable([board] { board->menuEntry(ui::BoardWindow::Entry::What)->trigger(); });
        } else if (window == "how") {
            inspectReadable([board] { board->menuEntry(ui::BoardWindow::Entry::How)->trigger(); });
        } else if (window == "about") {
            inspectReadable(
                [board] { board->menuEntry(ui::BoardWindow::Entry::About)->trigger(); });
        } else if (window == "hints") {
            inspectReadable(
                [board] { board->menuEntry(ui::BoardWindow::Entry::Hints)->trigger(); });
        } else {
            const int tip = window.section(' ', 1).toInt();
            inspectReadable([board, tip] { board->tipEntry(tip)->trigger(); });
        }
    }
};

QTEST_MAIN(PaletteContrastTest)
#include "palette_contrast_test.moc"
