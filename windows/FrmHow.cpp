/*
 * Builds one help window: a heading, a body text and three buttons, placed by rectangles in twips.
 * Two buttons leave through go(), which notes the page the opener is to show next and accepts the
 * dialog; Close rejects it, so target() stays None and the chain ends.
 */
#include "FrmHow.h"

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
constexpr QRect CloseButton{6600, 6360, 1215, 495};
} // namespace

FrmHow::FrmHow(QWidget* owner)
    : HelpDialog(owner, "FrmHow", tr("How to use the program"), Outer, CloseBox::No) {
    Label2 = addLabel("Label2", tr("Welcome to Quorrel"), timesNewRoman(12, true), HeadingAt);
    LblHow = addBody("LblHow", HelpTexts::how(), TextArea);
    CmdWhat = addButton("CmdWhat", tr("&Back to What"), WhatButton);
    CmdTip1 = addButton("CmdTip1", tr("&Tips ..."), TipsButton);
    CmdClose = addButton("CmdClose", tr("&Close"), CloseButton);
    connect(CmdWhat, &QPushButton::clicked, this, [this] { go({HelpPage::What}); });
    connect(CmdTip1, &QPushButton::clicked, this, [this] { go(HelpPage::tipNo(1)); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { reject(); });
    // Enter goes on to the first tip and Escape presses Close. Tab runs Tips, Close, What, which
    // is not the left-to-right order of the buttons.
    setKeyRoles(CmdTip1, CmdClose, {CmdTip1, CmdClose, CmdWhat});
    setPlacement([this] { return centredFor(Outer); });
}

} // namespace quorrel::ui
