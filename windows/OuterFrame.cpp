/*
 * Holds a window to a fixed outer size by giving its client area that size less the frame's
 * margins. The first guess is the frame last measured for any window in the process; events on the
 * window then trigger a fresh measurement, and a different result resizes it and calls the hooks
 * that are set.
 */
#include "OuterFrame.h"

#include <QEvent>
#include <QWidget>

namespace quorrel::ui {

namespace {
QMargins seenFrame;

QMargins frameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}
} // namespace

QMargins OuterFrame::lastSeenFrame() { return seenFrame; }

OuterFrame::OuterFrame(QWidget* window, QSize outerPixels)
    : QObject(window), window_(window), outer_(outerPixels), frame_(seenFrame) {
    window_->installEventFilter(this);
    apply();
}

void OuterFrame::setOuterSize(QSize outerPixels) {
    outer_ = outerPixels;
    apply();
}

QSize OuterFrame::innerSize() const {
    return {outer_.width() - frame_.left() - frame_.right(),
            outer_.height() - frame_.top() - frame_.bottom()};
}

void OuterFrame::apply() { window_->setFixedSize(innerSize()); }

void OuterFrame::refresh() {
    // A window not yet shown may report no frame, which would overwrite the guess with zeros.
    if (!window_->isVisible())
        return;
    const QMargins now = frameOf(window_);
    if (now == frame_)
        return;
    // Stored before apply(), whose resize can re-enter here through the event filter; the equal
    // margins then end it.
    frame_ = now;
    seenFrame = now;
    apply();
    if (relayout)
        relayout();
    if (replace)
        replace();
}

bool OuterFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::PlatformSurface: refresh(); break;
        default: break;
        }
    }
    return false;
}

} // namespace quorrel::ui
