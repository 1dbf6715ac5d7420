// Pictures at a device pixel ratio other than 1: drawn at the device's resolution from
// the same design (sharp strokes and rims, pure colours, logical sizes kept), while the
// drawing at scale 1 is still exactly what the game embeds. Runs with QT_SCALE_FACTOR=2.
#include "BoardKit.h"
#include "HelpKit.h"

#include "BoardWindow.h"
#include "Pictures.h"
#include "Square.h"

#include "art/AboutArt.h"
#include "art/Catalogue.h"
#include "art/CursorArt.h"
#include "art/FaceArt.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace quorrel;
using ui::BoardWindow;

namespace {
constexpr qreal TestRatio = 2.0;

const QRgb White = 0xFFFFFFFF;
const QRgb Ink = art::DigitInk;
const QRgb Rim = art::PipRim;
const QRgb Fill = art::PipFill;

// A row of pixels as runs of one colour, left to right.
struct Run {
    QRgb colour;
    int length;
    bool operator==(const Run&) const = default;
};
using Runs = std::vector<Run>;

Runs runsOfRow(const QImage& image, int y) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Runs runs;
    for (int x = 0; x < rgb.width(); ++x) {
        const QRgb c = rgb.pixel(x, y);
        if (!runs.empty() && runs.back().colour == c)
            ++runs.back().length;
        else
            runs.push_back({c, 1});
    }
    return runs;
}

QString show(const Runs& runs) {
    QStringList parts;
    for (const Run& r : runs)
        parts << QString("%1x%2").arg(r.colour, 8, 16).arg(r.length);
    return parts.join(' ');
}

// The row through the middle of a face drawn at `scale`: across the straight sides of
// the 0, through the centre of the middle pip of the 5.
int middleRow(double scale) {
    return int(std::floor(15.5 * scale));
}

QImage rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}
} // namespace

Q_DECLARE_METATYPE(Runs)

class ScaleCrispTest : public QObject {
    Q_OBJECT

public:
    // Runs before the application starts, which is when the scale factor is read.
    static void initMain() { qputenv("QT_SCALE_FACTOR", QByteArray::number(TestRatio)); }

private slots:
    void cleanup() { boardkit::reset(); }

    // What draw_assets writes at scale 1 is what the game embeds.
    void scaleOneIsTheEmbeddedFile() {
        for (const art::EmbeddedPicture& picture : art::embeddedPictures()) {
            const QString resource = ":/" + picture.file;
            const QImage drawn = picture.draw(1.0);
            QCOMPARE(drawn.devicePixelRatio(), 1.0);
            const QImage embedded(resource);
            QVERIFY2(!embedded.isNull(), qPrintable(resource));
            QVERIFY2(embedded.convertToFormat(QImage::Format_ARGB32) ==
                         drawn.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(resource));
        }
    }

    // Every face at every scale keeps the 32-unit logical size, in its own pure colours.
    void facesUseOnlyPureColours_data() {
        QTest::addColumn<double>("scale");
        for (double scale : {1.5, 2.0, 3.0})
            QTest::addRow("x%g", scale) << scale;
    }
    void facesUseOnlyPureColours() {
        QFETCH(double, scale);
        const std::set<QRgb> digit{White, Ink}, pips{White, Rim, Fill},
            logo{White, qRgb(0, 0, 255), qRgb(0xC0, 0xC0, 0xFF), qRgb(0xFF, 0, 0xFF)};
        for (int i = 0; i < art::FaceCount; ++i) {
            const QImage face = art::drawFace(i, scale);
            QCOMPARE(face.devicePixelRatio(), scale);
            QCOMPARE(face.deviceIndependentSize(), QSizeF(32, 32));
            const std::set<QRgb>& palette = i == art::LogoFaceIndex ? logo
                                            : i % 3 == 0            ? digit
                                                                    : pips;
            std::set<QRgb> used;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    used.insert(face.pixel(x, y));
            QVERIFY2(std::includes(palette.begin(), palette.end(), used.begin(), used.end()),
                     qPrintable(QString("face %1").arg(i)));
        }
    }

