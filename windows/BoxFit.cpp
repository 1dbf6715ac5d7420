#include "BoxFit.h"

#include "FixedWindow.h"
#include "Twips.h"

#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace quorrel::ui {

namespace {
// How long a window manager may take to move and frame a box anew.
constexpr int LookAgainMs = 300;

QScreen* screenOf(const QMessageBox& box, const QWidget* owner) {
    return owner ? owner->window()->screen() : box.screen();
}

// The frame the window manager has drawn around the shown box, else as tall as the style's
// title bar.
QSize frameAround(const QMessageBox& box) {
    const QRect outer = box.frameGeometry();
    const QRect inner = box.geometry();
    if (box.isVisible() && outer != inner && outer.contains(inner))
        return outer.size() - inner.size();
    const QStyle* style = box.style();
    const int frame = style->pixelMetric(QStyle::PM_TitleBarHeight) +
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return {frame, frame};
}

// The face that makes the box fit, from the one it was designed with.
QFont faceToFit(QMessageBox& box, const QWidget* owner, const QFont& designed) {
    const QScreen* screen = screenOf(box, owner);
    if (!screen) return designed;
    const QSize room = screen->availableGeometry().size() - frameAround(box) -
                       QSize(FixedWindow::RoundingSpare, FixedWindow::RoundingSpare);
    const QFont before = box.font();
    QFont face = designed;
    for (int tries = 0; tries < 4; ++tries) {
        box.setFont(face);
        box.layout()->activate();
        const QSize needs = box.sizeHint();
        const double factor =
            std::min(double(room.width()) / needs.width(), double(room.height()) / needs.height());
        if (factor >= 1.0) break;
        face.setPointSizeF(std::max(2.0, face.pointSizeF() * factor));
    }
    box.setFont(before);
    return face;
}

// The area the box first showed on, and its face and size there, which it takes again once
// the area is back: a shown box works out its size anew whenever its text is set, by its own
// reading of the screen, and not always as it did the first time.
struct Shown {
    QSize area;
    QFont face;
    QSize size;
};

void moveInside(QMessageBox& box, const QWidget* owner) {
    const QScreen* screen = screenOf(box, owner);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect outer = box.frameGeometry();
    if (!area.contains(outer)) box.move(insideArea(outer.topLeft(), outer.size(), area));
}

void refit(QMessageBox& box, const QWidget* owner, const QFont& designed, Shown& shown,
           QSize area) {
    if (shown.size.isEmpty()) shown = {area, box.font(), box.size()};
    const QScreen* screen = screenOf(box, owner);
    if (!screen) return;
    if (screen->availableGeometry().size() == shown.area) {
        box.setFont(shown.face);
        box.setFixedSize(shown.size);
    } else {
        box.setFont(faceToFit(box, owner, designed));
        // A message box works out its size when its text is set, at times larger than its
        // size hint said: smaller again until it fits.
        const QSize room = screen->availableGeometry().size() - frameAround(box) -
                           QSize(FixedWindow::RoundingSpare, FixedWindow::RoundingSpare);
        for (int tries = 0; tries < 4; ++tries) {
            box.setText(box.text());
            const double factor =
                std::min(double(room.width()) / box.width(), double(room.height()) / box.height());
            if (factor >= 1.0) break;
            // A step the face's rounding to whole pixels would swallow is no step.
            QFont face = box.font();
            face.setPointSizeF(std::max(2.0, face.pointSizeF() * std::min(factor, 0.95)));
            box.setFont(face);
        }
    }
    moveInside(box, owner);
    // Moved while the window manager was still busy with its last change, a box can land
    // where its inside, not its frame, was meant to go (its title bar on the panel): it is
    // looked at once more when the window manager is done.
    QTimer::singleShot(LookAgainMs, &box, [&box, owner] { moveInside(box, owner); });
}
} // namespace

void fitToScreen(QMessageBox& box, const QWidget* owner) {
    const QFont designed = box.font();
    box.setFont(faceToFit(box, owner, designed));
    if (QScreen* screen = screenOf(box, owner)) {
        const auto again = [&box, owner, designed, shown = std::make_shared<Shown>(),
                            area = screen->availableGeometry().size()] {
            refit(box, owner, designed, *shown, area);
        };
        QObject::connect(screen, &QScreen::geometryChanged, &box, again);
        QObject::connect(screen, &QScreen::availableGeometryChanged, &box, again);
    }
}

} // namespace quorrel::ui
