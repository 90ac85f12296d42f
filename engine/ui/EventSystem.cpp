/*
 * Turns the mouse state of each frame into calls on interface handlers. Process finds the front
 * graphic under the pointer, climbs from it to the nearest object with a fitting handler, and
 * delivers the event to the active handlers on that object. The targets chosen at the press are
 * kept in one shared state until the release, so drags and the up go to them wherever the pointer
 * has moved. Clear drops that state without sending an up or an end of drag.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {
// Weak pointers let a pressed object be destroyed mid-press; later events to it are then dropped
// in Send.
struct PressState {
    bool down = false;
    std::weak_ptr<GameObject> press;  // took the down (and gets the up)
    std::weak_ptr<GameObject> click;  // would take the click
    std::weak_ptr<GameObject> drag;
    bool dragging = false;
    Vector2 pressPosition, lastPosition;
};
PressState state;

template <class I>
GameObject* HandlerAbove(GameObject* from) {
    // Only active handlers stop the climb, so an object whose handler is disabled passes the event
    // on to its parents.
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (!c->isDestroyed() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get()))
                return t->gameObject();
    return nullptr;
}

template <class I, class F>
void Send(const std::weak_ptr<GameObject>& target, F f) {
    auto go = target.lock();
    if (!go || go->isDestroyed()) return;
    // Handlers are gathered before any is called, since a call may add or remove components and
    // upset the loop over them.
    std::vector<I*> handlers;
    for (auto& c : go->components())
        if (!c->isDestroyed() && c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<I*>(c.get())) handlers.push_back(h);
    for (I* h : handlers) f(*h);
}

// A walk down a layer can meet another layer only below a canvas: one that is not a root.
bool NestedLayers(const std::vector<Canvas*>& layers) {
    return std::any_of(layers.begin(), layers.end(), [](Canvas* c) { return !c->isRootCanvas(); });
}

std::weak_ptr<GameObject> Weak(GameObject* go) {
    return go ? go->weak() : std::weak_ptr<GameObject>();
}

// The front raycast target under the point, layouts brought up to date first.
Graphic* FrontTarget(Vector2 p) {
    const auto canvases = Canvas::ForceUpdateCanvases();
    const bool nested = NestedLayers(canvases);
    // Walked from the end of the list because later canvases are in front; the first hit ends the
    // search.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        if (!(*c)->isRootCanvas() && !(*c)->GetComponent<GraphicRaycaster>()) continue;
        if (Graphic* g = (*c)->RaycastTargets(p, nullptr, nested)) return g;
    }
    return nullptr;
}

GameObject* TopObject(Vector2 p) {
    Graphic* g = FrontTarget(p);
    return g ? g->gameObject() : nullptr;
}
}  // namespace

void EventSystem::EnsureInstalled() {
    // The flag keeps repeated calls from adding the hooks again, which would run Process twice a
    // frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Scene::AddHook(FramePhase::input, [] { Process(); });
    Scene::AddHook(FramePhase::reset, [] { Clear(); });
}

void EventSystem::Clear() {
    state = PressState{};
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 p) {
    const auto canvases = Canvas::ForceUpdateCanvases();
    const bool nested = NestedLayers(canvases);
    std::vector<Graphic*> hits;
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        if (!(*c)->isRootCanvas() && !(*c)->GetComponent<GraphicRaycaster>()) continue;
        (*c)->RaycastTargets(p, &hits, nested);
    }
    return hits;
}

bool EventSystem::Reaches(GameObject* target, Vector2 p) {
    GameObject* top = target ? TopObject(p) : nullptr;
    return top && top->transform().IsChildOf(&target->transform());
}

// The first hit answers; ClickController asks every frame a finger is held.
bool EventSystem::IsPointerOverGameObject(Vector2 p) {
    return FrontTarget(p) != nullptr;
}

bool EventSystem::IsPointerOverGameObject() {
    return IsPointerOverGameObject(Vector2(Input::mousePosition()));
}

void EventSystem::Process() {
    Vector2 pos = Input::mousePosition();
    PointerEventData data;
    data.position = pos;

    if (const Vector2 wheel = Input::mouseScrollDelta(); wheel.sqrMagnitude() > 0) {
        PointerEventData scroll;
        scroll.position = pos;
        scroll.scrollDelta = wheel;
        Send<IScrollHandler>(Weak(HandlerAbove<IScrollHandler>(TopObject(pos))),
                             [&](IScrollHandler& h) { h.OnScroll(scroll); });
    }

    if (Input::GetMouseButtonDown(0) && !state.down) {
        GameObject* top = TopObject(pos);
        state = PressState{};
        state.down = true;
        state.pressPosition = state.lastPosition = pos;
        GameObject* press = HandlerAbove<IPointerDownHandler>(top);
        GameObject* click = HandlerAbove<IPointerClickHandler>(top);
        // Without a down handler the click object stands in, so it still gets the up if it handles
        // one.
        state.press = Weak(press ? press : click);
        state.click = Weak(click);
        state.drag = Weak(HandlerAbove<IDragHandler>(top));
        data.pressPosition = pos;
        data.pointerPress = press;
        Send<IPointerDownHandler>(state.press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
    if (!state.down) return;

    data.pressPosition = state.pressPosition;
    data.delta = pos - state.lastPosition;
    data.pointerPress = state.press.lock().get();
    // With a press at (100, 100), a move to (106, 108) is 10 pixels away and starts the drag with
    // a delta of (6, 8).
    if (!state.dragging && !state.drag.expired() &&
        Vector2::Distance(pos, state.pressPosition) >= dragThreshold) {
        state.dragging = true;
        data.dragging = true;
        // The move up to the threshold counts as part of the drag.
        data.delta = pos - state.pressPosition;
        Send<IDragHandler>(state.drag, [&](IDragHandler& h) { h.OnBeginDrag(data); });
        Send<IDragHandler>(state.drag, [&](IDragHandler& h) { h.OnDrag(data); });
    } else if (state.dragging && data.delta.sqrMagnitude() > 0) {
        data.dragging = true;
        Send<IDragHandler>(state.drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
    state.lastPosition = pos;

    // The second test ends the press even if the frame with the up event was missed.
    if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) {
        data.dragging = state.dragging;
        Send<IPointerUpHandler>(state.press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // A drag ends without a click. Otherwise the nearest click handler under the release must
        // be the object chosen at the press, so pressing a button's label and releasing on its
        // icon still clicks.
        if (state.dragging) {
            Send<IDragHandler>(state.drag, [&](IDragHandler& h) { h.OnEndDrag(data); });
        } else if (auto click = state.click.lock();
                   click && HandlerAbove<IPointerClickHandler>(TopObject(pos)) == click.get()) {
            Send<IPointerClickHandler>(state.click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        // Cleared last, because the sends above still read the targets.
        state = PressState{};
    }
}

}  // namespace engine
