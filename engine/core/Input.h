#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    none,
    escape,
    space,
    returnKey,
    backspace,
    tab,
    upArrow,
    downArrow,
    leftArrow,
    rightArrow,
    a,
    b,
    c,
    d,
    e,
    f,
    g,
    h,
    i,
    j,
    k,
    l,
    m,
    n,
    o,
    p,
    q,
    r,
    s,
    t,
    u,
    v,
    w,
    x,
    y,
    z,
    alpha0,
    alpha1,
    alpha2,
    alpha3,
    alpha4,
    alpha5,
    alpha6,
    alpha7,
    alpha8,
    alpha9,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    count
};

// The primary pointer (mouse or first touch) and keys. Backends feed raw state
// between frames; the edges seen by components are computed once per frame.
// A press released before the frame still shows as down in that frame and up
// in the next.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();  // screen pixels, origin bottom-left
    // The wheel's turn this frame in notches; y > 0 turned away from the user (scroll up).
    static Vector2 mouseScrollDelta();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Backend side.
    static void SetPointer(bool down, Vector2 position);
    static void AddScroll(Vector2 notches);  // summed until the next frame
    static void PressKey(KeyCode key);       // a tap: down this frame, up the next
    static void SetKey(KeyCode key, bool down);

    // Called by the scene at the start of every frame.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
