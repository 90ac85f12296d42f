#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// An axis-aligned world box.
struct Bounds2D {
    Vector2 min, max;
    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 size() const { return max - min; }
};

// Something drawn by the world camera. Drawn back to front by sorting layer, then sorting
// order (a SortingGroup above makes its renderers sort as one unit at the group's place),
// then creation.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Shared by default between renderers that were given the same one; null draws plain.
    std::shared_ptr<Material> material;

    // Own copy on first use, like an instanced material.
    Material& EditMaterial();

    // Active, enabled renderers in drawing order.
    static std::vector<Renderer*> VisibleInOrder();
};

// Sorts everything below it together at its layer and order.
class SortingGroup : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
};

}  // namespace engine
