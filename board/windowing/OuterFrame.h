#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>

class QWidget;

namespace quorrel::ui {

// Holds a fixed-size top-level window at a given outer size, frame and title bar included.
// The frame a platform draws is only known once the window is shown (and, under a window
// manager, a little later), so the size is set from the best guess first and set again
// when the real frame turns up; `relayout` then places the controls for the new client
// size and `replace` puts the window back where its placement rule wants it.
class OuterFrame : public QObject {
    Q_OBJECT

public:
    OuterFrame(QWidget* window, QSize outerPixels);

    void setOuterSize(QSize outerPixels);
    // The window grows past its outer size where a thick frame would leave less than this
    // inside, so that no control is cut off.
    void setMinimumInnerHeight(int pixels);
    QSize outerSize() const { return outer_; }
    // Size of the window without its frame (for a main window, menu bar included).
    QSize innerSize() const;
    // Puts the top-left corner of the frame at `at`, and again should a window manager
    // take it for the corner of the inside.
    void moveFrameTo(QPoint at);

    std::function<void()> relayout;
    std::function<void()> replace;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void refresh();

    QWidget* window_;
    QSize outer_;
    QMargins frame_;
    QPoint asked_;
    int insideTaken_ = 0;
    int minimumInnerHeight_ = 0;
};

} // namespace quorrel::ui
