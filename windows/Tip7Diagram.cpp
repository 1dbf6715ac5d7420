#include "Tip7Diagram.h"

#include "Decoration.h"
#include "HelpDialog.h"
#include "Pictures.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <array>

namespace quorrel::ui {

namespace {
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Tip7Diagram)
};

// A block of four squares with its six bars. Squares go TL, TR, BL, BR; vertical bars
// TL-TR, BL-BR, right of BR; horizontal bars TL-BL, TR-BR, below BR. The numbers are the
// indices of the window's own square and bar controls.
struct Block {
    QPoint topLeft;
    std::array<int, 4> digits;
    std::array<int, 4> squares;
    std::array<int, 3> vbars;
    std::array<int, 3> hbars;
    std::array<int, 3> vcolours;
    std::array<int, 3> hcolours;
};

constexpr std::array<int, 3> Closed{Silver, Silver, Black};
constexpr std::array<int, 3> Free{Blue, Silver, Black};

constexpr std::array<Block, 4> Blocks{{
    {{4800, 840}, {3, 5, 6, 3}, {9, 15, 18, 0}, {1, 0, 2}, {0, 1, 2}, Closed, Closed},
    {{6720, 840}, {0, 2, 2, 5}, {3, 2, 1, 4}, {4, 3, 5}, {3, 4, 5}, Closed, Closed},
    {{4800, 2760}, {3, 5, 6, 3}, {7, 6, 5, 8}, {7, 6, 8}, {6, 7, 8}, Free, Free},
    {{6720, 2760}, {0, 2, 2, 5}, {12, 11, 10, 13}, {10, 9, 11}, {9, 10, 11}, Free, Free},
}};

// Offsets within a block, in twips: squares at a pitch of 570, bars 90 thick.
constexpr int Square = 480;
constexpr int Bar = 90;
constexpr std::array<QPoint, 4> SquareAt{{{0, 0}, {570, 0}, {0, 570}, {570, 570}}};
constexpr std::array<QPoint, 3> VBarAt{{{480, 0}, {480, 570}, {1050, 570}}};
constexpr std::array<QPoint, 3> HBarAt{{{0, 480}, {570, 480}, {570, 1050}}};

// Each block stands on a ground of its own, a light grey whatever the desktop's colours,
// so that its black walls show on a dark window as on a light one: the block's extent and
// a bar's thickness around it.
constexpr int BlockExtent = 1140;
const QColor Ground(239, 239, 239);

constexpr int LineX = 4560;
constexpr int LineTop = 480;
constexpr int LineBottom = 3120;
constexpr int CaptionWidth = 2895;

void inert(QWidget* w) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAcceptDrops(false);
    w->setFocusPolicy(Qt::NoFocus);
}

// What a screen reader hears of the whole diagram, in place of its pieces one by one.
QString described() {
    return Words::tr("Above, two corners of four squares: 3 and 5 over 6 and 3, and 0 and 2 "
                     "over 2 and 5, each with the same number twice on a diagonal.") +
           " " +
           Words::tr("Below, the same two corners with the marked places in blue: the bars "
                     "right of and below the top-left square.");
}

QRect rect(const Twips& t, QPoint at, QSize size) {
    return {t.toPixels(at.x(), at.y()), t.toPixels(size)};
}

// Only the first picture speaks, for the whole diagram; the others are passed over.
void picture(QWidget* window, const Twips& t, const QString& name, const QPixmap& pixmap, QPoint at,
             QSize size, const QString& spoken) {
    auto* image = new QLabel(window);
    image->setObjectName(name);
    if (spoken.isEmpty())
        hideFromScreenReaders(image);
    else
        image->setAccessibleName(spoken);
    image->setPixmap(pixmap);
    image->setScaledContents(true);
    image->setGeometry(rect(t, at, size));
    inert(image);
}

void ground(QWidget* window, const Twips& t, QPoint topLeft) {
    auto* under = new QWidget(window);
    under->setObjectName("ground");
    hideFromScreenReaders(under);
    QPalette light = under->palette();
    light.setColor(QPalette::Window, Ground);
    under->setPalette(light);
    under->setAutoFillBackground(true);
    under->setGeometry(
        rect(t, topLeft - QPoint(Bar, Bar), {BlockExtent + 2 * Bar, BlockExtent + 2 * Bar}));
    inert(under);
}

// As tall as its text, up to `roomBottom` where the blocks below it begin: a taller text,
// in the player's language or a wider face, pushes them down as the window is first shown
// (makeRoom).
void caption(QWidget* window, const Twips& t, const char* name, const QString& text, QPoint at,
             int roomBottom) {
    QLabel* label = bodyLabel(window, name, text);
    const int width = t.toPixelsX(CaptionWidth);
    const int room = t.toPixelsY(roomBottom) - t.toPixelsY(at.y());
    label->setGeometry(QRect(t.toPixels(at.x(), at.y()),
                             QSize(width, std::min(room, label->heightForWidth(width)))));
    inert(label);
}
} // namespace

void addTip7Diagram(QWidget* window, const Twips& t) {
    auto* line = new QFrame(window);
    line->setObjectName("divider");
    hideFromScreenReaders(line);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(t.toPixelsX(LineX), t.toPixelsY(LineTop), 1,
                      t.toPixelsY(LineBottom) - t.toPixelsY(LineTop) + 1);
    inert(line);

    caption(window, t, "exampleCaption",
            Words::tr("Example : In either of these cases, (notice the digonal in each case) ..."),
            {5040, 120}, Blocks[0].topLeft.y() - Bar);
    caption(window, t, "conclusionCaption",
            Words::tr("... you can freely mark either one of the blue bars as a wall."),
            {4920, 2160}, Blocks[2].topLeft.y() - Bar);

    QString spoken = described();
    for (const Block& b : Blocks) {
        ground(window, t, b.topLeft);
        for (std::size_t i = 0; i < 4; ++i) {
            picture(window, t, QString("square%1").arg(b.squares[i]), Face(digitFace(b.digits[i])),
                    b.topLeft + SquareAt[i], {Square, Square}, spoken);
            spoken.clear();
        }
        for (std::size_t i = 0; i < 3; ++i) {
            picture(window, t, QString("verticalBar%1").arg(b.vbars[i]), barPicture(b.vcolours[i]),
                    b.topLeft + VBarAt[i], {Bar, Square}, {});
            picture(window, t, QString("horizontalBar%1").arg(b.hbars[i]),
                    barPicture(b.hcolours[i]), b.topLeft + HBarAt[i], {Square, Bar}, {});
        }
    }
}

} // namespace quorrel::ui
