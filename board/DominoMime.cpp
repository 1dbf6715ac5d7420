#include "DominoMime.h"

#include <QByteArray>
#include <QMimeData>

namespace quorrel::ui {

QMimeData* dominoMimeData(Int domino) {
    auto* data = new QMimeData;
    data->setData(DominoMimeType, QByteArray::number(domino));
    return data;
}

Int draggedDomino(const QMimeData* data) {
    if (!data || !data->hasFormat(DominoMimeType)) return 0;
    bool ok = false;
    const int domino = data->data(DominoMimeType).toInt(&ok);
    return ok && domino > 0 && domino <= MaxDominoes ? Int(domino) : Int(0);
}

} // namespace quorrel::ui
