#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;
class RectTransform;
class Transform;
struct CanvasHitCache;

// The root of an interface tree drawn over the world. It is laid out for the reference
// resolution and scaled to fit the screen (the smaller of the two ratios), so the whole
// reference box is always visible; its own box covers the screen.
class Canvas : public Component {
public:
    static constexpr int executionOrder = -500;

    int sortingOrder = 0;
    // On a nested canvas: drawn and hit-tested as a layer of its own at `sortingOrder`
    // instead of inside its parent canvas. Nested layers take pointer hits only with a
    // GraphicRaycaster beside them.
    bool overrideSorting = false;
    // A root canvas drawn before the world's renderers (a backdrop), not over them.
    bool behindWorld = false;
    // Extra vertex data for the shaders of the graphics below (bit flags).
    static constexpr unsigned texCoord1Channel = 1u << 0;
    unsigned additionalShaderChannels = 0;
    Vector2 referenceResolution{1125, 2436};

    // Surface size in pixels; the backend keeps it current.
    static inline Vector2 screenSize{1125, 2436};

    // A new root object with a canvas and its rect.
    static Canvas* Create(std::string name, int sortingOrder = 0);

    Canvas();
    ~Canvas() override;

    void Awake() override;

    float scaleFactor() const;
    RectTransform* rectTransform() const;
    // No canvas above it.
    bool isRootCanvas() const { return rootShape_ == GameObject::shapeVersion() ? root_ : FindRoot(); }
    // Fits the root box to the screen.
    void Refresh();
    // Graphics below this canvas in drawing order (parents before children, siblings in order).
    std::vector<Graphic*> GraphicsInOrder();

    // Raycast targets of this layer under the screen point, front first, appended to `hits`;
    // answers the front one (with no `hits`, the walk stops there). Each answer is
    // Graphic::Raycast's, with the boxes placed as RectTransform::Apply would place them,
    // but nothing is written: the pointer test runs every frame a finger is held, and
    // writing every target's parents each time was most of a headless frame.
    // `nestedLayers` false: the caller knows no active nested sorting layer exists.
    Graphic* RaycastTargets(Vector2 screenPoint, std::vector<Graphic*>* hits, bool nestedLayers = true);

    // Active root canvases and nested sorting layers, back to front.
    static std::vector<Canvas*> RootCanvasesInOrder();
    // Fits every root canvas and runs size fitters and layout groups top-down; answers the
    // layers as RootCanvasesInOrder (laying out changes none of them).
    static std::vector<Canvas*> ForceUpdateCanvases();

private:
    // What the pointer walk of this layer meets (objects that have graphics or lead to some,
    // with their interface components), kept while the tree keeps its shape: the pointer
    // test runs every frame a finger is held, and the shape changes far less often.
    std::unique_ptr<CanvasHitCache> hitCache_;
    const CanvasHitCache& HitCache();

    // Every canvas alive, in creation order: hit tests run each frame a finger is held, and
    // searching the whole scene for canvases each time was most of a headless frame.
    static std::vector<Canvas*>& Alive();
    // Bumped whenever a canvas is made or freed.
    static inline std::uint64_t aliveVersion_ = 0;
    // isRootCanvas, remembered while no tree changes shape.
    mutable std::uint64_t rootShape_ = 0;
    mutable bool root_ = true;
    bool FindRoot() const;
};

}  // namespace engine
