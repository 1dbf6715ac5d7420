#include "Pictures.h"

#include "art/AboutArt.h"
#include "art/CursorArt.h"
#include "art/FaceArt.h"
#include "art/StartArt.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <QString>

#include <array>
#include <cmath>
#include <map>

namespace quorrel::ui {

namespace {
static_assert(FaceCount == art::FaceCount && LogoFace == art::LogoFaceIndex);

// An embedded file, read by the decoder of its known format alone. Left to guess, Qt's
// reader loads every image plugin installed (and the libraries behind them) to ask each
// whether it knows the file, which costs the start window a good part of its start-up.
QPixmap embedded(const QString& resource, const char* format) {
    QImageReader reader(resource, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

struct Store {
    std::map<qreal, std::array<QPixmap, FaceCount>> faces;
    std::array<QPixmap, BarColorCount> bars;
};

Store* store = nullptr;

// Pixmaps must go while the application still exists, not with the static destructors.
void release() {
    delete store;
    store = nullptr;
}

Store& pictures() {
    if (!store) {
        store = new Store;
        for (int i = 0; i < BarColorCount; ++i)
            store->bars[i] = embedded(QString(":/bar/%1.png").arg(i), "png");
        qAddPostRoutine(release);
    }
    return *store;
}

// An embedded binary PPM of the given size: its pixels as they are, with no decoder. The
// start window's picture is kept so, since reading even a small PNG costs the first frame
// more than a millisecond. Any other PPM goes to Qt's reader.
QPixmap rawPixels(const QString& resource, QSize size) {
    const QByteArray header = "P6\n" + QByteArray::number(size.width()) + ' ' +
                              QByteArray::number(size.height()) + "\n255\n";
    const QByteArray file = QResource(resource).uncompressedData();
    const qsizetype rowBytes = 3 * qsizetype(size.width());
    if (!file.startsWith(header) || file.size() != header.size() + rowBytes * size.height())
        return embedded(resource, "ppm");
    const QImage pixels(reinterpret_cast<const uchar*>(file.constData() + header.size()),
                        size.width(), size.height(), rowBytes, QImage::Format_RGB888);
    return QPixmap::fromImage(pixels);
}

// The embedded file at ratio 1, the drawing at any other.
template <typename Draw>
QPixmap atRatio(const QString& resource, const char* format, qreal ratio, Draw draw) {
    return ratio == 1.0 ? embedded(resource, format) : QPixmap::fromImage(draw(ratio));
}
} // namespace

qreal screenRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

const QPixmap& Face(int index, qreal ratio) {
    QPixmap& face = pictures().faces[ratio].at(index);
    if (face.isNull()) {
        face = atRatio(QString(":/face/%1.png").arg(index, 2, 10, QChar('0')), "png", ratio,
                       [index](qreal r) { return art::drawFace(index, r); });
    }
    return face;
}

const QPixmap& barPicture(int index) {
    return pictures().bars.at(index);
}

QPixmap startPicture(qreal ratio) {
    if (ratio == 1.0)
        return rawPixels(":/start.ppm", QSize(art::StartUnits, art::StartUnits));
    return QPixmap::fromImage(art::drawStartPicture(ratio));
}

QPixmap aboutTwoTwo(qreal ratio) {
    return atRatio(":/about/two-two.bmp", "bmp", ratio, art::drawTwoTwo);
}

QPixmap aboutOneFour(qreal ratio) {
    return atRatio(":/about/one-four.bmp", "bmp", ratio, art::drawOneFour);
}

QCursor wowCursor(qreal ratio) {
    const QPixmap arrow = atRatio(":/about/wow-cursor.png", "png", ratio, art::drawWowCursor);
    QPoint hotSpot = art::CursorHotSpot;
    // QCursor takes the hot spot in logical pixels, but the X11 plugin hands it to the
    // server unconverted, in the image's own pixels: there it names the first device
    // pixel of the tip's unit.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        hotSpot = QPoint(int(std::ceil(hotSpot.x() * ratio - 0.5)),
                         int(std::ceil(hotSpot.y() * ratio - 0.5)));
    }
    return QCursor(arrow, hotSpot.x(), hotSpot.y());
}

} // namespace quorrel::ui
