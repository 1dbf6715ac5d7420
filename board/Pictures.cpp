/*
 * Fills both picture arrays from Qt resources at the first request and ties their release to the
 * application's shutdown, so the application object must exist before either accessor is called.
 */
#include "Pictures.h"

#include <QCoreApplication>
#include <QString>

#include <array>

namespace quorrel::ui {

namespace {
struct Store {
    std::array<QPixmap, FaceCount> faces;
    std::array<QPixmap, BarColorCount> bars;
};

Store* store = nullptr;

// Pixmaps must go while the application still exists, not with the static destructors.
void release() {
    delete store;
    // Null again, so a later request reloads instead of reading freed pixmaps.
    store = nullptr;
}

const Store& pictures() {
    if (!store) {
        store = new Store;
        // Zero-padded to two digits: face 7 loads :/face/07.png.
        for (int i = 0; i < FaceCount; ++i)
            store->faces[i].load(QString(":/face/%1.png").arg(i, 2, 10, QChar('0')));
        for (int i = 0; i < BarColorCount; ++i)
            store->bars[i].load(QString(":/bar/%1.png").arg(i));
        qAddPostRoutine(release);
    }
    return *store;
}
} // namespace

const QPixmap& Face(int index) {
    return pictures().faces.at(index);
}
const QPixmap& ImgBarColor(int index) {
    return pictures().bars.at(index);
}

} // namespace quorrel::ui
