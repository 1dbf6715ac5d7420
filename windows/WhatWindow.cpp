/*
 * Builds the introductory help window in one of two forms. Both start with the same labels and
 * buttons; the reduced form then hides the closing line, retires How and moves Close to the
 * middle. Key roles come last, in each branch, because they must name only the buttons that form
 * still uses.
 */
#include "WhatWindow.h"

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

WhatWindow::WhatWindow(QWidget* owner, Form form)
    : HelpDialog(owner, "WhatWindow", tr("What's going on"), Outer, CloseBox::No) {
    headingLabel_ =
        addLabel("headingLabel", tr("Welcome to Quorrel"), timesNewRoman(12, true), HeadingAt);
    bodyLabel_ = addBody("bodyLabel", HelpTexts::what(), TextArea);
    closingLineLabel_ = addBody("closingLineLabel", HelpTexts::whatClosingLine(), ClosingLineArea);
    howButton_ = addButton("howButton", tr("How ..."), HowButton);
    closeButton_ = addButton("closeButton", tr("&Close"), CloseButton);
    connect(howButton_, &QPushButton::clicked, this, [this] { go({HelpPage::How}); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { reject(); });

    if (form == Form::Full) {
        setKeyRoles(howButton_, closeButton_, {howButton_, closeButton_});
    } else {
        closingLineLabel_->hide();
        retire(howButton_);
        QRect close = CloseButton;
        // The sum is done in layout units and converted to pixels afterwards: (7995 - 1215) / 2 =
        // 3390 replaces the left edge of 6360, while top and size stay as they are.
        close.moveLeft((Outer.width() - CloseButton.width()) / 2);
        closeButton_->setGeometry(pixels(close));
        // Close is all there is, so Enter closes the window as well.
        setKeyRoles(closeButton_, closeButton_, {closeButton_});
    }
    setPlacement([this] { return centredFor(Outer); });
}

} // namespace quorrel::ui
