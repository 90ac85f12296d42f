#pragma once
// Small builders for the interface pieces the scene code lays out: boxes, images, labels,
// buttons and template clones. Everything is placed in reference pixels of the canvas.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class Prefab;

class UIFactory {
public:
    // The smallest legible text: 11 points on a phone 375 points wide, which shows the
    // 1125-pixel reference width at 3 pixels a point.
    static constexpr int minFontSize = 33;

    // A box anchored on one point of the parent.
    static engine::RectTransform* Box(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 anchor, engine::Vector2 size,
                                      engine::Vector2 position = {});
    // A box over the whole parent, inset by the margins.
    static engine::RectTransform* Fill(const std::string& name, engine::Transform* parent, float left = 0,
                                       float right = 0, float bottom = 0, float top = 0);
    static engine::Image* AddImage(engine::RectTransform* box, engine::Color color,
                                   std::shared_ptr<engine::Sprite> sprite = nullptr);
    static engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                  engine::Vector2 size, engine::Vector2 position, engine::Color color,
                                  std::shared_ptr<engine::Sprite> sprite = nullptr);
    static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 position, const std::string& text,
                               int fontSize, engine::Color color = engine::Color::white(),
                               engine::TextAnchor alignment = engine::TextAnchor::middleCenter);
    // A rounded coloured button with a caption; the click calls `onClick`.
    static engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                  engine::Vector2 size, engine::Vector2 position, engine::Color color,
                                  const std::string& caption, int fontSize, std::function<void()> onClick);
    // An inactive object holding a Prefab whose builder is `build`: the template itself is
    // built once from it too, so the hidden template and its clones look the same.
    static engine::GameObject* Template(engine::Transform* parent,
                                        std::function<engine::GameObject*(engine::Transform*)> build);
    // A clone of `original`: through its Prefab when it has one, else a plain copy of its
    // box, image and label. The clone comes back inactive.
    static engine::GameObject* Clone(engine::GameObject* original, engine::Transform* parent);
    // Destroys every sibling of `original` (the clones of the last showing) except those
    // `keep` names. They are switched off first so this frame's layout already skips them.
    static void ClearClones(engine::GameObject* original,
                            const std::function<bool(engine::GameObject*)>& keep = nullptr);
};
