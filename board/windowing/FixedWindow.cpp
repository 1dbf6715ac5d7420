#include "FixedWindow.h"

#include "CursorMark.h"
#include "FocusMarks.h"
#include "FocusReturn.h"
#include "FocusWindowLinks.h"
#include "OuterFrame.h"
#include "TextRoom.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace quorrel::ui {

FixedWindow::FixedWindow(QWidget* window, Kind kind, CloseBox closeBox, QSize outerPixels)
    : QObject(window), window_(window) {
    setObjectName("fixedWindow");
    // Fixed frames: a title, no minimise or maximise box, a close box only where asked.
    Qt::WindowFlags flags = (kind == Kind::Dialog ? Qt::Dialog : Qt::Window) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Yes) flags |= Qt::WindowCloseButtonHint;
    window_->setWindowFlags(flags);
    frame_ = new OuterFrame(window_, outerPixels);
    frame_->replace = [this] { place(); };
    // A screen that shrinks under the window, or panels that take more of it, draw it
    // smaller again, or back at its size where there is room once more. The board, which
    // lays itself out from its scale, sets a refit of its own.
    frame_->refit = [this] {
        if (content_) fitTo(OuterFrame::availableArea(window_));
    };
    setContent(window_);
    // After the frame's own, so that this filter sees the window's Show first.
    window_->installEventFilter(this);
    installFocusMarks();
    installFocusWindowLinks();
    installFocusReturn();
}

FixedWindow* FixedWindow::of(const QWidget* window) {
    return window ? window->findChild<FixedWindow*>("fixedWindow", Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QSize FixedWindow::controlsReach(const QWidget* area) {
    QRect all;
    for (const QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || !w->isVisibleTo(area) || dynamic_cast<const CursorMark*>(w))
            continue;
        all |= w->geometry();
    }
    if (all.isNull()) return {};
    const QPoint corner = area->mapTo(area->window(), all.bottomRight()) + QPoint(1, 1);
    return {corner.x(), corner.y()};
}

void FixedWindow::setContent(QWidget* area, QSize spare) {
    frame_->setMinimumInside([area, spare] { return controlsReach(area) + spare; });
    content_ = area;
}

void FixedWindow::keepCentred(QLabel* label) {
    if (centred_.isEmpty() && content_) content_->installEventFilter(this);
    centred_.append(label);
}

// Across the window's outer width, as the design centres it (the frame's sides are part of
// the width a design centres over), whenever the content's width changes: the window grows
// for its texts.
void FixedWindow::centreKeptLabels() {
    const int outer = frame_->finalOuterSize().width();
    const int contentLeft = content_->mapTo(window_, QPoint()).x();
    for (QLabel* label : centred_)
        if (label && label->parentWidget() == content_)
            label->move((outer - label->width()) / 2 - contentLeft, label->y());
}

void FixedWindow::setMinimumInside(std::function<QSize()> inside) {
    frame_->setMinimumInside(std::move(inside));
    content_ = nullptr;
}

void FixedWindow::setCancelButton(QAbstractButton* button) {
    if (!cancel_) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
        connect(escape, &QShortcut::activated, this, [this] {
            if (cancel_) cancel_->click();
        });
    }
    cancel_ = button;
}

void FixedWindow::setHelpKey(std::function<void()> help) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window_);
    connect(f1, &QShortcut::activated, this, std::move(help));
}

void FixedWindow::setPlacement(std::function<QPoint()> rule) {
    placement_ = std::move(rule);
    place();
}

void FixedWindow::centre() {
    setPlacement([this] { return centredPosition(window_, frame_->finalOuterSize()); });
}

void FixedWindow::place() {
    if (!placement_) return;
    // Placed before it is first shown, the window is placed from the size its text makes
    // it: a move asked for while it is being shown may not be the one it appears at. Its
    // text gets room once more as it is shown, should it have changed since.
    if (!shownBefore_ && content_) {
        makeRoom(content_);
        frame_->setOuterSize(frame_->outerSize());
        const QWidget* opener =
            window_->parentWidget() ? window_->parentWidget()->window() : window_;
        fitTo(OuterFrame::availableArea(opener));
    }
    frame_->moveFrameTo(placement_());
}

