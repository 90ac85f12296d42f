#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool IsRoot(const Canvas* c) {
    for (Transform* t = c->transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

bool IsLayer(const Canvas* c) {
    return !c->isDestroyed() && c->enabled() && (c->overrideSorting || c->isRootCanvas());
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

}  // namespace

// One object the pointer walk of a layer may stand on, with what the walk asks of it.
struct CanvasHitNode {
    static constexpr std::uint32_t none = ~0u;
    Transform* t;
    RectTransform* r;  // none: a plain transform
    Canvas* canvas;    // below the layer's own object: a nested layer when IsLayer says so
    bool mask;
    std::uint32_t parent;                 // node index, or none above the scene root
    std::uint32_t nested;                 // the nearest node at or above with `canvas`
    std::uint32_t groups, groupsEnd;      // its canvas groups, in `CanvasHitCache::groups`
    std::uint32_t graphics, graphicsEnd;  // its graphics, in `CanvasHitCache::graphics`
};

// The size fitters and layout groups the layout pass runs under a root canvas: parents
// first, siblings in order, the fitter before the group on one object, each the first of its
// kind on an active object. Kept while the tree keeps its shape; enabled flags are read at
// each pass.
struct CanvasLayouts {
    struct Step {
        Component* layout;
        bool group;
    };
    std::vector<Step> steps;

    void Build(Transform& t) {
        GameObject* go = t.gameObject();
        if (!go->activeInHierarchy()) return;
        if (auto* f = go->GetComponent<ContentSizeFitter>()) steps.push_back({f, false});
        if (auto* g = go->GetComponent<LayoutGroup>()) steps.push_back({g, true});
        for (int i = 0; i < t.childCount(); ++i) Build(*t.GetChild(i));
    }
};

// What the walk of a layer meets: the objects with graphics, front first (children last to
// first before their parent), and the objects above them; and, on a root canvas, the
// layouts the layout pass runs (kept with the same key). Objects that are inactive, or
// with no graphic anywhere below, are left out: the walk finds nothing there. Enabled
// flags, raycastTarget, blocksRaycasts, the nested layers' flags and every position and size
// are read when the walk runs; the rest holds while the root's treeVersion does.
struct CanvasHitCache {
    const GameObject* root = nullptr;
    std::uint64_t version = 0;
    std::uint64_t shape = 0;  // GameObject::shapeVersion when root and version were last checked
    std::vector<CanvasHitNode> nodes;
    std::vector<std::uint32_t> targets;  // nodes with graphics, front first
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    CanvasLayouts layouts;

    void Build(Transform& layer) {
        nodes.clear();
        targets.clear();
        groups.clear();
        graphics.clear();
        Add(layer, AddAbove(layer.parent()), true);
        layouts.steps.clear();
        layouts.Build(layer);
    }

private:
    std::uint32_t AddAbove(Transform* t) {
        if (!t) return CanvasHitNode::none;
        const std::uint32_t parent = AddAbove(t->parent());
        return Node(*t, parent, true);
    }

    std::uint32_t Node(Transform& t, std::uint32_t parent, bool noCanvas) {
        GameObject* go = t.gameObject();
        CanvasHitNode n{};
        n.t = &t;
        n.r = go->GetComponent<RectTransform>();
        n.canvas = noCanvas ? nullptr : go->GetComponent<Canvas>();
        n.mask = n.r && go->GetComponent<RectMask2D>();
        n.parent = parent;
        n.nested = n.canvas ? Size(nodes) : parent == CanvasHitNode::none ? parent : nodes[parent].nested;
        n.groups = Size(groups);
        go->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) { groups.push_back(g); });
        n.groupsEnd = Size(groups);
        n.graphics = Size(graphics);
        go->ForEachComponent<Graphic>([&](Graphic* g) { graphics.push_back(g); });
        n.graphicsEnd = Size(graphics);
        nodes.push_back(n);
        return Size(nodes) - 1;
    }

    // Answers whether the subtree has a graphic (else its nodes are taken back).
    bool Add(Transform& t, std::uint32_t parent, bool layer) {
        if (!t.gameObject()->activeInHierarchy()) return false;
        const std::size_t groupsBefore = groups.size(), graphicsBefore = graphics.size();
        const std::uint32_t node = Node(t, parent, layer);
        const bool own = nodes[node].graphicsEnd > nodes[node].graphics;
        bool any = own;
        for (int i = t.childCount() - 1; i >= 0; --i) any = Add(*t.GetChild(i), node, false) || any;
        if (!any) {
            nodes.resize(node);
            groups.resize(groupsBefore);
            graphics.resize(graphicsBefore);
            return false;
        }
        if (own) targets.push_back(node);
        return true;
    }

    template <class V>
    static std::uint32_t Size(const V& v) {
        return static_cast<std::uint32_t>(v.size());
    }
};

