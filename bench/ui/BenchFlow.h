#pragma once

#include "GameFlow.h"

namespace quorrel {

// The benchmarks' program-long flow, as main makes one for the game.
inline ui::GameFlow& benchFlow() {
    static ui::GameFlow flow;
    return flow;
}

} // namespace quorrel
