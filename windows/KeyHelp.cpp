// The keys of the board, for a player without a mouse: K on the board opens them in a
// box of their own, beside the help chain, whose texts speak of the mouse.
#include "HelpTexts.h"
#include "HelpWindows.h"

#include "BoardKeyTable.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>

#include <algorithm>

namespace quorrel::ui {

namespace {
struct Words {
    Q_DECLARE_TR_FUNCTIONS(KeyHelp)
};
} // namespace

// One line for each row of the board's key table, so that the box tells every key the
// board answers and no other.
QString HelpTexts::keys() {
    QStringList lines{Words::tr("The keys on the board:")};
    for (const BoardKeyRow& row : boardKeyTable())
        lines.append(row.sentence);
    return lines.join("\n\n");
}

namespace {
// A box taller than the area its screen leaves for windows, with a title bar on top, is
// drawn smaller as a whole, text and button alike, as the game's own windows are.
void fitToScreen(QMessageBox& box, const QWidget* owner) {
    const QScreen* screen = owner ? owner->window()->screen() : box.screen();
    if (!screen) return;
    const QStyle* style = box.style();
    const int frame = style->pixelMetric(QStyle::PM_TitleBarHeight) +
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize room = screen->availableGeometry().size() - QSize(frame, frame);
    for (int tries = 0; tries < 4; ++tries) {
        box.layout()->activate();
        const QSize needs = box.sizeHint();
        const double factor =
            std::min(double(room.width()) / needs.width(), double(room.height()) / needs.height());
        if (factor >= 1.0) return;
        QFont face = box.font();
        face.setPointSizeF(std::max(2.0, face.pointSizeF() * factor));
        box.setFont(face);
    }
}
} // namespace

void openKeys(QWidget* owner) {
    QMessageBox box(QMessageBox::NoIcon, Words::tr("Keys"), HelpTexts::keys(), QMessageBox::Ok,
                    owner);
    // As for the Hints box: no picture of its own on OK.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    fitToScreen(box, owner);
    box.exec();
}

} // namespace quorrel::ui
