// The start window and the way from it into a game or out of the program.
#include "TestKit.h"

#include "BoardWindow.h"
#include "Game.h"
#include "GameFlow.h"
#include "StartWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using quorrel::testkit::settle;

// Plays through the start window with real clicks and key presses, then asks the shared flow
// object which window it now holds and whether the program's end was requested. Each test calls
// showStartWindow() itself and reaches every window through testkit::flow(), so no test relies on
// an earlier one. The slots ending in _data supply the rows for the test of the same name.
class FlowStartTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test and each data row, failed ones included, so a window left
    // open by a failed check does not reach the next row.
    void cleanup() { testkit::resetFlow(); }

    void opensCentredWithSixSixSelected() {
        testkit::flow().showStartWindow();
        StartWindow* start = testkit::flow().startWindow();
        QVERIFY(start && start->isVisible());
        QCOMPARE(start->windowTitle(), QString("Welcome to Quorrel"));
        QCOMPARE(start->frameGeometry().size(), QSize(250, 264));
        const QRect screen = start->screen()->geometry();
        // Integer division drops the half pixel: on a screen 1024 wide, left is (1024 - 250) / 2 =
        // 387.
        QCOMPARE(start->frameGeometry().left(), (screen.width() - 250) / 2);
        QCOMPARE(start->frameGeometry().top(), (screen.height() - 264) / 2);
        QCOMPARE(start->sizeList()->count(), 7);
        QCOMPARE(start->sizeList()->currentItem()->text(), QString("6:6"));
        QVERIFY(start->sizeList()->currentItem()->isSelected());
        QCOMPARE(start->focusWidget(), start->sizeList());
        QVERIFY(!(start->windowFlags() & Qt::WindowCloseButtonHint));
        // Controls keep the twip layout at 15 twips a pixel.
        QCOMPARE(start->createPuzzleButton()->geometry(), QRect(16, 160, 113, 33));
        QCOMPARE(start->quitButton()->geometry(), QRect(152, 160, 81, 33));
        QCOMPARE(start->boxPicture()->geometry(), QRect(152, 64, 81, 81));
        // QRect's bottom() is the last row inside, here 160 + 33 - 1 = 192, so the client area
        // must be at least 193 high to show the whole button.
        QVERIFY(start->createPuzzleButton()->geometry().bottom() < start->client()->height());
    }

    void listNeverLosesItsSelection() {
        testkit::flow().showStartWindow();
        QListWidget* list = testkit::flow().startWindow()->sizeList();
        QListWidgetItem* six = list->currentItem();
        const QPoint at = list->visualItemRect(six).center();
        // Ctrl+click on a selected row would normally deselect it. The click goes to the viewport
        // because visualItemRect() gives viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        QCOMPARE(list->selectedItems().size(), 1);
        // Clearing from code bypasses mouse handling, so this checks the rule by a second route.
        // The current item stays 6:6, which is why Up then lands on 5:5.
        list->clearSelection();
        QCOMPARE(list->selectedItems().size(), 1);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->selectedItems().front()->text(), QString("5:5"));
    }

    void enterStartsTheSelectedSize_data() {
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("highDouble");
        QTest::newRow("6:6 as it opens") << 0 << 6;
        QTest::newRow("3:3 after three ups") << 3 << 3;
    }
    void enterStartsTheSelectedSize() {
        QFETCH(int, ups);
        QFETCH(int, highDouble);
        testkit::flow().showStartWindow();
        // The QPointer turns null when the window is destroyed, which a plain pointer could not
        // show.
        QPointer<StartWindow> start = testkit::flow().startWindow();
        for (int i = 0; i < ups; ++i)
            QTest::keyClick(start->sizeList(), Qt::Key_Up);
        QTest::keyClick(start->sizeList(), Qt::Key_Return);
        QVERIFY(testkit::flow().board());
        QVERIFY(testkit::flow().board()->isVisible());
        QCOMPARE(int(testkit::flow().board()->game().state().HighDouble), highDouble);
        // One row more than the highest double: 7 rows for 6:6, 4 for 3:3.
        QCOMPARE(int(testkit::flow().board()->game().state().NumRows), highDouble + 1);
        // The flow must have let go of the window already, while the object itself has until after
        // settle() to be destroyed.
        QVERIFY(!testkit::flow().startWindow());
        settle();
        QVERIFY(start.isNull());
        QVERIFY(!testkit::flow().endRequested());
    }

    void quitEscapeAndCloseRequestEndTheProgram_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Quit button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("Alt+Q") << 2;
        QTest::newRow("window manager close") << 3;
    }
    void quitEscapeAndCloseRequestEndTheProgram() {
        QFETCH(int, how);
        testkit::flow().showStartWindow();
        QPointer<StartWindow> start = testkit::flow().startWindow();
        // Shortcuts are matched against the active window, so Alt+Q sent too early could be lost.
        QVERIFY(QTest::qWaitForWindowActive(start));
        switch (how) {
        case 0:
            QTest::mouseClick(start->quitButton(), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(start->sizeList(), Qt::Key_Escape);
            break;
        case 2:
            // The key goes to the other button on purpose: an access key works across the window,
            // wherever the focus is.
            QTest::keyClick(start->createPuzzleButton(), Qt::Key_Q, Qt::AltModifier);
            break;
        default:
            start->close();
            break;
        }
        // An access key clicks its button a moment later, as the button animates.
        QTRY_VERIFY(testkit::flow().endRequested());
        QVERIFY(!testkit::flow().startWindow());
        settle();
        QVERIFY(start.isNull());
    }

    void reopensWithSixSixWhateverWasChosen() {
        testkit::flow().showStartWindow();
        QTest::keyClick(testkit::flow().startWindow()->sizeList(), Qt::Key_Down);
        QTest::keyClick(testkit::flow().startWindow()->sizeList(), Qt::Key_Return);
        // One Down from the preselected 6:6 gives 7:7, a choice that differs from the default
        // checked below.
        QCOMPARE(int(testkit::flow().board()->game().state().HighDouble), 7);
        QTest::mouseClick(testkit::flow().board()->newPuzzleButton(), Qt::LeftButton);
        QVERIFY(testkit::flow().startWindow());
        QVERIFY(!testkit::flow().board());
        QCOMPARE(testkit::flow().startWindow()->sizeList()->currentItem()->text(), QString("6:6"));
        // Leaving a board for the start window must not count as ending the program.
        QVERIFY(!testkit::flow().endRequested());
    }
};

QTEST_MAIN(FlowStartTest)
#include "flow_start_test.moc"
