#pragma once

#include "HelpPage.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

namespace quorrel::ui {

inline constexpr int TipCount = 9;

// The three buttons every tip window has, named by their place.
enum class TipButton { Back, Next, Close };

// What sets one tip window apart from the others. Its texts are the English sources,
// translated in TipWindow's context where they are shown.
struct TipRow {
    const char* window;      // object name, "TipWindow1"
    const char* caption;     // "Tip # 1"
    const char* menuCaption; // its entry in the board's Tips menu, "&1 Look for one-of-a-kinds"
    const char* heading;
    const char* backCaption;
    HelpPage back;
    HelpPage next; // none: the Next button is hidden
    TipButton defaultButton;
    TipButton cancelButton;
    std::vector<TipButton> tabOrder; // visible buttons only
    int outerWidth;                  // twips
    bool cornerDiagram;              // the wide window's diagram right of the text
};

// Row of tip `n`, 1..9.
const TipRow& tipRow(int n);
// The entries of the board's Tips menu, translated, tip 1 first.
QStringList tipMenuCaptions();

// Layout shared by all tip windows, in twips of the client area. Every tip is placed as
// if it had the narrow outer size, so the wide Tip 7 keeps the text column and the
// buttons on the same spot of the screen as the others and extends to the right.
namespace TipLayout {
inline constexpr QSize Placement{4710, 5320};
inline constexpr int OuterHeight = 5320;
inline constexpr int HeadingTop = 240;
inline constexpr QRect Body{203, 600, 4215, 3300};
inline constexpr QRect BackButton{203, 4015, 1335, 495};
inline constexpr QRect NextButton{1763, 4015, 1215, 495};
inline constexpr QRect CloseButton{3203, 4015, 1215, 495};
} // namespace TipLayout

} // namespace quorrel::ui