namespace {
// What a walk worked out for one node: filled only when a graphic below turns out to be a
// raycast target, as most of the objects met have none.
struct HitFrame {
    std::uint64_t walk = 0;  // the walk that filled it
    Rect box;                // own box, local (with r)
    Vector2 position;        // where Apply would put the pivot (with r)
    bool blocks = true;      // no canvas group at or above turns raycasts off
    // Without turns, and with positions the exact walk uses whatever graphic below asks,
    // local points reach the screen as offset + scale * point (up to rounding); `spread`
    // bounds the magnitudes that rounding works on.
    bool affine = false;
    bool anyRect = false;
    Vector2 offset, scale;
    float spread = 0;
};

class HitWalk {
public:
    HitWalk(Vector2 p, std::vector<Graphic*>* hits, bool nestedLayers, const CanvasHitCache& cache)
        : p_(p),
          hits_(hits),
          nestedLayers_(nestedLayers),
          cache_(cache),
          frames_(Frames()),
          walk_(++Walks()) {
        if (frames_.size() < cache.nodes.size()) frames_.resize(cache.nodes.size());
    }

    // The front-most hit of the layer, if any.
    Graphic* Run() {
        for (std::uint32_t n : cache_.targets) {
            if (done()) break;
            if (!InNestedLayer(n)) VisitGraphics(n);
        }
        return front_;
    }

private:
    // One buffer for every walk: nothing a walk calls can start another.
    static std::vector<HitFrame>& Frames() {
        static std::vector<HitFrame> frames;
        return frames;
    }
    static std::uint64_t& Walks() {
        static std::uint64_t walks = 0;
        return walks;
    }

    bool done() const { return front_ && !hits_; }

    // A nested sorting layer is walked on its own.
    bool InNestedLayer(std::uint32_t n) const {
        if (!nestedLayers_) return false;
        for (std::uint32_t k = cache_.nodes[n].nested; k != CanvasHitNode::none;) {
            const CanvasHitNode& c = cache_.nodes[k];
            if (IsLayer(c.canvas)) return true;
            k = c.parent == CanvasHitNode::none ? c.parent : cache_.nodes[c.parent].nested;
        }
        return false;
    }

