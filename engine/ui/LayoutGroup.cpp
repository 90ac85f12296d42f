/*
 * Supplies what the concrete layout groups share: the children that take part, the sizes those ask
 * for, and the placing of a child in its parent's box. Groups read sizes through the static
 * helpers, so an enabled LayoutElement can override a child's measured size, and a nested group is
 * measured by its own PreferredSize. Construction and destruction keep the live list in step.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutGroup::LayoutGroup() {
    LiveList<LayoutGroup>::Add(this);
}

LayoutGroup::~LayoutGroup() {
    LiveList<LayoutGroup>::Remove(this);
}

const std::vector<LayoutGroup*>& LayoutGroup::Alive() {
    return LiveList<LayoutGroup>::All();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (int i = 0; i < transform().childCount(); ++i) {
        GameObject* go = transform().GetChild(i)->gameObject();
        if (!go->activeSelf()) continue;
        auto* r = go->GetComponent<RectTransform>();
        if (!r) continue;
        // A disabled LayoutElement does not exclude its child.
        if (auto* e = go->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(r);
    }
    return out;
}

Vector2 LayoutGroup::PreferredSizeOf(RectTransform& r) {
    Vector2 s = r.size();
    if (auto* g = r.GetComponent<LayoutGroup>(); g && g->enabled()) s = g->PreferredSize();
    if (auto* e = r.GetComponent<LayoutElement>(); e && e->enabled()) {
        if (e->minWidth >= 0) s.x = std::max(s.x, e->minWidth);
        if (e->minHeight >= 0) s.y = std::max(s.y, e->minHeight);
        // A set preferred width replaces the measured one but cannot go below the minimum: 60 with
        // a minimum of 100 gives 100. An unset minimum of -1 counts as 0.
        if (e->preferredWidth >= 0) s.x = std::max(e->preferredWidth, std::max(0.0f, e->minWidth));
        if (e->preferredHeight >= 0) s.y = std::max(e->preferredHeight, std::max(0.0f, e->minHeight));
    }
    return s;
}

Vector2 LayoutGroup::MinSizeOf(RectTransform& r) {
    auto* e = r.GetComponent<LayoutElement>();
    if (!e || !e->enabled()) return {};
    return {std::max(0.0f, e->minWidth), std::max(0.0f, e->minHeight)};
}

Vector2 LayoutGroup::FlexibleSizeOf(RectTransform& r) {
    auto* e = r.GetComponent<LayoutElement>();
    if (!e || !e->enabled()) return {};
    return {std::max(0.0f, e->flexibleWidth), std::max(0.0f, e->flexibleHeight)};
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
    // Both anchors at one point make sizeDelta the size itself, whatever the parent's size.
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = {width, height};
    // Goes from the box's corner to its pivot and flips y to point up: a 100 by 40 child at (10,
    // 20) with a centred pivot gets (60, -40).
    child.anchoredPosition = {x + child.pivot.x * width, -(y + (1 - child.pivot.y) * height)};
}

}  // namespace engine
