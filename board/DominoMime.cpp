/*
 * Writes a pile domino and its drag's id as one string of bytes and reads them back, checking the
 * number because other programs can offer this type too.
 */
#include "DominoMime.h"

#include <QList>
#include <QMimeData>
#include <QUuid>

namespace quorrel::ui {

QByteArray newDragId() {
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

// "<domino> <id>"
QMimeData* dominoMimeData(Int domino, const QByteArray& dragId) {
    auto* data = new QMimeData;
    data->setData(DominoMimeType, QByteArray::number(domino) + ' ' + dragId);
    return data;
}

PileDrag pileDragOf(const QMimeData* data) {
    if (!data || !data->hasFormat(DominoMimeType)) return {};
    const QList<QByteArray> parts = data->data(DominoMimeType).split(' ');
    bool ok = false;
    const int domino = parts.value(0).toInt(&ok);
    if (!ok || domino < 1 || domino > MaxDominoes) return {};
    // "5 ab" gives domino 5 and id "ab"; a lone "5" gives an empty id.
    return {Int(domino), parts.value(1)};
}

} // namespace quorrel::ui
