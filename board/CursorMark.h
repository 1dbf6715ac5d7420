#pragma once

#include <QWidget>

namespace quorrel::ui {

// The keyboard cursor's mark: a black, white and black frame just outside the control
// the cursor is on, so that it shows on the white squares, the black, silver and blue
// bars and the window's background alike, and never hides the control itself. It lies
// above every control and lets the mouse and drops through to them.
class CursorMark : public QWidget {
public:
    explicit CursorMark(QWidget* parent);

    // Frames `target`, a rect of the same parent.
    void frame(const QRect& target);

    // Width of the frame outside the target, in pixels: three lines of one pixel each, or
    // of as many whole device pixels as fit at the screen's ratio, so they stay crisp.
    static constexpr int Thickness = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorrel::ui
