#pragma once
// A scene template: a builder kept on a hidden object. Cloning it runs the builder under the
// given parent; nothing is copied from the hidden object itself.
#include <functional>

#include "engine/core/Component.h"

class Prefab : public engine::Component {
public:
    using Builder = std::function<engine::GameObject*(engine::Transform* parent)>;

    Builder builder;

    engine::GameObject* Instantiate(engine::Transform* parent) const;
};
