#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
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
// Right after it is shown, a window that the window manager put somewhere else is put back
// a few times at most; one maximised by force is given its size back. After that the
// player may move it wherever they like.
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

    std::function<void()> relayout;
    std::function<void()> replace;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void prepareToShow();
    void shown();
    void refresh();
    void putBack();
    void undoMaximise();

    QWidget* window_;
    QSize outer_;
    QMargins frame_;
    std::function<QSize()> minimumInside_;
    QPoint asked_;
    bool frameAsked_ = false;
    // Right after showing: how many more times the window is put back or given its size.
    int putBacks_ = 0;
    int unmaximises_ = 0;
};

} // namespace quorrel::ui
