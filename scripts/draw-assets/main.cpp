// draw_assets: draws every picture Quorrel embeds and writes them into the given folder
// (the repo's assets/). The pictures are generated rather than hand-edited so that the
// pixel layouts the board relies on stay exact and can be redrawn at any time; the
// drawing code itself is assets/art, which the game also draws with at other scales.
// With --icons it draws the desktop icon's PNG sizes instead (into the repo's dist/icons/).
//
//   draw_assets <output-folder>
//   draw_assets --icons <icons-folder>

#include "art/Catalogue.h"
#include "art/IconArt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

using namespace quorrel::art;

// ---------------------------------------------------------------------------
// Saving with checks, so a broken drawing or a missing image plugin fails loudly.

// 24-bit BMPs: the colour depth sits in the info header (offset 28, little endian).
bool isBmp24(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(30);
    return head.size() == 30 && head.startsWith("BM") && static_cast<uchar>(head[28]) == 24 &&
           head[29] == 0;
}

struct Writer {
    QDir dir;
    int written = 0;
    bool ok = true;

    void fail(const QString& name, const char* why) {
        std::fprintf(stderr, "draw_assets: %s: %s\n", qPrintable(name), why);
        ok = false;
    }

    void save(const QString& name, const QImage& img, const char* format, QSize expected,
              int quality = -1) {
        const QString path = dir.filePath(name);
        if (img.size() != expected) return fail(name, "drawn at the wrong size");
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !img.save(path, format, quality)) {
            return fail(name, "cannot be written");
        }
        const QImage back(path);
        if (back.size() != expected) return fail(name, "reads back at the wrong size");
        if (back.hasAlphaChannel() != img.hasAlphaChannel()) {
            return fail(name, "lost or gained transparency");
        }
        if (qstrcmp(format, "BMP") == 0 && !isBmp24(path)) return fail(name, "is not 24-bit");
        ++written;
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool icons = argc == 3 && qstrcmp(argv[1], "--icons") == 0;
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: draw_assets <output-folder>\n"
                             "       draw_assets --icons <icons-folder>\n");
        return 2;
    }
    Writer out{QDir(QString::fromLocal8Bit(argv[argc - 1]))};

    if (icons) {
        for (int size : IconSizes) {
            out.save(QStringLiteral("%1x%1/org.quorrel.Quorrel.png").arg(size), drawIcon(size),
                     "PNG", QSize(size, size));
        }
        if (!out.ok) return 1;
        std::printf("draw_assets: wrote %d icons to %s\n", out.written,
                    qPrintable(out.dir.absolutePath()));
        return 0;
    }

    for (const EmbeddedPicture& picture : embeddedPictures())
        out.save(picture.file, picture.draw(1.0), picture.format, picture.units, picture.quality);
    if (!out.ok) return 1;
    std::printf("draw_assets: wrote %d pictures to %s\n", out.written,
                qPrintable(out.dir.absolutePath()));
    return 0;
}
