/*
 * Awake hands the stat to the cell on the same object; each press then restarts the scale tween
 * and runs the upgrade, the particles and the zoom, skipping whichever target is absent. The level
 * shown is this component's own count and is not read from the stat.
 */
#include "game/Ads/UpgradeStatAdsButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/CameraController.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Player/PlayerController.h"
#include "game/UI/TopBar/Resources/ResourcesManager.h"
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"

void UpgradeStatAdsButton::Awake() {
    if (auto* cell = GetComponent<UpgradeStatCell>()) cell->Setup(stat);
    UpdateLevelText();
}

void UpgradeStatAdsButton::OnDestroy() {
    buttonScaleTween.Kill();
}

void UpgradeStatAdsButton::UpgradeButton() {
    buttonScaleTween.Kill();
    // A press during a running tween would otherwise start from a half-shrunk button and swing
    // back to that size.
    transform().localScale = {1, 1, 1};
    // Two yoyo loops of 0.1 s: from 1 down to 0.6 and back.
    buttonScaleTween = engine::Tween::Scale(transform(), 0.6f, 0.1f)
                           .SetLoops(2, engine::LoopType::yoyo)
                           .SetLink(gameObject());
    if (stat) stat->UpgradeStat(ResourcesManager::LiveKeeper());
    if (PlayerController* player = PlayerController::Instance()) player->PlayUpgradeStatAdsParticle();
    if (CameraController* camera = CameraController::Instance()) camera->ZoomOnPlayer();
    level += 1;
    UpdateLevelText();
}

void UpgradeStatAdsButton::UpdateLevelText() {
    if (levelText) levelText->text = "Lv." + std::to_string(level);
}
