#pragma once

// Where everything on the board window goes. The client area is laid out in pixels from
// its top-left corner; the few sizes that come in twips say so.

#include "Twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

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

// The lengths the layout below is made of. A board window too big for the screen's
// available area is drawn smaller as a whole (Scale, below): the same formulas with every
// length scaled, each rounded once, so that all squares stay alike and every bar fills
// its gap exactly.
struct Metrics {
    int origin = Origin;
    int square = SquareSize;
    int gap = Gap;
    int pileColumnStep = PileColumnStep;
    int pileRowStep = PileRowStep;
    int pileGap = 20; // from the board's right border to the pile
    int buttonMargin = ButtonMargin;
    QSize pileLabel = PileLabelSize;

    constexpr int pitch() const { return square + gap; }
    constexpr int barLength() const { return square + 2 * gap; } // runs into both crossings
};
inline constexpr Metrics Design{};

// The lengths with pile labels of `label` size where their text needs more than the
// design gives them: the pile's columns and rows move apart by as much as its labels grow.
constexpr Metrics roomyPile(Metrics k, QSize label) {
    const QSize growth = (label - k.pileLabel).expandedTo({0, 0});
    k.pileLabel += growth;
    k.pileColumnStep += growth.width();
    k.pileRowStep += growth.height();
    return k;
}

// Squares count rows and columns from 1.
constexpr QRect square(int row, int col, const Metrics& k = Design) {
    return {k.origin + (col - 1) * k.pitch(), k.origin + (row - 1) * k.pitch(), k.square, k.square};
}

// Bar rows and columns count from 0: column 0 and column numCols are the border.
constexpr QRect verticalBar(int row, int col, const Metrics& k = Design) {
    return {k.origin + col * k.pitch() - k.gap, k.origin - k.gap + (row - 1) * k.pitch(), k.gap,
            k.barLength()};
}

// Row 0 and row numRows are the border.
constexpr QRect horizontalBar(int row, int col, const Metrics& k = Design) {
    return {k.origin - k.gap + (col - 1) * k.pitch(), k.origin + row * k.pitch() - k.gap,
            k.barLength(), k.gap};
}

// The part of a bar between the two crossings at its ends: what the keyboard cursor frames.
// A crossing is as long as the bar is thick.
constexpr QRect barSpan(QRect bar, bool vertical) {
    return vertical ? bar.adjusted(0, bar.width(), 0, -bar.width())
                    : bar.adjusted(bar.height(), 0, -bar.height(), 0);
}

// The pile starts 20 pixels right of the board's right border bar.
constexpr int pileBase(int numCols, const Metrics& k = Design) {
    return numCols * k.pitch() + k.origin;
}

// Pile label of the domino low:high, a triangle with the doubles on its diagonal.
constexpr QRect pileLabel(int numCols, int low, int high, const Metrics& k = Design) {
    return {pileBase(numCols, k) + low * k.pileColumnStep + k.pileGap,
            k.origin + high * k.pileRowStep, k.pileLabel.width(), k.pileLabel.height()};
}

// New Puzzle and Exit sit in the bottom-right corner of the client area.
constexpr QPoint exitButton(QSize client, QSize exit, const Metrics& k = Design) {
    return {client.width() - exit.width() - k.buttonMargin,
            client.height() - exit.height() - k.buttonMargin};
}
constexpr QPoint newButton(QSize client, QSize button, QSize exit, const Metrics& k = Design) {
    return {client.width() - button.width() - exit.width() - 2 * k.buttonMargin,
            client.height() - button.height() - k.buttonMargin};
}

// Outer size of the window, frame, caption and menu bar included.
constexpr QSize outerSize(int highDouble, int numRows, int numCols) {
    return {numCols * Pitch + 20 + (highDouble + 1) * PileColumnStep + 50, numRows * Pitch + 106};
}

// The least client area that shows the board with its border, the pile and, below the
// pile, New Puzzle and Exit (`button` and `exit` large) whole, with `spare` pixels to spare.
constexpr QSize minimumClient(int highDouble, int numRows, int numCols, QSize button, QSize exit,
                              const Metrics& k = Design, int spare = 3) {
    const QRect pileCorner = pileLabel(numCols, highDouble, highDouble, k);
    const int boardRight = numCols * k.pitch() + k.origin;
    const int boardBottom = numRows * k.pitch() + k.origin;
    const int buttonsWidth = button.width() + exit.width() + 3 * k.buttonMargin;
    const int buttonsHeight = std::max(button.height(), exit.height());
    const int width = std::max(pileCorner.right() + 1, boardRight + buttonsWidth) + spare;
    const int height = std::max(boardBottom + spare, pileCorner.bottom() + 1 + spare +
                                                         buttonsHeight + k.buttonMargin);
    return {width, height};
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

// How much smaller than designed a board window is drawn: its frame and menu bar stay as
// they are, its client area and everything on it shrink by one factor. At 1 everything is
// as designed.
class Scale {
public:
    Scale() = default;
    explicit Scale(double factor)
        : factor_(factor),
          metrics_{(*this)(Origin),         (*this)(SquareSize),     (*this)(Pitch) - (*this)(SquareSize),
                   (*this)(PileColumnStep), (*this)(PileRowStep),    (*this)(Design.pileGap),
                   (*this)(ButtonMargin),   (*this)(PileLabelSize)} {}

    double factor() const { return factor_; }
    const Metrics& metrics() const { return metrics_; }

    int operator()(int pixels) const { return roundHalfEven(pixels * factor_); }
    double operator()(double size) const { return size * factor_; }
    QSize operator()(QSize size) const { return {(*this)(size.width()), (*this)(size.height())}; }

    // The largest factor up to 1 at which a window whose client area is `client` and
    // whose frame and menu bar take `decoration` fits into `room`.
    static Scale toFit(QSize client, QSize decoration, QSize room) {
        const double across = double(room.width() - decoration.width()) / client.width();
        const double down = double(room.height() - decoration.height()) / client.height();
        return Scale(std::clamp(std::min(across, down), MinimumFactor, 1.0));
    }
    // Too small to read or hit below this, whatever the screen.
    static constexpr double MinimumFactor = 0.25;

private:
    double factor_ = 1.0;
    Metrics metrics_{};
};

} // namespace quorrel::ui::BoardGeometry
