// Paging through the help chain What <-> How <-> Tip 1 <-> ... <-> Tip 9 by mouse, keys
// and close requests: one help window at a time, the opener left as it was.
#include "BoardKit.h"
#include "HelpKit.h"
#include "ModalKit.h"

#include "Bar.h"
#include "BoardState.h"
#include "BoardWindow.h"
#include "GameFlow.h"
#include "HelpWindows.h"
#include "TestKit.h"

#include <QAction>
#include <QPushButton>
#include <QThread>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::helpkit;
using quorrel::testkit::ModalScript;

namespace {
// Page n carries this objectName with no padding, so tipName(3) is "TipWindow3". The steps below
// recognise a page by this name alone.
QString tipName(int n) {
    return QString("TipWindow%1").arg(n);
}

// Opens the chain at "What", "Reduced", "How" or "Tip n".
std::function<void()> opener(QWidget* owner, const QString& start) {
    // Both captures are copies, so the function may run after `start` has gone; `owner` must still
    // be alive then. For "Tip 4" the part after the space gives 4. A start name without a number
    // falls through to openTip with 0, which opens nothing, so the step counts of the tests would
    // expose it.
    return [owner, start] {
        if (start == "What")
            ui::openWhat(owner, 6);
        else if (start == "Reduced")
            ui::openReducedWhat(owner);
        else if (start == "How")
            ui::openHow(owner, 6);
        else
            ui::openTip(owner, start.section(' ', 1).toInt(), 6);
    };
}

// The window that opens the help: it must come back exactly as it was left.
struct Owner : QWidget {
    QPushButton* button = new QPushButton("press", this);
    // Counts clicks that reach the opener. It must stay 0 while keys go to the help, and go to 1
    // when the button is clicked after the chain has closed.
    int presses = 0;
    Owner() {
        setObjectName("owner");
        button->setGeometry(10, 10, 80, 30);
        connect(button, &QPushButton::clicked, this, [this] { ++presses; });
        setGeometry(40, 40, 300, 200);
        show();
        // Waits until the window is on the screen, so that the geometry a test records next is not
        // still to be changed by showing it.
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }
};
} // namespace

