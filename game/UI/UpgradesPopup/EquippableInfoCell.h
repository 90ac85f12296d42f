#pragma once
// The equippable worn in one category: grade frame colour, picture and grade name.
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class EquippableDataSO;

class EquippableInfoCell : public engine::Component {
public:
    engine::Image* frame = nullptr;
    engine::Image* equippableImage = nullptr;
    engine::Text* equippableGradeText = nullptr;

    void Setup(EquippableDataSO* equippableData);
};
