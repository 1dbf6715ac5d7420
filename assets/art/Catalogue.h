#pragma once

// Every picture the game embeds, with the file it is kept in under assets/ (also its
// resource path after ":/") and how it is encoded. draw_assets writes them all from here.

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace quorrel::art {

struct EmbeddedPicture {
    QString file;
    const char* format; // as QImage::save takes it
    int quality;        // -1 for the format's default
    QSize units;        // its size at scale 1
    std::function<QImage(double scale)> draw;
};

const std::vector<EmbeddedPicture>& embeddedPictures();

} // namespace quorrel::art
