#pragma once

#include <QWidget>

namespace quorrel::ui {

// The keyboard cursor's mark: a yellow frame edged in black on both sides, just outside
// the control the cursor is on, so that it shows on the white squares, the black, silver
// and blue bars and the window's background, light or dark, alike, and never hides the
// control itself. It lies
// above every control and lets the mouse and drops through to them.
class CursorMark : public QWidget {
public:
    explicit CursorMark(QWidget* parent);

    // Frames `target`, a rect of the same parent.
    void frame(const QRect& target);

    // Width of the frame outside the target, in pixels: black, yellow twice, black, one
    // pixel each, or as many whole device pixels as fit at the screen's ratio, so that
    // every edge stays crisp.
    static constexpr int Thickness = 4;
    static constexpr QRgb Yellow = 0xFFFFD800;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorrel::ui
