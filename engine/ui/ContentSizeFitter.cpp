/*
 * Resizes an object's box to its preferred size on the axes set to fit, and keeps itself in a
 * shared live list from construction to destruction so the layout pass can find it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/core/LiveList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() {
    LiveList<ContentSizeFitter>::Add(this);
}

ContentSizeFitter::~ContentSizeFitter() {
    LiveList<ContentSizeFitter>::Remove(this);
}

const std::vector<ContentSizeFitter*>& ContentSizeFitter::Alive() {
    return LiveList<ContentSizeFitter>::All();
}

void ContentSizeFitter::SetLayout() {
    auto* r = GetComponent<RectTransform>();
    if (!r) return;
    // Starting from the current size leaves an unconstrained axis as it is.
    Vector2 size = r->size();
    Vector2 preferred = LayoutGroup::PreferredSizeOf(*r);
    if (horizontalFit == FitMode::preferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::preferredSize) size.y = preferred.y;
    r->SetSize(size);
}

}  // namespace engine
