#include "OuterFrame.h"

#include "FrameEstimate.h"
#include "WindowSystem.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quorrel::ui {

namespace {
// The frame the latest window was given, the best guess for the next one where the
// window manager gives no estimate.
QMargins seenFrame;
bool frameSeen = false;

// How long after showing a window is held at its place and size, and how often at most.
// A window manager that moves or stretches a window does so as it maps it; a player who
// moves it comes later, and is not fought.
constexpr int HoldMs = 1000;
constexpr int HoldTries = 3;

QMargins frameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom()};
}

QSize across(QMargins m) { return {m.left() + m.right(), m.top() + m.bottom()}; }

// On Wayland the game cannot go by the frame it sees: a compositor that draws the title bar
// itself tells the client nothing of it, and Qt's own, where the compositor draws none, is
// taller than a desktop's. There every window keeps the inside its outer size gives it in a
// plain desktop frame, a 20-pixel title bar and 1-pixel borders, and the frame, whoever
// draws it, goes around that inside.
constexpr QMargins DesignFrame{1, 20, 1, 1};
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

void OuterFrame::setMinimumInside(std::function<QSize()> inside) {
    minimumInside_ = std::move(inside);
    apply();
}

QSize OuterFrame::innerSize() const {
    const QSize inside = outer_ - across(platformCanPlaceWindows() ? frame_ : DesignFrame);
    return minimumInside_ ? inside.expandedTo(minimumInside_()) : inside;
}

QSize OuterFrame::finalOuterSize() const { return innerSize() + across(frame_); }

void OuterFrame::apply() { window_->setFixedSize(innerSize()); }

// Once the window exists on the platform, QWidget::move places the inside of the frame
// by the frame Qt knows of, which is none until the window is mapped; the platform window
// is told where its frame goes instead.
void OuterFrame::moveFrameTo(QPoint at) {
    if (!platformCanPlaceWindows()) return;
    asked_ = at;
    if (QWindow* handle = window_->windowHandle())
        handle->setFramePosition(at);
    else
        window_->move(at);
}

// The window exists on the platform but is not mapped yet: this is the last moment to
// give it the size and place it is to appear at.
//
// The window manager frames the game's windows alike, so only the first one waits for
// the frame; every later one takes the frame seen last, and is put right after it is shown
// should its own be different.
void OuterFrame::prepareToShow() {
    if (!frameAsked_ && !frameSeen) {
        frameAsked_ = true;
        if (const auto frame = frameBeforeMapping(window_)) {
            frameSeen = true;
            frame_ = *frame;
            seenFrame = *frame;
        }
    }
    apply();
    if (relayout) relayout();
    if (replace) replace();
    putBacks_ = HoldTries;
    unmaximises_ = HoldTries;
}

// Some window managers frame a window without moving it, which Qt does not report; look
// again once they have had time to do so. The timers are the window's own, so that they
// go with it rather than wait out their time.
void OuterFrame::shown() {
    for (int ms : {50, 200, 600, HoldMs}) {
        auto* look = new QTimer(this);
        look->setSingleShot(true);
        connect(look, &QTimer::timeout, this, [this, look, ms] {
            look->deleteLater();
            refresh();
            if (ms == HoldMs) putBacks_ = 0;
        });
        look->start(ms);
    }
    refresh();
}

void OuterFrame::refresh() {
    if (!window_->isVisible()) return;
    const QMargins now = frameOf(window_);
    // Under a window manager a window is shown before it is framed, so a window that
    // reads no frame yet keeps the frame it was given.
    if (now.isNull() && !frame_.isNull()) return;
    if (now != frame_) {
        frame_ = now;
        seenFrame = now;
        frameSeen = true;
        apply();
        if (relayout) relayout();
        if (replace) replace();
        return;
    }
    putBack();
}

// Right after it is shown, the window manager may have placed the window itself: it is
// put back once. Or it may have taken the position for the inside of the frame, which Qt
// may only learn of after it has taken the frame's arrival for the window being in place:
// that is put right a few times, in case a window manager insists. A player moves a
// window by its frame, which never looks like that. Once the window has been seen framed
// where it was asked to go, it is left alone.
void OuterFrame::putBack() {
    if (putBacks_ <= 0 || !replace) return;
    const QPoint corner = window_->frameGeometry().topLeft();
    if (corner == asked_) {
        if (!frame_.isNull()) putBacks_ = 0;
        return;
    }
    const bool insideTaken = window_->geometry().topLeft() == asked_;
    putBacks_ = insideTaken ? putBacks_ - 1 : 0;
    replace();
}

// A fixed window that a window manager maximises or stretches shows its controls in a
// corner of a larger ground: it is given its own size back, and its place.
void OuterFrame::undoMaximise() {
    constexpr Qt::WindowStates stretched = Qt::WindowMaximized | Qt::WindowFullScreen;
    const bool forced = window_->windowState() & stretched;
    if (!window_->isVisible() || unmaximises_ <= 0 || (!forced && window_->size() == innerSize()))
        return;
    --unmaximises_;
    if (forced) window_->setWindowState(window_->windowState() & ~stretched);
    window_->resize(innerSize());
    if (replace) replace();
}

bool OuterFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
    case QEvent::Show:
        prepareToShow();
        // A platform that knows the frame already (the offscreen one) has it taken in at once.
        refresh();
        QTimer::singleShot(0, this, [this] { shown(); });
        break;
    case QEvent::WindowStateChange: undoMaximise(); break;
    case QEvent::Resize:
        if (event->spontaneous()) undoMaximise();
        refresh();
        break;
    case QEvent::Move:
    case QEvent::PlatformSurface: refresh(); break;
    default: break;
    }
    return false;
}

} // namespace quorrel::ui
