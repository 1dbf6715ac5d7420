/*
 * Builds a tip window from its row of the tip table, which supplies the texts, the button names,
 * the pages Back and Next lead to, and the key roles. Back and Next leave through go() with the
 * row's page, while Close rejects the dialog and leaves no target.
 */
#include "FrmTip.h"

#include "Fonts.h"
#include "HelpTexts.h"
#include "Tip7Diagram.h"
#include "TipTable.h"

#include <QLabel>
#include <QPushButton>

namespace quorrel::ui {

FrmTip::FrmTip(QWidget* owner, int tip, Int highDouble)
    : HelpDialog(owner, tipRow(tip).window, tr(tipRow(tip).caption),
                 {tipRow(tip).outerWidth, TipLayout::OuterHeight}, CloseBox::Yes),
      tip_(tip) {
    const TipRow& row = tipRow(tip);

    Label1 =
        addLabel("Label1", tr(row.heading), timesNewRoman(12, true), {0, TipLayout::HeadingTop});
    // Centred over the text column once it knows its width. A heading wider than the column
    // wraps within it instead, and the text below makes room for it (makeRoom).
    const QRect column = pixels(TipLayout::Body);
    if (Label1->width() > column.width()) {
        Label1->setWordWrap(true);
        Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label1->setGeometry(column.left(), Label1->y(), column.width(), Label1->height());
    } else {
        // The label's width is in pixels and the placement in twips, so it is converted before
        // halving the space left over: in a width of 6000, a heading of 2000 starts at 2000.
        const double headingTwips = twips().fromPixelsX(Label1->width());
        Label1->move(twips().toPixelsX((TipLayout::Placement.width() - headingTwips) / 2),
                     Label1->y());
    }

    LblTip = addBody("LblTip", HelpTexts::tip(tip, highDouble), TipLayout::Body);

    back = addButton(row.backName, tr(row.backCaption), TipLayout::BackButton);
    next = addButton(row.nextName, tr("Next &Tip"), TipLayout::NextButton);
    CmdClose = addButton("CmdClose", tr("&Close"), TipLayout::CloseButton);
    connect(back, &QPushButton::clicked, this, [this, to = row.back] { go(to); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { reject(); });
    // A row without a next page still gets the button, hidden and disabled, so button() never
    // returns null for Next.
    if (row.next)
        connect(next, &QPushButton::clicked, this, [this, to = row.next] { go(to); });
    else
        retire(next);

    // The row names roles rather than widgets, so this can run only after all three buttons exist.
    QList<QWidget*> order;
    for (TipButton b : row.tabOrder)
        order.append(button(b));
    setKeyRoles(button(row.defaultButton), button(row.cancelButton), order);

    if (row.cornerDiagram) addTip7Diagram(this, twips());

    setPlacement([this] { return centredFor(TipLayout::Placement); });
}

QPushButton* FrmTip::button(TipButton role) const {
    switch (role) {
    case TipButton::Back:
        return back;
    case TipButton::Next:
        return next;
    case TipButton::Close:
        return CmdClose;
    }
    // Reached only by a value outside the three cases; Close exists in every tip.
    return CmdClose;
}

} // namespace quorrel::ui
