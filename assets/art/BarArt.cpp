/*
 * Fills a tiny square; an index outside 0-2 throws.
 */
#include "BarArt.h"

namespace quorrel::art {

QImage drawBar(int index) {
    QImage img(BarUnits, BarUnits, QImage::Format_RGB32);
    img.fill(BarColours.at(index));
    return img;
}

} // namespace quorrel::art
