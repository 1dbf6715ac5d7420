#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;
class QScreen;

namespace quorrel::ui {

// Window and dialog layouts are given in twips (1/1440 inch); Qt lays out in logical pixels.
// At 96 dpi one pixel is 15 twips.
struct Twips {
    double perPixelX = 15.0;
    double perPixelY = 15.0;

    static Twips of(const QScreen* screen);
    static Twips of(const QWidget* widget);

    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    QPoint toPixels(double x, double y) const { return {toPixelsX(x), toPixelsY(y)}; }
    QSize toPixels(QSize twips) const { return {toPixelsX(twips.width()), toPixelsY(twips.height())}; }
    QRect toPixels(QRect twips) const { return {toPixels(twips.left(), twips.top()), toPixels(twips.size())}; }
    double fromPixelsX(int pixels) const { return pixels * perPixelX; }
};

// Rounds half to even, like the integer conversions the game's sizes were worked out with.
int roundHalfEven(double value);

// Centres a window on its screen from its outer (frame) size at the moment of the call
// (see centredPosition).
// A FixedWindow is centred from the outer size it is given, since its frame may not be
// known yet, and is centred again when its frame turns up.
void centreOnScreen(QWidget* window);
// Where the top-left corner of a window with this outer size goes to be centred on the
// screen: in the middle, then moved as little as it takes to lie inside the screen's
// available area (off the panels); on an axis where it does not fit, where that area begins.
QPoint centredPosition(QRect screen, QRect available, QSize outerPixels);
// Centred on the screen of the window it opens over (its parent's), else on its own.
QPoint centredPosition(const QWidget* window, QSize outerPixels);
// Where a window of `outer` size at `corner` is moved to lie wholly inside `area`; one
// larger than the area keeps its left edge and title bar inside.
QPoint insideArea(QPoint corner, QSize outer, QRect area);

} // namespace quorrel::ui
