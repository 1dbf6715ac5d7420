/*
 * Keeps what differs between the tip windows in one constant table, a row for each tip, and gives
 * access to it by tip number or as a list of menu entries. The rows also form the paging chain:
 * tip 1 leads back to How, the others to the tip before, and tip 9 leads no further. Texts stay in
 * English in the table and are translated only when used, under the same context they are marked
 * with here.
 */
#include "TipTable.h"

#include <QCoreApplication>

#include <array>

namespace quorrel::ui {

namespace {
constexpr int Narrow = 4710;
// Only tip 7 is this wide. Its diagram ends at 6720 + 1140 + 90 = 7950 twips, the right edge of
// the last block's ground, which fits within 8115.
constexpr int Wide = 8115;

using B = TipButton;
const std::vector<TipButton> Paging{B::Next, B::Close, B::Back};
// For tip 9, whose Next button is hidden and so must not appear in the tab order.
const std::vector<TipButton> Last{B::Close, B::Back};

constexpr HelpPage tip(int n) {
    return HelpPage::tipNo(n);
}
// As a row's next page it means that there is none.
constexpr HelpPage End{};

// The position in the table is the tip number less one, so rows must stay in tip order. A row too
// few would still compile and leave an empty one with null texts at the end. The table is built on
// the first call and copies Paging and Last, so it must not be asked for while another file's
// static objects are being set up, when those two may still be empty.
const std::array<TipRow, TipCount>& rows() {
    // clang-format off
    static const std::array<TipRow, TipCount> table{{
        // window, caption;
        //   entry in the board's Tips menu; heading;
        //   back button's caption, where it leads; where the next button leads;
        //   default, cancel, tab order, outer width, corner diagram
        {"TipWindow1", QT_TRANSLATE_NOOP("TipWindow", "Tip # 1"),
           QT_TRANSLATE_NOOP("TipWindow", "&1 Look for one-of-a-kinds"),
           QT_TRANSLATE_NOOP("TipWindow", "Look for one-of-a-kinds"),
           QT_TRANSLATE_NOOP("TipWindow", "&Back to How"),       {HelpPage::How}, tip(2),
           B::Next,  B::Close, Paging, Narrow, false},
        {"TipWindow2", QT_TRANSLATE_NOOP("TipWindow", "Tip # 2"),
           QT_TRANSLATE_NOOP("TipWindow", "&2 Build Walls"),
           QT_TRANSLATE_NOOP("TipWindow", "Build Walls"),
           QT_TRANSLATE_NOOP("TipWindow", "&Back"),              tip(1),          tip(3),
           B::Next,  B::Close, Paging, Narrow, false},
        {"TipWindow3", QT_TRANSLATE_NOOP("TipWindow", "Tip # 3"),
           QT_TRANSLATE_NOOP("TipWindow", "&3 One, surrounded by one kind"),
           QT_TRANSLATE_NOOP("TipWindow", "One, Surrounded by one kind"),
           QT_TRANSLATE_NOOP("TipWindow", "&Back"),              tip(2),          tip(4),
           B::Next,  B::Close, Paging, Narrow, false},
        {"TipWindow4", QT_TRANSLATE_NOOP("TipWindow", "Tip # 4"),
           QT_TRANSLATE_NOOP("TipWindow", "&4 Two, surrounded by two kinds"),
           QT_TRANSLATE_NOOP("TipWindow", "Two, Surrounded by two kinds"),
           QT_TRANSLATE_NOOP("TipWindow", "&Back"),              tip(3),          tip(5),
           B::Next,  B::Close, Paging, Narrow, false},
        {"TipWindow5", QT_TRANSLATE_NOOP("TipWindow", "Tip # 5"),
           QT_TRANSLATE_NOOP("TipWindow", "&5 Even amount of squares"),
           QT_TRANSLATE_NOOP("TipWindow", "Even amount of squares"),
           QT_TRANSLATE_NOOP("TipWindow", "&Back"),              tip(4),          tip(6),
           B::Next,  B::Close, Paging, Narrow, false},
        {"TipWindow6", QT_TRANSLATE_NOOP("TipWindow", "Tip # 6"),
           QT_TRANSLATE_NOOP("TipWindow", "&6 Multiple solutions are OK"),
           QT_TRANSLATE_NOOP("TipWindow", "Multipe solutions are OK"),
           QT_TRANSLATE_NOOP("TipWindow", "&Back"),              tip(5),          tip(7),
           B::Next,  B::Close, Paging, Narrow, false},
        {"TipWindow7", QT_TRANSLATE_NOOP("TipWindow", "Tip # 7"),
           QT_TRANSLATE_NOOP("TipWindow", "&7 Cut corners"),
           QT_TRANSLATE_NOOP("TipWindow", "Cut corners"),
           QT_TRANSLATE_NOOP("TipWindow", "&Back"),              tip(6),          tip(8),
           B::Next,  B::Close, Paging, Wide,   true},
        {"TipWindow8", QT_TRANSLATE_NOOP("TipWindow", "Tip # 8"),
           QT_TRANSLATE_NOOP("TipWindow", "&8 Think ahead"),
           QT_TRANSLATE_NOOP("TipWindow", "Think ahead"),
           QT_TRANSLATE_NOOP("TipWindow", "&Back"),              tip(7),          tip(9),
           B::Next,  B::Close, Paging, Narrow, false},
        {"TipWindow9", QT_TRANSLATE_NOOP("TipWindow", "Tip # 9"),
           QT_TRANSLATE_NOOP("TipWindow", "&9 Recheck the board"),
           QT_TRANSLATE_NOOP("TipWindow", "Recheck the board"),
           QT_TRANSLATE_NOOP("TipWindow", "&Back"),              tip(8),          End,
           B::Close, B::Close, Last,   Narrow, false},
    }};
    // clang-format on
    return table;
}
} // namespace

// Tip 1 is index 0 and tip 9 index 8. For n = 0 the index wraps to a huge value, and at() throws
// std::out_of_range, as it does for 10. The reference stays valid until the program ends, since
// the table is static.
const TipRow& tipRow(int n) {
    return rows().at(std::size_t(n - 1));
}

QStringList tipMenuCaptions() {
    QStringList captions;
    // Table order makes entry i the caption of tip i + 1. The translation is looked up at each
    // call, so a list fetched earlier keeps the language it was made in.
    for (const TipRow& row : rows())
        captions << QCoreApplication::translate("TipWindow", row.menuCaption);
    return captions;
}

} // namespace quorrel::ui
