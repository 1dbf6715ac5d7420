#include "OuterFrame.h"

#include "FrameEstimate.h"
#include "KeptMaximise.h"
#include "Twips.h"
#include "WindowSystem.h"

#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
// How many of a forced maximise's events are answered in a second at most.
constexpr int UnmaximisesPerSecond = 12;
// How long a window manager may take to restore a minimised window.
constexpr int RestoreMs = 200;

// A frame that does not go round the window is none yet. KWin maps a new frame at 1x1 in
// the screen's corner before it sizes it, and Qt, asked before KWin names the frame, reads
// that one: taken for the frame, its negative sides gave How an inside of twice its size
// (1069x941), which KWin then pulled up into the screen, 200 px too high.
QMargins frameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins frame{inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) return {};
    return frame;
}

QSize across(QMargins m) { return {m.left() + m.right(), m.top() + m.bottom()}; }

// On Wayland the game cannot go by the frame it sees: a compositor that draws the title bar
// itself tells the client nothing of it, and Qt's own, where the compositor draws none, is
// taller than a desktop's. There every window keeps the inside its outer size gives it in a
// plain desktop frame, a 20-pixel title bar and 1-pixel borders, and the frame, whoever
// draws it, goes around that inside.
constexpr QMargins DesignFrame{1, 20, 1, 1};

constexpr Qt::WindowStates Stretched = Qt::WindowMaximized | Qt::WindowFullScreen;
} // namespace

OuterFrame::OuterFrame(QWidget* window, QSize outerPixels)
    : QObject(window), window_(window), outer_(outerPixels), frame_(seenFrame) {
    window_->installEventFilter(this);
    apply();
    // The first window waits for its frame before it maps; the window manager works on
    // the answer while this window is built.
    if (!frameSeen) askForFrameAhead(window_->windowFlags(), window_->size());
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
    placedOn_ = window_->screen();
    putBacks_ = HoldTries;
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
            if (ms == HoldMs) holdPlace();
        });
        look->start(ms);
    }
    refresh();
}

// Shown again after minimising: back where the player had it, once the window manager has
// done with restoring it.
void OuterFrame::restored() {
    QTimer::singleShot(RestoreMs, this, [this] {
        restoring_ = false;
        keepPlace();
    });
}

void OuterFrame::refresh() {
    if (!window_->isVisible()) return;
    const QMargins now = frameOf(window_);
    // Under a window manager a window is shown before it is framed, so a window that
    // reads no frame yet keeps the frame it was given. One that loses its frame once it
    // had it has lost its window manager, and the next one frames it anew; one not framed
    // yet has lost nothing. Taken for lost, it was moved again as it was framed in place, and
    // Qt, asked to move it while taking in the events of its framing on a busy machine, kept
    // the point asked for the frame as its inside's: the frame's thickness off, for good.
    if (now.isNull() && !frame_.isNull()) {
        if (framedBefore_ && !holding()) unframed_ = true;
        return;
    }
    if (!now.isNull()) framedBefore_ = true;
    const bool reframed = unframed_ || now != frame_;
    unframed_ = false;
    if (now != frame_) {
        frame_ = now;
        seenFrame = now;
        frameSeen = true;
        apply();
        if (relayout) relayout();
    }
    if (holding()) {
        if (reframed)
            putBackNow();
        else
            putBack();
    } else if (reframed) {
        keepPlace();
    } else {
        holdPlace();
    }
}

// Once the hold is over, where the window is while it stands framed at its own size is
// where the player has it.
void OuterFrame::holdPlace() {
    putBacks_ = 0;
    if (!window_->isVisible() || restoring_ || unframed_ || frame_.isNull() ||
        (window_->windowState() & (Stretched | Qt::WindowMinimized)) ||
        window_->size() != innerSize())
        return;
    kept_ = window_->frameGeometry().topLeft();
    placeKnown_ = true;
}

// Back to the player's place, inside the area the panels leave.
void OuterFrame::keepPlace() {
    if (!placeKnown_ || !window_->isVisible()) return;
    // The monitor of the player's place, not the one the window manager has the window on
    // for the moment (a maximised window's middle may lie on another).
    const QSize outer = finalOuterSize();
    const QScreen* screen = QGuiApplication::screenAt(QRect(kept_, outer).center());
    const QPoint at =
        insideArea(kept_, outer, screen ? screen->availableGeometry() : availableArea(window_));
    kept_ = at;
    if (window_->frameGeometry().topLeft() != at) holdAt(at);
}

// Moves the window and holds it there for a while, as at its first showing: a window
// manager may take the point for the inside of the frame, or place it on its own.
void OuterFrame::holdAt(QPoint at) {
    keeping_ = true;
    insideTakenBefore_ = false;
    putBacks_ = HoldTries;
    moveFrameTo(at);
    const int hold = ++holds_;
    // A window manager that leaves the window where it took the point to mean sends no
    // news of it: looked at again.
    for (int ms : {50, 200, 600})
        QTimer::singleShot(ms, this, [this, hold] {
            if (hold == holds_) refresh();
        });
    QTimer::singleShot(HoldMs, this, [this, hold] {
        if (hold != holds_) return;
        keeping_ = false;
        holdPlace();
    });
}

// A window manager that placed the window on another monitor has Qt take that one for the
// window's: it goes back to the monitor it was placed on before the rule is asked again.
void OuterFrame::putBackNow() {
    if (keeping_) {
        moveFrameTo(asked_);
        return;
    }
    QWindow* handle = window_->windowHandle();
    if (placedOn_ && handle && handle->screen() != placedOn_) handle->setScreen(placedOn_);
    if (replace) replace();
}

