// The win dialog's keys: Same Size is its default button, and stays so while the player
// moves the focus or opens help over the dialog.
#include "BoardKit.h"
#include "HelpKit.h"
#include "ModalKit.h"
#include "TestKit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "WinDialog.h"

#include "BoardState.h"

#include <QAccessible>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;

namespace {
// The dialog's buttons that are default at the moment.
QStringList defaults(const QWidget* dialog) {
    QStringList names;
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->window() == dialog && b->isDefault()) names << b->objectName();
    return names;
}

bool saysDefault(QWidget* button) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    return a && a->state().defaultButton;
}
} // namespace

class WinDialogTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { boardkit::reset(); }

    void sameSizeStaysTheDefault() {
        QPointer<BoardWindow> board = boardkit::openBoard(4);
        const QStringList same{"sameSizeButton"};
        QStringList atOpening, whileTabbing, behindHelp, afterHelp;
        bool said = false, focused = false;
        testkit::ModalScript script;
        script << [&](QDialog* win) {
            atOpening = defaults(win);
            said = saysDefault(helpkit::button(win, "sameSizeButton"));
            // The focus goes round the three buttons and back to Same Size.
            QCOMPARE(helpkit::focusCycle(win, 3), QStringList({"sameSizeButton", "changeSizeButton",
                                                               "quitButton", "sameSizeButton"}));
            whileTabbing = defaults(win);
            helpkit::type(win, "F1");
        };
        script << [&](QDialog* what) {
            QCOMPARE(what->objectName(), QString("WhatWindow"));
            behindHelp = defaults(testkit::flow().winDialog());
            what->reject();
        };
        script << [&](QDialog* win) {
            afterHelp = defaults(win);
            // As a window manager does when the window over it goes.
            win->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(win));
            focused = QApplication::focusWidget() == helpkit::button(win, "sameSizeButton");
            helpkit::type(win, "Return");
        };
        QCOMPARE(script.run([&] { testkit::flow().showWinDialog(board); }), 3);
        QCOMPARE(atOpening, same);
        QVERIFY(said);
        QCOMPARE(whileTabbing, same);
        QCOMPARE(behindHelp, same);
        QCOMPARE(afterHelp, same);
        QVERIFY(focused);
        // Enter was Same Size: a new board of the same size, no start window.
        testkit::settle();
        QVERIFY(board.isNull());
        QVERIFY(testkit::flow().board());
        QCOMPARE(testkit::flow().board()->highDouble(), Int(4));
        QVERIFY(!testkit::flow().startWindow());
    }
};

QTEST_MAIN(WinDialogTest)
#include "win_dialog_test.moc"
