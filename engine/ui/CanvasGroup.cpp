/*
 * Combines the settings of the enabled groups on an object and its ancestors, walking up the
 * parents afresh for each query. Alphas multiply, so 0.5 under 0.5 gives 0.25. A single false flag
 * turns the answer off for the whole subtree below it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
namespace {
template <class F>
void ForEachGroup(const GameObject* object, F f) {
    // A null object visits nothing, which leaves the callers' starting values of 1 or true.
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        t->gameObject()->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
            if (g->enabled()) f(*g);
        });
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* object) {
    float a = 1;
    ForEachGroup(object, [&](CanvasGroup& g) { a *= Mathf::Clamp01(g.alpha); });
    return a;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool blocks = true;
    ForEachGroup(object, [&](CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

bool CanvasGroup::Interactable(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

}  // namespace engine
