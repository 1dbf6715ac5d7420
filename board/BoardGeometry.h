#pragma once

// Where everything on the board window goes. The client area is laid out in pixels from
// its top-left corner; the few sizes that come in twips say so.

#include "Twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorrel::ui::BoardGeometry {

inline constexpr int Origin = 20;     // top-left corner of square (1, 1)
inline constexpr int SquareSize = 32; // every face picture is exactly this size
inline constexpr int Gap = 6;         // room for a bar between two squares
inline constexpr int Pitch = SquareSize + Gap;
inline constexpr int BarLength = SquareSize + 2 * Gap; // runs into both crossings

inline constexpr int PileColumnStep = 46;
inline constexpr int PileRowStep = 32;
inline constexpr QSize PileLabelSize{36, 22};

// Button sizes in twips.
inline constexpr QSize HiddenButtonTwips{945, 480};
inline constexpr QSize ButtonTwips{1215, 495};
inline constexpr int ButtonMargin = 20;

// The window's size before its load step sets the real one, in twips.
inline constexpr QSize DesignTwips{8760, 5550};

// Squares count rows and columns from 1.
constexpr QRect square(int row, int col) {
    return {Origin + (col - 1) * Pitch, Origin + (row - 1) * Pitch, SquareSize, SquareSize};
}

// Bar rows and columns count from 0: column 0 and column numCols are the border.
constexpr QRect verticalBar(int row, int col) {
    return {Origin + col * Pitch - Gap, Origin - Gap + (row - 1) * Pitch, Gap, BarLength};
}

// Row 0 and row numRows are the border.
constexpr QRect horizontalBar(int row, int col) {
    return {Origin - Gap + (col - 1) * Pitch, Origin + row * Pitch - Gap, BarLength, Gap};
}

// The part of a bar between the two crossings at its ends: what the keyboard cursor frames.
constexpr QRect barSpan(QRect bar, bool vertical) {
    return vertical ? bar.adjusted(0, Gap, 0, -Gap) : bar.adjusted(Gap, 0, -Gap, 0);
}

// The pile starts 20 pixels right of the board's right border bar.
constexpr int pileBase(int numCols) {
    return numCols * Pitch + Origin;
}

// Pile label of the domino low:high, a triangle with the doubles on its diagonal.
constexpr QRect pileLabel(int numCols, int low, int high) {
    return {pileBase(numCols) + low * PileColumnStep + 20, Origin + high * PileRowStep,
            PileLabelSize.width(), PileLabelSize.height()};
}

// Outer size of the window, frame, caption and menu bar included.
constexpr QSize outerSize(int highDouble, int numRows, int numCols) {
    return {numCols * Pitch + 20 + (highDouble + 1) * PileColumnStep + 50, numRows * Pitch + 106};
}

// New Puzzle and Exit sit in the bottom-right corner of the client area.
constexpr QPoint exitButton(QSize client, QSize exit) {
    return {client.width() - exit.width() - ButtonMargin,
            client.height() - exit.height() - ButtonMargin};
}
constexpr QPoint newButton(QSize client, QSize button, QSize exit) {
    return {client.width() - button.width() - exit.width() - 2 * ButtonMargin,
            client.height() - button.height() - ButtonMargin};
}
// The hidden default button stands at the window's outer width in twips read as pixels,
// far outside the client area.
constexpr QPoint hiddenButton(int outerWidthTwips) {
    return {outerWidthTwips, 0};
}

// Locate rings are drawn in a square's own twips: the middle of the square on both axes,
// radii from 14 to 16 pixels, all from the horizontal twips per pixel.
inline constexpr int RingInnerPixels = 14;
inline constexpr int RingOuterPixels = 16;

inline int circleCentre(double twipsPerPixelX) {
    return roundHalfEven(twipsPerPixelX * SquareSize / 2);
}

struct RingTwips {
    int centre;
    int inner;
    int outer;
    double perPixel;
};

inline RingTwips ringTwips(int centre, double twipsPerPixelX) {
    return {centre, roundHalfEven(twipsPerPixelX * RingInnerPixels),
            roundHalfEven(twipsPerPixelX * RingOuterPixels), twipsPerPixelX};
}

} // namespace quorrel::ui::BoardGeometry
