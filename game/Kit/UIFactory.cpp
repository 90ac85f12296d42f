/*
 * Creates interface objects by stacking small steps: Box or Fill makes the object and its
 * rectangle, AddImage or Label adds what is drawn, and Button combines these. Template and Clone
 * cover repeated items: a hidden original stays in the layout's parent, clones are made from it,
 * and ClearClones removes them before the next showing. The returned pointers refer to objects
 * already attached to the given parent.
 */
#include "game/Kit/UIFactory.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Kit/Prefab.h"
#include "game/Kit/UISprites.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

RectTransform* UIFactory::Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                              Vector2 position) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<RectTransform>();
    r->SetAnchor(anchor, size, position);
    return r;
}

// Mind the margin order, with top last: 30, 30, 30, 160 leaves 160 free above the box and 30 on
// the other sides.
RectTransform* UIFactory::Fill(const std::string& name, Transform* parent, float left, float right,
                               float bottom, float top) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<RectTransform>();
    r->Stretch(left, right, bottom, top);
    return r;
}

// Adds the image to the box's own object, not to a child, so a box should get one image at most.
engine::Image* UIFactory::AddImage(RectTransform* box, engine::Color color,
                                   std::shared_ptr<engine::Sprite> sprite) {
    auto* image = box->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    // From here on the parameter is empty, which is why the border check below reads the image's
    // own pointer.
    image->sprite = std::move(sprite);
    // Panels and buttons of any size keep their corners as drawn.
    if (image->sprite && image->sprite->hasBorder()) image->type = engine::Image::Type::sliced;
    return image;
}

engine::Image* UIFactory::Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                                  Vector2 position, engine::Color color,
                                  std::shared_ptr<engine::Sprite> sprite) {
    return AddImage(Box(name, parent, anchor, size, position), color, std::move(sprite));
}

engine::Text* UIFactory::Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                               Vector2 position, const std::string& text, int fontSize, engine::Color color,
                               engine::TextAnchor alignment) {
    RectTransform* box = Box(name, parent, anchor, size, position);
    auto* label = box->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Bold and outline are fixed for all labels made here; a caller wanting plain text changes
    // them on the returned label.
    label->bold = true;
    label->outline = true;
    return label;
}

engine::Button* UIFactory::Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                                  Vector2 position, engine::Color color, const std::string& caption,
                                  int fontSize, std::function<void()> onClick) {
    engine::Image* image = Picture(name, parent, anchor, size, position, color, UISprites::RoundedBox());
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    // Ties the button to its own picture as the graphic it acts on.
    button->targetGraphic = image;
    // Callers may pass nullptr and subscribe later, as MakeShell does. An empty std::function must
    // not be subscribed, because calling it would throw.
    if (onClick) button->onClick.Subscribe(std::move(onClick));
    // The caption box is as large as the button and centred on it. An empty caption creates no
    // label object.
    if (!caption.empty()) Label("Caption", &image->transform(), {0.5f, 0.5f}, size, {}, caption, fontSize);
    return button;
}

// The builder runs here at once and again for each clone, so it must return a valid object every
// time and must not rely on state that lasts only for this call. It is moved into the Prefab only
// after its first run.
GameObject* UIFactory::Template(Transform* parent, std::function<GameObject*(Transform*)> build) {
    GameObject* original = build(parent);
    original->SetActive(false);
    original->AddComponent<Prefab>()->builder = std::move(build);
    return original;
}

// The caller switches the clone on once its contents are set. A null original, or a Prefab without
// a builder, gives null.
GameObject* UIFactory::Clone(GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    if (auto* prefab = original->GetComponent<Prefab>()) {
        GameObject* copy = prefab->Instantiate(parent);
        if (copy) copy->SetActive(false);
        return copy;
    }
    // The plain copy covers this one object: its children and other components, such as a button,
    // are not carried over. It is switched off before components are added, so none of them wakes
    // half filled.
    GameObject* copy = GameObject::Create(original->name, parent);
    copy->SetActive(false);
    if (auto* from = original->GetComponent<RectTransform>()) {
        auto* to = copy->AddComponent<RectTransform>();
        to->anchorMin = from->anchorMin;
        to->anchorMax = from->anchorMax;
        to->pivot = from->pivot;
        to->anchoredPosition = from->anchoredPosition;
        to->sizeDelta = from->sizeDelta;
    }
    copy->transform().localPosition = original->transform().localPosition;
    copy->transform().localScale = original->transform().localScale;
    if (auto* from = original->GetComponent<engine::Image>()) {
        auto* to = copy->AddComponent<engine::Image>();
        to->sprite = from->sprite;
        to->color = from->color;
        // A copied image takes no pointer input, even if the original's did.
        to->raycastTarget = false;
    }
    if (auto* from = original->GetComponent<engine::Text>()) {
        auto* to = copy->AddComponent<engine::Text>();
        *static_cast<engine::Color*>(&to->color) = from->color;
        to->text = from->text;
        to->fontSize = from->fontSize;
        to->bold = from->bold;
        to->alignment = from->alignment;
        to->outline = from->outline;
    }
    return copy;
}

// Whatever shares the original's parent is removed, not just clones, so give the template a parent
// of its own or name the other siblings in `keep`. Without an original or a parent nothing
// happens.
void UIFactory::ClearClones(GameObject* original, const std::function<bool(GameObject*)>& keep) {
    if (!original || !original->transform().parent()) return;
    Transform* parent = original->transform().parent();
    // Collected first and destroyed afterwards, so the child list does not change while it is
    // walked by index.
    std::vector<GameObject*> doomed;
    for (int i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->GetChild(i)->gameObject();
        // Children already destroyed may still be listed and are passed over. An empty `keep`
        // spares nobody but the original.
        if (child != original && !child->isDestroyed() && !(keep && keep(child))) doomed.push_back(child);
    }
    for (GameObject* child : doomed) {
        child->SetActive(false);
        GameObject::Destroy(child);
    }
}
