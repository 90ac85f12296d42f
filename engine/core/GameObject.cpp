/*
 * Creates scene objects, links them into the transform tree, finds them by name and tracks their
 * active state and changes of shape. Two counters drive this: hierarchyVersion_ outdates every
 * remembered active state at once, while treeCounter_ gives a fresh number to the root of the tree
 * that changed. Registration, activation refresh and queued destruction are passed on to Scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    Scene::AddObject(go);
    if (parent) {
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        // Born under a doomed parent: goes with it.
        go->destroyed_ = parent->gameObject()->destroyed_;
        parent->gameObject()->TreeChanged();
    }
    return go;
}

// activeVersion_ starts at 0 and hierarchyVersion_ at 1, so the first call walks up the parents.
// If SetActive then moves the version from 1 to 2, an object holding 1 walks again when next
// asked.
bool GameObject::activeInHierarchy() const {
    if (activeVersion_ == hierarchyVersion_) return activeInHierarchy_;
    bool active = true;
    for (const Transform* t = &transform_; t && active; t = t->parent())
        active = t->gameObject()->activeSelf_;
    activeVersion_ = hierarchyVersion_;
    activeInHierarchy_ = active;
    return active;
}

std::uint64_t GameObject::treeVersion() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->treeVersion_;
}

void GameObject::TreeChanged() {
    transform_.root()->gameObject()->treeVersion_ = ++treeCounter_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // Must come before the refresh, or activeInHierarchy would still give the remembered answer.
    HierarchyChanged();
    TreeChanged();
    // Under an inactive parent no component changes state. Inside another walk a callback
    // may meet components that walk has not reached yet, so those still walk.
    Transform* parent = transform_.parent();
    if (parent && !parent->gameObject()->activeInHierarchy() && !Scene::InActivationWalk()) return;
    Scene::RefreshActivation(this);
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    Scene::QueueDestroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    object->transform_.root()->gameObject()->dontDestroyOnLoad_ = true;
}

GameObject* GameObject::Find(const std::string& name) {
    for (GameObject* root : Scene::RootObjects()) {
        // Breadth does not matter here; the first match in hierarchy order wins.
        std::vector<Transform*> stack{&root->transform_};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* go = t->gameObject();
            if (go->destroyed_ || !go->activeInHierarchy()) continue;
            if (go->name == name) return go;
            // Pushed last to first, so the first child is popped next and its subtree is searched
            // before its siblings.
            for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
        }
    }
    return nullptr;
}

// The back pointer, order and phases are set before Scene gets the component. ForgetLookups also
// drops a remembered null for its type.
void GameObject::Attach(std::unique_ptr<Component> c, int order, std::uint8_t phases) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->order_ = order;
    raw->phases_ = phases;
    components_.push_back(std::move(c));
    ForgetLookups();
    Scene::AddComponent(raw);
}

}  // namespace engine
