#pragma once

#include "Types.h"

#include <array>

namespace quorrel {

enum class MoveKind : std::uint8_t { None, WallMarked, WallRemoved, Placed, TakenBack };

// What a move touched, so that a window can repaint exactly that and nothing else.
// For a placement or take-back: the joint, the two squares (left or upper first) and
// the six surrounding bars in the order their codes were changed.
struct MoveResult {
    MoveKind kind = MoveKind::None;
    Int domino = 0;
    BarRef bar;                     // the toggled bar, or the joint
    std::array<Int, 2> cells{-1, -1};
    std::array<BarRef, 6> sides{};
    bool won = false;

    explicit operator bool() const { return kind != MoveKind::None; }
    bool across() const { return bar.family == Family::Vertical; }
};

// Which ring the locate feature puts on a square for a chosen domino.
enum class Ring : std::uint8_t { None, Low, High };

} // namespace quorrel
