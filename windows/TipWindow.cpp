#include "TipWindow.h"

#include "Decoration.h"
#include "Fonts.h"
#include "HelpTexts.h"
#include "Tip7Diagram.h"
#include "TipTable.h"

#include <QLabel>
#include <QPushButton>

namespace quorrel::ui {

TipWindow::TipWindow(QWidget* owner, int tip, Int highDouble)
    : HelpDialog(owner, tipRow(tip).window, tr(tipRow(tip).caption),
                 {tipRow(tip).outerWidth, TipLayout::OuterHeight}, CloseBox::Yes),
      tip_(tip) {
    const TipRow& row = tipRow(tip);

    headingLabel_ = addLabel("headingLabel", tr(row.heading), timesNewRoman(12, true),
                             {0, TipLayout::HeadingTop});
    // Centred over the text column once it knows its width. A heading wider than the column
    // wraps within it instead, and the text below makes room for it (makeRoom).
    const QRect column = pixels(TipLayout::Body);
    if (headingLabel_->width() > column.width()) {
        headingLabel_->setWordWrap(true);
        headingLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        headingLabel_->setGeometry(column.left(), headingLabel_->y(), column.width(),
                                   headingLabel_->height());
    } else {
        const double headingTwips = twips().fromPixelsX(headingLabel_->width());
        headingLabel_->move(twips().toPixelsX((TipLayout::Placement.width() - headingTwips) / 2),
                            headingLabel_->y());
    }
    // Where the window is as wide as the rule it is placed by, the heading is centred across
    // it, and stays so in a window its texts widen. Tip 7's stays over its text column.
    if (row.outerWidth == TipLayout::Placement.width()) fixedWindow().keepCentred(headingLabel_);

    bodyLabel_ = addBody("bodyLabel", HelpTexts::tip(tip, highDouble), TipLayout::Body);
    bodyLabel_->setAccessibleName(HelpTexts::spokenTip(tip, highDouble));
    // A screen reader passes over a dialog's labels of fewer than three words, so the
    // heading is heard as part of the window's name rather than as a label of its own.
    //: A tip window's name for a screen reader: its title, then its heading.
    setAccessibleName(tr("%1: %2").arg(tr(row.caption), tr(row.heading)));
    hideFromScreenReaders(headingLabel_);

    backButton_ = addButton("backButton", tr(row.backCaption), TipLayout::BackButton);
    nextButton_ = addButton("nextButton", tr("Next &Tip"), TipLayout::NextButton);
    closeButton_ = addButton("closeButton", tr("&Close"), TipLayout::CloseButton);
    connect(backButton_, &QPushButton::clicked, this, [this, to = row.back] { go(to); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { reject(); });
    if (row.next)
        connect(nextButton_, &QPushButton::clicked, this, [this, to = row.next] { go(to); });
    else
        retire(nextButton_);

    QList<QWidget*> order;
    for (TipButton b : row.tabOrder)
        order.append(button(b));
    setKeyRoles(button(row.defaultButton), button(row.cancelButton), order);

    if (row.cornerDiagram) addTip7Diagram(this, twips());

    setPlacement([this] { return centredFor(TipLayout::Placement); });
}

QPushButton* TipWindow::button(TipButton role) const {
    switch (role) {
    case TipButton::Back:
        return backButton_;
    case TipButton::Next:
        return nextButton_;
    case TipButton::Close:
        return closeButton_;
    }
    return closeButton_;
}

} // namespace quorrel::ui
