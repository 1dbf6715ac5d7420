#include "PlayKit.h"

#include "BoardKit.h"

#include "Bar.h"
#include "FrmDomMain.h"
#include "FrmWinDom.h"

#include "ModQuorrel.h"

#include <QApplication>
#include <QTimer>

namespace quorrel::playkit {

bool withModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act) {
    QObject context;
    bool came = false;
    auto* poll = new QTimer(&context);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, &context, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll->stop();
        came = true;
        act(modal);
    });
    poll->start();
    open();
    return came;
}

bool winBoard(ui::FrmDomMain* board, const std::function<void(ui::FrmWinDom*)>& choose) {
    const ModQuorrel& m = board->game();
    const std::vector<BarRef> joints = boardkit::solution();
    if (joints.empty()) return false;
    for (std::size_t i = 0; i + 1 < joints.size(); ++i)
        if (!boardkit::dropDomino(board, m.BarDomino(joints[i]), boardkit::bar(board, joints[i]),
                                  {2, 2}))
            return false;
    const BarRef last = joints.back();
    bool won = false;
    const bool came = withModal(
        [&] {
            won =
                boardkit::dropDomino(board, m.BarDomino(last), boardkit::bar(board, last), {2, 2});
        },
        [&](QWidget* modal) {
            if (auto* dialog = dynamic_cast<ui::FrmWinDom*>(modal))
                choose(dialog);
            else
                modal->close();
        });
    return came && won;
}

} // namespace quorrel::playkit