    // The frame of node n, and of the nodes above it, each from the one above.
    const HitFrame& Fill(std::uint32_t n) {
        HitFrame& f = frames_[n];
        if (f.walk == walk_) return f;
        const CanvasHitNode& node = cache_.nodes[n];
        const HitFrame* up = node.parent == CanvasHitNode::none ? nullptr : &Fill(node.parent);
        const bool upRect = up && cache_.nodes[node.parent].r;
        f.walk = walk_;
        Transform& t = *node.t;
        const Rect* parentBox = upRect ? &up->box : nullptr;
        if (node.r) {
            f.box = node.r->RectWithin(parentBox);
            f.position = node.r->PositionWithin(parentBox);
        }
        f.blocks = !up || up->blocks;
        for (std::uint32_t i = node.groups; i < node.groupsEnd; ++i) {
            const CanvasGroup* g = cache_.groups[i];
            if (g->enabled() && !g->blocksRaycasts) f.blocks = false;
        }
        f.anyRect = (up && up->anyRect) || node.r;
        // A plain transform under a box would leave the boxes above it unapplied for the
        // graphics below: those take the exact walk only.
        f.affine = (!up || up->affine) && t.localEulerAngles.z == 0 && (node.r || !f.anyRect);
        if (f.affine) {
            Vector2 at = node.r ? f.position : Vector2(t.localPosition);
            Vector2 upOffset = up ? up->offset : Vector2{};
            Vector2 upScale = up ? up->scale : Vector2::one();
            Vector2 moved = Vector2::Scale(upScale, at);
            f.offset = upOffset + moved;
            f.scale = Vector2::Scale(upScale, Vector2(t.localScale));
            f.spread = (up ? up->spread : 0) + std::fabs(f.offset.x) + std::fabs(f.offset.y) +
                       std::fabs(moved.x) + std::fabs(moved.y);
        }
        return f;
    }

    // This object's graphics, last to first: later ones are drawn over the earlier.
    void VisitGraphics(std::uint32_t n) {
        const CanvasHitNode& node = cache_.nodes[n];
        const auto begin = cache_.graphics.begin() + node.graphics,
                   end = cache_.graphics.begin() + node.graphicsEnd;
        if (std::none_of(begin, end, [](Graphic* g) { return g->enabled() && g->raycastTarget; })) return;
        const HitFrame& f = Fill(n);
        if (!node.r || !f.blocks) return;
        const std::size_t first = hits_ ? hits_->size() : 0;
        Graphic* last = nullptr;  // drawn over the earlier ones
        for (auto g = begin; g != end; ++g) {
            if (!(*g)->enabled() || !(*g)->raycastTarget || !Hits(n)) continue;
            last = *g;
            if (hits_) hits_->push_back(*g);
        }
        if (!last) return;
        if (!front_) front_ = last;
        if (hits_) std::reverse(hits_->begin() + static_cast<std::ptrdiff_t>(first), hits_->end());
    }

    // The graphic of node n: its box, then the masks above.
    bool Hits(std::uint32_t n) const {
        if (!Near(frames_[n])) return false;
        if (!ScreenBox(n).Contains(p_)) return false;
        bool any = false;
        Rect clip;
        for (std::uint32_t k = cache_.nodes[n].parent; k != CanvasHitNode::none; k = cache_.nodes[k].parent) {
            if (!cache_.nodes[k].mask) continue;
            Rect m = ScreenBox(k);
            if (!any) {
                clip = m;
                any = true;
            } else {
                clip = clip.Intersect(m);
            }
        }
        return !any || clip.Contains(p_);
    }

    // False only when the point is surely outside the box: a margin far above any rounding.
    bool Near(const HitFrame& f) const {
        if (!f.affine) return true;
        float x0 = f.offset.x + f.scale.x * f.box.x, x1 = f.offset.x + f.scale.x * (f.box.x + f.box.width);
        float y0 = f.offset.y + f.scale.y * f.box.y, y1 = f.offset.y + f.scale.y * (f.box.y + f.box.height);
        if (x0 > x1) std::swap(x0, x1);
        if (y0 > y1) std::swap(y0, y1);
        float margin = 1e-3f * (1 + f.spread + std::fabs(x0) + std::fabs(x1) + std::fabs(y0) + std::fabs(y1) +
                                std::fabs(f.scale.x * f.box.width) + std::fabs(f.scale.y * f.box.height));
        return !(p_.x < x0 - margin || p_.x > x1 + margin || p_.y < y0 - margin || p_.y > y1 + margin);
    }

