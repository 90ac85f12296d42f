#pragma once
// One line "name: value" of a stat; the super summoning power line also shows the absolute
// power before the stat's own percentage.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

class PlayerStatDataSO;

class PlayerStatCell : public engine::Component {
public:
    PlayerStatDataSO* stat = nullptr;
    engine::Text* statNameAndValueText = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    // One clone of `templateCell` per stat beside it, in order; the template is hidden.
    static void CloneForEach(PlayerStatCell* templateCell, const std::vector<PlayerStatDataSO*>& stats);

    void Setup(PlayerStatDataSO* stat);
    void RefreshDynamicContents();
    void UpgradeStatButton();

private:
    engine::Subscriptions subscriptions_;
};
