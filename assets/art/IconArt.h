#pragma once

// The desktop icon: the logo (face 30) redrawn from shapes rather than pixels, so that it
// is sharp at every size a desktop asks for. dist/icons/org.quorrel.Quorrel.svg is the
// same drawing with the same numbers: the logo's 32-unit grid, the Q moved to its middle.

#include <QImage>

#include <array>

namespace quorrel::art {

inline constexpr std::array<int, 8> IconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

QImage drawIcon(int size);

} // namespace quorrel::art
