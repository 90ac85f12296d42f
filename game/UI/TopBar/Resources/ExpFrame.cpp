/*
 * Shows experience as a level label and a bar filled in proportion to the tier of that level.
 * RefreshText takes level and balance straight from the record, while the animated path starts
 * from the level and balance before the payment and replays the level-ups itself once the icon
 * lands. Both end in RefreshExpText, which expects the experience left within the given level.
 */
#include "game/UI/TopBar/Resources/ExpFrame.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Kit/ToastMessageUI.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

namespace {
BigNumber Tier(int level) {
    const GameDesignSO* config = GameDesign::Config();
    return config ? config->GetNextPlayerExperienceTier(level) : BigNumber(0);
}
}  // namespace

void ExpFrame::RefreshText() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves || !resourceDataSO) return;
    PlayerData& record = saves->GetPlayerData();
    const BigNumber* amount = record.resources.TryGet(resourceDataSO->GetSave());
    // Fractions are dropped before display, and a resource without an entry counts as zero.
    RefreshExpText(record.playerLevel, std::floor(static_cast<double>(amount ? *amount : BigNumber(0))));
}

void ExpFrame::RefreshExpText(int level, BigNumber experience) {
    // Levels are stored from zero but shown from one: level 0 reads "Lv.1".
    if (resourceText) resourceText->text = "Lv." + std::to_string(level + 1);
    if (fillBar) {
        const BigNumber tier = Tier(level);
        // Experience 30 in a tier of 120 fills 0.25 of the bar; a zero tier gives an empty bar
        // instead of a division by zero.
        fillBar->SetFillAmount(tier > 0 ? static_cast<float>(experience / tier) : 0.0f);
    }
}

void ExpFrame::AnimateExpResourcesToCounter(BigNumber currentAmount, BigNumber amountToAdd, int startLevel,
                                            std::optional<engine::Vector3> spawnPos, bool screenSpacePos,
                                            std::function<void()> OnComplete) {
    const BigNumber start = currentAmount + amountToAdd;
    engine::SequenceHandle sequence = engine::Tween::Sequence();
    sequence.SetLink(gameObject());
    sequence.OnComplete([this, start, startLevel, amountToAdd, OnComplete = std::move(OnComplete)] {
        BigNumber target = start;
        int level = startLevel;
        // A zero tier (an empty table) would never end the loop.
        for (BigNumber tier = Tier(level); tier > 0 && tier <= target; tier = Tier(level)) {
            // With level 2, 80 before, 150 added and tiers of 100 and 120, the target goes from
            // 230 to 130 to 10 and the level to 4, with toasts for "Lv.4" and "Lv.5". Reaching a
            // tier exactly also levels up and leaves 0.
            target -= tier;
            ++level;
            if (ToastMessageUI* toast = ToastMessageUI::Instance())
                toast->ScheduleToastMessage("Level up! Lv." + std::to_string(level + 1) + " reached",
                                            ToastMessageUI::Type::success);
        }
        Punch();
        RefreshExpText(level, target);
        ShowResourcesAddedText(amountToAdd);
        if (OnComplete) OnComplete();
    });
    // Less than one whole unit sends no icon.
    if (std::floor(static_cast<double>(amountToAdd)) <= 0) return;
    const engine::Vector3 scale =
        resourceIcon ? resourceIcon->transform().lossyScale() : engine::Vector3{1, 1, 1};
    sequence.Join(FlyIcon(SpawnPoint(spawnPos, screenSpacePos), scale));
}