QRect OuterFrame::availableArea(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The screen's size or its panels changed under the window: it fits itself to what is
// left, and moves inside it.
void OuterFrame::screenChanged() {
    if (!window_->isVisible()) return;
    if (refit) refit();
    if (holding() && !keeping_) {
        if (replace) replace();
        return;
    }
    if (!placeKnown_) {
        kept_ = window_->frameGeometry().topLeft();
        placeKnown_ = true;
    }
    keepPlace();
}

void OuterFrame::watchScreen() {
    QWindow* handle = window_->windowHandle();
    if (!handle) return;
    if (!screenWatched_) {
        screenWatched_ = true;
        connect(handle, &QWindow::screenChanged, this, [this] {
            watchScreen();
            // Dragged across to another monitor, the window is the player's business; only
            // one whose monitor went away is brought back inside the one it is given.
            if (!window_->frameGeometry().intersects(availableArea(window_))) screenChanged();
        });
    }
    disconnect(screenSignals_[0]);
    disconnect(screenSignals_[1]);
    if (QScreen* screen = handle->screen()) {
        screenSignals_[0] =
            connect(screen, &QScreen::geometryChanged, this, [this] { screenChanged(); });
        screenSignals_[1] =
            connect(screen, &QScreen::availableGeometryChanged, this, [this] { screenChanged(); });
    }
}

// Right after it is shown, the window manager may have placed the window itself, or moved
// it once it had been seen in place, or taken the position for the inside of the frame,
// which Qt may only learn of after it has taken the frame's arrival for the window being in
// place: it is put back, a few times at most, until the hold is over. A player moves a
// window later than that.
void OuterFrame::putBack() {
    if (putBacks_ <= 0 || (!replace && !keeping_)) return;
    const QPoint corner = window_->frameGeometry().topLeft();
    // The window manager may still move the window on its own once it has been seen there
    // (one done framing it late on a loaded machine, fluxbox taking a maximise back): held
    // to the end.
    if (corner == asked_) return;
    const bool insideTaken = window_->geometry().topLeft() == asked_;
    if (keeping_) {
        --putBacks_;
        // Once a window manager has taken the point for the inside twice, it is asked for
        // a point as far beyond as the frame reaches, so that the frame goes where it is to
        // be; once may be a move of its own.
        const bool compensate = insideTaken && insideTakenBefore_;
        insideTakenBefore_ = insideTaken;
        const QPoint target = asked_;
        moveFrameTo(compensate ? target + (window_->geometry().topLeft() - corner) : target);
        asked_ = target;
        return;
    }
    --putBacks_;
    putBackNow();
}

// A fixed window that a window manager maximises or stretches shows its controls in a
// corner of a larger ground: it is given its own size back, and its place, every time.
void OuterFrame::undoMaximise() {
    const bool forced = window_->windowState() & Stretched;
    if (!window_->isVisible() || (!forced && window_->size() == innerSize())) return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - unmaximisedSince_ > HoldMs) {
        unmaximisedSince_ = now;
        unmaximises_ = 0;
    }
    // A maximise comes as several events, a change of state and a resize or two.
    if (++unmaximises_ > UnmaximisesPerSecond) return;
    if (forced) window_->setWindowState(window_->windowState() & ~Stretched);
    if (holding() || !placeKnown_) {
        // Its size back where it is to be, at once: a size alone goes out with the place Qt
        // holds, which may be a stale one (openbox answers the request for the frame's
        // estimate with the old size at 1,20), and the new window was shown there first.
        if (frame_.isNull())
            window_->resize(innerSize());
        else
            window_->setGeometry(QRect(asked_ + QPoint(frame_.left(), frame_.top()), innerSize()));
        putBackNow();
        return;
    }
    window_->resize(innerSize());
    // The window manager gives back the place it kept from before in its own time, and by
    // its own reading of it: the player's place is held once it has done.
    restoring_ = true;
    QTimer::singleShot(RestoreMs, this, [this] {
        restoring_ = false;
        if (!window_->isVisible()) return;
        // One that keeps the maximise all the same, and with it the window where it parked
        // it, lets go of a window withdrawn and shown anew, which comes back unmaximised,
        // and where the player had it.
        if (maximiseKeptByWindowManager(window_)) {
            window_->hide();
            forgetWindowManagerStates(window_);
            // Hidden, the window takes the corner of its frame from the widget's own place.
            window_->move(kept_);
            window_->show();
            return;
        }
        if (window_->size() != innerSize()) window_->resize(innerSize());
        holdAt(kept_);
    });
}

bool OuterFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
    case QEvent::Show:
        watchScreen();
        if (shownBefore_) {
            restored();
            break;
        }
        shownBefore_ = true;
        prepareToShow();
        // A platform that knows the frame already (the offscreen one) has it taken in at once.
        refresh();
        // Framed as it is shown, the window has no window manager that could place it
        // (a window manager frames it only once it is mapped): nothing to hold it against.
        if (!frameOf(window_).isNull()) putBacks_ = 0;
        QTimer::singleShot(0, this, [this] { shown(); });
        break;
    case QEvent::Hide:
        // Minimised: whatever the window manager does with the window until it is shown
        // again is not the player's doing.
        if (placeKnown_) restoring_ = true;
        break;
    case QEvent::WindowStateChange:
        if ((window_->windowState() & Qt::WindowMinimized) && placeKnown_) restoring_ = true;
        undoMaximise();
        break;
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
