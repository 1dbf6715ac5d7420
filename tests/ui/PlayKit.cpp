#include "PlayKit.h"

#include "BoardKit.h"
#include "ModalKit.h"

#include "Bar.h"
#include "FrmDomMain.h"
#include "FrmWinDom.h"

#include "ModQuorrel.h"

#include <QtTest>

namespace quorrel::playkit {

std::optional<BarRef> playAllButLast(ui::FrmDomMain* board) {
    const ModQuorrel& m = board->game();
    const std::vector<BarRef> joints = boardkit::solution();
    if (joints.empty()) return {};
    for (std::size_t i = 0; i + 1 < joints.size(); ++i)
        if (!boardkit::dropDomino(board, m.BarDomino(joints[i]), boardkit::bar(board, joints[i]),
                                  {2, 2}))
            return {};
    return joints.back();
}

bool playLast(ui::FrmDomMain* board, BarRef joint,
              const std::function<void(ui::FrmWinDom*)>& choose) {
    bool dropped = false;
    bool won = false;
    testkit::withModal(
        [&] {
            dropped = boardkit::dropDomino(board, board->game().BarDomino(joint),
                                           boardkit::bar(board, joint), {2, 2});
        },
        [&](QDialog* modal) {
            auto* dialog = dynamic_cast<ui::FrmWinDom*>(modal);
            if (!dialog) {
                QTest::qFail(qPrintable(modal->objectName() + " came instead of the win dialog"),
                             __FILE__, __LINE__);
                testkit::closeModal(modal);
                return;
            }
            won = true;
            choose(dialog);
        });
    return dropped && won;
}

bool winBoard(ui::FrmDomMain* board, const std::function<void(ui::FrmWinDom*)>& choose) {
    const std::optional<BarRef> last = playAllButLast(board);
    return last && playLast(board, *last, choose);
}

} // namespace quorrel::playkit
