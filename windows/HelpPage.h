#pragma once

#include <cstdint>

namespace quorrel::ui {

// Which help window a window of the help chain asks its opener to show next.
struct HelpPage {
    enum Kind : std::uint8_t { None, What, ReducedWhat, How, Tip };

    Kind kind = None;
    int tip = 0; // 1..9 when kind is Tip

    static constexpr HelpPage tipNo(int n) { return {Tip, n}; }
    constexpr explicit operator bool() const { return kind != None; }
    friend constexpr bool operator==(const HelpPage&, const HelpPage&) = default;
};

} // namespace quorrel::ui
