#pragma once

#include "Types.h"

class QMimeData;

namespace quorrel::ui {

// A pile domino on its way to the board travels as its domino number under this type.
inline constexpr char DominoMimeType[] = "application/x-quorrel-domino";

QMimeData* dominoMimeData(Int domino);
// The domino a drag carries, or 0 when it carries none.
Int draggedDomino(const QMimeData* data);

} // namespace quorrel::ui
