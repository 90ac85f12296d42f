/*
 * Turns raw pointer, key and scroll input into per-frame state. The feeding calls record what
 * arrived in one shared InputState, BeginFrame derives held, down and up from it, and the button
 * and key getters read those results. A press fed after BeginFrame therefore shows in the next
 * frame, while the pointer position is replaced at once.
 */
#include "engine/core/Input.h"

#include <array>

namespace engine {
namespace {

// Raw state fed by the backend and the edges derived from it once per frame.
struct Button {
    bool fedDown = false;
    bool pressedSinceFrame = false;
    bool held = false, down = false, up = false;

    void Feed(bool isDown) {
        if (isDown && !fedDown) pressedSinceFrame = true;
        fedDown = isDown;
    }
    // A tap fed as true then false leaves fedDown false but pressedSinceFrame true: the first step
    // gives down and held, the second gives up, the third clears up. Both edges compare with the
    // old held, so held is written after them.
    void Step() {
        bool now = fedDown || pressedSinceFrame;
        down = now && !held;
        up = !now && held;
        held = now;
        pressedSinceFrame = false;
    }
    // Nothing fed and no edge left to clear: stepping changes nothing.
    bool idle() const { return !fedDown && !pressedSinceFrame && !held && !down && !up; }
};

struct InputState {
    Button pointer;
    Vector2 position;
    Vector2 scrollFed, scroll;
    std::array<Button, static_cast<std::size_t>(KeyCode::count)> keys{};
    // Some key was fed since every key was last idle: headless runs never touch the keys.
    bool keysAwake = false;
};

InputState& State() {
    static InputState s;
    return s;
}

// Null for none and for values from count up; the key getters then answer false and the feeders do
// nothing.
Button* Key(KeyCode k) {
    auto i = static_cast<std::size_t>(k);
    if (k == KeyCode::none || i >= State().keys.size()) return nullptr;
    return &State().keys[i];
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().pointer.down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && State().pointer.held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().pointer.up;
}
Vector3 Input::mousePosition() {
    return State().position;
}
Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}

bool Input::GetKeyDown(KeyCode key) {
    auto* b = Key(key);
    return b && b->down;
}
bool Input::GetKey(KeyCode key) {
    auto* b = Key(key);
    return b && b->held;
}
bool Input::GetKeyUp(KeyCode key) {
    auto* b = Key(key);
    return b && b->up;
}

void Input::SetPointer(bool down, Vector2 position) {
    State().pointer.Feed(down);
    State().position = position;
}

void Input::AddScroll(Vector2 notches) {
    State().scrollFed += notches;
}

void Input::PressKey(KeyCode key) {
    if (auto* b = Key(key)) {
        b->Feed(true);
        b->Feed(false);
        State().keysAwake = true;
    }
}

void Input::SetKey(KeyCode key, bool down) {
    if (auto* b = Key(key)) {
        b->Feed(down);
        State().keysAwake = true;
    }
}

void Input::BeginFrame() {
    auto& s = State();
    s.pointer.Step();
    s.scroll = s.scrollFed;
    s.scrollFed = {};
    // Pointer and scroll are handled before this exit, since keysAwake covers the keys alone.
    if (!s.keysAwake) return;
    bool idle = true;
    for (auto& k : s.keys) {
        k.Step();
        idle = idle && k.idle();
    }
    // A held key, or an up edge still to clear, keeps the keys stepping next frame.
    s.keysAwake = !idle;
}

void Input::Reset() {
    State() = InputState{};
}

}  // namespace engine