    // RectTransform::WorldRect of node n, as if Apply had just run.
    Rect ScreenBox(std::uint32_t n) const {
        Vector3 c[4];
        RectTransform::CornersOf(frames_[n].box, c);
        bool applied = true;  // Apply writes the unbroken run of boxes from n up
        for (std::uint32_t k = n; k != CanvasHitNode::none; k = cache_.nodes[k].parent) {
            const CanvasHitNode& node = cache_.nodes[k];
            const HitFrame& f = frames_[k];
            const Transform& t = *node.t;
            if (!node.r) applied = false;
            Vector3 at = applied ? Vector3(f.position.x, f.position.y, t.localPosition.z) : t.localPosition;
            for (Vector3& p : c) p = t.ToParentFrom(at, p);
        }
        return RectTransform::BoundsOf(c);
    }

    Vector2 p_;
    std::vector<Graphic*>* hits_;
    bool nestedLayers_;
    const CanvasHitCache& cache_;
    std::vector<HitFrame>& frames_;  // by node
    const std::uint64_t walk_;
    Graphic* front_ = nullptr;
};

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
    ++aliveVersion_;
}

Canvas::~Canvas() {
    std::erase(Alive(), this);
    ++aliveVersion_;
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

bool Canvas::FindRoot() const {
    root_ = IsRoot(this);
    rootShape_ = GameObject::shapeVersion();
    return root_;
}

void Canvas::Refresh() {
    RectTransform* r = rectTransform();
    if (!r || !isRootCanvas()) return;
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

const CanvasHitCache& Canvas::HitCache() {
    if (!hitCache_) hitCache_ = std::make_unique<CanvasHitCache>();
    CanvasHitCache& c = *hitCache_;
    // No tree anywhere changed shape since the last check: neither did this one.
    if (c.root && c.shape == GameObject::shapeVersion()) return c;
    const GameObject* root = transform().root()->gameObject();
    const std::uint64_t version = root->treeVersion();
    if (c.root != root || c.version != version) {
        c.Build(transform());
        c.root = root;
        c.version = version;
    }
    c.shape = GameObject::shapeVersion();
    return c;
}

Graphic* Canvas::RaycastTargets(Vector2 p, std::vector<Graphic*>* hits, bool nestedLayers) {
    HitWalk walk(p, hits, nestedLayers, HitCache());
    return walk.Run();
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    // The active canvases in creation order, kept while no tree changes shape and no canvas
    // is made or freed; destruction, flags and orders are read at each call.
    static std::vector<Canvas*> candidates;
    static std::uint64_t shape = 0, alive = 0;
    static bool known = false;
    if (!known || shape != GameObject::shapeVersion() || alive != aliveVersion_) {
        candidates.clear();
        for (Canvas* c : Alive())
            if (c->gameObject()->activeInHierarchy()) candidates.push_back(c);
        shape = GameObject::shapeVersion();
        alive = aliveVersion_;
        known = true;
    }
    std::vector<Canvas*> out;
    out.reserve(candidates.size());
    for (Canvas* c : candidates)
        if (IsLayer(c)) out.push_back(c);
    // Stable by sortingOrder; the few layers are mostly in order already.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
            std::swap(out[j], out[j - 1]);
    return out;
}

std::vector<Canvas*> Canvas::ForceUpdateCanvases() {
    auto layers = RootCanvasesInOrder();
    // Layouts under one root canvas do not reach another's tree; every list is taken before
    // any layout runs.
    static std::vector<const CanvasLayouts*> lists;
    lists.clear();
    for (Canvas* c : layers)
        if (c->isRootCanvas()) {
            c->Refresh();
            lists.push_back(&c->HitCache().layouts);
        }
    static std::vector<CanvasLayouts::Step> run;
    run.clear();
    for (const CanvasLayouts* l : lists)
        for (const CanvasLayouts::Step& step : l->steps)
            if (step.layout->enabled()) run.push_back(step);
    for (const CanvasLayouts::Step& step : run) {
        if (step.group)
            static_cast<LayoutGroup*>(step.layout)->SetLayout();
        else
            static_cast<ContentSizeFitter*>(step.layout)->SetLayout();
    }
    return layers;
}

}  // namespace engine
