#pragma once

#include "Types.h"

#include <QByteArray>
#include <QMimeData>

namespace quorrel::ui {

// A pile domino on its way to the board travels under this type as its number and the id
// of the drag that carries it. Another running copy of the game sends the same type with
// numbers of its own board; the id is how a board tells the drags of its own pile apart.
inline constexpr char DominoMimeType[] = "application/x-quorrel-domino";

struct PileDrag {
    Int domino = 0; // 0: the data carries no domino
    QByteArray id;
};

// The data of a drag that this process made: a board reads what it carries from the object
// itself. A drag from another program comes as the platform's own data instead, which
// fetches its contents from that program when read and waits for it to answer, as long as
// the platform waits; such data are never read.
class DominoMimeData : public QMimeData {
public:
    explicit DominoMimeData(PileDrag drag);
    const PileDrag& drag() const { return drag_; }

private:
    PileDrag drag_;
};

// An id that no other drag, of this process or of any other, carries.
QByteArray newDragId();
// Data without an id belong to no drag that a board has started.
QMimeData* dominoMimeData(Int domino, const QByteArray& dragId = {});
// What data made by dominoMimeData carry; nothing, without reading them, for any other.
PileDrag pileDragOf(const QMimeData* data);

} // namespace quorrel::ui
