/*
 * Converts points between a transform's own space, its parent's and the world, and keeps the tree
 * of parents and children those conversions walk. A point goes out by scale, then rotation about
 * z, then offset, once per level up to the root; the inverse starts at the root and undoes these
 * steps in reverse. World values are computed from the local fields on each call, so moving a
 * parent needs no update below it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

Vector3 RotateZ(const Vector3& v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale cannot be undone, so the result on that axis is 0 instead of infinity or NaN.
float SafeDiv(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}

}  // namespace

Vector3 Transform::ToParent(const Vector3& local) const {
    return ToParentFrom(localPosition, local);
}

// With position (10, 0), scale 2 and 90 degrees, local (1, 0) becomes (2, 0), then (0, 2), then
// (10, 2).
Vector3 Transform::ToParentFrom(const Vector3& position, const Vector3& local) const {
    return position + RotateZ(Vector3::Scale(localScale, local), localEulerAngles.z);
}

Vector3 Transform::FromParent(const Vector3& p) const {
    Vector3 v = RotateZ(p - localPosition, -localEulerAngles.z);
    return {SafeDiv(v.x, localScale.x), SafeDiv(v.y, localScale.y), SafeDiv(v.z, localScale.z)};
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = ToParent(local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

void Transform::TransformPoints(Vector3* points, int count) const {
    for (const Transform* t = this; t; t = t->parent_)
        for (int i = 0; i < count; ++i) points[i] = t->ToParent(points[i]);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return FromParent(p);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

Vector3 Transform::eulerAngles() const {
    return parent_ ? parent_->eulerAngles() + localEulerAngles : localEulerAngles;
}

void Transform::SetEulerAngles(const Vector3& world) {
    localEulerAngles = parent_ ? world - parent_->eulerAngles() : world;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::Detach() {
    if (!parent_) return;
    // Runs while parent_ still leads to the old tree; after the unlinking below that path is gone.
    gameObject_->TreeChanged();
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    GameObject::HierarchyChanged();
    gameObject_->TreeChanged();  // a root of its own now
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is true for the transform itself, so this also refuses self-parenting; a cycle
    // would make the walks up parent_ endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("cannot parent " + gameObject_->name + " under its own child " +
                   parent->gameObject_->name);
        return;
    }
    // Must be read before Detach, as they depend on the old parent chain.
    Vector3 worldPos = position(), worldScale = lossyScale(), worldAngles = eulerAngles();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    GameObject::HierarchyChanged();
    gameObject_->TreeChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 2 under a parent of world scale 4 gives 0.5.
        localScale = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
        SetEulerAngles(worldAngles);
    }
    // Comes last so that OnEnable and OnDisable calls see the final parent and local values.
    Scene::RefreshActivation(gameObject_);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto roots = Scene::RootObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject_);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order is creation order
    auto& s = parent_->children_;
    std::erase(s, this);
    // The index counts positions without this child: in A, B, C, moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    gameObject_->TreeChanged();
}

// childCount still includes this child, so the index is one past the end after the erase; the
// clamp brings it back.
void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() : 0);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(const std::string& name) const {
    auto slash = name.find('/');
    std::string head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject_->name != head) continue;
        if (slash == std::string::npos) return c;
        // A failed descent does not end the search: a later sibling of the same name may hold the
        // rest of the path.
        if (Transform* t = c->Find(name.substr(slash + 1))) return t;
    }
    return nullptr;
}

}  // namespace engine
