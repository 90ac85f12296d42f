#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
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

}  // namespace

// One object the pointer walk of a layer may stand on, with what the walk asks of it.
struct CanvasHitNode {
    Transform* t;
    RectTransform* r;  // none: a plain transform
    Canvas* canvas;    // below the layer's own object: a nested layer when IsLayer says so
    bool mask;
    std::uint32_t groups, groupsEnd;      // its canvas groups, in `CanvasHitCache::groups`
    std::uint32_t graphics, graphicsEnd;  // its graphics, in `CanvasHitCache::graphics`
    std::uint32_t after;                  // the step after its subtree
};

// The walk of a layer laid out flat, front first: a step opens an object (its children's
// steps follow, last child first) or closes it (its graphics are tested). Objects that are
// inactive, or with no graphic anywhere below, are left out: the walk finds nothing there.
// Enabled flags, raycastTarget, blocksRaycasts and every position and size are read when
// the walk runs; the rest holds while the root's treeVersion does.
struct CanvasHitCache {
    struct Step {
        std::uint32_t node;
        bool open;
    };
    const GameObject* root = nullptr;
    std::uint64_t version = 0;
    std::vector<CanvasHitNode> nodes;
    std::vector<std::uint32_t> above;  // the objects above the layer, from the scene root
    std::vector<Step> steps;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;

    void Build(Transform& layer) {
        nodes.clear();
        above.clear();
        steps.clear();
        groups.clear();
        graphics.clear();
        AddAbove(layer.parent());
        Add(layer, true);
    }

private:
    void AddAbove(Transform* t) {
        if (!t) return;
        AddAbove(t->parent());
        above.push_back(Node(*t, false));
    }

    std::uint32_t Node(Transform& t, bool layer) {
        GameObject* go = t.gameObject();
        CanvasHitNode n{};
        n.t = &t;
        n.r = go->GetComponent<RectTransform>();
        n.canvas = layer ? nullptr : go->GetComponent<Canvas>();
        n.mask = n.r && go->GetComponent<RectMask2D>();
        n.groups = Size(groups);
        go->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) { groups.push_back(g); });
        n.groupsEnd = Size(groups);
        n.graphics = Size(graphics);
        go->ForEachComponent<Graphic>([&](Graphic* g) { graphics.push_back(g); });
        n.graphicsEnd = Size(graphics);
        nodes.push_back(n);
        return Size(nodes) - 1;
    }

    // Answers whether the subtree has a graphic (else its steps are taken back).
    bool Add(Transform& t, bool layer) {
        if (!t.gameObject()->activeInHierarchy()) return false;
        const std::size_t groupsBefore = groups.size(), graphicsBefore = graphics.size();
        const std::uint32_t node = Node(t, layer);
        const std::size_t open = steps.size();
        steps.push_back({node, true});
        bool any = nodes[node].graphicsEnd > nodes[node].graphics;
        for (int i = t.childCount() - 1; i >= 0; --i) any = Add(*t.GetChild(i), false) || any;
        if (!any) {
            steps.resize(open);
            nodes.resize(node);
            groups.resize(groupsBefore);
            graphics.resize(graphicsBefore);
            return false;
        }
        steps.push_back({node, false});
        nodes[node].after = Size(steps);
        return true;
    }

    template <class V>
    static std::uint32_t Size(const V& v) {
        return static_cast<std::uint32_t>(v.size());
    }
};

namespace {
// One object on the path from the scene root down to where a hit walk stands.
struct HitFrame {
    const CanvasHitNode* n = nullptr;
    Rect box;            // own box, local (with n->r)
    Vector2 position;    // where Apply would put the pivot (with n->r)
    bool blocks = true;  // no canvas group at or above turns raycasts off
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
    HitWalk(Vector2 p, std::vector<Graphic*>* hits, bool nestedLayers)
        : p_(p), hits_(hits), nestedLayers_(nestedLayers), stack_(Stack()), path_(Path()) {
        stack_.clear();
        path_.clear();
    }

    // The front-most hit of the layer, if any.
    Graphic* Run(const CanvasHitCache& cache) {
        cache_ = &cache;
        for (std::uint32_t n : cache.above) stack_.push_back(n);
        for (std::size_t i = 0; i < cache.steps.size() && !done();) {
            const CanvasHitCache::Step step = cache.steps[i];
            const CanvasHitNode& n = cache.nodes[step.node];
            if (!step.open) {
                VisitGraphics(n);
                Pop();
                ++i;
            } else if (nestedLayers_ && n.canvas && IsLayer(n.canvas)) {
                i = n.after;  // a nested sorting layer is walked on its own
            } else {
                stack_.push_back(step.node);
                ++i;
            }
        }
        return front_;
    }

private:
    // One buffer for every walk: nothing a walk calls can start another.
    static std::vector<HitFrame>& Path() {
        static std::vector<HitFrame> path;
        return path;
    }
    static std::vector<std::uint32_t>& Stack() {
        static std::vector<std::uint32_t> stack;
        return stack;
    }

