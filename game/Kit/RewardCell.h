#pragma once
// The icon-and-amount display of a reward, shared by several screens.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/Utility/BigNumber/BigNumber.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RewardCell : public engine::Component {
public:
    engine::Image* icon = nullptr;  // its object carries a layout element
    engine::Text* amountText = nullptr;

    // An amount of 0 reads "Free".
    void Setup(std::shared_ptr<engine::Sprite> sprite, BigNumber amount, const std::string& prefix);
    void SetCustomText(const std::string& customText, bool iconActive);
};
