/*
 * Records the container's x scale and applies `visible` once, on Awake.
 */
#include "game/Ads/AdsHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void AdsHand::Awake() {
    if (!handContainer) return;
    handScale = handContainer->transform().localScale.x;
    handContainer->SetActive(visible);
}
