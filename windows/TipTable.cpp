#include "TipTable.h"

#include <array>

namespace quorrel::ui {

namespace {
constexpr int Narrow = 4710;
constexpr int Wide = 8115;

using B = TipButton;
const std::vector<TipButton> Paging{B::Next, B::Close, B::Back};
const std::vector<TipButton> Last{B::Close, B::Back};

constexpr HelpPage tip(int n) {
    return HelpPage::tipNo(n);
}
constexpr HelpPage End{};

const std::array<TipRow, TipCount>& rows() {
    // clang-format off
    static const std::array<TipRow, TipCount> table{{
        // window, caption, heading;
        //   back button, its caption, where it leads; next button, where it leads;
        //   default, cancel, tab order, outer width, corner diagram
        {"FrmTip01", "Tip # 1", "Look for one-of-a-kinds",
           "CmdHow",  "&Back to How", {HelpPage::How}, "CmdTip2",  tip(2),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip02", "Tip # 2", "Build Walls",
           "CmdBack", "&Back",        tip(1),          "CmdTip3",  tip(3),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip03", "Tip # 3", "One, Surrounded by one kind",
           "CmdBack", "&Back",        tip(2),          "CmdTip4",  tip(4),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip04", "Tip # 4", "Two, Surrounded by two kinds",
           "CmdBack", "&Back",        tip(3),          "CmdTip5",  tip(5),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip05", "Tip # 5", "Even amount of squares",
           "CmdBack", "&Back",        tip(4),          "CmdTip6",  tip(6),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip06", "Tip # 6", "Multipe solutions are OK",
           "CmdBack", "&Back",        tip(5),          "CmdTip7",  tip(7),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip07", "Tip # 7", "Cut corners",
           "CmdBack", "&Back",        tip(6),          "CmdTip8",  tip(8),
           B::Next,  B::Close, Paging, Wide,   true},
        {"FrmTip08", "Tip # 8", "Think ahead",
           "CmdBack", "&Back",        tip(7),          "CmdTip9",  tip(9),
           B::Next,  B::Close, Paging, Narrow, false},
        {"FrmTip09", "Tip # 9", "Recheck the board",
           "CmdBack", "&Back",        tip(8),          "CmdTip10", End,
           B::Close, B::Close, Last,   Narrow, false},
    }};
    // clang-format on
    return table;
}
} // namespace

const TipRow& tipRow(int n) {
    return rows().at(std::size_t(n - 1));
}

} // namespace quorrel::ui
