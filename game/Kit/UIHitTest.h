#pragma once
// Whether the pointer lies over an interface element that takes pointer hits, so that the
// play field underneath is shielded. By default the interface's raycast targets decide; tests
// may install their own.
#include <functional>

#include "engine/core/Math.h"

class UIHitTest {
public:
    using Test = std::function<bool(engine::Vector2 screenPos)>;

    // Empty restores the interface raycast.
    static void SetTest(Test test);
    static bool Hits(engine::Vector2 screenPos);

private:
    static inline Test test_;
};
