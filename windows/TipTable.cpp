/*
 * Holds the data by which the tip windows differ, one constant row per tip. The back and next
 * pages in the rows link the tips into a chain that starts behind How and stops at Tip 9. Callers
 * get a reference into a single table that lives until the program ends.
 */
#include "TipTable.h"

#include <QCoreApplication>

#include <array>

namespace quorrel::ui {

namespace {
// Outer widths in twips. Narrow has to equal the width of TipLayout::Placement, since tips are
// placed by that size.
constexpr int Narrow = 4710;
constexpr int Wide = 8115;

using B = TipButton;
const std::vector<TipButton> Paging{B::Next, B::Close, B::Back};
// For the tip without a next page: its Next button is hidden, so it must not appear in the tab
// order.
const std::vector<TipButton> Last{B::Close, B::Back};

constexpr HelpPage tip(int n) {
    return HelpPage::tipNo(n);
}
// Leads nowhere; as a row's next page it ends the chain.
constexpr HelpPage End{};

// Built at the first call, copying Paging and Last, so it must not be asked for from another
// file's static initialiser, which could run before those are filled. Rows stand in tip order,
// because tipRow finds them by position. A row too many does not compile, but a missing one would
// leave null texts at the end, so TipCount and the rows change together.
const std::array<TipRow, TipCount>& rows() {
    // clang-format off
    static const std::array<TipRow, TipCount> table{{
        // window, caption;
        //   heading;
        //   back button, its caption, where it leads; next button, where it leads;
        //   default, cancel, tab order, outer width, corner diagram
        {"FrmTip01", QT_TRANSLATE_NOOP("FrmTip", "Tip # 1"),
           QT_TRANSLATE_NOOP("FrmTip", "Look for one-of-a-kinds"),
           "CmdHow",  QT_TRANSLATE_NOOP("FrmTip", "&Back to How"), {HelpPage::How}, "CmdTip2",  tip(2),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip02", QT_TRANSLATE_NOOP("FrmTip", "Tip # 2"),
           QT_TRANSLATE_NOOP("FrmTip", "Build Walls"),
           "CmdBack", QT_TRANSLATE_NOOP("FrmTip", "&Back"),        tip(1),          "CmdTip3",  tip(3),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip03", QT_TRANSLATE_NOOP("FrmTip", "Tip # 3"),
           QT_TRANSLATE_NOOP("FrmTip", "One, Surrounded by one kind"),
           "CmdBack", QT_TRANSLATE_NOOP("FrmTip", "&Back"),        tip(2),          "CmdTip4",  tip(4),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip04", QT_TRANSLATE_NOOP("FrmTip", "Tip # 4"),
           QT_TRANSLATE_NOOP("FrmTip", "Two, Surrounded by two kinds"),
           "CmdBack", QT_TRANSLATE_NOOP("FrmTip", "&Back"),        tip(3),          "CmdTip5",  tip(5),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip05", QT_TRANSLATE_NOOP("FrmTip", "Tip # 5"),
           QT_TRANSLATE_NOOP("FrmTip", "Even amount of squares"),
           "CmdBack", QT_TRANSLATE_NOOP("FrmTip", "&Back"),        tip(4),          "CmdTip6",  tip(6),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip06", QT_TRANSLATE_NOOP("FrmTip", "Tip # 6"),
           QT_TRANSLATE_NOOP("FrmTip", "Multipe solutions are OK"),
           "CmdBack", QT_TRANSLATE_NOOP("FrmTip", "&Back"),        tip(5),          "CmdTip7",  tip(7),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip07", QT_TRANSLATE_NOOP("FrmTip", "Tip # 7"),
           QT_TRANSLATE_NOOP("FrmTip", "Cut corners"),
           "CmdBack", QT_TRANSLATE_NOOP("FrmTip", "&Back"),        tip(6),          "CmdTip8",  tip(8),
           B::Next,  B::Close, Paging, Wide,   true},
        {"FrmTip08", QT_TRANSLATE_NOOP("FrmTip", "Tip # 8"),
           QT_TRANSLATE_NOOP("FrmTip", "Think ahead"),
           "CmdBack", QT_TRANSLATE_NOOP("FrmTip", "&Back"),        tip(7),          "CmdTip9",  tip(9),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip09", QT_TRANSLATE_NOOP("FrmTip", "Tip # 9"),
           QT_TRANSLATE_NOOP("FrmTip", "Recheck the board"),
           "CmdBack", QT_TRANSLATE_NOOP("FrmTip", "&Back"),        tip(8),          "CmdTip10", End,
           B::Close, B::Close, Last,   Narrow, false},
    }};
    // clang-format on
    return table;
}
} // namespace

// Tip 3 is at index 2. A number outside the range makes at() throw std::out_of_range: 10 gives
// index 9, and 0 wraps to the largest std::size_t.
const TipRow& tipRow(int n) {
    return rows().at(std::size_t(n - 1));
}

} // namespace quorrel::ui
