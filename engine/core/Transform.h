#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, scale and rotation of a scene object relative to its parent. Rotation
// is applied about z only (the game is 2D); x and y angles are kept for whoever
// reads them.
class Transform {
public:
    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    Vector3 localEulerAngles;  // degrees

    GameObject* gameObject() const { return gameObject_; }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const;  // world rotation (z summed along the parents)
    void SetEulerAngles(const Vector3& world);

    Transform* parent() const { return parent_; }
    Transform* root();
    // Reparenting may change activeInHierarchy below, with the matching
    // OnEnable/OnDisable calls. A parent inside this subtree is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* other) const;  // true for itself too

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // nullptr out of range
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Direct child by name; "a/b" descends.
    Transform* Find(const std::string& name) const;

    Vector3 TransformPoint(const Vector3& local) const;
    // The same for several points in one walk up the parents, each exactly as TransformPoint.
    void TransformPoints(Vector3* points, int count) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // One step of TransformPoint as if localPosition were `position`.
    Vector3 ToParentFrom(const Vector3& position, const Vector3& local) const;
    void Translate(const Vector3& delta) { localPosition += delta; }

    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

private:
    friend class GameObject;
    friend class Scene;
    explicit Transform(GameObject* owner) : gameObject_(owner) {}

    Vector3 ToParent(const Vector3& local) const;
    Vector3 FromParent(const Vector3& inParent) const;
    void Detach();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
