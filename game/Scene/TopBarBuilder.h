#pragma once
// The top bar: one frame per resource of the configuration, the experience one showing the
// level and its bar.
#include "engine/core/Component.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

class TopBarBuilder : public engine::Component {
public:
    engine::Transform* bar = nullptr;
    engine::Transform* flyingIcons = nullptr;

    // The canvas and its bar. The frames follow the design data, which is only loaded once
    // the scene's builder has returned, so they are made when this component wakes.
    static engine::Canvas* Build(int sortingOrder = 40);

    // Registers each frame in the resources manager's table.
    void Awake() override;
};
