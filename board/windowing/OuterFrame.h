#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>

#include <functional>

class QWidget;

namespace quorrel::ui {

// Holds a fixed-size top-level window at a given outer size, frame and title bar included,
// as far as the frame leaves room for the window's design: where the frame would leave
// less inside than the design needs, the inside keeps what it needs and the outer size
// grows instead, so that no control is ever cut off.
//
// The frame is asked of the window manager before the window is first mapped, so that it
// is mapped once, at its final size and place. Where no estimate comes, the frames of the
// windows before it stand in, and the size is set again when the real frame turns up;
// `relayout` then places the controls for the new inside and `replace` puts the window
// back where its placement rule wants it.
//
// Right after it is first shown, a window that the window manager put somewhere else is
// put back a few times at most. After that the player may move it wherever they like, and
// that place is kept: through minimising and restoring, a window manager that frames it
// anew, and a maximise forced on it, which is undone every time. When its screen or the
// screen's panels change, it is moved into the area the panels leave (`refit` first, for
// a window that fits itself to that area).
class OuterFrame : public QObject {
    Q_OBJECT

public:
    OuterFrame(QWidget* window, QSize outerPixels);

    void setOuterSize(QSize outerPixels);
    // The least inside (for a main window, menu bar included) that the window's design
    // needs; asked whenever the size is set.
    void setMinimumInside(std::function<QSize()> inside);
    // The outer size the window is given.
    QSize outerSize() const { return outer_; }
    // The outer size the window will have: larger where the frame leaves too little inside.
    QSize finalOuterSize() const;
    // Size of the window without its frame (for a main window, menu bar included).
    QSize innerSize() const;
    // Puts the top-left corner of the frame at `at`, and again should a window manager
    // put it elsewhere.
    void moveFrameTo(QPoint at);

    // The area the panels leave on the window's screen, or on `screen` before it has one.
    static QRect availableArea(const QWidget* window);

    std::function<void()> relayout;
    std::function<void()> replace;
    std::function<void()> refit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void prepareToShow();
    void shown();
    void refresh();
    void putBack();
    void undoMaximise();
    void keepPlace();
    void holdAt(QPoint at);
    void putBackNow();
    void holdPlace();
    void screenChanged();
    void watchScreen();
    void restored();
    bool holding() const { return putBacks_ > 0; }

    QWidget* window_;
    QSize outer_;
    QMargins frame_;
    std::function<QSize()> minimumInside_;
    QPoint asked_;
    bool frameAsked_ = false;
    bool shownBefore_ = false;
    // Right after the first showing: how many more times the window is put back.
    int putBacks_ = 0;
    // Where the player has the frame's top-left corner, once the first showing's hold is
    // over; the window manager's moves while the window is minimised, unframed or
    // stretched are not the player's.
    QPoint kept_;
    bool placeKnown_ = false;
    // Seen in a frame of the window manager's: a window shown but not framed yet has not lost one.
    bool framedBefore_ = false;
    bool unframed_ = false;
    bool restoring_ = false;
    // The hold is of the player's place rather than of the first showing's.
    bool keeping_ = false;
    bool insideTakenBefore_ = false;
    int holds_ = 0;
    bool screenWatched_ = false;
    QMetaObject::Connection screenSignals_[2];
    // The monitor the window was placed on as it was first shown, which the first showing's
    // put-backs keep to.
    QPointer<QScreen> placedOn_;
    // Forced maximises undone within the last second: a window manager that insists on
    // one is not fought without end.
    int unmaximises_ = 0;
    qint64 unmaximisedSince_ = 0;
};

} // namespace quorrel::ui
