// The start window and the way from it into a game or out of the program.
#include "TestKit.h"

#include "FrmDomMain.h"
#include "FrmMenu.h"
#include "Forms.h"
#include "ModQuorrel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using quorrel::testkit::settle;

// Drives the start window with real clicks and keys and checks which window Forms holds afterwards
// and whether an end of the program was requested. Each test opens the menu through
// Forms::showMenu and then leaves it either towards a board or towards the end. Forms is state
// shared by the tests, so cleanup resets it after each test and each data row. Forms::menu() must
// be null as soon as the menu is left, while the window object itself is only expected to be gone
// after settle().
class FlowStartTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { testkit::resetForms(); }

    void opensCentredWithSixSixSelected() {
        Forms::showMenu();
        FrmMenu* menu = Forms::menu();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->windowTitle(), QString("Welcome to Quorrel"));
        QCOMPARE(menu->frameGeometry().size(), QSize(250, 264));
        const QRect screen = menu->screen()->geometry();
        // Halves round down: on a screen of 800 by 600 the left edge is at (800 - 250) / 2 = 275
        // and the top at (600 - 264) / 2 = 168.
        QCOMPARE(menu->frameGeometry().left(), (screen.width() - 250) / 2);
        QCOMPARE(menu->frameGeometry().top(), (screen.height() - 264) / 2);
        QCOMPARE(menu->ListPipSize->count(), 7);
        QCOMPARE(menu->ListPipSize->currentItem()->text(), QString("6:6"));
        QVERIFY(menu->ListPipSize->currentItem()->isSelected());
        QCOMPARE(menu->focusWidget(), menu->ListPipSize);
        QVERIFY(!(menu->windowFlags() & Qt::WindowCloseButtonHint));
        // Controls keep the twip layout at 15 twips a pixel.
        QCOMPARE(menu->CmdGen->geometry(), QRect(16, 160, 113, 33));
        QCOMPARE(menu->CmdQuit->geometry(), QRect(152, 160, 81, 33));
        QCOMPARE(menu->Image1->geometry(), QRect(152, 64, 81, 81));
        // QRect::bottom() is y + height - 1, here 160 + 33 - 1 = 192, so the client area must be
        // at least 193 pixels high to show the whole button.
        QVERIFY(menu->CmdGen->geometry().bottom() < menu->client->height());
    }

    void listNeverLosesItsSelection() {
        Forms::showMenu();
        QListWidget* list = Forms::menu()->ListPipSize;
        QListWidgetItem* six = list->currentItem();
        const QPoint at = list->visualItemRect(six).center();
        // In a single-selection list Qt lets Ctrl+click deselect the selected row, so this is the
        // way a user could empty the selection; clearSelection() below is the way code could.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        QCOMPARE(list->selectedItems().size(), 1);
        list->clearSelection();
        QCOMPARE(list->selectedItems().size(), 1);
        // One step up from 6:6 gives 5:5, which shows that the current row also survived both
        // attempts.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->selectedItems().front()->text(), QString("5:5"));
    }

    void enterStartsTheSelectedSize_data() {
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("highDouble");
        QTest::newRow("6:6 as it opens") << 0 << 6;
        // Each Up lowers the size by one, 6 to 5 to 4 to 3, which is the first of the seven rows.
        QTest::newRow("3:3 after three ups") << 3 << 3;
    }
    void enterStartsTheSelectedSize() {
        QFETCH(int, ups);
        QFETCH(int, highDouble);
        Forms::showMenu();
        // The QPointer turns null when the window is deleted, so it can be tested after the menu
        // has gone.
        QPointer<FrmMenu> menu = Forms::menu();
        for (int i = 0; i < ups; ++i)
            QTest::keyClick(menu->ListPipSize, Qt::Key_Up);
        QTest::keyClick(menu->ListPipSize, Qt::Key_Return);
        QVERIFY(Forms::board());
        QVERIFY(Forms::board()->isVisible());
        QCOMPARE(int(Forms::board()->game().HighDouble), highDouble);
        QCOMPARE(int(Forms::board()->game().NumRows), highDouble + 1);
        QVERIFY(!Forms::menu());
        settle();
        QVERIFY(menu.isNull());
        QVERIFY(!Forms::endRequested());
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
        Forms::showMenu();
        QPointer<FrmMenu> menu = Forms::menu();
        // Qt matches shortcuts only in the active window, so Alt+Q would do nothing before this.
        QVERIFY(QTest::qWaitForWindowActive(menu));
        switch (how) {
        case 0: QTest::mouseClick(menu->CmdQuit, Qt::LeftButton); break;
        case 1: QTest::keyClick(menu->ListPipSize, Qt::Key_Escape); break;
        // The key goes to the other button, so only the access key can reach CmdQuit.
        case 2: QTest::keyClick(menu->CmdGen, Qt::Key_Q, Qt::AltModifier); break;
        default: menu->close(); break;
        }
        // An access key clicks its button a moment later, as the button animates.
        QTRY_VERIFY(Forms::endRequested());
        QVERIFY(!Forms::menu());
        settle();
        QVERIFY(menu.isNull());
    }

    void reopensWithSixSixWhateverWasChosen() {
        Forms::showMenu();
        // Down from 6:6 selects 7:7, a size that would be noticed if the new menu kept it.
        QTest::keyClick(Forms::menu()->ListPipSize, Qt::Key_Down);
        QTest::keyClick(Forms::menu()->ListPipSize, Qt::Key_Return);
        QCOMPARE(int(Forms::board()->game().HighDouble), 7);
        QTest::mouseClick(Forms::board()->CmdNew, Qt::LeftButton);
        QVERIFY(Forms::menu());
        QVERIFY(!Forms::board());
        QCOMPARE(Forms::menu()->ListPipSize->currentItem()->text(), QString("6:6"));
        QVERIFY(!Forms::endRequested());
    }
};

QTEST_MAIN(FlowStartTest)
#include "flow_start_test.moc"
