#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its box. Children are anchored at the parent's top-left
// corner and given positions (and, where the group controls it, sizes).
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::upperLeft;

    LayoutGroup();
    ~LayoutGroup() override;

    virtual void SetLayout() = 0;
    // What this group needs to show its children.
    virtual Vector2 PreferredSize() = 0;

    // Active children that take part (no LayoutElement with ignoreLayout).
    std::vector<RectTransform*> LayoutChildren() const;
    // A child's preferred size: its LayoutElement, else its own layout group, else its box.
    static Vector2 PreferredSizeOf(RectTransform& r);
    static Vector2 MinSizeOf(RectTransform& r);
    static Vector2 FlexibleSizeOf(RectTransform& r);

    // Every group alive: the layout pass visits these instead of the whole interface.
    static const std::vector<LayoutGroup*>& Alive();

protected:
    // Box measured from the parent's top-left corner, y downwards.
    static void Place(RectTransform& child, float x, float y, float width, float height);
};

}  // namespace engine
