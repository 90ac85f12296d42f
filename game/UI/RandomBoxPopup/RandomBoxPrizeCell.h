#pragma once
// One prize of an opened box: a question mark that shakes and shrinks, then the prize's
// picture and grade in the grade's frame colour.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class EquippableDataSO;

class RandomBoxPrizeCell : public engine::Component {
public:
    engine::Image* frame = nullptr;
    engine::Text* gradeText = nullptr;
    engine::Transform* questionMark = nullptr;
    engine::Image* objectImage = nullptr;
    engine::Text* objectNameText = nullptr;
    engine::Text* objectAmountText = nullptr;
    engine::Color frameColor = engine::Color::white();

    void Setup(EquippableDataSO* prize, float animDuration, float scaleFactor);
    void AnimatePrize(float animDuration);

private:
    void Reveal();
};
