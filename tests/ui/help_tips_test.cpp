// The nine tip windows: their shared layout, their buttons and keys, the texts, Tip 1's
// count of each digit and Tip 7's corner diagram.
#include "BoardKit.h"
#include "HelpKit.h"
#include "ModalKit.h"

#include "FrmDomMain.h"
#include "HelpWindows.h"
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

namespace {
struct Owner : QWidget {
    Owner() {
        setGeometry(40, 40, 300, 200);
        show();
    }
};

// Tip n of the help chain opened for a 6:6 game, or for another size.
std::function<void()> tip(QWidget* owner, int n, Int highDouble = 6) {
    return [owner, n, highDouble] { ui::openTip(owner, n, highDouble); };
}

QString tipText(QDialog* w) {
    return w->findChild<QLabel*>("LblTip")->text();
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
            const QString back = n == 1 ? "CmdHow" : "CmdBack";
            const QString next = QString("CmdTip%1").arg(n + 1);
            const QStringList cycle = n < 9 ? QStringList{next, "CmdClose", back, next}
                                            : QStringList{"CmdClose", back, "CmdClose"};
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
        Owner owner;
        inspect(tip(&owner, n), [&](QDialog* w) {
            QCOMPARE(w->objectName(), QString("FrmTip%1").arg(n, 2, 10, QChar('0')));
            QCOMPARE(w->windowTitle(), QString("Tip # %1").arg(n));
            QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
            QCOMPARE(w->windowType(), Qt::Dialog);
            QCOMPARE(w->parentWidget(), &owner);
            QCOMPARE(w->minimumSize(), w->maximumSize());
            // Every tip opens where a 4710 x 5320 window is centred, Tip 7 included, so
            // its text column and buttons stand where the others' do.
            const QRect narrow = centredOnScreen(w, QSize(314, 355));
            QCOMPARE(w->frameGeometry(), QRect(narrow.topLeft(), QSize(outerWidth, 355)));

            auto* title = w->findChild<QLabel*>("Label1");
            QCOMPARE(title->text(), heading);
            QCOMPARE(title->size(), title->sizeHint());
            QCOMPARE(title->y(), 16);
            QVERIFY(qAbs(2 * title->x() + title->width() - 314) <= 1);
            QVERIFY(title->font().bold());
            QCOMPARE(title->font().pointSizeF(), 12.0);

            auto* body = w->findChild<QLabel*>("LblTip");
            QCOMPARE(body->geometry(), QRect(14, 40, 281, 220));
            QVERIFY(body->wordWrap());
            QCOMPARE(body->font().pointSizeF(), 9.75);
            QVERIFY2(body->heightForWidth(body->width()) <= body->height(), "text cut off");

            QCOMPARE(button(w, back)->geometry(), QRect(14, 268, 89, 33));
            QCOMPARE(button(w, back)->text(), backCaption);
            QCOMPARE(button(w, next)->geometry(), QRect(118, 268, 81, 33));
            QCOMPARE(button(w, next)->text(), QString("Next &Tip"));
            QCOMPARE(button(w, next)->isVisible(), n < 9);
            QCOMPARE(button(w, "CmdClose")->geometry(), QRect(214, 268, 81, 33));
            QCOMPARE(button(w, "CmdClose")->text(), QString("&Close"));
            QVERIFY(button(w, "CmdClose")->geometry().bottom() < w->height());

            QVERIFY(button(w, tabCycle.front())->isDefault());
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
        Owner owner;
        ModalScript script;
        script << [&](QDialog* w) {
            QPushButton* next = button(w, "CmdTip10");
            QVERIFY(!next->isVisible() && !next->isEnabled());
            QCOMPARE(next->focusPolicy(), Qt::NoFocus);
            QTest::mouseClick(next, Qt::LeftButton);
            type(w, "Alt+T");
        };
        script << [&](QDialog* w) {
            QCOMPARE(w->objectName(), QString("FrmTip09"));
            type(w, keys);
        };
        QCOMPARE(script.run(tip(&owner, 9)), 2);
        QCOMPARE(liveDialogs(), 0);
    }

    void tipOneCountsEachDigit_data() {
        QTest::addColumn<int>("highDouble");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("3:3") << 3 << "each digit appears 5 times on this size grid.";
        QTest::newRow("6:6") << 6 << "each digit appears 8 times on this size grid.";
        QTest::newRow("9:9") << 9 << "each digit appears 11 times on this size grid.";
    }
    void tipOneCountsEachDigit() {
        QFETCH(int, highDouble);
        QFETCH(QString, sentence);
        Owner owner;
        inspect(tip(&owner, 1, Int(highDouble)), [&](QDialog* w) {
            const QString text = tipText(w);
            QVERIFY2(
                text.contains("It can be in any of four directions.  And remember, " + sentence),
                qPrintable(text));
        });
    }

    // The count is read at every opening: a new game of another size changes it.
    void tipOneFollowsANewSize() {
        ui::FrmDomMain* board = boardkit::openBoard(3);
        inspect([board] { board->tipEntry(1)->trigger(); },
                [](QDialog* w) { QVERIFY(tipText(w).contains("appears 5 times")); });
        boardkit::reset();
        board = boardkit::openBoard(9);
        inspect([board] { board->tipEntry(1)->trigger(); },
                [](QDialog* w) { QVERIFY(tipText(w).contains("appears 11 times")); });
    }

    void texts_data() {
        QTest::addColumn<int>("n");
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
        Owner owner;
        inspect(tip(&owner, n), [&](QDialog* w) {
            QString text = tipText(w);
            QVERIFY(text.endsWith("\n-"));
            text.chop(2);
            QVERIFY(!text.endsWith('\n') && !text.contains("\n\n\n"));
            const qsizetype firstBreak = text.indexOf('\n');
            QCOMPARE(text.mid(firstBreak, 2) != "\n\n", singleBreakFirst);
            // A single break after the first paragraph joins it to the second.
            QCOMPARE(text.split("\n\n").size(), paragraphs);
            for (const QString& piece : pieces)
                QVERIFY2(text.contains(piece), qPrintable(piece));
        });
    }

    void tipSevenDiagram() {
        Owner owner;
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
        Owner owner;
        inspect(tip(&owner, 7), [&](QDialog* w) {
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
            const QList<QPoint> vbarAt{{32, 0}, {32, 38}, {70, 38}};
            const QList<QPoint> hbarAt{{0, 32}, {38, 32}, {38, 70}};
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
        Owner owner;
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
                QCOMPARE(w->childAt(target->geometry().center()), nullptr);
                QTest::mouseClick(w, Qt::LeftButton, {}, target->geometry().center());
                QVERIFY(w->isVisible());
            }
        });
        QCOMPARE(liveDialogs(), 0);
    }
};

QTEST_MAIN(HelpTipsTest)
#include "help_tips_test.moc"
