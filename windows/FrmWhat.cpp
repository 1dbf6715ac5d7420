/*
 * Builds a help window in one of two forms. Both create the same controls, so no member pointer is
 * null in either; the reduced form then hides the closing line, retires the How button and moves
 * Close to the middle.
 */
#include "FrmWhat.h"

#include "Fonts.h"
#include "HelpTexts.h"

#include <QLabel>
#include <QPushButton>

namespace quorrel::ui {

namespace {
constexpr QSize Outer{7995, 4890};
constexpr QPoint HeadingAt{2370, 360};
constexpr QRect TextArea{120, 720, 7695, 2175};
constexpr QRect ClosingLineArea{120, 3240, 7695, 615};
constexpr QRect HowButton{3480, 4005, 1215, 495};
constexpr QRect CloseButton{6360, 4005, 1215, 495};
} // namespace

FrmWhat::FrmWhat(QWidget* owner, Form form)
    : HelpDialog(owner, "FrmWhat", tr("What's going on"), Outer, CloseBox::No) {
    Label2 = addLabel("Label2", tr("Welcome to Quorrel"), timesNewRoman(12, true), HeadingAt);
    LblWhat = addBody("LblWhat", HelpTexts::what(), TextArea);
    LblHow = addBody("LblHow", HelpTexts::whatClosingLine(), ClosingLineArea);
    CmdHow = addButton("CmdHow", tr("How ..."), HowButton);
    CmdClose = addButton("CmdClose", tr("&Close"), CloseButton);
    connect(CmdHow, &QPushButton::clicked, this, [this] { go({HelpPage::How}); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { reject(); });

    // Enter leads on to the How page and Escape closes.
    if (form == Form::Full) {
        setKeyRoles(CmdHow, CmdClose, {CmdHow, CmdClose});
    } else {
        LblHow->hide();
        retire(CmdHow);
        QRect close = CloseButton;
        // moveLeft keeps the size and top and changes only the left edge: (7995 - 1215) / 2 = 3390
        // twips. The key roles are set after retire(), so the hidden button is in neither of them.
        close.moveLeft((Outer.width() - CloseButton.width()) / 2);
        CmdClose->setGeometry(pixels(close));
        // Close is all there is, so Enter closes the window as well.
        setKeyRoles(CmdClose, CmdClose, {CmdClose});
    }
    setPlacement([this] { return centredFor(Outer); });
}

} // namespace quorrel::ui