// Most tests here queue one step per window they expect in a ModalScript and compare what run()
// returns with the number of steps, so a chain that ends early fails even if each step that did
// run passed. Steps hold references to locals of the test function, which is sound because the
// script is run before that function returns.
class HelpChainTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, and also when the row has failed, so the reset
    // doesn't depend on a test reaching its last line.
    void cleanup() { boardkit::reset(); }

    void menuEntries_data() {
        QTest::addColumn<int>("entry"); // 0 What, 1 How, 2.. Tip 1..
        QTest::addColumn<QString>("window");
        QTest::newRow("What's Going On") << 0 << "WhatWindow";
        QTest::newRow("How do I play") << 1 << "HowWindow";
        // Tip n is stored as entry n + 1 because 0 and 1 are taken: Tip 1 is 2 and Tip 9 is 10.
        // menuEntries() takes the 1 off again, so 10 asks for tipEntry(9).
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("Tip %d", n) << n + 1 << tipName(n);
    }
    void menuEntries() {
        QFETCH(int, entry);
        QFETCH(QString, window);
        ui::BoardWindow* board = boardkit::openBoard(3);
        QAction* action = entry == 0   ? board->menuEntry(ui::BoardWindow::Entry::What)
                          : entry == 1 ? board->menuEntry(ui::BoardWindow::Entry::How)
                                       : board->tipEntry(entry - 1);
        inspect([action] { action->trigger(); },
                [&](QDialog* w) {
                    QCOMPARE(w->objectName(), window);
                    // The parent must be the board itself, the window that the chain has to leave
                    // untouched.
                    QCOMPARE(w->parentWidget(), board);
                    QCOMPARE(liveDialogs(), 1);
                });
    }

    // From the board's Help menu and back again, with the game exactly as it was left.
    void boardIsUntouched() {
        ui::BoardWindow* board = boardkit::openBoard(6);
        QVERIFY(QTest::qWaitForWindowExposed(board));
        // Changes the puzzle before its state is recorded. With an untouched puzzle, a game that
        // was started afresh on the way back could look the same as one that was kept.
        QTest::mouseClick(boardkit::bar(board, boardkit::sideOf(0, boardkit::Right)),
                          Qt::LeftButton);
        const QByteArray puzzle = puzzleState(board);
        const QRect frame = board->frameGeometry();
        QWidget* focus = board->focusWidget();

        // Each pair is the window that must be open and the button that leaves it. The name in the
        // next pair therefore checks where the button led.
        const QList<QPair<QString, QString>> walk{{"WhatWindow", "howButton"},
                                                  {"HowWindow", "tipsButton"},
                                                  {"TipWindow1", "backButton"},
                                                  {"HowWindow", "whatButton"},
                                                  {"WhatWindow", "closeButton"}};
        ModalScript script;
        // The names are copied in by init-captures: clang before 16 cannot capture a
        // structured binding.
        for (const auto& step : walk)
            script << [&, window = step.first, press = step.second](QDialog* open) {
                QCOMPARE(open->objectName(), window);
                QCOMPARE(liveDialogs(), 1);
                QTest::mouseClick(button(open, press), Qt::LeftButton);
            };
        QCOMPARE(script.run([board] { board->menuEntry(ui::BoardWindow::Entry::What)->trigger(); }),
                 walk.size());

        QCOMPARE(liveDialogs(), 0);
        // Compares pointers: a new board window with equal contents would fail here.
        QCOMPARE(testkit::flow().board(), board);
        QVERIFY(board->isVisible());
        QCOMPARE(board->frameGeometry(), frame);
        QCOMPARE(board->focusWidget(), focus);
        QCOMPARE(puzzleState(board), puzzle);
    }

    void pagesThereAndBackByMouse() {
        Owner owner;
        const QRect ownerGeometry = owner.geometry();
        QList<QPair<QString, QString>> walk{{"WhatWindow", "howButton"},
                                            {"HowWindow", "tipsButton"}};
        // Stops at Tip 8, as Tip 9 has no Next button; the press on Tip 8 is what opens Tip 9.
        // With the two pages before the tips, eight presses forward, eight back and three to
        // leave, the walk has 21 steps.
        for (int n = 1; n <= 8; ++n)
            walk.append({tipName(n), "nextButton"});
        for (int n = 9; n >= 2; --n)
            walk.append({tipName(n), "backButton"});
        walk.append({{"TipWindow1", "backButton"},
                     {"HowWindow", "whatButton"},
                     {"WhatWindow", "closeButton"}});

        ModalScript script;
        // -1 means not yet recorded. Inside a running event loop the level is at least 1, so no
        // real level can be mistaken for it.
        int loopLevel = -1;
        for (const auto& step : walk)
            script << [&, window = step.first, press = step.second](QDialog* open) {
                QCOMPARE(open->objectName(), window);
                QCOMPARE(liveDialogs(), 1);
                QCOMPARE(QApplication::activeModalWidget(), open);
                QCOMPARE(open->windowModality(), Qt::ApplicationModal);
                QCOMPARE(open->parentWidget(), &owner);
                // Each step replaces the window; none runs inside the loop of the one before.
                if (loopLevel < 0) loopLevel = QThread::currentThread()->loopLevel();
                // If a page were opened from within the click handler of the page before it, the
                // level would rise by one at each step, and the second window would already fail.
                QCOMPARE(QThread::currentThread()->loopLevel(), loopLevel);
                QPushButton* target = button(open, press);
                // The pointer is tested first, so a missing button fails the step instead of being
                // dereferenced; a hidden one fails too, before the click.
                QVERIFY(target && target->isVisible());
                QTest::mouseClick(target, Qt::LeftButton);
            };
        QCOMPARE(script.run(opener(&owner, "What")), walk.size());

        QCOMPARE(liveDialogs(), 0);
        // findChildren also returns hidden widgets, so a page that was hidden but not deleted is
        // caught here.
        QVERIFY(owner.findChildren<QDialog*>().isEmpty());
        QVERIFY(owner.isVisible());
        QCOMPARE(owner.geometry(), ownerGeometry);
        // The opener must take input again once the last modal window has gone. Expecting exactly
        // 1 also rules out an earlier click that got through to it.
        QTest::mouseClick(owner.button, Qt::LeftButton);
        QCOMPARE(owner.presses, 1);
    }

    // Each move is "keys>window the keys lead to", nothing after ">" when they close it.
    void keys_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("moves");

        // Eleven moves in all: What to How, How to Tip 1, eight from tip to tip, and the last
        // Return, which closes Tip 9 and so has nothing after ">".
        QStringList forward{"Return>HowWindow"};
        for (int n = 1; n <= 9; ++n)
            forward << "Return>" + tipName(n);
        forward << "Return>";
        QTest::newRow("Enter pages from What to Tip 9 and closes it") << "What" << forward;

        QTest::newRow("Escape closes What") << "What" << QStringList{"Escape>"};
        QTest::newRow("Escape closes How") << "How" << QStringList{"Escape>"};
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("Escape closes Tip %d", n)
                << QString("Tip %1").arg(n) << QStringList{"Escape>"};

        QTest::newRow("access keys page both ways")
            << "How" << QStringList{"Alt+T>TipWindow1", "Alt+T>TipWindow2", "Alt+B>TipWindow1",
                                    "Alt+B>HowWindow",  "Alt+B>WhatWindow", "Alt+C>"};
        QTest::newRow("Alt+C closes a tip") << "Tip 4" << QStringList{"Alt+C>"};
        QTest::newRow("Alt+C closes How") << "How" << QStringList{"Alt+C>"};
        // The first move must leave Tip 9 open, and the second shows that the same window still
        // answers keys.
        QTest::newRow("nothing pages beyond Tip 9")
            << "Tip 9" << QStringList{"Alt+T>TipWindow9", "Return>"};
        QTest::newRow("What has no access key to How")
            << "What" << QStringList{"Alt+H>WhatWindow", "Return>HowWindow", "Escape>"};
        // On How the focus starts on Tips; one Tab reaches Close and two reach Back to What. What
        // has two buttons, so two Tabs come round to where they began and Return goes to How.
        QTest::newRow("Tab moves the focus, Enter presses the focused button")
            << "How"
            << QStringList{"Tab, Tab, Return>WhatWindow", "Tab, Tab, Return>HowWindow",
                           "Tab, Return>"};
        QTest::newRow("Tip 1's back button leads to How")
            << "Tip 1" << QStringList{"Tab, Tab, Return>HowWindow", "Escape>"};
        // Close has the focus at first, so a single Tab reaches Back. That move changes no window,
        // and the Return after it proves where the focus went.
        QTest::newRow("Tip 9 tabs between Close and Back")
            << "Tip 9" << QStringList{"Tab>TipWindow9", "Return>TipWindow8", "Escape>"};
        QTest::newRow("reduced What leads nowhere")
            << "Reduced" << QStringList{"Tab>WhatWindow", "Alt+H>WhatWindow", "Return>"};
        QTest::newRow("reduced What closes on Escape") << "Reduced" << QStringList{"Escape>"};
    }
    void keys() {
        QFETCH(QString, start);
        QFETCH(QStringList, moves);
        Owner owner;
        ModalScript script;
        // The reduced window has the same objectName as the full What, so both start names expect
        // "WhatWindow".
        QString expected = start == "What" || start == "Reduced" ? "WhatWindow"
                           : start == "How"                      ? "HowWindow"
                                            : tipName(start.section(' ', 1).toInt());
        for (const QString& move : moves) {
            // "Tab, Tab, Return>WhatWindow" splits into the keys "Tab, Tab, Return" and the target
            // "WhatWindow"; "Escape>" gives an empty target.
            const QString keys = move.section('>', 0, 0);
            const QString leadsTo = move.section('>', 1);
            // `expected` is shared by reference, as each step leaves in it the name that the next
            // one checks. The other two are locals of this loop pass and must be copied.
            script << [&expected, keys, leadsTo](QDialog* open) {
                QCOMPARE(open->objectName(), expected);
                QCOMPARE(liveDialogs(), 1);
                type(open, keys);
                expected = leadsTo;
            };
        }
        QCOMPARE(script.run(opener(&owner, start)), moves.size());
        // No step follows the last move to check its target, so it is checked here: it must have
        // been one that closes the window.
        QVERIFY(expected.isEmpty());
        QCOMPARE(liveDialogs(), 0);
        QCOMPARE(owner.presses, 0);
    }

    // The close box of a tip, and whatever a window manager sends to the windows without
    // one, act as Close: the chain ends and nothing of the window is left.
    void closeRequestActsAsClose_data() {
        QTest::addColumn<QString>("start");
        for (const char* start : {"What", "Reduced", "How", "Tip 1", "Tip 7", "Tip 9"})
            QTest::newRow(start) << QString(start);
    }
    void closeRequestActsAsClose() {
        QFETCH(QString, start);
        Owner owner;
        ModalScript script;
        // Turns null when the dialog is destroyed, which tells deletion apart from mere hiding.
        QPointer<QDialog> closed;
        script << [&](QDialog* open) {
            closed = open;
            // The request must be accepted and hide the window at once. The object may live until
            // the script has run, so its deletion is checked after that.
            QVERIFY(open->close());
            QVERIFY(!open->isVisible());
        };
        QCOMPARE(script.run(opener(&owner, start)), 1);
        QVERIFY(closed.isNull());
        QCOMPARE(liveDialogs(), 0);
    }

    void tipsOutOfRangeOpenNothing() {
        Owner owner;
        ModalScript script;
        // 0 and 10 lie just outside the tips 1 to 9. The script has no steps, and a result of 0
        // means that no window came up to need one.
        QCOMPARE(script.run([&] { ui::openTip(&owner, 0, 6); }), 0);
        QCOMPARE(script.run([&] { ui::openTip(&owner, 10, 6); }), 0);
        QCOMPARE(liveDialogs(), 0);
    }

    // Walking the whole chain back and forth leaves no window, control or modal loop behind.
    void longWalksLeaveNothingBehind() {
        Owner owner;
        // deleteLater() leaves a posted event behind. Delivering those now keeps widgets awaiting
        // deletion out of the starting count; otherwise their later removal could hide a leak of
        // the same size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qsizetype widgetsBefore = QApplication::allWidgets().size();
        // Counts QObjects of every kind at any depth, so leftovers that are not widgets show up as
        // well.
        const qsizetype childrenBefore = owner.findChildren<QObject*>().size();

        const int trips = 200;
        // One trip is 20 presses: two to reach Tip 1, eight forward, eight back and two to return
        // to What. It ends where it began, so trips can be strung together: 200 of them and the
        // final Close make 4001 steps.
        QStringList presses{"howButton", "tipsButton"};
        for (int n = 2; n <= 9; ++n)
            presses << "nextButton";
        for (int n = 9; n >= 2; --n)
            presses << "backButton";
        presses << "backButton"
                << "whatButton";

        ModalScript script;
        int loopLevel = -1;
        qsizetype mostWidgets = 0;
        for (int trip = 0; trip < trips; ++trip)
            for (const QString& press : presses)
                script << [&, press](QDialog* open) {
                    if (loopLevel < 0) loopLevel = QThread::currentThread()->loopLevel();
                    QCOMPARE(QThread::currentThread()->loopLevel(), loopLevel);
                    QCOMPARE(liveDialogs(), 1);
                    // Measured while a page is open, before the press that replaces it. The counts
                    // after the run could not show pages that pile up and are all freed at the
                    // end.
                    mostWidgets = std::max(mostWidgets, QApplication::allWidgets().size());
                    button(open, press)->click();
                };
        script << [](QDialog* open) { button(open, "closeButton")->click(); };
        QCOMPARE(script.run(opener(&owner, "What")), trips * presses.size() + 1);

        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
        QCOMPARE(owner.findChildren<QObject*>().size(), childrenBefore);
        // One window's worth of controls at a time; Tip 7 with its diagram is the largest.
        QVERIFY2(mostWidgets < widgetsBefore + 60, qPrintable(QString::number(mostWidgets)));
    }
};

QTEST_MAIN(HelpChainTest)
#include "help_chain_test.moc"