// A window larger than the area its screen leaves for windows is drawn smaller as a whole,
// as the board is: its frame stays as it is, every control on it and every face shrinks by
// one factor, pictures with them. Text that then needs a little more room gets it.
void FixedWindow::fitTo(QRect area) {
    if (area.isEmpty()) return;
    const QSize decoration = frame_->finalOuterSize() - frame_->innerSize();
    if (design_.isEmpty()) {
        const QSize outer = frame_->finalOuterSize();
        if (outer.width() + RoundingSpare <= area.width() &&
            outer.height() + RoundingSpare <= area.height())
            return;
        keepDesign();
    }
    const QSize room = area.size() - decoration - QSize(RoundingSpare, RoundingSpare);
    const double factor = std::clamp(std::min(double(room.width()) / designInner_.width(),
                                              double(room.height()) / designInner_.height()),
                                     0.25, 1.0);
    if (factor == factor_) return;
    factor_ = factor;
    const auto scaled = [factor](int pixels) { return int(pixels * factor); };
    for (const Designed& d : design_) {
        if (!d.widget) continue;
        QFont face = d.face;
        if (face.pointSizeF() > 0)
            face.setPointSizeF(face.pointSizeF() * factor);
        else
            face.setPixelSize(std::max(1, scaled(face.pixelSize())));
        d.widget->setFont(face);
        if (d.widget == window_) continue;
        const QRect g = d.geometry;
        d.widget->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
        if (auto* label = qobject_cast<QLabel*>(d.widget.data());
            label && !label->pixmap().isNull())
            label->setScaledContents(d.scaledContents || factor < 1.0);
    }
    frame_->setOuterSize(factor < 1.0 ? decoration + QSize(scaled(designInner_.width()),
                                                           scaled(designInner_.height()))
                                      : designOuter_);
    makeRoom(content_);
    frame_->setOuterSize(frame_->outerSize());
}

// Every control's geometry and face as they are before the window is first drawn smaller,
// the window's own first, before any change of it changes what the others inherit.
void FixedWindow::keepDesign() {
    designOuter_ = frame_->outerSize();
    designInner_ = frame_->innerSize();
    QList<QWidget*> all = window_->findChildren<QWidget*>();
    all.removeIf([](const QWidget* w) { return w->isWindow(); });
    all.prepend(window_);
    for (QWidget* w : all) {
        const auto* label = qobject_cast<const QLabel*>(w);
        design_.append({w, w->geometry(), w->font(), label && label->hasScaledContents()});
    }
}

// A window manager gives a new window the keyboard as it maps it, unless it holds that the
// player is busy in another one: xfwm4 with its compositor keeps it from the start window
// that New Puzzle opens, and gives it to no window once the board has gone. The window
// asks for it itself once the step that showed it is over, with the time of the player's
// last key or click, as a window the player has just opened does.
void FixedWindow::askForTheKeyboard() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (window_->isVisible() && !window_->isActiveWindow() &&
                (!QApplication::activeModalWidget() ||
                 QApplication::activeModalWidget() == window_))
                window_->activateWindow();
        },
        Qt::QueuedConnection);
}

bool FixedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) centreKeptLabels();
    if (watched != window_) return false;
    // Before the frame sizes the window for its controls: text that needs more room than
    // the design gives it, in the player's language and the faces at hand, gets it first.
    if (event->type() == QEvent::Show && !shownBefore_) {
        shownBefore_ = true;
        if (content_) makeRoom(content_);
    }
    if (event->type() == QEvent::Show) askForTheKeyboard();
    if (event->type() != QEvent::Close || !window_->isVisible() || !cancel_) return false;
    cancel_->click();
    // A modal window's request ends its loop, as its cancel button has just done. Any
    // other window is unloaded by the game's own flow, which destroys it in its own time,
    // so the request itself is refused.
    event->setAccepted(window_->isModal() && !window_->isVisible());
    return true;
}

} // namespace quorrel::ui
