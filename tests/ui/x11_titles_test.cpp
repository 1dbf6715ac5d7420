// Every window's title as the X server holds it for the window manager (_NET_WM_NAME, and
// the name the window manager shows where it sets one of its own), in every language the
// game speaks, under openbox, mutter or KWin (QUORREL_WINDOW_MANAGER): the translation of
// the window's English title, and naming the game where a title bar or taskbar entry has
// to say what program it is. The start window's and About's, narrow windows both, must show
// whole in the title bar, not cut off with an ellipsis.
#include "KeysKit.h"
#include "LanguageKit.h"
#include "ModalKit.h"
#include "TestKit.h"
#include "TitleBarKit.h"
#include "Translations.h"
#include "X11Kit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "StartWindow.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

#include <cstdio>

using namespace quorrel;
using namespace quorrel::ui;

namespace {
constexpr QSize Screen{1600, 1000};

// Which titles must name the game: the two windows a taskbar lists for the program, and
// About, whose English title is the bare word but whose translations say what it is about.
enum class Names { Game, GameTranslated, Nothing };

struct Title {
    const char* context;
    const char* english;
    Names names;
};

// What the title bar is to show: the window's English title in the language spoken.
QString meant(const Title& title) {
    return QCoreApplication::translate(title.context, title.english);
}

void verifyTitle(QWidget* window, const Title& title) {
    QVERIFY(window);
    const QString language = languagekit::spoken();
    const QString onServer = titlebarkit::serverTitle(window);
    const QString expected = meant(title);
    QVERIFY2(onServer == expected,
             qPrintable(QString("%1 in %2: the X server holds \"%3\", the code means \"%4\"")
                            .arg(title.english, language, onServer, expected)));
    const QString shown = titlebarkit::visibleTitle(window);
    QVERIFY2(shown.isEmpty() || shown == expected,
             qPrintable(QString("%1 in %2: the window manager shows \"%3\"")
                            .arg(title.english, language, shown)));
    // A translation that is the English again has been left out, unless it is the name.
    if (language != "en" && QString(title.english) != "Quorrel")
        QVERIFY2(expected != title.english,
                 qPrintable(QString("\"%1\" is not translated into %2").arg(title.english, language)));
    const bool namesGame = title.names == Names::Game ||
                           (title.names == Names::GameTranslated && language != "en");
    if (namesGame)
        QVERIFY2(onServer.contains("Quorrel"),
                 qPrintable(QString("the title \"%1\" does not name the game").arg(onServer)));
}

// The title bar of `window` shows its title whole.
void verifyWhole(QWidget* window) {
    const QString why = titlebarkit::titleCutOff(window);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* focus =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY2(focus, "no window is active");
    QTest::keyClick(focus, k, mods);
}

// Runs `open`, then meets each modal window that comes: checks its title against
// `titles[i]`, then `leave[i]` closes it and may open the next.
void walkModals(const std::function<void()>& open, const QList<Title>& titles,
                const QList<std::function<void(QDialog*)>>& leave, bool whole = false) {
    testkit::ModalScript script;
    for (qsizetype i = 0; i < titles.size(); ++i)
        script << [&titles, &leave, i, whole](QDialog* modal) {
            QVERIFY(QTest::qWaitFor([modal] { return modal->isActiveWindow(); }, 8000));
            verifyTitle(modal, titles[i]);
            if (whole) verifyWhole(modal);
            leave[i](modal);
        };
    QCOMPARE(script.run(open), int(titles.size()));
}

// Makes `window` active again. Where the focus goes when a modal window closes is the
// window manager's affair, and a busy one may take its time; this test reads titles.
void backTo(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

auto pressing(Qt::Key k) {
    return [k](QDialog*) { QTest::keyClick(QApplication::focusWidget(), k); };
}
} // namespace

class X11TitlesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->size(), Screen); }
    void cleanup() {
        testkit::flow().unloadBoard();
        testkit::flow().unloadStartWindow();
        languagekit::speak("en");
    }

    void everyWindowsTitle_data() {
        QTest::addColumn<QString>("language");
        for (const QString& code : QStringList{"en"} + translations::Translations::shipped())
            QTest::newRow(qPrintable(code)) << code;
    }
    // Each window opened as a player opens it: the start window, a 3:3 board, the help chain
    // from F1 to the last tip, About, Hints, the Keys box and the win dialog.
    void everyWindowsTitle() {
        QFETCH(QString, language);
        languagekit::speak(language);
        QCOMPARE(languagekit::spoken(), language);
        testkit::flow().showStartWindow();
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY(start && QTest::qWaitForWindowActive(start));
        verifyTitle(start, {"quorrel::ui::StartWindow", "Welcome to Quorrel", Names::Game});
        verifyWhole(start);
        if (QTest::currentTestFailed()) return;

        key(Qt::Key_Return);
        BoardWindow* board = testkit::flow().board();
        QVERIFY(board && QTest::qWaitForWindowActive(board));
        verifyTitle(board, {"quorrel::ui::BoardWindow", "Quorrel", Names::Game});
        if (QTest::currentTestFailed()) return;

        QList<Title> chain{{"WhatWindow", "What's going on", Names::Nothing},
                           {"HowWindow", "How to use the program", Names::Nothing}};
        QList<std::function<void(QDialog*)>> keys{pressing(Qt::Key_Return),
                                                  pressing(Qt::Key_Return)};
        static const char* const tips[] = {"Tip # 1", "Tip # 2", "Tip # 3", "Tip # 4", "Tip # 5",
                                           "Tip # 6", "Tip # 7", "Tip # 8", "Tip # 9"};
        for (int tip = 1; tip <= 9; ++tip) {
            chain << Title{"TipWindow", tips[tip - 1], Names::Nothing};
            keys << pressing(tip < 9 ? Qt::Key_Return : Qt::Key_Escape);
        }
        walkModals([] { key(Qt::Key_F1); }, chain, keys);
        backTo(board);
        // The menu bar's own entries by a click, whatever their access keys in the language.
        auto click = [board](BoardWindow::Entry entry) {
            return [board, entry] {
                QMenuBar* bar = board->menuBar();
                QTest::mouseClick(bar, Qt::LeftButton, {},
                                  bar->actionGeometry(board->menuEntry(entry)).center());
            };
        };
        walkModals(click(BoardWindow::Entry::About),
                   {{"AboutWindow", "About", Names::GameTranslated}}, {pressing(Qt::Key_Return)},
                   true);
        backTo(board);
        walkModals(click(BoardWindow::Entry::Hints),
                   {{"quorrel::ui::Hints", "Hints", Names::Nothing}}, {pressing(Qt::Key_Return)});
        backTo(board);
        walkModals([] { key(Qt::Key_K); }, {{"KeyHelp", "Keys", Names::Nothing}},
                   {pressing(Qt::Key_Return)});

        backTo(board);
        key(Qt::Key_Right);
        QVERIFY(keyskit::keyAllButLast(board));
        walkModals([] { key(Qt::Key_Return); },
                   {{"quorrel::ui::WinDialog", "Yaaaaayyyy  !!!!!!", Names::Nothing}},
                   {[](QDialog* modal) { testkit::closeModal(modal); }});
    }
};

int main(int argc, char** argv) {
    return x11kit::runOnX11(Screen, argc, argv, [&] {
        X11TitlesTest test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "x11_titles_test.moc"
