#pragma once

#include "Types.h"

#include <array>

namespace quorrel {

enum class MoveKind : std::uint8_t { None, WallMarked, WallRemoved, Placed, TakenBack };

// The move that takes `kind` back: a wall marked is removed, a domino placed taken back.
constexpr MoveKind opposite(MoveKind kind) {
    switch (kind) {
    case MoveKind::WallMarked:
        return MoveKind::WallRemoved;
    case MoveKind::WallRemoved:
        return MoveKind::WallMarked;
    case MoveKind::Placed:
        return MoveKind::TakenBack;
    case MoveKind::TakenBack:
        return MoveKind::Placed;
    case MoveKind::None:
        break;
    }
    return MoveKind::None;
}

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
