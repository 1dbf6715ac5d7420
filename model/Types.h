#pragma once

#include <cstdint>

namespace quorrel {

// The game keeps its tables as 16-bit signed integers.
using Int = std::int16_t;

// Capacity: every table is sized once for the largest set, 9:9.
inline constexpr Int MinHighDouble = 3;
inline constexpr Int MaxHighDouble = 9;
inline constexpr Int MaxRows = MaxHighDouble + 1;
inline constexpr Int MaxCols = MaxHighDouble + 2;
inline constexpr Int MaxDominoes = MaxRows * MaxCols / 2;
inline constexpr Int CellCapacity = MaxRows * MaxCols;
inline constexpr Int VBarCapacity = 121; // indices 0..120
inline constexpr Int HBarCapacity = 122; // indices 0..121

// Direction codes, one bit each.
enum Direction : Int { DirNone = 0, DirUp = 1, DirRight = 2, DirDown = 4, DirLeft = 8 };

// Bar state codes: a base value plus 4 for every placed domino the bar borders.
inline constexpr Int BarOpen = 0;
inline constexpr Int BarWall = 1;
inline constexpr Int BarJoint = 2;
inline constexpr Int BarBorder = 4;
inline constexpr Int BarLockStep = 4;
inline constexpr bool IsLocked(Int state) { return state >= BarLockStep; }

enum class Family : std::uint8_t { Vertical, Horizontal };

struct BarRef {
    Family family = Family::Vertical;
    Int index = -1;
    friend bool operator==(const BarRef&, const BarRef&) = default;
};

} // namespace quorrel
