#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// What the event system tells a handler about the primary pointer, in screen pixels.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;        // since the previous frame
    Vector2 scrollDelta;  // the wheel's notches this frame, y > 0 up
    bool dragging = false;
    GameObject* pointerPress = nullptr;  // object that took the press
};

// Handlers are found on the hit object or the nearest parent that has them.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// The mouse wheel over it (or a child without a scroll handler of its own).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) {}
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData& data) {}
};

}  // namespace engine
