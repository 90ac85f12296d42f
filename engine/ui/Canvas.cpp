#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool IsRoot(const Canvas* c) {
    for (Transform* t = c->transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

bool IsLayer(const Canvas* c) {
    return !c->isDestroyed() && c->enabled() && (c->overrideSorting || IsRoot(c));
}

// Visits the graphics in drawing order until `f` answers true; answers whether one did.
template <class F>
bool VisitGraphics(Transform& t, F& f, bool top = true) {
    if (!t.gameObject()->activeInHierarchy()) return false;
    // A nested sorting layer draws its own subtree.
    if (!top)
        if (Canvas* c = t.gameObject()->GetComponent<Canvas>(); c && IsLayer(c)) return false;
    bool stop = false;
    t.gameObject()->ForEachComponent<Graphic>([&](Graphic* g) {
        if (!stop && g->enabled()) stop = f(g);
    });
    if (stop) return true;
    for (int i = 0; i < t.childCount(); ++i)
        if (VisitGraphics(*t.GetChild(i), f, false)) return true;
    return false;
}

void LayoutTree(Transform& t) {
    if (!t.gameObject()->activeInHierarchy()) return;
    if (auto* fitter = t.gameObject()->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->SetLayout();
    if (auto* group = t.gameObject()->GetComponent<LayoutGroup>(); group && group->enabled())
        group->SetLayout();
    for (int i = 0; i < t.childCount(); ++i) LayoutTree(*t.GetChild(i));
}
}  // namespace

Canvas* Canvas::Create(std::string name, int order) {
    GameObject* go = GameObject::Create(std::move(name));
    go->AddComponent<RectTransform>();
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    canvas->Refresh();
    return canvas;
}

std::vector<Canvas*>& Canvas::Alive() {
    static std::vector<Canvas*> alive;
    return alive;
}

Canvas::Canvas() {
    Alive().push_back(this);
}

Canvas::~Canvas() {
    std::erase(Alive(), this);
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    EventSystem::EnsureInstalled();
    Refresh();
}

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    return IsRoot(this);
}

void Canvas::Refresh() {
    RectTransform* r = rectTransform();
    if (!r || !IsRoot(this)) return;
    float s = scaleFactor();
    if (s <= 0) s = 1;
    r->anchorMin = r->anchorMax = {0.5f, 0.5f};
    r->pivot = {0.5f, 0.5f};
    r->anchoredPosition = {};
    r->sizeDelta = screenSize / s;
    transform().localPosition = {screenSize.x * 0.5f, screenSize.y * 0.5f, 0};
    transform().localScale = {s, s, 1};
}

std::vector<Graphic*> Canvas::GraphicsInOrder() {
    std::vector<Graphic*> out;
    auto add = [&out](Graphic* g) {
        out.push_back(g);
        return false;
    };
    VisitGraphics(transform(), add);
    return out;
}

Graphic* Canvas::FirstGraphicInOrder(const std::function<bool(Graphic*)>& test) {
    Graphic* found = nullptr;
    auto visit = [&](Graphic* g) {
        if (!test(g)) return false;
        found = g;
        return true;
    };
    VisitGraphics(transform(), visit);
    return found;
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : Alive())
        if (c->gameObject()->activeInHierarchy() && IsLayer(c)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvasesInOrder()) {
        if (!c->isRootCanvas()) continue;
        c->Refresh();
        LayoutTree(c->transform());
    }
}

}  // namespace engine
