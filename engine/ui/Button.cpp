/*
 * Turns pointer events into a pressed flag, a tint on the target graphic and the button's own
 * events. Pointer up, disabling and loss of interactability all end a press through Release, which
 * acts only while the flag is set.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Button::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    RefreshTint();
}

void Button::Update() {
    if (pressed_ && !IsInteractable()) Release();
    RefreshTint();
}

void Button::OnDisable() {
    Release();
    // Comes after Release, which sets a state tint of its own.
    if (targetGraphic && !targetGraphic->isDestroyed()) targetGraphic->stateTint = Color::white();
}

bool Button::IsInteractable() const {
    if (!interactable) return false;
    // The same answer as CanvasGroup::Interactable, without asking every parent each time.
    const std::uint64_t shape = GameObject::shapeVersion();
    // Two checks avoid the walk up the parents. A change in another tree moves only the global
    // shape version, so the root and its tree version still match and the list is kept.
    if (!groupsRoot_ || groupsShape_ != shape) {
        const GameObject* root = transform().root()->gameObject();
        const std::uint64_t version = root->treeVersion();
        if (root != groupsRoot_ || version != groupsVersion_) {
            groups_.clear();
            for (const Transform* t = &transform(); t; t = t->parent())
                t->gameObject()->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) { groups_.push_back(g); });
            groupsRoot_ = root;
            groupsVersion_ = version;
        }
        groupsShape_ = shape;
    }
    for (const CanvasGroup* g : groups_)
        if (g->enabled() && !g->interactable) return false;
    return true;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    RefreshTint();
    onPointerDown.Invoke();
}

void Button::OnPointerUp(PointerEventData&) {
    Release();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Release() {
    if (!pressed_) return;
    // Cleared before the event is raised, so a handler that disables the button re-enters Release
    // and returns at once.
    pressed_ = false;
    RefreshTint();
    onPointerUp.Invoke();
}

void Button::RefreshTint() {
    if (!targetGraphic || targetGraphic->isDestroyed()) return;
    // The disabled colour wins over the pressed one.
    targetGraphic->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
