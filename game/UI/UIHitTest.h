#pragma once
// Whether the pointer lies over an interface element that takes pointer hits, so that the
// play field underneath is shielded. The interface layer installs the real test; until then
// nothing is hit.
#include <functional>

#include "engine/core/Math.h"

class UIHitTest {
public:
    using Test = std::function<bool(engine::Vector2 screenPos)>;

    // Empty means no interface element is ever hit.
    static void SetTest(Test test);
    static bool Hits(engine::Vector2 screenPos);

private:
    static inline Test test_;
};
