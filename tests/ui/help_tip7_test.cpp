// Tip 7's corner diagram: its line, captions and four blocks of squares and bars, and that
// nothing in it reacts.
#include "BoardKit.h"
#include "HelpKit.h"
#include "ModalKit.h"

#include "FrmDomMain.h"
#include "ModQuorrel.h"
#include "Pictures.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::helpkit;
using quorrel::testkit::ModalScript;

// Checks the picture beside Tip 7's text: where its parts stand, what they show and that they
// ignore the mouse. Each test gives inspect() an opener made by tip() and a lambda that holds the
// checks on the dialog. A failing QVERIFY or QCOMPARE returns from that lambda only, so statements
// after inspect() still run. Block positions are worked out from each block's top-left corner,
// supplied by the data rows.
class HelpTip7Test : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, also after a failed check.
    void cleanup() { boardkit::reset(); }

    void tipSevenDiagram() {
        OwnerWindow owner;
        inspect(tip(&owner, 7), [](QDialog* w) {
            auto* line = w->findChild<QFrame*>("Line1");
            QVERIFY(line);
            QCOMPARE(line->x(), 304);
            QCOMPARE(line->geometry().top(), 32);
            QCOMPARE(line->geometry().bottom(), 208);
            QCOMPARE(line->frameShape(), QFrame::VLine);

            auto* above = w->findChild<QLabel*>("Label2");
            QCOMPARE(above->text(),
                     QString("Example : In either of these cases, (notice the digonal in each "
                             "case) ..."));
            QCOMPARE(above->pos(), QPoint(336, 8));
            auto* between = w->findChild<QLabel*>("Label3");
            QCOMPARE(between->text(),
                     QString("... you can freely mark either one of the blue bars as a wall."));
            QCOMPARE(between->pos(), QPoint(328, 144));
            // heightForWidth(193) is the height the wrapped text needs, so a longer text or larger
            // font that no longer fits fails here.
            for (QLabel* caption : {above, between}) {
                QCOMPARE(caption->width(), 193);
                QVERIFY(caption->height() >= caption->heightForWidth(193));
            }
            // The captions sit clear of the blocks below them.
            QVERIFY(above->geometry().bottom() < 56);
            QVERIFY(between->geometry().bottom() < 184);
            QVERIFY(w->rect().contains(above->geometry()));
        });
    }

    // Each block: top-left square at (x, y) in pixels, the digits of its four squares and
    // the colours of the top-left square's two bars (silver above, blue below).
    void tipSevenBlocks_data() {
        // Names and types must match the QFETCH lines below; a mismatch shows only at run time.
        // Label names are listed by position, not by their numbers: top left, top right, bottom
        // left, bottom right.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<QStringList>("squares");
        QTest::addColumn<QStringList>("vbars");
        QTest::addColumn<QStringList>("hbars");
        QTest::addColumn<QColor>("freeBars");
        const QColor silver(0xC0, 0xC0, 0xC0), blue(0, 0, 0xFF);
        QTest::newRow("upper left") << QPoint(320, 56) << QList<int>{3, 5, 6, 3}
                                    << QStringList{"Face9", "Face15", "Face18", "Face0"}
                                    << QStringList{"ImgVBar1", "ImgVBar0", "ImgVBar2"}
                                    << QStringList{"ImgHBar0", "ImgHBar1", "ImgHBar2"} << silver;
        QTest::newRow("upper right") << QPoint(448, 56) << QList<int>{0, 2, 2, 5}
                                     << QStringList{"Face3", "Face2", "Face1", "Face4"}
                                     << QStringList{"ImgVBar4", "ImgVBar3", "ImgVBar5"}
                                     << QStringList{"ImgHBar3", "ImgHBar4", "ImgHBar5"} << silver;
        QTest::newRow("lower left") << QPoint(320, 184) << QList<int>{3, 5, 6, 3}
                                    << QStringList{"Face7", "Face6", "Face5", "Face8"}
                                    << QStringList{"ImgVBar7", "ImgVBar6", "ImgVBar8"}
                                    << QStringList{"ImgHBar6", "ImgHBar7", "ImgHBar8"} << blue;
        QTest::newRow("lower right") << QPoint(448, 184) << QList<int>{0, 2, 2, 5}
                                     << QStringList{"Face12", "Face11", "Face10", "Face13"}
                                     << QStringList{"ImgVBar10", "ImgVBar9", "ImgVBar11"}
                                     << QStringList{"ImgHBar9", "ImgHBar10", "ImgHBar11"} << blue;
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
            // QVERIFY cannot be used in a lambda that returns a value. A missing label therefore
            // gives a null image or rectangle, which fails the comparison at the call.
            const auto shown = [w](const QString& name) {
                auto* label = w->findChild<QLabel*>(name);
                return label ? label->pixmap().toImage() : QImage();
            };
            const auto place = [w](const QString& name) {
                auto* label = w->findChild<QLabel*>(name);
                return label ? label->geometry() : QRect();
            };
            // Squares are 32 pixels and bars 6, so the second row and column start at 38. The last
            // square of the lower right block is at (448 + 38, 184 + 38) = (486, 222).
            const QList<QPoint> squareAt{{0, 0}, {38, 0}, {0, 38}, {38, 38}};
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(place(squares[i]), QRect(at + squareAt[i], QSize(32, 32)));
                // The picture index is three times the digit: a 5 must show ui::Face(15).
                QCOMPARE(shown(squares[i]), ui::Face(3 * digits[i]).toImage());
            }
            const QList<QPoint> vbarAt{{32, 0}, {32, 38}, {70, 38}};
            const QList<QPoint> hbarAt{{0, 32}, {38, 32}, {38, 70}};
            // Index 0 is the pair of bars right of and below the top-left square, index 1 the pair
            // left of and above the bottom-right square, and index 2 that square's outer edges,
            // where the two black bars form the corner.
            const QList<QColor> colours{freeBars, silver, black};
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(place(vbars[i]), QRect(at + vbarAt[i], QSize(6, 32)));
                QCOMPARE(place(hbars[i]), QRect(at + hbarAt[i], QSize(32, 6)));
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
                if (!qobject_cast<QPushButton*>(child) && child->objectName() != "LblTip" &&
                    child->objectName() != "Label1")
                    QVERIFY2(child->testAttribute(Qt::WA_TransparentForMouseEvents),
                             qPrintable(child->objectName()));
            }
            QVERIFY(!w->acceptDrops());
            for (const char* name : {"Face9", "ImgVBar1", "ImgHBar2", "Label3"}) {
                QWidget* target = w->findChild<QWidget*>(name);
                // childAt() skips widgets that are transparent for mouse events, so nullptr means
                // a click there lands on the window itself, which must then stay open.
                QCOMPARE(w->childAt(target->geometry().center()), nullptr);
                QTest::mouseClick(w, Qt::LeftButton, {}, target->geometry().center());
                QVERIFY(w->isVisible());
            }
        });
        QCOMPARE(liveDialogs(), 0);
    }
};

// Supplies main(). The .moc include must follow because a Q_OBJECT class is defined in this .cpp;
// without it the program does not link.
QTEST_MAIN(HelpTip7Test)
#include "help_tip7_test.moc"
