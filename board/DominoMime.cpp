/*
 * Packs a pile domino with its drag's id and recovers both through the object's type, not its
 * bytes.
 */
#include "DominoMime.h"

#include <QUuid>

namespace quorrel::ui {

// "<domino> <id>", for whichever program the platform shows the drag to.
DominoMimeData::DominoMimeData(PileDrag drag) : drag_(std::move(drag)) {
    // The parameter has been moved from by now, so drag_ is read.
    setData(DominoMimeType, QByteArray::number(drag_.domino) + ' ' + drag_.id);
}

QByteArray newDragId() {
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

QMimeData* dominoMimeData(Int domino, const QByteArray& dragId) {
    return new DominoMimeData({domino, dragId});
}

PileDrag pileDragOf(const QMimeData* data) {
    const auto* own = dynamic_cast<const DominoMimeData*>(data);
    // Null data, foreign data and numbers outside 1..MaxDominoes all yield domino 0.
    if (!own || own->drag().domino < 1 || own->drag().domino > MaxDominoes) return {};
    return own->drag();
}

} // namespace quorrel::ui
