// The nine tip windows: their shared layout, their buttons and keys, the texts and Tip 1's
// count of each digit.
#include "BoardKit.h"
#include "HelpKit.h"
#include "ModalKit.h"

#include "BoardState.h"
#include "BoardWindow.h"
#include "Pictures.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::helpkit;
using quorrel::testkit::ModalScript;

namespace {
// Opens each of the nine tips in turn and checks geometry, fonts, captions, focus order and
// wording against data tables. The layout and text tests take the tip number as a column, so one
// function serves all nine windows, while Tip 9's missing Next button and Tip 1's digit count have
// tests of their own. Most tests open a tip directly over an OwnerWindow; the one about a new size
// goes through a real board's menu entries. Checks run in lambdas on the open dialog, and
// cleanup() resets the board kit after every row.
QString tipText(QDialog* w) {
    return w->findChild<QLabel*>("bodyLabel")->text();
}
} // namespace

class HelpTipsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { boardkit::reset(); }

    void layout_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("backCaption");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("outerWidth");
        QTest::addColumn<QStringList>("tabCycle");
        // Entry n - 1 belongs to tip n, and the heading is compared character for character.
        const QStringList headings{"Look for one-of-a-kinds",
                                   "Build Walls",
                                   "One, Surrounded by one kind",
                                   "Two, Surrounded by two kinds",
                                   "Even amount of squares",
                                   "Multipe solutions are OK",
                                   "Cut corners",
                                   "Think ahead",
                                   "Recheck the board"};
        for (int n = 1; n <= 9; ++n) {
            const QString back = "backButton";
            const QString next = "nextButton";
            // The cycle starts at the default button and repeats it at the end, to show that Tab
            // comes back round. On Tip 9 the Next button is hidden, so Close takes its place as
            // the default and the first stop.
            const QStringList cycle = n < 9 ? QStringList{next, "closeButton", back, next}
                                            : QStringList{"closeButton", back, "closeButton"};
            QTest::addRow("Tip %d", n)
                << n << headings[n - 1] << back << (n == 1 ? "&Back to How" : "&Back") << next
                << (n == 7 ? 541 : 314) << cycle;
        }
    }
    void layout() {
        QFETCH(int, n);
        QFETCH(QString, heading);
        QFETCH(QString, back);
        QFETCH(QString, backCaption);
        QFETCH(QString, next);
        QFETCH(int, outerWidth);
        QFETCH(QStringList, tabCycle);
        OwnerWindow owner;
        inspect(tip(&owner, n), [&](QDialog* w) {
            QCOMPARE(w->objectName(), QString("TipWindow%1").arg(n));
            QCOMPARE(w->windowTitle(), QString("Tip # %1").arg(n));
            QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
            // WindowMinMaxButtonsHint combines the minimize and maximize flags, so a zero result
            // means that neither is set.
            QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
            QCOMPARE(w->windowType(), Qt::Dialog);
            QCOMPARE(w->parentWidget(), &owner);
            // Equal minimum and maximum sizes mean the user cannot resize the window.
            QCOMPARE(w->minimumSize(), w->maximumSize());
            // Every tip opens where a 4710 x 5320 window is centred, Tip 7 included, so
            // its text column and buttons stand where the others' do.
            const QRect narrow = centredOnScreen(w, QSize(314, 355));
            QCOMPARE(w->frameGeometry(), QRect(narrow.topLeft(), QSize(outerWidth, 355)));

            auto* title = w->findChild<QLabel*>("headingLabel");
            QCOMPARE(title->text(), heading);
            QCOMPARE(title->size(), title->sizeHint());
            QCOMPARE(title->y(), 16);
            // The heading is centred in the 314 pixel column, also on the wider Tip 7. An odd
            // width cannot be centred exactly: with 151 pixels, x = 81 gives 313 and x = 82 gives
            // 315, and both pass.
            QVERIFY(qAbs(2 * title->x() + title->width() - 314) <= 1);
            QVERIFY(title->font().bold());
            QCOMPARE(title->font().pointSizeF(), 12.0);

            auto* body = w->findChild<QLabel*>("bodyLabel");
            // The text ends at 14 + 281 = 295, the same right edge as the Close button's 214 + 81,
            // which on Tip 7 leaves it clear of the divider at x = 304.
            QCOMPARE(body->geometry(), QRect(14, 40, 281, 220));
            QVERIFY(body->wordWrap());
            QCOMPARE(body->font().pointSizeF(), 9.75);
            QVERIFY2(body->heightForWidth(body->width()) <= body->height(), "text cut off");

            QCOMPARE(button(w, back)->geometry(), QRect(14, 268, 89, 33));
            QCOMPARE(button(w, back)->text(), backCaption);
            QCOMPARE(button(w, next)->geometry(), QRect(118, 268, 81, 33));
            QCOMPARE(button(w, next)->text(), QString("Next &Tip"));
            // Tip 9 still has a Next button with the usual place and caption; it is just not
            // shown.
            QCOMPARE(button(w, next)->isVisible(), n < 9);
            QCOMPARE(button(w, "closeButton")->geometry(), QRect(214, 268, 81, 33));
            QCOMPARE(button(w, "closeButton")->text(), QString("&Close"));
            QVERIFY(button(w, "closeButton")->geometry().bottom() < w->height());

            QVERIFY(button(w, tabCycle.front())->isDefault());
            // The list names both ends of the walk, so four names take three steps.
            QCOMPARE(focusCycle(w, int(tabCycle.size()) - 1), tabCycle);
        });
    }

    // Tip 9 ends the chain: Next is gone for good, Enter and Escape both close it.
    void tipNineHasNoNext_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Enter") << "Return";
        QTest::newRow("Escape") << "Escape";
    }
    void tipNineHasNoNext() {
        QFETCH(QString, keys);
        OwnerWindow owner;
        ModalScript script;
        // This step must leave the window open. It tries both ways to a next tip, a click on the
        // hidden button and Alt+T, the mnemonic of "Next &Tip".
        script << [&](QDialog* w) {
            QPushButton* next = button(w, "nextButton");
            QVERIFY(!next->isVisible() && !next->isEnabled());
            QCOMPARE(next->focusPolicy(), Qt::NoFocus);
            QTest::mouseClick(next, Qt::LeftButton);
            type(w, "Alt+T");
        };
        // If either attempt had opened another tip, the name found here would be a different one.
        // Only now do the row's keys close the window.
        script << [&](QDialog* w) {
            QCOMPARE(w->objectName(), QString("TipWindow9"));
            type(w, keys);
        };
        QCOMPARE(script.run(tip(&owner, 9)), 2);
        QCOMPARE(liveDialogs(), 0);
    }

    void tipOneCountsEachDigit_data() {
        QTest::addColumn<int>("highDouble");
        QTest::addColumn<QString>("sentence");
        // In a domino set up to n:n, each digit is on n + 1 dominoes and twice on its double,
        // which makes n + 2. At 3:3 that is 5 for each of the 4 digits, 20 squares on 10 dominoes.
        QTest::newRow("3:3") << 3 << "each digit appears 5 times on this size grid.";
        QTest::newRow("6:6") << 6 << "each digit appears 8 times on this size grid.";
        QTest::newRow("9:9") << 9 << "each digit appears 11 times on this size grid.";
    }
    void tipOneCountsEachDigit() {
        QFETCH(int, highDouble);
        QFETCH(QString, sentence);
        OwnerWindow owner;
        inspect(tip(&owner, 1, Int(highDouble)), [&](QDialog* w) {
            const QString text = tipText(w);
            QVERIFY2(
                text.contains("It can be in any of four directions.  And remember, " + sentence),
                qPrintable(text));
        });
    }

    // The count is read at every opening: a new game of another size changes it.
    void tipOneFollowsANewSize() {
        ui::BoardWindow* board = boardkit::openBoard(3);
        // The tip is opened through the board's own menu entry, so the size has to come from the
        // running game and is not passed in by the test.
        inspect([board] { board->tipEntry(1)->trigger(); },
                [](QDialog* w) { QVERIFY(tipText(w).contains("appears 5 times")); });
        boardkit::reset();
        board = boardkit::openBoard(9);
        inspect([board] { board->tipEntry(1)->trigger(); },
                [](QDialog* w) { QVERIFY(tipText(w).contains("appears 11 times")); });
    }

    void texts_data() {
        QTest::addColumn<int>("n");
        // Paragraphs are counted as the parts between blank lines. Where singleBreakFirst is true,
        // the first part holds two paragraphs, so "A\nB\n\nC\n\nD" counts as 3.
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<bool>("singleBreakFirst");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("Tip 1") << 1 << 3 << true << QStringList{"ONLY ONCE"};
        QTest::newRow("Tip 2") << 2 << 3 << false << QStringList{"CAN'T", "2:5"};
        QTest::newRow("Tip 3") << 3 << 4 << false
                               << QStringList{"\"All my neighbors are the same number\"?", "OTHER"};
        QTest::newRow("Tip 4") << 4 << 5 << false
                               << QStringList{"\"All my neighbors are the either A or B\"?",
                                              "'Three, surrounded by three kinds'"};
        QTest::newRow("Tip 5") << 5 << 2 << false << QStringList{"even"};
        QTest::newRow("Tip 6") << 6 << 3 << true << QStringList{"1,5,3,2", "3,2,1,5"};
        QTest::newRow("Tip 7") << 7 << 2 << false << QStringList{"\"corner\""};
        QTest::newRow("Tip 8") << 8 << 4 << false << QStringList{"if ...", "For example \"", "6:2"};
        QTest::newRow("Tip 9") << 9 << 3 << false << QStringList{"6:0", "0:4", "6:3"};
    }
    void texts() {
        QFETCH(int, n);
        QFETCH(int, paragraphs);
        QFETCH(bool, singleBreakFirst);
        QFETCH(QStringList, pieces);
        OwnerWindow owner;
        inspect(tip(&owner, n), [&](QDialog* w) {
            QString text = tipText(w);
            // The text ends in a line with a lone dash. It is cut off first, so that the checks
            // below see only the wording.
            QVERIFY(text.endsWith("\n-"));
            text.chop(2);
            // With no run of three line breaks, splitting at "\n\n" cannot produce empty parts or
            // parts that begin with a stray break.
            QVERIFY(!text.endsWith('\n') && !text.contains("\n\n\n"));
            const qsizetype firstBreak = text.indexOf('\n');
            // True when the first line break stands alone, false when a blank line follows the
            // first paragraph.
            QCOMPARE(text.mid(firstBreak, 2) != "\n\n", singleBreakFirst);
            // A single break after the first paragraph joins it to the second.
            QCOMPARE(text.split("\n\n").size(), paragraphs);
            for (const QString& piece : pieces)
                QVERIFY2(text.contains(piece), qPrintable(piece));
        });
    }
};

QTEST_MAIN(HelpTipsTest)
#include "help_tips_test.moc"