    // Strokes 2 units wide and the pip's 1-unit rim, counted in device pixels.
    void strokesAndRimsScale_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<double>("scale");
        QTest::addColumn<Runs>("middle");
        const int zero = ui::digitFace(0), five = ui::acrossFace(5);
        QTest::addRow("0 x1") << zero << 1.0
                              << Runs{{White, 8}, {Ink, 2}, {White, 10}, {Ink, 2}, {White, 10}};
        QTest::addRow("0 x1.5") << zero << 1.5
                                << Runs{{White, 12}, {Ink, 3}, {White, 15}, {Ink, 3}, {White, 15}};
        QTest::addRow("0 x2") << zero << 2.0
                              << Runs{{White, 16}, {Ink, 4}, {White, 20}, {Ink, 4}, {White, 20}};
        QTest::addRow("0 x3") << zero << 3.0
                              << Runs{{White, 24}, {Ink, 6}, {White, 30}, {Ink, 6}, {White, 30}};
        QTest::addRow("5 x1") << five << 1.0
                              << Runs{{White, 12}, {Rim, 1}, {Fill, 6}, {Rim, 1}, {White, 12}};
        QTest::addRow("5 x1.5") << five << 1.5
                                << Runs{{White, 18}, {Rim, 2}, {Fill, 8}, {Rim, 2}, {White, 18}};
        QTest::addRow("5 x2") << five << 2.0
                              << Runs{{White, 24}, {Rim, 2}, {Fill, 12}, {Rim, 2}, {White, 24}};
        QTest::addRow("5 x3") << five << 3.0
                              << Runs{{White, 36}, {Rim, 3}, {Fill, 18}, {Rim, 3}, {White, 36}};
    }
    void strokesAndRimsScale() {
        QFETCH(int, face);
        QFETCH(double, scale);
        QFETCH(Runs, middle);
        const Runs seen = runsOfRow(art::drawFace(face, scale), middleRow(scale));
        QVERIFY2(seen == middle, qPrintable(show(seen)));
    }

    // On the board the squares keep their logical size and show the faces drawn for the
    // screen, whatever face they are given.
    void boardSquaresAreDrawnForTheScreen() {
        QCOMPARE(qApp->devicePixelRatio(), TestRatio);
        BoardWindow* board = boardkit::openBoard(3);
        QVERIFY(board && QTest::qWaitForWindowExposed(board));
        ui::Square* square = board->square(0);
        QCOMPARE(square->size(), QSize(32, 32));
        for (int face : {square->face(), ui::digitFace(0), ui::acrossFace(5), ui::LogoFace}) {
            square->setFace(face);
            const QImage shot = square->grab().toImage();
            QCOMPARE(shot.size(), QSize(64, 64));
            QCOMPARE(rgb32(shot), rgb32(art::drawFace(face, TestRatio)));
        }
        square->setFace(ui::digitFace(0));
        const Runs seen = runsOfRow(square->grab().toImage(), middleRow(TestRatio));
        const Runs sharp{{White, 16}, {Ink, 4}, {White, 20}, {Ink, 4}, {White, 20}};
        QVERIFY2(seen == sharp, qPrintable(show(seen)));
    }

    // A locate ring at the screen's resolution: the same band of 13.5 to 16.5 logical
    // pixels around the middle, in the pure colour only, nothing blended with the face.
    void ringsAreDrawnForTheScreen() {
        BoardWindow* board = boardkit::openBoard(3);
        QVERIFY(board && QTest::qWaitForWindowExposed(board));
        ui::Square* square = board->square(0);
        const QColor blue(0, 0, 255);
        square->drawRing(blue, ui::BoardGeometry::ringTwips(240, 15.0));
        const QImage shot = square->grab().toImage();
        const QImage face = art::drawFace(square->face(), TestRatio);
        QCOMPARE(shot.size(), QSize(64, 64));
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const double d = std::hypot((x + 0.5) / TestRatio - 16, (y + 0.5) / TestRatio - 16);
                const QColor wanted = d >= 13.5 && d <= 16.5 ? blue : face.pixelColor(x, y);
                if (shot.pixelColor(x, y) != wanted)
                    QFAIL(qPrintable(QString("pixel (%1, %2): %3").arg(x).arg(y).arg(
                        shot.pixelColor(x, y).name())));
            }
        }
    }

    // The About window's dominoes and pointer, drawn for the screen at their logical size.
    void aboutPicturesAreDrawnForTheScreen() {
        BoardWindow* board = boardkit::openBoard(3);
        QVERIFY(board && QTest::qWaitForWindowExposed(board));
        const auto check = [](QDialog* w) {
            const struct {
                const char* name;
                QSize size;
                QImage drawn;
            } images[] = {{"twoTwoPicture", {34, 38}, art::drawTwoTwo(TestRatio)},
                          {"oneFourPicture", {38, 34}, art::drawOneFour(TestRatio)}};
            for (const auto& [name, size, drawn] : images) {
                auto* label = w->findChild<QLabel*>(name);
                QVERIFY2(label, name);
                QCOMPARE(label->size(), size);
                QCOMPARE(label->pixmap().devicePixelRatio(), TestRatio);
                QCOMPARE(rgb32(label->grab().toImage()), rgb32(drawn));
            }
            const QCursor wow = w->cursor();
            QCOMPARE(wow.pixmap().devicePixelRatio(), TestRatio);
            QCOMPARE(wow.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                     art::drawWowCursor(TestRatio));
            // Logical, as QCursor takes it everywhere but on X11.
            QCOMPARE(wow.hotSpot(), art::CursorHotSpot);
        };
        helpkit::inspect([board] { board->menuEntry(ui::BoardWindow::Entry::About)->trigger(); },
                         check);
    }
};

QTEST_MAIN(ScaleCrispTest)
#include "scale_crisp_test.moc"
