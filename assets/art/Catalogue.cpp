#include "Catalogue.h"

#include "AboutArt.h"
#include "BarArt.h"
#include "CursorArt.h"
#include "FaceArt.h"
#include "StartArt.h"

#include <QBuffer>

namespace quorrel::art {

namespace {
constexpr int StartJpegQuality = 90;

QImage throughJpeg(const QImage& image, int quality) {
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    image.save(&encoded, "JPEG", quality);
    return QImage::fromData(encoded.data(), "JPEG");
}

std::vector<EmbeddedPicture> listPictures() {
    std::vector<EmbeddedPicture> all;
    for (int i = 0; i < FaceCount; ++i) {
        all.push_back({QStringLiteral("face/%1.png").arg(i, 2, 10, QLatin1Char('0')),
                       "PNG",
                       -1,
                       {FaceUnits, FaceUnits},
                       [i](double scale) { return drawFace(i, scale); }});
    }
    // A single colour needs no more pixels at any scale.
    for (int i = 0; i < int(BarColours.size()); ++i) {
        all.push_back(
            {QStringLiteral("bar/%1.png").arg(i), "PNG", -1, {BarUnits, BarUnits}, [i](double) {
                 return drawBar(i);
             }});
    }
    // The start picture keeps the look of the JPEG it was designed as. It is kept as that
    // JPEG's raw pixels (a binary PPM), which the start window shows without any decoder.
    all.push_back({"start.ppm", "PPM", -1, {StartUnits, StartUnits}, [](double scale) {
                       return throughJpeg(drawStartPicture(scale), StartJpegQuality);
                   }});
    all.push_back({"about/two-two.bmp", "BMP", -1, TwoTwoUnits, drawTwoTwo});
    all.push_back({"about/one-four.bmp", "BMP", -1, OneFourUnits, drawOneFour});
    all.push_back({"about/wow-cursor.png", "PNG", -1, {CursorUnits, CursorUnits}, drawWowCursor});
    return all;
}
} // namespace

const std::vector<EmbeddedPicture>& embeddedPictures() {
    static const std::vector<EmbeddedPicture> all = listPictures();
    return all;
}

} // namespace quorrel::art
