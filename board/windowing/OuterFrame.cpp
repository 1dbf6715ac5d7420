#include "OuterFrame.h"

#include "WindowSystem.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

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

OuterFrame::OuterFrame(QWidget* window, QSize outerPixels)
    : QObject(window), window_(window), outer_(outerPixels), frame_(seenFrame) {
    window_->installEventFilter(this);
    apply();
}

void OuterFrame::setOuterSize(QSize outerPixels) {
    outer_ = outerPixels;
    apply();
}

void OuterFrame::setMinimumInnerHeight(int pixels) {
    minimumInnerHeight_ = pixels;
    apply();
}

QSize OuterFrame::innerSize() const {
    return {outer_.width() - frame_.left() - frame_.right(),
            std::max(minimumInnerHeight_, outer_.height() - frame_.top() - frame_.bottom())};
}

void OuterFrame::apply() { window_->setFixedSize(innerSize()); }

void OuterFrame::refresh() {
    if (!window_->isVisible())
        return;
    const QMargins now = frameOf(window_);
    // Under a window manager a window is shown before it is framed, so a window that
    // reads no frame yet keeps the frame its predecessors were given.
    if (now.isNull() && !frame_.isNull())
        return;
    if (now != frame_) {
        frame_ = now;
        seenFrame = now;
        apply();
        if (relayout)
            relayout();
        if (replace)
            replace();
        return;
    }
    // A position set before the window was framed may have been taken for the inside of
    // the frame: the inside then stands where the frame was asked to go. Qt may only learn
    // of it after it has taken the frame's arrival for the window being in place, so each
    // report is checked; a move the player makes does not look like this. A few tries,
    // in case a window manager insists.
    if (!now.isNull() && window_->geometry().topLeft() == asked_ &&
        window_->frameGeometry().topLeft() != asked_ && insideTaken_ < 3 && replace) {
        ++insideTaken_;
        replace();
    }
}

void OuterFrame::moveFrameTo(QPoint at) {
    if (!platformCanPlaceWindows()) return;
    asked_ = at;
    window_->move(at);
}

bool OuterFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            // Some window managers frame a window without moving it, which Qt does not
            // report; look again once they have had time to do so. The timers are the
            // window's own, so that they go with it rather than wait out their time.
            for (int ms : {50, 200, 600}) {
                auto* look = new QTimer(this);
                look->setSingleShot(true);
                connect(look, &QTimer::timeout, this, [this, look] {
                    look->deleteLater();
                    refresh();
                });
                look->start(ms);
            }
            refresh();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::PlatformSurface: refresh(); break;
        default: break;
        }
    }
    return false;
}

} // namespace quorrel::ui
