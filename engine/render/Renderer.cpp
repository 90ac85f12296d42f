/*
 * Decides in which order renderers are drawn and gives a renderer a material of its own before it
 * is changed. The order is rebuilt from the scene on each call, so changed layers, orders or
 * parents count from the next call. The list holds plain pointers to components it does not own,
 * so use it before any of them is destroyed.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Material& Renderer::EditMaterial() {
    if (!material)
        material = Material::Create();
    else if (material.use_count() > 1)
        material = std::make_shared<Material>(*material);
    return *material;
}

std::vector<Renderer*> Renderer::VisibleInOrder() {
    struct Entry {
        std::tuple<int, int, std::uint64_t, int, std::uint64_t> key;
        Renderer* renderer;
    };
    std::vector<Entry> entries;
    for (Component* c : Scene::AllComponents()) {
        auto* r = dynamic_cast<Renderer*>(c);
        if (!r || !r->isActiveAndEnabled() || r->isDestroyed()) continue;
        SortingGroup* group = nullptr;
        // The search starts at the renderer's own object and stops at the nearest active group, so
        // an outer group has no say.
        for (Transform* t = &r->transform(); t && !group; t = t->parent())
            if (auto* g = t->gameObject()->GetComponent<SortingGroup>(); g && g->isActiveAndEnabled())
                group = g;
        // A renderer of order 5, created as 9, under a group at layer 0, order 2, created as 7,
        // gets {0, 2, 8, 5, 9}. An ungrouped one at the same place has 0 third and sorts before
        // the whole group. The + 1 keeps group 0 apart from that. The renderer's own sortingLayer
        // is ignored inside a group.
        if (group)
            entries.push_back({{group->sortingLayer, group->sortingOrder, group->creationIndex() + 1,
                                r->sortingOrder, r->creationIndex()},
                               r});
        else
            entries.push_back({{r->sortingLayer, r->sortingOrder, 0, 0, r->creationIndex()}, r});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<Renderer*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.renderer);
    return out;
}

}  // namespace engine