    bool done() const { return front_ && !hits_; }

    // Fills the frames down to the top of the stack, each from the one above it: only when
    // a graphic below turns out to be a raycast target, as most of the objects walked have none.
    void Fill() {
        while (path_.size() < stack_.size()) {
            path_.emplace_back();
            Fill(path_.size() - 1);
        }
    }

    void Fill(std::size_t d) {
        const HitFrame* up = d ? &path_[d - 1] : nullptr;
        HitFrame& f = path_[d];
        f.n = &cache_->nodes[stack_[d]];
        const CanvasHitNode& n = *f.n;
        Transform& t = *n.t;
        const Rect* parentBox = up && up->n->r ? &up->box : nullptr;
        if (n.r) {
            f.box = n.r->RectWithin(parentBox);
            f.position = n.r->PositionWithin(parentBox);
        }
        f.blocks = !up || up->blocks;
        for (std::uint32_t i = n.groups; i < n.groupsEnd; ++i) {
            const CanvasGroup* g = cache_->groups[i];
            if (g->enabled() && !g->blocksRaycasts) f.blocks = false;
        }
        f.anyRect = (up && up->anyRect) || n.r;
        // A plain transform under a box would leave the boxes above it unapplied for the
        // graphics below: those take the exact walk only.
        f.affine = (!up || up->affine) && t.localEulerAngles.z == 0 && (n.r || !f.anyRect);
        if (f.affine) {
            Vector2 at = n.r ? f.position : Vector2(t.localPosition);
            Vector2 upOffset = up ? up->offset : Vector2{};
            Vector2 upScale = up ? up->scale : Vector2::one();
            Vector2 moved = Vector2::Scale(upScale, at);
            f.offset = upOffset + moved;
            f.scale = Vector2::Scale(upScale, Vector2(t.localScale));
            f.spread = (up ? up->spread : 0) + std::fabs(f.offset.x) + std::fabs(f.offset.y) +
                       std::fabs(moved.x) + std::fabs(moved.y);
        }
    }

    void Pop() {
        stack_.pop_back();
        if (path_.size() > stack_.size()) path_.pop_back();
    }

    // This object's graphics, last to first: later ones are drawn over the earlier.
    void VisitGraphics(const CanvasHitNode& n) {
        const auto begin = cache_->graphics.begin() + n.graphics,
                   end = cache_->graphics.begin() + n.graphicsEnd;
        if (std::none_of(begin, end, [](Graphic* g) { return g->enabled() && g->raycastTarget; })) return;
        Fill();
        const HitFrame& f = path_.back();
        if (!f.n->r || !f.blocks) return;
        const std::size_t first = hits_ ? hits_->size() : 0;
        Graphic* last = nullptr;  // drawn over the earlier ones
        for (auto g = begin; g != end; ++g) {
            if (!(*g)->enabled() || !(*g)->raycastTarget || !Hits()) continue;
            last = *g;
            if (hits_) hits_->push_back(*g);
        }
        if (!last) return;
        if (!front_) front_ = last;
        if (hits_) std::reverse(hits_->begin() + static_cast<std::ptrdiff_t>(first), hits_->end());
    }

