#pragma once
// The picture of one fragment: its pixels (shared with the builder's output), tint and draw
// order. The renderer draws the masked pixels of the object's picture.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/CreatureBuilder/FragmentBuilder.h"

class FragmentSprite : public engine::Component {
public:
    std::shared_ptr<const FragmentBuilder::Fragment> fragment;
    engine::Color color{1, 1, 1, 1};
    int sortingOrder = 0;
};
