/*
 * Builds the help page between What and the tips, whose two paging buttons open no window
 * themselves but hand their page to go(), for runChain() to read through target() once exec() has
 * returned.
 */
#include "HowWindow.h"

#include "Fonts.h"
#include "HelpTexts.h"

#include <QLabel>
#include <QPushButton>

namespace quorrel::ui {

namespace {
constexpr QSize Outer{8025, 7215};
constexpr QPoint HeadingAt{2460, 240};
constexpr QRect TextArea{240, 600, 7575, 5535};
constexpr QRect WhatButton{360, 6360, 1455, 495};
constexpr QRect TipsButton{3405, 6360, 1215, 495};
// Ends at 6600 + 1215 = 7815, flush with the right edge of the text area at 240 + 7575.
constexpr QRect CloseButton{6600, 6360, 1215, 495};
} // namespace

HowWindow::HowWindow(QWidget* owner)
    : HelpDialog(owner, "HowWindow", tr("How to use the program"), Outer, CloseBox::No) {
    headingLabel_ =
        addLabel("headingLabel", tr("Welcome to Quorrel"), timesNewRoman(12, true), HeadingAt);
    bodyLabel_ = addBody("bodyLabel", HelpTexts::how(), TextArea);
    whatButton_ = addButton("whatButton", tr("&Back to What"), WhatButton);
    tipsButton_ = addButton("tipsButton", tr("&Tips ..."), TipsButton);
    closeButton_ = addButton("closeButton", tr("&Close"), CloseButton);
    connect(whatButton_, &QPushButton::clicked, this, [this] { go({HelpPage::What}); });
    connect(tipsButton_, &QPushButton::clicked, this, [this] { go(HelpPage::tipNo(1)); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { reject(); });
    // The list departs from the order on screen: What stands leftmost in the window but comes last
    // here.
    setKeyRoles(tipsButton_, closeButton_, {tipsButton_, closeButton_, whatButton_});
    setPlacement([this] { return centredFor(Outer); });
}

} // namespace quorrel::ui