    // The graphic on top of the path: its box, then the masks above.
    bool Hits() const {
        const std::size_t d = path_.size() - 1;
        if (!Near(path_[d])) return false;
        if (!ScreenBox(d).Contains(p_)) return false;
        bool any = false;
        Rect clip;
        for (std::size_t k = d; k-- > 0;) {
            if (!path_[k].n->mask) continue;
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

    // RectTransform::WorldRect of the object at depth d, as if Apply had just run.
    Rect ScreenBox(std::size_t d) const {
        Vector3 c[4];
        RectTransform::CornersOf(path_[d].box, c);
        bool applied = true;  // Apply writes the unbroken run of boxes from d up
        for (std::size_t k = d + 1; k-- > 0;) {
            const HitFrame& f = path_[k];
            const Transform& t = *f.n->t;
            if (!f.n->r) applied = false;
            Vector3 at = applied ? Vector3(f.position.x, f.position.y, t.localPosition.z) : t.localPosition;
            for (Vector3& p : c) p = t.ToParentFrom(at, p);
        }
        return RectTransform::BoundsOf(c);
    }

    Vector2 p_;
    std::vector<Graphic*>* hits_;
    bool nestedLayers_;
    std::vector<std::uint32_t>& stack_;  // where the walk stands (nodes), from the scene root
    std::vector<HitFrame>& path_;        // the filled frames of the stack's first objects
    const CanvasHitCache* cache_ = nullptr;
    Graphic* front_ = nullptr;
};

// One layout to run: which root canvas (its place among the layers), the sibling indices
// from that canvas down to the object (in `paths`), and the fitter before the group.
struct LayoutStep {
    std::size_t layer;
    std::size_t pathBegin, pathEnd;
    int kind;
    Component* layout;
};

// The place of the root canvas above `go` among `layers`, if the layout pass reaches it;
// the sibling indices from that canvas down to the object are appended to `paths`.
bool PlaceInLayers(GameObject* go, const std::vector<Canvas*>& layers, std::vector<int>& paths,
                   std::size_t& layer) {
    Canvas* top = nullptr;  // the topmost canvas at or above the object
    Transform* topTransform = nullptr;
    for (Transform* t = &go->transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) {
            top = c;
            topTransform = t;
        }
    auto it = std::find(layers.begin(), layers.end(), top);
    if (!top || it == layers.end()) return false;
    layer = static_cast<std::size_t>(it - layers.begin());
    const std::size_t begin = paths.size();
    for (Transform* t = &go->transform(); t != topTransform; t = t->parent())
        paths.push_back(t->GetSiblingIndex());
    std::reverse(paths.begin() + static_cast<std::ptrdiff_t>(begin), paths.end());
    return true;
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
    return LiveList<Canvas>::All();
}

Canvas::Canvas() {
    LiveList<Canvas>::Add(this);
}

Canvas::~Canvas() {
    LiveList<Canvas>::Remove(this);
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

const CanvasHitCache& Canvas::HitCache() {
    if (!hitCache_) hitCache_ = std::make_unique<CanvasHitCache>();
    CanvasHitCache& c = *hitCache_;
    const GameObject* root = transform().root()->gameObject();
    const std::uint64_t version = root->treeVersion();
    if (c.root != root || c.version != version) {
        c.Build(transform());
        c.root = root;
        c.version = version;
    }
    return c;
}

Graphic* Canvas::RaycastTargets(Vector2 p, std::vector<Graphic*>* hits, bool nestedLayers) {
    HitWalk walk(p, hits, nestedLayers);
    return walk.Run(HitCache());
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : Alive())
        if (c->gameObject()->activeInHierarchy() && IsLayer(c)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

std::vector<Canvas*> Canvas::ForceUpdateCanvases() {
    auto layers = RootCanvasesInOrder();
    for (Canvas* c : layers)
        if (c->isRootCanvas()) c->Refresh();
    // The layouts a walk of every active root tree would meet, in the order it meets them:
    // by layer, then parents before children and siblings in order, the fitter before the
    // group on one object. Trees of different root canvases do not reach each other.
    static std::vector<LayoutStep> steps;
    static std::vector<int> paths;
    steps.clear();
    paths.clear();
    auto consider = [&](Component* layout, bool first, int kind) {
        GameObject* go = layout->gameObject();
        if (!go || !first || !layout->enabled() || !go->activeInHierarchy()) return;
        LayoutStep step{0, paths.size(), 0, kind, layout};
        if (!PlaceInLayers(go, layers, paths, step.layer)) return;
        step.pathEnd = paths.size();
        steps.push_back(step);
    };
    for (ContentSizeFitter* f : ContentSizeFitter::Alive())
        consider(f, f->gameObject() && f->gameObject()->GetComponent<ContentSizeFitter>() == f, 0);
    for (LayoutGroup* g : LayoutGroup::Alive())
        consider(g, g->gameObject() && g->gameObject()->GetComponent<LayoutGroup>() == g, 1);
    std::sort(steps.begin(), steps.end(), [](const LayoutStep& a, const LayoutStep& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        const int* pa = paths.data() + a.pathBegin;
        const int* pb = paths.data() + b.pathBegin;
        const std::size_t na = a.pathEnd - a.pathBegin, nb = b.pathEnd - b.pathBegin;
        // A parent's path is a prefix of its children's.
        for (std::size_t i = 0; i < std::min(na, nb); ++i)
            if (pa[i] != pb[i]) return pa[i] < pb[i];
        if (na != nb) return na < nb;
        return a.kind < b.kind;
    });
    for (const LayoutStep& step : steps) {
        if (step.kind == 0)
            static_cast<ContentSizeFitter*>(step.layout)->SetLayout();
        else
            static_cast<LayoutGroup*>(step.layout)->SetLayout();
    }
    return layers;
}

}  // namespace engine
