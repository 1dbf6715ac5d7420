// The windows with none of the faces they were laid out with: fontconfig here knows only
// DejaVu (FONTCONFIG_FILE, set by the test's CMake), wider than Arial and Times New
// Roman. No label may cut its text off or overlap another, no button its caption.
#include "BoardKit.h"
#include "HelpKit.h"
#include "PlayKit.h"

#include "BoardWindow.h"
#include "Fonts.h"
#include "GameFlow.h"
#include "HelpWindows.h"
#include "StartWindow.h"
#include "TestKit.h"
#include "WinDialog.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using ui::BoardWindow;

namespace {
QString where(const QWidget* w) {
    return QString("%1 in %2").arg(w->objectName(), w->window()->objectName());
}

// Every label's text fits its rectangle: a word-wrapped one in its height, any other in
// its width and height; no two labels of a window overlap. Every button's caption fits.
void textFits(QWidget* window) {
    QList<QLabel*> texts;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window)) continue;
        texts.append(label);
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(where(label) + " cuts its text off"));
        else
            QVERIFY2(label->sizeHint().width() <= label->width() &&
                         label->sizeHint().height() <= label->height(),
                     qPrintable(where(label) + " cuts its text off"));
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRect a(texts[i]->mapTo(window, QPoint()), texts[i]->size());
            const QRect b(texts[j]->mapTo(window, QPoint()), texts[j]->size());
            QVERIFY2(!a.intersects(b),
                     qPrintable(where(texts[i]) + " overlaps " + where(texts[j])));
        }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
        const int caption =
            button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        QVERIFY2(caption + 4 <= button->width(),
                 qPrintable(where(button) + " cuts its caption off"));
    }
}

void inspectText(const std::function<void()>& open) {
    helpkit::inspect(open, [](QDialog* w) { textFits(w); });
}
} // namespace

class FontsFallbackTest : public QObject {
    Q_OBJECT

private slots:
    // Without this the test would pass on the faces it is meant to do without.
    void onlyDejaVuIsThere() {
        for (const QFont& font :
             {ui::arial(9.75), ui::timesNewRoman(12, true), ui::msSansSerif(12)})
            QVERIFY2(QFontInfo(font).family().startsWith("DejaVu"),
                     qPrintable(QFontInfo(font).family() + " stands in"));
    }
    void cleanup() { boardkit::reset(); }

    void startWindowAndItsWhat() {
        testkit::flow().showStartWindow();
        ui::StartWindow* start = testkit::flow().startWindow();
        QVERIFY(start && QTest::qWaitForWindowExposed(start));
        textFits(start);
        inspectText([start] { ui::openReducedWhat(start); });
    }

    void boards_data() {
        QTest::addColumn<int>("n");
        for (int n : {3, 9})
            QTest::addRow("%d:%d", n, n) << n;
    }
    void boards() {
        QFETCH(int, n);
        BoardWindow* board = boardkit::openBoard(n);
        QVERIFY(board && QTest::qWaitForWindowExposed(board));
        textFits(board);
    }

    void helpWindows_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"what", "how", "about", "hints", "keys"})
            QTest::newRow(w) << w;
        for (int tip = 1; tip <= 9; ++tip)
            QTest::addRow("tip %d", tip) << QString("tip %1").arg(tip);
    }
    void helpWindows() {
        QFETCH(QString, window);
        BoardWindow* board = boardkit::openBoard(6);
        QVERIFY(board && QTest::qWaitForWindowExposed(board));
        const Int n = board->highDouble();
        if (window == "what")
            inspectText([board, n] { ui::openWhat(board, n); });
        else if (window == "how")
            inspectText([board, n] { ui::openHow(board, n); });
        else if (window == "about")
            inspectText([board] { ui::openAbout(board); });
        else if (window == "hints")
            inspectText([board] { ui::openHints(board); });
        else if (window == "keys")
            inspectText([board] { ui::openKeys(board); });
        else
            inspectText([board, n, window] { ui::openTip(board, window.mid(4).toInt(), n); });
    }

    void winDialog() {
        BoardWindow* board = boardkit::openBoard(3);
        QVERIFY(board && QTest::qWaitForWindowExposed(board));
        QVERIFY(playkit::winBoard(board, [](ui::WinDialog* win) {
            textFits(win);
            win->quitButton()->click();
        }));
    }
};

QTEST_MAIN(FontsFallbackTest)
#include "fonts_fallback_test.moc"
