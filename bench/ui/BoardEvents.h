#pragma once

// The input the benchmarks feed the board, sent as the platform would deliver it.
#include "BoardWindow.h"
#include "PileLabel.h"
#include "Types.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

namespace quorrel::bench {

// The data of a real drag of the board's pile domino: a left press on its label starts
// the drag, which the offscreen platform ends at once; its QDrag lingers until deferred
// deletes run. The board takes drops of its latest drag, however often they come.
inline std::unique_ptr<QMimeData> pileDragData(ui::BoardWindow* board, Int domino) {
    QWidget* label = board->pileLabel(domino);
    const QPointF at(label->width() / 2.0, label->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    auto copy = std::make_unique<QMimeData>();
    if (auto* drag = label->findChild<QDrag*>(); drag && drag->mimeData())
        for (const QString& format : drag->mimeData()->formats())
            copy->setData(format, drag->mimeData()->data(format));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return copy;
}

// A drag with `data` entering `target` and dropped at its middle.
inline void dropData(QWidget* target, const QMimeData& data) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent dropped(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
}

// A pile domino dragged from the board's pile and dropped at the middle of `target`.
inline void dropDomino(ui::BoardWindow* board, QWidget* target, Int domino) {
    dropData(target, *pileDragData(board, domino));
}

// A left click at the middle of `target`.
inline void leftClick(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace quorrel::bench
