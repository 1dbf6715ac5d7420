// Tip 7's corner diagram: its line, captions and four blocks of squares and bars, and that
// nothing in it reacts.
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

// Opens Tip 7 through tip() and inspect() and checks its diagram widget by widget, finding each
// one by object name. One test covers the divider and the two captions, a data-driven one compares
// position and picture for the squares and bars of a block, and the last sends clicks at the
// diagram and looks for drop targets. The checks run in a lambda that receives the open dialog, so
// a failed QCOMPARE or QVERIFY leaves only that lambda and the test function goes on after
// inspect().
class HelpTip7Test : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // the reset does not depend on the checks passing.
    void cleanup() { boardkit::reset(); }

    void tipSevenDiagram() {
        OwnerWindow owner;
        inspect(tip(&owner, 7), [](QDialog* w) {
            auto* line = w->findChild<QFrame*>("divider");
            QVERIFY(line);
            QCOMPARE(line->x(), 304);
            QCOMPARE(line->geometry().top(), 32);
            QCOMPARE(line->geometry().bottom(), 208);
            QCOMPARE(line->frameShape(), QFrame::VLine);

            auto* above = w->findChild<QLabel*>("exampleCaption");
            QCOMPARE(above->text(),
                     QString("Example : In either of these cases, (notice the digonal in each "
                             "case) ..."));
            QCOMPARE(above->pos(), QPoint(336, 8));
            auto* between = w->findChild<QLabel*>("conclusionCaption");
            QCOMPARE(between->text(),
                     QString("... you can freely mark either one of the blue bars as a wall."));
            QCOMPARE(between->pos(), QPoint(328, 144));
            for (QLabel* caption : {above, between}) {
                QCOMPARE(caption->width(), 193);
                // The text wraps at 193 pixels, and a label lower than heightForWidth() would cut
                // off its last line.
                QVERIFY(caption->height() >= caption->heightForWidth(193));
            }
            // The captions sit clear of the blocks below them.
            QVERIFY(above->geometry().bottom() < 56);
            // The caption starts at y = 144, so it may be at most 40 pixels high: 144 + 40 - 1 =
            // 183.
            QVERIFY(between->geometry().bottom() < 184);
            // The upper caption reaches further right than the other, to 336 + 193 - 1 = 528
            // against 520, so it is the one that could leave the window.
            QVERIFY(w->rect().contains(above->geometry()));
        });
    }

    // Each block: top-left square at (x, y) in pixels, the digits of its four squares and
    // the colours of the top-left square's two bars (silver above, blue below).
    void tipSevenBlocks_data() {
        QTest::addColumn<QPoint>("at");
        // The digits and the square names share one order: top left, top right, bottom left,
        // bottom right. The numbers in the object names follow no such order, so each row spells
        // them out.
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<QStringList>("squares");
        QTest::addColumn<QStringList>("vbars");
        QTest::addColumn<QStringList>("hbars");
        QTest::addColumn<QColor>("freeBars");
        const QColor silver(0xC0, 0xC0, 0xC0), blue(0, 0, 0xFF);
        // For example, the third square is square18 with digit 6: it belongs at (320, 56) + (0,
        // 38) = (320, 94) and shows Face(18).
        QTest::newRow("upper left")
            << QPoint(320, 56) << QList<int>{3, 5, 6, 3}
            << QStringList{"square9", "square15", "square18", "square0"}
            << QStringList{"verticalBar1", "verticalBar0", "verticalBar2"}
            << QStringList{"horizontalBar0", "horizontalBar1", "horizontalBar2"} << silver;
        QTest::newRow("upper right")
            << QPoint(448, 56) << QList<int>{0, 2, 2, 5}
            << QStringList{"square3", "square2", "square1", "square4"}
            << QStringList{"verticalBar4", "verticalBar3", "verticalBar5"}
            << QStringList{"horizontalBar3", "horizontalBar4", "horizontalBar5"} << silver;
        // The lower blocks repeat the digits of the upper ones 128 pixels further down; what
        // differs is the colour of the first two bars.
        QTest::newRow("lower left")
            << QPoint(320, 184) << QList<int>{3, 5, 6, 3}
            << QStringList{"square7", "square6", "square5", "square8"}
            << QStringList{"verticalBar7", "verticalBar6", "verticalBar8"}
            << QStringList{"horizontalBar6", "horizontalBar7", "horizontalBar8"} << blue;
        QTest::newRow("lower right")
            << QPoint(448, 184) << QList<int>{0, 2, 2, 5}
            << QStringList{"square12", "square11", "square10", "square13"}
            << QStringList{"verticalBar10", "verticalBar9", "verticalBar11"}
            << QStringList{"horizontalBar9", "horizontalBar10", "horizontalBar11"} << blue;
    }
    void tipSevenBlocks() {
        QFETCH(QPoint, at);
        QFETCH(QList<int>, digits);
        QFETCH(QStringList, squares);
        QFETCH(QStringList, vbars);
        QFETCH(QStringList, hbars);
        QFETCH(QColor, freeBars);
        const QColor silver(0xC0, 0xC0, 0xC0), black(0, 0, 0);
        OwnerWindow owner;
        inspect(tip(&owner, 7), [&](QDialog* w) {
            // A missing label gives an empty image here and an empty rectangle below, so a wrong
            // name ends in a failed comparison and not in a null pointer being used.
            const auto shown = [w](const QString& name) {
                auto* label = w->findChild<QLabel*>(name);
                return label ? label->pixmap().toImage() : QImage();
            };
            const auto place = [w](const QString& name) {
                auto* label = w->findChild<QLabel*>(name);
                return label ? label->geometry() : QRect();
            };
            const QList<QPoint> squareAt{{0, 0}, {38, 0}, {0, 38}, {38, 38}};
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(place(squares[i]), QRect(at + squareAt[i], QSize(32, 32)));
                QCOMPARE(shown(squares[i]), ui::Face(3 * digits[i]).toImage());
            }
            // Squares are 32 pixels wide and bars 6 thick, so the second square starts at 38 and
            // the outer bars at 38 + 32 = 70. Index 0 holds the bars touching the top-left square,
            // and index 2 the right and lower edges of the bottom-right one.
            const QList<QPoint> vbarAt{{32, 0}, {32, 38}, {70, 38}};
            const QList<QPoint> hbarAt{{0, 32}, {38, 32}, {38, 70}};
            const QList<QColor> colours{freeBars, silver, black};
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(place(vbars[i]), QRect(at + vbarAt[i], QSize(6, 32)));
                QCOMPARE(place(hbars[i]), QRect(at + hbarAt[i], QSize(32, 6)));
                // Pixel (1, 1) lies inside a bar that is only 6 pixels thick, whichever way it
                // runs.
                QCOMPARE(shown(vbars[i]).pixelColor(1, 1), colours[i]);
                QCOMPARE(shown(hbars[i]).pixelColor(1, 1), colours[i]);
            }
        });
    }

    // Clicks on the diagram reach nothing in it, and nothing in the window takes drops.
    void tipSevenDiagramIsInert() {
        OwnerWindow owner;
        inspect(tip(&owner, 7), [](QDialog* w) {
            const QList<QWidget*> all = w->findChildren<QWidget*>();
            for (QWidget* child : all) {
                QVERIFY(!child->acceptDrops());
                // The buttons, the body text and the heading are exempt; every other child widget
                // must let the mouse through.
                if (!qobject_cast<QPushButton*>(child) && child->objectName() != "bodyLabel" &&
                    child->objectName() != "headingLabel")
                    QVERIFY2(child->testAttribute(Qt::WA_TransparentForMouseEvents),
                             qPrintable(child->objectName()));
            }
            QVERIFY(!w->acceptDrops());
            for (const char* name :
                 {"square9", "verticalBar1", "horizontalBar2", "conclusionCaption"}) {
                QWidget* target = w->findChild<QWidget*>(name);
                // childAt() skips widgets that are transparent for mouse events, so nullptr also
                // shows that no other child lies at that point.
                QCOMPARE(w->childAt(target->geometry().center()), nullptr);
                QTest::mouseClick(w, Qt::LeftButton, {}, target->geometry().center());
                QVERIFY(w->isVisible());
            }
        });
        QCOMPARE(liveDialogs(), 0);
    }
};

QTEST_MAIN(HelpTip7Test)
#include "help_tip7_test.moc"
