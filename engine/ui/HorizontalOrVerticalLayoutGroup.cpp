/*
 * Lays children out in a row or a column with one routine, written in terms of an along and an
 * across axis that vertical_ maps to x and y. SetLayout first gives each child a slot along the
 * main axis, then shares out the spare room, and last places each child within its slot.
 * PreferredSize adds the children up along the axis and takes the largest across it. Nested groups
 * are asked through PreferredSizeOf, so sizes build up from the inner groups outwards.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float Axis(Vector2 v, bool vertical) {
    return vertical ? v.y : v.x;
}
}  // namespace

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    float along = 0, across = 0;
    auto children = LayoutChildren();
    for (RectTransform* c : children) {
        Vector2 p = PreferredSizeOf(*c);
        along += Axis(p, vertical_);
        across = std::max(across, Axis(p, !vertical_));
    }
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    return vertical_ ? Vector2{across + padding.left + padding.right, along + padding.top + padding.bottom}
                     : Vector2{along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    auto children = LayoutChildren();
    if (children.empty()) return;
    Vector2 size = self->size();
    Vector2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    Vector2 align = AnchorFractions(childAlignment);
    // Along the main axis, fraction from the start (left or top).
    float alongAlign = vertical_ ? 1 - align.y : align.x;
    float acrossAlign = vertical_ ? align.x : 1 - align.y;
    bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    float innerAlong = Axis(inner, vertical_), innerAcross = Axis(inner, !vertical_);

    std::vector<float> slot(children.size());
    float total = spacing * static_cast<float>(children.size() - 1), flexTotal = 0;
    std::vector<float> flex(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        slot[i] = Axis(controlAlong ? PreferredSizeOf(*children[i]) : children[i]->size(), vertical_);
        flex[i] = Axis(FlexibleSizeOf(*children[i]), vertical_);
        // A floor of 1, so children with no flexible size share equally while larger weights keep
        // their lead.
        if (expandAlong) flex[i] = std::max(flex[i], 1.0f);
        total += slot[i];
        flexTotal += flex[i];
    }
    // Negative when the children do not fit: slots then keep their sizes, start stays 0 and the
    // children run past the end of the box.
    float spare = innerAlong - total;
    float start = 0;
    if (spare > 0 && flexTotal > 0) {
        // Spare room of 60 with weights 1 and 2 adds 20 and 40 to the slots, which leaves nothing
        // to align.
        for (std::size_t i = 0; i < children.size(); ++i) slot[i] += spare * flex[i] / flexTotal;
    } else if (spare > 0) {
        start = spare * alongAlign;
    }

    float pos = (vertical_ ? padding.top : padding.left) + start;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        Vector2 own = c.size();
        float along = controlAlong ? slot[i] : Axis(own, vertical_);
        // A child that keeps its size can be smaller than its slot: 60 in a slot of 100, centred,
        // is moved in by 20.
        float offsetAlong = (slot[i] - along) * alongAlign;
        float across = Axis(own, !vertical_);
        if (controlAcross) {
            float pref = Axis(PreferredSizeOf(c), !vertical_);
            bool flexible = expandAcross || Axis(FlexibleSizeOf(c), !vertical_) > 0;
            // A flexible child fills the box across but does not go below its minimum, even if it
            // then sticks out.
            across = flexible ? std::max(innerAcross, Axis(MinSizeOf(c), !vertical_)) : pref;
        }
        float offsetAcross = (vertical_ ? padding.left : padding.top) + (innerAcross - across) * acrossAlign;
        if (vertical_)
            Place(c, offsetAcross, pos + offsetAlong, across, along);
        else
            Place(c, pos + offsetAlong, offsetAcross, along, across);
        pos += slot[i] + spacing;
    }
}

}  // namespace engine
