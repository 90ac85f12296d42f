#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<ContentSizeFitter*>& Fitters() {
    static std::vector<ContentSizeFitter*> fitters;
    return fitters;
}
}  // namespace

ContentSizeFitter::ContentSizeFitter() {
    Fitters().push_back(this);
}

ContentSizeFitter::~ContentSizeFitter() {
    std::erase(Fitters(), this);
}

const std::vector<ContentSizeFitter*>& ContentSizeFitter::Alive() {
    return Fitters();
}

void ContentSizeFitter::SetLayout() {
    auto* r = GetComponent<RectTransform>();
    if (!r) return;
    Vector2 size = r->size();
    Vector2 preferred = LayoutGroup::PreferredSizeOf(*r);
    if (horizontalFit == FitMode::preferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::preferredSize) size.y = preferred.y;
    r->SetSize(size);
}

}  // namespace engine
