#pragma once
// Opens the ad mediation debugging screen, and gives that screen its lines: the recent
// rewarded-ad requests and design events, newest first. The button and the screen are drawn
// by the interface; this is what they show and do.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ShowMediationDebugger : public engine::Component {
public:
    struct Entry {
        enum class Kind { adRequest, designEvent };
        Kind kind;
        std::string text;
        bool operator==(const Entry&) const = default;
    };

    // Bound to the button this component's object carries.
    void ShowDebugger();

    // At most `limit` of each kind.
    static std::vector<Entry> Entries(std::size_t limit = 20);
};
