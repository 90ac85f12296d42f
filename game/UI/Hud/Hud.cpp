/*
 * Turns game events into the play HUD: a spawned creature resets the name and progress bar,
 * summoning moves that bar, and stamina and fever events move theirs. The progress bar is faded
 * out from the start of a challenge until the player continues after it. The fever flash has no
 * event of its own here: each stamina update checks whether fever mode is on and starts or stops
 * the animation.
 */
#include "game/UI/Hud/Hud.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BankModeManager.h"
#include "game/ChallengeManager.h"
#include "game/Creature/Creature.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/FeverModeManager.h"
#include "game/Player/PlayerController.h"
#include "game/Utility/BigNumber/NumberFormat.h"
#include "game/Utility/GameDesign.h"

void Hud::Awake() {
    // Taken before any flash recolours the bar, since this is the colour restored afterwards.
    if (feverBarFill) feverBarColor = feverBarFill->color;
    subscriptions_.Add(Creature::OnCreatureSpawned, [this](Creature* c) { SetupBar(c); });
    subscriptions_.Add(Creature::OnCreatureSummoning,
                       [this](float normalized, BigNumber, engine::Transform*) { UpdateBar(normalized); });
    subscriptions_.Add(PlayerController::OnStaminaValuesUpdated,
                       [this](BigNumber fill, BigNumber max, float normalized, bool exhaust) {
                           UpdateStaminaBar(fill, max, normalized, exhaust);
                       });
    subscriptions_.Add(FeverModeManager::OnFeverModeCounterUpdated, [this](float value) {
        if (feverBarFill) feverBarFill->SetFillAmount(value);
    });
    subscriptions_.Add(ChallengeManager::OnChallengeStarted,
                       [this](ChallengeDataSO*, MatchMode) { SetHpBarAlpha(0); });
    subscriptions_.Add(ChallengeManager::OnContinueAfterChallengeEnded, [this] { SetHpBarAlpha(1); });
}

void Hud::OnDestroy() {
    subscriptions_.Clear();
}

void Hud::SetHpBarAlpha(float alpha) {
    if (!enemyHpBarContainer) return;
    // Only the group's alpha changes, so the bar's objects stay active and keep receiving updates
    // while unseen.
    if (auto* group = enemyHpBarContainer->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

void Hud::SetVignetteActive(bool active) {
    if (feverModeVignette) feverModeVignette->gameObject()->SetActive(active);
}

void Hud::SetupBar(Creature* creature) {
    EnemyDataSO* enemy = creature ? creature->enemyDataSO : nullptr;
    if (enemy && enemyNameText) {
        // Only the objects of the sequence have a number: the bank object placed as bank mode
        // ends is not one of them.
        GameDesignSO* config = GameDesign::Config();
        const auto it = config ? std::find(config->objects.begin(), config->objects.end(), enemy)
                               : std::vector<EnemyDataSO*>::iterator{};
        // The missing config is tested before the iterator, which is comparable only when a config
        // exists.
        if (BankModeManager::Active() || !config || it == config->objects.end()) {
            enemyNameText->text = enemy->enemyName;
        } else {
            // Numbers start at 1: the object at index 0 named "Cat" reads "1. Cat".
            enemyNameText->text = std::to_string(it - config->objects.begin() + 1) + ". " + enemy->enemyName;
        }
    }
    if (enemyHpBarBack) enemyHpBarBack->SetFillAmount(0);
    UpdateBar(0);
}

void Hud::UpdateBar(float normalizedSummoning) {
    float shown = engine::Mathf::Clamp01(normalizedSummoning);
    if (enemyHpBar) {
        enemyHpBar->SetFillAmount(normalizedSummoning);
        // The text follows the fill the image reports back, so the bar and the number agree;
        // without a bar the clamped value is used. A fill of 0.425 reads "42.5%".
        shown = enemyHpBar->fillAmount();
    }
    if (enemyHpText && hpPercent_.ShowFixed(shown * 100.0, "F1")) enemyHpText->text = hpPercent_.text() + "%";
}

void Hud::UpdateStaminaBar(BigNumber fillValue, BigNumber maxValue, float staminaNomalized, bool isExhaust) {
    if (staminaBarFill) {
        staminaBarFill->SetFillAmount(staminaNomalized);
        staminaBarFill->color = isExhaust ? staminaBarExhaustColor : staminaBarNormalColor;
    }
    if (staminaBarFillText) {
        // Both Show calls must run on every update, so the first result is stored. Chained
        // directly with ||, a change in one number would skip the other and leave its text out of
        // date.
        const bool fillChanged = staminaFill_.Show(fillValue, "F0");
        if (staminaMax_.Show(maxValue, "F0") || fillChanged)
            staminaBarFillText->text = staminaFill_.text() + "/" + staminaMax_.text();
    }

    if (FeverModeManager::Active()) {
        // Stamina updates keep coming during fever mode; this check keeps them from starting a
        // second flash on top of the first.
        if (!hudFeverModeAnimation_CO.running()) {
            SetVignetteActive(true);
            hudFeverModeAnimation_CO = StartCoroutine(HudFeverModeAnimation());
        }
    } else if (hudFeverModeAnimation_CO) {
        SetVignetteActive(false);
        StopCoroutine(hudFeverModeAnimation_CO);
        // The emptied handle makes this branch run once per fever, and the colours are put back
        // because the flash may have stopped on its white step.
        hudFeverModeAnimation_CO = {};
        if (staminaBarFill) staminaBarFill->color = staminaBarNormalColor;
        if (feverBarFill) feverBarFill->color = feverBarColor;
    }
}

// Never ends by itself; UpdateStaminaBar stops it. The two looks alternate every 0.07 seconds, so
// a full cycle takes 0.14.
engine::Routine Hud::HudFeverModeAnimation() {
    bool lookA = true;
    while (true) {
        const engine::Color white{1, 1, 1, 1};
        // A scale of -1 mirrors the vignette sideways, giving a second look from the same picture.
        if (feverModeVignette) feverModeVignette->transform().localScale = {lookA ? 1.0f : -1.0f, 1, 1};
        if (staminaBarFill) staminaBarFill->color = lookA ? white : staminaBarNormalColor;
        if (feverBarFill) feverBarFill->color = lookA ? white : feverBarColor;
        lookA = !lookA;
        co_await engine::WaitForSeconds(feverFlashStep);
    }
}
