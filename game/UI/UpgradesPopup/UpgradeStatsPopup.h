#pragma once
// Where the player spends resources on the stats. Two sections chosen by buttons along the
// top; it always opens on the upgrades section.
#include <cstdint>

#include "engine/core/Event.h"
#include "game/UI/GenericPopup.h"
#include "game/Utility/SDictionary.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UpgradesSection;

class UpgradeStatsPopup : public GenericPopup {
public:
    enum class Section : std::int32_t { myInfo = 0, upgrades = 1 };

    static inline engine::OwnedEvent<UpgradeStatsPopup> OnPopupOpened;
    static inline engine::OwnedEvent<UpgradeStatsPopup> OnPopupClosed;

    SDictionary<Section, engine::GameObject*> sections;
    engine::Transform* sectionsButtonsParent = nullptr;

    void Awake() override;
    void OnEnable() override;
    bool ShouldShowNotificationBadge() override;

    void OpenSection(Section section);
    void ClosePopupButton();
};
